/*
 * Builds and places the bracket rows of movdll. GenerarLlave reads the names the bracket already
 * holds and inserts a row for each registration of movtor not among them. It then calls Ubicar.
 * Ubicar reads every row of stage 1 or more in slot order, asks ColumnaInicial for each draw
 * position's bye column in maebra, and writes back the stage and slot that UbicarEntradas gives.
 * UbicarLlave runs only that placement, in its own transaction.
 */
#include "brackets/GeneracionLlave.h"

#include "brackets/ColumnasCompetencia.h"
#include "brackets/TablaLlaves.h"
#include "brackets/UbicacionLlave.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/Transaccion.h"

#include <QtCore/QSet>

namespace zeplar {

namespace {

// Names are cut to this length both before they are compared with the bracket's names and before
// they are stored, so a long name matches its own stored, cut form.
constexpr int kLargoNombre = 50;

// A 16-bit column's value: 0 when it is no number or does not fit.
qint16 Entero16(const QVariant& valor)
{
    // The range is checked on the double, half a unit past each 16-bit end, so a value such as
    // 40000 gives 0 rather than a wrapped number; an ErrorDesbordamiento from the conversions also
    // gives 0.
    try {
        const double numero = ConvertirADoble(valor);
        return numero > -32768.5 && numero < 32767.5 ? ConvertirAEntero(valor) : 0;
    } catch (const ErrorDesbordamiento&) {
        return 0;
    }
}

// The stage a registration's preset gives its row: the placement takes every
// row of stage 1 or more, so anything that is no stage becomes 1.
qint16 InstanciaInicial(const QVariant& preset)
{
    const qint16 instancia = Entero16(preset);
    // For example, a preset of 0, empty text or text that is not a number gives 1; a preset of 3
    // stays 3; a negative one gives 1.
    return instancia >= 1 ? instancia : 1;
}

bool Ubicar(BaseDatos& base, const QString& tipo, qint32 llave, qint16 grupo)
{
    // The order is slot, then stage, then key. Position i+1 of this list is the draw position
    // looked up in the bye table, and registros.at(i) is the row the i-th placement is written to.
    QSqlQuery filas = base.Ejecutar(
        QStringLiteral("SELECT dllreg FROM movdll WHERE dlltco = ? AND dllnum = ? AND dllgrp = ? AND dllins >= 1 "
                       "ORDER BY dllord, dllins, dllreg"),
        {tipo, llave, grupo});
    QList<QVariant> registros;
    while (filas.next())
        registros.append(filas.value(0));
    // The result set is released before the UPDATE statements run on the same connection.
    filas.finish();
    const qint32 competidores = qint32(registros.size());
    // Too many rows returns before any UPDATE, so the bracket keeps its stages and slots.
    if (competidores > kMaximoCompetidoresLlave)
        return false;
    QList<qint16> columnas;
    for (qint32 posicion = 1; posicion <= competidores; ++posicion)
        columnas.append(ColumnaInicial(base, competidores, posicion));
    // Each placement is written to the row read at the same index, by its key.
    const QList<Ubicacion> ubicaciones = UbicarEntradas(columnas);
    for (qsizetype i = 0; i < ubicaciones.size(); ++i)
        base.Ejecutar(QStringLiteral("UPDATE movdll SET dllins = ?, dllord = ? WHERE dllreg = ?"),
                      {ubicaciones.at(i).instancia, ubicaciones.at(i).orden, registros.at(i)});
    return true;
}

} // namespace

qint16 ColumnaInicial(BaseDatos& base, qint32 competidores, qint32 posicion)
{
    QSqlQuery fila = base.Ejecutar(
        QStringLiteral("SELECT bracol FROM maebra WHERE branum = ? AND braitm = ? ORDER BY brareg"),
        {competidores, posicion});
    // When the table holds several rows for the same size and position, the one with the lowest
    // brareg is used. When it holds none, the first-stage column is used.
    return fila.next() ? Entero16(fila.value(0)) : kColumnaPrimeraEtapa;
}

bool UbicarLlave(BaseDatos& base, const QString& tipo, qint32 llave, qint16 grupo)
{
    // Confirmed even when Ubicar returns false, since nothing was written then.
    Transaccion transaccion(base);
    const bool ubicada = Ubicar(base, tipo, llave, grupo);
    transaccion.Confirmar();
    return ubicada;
}

int GenerarLlave(BaseDatos& base, qint16 torneo, const QString& tipo, qint32 llave, qint16 grupo)
{
    // ColumnasDe gives movtor's column names for the type. An unknown type returns 0 before any
    // transaction or read.
    const ColumnasCompetencia* c = ColumnasDe(tipo);
    if (!c)
        return 0;
    // Alone among the stations that generate: the bracket is read inside, so
    // that the rows of a generation another station ran meanwhile are seen and
    // their entrants are not added twice.
    Transaccion transaccion(base, QStringLiteral("movdll"));
    QSet<QString> presentes;
    QSqlQuery enLaLlave = base.Ejecutar(
        QStringLiteral("SELECT dllnom FROM movdll WHERE dlltco = ? AND dllnum = ? AND dllgrp = ?"), {c->tipo, llave, grupo});
    while (enLaLlave.next())
        presentes.insert(enLaLlave.value(0).toString());
    enLaLlave.finish();
    // The placeholders take the type's movtor columns. The values read are 0 the preset stage, 1
    // the group, 2 the draw order, 3 torsoc and 4 the name. The order by draw order then torreg is
    // the insertion order.
    QSqlQuery inscriptos = base.Ejecutar(
        QStringLiteral("SELECT %1, %2, %3, torsoc, torayn FROM movtor WHERE torcod = ? AND %4 = ? AND %2 = ? "
                       "ORDER BY %3, torreg")
            .arg(c->instancia, c->grupo, c->orden, c->categoria),
        {torneo, llave, grupo});
    // Rows are gathered first and inserted only after the read is finished. Only names present
    // before this generation are skipped.
    QList<QVariantList> filas;
    while (inscriptos.next()) {
        const QString nombre = inscriptos.value(4).toString().left(kLargoNombre);
        if (presentes.contains(nombre))
            continue;
        filas.append({c->tipo, llave, InstanciaInicial(inscriptos.value(0)), Entero16(inscriptos.value(1)),
                      Entero16(inscriptos.value(2)), Entero16(inscriptos.value(3)), nombre, kTipoEntrada,
                      kOrigenPrograma});
    }
    inscriptos.finish();
    for (const QVariantList& fila : std::as_const(filas))
        base.Ejecutar(QStringLiteral("INSERT INTO movdll (dlltco, dllnum, dllins, dllgrp, dllord, dllsoc, dllnom, "
                                     "dlltip, dlltpa) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                      fila);
    // Placement runs only when a row was added, and it re-places the rows already there together
    // with the new ones. Its result is not checked: over the limit, the new rows keep their preset
    // stage and order.
    if (!filas.isEmpty())
        Ubicar(base, c->tipo, llave, grupo);
    transaccion.Confirmar();
    return int(filas.size());
}

} // namespace zeplar
