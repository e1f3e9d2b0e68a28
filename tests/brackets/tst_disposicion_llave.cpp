#include "brackets/DisposicionLlave.h"
#include "brackets/EscalaLlave.h"

#include <QtTest/QTest>

#include <algorithm>

Q_DECLARE_METATYPE(zeplar::MedidasLugar)

using namespace zeplar;

namespace {

ParametrosDisposicion Ventana(qint16 sbase = 0, double multiplicador = 1, double anchoVentana = 24000,
                              bool extendido = false)
{
    ParametrosDisposicion p = extendido ? ParametrosTableroExtendido() : ParametrosDisposicion{};
    p.medidas.multiplicador = multiplicador;
    p.sbase = sbase;
    p.anchoVentana = anchoVentana;
    p.anchoInterior = anchoVentana - 120;
    p.altoInterior = 12000;
    return p;
}

// Connectors of Col1's stubs (0), then of Col2 to Col5 (1 to 4).
int ColumnaDelConector(int indice)
{
    if (indice < 16)
        return 0;
    int primero = 16;
    for (int c = 1; c < kColumnasLlave; ++c) {
        primero += kLugaresColumna[c];
        if (indice < primero)
            return c;
    }
    return -1;
}

} // namespace

// Where the places, titles, podium, buttons and connectors of a board stand.
class PruebaDisposicionLlave : public QObject {
    Q_OBJECT

private slots:
    // A bracket of 32 with the station defaults: on the operator's board the
    // columns start at the tops -78, 62, 342, 902 and 2022, on the public
    // board at 60, 200, 480, 1040 and 2160; both stand 3120 twips apart from
    // 420, the winner at 16020 eight places below the top of Col5; each place
    // centred on the pair feeding it; every connector shows and no place grows.
    void treintaYDos_data()
    {
        QTest::addColumn<bool>("extendido");
        QTest::addColumn<QList<double>>("arribas");
        QTest::addColumn<double>("arribaTitulos");
        QTest::addColumn<double>("altoEncabezado");
        QTest::addColumn<QList<double>>("arribasPodio");
        QTest::addRow("operator board") << false << QList<double>{-78, 62, 342, 902, 2022} << 1140.0 << 1710.0
                                        << QList<double>{342, 1152, 1992, 2862};
        QTest::addRow("public board") << true << QList<double>{60, 200, 480, 1040, 2160} << 540.0 << 1110.0
                                      << QList<double>{480, 1290, 2130, 3000};
    }
    void treintaYDos()
    {
        QFETCH(bool, extendido);
        QFETCH(QList<double>, arribas);
        QFETCH(double, arribaTitulos);
        QFETCH(double, altoEncabezado);
        QFETCH(QList<double>, arribasPodio);
        const DisposicionTablero d = Disponer(Ventana(0, 1, 24000, extendido));
        const QList<double> izquierdas{420, 3540, 6660, 9780, 12900};
        for (int c = 0; c < kColumnasLlave; ++c) {
            QCOMPARE(d.columnas[c].size(), kLugaresColumna[c]);
            QCOMPARE(d.columnas[c].first().top(), arribas[c]);
            QCOMPARE(d.columnas[c].first().left(), izquierdas[c]);
            QCOMPARE(d.columnas[c].first().size(), QSizeF(3000, 280));
            QCOMPARE(d.fuenteColumna[c], 8.0);
            QCOMPARE(d.titulos[c].left(), izquierdas[c]);
            QCOMPARE(d.titulos[c].top(), arribaTitulos);
        }
        // Slot k of column c steps by 280 times 2 to the power c.
        QCOMPARE(d.columnas[1][5].top(), arribas[1] + 5 * 560.0);
        QCOMPARE(d.columnas[2][3].top(), arribas[2] + 3 * 1120.0);
        QCOMPARE(d.columnas[3][2].top(), arribas[3] + 2 * 2240.0);
        QCOMPARE(d.colFin, QRectF(16020, arribas[4] + 8 * 280, 3000, 280));
        QCOMPARE(d.titulos[5], QRectF(16020, arribaTitulos, 3000, 450));
        QCOMPARE(d.columnas[0][31].top(), arribas[0] + 31 * 280.0);
        QCOMPARE(d.columnas[4][1].top(), arribas[4] + 16 * 280.0);
        // Place 3 of Col2 sits on the line where places 6 and 7 of Col1 touch.
        QCOMPARE(d.columnas[1][3].center().y(), d.columnas[0][6].bottom());
        QCOMPARE(d.conectores.size(), 16 + 2 * (8 + 4 + 2 + 1));
        for (const Conector& c : d.conectores)
            QVERIFY(c.visible);
        QCOMPARE(d.conectores[0].linea, QLineF(3420, arribas[0] + 280, 3540, arribas[0] + 280));
        // Line2(0) down the middle of Col2 from the bottom of its place 0, Fila2(0) to Col3.
        QCOMPARE(d.conectores[16].linea, QLineF(5040, arribas[1] + 280, 5040, arribas[1] + 840));
        QCOMPARE(d.conectores[17].linea, QLineF(5040, arribas[1] + 420, 6660, arribas[1] + 420));
        QCOMPARE(d.encabezado, QRectF(0, 0, 23880, altoEncabezado));
        QCOMPARE(d.panel, QRectF(0, altoEncabezado, 23880, 12000 - altoEncabezado));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(d.podio[i].top(), arribasPodio[i]);
        QCOMPARE(d.extended.isEmpty(), extendido);
    }

