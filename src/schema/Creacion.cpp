#include "schema/Creacion.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Textos.h"

namespace zeplar {

Creacion::Creacion(BaseDatos& base, const FuenteTextos& textos, const Sesion& sesion)
    : base_(&base), textos_(textos), sesion_(sesion)
{
}

const Dialecto& Creacion::dialecto() const
{
    return base_->dialecto();
}

QString Creacion::Autoincremento() const
{
    return dialecto().TraerAutoincremento();
}

QString Creacion::Generico(const QString& clave) const
{
    return textos_.TraerTexto(QStringLiteral("Generic"), clave);
}

void Creacion::CrearTabla(const QString& nombre, const QString& sentencia)
{
    if (Existe(nombre))
        Ejecutar(QStringLiteral("drop table ") + nombre, {});
    Ejecutar(dialecto().AdaptarCreacion(sentencia), {});
}

void Creacion::Insertar(const QString& sentencia, const QVariantList& valores)
{
    Ejecutar(sentencia, valores);
}

bool Creacion::Existe(const QString& tabla)
{
    return ExisteTabla(*base_, tabla);
}

void Creacion::Ejecutar(const QString& sentencia, const QVariantList& valores)
{
    base_->Ejecutar(sentencia, valores);
}

} // namespace zeplar
