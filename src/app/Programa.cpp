#include "app/Programa.h"

#include "app/frmlogin.h"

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

} // namespace zeplar
