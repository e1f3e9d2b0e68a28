#pragma once

#include <QtCore/QString>

namespace zeplar {

class FuenteTextos;

// The system name a new station's settings file gets (key "sistema").
QString SistemaPorDefecto();

// The heading the reports print ("Empresa"): the station's system name, but
// the program's own default in the session's language (Generic/"SistemaPorDefecto"),
// since the operator never wrote that one.
QString NombreSistemaImpreso(const QString& nombreSistema, const FuenteTextos& textos);

} // namespace zeplar
