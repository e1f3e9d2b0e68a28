/*
 * Tests the forms draw against each database engine: which forms a grade and range offer, what
 * repeated draws can return, what each area remembers, and the draw dialog from opening to
 * accepting. Every test starts with ZEPLAR_BASE_DE_PRUEBA and MesaDialogosFormas, which supply the
 * base, entorno, messenger and texts that SorteoFormas and frmsorteoformas read. The helpers turn
 * forms, draws and ticked list items into strings, so one QCOMPARE can check a whole set.
 */
#include "apoyo_DialogosFormas.h"
#include "common/ParametrosUsuario.h"
#include "forms/SorteoFormas.h"
#include "forms/frmsorteoformas.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <set>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Joins the codes in the order the list gives them, separated by spaces. An empty list gives an
// empty string, which matches the "" columns of the data rows.
QString Codigos(const QList<Forma>& formas)
{
    QStringList codigos;
    for (const Forma& forma : formas)
        codigos << QString::number(forma.codigo);
    return codigos.join(QLatin1Char(' '));
}

// The codes drawn in many draws, in order.
QString Sorteados(const SorteoFormas& sorteo, qint16 graduacion, RangoFormas rango, const QList<qint16>& excluidas)
{
    // The std::set keeps each drawn code once and in ascending order, so the text does not depend
    // on draw order. The comparison relies on 60 draws reaching every candidate. A draw with no
    // result adds nothing, which is why the all-ticked row expects an empty string.
    std::set<int> codigos;
    for (int k = 0; k < 60; ++k)
        if (const std::optional<Forma> forma = sorteo.Sortear(graduacion, rango, excluidas))
            codigos.insert(forma->codigo);
    QStringList texto;
    for (int codigo : codigos)
        texto << QString::number(codigo);
    return texto.join(QLatin1Char(' '));
}

// Texts of the checked items, in list order. The dialog tests join them with commas.
QStringList Marcadas(const QListWidget* lista)
{
    QStringList marcadas;
    for (int k = 0; k < lista->count(); ++k)
        if (lista->item(k)->checkState() == Qt::Checked)
            marcadas << lista->item(k)->text();
    return marcadas;
}

} // namespace

class PruebaSorteoFormas : public QObject {
    Q_OBJECT

private slots:
    // Set once for the whole case, so every dialog and text below is built under the Spanish
    // (Argentina) locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina)); }

