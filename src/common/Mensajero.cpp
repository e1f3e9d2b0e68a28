/*
 * Fills in the button Enter answers before handing each box to `Presentar`.
 */
#include "common/Mensajero.h"

namespace zeplar {

Respuesta PrimerBoton(Botones botones)
{
    // Aceptar is the only button of its box, and Yes comes first in the other two.
    return botones == Botones::Aceptar ? Respuesta::Aceptar : Respuesta::Si;
}

bool TieneBoton(Botones botones, Respuesta boton)
{
    switch (botones) {
    case Botones::Aceptar: return boton == Respuesta::Aceptar;
    case Botones::SiNo: return boton == Respuesta::Si || boton == Respuesta::No;
    case Botones::SiNoCancelar: return boton == Respuesta::Si || boton == Respuesta::No || boton == Respuesta::Cancelar;
    }
    // Reached only for a `botones` value outside the three listed, and it answers that no button
    // matches.
    return false;
}

Respuesta Mensajero::Mostrar(const QString& texto, const QString& titulo, Botones botones, Icono icono)
{
    return Presentar({texto, titulo, botones, icono, PrimerBoton(botones)});
}

Respuesta Mensajero::Mostrar(const QString& texto, const QString& titulo, Botones botones, Icono icono,
                             Respuesta porDefecto)
{
    // A default the box lacks, such as No on an Aceptar box, falls back to the box's first button.
    return Presentar({texto, titulo, botones, icono, TieneBoton(botones, porDefecto) ? porDefecto : PrimerBoton(botones)});
}

} // namespace zeplar