    // A smaller bracket: its first column in play starts at a fraction of the
    // window width, its places and the winner's grow by the multiplier from
    // the same tops, the connectors left of it are hidden; Col1 never grows.
    void tamanos_data()
    {
        QTest::addColumn<int>("sbase");
        QTest::addColumn<double>("multiplicador");
        QTest::addColumn<int>("primera");
        QTest::addColumn<double>("izquierda");
        QTest::addColumn<bool>("extendido");
        for (bool extendido : {false, true}) {
            const char* tablero = extendido ? "public" : "operator";
            for (double m : {1.0, 1.5}) {
                const QByteArray x = QByteArray::number(m);
                QTest::addRow("%s 16 x%s", tablero, x.constData()) << 16 << m << 1 << 24000.0 / 8 << extendido;
                QTest::addRow("%s 8 x%s", tablero, x.constData()) << 8 << m << 2 << 24000.0 / 5 << extendido;
                QTest::addRow("%s 4 x%s", tablero, x.constData()) << 4 << m << 3 << 24000.0 / 4 << extendido;
                QTest::addRow("%s 2 x%s", tablero, x.constData()) << 2 << m << 4 << 24000.0 / 3 << extendido;
            }
        }
    }
    void tamanos()
    {
        QFETCH(int, sbase);
        QFETCH(double, multiplicador);
        QFETCH(int, primera);
        QFETCH(double, izquierda);
        QFETCH(bool, extendido);
        const DisposicionTablero base = Disponer(Ventana(0, 1, 24000, extendido));
        const DisposicionTablero d = Disponer(Ventana(qint16(sbase), multiplicador, 24000, extendido));

        QCOMPARE(d.columnas[primera].first().left(), izquierda);
        if (primera < 4)
            QCOMPARE(d.columnas[primera + 1].first().left(), izquierda + 3120);
        for (int c = 0; c < kColumnasLlave; ++c) {
            const double alto = c >= primera ? 280 * multiplicador : 280;
            QCOMPARE(d.columnas[c].first().height(), alto);
            QCOMPARE(d.fuenteColumna[c], c >= primera ? 8 * multiplicador : 8.0);
            QCOMPARE(d.columnas[c].last().top(), base.columnas[c].last().top());
        }
        QCOMPARE(d.colFin.height(), 280 * multiplicador);
        QCOMPARE(d.colFin.top(), d.columnas[4].first().top() + 8 * 280);
        for (int i = 0; i < d.conectores.size(); ++i)
            QCOMPARE(d.conectores[i].visible, ColumnaDelConector(i) >= primera);
        // The connectors keep the positions computed from the places' height.
        QCOMPARE(d.conectores.last().linea.y1(), base.conectores.last().linea.y1());
    }

