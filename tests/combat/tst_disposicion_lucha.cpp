#include "combat/DisposicionLucha.h"
#include "ui/Unidades.h"
#include "ui/UtilidadesFormulario.h"

#include <QtTest/QTest>

using namespace zeplar;

namespace {

// The scoreboard's controls at their design places and sizes.
QHash<QString, QRectF> Diseno()
{
    QHash<QString, QRectF> l;
    const auto poner = [&l](const char* nombre, double x, double y, double w, double h) {
        l.insert(QLatin1String(nombre), QRectF(x, y, w, h));
    };
    poner("Pdatos", 3060, 390, 3660, 2115);
    poner("Reloj", 12000, 570, 3600, 1590);
    poner("ScoreR", 60, 2550, 9000, 4620);
    poner("ScoreA", 9540, 2550, 9000, 4620);
    poner("CompetidorRojo", 0, 0, 9000, 630);
    poner("CompetidorAzul", 0, 0, 9000, 630);
    poner("ImagenRojo", 90, 720, 800, 800);
    poner("ImagenAzul", 8095, 720, 800, 800);
    poner("ScoreRk", 4140, 840, 1455, 2775);
    poner("ScoreAk", 3600, 840, 1455, 2775);
    poner("FraPtoRoj", 60, 2790, 1935, 1755);
    poner("FraAdvRoj", 6960, 2790, 1935, 1755);
    poner("FraAdvAzu", 180, 2790, 1935, 1755);
    poner("FraPtoAzu", 6960, 2790, 1935, 1755);
    poner("TotPtoRoj", 4020, 2985, 1365, 1365);
    poner("TotPtoAzu", 3795, 2760, 1365, 1365);
    poner("LabelP5", 3795, 4200, 1365, 255);
    poner("ffallo", 6480, 7260, 5160, 945);
    poner("RojaL0", 3900, 7275, 5160, 945);
    poner("RojaL1", 9540, 7275, 5160, 945);
    poner("MsgPtoFra", 7290, 7920, 9150, 1035);
    poner("MarcoBarra", 3120, 8265, 9015, 1155);
    for (int k = 0; k < 8; ++k)
        l.insert(QStringLiteral("Boton%1").arg(k + 1), QRectF(60 + 1095 * k, 60, 1095, 1035));
    poner("BotonCombate", 14910, 9870, 2445, 1035);
    poner("TxtCat", 4140, 0, 9165, 375);
    poner("Dispositivo", 13320, 0, 2280, 375);
    poner("Sistema", 15600, 0, 3000, 375);
    for (const char* juez : {"MarcoJuez0", "MarcoJuez1", "MarcoJuez2", "MarcoJuez3"})
        poner(juez, 0, 0, 2865, 2115);
    poner("Pbotones", 9705, 2175, 3360, 405);
    poner("Msg", 9705, 430, 3360, 945);
    poner("Tom", 5957, 8775, 7000, 945);
    poner("PanCom", 5957, 3675, 7000, 3600);
    return l;
}

// Pairs of the named places that overlap, as "a/b".
QStringList Solapados(const QHash<QString, QRectF>& l, const QStringList& nombres)
{
    QStringList solapados;
    for (int i = 0; i < nombres.size(); ++i)
        for (int j = i + 1; j < nombres.size(); ++j)
            if (l.value(nombres[i]).intersects(l.value(nombres[j])))
                solapados << nombres[i] + u'/' + nombres[j];
    return solapados;
}

// The named places that stand out of a box of that size, as "name".
QStringList Fuera(const QHash<QString, QRectF>& l, const QStringList& nombres, const QSizeF& caja)
{
    QStringList fuera;
    for (const QString& nombre : nombres)
        if (!QRectF(QPointF(0, 0), caja).contains(l.value(nombre)) || l.value(nombre).isEmpty())
            fuera << nombre;
    return fuera;
}

} // namespace

