/*
 * Tests the forms dialogs and helpers: reading, checking and converting a typed manual score. It
 * also covers the score-entry dialog, which replaces a judge's journal rows in fallos as each box
 * is left, and the level picker, which stores the area's level in maeare. The dialogs run modally
 * through Abrir or Elegir, with EnDialogo running the checks while the dialog is up. The fallos
 * journal is read back as text to see what was written. A Spanish-Argentina default locale makes
 * the dialogs show decimal commas.
 */
#include "apoyo_DialogosFormas.h"
#include "scoreboard/DiarioFallos.h"
#include "forms/NivelesFormas.h"
#include "forms/PuntajeManualFormas.h"
#include "forms/frmforpun.h"
#include "forms/frmniveles.h"
#include "ui/CuadroTexto.h"

#include <QtSql/QSqlQuery>
#include <QtCore/QLocale>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// The journal in key order, one "operation judge round colour points" per row.
QString Diario(BaseDatos& base)
{
    // Ordered by registro, so rows come back in the order written and the dialog's new rows appear
    // last.
    QSqlQuery filas = base.Ejecutar(QStringLiteral("select operacion, juez, round, color, puntos from fallos "
                                                   "order by registro"));
    QStringList texto;
    // QString::arg with a double and no L marker ignores the locale, so points print with a point,
    // e.g. -0.3, even under the Spanish default.
    while (filas.next())
        texto << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(filas.value(0).toString(), filas.value(1).toString())
                     .arg(filas.value(2).toInt())
                     .arg(filas.value(3).toInt())
                     .arg(filas.value(4).toDouble());
    return texto.join(QStringLiteral(", "));
}

// Seeds a level-2 journal row for area 1, the kind the score dialog must clear for the judge and
// colour it rewrites.
void Fila(BaseDatos& base, const char* juez, int round, int color, double puntos)
{
    base.Ejecutar(QStringLiteral("insert into fallos (operacion, juez, area, round, color, puntos) "
                                 "values ('nivel2', ?, 1, ?, ?, ?)"),
                  {QString::fromLatin1(juez), round, color, puntos});
}

} // namespace

