#pragma once

#include "ui/Unidades.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMargins>
#include <QtCore/QRect>
#include <QtWidgets/QWidget>

namespace zeplar {

class ContextoVentanas;

// What every public display window does: a top-level window for another
// monitor that never ends the program, opened at the size of that monitor
// unless a size is saved, with the station's stored state and border, its
// controls scaled with it. It shows without taking the focus; a click on it
// gives it the keyboard (Esc then closes it alone). With the operator's screen
// alone it opens as a dialog owned by the main window, beside the operator's
// window or over the part of it that has no command, stays above the main
// window, and keeps its own place and size, apart from those of the display
// monitor (see MostrarPantalla). Its activation step runs when it shows and each
// time it becomes active. Home puts it at the primary screen's corner, End just
// right of the main window; the right press on the bare window opens the main
// window's display popup on it (any press, for a display that asks so). When
// its screen goes away it moves to another non-primary screen, else it closes
// as Esc does.
class VentanaPantalla : public QWidget {
    Q_OBJECT
public:
    // The activation step of the window.
    virtual void Activar() = 0;
    // The load, once, before the window first shows (or hidden): its saved
    // geometry, else the screen's size, on the display monitor.
    void CargarPantalla();
    // The main window's display popup on this window.
    void AbrirMenu();
    // Shows the window without taking the focus: where its load placed it when
    // there is a monitor besides the operator's. With the operator's screen
    // alone: as a dialog with a border (moved and sized by hand, never below
    // TamanoMinimo) owned by the main window, so that a window manager keeps
    // it above; where the operator left it while that place is on the screen,
    // else, frame included, in the largest part of the screen the operator's
    // window leaves free or lets it cover. False, and nothing shown, when no
    // part can hold the smallest display (the caller tells the operator).
    bool MostrarPantalla();
    // The smallest inside at which the display shows whole, in pixels: the
    // operator's screen alone never gives it less.
    virtual QSize TamanoMinimo() const;
    // Any button pressed on the bare window opens the display popup, not only the right one.
    void PonerMenuConCualquierBoton(bool cualquiera) { menuConCualquierBoton_ = cualquiera; }

protected:
    // Name the window and build its controls at design size first, then call Adjuntar.
    explicit VentanaPantalla(ContextoVentanas& contexto, QWidget* padre = nullptr);
    // Attaches the window layer (a display, scaled with its size).
    void Adjuntar();
    // The place End sends the window to, in twips right of the main window, and its top.
    virtual int SeparacionDerecha() const { return 600; }
    virtual int ArribaDerecha() const { return 690; }
    // Runs after the proportional re-scale of every resize.
    virtual void Disponer() {}

    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    QString Texto(const QString& seccion, const QString& etiqueta) const;

    ContextoVentanas& contexto_;
    bool cargada_ = false;

private:
    void ActivarLuego();
    void PantallaQuitada();
    QWidget* MarcoPantalla() const;
    // Where the operator works: the main window's active child, else the
    // active window when it is no display; empty when neither.
    QRect ZonaOperador() const;
    // The part of the operator's window a display may cover, on the screen;
    // where it reaches the window's edge it reaches on to the edge of the main
    // window's work area (past the window's frame, where nothing lies).
    QRect ParteCubribleDelOperador() const;
    // Keeps the window above the main window.
    void SobrePrincipal(QWidget* marco) const;
    // Once the window manager has put its frame around the window, fits the
    // frame into the place asked (lugarPedido_), once.
    void EncajarEnLugar();
    // The frame the window manager put around the last display, program-wide.
    static QMargins& MarcoVisto();
    // Its place beside the operator's window on his screen; empty when there is no room.
    QRect LugarLibre() const;
    bool activando_ = false;
    bool pantallaCargada_ = false;
    bool lugarGuardado_ = false;
    bool menuConCualquierBoton_ = false;
    QSize diseno_;
    QRect lugarPedido_;
};

// True when the desktop has no monitor besides the operator's (the primary one).
bool SoloPantallaDelOperador();

// The key of a display's place and size when it shares the operator's screen.
QString ClaveJuntoAlOperador(const QString& nombre);

// The Generic text that tells the operator a display found no room beside his window.
inline constexpr char kPantallaSinLugar[] = "PantallaSinLugar";

// The design size of the scoreboards' displays, in twips, and their black.
constexpr int kAnchoPantallaDiseno = 18060;
constexpr int kAltoPantallaDiseno = 10725;
constexpr ColorBgr kColorNegro = 0;

// The key of a display window in the window registry.
QString ClaseDePantalla(const QString& nombre);

// The text colour of a display's control, and its back colour unless it is -1.
void PintarControl(QWidget* control, ColorBgr letra, ColorBgr fondo = -1);
// The places of controls in twips, keyed by control name, for a layout rule; and back.
QHash<QString, QRect> LugaresEnTwips(const QList<QWidget*>& controles);
void PonerLugares(const QList<QWidget*>& controles, const QHash<QString, QRect>& lugares);

} // namespace zeplar
