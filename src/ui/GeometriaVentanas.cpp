/*
 * Keeps each user's window geometry in maefrm and grid column widths in maegrd. Every row is keyed
 * by the session's current user and the window key, plus the column for maegrd. Reads return an
 * empty optional when there is no row or a stored number overflows. Writes first count the
 * matching rows, then update or insert. A deletion sets a one-shot flag, and the next Guardar for
 * any key does nothing except clear it.
 */
#include "ui/GeometriaVentanas.h"

#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/Sesion.h"

namespace zeplar {

std::optional<GeometriaGuardada> GeometriaVentanas::Leer(const QString& clave) const
{
    // The columns are selected in the same order as the GeometriaGuardada fields, so the braces
    // below fill alto, ancho, arriba and izquierda by position.
    QSqlQuery fila = base_.Ejecutar(QStringLiteral("select alto, ancho, arriba, izquierda from maefrm "
                                                   "where usuario = ? and formulario = ?"),
                                    {sesion_.UsuarioActual, clave});
    if (!fila.next())
        return std::nullopt;
    // ConvertirALargo throws ErrorDesbordamiento when a value does not fit, and that gives no
    // geometry at all rather than a partial one.
    try {
        return GeometriaGuardada{ConvertirALargo(fila.value(0)), ConvertirALargo(fila.value(1)),
                                 ConvertirALargo(fila.value(2)), ConvertirALargo(fila.value(3))};
    } catch (const ErrorDesbordamiento&) {
        return std::nullopt;
    }
}

void GeometriaVentanas::Guardar(const QString& clave, const GeometriaGuardada& g)
{
    // The flag is used up here: each deletion skips exactly one save, and saving works again after
    // that.
    if (omitirGuardado_) {
        omitirGuardado_ = false;
        return;
    }
    const QVariantList llave{sesion_.UsuarioActual, clave};
    QSqlQuery existe =
        base_.Ejecutar(QStringLiteral("select count(*) from maefrm where usuario = ? and formulario = ?"), llave);
    // Count, then update or insert. A query that yields no count row falls through to the insert.
    if (existe.next() && existe.value(0).toLongLong() > 0)
        base_.Ejecutar(QStringLiteral("update maefrm set alto = ?, ancho = ?, arriba = ?, izquierda = ? "
                                      "where usuario = ? and formulario = ?"),
                       {g.alto, g.ancho, g.arriba, g.izquierda, sesion_.UsuarioActual, clave});
    else
        base_.Ejecutar(QStringLiteral("insert into maefrm (usuario, formulario, alto, ancho, arriba, izquierda) "
                                      "values (?, ?, ?, ?, ?, ?)"),
                       {sesion_.UsuarioActual, clave, g.alto, g.ancho, g.arriba, g.izquierda});
}

void GeometriaVentanas::BorrarFormularioGuardado(const QString& clave)
{
    base_.Ejecutar(QStringLiteral("delete from maefrm where formulario = ? and usuario = ?"),
                   {clave, sesion_.UsuarioActual});
    // The flag is set whatever clave is, so the next Guardar of any window is the one skipped.
    omitirGuardado_ = true;
}

std::optional<qint32> GeometriaVentanas::LeerColumna(const QString& clave, const QString& columna) const
{
    QSqlQuery fila = base_.Ejecutar(QStringLiteral("select ancho from maegrd "
                                                   "where usuario = ? and formulario = ? and columna = ?"),
                                    {sesion_.UsuarioActual, clave, columna});
    if (!fila.next())
        return std::nullopt;
    try {
        return ConvertirALargo(fila.value(0));
    } catch (const ErrorDesbordamiento&) {
        return std::nullopt;
    }
}

void GeometriaVentanas::GuardarColumna(const QString& clave, const QString& columna, qint32 ancho)
{
    const QVariantList llave{sesion_.UsuarioActual, clave, columna};
    QSqlQuery existe = base_.Ejecutar(
        QStringLiteral("select count(*) from maegrd where usuario = ? and formulario = ? and columna = ?"), llave);
    if (existe.next() && existe.value(0).toLongLong() > 0)
        base_.Ejecutar(QStringLiteral("update maegrd set ancho = ? where usuario = ? and formulario = ? and columna = ?"),
                       {ancho, sesion_.UsuarioActual, clave, columna});
    else
        base_.Ejecutar(QStringLiteral("insert into maegrd (usuario, formulario, columna, ancho) values (?, ?, ?, ?)"),
                       {sesion_.UsuarioActual, clave, columna, ancho});
}

// Example: grilla "Lista" with columna 2 gives "Lista.ColWidth(2)".
QString ClaveColumna(const QString& grilla, int columna)
{
    return grilla + QStringLiteral(".ColWidth(") + QString::number(columna) + QLatin1Char(')');
}

} // namespace zeplar