    // The podium stands 1000 twips from the right edge, the buttons 300 and
    // 60 apart; widening the window moves them and never Col1. A window too
    // narrow for the podium beside the winner's place has it under that place
    // (its first label 240 twips below), inside the width the columns take. A
    // board without buttons lays none out.
    void podioYBotones()
    {
        ParametrosDisposicion p = Ventana();
        p.anchoInterior = 22800;
        DisposicionTablero d = Disponer(p);
        QCOMPARE(d.podio[0], QRectF(19400, 342, 2400, 450));
        QCOMPARE(d.podio[3], QRectF(19400, 2862, 2400, 450));
        QCOMPARE(d.etiquetasPodio[2], QRectF(19400, 1753, 1155, 240));

        p.anchoInterior = 20000;
        d = Disponer(p);
        QCOMPARE(d.colFin, QRectF(16020, 4262, 3000, 280));
        QCOMPARE(d.etiquetasPodio[0], QRectF(16020, 4782, 1155, 240));
        QCOMPARE(d.podio[0], QRectF(16020, 5081, 2400, 450));
        QCOMPARE(d.podio[3], QRectF(16020, 7601, 2400, 450));
        for (const QRectF& lugar : d.podio)
            QVERIFY(lugar.right() <= d.colFin.right() && !lugar.intersects(d.colFin));
        QCOMPARE(d.fondo, d.columnas[0].last().bottom());
        QCOMPARE(d.botones[kBotonSalir], QRectF(18725, 60, 975, 465));
        QCOMPARE(d.botones[kBotonImportar].left(), 18725 - 1035.0);
        QCOMPARE(d.botones[kBotonImprimir].left(), 18725 - 2070.0);
        QCOMPARE(d.botones[kBotonAgregar].left(), 18725 - 3105.0);
        QCOMPARE(d.extended, QRectF(18725, 570, 975, 465));

        p.anchoInterior = 25000;
        d = Disponer(p);
        QCOMPARE(d.podio[1].left(), 21600.0);
        QCOMPARE(d.columnas[0].first().left(), 420.0);

        p.botones = false;
        d = Disponer(p);
        for (const QRectF& boton : d.botones)
            QVERIFY(boton.isEmpty());
        QVERIFY(d.extended.isEmpty());
    }

    // A pane larger than the bracket needs scales the station's places up to
    // the largest factor at which the columns, the winner's place and the
    // podium still fit (three times at most); one too small keeps the
    // station's size on the operator's board (it scrolls) and scales the
    // public board down until it fits.
    void factorQueCabe_data()
    {
        QTest::addColumn<int>("sbase");
        QTest::addColumn<QSizeF>("panel");
        QTest::addColumn<bool>("reducir");
        QTest::addColumn<int>("comparado"); // the factor against 1: -1 smaller, 0 equal, 1 larger
        QTest::addRow("32 in a large pane") << 0 << QSizeF(28000, 15000) << false << 1;
        QTest::addRow("8 in a large pane") << 8 << QSizeF(28000, 15000) << false << 1;
        QTest::addRow("2 on the public board") << 2 << QSizeF(28000, 15000) << true << 1;
        QTest::addRow("32 in a small pane") << 0 << QSizeF(18000, 8000) << false << 0;
        QTest::addRow("32 on a small public board") << 0 << QSizeF(18000, 8000) << true << -1;
        QTest::addRow("32 on a laptop's public board beside its board") << 0 << QSizeF(4400, 2200) << true << -1;
        QTest::addRow("4 on a laptop's public board beside its board") << 4 << QSizeF(4400, 2200) << true << -1;
        QTest::addRow("8 in a huge pane") << 8 << QSizeF(200000, 200000) << false << 1;
    }
    void factorQueCabe()
    {
        QFETCH(int, sbase);
        QFETCH(QSizeF, panel);
        QFETCH(bool, reducir);
        QFETCH(int, comparado);
        ParametrosDisposicion p = Ventana(qint16(sbase), 1, panel.width() + 120, reducir);
        p.altoInterior = panel.height() + p.altoEncabezado;
        const double factor = FactorQueCabe(p, reducir);
        QCOMPARE(factor > 1 ? 1 : factor < 1 ? -1 : 0, comparado);
        const auto cabe = [&p](double f) { return CabeEnPanel(Escalados(p, f)); };
        if (comparado == 0) {
            QVERIFY(!cabe(1));
            return;
        }
        QVERIFY(cabe(factor));
        QVERIFY(factor == kAmpliacionMaxima || !cabe(factor * 1.01));
        const DisposicionTablero d = Disponer(Escalados(p, factor));
        const int primera = PrimeraColumnaEnJuego(qint16(sbase));
        QCOMPARE(d.columnas[primera].first().width(), 3000 * factor);
        QCOMPARE(d.fuenteColumna[primera], 8 * factor);
    }

