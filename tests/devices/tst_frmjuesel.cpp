/*
 * Checks the station list window against a PuestoAjustes fixture on each database engine that
 * AgregarMotores adds. Stations are registered, a frmjuesel window is opened, and its Grilla is
 * read back as string lists. The cases cover row order and columns, deletion by selection, the
 * message for an empty list, and moving the window with keys. Each case builds its own fixture
 * through ZEPLAR_BASE_DE_PRUEBA, so no state carries over between cases.
 */
#include "apoyo_Ajustes.h"
#include "devices/frmjuesel.h"
#include "ui/Grilla.h"

#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::PuestoAjustes;

namespace {

// Returns the text of every column of one grid row, so a whole row can be checked in a single
// QCOMPARE. Row 0 is the title row.
QStringList Fila(const Grilla& grilla, int fila)
{
    QStringList textos;
    for (int columna = 0; columna < grilla.Cols(); ++columna)
        textos << grilla.TextMatrix(fila, columna);
    return textos;
}

// Collects column 0 of each row below the title row. A grid holding only its title (Rows() == 1)
// gives an empty list.
QStringList Ids(const Grilla& grilla)
{
    QStringList ids;
    for (int fila = 1; fila < grilla.Rows(); ++fila)
        ids << grilla.TextMatrix(fila, 0);
    return ids;
}

// Registers five stations out of key order so the list's sorting shows. Key "45" has text with no
// JUEZ/AREA/ID fields, and "12" has a name with spaces.
void RegistrarCinco(PuestoAjustes& puesto)
{
    puesto.Registrar(QStringLiteral("2"), QStringLiteral("JUEZ=2 AREA=01 ID=Dos"), 1);
    puesto.Registrar(QStringLiteral("12"), QStringLiteral("JUEZ=3 AREA=04 ID=Juan de la Cruz"), 4);
    puesto.Registrar(QStringLiteral("31"), QStringLiteral("JUEZ=1 AREA=03 ID=Tres"), 3);
    puesto.Registrar(QStringLiteral("45"), QStringLiteral("telefono"), 0);
    puesto.Registrar(QStringLiteral("7"), QStringLiteral("JUEZ=4 AREA=20 ID=Siete"), 2);
}

} // namespace

class TstFrmjuesel : public QObject {
    Q_OBJECT

private slots:
    // Every station's registrations in key order: id, position, area, name
    // (blanks included), and the hidden key; the first row is current.
    void lista_data() { pruebas::AgregarMotores(); }
    void lista()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba);
        RegistrarCinco(puesto);
        frmjuesel ventana(puesto.entorno);
        ventana.show();
        const Grilla& g = *ventana.grilla;
        // The keys sort as text, not as numbers: "12" < "2" < "31" < "45" < "7".
        QCOMPARE(Ids(g), (QStringList{"12", "2", "31", "45", "7"}));
        // JUEZ=3 gives the position and AREA=04 the area with its leading zero. The name keeps its
        // spaces, and the hidden last column shows "IP: " followed by the key.
        QCOMPARE(Fila(g, 1), (QStringList{"12", "3", "04", "Juan de la Cruz", "IP: 12"}));
        // Key "45" has no fields, so position and area stay blank and its whole text lands in the
        // name column.
        QCOMPARE(Fila(g, 4), (QStringList{"45", "", "", "telefono", "IP: 45"}));
        QCOMPARE(Fila(g, 0), (QStringList{"Numero", "Posicion", "Area", "Nombre", "Registro"}));
        // Width 0 keeps the key column out of sight even though its text is filled in.
        QCOMPARE(g.ColWidth(4), 0);
        QCOMPARE(g.Row(), 1);
        // No message is shown when the list has rows.
        QVERIFY(puesto.mensajero.mostrados.isEmpty());
        ventana.close();
    }

    // Delete removes from the current row down to the last selected row; a
    // selection made upwards, or the title row, deletes nothing.
    void borrar_data() { pruebas::AgregarMotores(); }
    void borrar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba);
        RegistrarCinco(puesto);
        frmjuesel ventana(puesto.entorno);
        ventana.show();
        Grilla& g = *ventana.grilla;
        // The current row is 4 and the selection ends at row 2, which is upwards. Delete therefore
        // removes nothing and movtemp still holds all 5 rows.
        g.Seleccionar(4, 0, 2, 3);
        QTest::keyClick(&g, Qt::Key_Delete);
        QCOMPARE(puesto.Filas(QStringLiteral("movtemp")), 5);

        // Rows 2 to 4 hold keys "2", "31" and "45", so deleting them leaves "12" and "7".
        g.Seleccionar(2, 0, 4, 3);
        QTest::keyClick(&g, Qt::Key_Delete);
        QCOMPARE(Ids(g), (QStringList{"12", "7"}));
        // A deleted key reads back as "(none)", while "7", outside the selection, keeps its text.
        QCOMPARE(puesto.Registro(QStringLiteral("2")), QStringLiteral("(none)"));
        QCOMPARE(puesto.Registro(QStringLiteral("45")), QStringLiteral("(none)"));
        QCOMPARE(puesto.Registro(QStringLiteral("7")), QStringLiteral("JUEZ=4 AREA=20 ID=Siete"));
        QCOMPARE(g.Col(), 0);

        // With no current cell, Row() reports the title row 0. Delete there removes nothing, and
        // movtemp keeps the 2 remaining rows.
        g.setCurrentCell(-1, -1);
        QCOMPARE(g.Row(), 0);
        QTest::keyClick(&g, Qt::Key_Delete);
        QCOMPARE(puesto.Filas(QStringLiteral("movtemp")), 2);
        ventana.close();
    }

    // With no registration the list says the file is empty.
    void vacia_data() { pruebas::AgregarMotores(); }
    void vacia()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba);
        frmjuesel ventana(puesto.entorno);
        ventana.show();
        // An empty list shows exactly one message, the "ArchivoVacio" text with the exclamation
        // icon. The grid keeps only its title row.
        QCOMPARE(puesto.mensajero.mostrados.size(), 1);
        QCOMPARE(puesto.mensajero.mostrados.at(0).texto, QStringLiteral("ArchivoVacio"));
        QCOMPARE(puesto.mensajero.mostrados.at(0).icono, Icono::Exclamacion);
        QCOMPARE(ventana.grilla->Rows(), 1);
        ventana.close();
    }

    // The arrow keys move the window, also from its grid; Home takes it to
    // the corner of the screen.
    void teclasDeMovimiento_data() { pruebas::AgregarMotores(); }
    void teclasDeMovimiento()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba);
        RegistrarCinco(puesto);
        frmjuesel ventana(puesto.entorno);
        ventana.show();
        // Starts from a known position. Right and Down are sent to the grid, and each shifts the
        // window by TwipsAPixeles(100) on its own axis.
        ventana.move(200, 200);
        const QPoint antes = ventana.pos();
        QTest::keyClick(ventana.grilla, Qt::Key_Right);
        QTest::keyClick(ventana.grilla, Qt::Key_Down);
        QCOMPARE(ventana.pos(), antes + QPoint(TwipsAPixeles(100), TwipsAPixeles(100)));
        // Home sends the window to (0, 0) wherever it was.
        QTest::keyClick(ventana.grilla, Qt::Key_Home);
        QCOMPARE(ventana.pos(), QPoint(0, 0));
        ventana.close();
    }
};

QTEST_MAIN(TstFrmjuesel)
#include "tst_frmjuesel.moc"
