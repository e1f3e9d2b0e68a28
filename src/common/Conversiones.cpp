/*
 * Turns loosely typed QVariant values into numbers, dates and texts by a single set of reading
 * rules. Texts are parsed by hand. LeerNumero strips a sign and the locale's currency symbol,
 * settles which of "," and "." is decimal, and hands one plain form to strtod. LeerGrupos splits
 * digits from separators, and LeerParteFecha and LeerHora then check those groups as a date or a
 * time. FechaDeValor and TextoDe are the shared cores of the public date and text functions. The
 * integer conversions go through ConvertirADoble, round half to even and check the range.
 */
#include "common/Conversiones.h"

#include <QtCore/QDateTime>
#include <QtCore/QLocale>
#include <QtCore/QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace zeplar {

namespace {

const QString kFormatoFechaCorta = QStringLiteral("dd/MM/yyyy");
const QDate kFechaNula(1900, 1, 1);
// Day 0 of the day count that dates are stored as.
const QDate kOrigenDias(1899, 12, 30);

bool EsTexto(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
        return true;
    default:
        return false;
    }
}

bool EsTipoNumero(const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QString TextoDeTexto(const QVariant& valor)
{
    return valor.typeId() == QMetaType::QByteArray ? QString::fromUtf8(valor.toByteArray()) : valor.toString();
}

// Removes a leading sign; true when it was a minus.
bool QuitarSigno(QString& texto, bool& haySigno)
{
    // haySigno lets only one sign be taken across the two calls in LeerNumero. A sign before or
    // after the currency symbol is read, but once one sign is taken a second one stays in the text
    // and fails the pattern: "--5" is refused.
    if (haySigno || texto.isEmpty() || (texto[0] != u'+' && texto[0] != u'-'))
        return false;
    haySigno = true;
    const bool negativo = texto[0] == u'-';
    texto = texto.mid(1).trimmed();
    return negativo;
}

void QuitarMoneda(QString& texto)
{
    // Only one symbol, at the start or at the end, is taken off. The rest is trimmed again, so a
    // blank between the symbol and the digits does not break the pattern.
    const QString simbolo = QLocale().currencySymbol();
    if (simbolo.isEmpty())
        return;
    if (texto.startsWith(simbolo))
        texto = texto.mid(simbolo.size()).trimmed();
    else if (texto.endsWith(simbolo))
        texto = texto.chopped(simbolo.size()).trimmed();
}

bool SeparadoresEntreDigitos(const QString& cifras, QChar separador)
{
    for (qsizetype i = 0; i < cifras.size(); ++i) {
        if (cifras[i] != separador)
            continue;
        // Only the immediate neighbours are checked, not the length of the groups. "1,2,3" passes
        // and gives "123", while "1,,2" fails.
        if (i == 0 || i + 1 == cifras.size() || !cifras[i - 1].isDigit() || !cifras[i + 1].isDigit())
            return false;
    }
    return true;
}

// The digits of a mantissa written with "," or "." separators, in the form
// "int.frac"; empty when the separators do not make a number. A single kind of
// separator appearing once is the decimal one; appearing more often it groups
// thousands. When both appear, the last one is decimal and the other groups.
std::optional<QString> NormalizarMantisa(const QString& cifras)
{
    // Traced: "1.234,5" has one of each, so the last one (",") is decimal and "1.234" must keep
    // its "." between digits, giving "1234.5". "1,234,567" has only commas, more than one, so all
    // of them group: "1234567". "3,5" gives "3.5". "1,2.3,4" has two of the last kind and is
    // refused.
    const qsizetype comas = cifras.count(u',');
    const qsizetype puntos = cifras.count(u'.');
    if (comas + puntos == 0)
        return cifras;
    const qsizetype ultimo = std::max(cifras.lastIndexOf(u','), cifras.lastIndexOf(u'.'));
    const QChar decimal = cifras[ultimo];
    const QChar miles = decimal == u',' ? u'.' : u',';
    const bool soloMiles = (comas == 0 || puntos == 0) && comas + puntos > 1;
    if (soloMiles) {
        if (!SeparadoresEntreDigitos(cifras, decimal))
            return std::nullopt;
        return QString(cifras).remove(decimal);
    }
    if (cifras.count(decimal) != 1)
        return std::nullopt;
    const QString entera = cifras.left(ultimo);
    if (!SeparadoresEntreDigitos(entera, miles))
        return std::nullopt;
    return QString(entera).remove(miles) + u'.' + cifras.mid(ultimo + 1);
}

// A text read as a number; an infinite value when it is a number too large for a double.
std::optional<double> LeerNumero(const QString& texto)
{
    // Only digits and separators may come before an optional exponent, so letters, inner blanks or
    // a leftover sign reject the text.
    static const QRegularExpression forma(QStringLiteral("^([0-9.,]*)(?:[eE]([+-]?[0-9]+))?$"));
    QString resto = texto.trimmed();
    bool haySigno = false;
    bool negativo = QuitarSigno(resto, haySigno);
    QuitarMoneda(resto);
    negativo = QuitarSigno(resto, haySigno) || negativo;

    const QRegularExpressionMatch partes = forma.match(resto);
    if (!partes.hasMatch())
        return std::nullopt;
    const QString cifras = partes.captured(1);
    if (!std::any_of(cifras.begin(), cifras.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    const std::optional<QString> mantisa = NormalizarMantisa(cifras);
    if (!mantisa)
        return std::nullopt;

    QString normal = (negativo ? QStringLiteral("-") : QString()) + *mantisa;
    if (partes.hasCaptured(2))
        normal += u'e' + partes.captured(2);
    // The rebuilt text is plain ASCII such as "-1234.5e2" (from "-1.234,5e2"). strtod gives
    // infinity for a value beyond a double, and ConvertirADoble turns that into
    // ErrorDesbordamiento.
    const QByteArray ascii = normal.toLatin1();
    return std::strtod(ascii.constData(), nullptr);
}

// Up to three groups of ASCII digits, each of at most four, joined by single
// characters that are not digits: "15/03/2024", "08:30". Read without regular
// expressions: an import reads a date on every line.
struct Grupos {
    int cuantos = 0;
    int numeros[3] = {};
    int cifras[3] = {};
    QChar separadores[2];
};

std::optional<Grupos> LeerGrupos(QStringView texto)
{
    Grupos grupos;
    qsizetype i = 0;
    while (true) {
        if (grupos.cuantos == 3)
            return std::nullopt;
        int& numero = grupos.numeros[grupos.cuantos];
        int& cifras = grupos.cifras[grupos.cuantos];
        // Reading stops at a fifth digit, so a longer run counts as too long and is not read on:
        // "123456" is refused. Any single non-digit after a group becomes its separator, and the
        // callers decide which separators they accept.
        while (i < texto.size() && texto[i] >= u'0' && texto[i] <= u'9' && cifras < 5) {
            numero = numero * 10 + (texto[i].unicode() - u'0');
            ++cifras;
            ++i;
        }
        if (cifras == 0 || cifras > 4)
            return std::nullopt;
        ++grupos.cuantos;
        if (i == texto.size())
            return grupos;
        if (grupos.cuantos == 3)
            return std::nullopt;
        grupos.separadores[grupos.cuantos - 1] = texto[i++];
    }
}

// d/m/yyyy or d-m-yyyy (one or two digits for day and month), or yyyy-m-d.
std::optional<QDate> LeerParteFecha(QStringView texto)
{
    const std::optional<Grupos> g = LeerGrupos(texto);
    if (!g || g->cuantos != 3)
        return std::nullopt;
    QDate fecha;
    const QChar separador = g->separadores[0];
    if (separador != g->separadores[1])
        return std::nullopt;
    // Traced: "15/03/2024" has digit counts 2, 2, 4 and is read day first as 15 March 2024.
    // "2024-03-15" has 4, 2, 2 and is read year first, which only "-" allows. "15.03.2024" matches
    // neither form, so fecha stays invalid and is refused, as is an impossible day like
    // "31/02/2024".
    if ((separador == u'/' || separador == u'-') && g->cifras[0] <= 2 && g->cifras[1] <= 2 && g->cifras[2] == 4)
        fecha = QDate(g->numeros[2], g->numeros[1], g->numeros[0]);
    else if (separador == u'-' && g->cifras[0] == 4 && g->cifras[1] <= 2 && g->cifras[2] <= 2)
        fecha = QDate(g->numeros[0], g->numeros[1], g->numeros[2]);
    if (!fecha.isValid())
        return std::nullopt;
    return fecha;
}

// h:mm or h:mm:ss (one or two digits for the hour).
std::optional<QTime> LeerHora(QStringView texto)
{
    const std::optional<Grupos> g = LeerGrupos(texto);
    // "8:30" and "08:30:15" pass, but "8:5" does not, because minutes need two digits. QTime then
    // rejects an hour like "25:00".
    if (!g || g->cuantos < 2 || g->cifras[0] > 2 || g->cifras[1] != 2 || g->separadores[0] != u':')
        return std::nullopt;
    if (g->cuantos == 3 && (g->cifras[2] != 2 || g->separadores[1] != u':'))
        return std::nullopt;
    const QTime hora(g->numeros[0], g->numeros[1], g->cuantos == 3 ? g->numeros[2] : 0);
    if (!hora.isValid())
        return std::nullopt;
    return hora;
}

// The parts of a text between runs of blanks and "T".
QList<QStringView> PartesFechaHora(QStringView texto)
{
    QList<QStringView> partes;
    qsizetype inicio = 0;
    // The loop runs one step past the end so the last part is taken too. An empty text therefore
    // still yields one empty part, which is why LeerFecha reads partes[0] without a size check.
    for (qsizetype i = 0; i <= texto.size(); ++i) {
        if (i < texto.size() && texto[i] != u' ' && texto[i] != u'T')
            continue;
        partes.append(texto.mid(inicio, i - inicio));
        while (i + 1 < texto.size() && (texto[i + 1] == u' ' || texto[i + 1] == u'T'))
            ++i;
        inicio = i + 1;
    }
    return partes;
}

// A text read as a date, a date and a time, or a time alone (on day 0).
std::optional<QDateTime> LeerFecha(const QString& texto)
{
    const QString limpio = texto.trimmed();
    // A bare time is placed on day 0, 30/12/1899. TextoDe later recognises that date and writes
    // the time alone.
    if (const auto hora = LeerHora(limpio))
        return QDateTime(kOrigenDias, *hora);

    const QList<QStringView> partes = PartesFechaHora(limpio);
    // One part is a date at midnight, and two parts are a date and a time. When these fail, or
    // there are more parts, the text falls to Qt's ISO reader.
    if (partes.size() <= 2) {
        const auto fecha = LeerParteFecha(partes[0]);
        const auto hora = partes.size() == 2 ? LeerHora(partes[1]) : std::optional<QTime>(QTime(0, 0));
        if (fecha && hora)
            return QDateTime(*fecha, *hora);
    }
    // Full ISO forms: fractions of a second, time zones.
    const QDateTime iso = QDateTime::fromString(limpio, Qt::ISODate);
    if (iso.isValid())
        return iso;
    return std::nullopt;
}

// The date a value holds; numbers count days from day 0 when aceptaNumeros.
std::optional<QDate> FechaDeValor(const QVariant& valor, bool aceptaNumeros)
{
    if (!valor.isValid() || valor.isNull())
        return std::nullopt;
    switch (valor.typeId()) {
    case QMetaType::QDate:
        return valor.toDate().isValid() ? std::optional(valor.toDate()) : std::nullopt;
    case QMetaType::QDateTime:
        return valor.toDateTime().isValid() ? std::optional(valor.toDateTime().date()) : std::nullopt;
    case QMetaType::QTime:
        return valor.toTime().isValid() ? std::optional(kOrigenDias) : std::nullopt;
    default:
        break;
    }
    if (EsTexto(valor)) {
        // A date alone needs no moment of the local clock: making one consults
        // the time zone, which costs more than the reading itself.
        const QString limpio = TextoDeTexto(valor).trimmed();
        if (LeerHora(limpio))
            return kOrigenDias;
        if (const QList<QStringView> partes = PartesFechaHora(limpio); partes.size() == 1)
            if (const std::optional<QDate> fecha = LeerParteFecha(partes.first()))
                return fecha;
        const auto fecha = LeerFecha(limpio);
        return fecha ? std::optional(fecha->date()) : std::nullopt;
    }
    if (aceptaNumeros && EsTipoNumero(valor)) {
        // The count is truncated toward zero: 1.7 gives day 1, 31/12/1899, and -1.7 gives day -1,
        // 29/12/1899. The negated range test also refuses NaN, since every comparison with NaN is
        // false.
        const double dias = std::trunc(valor.toDouble());
        // The span of dates the day count covers: years 100 to 9999.
        if (!(dias >= -657434.0 && dias <= 2958465.0))
            return std::nullopt;
        return kOrigenDias.addDays(static_cast<qint64>(dias));
    }
    return std::nullopt;
}

QString FechaCorta(const std::optional<QDate>& fecha)
{
    return (fecha ? *fecha : kFechaNula).toString(kFormatoFechaCorta);
}

// The ordinary text of a value, blanks kept.
QString TextoDe(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return {};
    switch (valor.typeId()) {
    case QMetaType::Bool:
        return valor.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        // Fifteen significant digits hide binary noise, so 0.1 + 0.2 is written "0.3".
        // QString::number always writes ".".
        return QString::number(valor.toDouble(), 'g', 15);
    case QMetaType::Float:
        return QString::number(valor.toFloat(), 'g', 7);
    case QMetaType::QDate:
        return valor.toDate().toString(kFormatoFechaCorta);
    case QMetaType::QTime:
        return valor.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime momento = valor.toDateTime();
        // A moment on day 0 is written as a time alone and one at midnight as a date alone. Values
        // made by LeerFecha thus come back in the form they were read.
        if (momento.date() == kOrigenDias)
            return momento.time().toString(QStringLiteral("HH:mm:ss"));
        if (momento.time() == QTime(0, 0))
            return momento.date().toString(kFormatoFechaCorta);
        return momento.toString(kFormatoFechaCorta + QStringLiteral(" HH:mm:ss"));
    }
    default:
        return TextoDeTexto(valor);
    }
}

// Halves go to the even neighbour.
double RedondearAlPar(double valor)
{
    const double entero = std::round(valor);
    // Only an exact .5 fraction goes to the even side: 2.5 gives 2 (twice round(1.25)), 3.5 gives
    // 4 and -2.5 gives -2. Every other value uses std::round.
    if (std::fabs(valor - std::trunc(valor)) == 0.5)
        return 2.0 * std::round(valor / 2.0);
    return entero;
}

template <typename Entero>
Entero ConvertirAEnteroDe(const QVariant& valor)
{
    const double redondeado = RedondearAlPar(ConvertirADoble(valor));
    // The negated test also throws on NaN and on infinities. Rounding comes before the check, so
    // for qint16 the value 32766.5 gives 32766, while 32767.5 rounds to 32768 and throws.
    if (!(redondeado >= std::numeric_limits<Entero>::min() && redondeado <= std::numeric_limits<Entero>::max()))
        throw ErrorDesbordamiento("overflow converting to an integer");
    return static_cast<Entero>(redondeado);
}

QString MayusculaTrasBlanco(const QString& texto)
{
    QString resultado = texto.toLower();
    for (qsizetype i = 0; i < resultado.size(); ++i) {
        // Only a plain space starts a word: "ana MARÍA" becomes "Ana María", but "jean-paul"
        // becomes "Jean-paul".
        if (i == 0 || resultado[i - 1] == u' ')
            resultado[i] = resultado[i].toUpper();
    }
    return resultado;
}

} // namespace

bool EsNumerico(const QVariant& valor)
{
    if (!valor.isValid())
        return true;
    if (valor.isNull())
        return false;
    if (valor.typeId() == QMetaType::Bool || EsTipoNumero(valor))
        return true;
    return EsTexto(valor) && LeerNumero(TextoDeTexto(valor)).has_value();
}

bool EsFecha(const QVariant& valor)
{
    return FechaDeValor(valor, false).has_value();
}

std::optional<QDate> ConvertirAFecha(const QVariant& valor)
{
    return FechaDeValor(valor, false);
}

double ConvertirADoble(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull())
        return 0.0;
    if (valor.typeId() == QMetaType::Bool)
        return valor.toBool() ? -1.0 : 0.0;
    if (EsTipoNumero(valor))
        return valor.toDouble();
    // Dates and other types that are neither number nor text give 0 here, not a day count.
    if (!EsTexto(valor))
        return 0.0;
    const std::optional<double> numero = LeerNumero(TextoDeTexto(valor));
    if (!numero)
        return 0.0;
    if (std::isinf(*numero))
        throw ErrorDesbordamiento("number too large for a double");
    return *numero;
}

