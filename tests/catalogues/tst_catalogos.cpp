/*
 * Tests the catalogue windows and the list models behind them: category descriptions, modality
 * formatting, copy and paste, delete and delete all, menus, editors, moving by keys and the
 * printed list. Most tests build a test database per engine from AgregarMotores and put a
 * Catalogos station on it. They open windows with Abrir and drive them through Ejecutar using menu
 * entry numbers. They then check the grid, the tables through SQL and the messages the test
 * messenger recorded. Answers to the window's questions are queued in mensajero.respuestas before
 * the step that asks.
 */
#include "apoyo_Catalogos.h"
#include "catalogues/Catalogos.h"
#include "catalogues/EdicionModalidades.h"
#include "catalogues/EditorCategoria.h"
#include "catalogues/ListadoCategorias.h"
#include "catalogues/VentanaCatalogo.h"
#include "common/Carpetas.h"
#include "ui/CuadroTexto.h"
#include "ui/Grilla.h"
#include "ui/ReporteVista.h"
#include "ui/Unidades.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QPushButton>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Reads each grid row except row 0, the title row, as the texts of all its columns, so a grid with
// only its title gives an empty list.
QList<QStringList> Celdas(const Grilla& grilla)
{
    QList<QStringList> filas;
    for (int fila = 1; fila < grilla.Rows(); ++fila) {
        QStringList celdas;
        for (int columna = 0; columna < grilla.Cols(); ++columna)
            celdas << grilla.TextMatrix(fila, columna);
        filas << celdas;
    }
    return filas;
}

// The window is shown as its own top-level widget and deletes itself on close, so the station's
// destructor, which closes every top-level widget and flushes deferred deletes, disposes of it.
VentanaCatalogo* Abrir(Catalogos& c, const DescripcionCatalogo& catalogo)
{
    auto* ventana = new VentanaCatalogo(c.entorno, catalogo);
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->show();
    return ventana;
}

// Gives an empty string when nothing was shown, so a comparison fails plainly instead of calling
// last() on an empty list.
QString UltimoMensaje(const MensajeroDePrueba& mensajero)
{
    return mensajero.mostrados.isEmpty() ? QString() : mensajero.mostrados.last().texto;
}

// The description expected for the nameless sparring category that descripciones adds first, with
// its grades, ages, sex and weight limit in kg.
const QString kDescripcion = QStringLiteral("Adultos 18 A 35 AÑOS MASCULINO DANES HASTA 58 KG");

} // namespace

// carpeta_ lives as long as the test object, so the program folder set in initTestCase exists
// through every test and is removed after the last.
class PruebaCatalogos : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta_;

