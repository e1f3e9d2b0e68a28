/*
 * Tests the creators of the three combat tables, movcom, movdll and movtor, using the shared
 * pruebas helpers. It checks their column lists and keys, their emptying, and the exact statement
 * text each engine receives, gathered through CreacionEnTexto. None of these tables is seeded, so
 * each creator counts 0 rows and emits only a create, preceded by a drop when the table is marked
 * as existing.
 */
#include "apoyo_CreacionEnTexto.h"
#include "apoyo_TablasCreadas.h"
#include "schema/TablasCombate.h"

#include <QtTest/QTest>

using namespace zeplar;
using pruebas::AgregarCreador;
using pruebas::AgregarVaciado;

namespace {

// Builds movcom's expected column list: 8 leading columns, then for each judge 1 to 5 the five
// roots with that number (comju1 compr1 comsr1 compa1 comsa1, comju2 ...), then 22 trailing
// columns ending in the key comreg. That gives 8 + 25 + 22 = 55 names, joined by spaces as
// AgregarCreador takes them.
QString ColumnasMovcom()
{
    QStringList columnas{"comfec", "comtco", "comare", "comnco", "comlla", "comtie", "comjef", "comarb"};
    for (int juez = 1; juez <= 5; ++juez)
        for (const char* raiz : {"comju", "compr", "comsr", "compa", "comsa"})
            columnas << QLatin1String(raiz) + QString::number(juez);
    columnas << QStringList{"comroj", "comazu", "comadr", "comada", "comptr", "compta", "comtfr", "comtfa",
                            "comtpr", "comtpa", "comfin", "comhor", "comkju", "comdes", "comfor", "comvid",
                            "comiro", "comiaz", "comrec", "comlat", "comest", "comreg"};
    return columnas.join(QLatin1Char(' '));
}

} // namespace

class PruebaTablasCombate : public QObject {
    Q_OBJECT

private slots:
    void creadores_data()
    {
        pruebas::ColumnasDeCreadores();
        AgregarCreador("movcom", CrearTablaMovcom, qPrintable(ColumnasMovcom()), 0, "comreg");
        AgregarCreador("movdll", CrearTablaMovdll,
                       "dlltco dllnum dllgrp dllord dllsoc dllnom dllins dllpj1 dllpj2 dllpj3 dllpro dlltip dlltpa "
                       "dllreg",
                       0, "dllreg");
        AgregarCreador("movtor", CrearTablaMovtor,
                       "torreg torcod torsoc torndo torins torgra toreda torsex toralt torpes torclu torcfo torcrp "
                       "torcrh torcdc torcdf torlla torord torllf tororf torfre torare torgrl torgrf torpai torlte "
                       "torayn toritf torpic torape tornom",
                       0, "torreg");
    }
    void creadores() { pruebas::ComprobarCreador(); }

    // Emptying a table through its creator, as the scoreboards and the import do.
    void vaciado_data()
    {
        pruebas::ColumnasDeVaciado();
        // The values exercise quoting and width. O''Neill is the SQL escape for a single
        // apostrophe. torndo's 30123456789 is above the 32-bit maximum of 2147483647, which the
        // bigint or long type of torndo in sentencias_data accepts.
        AgregarVaciado("movcom", CrearTablaMovcom, "insert into movcom (comnco, comroj) values (7, 'O''Neill')", "comreg");
        AgregarVaciado("movdll", CrearTablaMovdll, "insert into movdll (dlltco, dllnum) values ('C', 3)", "dllreg");
        AgregarVaciado("movtor", CrearTablaMovtor, "insert into movtor (torndo, torayn) values (30123456789, 'A B')",
                       "torreg");
    }
    void vaciado() { pruebas::ComprobarVaciado(); }

