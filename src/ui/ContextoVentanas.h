#pragma once

#include "common/AvisosEstacion.h"
#include "ui/GeometriaVentanas.h"
#include "ui/RegistroVentanas.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

namespace zeplar {

class BaseDatos;
class FuenteTextos;
class VentanaPrincipal;
struct Sesion;

// What the windows share: the database, the session, the texts, the main window
// once it exists, the saved geometry, the one open window of each class and
// the station's saved changes that open windows take at once.
class ContextoVentanas {
public:
    ContextoVentanas(BaseDatos& base, Sesion& sesion, const FuenteTextos& textos)
        : base(base), sesion(sesion), textos(textos), geometria(base, sesion) {}

    BaseDatos& base;
    Sesion& sesion;
    const FuenteTextos& textos;
    VentanaPrincipal* principal = nullptr;
    GeometriaVentanas geometria;
    RegistroVentanas registro;
    AvisosEstacion avisos;

    // The window the main window's popup menus act on; set by the window that shows one.
    QPointer<QWidget> FormularioPopup;
    // Set while a window shows the restore popup itself: the next F10 reset only
    // clears it.
    bool OmitirReinicio = false;
    // The program ends from outside (a signal, the system shutting down): the
    // windows close without asking, each keeping what it holds.
    bool Terminando = false;

    // The one window of class T (built as T(ContextoVentanas&)): the open one
    // brought to the front, else a new one, shown.
    template <class T>
    T* Mostrar()
    {
        static_assert(QtPrivate::HasQ_OBJECT_Macro<T>::Value, "a window class needs Q_OBJECT: its class name is its key");
        return static_cast<T*>(Mostrar(QString::fromLatin1(T::staticMetaObject.className()),
                                       [this] { return new T(*this); }));
    }
    QWidget* Mostrar(const QString& clase, const RegistroVentanas::Creador& crear);
    // Shows a window as its kind asks (a child of the main window when there is
    // one) and brings it to the front, restoring it when minimised; a display
    // shows as VentanaPantalla::MostrarPantalla says (or stays hidden).
    void Presentar(QWidget* ventana);
    // Closes a window made by Mostrar and shows a new one of its class; false for
    // any other window, which stays as it is.
    bool Reabrir(QWidget* ventana);
};

} // namespace zeplar
