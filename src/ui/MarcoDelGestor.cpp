/*
 * Asks an X11 window manager how wide a frame it will put around a window, through the EWMH
 * frame-extents request. MarcoDelGestor resolves the needed atoms with Atomo, checks with Admite
 * that the manager lists the request, reads any extents already set with Extensiones, and
 * otherwise sends the request and polls the property for a short while. Every reply comes back
 * from xcb as a block that the caller must free, so each one is held in Propia. Without X11, a
 * window, a screen, the atoms or support for the request, the answer is none.
 */
#include "ui/MarcoDelGestor.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace zeplar {

namespace {

// How long the window manager's answer is awaited, at most.
constexpr int kEsperaMilisegundos = 100;

// Owns an xcb reply, which xcb allocates for the caller to release, and frees it with std::free
// when it goes out of scope.
template <class Respuesta>
using Propia = std::unique_ptr<Respuesta, decltype(&std::free)>;

// Interns the atom, creating it if the server lacks it (only_if_exists is 0), and waits for the
// reply; a failed reply gives XCB_ATOM_NONE.
xcb_atom_t Atomo(xcb_connection_t* conexion, const char* nombre)
{
    const Propia<xcb_intern_atom_reply_t> respuesta(
        xcb_intern_atom_reply(conexion, xcb_intern_atom(conexion, 0, uint16_t(std::strlen(nombre)), nombre), nullptr),
        &std::free);
    return respuesta ? respuesta->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Whether the window manager says it answers the request (_NET_SUPPORTED on the root window).
bool Admite(xcb_connection_t* conexion, xcb_window_t raiz, xcb_atom_t pedido)
{
    // Reads at most 4096 32-bit units of the root's _NET_SUPPORTED list as atoms.
    const Propia<xcb_get_property_reply_t> respuesta(
        xcb_get_property_reply(conexion,
                               xcb_get_property(conexion, 0, raiz, Atomo(conexion, "_NET_SUPPORTED"),
                                                XCB_ATOM_ATOM, 0, 4096),
                               nullptr),
        &std::free);
    // Only a 32-bit format can be read as an array of xcb_atom_t; a missing property also ends
    // here as false.
    if (!respuesta || respuesta->format != 32)
        return false;
    const auto* atomos = static_cast<const xcb_atom_t*>(xcb_get_property_value(respuesta.get()));
    // The value length is in bytes, so dividing by the atom size gives the number of atoms in the
    // list.
    const int cuantos = xcb_get_property_value_length(respuesta.get()) / int(sizeof(xcb_atom_t));
    for (int i = 0; i < cuantos; ++i)
        if (atomos[i] == pedido)
            return true;
    return false;
}

// The window's _NET_FRAME_EXTENTS (left, right, top, bottom), once the window manager has set it.
std::optional<QMargins> Extensiones(xcb_connection_t* conexion, xcb_window_t ventana, xcb_atom_t extensiones)
{
    const Propia<xcb_get_property_reply_t> respuesta(
        xcb_get_property_reply(conexion, xcb_get_property(conexion, 0, ventana, extensiones, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    // Four CARDINALs of 32 bits make 16 bytes; an unset property has length 0 and gives none,
    // which is how the caller tells that no answer has come yet.
    if (!respuesta || respuesta->format != 32 || xcb_get_property_value_length(respuesta.get()) != 16)
        return std::nullopt;
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(respuesta.get()));
    // The property is ordered left, right, top, bottom, while QMargins takes left, top, right,
    // bottom, hence the reordering of v[1] and v[2].
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

} // namespace

std::optional<QMargins> MarcoDelGestor(QWindow* ventana)
{
    // On any platform other than X11 there is no native X11 interface, so the result is none.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !ventana)
        return std::nullopt;
    xcb_connection_t* conexion = x11->connection();
    // winId gives the native window id, creating the native window first if it does not exist yet.
    const auto id = xcb_window_t(ventana->winId());
    if (!conexion || !id)
        return std::nullopt;
    const xcb_screen_t* pantalla = xcb_setup_roots_iterator(xcb_get_setup(conexion)).data;
    if (!pantalla)
        return std::nullopt;
    const xcb_atom_t pedido = Atomo(conexion, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extensiones = Atomo(conexion, "_NET_FRAME_EXTENTS");
    if (pedido == XCB_ATOM_NONE || extensiones == XCB_ATOM_NONE || !Admite(conexion, pantalla->root, pedido))
        return std::nullopt;
    // A window that already carries extents needs no request and no wait.
    if (const std::optional<QMargins> ya = Extensiones(conexion, id, extensiones))
        return ya;
    // Sets the fields of a 32-bit client message that names the window and the request atom; the
    // data words stay zero.
    xcb_client_message_event_t mensaje{};
    mensaje.response_type = XCB_CLIENT_MESSAGE;
    mensaje.format = 32;
    mensaje.window = id;
    mensaje.type = pedido;
    // The request goes to the root window with the substructure redirect and notify masks, so that
    // the window manager receives it.
    xcb_send_event(conexion, 0, pantalla->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&mensaje));
    // Without the flush the message could stay in xcb's buffer while the loop below waits for an
    // answer.
    xcb_flush(conexion);
    QElapsedTimer reloj;
    reloj.start();
    // Checks the property about once a millisecond until kEsperaMilisegundos has passed; each
    // check makes a round trip to the server.
    do {
        if (const std::optional<QMargins> marco = Extensiones(conexion, id, extensiones))
            return marco;
        QThread::msleep(1);
    } while (reloj.elapsed() < kEsperaMilisegundos);
    return std::nullopt;
}

} // namespace zeplar
