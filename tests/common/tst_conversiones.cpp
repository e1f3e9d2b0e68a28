/*
 * Table-driven tests for the conversion helpers: numeric detection and parsing, 16- and 32-bit
 * integer conversion with overflow errors, text and named-type conversion, capitalization, cutting
 * at a last separator, date formatting and decimal rounding. initTestCase sets the default locale
 * before any row runs, so every expectation is written against that one locale. Each _data slot
 * builds rows that the matching slot fetches and compares. kVacio and kNulo separate an untyped
 * QVariant from a typed null string, because several conversions treat the two differently.
 */
#include "common/Conversiones.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtTest/QTest>

using namespace zeplar;

namespace {

// An invalid QVariant with no type. EsNumerico counts it as numeric, while the typed null below
// does not count.
const QVariant kVacio;
const QVariant kNulo(QMetaType::fromType<QString>());

} // namespace

class PruebaConversiones : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void esNumerico_data();
    void esNumerico();
    void convertirADoble_data();
    void convertirADoble();
    void convertirAEntero_data();
    void convertirAEntero();
    void desbordamiento();
    void convertirOCero();
    void convertirATexto_data();
    void convertirATexto();
    void convertirATipo_data();
    void convertirATipo();

    void capitalizar_data();
    void capitalizar();
    void cortarEnUltimo_data();
    void cortarEnUltimo();

    void formatearFechaCorta_data();
    void formatearFechaCorta();
    void formatearFechaVar_data();
    void formatearFechaVar();

    void redondearDecimales_data();
    void redondearDecimales();
};

// Runs once before every test slot, so all rows see the same default locale.
void PruebaConversiones::initTestCase()
{
    // A locale whose currency symbol is "$"; the decimal separator must not depend on it.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
}

// The accepted text shape is optional blanks, one sign, an optional currency symbol, grouping and
// decimal separators, and an exponent followed by digits. An untyped variant and a boolean count
// as numeric; a typed null, a date, empty text and date-like text do not.
void PruebaConversiones::esNumerico_data()
{
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<bool>("esperado");
    QTest::newRow("vacío") << kVacio << true;
    QTest::newRow("nulo") << kNulo << false;
    QTest::newRow("entero nulo") << QVariant(QMetaType::fromType<int>()) << false;
    QTest::newRow("booleano") << QVariant(false) << true;
    QTest::newRow("número") << QVariant(7.5) << true;
    QTest::newRow("fecha") << QVariant(QDate(2024, 12, 25)) << false;
    QTest::newRow("texto vacío") << QVariant(QString()) << false;
    QTest::newRow("solo blancos") << QVariant("   ") << false;
    QTest::newRow("blancos y signo") << QVariant(" -12 ") << true;
    QTest::newRow("exponente") << QVariant("1,5E-3") << true;
    QTest::newRow("moneda") << QVariant("$ 1.234,50") << true;
    QTest::newRow("letras al final") << QVariant("12abc") << false;
    QTest::newRow("solo separador") << QVariant(".") << false;
    QTest::newRow("dos signos") << QVariant("+-1") << false;
    // A second comma after a decimal comma is rejected, and a grouping dot must sit between digits
    // ("1.234." and "1..234" fail).
    QTest::newRow("decimal repetido con miles") << QVariant("1.234,5,6") << false;
    QTest::newRow("miles al borde") << QVariant("1.234.") << false;
    QTest::newRow("miles juntos") << QVariant("1..234") << false;
    QTest::newRow("exponente sin cifras") << QVariant("1e") << false;
    QTest::newRow("fecha en texto") << QVariant("25/12/2024") << false;
}

void PruebaConversiones::esNumerico()
{
    QFETCH(QVariant, valor);
    QFETCH(bool, esperado);
    QCOMPARE(EsNumerico(valor), esperado);
}

