/*
 * Builds and holds the program's shared objects, and runs the login, the language change and the
 * orderly end over them. Every message passes through avisos_, which wraps either the on-screen
 * boxes or a messenger given by a test.
 */
#include "app/Programa.h"

#include "app/frmlogin.h"
#include "ui/Traduccion.h"
#include "ui/VentanaPrincipal.h"

#include <QtWidgets/QApplication>

namespace zeplar {

QString Programa::TituloPrograma()
{
    return QStringLiteral("Zeplar - Ver. 9.0.2.2");
}

Programa::Programa() : Programa(nullptr) {}

Programa::Programa(Mensajero& mensajero) : Programa(&mensajero) {}

Programa::Programa(Mensajero* destino)
    : textos_(base_, sesion_), cajas_(textos_), avisos_(destino ? *destino : cajas_), base_(avisos_),
      contexto_(base_, sesion_, textos_)
{
    base_.PonerTextos(&textos_);
}

void Programa::MostrarLogin()
{
    const QString clase = QStringLiteral("frmlogin");
    // An open login window is reused; otherwise a new one is registered together with the function
    // that made it.
    QWidget* login = contexto_.registro.Abierta(clase);
    if (!login) {
        const RegistroVentanas::Creador crear = [this] { return new frmlogin(*this); };
        login = crear();
        contexto_.registro.Anotar(clase, login, crear);
    }
    login->show();
    login->raise();
    login->activateWindow();
}

void Programa::PonerIdioma(const QString& idioma)
{
    sesion_.IdiomaActual = idioma;
    textos_.Recargar();
    // Read after the reload, so the message title is already in the new language.
    sesion_.TituloMensajes = textos_.TraerTexto(QStringLiteral("Aviso"), QStringLiteral("Atencion"));
    base_.PonerTituloMensajes(sesion_.TituloMensajes);
    TraducirTextosQt(idioma);
}

void Programa::Cerrar()
{
    contexto_.Terminando = true;
    // Whatever the database does now, the end waits on no message.
    base_.Callar();
    // The main window closes its children and the other windows first.
    if (auto* principal = dynamic_cast<QWidget*>(contexto_.principal))
        principal->close();
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana->isVisible())
            ventana->close();
    // The connection closes only after the windows, which may still use it while they unload.
    base_.Cerrar();
    Terminar();
}

} // namespace zeplar
