/*
 * Qt Test checks for Grilla, a table whose public numbering counts fixed title rows: TextMatrix
 * row 0 is a title row while rowCount sees only data rows. The slots cover that numbering and
 * out-of-range access, removing a row with QuitarFilaGrilla, selections made in either direction,
 * heading fonts shrunk to fit the column, column widths in twips with 0 or less meaning hidden,
 * and colouring a data row with ColorearFilaGrilla. Each slot fills a fresh grid through Preparar,
 * which writes the titles into row 0 and one letter per data row into column 0.
 */
#include "ui/EncabezadoGrilla.h"
#include "ui/Grilla.h"
#include "ui/Unidades.h"

#include <QtGui/QFontMetrics>
#include <QtTest/QTest>
#include <QtWidgets/QStyle>

using namespace zeplar;

namespace {

// The titles "T0".."Tn" and the data rows "A", "B", ... in column 0.
void Preparar(Grilla& grilla, int filasDatos, int columnas = 3)
{
    grilla.setCols(columnas);
    // Rows includes the fixed rows, so the data rows are added on top of FixedRows.
    grilla.setRows(grilla.FixedRows() + filasDatos);
    for (int c = 0; c < columnas; ++c)
        grilla.setTextMatrix(0, c, QStringLiteral("T%1").arg(c));
    for (int f = grilla.FixedRows(); f < grilla.Rows(); ++f)
        grilla.setTextMatrix(f, 0, QString(QChar(u'A' + f - grilla.FixedRows())));
}

} // namespace

class PruebaGrilla : public QObject {
    Q_OBJECT

private slots:
    void numeracionConFilaDeTitulo()
    {
        Grilla grilla;
        Preparar(grilla, 2);
        QCOMPARE(grilla.Rows(), 3);
        // Rows counts the title row and rowCount only the two data rows.
        QCOMPARE(grilla.rowCount(), 2);
        QCOMPARE(grilla.TextMatrix(0, 1), QStringLiteral("T1"));
        QCOMPARE(grilla.TextMatrix(1, 0), QStringLiteral("A"));
        QCOMPARE(grilla.TextMatrix(2, 0), QStringLiteral("B"));
        QCOMPARE(grilla.TextMatrix(3, 0), QString()); // outside: empty, no crash
        // Writing outside the grid neither adds rows nor fails.
        grilla.setTextMatrix(9, 9, QStringLiteral("x"));
        QCOMPARE(grilla.Rows(), 3);

        // Without a current data row the current row is the title row.
        QCOMPARE(grilla.Row(), 0);
        grilla.setRow(2);
        QCOMPARE(grilla.Row(), 2);
        grilla.setRow(0); // a title row is never current
        QCOMPARE(grilla.Row(), 2);

        // With no fixed rows the numbering shifts, so row 0 becomes the first data row and Rows
        // drops to 2.
        grilla.setFixedRows(0);
        QCOMPARE(grilla.Rows(), 2);
        QCOMPARE(grilla.TextMatrix(0, 0), QStringLiteral("A"));
    }

    void quitarFila_data()
    {
        QTest::addColumn<int>("fijas");
        QTest::addColumn<int>("datos");
        QTest::addColumn<int>("fila");
        QTest::addColumn<QStringList>("quedan");
        // With one title row and one data row, asking for row 0, the title row, still removes the
        // data row.
        QTest::newRow("the only data row goes, whatever row is asked") << 1 << 1 << 0 << QStringList{};
        QTest::newRow("no data row: nothing") << 1 << 0 << 1 << QStringList{};
        // With one title row, row 2 is the second data row "B", so "A" and "C" remain.
        QTest::newRow("the row asked") << 1 << 3 << 2 << QStringList{"A", "C"};
        QTest::newRow("a title row stays") << 1 << 3 << 0 << QStringList{"A", "B", "C"};
        // Without title rows, row 0 is a data row and is removed.
        QTest::newRow("without title rows, the last one") << 0 << 1 << 0 << QStringList{};
        QTest::newRow("without title rows, the row asked") << 0 << 3 << 0 << QStringList{"B", "C"};
    }
    void quitarFila()
    {
        QFETCH(int, fijas);
        QFETCH(int, datos);
        QFETCH(int, fila);
        QFETCH(QStringList, quedan);
        Grilla grilla;
        grilla.setFixedRows(fijas);
        Preparar(grilla, datos);
        QuitarFilaGrilla(grilla, fila);
        QStringList resto;
        for (int f = grilla.FixedRows(); f < grilla.Rows(); ++f)
            resto << grilla.TextMatrix(f, 0);
        QCOMPARE(resto, quedan);
        // The title text must survive every removal.
        if (fijas == 1)
            QCOMPARE(grilla.TextMatrix(0, 0), QStringLiteral("T0"));
    }

