/*
 * Runs the bout query for sparring and forms, first as a plain query object and then through its
 * window, against eight bouts inserted into movcom. Each data row added by AgregarMotores builds a
 * fresh database through Catalogos. Row order is checked by the record key in each row's last
 * column. The helpers open windows that delete themselves on close, trigger toolbar buttons, send
 * a focus loss, and build the expected Forms.ini section byte for byte. ZEPLAR_HOME points at a
 * temporary folder for the whole run, and init removes Forms.ini so every test starts with no
 * saved widths.
 */
#include "apoyo_Catalogos.h"
#include "catalogues/AnchosConsulta.h"
#include "catalogues/ConsultaCombates.h"
#include "catalogues/VentanaConsultaCombates.h"
#include "common/Carpetas.h"
#include "ui/BarraBotones.h"
#include "ui/CampoFecha.h"
#include "ui/CuadroTexto.h"
#include "ui/Grilla.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QFocusEvent>
#include <QtWidgets/QCheckBox>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// The bouts of one fixture, records 1 to 8 in this order: sparring in areas 2,
// 1, 2, 1 (bout 10000), 3 (no final mark), forms in areas 1 and 2, and the
// latest of all a sparring bout in area 4.
void Combates(BaseDatos& base)
{
    // Thirteen placeholders, bound in this order: kind, area, bout number, red and blue names,
    // first judge's two scores, fourth and fifth judges, comtfr, comtfa, final flag and date.
    // Every other column holds the same literal for all eight bouts, for example comadr 1, comptr
    // 2 and comhor '10:15'.
    const QString alta = QStringLiteral(
        "insert into movcom (comtco, comare, comnco, comlla, comtie, comroj, comazu, comjef, comarb, comju1, compr1, "
        "compa1, comju4, comju5, comadr, comptr, comtfr, comtfa, comfin, comhor, comfec) "
        "values (?, ?, ?, 3, '02:00', ?, ?, 'ana PRESI', null, 'juez uno', ?, ?, ?, ?, 1, 2, ?, ?, ?, '10:15', ?)");
    // Typed nulls, so each missing value is bound with the type of its column: record 6's blue
    // score, the absent fourth and fifth judges, and record 5's final flag.
    const QVariant nulo(QMetaType::fromType<double>());
    const QVariant sinTexto(QMetaType::fromType<QString>());
    const QVariant sinFinal(QMetaType::fromType<int>());
    const QList<QVariantList> filas{
        {2, 2, 5, "HELENA  gómez", "O'Neill", 8.5, 9.5, sinTexto, sinTexto, 7.5, 8.5, 0, QDate(2024, 3, 1)},
        {2, 1, 3, "ana", "beatriz", 0, 0, sinTexto, sinTexto, 0, 0, 1, QDate(2024, 3, 2)},
        {2, 2, 6, "marta", "LENA", 0, 0, sinTexto, sinTexto, 0, 0, 1, QDate(2024, 3, 3)},
        {2, 1, 10000, "lejos", "lejos", 0, 0, sinTexto, sinTexto, 0, 0, 1, QDate(2024, 3, 4)},
        {2, 3, 7, "x", "y", 0, 0, sinTexto, sinTexto, 0, 0, sinFinal, QDate(2024, 3, 5)},
        {1, 1, 1, "forma roja", "forma azul", 8.5, nulo, "cuarto", "quinto", 8.25, 7.75, 1, QDate(2024, 5, 10)},
        {1, 2, 2, "otra", "otra", 0, 0, sinTexto, sinTexto, 0, 0, 0, QDate(2024, 4, 1)},
        {2, 4, 9, "ultimo", "ultimo", 0, 0, sinTexto, sinTexto, 0, 0, 0, QDate(2024, 6, 1)},
    };
    // Records are numbered in insertion order, which is why the last insert is the one deleted
    // later as comreg = 8.
    for (const QVariantList& fila : filas)
        base.Ejecutar(alta, fila);
}

// The record key of every row, the last column.
QStringList Registros(const QList<QStringList>& filas)
{
    QStringList registros;
    for (const QStringList& fila : filas)
        registros << fila.last();
    return registros;
}

