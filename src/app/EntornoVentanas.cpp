#include "app/EntornoVentanas.h"

#include "app/Programa.h"

namespace zeplar {

EntornoVentanas EntornoDe(Programa& programa)
{
    return {programa.contexto(), programa.mensajero(), [&programa] { programa.MostrarLogin(); },
            [&programa](const QString& seccion, const QString& etiqueta, const QString& texto) {
                programa.textos().GrabarTraduccion(seccion, etiqueta, texto, QStringLiteral("Español"));
            }};
}

} // namespace zeplar
