/*
 * Carries out the popup-menu actions on the window that the context's FormularioPopup points at.
 * When that window sits inside a Ventana layer, the actions work on the layer's outer frame.
 * Actions that change state or border first store them for the station through Guardar. They then
 * re-show the window through MostrarEnPantallaExtendida, which closes and reopens the class
 * through the context when it can, or else hides the window and re-applies the stored border and
 * state, and finally centres it on the secondary monitor. Moves and resizes act only on a frame in
 * its normal state, with twips converted to pixels.
 */
#include "app/AccionesEmergentes.h"

#include "ui/EstiloPantalla.h"
#include "common/BaseDatos.h"
#include "common/ParametrosUsuario.h"
#include "common/Sesion.h"
#include "ui/ContextoVentanas.h"
#include "ui/Monitores.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"
#include "ui/VentanaPantalla.h"
#include "ui/VentanaPrincipal.h"

namespace zeplar {

namespace {

constexpr int kSeparacionTelevisor = 10; // twips right of the main window
constexpr int kLadoMinimo = 1000;        // twips; "Reducir" stops there

} // namespace

// Null when the context holds no window; the actions that use it check it first and return early.
QWidget* AccionesEmergentes::Objetivo() const
{
    return contexto_.FormularioPopup.data();
}

// The top-level widget to move, resize and show: the layer's frame when the target is wrapped in a
// Ventana, otherwise the target itself.
QWidget* AccionesEmergentes::Marco() const
{
    QWidget* objetivo = Objetivo();
    const Ventana* capa = Ventana::De(objetivo);
    return capa ? capa->Marco() : objetivo;
}

// Normal means that none of minimized, maximized or full screen is set on the frame; Maximizar,
// Mover and CambiarTamano act only then.
bool AccionesEmergentes::Normal() const
{
    return !(Marco()->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

// Name, layer and station are taken before ConBase so that all writes run inside its one call; the
// geometry is forgotten under the layer's key when there is a layer, otherwise under the object
// name.
void AccionesEmergentes::Guardar(std::optional<int> estado, std::optional<int> borde, bool olvidarGeometria)
{
    BaseDatos& base = contexto_.base;
    const qint16 estacion = contexto_.sesion.UsuarioActual;
    const QString nombre = Objetivo()->objectName();
    const Ventana* capa = Ventana::De(Objetivo());
    ConBase(base, [&] {
        if (estado)
            GrabarParametroUsuario(base, estacion, ClaveEstadoVentana(nombre), *estado);
        if (borde)
            GrabarParametroUsuario(base, estacion, ClaveBordeVentana(nombre), *borde);
        if (olvidarGeometria)
            contexto_.geometria.BorrarFormularioGuardado(capa ? capa->Clave() : nombre);
    });
}

// The class is read before the close because the reopened window is a new object; FormularioPopup
// is then pointed at the open window of that class so later actions reach it. False when the class
// is unknown, the context does not reopen it, or no window of the class is open afterwards.
bool AccionesEmergentes::Reabrir()
{
    const QString clase = contexto_.registro.Clase(Objetivo());
    if (clase.isEmpty() || !contexto_.Reabrir(Objetivo()))
        return false;
    contexto_.FormularioPopup = contexto_.registro.Abierta(clase);
    return Objetivo() != nullptr;
}

void AccionesEmergentes::MostrarEnPantallaExtendida()
{
    if (!Objetivo())
        return;
    // A reopened window has already loaded the stored state and border; a window that was not
    // reopened gets them applied here while it is hidden.
    if (!Reabrir()) {
        // A window the context did not make is placed again as it stands.
        Marco()->hide();
        AplicarBordePantalla(Objetivo(), contexto_.base, contexto_.sesion.UsuarioActual);
        AplicarEstadoPantalla(Objetivo(), contexto_.base, contexto_.sesion.UsuarioActual);
    }
    // Marco() is read again because Reabrir may have replaced the target.
    CentrarEnMonitorSecundario(Marco());
    Marco()->show();
}

void AccionesEmergentes::RestablecerFormulario()
{
    if (Ventana* capa = Ventana::De(Objetivo()))
        capa->RestablecerFormulario();
}

void AccionesEmergentes::EnviarATelevisor()
{
    if (!Objetivo())
        return;
    // Stored as maximized and borderless before the re-show, so the window comes back that way.
    Guardar(kEstadoMaximizado, kSinBordes);
    QWidget* marco = Marco();
    marco->setWindowState(marco->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    if (contexto_.principal)
        marco->move(contexto_.principal->AnchoExterior() + TwipsAPixeles(kSeparacionTelevisor), marco->y());
    // Changing the window flags of a shown widget hides it in Qt; MostrarEnPantallaExtendida shows
    // it again.
    marco->setWindowFlag(Qt::FramelessWindowHint, true);
    MostrarEnPantallaExtendida();
}

void AccionesEmergentes::TraerAPc()
{
    if (!Objetivo())
        return;
    // Normal state and borders are stored and the saved geometry is forgotten, so a reopened
    // window comes back at its default place.
    Guardar(kEstadoNormal, kConBordes, true);
    if (!Reabrir()) {
        Marco()->hide();
        AplicarBordePantalla(Objetivo(), contexto_.base, contexto_.sesion.UsuarioActual);
    }
    QWidget* marco = Marco();
    marco->setWindowState(marco->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    // A display on the operator's screen alone is there already, beside his window.
    if (!qobject_cast<VentanaPantalla*>(Objetivo()) || !SoloPantallaDelOperador())
        marco->move(0, marco->y());
    marco->show();
}

void AccionesEmergentes::Maximizar()
{
    if (!Objetivo() || !Normal())
        return;
    // The border is passed as nullopt, so the stored one stays.
    Guardar(kEstadoMaximizado, std::nullopt);
    MostrarEnPantallaExtendida();
}

void AccionesEmergentes::Normalizar()
{
    if (!Objetivo())
        return;
    Guardar(kEstadoNormal, std::nullopt);
    MostrarEnPantallaExtendida();
}

void AccionesEmergentes::Mover(int derecha, int abajo)
{
    if (!Objetivo() || !Normal())
        return;
    QWidget* marco = Marco();
    marco->move(marco->pos() + QPoint(TwipsAPixeles(derecha), TwipsAPixeles(abajo)));
}

void AccionesEmergentes::CambiarTamano(int twips)
{
    if (!Objetivo() || !Normal())
        return;
    QWidget* marco = Marco();
    const int minimo = TwipsAPixeles(kLadoMinimo);
    const auto lado = [&](int actual) {
        const int nuevo = actual + TwipsAPixeles(twips);
        // Growing adds the step, while shrinking stops at the minimum side and never shrinks a
        // side that is already below it. For example, with the minimum at M pixels, a side of M+5
        // shrunk by a larger step becomes M, and a side of M-20 stays M-20.
        return twips < 0 ? qMax(nuevo, qMin(actual, minimo)) : nuevo;
    };
    marco->resize(lado(marco->width()), lado(marco->height()));
}

void AccionesEmergentes::PonerBordes(bool conBordes)
{
    if (!Objetivo())
        return;
    // Only the border is stored; the re-show brings the window back with it.
    Guardar(std::nullopt, conBordes ? kConBordes : kSinBordes);
    MostrarEnPantallaExtendida();
}

void AccionesEmergentes::Reestablecer()
{
    if (!Objetivo())
        return;
    // State, border and geometry are reset for the next opening, and then the frame is only
    // closed.
    Guardar(kEstadoNormal, kConBordes, true);
    Marco()->close();
}

void AccionesEmergentes::Cerrar()
{
    if (Objetivo())
        Marco()->close();
}

} // namespace zeplar