// Row 0 is the title row, so the keys start at row 1 and are read from the last column.
QStringList Registros(const Grilla& grilla)
{
    QStringList registros;
    for (int fila = 1; fila < grilla.Rows(); ++fila)
        registros << grilla.TextMatrix(fila, grilla.Cols() - 1);
    return registros;
}

// Collects the numeric ids of whichever of these six buttons are enabled, in the order listed, so
// one string list compares the whole toolbar state.
QStringList Activos(VentanaConsultaCombates* ventana)
{
    QStringList activos;
    for (int boton : {BotonExcel, BotonAjustarColumnas, BotonImprimir, BotonNuevaConsulta, BotonVistaPrevia,
                      BotonSalirLista})
        if (ventana->TbList->Boton(boton)->isEnabled())
            activos << QString::number(boton);
    return activos;
}

void Pulsar(VentanaConsultaCombates* ventana, int boton)
{
    // Triggers the button's action just as a click would, running the slot synchronously.
    ventana->TbList->Boton(boton)->trigger();
}

void PerderFoco(QWidget* campo)
{
    // The FocusOut event is delivered directly, so whatever the field checks on leaving runs
    // without moving real focus.
    QFocusEvent salida(QEvent::FocusOut);
    QApplication::sendEvent(campo, &salida);
}

VentanaConsultaCombates* Abrir(Catalogos& c, VentanaConsultaCombates::Clase clase)
{
    auto* ventana = new VentanaConsultaCombates(c.entorno, clase);
    // The window deletes itself when closed, so a pointer is unusable after close() until it is
    // reassigned.
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->show();
    return ventana;
}

// A section of Forms.ini as the windows write it, one key at a time: each new
// key lands right under the section's header.
QByteArray Seccion(const QString& ventana, const Grilla& grilla)
{
    // Keys run from the highest column down to 0. Writing column 0 first and putting each later
    // key right under the header leaves column 0 last. Lines end in CR LF.
    QByteArray texto = "[" + ventana.toUtf8() + "]\r\n";
    for (int i = grilla.Cols() - 1; i >= 0; --i)
        texto += QStringLiteral("Grilla.colwidth(%1)=%2\r\n").arg(i).arg(grilla.ColWidth(i)).toUtf8();
    return texto;
}

QByteArray Leer(const QString& ruta)
{
    QFile archivo(ruta);
    // An unreadable file yields "(missing)" rather than an empty array, so the comparison fails
    // with a visible value.
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("(missing)");
}

} // namespace

// carpeta_ lives as long as the test object, so ZEPLAR_HOME keeps naming a folder that exists for
// every test function.
class PruebaConsultaCombates : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta_;

