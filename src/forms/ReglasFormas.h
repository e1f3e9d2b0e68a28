#pragma once

#include <QtCore/QString>
#include <array>
#include <optional>

namespace zeplar {

class BaseDatos;
class FuenteTextos;

// Judges of a forms bout: three or five, indexes 0 to 4.
inline constexpr int kJuecesFormas = 5;

// The rules of one area as the forms scoreboard reads them from its row of maeare.
struct ReglasAreaFormas {
    qint16 minR = 0, segR = 0;     // arepmm, arepms: the shortest performance
    qint16 mint = 0, segT = 0;     // arepxm, arepxs: the longest performance
    qint16 rondas = 0;             // arernd
    qint16 maxjueces = 2;          // index of the last judge: 2 (three judges) or 4 (five)
    std::array<QString, kJuecesFormas> ids;  // areju1 to areju5 (4 and 5 only with five judges)
    QString idPresidente, nombrePresidente;  // arepre, arenpr
    QString idArbitro, nombreArbitro;        // arearb, arenar
    qint32 pmf = 0, ptf = 0;       // areini, arefin: lowest and highest score
    std::array<float, 3> descuentos{}; // aredi1 to aredi3: the step of each level
    std::array<qint16, 3> topes{};     // aremi1 to aremi3: the cap of each level
    qint16 falloDirecto = 0;       // areffd: 1 each judge names a colour
    qint16 sistema = 1;            // aresdf: 1 ITF 1, 2 teams, 3 SUMA, 4 ITF 2, 5 pre-arranged bout
    std::array<QString, 3> titulos;    // areti1 to areti3
    qint16 puntuacion = 0;         // aresdp: 0 "-", 1 "+"
    qint16 pes = 0;                // arepes: 1 switches the pre-arranged time limits on
    qint16 parpadeo = 0;           // areblk: 1 the display's verdict banner blinks

    // The pre-arranged bout's clock and its buttons are shown.
    bool RelojVisible() const { return sistema == 5 && pes == 1 && (minR || segR || mint || segT); }
    // "00:mm:ss" of the shortest and longest performance.
    QString TiempoMinimo() const;
    QString TiempoMaximo() const;
};

// The judges an area names: the index of the last one (2 or 4) and their ids.
struct JuecesArea {
    qint16 maxjueces = 2;
    std::array<QString, kJuecesFormas> ids; // 4 and 5 only with five judges
};

// The forms systems by their item data.
namespace sistema_formas {
inline constexpr qint16 kItf1 = 1, kEquipos = 2, kSuma = 3, kItf2 = 4, kPreestablecida = 5;
}

// The starting scores of every judge, red and blue alike, for the rounds chosen.
struct PuntajesIniciales {
    double ronda1 = 0, ronda2 = 0, total = 0;
};
// None for a number of rounds other than 1 or 2 (the labels keep their values).
std::optional<PuntajesIniciales> CalcularPuntajesIniciales(qint16 rondas, qint16 sistema, qint32 pmf, qint32 ptf);

// Reading and writing of the area columns the forms scoreboard runs by. Every
// value is bound; a failing statement throws ErrorBase.
class AreaFormas {
public:
    AreaFormas(BaseDatos& base, const FuenteTextos& textos, qint16 estacion)
        : base_(base), textos_(textos), estacion_(estacion) {}

    // The area's rules; an area without a row gets the default one first. None
    // when it still has no row.
    std::optional<ReglasAreaFormas> LeerReglas(qint16 area);
    // The judges the area names now (arekjf, areju1 to areju5), read and
    // nothing written; none when the area has no row.
    std::optional<JuecesArea> LeerJueces(qint16 area);
    // The area's current level (areniv): 0 (none chosen) and values outside 1 to 3 read 1.
    qint16 LeerNivel(qint16 area);
    void GrabarNivel(qint16 area, qint16 nivel);
    void GrabarSistema(qint16 area, qint16 sistema);
    // The form drawn for the area's running bout (arefde).
    void GrabarFormaSorteada(qint16 area, qint32 forma);
    // A whole-number column of the area (aresor, aremff, arelpp), 0 when missing.
    qint16 LeerEntero(qint16 area, const QString& columna);

private:
    BaseDatos& base_;
    const FuenteTextos& textos_;
    qint16 estacion_;
};

} // namespace zeplar
