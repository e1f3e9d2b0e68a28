/*
 * Tests the dialog that imports competitor names for a bracket from an Excel workbook, once for
 * each database engine that AgregarMotores lists. The helpers write a one-sheet workbook, open the
 * dialog with its file chooser replaced by a fixed path, and read the reviewed grid back as text.
 * importarNombres follows the whole path: choose a file, load it under each reading mode, cancel,
 * load again and save. rechazados and xlsCortado give files that cannot be read, and check the
 * message shown, that the dialog stays at the file choice, and that the database is unchanged.
 */
#include "apoyo_Libros.h"
#include "apoyo_EstacionLlaves.h"
#include "brackets/frmllaveimportar.h"
#include "schema/RecuerdosImportacion.h"
#include "ui/Grilla.h"

#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// A heading and ten names in column A of "Hoja1", with a gap after the second.
const QStringList kHojaNombres{"Apellido y nombres", "PEREZ, ANA", "O'NEILL, KEVIN", "", "GARCÍA, LUCÍA",
                               "KIM, MIN-JUN", "ROSSI, GIULIA", "SOUZA, ANA", "LI, WEI", "DUPONT, MARIE",
                               "SILVA, JOÃO", "NOVAK, PETRA"};

// Writes one sheet, "Hoja1", whose column A holds the strings in order; xls picks the older binary
// format. A false result is treated as a missing writer (skip) where .xls is involved, but as a
// failure in rechazados, which writes only .xlsx.
bool EscribirLibro(const QString& ruta, const QStringList& columna, bool xls = false)
{
    const QList<HojaLibro> hojas{{QStringLiteral("Hoja1"), Columna(columna)}};
    return xls ? EscribirXls(ruta, hojas) : EscribirXlsx(ruta, hojas);
}

// The chooser lambda gives archivo without a real file dialog, so CmdBuscarEn fills Origen with
// it; an empty archivo acts as a cancelled chooser. WA_DeleteOnClose makes each close() free the
// dialog, so loops can open a fresh one every pass.
frmllaveimportar* Abrir(Llaves& l, LlamadorDePrueba& llamador, const QString& archivo)
{
    auto* dialogo = new frmllaveimportar(l.entorno, llamador);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->ElegirPlanilla = [archivo](QWidget*, const QString&, const QString&) { return archivo; };
    dialogo->show();
    return dialogo;
}

// Row 0 is the header, so reading starts at 1; each entry joins the number column and the name
// column with a space, e.g. "1 PEREZ, ANA".
QStringList Listados(const Grilla& grilla)
{
    QStringList filas;
    for (int fila = 1; fila < grilla.Rows(); ++fila)
        filas << grilla.TextMatrix(fila, 0) + QLatin1Char(' ') + grilla.TextMatrix(fila, 1);
    return filas;
}

} // namespace