class PruebaDialogosFormas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina)); }

    // The manual score's rules: what is accepted and the points written.
    void puntajeManual_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("sistema");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<double>("puntos");
        // Sistema 1 accepts 5 to 10 and writes the value less 10: 8.7 gives -1.3.
        QTest::newRow("below the lowest") << "4.9" << 1 << false << 0.0;
        QTest::newRow("the lowest") << "5" << 1 << true << -5.0;
        QTest::newRow("the highest") << "10" << 1 << true << 0.0;
        QTest::newRow("above the highest") << "10,1" << 1 << false << 0.0;
        QTest::newRow("a point") << "8.7" << 1 << true << -1.3;
        QTest::newRow("a comma") << "8,7" << 4 << true << -1.3;
        // Two decimals are cut to one before the points: 8,75 counts as 8,8, giving -1.2.
        QTest::newRow("two decimals show one") << "8,75" << 1 << true << -1.2;
        // The sum system accepts any value and writes it negated: 3.5 gives -3.5, 25 gives -25.
        QTest::newRow("sums take any value") << "3.5" << 3 << true << -3.5;
        QTest::newRow("sums above the highest") << "25" << 3 << true << -25.0;
        // Text that is no number reads as 0, below the lowest in sistema 1 but a valid 0 in sums.
        QTest::newRow("no number reads 0") << "abc" << 1 << false << 0.0;
        QTest::newRow("no number in sums") << "" << 3 << true << 0.0;
    }
    void puntajeManual()
    {
        QFETCH(QString, texto);
        QFETCH(int, sistema);
        QFETCH(bool, valido);
        QFETCH(double, puntos);
        const double valor = LeerPuntajeManual(texto);
        QCOMPARE(ValidarPuntajeManual(valor, 5, 10, qint16(sistema)), valido);
        if (valido)
            QCOMPARE(PuntosManuales(valor, 10, qint16(sistema)), puntos);
    }

    // Typing the scores: each box left replaces the judge's rows of the colour,
    // every round, by one level-1 row; a refused value writes nothing and keeps
    // the focus; the last box closes the dialog.
    void frmforpun_data() { AgregarMotores(); }
    void frmforpun()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaDialogosFormas mesa(prueba);
        // Judge 1 has red rows in rounds 1 and 2 and a blue row; judge 2 has a red row in round 1.
        Fila(mesa.base, "1", 1, 1, -0.3);
        Fila(mesa.base, "1", 2, 1, -0.5);
        Fila(mesa.base, "1", 1, 2, -0.2); // blue stays
        Fila(mesa.base, "2", 1, 1, -0.1);
        TableroFalso tablero;
        // The board is in round 2, so new rows carry round 2 while the judge's old red rows of
        // every round go.
        tablero.ronda = 2;
        // Red's scores per judge fill the boxes: 9.25 shows as 9,3.
        tablero.rojo = {9.25, 9.9, 8, 0, 0};
        bool revisado = false;
        EnDialogo<zeplar::frmforpun>([&](zeplar::frmforpun& d) {
            QVERIFY(d.Puntaje[2]->isVisible());
            QVERIFY(!d.Puntaje[3]->isVisible());
            QCOMPARE(d.Label23[1]->text(), QStringLiteral("JUEZ A:"));
            QCOMPARE(d.Puntaje[0]->text(), QStringLiteral("9,3"));
            QCOMPARE(d.Puntaje[1]->text(), QStringLiteral("9,9"));
            // 4.9 is below 5: refused, the focus stays in the box and the journal is unchanged.
            Escribir(d.Puntaje[0], QStringLiteral("4.9"));
            QCOMPARE(QApplication::focusWidget(), d.Puntaje[0]);
            QCOMPARE(Diario(mesa.base), QStringLiteral("nivel2 1 1 1 -0.3, nivel2 1 2 1 -0.5, nivel2 1 1 2 -0.2, "
                                                       "nivel2 2 1 1 -0.1"));
            Escribir(d.Puntaje[0], QStringLiteral("8.7"));
            QCOMPARE(d.Puntaje[0]->text(), QStringLiteral("8,7"));
            // Leaving the box with 8.7 drops judge 1's red rows of both rounds, keeps the blue one
            // and judge 2's, and adds one level-1 row of -1.3.
            QCOMPARE(Diario(mesa.base), QStringLiteral("nivel2 1 1 2 -0.2, nivel2 2 1 1 -0.1, nivel1 1 2 1 -1.3"));
            Escribir(d.Puntaje[1], QStringLiteral("10"));
            QVERIFY(d.isVisible());
            // The last visible box closes the dialog; QTRY waits for the close to take effect.
            Escribir(d.Puntaje[2], QStringLiteral("7,5"));
            QTRY_VERIFY(!d.isVisible());
            revisado = true;
        });
        // Opens the dialog for colour 1, red, returning when it closes.
        zeplar::frmforpun::Abrir(mesa.entorno, {&tablero}, 1);
        QVERIFY(revisado);
        // After all three boxes each judge has one red level-1 row: 10 writes 0, 7,5 writes -2.5.
        QCOMPARE(Diario(mesa.base), QStringLiteral("nivel2 1 1 2 -0.2, nivel1 1 2 1 -1.3, nivel1 2 2 1 0, "
                                                   "nivel1 3 2 1 -2.5"));
    }

    // Esc keeps what was saved; five judges show five boxes.
    void frmforpunEsc_data() { AgregarMotores(); }
    void frmforpunEsc()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaDialogosFormas mesa(prueba);
        TableroFalso tablero;
        // maxjueces 4 shows five boxes, Puntaje[0] to Puntaje[4].
        tablero.maxjueces = 4;
        tablero.sistema = kSistemaSuma;
        EnDialogo<zeplar::frmforpun>([&](zeplar::frmforpun& d) {
            QVERIFY(d.Puntaje[4]->isVisible());
            Escribir(d.Puntaje[0], QStringLiteral("3.5"));
            // Esc closes the dialog after the first box was saved, and leaves that row in place.
            QTest::keyClick(d.Puntaje[1], Qt::Key_Escape);
        });
        zeplar::frmforpun::Abrir(mesa.entorno, {&tablero}, 2);
        // Colour 2, round 1, and the sum system's -3.5.
        QCOMPARE(Diario(mesa.base), QStringLiteral("nivel1 1 1 2 -3.5"));
    }

    // The level: a stored level preselected (1 for one outside 1 to 3), Aceptar
    // stores the choice, Cancelar and Esc store nothing.
    void frmniveles_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("guardado");
        QTest::addColumn<int>("elegido"); // 0 touches nothing
        QTest::addColumn<int>("tecla");   // 0 Aceptar, 1 Cancelar, 2 Esc
        QTest::addColumn<int>("preseleccion");
        QTest::addColumn<int>("final");
        for (const char* motor : {"Access", "MySql"}) {
            const auto fila = [motor](const char* nombre) -> QTestData& {
                return QTest::addRow("%s, %s", motor, nombre) << QString::fromLatin1(motor);
            };
            fila("accepted untouched") << 2 << 0 << 0 << 2 << 2;
            fila("level 3 chosen") << 1 << 3 << 0 << 1 << 3;
            fila("cancelled") << 1 << 3 << 1 << 1 << 1;
            fila("Esc") << 1 << 2 << 2 << 1 << 1;
            fila("a stored 7 shows 1") << 7 << 0 << 0 << 1 << 1;
            fila("a stored 0 shows 1") << 0 << 0 << 1 << 1 << 0;
        }
    }
    void frmniveles()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, guardado);
        QFETCH(int, elegido);
        QFETCH(int, tecla);
        QFETCH(int, preseleccion);
        QFETCH(int, final);
        MesaDialogosFormas mesa(prueba);
        // Stores the area's level before the dialog reads it; a stored 0 or 7 is outside 1 to 3
        // and preselects level 1.
        mesa.base.Ejecutar(QStringLiteral("update maeare set areniv = ? where arenum = 1"), {guardado});
        TableroFalso tablero;
        EnDialogo<zeplar::frmniveles>([&](zeplar::frmniveles& d) {
            QCOMPARE(d.Nivel[0]->text(), QStringLiteral("1-Titulo 1"));
            QVERIFY(d.Nivel[preseleccion - 1]->isChecked());
            if (elegido > 0)
                d.Nivel[elegido - 1]->click();
            if (tecla == 0)
                d.CmdAceptar->click();
            else if (tecla == 1)
                d.CmdCancelar->click();
            else
                QTest::keyClick(&d, Qt::Key_Escape);
        });
        // Elegir returns true only when Aceptar is clicked.
        QCOMPARE(zeplar::frmniveles::Elegir(mesa.entorno, {&tablero}), tecla == 0);
        // Cancelar and Esc leave the stored value as it was, even an out-of-range 0.
        QCOMPARE(mesa.Valor(QStringLiteral("select areniv from maeare where arenum = 1")).toInt(), final);
    }

    // A level outside 1 to 3 writes nothing.
    void nivelFuera_data() { AgregarMotores(); }
    void nivelFuera()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaDialogosFormas mesa(prueba);
        // Only levels 1 to 3 are written: 4 and 0 return false and leave the stored 2.
        QVERIFY(GrabarNivelDelArea(mesa.base, 1, 2));
        QVERIFY(!GrabarNivelDelArea(mesa.base, 1, 4));
        QVERIFY(!GrabarNivelDelArea(mesa.base, 1, 0));
        QCOMPARE(NivelDelArea(mesa.base, 1), qint16(2));
        // An area with no row reads as level 1.
        QCOMPARE(NivelDelArea(mesa.base, 9), qint16(1)); // no row
    }
};

// QTEST_MAIN builds a QApplication, which the dialogs' widgets need.
QTEST_MAIN(PruebaDialogosFormas)
#include "tst_dialogos_formas.moc"
