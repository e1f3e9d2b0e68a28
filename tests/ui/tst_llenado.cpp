/*
 * Qt Test checks for LlenadorListas, which fills combos, lists and the first and last values of a
 * grid query from SQL, reporting through the test database's recording messenger. CrearTablas puts
 * four colours into a table whose names test trimming, an apostrophe and a null, and adds an empty
 * date table. Textos and Datos read any filled control back as plain lists for comparison. The
 * slots check the blank first entry, text and data columns given by index or by name, what happens
 * on no rows and on failing statements, the progress bar, and that first and last values fall back
 * to fixed values or to empty when a query fails.
 */
#include "apoyo/BaseDePrueba.h"
#include "ui/LlenadoListas.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QProgressBar>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;

namespace {

// colores: codes 1 to 4, one name with trailing blanks, one with blanks around,
// one with an apostrophe and one null; fechas: an empty table of dates.
void CrearTablas(BaseDatos& base)
{
    base.Ejecutar(QStringLiteral("CREATE TABLE colores (codigo int, nombre varchar(20), alta datetime)"));
    // The names test trimming: "ROJO  " has trailing blanks, "  VERDE " blanks on both sides,
    // O'Neill an apostrophe and code 4 a null string.
    const QList<QVariantList> filas = {{1, QStringLiteral("ROJO  "), QDate(2024, 3, 1)},
                                       {2, QStringLiteral("  VERDE "), QDate(2023, 1, 9)},
                                       {3, QStringLiteral("O'Neill"), QDate(2025, 7, 4)},
                                       {4, QVariant(QMetaType(QMetaType::QString)), QDate(2022, 5, 5)}};
    for (const QVariantList& fila : filas)
        base.Ejecutar(QStringLiteral("INSERT INTO colores (codigo, nombre, alta) VALUES (?, ?, ?)"), fila);
    base.Ejecutar(QStringLiteral("CREATE TABLE fechas (dia datetime)"));
}

// ControlLista is built from either a QComboBox or a QListWidget pointer, so one helper reads
// both.
QStringList Textos(ControlLista lista)
{
    QStringList textos;
    for (int i = 0; i < lista.Cantidad(); ++i)
        textos << lista.Texto(i);
    return textos;
}

QList<qint32> Datos(ControlLista lista)
{
    QList<qint32> datos;
    for (int i = 0; i < lista.Cantidad(); ++i)
        datos << lista.Dato(i);
    return datos;
}

const QString kTodos = QStringLiteral("SELECT codigo, nombre FROM colores ORDER BY codigo");

} // namespace

class PruebaLlenado : public QObject {
    Q_OBJECT

private slots:
    void llenarCombo_data() { pruebas::AgregarMotores(); }
    void llenarCombo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        CrearTablas(prueba.base());
        TextosPorClave textos;
        LlenadorListas llenador(prueba.base(), prueba.mensajero(), textos, QStringLiteral("Zeplar"));
        QComboBox combo;

        // Text from column 1, a blank first entry with data 0, data from the codigo column:
        // trailing blanks are cut, leading ones kept, and the null name becomes an empty entry.
        llenador.LlenarCombo(QStringLiteral("colores"), &combo, kTodos, {}, 1, true, nullptr, QStringLiteral("codigo"));
        QCOMPARE(Textos(&combo), (QStringList{"", "ROJO", "  VERDE", "O'Neill", ""}));
        QCOMPARE(Datos(&combo), (QList<qint32>{0, 1, 2, 3, 4}));
        QVERIFY(prueba.mensajero().mostrados.isEmpty());

        // A bound value with an apostrophe finds its row.
        llenador.LlenarCombo(QStringLiteral("colores"), &combo,
                             QStringLiteral("SELECT nombre FROM colores WHERE nombre = ?"), {QStringLiteral("O'Neill")},
                             0, false);
        QCOMPARE(Textos(&combo), QStringList{"O'Neill"});

        // No row, and a statement that fails: the message and two empty entries,
        // whatever the blank flag.
        for (const QString& sql : {QStringLiteral("SELECT nombre FROM colores WHERE codigo = ?"),
                                   QStringLiteral("SELECT nombre FROM no_existe WHERE codigo = ?")}) {
            prueba.mensajero().mostrados.clear();
            // No rows and a failing statement give the same result: one message joining ElArchivo,
            // the table name upper-cased and EstaVacio, titled with the string given to the
            // constructor.
            llenador.LlenarCombo(QStringLiteral("colores"), &combo, sql, {99}, 0, true);
            QCOMPARE(Textos(&combo), (QStringList{"", ""}));
            QCOMPARE(prueba.mensajero().mostrados.size(), 1);
            QCOMPARE(prueba.mensajero().mostrados.first().texto, QStringLiteral("ElArchivo COLORES EstaVacio"));
            QCOMPARE(prueba.mensajero().mostrados.first().titulo, QStringLiteral("Zeplar"));
        }

