/*
 * Decides whether a typed key grants an admitted privilege. The master code is tried first, then
 * the key is looked up in maeusu. Only user lookups count toward the three tries after which
 * Cancelar closes the prompt.
 */
#include "app/ValidacionPrioridad.h"

#include "app/ClaveMaestra.h"
#include "app/Usuarios.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/ParametrosUsuario.h"

namespace zeplar {

bool ValidacionPrioridad::SinValidacion(BaseDatos& base)
{
    const QVariant claves = LeerParametroUsuario(base, 0, QStringLiteral("Claves"), 0);
    // Only the numeric value 1 turns validation off; any other value, or a value that is not a
    // number, keeps the prompt.
    return EsNumerico(claves) && ConvertirADoble(claves) == 1;
}

std::optional<ValidacionPrioridad::Resultado> ValidacionPrioridad::Validar(const QString& clave)
{
    if (clave.isEmpty())
        return std::nullopt;
    const std::optional<qint64> numero = Usuarios::LeerClave(clave);
    const qint32 maestra = LeerClaveMaestra(base_);
    // A master value of 0 never matches, so an unset master code grants nothing.
    if (numero && maestra != 0 && *numero == maestra) {
        concedida_ = PrioridadSuperUsuario();
        return Resultado{Acceso::SuperUsuario, QString(), concedida_};
    }
    Resultado resultado;
    if (numero)
        resultado = BuscarUsuario(QString::number(*numero));
    concedida_ = resultado.prioridad;
    ++intentos_;
    return resultado;
}

qint16 ValidacionPrioridad::PrioridadSuperUsuario() const
{
    // The last admitted digit from 1 to 9 wins: for "135" the result is 5, and with no such digit
    // it is 9.
    qint16 prioridad = 9;
    for (const QChar caracter : admitidas_)
        if (caracter >= u'1' && caracter <= u'9')
            prioridad = qint16(caracter.digitValue());
    return prioridad;
}

ValidacionPrioridad::Resultado ValidacionPrioridad::BuscarUsuario(const QString& clave)
{
    QSqlQuery usuario = base_.Ejecutar(QStringLiteral("select usunom, usupri from maeusu where usukey = ?"),
                                       {clave.toLongLong()});
    if (!usuario.next())
        return {};
    Resultado resultado;
    resultado.nombre = ConvertirATexto(usuario.value(0));
    const QString prioridad = ConvertirATexto(usuario.value(1));
    // An empty privilege is found in any text, and 0 grants nothing: both are refused.
    const qint16 valor = EsNumerico(prioridad) && !prioridad.isEmpty() ? ConvertirAEntero(prioridad) : 0;
    // contains tests for a substring of the admitted text, so a stored privilege of "1" passes
    // when "12" is admitted.
    if (valor > 0 && admitidas_.contains(prioridad)) {
        resultado.acceso = Acceso::Permitido;
        resultado.prioridad = valor;
    } else {
        resultado.acceso = Acceso::Denegado;
    }
    return resultado;
}

} // namespace zeplar