class PruebaDisposicionLucha : public QObject {
    Q_OBJECT

private slots:
    // At the design size the frames stand 60 from the corners, the groups are
    // 9367.5 by 6110, the eight buttons 1618 each.
    void diseno()
    {
        QHash<QString, QRectF> l = Diseno();
        DisponerLucha(QSizeF(18915, 10950), l);
        QCOMPARE(l.value("MarcoJuez2").topLeft(), QPointF(60, 430));
        QCOMPARE(l.value("MarcoJuez0").topLeft(), QPointF(18915 - 2865 - 60, 430));
        QCOMPARE(l.value("MarcoJuez1").topLeft(), QPointF(60, 10950 - 2115 - 60));
        QCOMPARE(l.value("MarcoJuez3").topLeft(), QPointF(18915 - 2865 - 60, 10950 - 2115 - 60));
        QCOMPARE(l.value("ScoreR").width(), 9367.5);
        QCOMPARE(l.value("ScoreR").height(), 6110.0);
        QCOMPARE(l.value("ScoreR").top(), 430.0 + 2115 + 60);
        QCOMPARE(l.value("ScoreA").width(), 9367.5);
        QCOMPARE(l.value("ScoreA").left(), 9488.0); // 18915 - 9367.5 - 60 to the even whole
        QCOMPARE(l.value("CompetidorAzul").width(), 9367.5);
        for (int k = 1; k <= 8; ++k)
            QCOMPARE(l.value(QStringLiteral("Boton%1").arg(k)).width(), 1618.0);
        QCOMPARE(l.value("Boton2").left(), 60.0 + 1618);
        QCOMPARE(l.value("MarcoBarra").left(), 60.0 + 2865);
        QCOMPARE(l.value("MarcoBarra").width(), 18915.0 - 2 * (2865 + 60));
        QCOMPARE(l.value("MarcoBarra").top(), 10950.0 - 1155 - 60);
        QCOMPARE(l.value("ffallo").top(), 10950.0 - 2115 - 60);
        // The banner stands centred, where showing the verdict puts it.
        QCOMPARE(l.value("ffallo").left(), double(CalcularIzquierdaCentrada(18915, 5160)));
        // The clock centred between the data frame and the right column.
        QCOMPARE(l.value("Reloj").left(), 3060.0 + 3660 + 60 + (18915 - 2865 - 60 - 6780 - 3600) / 2);
        QCOMPARE(l.value("Sistema").left(), 18915.0 - 3000);
        QCOMPARE(l.value("TxtCat").left(), 18915.0 - 3000 - 2280 - 9165);
        QCOMPARE(l.value("BotonCombate").left(), 18915.0 - 2865 - 60 - 2445 - 60);
        QCOMPARE(l.value("MsgPtoFra").left(), (18915 - 9150) / 2.0);
        QCOMPARE(l.value("ImagenAzul").left(), 9367.5 - 800 - 60);
        QCOMPARE(l.value("ImagenRojo").topLeft(), QPointF(60, 630 + 60));
        // Penalty frames outside, warning frames inside.
        const double G = std::nearbyint((l.value("ScoreRk").left() - 1935) / 2);
        QCOMPARE(l.value("FraPtoRoj").left(), G);
        QCOMPARE(l.value("FraAdvAzu").left(), G);
        QCOMPARE(l.value("FraAdvRoj").left(), std::nearbyint(l.value("ScoreRk").left() + 1935 + G));
        QCOMPARE(l.value("FraPtoRoj").top(), 6110.0 - 1755 - 120);
        QCOMPARE(l.value("LabelP5").top(), l.value("TotPtoAzu").bottom());
        QVERIFY(l.value("RojaL0").width() > 0);
    }

