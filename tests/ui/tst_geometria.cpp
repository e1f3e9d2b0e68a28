/*
 * Qt Test checks for window geometry handling: saving and reading window rectangles and grid
 * column widths through GeometriaVentanas, centring arithmetic in twips, whether a rectangle stays
 * within reach on a set of screens, restoring and fitting grid columns, and the handling of a
 * maximised window. Every slot that stores data first builds the tables with CrearTablas on a test
 * database, then works through one GeometriaVentanas tied to a Sesion. Slots whose _data companion
 * calls pruebas::AgregarMotores run once per row it adds; the others build their BaseDePrueba
 * directly or need no database. The helpers at the top build the same three-column grid for both
 * the restored grid and its fitted twin.
 */
#include "apoyo/BaseDePrueba.h"
#include "apoyo_TextosDePrueba.h"
#include "schema/Creacion.h"
#include "schema/TablasEstacion.h"
#include "ui/ColumnasGrilla.h"
#include "ui/ContextoVentanas.h"
#include "ui/GeometriaVentanas.h"
#include "ui/Grilla.h"
#include "ui/ReglasGeometria.h"
#include "ui/Ventana.h"

#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;

namespace {

// Builds the window table maefrm and the column table maegrd through Creacion, which needs a text
// source bound to the same session; GeometriaVentanas reads and writes these tables, so call this
// before any save or read.
void CrearTablas(BaseDatos& base, const Sesion& sesion)
{
    pruebas::TextosDePrueba textos(sesion);
    Creacion creacion(base, textos, sesion);
    CrearTablaMaefrm(creacion);
    CrearTablaMaegrd(creacion);
}

// A grid of three columns, 1000 twips each, with one data row.
void PrepararGrilla(Grilla& grilla)
{
    grilla.setObjectName("Grilla");
    grilla.setCols(3);
    // The long first cell makes a fitted column 0 come out wider than its set width, so fitted and
    // restored widths can be told apart.
    grilla.AgregarFila({"un texto bastante largo", "b", "c"});
    // The widths are set after the row is added, so fitting has not touched them; columns without
    // a saved row are expected to keep exactly 1005.
    for (int columna = 0; columna < 3; ++columna)
        grilla.setColWidth(columna, 1005);
}

} // namespace

class PruebaGeometria : public QObject {
    Q_OBJECT

private slots:
    // Rows per station and key, overwritten by later saves, keys with any character.
    void almacen_data() { pruebas::AgregarMotores(); }
    void almacen()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Sesion sesion;
        CrearTablas(prueba.base(), sesion);
        GeometriaVentanas geometria(prueba.base(), sesion);
        // The accent and the apostrophe check that the key reaches storage and comes back
        // unchanged.
        const QString clave = "Búsqueda de O'Neill";

        QVERIFY(!geometria.Leer(clave));
        geometria.Guardar(clave, {4500, 6000, 300, 450});
        geometria.Guardar(clave, {4200, 6300, 600, 750});
        // The second save replaces the first, and the row count that follows shows it updated the
        // row instead of adding one.
        QCOMPARE(*geometria.Leer(clave), (GeometriaGuardada{4200, 6300, 600, 750}));
        QCOMPARE(prueba.base().ContarFilasConsulta("maefrm"), 1);

        // A session with a different UsuarioActual finds nothing under the same key, so rows are
        // kept apart per session user.
        Sesion otra;
        otra.UsuarioActual = 2;
        QVERIFY(!GeometriaVentanas(prueba.base(), otra).Leer(clave));