// True converts to -1. When both separators appear, the last one is the decimal mark, so "1.234,5"
// and "1,234.5" both give 1234.5; repeated dots are all grouping. Non-numeric text and dates give
// 0 rather than an error.
void PruebaConversiones::convertirADoble_data()
{
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<double>("esperado");
    QTest::newRow("vacío") << kVacio << 0.0;
    QTest::newRow("nulo") << kNulo << 0.0;
    QTest::newRow("texto vacío") << QVariant("") << 0.0;
    QTest::newRow("verdadero") << QVariant(true) << -1.0;
    QTest::newRow("falso") << QVariant(false) << 0.0;
    QTest::newRow("entero largo") << QVariant(qlonglong(3000000000LL)) << 3e9;
    QTest::newRow("coma decimal") << QVariant("1,5") << 1.5;
    QTest::newRow("punto decimal") << QVariant("1.5") << 1.5;
    QTest::newRow("miles con punto") << QVariant("1.234,5") << 1234.5;
    QTest::newRow("miles con coma") << QVariant("1,234.5") << 1234.5;
    QTest::newRow("solo miles") << QVariant("1.234.567") << 1234567.0;
    QTest::newRow("sin entero") << QVariant(",25") << 0.25;
    QTest::newRow("signo y exponente") << QVariant(" -2.5e2 ") << -250.0;
    // The currency symbol may follow the sign or trail the number.
    QTest::newRow("moneda y signo") << QVariant("-$3") << -3.0;
    QTest::newRow("moneda al final") << QVariant("3,5 $") << 3.5;
    QTest::newRow("no numérico") << QVariant("12abc") << 0.0;
    QTest::newRow("fecha") << QVariant(QDate(2024, 12, 25)) << 0.0;
}

