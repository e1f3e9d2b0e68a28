#pragma once

#include "devices/EdicionArea.h"

#include <optional>

namespace zeplar {

// The sparring rules and officials of an area as the combat settings window
// shows them, one member per control. A list member is the number of the
// entry to select; one that no entry holds leaves its list without selection,
// and the window then saves the stored value as it came.
struct AjustesLucha {
    qint32 Sistema = 0;  // aresdl: 1 individual, 2 point sparring, 3 teams
    qint32 Kjue = 0;     // arekjl: 3 or 4 judges
    qint32 Rondas = 0;   // arernd
    qint32 MinR = 0;     // aremin, areseg: round
    qint32 SegR = 0;
    qint32 MinD = 0;     // aremind, aresegd: rest
    qint32 SegD = 0;
    qint32 Krd = 0;      // arerde: tie-break rounds, 1 or 2
    qint32 MinE = 0;     // aremine, aresege: tie-break round
    qint32 SegE = 0;
    bool Puntodeoro = false; // arefpo
    qint32 Segp = 0;     // areepo: golden point delay
    qint32 Krf = 0;      // areref: final rounds
    qint32 Minf = 0;     // aremef, aresef: final round
    qint32 SegF = 0;
    qint32 Minm = 0;     // areminm, aresegm: medical wait
    qint32 Segm = 0;
    bool Rstmed = false; // arerem
    qint32 Ldd = 0;      // areldd: points against that disqualify
    qint32 Lda = 0;      // arelda: warnings that disqualify
    bool Fallo1 = false; // arelfd: direct decision instead of by points
    qint32 TopeLp = 0;   // aretlp: point cap of point sparring
    qint32 TopeLe = 0;   // aretle: bouts of a team
    bool Terminos = false;   // areter 'y'
    bool Blinking = false;   // areblk
    qint32 MinX = 0;     // areipe: minutes before the extended display closes
    qint32 SegT = 0;     // areffa: seconds left when the warning sounds
    Autoridades autoridades; // president, referee, judges 1 to 4
    bool Seguridad = false;  // aresej
};

// The station's display options that the window edits.
struct OpcionesLucha {
    bool OcultarJueces = false;     // parofj
    bool Posicion0 = true;          // parcpe 'azul': blue on the left of the extended screen
    bool AvisoCompetidores = false; // paradc
    bool Avisos = false;            // paravi
};

struct CargaLucha {
    qint16 area = 1; // the area shown: the one asked for, else the station's
    OpcionesLucha opciones;
    std::optional<AjustesLucha> ajustes; // none when the area has no row, even after adding it
};

// Which groups the competition type enables and which decision it selects.
struct HabilitacionLucha {
    bool alPunto = false;
    bool enEquipos = false;
    bool falloDirecto = false;
};
HabilitacionLucha HabilitarOpcionesLucha(qint32 tipo);
// The type a click on a decision selects: direct decision is point sparring.
qint32 TipoDeFallo(bool falloDirecto);

// The combat area settings: load, save and the writes made at once.
class EdicionAjustesLucha : public EdicionArea {
public:
    static constexpr int kJueces = 4;

    using EdicionArea::EdicionArea;

    // The station's options and the settings of the area given, the station's
    // when none is. A stored value outside its list shows as the list's own
    // default where it has one: 2 tie-break rounds, point cap 0, 5 team bouts,
    // and the judges' count nearest to the stored one.
    CargaLucha Cargar(std::optional<qint16> area = std::nullopt);
    // The area's row, the station's options and area (this one) and the
    // judges' registrations, in one transaction: a failure leaves all of them
    // as they were.
    void Grabar(qint16 area, const AjustesLucha& ajustes, const OpcionesLucha& opciones);

protected:
    // The default officials take their words from the language texts.
    PalabrasAutoridades Palabras() const override;
    int Jueces() const override { return kJueces; }
};

} // namespace zeplar