    // The text each engine receives: exactly as built on the servers, rewritten
    // for the embedded engine; a drop only for an existing table.
    void sentencias_data()
    {
        // inicioMovtor and finMovtor bound the movtor statement, and juezMovcom is a fragment of
        // movcom's create holding the judge-5 columns. On the first row they are followed directly
        // by comroj, the same order ColumnasMovcom expects.
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("movdll");
        QTest::addColumn<QString>("inicioMovtor");
        QTest::addColumn<QString>("juezMovcom");
        QTest::addColumn<QString>("finMovtor");
        QTest::newRow("Sql Server 2008")
            << "Sql Server 2008"
            << "create table movdll (dlltco varchar(1), dllnum smallInt, dllgrp smallInt, dllord int, dllsoc smallInt, "
               "dllnom varchar(50), dllins smallInt, dllpj1 float, dllpj2 float, dllpj3 float, dllpro float, "
               "dlltip smallInt, dlltpa varchar(1), dllreg int not null IDENTITY PRIMARY KEY)"
            << "CREATE TABLE movtor (torreg int not null IDENTITY PRIMARY KEY,torcod int, torsoc int, torndo bigint, "
            << "comju5 varchar(50), compr5 real, comsr5 float, compa5 real, comsa5 float, comroj varchar(50), "
            << ", tornom varchar(30)) ";
        QTest::newRow("MySql") << "MySql"
                               << "create table movdll (dlltco varchar(1), dllnum smallInt, dllgrp smallInt, dllord int, "
                                  "dllsoc smallInt, dllnom varchar(50), dllins smallInt, dllpj1 float, dllpj2 float, "
                                  "dllpj3 float, dllpro float, dlltip smallInt, dlltpa varchar(1), "
                                  "dllreg int not null AUTO_INCREMENT PRIMARY KEY)"
                               << "CREATE TABLE movtor (torreg int not null AUTO_INCREMENT PRIMARY KEY,torcod int, "
                                  "torsoc int, torndo bigint, "
                               << "comju5 varchar(50), compr5 real, comsr5 float, compa5 real, comsa5 float, "
                               << ", tornom varchar(30)) ";
        QTest::newRow("Access")
            << "Access"
            << "create table movdll (dlltco varchar(1) collate nocase, dllnum smallint, dllgrp smallint, dllord int, "
               "dllsoc smallint, dllnom varchar(50) collate nocase, dllins smallint, dllpj1 float, dllpj2 float, "
               "dllpj3 float, dllpro float, dlltip smallint, dlltpa varchar(1) collate nocase, "
               "dllreg integer primary key autoincrement)"
            << "create table movtor (torreg integer primary key autoincrement,torcod int, torsoc int, torndo long, "
            << "comju5 varchar(50) collate nocase, compr5 real, comsr5 float, compa5 real, comsa5 float, "
            << ", tornom varchar(30) collate nocase) ";
    }
    void sentencias()
    {
        QFETCH(QString, motor);
        QFETCH(QString, movdll);
        QFETCH(QString, inicioMovtor);
        QFETCH(QString, juezMovcom);
        QFETCH(QString, finMovtor);
        pruebas::CreacionEnTexto texto(motor);
        // Only movcom is marked as existing, so only it gets a drop. The creators run in this
        // order, which fixes the indices below: 0 movdll, 1 movtor, 2 the drop, 3 movcom's create.
        texto.existentes.insert(QStringLiteral("movcom"));
        CrearTablaMovdll(texto);
        CrearTablaMovtor(texto);
        CrearTablaMovcom(texto);
        // Exactly four statements also shows that none of the three creators inserts rows.
        QCOMPARE(texto.sentencias.size(), 4);
        QCOMPARE(texto.sentencias.at(0), movdll);
        QVERIFY2(texto.sentencias.at(1).startsWith(inicioMovtor), qPrintable(texto.sentencias.at(1)));
        QVERIFY2(texto.sentencias.at(1).endsWith(finMovtor), qPrintable(texto.sentencias.at(1)));
        QCOMPARE(texto.sentencias.at(2), QStringLiteral("drop table movcom"));
        QVERIFY2(texto.sentencias.at(3).contains(juezMovcom), qPrintable(texto.sentencias.at(3)));
    }
};

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(PruebaTablasCombate)
#include "tst_tablas_combate.moc"
