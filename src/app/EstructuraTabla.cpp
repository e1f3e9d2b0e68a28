/*
 * Reads a table's column layout and turns each column into the text cells of a ColumnaEstructura.
 * LeerEstructuraTabla first checks the name, then runs a query that matches no row to get the
 * column types through TiposDeConsulta. It then asks the connection for the table's record, which
 * supplies the auto-value and required flags the result lacks. AtributosCampo and PermiteNulos
 * reduce those flags to the "Si"/"No" cell, and NombreTipoDato and TraerNombreTipo supply the type
 * names.
 */
#include "app/EstructuraTabla.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/ErrorBase.h"
#include "common/TiposCampo.h"

#include <QtSql/QSqlField>
#include <QtSql/QSqlRecord>

namespace zeplar {

namespace {

// Texts and binaries whose size varies from row to row.
bool EsDeLargoVariable(int ado)
{
    // These are exactly the numbers NombreTipoDato maps to varchar, text, nvarchar, ntext,
    // varbinary and image, the types AtributosCampo leaves without the fixed flag.
    switch (ado) {
    case 200: case 201: case 202: case 203: case 204: case 205: return true;
    default: return false;
    }
}

void RechazarNombre(const QString& tabla)
{
    // The error reads like the engine's message for a missing table, so a rejected name reaches
    // the caller as the same ErrorBase as an unreadable table.
    throw ErrorBase(QSqlError(QString(), QStringLiteral("no such table: ") + tabla, QSqlError::StatementError),
                    ClaseFallo::Otro);
}

} // namespace

QString NombreTipoDato(int ado, int tamano)
{
    // Three numbers are split by size: 6 is money only at size 8, 128 is binary only at size 50
    // and timestamp at any other, and 135 is datetime only at size 8. Any unlisted number gives an
    // empty type cell.
    switch (ado) {
    case 2: return QStringLiteral("smallInt");
    case 3: return QStringLiteral("int");
    case 4: return QStringLiteral("real");
    case 5: return QStringLiteral("float");
    case 6: return tamano == 8 ? QStringLiteral("money") : QStringLiteral("smallmoney");
    case 11: return QStringLiteral("bit");
    case 12: return QStringLiteral("sql_variant");
    case 17: return QStringLiteral("tinyInt");
    case 20: return QStringLiteral("bigint");
    case 72: return QStringLiteral("uniqueidentifier");
    case 128: return tamano == 50 ? QStringLiteral("binary") : QStringLiteral("timestamp");
    case 129: return QStringLiteral("char");
    case 130: return QStringLiteral("nchar");
    case 131: return QStringLiteral("numeric");
    case 135: return tamano == 8 ? QStringLiteral("datetime") : QStringLiteral("smalldatetime");
    case 200: return QStringLiteral("varchar");
    case 201: return QStringLiteral("text");
    case 202: return QStringLiteral("nvarchar");
    case 203: return QStringLiteral("ntext");
    case 204: return QStringLiteral("varbinary");
    case 205: return QStringLiteral("image");
    default: return {};
    }
}

int AtributosCampo(int ado, bool autonumerico, bool admiteNulos)
{
    // The auto-number case returns at once, so its nullability is ignored. Example: a nullable
    // nvarchar (202) gives 0x4 | 0x20 | 0x40 = 0x64, and a not-null int (3) gives 0x4 | 0x10 =
    // 0x14.
    if (autonumerico)
        return kAtributoFijo;
    int atributos = kAtributoActualizable;
    if (!EsDeLargoVariable(ado))
        atributos |= kAtributoFijo;
    if (admiteNulos)
        atributos |= kAtributoAdmiteNulo | kAtributoPuedeSerNulo;
    return atributos;
}

QString PermiteNulos(int atributos)
{
    // Only exact equality with 0x10 gives "No", so a not-null int at 0x14 still reads "Si".
    // TextoCrear and TextoGrabar read "No" as the auto-number mark.
    return atributos == kAtributoFijo ? QStringLiteral("No") : QStringLiteral("Si");
}

QStringList TablasDeLaBase(BaseDatos& base)
{
    QStringList tablas;
    for (const QString& tabla : base.conexion().tables(QSql::Tables))
        if (!base.dialecto().EsTablaDelMotor(tabla))
            tablas.append(tabla);
    return tablas;
}

bool NombreDeTablaAceptado(BaseDatos& base, const QString& tabla)
{
    // The identifier test needs no query. Only other names cost a listing of the tables, and they
    // pass only on an exact, case-sensitive match.
    return Dialecto::EsIdentificador(tabla) || TablasDeLaBase(base).contains(tabla);
}

QString SqlTodasLasFilas(BaseDatos& base, const QString& tabla)
{
    return QStringLiteral("SELECT * FROM ") + base.dialecto().CitarIdentificador(tabla);
}

QList<ColumnaEstructura> LeerEstructuraTabla(BaseDatos& base, const QString& tabla)
{
    if (!NombreDeTablaAceptado(base, tabla))
        RechazarNombre(tabla);
    // The condition returns no rows but still describes every column, so the table's size does not
    // matter.
    const QSqlQuery vacia = base.Ejecutar(SqlTodasLasFilas(base, tabla) + QStringLiteral(" WHERE 1 = 0"));
    const QList<TipoCampo> tipos = TiposDeConsulta(vacia, base.dialecto());
    // What the result does not tell: which column numbers itself and which takes nulls.
    const QSqlRecord registro = base.conexion().record(tabla);
    // An empty record means the connection found no such table.
    if (registro.isEmpty())
        RechazarNombre(tabla);

    QList<ColumnaEstructura> columnas;
    columnas.reserve(tipos.size());
    for (const TipoCampo& tipo : tipos) {
        // The field is looked up by name. Any required status other than Required, including an
        // unknown one, counts as taking nulls.
        const QSqlField campo = registro.field(tipo.nombre);
        const int atributos = AtributosCampo(tipo.ado, campo.isAutoValue(),
                                             campo.requiredStatus() != QSqlField::Required);
        columnas.append({tipo.nombre.toLower(), NombreTipoDato(tipo.ado, tipo.tamano), QString::number(tipo.tamano),
                         PermiteNulos(atributos), TraerNombreTipo(tipo.ado)});
    }
    return columnas;
}

} // namespace zeplar
