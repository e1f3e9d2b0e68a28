#pragma once

#include "apoyo/BaseDePrueba.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/Creacion.h"
#include "schema/TablaAreas.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasCombate.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasEstacionUsuarios.h"
#include "schema/TablasIdioma.h"

#include <QtSql/QSqlQuery>
#include <QtTest/QTest>

namespace zeplar::pruebas {

// The tables both scoreboards read, with the station's row (area 1, the clock
// counting down, phones and mouse, test mode on) and area 1 as table creation
// writes it.
inline void PrepararTablasLucha(BaseDatos& base, const FuenteTextos& textos, const Sesion& sesion)
{
    Creacion creacion(base, textos, sesion);
    for (auto creador : {CrearTablaMaeparusu, CrearTablaMaeare, CrearTablaFallos, CrearTablaMovcom, CrearTablaMaemod,
                         CrearTablaMovtemp, CrearTablaMaecdc})
        creador(creacion);
    base.Ejecutar(QStringLiteral("update maeparusu set parare = 1, parcta = 'Regresiva', partdm = 0, parmod = 0 "
                                 "where parcod = ?"),
                  {sesion.UsuarioActual});
}

// The tables the scoreboards' engine alone works on: the journal, the
// stations' settings that name each journal's owner, and the bout records.
inline void CrearTablasDelMotor(BaseDatos& base, const FuenteTextos& textos, const Sesion& sesion)
{
    Creacion creacion(base, textos, sesion);
    for (auto creador : {CrearTablaFallos, CrearTablaMovtemp, CrearTablaMovcom})
        creador(creacion);
}

// A journal row as a judge's phone writes it.
inline void FilaTelefono(BaseDatos& base, const QString& operacion, const QString& juez, qint16 color, double puntos,
                         qint16 area = 1)
{
    base.Ejecutar(QStringLiteral("insert into fallos (operacion, juez, area, round, color, puntos) "
                                 "values (?, ?, ?, 1, ?, ?)"),
                  {operacion, juez, area, color, puntos});
}

// The journal in key order, one "operation judge area round colour points" per row.
inline QString FilasDiario(BaseDatos& base)
{
    QSqlQuery filas = base.Ejecutar(
        QStringLiteral("select operacion, juez, area, round, color, puntos from fallos order by registro"));
    QStringList texto;
    while (filas.next())
        texto << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(filas.value(0).toString(), filas.value(1).toString())
                     .arg(filas.value(2).toInt())
                     .arg(filas.value(3).toInt())
                     .arg(filas.value(4).toInt())
                     .arg(filas.value(5).toDouble());
    return texto.join(QStringLiteral(", "));
}

inline qint64 Cuenta(BaseDatos& base, const QString& condicion, const QVariantList& valores = {})
{
    return PrimerValor(base, QStringLiteral("select count(*) from fallos where ") + condicion, valores).toLongLong();
}

// A second connection to the test's database, as a judge's phone or another
// station holds one: what it writes the program sees only by reading. What it
// would tell goes to its own messenger.
struct OtraConexion {
    explicit OtraConexion(BaseDePrueba& prueba) : base(mensajero) { base.Conectar(prueba.base().datos()); }

    MensajeroDePrueba mensajero;
    BaseDatos base;
};

} // namespace zeplar::pruebas
