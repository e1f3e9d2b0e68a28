/*
 * Tests the bout history catalogue. HistorialCombates turns movcom rows into decision texts,
 * column titles and display rows. The frmcfalst window shows those rows in a Grilla for the area
 * of a scoreboard found in the context's registry. Abrir creates the tables, stores the five
 * fixture bouts and registers a fake area 3 scoreboard before the window is built, so the window
 * can find it. Most cases run once per engine through their data tables. They cover decisions,
 * loaded rows, choosing by double click, an empty area, right and middle presses, and deleting
 * with the Delete key.
 */
#include "../brackets/apoyo_MarcadorDePrueba.h"
#include "apoyo/PrincipalDePrueba.h"
#include "apoyo_Catalogos.h"
#include "catalogues/HistorialCombates.h"
#include "catalogues/frmcfalst.h"
#include "schema/TablasCatalogo.h"
#include "ui/Grilla.h"

#include <QtCore/QDate>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Records 1 to 5: area 3 sparring (finished, totals 8.5 and 7.5), area 3
// sparring left running with a blue disqualification and a video, area 1
// sparring, area 3 forms, area 3 sparring with a blank video path.
void Combates(BaseDatos& base)
{
    // The referee, hour and duration are the same on every row and carry odd case and padding, so
    // the expected cells "Juan Perez", "9:05" and "1:30" check capitalising and trimming. The
    // other eleven values are bound by position in each fixture row.
    const QString alta = QStringLiteral(
        "insert into movcom (comtco, comare, comnco, comroj, comazu, comarb, comdes, comtfr, comtfa, comrec, comvid, "
        "comfec, comhor, comtie) values (?, ?, ?, ?, ?, 'juan PEREZ', ?, ?, ?, ?, ?, ?, '9:05 ', ' 1:30')");
    // A null QString value, so comvid, and comrec in record 5, are stored as null. Record 5's
    // video of blanks still shows "No", like the null ones.
    const QVariant sinTexto(QMetaType::fromType<QString>());
    const QList<QVariantList> filas{
        {2, 3, 5, "HELENA  gómez", "o'neill", 0, 8.5, 7.5, "F1100000", sinTexto, QDate(2024, 3, 1)},
        {2, 3, 6, "ana", "BEA", 2, 3, 1, "P2130000", "/v/combate.mp4", QDate(2024, 3, 2)},
        {2, 1, 7, "otra", "area", 0, 0, 0, "F1100000", sinTexto, QDate(2024, 3, 3)},
        {1, 3, 8, "forma", "forma", 0, 8.25, 7.75, "F0100000", sinTexto, QDate(2024, 3, 4)},
        {2, 3, 9, "x", "y", 0, 0, 0, sinTexto, "   ", QDate(2024, 3, 5)},
    };
    // Rows go in one by one in this order, which gives the registers 1 to 5 that the tests expect.
    for (const QVariantList& fila : filas)
        base.Ejecutar(alta, fila);
}

// Reads the Registro cell of every data row, so a test can compare the listed bouts by key in
// display order.
QStringList Registros(const Grilla& grilla)
{
    QStringList registros;
    // Row 0 is the grid's fixed title row and is skipped.
    for (int fila = 1; fila < grilla.Rows(); ++fila)
        registros << grilla.TextMatrix(fila, HistorialCombates::kColRegistro);
    return registros;
}

// The history of a fake sparring scoreboard of area 3, shown without waiting;
// the fixture's bouts are stored first unless asked otherwise.
frmcfalst* Abrir(Catalogos& c, MarcadorDePrueba*& marcador, bool conCombates = true)
{
    Creacion creacion(c.base, c.textos, c.sesion);
    CrearTablaMaetdc(creacion);
    // Without bouts the window opens on an empty area, as the vacio test needs.
    if (conCombates)
        Combates(c.base);
    marcador = new MarcadorDePrueba;
    // Area 3 holds records 1, 2 and 5 of the sparring type, and those are the only ones listed.
    marcador->area = 3;
    // Registered under the scoreboard's class name, which is how the window finds the scoreboard
    // to read its area from and hand the chosen key to.
    c.contexto.registro.Anotar(QStringLiteral("zeplar::frmcomcom"), marcador, {});
    auto* ventana = new frmcfalst(c.entorno, frmcfalst::kLucha);
    // Closing deletes the window, which is why eleccion's QPointer ends up null.
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->show();
    return ventana;
}

