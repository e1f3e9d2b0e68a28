#pragma once

#include "app/EntornoVentanas.h"
#include "brackets/DatosPromedios.h"
#include "brackets/DisposicionPromedios.h"
#include "brackets/LlamadorIngreso.h"
#include "brackets/ListaPromedios.h"
#include "brackets/Marcador.h"

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtWidgets/QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidgetItem;

namespace zeplar {

class Framej;
enum class Icono;
class Grilla;

// A forms competition run as a ranking by the judges' average instead of a
// bracket, opened by the forms scoreboard of an area that ranks by average.
// It lists the bracket's competitors with every judge's score of their latest
// forms bout and the average, sends one or two ticked competitors to the
// scoreboard (and announces the pair after them on the next-bouts display),
// ranks the list, adds, imports and removes competitors, clears or deletes
// the recorded scores, rebuilds or re-places the bracket rows and prints the
// ranking. Score edits, ticks and moves are saved at closing, in one
// transaction, into the records the list shows. Closing tells the scoreboard
// that a bracket view handed over ("Viene de llave" 1) and whether the list
// had a competitor (its Cancelar).
class frmllaveprom : public QWidget, public LlamadorIngreso {
    Q_OBJECT
public:
    static constexpr int AnchoDiseno = 19410;
    static constexpr int AltoDiseno = 11580;

    frmllaveprom(const EntornoVentanas& entorno, Marcador* formas, QWidget* padre = nullptr);
    ~frmllaveprom() override;

    // Opens the list of the scoreboard's bracket and group, not modal; the one
    // already open is brought to the front.
    static frmllaveprom* Abrir(const EntornoVentanas& entorno, Marcador& formas);

    // ---- LlamadorIngreso: what the entry dialogs use ----
    QString tcom() const override { return QStringLiteral("F"); }
    qint16 NumeroLlave() const override { return qint16(datos_.Llave()); }
    QString Competencia() const override;
    void PonerCompetencia(const QString& nombre) override;
    QString InpTxt() const override;

    // The operator's actions.
    void Competir();
    void Resultados();
    void Agregar();
    void Importar();
    void LimpiarPuntajes();
    void Imprimir();
    void Eliminar();
    void Reset();
    void Reconstruir();
    void Reubicar();
    void EliminarFilaActual();
    void MoverFila(int fila, int otra);
    void AceptarNombre();
    void CancelarLista();

    const ListaPromedios& lista() const { return lista_; }
    // The scoreboard that opened the list; none once it has closed.
    Marcador* marcador() const { return F.get(); }
    // Reads the bracket again; ticks, places and unsaved edits are lost.
    void CargarListaPromedios();

    Grilla* grilla;
    Framej* InpFra;
    QLabel* InpLab;
    QLineEdit* InpTxtCaja;
    QPushButton* CmdAgregar;
    QPushButton* CmdPrint;
    QPushButton* CmdImportar;
    QPushButton* CmdSalir;
    QPushButton* EliminarBoton;
    QPushButton* ResetBoton;
    QPushButton* ResultadosBoton;
    QPushButton* CompetirBoton;

protected:
    bool event(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Construir();
    void Cargar();
    void Activar();
    void Disponer();
    void Aplicar(const DisposicionPromedios& disposicion);
    void ConfigurarGrillaPromedios();
    void MostrarFila(int indice);
    void CeldaEditada(QTableWidgetItem* celda);
    // The bracket's competition has started, the operator told; also when it
    // cannot be asked (the error told instead).
    bool Iniciada();
    void AbrirIngreso(bool importar);
    void EnviarCompetidores(const EnvioPromedios& envio);
    bool Guardar();
    // Yes/No before deleting or rewriting stored rows: Enter answers No.
    bool Preguntar(const char* clave, Icono icono);
    void Avisar(const char* clave, Icono icono);
    QString Generico(const QString& etiqueta) const;
    QLineEdit* Caja(const char* nombre, const char* rotulo, int izquierda, int arriba, int ancho);

    EntornoVentanas entorno_;
    EnlaceMarcador F;
    DatosPromedios datos_;
    ListaPromedios lista_;
    QLineEdit* area_ = nullptr;
    QLineEdit* competencia_ = nullptr;
    QLineEdit* llave_ = nullptr;
    QLineEdit* grupo_ = nullptr;
    QLineEdit* jefe_ = nullptr;
    QLineEdit* arbitro_ = nullptr;
    QLineEdit* comp_ = nullptr;
    QLineEdit* bas_ = nullptr;
    QWidget* panel_ = nullptr;
    // The pane's fields with their places at design size, in twips, where
    // they end, and the pane's font size at design size.
    struct CampoPanel {
        QWidget* control;
        QRectF diseno;
    };
    QList<CampoPanel> campos_;
    double finCampos_ = 0;
    double puntosDiseno_ = 0;
    bool cargada_ = false;
    bool activada_ = false; // Sen2: the first activation has laid the window out
    bool llenando_ = false;
    bool cerrada_ = false;
};

} // namespace zeplar