class PruebaFrmllaveimportar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without a valid temporary folder, ZEPLAR_HOME would point at a path that does not exist.
        QVERIFY(programa_.isValid());
        qputenv("ZEPLAR_HOME", programa_.path().toUtf8());
    }

    // A workbook of a heading and ten names, .xlsx or .xls: the chosen file's
    // folder is remembered; "Excel 4.0" lists the ten names numbered 1 to 10
    // over the gap, "Excel 12.0" the heading as well; "Grabar" appends them to
    // the bracket with the forms category named by the operator and closes.
    void importarNombres_data() { AgregarMotores(); }
    void importarNombres()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        // Both formats share one database; bracket numbers 10 and 11 keep their rows apart, so
        // every query filtered by dllnum sees only the current pass.
        for (const bool xls : {false, true}) {
            const QString ruta = carpeta_.filePath(xls ? QStringLiteral("nombres.xls") : QStringLiteral("nombres.xlsx"));
            if (!EscribirLibro(ruta, kHojaNombres, xls))
                QSKIP("python3-xlwt is not installed (scripts/test installs it)");
            const qint16 llave = xls ? 11 : 10;
            // A row typed earlier, which shows that saving adds rows next to it: in dllreg order
            // it comes first, and the imported names get their own orders, starting again at 1.
            l.AgregarFila(QStringLiteral("F"), llave, QStringLiteral("TECLEADO"), 1);
            LlamadorDePrueba llamador(QStringLiteral("F"), llave);
            frmllaveimportar* dialogo = Abrir(l, llamador, ruta);
            QStringList preguntas;
            dialogo->Preguntar = [&](const QString& mensaje, const QString&) {
                preguntas << mensaje;
                return std::optional<QString>(QStringLiteral("Formas importadas"));
            };
            // Until a file is read, the dialog is not in review and its grid cannot be edited.
            QVERIFY(!dialogo->EnRevision());
            QVERIFY(!dialogo->grilla->isEnabled());

            dialogo->CmdBuscarEn->click();
            QCOMPARE(dialogo->Origen->text(), ruta);
            // The folder of the chosen file is stored with a trailing slash.
            QCOMPARE(LeerCarpetaArchivos(QStringLiteral("Productos")), carpeta_.path() + QLatin1Char('/'));

            // Index 1 reads the heading as a name: 12 rows is the header row plus 11, that is the
            // heading and the ten names, with the empty cell dropped.
            dialogo->CmdOdbc->setCurrentIndex(1);
            dialogo->CmdOk->click();
            QCOMPARE(dialogo->grilla->Rows(), 12);
            QCOMPARE(dialogo->grilla->TextMatrix(1, 1), QStringLiteral("Apellido y nombres"));
            // Cancelar leaves review and strips the grid back to its header row.
            dialogo->CmdCancelar->click();
            QVERIFY(!dialogo->EnRevision());
            QCOMPARE(dialogo->grilla->Rows(), 1);

            // Index 0 takes the first row as the heading: ten names numbered 1 to 10, and the
            // empty cell takes no number, so GARCÍA, fourth in the sheet, is number 3.
            dialogo->CmdOdbc->setCurrentIndex(0);
            dialogo->CmdOk->click();
            QVERIFY(dialogo->EnRevision());
            const QStringList listados = Listados(*dialogo->grilla);
            QCOMPARE(listados.size(), 10);
            QCOMPARE(listados.first(), QStringLiteral("1 PEREZ, ANA"));
            QCOMPARE(listados.at(2), QStringLiteral("3 GARCÍA, LUCÍA"));
            QCOMPARE(listados.last(), QStringLiteral("10 NOVAK, PETRA"));
            QVERIFY(l.mensajero.mostrados.isEmpty());
            // Loading alone writes nothing: the bracket still holds only the typed row.
            QCOMPARE(PrimerValor(l.base, QStringLiteral("select count(*) from movdll where dllnum = ?"), {llave}).toInt(),
                     1);

            dialogo->CmdGuardar->click();
            QVERIFY(!dialogo->isVisible());
            QCOMPARE(preguntas, QStringList{"INGRESE EL NOMBRE DE LA CATEGORIA: "});
            QCOMPARE(llamador.competencia, QStringLiteral("Formas importadas"));
            QCOMPARE(l.Filas(QStringLiteral("select dllord, dllnom, dllgrp, dllins, dlltpa from movdll where "
                                            "dllnum = ? order by dllreg"),
                             {llave})
                         .mid(0, 3),
                     QStringList({"1|TECLEADO|1|1|M", "1|PEREZ, ANA|1|1|M", "2|O'NEILL, KEVIN|1|1|M"}));
            // cdfsum is 11 on both passes, matching the one typed row plus the ten imported ones
            // in that bracket.
            QCOMPARE(l.Filas(QStringLiteral("select cdfcod, cdfsex, cdfsum, cdfnom from maecdf where cdfcod = ?"),
                             {llave}),
                     QStringList{QStringLiteral("%1|LLAVE MANUAL|11|Formas importadas").arg(llave)});
        }
    }

    // Files that cannot be imported: each is told (the file named, and the
    // cause where there is one), the dialog stays in the file choice and the
    // bracket rows and categories are as they were.
    void rechazados_data() { AgregarMotores(); }
    void rechazados()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        const QString seis = carpeta_.filePath(QStringLiteral("seis.xlsx"));
        // A heading and five names, one row short of the seven the dialog requires.
        QVERIFY(EscribirLibro(seis, kHojaNombres.mid(0, 6)));
        const QString cortado = carpeta_.filePath(QStringLiteral("cortado.xlsx"));
        QVERIFY(EscribirLibro(cortado, kHojaNombres));
        {
            QFile archivo(cortado);
            // Halving the size breaks the .xlsx zip.
            QVERIFY(archivo.resize(archivo.size() / 2));
        }
        const QString texto = carpeta_.filePath(QStringLiteral("texto.xls"));
        {
            QFile archivo(texto);
            QVERIFY(archivo.open(QIODevice::WriteOnly));
            // Semicolon-separated text with an .xls name, which the reader must reject as not
            // being a workbook.
            archivo.write("Apellido;Nombre\r\nPEREZ;ANA\r\n");
        }
        // A sheet that declares two thousand million rows.
        const QString enorme = carpeta_.filePath(QStringLiteral("enorme.xlsx"));
        QVERIFY(EscribirLibro(enorme, kHojaNombres));
        // Finds the sheet's dimension element and replaces all of it, "/>" included (hence the
        // +2), with a range beyond the last row a sheet can have.
        QVERIFY(ReemplazarParte(enorme, QStringLiteral("xl/worksheets/sheet1.xml"), [](QByteArray xml) {
            const qsizetype inicio = xml.indexOf("<dimension ");
            return xml.replace(inicio, xml.indexOf("/>", inicio) + 2 - inicio, "<dimension ref=\"A1:A2000000000\"/>");
        }));
        // Nothing is written at this path, so the file does not exist.
        const QString ido = carpeta_.filePath(QStringLiteral("ido.xlsx"));
        l.AgregarFila(QStringLiteral("C"), 3, QStringLiteral("ANA"), 1);
        LlamadorDePrueba llamador(QStringLiteral("C"), 3);
        llamador.competencia = QStringLiteral("Lucha");

        // The order of the cases matters: later checks read messages 2 (texto) and 5 (enorme) by
        // position.
        const QList<std::pair<QString, QString>> casos{
            {seis, QStringLiteral("La hoja activa de %1 tiene menos de 7 filas usadas.").arg(seis)},
            {cortado, QStringLiteral("No se pudo leer el libro %1.").arg(cortado)},
            {texto, QStringLiteral("No se pudo leer el libro %1.").arg(texto)},
            {ido, QStringLiteral("El archivo %1 no existe.").arg(ido)},
            {QString(), QStringLiteral("Elija primero una planilla de Excel.")},
            {enorme, QStringLiteral("No se pudo leer el libro %1.").arg(enorme)},
        };
        for (const auto& [archivo, mensaje] : casos) {
            frmllaveimportar* dialogo = Abrir(l, llamador, archivo);
            // Sets the path directly, so CmdOk reads it from the field without going through the
            // chooser.
            dialogo->Origen->setText(archivo);
            dialogo->CmdOk->click();
            QVERIFY2(l.mensajero.mostrados.last().texto.startsWith(mensaje), qPrintable(archivo));
            QCOMPARE(l.mensajero.mostrados.last().icono, Icono::Critico);
            QVERIFY(!dialogo->EnRevision());
            QCOMPARE(dialogo->grilla->Rows(), 1);
            dialogo->close();
        }
        // The cause follows the file's name.
        QVERIFY(l.mensajero.mostrados.at(2).texto.contains(QStringLiteral("No es un libro de Excel")));
        QVERIFY2(l.mensajero.mostrados.at(5).texto.endsWith(
                     QStringLiteral("La hoja llega a la celda Hoja1!A2000000000, más allá de la última celda de una "
                                    "hoja (XFD1048576).")),
                 qPrintable(l.mensajero.mostrados.at(5).texto));
        // Exactly one message per case, so no case produced a second one.
        QCOMPARE(l.mensajero.mostrados.size(), casos.size());
        // The row added before the cases is the only one, and no category was created.
        QCOMPARE(l.Filas(QStringLiteral("select dllnum, dllnom from movdll")), QStringList{"3|ANA"});
        QCOMPARE(l.Contar(QStringLiteral("maecdc")) + l.Contar(QStringLiteral("maecdf")), 0);

        // A cancelled file dialog beeps and leaves the path empty.
        frmllaveimportar* dialogo = Abrir(l, llamador, QString());
        // The chooser gives an empty path, which must clear a path already typed and show no
        // message, so the count stays at one per case.
        dialogo->Origen->setText(seis);
        dialogo->CmdBuscarEn->click();
        QVERIFY(dialogo->Origen->text().isEmpty());
        QCOMPARE(l.mensajero.mostrados.size(), casos.size());
    }

    // An .xls cut short, part way through its workbook stream or through its
    // directory (its last sector): told as a damaged or incomplete workbook,
    // with the sizes that show why.
    void xlsCortado_data() { AgregarMotores(); }
    void xlsCortado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        const QString ruta = carpeta_.filePath(QStringLiteral("entero.xls"));
        if (!EscribirLibro(ruta, kHojaNombres, true))
            QSKIP("python3-xlwt is not installed (scripts/test installs it)");
        QFile entero(ruta);
        QVERIFY(entero.open(QIODevice::ReadOnly));
        const QByteArray bytes = entero.readAll();
        LlamadorDePrueba llamador(QStringLiteral("C"), 3);
        // One cut falls in the middle of the workbook stream, the other 300 bytes before the end,
        // in the directory's last sector.
        for (const qsizetype largo : {bytes.size() / 2, bytes.size() - 300}) {
            const QString cortado = carpeta_.filePath(QStringLiteral("cortado%1.xls").arg(largo));
            QFile archivo(cortado);
            QVERIFY(archivo.open(QIODevice::WriteOnly));
            archivo.write(bytes.left(largo));
            archivo.close();
            frmllaveimportar* dialogo = Abrir(l, llamador, cortado);
            dialogo->Origen->setText(cortado);
            dialogo->CmdOk->click();
            const QString texto = l.mensajero.mostrados.last().texto;
            QVERIFY2(texto.startsWith(QStringLiteral("No se pudo leer el libro %1.").arg(cortado)), qPrintable(texto));
            // The size in the message is formatted by the default QLocale, so the check formats
            // largo the same way.
            QVERIFY2(texto.contains(QStringLiteral("El libro está dañado o incompleto (tiene %1 bytes de los ")
                                        .arg(QLocale().toString(largo))),
                     qPrintable(texto));
            QVERIFY(!dialogo->EnRevision());
            dialogo->close();
        }
    }

private:
    // Serves as ZEPLAR_HOME for the whole run; both folders are removed when the test object is
    // destroyed.
    QTemporaryDir programa_;
    // Holds every workbook and text file the tests write.
    QTemporaryDir carpeta_;
};

QTEST_MAIN(PruebaFrmllaveimportar)
#include "tst_frmllaveimportar.moc"
