#pragma once

#include <QtCore/QString>

namespace zeplar {

// What tells this station's writes from another's in a bout's record (who
// saved it last): a random identity kept in the program folder's file
// Estacion.id, made the first time it is asked for, so that the station keeps
// it across its program's runs (a station that ended and started again is
// the same station) and no two program folders share it. Where the file can
// be neither read nor written, an identity of this run.
QString IdentidadEstacion();

} // namespace zeplar