void PruebaConversiones::convertirADoble()
{
    QFETCH(QVariant, valor);
    QFETCH(double, esperado);
    QCOMPARE(ConvertirADoble(valor), esperado);
    // ConvertirASimple must match the same expectation narrowed to float.
    QCOMPARE(ConvertirASimple(valor), static_cast<float>(esperado));
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Text "2,5" parses
// as 2.5 and so also gives 2. The range ends are -32768 and 32767, and 32767.4 rounds back inside.
void PruebaConversiones::convertirAEntero_data()
{
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<int>("esperado");
    QTest::newRow("blancos alrededor") << QVariant(" 12 ") << 12;
    QTest::newRow("cifras y letras") << QVariant("12abc") << 0;
    QTest::newRow("nulo") << kNulo << 0;
    QTest::newRow("vacío") << kVacio << 0;
    QTest::newRow("2.5 al par") << QVariant(2.5) << 2;
    QTest::newRow("3.5 al par") << QVariant(3.5) << 4;
    QTest::newRow("-2.5 al par") << QVariant(-2.5) << -2;
    QTest::newRow("fracción") << QVariant(2.6) << 3;
    QTest::newRow("texto 2,5") << QVariant("2,5") << 2;
    QTest::newRow("verdadero") << QVariant(true) << -1;
    QTest::newRow("mínimo") << QVariant(-32768) << -32768;
    QTest::newRow("máximo redondeado") << QVariant(32767.4) << 32767;
}

void PruebaConversiones::convertirAEntero()
{
    QFETCH(QVariant, valor);
    QFETCH(int, esperado);
    QCOMPARE(ConvertirAEntero(valor), esperado);
    // The wider conversion gives the same result for every row here.
    QCOMPARE(ConvertirALargo(valor), esperado);
}

// ConvertirAEntero is bounded by -32768 and 32767: 32767.5 ties to even, becomes 32768 and throws.
// ConvertirALargo accepts 40000 but throws on 3e9 and on NaN. ConvertirASimple throws past float
// range at 1e39, and ConvertirADoble throws on text beyond double range at 1e400.
void PruebaConversiones::desbordamiento()
{
    QVERIFY_THROWS_EXCEPTION(ErrorDesbordamiento, ConvertirAEntero(40000));
    QVERIFY_THROWS_EXCEPTION(ErrorDesbordamiento, ConvertirAEntero(32767.5));
    QVERIFY_THROWS_EXCEPTION(ErrorDesbordamiento, ConvertirAEntero("-32769"));
    QCOMPARE(ConvertirALargo(40000), 40000);
    QVERIFY_THROWS_EXCEPTION(ErrorDesbordamiento, ConvertirALargo(qlonglong(3000000000LL)));
    QVERIFY_THROWS_EXCEPTION(ErrorDesbordamiento, ConvertirALargo(qQNaN()));
    QVERIFY_THROWS_EXCEPTION(ErrorDesbordamiento, ConvertirASimple(1e39));
    QVERIFY_THROWS_EXCEPTION(ErrorDesbordamiento, ConvertirADoble("1e400"));
}

// A value that does not fit gives 0, or the value asked for; one that fits is
// converted as ever.
void PruebaConversiones::convertirOCero()
{
    QCOMPARE(ConvertirOCero(ConvertirAEntero, 40000), qint16(0));
    // The third argument is the value returned on overflow: "1e400" overflows, so -1 comes back.
    QCOMPARE(ConvertirOCero(ConvertirAEntero, "1e400", -1), qint16(-1));
    // " 12,5 " is trimmed, read as 12.5 and rounded to the even 12.
    QCOMPARE(ConvertirOCero(ConvertirAEntero, " 12,5 "), qint16(12));
    QCOMPARE(ConvertirOCero(ConvertirALargo, qlonglong(3000000000LL)), 0);
    // "abc" is not an overflow, so the plain conversion result 0 is returned and the -1 fallback
    // is not used.
    QCOMPARE(ConvertirOCero(ConvertirALargo, "abc", -1), 0);
    QCOMPARE(ConvertirOCero(ConvertirALargo, 40000), 40000);
}

// Text is trimmed. Numbers print with a point despite the locale, and float 0.1 prints as "0.1"
// without widening digits. True prints as "True". Dates print as dd/MM/yyyy; a date-time adds
// HH:mm:ss unless it is exactly midnight, and a bare time prints as HH:mm:ss.
void PruebaConversiones::convertirATexto_data()
{
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("nulo") << kNulo << "";
    QTest::newRow("vacío") << kVacio << "";
    QTest::newRow("blancos alrededor") << QVariant("  hola mundo ") << "hola mundo";
    QTest::newRow("entero") << QVariant(42) << "42";
    QTest::newRow("doble") << QVariant(1.5) << "1.5";
    QTest::newRow("simple") << QVariant(0.1f) << "0.1";
    QTest::newRow("booleano") << QVariant(true) << "True";
    QTest::newRow("fecha") << QVariant(QDate(2024, 12, 25)) << "25/12/2024";
    QTest::newRow("fecha y hora") << QVariant(QDateTime(QDate(2024, 12, 25), QTime(9, 5))) << "25/12/2024 09:05:00";
    QTest::newRow("medianoche") << QVariant(QDateTime(QDate(2024, 12, 25), QTime(0, 0))) << "25/12/2024";
    QTest::newRow("hora") << QVariant(QTime(14, 30)) << "14:30:00";
}

void PruebaConversiones::convertirATexto()
{
    QFETCH(QVariant, valor);
    QFETCH(QString, esperado);
    QCOMPARE(ConvertirATexto(valor), esperado);
}

// Each type name converts " 7,5 " into that type. Integer gives qint16 8 and Long gives qint32 8,
// since 7.5 ties to even. Single gives a float and Double or Currency a double, and String gives
// trimmed text. Date on a non-date gives the text "01/01/1900". Names are case-sensitive, so
// "integer" and an unknown name return the input unchanged.
void PruebaConversiones::convertirATipo_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<QVariant>("esperado");
    const QVariant valor(" 7,5 ");
    QTest::newRow("Integer") << "Integer" << QVariant::fromValue<qint16>(8);
    QTest::newRow("Long") << "Long" << QVariant::fromValue<qint32>(8);
    QTest::newRow("Single") << "Single" << QVariant::fromValue(7.5f);
    QTest::newRow("Double") << "Double" << QVariant(7.5);
    QTest::newRow("Currency") << "Currency" << QVariant(7.5);
    QTest::newRow("String") << "String" << QVariant("7,5");
    QTest::newRow("Date no fecha") << "Date" << QVariant("01/01/1900");
    QTest::newRow("integer en minúsculas") << "integer" << valor;
    QTest::newRow("desconocido") << "Variant" << valor;
}

