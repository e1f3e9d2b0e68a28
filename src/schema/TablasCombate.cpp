/*
 * Builds the creation statements of the three tables a championship fills while it runs and passes
 * each one to Creacion::CrearTabla. The movcom statement is assembled in three parts: fixed
 * columns, five generated judge blocks, then the remaining fields and the stamp columns from
 * ColumnasSelloMovcom, with the key column last. Once movcom exists, a fresh UUID is written into
 * movtemp as its creation stamp, but only when movtemp is already there. movdll and movtor are
 * single statements, and no row is inserted into either.
 */
#include "schema/TablasCombate.h"

#include "schema/Creacion.h"

#include <QtCore/QUuid>

namespace zeplar {

// Returns a reference to one list built on the first call, so the creation statement and every
// other caller read the same column texts.
const QStringList& ColumnasSelloMovcom()
{
    static const QStringList columnas{QStringLiteral("comlat bigint"), QStringLiteral("comest varchar(40)")};
    return columnas;
}

void CrearTablaMovcom(Creacion& creacion)
{
    // Every fragment ends in ", " so the next part can be appended with no separator of its own.
    // For example, judge 1 adds "comju1 varchar(50), compr1 real, comsr1 float, compa1 real,
    // comsa1 float, ", and the five judges add 25 columns in all.
    QString sentencia = QStringLiteral("create table movcom (comfec datetime, comtco smallInt, comare smallInt, "
                                       "comnco int, comlla smallInt, comtie varchar(5), comjef varchar(50), "
                                       "comarb varchar(50), ");
    // One block per judge: name, red score, red second mark, blue score, blue second mark.
    for (int juez = 1; juez <= 5; ++juez)
        sentencia += QStringLiteral("comju%1 varchar(50), compr%1 real, comsr%1 float, compa%1 real, comsa%1 float, ")
                         .arg(juez);
    // The stamp columns are joined with ", " to give "comlat bigint, comest varchar(40)". comreg
    // follows as the key, and the Autoincremento() text is spliced between "not null" and "PRIMARY
    // KEY".
    sentencia += QStringLiteral("comroj varchar(50), comazu varchar(50), comadr smallInt, comada smallInt, "
                                "comptr smallInt, compta smallInt, comtfr real, comtfa real, comtpr smallInt, "
                                "comtpa smallInt, comfin smallInt, comhor varchar(5), comkju smallInt, "
                                "comdes smallInt, comfor varchar(30), comvid varchar(80), comiro varchar(80), "
                                "comiaz varchar(80), comrec varchar(30), ")
        + ColumnasSelloMovcom().join(QStringLiteral(", ")) + QStringLiteral(", comreg int not null ")
        + creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY)");
    creacion.CrearTabla(QStringLiteral("movcom"), sentencia);
    // Without the settings table there is nowhere to keep the stamp, so the new movcom goes
    // unstamped.
    if (!creacion.ExisteTabla(QStringLiteral("movtemp")))
        return;
    // Removes any earlier stamp under the same key first, because the insert that follows adds a
    // row rather than replacing one. Without this, each creation would leave one more stamp row.
    creacion.Insertar(QStringLiteral("delete from movtemp where tmpkey = ?"), {kCreacionMovcom});
    // Writes a new random UUID without braces (36 characters, within tmpdet's 255) for station 0,
    // which is the literal tmpusr value in the statement.
    creacion.Insertar(QStringLiteral("insert into movtemp (tmpkey, tmpdet, tmpusr) values (?, ?, 0)"),
                      {kCreacionMovcom, QUuid::createUuid().toString(QUuid::WithoutBraces)});
}

// A single statement with dllreg as the key in last place; no row is inserted.
void CrearTablaMovdll(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("movdll"),
                        QStringLiteral("create table movdll (dlltco varchar(1), dllnum smallInt, dllgrp smallInt, "
                                       "dllord int, dllsoc smallInt, dllnom varchar(50), dllins smallInt, "
                                       "dllpj1 float, dllpj2 float, dllpj3 float, dllpro float, dlltip smallInt, "
                                       "dlltpa varchar(1), dllreg int not null ")
                            + creacion.Autoincremento() + QStringLiteral(" PRIMARY KEY)"));
}

// Unlike movcom and movdll, movtor puts its key column torreg first in the column list.
void CrearTablaMovtor(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("movtor"),
                        QStringLiteral("CREATE TABLE movtor (torreg int not null ") + creacion.Autoincremento()
                            + QStringLiteral(" PRIMARY KEY,torcod int, torsoc int, torndo bigint, torins int, "
                                             "torgra int, toreda smallInt, torsex varchar(10), toralt float, "
                                             "torpes float, torclu varchar(2), torcfo varchar(2), torcrp varchar(2), "
                                             "torcrh varchar(2), torcdc smallInt, torcdf smallInt, torlla smallInt, "
                                             "torord smallInt, torllf smallInt, tororf smallInt, torfre datetime, "
                                             "torare smallInt, torgrl smallInt, torgrf smallInt, torpai int, "
                                             "torlte smallInt, torayn varchar(40), toritf varchar(10), "
                                             "torpic varchar(255), torape varchar(20), tornom varchar(30)) "));
}

} // namespace zeplar
