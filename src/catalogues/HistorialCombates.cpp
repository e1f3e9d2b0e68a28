/*
 * Turns the bout records of one area and kind into rows of display text for the bout history.
 * Cargar runs one query and hands each record to Celdas, which reads columns by name and formats
 * them through the small converters here: whole numbers through ConvertirOCero, names capitalised
 * word by word, dates in the locale's short format. Bouts still marked running are checked against
 * other stations through CombateEnCursoEnOtra, and TextoDecision picks the decision text. All
 * captions come from the "Generic" section of the texts.
 */
#include "catalogues/HistorialCombates.h"

#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/Textos.h"
#include "schema/CombatesEnCurso.h"

#include <QtCore/QLocale>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

namespace zeplar {

namespace {

QString Entero(const QVariant& valor)
{
    return QString::number(ConvertirOCero(ConvertirAEntero, valor));
}

QString Largo(const QVariant& valor)
{
    return QString::number(ConvertirOCero(ConvertirALargo, valor));
}

QString Nombre(const QVariant& valor)
{
    return CapitalizarPalabras(ConvertirATexto(valor));
}

QString FechaCorta(const QVariant& valor)
{
    const std::optional<QDate> fecha = ConvertirAFecha(valor);
    // An empty or unreadable date yields no text, so the cell then begins with the space before
    // the hour.
    return fecha ? QLocale().toString(*fecha, QLocale::ShortFormat) : QString();
}

} // namespace

QString HistorialCombates::Generico(const char* clave) const
{
    return textos_.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave));
}

QStringList HistorialCombates::Titulos() const
{
    QStringList titulos;
    // Nine titles come from the keys "Mensajecfa01" to "Mensajecfa09", zero-padded to two digits,
    // and "Registro" comes tenth, so kColRegistro is the last index.
    for (int i = 1; i < kColumnas; ++i)
        titulos << Generico(QStringLiteral("Mensajecfa%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1().constData());
    return titulos << Generico("Registro");
}

QList<QStringList> HistorialCombates::Cargar(qint16 area, qint16 tipo)
{
    // Highest record key comes first; a failing statement propagates out of Ejecutar before any
    // list is returned.
    QSqlQuery consulta = base_.Ejecutar(
        QStringLiteral("SELECT * FROM movcom WHERE comare = ? and comtco = ? ORDER BY comreg desc"), {area, tipo});
    QList<QStringList> filas;
    while (consulta.next())
        filas << Celdas(consulta.record());
    return filas;
}

QStringList HistorialCombates::Celdas(const QSqlRecord& fila) const
{
    const auto valor = [&fila](const char* campo) { return fila.value(QLatin1String(campo)); };
    QString combate = Nombre(valor("comroj")) + QStringLiteral(" vs ") + Nombre(valor("comazu"));
    // "P" while the bout runs, "F" once it has ended: one still marked
    // running that no other station runs now was left interrupted.
    if (ConvertirATexto(valor("comrec")).startsWith(QLatin1Char('P')))
        combate += QLatin1Char(' ') + Generico(CombateEnCursoEnOtra(base_, ConvertirOCero(ConvertirALargo, valor("comreg")))
                                                   ? "cfaEnCurso"
                                                   : "cfaInterrumpido");
    return {Entero(valor("comare")),
            Largo(valor("comnco")),
            FechaCorta(valor("comfec")) + QLatin1Char(' ') + ConvertirATexto(valor("comhor")),
            ConvertirATexto(valor("comtie")),
            combate,
            Nombre(valor("comazu")),
            Nombre(valor("comarb")),
            TextoDecision(valor("comdes"), valor("comtfr"), valor("comtfa")),
            Generico(ConvertirATexto(valor("comvid")).isEmpty() ? "No" : "Si"),
            Largo(valor("comreg"))};
}

QString HistorialCombates::TextoDecision(const QVariant& descalificacion, const QVariant& totalRojo,
                                         const QVariant& totalAzul) const
{
    // An unreadable code counts as 0 and so falls to the scores: totals 7 and 5 give "7-5". Codes
    // 1 to 3 and 11 to 13 name red, blue or both.
    switch (ConvertirOCero(ConvertirAEntero, descalificacion)) {
    case 1: return Generico("cfaRojoDescalificado");
    case 2: return Generico("cfaAzulDescalificado");
    case 3: return Generico("cfaAmbosDescalificados");
    case 11: return Generico("cfaRojoAbandono");
    case 12: return Generico("cfaAzulAbandono");
    case 13: return Generico("cfaAmbosAbandono");
    default: return Entero(totalRojo) + QLatin1Char('-') + Entero(totalAzul);
    }
}

} // namespace zeplar
