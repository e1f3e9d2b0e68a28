#pragma once

#include <QtCore/QString>

namespace zeplar {

class BaseDatos;
class RelojDelMarcador;

// What the area clock dialog does, without its window.
namespace ajuste_reloj {

// The minutes (before the first ":") and the seconds (the two characters after it) of a clock text.
struct Partes {
    QString minutos, segundos;
};
Partes Separar(const QString& reloj);

// A field the dialog accepts: minutes 0 to 9, seconds 0 to 59 (a text that is not a number counts 0).
bool MinutosValidos(const QString& texto);
bool SegundosValidos(const QString& texto);

// Sets the scoreboard's clock and, when no round is under way, stores the time
// as the area's round time. The fields must be valid. Throws ErrorBase.
void Aceptar(BaseDatos& base, RelojDelMarcador& marcador, const QString& minutos, const QString& segundos);

} // namespace ajuste_reloj

} // namespace zeplar
