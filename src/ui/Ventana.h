#pragma once

#include "ui/Disposicion.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSize>

#include <functional>

class QPoint;
class QWidget;

namespace zeplar {

class ContextoVentanas;
class ErrorBase;
class Grilla;

enum class ClaseVentana {
    Hija,    // a child of the main window (top-level while there is none)
    Suelta,  // a dialog or top-level window
    Pantalla // a public display: frameless, placed on another monitor, never ends the program
};

struct OpcionesVentana {
    ClaseVentana clase = ClaseVentana::Hija;
    // Key of the saved geometry; the window's name when empty.
    QString clave;
    // Opens centred whatever geometry was saved.
    bool siempreCentrada = false;
    // Scales its controls with its size.
    bool proporcional = false;
    // Neither restores nor saves its geometry: opens centred at its design size.
    bool sinGeometria = false;
};

// What every window does, attached to the window's widget so that the window
// itself holds none of it. The window's object name is its name: the section of
// its texts and the key of its saved geometry.
//
// Load (just before it first shows): translates its controls unless the text
// harvest runs, takes its title from the texts ("Caption"), opens at its saved
// size and place (its size when attached and centred when none is saved or the
// saved place is out of reach), and, for a display, moves onto another monitor.
// Unload (when a close is accepted): saves its geometry when it is neither
// minimised nor maximised, and the column widths of the grids it restored.
// Keys that no control takes: Esc closes, F10 resets. A right press on the
// window's bare background (the window or a plain holder of controls, never a
// control, whatever it does with the press) opens the main window's popup menu
// "zpopRfo", and so does the keyboard's menu key.
// True when the point of the window (in its coordinates) is its bare
// background: the window itself or a plain holder of controls.
bool EnFondo(const QWidget* formulario, const QPoint& punto);

// Closes the window with its child-window frame (the window alone without
// one), whatever state the frame is in: no empty frame stays behind. False
// when the window refused to close.
bool CerrarVentana(QWidget* formulario);

class Ventana : public QObject {
    Q_OBJECT
public:
    // Attach at the end of the window's constructor: its size then is its design size.
    static Ventana* Adjuntar(QWidget* formulario, ContextoVentanas& contexto, const OpcionesVentana& opciones = {});
    // The layer attached to a window; none for any other widget.
    static Ventana* De(const QWidget* formulario);

    // What is moved and sized: the child-window frame around the window, else the window.
    QWidget* Marco() const;
    ClaseVentana Clase() const { return opciones_.clase; }
    QString Clave() const;
    // The frame's size around an inside of that size: a child window's title
    // bar and borders added, nothing for any other window.
    QSize MarcoPara(const QSize& interior) const;

    // Size and place in twips: the saved ones when there are, else these (the
    // size of the window's inside: a child window's frame is added to it); a
    // top and left both 0 centre the window.
    void RestaurarFormulario(qint32 alto, qint32 ancho, qint32 arriba, qint32 izquierda);
    void GuardarFormulario();
    // Centred on the main window's client area beside its side bar (a child), on
    // its screen (any other window), or on a reference window.
    void CentrarFormulario(const QWidget* referencia = nullptr);
    // A child window's frame larger than the main window's client area is
    // made as large as the area less a margin, title bar included, and moved
    // into it: the area never scrolls to show the window's lower part or its
    // commands. Nothing for a maximised or minimised frame, nor another window.
    void CaberEnArea();
    // F10: forgets the saved geometry and opens the window afresh, at its design
    // size, centred; does nothing but clear the context's OmitirReinicio when set.
    void ReiniciarFormulario();
    // The same without that check: what the main window's "Reestablecer Formulario" does.
    void RestablecerFormulario();
    // The grid's saved column widths (fitted to their contents without any); the
    // widths are saved again at unload. True when a saved width was found.
    bool RestaurarColumnasGrilla(Grilla& grilla);
    // Fits every column of the grid to its contents and saves the widths, when
    // the grid has a data row.
    void AlinearColumnasGrilla(Grilla& grilla);
    // Opens the main window's popup menu on this window.
    void MostrarMenuEmergente();
    // The load step, once: run by the first show, or by the text harvest, which
    // loads a window that it never shows.
    void Cargar();
    // How a database failure is told while the window reads, saves or forgets
    // its place, size or column widths: a message unless given (a scoreboard
    // tells it on its lasting notice instead); a database that is away is
    // passed over unless given (the window keeps its default place).
    void PonerAvisoDeFallo(std::function<void(const ErrorBase&)> avisar) { avisoDeFallo_ = std::move(avisar); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    Ventana(QWidget* formulario, ContextoVentanas& contexto, const OpcionesVentana& opciones);
    void Descargar();
    // Saves the frame's size and place when it is neither minimised nor
    // maximised; throws ErrorBase.
    void GuardarLugar();
    // Runs a step on the database, telling a failure as PonerAvisoDeFallo says.
    void ConLaBase(const std::function<void()>& paso);
    QWidget* formulario_;
    ContextoVentanas& contexto_;
    OpcionesVentana opciones_;
    QSize diseno_;
    bool cargada_ = false;
    Disposicion disposicion_;
    QList<QPointer<Grilla>> grillas_;
    std::function<void(const ErrorBase&)> avisoDeFallo_;
};

} // namespace zeplar