private slots:
    void initTestCase()
    {
        // US English makes scores format with a point; celdas switches locale briefly and restores
        // this one.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        qputenv("ZEPLAR_HOME", carpeta_.path().toUtf8());
    }
    // QtTest calls init before each test function and each data row, so every engine starts
    // without saved widths.
    void init() { QFile::remove(RutaFormsIni()); }

    // The filters, each value bound: areas then newest record first, finals
    // only, a part of either name trimmed and without regard to case, a name
    // with an apostrophe, ranges typed empty as 0; the other kind never shows.
    void filtros_data() { AgregarMotores(); }
    void filtros()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        Combates(c.base);
        // Both queries read the same table and differ only in the column set; sparring selects
        // kind 2 and forms kind 1.
        ConsultaCombates lucha(c.base, c.textos, ConsultaLucha(c.textos));
        ConsultaCombates formas(c.base, c.textos, ConsultaFormas(c.textos));
        // Fields in order: first and last area, first and last bout, competitor, finals only.
        const FiltroCombates todos{"1", "99", "1", "9999", "", false};
        // Area 1 holds records 2 and 4, but 4 is bout 10000, outside 1 to 9999. Area 2 gives 3
        // before 1 (newest first). Area 3 gives 5 and area 4 gives 8.
        QCOMPARE(Registros(lucha.Consultar(todos)), QStringList({"2", "3", "1", "5", "8"}));
        QCOMPARE(Registros(formas.Consultar(todos)), QStringList({"6", "7"}));

        FiltroCombates filtro = todos;
        filtro.soloFinales = true;
        // Only records 2 and 3 have a final flag of 1. Record 5's null flag does not count.
        QCOMPARE(Registros(lucha.Consultar(filtro)), QStringList({"2", "3"}));
        filtro = todos;
        filtro.competidor = QStringLiteral("  lena ");
        // "  lena " is trimmed and matched without regard to case against both names. It hits
        // record 3's blue "LENA" and record 1's red "HELENA  gómez", newest first.
        QCOMPARE(Registros(lucha.Consultar(filtro)), QStringList({"3", "1"}));
        filtro.competidor = QStringLiteral("O'Neill");
        QCOMPARE(Registros(lucha.Consultar(filtro)), QStringList({"1"}));
        // An empty upper bout counts as 0, so nothing in area 2 qualifies. With 5, record 1 (bout
        // 5) comes in but record 3 (bout 6) stays out.
        filtro = {"2", "2", "1", "", "", false};
        QCOMPARE(Registros(lucha.Consultar(filtro)), QStringList());
        filtro.hastaCombate = QStringLiteral("5");
        QCOMPARE(Registros(lucha.Consultar(filtro)), QStringList({"1"}));
        // A non-numeric first area together with an empty last area returns no rows.
        filtro = {"x", "", "1", "9999", "", false};
        QCOMPARE(Registros(lucha.Consultar(filtro)), QStringList());

        // Eliminar removes the row from movcom itself: the remaining sparring rows lose record 3,
        // and the table keeps 7 rows including both forms bouts.
        lucha.Eliminar(3);
        QCOMPARE(Registros(lucha.Consultar(todos)), QStringList({"2", "1", "5", "8"}));
        QCOMPARE(c.Contar(QStringLiteral("movcom")), 7);
    }

    // Every cell of a sparring bout: whole numbers rounded half to even, names
    // with capitals (a double blank kept), empty for a missing judge; forms
    // scores with two decimals, 0.00 for none, only the first three judges.
    void celdas_data() { AgregarMotores(); }
    void celdas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        Combates(c.base);
        const FiltroCombates todos{"1", "99", "1", "9999", "", false};
        ConsultaCombates lucha(c.base, c.textos, ConsultaLucha(c.textos));
        QStringList titulos;
        for (const ColumnaConsulta& columna : lucha.Conjunto().columnas)
            titulos << columna.titulo;
        // 29 sparring columns, with the record key last, which the Registros helpers rely on.
        QCOMPARE(titulos, QStringList({"Area Nº", "Llave", "Competencia", "Tiempo", "Competidor Rojo",
                                       "Competidor Azul", "Presidente", "Árbitro", "JuezNº 1", "P. Rojo", "P. Azul",
                                       "JuezNº 2", "P. Rojo", "P. Azul", "JuezNº 3", "P. Rojo", "P. Azul",
                                       "Juez Nº 4", "P. Rojo", "P. Azul", "Advertencia Rojo", "Advertencia Azul",
                                       "P. - rojo", "P. - azul", "Fallo Rojo", "Fallo Azul", "Final", "Hora",
                                       "Registro"}));
        const QList<QStringList> filas = lucha.Consultar(todos);
        // Row 2 is record 1. Half to even gives 8.5→8, 9.5→10, and 7.5 and 8.5 both →8. The null
        // referee shows empty. The fixed 1 and 2 land under Advertencia Rojo and P. - rojo.
        QCOMPARE(filas.at(2), QStringList({"2", "3", "5", "02:00", "Helena  Gómez", "O'neill", "Ana Presi", "",
                                           "Juez Uno", "8", "10", "", "0", "0", "", "0", "0", "", "0", "0", "1", "0",
                                           "2", "0", "8", "8", "No", "10:15", "1"}));
        // Column 26 is Final: record 2's flag of 1 shows "Sí", and record 5's null shows "No".
        QCOMPARE(filas.at(0).at(26), QStringLiteral("Sí"));
        QCOMPARE(filas.at(3).at(26), QStringLiteral("No"));

        ConsultaCombates formas(c.base, c.textos, ConsultaFormas(c.textos));
        QCOMPARE(formas.Conjunto().columnas.size(), 20);
        // Record 6 comes first (area 1). Scores show two decimals, and the null blue score shows
        // 0.00. Judges "cuarto" and "quinto" do not appear.
        QCOMPARE(formas.Consultar(todos).at(0),
                 QStringList({"1", "1", "Forma Roja", "Forma Azul", "Ana Presi", "", "Juez Uno", "8.50", "0.00", "",
                              "0.00", "0.00", "", "0.00", "0.00", "8.25", "7.75", "Sí", "10:15", "6"}));
        // The decimal separator follows the default QLocale, so Argentine Spanish gives "8,50";
        // the US locale is restored for the rows that follow.
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        QCOMPARE(formas.Consultar(todos).at(0).at(7), QStringLiteral("8,50"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The window: the filter state, the area checks, a run into the result
    // state, Delete at once on the last row and on the title row, "Limpiar",
    // a run that finds nothing.
    void ventana_data() { AgregarMotores(); }
    void ventana()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        Combates(c.base);
        // The sparring window opens at the tournament date from the session parameters.
        c.sesion.parametros.FechaTorneo = QDate(2024, 2, 29);
        VentanaConsultaCombates* v = Abrir(c, VentanaConsultaCombates::Clase::Lucha);
        QCOMPARE(v->windowTitle(), QStringLiteral("Consulta de Fallos de Lucha"));
        QCOMPARE(v->Fecha->Fecha(), QDate(2024, 2, 29));
        QCOMPARE(Activos(v), QStringList({"9", "11"}));
        QCOMPARE(v->grilla->Cols(), 29);

        // On focus loss a first area of 0 becomes 1.
        v->Darea->setText(QStringLiteral("0"));
        PerderFoco(v->Darea);
        QCOMPARE(v->Darea->text(), QStringLiteral("1"));
        v->Darea->setText(QStringLiteral("3"));
        PerderFoco(v->Darea);
        // With the first area at 3, a last area of 2 becomes 99 on focus loss.
        v->Harea->setText(QStringLiteral("2"));
        PerderFoco(v->Harea);
        QCOMPARE(v->Harea->text(), QStringLiteral("99"));
        // Set without a focus loss, so the run uses areas 1 to 99 and finds all five sparring
        // records.
        v->Darea->setText(QStringLiteral("1"));

        Pulsar(v, BotonVistaPrevia);
        QVERIFY(v->HayFilas());
        QCOMPARE(Registros(*v->grilla), QStringList({"2", "3", "1", "5", "8"}));
        QCOMPARE(Activos(v), QStringList({"1", "3", "7", "11"}));
        QVERIFY(!v->Picture1->isEnabled());

        // The message count is kept to prove that Delete below asks no question.
        const qsizetype mostrados = c.mensajero.mostrados.size();
        // Six grid rows, the title plus five, so row 5 is the last.
        QCOMPARE(v->grilla->Row(), 5);
        // Delete removes record 8 from both grid and table at once, and the current row moves up
        // to 4.
        QTest::keyClick(v->grilla, Qt::Key_Delete);
        QCOMPARE(Registros(*v->grilla), QStringList({"2", "3", "1", "5"}));
        QCOMPARE(v->grilla->Row(), 4);
        QCOMPARE(c.Filas(QStringLiteral("select comreg from movcom where comreg = 8")), QStringList());
        // Row 2 holds record 3. After its deletion the current row stays 2, which now holds record
        // 1.
        v->grilla->setRow(2);
        QTest::keyClick(v->grilla, Qt::Key_Delete);
        QCOMPARE(Registros(*v->grilla), QStringList({"2", "1", "5"}));
        QCOMPARE(v->grilla->Row(), 2);
        // With no current cell, Delete changes nothing: title plus three rows remain.
        v->grilla->setCurrentCell(-1, -1);
        QTest::keyClick(v->grilla, Qt::Key_Delete);
        QCOMPARE(v->grilla->Rows(), 4);
        QCOMPARE(c.mensajero.mostrados.size(), mostrados); // no question

        v->Competidor->setText(QStringLiteral("O'Neill"));
        // Limpiar empties the competitor and the grid down to its title row, re-enables Picture1,
        // and returns the toolbar to its state before any run.
        Pulsar(v, BotonNuevaConsulta);
        QVERIFY(v->Picture1->isEnabled());
        QCOMPARE(v->Competidor->text(), QString());
        QCOMPARE(v->grilla->Rows(), 1);
        QCOMPARE(Activos(v), QStringList({"9", "11"}));

        v->Competidor->setText(QStringLiteral("nadie"));
        // A run with no match shows a message and leaves the toolbar as before the run.
        Pulsar(v, BotonVistaPrevia);
        QVERIFY(!v->HayFilas());
        QCOMPARE(c.mensajero.mostrados.last().texto, QStringLiteral("No se encontraron registros."));
        QCOMPARE(Activos(v), QStringList({"9", "11"}));
        // Matching ignores case, so "o'neill" finds record 1, which the earlier deletions left in
        // place.
        v->Competidor->setText(QStringLiteral("o'neill"));
        Pulsar(v, BotonVistaPrevia);
        QCOMPARE(Registros(*v->grilla), QStringList({"1"}));
    }

    // Forms.ini: 1000 twips without a file; at closing each window appends its
    // section (after a blank line), leaving the other's as it was; a width of 0
    // comes back as 1000. The forms window opens at the latest bout's date of
    // either kind, 01/01/1900 without bouts.
    void anchosYFecha_data() { AgregarMotores(); }
    void anchosYFecha()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Catalogos c(prueba);
        VentanaConsultaCombates* lucha = Abrir(c, VentanaConsultaCombates::Clase::Lucha);
        // Without Forms.ini every column gets the same default width, close to 1000.
        const int mil = lucha->grilla->ColWidth(0);
        QVERIFY(qAbs(mil - 1000) < 20);
        for (int i = 0; i < 29; ++i)
            QCOMPARE(lucha->grilla->ColWidth(i), mil);
        // Column 3 is saved as 0 and column 4 as 2000; the file is written when the window closes.
        lucha->grilla->setColWidth(3, 0);
        lucha->grilla->setColWidth(4, 2000);
        const QByteArray seccionLucha = Seccion(QStringLiteral("frminfcompcomb"), *lucha->grilla);
        QVERIFY(seccionLucha.contains("Grilla.colwidth(3)=0\r\n"));
        lucha->close();
        QCOMPARE(Leer(RutaFormsIni()), seccionLucha);

        VentanaConsultaCombates* formas = Abrir(c, VentanaConsultaCombates::Clase::Formas);
        // With no bouts in movcom the date falls back to 1 January 1900.
        QCOMPARE(formas->Fecha->Fecha(), QDate(1900, 1, 1));
        QCOMPARE(formas->grilla->Cols(), 20);
        const QByteArray seccionFormas = Seccion(QStringLiteral("frminfcompform"), *formas->grilla);
        formas->close();
        // The forms section follows a blank line, and the sparring section is left byte for byte
        // as it was.
        QCOMPARE(Leer(RutaFormsIni()), seccionLucha + "\r\n" + seccionFormas);

        // Bouts are added only now, so the first two windows opened on an empty table.
        Combates(c.base);
        lucha = Abrir(c, VentanaConsultaCombates::Clase::Lucha);
        // A saved width of 0 comes back as the default, while 2000 is kept.
        QCOMPARE(lucha->grilla->ColWidth(3), mil);
        QVERIFY(lucha->grilla->ColWidth(4) > mil);
        formas = Abrir(c, VentanaConsultaCombates::Clase::Formas);
        // The dates span bouts of both kinds: the earliest is record 1 and the latest is record 8,
        // both sparring, yet the forms window opens at 2024-06-01.
        QCOMPARE(formas->Primerafecha, QDate(2024, 3, 1));
        QCOMPARE(formas->Ultimafecha, QDate(2024, 6, 1));
        QCOMPARE(formas->Fecha->Fecha(), QDate(2024, 6, 1));
    }
};

// QTEST_MAIN creates the application and runs the slots; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(PruebaConsultaCombates)
#include "tst_consulta_combates.moc"
