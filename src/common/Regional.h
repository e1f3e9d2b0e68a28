#pragma once

#include <QtCore/QString>

namespace zeplar {

// The list separator of the user's regional settings: ";" where the decimal
// separator is a comma (so that numbers and lists do not clash), "," elsewhere.
QString TraerSeparadorLista();

} // namespace zeplar
