/*
 * Keeps one station's team-match results in user settings. Each bout's judge split is stored as an
 * "r-t-a" string under a key built from the current language's team-match word and the bout
 * number, and the bout in progress has a setting of its own. Resultados reads the stored bouts
 * back, sums their figures into a totals row and appends the extra bout; Reiniciar deletes every
 * key that starts with the word. Each call takes the word from the text source, so writing,
 * reading and resetting only see the same rows while the language stays the same.
 */
#include "combat/PartidasEquipo.h"

#include "combat/RecuentoLucha.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/ParametrosUsuario.h"
#include "common/Textos.h"

namespace zeplar {

namespace {

// The split that a bout with no stored setting reads as; its figures add nothing to the totals.
const QString kSinParticion = QStringLiteral("0-0-0");

// A figure of the frame as a number: 0 when it is none.
qint32 Cifra(const QString& texto)
{
    bool ok = false;
    // Trimmed so that padded figures still parse; empty or non-digit text leaves ok false, and the
    // figure then counts as 0.
    const qint32 valor = texto.trimmed().toInt(&ok);
    return ok ? valor : 0;
}

FilaEquipo Fila(const QString& particion)
{
    // Reads the figures by position (characters 0, 2 and 4), which works because Particion writes
    // one character per figure: "2-1-0" gives red "2", neither "1" and blue "0". A shorter string
    // gives empty pieces, and Cifra counts those as 0.
    return {particion.mid(0, 1), particion.mid(2, 1), particion.mid(4, 1)};
}

} // namespace

PartidasEquipo::PartidasEquipo(BaseDatos& base, const FuenteTextos& textos, qint16 estacion)
    : base_(base), textos_(textos), estacion_(estacion)
{
}

QString PartidasEquipo::Palabra() const
{
    return textos_.TraerTexto(QStringLiteral("Generic"), QStringLiteral("luchaenequipos"));
}

QString PartidasEquipo::Particion(qint32 rojo, qint32 azul, qint16 maxjueces)
{
    // maxjueces is the highest judge index, so the panel has maxjueces + 1 judges: with maxjueces
    // 2, red 2 and blue 0, one judge went for neither.
    const qint32 ninguno = maxjueces + 1 - rojo - azul;
    // Keeping one character per figure keeps the "r-t-a" layout fixed, so Fila can read the
    // figures back by position.
    const auto ultima = [](qint32 valor) { return QString::number(valor).right(1); };
    return ultima(rojo) + QLatin1Char('-') + ultima(ninguno) + QLatin1Char('-') + ultima(azul);
}

QString PartidasEquipo::Clave(qint16 combate) const
{
    // The team-match word, a space, then the bout number; Reiniciar relies on every key starting
    // with that word.
    return Palabra() + QLatin1Char(' ') + QString::number(combate);
}

QString PartidasEquipo::LeerParticion(qint16 combate) const
{
    return LeerParametroUsuario(base_, estacion_, Clave(combate), kSinParticion).toString();
}

void PartidasEquipo::GrabarParticion(qint16 combate, const QString& particion)
{
    GrabarParametroUsuario(base_, estacion_, Clave(combate), particion);
}

QString PartidasEquipo::GrabarResultado(qint16 combate, qint32 rojo, qint32 azul, qint16 maxjueces)
{
    // The split is stored and also returned, so the caller can show exactly what was written.
    const QString particion = Particion(rojo, azul, maxjueces);
    GrabarParticion(combate, particion);
    return particion;
}

std::array<FilaEquipo, kFilasEquipo> PartidasEquipo::Resultados() const
{
    std::array<FilaEquipo, kFilasEquipo> filas;
    qint32 rojo = 0, empate = 0, azul = 0;
    // The totals row's index equals the number of summed bouts, so bout n goes to index n - 1 and
    // the totals come right after the last bout.
    for (qint16 n = 1; n <= kFilaTotalesEquipo; ++n) {
        // Bouts that were never played read "0-0-0" and add nothing; stored bouts still count
        // until a reset.
        filas[n - 1] = Fila(LeerParticion(n));
        rojo += Cifra(filas[n - 1].rojo);
        empate += Cifra(filas[n - 1].empate);
        azul += Cifra(filas[n - 1].azul);
    }
    // The totals are plain numbers and can have more than one digit: splits "2-1-0" and "3-0-0"
    // give 5, 1 and 0.
    filas[kFilaTotalesEquipo] = {QString::number(rojo), QString::number(empate), QString::number(azul)};
    // The extra bout is shown but is not part of the totals.
    filas[kFilaExtraEquipo] = Fila(LeerParticion(kCombateExtra));
    return filas;
}

QString PartidasEquipo::RotuloCombate(qint16 combate, qint16 topeLe) const
{
    // The extra bout's caption leaves out the bout count, so topeLe is not used for it.
    if (combate == kCombateExtra)
        return textos_.TraerTexto(QStringLiteral("Generic"), QStringLiteral("CombateExtra"));
    return Palabra() + QLatin1Char(' ') + QString::number(combate) + QLatin1Char('/') + QString::number(topeLe);
}

qint16 PartidasEquipo::CombateActual() const
{
    // A missing setting reads 1 and an unreadable one reads 0; any value outside 1 to
    // kCombateExtra, such as 0 or 7, falls back to bout 1.
    const qint16 combate = EnteroOCero(LeerParametroUsuario(base_, estacion_, kUltimoCombate, 1));
    return combate >= 1 && combate <= kCombateExtra ? combate : qint16(1);
}

void PartidasEquipo::ElegirCombate(qint16 combate)
{
    // The value is stored without a range check; CombateActual applies the range when it reads the
    // value back.
    GrabarParametroUsuario(base_, estacion_, kUltimoCombate, combate);
}

void PartidasEquipo::Reiniciar()
{
    // The word is matched as written: its "%" and "_" are no wildcards.
    BorrarParametrosUsuario(base_, estacion_, EscaparLike(Palabra()) + QLatin1Char('%'));
}

} // namespace zeplar