    void seleccionEnAmbosSentidos()
    {
        Grilla grilla;
        Preparar(grilla, 6, 4);
        // The first pair becomes the current cell and the second the far corner, so a selection
        // can run upwards and leftwards.
        grilla.Seleccionar(6, 3, 5, 2);
        QCOMPARE(grilla.Row(), 6);
        QCOMPARE(grilla.Col(), 3);
        QCOMPARE(grilla.RowSel(), 5);
        QCOMPARE(grilla.ColSel(), 2);
        grilla.Seleccionar(5, 2, 6, 3);
        QCOMPARE(grilla.RowSel(), 6);
        QCOMPARE(grilla.ColSel(), 3);
        // A one-cell selection has its far corner on the current cell.
        grilla.Seleccionar(4, 1, 4, 1);
        QCOMPARE(grilla.RowSel(), 4);
        QCOMPARE(grilla.ColSel(), 1);
    }

    // A heading wider than its column is drawn whole in a smaller font; one
    // that fits keeps the grid's font.
    void encabezadoEntero_data()
    {
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<int>("anchoTwips");
        QTest::addColumn<bool>("achicado");
        QTest::newRow("fits") << QStringLiteral("Nº") << 1000 << false;
        QTest::newRow("one word, narrow") << QStringLiteral("Competencia") << 600 << true;
        // Each word alone might fit, but the heading is kept whole on one line, so the whole text
        // must shrink.
        QTest::newRow("two words at the default width") << QStringLiteral("Competidor Rojo") << 1000 << true;
    }
    void encabezadoEntero()
    {
        QFETCH(QString, titulo);
        QFETCH(int, anchoTwips);
        QFETCH(bool, achicado);
        Grilla grilla;
        Preparar(grilla, 1, 2);
        grilla.setTextMatrix(0, 1, titulo);
        grilla.setColWidth(1, anchoTwips);
        grilla.show();
        auto* encabezado = qobject_cast<EncabezadoGrilla*>(grilla.horizontalHeader());
        QVERIFY(encabezado);
        const QFont fuente = encabezado->FuenteSeccion(1);
        // A shrunk heading is detected by a point size below the header's own font, and must match
        // the expected flag exactly.
        QCOMPARE(fuente.pointSizeF() < encabezado->font().pointSizeF(), achicado);
        const int margen = encabezado->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, encabezado);
        // The title in the section font must fit the section width minus the style's header margin
        // on both sides.
        QVERIFY(QFontMetrics(fuente).horizontalAdvance(titulo) <= encabezado->sectionSize(1) - 2 * margen);
    }

    void anchosEnTwips()
    {
        Grilla grilla;
        Preparar(grilla, 1);
        grilla.setColWidth(0, 1500);
        // Widths are held in pixels, so the value read back is the twips-to-pixels-to-twips round
        // trip of 1500, not 1500 itself.
        QCOMPARE(grilla.ColWidth(0), PixelesATwips(TwipsAPixeles(1500)));
        grilla.setColWidth(1, 0);
        QVERIFY(grilla.isColumnHidden(1));
        QCOMPARE(grilla.ColWidth(1), 0);
        grilla.setColWidth(1, -30); // a negative width hides too
        QCOMPARE(grilla.ColWidth(1), 0);
        // A positive width shows the hidden column again.
        grilla.setColWidth(1, 900);
        QVERIFY(!grilla.isColumnHidden(1));
    }

    void colorearFila()
    {
        Grilla grilla;
        Preparar(grilla, 3);
        // A fixed column keeps its colour when a row is coloured.
        grilla.setFixedCols(1);
        ColorearFilaGrilla(grilla, 2, RGB(255, 0, 0));
        QCOMPARE(grilla.CellBackColor(2, 0), grilla.palette().color(QPalette::Base)); // fixed column
        QCOMPARE(grilla.CellBackColor(2, 1), QColor(255, 0, 0));
        QCOMPARE(grilla.CellBackColor(2, 2), QColor(255, 0, 0));
        QCOMPARE(grilla.CellBackColor(1, 1), grilla.palette().color(QPalette::Base));
        // Colouring also moves the current cell to that row and to the last column, 2 here.
        QCOMPARE(grilla.Row(), 2);
        QCOMPARE(grilla.Col(), 2);
        ColorearFilaGrilla(grilla, 0, RGB(0, 255, 0)); // the title row is left alone
        // Asking to colour the title row also leaves the current cell where it was.
        QCOMPARE(grilla.Row(), 2);
    }
};

QTEST_MAIN(PruebaGrilla)
#include "tst_grilla.moc"