// The columns the grid hides, by number.
QStringList Ocultas(const Grilla& grilla)
{
    QStringList ocultas;
    for (int columna = 0; columna < grilla.Cols(); ++columna)
        if (grilla.isColumnHidden(columna))
            ocultas << QString::number(columna);
    return ocultas;
}

// The same columns stay hidden after opening and after the right click refits the widths.
const QStringList kOcultas{"3", "5", "6", "9"};

void DobleClic(Grilla* grilla, int fila)
{
    // Grid row numbers count the fixed rows but table items do not. For example, row 2 with one
    // fixed row is item row 1.
    const QRect celda = grilla->visualItemRect(grilla->item(fila - grilla->FixedRows(), 0));
    // The view takes a double click on the cell its press went to.
    QTest::mouseClick(grilla->viewport(), Qt::LeftButton, {}, celda.center());
    QTest::mouseDClick(grilla->viewport(), Qt::LeftButton, {}, celda.center());
}

} // namespace

class PruebaHistorialCombates : public QObject {
    Q_OBJECT

private slots:
    // US English formats the dates as month/day/two-digit year, as in "3/5/24 9:05", and uses a
    // decimal point.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Each decision by comdes; any other code shows the totals as whole numbers,
    // halves to the even neighbour.
    void decision_data()
    {
        QTest::addColumn<QVariant>("comdes");
        QTest::addColumn<QVariant>("rojo");
        QTest::addColumn<QVariant>("azul");
        QTest::addColumn<QString>("texto");
        QTest::newRow("red disqualified") << QVariant(1) << QVariant(0) << QVariant(0) << "Rojo Descalificado";
        QTest::newRow("blue disqualified") << QVariant(2) << QVariant(5) << QVariant(1) << "Azul Descalificado";
        QTest::newRow("both disqualified") << QVariant(3) << QVariant(0) << QVariant(0) << "Rojo Y Azul Descalificados";
        QTest::newRow("red withdraws") << QVariant(11) << QVariant(0) << QVariant(0) << "Rojo Abandono";
        QTest::newRow("blue withdraws") << QVariant(12) << QVariant(0) << QVariant(0) << "Azul Abandono";
        QTest::newRow("both withdraw") << QVariant(13) << QVariant(0) << QVariant(0) << "Rojo Y Azul Abandono";
        // 8.5 rounds to 8 and 7.5 rounds up to 8, so the result is "8-8".
        QTest::newRow("halves to even") << QVariant(0) << QVariant(8.5) << QVariant(7.5) << "8-8";
        // Code 4 has no text of its own. Red's 12 comes first, and blue's 9.5 rounds to 10.
        QTest::newRow("other code, red first") << QVariant(4) << QVariant(12) << QVariant(9.5) << "12-10";
        // A null code, a null double and a non-numeric text all count as 0.
        QTest::newRow("missing values") << QVariant() << QVariant(QMetaType::fromType<double>()) << QVariant("x")
                                        << "0-0";
    }
    void decision()
    {
        // The decision phrases come from the Spanish language files in the test data.
        TextosEspanol textos(QFINDTESTDATA("../../data/Languages"));
        BaseDePrueba prueba(QStringLiteral("Access"));
        HistorialCombates historial(prueba.base(), textos);
        QFETCH(QVariant, comdes);
        QFETCH(QVariant, rojo);
        QFETCH(QVariant, azul);
        QFETCH(QString, texto);
        QCOMPARE(historial.TextoDecision(comdes, rojo, azul), texto);
    }

