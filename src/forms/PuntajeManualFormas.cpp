/*
 * Turns the operator's typed manual score into the journal row that sets a forms judge's tally to
 * it: read the text, validate it against the score limits, round it to one decimal, derive the
 * points, then replace the judge's rows.
 */
#include "forms/PuntajeManualFormas.h"

#include "scoreboard/DiarioFallos.h"
#include "common/Conversiones.h"

namespace zeplar {

double LeerPuntajeManual(const QString& texto)
{
    try {
        return ConvertirADoble(texto.trimmed());
    } catch (const ErrorDesbordamiento&) {
        return 0;
    }
}

bool ValidarPuntajeManual(double valor, double pmf, double ptf, qint16 sistema)
{
    return sistema == kSistemaSuma || (pmf <= valor && valor <= ptf);
}

double PuntajeMostrado(double valor)
{
    return RedondearDecimales(valor, 1);
}

double PuntosManuales(double valor, double ptf, qint16 sistema)
{
    const double mostrado = PuntajeMostrado(valor);
    // With ptf 10, a typed 8.46 shows as 8.5 and gives -1.5; in the summing system it gives -8.5.
    return sistema == kSistemaSuma ? -mostrado : RedondearDecimales(mostrado - ptf, 1);
}

void GrabarPuntajeManualFormas(DiarioFallos& diario, qint16 area, const QString& juez, qint16 round, qint16 color,
                               double puntos)
{
    diario.ReemplazarJuezColor(area, juez, color, {operacion::nivel1, juez, area, round, color, puntos});
}

} // namespace zeplar
