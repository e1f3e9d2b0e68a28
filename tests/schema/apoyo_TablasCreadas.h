#pragma once

#include "apoyo/BaseDePrueba.h"
#include "common/BaseDatos.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/Creacion.h"

#include <QtCore/QMetaType>
#include <QtCore/QRegularExpression>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>

namespace zeplar::pruebas {

using Creador = void (*)(Creacion&);

} // namespace zeplar::pruebas

// Declared before any table of cases names the type.
Q_DECLARE_METATYPE(zeplar::pruebas::Creador)

namespace zeplar::pruebas {

// A table's column names in creation order, in lower case.
inline QStringList Columnas(BaseDatos& base, const QString& tabla)
{
    const QSqlRecord registro = base.conexion().record(tabla);
    QStringList nombres;
    for (int i = 0; i < registro.count(); ++i)
        nombres << registro.fieldName(i).toLower();
    return nombres;
}

// The first row of a query, each value as text ("NULL" for a null).
inline QStringList Fila(BaseDatos& base, const QString& sql, const QVariantList& valores = {})
{
    QSqlQuery consulta = base.Ejecutar(sql, valores);
    QStringList fila;
    if (consulta.next())
        for (int i = 0; i < consulta.record().count(); ++i)
            fila << (consulta.isNull(i) ? QStringLiteral("NULL") : consulta.value(i).toString());
    return fila;
}

inline int Contar(BaseDatos& base, const QString& tabla)
{
    return Fila(base, QStringLiteral("select count(*) from ") + tabla).value(0).toInt();
}

// The columns of a creator check's data: one row per engine for each table.
inline void ColumnasDeCreadores()
{
    QTest::addColumn<QString>("motor");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<Creador>("creador");
    QTest::addColumn<QStringList>("columnas");
    QTest::addColumn<int>("filas");
    QTest::addColumn<QString>("clave");
}

// columnas: the names in creation order, separated by blanks; clave: the
// auto-number key ("" for none); filas: the default rows.
inline void AgregarCreador(const char* tabla, Creador creador, const char* columnas, int filas, const char* clave)
{
    for (const char* motor : {"Access", "MySql"})
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(motor), QLatin1String(tabla))))
            << QString::fromLatin1(motor) << QString::fromLatin1(tabla) << creador
            << QString::fromLatin1(columnas).split(QLatin1Char(' ')) << filas << QString::fromLatin1(clave);
}

// Runs the creator of the data row on an empty database and again over its own
// table: the columns in their order, exactly the default rows, and a second run
// that numbers them from 1 again.
inline void ComprobarCreador()
{
    ZEPLAR_BASE_DE_PRUEBA(prueba);
    QFETCH(QString, tabla);
    QFETCH(Creador, creador);
    QFETCH(QStringList, columnas);
    QFETCH(int, filas);
    QFETCH(QString, clave);
    if (motor == QLatin1String("Access")) // the embedded engine's name for the column
        columnas.replaceInStrings(QRegularExpression(QStringLiteral("^password$")), QStringLiteral("password1"));
    BaseDatos& base = prueba.base();
    const TextosPorClave textos;
    const Sesion sesion;
    Creacion creacion(base, textos, sesion);
    creador(creacion);
    QCOMPARE(Columnas(base, tabla), columnas);
    QCOMPARE(Contar(base, tabla), filas);
    creador(creacion);
    QCOMPARE(Contar(base, tabla), filas);
    if (filas > 0 && !clave.isEmpty())
        QCOMPARE(Fila(base, QStringLiteral("select min(%1), max(%1) from %2").arg(clave, tabla)),
                 (QStringList{QStringLiteral("1"), QString::number(filas)}));
}

// The columns of an emptying check's data: one row per engine for each table.
inline void ColumnasDeVaciado()
{
    QTest::addColumn<QString>("motor");
    QTest::addColumn<QString>("tabla");
    QTest::addColumn<Creador>("creador");
    QTest::addColumn<QString>("insercion");
    QTest::addColumn<QString>("clave");
}

// insercion: a statement that adds one row to the table.
inline void AgregarVaciado(const char* tabla, Creador creador, const char* insercion, const char* clave)
{
    for (const char* motor : {"Access", "MySql"})
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(motor), QLatin1String(tabla))))
            << QString::fromLatin1(motor) << QString::fromLatin1(tabla) << creador << QString::fromLatin1(insercion)
            << QString::fromLatin1(clave);
}

// A table without default rows that holds rows is left empty by its creator,
// and the next row added gets key 1.
inline void ComprobarVaciado()
{
    ZEPLAR_BASE_DE_PRUEBA(prueba);
    QFETCH(QString, tabla);
    QFETCH(Creador, creador);
    QFETCH(QString, insercion);
    QFETCH(QString, clave);
    BaseDatos& base = prueba.base();
    const TextosPorClave textos;
    const Sesion sesion;
    Creacion creacion(base, textos, sesion);
    creador(creacion);
    base.Ejecutar(insercion);
    base.Ejecutar(insercion);
    creador(creacion);
    QCOMPARE(Contar(base, tabla), 0);
    base.Ejecutar(insercion);
    QCOMPARE(Fila(base, QStringLiteral("select %1 from %2").arg(clave, tabla)), QStringList{QStringLiteral("1")});
}

} // namespace zeplar::pruebas