    // Reduced, the whole bracket shrinks with its places: the first place's
    // margins, the separation between columns, the pane's margins and the
    // podium; enlarged, only the places grow.
    void escalados_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("margenes"); // what the margins and separations are multiplied by
        QTest::addRow("a quarter") << 0.25 << 0.25;
        QTest::addRow("station's size") << 1.0 << 1.0;
        QTest::addRow("twice") << 2.0 << 1.0;
    }
    void escalados()
    {
        QFETCH(double, factor);
        QFETCH(double, margenes);
        const ParametrosDisposicion p = Escalados(Ventana(0, 1, 24000, true), factor);
        QCOMPARE(p.medidas.alto, 280 * factor);
        QCOMPARE(QList<double>({p.izquierdaCol1, p.arribaCol1, p.separacion, p.margenDerecho, p.margenInferior,
                                p.arribasPodio[3], p.anchoPodio}),
                 QList<double>({420 * margenes, 60 * margenes, 120 * margenes, 300 * margenes, 120 * margenes,
                                3000 * margenes, 2400 * margenes}));
        const DisposicionTablero d = Disponer(p);
        QCOMPARE(d.columnas[1].first().left(), (420 + 120) * margenes + 3000 * factor);
    }

    // The public board's heading in a window at a scale of its design height,
    // its fields ending where that scale puts them (or lower): the titles 30
    // twips below the fields and the heading 120 below the titles, all of it
    // shrinking with a lower window; a higher one moves the titles down below
    // its larger fields and keeps their height.
    void encabezadoExtendido_data()
    {
        QTest::addColumn<double>("escala");
        QTest::addColumn<double>("finCampos");
        QTest::addColumn<double>("arribaTitulos");
        QTest::addColumn<double>("altoTitulos");
        QTest::addColumn<double>("altoEncabezado");
        QTest::addRow("design size") << 1.0 << 510.0 << 540.0 << 450.0 << 1110.0;
        QTest::addRow("twice as high") << 2.0 << 1020.0 << 1050.0 << 450.0 << 1620.0;
        QTest::addRow("half as high") << 0.5 << 255.0 << 270.0 << 225.0 << 555.0;
        QTest::addRow("a sixth, fields rounded down") << 1.0 / 6 << 80.0 << 90.0 << 75.0 << 185.0;
        QTest::addRow("a sixth, fields rounded up") << 1.0 / 6 << 90.0 << 95.0 << 75.0 << 190.0;
    }
    void encabezadoExtendido()
    {
        QFETCH(double, escala);
        QFETCH(double, finCampos);
        QFETCH(double, arribaTitulos);
        QFETCH(double, altoTitulos);
        QFETCH(double, altoEncabezado);
        const ParametrosDisposicion p = ParametrosTableroExtendido(escala, finCampos);
        QCOMPARE(p.arribaTitulos, arribaTitulos);
        QCOMPARE(p.altoTitulos, altoTitulos);
        QCOMPARE(p.altoEncabezado, altoEncabezado);
    }

    // The public board's smallest window, at its design proportions, lays out
    // a bracket of 32 with the station's places no lower than asked (nor below
    // a tenth): whole there, no longer a little lower; a bracket of any other
    // size is whole there too.
    void tableroExtendidoMinimo_data()
    {
        QTest::addColumn<MedidasLugar>("medidas");
        QTest::addColumn<double>("altoLugar");
        QTest::addRow("station defaults, places of 38 twips") << MedidasLugar{} << 38.0;
        QTest::addRow("station defaults, a tenth") << MedidasLugar{} << 0.0;
        QTest::addRow("wide places") << MedidasLugar{280, 4500, 8, 1} << 38.0;
        QTest::addRow("tall places") << MedidasLugar{560, 3000, 8, 1} << 38.0;
        QTest::addRow("places enlarged twice") << MedidasLugar{280, 3000, 8, 2} << 38.0;
    }
    void tableroExtendidoMinimo()
    {
        QFETCH(MedidasLugar, medidas);
        QFETCH(double, altoLugar);
        const QSizeF diseno(16200, 10800);
        const QSizeF minimo = TableroExtendidoMinimo(medidas, altoLugar, diseno, 510);
        QCOMPARE(minimo.width() / minimo.height(), 1.5);
        QVERIFY(minimo.width() < diseno.width());
        const double reduccion = std::max(kReduccionMinima, altoLugar / medidas.alto);
        const auto tablero = [&](qint16 sbase, double escala) {
            ParametrosDisposicion p = ParametrosTableroExtendido(escala, 510 * escala);
            p.medidas = medidas;
            p.sbase = sbase;
            p.anchoVentana = p.anchoInterior = diseno.width() * escala;
            p.altoInterior = diseno.height() * escala;
            return p;
        };
        const double escala = minimo.height() / diseno.height();
        QVERIFY(CabeEnPanel(Escalados(tablero(0, escala), reduccion)));
        QVERIFY(!CabeEnPanel(Escalados(tablero(0, escala * 0.98), reduccion)));
        for (qint16 sbase : {2, 4, 8, 16}) {
            const ParametrosDisposicion p = tablero(sbase, escala);
            QVERIFY2(FactorQueCabe(p, true) >= reduccion, qPrintable(QString::number(sbase)));
        }
    }

    // Nothing is laid out while the re-layout switch is off or the bracket has
    // more than the 32 places.
    void seDispone_data()
    {
        QTest::addColumn<bool>("activa");
        QTest::addColumn<int>("competidores");
        QTest::addColumn<bool>("dispone");
        QTest::addRow("none") << true << 0 << true;
        QTest::addRow("32") << true << 32 << true;
        QTest::addRow("33") << true << 33 << false;
        QTest::addRow("design value 99") << true << 99 << false;
        QTest::addRow("switch off") << false << 8 << false;
    }
    void seDispone()
    {
        QFETCH(bool, activa);
        QFETCH(int, competidores);
        QFETCH(bool, dispone);
        QCOMPARE(SeDispone(activa, competidores), dispone);
    }

    // Station values of 0 or less take the defaults; a window lower than the
    // heading gives the bracket pane no height, never a negative one; tall
    // places carry the tops past 16 bits without wrapping; half a place's
    // height goes to the even twip.
    void limites()
    {
        const MedidasLugar usables = MedidasUsables(0, -3000, 0, -1);
        QCOMPARE(usables.alto, 280.0);
        QCOMPARE(usables.ancho, 3000.0);
        QCOMPARE(usables.fuente, 8.0);
        QCOMPARE(usables.multiplicador, 1.0);
        QCOMPARE(MedidasUsables(300, 2000, 10, 1.5).alto, 300.0);

        ParametrosDisposicion p = Ventana();
        p.altoInterior = 900;
        p.anchoInterior = 100;
        QCOMPARE(Disponer(p).panel.height(), 0.0);

        p.medidas.alto = 2000;
        QCOMPARE(Disponer(p).columnas[4].last().top(), -78 + 1000 + 23 * 2000.0);

        p.medidas.alto = 281;
        QCOMPARE(Disponer(p).columnas[1].first().top(), -78 + 140.0);
        p.medidas.alto = 283;
        QCOMPARE(Disponer(p).columnas[1].first().top(), -78 + 142.0);
    }
};

QTEST_GUILESS_MAIN(PruebaDisposicionLlave)
#include "tst_disposicion_llave.moc"
