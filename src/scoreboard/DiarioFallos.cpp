#include "scoreboard/DiarioFallos.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/ParametrosUsuario.h"
#include "common/Transaccion.h"

#include <QtSql/QSqlQuery>

#include <functional>

namespace zeplar {

namespace {

qint32 Insertar(BaseDatos& base, const FilaFallo& fila)
{
    return base
        .EjecutarEscritura(QStringLiteral("INSERT INTO fallos(operacion, juez, area, round, color, puntos) "
                                          "VALUES (?, ?, ?, ?, ?, ?)"),
                           {fila.operacion, fila.juez, fila.area, fila.round, fila.color, fila.puntos})
        .clave.toInt();
}

// The journal's rows are deleted by their keys (BorrarPorClaves), so a
// phone's row arriving meanwhile never waits on the delete nor dies in a
// deadlock. The keys come from a plain read, which in a transaction sees the
// rows as its first read found them (every session on a server reads at
// REPEATABLE READ, DialectoMySql): a step deletes only rows it read before,
// and a phone's row committed meanwhile stays.
void Borrar(BaseDatos& base, const QString& condicion, const QVariantList& valores)
{
    BorrarPorClaves(base, QStringLiteral("fallos"), QStringLiteral("registro"), condicion, valores);
}

// The table made anew waits under the first name for its place; the old one
// is set aside under the second until the rows it got meanwhile are carried over.
const QString kEntrante = QStringLiteral("fallos_entrante");
const QString kSaliente = QStringLiteral("fallos_saliente");

// The rows of the table set aside go into the journal, in their order, then it
// goes. They leave it in the transaction that writes them, so that a failure
// before the drop never carries them twice.
void TraerApartadas(BaseDatos& base)
{
    if (!ExisteTabla(base, kSaliente))
        return;
    {
        Transaccion transaccion(base);
        base.Ejecutar(QStringLiteral("insert into fallos (operacion, juez, area, round, color, puntos) "
                                     "select operacion, juez, area, round, color, puntos from ") +
                      kSaliente + QStringLiteral(" order by registro"));
        base.Ejecutar(QStringLiteral("delete from ") + kSaliente);
        transaccion.Confirmar();
    }
    base.Ejecutar(QStringLiteral("drop table ") + kSaliente);
}

void BorrarJueces(BaseDatos& base, qint16 area)
{
    Borrar(base, QStringLiteral("area = ? and (operacion = ? or operacion = ?)"),
           {area, operacion::sumar, operacion::restar});
}

} // namespace

qint32 DiarioFallos::Registrar(const FilaFallo& fila)
{
    return Insertar(base_, fila);
}

void DiarioFallos::BorrarArea(qint16 area)
{
    Borrar(base_, QStringLiteral("area = ?"), {area});
}

void DiarioFallos::BorrarPuntosJueces(qint16 area)
{
    BorrarJueces(base_, area);
}

void DiarioFallos::BorrarColor(qint16 area, qint16 color)
{
    Borrar(base_, QStringLiteral("area = ? and color = ?"), {area, color});
}

void DiarioFallos::BorrarAvisos(qint16 area)
{
    Borrar(base_, QStringLiteral("area = ? and operacion = ?"), {area, operacion::aviso});
}

void DiarioFallos::BorrarJuezColor(qint16 area, const QString& juez, qint16 color, qint16 round)
{
    if (round == 0)
        Borrar(base_, QStringLiteral("area = ? and juez = ? and color = ?"), {area, juez, color});
    else
        Borrar(base_, QStringLiteral("round = ? and area = ? and juez = ? and color = ?"), {round, area, juez, color});
}

void DiarioFallos::Asentar(const AsientoDiario& asiento, const std::function<void()>& ademas)
{
    Transaccion transaccion(base_);
    QVariantList claves;
    for (qint32 clave : asiento.claves)
        claves.append(clave);
    BorrarClaves(base_, QStringLiteral("fallos"), QStringLiteral("registro"), claves);
    for (const BorradoJuez& borrado : asiento.borrados)
        BorrarJuezColor(asiento.area, borrado.juez, borrado.color, borrado.round);
    for (const FilaFallo& fila : asiento.filas)
        Insertar(base_, fila);
    for (const AjusteArea& ajuste : asiento.ajustes)
        GrabarParametroUsuario(base_, asiento.area, ajuste.clave, ajuste.valor);
    if (ademas)
        ademas();
    transaccion.Confirmar();
}

void DiarioFallos::ReemplazarJuezColor(qint16 area, const QString& juez, qint16 color, const FilaFallo& fila)
{
    Transaccion transaccion(base_);
    Borrar(base_, QStringLiteral("area = ? and juez = ? and color = ?"), {area, juez, color});
    Insertar(base_, fila);
    transaccion.Confirmar();
}

bool DiarioFallos::RehacerTabla(const CreadorTabla& crear)
{
    if (base_.dialecto().TablasEnTransaccion()) {
        crear(QStringLiteral("fallos"));
        return false;
    }
    // Every row the transaction's reads find: those the records took, and
    // those no bout had.
    if (ExisteTabla(base_, QStringLiteral("fallos")))
        Borrar(base_, QStringLiteral("1 = 1"), {});
    return true;
}

void DiarioFallos::PonerTablaNueva(const CreadorTabla& crear)
{
    if (ExisteTabla(base_, QStringLiteral("fallos"))) {
        // What a change that failed midway set aside goes first: its name is
        // the one the old table takes.
        TraerApartadas(base_);
        crear(kEntrante);
        base_.Ejecutar(base_.dialecto().SustituirTabla(QStringLiteral("fallos"), kEntrante, kSaliente));
    } else {
        crear(QStringLiteral("fallos"));
    }
    TraerApartadas(base_);
}

namespace {

// Reads rows of one area (registro, operacion, juez, round, color, puntos).
std::function<void(QSqlQuery&)> Lector(qint16 area, QList<FilaFallo>& filas)
{
    return [area, &filas](QSqlQuery& consulta) {
        while (consulta.next()) {
            FilaFallo fila;
            fila.registro = consulta.value(0).toInt();
            fila.operacion = consulta.value(1).toString();
            fila.juez = consulta.value(2).toString();
            fila.area = area;
            fila.round = qint16(consulta.value(3).toInt());
            fila.color = consulta.value(4);
            fila.puntos = consulta.value(5);
            filas.append(fila);
        }
    };
}

} // namespace

QList<FilaFallo> DiarioFallos::Leer(qint16 area, qint32 desde)
{
    QList<FilaFallo> filas;
    base_.EjecutarPreparada(QStringLiteral("select registro, operacion, juez, round, color, puntos "
                                           "from fallos where area = ? and registro > ? order by registro"),
                            {area, desde}, Lector(area, filas));
    return filas;
}

QList<FilaFallo> DiarioFallos::Leer(qint16 area, qint32 desde, qint32 testigo1, qint32 testigo2)
{
    QList<FilaFallo> filas;
    // Two index ranges: an "or" of both would read every row of the area on SQLite.
    base_.EjecutarPreparada(QStringLiteral("select registro, operacion, juez, round, color, puntos "
                                           "from fallos where area = ? and registro in (?, ?) "
                                           "union all "
                                           "select registro, operacion, juez, round, color, puntos "
                                           "from fallos where area = ? and registro > ? order by registro"),
                            {area, testigo1, testigo2, area, desde}, Lector(area, filas));
    return filas;
}

} // namespace zeplar
