#pragma once

#include "combat/InstantaneaLucha.h"

#include <QtCore/QString>
#include <array>

namespace zeplar {

class BaseDatos;
class FuenteTextos;

// The team match of one station, without a window: how the judges split on
// each bout of the series (movtemp, "r-t-a" under the team-match word and the
// bout number; "0-0-0" when missing), the bout in progress ("Ultimo combate en
// equipos", 1 when missing), the totals, the bout button's caption and the
// reset. Keys follow the current language: rows written in another language
// are neither read nor reset.
class PartidasEquipo {
public:
    static constexpr qint16 kCombateExtra = 6;
    // The setting of the bout in progress.
    static inline const QString kUltimoCombate = QStringLiteral("Ultimo combate en equipos");

    PartidasEquipo(BaseDatos& base, const FuenteTextos& textos, qint16 estacion);

    // The split of a bout: judges for red, for neither (the rest) and for blue,
    // each as its last digit.
    static QString Particion(qint32 rojo, qint32 azul, qint16 maxjueces);
    QString Clave(qint16 combate) const;
    QString LeerParticion(qint16 combate) const;
    // Replaces the bout's split.
    void GrabarParticion(qint16 combate, const QString& particion);
    // The end of a decided team bout: the split of its judges; the split written.
    QString GrabarResultado(qint16 combate, qint32 rojo, qint32 azul, qint16 maxjueces);

    // The frame's rows: bouts 1 to 5, the totals of bouts 1 to 5 (also those
    // beyond the match's bouts, until a reset), the extra bout.
    std::array<FilaEquipo, kFilasEquipo> Resultados() const;
    // The bout button: the team-match word, bout "/" bouts, or "CombateExtra".
    QString RotuloCombate(qint16 combate, qint16 topeLe) const;

    qint16 CombateActual() const;
    void ElegirCombate(qint16 combate);
    // Deletes the station's splits of the current language.
    void Reiniciar();

private:
    QString Palabra() const;

    BaseDatos& base_;
    const FuenteTextos& textos_;
    qint16 estacion_;
};

} // namespace zeplar
