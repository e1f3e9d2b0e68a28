#pragma once

#include <QtCore/QtGlobal>

namespace zeplar {

// The forms judges an area works with, from its stored count (maeare.arekjf or
// a bout's comkju): below four is three judges, anything else five. The
// scoreboard, the ranking list and the area settings all read the count so.
int JuecesFormas(qint32 guardado);

} // namespace zeplar
