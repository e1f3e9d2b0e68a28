/*
 * Builds the windows' environment from the running program and makes the text harvest store each
 * found text as its Spanish translation.
 */
#include "app/EntornoVentanas.h"

#include "app/Programa.h"

namespace zeplar {

EntornoVentanas EntornoDe(Programa& programa)
{
    return {programa.contexto(), programa.mensajero(), [&programa] { programa.MostrarLogin(); },
            CosechaEspanol(programa.textos()), &programa};
}

CosechaTextos CosechaEspanol(TextosIdioma& textos)
{
    return [&textos](const QString& seccion, const QString& etiqueta, const QString& texto) {
        textos.GrabarTraduccion(seccion, etiqueta, texto, QStringLiteral("Español"));
    };
}

} // namespace zeplar