qint16 ConvertirAEntero(const QVariant& valor)
{
    return ConvertirAEnteroDe<qint16>(valor);
}

qint32 ConvertirALargo(const QVariant& valor)
{
    return ConvertirAEnteroDe<qint32>(valor);
}

float ConvertirASimple(const QVariant& valor)
{
    const double doble = ConvertirADoble(valor);
    // Infinities and NaN pass through as float values; only a finite double beyond the float range
    // throws.
    if (std::isfinite(doble) && std::fabs(doble) > std::numeric_limits<float>::max())
        throw ErrorDesbordamiento("number too large for a single");
    return static_cast<float>(doble);
}

QString ConvertirATexto(const QVariant& valor)
{
    return TextoDe(valor).trimmed();
}

QString TextoDeValor(const QVariant& valor)
{
    return TextoDe(valor);
}

QVariant ConvertirATipo(const QVariant& valor, const QString& tipo)
{
    if (tipo == u"Integer")
        return QVariant::fromValue(ConvertirAEntero(valor));
    if (tipo == u"Long")
        return QVariant::fromValue(ConvertirALargo(valor));
    if (tipo == u"Single")
        return QVariant::fromValue(ConvertirASimple(valor));
    if (tipo == u"Double" || tipo == u"Currency")
        return QVariant::fromValue(ConvertirADoble(valor));
    // This gives the dd/MM/yyyy text, not a QDate, and "01/01/1900" for anything that is no date.
    // Numbers are not read as days here.
    if (tipo == u"Date")
        return FormatearFechaVar(valor);
    if (tipo == u"String")
        return QVariant::fromValue(ConvertirATexto(valor));
    return valor;
}

