/*
 * Turns the team frame's rows into the strings and frame colours the team board shows, tells which
 * side leads, and lays the board out. DatosEquipos reads the extra row when its sum is not zero,
 * else the totals row, and fills bouts 0 to maxLe. DisponerEquipos reads the first bout frame's
 * size and the Area rectangle, then fits the score groups between header and frames.
 */
#include "combat/TableroEquipos.h"

#include "scoreboard/ColoresMarcador.h"

#include <algorithm>

namespace zeplar {

namespace {

// Frame colour for a bout whose two figures are equal.
constexpr ColorBgr kGrisEmpate = 0x404040;
constexpr int kMargenEquipos = 60;

} // namespace

DatosTableroEquipos DatosEquipos(const std::array<FilaEquipo, kFilasEquipo>& filas, qint16 maxLe)
{
    DatosTableroEquipos d;
    const FilaEquipo& extra = filas[kFilaExtraEquipo];
    const bool conExtra = EnteroMostrado(extra.rojo + extra.empate + extra.azul) != 0;
    const FilaEquipo& fuente = conExtra ? extra : filas[kFilaTotalesEquipo];
    d.ScoreRk = QString::number(EnteroMostrado(fuente.rojo));
    d.ScoreAk = QString::number(EnteroMostrado(fuente.azul));
    // A negative maxLe fills nothing; a larger one stops at the last bout.
    const int ultimo = std::clamp<int>(maxLe, -1, kCombatesEquipo - 1);
    for (int i = 0; i <= ultimo; ++i) {
        d.Rojok[i] = QString::number(EnteroMostrado(filas[i].rojo));
        d.Azulk[i] = QString::number(EnteroMostrado(filas[i].azul));
        // Colours compare the shown figures, so the frame matches what is on screen.
        const qint64 rojo = EnteroMostrado(d.Rojok[i]), azul = EnteroMostrado(d.Azulk[i]);
        d.colorMarco[i] = rojo == azul ? kGrisEmpate : rojo > azul ? kColorRojo : kColorAzul;
    }
    return d;
}

int LiderEquipos(const QString& rojo, const QString& azul)
{
    const qint64 r = EnteroMostrado(rojo), a = EnteroMostrado(azul);
    return a < r ? 1 : r < a ? 2 : 0;
}

void DisponerEquipos(const QSize& cliente, QHash<QString, QRect>& l, qint16 maxLe, const QString& izquierda)
{
    const int W = cliente.width();
    const int H = cliente.height();
    if (W <= 0 || H <= 0)
        return;
    const int n = std::clamp<int>(maxLe + 1, 0, kCombatesEquipo);
    const auto marco = [](int i) { return QStringLiteral("MarcoCombate%1").arg(i); };
    int arribaMarcos = H;
    if (n > 0) {
        const QRect primero = l.value(marco(0));
        // Example: W 12000, frame width 1500, n 5 gives (12000 - 1560*5)/2 = 2100.
        int izquierdaMarco = int((qint64(W) - qint64(primero.width() + kMargenEquipos) * n) / 2);
        arribaMarcos = H - primero.height() - 600;
        for (int i = 0; i < n; ++i) {
            QRect& r = l[marco(i)];
            r.moveTopLeft(QPoint(izquierdaMarco, arribaMarcos));
            izquierdaMarco += r.width() + kMargenEquipos;
        }
    }
    l[QStringLiteral("Sistema")].moveLeft(kMargenEquipos);
    QRect area = l.value(QStringLiteral("Area"));
    area.moveLeft(W - area.width() - kMargenEquipos);
    l[QStringLiteral("Area")] = area;
    const int arriba = area.top() + area.height() + kMargenEquipos;
    // With no frames arribaMarcos stays at H. The 120 removes two margins of 60.
    const int alto = std::max(0, arribaMarcos - arriba - kMargenEquipos);
    const int ancho = std::max(0, (W - 120) / 2);
    const bool azulIzquierda = izquierda == QLatin1String("azul");
    const QRect izquierdo(kMargenEquipos, arriba, ancho, alto);
    const QRect derecho(W - ancho - kMargenEquipos, arriba, ancho, alto);
    l[QStringLiteral("ScoreA")] = azulIzquierda ? izquierdo : derecho;
    l[QStringLiteral("ScoreR")] = azulIzquierda ? derecho : izquierdo;
    for (const char* nombre : {"CompetidorRojo", "CompetidorAzul"})
        l[QLatin1String(nombre)].setWidth(std::max(0, ancho - 120));
    QRect rojo = l.value(QStringLiteral("ScoreRk"));
    rojo.moveTopLeft(QPoint((ancho - rojo.width()) / 2, (alto - rojo.height()) / 2));
    QRect azul = l.value(QStringLiteral("ScoreAk"));
    // ScoreAk takes ScoreRk's top so both big numbers line up.
    azul.moveTopLeft(QPoint((ancho - azul.width()) / 2, rojo.top()));
    l[QStringLiteral("ScoreRk")] = rojo;
    l[QStringLiteral("ScoreAk")] = azul;
}

} // namespace zeplar