    // Wider: the right column, blue's group, the clock and the combos move right; the left stays.
    // Taller: the bottom row moves down and the groups grow, the scores stay centred.
    void mayor_data()
    {
        QTest::addColumn<QSizeF>("cliente");
        QTest::newRow("wider") << QSizeF(24000, 10950);
        QTest::newRow("taller") << QSizeF(18915, 14000);
    }
    void mayor()
    {
        QFETCH(QSizeF, cliente);
        QHash<QString, QRectF> disenada = Diseno();
        DisponerLucha(QSizeF(18915, 10950), disenada);
        QHash<QString, QRectF> l = Diseno();
        DisponerLucha(cliente, l);
        const double dx = cliente.width() - 18915, dy = cliente.height() - 10950;
        QCOMPARE(l.value("MarcoJuez0").left(), disenada.value("MarcoJuez0").left() + dx);
        QCOMPARE(l.value("MarcoJuez1").top(), disenada.value("MarcoJuez1").top() + dy);
        QCOMPARE(l.value("MarcoJuez2").topLeft(), disenada.value("MarcoJuez2").topLeft());
        QCOMPARE(l.value("Pdatos").left(), 3060.0);
        QCOMPARE(l.value("Sistema").left(), disenada.value("Sistema").left() + dx);
        QCOMPARE(l.value("ScoreR").width(), disenada.value("ScoreR").width() + dx / 2);
        QCOMPARE(l.value("ScoreR").height(), disenada.value("ScoreR").height() + dy);
        QCOMPARE(l.value("MarcoBarra").width(), disenada.value("MarcoBarra").width() + dx);
        QVERIFY(l.value("RojaL1").width() >= disenada.value("RojaL1").width());
        const QRectF grupo = l.value("ScoreR"), puntaje = l.value("ScoreRk");
        QVERIFY(qAbs(puntaje.left() * 2 + puntaje.width() - grupo.width()) <= 1);
        QVERIFY(qAbs(puntaje.top() * 2 + puntaje.height() - grupo.height()) <= 1);
    }

    // From the smallest client the window allows up to a large screen every
    // control stands whole inside the window (or its group, or the command bar)
    // and clear of its neighbours; the big scores fill the room between the side
    // frames and above the totals, wider than one digit's design width.
    void dentro_data()
    {
        QTest::addColumn<QSizeF>("cliente");
        const QSizeF minimo = TamanoMinimoLucha();
        QTest::newRow("smallest") << minimo;
        QTest::newRow("smallest width, tall") << QSizeF(minimo.width(), 16000);
        QTest::newRow("lowest, wide") << QSizeF(30000, minimo.height());
        QTest::newRow("design") << QSizeF(18915, 10950);
        QTest::newRow("1366x768 child") << QSizeF(19950, 9600);
        QTest::newRow("1920x1080 child") << QSizeF(28500, 14400);
    }
    void dentro()
    {
        QFETCH(QSizeF, cliente);
        QHash<QString, QRectF> l = Diseno();
        DisponerLucha(cliente, l);
        const QStringList ventana{"MarcoJuez0", "MarcoJuez1", "MarcoJuez2", "MarcoJuez3", "Pdatos", "Reloj",
                                  "Pbotones", "ScoreR", "ScoreA", "MarcoBarra", "TxtCat", "Dispositivo", "Sistema"};
        const QStringList encima{"ffallo", "RojaL0", "RojaL1", "Tom", "Msg", "MsgPtoFra", "BotonCombate", "PanCom"};
        const QStringList rojo{"CompetidorRojo", "ImagenRojo", "ScoreRk", "FraPtoRoj", "FraAdvRoj", "TotPtoRoj"};
        const QStringList azul{"CompetidorAzul", "ImagenAzul", "ScoreAk", "FraAdvAzu", "FraPtoAzu", "TotPtoAzu", "LabelP5"};
        QStringList botones;
        for (int k = 1; k <= 8; ++k)
            botones << QStringLiteral("Boton%1").arg(k);
        QCOMPARE(Fuera(l, ventana + encima, cliente), QStringList());
        QCOMPARE(Fuera(l, rojo, l.value("ScoreR").size()), QStringList());
        QCOMPARE(Fuera(l, azul, l.value("ScoreA").size()), QStringList());
        QCOMPARE(Fuera(l, botones, l.value("MarcoBarra").size()), QStringList());
        QCOMPARE(Solapados(l, ventana), QStringList());
        QCOMPARE(Solapados(l, rojo), QStringList());
        QCOMPARE(Solapados(l, azul), QStringList());
        QCOMPARE(Solapados(l, {"ffallo", "RojaL0", "RojaL1"}), QStringList());
        QVERIFY(l.value("ScoreRk").width() > 1455);
        QVERIFY(l.value("ScoreRk").height() >= 1200);
        QCOMPARE(l.value("ScoreAk"), l.value("ScoreRk"));
        // The banner and the notices over the clock stay centred as the window changes.
        QVERIFY(qAbs(l.value("ffallo").center().x() - cliente.width() / 2) <= 1);
        QVERIFY(qAbs(l.value("Pbotones").center().x() - l.value("Reloj").center().x()) <= 1);
    }

