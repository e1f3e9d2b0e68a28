/*
 * Tests where display windows go across monitors. The tests cover integer division with rounding,
 * moving a window onto a secondary monitor in twips, picking a monitor for a window, fitting a
 * display beside the operator's window, finding parts of a window free of controls, and preparing
 * a display window. Most tests are data-driven: a _data slot fills rows whose expected values
 * follow from arithmetic worked below, and the test slot calls one free function per row and
 * compares. Geometry is in pixels, except for the position test, which works in twips at 15 per
 * pixel.
 */
#include "ui/Monitores.h"
#include "ui/ZonaCubrible.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace zeplar;

namespace {

// A monitor is its rectangle plus whether it is the primary.
Monitor Principal(const QRect& r) { return {r, true}; }
Monitor Otro(const QRect& r) { return {r, false}; }

// The primary sits at the origin; the other two touch its right and left edges.
const QRect kPrincipal(0, 0, 1920, 1080);
const QRect kDerecha(1920, 0, 1280, 1024);
const QRect kIzquierda(-1280, 0, 1280, 1024);

} // namespace

class PruebaMonitores : public QObject {
    Q_OBJECT

private slots:
    void dividir_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<qint64>("cociente");
        // Halves round to the even integer: 2.5 gives 2, 3.5 gives 4.
        QTest::newRow("halves to even, down") << 2.5 << qint64(1) << qint64(2);
        QTest::newRow("halves to even, up") << 3.5 << qint64(1) << qint64(4);
        // Other fractions are cut towards zero: -100 / 3 = -33.3 gives -33.
        QTest::newRow("cut towards zero") << -100.0 << qint64(3) << qint64(-33);
        // 1024 px × 15 = 15360 twips of monitor, less a 6000-twip window, leaves 9360; a third of
        // it is the top used below.
        QTest::newRow("free height by three") << 9360.0 << qint64(3) << qint64(3120);
    }
    void dividir()
    {
        QFETCH(double, a);
        QFETCH(qint64, b);
        QTEST(DividirEntero(a, b), "cociente");
    }

    // 15 twips per pixel, a window of 9000 x 6000 twips unless said otherwise.
    void posicion_data()
    {
        QTest::addColumn<QList<Monitor>>("monitores");
        QTest::addColumn<QSize>("ventana");
        QTest::addColumn<bool>("maximizada");
        QTest::addColumn<bool>("mueve");
        QTest::addColumn<QPoint>("lugar");
        const QSize ventana(9000, 6000);
        // With one monitor, or with the window maximised, there is no position to move to.
        QTest::newRow("one monitor: stays") << QList<Monitor>{Principal(kPrincipal)} << ventana << false << false
                                            << QPoint();
        QTest::newRow("maximised: stays")
            << QList<Monitor>{Principal(kPrincipal), Otro(kDerecha)} << ventana << true << false << QPoint();
        // Centred across the right monitor: 1920×15 + (1280×15 − 9000)/2 = 28800 + 5100 = 33900;
        // down, a third of the free height: (15360 − 6000)/3 = 3120.
        QTest::newRow("two monitors: onto the other one")
            << QList<Monitor>{Principal(kPrincipal), Otro(kDerecha)} << ventana << false << true
            << QPoint(33900, 3120);
        // With three monitors the last one listed is used, here the right one, so the point is the
        // same.
        QTest::newRow("three: the last one, right of the primary")
            << QList<Monitor>{Principal(kPrincipal), Otro(kIzquierda), Otro(kDerecha)} << ventana << false << true
            << QPoint(33900, 3120);
        // x = −28800 + (28800 − 9000)/2 = 9900 − 28800; y = (16200 − 6000)/3 = 3400.
        QTest::newRow("the last one left of the primary, as wide")
            << QList<Monitor>{Principal(kPrincipal), Otro(kDerecha), Otro(QRect(-1920, 0, 1920, 1080))} << ventana
            << false << true << QPoint(9900 - 28800, 3400);
        // The point is worked on the primary's rectangle instead: (28800 − 9000)/2 = 9900 and
        // (16200 − 6000)/3 = 3400.
        QTest::newRow("the last one above the primary: centred on the primary")
            << QList<Monitor>{Principal(kPrincipal), Otro(kIzquierda), Otro(QRect(0, -1080, 1920, 1080))}
            << ventana << false << true << QPoint(9900, 3400);
        // (15360 − 15460)/3 = −33.3 is cut towards zero to −33, so the top lies just above the
        // monitor.
        QTest::newRow("taller than the monitor: negative top")
            << QList<Monitor>{Principal(kPrincipal), Otro(kIzquierda), Otro(kDerecha)} << QSize(9000, 15460)
            << false << true << QPoint(33900, -33);
    }
    void posicion()
    {
        QFETCH(QList<Monitor>, monitores);
        QFETCH(QSize, ventana);
        QFETCH(bool, maximizada);
        QFETCH(bool, mueve);
        // Both scale factors are the 15 twips per pixel the rows are worked in.
        const std::optional<QPoint> lugar = PosicionEnMonitorSecundario(monitores, ventana, maximizada, 15, 15);
        QCOMPARE(lugar.has_value(), mueve);
        if (mueve)
            QTEST(*lugar, "lugar");
    }

    void masCercano_data()
    {
        QTest::addColumn<QRect>("ventana");
        QTest::addColumn<int>("monitor");
        // The window overlaps the primary by 120 px and the right monitor by 280, so the second
        // one listed wins; monitors are counted from 1.
        QTest::newRow("overlapping two: the larger share") << QRect(1800, 100, 400, 300) << 2;
        // The window lies below both monitors, and the primary is the closer one.
        QTest::newRow("on none: the closest") << QRect(100, 1200, 400, 300) << 1;
    }
    void masCercano()
    {
        QFETCH(QRect, ventana);
        QTEST(MonitorMasCercano({Principal(kPrincipal), Otro(kDerecha)}, ventana), "monitor");
    }

    // On the operator's screen a display takes the largest part the
    // operator's window leaves free or lets it cover, at its proportions,
    // never over the rest of that window; none when no part holds the
    // smallest display.
    void juntoAlOperador_data()
    {
        QTest::addColumn<QRect>("operador");
        QTest::addColumn<QRect>("lugar");
        QTest::addColumn<QRect>("cubrible");
        // The free strip is 1366 − 963 = 403 wide, so the display is 403 × (403·715/1204 = 239.3,
        // cut to 239), centred down: (768 − 239)/2 = 264.
        QTest::newRow("right of a scoreboard at the top left")
            << QRect(0, 0, 963, 625) << QRect(963, 264, 403, 239) << QRect();
        // 466 wide gives 276.7 high, cut to 276; the top is (768 − 276)/2 = 246.
        QTest::newRow("left of a scoreboard at the right")
            << QRect(466, 0, 900, 768) << QRect(0, 246, 466, 276) << QRect();
        // The 368-px band above sets the height: 368·1204/715 = 619.7 is cut to 619, and the left
        // is (1366 − 619)/2 = 373.
        QTest::newRow("above a scoreboard along the bottom")
            << QRect(0, 368, 1366, 400) << QRect(373, 0, 619, 368) << QRect();
        // Without an operator's window the 1204 × 715 design size is centred: 81 across, 26 down.
        QTest::newRow("no operator's window: the design size")
            << QRect() << QRect(81, 26, 1204, 715) << QRect();
        QTest::newRow("a scoreboard that fills the screen") << QRect(0, 0, 1366, 768) << QRect() << QRect();
        // Around this window the margins are 52, 53, 19 and 19 px, and none of them holds the
        // smallest display.
        QTest::newRow("too little room beside it") << QRect(52, 19, 1261, 730) << QRect() << QRect();
        // The part reaches past the window's left edge; 282 wide gives 167 high, centred in its
        // 300: 150 + 66 = 216.
        QTest::newRow("over a picture column out past the window's edge")
            << QRect(52, 19, 1261, 730) << QRect(0, 216, 282, 167) << QRect(0, 150, 282, 300);
        // 400 wide gives 237 high, with the top at 200 + 31 = 231.
        QTest::newRow("over a part inside the window only")
            << QRect(52, 19, 1261, 730) << QRect(400, 231, 400, 237) << QRect(400, 200, 400, 300);
        // The 200-wide part would give only 118 high, against 239 in the free strip, so the strip
        // wins.
        QTest::newRow("the free room when it is larger")
            << QRect(0, 0, 963, 625) << QRect(963, 264, 403, 239) << QRect(100, 100, 200, 200);
        QTest::newRow("a part to cover too small as well")
            << QRect(52, 19, 1261, 730) << QRect() << QRect(300, 150, 210, 300);
    }
    void juntoAlOperador()
    {
        QFETCH(QRect, operador);
        QFETCH(QRect, lugar);
        QFETCH(QRect, cubrible);
        const QRect pantalla(0, 0, 1366, 768);
        const QRect obtenido = LugarJuntoAlOperador(pantalla, operador, {QSize(1204, 715)}, cubrible);
        QCOMPARE(obtenido.size(), lugar.size());
        if (obtenido.isEmpty())
            return;
        QVERIFY(pantalla.contains(obtenido));
        // Any overlap with the operator's window must lie inside the part the display may cover.
        QVERIFY(!obtenido.intersects(operador) || cubrible.contains(obtenido.intersected(operador)));
        QCOMPARE(obtenido, lugar);
    }

    // The place holds the frame the window manager puts around the display
    // and, inside it, the display at its proportions and no smaller than its
    // smallest size.
    void juntoAlOperadorConMarco_data()
    {
        QTest::addColumn<QRect>("cubrible");
        QTest::addColumn<QSize>("minimo");
        QTest::addColumn<QRect>("lugar");
        // The smallest display size the program sets.
        const QSize comun(kAnchoMinimoPantalla, kAltoMinimoPantalla);
        // Inside the 1 + 1 px side frame, 280 wide gives 166 high; adding 20 + 5 of frame makes
        // the place 282 × 191.
        QTest::newRow("frame and inside in the part")
            << QRect(0, 150, 282, 300) << comun << QRect(0, 205, 282, 191);
        // 150 high less 25 of frame leaves only 125 inside.
        QTest::newRow("the frame leaves too little inside") << QRect(0, 150, 282, 150) << comun << QRect();
        // A display that needs 300 wide cannot fit in the 280 left inside the frame.
        QTest::newRow("a display that asks for more") << QRect(0, 150, 282, 300) << QSize(300, 180) << QRect();
    }
    void juntoAlOperadorConMarco()
    {
        QFETCH(QRect, cubrible);
        QFETCH(QSize, minimo);
        // The frame's left, top, right and bottom widths.
        const QMargins marco(1, 20, 1, 5);
        const QRect obtenido = LugarJuntoAlOperador(QRect(0, 0, 1366, 768), QRect(52, 19, 1261, 730),
                                                    {QSize(1204, 715), minimo, marco}, cubrible);
        QTEST(obtenido, "lugar");
        if (!obtenido.isEmpty())
            QCOMPARE(obtenido.marginsRemoved(marco).size(), QSize(1204, 715).scaled(280, 275, Qt::KeepAspectRatio));
    }

    // The free part of a window a display may cover is the one where the
    // display gets largest at its proportions, not the one of most pixels;
    // of two alike, the larger.
    void parteLibre_data()
    {
        QTest::addColumn<QList<QRect>>("ocupados");
        QTest::addColumn<QRect>("parte");
        const QRect zona(0, 0, 1000, 600);
        QTest::newRow("nothing on it: all of it") << QList<QRect>() << zona;
        QTest::newRow("all of it occupied") << QList<QRect>{zona} << QRect();
        // Above the band, the column leaves 150 × 200 on its left and 840 × 200 on its right; the
        // right one wins.
        QTest::newRow("a wide band beats a taller narrow column")
            << QList<QRect>{QRect(0, 200, 1000, 400), QRect(150, 0, 10, 200)}
            << QRect(QPoint(160, 0), QPoint(999, 199));
        // The top strip is 1000 × 120 and the corner is 250 × 370; at 16:10 the strip holds 192 ×
        // 120 but the corner holds 250 × 156, so the corner wins with fewer pixels.
        QTest::newRow("a corner beats a long strip of more pixels")
            << QList<QRect>{QRect(0, 120, 750, 480), QRect(0, 370, 1000, 230)}
            << QRect(QPoint(750, 0), QPoint(999, 369));
        // Controls close the middle on four sides, leaving the 800 × 500 between them.
        QTest::newRow("between controls across the middle")
            << QList<QRect>{QRect(0, 0, 1000, 50), QRect(0, 550, 1000, 50), QRect(0, 50, 100, 500),
                            QRect(900, 50, 100, 500)}
            << QRect(QPoint(100, 50), QPoint(899, 549));
    }
    void parteLibre()
    {
        QFETCH(QList<QRect>, ocupados);
        // The rows are worked at this size's 16:10 proportion.
        const QRect parte = MayorParteLibre(QRect(0, 0, 1000, 600), ocupados, QSize(16, 10));
        QTEST(parte, "parte");
        for (const QRect& ocupado : std::as_const(ocupados))
            QVERIFY(!parte.intersects(ocupado));
    }

    // A window's controls are where they show, a frame holding controls is
    // looked into, a hidden control is not there.
    void lugaresDeControles()
    {
        QWidget ventana;
        ventana.resize(400, 300);
        auto* marco = new QWidget(&ventana);
        // Its button at (10, 10) shows at (110, 110) in the window, which is where it is expected.
        marco->setGeometry(100, 100, 200, 100);
        (new QPushButton(marco))->setGeometry(10, 10, 50, 20);
        // A widget with no controls inside is reported whole.
        auto* vacio = new QWidget(&ventana);
        vacio->setGeometry(0, 250, 400, 50);
        (new QLabel(&ventana))->setGeometry(0, 0, 80, 20);
        (new QPushButton(&ventana))->hide();
        QList<QRect> lugares = LugaresDeControles(&ventana);
        // Sorted by top, since the test does not rely on the order returned.
        std::sort(lugares.begin(), lugares.end(), [](const QRect& a, const QRect& b) { return a.top() < b.top(); });
        // The frame itself is not listed, only the button inside it, and the hidden button is
        // absent.
        QCOMPARE(lugares, (QList<QRect>{QRect(0, 0, 80, 20), QRect(110, 110, 50, 20), QRect(0, 250, 400, 50)}));
    }

    // A counter counted by its text leaves the blank around its digit free,
    // never the digit; counted whole, it leaves nothing.
    void porSuTexto()
    {
        QWidget ventana;
        ventana.resize(400, 300);
        auto* panel = new QWidget(&ventana);
        panel->setGeometry(ventana.rect());
        auto* votos = new QLabel(QStringLiteral("0"), panel);
        votos->setGeometry(panel->rect());
        votos->setAlignment(Qt::AlignCenter);
        // Counted whole, the label fills the window, so no part is free.
        QVERIFY(ParteSinControles(&ventana, QSize(100, 100)).isEmpty());
        // The last argument lists controls counted by their text rather than their whole
        // rectangle.
        const QRect parte = ParteSinControles(&ventana, QSize(100, 100), {}, {votos});
        // The centred digit stays covered, so the free part is a full-height side at least 150 of
        // the 400 wide.
        QVERIFY(parte.width() >= 150 && parte.height() == 300);
        QVERIFY(!parte.contains(ventana.rect().center()));
    }

    // A display window is frameless and closing it does not end the program.
    void pantalla()
    {
        QWidget pantalla;
        PrepararPantalla(&pantalla);
        QVERIFY(pantalla.windowFlags() & Qt::FramelessWindowHint);
        pantalla.show();
        bool terminaria = false;
        // lastWindowClosed is the signal that would end the program.
        connect(qApp, &QGuiApplication::lastWindowClosed, this, [&] { terminaria = true; });
        // Closing and then exiting from inside the loop lets exec return, so the flag can be
        // checked afterwards.
        QTimer::singleShot(0, this, [&] {
            pantalla.close();
            QCoreApplication::exit(0);
        });
        QCoreApplication::exec(); // the program's last window is closed only inside its event loop
        QVERIFY(!terminaria);
    }
};

QTEST_MAIN(PruebaMonitores)
#include "tst_monitores.moc"
