/*
 * Runs transactions and nested savepoints on the BaseDatos connection, keeping the open depth in
 * the base's transacciones_ counter. Each Transaccion takes that counter as its nivel_ when built:
 * at 0 it starts a real transaction, above 0 it marks a savepoint named after its level. Confirmar
 * commits or releases, the destructor undoes whatever is still open, and Cerrar lowers the counter
 * in both cases, so transactions must end in the reverse order they began. Lock-release statements
 * are queued in the base's bloqueos_ and run by SoltarBloqueos only when a level-0 transaction
 * ends.
 */
#include "common/Transaccion.h"

#include "common/BaseDatos.h"

#include <QtSql/QSqlError>

namespace zeplar {

namespace {

[[noreturn]] void Fallar(BaseDatos& base)
{
    const QSqlError error = base.conexion().lastError();
    // A connection that is not open (lost, and not opened again yet) is a
    // database that cannot be reached, whatever the driver kept of it.
    throw ErrorBase(error, base.conexion().isOpen() ? base.dialecto().Clasificar(error) : ClaseFallo::General);
}

} // namespace

Transaccion::Transaccion(BaseDatos& base) : base_(base), nivel_(base.transacciones_)
{
    Empezar(base_.dialecto().EmpezarTransaccion());
}

Transaccion::Transaccion(BaseDatos& base, const QString& exclusiva) : base_(base), nivel_(base.transacciones_)
{
    const Dialecto::Exclusiva sentencias = base_.dialecto().TransaccionExclusiva();
    // When the dialect gives a statement to run before starting, the lock is taken first and its
    // release is queued, even when this transaction is nested.
    if (!sentencias.antes.isEmpty()) {
        Bloquear(sentencias.antes, exclusiva);
        if (!sentencias.soltar.isEmpty())
            base_.bloqueos_.append({sentencias.soltar, exclusiva});
    }
    try {
        // When nested, the dialect's begin statement is dropped so that Empezar marks a savepoint
        // instead.
        Empezar(nivel_ == 0 ? sentencias.empezar : QString());
        if (!sentencias.despues.isEmpty())
            Bloquear(sentencias.despues, exclusiva);
    } catch (...) {
        // If Empezar itself failed, abierta_ is false and Deshacer does nothing, so a level-0
        // start must release the queued locks here.
        const bool empezada = abierta_;
        Deshacer();
        if (!empezada && nivel_ == 0)
            base_.SoltarBloqueos();
        throw;
    }
}

void Transaccion::Empezar(const QString& sentencia)
{
    if (nivel_ == 0) {
        if (sentencia.isEmpty()) {
            bool empezada;
            {
                const BaseDatos::Sentencia enviada(base_);
                empezada = base_.conexion().transaction();
            }
            if (!empezada)
                Fallar(base_);
        } else {
            base_.Ejecutar(sentencia);
        }
    } else {
        base_.Ejecutar(base_.dialecto().MarcarPunto(Punto()));
    }
    // The depth rises only after the start succeeded, so a failed start leaves the counter
    // unchanged.
    ++base_.transacciones_;
    abierta_ = true;
}

void Transaccion::Bloquear(const QString& sentencia, const QString& nombre)
{
    QSqlQuery respuesta = base_.Ejecutar(sentencia, {nombre});
    // A first value other than 1 means the lock was refused; an answer with no row counts as
    // granted.
    if (respuesta.next() && respuesta.value(0).toInt() != 1)
        throw ErrorBase(QSqlError(QStringLiteral("lock %1 not granted").arg(nombre), QString(),
                                  QSqlError::TransactionError),
                        ClaseFallo::Otro);
}

Transaccion::~Transaccion()
{
    Deshacer();
}

void Transaccion::Deshacer()
{
    if (!abierta_)
        return;
    // Cerrar runs first so the depth drops even when returning to the savepoint fails.
    Cerrar();
    if (nivel_ == 0) {
        {
            const BaseDatos::Sentencia enviada(base_);
            base_.conexion().rollback();
        }
        base_.SoltarBloqueos();
        return;
    }
    try {
        // The dialect may need several statements to return to a savepoint.
        for (const QString& sentencia : base_.dialecto().VolverAlPunto(Punto()))
            base_.Ejecutar(sentencia);
    } catch (const ErrorBase&) {
        // the outer transaction, undone in its turn, takes this part with it
    }
}

void Transaccion::Confirmar()
{
    if (nivel_ == 0) {
        bool confirmada;
        {
            const BaseDatos::Sentencia enviada(base_);
            confirmada = base_.conexion().commit();
        }
        // Fallar throws before Cerrar, so a failed commit leaves abierta_ set and the destructor
        // rolls back.
        if (!confirmada)
            Fallar(base_);
    } else if (const QString liberar = base_.dialecto().LiberarPunto(Punto()); !liberar.isEmpty()) {
        base_.Ejecutar(liberar);
    }
    Cerrar();
    // Locks are released only after the outermost commit succeeded.
    if (nivel_ == 0)
        base_.SoltarBloqueos();
}

QString Transaccion::Punto() const
{
    // Level 1 gives "zeplar_1", so each depth has its own savepoint name.
    return QStringLiteral("zeplar_%1").arg(nivel_);
}

void Transaccion::Cerrar()
{
    abierta_ = false;
    // The guard keeps the shared counter from going below 0.
    if (base_.transacciones_ > 0)
        --base_.transacciones_;
}

} // namespace zeplar
