#pragma once

#include "common/TiposCampo.h"

#include <QtCore/QList>
#include <QtCore/QVariant>

namespace zeplar {

class BaseDatos;

// The rows of a statement read into memory, with the description of its columns.
struct TablaConsulta {
    QList<TipoCampo> campos;
    QList<QVariantList> filas;
};

// Runs the statement with its values bound; throws ErrorBase.
TablaConsulta LeerTabla(BaseDatos& base, const QString& sql, const QVariantList& valores = {});

} // namespace zeplar
