/*
 * Drives the category editor, for both kinds, and the modality editor as a user would, typing into
 * widgets and clicking buttons. Each test then checks the rows written to maecdc, maecdf and
 * maemod and the last message the test messenger recorded. Abrir sets the session's modify flag
 * before building the editor, then sets Registro before showing it; each editor deletes itself on
 * close. Data-driven slots repeat every case for both engines and both category kinds, and answers
 * queued in the messenger decide each Yes/No question.
 */
#include "apoyo_Catalogos.h"
#include "catalogues/EditorCategoria.h"
#include "catalogues/frmmodabm.h"
#include "ui/CuadroTexto.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// An editor as its list opens it (shown here without waiting for it).
template <class Editor, typename... Argumentos>
Editor* Abrir(Catalogos& c, qint32 registro, Argumentos... argumentos)
{
    // -1 for an existing record and 0 for a new one; the tests expect it back at 0 after OK or
    // close.
    c.sesion.ModoModificacion = registro > 0 ? -1 : 0;
    auto* editor = new Editor(c.entorno, argumentos...);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // Registro is assigned after construction but before show, so the editor's mode is read from
    // the flag alone.
    editor->Registro = registro;
    editor->show();
    return editor;
}

QString UltimoMensaje(const MensajeroDePrueba& mensajero)
{
    // Returns an empty string when nothing was shown, so a comparison never calls last() on an
    // empty list.
    return mensajero.mostrados.isEmpty() ? QString() : mensajero.mostrados.last().texto;
}

void Elegir(QComboBox* lista, int dato)
{
    // Selects by item data, not text; data no entry holds gives index -1, which clears the
    // selection.
    lista->setCurrentIndex(lista->findData(dato));
}

} // namespace

class PruebaEditores : public QObject {
    Q_OBJECT

private slots:
    // US English makes stored weights show with a point, such as 40.5.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // A new sparring category: the proposed code shown and not typed, the
    // defaults, the generated name, an empty name refused, and the row added
    // under its auto-number's code.
    void altaLucha_data() { AgregarMotores(); }
    void altaLucha()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        // This age category, 12 to 14, supplies the "CADETES 12 A 14 AÑOS" prefix once the ages
        // are typed.
        c.base.Ejecutar(QStringLiteral("insert into maecat (catnom, catini, catfin) values ('CADETES', 12, 14)"));
        auto* editor = Abrir<EditorCategoria>(c, 0, TipoCategoria::Lucha);
        QCOMPARE(editor->windowTitle(), QStringLiteral("Categoría de Lucha"));
        QCOMPARE(editor->Modo(), QLatin1Char('A'));
        // The proposed code is 1 on an empty table and is shown read-only.
        QCOMPARE(editor->Codigo->text(), QStringLiteral("1"));
        QVERIFY(editor->Codigo->isReadOnly());
        QCOMPARE(editor->Sexo->count(), 3);
        QCOMPARE(editor->Sexo->itemText(2), QStringLiteral("Ambos sexos"));
        QCOMPARE(editor->Sexo->currentText(), QStringLiteral("Masculino"));
        QCOMPARE(editor->Gra1->currentText(), QStringLiteral("Blanco"));
        QCOMPARE(editor->Gra2->currentText(), QStringLiteral("Noveno Dan"));
        QCOMPARE(QStringList({editor->Edad1->text(), editor->Edad2->text(), editor->Pes1->text(), editor->Pes2->text()}),
                 QStringList({"0", "99", "0", "999"}));

        editor->GenerarNombre();
        // With default ages, grades and weights the generator yields only the sex and two blanks.
        QCOMPARE(editor->Nombre->text(), QStringLiteral("Masculino  "));
        editor->Edad1->setText(QStringLiteral("12"));
        editor->Edad2->setText(QStringLiteral("14"));
        Elegir(editor->Gra1, 3);
        Elegir(editor->Gra2, 5);
        editor->Pes1->setText(QStringLiteral("40"));
        // A comma is accepted: the name keeps "45,5" and the row stores 45.5.
        editor->Pes2->setText(QStringLiteral("45,5"));
        editor->Generar->click();
        // Grades 3 and 5 show as Amarillo and Verde.
        QCOMPARE(editor->Nombre->text(),
                 QStringLiteral("CADETES 12 A 14 AÑOS  Masculino Amarillo A Verde DE 40 A 45,5 KG"));

