/*
 * Checks how controls scale when their window changes size. It tests the pure functions that
 * compute a scaled font and geometry first, then a live window registered with Disposicion, then a
 * window attached through Ventana with a saved size in a test database. VentanaEscalable builds
 * the same 400 by 300 window for every case, so each expected rectangle is a design rectangle
 * times the width and height ratios. Registration happens before any resize, and the resize checks
 * are counted from the design rectangles.
 */
#include "apoyo/BaseDePrueba.h"
#include "apoyo_TextosDePrueba.h"
#include "schema/Creacion.h"
#include "schema/TablasEstacion.h"
#include "ui/ContextoVentanas.h"
#include "ui/Disposicion.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolBar>
#include <QtTest/QTest>

using namespace zeplar;

// Registering TratoControl with the meta-type system lets it serve as a QTest data column.
Q_DECLARE_METATYPE(zeplar::TratoControl)

namespace {

// A 400 x 300 window: a label of 8.25 points, a combo, a toolbar, an unnamed
// widget and a dialog it holds.
struct VentanaEscalable {
    VentanaEscalable()
    {
        ventana.setObjectName("frmescala");
        ventana.resize(400, 300);
        etiqueta = Poner(new QLabel("Texto", &ventana), "lblTexto", QRect(10, 20, 100, 30));
        QFont fuente = etiqueta->font();
        fuente.setPointSizeF(8.25);
        etiqueta->setFont(fuente);
        combo = Poner(new QComboBox(&ventana), "cboLista", QRect(10, 60, 120, 24));
        barra = Poner(new QToolBar(&ventana), "tbBarra", QRect(0, 260, 400, 30));
        // This widget has no object name; the ventana case expects it to stay where it was put.
        sinNombre = new QWidget(&ventana);
        sinNombre->setGeometry(200, 20, 50, 50);
        // The label's parent is a dialog, a separate window, so it is not among this window's
        // registrations.
        Poner(new QLabel(new QDialog(&ventana)), "lblDialogo", QRect(5, 5, 50, 20)); // another window's
    }
    template <typename T>
    T* Poner(T* control, const char* nombre, const QRect& lugar)
    {
        control->setObjectName(nombre);
        control->setGeometry(lugar);
        return control;
    }

    QWidget ventana;
    QLabel* etiqueta;
    QComboBox* combo;
    QToolBar* barra;
    QWidget* sinNombre;
};

} // namespace

class PruebaDisposicion : public QObject {
    Q_OBJECT

private slots:
    void fuente_data()
    {
        QTest::addColumn<float>("fuente");
        QTest::addColumn<float>("fy");
        QTest::addColumn<float>("esperada");
        QTest::newRow("8.25 at design size") << 8.25f << 1.f << 9.f;
        QTest::newRow("8.25 at twice the height") << 8.25f << 2.f << 17.f;
        QTest::newRow("a whole size grows by one") << 8.f << 1.f << 9.f;
        QTest::newRow("10 at one and a half") << 10.f << 1.5f << 16.f;
        QTest::newRow("12 at three quarters, half away from zero") << 12.f << 0.75f << 10.f;
        QTest::newRow("9.75 at half") << 9.75f << 0.5f << 5.f;
    }
    void fuente()
    {
        QFETCH(float, fuente);
        QFETCH(float, fy);
        QTEST(FuenteEscalada(fuente, fy), "esperada");
    }

    void escalado_data()
    {
        QTest::addColumn<TratoControl>("trato");
        QTest::addColumn<float>("fuente");
        QTest::addColumn<float>("alto");      // -1: kept
        QTest::addColumn<float>("escalada");  // -1: kept
        QTest::newRow("control") << TratoControl::Comun << 8.25f << 60.f << 13.f;
        QTest::newRow("control without a font") << TratoControl::Comun << 0.f << 60.f << -1.f;
        QTest::newRow("combo keeps its height") << TratoControl::Combo << 8.25f << -1.f << 13.f;
        QTest::newRow("toolbar keeps height and font") << TratoControl::Barra << 8.25f << -1.f << -1.f;
    }
    void escalado()
    {
        QFETCH(TratoControl, trato);
        QFETCH(float, fuente);
        QFETCH(float, alto);
        QFETCH(float, escalada);
        // The rectangle {100, 200, 300, 40} at fx 2 and fy 1.5 gives left 200, top 300, width 600
        // and height 60. The font 8.25 at fy 1.5 gives 13. A zero font, a combo's height, and a
        // toolbar's height and font come back empty, meaning they are left alone.
        const ControlEscalado e = EscalarControl({100, 200, 300, 40, fuente}, trato, 2.f, 1.5f);
        QCOMPARE(e.izquierda, 200.f);
        QCOMPARE(e.arriba, 300.f);
        QCOMPARE(e.ancho, 600.f);
        QCOMPARE(e.alto.value_or(-1.f), alto);
        QCOMPARE(e.fuente.value_or(-1.f), escalada);
    }

