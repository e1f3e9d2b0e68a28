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

Transaccion::Transaccion(BaseDatos& base) : base_(base)
{
    if (!base_.conexion().transaction())
        Fallar(base_);
    abierta_ = true;
}

Transaccion::~Transaccion()
{
    if (abierta_)
        base_.conexion().rollback();
}

void Transaccion::Confirmar()
{
    if (!base_.conexion().commit())
        Fallar(base_);
    abierta_ = false;
}

} // namespace zeplar
