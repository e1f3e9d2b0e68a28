#include "common/ReemplazoTabla.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Transaccion.h"

#include <optional>

namespace zeplar {

namespace {

void Borrar(BaseDatos& base, const QString& tabla)
{
    base.Ejecutar(QStringLiteral("DROP TABLE ") + base.dialecto().CitarIdentificador(tabla));
}

void Renombrar(BaseDatos& base, const QString& tabla, const QString& nuevoNombre)
{
    base.Ejecutar(base.dialecto().RenombrarTabla(tabla, nuevoNombre));
}

// The name a table is set aside under while it is replaced.
QString TablaApartada(const QString& tabla)
{
    return tabla + QStringLiteral("_anterior");
}

} // namespace

void ReemplazarTabla(BaseDatos& base, const QString& tabla, const std::function<void()>& crear,
                     const std::function<void()>& llenar)
{
    const QString apartada = TablaApartada(tabla);
    if (ExisteTabla(base, apartada)) {
        if (ExisteTabla(base, tabla))
            Borrar(base, apartada);
        else
            Renombrar(base, apartada, tabla);
    }
    // Where table changes belong to the transaction, the whole replacement is
    // one: a single write to disk, and nothing of it after a crash.
    std::optional<Transaccion> todo;
    if (base.dialecto().TablasEnTransaccion())
        todo.emplace(base);
    const bool existia = ExisteTabla(base, tabla);
    if (existia)
        Renombrar(base, tabla, apartada);
    try {
        crear();
        llenar();
    } catch (...) {
        try {
            if (ExisteTabla(base, tabla))
                Borrar(base, tabla);
            if (existia)
                Renombrar(base, apartada, tabla);
        } catch (const ErrorBase&) {
            // the first failure is the one to tell; the next replacement finds
            // the table set aside and gives it its name back
        }
        throw;
    }
    if (existia) {
        try {
            Borrar(base, apartada);
        } catch (const ErrorBase&) {
            // the new table is complete; the next replacement drops the old one
        }
    }
    if (todo)
        todo->Confirmar();
}

} // namespace zeplar
