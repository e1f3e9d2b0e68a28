#pragma once

#include <QtCore/QString>

namespace zeplar {

class BaseDatos;
class FuenteTextos;
class Mensajero;

// Drops a table of the database the operator picked in the table browser. The
// operator is asked first, with the critical icon; only a Yes for a table node
// (not the tree's root) of a table that exists drops it. A failing statement
// is told to the operator. True when the table was dropped.
bool BorrarTabla(BaseDatos& base, Mensajero& mensajero, const FuenteTextos& textos, const QString& tituloMensajes,
                 const QString& tabla, bool esNodoDeTabla);

} // namespace zeplar
