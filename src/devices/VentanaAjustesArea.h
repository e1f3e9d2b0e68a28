#pragma once

#include "app/EntornoVentanas.h"
#include "common/ErrorBase.h"
#include "devices/EdicionArea.h"
#include "devices/EnlaceVentana.h"
#include "devices/InterfacesMarcador.h"

#include <QtWidgets/QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QToolButton;

namespace zeplar {

class CuadroTexto;

// What the combat and the forms area settings windows share: the area list,
// the officials' frame with its immediate writes, Aceptar and Cancelar, the
// load at each opening and F10. Each window is modal, has a fixed border and
// no close box (Aceptar, Cancelar or Esc close it). A failure of the database
// is shown and the window stays as it was, edits included. An area picked in
// the list is shown, not stored: Aceptar makes it the station's area with the
// rest (the scoreboard then changes area through its gate); Cancelar leaves
// the station where it was.
class VentanaAjustesArea : public QDialog {
    Q_OBJECT
public:
    // The area whose settings are shown.
    qint16 AreaCargada = 1;
    // The area picked in the list since the window loaded; none: the station's.
    std::optional<qint16> AreaElegida;

    QComboBox* CmbAre = nullptr;
    // 0 the president, 1 the referee, then the judges in order.
    QList<CuadroTexto*> AutN;
    QList<CuadroTexto*> AutI;
    // A judge's delete button; none for the president and the referee.
    QList<QToolButton*> AutC;
    QCheckBox* Seguridad = nullptr;
    QPushButton* BtnAut = nullptr;
    QPushButton* BtnJue = nullptr;
    QPushButton* CmdAceptar = nullptr;
    QPushButton* CmdCancelar = nullptr;

protected:
    VentanaAjustesArea(EntornoVentanas entorno, const char* nombre, const char* titulo, QWidget* padre);

    // Shows a window of the class modally; the scoreboard (when given and
    // still open) then reloads its area, whether the settings were accepted or not.
    template <class Ventana>
    static void Abrir(const EntornoVentanas& entorno, EnlaceVentana<AreaDelMarcador> marcador, QWidget* padre)
    {
        {
            Ventana ventana(entorno, padre);
            ventana.exec();
        }
        if (marcador)
            marcador->RecargarArea();
    }

    // The frame "AUTORIDADES" with that many judges, at its design place.
    void ConstruirAutoridades(const char* nombre, int izquierda, int arriba, int ancho, int alto, int jueces);
    void ConstruirBotones(int izquierda, int arriba);
    // Wires the shared controls and attaches the window layer at the fixed
    // design size; the last step of a window's construction.
    void Terminar(int ancho, int alto);

    virtual EdicionArea& Edicion() = 0;
    virtual void LlenarListas() = 0;
    // Shows the area picked (AreaElegida), else the station's; called at each
    // opening and after a change of area. Sets AreaCargada once it has read it.
    virtual void CargarAjustes() = 0;
    // Saves everything, AreaCargada as the station's area included; a failure
    // throws ErrorBase.
    virtual void GrabarAjustes() = 0;

    // Selects the loaded area's entry, none for an area the list lacks.
    void MostrarArea();
    void MostrarAutoridades(const Autoridades& autoridades);
    Autoridades LeerAutoridades() const;

    // Runs a step that reaches the database; a failure is shown. True when it went through.
    template <typename Paso>
    bool ConBase(Paso paso)
    {
        try {
            paso();
            return true;
        } catch (const ErrorBase& error) {
            AvisarFallo(error);
            return false;
        }
    }
    void AvisarFallo(const ErrorBase& error);

    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    EntornoVentanas entorno_;

private:
    void ElegirArea(int indice);
    void CambiarSeguridad(bool marcada);
    void BorrarJuez(int indice);
    void ResetearAutoridades();
    void Aceptar();
    void Cerrar();

    bool cargada_ = false;
};

} // namespace zeplar