void PruebaConversiones::convertirATipo()
{
    QFETCH(QString, tipo);
    QFETCH(QVariant, esperado);
    const QVariant resultado = ConvertirATipo(QVariant(" 7,5 "), tipo);
    // The type is compared on its own, so a right value in the wrong type still fails the row.
    QCOMPARE(resultado.metaType(), esperado.metaType());
    QCOMPARE(resultado, esperado);
    // Date on a real date yields trimmed dd/MM/yyyy text, not a QDate.
    QCOMPARE(ConvertirATipo(QVariant(" 25/12/2024 "), "Date"), QVariant("25/12/2024"));
}

// Only blanks start a word, so apostrophes and hyphens do not capitalize the next letter, and the
// remaining letters are lower-cased. CapitalizarPalabras keeps all spacing. ConvertirNombrePropio
// drops leading blanks but keeps inner and trailing ones. Text of blanks only becomes empty.
void PruebaConversiones::capitalizar_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("capitalizado");
    QTest::addColumn<QString>("nombrePropio");
    QTest::newRow("blancos delante") << "  escuela central" << "  Escuela Central" << "Escuela Central";
    QTest::newRow("mayúsculas y acentos") << "JUAN   ÁLVAREZ " << "Juan   Álvarez " << "Juan   Álvarez ";
    QTest::newRow("solo blancos") << "   " << "" << "";
    QTest::newRow("vacío") << "" << "" << "";
    QTest::newRow("guion no separa") << "o'neill-díaz" << "O'neill-díaz" << "O'neill-díaz";
}

void PruebaConversiones::capitalizar()
{
    QFETCH(QString, texto);
    QFETCH(QString, capitalizado);
    QFETCH(QString, nombrePropio);
    QCOMPARE(CapitalizarPalabras(texto), capitalizado);
    QCOMPARE(ConvertirNombrePropio(texto), nombrePropio);
}

// The separator is matched without regard to case at its last occurrence. Part 1 is the text after
// it. Part 0 runs through the first character of that match, so "--" leaves one dash behind
// ("uno--dos-"). With no match, part 1 is the whole text and part 0 is empty; an empty separator
// or empty text gives empty.
void PruebaConversiones::cortarEnUltimo_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("separador");
    QTest::addColumn<int>("parte");
    QTest::addColumn<QString>("esperado");
    const QString ruta = "C:\\Archivos\\xampp\\xampp-control.exe";
    QTest::newRow("sin distinguir mayúsculas") << "a.B.c" << "b" << 1 << ".c";
    QTest::newRow("nombre del programa") << ruta << "\\" << 1 << "xampp-control.exe";
    QTest::newRow("carpeta") << ruta << "\\" << 0 << "C:\\Archivos\\xampp\\";
    QTest::newRow("separador largo") << "uno--dos--tres" << "--" << 0 << "uno--dos-";
    QTest::newRow("sin separador parte 1") << "app.exe" << "\\" << 1 << "app.exe";
    QTest::newRow("sin separador parte 0") << "app.exe" << "\\" << 0 << "";
    QTest::newRow("separador vacío") << "a.b" << "" << 1 << "";
    QTest::newRow("texto vacío") << "" << "." << 1 << "";
}

void PruebaConversiones::cortarEnUltimo()
{
    QFETCH(QString, texto);
    QFETCH(QString, separador);
    QFETCH(int, parte);
    QFETCH(QString, esperado);
    QCOMPARE(CortarEnUltimo(texto, separador, parte), esperado);
}

