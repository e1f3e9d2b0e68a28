/*
 * Splits, checks and applies the minutes and seconds of the area clock dialog. Aceptar sets the
 * scoreboard's clock and updates the area's aremin and areseg in maeare only when no round was
 * under way.
 */
#include "devices/AjusteReloj.h"

#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "devices/InterfacesMarcador.h"

namespace zeplar::ajuste_reloj {

Partes Separar(const QString& reloj)
{
    const int dos = reloj.indexOf(QLatin1Char(':'));
    if (dos < 0)
        return {reloj.trimmed(), QStringLiteral("00")};
    // "3:05" gives "3" and "05". Only two characters after the colon are kept, and the minutes are
    // not trimmed on this path.
    return {reloj.left(dos), reloj.mid(dos + 1, 2)};
}

bool MinutosValidos(const QString& texto)
{
    const qint16 valor = ConvertirAEntero(texto);
    return valor >= 0 && valor <= 9;
}

bool SegundosValidos(const QString& texto)
{
    const qint16 valor = ConvertirAEntero(texto);
    return valor >= 0 && valor <= 59;
}

void Aceptar(BaseDatos& base, RelojDelMarcador& marcador, const QString& minutos, const QString& segundos)
{
    const qint16 min = ConvertirAEntero(minutos);
    const qint16 seg = ConvertirAEntero(segundos);
    // Read before PonerReloj, so the choice reflects the round state before the clock changes.
    const bool guardar = !marcador.RondaEnCurso();
    marcador.PonerReloj(min, seg);
    if (guardar)
        base.Ejecutar(QStringLiteral("UPDATE maeare SET aremin = ?, areseg = ? WHERE arenum = ?"),
                      {min, seg, marcador.AreaReloj()});
}

} // namespace zeplar::ajuste_reloj
