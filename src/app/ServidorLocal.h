#pragma once

#include <QtCore/QString>

namespace zeplar {

class FuenteTextos;
class Mensajero;

// The local database server of a station whose settings ask for it: the program
// that Zeplar.ini names under "ServidorLocal/Programa" (a path, or a name found on
// the PATH), offered to start when it is not running. An empty setting checks nothing. A program that is not there
// ends the start ("Aviso"/"Xampp1"): false, and the program has been told to end.
bool ChequearServidorLocal(Mensajero& mensajero, const FuenteTextos& textos, const QString& titulo);

} // namespace zeplar
