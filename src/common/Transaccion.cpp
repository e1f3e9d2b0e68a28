#include "common/Transaccion.h"

#include "common/BaseDatos.h"

#include <QtSql/QSqlError>

namespace zeplar {

namespace {

[[noreturn]] void Fallar(BaseDatos& base)
{
    const QSqlError error = base.conexion().lastError();
    throw ErrorBase(error, base.dialecto().Clasificar(error));
}

} // namespace

Transaccion::Transaccion(BaseDatos& base) : base_(base), nivel_(base.transacciones_)
{
    if (nivel_ == 0) {
        if (!base_.conexion().transaction())
            Fallar(base_);
    } else {
        base_.Ejecutar(base_.dialecto().MarcarPunto(Punto()));
    }
    ++base_.transacciones_;
    abierta_ = true;
}

Transaccion::~Transaccion()
{
    if (!abierta_)
        return;
    Cerrar();
    if (nivel_ == 0) {
        base_.conexion().rollback();
        return;
    }
    try {
        for (const QString& sentencia : base_.dialecto().VolverAlPunto(Punto()))
            base_.Ejecutar(sentencia);
    } catch (const ErrorBase&) {
        // the outer transaction, undone in its turn, takes this part with it
    }
}

void Transaccion::Confirmar()
{
    if (nivel_ == 0) {
        if (!base_.conexion().commit())
            Fallar(base_);
    } else if (const QString liberar = base_.dialecto().LiberarPunto(Punto()); !liberar.isEmpty()) {
        base_.Ejecutar(liberar);
    }
    Cerrar();
}

QString Transaccion::Punto() const
{
    return QStringLiteral("zeplar_%1").arg(nivel_);
}

void Transaccion::Cerrar()
{
    abierta_ = false;
    if (base_.transacciones_ > 0)
        --base_.transacciones_;
}

} // namespace zeplar