        // With a bar: filled, and the bar hidden again.
        QProgressBar barra;
        // The text column is given by name here, and after filling the bar is hidden and reset to
        // 0.
        llenador.LlenarCombo(QStringLiteral("colores"), &combo, kTodos, {}, QStringLiteral("nombre"), false, &barra);
        QCOMPARE(combo.count(), 4);
        QVERIFY(!barra.isVisible());
        QCOMPARE(barra.value(), 0);
    }

    void llenarComboObjetoYLista_data() { pruebas::AgregarMotores(); }
    void llenarComboObjetoYLista()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        CrearTablas(prueba.base());
        TextosPorClave textos;
        LlenadorListas llenador(prueba.base(), prueba.mensajero(), textos, QString());
        QComboBox combo;

        // Unlike LlenarCombo, this one cuts blanks at both ends, so "  VERDE " becomes "VERDE".
        llenador.LlenarComboObjeto(&combo, kTodos, {}, 1, true, nullptr, 0);
        QCOMPARE(Textos(&combo), (QStringList{"", "ROJO", "VERDE", "O'Neill", ""}));
        QCOMPARE(Datos(&combo), (QList<qint32>{0, 1, 2, 3, 4}));

        // A failing statement throws ErrorBase instead of showing a message, and the combo keeps
        // its five entries.
        QVERIFY_THROWS_EXCEPTION(ErrorBase, llenador.LlenarComboObjeto(&combo, QStringLiteral("SELECT x FROM no_existe"),
                                                                       {}, 0, false));
        QCOMPARE(combo.count(), 5); // left as it was

        // With no rows the combo is emptied, even with the blank flag set, unlike LlenarCombo's
        // two empty entries.
        llenador.LlenarComboObjeto(&combo, QStringLiteral("SELECT nombre FROM colores WHERE codigo > ?"), {9}, 0, true);
        QCOMPARE(combo.count(), 0);

        QListWidget lista;
        // A list with no rows and the blank flag holds a single empty entry.
        llenador.LlenarLista(&lista, QStringLiteral("SELECT nombre FROM colores WHERE codigo > ?"), {9}, 0, true);
        QCOMPARE(Textos(&lista), QStringList{""});
        // Column names pick the text and data columns; lists keep leading blanks as LlenarCombo
        // does and add no blank entry when the flag is false.
        llenador.LlenarLista(&lista, kTodos, {}, QStringLiteral("nombre"), false, QStringLiteral("codigo"));
        QCOMPARE(Textos(&lista), (QStringList{"ROJO", "  VERDE", "O'Neill", ""}));
        QCOMPARE(Datos(&lista), (QList<qint32>{1, 2, 3, 4}));
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }

    void primeroYUltimo_data() { pruebas::AgregarMotores(); }
    void primeroYUltimo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        CrearTablas(prueba.base());
        TextosPorClave textos;
        LlenadorListas llenador(prueba.base(), prueba.mensajero(), textos, QString());
        QVariant primero;
        QVariant ultimo;

        // The first and last values follow the given order, so descending codes give 4 first and 1
        // last.
        llenador.LlenarGrillaConsulta(QStringLiteral("colores"), QStringLiteral("codigo"), primero, ultimo,
                                      QStringLiteral("codigo DESC"));
        QCOMPARE(primero.toInt(), 4);
        QCOMPARE(ultimo.toInt(), 1);
        llenador.LlenarGrillaConsulta(QStringLiteral("colores"), QStringLiteral("alta"), primero, ultimo,
                                      QStringLiteral("alta"));
        // Dates come back as dd/MM/yyyy text: in ascending order 2022-05-05 is first and
        // 2025-07-04 last.
        QCOMPARE(primero.toString(), QStringLiteral("05/05/2022"));
        QCOMPARE(ultimo.toString(), QStringLiteral("04/07/2025"));

        llenador.LlenarGrillaConsulta(QStringLiteral("fechas"), QStringLiteral("dia"), primero, ultimo,
                                      QStringLiteral("dia"));
        // An empty table gives 01/01/1900 for both values, without a message.
        QCOMPARE(primero.toString(), QStringLiteral("01/01/1900"));
        QCOMPARE(ultimo.toString(), QStringLiteral("01/01/1900"));
        QVERIFY(prueba.mensajero().mostrados.isEmpty());

        // A lasting failure is shown a bounded number of times, then gives up empty.
        llenador.LlenarGrillaConsulta(QStringLiteral("no_existe"), QStringLiteral("dia"), primero, ultimo,
                                      QStringLiteral("dia"));
        // Each failed attempt shows one message, BaseDatos::kReintentos in all, and both values
        // are then empty strings.
        QCOMPARE(prueba.mensajero().mostrados.size(), BaseDatos::kReintentos);
        QCOMPARE(primero, QVariant(QString()));
        QCOMPARE(ultimo, QVariant(QString()));

        // Names that are not the program's own reach no statement.
        prueba.mensajero().mostrados.clear();
        // An order text that is not a plain name is turned down before any statement runs, so no
        // message appears and the values are empty.
        llenador.LlenarGrillaConsulta(QStringLiteral("colores"), QStringLiteral("codigo"), primero, ultimo,
                                      QStringLiteral("codigo; DROP TABLE colores"));
        QCOMPARE(primero, QVariant(QString()));
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }
};

QTEST_MAIN(PruebaLlenado)
#include "tst_llenado.moc"