QString CapitalizarPalabras(const QString& texto)
{
    // A text of blanks only gives the empty text. Otherwise leading blanks are kept, unlike in
    // ConvertirNombrePropio, which drops leading spaces but keeps trailing ones.
    if (texto.trimmed().isEmpty())
        return {};
    return MayusculaTrasBlanco(texto);
}

QString ConvertirNombrePropio(const QString& texto)
{
    const QString resultado = MayusculaTrasBlanco(texto);
    qsizetype inicio = 0;
    while (inicio < resultado.size() && resultado[inicio] == u' ')
        ++inicio;
    return resultado.mid(inicio);
}

QString FormatearFechaCorta(const QVariant& valor)
{
    return FechaCorta(FechaDeValor(valor, true));
}

QString FormatearFechaVar(const QVariant& valor)
{
    return FechaCorta(FechaDeValor(valor, false));
}

double RedondearDecimales(double valor, int decimales)
{
    if (!std::isfinite(valor) || valor == 0.0)
        return valor;
    decimales = std::max(decimales, 0);
    // Fifteen significant digits, as the value is written: d.dddddddddddddde±x.
    const QString escrito = QString::number(std::fabs(valor), 'e', 14);
    const qsizetype e = escrito.indexOf(u'e');
    const QString cifras = escrito.left(1) + escrito.mid(2, e - 2);
    const int exponente = escrito.mid(e + 1).toInt();

    // Digits kept: those before the point and the decimals asked for.
    const qint64 conservar = static_cast<qint64>(exponente) + 1 + decimales;
    // Traced with 2.125 and 2 decimals: cifras is "212500000000000", the exponent is 0 and
    // conservar is 3. The kept "212" is followed by "5" and becomes "213", read as "213e-2" =
    // 2.13. When conservar reaches 15 nothing is cut and the value returns untouched. A negative
    // conservar means the value is below half of the last place kept, so it gives 0.
    if (conservar >= cifras.size())
        return valor;
    if (conservar < 0)
        return 0.0;

    QString resultado = cifras.left(conservar);
    if (cifras[conservar] >= u'5') {
        // Carry: 9.995 to 2 decimals keeps "999", turns each 9 into 0 and prepends 1, giving
        // "1000e-2" = 10. With conservar 0 the kept text is empty, so 0.6 to 0 decimals becomes
        // "1", that is 1.
        qsizetype i = resultado.size() - 1;
        while (i >= 0 && resultado[i] == u'9')
            resultado[i--] = u'0';
        if (i < 0)
            resultado.prepend(u'1');
        else
            resultado[i] = QChar(resultado[i].unicode() + 1);
    }
    // An empty or all-zero result, as for 0.4 to 0 decimals, gives 0. The sign is put back only on
    // a result that is not zero.
    if (resultado.isEmpty() || resultado.count(u'0') == resultado.size())
        return 0.0;
    const QByteArray texto =
        ((valor < 0 ? QStringLiteral("-") : QString()) + resultado + u'e' + QString::number(-decimales)).toLatin1();
    return std::strtod(texto.constData(), nullptr);
}

QString CortarEnUltimo(const QString& texto, const QString& separador, int parte)
{
    if (texto.isEmpty() || separador.isEmpty())
        return {};
    const qsizetype posicion = texto.lastIndexOf(separador, -1, Qt::CaseInsensitive);
    // The head ends with the separator's first character, and part 1 starts right after it.
    // "C:\dir\file.txt" with "\" gives "file.txt" as part 1 and "C:\dir\" as any other part. With
    // no separator the head is empty and part 1 is the whole text.
    const QString cabeza = posicion < 0 ? QString() : texto.left(posicion + 1);
    return parte == 1 ? texto.mid(cabeza.size()) : cabeza;
}

} // namespace zeplar
