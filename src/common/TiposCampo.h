#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

class QSqlQuery;

namespace zeplar {

class Dialecto;

// A result column described the way the windows have always described it: its
// name, its ADO type number (2 small integer, 3 integer, 4 single, 5 double,
// 6 currency, 7 date, 11 boolean, 17 byte, 20 big integer, 129 fixed text,
// 130 fixed wide text, 131 numeric, 135 date and time (defined size 8, 4 for the
// small one), 200 text, 202 wide text, 203 long text, 205 binary) and its
// defined size.
struct TipoCampo {
    QString nombre;
    int ado = 200;
    int tamano = 0; // characters for texts, bytes otherwise; 0 when unknown
};

// The columns of an executed statement. SQLite keeps only the declared column
// type, so there it is read from the statement; other engines report the type
// through QtSql, and the dialect turns the length the driver reports for a text
// into characters.
QList<TipoCampo> TiposDeConsulta(const QSqlQuery& consulta, const Dialecto& dialecto);

// How the search dialogs treat a column.
enum class ClaseCampo { Entero, Real, Fecha, Texto };
ClaseCampo ClaseDeTipo(int ado);

} // namespace zeplar
