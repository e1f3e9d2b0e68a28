#include "scoreboard/DiarioFallos.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/CorteConsultas.h"
#include "common/InsercionFilas.h"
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
// is set aside under the second until the rows it got meanwhile are carried
// over; the third holds the keys the transaction read, which are not carried,
// and among which lie those of the rows copied into the new table.
const QString kEntrante = QStringLiteral("fallos_entrante");
const QString kSaliente = QStringLiteral("fallos_saliente");
const QString kLeidas = QStringLiteral("fallos_leidas");
// How far above the old table's highest key the new one numbers its rows:
// room for every row the old one may take until the swap, whose keys go over
// with them.
constexpr qint64 kHolgura = 100000;

static_assert(std::chrono::seconds(DiarioFallos::kEsperaSustitucion) < CorteConsultas::kEsperaServidorOcupado,
              "the swap must give up waiting before its statement is cut");

const QStringList& Columnas()
{
    static const QStringList columnas{QStringLiteral("registro"), QStringLiteral("operacion"), QStringLiteral("juez"),
                                      QStringLiteral("area"),     QStringLiteral("round"),     QStringLiteral("color"),
                                      QStringLiteral("puntos")};
    return columnas;
}

// Every row of the table in key order, its columns as Columnas() names them.
QList<QVariantList> LeerTodas(BaseDatos& base, const QString& tabla)
{
    QList<QVariantList> filas;
    QSqlQuery consulta = base.Ejecutar(QStringLiteral("select ") + Columnas().join(QStringLiteral(", ")) +
                                       QStringLiteral(" from ") + tabla + QStringLiteral(" order by registro"));
    while (consulta.next()) {
        QVariantList fila;
        for (int i = 0; i < Columnas().size(); ++i)
            fila.append(consulta.value(i));
        filas.append(fila);
    }
    return filas;
}

