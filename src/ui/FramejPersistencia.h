#pragma once

#include "ui/FramejPropiedades.h"

#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

namespace zeplar {

// The 22 stored properties of a frame, in the order they are read and written.
const QStringList& PropiedadesPersistidas();

// The stored value of each property, or its default; names match without regard
// to case. Values are taken as stored, nothing else is derived.
PropiedadesFramej LeerPropiedades(const QVariantMap& guardadas, const AmbienteFramej& ambiente);
// Every property that differs from its default, under its name in lower case.
QVariantMap EscribirPropiedades(const PropiedadesFramej& propiedades, const AmbienteFramej& ambiente);
// The values of a frame placed on a window for the first time.
PropiedadesFramej NuevaInstancia(const AmbienteFramej& ambiente);

} // namespace zeplar
