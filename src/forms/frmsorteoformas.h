#pragma once

#include "app/CuadroEntrada.h"
#include "devices/EnlaceVentana.h"
#include "forms/InterfacesTableroFormas.h"
#include "forms/SorteoFormas.h"

#include <QtWidgets/QDialog>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace zeplar {

struct EntornoVentanas;

// The draw of the form to perform, for the station's area: by grade and range
// it draws a form at random leaving out the ticked ones ("Excluir"), takes the
// ticked one ("Elegir") or renames it ("Modificar"). Aceptar makes the form the
// area's current one and, when the forms scoreboard is on screen, shows it on
// the scoreboard's form button. Modal; each opening starts afresh.
class frmsorteoformas : public QDialog {
    Q_OBJECT
public:
    frmsorteoformas(const EntornoVentanas& entorno, EnlaceVentana<SorteoDelTablero> tablero, QWidget* padre = nullptr);

    // Shows the draw modally. True when a form was accepted while the scoreboard
    // was on screen (its Cancelar is then False), false in every other case.
    static bool Abrir(const EntornoVentanas& entorno, EnlaceVentana<SorteoDelTablero> tablero);

    QComboBox* Graduaciones = nullptr;
    std::array<QRadioButton*, 3> Categ{};
    std::array<QRadioButton*, 3> Opcion{};
    QListWidget* Formas = nullptr;
    QLineEdit* Resultado = nullptr;
    QPushButton* Cancelar = nullptr;
    QPushButton* Sortear = nullptr;
    QPushButton* Aceptar = nullptr;

    // Asks the new name of a form; a test answers in place of the operator.
    PreguntaTexto preguntar;

    bool HaySorteo() const { return haySorteo_; }
    qint16 FormaSorteada() const { return formaSorteada_; }
    bool AceptadaEnTablero() const { return aceptadaEnTablero_; }

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Cargar();
    void CargarFormasSorteo();
    RangoFormas Rango() const;
    qint16 Graduacion() const;
    // The index of the first ticked entry, 0 when none (or "Todas") is.
    int PrimeraMarcada() const;
    void CambiarModo();
    void MarcarTodas(QListWidgetItem* item);
    void PulsarSortear();
    void Elegir();
    void Modificar();
    void SortearForma();
    void PulsarAceptar();
    void AvisarSeleccion();

    const EntornoVentanas& entorno_;
    EnlaceVentana<SorteoDelTablero> tablero_;
    SorteoFormas sorteo_;
    bool cargada_ = false;
    bool listaHabilitada_ = false;
    bool llenando_ = false;
    bool haySorteo_ = false;
    qint16 formaSorteada_ = 0;
    bool aceptadaEnTablero_ = false;
};

} // namespace zeplar