    // What the list offers and what a draw may give, on the seeded forms
    // (Kwang-Gae 10, Po-Eun 11 and Ge-Baek 12 are grade 11; Chon-Ji 1 grade 2,
    // Dan-Gun 2 grade 3; Eui-Am 13, Choong-Jang 14, Juche 15 grade 12).
    void sorteo_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("graduacion");
        QTest::addColumn<int>("rango");
        QTest::addColumn<QString>("excluidas");
        QTest::addColumn<QString>("entradas");
        QTest::addColumn<QString>("sorteados");
        // Each row is added once per engine. The fila lambda prefixes the engine to the row tag
        // and fills the first column with it.
        for (const char* motor : {"Access", "MySql"}) {
            const auto fila = [motor](const char* nombre) -> QTestData& {
                return QTest::addRow("%s, %s", motor, nombre) << QString::fromLatin1(motor);
            };
            // Grade 11 with range 1 offers 10, 11 and 12. With 10 and 11 excluded, only 12 is left
            // to draw.
            fila("the grade's forms, two ticked, give the third") << 11 << 1 << "10 11" << "10 11 12" << "12";
            fila("the grade's forms only") << 11 << 1 << "" << "10 11 12" << "10 11 12";
            fila("all forms up to grade 3") << 3 << 0 << "" << "1 2" << "1 2";
            // Range 2 at grade 12 adds the previous grade's form 12 to 13, 14 and 15. With those
            // three excluded, 12 is the only candidate.
            fila("the previous grade's form joins") << 12 << 2 << "13 14 15" << "12 13 14 15" << "12";
            fila("the previous grade's form ticked") << 12 << 2 << "12 13" << "12 13 14 15" << "14 15";
            // Code 0 is listed among the entries, but the draws only ever return 1.
            fila("no previous grade's form") << 2 << 2 << "" << "0 1" << "1";
            fila("all ticked draw nothing") << 11 << 1 << "10 11 12" << "10 11 12" << "";
        }
    }
    void sorteo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, graduacion);
        QFETCH(int, rango);
        QFETCH(QString, excluidas);
        QFETCH(QString, entradas);
        QFETCH(QString, sorteados);
        MesaDialogosFormas mesa(prueba);
        SorteoFormas sorteo(mesa.base, 1);
        QList<qint16> fuera;
        // SkipEmptyParts turns an empty column into an empty exclusion list instead of a single
        // code 0.
        for (const QString& codigo : excluidas.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            fuera << qint16(codigo.toInt());
        QCOMPARE(Codigos(sorteo.Entradas(qint16(graduacion), RangoFormas(rango))), entradas);
        QCOMPARE(Sorteados(sorteo, qint16(graduacion), RangoFormas(rango), fuera), sorteados);
    }

    // Each area remembers its own grade and range, whatever the station; the
    // area's form; renaming.
    void recuerdosYNombres_data() { AgregarMotores(); }
    void recuerdosYNombres()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaDialogosFormas mesa(prueba);
        SorteoFormas area1(mesa.base, 1);
        SorteoFormas area2(mesa.base, 2);
        // With nothing stored yet, an area reads grade 11 and range Todas.
        QCOMPARE(area1.GraduacionRecordada(), qint16(11));
        QCOMPARE(area1.RangoRecordado(), RangoFormas::Todas);
        area1.RecordarGraduacion(5);
        area1.RecordarRango(RangoFormas::Anterior);
        area2.RecordarGraduacion(7);
        QCOMPARE(area1.GraduacionRecordada(), qint16(5));
        QCOMPARE(area1.RangoRecordado(), RangoFormas::Anterior);
        QCOMPARE(area2.GraduacionRecordada(), qint16(7));
        QCOMPARE(area2.RangoRecordado(), RangoFormas::Todas);
        QCOMPARE(mesa.Valor(QStringLiteral("select tmpusr from movtemp where tmpkey = ?"),
                            {QStringLiteral("Ultima graduacion area 2")}).toInt(), 2);
        // Storing 5 directly as area 1's range makes RangoRecordado read Todas again, so a stored
        // 5 is not taken as a range.
        GrabarParametroUsuario(mesa.base, 1, QStringLiteral("Ultima categoria area 1"), 5);
        QCOMPARE(area1.RangoRecordado(), RangoFormas::Todas);

        area1.GuardarForma(14);
        QCOMPARE(area1.FormaActual(), qint16(14));
        // Area 2 has no stored form, so FormaActual falls back to 1.
        QCOMPARE(area2.FormaActual(), qint16(1)); // no row for area 2

        QVERIFY(area1.Renombrar(3, QStringLiteral("O'Neill")));
        // A blank name is refused, and so is a 21-character one. Only the first rename reaches the
        // table, as the select below shows.
        QVERIFY(!area1.Renombrar(3, QStringLiteral("  ")));
        QVERIFY(!area1.Renombrar(3, QString(21, QLatin1Char('x'))));
        QCOMPARE(mesa.Valor(QStringLiteral("select fornom from formas where forcod = 3")).toString(),
                 QStringLiteral("O'Neill"));
    }

    // The window: the second round ticks the first round's form; choosing and
    // accepting stores the form and shows it on the scoreboard on screen.
    void ventana_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("enPantalla");
        QTest::addColumn<int>("rondas");
        QTest::addColumn<QString>("marcadas");
        for (const char* motor : {"Access", "MySql"}) {
            const auto fila = [motor](const char* nombre) -> QTestData& {
                return QTest::addRow("%s, %s", motor, nombre) << QString::fromLatin1(motor);
            };
            fila("second of two rounds") << true << 2 << "Po-Eun";
            fila("one round") << true << 1 << "";
            fila("scoreboard not on screen") << false << 2 << "";
        }
    }
    void ventana()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, enPantalla);
        QFETCH(int, rondas);
        QFETCH(QString, marcadas);
        MesaDialogosFormas mesa(prueba);
        // Area 1's stored form becomes 11 (Po-Eun, grade 11 in the seed list). The dialog
        // therefore opens on grade 11 and, in the second of two rounds, ticks Po-Eun.
        mesa.base.Ejecutar(QStringLiteral("update maeare set arefde = 11 where arenum = 1"));
        GrabarParametroUsuario(mesa.base, 1, QStringLiteral("Ultima categoria area 1"), 1);
        TableroFalso tablero;
        tablero.enPantalla = enPantalla;
        // Round 2 is only the second round when rondas is 2. With one round nothing is ticked.
        tablero.ronda = 2;
        tablero.rondas = qint16(rondas);
        bool aceptada = false;
        // These checks run inside the dialog that Abrir opens below, and they must finish with
        // Aceptar for that call to return.
        EnDialogo<frmsorteoformas>([&](frmsorteoformas& d) {
            QCOMPARE(d.Graduaciones->currentData().toInt(), 11);
            QVERIFY(d.Categ[1]->isChecked());
            QVERIFY(d.Opcion[0]->isChecked());
            QCOMPARE(Marcadas(d.Formas).join(QLatin1Char(',')), marcadas);
            // Choose Ge-Baek.
            d.Opcion[1]->click();
            QCOMPARE(d.Sortear->text(), QStringLiteral("Seleccionar"));
            QVERIFY(Marcadas(d.Formas).isEmpty());
            // Item 0 is Todas, so item 3 is Ge-Baek.
            d.Formas->item(3)->setCheckState(Qt::Checked);
            d.Sortear->click();
            QCOMPARE(d.Resultado->text(), QStringLiteral("Ge-Baek"));
            d.Aceptar->click();
        });
        aceptada = frmsorteoformas::Abrir(mesa.entorno, {&tablero});
        // Acceptance reports true only when the scoreboard is on screen. The chosen form 12 is
        // stored either way, as the last check shows.
        QCOMPARE(aceptada, enPantalla);
        QCOMPARE(tablero.formas, enPantalla ? QStringList{QStringLiteral("Ge-Baek")} : QStringList{});
        QCOMPARE(mesa.Valor(QStringLiteral("select arefde from maeare where arenum = 1")).toInt(), 12);
    }

    // What changes nothing: "Elegir" with only "Todas" ticked, Aceptar without
    // a result, a draw without candidates, a rename cancelled or refused.
    void sinCambios_data() { AgregarMotores(); }
    void sinCambios()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaDialogosFormas mesa(prueba);
        // Form 4 puts area 1 on a grade whose list has four items, Todas included, so ticking
        // Todas ticks four.
        mesa.base.Ejecutar(QStringLiteral("update maeare set arefde = 4 where arenum = 1"));
        GrabarParametroUsuario(mesa.base, 1, QStringLiteral("Ultima categoria area 1"), 1);
        TableroFalso tablero;
        EnDialogo<frmsorteoformas>([&](frmsorteoformas& d) {
            // Aceptar with no result leaves the dialog open instead of closing it.
            d.Aceptar->click(); // nothing drawn yet: a beep
            QVERIFY(d.isVisible());
            // "Todas" ticks every form; all left out, the draw finds none.
            d.Formas->item(0)->setCheckState(Qt::Checked);
            QCOMPARE(Marcadas(d.Formas).size(), 4);
            d.Sortear->click();
            QVERIFY(!d.HaySorteo());
            QVERIFY(d.Resultado->text().isEmpty());
            // In choose mode, unticking and reticking Todas ticks everything. Sortear then shows
            // the SeleccionarForma message exactly once and draws nothing.
            d.Opcion[1]->click();
            d.Formas->item(0)->setCheckState(Qt::Unchecked);
            d.Formas->item(0)->setCheckState(Qt::Checked);
            d.Sortear->click();
            QCOMPARE(mesa.mensajero.mostrados.size(), 1);
            QCOMPARE(mesa.mensajero.mostrados[0].texto, mesa.textos.TraerTexto(QStringLiteral("Generic"),
                                                                                QStringLiteral("SeleccionarForma")));
            QVERIFY(!d.HaySorteo());
            // Renaming: cancelled, then an apostrophe.
            d.Opcion[2]->click();
            d.Formas->item(0)->setCheckState(Qt::Unchecked);
            d.Formas->item(2)->setCheckState(Qt::Checked);
            // preguntar stands in for the rename prompt. Returning nullopt is a cancel, so Po-Eun
            // keeps its name.
            d.preguntar = [](const QString&, const QString&) { return std::nullopt; };
            d.Sortear->click();
            QCOMPARE(d.Formas->item(2)->text(), QStringLiteral("Po-Eun"));
            d.preguntar = [](const QString&, const QString&) { return QStringLiteral("Po'Eun"); };
            d.Sortear->click();
            QCOMPARE(d.Formas->item(2)->text(), QStringLiteral("Po'Eun"));
            d.Cancelar->click();
        });
        // Cancelar makes Abrir return false. The scoreboard gets no form and the stored form stays
        // 4.
        QVERIFY(!frmsorteoformas::Abrir(mesa.entorno, {&tablero}));
        QVERIFY(tablero.formas.isEmpty());
        QCOMPARE(mesa.Valor(QStringLiteral("select arefde from maeare where arenum = 1")).toInt(), 4);
    }
};

// QTEST_MAIN is used here because the dialog's widgets need an application object.
QTEST_MAIN(PruebaSorteoFormas)
#include "tst_sorteo_formas.moc"
