/*
 * Asks the operator before dropping a table. It drops the table only on Yes, for a table node
 * whose name is accepted and whose table exists, and it reports a failing statement through the
 * database.
 */
#include "app/BorradoTabla.h"

#include "app/EstructuraTabla.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/ErrorBase.h"
#include "common/Mensajero.h"
#include "common/Textos.h"

namespace zeplar {

bool BorrarTabla(BaseDatos& base, Mensajero& mensajero, const FuenteTextos& textos, const QString& tituloMensajes,
                 const QString& tabla, bool esNodoDeTabla)
{
    const QString generico = QStringLiteral("Generic");
    const QString pregunta = textos.TraerTexto(generico, QStringLiteral("BorrarTabla1")) + QLatin1Char(' ')
                             + tabla.toUpper() + textos.TraerTexto(generico, QStringLiteral("BorrarTabla2"));
    // No is the default answer, so pressing Enter alone does not drop the table.
    if (mensajero.Mostrar(pregunta, tituloMensajes, Botones::SiNo, Icono::Critico, Respuesta::No) != Respuesta::Si)
        return false;
    if (!esNodoDeTabla || !NombreDeTablaAceptado(base, tabla) || !ExisteTabla(base, tabla))
        return false;
    try {
        // The table name is quoted by the connection's dialect.
        base.Ejecutar(QStringLiteral("drop table ") + base.dialecto().CitarIdentificador(tabla));
    } catch (const ErrorBase& error) {
        base.AvisarError(error.error(), error.clase());
        return false;
    }
    return true;
}

} // namespace zeplar