    // On a window: named controls follow the window by their kind; nothing moves
    // while switched off or minimised; a control gone since causes no harm.
    void ventana()
    {
        VentanaEscalable v;
        Disposicion disposicion;
        disposicion.RegistrarDisposicion(&v.ventana);
        QVERIFY(disposicion.RedimensionActiva);
        // Three controls register: the label, the combo and the toolbar. The unnamed widget and
        // the dialog's label are left out.
        QCOMPARE(disposicion.Registros(), 3);
        const QFont fuenteBarra = v.barra->font();

        v.ventana.resize(800, 450);
        // With resizing switched off, the label keeps its design rectangle.
        disposicion.RedimensionActiva = false;
        disposicion.RedimensionarControles(&v.ventana);
        QCOMPARE(v.etiqueta->geometry(), QRect(10, 20, 100, 30));

        disposicion.RedimensionActiva = true;
        // A minimised window moves nothing, even with resizing switched on.
        v.ventana.showMinimized();
        disposicion.RedimensionarControles(&v.ventana);
        QCOMPARE(v.etiqueta->geometry(), QRect(10, 20, 100, 30));

        v.ventana.showNormal();
        v.ventana.resize(800, 450);
        // The combo is destroyed after registration, so the resize must skip a control that no
        // longer exists.
        delete v.combo;
        disposicion.RedimensionarControles(&v.ventana);
        // 800/400 gives 2 and 450/300 gives 1.5, so the label goes from (10, 20, 100, 30) to (20,
        // 30, 200, 45) and its 8.25 font becomes 13. The toolbar moves to y 390 and widens to 800,
        // keeping height 30 and its font.
        QCOMPARE(v.etiqueta->geometry(), QRect(20, 30, 200, 45));
        QCOMPARE(v.etiqueta->font().pointSizeF(), 13.0);
        QCOMPARE(v.barra->geometry(), QRect(0, 390, 800, 30));
        QCOMPARE(v.barra->font(), fuenteBarra);
        QCOMPARE(v.sinNombre->geometry(), QRect(200, 20, 50, 50));
    }

    void comboConservaAltura()
    {
        VentanaEscalable v;
        Disposicion disposicion;
        disposicion.RegistrarDisposicion(&v.ventana);
        v.ventana.resize(800, 900);
        disposicion.RedimensionarControles(&v.ventana);
        // At 2 by 3 the combo goes from (10, 60, 120, 24) to (20, 180, 240, 24); only its height
        // stays.
        QCOMPARE(v.combo->geometry(), QRect(20, 180, 240, 24));
    }

    // A window of the layer that scales: at load its controls go from the design
    // size to the saved size, and they follow every later resize. A window made
    // smaller than its design before it loads (a child window in a small area)
    // still scales from its design size.
    void alCargar_data()
    {
        QTest::addColumn<QSize>("guardada");
        QTest::addColumn<bool>("achicada"); // made the saved size before it loads
        QTest::addColumn<QRect>("etiqueta");
        QTest::newRow("larger") << QSize(800, 600) << false << QRect(20, 40, 200, 60);
        QTest::newRow("made smaller before the load") << QSize(200, 150) << true << QRect(5, 10, 50, 15);
    }
    void alCargar()
    {
        QFETCH(QSize, guardada);
        QFETCH(bool, achicada);
        pruebas::BaseDePrueba prueba("Access");
        Sesion sesion;
        pruebas::TextosDePrueba textos(sesion);
        Creacion creacion(prueba.base(), textos, sesion);
        CrearTablaMaefrm(creacion);
        ContextoVentanas contexto(prueba.base(), sesion, textos);
        // The saved size is given in twips, height before width, under the window name set as the
        // object name in VentanaEscalable.
        contexto.geometria.Guardar("frmescala", {PixelesATwips(guardada.height()), PixelesATwips(guardada.width()), 1500, 1500});

        VentanaEscalable v;
        Ventana::Adjuntar(&v.ventana, contexto, {ClaseVentana::Suelta, {}, false, true});
        // This shrinks the window before show, so the load must still scale from the 400 by 300
        // design rather than from this size.
        if (achicada)
            v.ventana.resize(guardada);
        v.ventana.show();
        QCOMPARE(v.ventana.size(), guardada);
        // 800 by 600 doubles the label to (20, 40, 200, 60); 200 by 150 halves it to (5, 10, 50,
        // 15).
        QTEST(v.etiqueta->geometry(), "etiqueta");
        // Going back to the design size restores the design rectangle, so later resizes are scaled
        // too.
        v.ventana.resize(400, 300);
        QCOMPARE(v.etiqueta->geometry(), QRect(10, 20, 100, 30));
    }
};

QTEST_MAIN(PruebaDisposicion)
#include "tst_disposicion.moc"