private slots:
    void initTestCase()
    {
        // Fixes the default locale so formatted values do not depend on the machine running the
        // tests.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Set before any program path is built, so the Reportes folder created next lies inside
        // the temporary folder.
        qputenv("ZEPLAR_HOME", carpeta_.path().toUtf8());
        QVERIFY(QDir().mkpath(RutaPrograma(QStringLiteral("Reportes"))));
        // QFINDTESTDATA finds the shipped templates relative to this source; listado needs the
        // sparring one to render its PDF.
        for (const char* plantilla : {"lstmaecdc.json", "lstmaecdf.json"})
            QVERIFY(QFile::copy(QFINDTESTDATA(QStringLiteral("../../data/Reportes/") + QLatin1String(plantilla)),
                                RutaPrograma(QStringLiteral("Reportes/") + QLatin1String(plantilla))));
    }

    // A sparring category without a name shows its description, which the same
    // load stores exactly; a forms category shows it and stays blank; codes of
    // 0 or less are never listed.
    void descripciones_data() { AgregarMotores(); }
    void descripciones()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        c.AgregarLucha(QStringLiteral("MASCULINO"), 11, 19, 18, 35, 0, 58);
        c.AgregarLucha(QStringLiteral("FEMENINO"), 1, 19, 0, 99, 0, 999, QStringLiteral("  Con nombre  "));
        // Moves the second category's code to -1, so the list must skip it; the third insert then
        // shows as code 3.
        c.base.Ejecutar(QStringLiteral("update maecdc set cdccod = -1 where cdccod = 2"));
        c.AgregarLucha(QStringLiteral("FEMENINO"), 1, 19, 0, 99, 0, 999, QStringLiteral("  Con nombre  "));
        // A name of one space counts as blank: the list shows the description, yet the stored name
        // stays a single space.
        c.AgregarFormas(QStringLiteral("FEMENINO"), 5, 8, 13, 14, QStringLiteral(" "));

        ListaCatalogo lucha(c.base, c.textos, CatalogoCategoriasLucha());
        const QList<QStringList> esperadas{{"1", kDescripcion}, {"3", "  Con nombre  "}};
        // The first load builds code 1's description in kg and writes it to cdcnom; the padded
        // name of code 3 is kept as typed.
        QCOMPARE(lucha.Cargar(QStringLiteral("kg")), esperadas);
        QCOMPARE(c.Filas(QStringLiteral("select cdcnom from maecdc where cdccod = 1")), QStringList({kDescripcion}));
        // The next load reads the stored name, whatever the unit now.
        QCOMPARE(lucha.Cargar(QStringLiteral("lb")), esperadas);

        ListaCatalogo formas(c.base, c.textos, CatalogoCategoriasFormas());
        QCOMPARE(formas.Cargar(QStringLiteral("kg")),
                 QList<QStringList>({{"1", "Verde A Azul punta roja  13 A 14 AÑOS FEMENINO"}}));
        QCOMPARE(c.Filas(QStringLiteral("select cdfnom from maecdf")), QStringList({" "}));
    }

    // The modality grid: times as mm:ss, the rest under "Descanso" and the
    // tie-break under "desempate", the golden point "Sí" only for "1".
    void modalidades_data() { AgregarMotores(); }
    void modalidades()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        // Only modality 2 has "1" in modoro; modality 3's "x" must still show as "No".
        c.base.Ejecutar(QStringLiteral("update maemod set modoro = '1' where modcod = 2"));
        c.base.Ejecutar(QStringLiteral("update maemod set modoro = 'x' where modcod = 3"));
        // Gives modality 4 a rest of 0:45 and a tie-break of 1:05, to check that minutes and
        // seconds are both padded to two digits.
        c.base.Ejecutar(QStringLiteral("update maemod set modmind = 0, modsegd = 45, modmine = 1, modsege = 5 "
                                       "where modcod = 4"));
        // No unit is passed, since modalities carry no weights.
        const QList<QStringList> filas = ListaCatalogo(c.base, c.textos, CatalogoModalidades()).Cargar(QString());
        QCOMPARE(filas.size(), 4);
        QCOMPARE(filas.at(0), QStringList({"1", "Danes", "1", "02:00", "00:30", "01:00", "No", "2", "01:30"}));
        QCOMPARE(filas.at(1).at(6), QStringLiteral("Sí"));
        QCOMPARE(filas.at(2).at(6), QStringLiteral("No"));
        QCOMPARE(filas.at(3).mid(3, 3), QStringList({"02:00", "00:45", "01:05"}));
        // A negative minute keeps its sign ahead of the padded value: -1 and 7 give "-01:07".
        QCOMPARE(MinutosSegundos(-1, 7), QStringLiteral("-01:07"));
    }

    // Copy and two pastes add two rows with the copied values (a sparring
    // category without weights nor cdcorg); paste before a copy does nothing;
    // delete all leaves no categories and the 4 default modalities.
    void copiarPegarYEliminarTodo_data() { AgregarMotores(); }
    void copiarPegarYEliminarTodo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        c.AgregarLucha(QStringLiteral("FEMENINO"), 3, 5, 12, 14, 40, 45, QStringLiteral("O'Neill"));
        c.AgregarFormas(QStringLiteral("FEMENINO"), 3, 5, 12, 14, QStringLiteral("Formas"));
        VentanaCatalogo* lista = Abrir(c, CatalogoCategoriasLucha());
        // Entry 24 is Paste; before any copy it adds nothing, so the count stays 1.
        lista->Ejecutar(24);
        QCOMPARE(c.Contar(QStringLiteral("maecdc")), 1);
        // Copying row 1 with entry 23 leaves Source at 1.
        lista->grilla->setRow(1);
        lista->Ejecutar(23);
        QCOMPARE(lista->Source, 1);
        // Two pastes add codes 2 and 3; the grid's four rows include its title row.
        lista->Ejecutar(24);
        lista->Ejecutar(24);
        QCOMPARE(lista->grilla->Rows(), 4);
        // The name with an apostrophe checks that the pasted text reaches the table intact.
        QCOMPARE(c.Filas(QStringLiteral("select cdccod, cdcsex, cdcgr1, cdcgr2, cdced1, cdced2, cdcpe1, cdcpe2, cdcpro, "
                                        "cdcgrp, cdcsum, cdcnom, cdcorg from maecdc order by cdccod")),
                 QStringList({"1|FEMENINO|3|5|12|14|40|45|S|3|5|O'Neill|7",
                              "2|FEMENINO|3|5|12|14|null|null|S|3|5|O'Neill|null",
                              "3|FEMENINO|3|5|12|14|null|null|S|3|5|O'Neill|null"}));

        // Pegar is also called on list models alone, without a window, with the code to copy.
        ListaCatalogo(c.base, c.textos, CatalogoCategoriasFormas()).Pegar(1);
        ListaCatalogo(c.base, c.textos, CatalogoModalidades()).Pegar(4);
        QCOMPARE(c.Filas(QStringLiteral("select cdfcod, cdfnom, cdforg from maecdf order by cdfcod")),
                 QStringList({"1|Formas|7", "2|Formas|null"}));
        // Code 5 is the paste of modality 4.
        QCOMPARE(c.Filas(QStringLiteral("select modden, modkrf, modsdf from maemod where modcod = 5")),
                 QStringList({"Gups Adultos|2|30"}));

        // Entry 14 is Delete all; answering No to its question keeps all three rows.
        c.mensajero.respuestas = {Respuesta::No};
        lista->Ejecutar(14);
        QCOMPARE(c.Contar(QStringLiteral("maecdc")), 3);
        c.mensajero.respuestas = {Respuesta::Si};
        lista->Ejecutar(14);
        QCOMPARE(UltimoMensaje(c.mensajero), QStringLiteral("¿Desea eliminar todos los registros?"));
        QCOMPARE(c.Contar(QStringLiteral("maecdc")), 0);
        QCOMPARE(lista->grilla->Rows(), 1);
        // Delete all needs a Creacion; for modalities it leaves the four default rows and the next
        // free code at 5.
        Creacion creacion(c.base, c.textos, c.sesion);
        ListaCatalogo(c.base, c.textos, CatalogoCategoriasFormas()).EliminarTodo(creacion);
        ListaCatalogo(c.base, c.textos, CatalogoModalidades()).EliminarTodo(creacion);
        QCOMPARE(c.Contar(QStringLiteral("maecdf")), 0);
        QCOMPARE(c.Contar(QStringLiteral("maemod")), 4);
        QCOMPARE(EdicionModalidades(c.base).ProximoCodigo(), 5);
    }

    // [Supr] asks first: No keeps the row, Yes removes it from the table and
    // the grid, the row that moved up becomes current; the title row beeps; a
    // failing delete tells why and keeps its row.
    void eliminar_data() { AgregarMotores(); }
    void eliminar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        for (const char* nombre : {"Uno", "Dos", "Tres"})
            c.AgregarFormas(QStringLiteral("FEMENINO"), 1, 19, 1, 99, QLatin1String(nombre));
        VentanaCatalogo* lista = Abrir(c, CatalogoCategoriasFormas());
        // On opening, the current row is the last one, row 3.
        QCOMPARE(lista->grilla->Row(), 3);
        lista->grilla->setRow(2);
        c.mensajero.respuestas = {Respuesta::No};
        // The Delete key on the grid asks first; No leaves the title row and three rows.
        QTest::keyClick(lista->grilla, Qt::Key_Delete);
        QCOMPARE(UltimoMensaje(c.mensajero), QStringLiteral("¿Desea eliminar el registro seleccionado?"));
        QCOMPARE(lista->grilla->Rows(), 4);
        c.mensajero.respuestas = {Respuesta::Si};
        QTest::keyClick(lista->grilla, Qt::Key_Delete);
        QCOMPARE(Celdas(*lista->grilla), QList<QStringList>({{"1", "Uno"}, {"3", "Tres"}}));
        // After row 2 goes, "Tres" moves up into row 2 and that row stays current.
        QCOMPARE(lista->grilla->Row(), 2);
        QCOMPARE(c.Filas(QStringLiteral("select cdfnom from maecdf order by cdfcod")), QStringList({"Uno", "Tres"}));

        const qsizetype mostrados = c.mensajero.mostrados.size();
        // Without its table, the next delete, entry 22, fails after its question and shows a
        // second message with the cause.
        c.base.Ejecutar(QStringLiteral("drop table maecdf"));
        lista->Ejecutar(22);
        QCOMPARE(c.mensajero.mostrados.size(), mostrados + 2); // the question, then why it failed
        QCOMPARE(lista->grilla->Rows(), 3);
        // Nor does a failing reload touch the grid.
        lista->Ejecutar(31);
        QCOMPARE(Celdas(*lista->grilla), QList<QStringList>({{"1", "Uno"}, {"3", "Tres"}}));
    }

    // The menu: entries 11 to 41 by their numbers; the categories' design
    // texts, the modalities' words of "Generic" (Copy and Paste their own);
    // no printed list of modalities.
    void menus()
    {
        // Menu texts do not depend on the engine, so only Access is used.
        BaseDePrueba prueba(QStringLiteral("Access"));
        Catalogos c(prueba);
        VentanaCatalogo* categorias = Abrir(c, CatalogoCategoriasLucha());
        VentanaCatalogo* modalidades = Abrir(c, CatalogoModalidades());
        QStringList textos;
        // Each entry's text is read from both windows and joined by a slash.
        for (int id : {11, 12, 13, 14, 15, 21, 22, 23, 24, 31, 32, 33, 41})
            textos << categorias->Entrada(id)->text() + QLatin1Char('/') + modalidades->Entrada(id)->text();
        QCOMPARE(textos, QStringList({"Nuevo/Nuevo", "Imprimir/Imprimir", "Exportar/Exportar",
                                      "Eliminar Todo/Eliminar Todo", "Salir/Salir", "Modificar/Modificar",
                                      "Eliminar/Eliminar", "Copiar/Copiar", "Pegar/Pegar", "Actualizar/Actualizar",
                                      "Alinear/Alinear", "Formulario/Formulario", "Acerca de.../Acerca de..."}));
        QVERIFY(categorias->Entrada(12)->isEnabled());
        // Entry 12, Print, is disabled for modalities, which have no printed list.
        QVERIFY(!modalidades->Entrada(12)->isEnabled());
        QCOMPARE(modalidades->grilla->Cols(), 9);
        QCOMPARE(modalidades->grilla->TextMatrix(0, 4), QStringLiteral("Descanso"));
        QCOMPARE(modalidades->grilla->TextMatrix(0, 5), QStringLiteral("Desempate"));
        QCOMPARE(categorias->windowTitle(), QStringLiteral("Categorías de Lucha"));
        QCOMPARE(categorias->grilla->toolTip(), QStringLiteral("Doble Click para editar / [Supr] para eliminar"));
    }

    // New and Modify open the editor modally in the mode the list asks for,
    // and the list reloads when it closes; Modify on an empty list or the
    // title row opens nothing.
    void editores_data() { AgregarMotores(); }
    void editores()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        VentanaCatalogo* lista = Abrir(c, CatalogoCategoriasLucha());
        // Entry 21 is Modify; on an empty list no modal editor appears.
        lista->Ejecutar(21);
        QVERIFY(!QApplication::activeModalWidget());

        QChar modo;
        // The step is queued before the call because the modal editor runs its own event loop; the
        // zero-delay timer fires inside that loop.
        AlAbrirse<EditorCategoria>([&](EditorCategoria* editor) {
            modo = editor->Modo();
            editor->Nombre->setText(QStringLiteral("Nueva"));
            editor->Aceptar->click();
        });
        lista->Ejecutar(11);
        QCOMPARE(modo, QLatin1Char('A'));
        QCOMPARE(Celdas(*lista->grilla), QList<QStringList>({{"1", "Nueva"}}));

        qint16 durante = 0;
        AlAbrirse<EditorCategoria>([&](EditorCategoria* editor) {
            modo = editor->Modo();
            // The session's ModoModificacion reads -1 while the editor is open, and 0 again once
            // it has closed.
            durante = c.sesion.ModoModificacion;
            editor->Nombre->setText(QStringLiteral("Cambiada"));
            editor->Aceptar->click();
        });
        lista->grilla->setRow(1);
        lista->Ejecutar(21);
        QCOMPARE(modo, QLatin1Char('M'));
        QCOMPARE(durante, qint16(-1));
        QCOMPARE(c.sesion.ModoModificacion, qint16(0));
        QCOMPARE(Celdas(*lista->grilla), QList<QStringList>({{"1", "Cambiada"}}));
    }

    // The arrow keys move the window by 100 twips, also while the grid has the
    // focus; Home puts it at the corner.
    void teclas()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Catalogos c(prueba);
        VentanaCatalogo* lista = Abrir(c, CatalogoModalidades());
        // 100 twips are converted to pixels with TwipsAPixeles, so the expected offsets follow the
        // screen's resolution.
        lista->move(300, 200);
        QTest::keyClick(lista->grilla, Qt::Key_Right);
        QTest::keyClick(lista->grilla, Qt::Key_Down);
        QCOMPARE(lista->pos(), QPoint(300 + TwipsAPixeles(100), 200 + TwipsAPixeles(100)));
        // Home puts the window at the origin.
        QTest::keyClick(lista->grilla, Qt::Key_Home);
        QCOMPARE(lista->pos(), QPoint(0, 0));
    }

    // The printed list takes the grid's rows in their order, a row without a
    // name as an empty line, the system's name and the fixed title; while it is
    // open another "Imprimir" shows it unchanged.
    void listado_data() { AgregarMotores(); }
    void listado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        // The test reads the saved PDF back as text through pdftotext, so it is skipped when that
        // tool is missing.
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        Catalogos c(prueba);
        c.sesion.NombreSistema = QStringLiteral("Puntuación Norte");
        for (const char* nombre : {"Alfa", "Bravo", "Charlie"})
            c.AgregarLucha(QStringLiteral("FEMENINO"), 1, 19, 0, 99, 0, 999, QLatin1String(nombre));
        VentanaCatalogo* lista = Abrir(c, CatalogoCategoriasLucha());
        // Sorting descending by name gives Charlie, Bravo, Alfa; clearing row 2's name makes Bravo
        // a row without a name.
        lista->grilla->sortItems(1, Qt::DescendingOrder);
        lista->grilla->setTextMatrix(2, 1, QString());

        const DatosReporte datos = DatosListadoCategorias(*lista->grilla, CatalogoCategoriasLucha(), QStringLiteral("E"));
        QCOMPARE(datos.campos.value(QStringLiteral("Titulo")), QStringLiteral("LISTADO DE CATEGORIAS DE LUCHA"));
        QCOMPARE(datos.filas.size(), 3);
        QCOMPARE(datos.filas.at(0).value(QStringLiteral("cdcnom")).toString(), QStringLiteral("Charlie"));
        // A row without a name gives empty values for both its code and its name, so it prints as
        // an empty line.
        QCOMPARE(datos.filas.at(1).value(QStringLiteral("cdccod")).toString(), QString());
        QCOMPARE(datos.filas.at(1).value(QStringLiteral("cdcnom")).toString(), QString());

        // Entry 12 opens the report view, which the registry keeps under "frmcdcrpt".
        lista->Ejecutar(12);
        auto* vista = qobject_cast<VistaReporte*>(c.contexto.registro.Abierta(QStringLiteral("frmcdcrpt")));
        QVERIFY(vista);
        QCOMPARE(vista->windowTitle(), lista->windowTitle());
        const QString pdf = QDir(prueba.carpeta()).filePath(QStringLiteral("categorias.pdf"));
        QVERIFY(vista->GuardarPdf(pdf));
        QProcess proceso;
        // -layout keeps the printed columns in place and "-" sends the text to standard output,
        // where the order of names can be checked.
        proceso.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(proceso.waitForFinished());
        const QString texto = QString::fromUtf8(proceso.readAllStandardOutput());
        for (const char* esperado : {"Puntuación Norte", "LISTADO DE CATEGORIAS DE LUCHA", "Código", "Charlie", "Alfa"})
            QVERIFY2(texto.contains(QString::fromUtf8(esperado)), esperado);
        // Bravo is missing from the PDF because its name was cleared in the grid.
        QVERIFY(!texto.contains(QLatin1String("Bravo")));
        QVERIFY(texto.indexOf(QLatin1String("Charlie")) < texto.indexOf(QLatin1String("Alfa")));

        // A change to the grid after printing does not reach the open view: the second Print
        // returns the same view.
        lista->grilla->setTextMatrix(1, 1, QStringLiteral("Cambiada"));
        lista->Ejecutar(12);
        QCOMPARE(c.contexto.registro.Abierta(QStringLiteral("frmcdcrpt")), vista);
        // Closing the view and flushing deferred deletes removes it from the registry, so the next
        // Print opens a view again.
        vista->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        lista->Ejecutar(12);
        QVERIFY(c.contexto.registro.Abierta(QStringLiteral("frmcdcrpt")));
    }
};

// QTEST_MAIN creates the application object that the windows and widgets need.
QTEST_MAIN(PruebaCatalogos)
#include "tst_catalogos.moc"