    // Only the area's sparring bouts, newest first, every cell as shown.
    void filas_data() { AgregarMotores(); }
    void filas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        Combates(c.base);
        HistorialCombates historial(c.base, c.textos);
        QCOMPARE(historial.Titulos(), QStringList({"Área", "Combate Nº", "Fecha y hora", "Tiempo", "Competidores",
                                                   "Competidor Azul", "Árbitro", "Fallo", "Video", "Registro"}));
        // The arguments are area 3 and type 2. Record 3 (area 1) and record 4 (type 1) are left
        // out.
        const QList<QStringList> filas = historial.Cargar(3, 2);
        QCOMPARE(filas.size(), 3);
        // Record 5 has no comrec, so it is not marked as interrupted. Its blank video path shows
        // "No".
        QCOMPARE(filas.at(0), QStringList({"3", "9", "3/5/24 9:05", "1:30", "X vs Y", "Y", "Juan Perez", "0-0",
                                           "No", "5"}));
        // Record 2's comrec marks it "(Interrumpido)". Decision code 2 replaces its 3 and 1 totals
        // with the disqualification text, and its video path shows "Sí".
        QCOMPARE(filas.at(1), QStringList({"3", "6", "3/2/24 9:05", "1:30", "Ana vs Bea (Interrumpido)", "Bea",
                                           "Juan Perez", "Azul Descalificado", "Sí", "2"}));
        // Each word is capitalised while the double space is kept, and "o'neill" becomes
        // "O'neill".
        QCOMPARE(filas.at(2), QStringList({"3", "5", "3/1/24 9:05", "1:30", "Helena  Gómez vs O'neill", "O'neill",
                                           "Juan Perez", "8-8", "No", "1"}));
        // Only record 4 is a forms bout in area 3.
        QCOMPARE(historial.Cargar(3, 1).size(), 1);
        // Area 2 has no bouts.
        QVERIFY(historial.Cargar(2, 2).isEmpty());
    }

    // The window lists the scoreboard's area; a double click hands the row's key
    // to the scoreboard and closes.
    void eleccion_data() { AgregarMotores(); }
    void eleccion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        MarcadorDePrueba* marcador = nullptr;
        // A QPointer, so the test can see the window being deleted after the double click.
        QPointer<frmcfalst> ventana = Abrir(c, marcador);
        QCOMPARE(ventana->windowTitle(), QStringLiteral("Historial de combates del área: lucha"));
        // Newest first: 3/5, then 3/2, then 3/1.
        QCOMPARE(Registros(*ventana->grilla), QStringList({"5", "2", "1"}));
        // The first data row starts out current.
        QCOMPARE(ventana->grilla->Row(), 1);
        QCOMPARE(Ocultas(*ventana->grilla), kOcultas);
        // Grid row 2 holds record 2.
        DobleClic(ventana->grilla, 2);
        QCOMPARE(marcador->registro, 2);
        // The deletion on close is deferred, so the check waits for the event loop.
        QTRY_VERIFY(!ventana);
        // Choosing a bout shows no message.
        QVERIFY(c.mensajero.mostrados.isEmpty());
    }

    // An area without bouts: the warning, an empty list left open.
    void vacio_data() { AgregarMotores(); }
    void vacio()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        MarcadorDePrueba* marcador = nullptr;
        frmcfalst* ventana = Abrir(c, marcador, false);
        // Only the fixed title row remains.
        QCOMPARE(ventana->grilla->Rows(), 1);
        QCOMPARE(c.mensajero.mostrados.size(), 1);
        QCOMPARE(c.mensajero.mostrados.at(0).texto, QStringLiteral("No se encontraron registros."));
        QCOMPARE(c.mensajero.mostrados.at(0).icono, Icono::Exclamacion);
        // The warning does not close the window.
        QVERIFY(ventana->isVisible());
    }

    // The grid keeps its right and middle presses: the right one fits the
    // shown columns to their contents (the hidden ones stay hidden) and saves
    // the widths when there is a bout listed; the middle one opens the
    // window's popup.
    void clicsDeLaGrilla_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("conCombates");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, bouts listed", motor) << m << true;
            QTest::addRow("%s, no bout", motor) << m << false;
        }
    }
    void clicsDeLaGrilla()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, conCombates);
        PrincipalDePrueba principal;
        Catalogos c(prueba);
        c.contexto.principal = &principal;
        MarcadorDePrueba* marcador = nullptr;
        frmcfalst* ventana = Abrir(c, marcador, conCombates);
        c.mensajero.mostrados.clear();
        Grilla* grilla = ventana->grilla;
        // Column 4 is narrowed to 5 pixels so that any refit can be measured.
        grilla->setColumnWidth(4, 5);
        const int estrecha = grilla->columnWidth(4);
        const QPoint punto(grilla->viewport()->width() / 2, grilla->viewport()->height() - 5);

        QTest::mousePress(grilla->viewport(), Qt::RightButton, {}, punto);
        QTest::mouseRelease(grilla->viewport(), Qt::RightButton, {}, punto);
        // The right press shows no menu.
        QVERIFY(principal.menus.isEmpty());
        // The widths are refit only when at least one bout is listed.
        QCOMPARE(grilla->columnWidth(4) > estrecha, conCombates);
        QCOMPARE(Ocultas(*grilla), kOcultas);
        // Saved widths land in maegrd, again only with bouts listed.
        QCOMPARE(c.Contar(QStringLiteral("maegrd")) > 0, conCombates);

        QTest::mousePress(grilla->viewport(), Qt::MiddleButton, {}, punto);
        QTest::mouseRelease(grilla->viewport(), Qt::MiddleButton, {}, punto);
        // The middle press asks the main window for exactly one popup, "zpopRfo".
        QCOMPARE(principal.menus, QStringList{QStringLiteral("zpopRfo")});
        // The window becomes the context's popup form.
        QCOMPARE(c.contexto.FormularioPopup.data(), ventana);
    }

    // [Supr] deletes the rows selected from the current one down, at once; a
    // selection that ends above the current row deletes none.
    void supr_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("fila");
        QTest::addColumn<int>("filaSel");
        QTest::addColumn<QStringList>("quedan");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            // Rows 1 to 3, taken downwards from the current row, delete every listed bout.
            QTest::addRow("%s, three downwards", motor) << m << 1 << 3 << QStringList();
            // The current row is 3 and the selection ends at row 1, above it, so nothing is
            // deleted.
            QTest::addRow("%s, three upwards", motor) << m << 3 << 1 << QStringList({"5", "2", "1"});
            // Row 2 holds record 2, which leaves records 5 and 1.
            QTest::addRow("%s, one", motor) << m << 2 << 2 << QStringList({"5", "1"});
        }
    }
    void supr()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        MarcadorDePrueba* marcador = nullptr;
        frmcfalst* ventana = Abrir(c, marcador);
        QFETCH(int, fila);
        QFETCH(int, filaSel);
        QFETCH(QStringList, quedan);
        ventana->grilla->Seleccionar(fila, 0, filaSel, 0);
        QTest::keyClick(ventana->grilla, Qt::Key_Delete);
        QCOMPARE(Registros(*ventana->grilla), quedan);
        // Records 3 and 4, outside the list, are always kept, hence the +2.
        QCOMPARE(c.Contar(QStringLiteral("movcom")), qint64(quedan.size() + 2));
        QCOMPARE(c.Contar(QStringLiteral("movcom where comare = 3 and comtco = 2")), qint64(quedan.size()));
        if (!quedan.isEmpty())
            QCOMPARE(ventana->grilla->Col(), 0);
        // The rows go with no confirmation and no message.
        QVERIFY(c.mensajero.mostrados.isEmpty());
        QVERIFY(ventana->isVisible());
    }
};

QTEST_MAIN(PruebaHistorialCombates)
#include "tst_historial_combates.moc"
