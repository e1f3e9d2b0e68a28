#pragma once

#include "app/EntornoVentanas.h"
#include "brackets/Marcador.h"
#include "scoreboard/VistaMarcador.h"

#include <QtCore/QSet>
#include <QtWidgets/QWidget>
#include <functional>

class QLabel;

namespace zeplar {

class EdicionNumerica;
class MotorMarcador;

// What both scoreboard windows are alike: the load once at the first show, the
// activation step after each activation, the close that asks while a bout
// runs (and asks nothing when the program ends from outside), the idle close,
// the operator's work that keeps the window open (ActividadMarcador: input
// anywhere on it, in its bracket windows and its dialogs) and the idle minutes
// saved meanwhile at the station, F1, F5 and F8, the heartbeat's
// view, and the one place where a command's failure is told: once, whatever
// it was, never inside another such message. A board's window derives from it,
// builds its controls and wires them to its engine. To the bracket windows it
// answers what both boards hold alike (Marcador); their writes go through the
// engine, a new bout through its gate, and redraw the window.
class VentanaDeMarcador : public QWidget, public VistaMarcador, public Marcador {
    Q_OBJECT
public:
    // Shows the state as it stands, the lasting database notice included.
    void MostrarEstado();
    // Brings the scoreboard's frame to the front.
    void TraerAlFrente();

    // ---- VistaMarcador ----
    void Refrescar() override { MostrarEstado(); }
    void CerrarPorInactividad() override;
    void Pitar() override;

    // ---- Marcador: what both boards answer alike ----
    QWidget* VentanaMarcador() override { return this; }
    qint16 Area() const override;
    QString CompetidorRojo() const override;
    QString CompetidorAzul() const override;
    qint16 Llave() const override;
    qint16 Grupo() const override;
    qint16 Instancia() const override;
    bool Final() const override;
    QString TxtCat() const override;
    // The engine's gate; a failure of the step is told once, and the board is
    // shown as it then stands.
    bool RecibirCombate(const std::function<void(CombateNuevo&)>& escritura) override;
    void CorregirCompetidor(qint16 color, const QString& nombre) override;
    qint16 Cancelar() const override;
    void PonerCancelar(qint16 valor) override;
    QString Temp() const override;
    void PonerTemp(const QString& texto) override;
    qint32 Registro() const override;
    // A bracket board this scoreboard opened has closed: the scoreboard takes
    // what it was handed, without taking the front. Only this scoreboard
    // takes the station's mark: the other one, activated meanwhile, leaves it.
    void VolverDeLlave() override;

    // The lasting notice of a failing database, over the top of the board.
    QLabel* AvisoBase = nullptr;

protected:
    VentanaDeMarcador(const EntornoVentanas& entorno, QWidget* padre = nullptr);
    // The engine this window shows, once the derived window has made it: its
    // view, and its heartbeat from the load on.
    void Enlazar(MotorMarcador& motor);

    // Runs a command on the rules; whatever it throws is told once (a database
    // that is away by the lasting notice and a beep, never a box); the state
    // is shown after.
    void Hacer(const std::function<void()>& accion);
    // A number field of the board: what the operator typed goes to the rules
    // (through Hacer) when the editing ends (Enter, or the focus gone), and the
    // field then shows what the rules kept. A field left untouched sends
    // nothing, so a value the rules changed meanwhile (a bout handed over, a
    // new bout number) is never written back over.
    void ConectarNumero(EdicionNumerica* campo, const std::function<void(double)>& poner);
    // The rules' value in a number field, unless the operator is typing in it.
    void MostrarNumero(EdicionNumerica* campo, double valor);
    // The board's commands that would put another bout in its place and that
    // a running round turns off: a left press on one, while it is off, says
    // why (MotorMarcador::AvisarComandoEnRound).
    void ExplicarEnRound(const QList<QWidget*>& comandos);
    // The frame, borders and title included, 300 twips inside the main
    // window's area unless a geometry was saved.
    void RestaurarEnArea();
    QString Generico(const char* clave) const;

    // ---- What each board's window adds ----
    // The load's own steps (once, at the first show).
    virtual void CargarTablero() = 0;
    // The activation step once a bracket board of this scoreboard has closed
    // (it may have handed a bout over). False when the station's mark could
    // not be read: the next activation runs the step again.
    virtual bool ActivarTablero() = 0;
    // Shows the board's own controls.
    virtual void MostrarTablero() = 0;
    // Whether the window may close now (asks while a bout runs).
    virtual bool PuedeCerrarTablero() = 0;
    // The window closes: the area is freed, the displays, recorder and pads stop.
    virtual void DescargarTablero() = 0;
    // The program ends from outside: what runs is saved, nothing is asked.
    virtual void GuardarAlTerminar() = 0;
    virtual void TeclaF1() {}
    virtual void TeclaF5() {}

    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

    EntornoVentanas entorno_;
    bool cargada_ = false;

private:
    void ActivarLuego();
    void Teclear(int tecla);
    // A write of a bracket window: through the engine, then the window redrawn.
    void Escribir(const std::function<void(MotorMarcador&)>& escritura);
    void Avisar(const std::function<void()>& aviso);
    // The load and each activation: a database failure is the lasting notice,
    // never a box (whose close would activate the window again).
    void Resguardar(const std::function<void()>& accion);
    // Runs a step whose failure is told to no one (the program is ending).
    static void Callado(const std::function<void()>& accion);
    void ColocarAviso();

    MotorMarcador* motor_ = nullptr;
    QSet<const EdicionNumerica*> tecleados_; // number fields typed in since they last showed the rules' value
    bool activando_ = false;
    bool vueltaDeLlave_ = false; // a bracket board of this scoreboard closed; its mark not read yet
    bool avisando_ = false;
    bool cerrarSinPreguntar_ = false;
};

} // namespace zeplar
