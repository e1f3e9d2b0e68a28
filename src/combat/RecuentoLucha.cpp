/*
 * Turns the journal's sparring rows into the counters that the judges' frames show. Sumar keeps
 * 64-bit sums keyed by judge id, operation and side, so the order in which rows are added does not
 * matter. Contadores then maps judge ids to frame indexes through IndiceJuez and narrows each
 * total to 32 bits.
 */
#include "combat/RecuentoLucha.h"

#include "common/Conversiones.h"

#include <limits>

namespace zeplar {

namespace {

qint32 Acotar(qint64 valor)
{
    // Saturates at the 32-bit limits instead of wrapping, so a very large 64-bit sum shows as the
    // largest value rather than a negative one.
    return qint32(std::clamp<qint64>(valor, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

} // namespace

int IndiceJuez(const std::array<QString, kJuecesLucha>& ids, const QString& juez)
{
    const QString recortado = juez.trimmed();
    int indice = -1;
    // The loop does not stop at the first match, so an id repeated in two frames goes to the later
    // one.
    for (int k = 0; k < kJuecesLucha; ++k)
        if (ids[k] == recortado)
            indice = k;
    return indice;
}

void SumasLucha::Sumar(const FilaFallo& fila)
{
    const QString operacion = fila.operacion.trimmed();
    const bool deJuez = operacion == operacion::sumar || operacion == operacion::restar;
    // Rows of any other operation are left out of every sum.
    if (!deJuez && operacion != operacion::advertencia && operacion != operacion::punto)
        return;
    const bool rojo = EnteroOCero(fila.color) == 1;
    // Warning and penalty rows are keyed with an empty judge, so rows from different writers add
    // into one sum per side.
    sumas_[{deJuez ? fila.juez.trimmed() : QString(), operacion, rojo}] += EnteroOCero(fila.puntos);
}

ContadoresLucha SumasLucha::Contadores(const std::array<QString, kJuecesLucha>& ids) const
{
    ContadoresLucha c;
    qint64 advRoj = 0, advAzu = 0, ptoRoj = 0, ptoAzu = 0;
    std::array<qint64, kJuecesLucha> rojo{}, azul{};
    for (const auto& [clave, suma] : sumas_) {
        const auto& [juez, operacion, esRojo] = clave;
        if (operacion == operacion::advertencia) {
            (esRojo ? advRoj : advAzu) += suma;
        } else if (operacion == operacion::punto) {
            (esRojo ? ptoRoj : ptoAzu) += suma;
        } else if (const int k = IndiceJuez(ids, juez); k >= 0) {
            (esRojo ? rojo : azul)[k] += suma;
        }
    }
    for (int k = 0; k < kJuecesLucha; ++k) {
        c.jueces[k].R1p = Acotar(rojo[k]);
        c.jueces[k].A1p = Acotar(azul[k]);
    }
    c.SumAdvRoj = Acotar(advRoj);
    c.SumAdvAzu = Acotar(advAzu);
    c.SumPtoRoj = Acotar(ptoRoj);
    c.SumPtoAzu = Acotar(ptoAzu);
    // Warnings count in threes, with integer division: 7 warnings and 2 penalty points give 7 / 3
    // + 2 = 4.
    c.TotPtoRoj = Acotar(advRoj / 3 + ptoRoj);
    c.TotPtoAzu = Acotar(advAzu / 3 + ptoAzu);
    return c;
}

} // namespace zeplar
