// A stand-in for an outside screen recorder driven by global hot keys. It grabs
// F9 to F12 on the root window of the X display: F12 starts a "recording" (a
// file "bandicam YYYY-MM-DD HH-MM-SS-mmm.mp4" in the folder that
// ZEPLAR_CARPETA_GRABADORA names, open until the stop), F11 stops it, F9 and
// F10 pause and resume. It notes each key it takes, one word a line, in
// "teclas.txt" of that folder, after "lista" once the keys are grabbed.

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

std::string carpeta;

void Anotar(const char* palabra)
{
    std::ofstream teclas(carpeta + "/teclas.txt", std::ios::app);
    teclas << palabra << '\n';
}

std::string NombreVideo()
{
    const auto ahora = std::chrono::system_clock::now();
    const std::time_t segundos = std::chrono::system_clock::to_time_t(ahora);
    const auto milesimas =
        std::chrono::duration_cast<std::chrono::milliseconds>(ahora.time_since_epoch()).count() % 1000;
    std::tm local {};
    localtime_r(&segundos, &local);
    char texto[64];
    std::strftime(texto, sizeof texto, "bandicam %Y-%m-%d %H-%M-%S", &local);
    char nombre[96];
    std::snprintf(nombre, sizeof nombre, "%s-%03d.mp4", texto, int(milesimas));
    return nombre;
}

} // namespace

int main()
{
    const char* variable = std::getenv("ZEPLAR_CARPETA_GRABADORA");
    if (!variable)
        return 2;
    carpeta = variable;
    Display* pantalla = XOpenDisplay(nullptr);
    if (!pantalla)
        return 3;
    const Window raiz = DefaultRootWindow(pantalla);
    for (const KeySym tecla : {XK_F9, XK_F10, XK_F11, XK_F12})
        XGrabKey(pantalla, XKeysymToKeycode(pantalla, tecla), AnyModifier, raiz, False, GrabModeAsync, GrabModeAsync);
    XSync(pantalla, False);
    Anotar("lista");

    std::ofstream video;
    for (;;) {
        XEvent evento;
        XNextEvent(pantalla, &evento);
        if (evento.type != KeyPress)
            continue;
        switch (XLookupKeysym(&evento.xkey, 0)) {
        case XK_F12:
            video.open(carpeta + "/" + NombreVideo(), std::ios::binary);
            video << "cuadros" << std::flush;
            Anotar("iniciar");
            break;
        case XK_F11:
            video.close();
            Anotar("detener");
            break;
        case XK_F9:
            Anotar("pausar");
            break;
        case XK_F10:
            Anotar("reanudar");
            break;
        default:
            break;
        }
    }
}
