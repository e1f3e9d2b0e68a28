#pragma once

#include "common/BaseDatos.h"
#include "common/Mensajero.h"
#include "common/Sesion.h"
#include "common/TextosIdioma.h"
#include "ui/ContextoVentanas.h"
#include "ui/MensajeBoton.h"

namespace zeplar {

// Every message of the program passes here on its way to the operator (or to a
// test), so that the program knows when one of them asked it to end.
class AvisosPrograma : public Mensajero {
public:
    explicit AvisosPrograma(Mensajero& destino) : destino_(destino) {}
    void TerminarPrograma() override
    {
        terminando_ = true;
        destino_.TerminarPrograma();
    }
    bool Terminando() const { return terminando_; }

protected:
    Respuesta Presentar(const CajaMensaje& caja) override
    {
        return destino_.Mostrar(caja.texto, caja.titulo, caja.botones, caja.icono, caja.porDefecto);
    }

private:
    Mensajero& destino_;
    bool terminando_ = false;
};

// Everything the program holds while it runs: the one connection, the station's
// state, the language texts, the message boxes and the windows' shared context.
// Built once by main, before the first window.
class Programa {
public:
    // The program's title with its version: the caption of the login and main windows.
    static QString TituloPrograma();

    // Messages go to message boxes on screen.
    Programa();
    // Messages go to the given one (a test answers them).
    explicit Programa(Mensajero& mensajero);
    Programa(const Programa&) = delete;
    Programa& operator=(const Programa&) = delete;

    BaseDatos& base() { return base_; }
    Sesion& sesion() { return sesion_; }
    TextosIdioma& textos() { return textos_; }
    Mensajero& mensajero() { return avisos_; }
    ContextoVentanas& contexto() { return contexto_; }

    // Ends the program at once: no window is asked, none unloads.
    void Terminar() { avisos_.TerminarPrograma(); }
    // Ends the program as closing the main window does: every window closes
    // and unloads (saving its geometry), then the connection closes. What the
    // program does when the system or another copy asks it to end (SIGTERM).
    void Cerrar();
    // A message or a command asked the program to end.
    bool Terminando() const { return avisos_.Terminando(); }

    // Shows the login window (a new one when it has closed); its start-up runs.
    void MostrarLogin();
    // The session's language. The language texts are read again, and what is
    // kept outside the lookup follows at once: the title of the message boxes
    // and Qt's own words.
    void PonerIdioma(const QString& idioma);

private:
    explicit Programa(Mensajero* destino);

    Sesion sesion_;
    TextosIdioma textos_;
    MensajeroVentanas cajas_;
    AvisosPrograma avisos_;
    BaseDatos base_;
    ContextoVentanas contexto_;
};

} // namespace zeplar