void Soltar(BaseDatos& base, const QString& tabla)
{
    if (ExisteTabla(base, tabla))
        base.Ejecutar(QStringLiteral("drop table ") + tabla);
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

void DiarioFallos::PrepararTablaNueva(const CreadorTabla& crear)
{
    aparte_ = false;
    TerminarTablaNueva();
    if (base_.dialecto().TablasEnTransaccion() || !ExisteTabla(base_, QStringLiteral("fallos")))
        return;
    // What a change that failed before its swap made beside the journal
    // (the table's creation drops the new table it finds).
    Soltar(base_, kLeidas);
    QSqlQuery mayor = base_.Ejecutar(QStringLiteral("select max(registro) from fallos"));
    const qint64 desde = (mayor.next() ? mayor.value(0).toLongLong() : 0) + kHolgura;
    crear(kEntrante);
    base_.Ejecutar(base_.dialecto().NumerarDesde(kEntrante, desde));
    base_.Ejecutar(base_.dialecto().AdaptarCreacion(QStringLiteral("create table ") + kLeidas +
                                                    QStringLiteral(" (registro int not null primary key)")));
    aparte_ = true;
}

void DiarioFallos::RehacerTabla(const CreadorTabla& crear, const QList<qint16>& conservadas)
{
    // The new table made beside the old one says that one is there.
    const bool existe = aparte_ || ExisteTabla(base_, QStringLiteral("fallos"));
    const QList<QVariantList> leidas = existe ? LeerTodas(base_, QStringLiteral("fallos")) : QList<QVariantList>{};
    QList<QVariantList> quedan;
    for (const QVariantList& fila : leidas)
        if (conservadas.contains(qint16(fila.at(3).toInt())))
            quedan.append(fila);
    if (base_.dialecto().TablasEnTransaccion() || !existe) {
        crear(QStringLiteral("fallos"));
        const QString insercion = base_.dialecto().InsertarConClave(
            QStringLiteral("fallos"), QStringLiteral("insert into fallos (") + Columnas().join(QStringLiteral(", ")) +
                                          QStringLiteral(") values (?, ?, ?, ?, ?, ?, ?)"));
        for (const QVariantList& fila : std::as_const(quedan))
            base_.Ejecutar(insercion, fila);
        return;
    }
    // Beside the old table, which the phones still write until the swap.
    InsertarFilas(base_, kEntrante, Columnas(), quedan);
    QList<QVariantList> claves;
    for (const QVariantList& fila : leidas)
        claves.append({fila.at(0)});
    InsertarFilas(base_, kLeidas, {QStringLiteral("registro")}, claves);
}

void DiarioFallos::PonerTablaNueva()
{
    if (!aparte_)
        return;
    aparte_ = false;
    // Before anyone reads the new table.
    QuitarBorradas(kEntrante, QStringLiteral("fallos"));
    Sustituir();
    Traer(true);
}

void DiarioFallos::Sustituir()
{
    const Dialecto& dialecto = base_.dialecto();
    // A transaction open on the old table (a report, a backup) would hold
    // the swap, and every phone's insert behind it, for as long as it lasts.
    const QString acotar = dialecto.EsperaPorTablas(kEsperaSustitucion);
    const QString devolver = dialecto.EsperaPorTablas(0);
    if (!acotar.isEmpty())
        base_.Ejecutar(acotar);
    try {
        base_.Ejecutar(dialecto.SustituirTabla(QStringLiteral("fallos"), kEntrante, kSaliente));
    } catch (const ErrorBase& error) {
        // Lost as it ran: the server may have made it.
        if (error.clase() == ClaseFallo::General)
            throw ErrorTablaNoPuesta(error, ErrorTablaNoPuesta::Motivo::Incierto);
        try {
            if (!devolver.isEmpty())
                base_.Ejecutar(devolver);
            Soltar(base_, kEntrante);
            Soltar(base_, kLeidas);
        } catch (const ErrorBase&) {
            // the next table made anew drops them first
        }
        throw ErrorTablaNoPuesta(error, dialecto.EsperaVencida(error.error()) ? ErrorTablaNoPuesta::Motivo::EnUso
                                                                              : ErrorTablaNoPuesta::Motivo::Rehusado);
    }
    if (!devolver.isEmpty())
        base_.Ejecutar(devolver);
}

void DiarioFallos::TerminarTablaNueva()
{
    if (base_.dialecto().TablasEnTransaccion() || base_.EnTransaccion() || !ExisteTabla(base_, kSaliente))
        return;
    Traer(ExisteTabla(base_, kLeidas));
}

void DiarioFallos::Traer(bool conLeidas)
{
    // The rows the old table got after the reading go over under their keys,
    // below every key the new table gives: each board reads them as it did.
    // A table set aside by an earlier version, which noted nothing, gives
    // every row it holds, under keys of the new table. The rows leave it,
    // and the keys noted theirs, in the transaction that writes them, so
    // that a failure before the drops never carries a row twice nor takes
    // the rows copied for gone.
    const QString columnas = Columnas().join(QStringLiteral(", "));
    const QString datos = Columnas().mid(1).join(QStringLiteral(", "));
    const QString traer =
        conLeidas ? base_.dialecto().InsertarConClave(QStringLiteral("fallos"),
                                                      QStringLiteral("insert into fallos (") + columnas +
                                                          QStringLiteral(") select ") + columnas +
                                                          QStringLiteral(" from ") + kSaliente +
                                                          QStringLiteral(" where registro not in (select registro from ") +
                                                          kLeidas + QStringLiteral(") order by registro"))
                  : QStringLiteral("insert into fallos (") + datos + QStringLiteral(") select ") + datos +
                        QStringLiteral(" from ") + kSaliente + QStringLiteral(" order by registro");
    {
        Transaccion transaccion(base_);
        // The old table is what the other stations wrote up to the swap.
        if (conLeidas)
            QuitarBorradas(QStringLiteral("fallos"), kSaliente);
        base_.Ejecutar(traer);
        base_.Ejecutar(QStringLiteral("delete from ") + kSaliente);
        if (conLeidas)
            base_.Ejecutar(QStringLiteral("delete from ") + kLeidas);
        transaccion.Confirmar();
    }
    base_.Ejecutar(QStringLiteral("drop table ") + kSaliente + (conLeidas ? QStringLiteral(", ") + kLeidas : QString()));
}

void DiarioFallos::QuitarBorradas(const QString& tabla, const QString& origen)
{
    // The keys by a plain reading, then deleted by them: neither the old
    // table's rows nor the new one's others are locked. Nothing to bind: one
    // round trip, as there is mostly nothing to delete.
    QSqlQuery borradas = base_.Ejecutar(QStringLiteral("select registro from ") + tabla +
                                        QStringLiteral(" where registro in (select registro from ") + kLeidas +
                                        QStringLiteral(") and registro not in (select registro from ") + origen +
                                        QLatin1Char(')'));
    QVariantList claves;
    while (borradas.next())
        claves.append(borradas.value(0));
    BorrarClaves(base_, tabla, QStringLiteral("registro"), claves);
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
