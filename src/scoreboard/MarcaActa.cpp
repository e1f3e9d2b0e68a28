/*
 * Builds and reads the one-character fields of a bout's progress mark. A position past the end of
 * a shorter mark reads 0.
 */
#include "scoreboard/MarcaActa.h"

#include <algorithm>

namespace zeplar {

namespace {

constexpr int kCamposPropios = 6;
constexpr int kPosicionInstancia = 8;
constexpr int kPosicionDescanso = 9;
constexpr qint32 kMayorCampo = 35;

} // namespace

MarcaActa::MarcaActa(const QString& comrec) : marca_(comrec), enCurso_(comrec.startsWith(QLatin1Char('P'))) {}

QChar MarcaActa::Campo(qint32 valor)
{
    const qint32 v = std::clamp<qint32>(valor, 0, kMayorCampo);
    // Example: 12 gives 'C', 40 gives 'Z' and -3 gives '0'.
    return QLatin1Char(char(v < 10 ? '0' + v : 'A' + (v - 10)));
}

QString MarcaActa::EnCurso(const QString& propios, qint16 instancia, bool descanso)
{
    // Example: EnCurso("AB", 3, true) gives "PAB00003", and then "1" is appended for nine
    // characters in all.
    QString marca = QLatin1Char('P') + propios.left(kCamposPropios).leftJustified(kCamposPropios, QLatin1Char('0')) +
                    Campo(instancia);
    // A mark written during a round is as it always was.
    if (descanso)
        marca.append(Campo(1));
    return marca;
}

qint16 MarcaActa::Leer(int posicion) const
{
    if (posicion < 1 || posicion > marca_.size())
        return 0;
    const QChar c = marca_.at(posicion - 1);
    if (c.isDigit())
        return qint16(c.digitValue());
    // A lower-case letter reads as its capital, so 'c' is 12.
    const char letra = c.toUpper().toLatin1();
    return letra >= 'A' && letra <= 'Z' ? qint16(10 + letra - 'A') : qint16(0);
}

qint16 MarcaActa::Instancia() const
{
    // A finished mark reads stage 0 whatever its eighth character holds.
    return enCurso_ ? Leer(kPosicionInstancia) : qint16(0);
}

bool MarcaActa::Descanso() const
{
    return enCurso_ && Leer(kPosicionDescanso) == 1;
}

} // namespace zeplar
