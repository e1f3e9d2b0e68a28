/*
 * Carries the table creators' statements to a BaseDatos. Statements run through Ejecutar,
 * engine-specific shapes and existence checks come from the Dialecto, and default-row words come
 * from FuenteTextos. A Creacion built by the protected constructor has no base. For such a
 * Creacion the two transaction helpers just run their creators. The base versions of dialecto,
 * Existe, HayIndice, HayColumna and Ejecutar would dereference the null pointer, so it works only
 * through its overrides of them.
 */
#include "schema/Creacion.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Textos.h"
#include "common/Transaccion.h"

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

void Creacion::RenovarTextos() const
{
    textos_.Renovar();
}

QString Creacion::Generico(const QString& clave) const
{
    // Never a null text: a null would reach a NOT NULL column as NULL.
    const QString texto = textos_.TraerTexto(QStringLiteral("Generic"), clave);
    return texto.isNull() ? QStringLiteral("") : texto;
}

void Creacion::BorrarTabla(const QString& nombre)
{
    // Checking first makes dropping a table that is not there a no-op instead of a failing
    // statement.
    if (Existe(nombre))
        Ejecutar(QStringLiteral("drop table ") + nombre, {});
}

void Creacion::CrearTabla(const QString& nombre, const QString& sentencia)
{
    // Any rows of an existing table are lost, since it is dropped before the create statement
    // runs.
    BorrarTabla(nombre);
    Ejecutar(dialecto().AdaptarCreacion(sentencia), {});
}

void Creacion::CrearIndice(const QString& tabla, const QString& indice, const QString& columnas)
{
    Ejecutar(dialecto().CrearIndice(indice, tabla, columnas), {});
}

void Creacion::Insertar(const QString& sentencia, const QVariantList& valores)
{
    Ejecutar(sentencia, valores);
}

void Creacion::EnUnaTransaccion(const std::function<void()>& creador)
{
    if (base_ == nullptr) {
        creador();
        return;
    }
    // A creator that throws never reaches Confirmar.
    Transaccion transaccion(*base_);
    creador();
    transaccion.Confirmar();
}

void Creacion::EnTransaccionDeTablas(const std::function<void()>& creadores)
{
    // Also runs the creators bare when the dialect reports that the engine's table changes are not
    // transactional.
    if (base_ == nullptr || !dialecto().TablasEnTransaccion()) {
        creadores();
        return;
    }
    Transaccion transaccion(*base_);
    creadores();
    transaccion.Confirmar();
}

bool Creacion::Existe(const QString& tabla)
{
    // Qualified so the call reaches the free ExisteTabla and not the one-argument member of the
    // same name.
    return zeplar::ExisteTabla(*base_, tabla);
}

bool Creacion::HayIndice(const QString& tabla, const QString& indice)
{
    return dialecto().ExisteIndice(*base_, tabla, indice);
}

bool Creacion::HayColumna(const QString& tabla, const QString& columna)
{
    return dialecto().ExisteColumna(*base_, tabla, columna);
}

void Creacion::AgregarColumna(const QString& tabla, const QString& definicion)
{
    Ejecutar(dialecto().AdaptarCreacion(QStringLiteral("alter table ") + tabla + QStringLiteral(" add ") + definicion),
             {});
}

void Creacion::Ejecutar(const QString& sentencia, const QVariantList& valores)
{
    base_->Ejecutar(sentencia, valores);
}

} // namespace zeplar