        // ClaveColumna("Grilla", 0) must build the literal "Grilla.ColWidth(0)" read below; a
        // stored 0 comes back as 0, not as absent, while column 1, never saved, comes back empty.
        geometria.GuardarColumna(clave, ClaveColumna("Grilla", 0), 1200);
        geometria.GuardarColumna(clave, ClaveColumna("Grilla", 0), 0);
        QCOMPARE(*geometria.LeerColumna(clave, "Grilla.ColWidth(0)"), 0);
        QVERIFY(!geometria.LeerColumna(clave, "Grilla.ColWidth(1)"));
    }

    // A deletion skips the next save, whichever window makes it, and only that one.
    void borradoOmiteElGuardado_data() { pruebas::AgregarMotores(); }
    void borradoOmiteElGuardado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Sesion sesion;
        CrearTablas(prueba.base(), sesion);
        GeometriaVentanas geometria(prueba.base(), sesion);
        geometria.Guardar("frmuno", {1, 2, 3, 4});
        geometria.BorrarFormularioGuardado("frmuno");
        QVERIFY(!geometria.Leer("frmuno"));
        // Deleting sets a flag that the next Guardar consumes, whatever key that save uses.
        QVERIFY(geometria.OmitirGuardadoFormulario());

        geometria.Guardar("frmdos", {1, 2, 3, 4});
        // The frmdos save is skipped and clears the flag, so the second frmdos save below is
        // stored.
        QVERIFY(!geometria.Leer("frmdos"));
        QVERIFY(!geometria.OmitirGuardadoFormulario());
        geometria.Guardar("frmdos", {1, 2, 3, 4});
        QVERIFY(geometria.Leer("frmdos"));
    }

    void centrado_data()
    {
        QTest::addColumn<bool>("hija");
        QTest::addColumn<float>("ancho");
        QTest::addColumn<float>("alto");
        QTest::addColumn<bool>("barra");
        // For a window on a screen or a reference window, zona is the area's own rectangle; left
        // is x plus half the spare width, e.g. 1500 + (9000 - 6000) / 2 = 3000, and top 750 +
        // (6000 - 4500) / 2 = 1500.
        QTest::addColumn<QRectF>("zona"); // child: (bar width, 0, main width, client height)
        QTest::addColumn<float>("izquierda");
        QTest::addColumn<float>("arriba");
        // For a child the top is half the spare client height, (9000 - 4500) / 2 = 2250; a shown
        // bar moves the left 682.5 twips further left than a hidden one.
        QTest::newRow("child beside the side bar")
            << true << 6000.f << 4500.f << true << QRectF(1335, 0, 15000, 9000) << 3787.5f << 2250.f;
        QTest::newRow("child, side bar hidden")
            << true << 6000.f << 4500.f << false << QRectF(1335, 0, 15000, 9000) << 4470.f << 2250.f;
        // The top is not clamped: (9000 - 10000) / 2 gives -500.
        QTest::newRow("child taller than the client area gets a negative top")
            << true << 6000.f << 10000.f << true << QRectF(1335, 0, 15000, 9000) << 3787.5f << -500.f;
        QTest::newRow("window on a screen")
            << false << 6000.f << 4500.f << false << QRectF(0, 0, 12000, 9000) << 3000.f << 2250.f;
        QTest::newRow("on a reference window")
            << false << 6000.f << 4500.f << false << QRectF(1500, 750, 9000, 6000) << 3000.f << 1500.f;
    }
    void centrado()
    {
        QFETCH(bool, hija);
        QFETCH(float, ancho);
        QFETCH(float, alto);
        QFETCH(bool, barra);
        QFETCH(QRectF, zona);
        // For child rows zona.x() is passed as the bar width, not as an offset.
        const PuntoTwips punto =
            hija ? CentroEnPrincipal(ancho, alto, zona.width(), zona.height(), barra, zona.x())
                 : CentroEnZona(ancho, alto, zona.x(), zona.y(), zona.width(), zona.height());
        QTEST(punto.izquierda, "izquierda");
        QTEST(punto.arriba, "arriba");
    }

    void alAlcance_data()
    {
        QTest::addColumn<QRect>("ventana");
        QTest::addColumn<bool>("alcanzable");
        // The screens sit side by side: 800 by 600 at the origin and 1024 by 768 starting at x
        // 800.
        QTest::newRow("on the first screen") << QRect(100, 100, 400, 300) << true;
        QTest::newRow("on the second screen") << QRect(900, 100, 400, 300) << true;
        // Only a 32 by 32 corner stays on the first screen and that still counts, while the 10
        // pixel wide sliver below does not.
        QTest::newRow("mostly off, a grip left") << QRect(-368, -268, 400, 300) << true;
        QTest::newRow("a sliver left") << QRect(-390, 100, 400, 300) << false;
        // It starts below the first screen's 600 pixel height and to the left of the second
        // screen, so no part is on either.
        QTest::newRow("below the first screen") << QRect(100, 650, 400, 300) << false;
        QTest::newRow("far away") << QRect(20000, 100, 400, 300) << false;
        // The whole 20 by 10 window is visible, so being smaller than the 32 pixel grip above does
        // not make it unreachable.
        QTest::newRow("a small window, wholly on") << QRect(10, 10, 20, 10) << true;
        QTest::newRow("no size") << QRect(100, 100, 0, 0) << false;
    }
    void alAlcance()
    {
        QFETCH(QRect, ventana);
        QTEST(GeometriaAlAlcance(ventana, {QRect(0, 0, 800, 600), QRect(800, 0, 1024, 768)}), "alcanzable");
    }

    // Saved widths come back; columns without a row keep theirs, rows for missing
    // columns are ignored; all widths 0 still count as restored but fit the columns.
    void columnas_data()
    {
        // Entry i is saved for column i, so a list longer than the grid saves a row for a column
        // that does not exist.
        QTest::addColumn<QList<int>>("guardados"); // -1: no row
        QTest::addColumn<bool>("restauradas");
        QTest::addColumn<QList<int>>("anchos");    // -1: fitted to its contents
        QTest::newRow("all saved") << QList<int>{1500, 0, 2400} << true << QList<int>{1500, 0, 2400};
        // Columns 1 and 3 are saved; column 3 is beyond the grid and ignored, columns 0 and 2 keep
        // their 1005, and one applied row is enough to report restored.
        QTest::newRow("fewer rows than columns, one more than columns")
            << QList<int>{-1, 600, -1, 900} << true << QList<int>{1005, 600, 1005};
        // Every saved width is 0, so the call reports restored, but the columns take the widths
        // the fitted twin gets.
        QTest::newRow("all zero") << QList<int>{0, 0, 0} << true << QList<int>{-1, -1, -1};
        QTest::newRow("no rows") << QList<int>{} << false << QList<int>{-1, -1, -1};
    }
    void columnas()
    {
        QFETCH(QList<int>, guardados);
        QFETCH(QList<int>, anchos);
        // The database is built directly with "Access", so this slot's data rows vary only the
        // saved widths.
        BaseDePrueba prueba("Access");
        Sesion sesion;
        CrearTablas(prueba.base(), sesion);
        GeometriaVentanas geometria(prueba.base(), sesion);
        // A -1 entry saves nothing, which leaves that column without a row.
        for (int columna = 0; columna < guardados.size(); ++columna)
            if (guardados.at(columna) >= 0)
                geometria.GuardarColumna("frmlista", ClaveColumna("Grilla", columna), guardados.at(columna));

        Grilla grilla;
        PrepararGrilla(grilla);
        // The twin grid is fitted with AjustarColumnasGrilla and gives the fitted widths that -1
        // entries expect.
        Grilla ajustada;
        PrepararGrilla(ajustada);
        AjustarColumnasGrilla(ajustada);
        QTEST(RestaurarColumnasGrilla(geometria, grilla, "frmlista"), "restauradas");
        for (int columna = 0; columna < anchos.size(); ++columna) {
            if (anchos.at(columna) >= 0) {
                QCOMPARE(grilla.ColWidth(columna), anchos.at(columna));
            } else {
                QCOMPARE(grilla.ColWidth(columna), ajustada.ColWidth(columna));
            }
        }

        // Saving writes the current widths back, so column 1 must read back as whatever the grid
        // holds after restoring.
        GuardarColumnasGrilla(geometria, grilla, "frmlista");
        QCOMPARE(*geometria.LeerColumna("frmlista", "Grilla.ColWidth(1)"), grilla.ColWidth(1));
    }

    // Fitting waits for a data row; a hidden column stays hidden.
    void ajusteConFilas()
    {
        Grilla grilla;
        grilla.setCols(3);
        // Column 2 at width 0 is hidden, and fitting must not show it again.
        grilla.setColWidth(0, 15);
        grilla.setColWidth(2, 0);
        // The width is read back instead of reusing 15 because widths pass through pixels and may
        // round.
        const int estrecha = grilla.ColWidth(0);
        // With no data row, fitting leaves the width as it was.
        AjustarGrillaConFilas(grilla);
        QCOMPARE(grilla.ColWidth(0), estrecha);
        grilla.AgregarFila({"a longer text", "b", "c"});
        AjustarGrillaConFilas(grilla);
        QVERIFY(grilla.ColWidth(0) > estrecha);
        QCOMPARE(grilla.ColWidth(2), 0);
    }

    // A maximised window is neither centred nor saved.
    void ventanaMaximizada()
    {
        BaseDePrueba prueba("Access");
        Sesion sesion;
        CrearTablas(prueba.base(), sesion);
        pruebas::TextosDePrueba textos(sesion);
        ContextoVentanas contexto(prueba.base(), sesion, textos);
        QWidget ventana;
        ventana.setObjectName("frmgrande");
        ventana.resize(300, 200);
        // Attaching returns the layer that centres and saves this widget; its object name is the
        // key read at the end.
        Ventana* capa = Ventana::Adjuntar(&ventana, contexto, {ClaseVentana::Suelta, {}, false, false});
        ventana.showMaximized();
        // The position is taken after maximising so that the comparison shows centring did not
        // move the window.
        const QPoint lugar = ventana.pos();
        capa->CentrarFormulario();
        QCOMPARE(ventana.pos(), lugar);
        // Closing is where the geometry would be saved, so an empty read afterwards shows nothing
        // was stored for the maximised window.
        ventana.close();
        QVERIFY(!contexto.geometria.Leer("frmgrande"));
    }
};

QTEST_MAIN(PruebaGeometria)
#include "tst_geometria.moc"