// Null, empty or unreadable values give 01/01/1900. Text may be d/M/yyyy, use dashes, be ISO, or
// carry a time, which is dropped. A bare time gives day zero, 30/12/1899. Numbers count days from
// day zero with the fraction dropped, so 45651.75 gives 25/12/2024. Impossible dates or times,
// out-of-range numbers like 1e12 and digit-only text give the fallback.
void PruebaConversiones::formatearFechaCorta_data()
{
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("nulo") << kNulo << "01/01/1900";
    QTest::newRow("vacío") << kVacio << "01/01/1900";
    QTest::newRow("fecha") << QVariant(QDate(2024, 12, 25)) << "25/12/2024";
    QTest::newRow("fecha y hora") << QVariant(QDateTime(QDate(2024, 12, 25), QTime(23, 59))) << "25/12/2024";
    QTest::newRow("texto corto") << QVariant("1/2/2024") << "01/02/2024";
    QTest::newRow("texto con guiones") << QVariant("25-12-2024") << "25/12/2024";
    QTest::newRow("texto ISO") << QVariant(" 2024-12-25 ") << "25/12/2024";
    QTest::newRow("texto ISO con hora") << QVariant("2024-12-25T10:30:00") << "25/12/2024";
    QTest::newRow("texto con hora") << QVariant("25/12/2024 10:30") << "25/12/2024";
    QTest::newRow("hora") << QVariant("10:30") << "30/12/1899";
    QTest::newRow("número de días") << QVariant(45651.75) << "25/12/2024";
    QTest::newRow("día cero") << QVariant(0) << "30/12/1899";
    QTest::newRow("número enorme") << QVariant(1e12) << "01/01/1900";
    QTest::newRow("día imposible") << QVariant("31/02/2024") << "01/01/1900";
    QTest::newRow("hora imposible") << QVariant("25:00") << "01/01/1900";
    QTest::newRow("texto numérico") << QVariant("45651") << "01/01/1900";
    QTest::newRow("no fecha") << QVariant("mañana") << "01/01/1900";
}

void PruebaConversiones::formatearFechaCorta()
{
    QFETCH(QVariant, valor);
    QFETCH(QString, esperado);
    QCOMPARE(FormatearFechaCorta(valor), esperado);
}

// Unlike FormatearFechaCorta, a number is not read as a day count: 45651 gives the fallback.
void PruebaConversiones::formatearFechaVar_data()
{
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("fecha") << QVariant(QDate(2024, 12, 25)) << "25/12/2024";
    QTest::newRow("texto fecha") << QVariant("25/12/2024") << "25/12/2024";
    QTest::newRow("número") << QVariant(45651) << "01/01/1900";
    QTest::newRow("no fecha") << QVariant("no es fecha") << "01/01/1900";
    QTest::newRow("nulo") << kNulo << "01/01/1900";
}

void PruebaConversiones::formatearFechaVar()
{
    QFETCH(QVariant, valor);
    QFETCH(QString, esperado);
    QCOMPARE(FormatearFechaVar(valor), esperado);
    // EsFecha must be true exactly when formatting yields something other than the 01/01/1900
    // fallback.
    QCOMPARE(EsFecha(valor), esperado != "01/01/1900");
}

// Halves round away from zero (1.5 gives 2, -2.5 gives -3), unlike the even rounding in
// ConvertirAEntero. A decimal half rounds up even when the double sits just below it (1.005 gives
// 1.01). A carry can add a digit (9.995 gives 10). A negative count behaves like 0 here (2.5 gives
// 3). Large values keep their last decimal.
void PruebaConversiones::redondearDecimales_data()
{
    QTest::addColumn<double>("valor");
    QTest::addColumn<int>("decimales");
    QTest::addColumn<double>("esperado");
    QTest::newRow("tres decimales") << 1.23456 << 3 << 1.235;
    QTest::newRow("medio a entero") << 1.5 << 0 << 2.0;
    QTest::newRow("medio escrito") << 2.125 << 2 << 2.13;
    QTest::newRow("medio binario por debajo") << 1.005 << 2 << 1.01;
    QTest::newRow("negativo lejos del cero") << -2.5 << 0 << -3.0;
    QTest::newRow("decimales negativos") << 2.5 << -1 << 3.0;
    QTest::newRow("acarreo") << 9.995 << 2 << 10.0;
    QTest::newRow("a cero") << 0.004 << 2 << 0.0;
    QTest::newRow("hacia arriba desde cero") << 0.005 << 2 << 0.01;
    QTest::newRow("muy pequeño") << 1e-20 << 2 << 0.0;
    QTest::newRow("ya redondo") << 123456.78 << 5 << 123456.78;
    QTest::newRow("grande") << 123456789.456 << 1 << 123456789.5;
}

void PruebaConversiones::redondearDecimales()
{
    QFETCH(double, valor);
    QFETCH(int, decimales);
    QFETCH(double, esperado);
    QCOMPARE(RedondearDecimales(valor, decimales), esperado);
}

QTEST_GUILESS_MAIN(PruebaConversiones)
#include "tst_conversiones.moc"