        // A name of blanks only is refused: the window stays open and nothing is written.
        editor->Nombre->setText(QStringLiteral("   "));
        editor->Aceptar->click();
        QCOMPARE(UltimoMensaje(c.mensajero), QStringLiteral("Escriba un nombre válido."));
        QVERIFY(editor->isVisible());
        QCOMPARE(c.Contar(QStringLiteral("maecdc")), 0);

        // Another station adds first: this one still adds, under the next code.
        c.AgregarLucha(QStringLiteral("FEMENINO"), 1, 19, 0, 99, 0, 999, QStringLiteral("Primera"));
        // Although 1 was proposed, the row takes code 2 because Primera took 1. The name is
        // trimmed, and the apostrophe is stored as typed.
        editor->Nombre->setText(QStringLiteral(" O'Neill "));
        editor->Aceptar->click();
        QVERIFY(!editor->isVisible());
        QCOMPARE(c.sesion.ModoModificacion, qint16(0));
        // A new row gets Pro N, Grp 0 and Suma 0.
        QCOMPARE(c.Filas(QStringLiteral("select cdccod, cdcsex, cdcgr1, cdcgr2, cdced1, cdced2, cdcpe1, cdcpe2, cdcpro, "
                                        "cdcgrp, cdcsum, cdcnom from maecdc where cdccod = 2")),
                 QStringList({"2|Masculino|3|5|12|14|40|45.5|N|0|0|O'Neill"}));
    }

    // Modify mode loads the row and writes it back over its code with its
    // Pro, Grp and Suma; a row deleted meanwhile, or never found, is refused
    // with a message and the window keeps its values.
    void modificarLucha_data() { AgregarMotores(); }
    void modificarLucha()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        // The helper's row carries Pro S, Grp 3 and Suma 5, which modify must keep.
        const qint32 codigo = c.AgregarLucha(QStringLiteral("FEMENINO"), 3, 5, 12, 14, 40.5, 45, QStringLiteral("Vieja"));
        auto* editor = Abrir<EditorCategoria>(c, codigo, TipoCategoria::Lucha);
        QCOMPARE(editor->Modo(), QLatin1Char('M'));
        QCOMPARE(editor->Codigo->text(), QString::number(codigo));
        QCOMPARE(editor->Sexo->currentText(), QStringLiteral("Femenino"));
        QCOMPARE(editor->Gra1->currentData().toInt(), 3);
        QCOMPARE(editor->Pes1->text(), QStringLiteral("40.5"));
        QCOMPARE(editor->Nombre->text(), QStringLiteral("Vieja"));
        editor->Nombre->setText(QStringLiteral("Nueva"));
        editor->Aceptar->click();
        QVERIFY(!editor->isVisible());
        QCOMPARE(c.Filas(QStringLiteral("select cdccod, cdcpro, cdcgrp, cdcsum, cdcnom from maecdc")),
                 QStringList({QStringLiteral("%1|S|3|5|Nueva").arg(codigo)}));

        // The row is deleted after the editor has loaded it.
        editor = Abrir<EditorCategoria>(c, codigo, TipoCategoria::Lucha);
        c.base.Ejecutar(QStringLiteral("delete from maecdc"));
        editor->Nombre->setText(QStringLiteral("Otra"));
        editor->Aceptar->click();
        // The refusal keeps the window open with the typed name, and nothing is reinserted.
        QCOMPARE(UltimoMensaje(c.mensajero), QStringLiteral("El registro ya no existe: otra estación lo eliminó."));
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->Nombre->text(), QStringLiteral("Otra"));
        QCOMPARE(c.Contar(QStringLiteral("maecdc")), 0);
        // Closing without saving also resets the modify flag to 0.
        editor->close();
        QCOMPARE(c.sesion.ModoModificacion, qint16(0));

        // Opening a code that no longer exists stays in modify mode, with an empty code and no sex
        // selected; OK is refused with the same message.
        editor = Abrir<EditorCategoria>(c, codigo, TipoCategoria::Lucha);
        QCOMPARE(editor->Modo(), QLatin1Char('M'));
        QCOMPARE(editor->Codigo->text(), QString());
        QCOMPARE(editor->Sexo->currentIndex(), -1);
        editor->Nombre->setText(QStringLiteral("Otra"));
        c.mensajero.mostrados.clear();
        editor->Aceptar->click();
        QCOMPARE(UltimoMensaje(c.mensajero), QStringLiteral("El registro ya no existe: otra estación lo eliminó."));
        QCOMPARE(c.Contar(QStringLiteral("maecdc")), 0);
        // Escape closes the editor.
        QTest::keyClick(editor->Nombre, Qt::Key_Escape);
        QVERIFY(!editor->isVisible());
    }

    // A stored sex that no entry of the list holds (an imported "M", a manual
    // bracket's mark) shows as stored and OK in modify mode keeps it; one the
    // list holds in another case shows and is saved as the list writes it; the
    // operator's choice replaces it. Both editors.
    void sexoGuardado_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("formas");
        QTest::addColumn<QString>("guardado");
        QTest::addColumn<int>("elegido"); // the entry chosen before OK; -1 none
        QTest::addColumn<QString>("mostrado");
        QTest::addColumn<QString>("grabado");
        for (const char* motor : {"Access", "MySql"})
            for (const bool formas : {false, true}) {
                const auto fila = [&](const char* caso) -> QTestData& {
                    return QTest::addRow("%s, %s, %s", motor, formas ? "forms" : "sparring", caso)
                           << QString::fromLatin1(motor) << formas;
                };
                // A stored value outside the list is shown and saved as stored. Choosing entry 0
                // replaces "F" with "Masculino".
                fila("M") << "M" << -1 << "M" << "M";
                fila("F, then Masculino chosen") << "F" << 0 << "F" << "Masculino";
                fila("manual bracket") << "LLAVE MANUAL" << -1 << "LLAVE MANUAL" << "LLAVE MANUAL";
                // "femenino" matches the list entry regardless of case and is shown and saved as
                // "Femenino".
                fila("other case") << "femenino" << -1 << "Femenino" << "Femenino";
                fila("empty") << "" << -1 << "" << "";
            }
    }
    void sexoGuardado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, formas);
        QFETCH(QString, guardado);
        QFETCH(int, elegido);
        QFETCH(QString, mostrado);
        QFETCH(QString, grabado);
        Catalogos c(prueba);
        const qint32 codigo = formas ? c.AgregarFormas(guardado, 3, 5, 12, 14, QStringLiteral("Una"))
                                     : c.AgregarLucha(guardado, 3, 5, 12, 14, 40, 45, QStringLiteral("Una"));
        auto* editor = Abrir<EditorCategoria>(c, codigo, formas ? TipoCategoria::Formas : TipoCategoria::Lucha);
        QCOMPARE(editor->Modo(), QLatin1Char('M'));
        QCOMPARE(editor->Sexo->currentText(), mostrado);
        if (elegido >= 0)
            editor->Sexo->setCurrentIndex(elegido);
        editor->Aceptar->click();
        QVERIFY(!editor->isVisible());
        const QString prefijo = formas ? QStringLiteral("cdf") : QStringLiteral("cdc");
        // The prefix picks both the column names and the table: cdc and maecdc for sparring, cdf
        // and maecdf for forms.
        QCOMPARE(c.Filas(QStringLiteral("select %1sex, %1gr1, %1gr2, %1nom from mae%1").arg(prefijo)),
                 QStringList({grabado + QStringLiteral("|3|5|Una")}));
    }

    // A stored grade code that no entry of its list holds (a category imported
    // with a code the grade table lacks) shows as its code and OK in modify
    // mode keeps it; choosing an entry replaces it; no grade stays 0. Both
    // lists of both editors.
    void gradoGuardado_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("formas");
        QTest::addColumn<int>("grado1");
        QTest::addColumn<int>("grado2");
        QTest::addColumn<int>("elegido1"); // the first grade chosen before OK; 0 none
        QTest::addColumn<QString>("mostrados");
        QTest::addColumn<QString>("grabados");
        for (const char* motor : {"Access", "MySql"})
            for (const bool formas : {false, true}) {
                const auto fila = [&](const char* caso) -> QTestData& {
                    return QTest::addRow("%s, %s, %s", motor, formas ? "forms" : "sparring", caso)
                           << QString::fromLatin1(motor) << formas;
                };
                // 25 has no entry, so it shows as its code; 5 shows as Verde. Both are saved
                // unchanged.
                fila("first unlisted") << 25 << 5 << 0 << "25|Verde" << "25|5";
                fila("last unlisted") << 3 << 40 << 0 << "Amarillo|40" << "3|40";
                // Choosing grade 1 replaces the 25, and the unlisted -2 is kept.
                fila("both unlisted, first chosen") << 25 << -2 << 1 << "25|-2" << "1|-2";
                // Grade 0 shows empty text in both lists and is saved as 0.
                fila("none") << 0 << 0 << 0 << "|" << "0|0";
            }
    }
    void gradoGuardado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, formas);
        QFETCH(int, grado1);
        QFETCH(int, grado2);
        QFETCH(int, elegido1);
        QFETCH(QString, mostrados);
        QFETCH(QString, grabados);
        Catalogos c(prueba);
        const QString sexo = QStringLiteral("FEMENINO");
        const qint32 codigo = formas ? c.AgregarFormas(sexo, grado1, grado2, 12, 14, QStringLiteral("Una"))
                                     : c.AgregarLucha(sexo, grado1, grado2, 12, 14, 40, 45, QStringLiteral("Una"));
        auto* editor = Abrir<EditorCategoria>(c, codigo, formas ? TipoCategoria::Formas : TipoCategoria::Lucha);
        QCOMPARE(editor->Gra1->currentText() + QLatin1Char('|') + editor->Gra2->currentText(), mostrados);
        if (elegido1 != 0)
            Elegir(editor->Gra1, elegido1);
        editor->Aceptar->click();
        QVERIFY(!editor->isVisible());
        const QString prefijo = formas ? QStringLiteral("cdf") : QStringLiteral("cdc");
        // The stored "FEMENINO" matches the list's entry regardless of case, so every case expects
        // it saved as "Femenino".
        QCOMPARE(c.Filas(QStringLiteral("select %1sex, %1gr1, %1gr2, %1ed1, %1ed2, %1nom from mae%1").arg(prefijo)),
                 QStringList({QStringLiteral("Femenino|%1|12|14|Una").arg(grabados)}));
    }

    // The forms editor: ages 1 to 99, the double-click proposal, the generator
    // without weights; the title band empties the table only after Yes.
    void formas_data() { AgregarMotores(); }
    void formas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        // One existing forms category makes the proposed code 2.
        c.AgregarFormas(QStringLiteral("FEMENINO"), 1, 19, 1, 99, QStringLiteral("Una"));
        auto* editor = Abrir<EditorCategoria>(c, 0, TipoCategoria::Formas);
        QCOMPARE(editor->Codigo->text(), QStringLiteral("2"));
        // The forms editor has no weight fields, so Pes1 is null.
        QVERIFY(!editor->Pes1);
        QCOMPARE(editor->Edad1->text(), QStringLiteral("1"));
        QCOMPARE(editor->Edad2->text(), QStringLiteral("99"));
        editor->Sexo->setCurrentIndex(1);
        // Index 1 is Femenino. A double-click on the name gives a proposal different from what
        // Generar yields for the same values.
        QTest::mouseDClick(editor->Nombre, Qt::LeftButton);
        QCOMPARE(editor->Nombre->text(), QStringLiteral("FORMAS Femenino Blanco 1 A 99 AÑOS"));
        editor->Generar->click();
        QCOMPARE(editor->Nombre->text(), QStringLiteral("Femenino  "));
        editor->Edad1->setText(QStringLiteral("12"));
        editor->Edad2->setText(QStringLiteral("13"));
        Elegir(editor->Gra2, 18);
        editor->Generar->click();
        // The generated name ends in a blank, and the row at the end is stored without it.
        QCOMPARE(editor->Nombre->text(),
                 QStringLiteral("Infantiles E 12 Y 13 AÑOS 12 A 13 AÑOS  Femenino Blanco A Octavo Dan "));

        // With No queued, the right-click asks its question and keeps the existing row.
        c.mensajero.respuestas = {Respuesta::No};
        QTest::mousePress(editor->Titulo, Qt::RightButton);
        QCOMPARE(UltimoMensaje(c.mensajero), QStringLiteral("¿Desea eliminar todas las categorías de formas?"));
        QCOMPARE(c.Contar(QStringLiteral("maecdf")), 1);
        // With Yes, maecdf is emptied and the editor stays open.
        c.mensajero.respuestas = {Respuesta::Si};
        QTest::mousePress(editor->Titulo, Qt::RightButton);
        QCOMPARE(c.Contar(QStringLiteral("maecdf")), 0);
        QVERIFY(editor->isVisible());
        // The field still proposed 2, but the row is saved as code 1 because the table is now
        // empty.
        editor->Aceptar->click();
        QCOMPARE(c.Filas(QStringLiteral("select cdfcod, cdfed1, cdfed2, cdfnom from maecdf")),
                 QStringList({"1|12|13|Infantiles E 12 Y 13 AÑOS 12 A 13 AÑOS  Femenino Blanco A Octavo Dan"}));
    }

    // The modality editor: its lists, a new modality's defaults and proposed
    // code, 1:30 saved as 1 and 30, a loaded modality (empty golden point off),
    // a round count no entry holds refused, the title band leaving the four
    // default modalities.
    void modalidad_data() { AgregarMotores(); }
    void modalidad()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        auto* editor = Abrir<frmmodabm>(c, 0);
        // Code 5 follows the four default modalities, and the name accepts at most 30 characters.
        QCOMPARE(editor->Codigo->text(), QStringLiteral("5"));
        QCOMPARE(editor->Nombre->maxLength(), 30);
        // Two round counts, ten minute values and seconds 0 to 59.
        QCOMPARE(editor->Rounds->count(), 2);
        QCOMPARE(editor->MinR->count(), 10);
        QCOMPARE(editor->SegR->count(), 60);
        QCOMPARE(editor->SegR->itemText(59), QStringLiteral("59"));
        QCOMPARE(QStringList({editor->Rounds->currentText(), editor->MinR->currentText(), editor->SegF->currentText()}),
                 QStringList({"1", "00", "00"}));
        QVERIFY(!editor->Puntodeoro->isChecked());
        editor->Nombre->setText(QStringLiteral("O'Neill"));
        Elegir(editor->MinR, 1);
        // 1:30 per round is saved as 1 and 30 in separate columns.
        Elegir(editor->SegR, 30);
        Elegir(editor->SegD, 45);
        Elegir(editor->MinE, 2);
        editor->Puntodeoro->setChecked(true);
        editor->Aceptar->click();
        QVERIFY(!editor->isVisible());
        QCOMPARE(c.Filas(QStringLiteral("select * from maemod where modcod = 5")),
                 QStringList({"5|O'Neill|1|1|30|0|45|2|0|1|1|0|0|0|0"}));

        // 3 rounds is not in the two-entry list, so Rounds loads with no selection and OK is
        // refused.
        c.base.Ejecutar(QStringLiteral("update maemod set modrnd = 3 where modcod = 1"));
        editor = Abrir<frmmodabm>(c, 1);
        QCOMPARE(editor->Nombre->text(), QStringLiteral("Danes"));
        QCOMPARE(editor->Rounds->currentIndex(), -1);
        // Loaded minutes and seconds show as two digits.
        QCOMPARE(QStringList({editor->MinR->currentText(), editor->SegD->currentText(), editor->MinE->currentText(),
                              editor->RoundsF->currentText(), editor->MinF->currentText(), editor->SegF->currentText()}),
                 QStringList({"02", "30", "01", "2", "01", "30"}));
        QVERIFY(!editor->Puntodeoro->isChecked());
        editor->Aceptar->click();
        QCOMPARE(UltimoMensaje(c.mensajero), QStringLiteral("Elija la cantidad de rounds."));
        QVERIFY(editor->isVisible());
        Elegir(editor->Rounds, 2);
        editor->Aceptar->click();
        // Once 2 rounds are chosen the row is saved; the empty golden point is written as 0, and
        // the final's rest keeps 0 and 30.
        QCOMPARE(c.Filas(QStringLiteral("select modrnd, modoro, modmdf, modsdf from maemod where modcod = 1")),
                 QStringList({"2|0|0|30"}));

        editor = Abrir<frmmodabm>(c, 0);
        c.mensajero.respuestas = {Respuesta::Si};
        // With Yes queued, the title band removes the added modality and leaves the four defaults.
        QTest::mousePress(editor->Titulo, Qt::RightButton);
        QCOMPARE(c.Contar(QStringLiteral("maemod")), 4);
        editor->close();
        editor = Abrir<frmmodabm>(c, 0);
        // With only the defaults left, the proposed code is 5 again.
        QCOMPARE(editor->Codigo->text(), QStringLiteral("5"));
    }
};

// QTEST_MAIN creates the application; the .moc include is needed because the Q_OBJECT class lives
// in this .cpp.
QTEST_MAIN(PruebaEditores)
#include "tst_editores.moc"
