/*
 * Builds source text to paste from ColumnaEstructura rows. TextoCrear emits a procedure that
 * assembles a create-table statement, while TextoLeer and TextoGrabar emit one assignment per
 * column between the recordset rs and a form control. The control comes from ControlDeColumna and
 * the conversion routine from FuncionLectura or FuncionEscritura, chosen by the column's
 * tipoVariable cell. The output depends on the exact cell texts the structure reader produces,
 * such as "No" and "String".
 */
#include "app/GeneradorFuente.h"

namespace zeplar {

namespace {

const QString kFinLinea = QStringLiteral("\r\n");
// This is the exact text PermiteNulos gives an auto-number key. The comparisons against it are
// case-sensitive.
const QString kNo = QStringLiteral("No");

// The conversion routine a variable type is read with, empty for none.
QString FuncionLectura(const QString& tipoVariable)
{
    // All comparisons are exact and case-sensitive. Any other type, an empty cell included, gets
    // no routine and is assigned directly.
    if (tipoVariable == u"String")
        return QStringLiteral("ctrim$");
    if (tipoVariable == u"Currency" || tipoVariable == u"Double")
        return QStringLiteral("cdoble");
    if (tipoVariable == u"Date")
        return QStringLiteral("getfec");
    if (tipoVariable == u"Long")
        return QStringLiteral("clargo");
    if (tipoVariable == u"Single")
        return QStringLiteral("csimple");
    if (tipoVariable == u"Integer")
        return QStringLiteral("centero");
    return {};
}

// The same for writing: dates have a routine of their own.
QString FuncionEscritura(const QString& tipoVariable)
{
    // Only Date differs between reading and writing, with getfec for reading and putfec for
    // writing.
    return tipoVariable == u"Date" ? QStringLiteral("putfec") : FuncionLectura(tipoVariable);
}

// An empty line, the lines, and one more line end.
QString Bloque(const QStringList& lineas)
{
    // Example: lines {a, b} give CR LF, a CR LF, b CR LF, CR LF, which is an empty line before and
    // after. No lines give just two line ends.
    QString texto = kFinLinea;
    for (const QString& linea : lineas)
        texto += linea + kFinLinea;
    return texto + kFinLinea;
}

} // namespace

QString ControlDeColumna(const ColumnaEstructura& columna)
{
    // The first three characters are dropped as a table prefix, so a column named empcod becomes
    // txtcod.Text, or jrncod.value when its type is float. Names of three characters or fewer are
    // kept whole.
    const QString nombre = columna.nombre.size() > 3 ? columna.nombre.mid(3) : columna.nombre;
    if (columna.tipoDato == u"float")
        return QStringLiteral("jrn") + nombre + QStringLiteral(".value");
    if (columna.tipoDato == u"smalldatetime")
        return QStringLiteral("txt") + nombre + QStringLiteral(".startdate");
    return QStringLiteral("txt") + nombre + QStringLiteral(".Text");
}

QString TextoCrear(const QString& tabla, const QList<ColumnaEstructura>& columnas)
{
    QStringList lineas;
    lineas << QStringLiteral("Public Sub Crear") + tabla + QStringLiteral("()")
           << QStringLiteral("  Tabla = \"") + tabla + QStringLiteral("\"") << QString()
           << QStringLiteral("  Sql = \"create table \" & Tabla & \" \"") << QStringLiteral("  Sql = Sql & \"(\"");
    for (qsizetype i = 0; i < columnas.size(); ++i) {
        const ColumnaEstructura& columna = columnas.at(i);
        QString linea = QStringLiteral("  Sql = Sql  & \"") + columna.nombre + QLatin1Char(' ') + columna.tipoDato;
        // Only String columns other than ntext get a length. Example: nombre of type nvarchar and
        // size 50 gives "nombre nvarchar(50)".
        if (columna.tipoDato != u"ntext" && columna.tipoVariable == u"String")
            linea += QLatin1Char('(') + columna.longitud + QLatin1Char(')');
        // A "No" cell marks the auto-number key, so that column is declared not null identity.
        if (columna.permiteNulos == kNo)
            linea += QStringLiteral(" not null identity");
        // Every column but the last ends in a comma, so the generated column list has no trailing
        // comma.
        linea += i + 1 < columnas.size() ? QStringLiteral(", \"") : QStringLiteral("\"");
        lineas << linea;
    }
    lineas << QStringLiteral("  Sql = Sql & \")\"") << QString()
           << QStringLiteral("  If ExisteTabla(db, Tabla) = True Then db.Execute (\"drop table \" & Tabla)")
           << QString() << QStringLiteral("  db.execute Sql") << QString() << QStringLiteral("End Sub");
    // join puts no line end after End Sub, so one is appended.
    return lineas.join(kFinLinea) + kFinLinea;
}

QString TextoLeer(const QList<ColumnaEstructura>& columnas)
{
    QStringList lineas;
    for (const ColumnaEstructura& columna : columnas) {
        const QString funcion = FuncionLectura(columna.tipoVariable);
        const QString campo = QStringLiteral("rs!") + columna.nombre;
        // Example: a Long column empcod of type int gives txtcod.Text = clargo(rs!empcod).
        lineas << ControlDeColumna(columna) + QStringLiteral(" = ")
                      + (funcion.isEmpty() ? campo : funcion + QLatin1Char('(') + campo + QLatin1Char(')'));
    }
    return Bloque(lineas);
}

QString TextoGrabar(const QList<ColumnaEstructura>& columnas)
{
    QList<ColumnaEstructura> escritas = columnas;
    // Only the last column is tested for the auto-number mark. The copy leaves the caller's list
    // unchanged.
    if (!escritas.isEmpty() && escritas.last().permiteNulos == kNo)
        escritas.removeLast();
    QStringList lineas;
    for (const ColumnaEstructura& columna : std::as_const(escritas)) {
        const QString funcion = FuncionEscritura(columna.tipoVariable);
        const QString control = ControlDeColumna(columna);
        // Without a routine the control gets a space on each side, and with one a space follows
        // the closing parenthesis. Example: a Date column empfec of type smalldatetime gives
        // rs!empfec = putfec(txtfec.startdate) .
        lineas << QStringLiteral("rs!") + columna.nombre + QStringLiteral(" = ")
                      + (funcion.isEmpty() ? QLatin1Char(' ') + control + QLatin1Char(' ')
                                           : funcion + QLatin1Char('(') + control + QStringLiteral(") "));
    }
    return Bloque(lineas);
}

} // namespace zeplar
