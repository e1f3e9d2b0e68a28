#pragma once

#include "scoreboard/DiarioFallos.h"

#include <QtCore/QString>
#include <array>
#include <map>
#include <tuple>

namespace zeplar {

// Frames of judges a combat scoreboard has: judges 0 to 3.
constexpr int kJuecesLucha = 4;

// What one judge's frame shows.
struct ContadoresJuez {
    qint32 R1p = 0; // points the judge gave red
    qint32 A1p = 0; // and blue
    qint32 Rpe = 0; // red's penalty total, against red's points
    qint32 Ape = 0;
    qint32 Rtp = 0; // the judge's total for red
    qint32 Atp = 0;
    bool operator==(const ContadoresJuez&) const = default;
};

// What the tally of the journal gives: each judge's points and each side's
// warnings, penalty points and penalty total (warnings divided by three, toward
// zero, plus penalty points).
struct ContadoresLucha {
    std::array<ContadoresJuez, kJuecesLucha> jueces{};
    qint32 SumAdvRoj = 0;
    qint32 SumAdvAzu = 0;
    qint32 SumPtoRoj = 0;
    qint32 SumPtoAzu = 0;
    qint32 TotPtoRoj = 0;
    qint32 TotPtoAzu = 0;
    bool operator==(const ContadoresLucha&) const = default;
};

// The judge a journal row's judge id belongs to: the last of the ids it equals
// once trimmed (exact, with case); -1 for none.
int IndiceJuez(const std::array<QString, kJuecesLucha>& ids, const QString& juez);

// Sums of the sparring rows of one area, per trimmed judge id, side (colour 1
// red, any other blue) and operation. The sum does not depend on the order the
// rows come in, so rows may be added as they are read.
class SumasLucha {
public:
    void Vaciar() { sumas_.clear(); }
    void Sumar(const FilaFallo& fila);
    // The counters for the judges' ids: "sumar" and "restar" rows count for the
    // judge whose id they carry, and only when one does; warnings and penalty
    // points count whoever wrote them.
    ContadoresLucha Contadores(const std::array<QString, kJuecesLucha>& ids) const;

private:
    // Judge id (empty for the side rows), operation, red.
    std::map<std::tuple<QString, QString, bool>, qint64> sumas_;
};

} // namespace zeplar