    // The big digits fill their box's height: the box ends clear of the totals
    // and the counters below it, in twips and in the pixels the window draws.
    void puntajeDespejado_data()
    {
        QTest::addColumn<QSizeF>("cliente");
        const QSizeF minimo = TamanoMinimoLucha();
        QTest::newRow("smallest") << minimo;
        QTest::newRow("smallest, a pixel taller") << QSizeF(minimo.width(), minimo.height() + 15);
        QTest::newRow("1366x768 default") << QSizeF(18720, 9945);
        QTest::newRow("1366x768 child") << QSizeF(19950, 9600);
        QTest::newRow("1920x1080 default") << QSizeF(27000, 15000);
        QTest::newRow("1920x1080 child") << QSizeF(28500, 14400);
    }
    void puntajeDespejado()
    {
        QFETCH(QSizeF, cliente);
        const auto pixeles = [](const QRectF& r) {
            return QRect(TwipsAPixeles(r.x(), 96), TwipsAPixeles(r.y(), 96), TwipsAPixeles(r.width(), 96),
                         TwipsAPixeles(r.height(), 96));
        };
        // Every height from there up to a pixel below: the rounding of each.
        for (int paso = 0; paso < 15; ++paso) {
            QHash<QString, QRectF> l = Diseno();
            const QSizeF tamano(cliente.width(), cliente.height() + paso);
            DisponerLucha(tamano, l);
            for (const char* lado : {"Rk", "Ak"}) {
                const QRectF puntaje = l.value(QStringLiteral("Score") + QLatin1String(lado));
                const QRectF total = l.value(QLatin1String(lado[0] == 'R' ? "TotPtoRoj" : "TotPtoAzu"));
                QVERIFY2(puntaje.bottom() + 60 <= total.top(),
                         qPrintable(QStringLiteral("%1 at height %2").arg(QLatin1String(lado)).arg(tamano.height())));
                QVERIFY(pixeles(puntaje).bottom() < pixeles(total).top() - 1);
                const QStringList contadores = lado[0] == 'R' ? QStringList{"FraPtoRoj", "FraAdvRoj"}
                                                                : QStringList{"FraAdvAzu", "FraPtoAzu"};
                for (const QString& contador : contadores)
                    QVERIFY2(!pixeles(puntaje).intersects(pixeles(l.value(contador))), qPrintable(contador));
                QVERIFY(puntaje.height() >= 1200);
            }
        }
    }

    // Beyond the range the rules are made for: nothing negative, nothing beyond 16 bits.
    void extremos_data()
    {
        QTest::addColumn<QSizeF>("cliente");
        QTest::newRow("tiny") << QSizeF(3000, 2000);
        QTest::newRow("huge") << QSizeF(60000, 50000);
    }
    void extremos()
    {
        QFETCH(QSizeF, cliente);
        QHash<QString, QRectF> l = Diseno();
        DisponerLucha(cliente, l);
        for (auto it = l.cbegin(); it != l.cend(); ++it)
            QVERIFY2(it.value().width() >= 0 && it.value().height() >= 0, qPrintable(it.key()));
        // The bottom row and the right column stop where 16 bits end.
        QVERIFY(l.value("MarcoJuez1").top() <= 32767);
        QVERIFY(l.value("MarcoJuez3").left() <= 32767);
        QHash<QString, QRectF> vacia = Diseno();
        DisponerLucha(QSizeF(0, 500), vacia);
        QCOMPARE(vacia, Diseno());
    }
};

QTEST_MAIN(PruebaDisposicionLucha)
#include "tst_disposicion_lucha.moc"
