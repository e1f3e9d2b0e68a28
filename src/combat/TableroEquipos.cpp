#include "combat/TableroEquipos.h"

#include <algorithm>
#include <cmath>

namespace zeplar {

namespace {

constexpr ColorBgr kGris = 0x404040;
constexpr ColorBgr kRojo = 255;
constexpr ColorBgr kAzul = 0xFF0000;
constexpr int kMargen = 60;

qint64 Numero(const QString& texto)
{
    return qint64(std::nearbyint(ValorMostrado(texto)));
}

} // namespace

DatosTableroEquipos DatosEquipos(const std::array<FilaEquipo, kFilasEquipo>& filas, qint16 maxLe)
{
    DatosTableroEquipos d;
    const FilaEquipo& extra = filas[kFilaExtraEquipo];
    const bool conExtra = Numero(extra.rojo + extra.empate + extra.azul) != 0;
    const FilaEquipo& fuente = conExtra ? extra : filas[kFilaTotalesEquipo];
    d.ScoreRk = QString::number(Numero(fuente.rojo));
    d.ScoreAk = QString::number(Numero(fuente.azul));
    const int ultimo = std::clamp<int>(maxLe, -1, kCombatesEquipo - 1);
    for (int i = 0; i <= ultimo; ++i) {
        d.Rojok[i] = QString::number(Numero(filas[i].rojo));
        d.Azulk[i] = QString::number(Numero(filas[i].azul));
        const qint64 rojo = Numero(d.Rojok[i]), azul = Numero(d.Azulk[i]);
        d.colorMarco[i] = rojo == azul ? kGris : rojo > azul ? kRojo : kAzul;
    }
    return d;
}

int LiderEquipos(const QString& rojo, const QString& azul)
{
    const qint64 r = Numero(rojo), a = Numero(azul);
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
        int izquierdaMarco = int((qint64(W) - qint64(primero.width() + kMargen) * n) / 2);
        arribaMarcos = H - primero.height() - 600;
        for (int i = 0; i < n; ++i) {
            QRect& r = l[marco(i)];
            r.moveTopLeft(QPoint(izquierdaMarco, arribaMarcos));
            izquierdaMarco += r.width() + kMargen;
        }
    }
    l[QStringLiteral("Sistema")].moveLeft(kMargen);
    QRect area = l.value(QStringLiteral("Area"));
    area.moveLeft(W - area.width() - kMargen);
    l[QStringLiteral("Area")] = area;
    const int arriba = area.top() + area.height() + kMargen;
    const int alto = std::max(0, arribaMarcos - arriba - kMargen);
    const int ancho = std::max(0, (W - 120) / 2);
    const bool azulIzquierda = izquierda == QLatin1String("azul");
    const QRect izquierdo(kMargen, arriba, ancho, alto);
    const QRect derecho(W - ancho - kMargen, arriba, ancho, alto);
    l[QStringLiteral("ScoreA")] = azulIzquierda ? izquierdo : derecho;
    l[QStringLiteral("ScoreR")] = azulIzquierda ? derecho : izquierdo;
    for (const char* nombre : {"CompetidorRojo", "CompetidorAzul"})
        l[QLatin1String(nombre)].setWidth(std::max(0, ancho - 120));
    QRect rojo = l.value(QStringLiteral("ScoreRk"));
    rojo.moveTopLeft(QPoint((ancho - rojo.width()) / 2, (alto - rojo.height()) / 2));
    QRect azul = l.value(QStringLiteral("ScoreAk"));
    azul.moveTopLeft(QPoint((ancho - azul.width()) / 2, rojo.top()));
    l[QStringLiteral("ScoreRk")] = rojo;
    l[QStringLiteral("ScoreAk")] = azul;
}

} // namespace zeplar
