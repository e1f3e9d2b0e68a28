/*
 * Keeps the super-user code as user parameter Superclave of station 0 and parses it with
 * Usuarios::LeerClave.
 */
#include "app/ClaveMaestra.h"

#include "app/Usuarios.h"
#include "common/AjustesPrograma.h"
#include "common/ParametrosUsuario.h"

#include <limits>

namespace zeplar {

namespace {

constexpr qint16 kEstacionClaveMaestra = 0;
const QString kClave = QStringLiteral("Superclave");

} // namespace

qint32 LeerClaveMaestra(BaseDatos& base)
{
    // The Zeplar.ini value is passed to LeerParametroUsuario as the default.
    const QString porDefecto = AjustesPrograma::Leer(QStringLiteral("Usuarios/CodigoSuperUsuario"));
    const std::optional<qint64> clave =
        Usuarios::LeerClave(LeerParametroUsuario(base, kEstacionClaveMaestra, kClave, porDefecto).toString());
    // A stored value that does not parse, or that exceeds the qint32 maximum, reads as 0.
    if (!clave || *clave > std::numeric_limits<qint32>::max())
        return 0;
    return qint32(*clave);
}

void GrabarClaveMaestra(BaseDatos& base, qint32 clave)
{
    GrabarParametroUsuario(base, kEstacionClaveMaestra, kClave, clave);
}

} // namespace zeplar
