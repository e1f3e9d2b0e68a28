#pragma once

#include "devices/EdicionArea.h"

#include <array>
#include <optional>

namespace zeplar {

// The forms rules and officials of an area as the forms settings window shows
// them, one member per control. A list member is the number of the entry to
// select; one that no entry holds leaves its list without selection, and the
// window then saves the stored value as it came.
struct AjustesFormas {
    qint32 Nco = 0;     // arenco: the area's last bout number, written back as loaded
    qint32 Rondas = 0;  // arernd
    qint32 Minimo = 0;  // areini: lowest score
    qint32 Maximo = 0;  // arefin: highest score
    qint32 Kjue = 0;    // arekjf: 3 or 5 judges
    std::array<QString, 3> Ti;  // areti1..3: titles of the scored items
    std::array<qint32, 3> mi{}; // aremi1..3: their caps
    std::array<double, 3> di{}; // aredi1..3: their steps
    qint32 Puntuacion = 0;      // aresdp: sign, 0 "-", 1 "+"
    Autoridades autoridades;    // president, referee, judges 1 to 5
    bool Terminos = false;      // areter 'y'
    bool Seguridad = false;     // aresej
    bool FalloDirecto = false;  // areffd
    qint32 Sistema = 0;         // aresdf: forms system 1 to 5
    qint32 MinS = 0;            // areipe: minutes before the extended display closes
    bool Blinking = false;      // areblk
    bool Sorteo = false;        // aresor: the draw of the form
    bool ChkPro = false;        // arelpp: ranked by average
    qint32 LpMinMin = 0;        // arepmm, arepms, arepxm, arepxs: pre-arranged times
    qint32 LpMinSeg = 0;
    qint32 LpMaxMin = 0;
    qint32 LpMaxSeg = 0;
    bool LpState = false;       // arepes: the pre-arranged times apply
    bool MostrarFallo = false;  // aremff
};

struct CargaFormas {
    qint16 area = 1; // the area shown: the one asked for, else the station's
    bool OcultarJueces = false; // parofj
    std::optional<AjustesFormas> ajustes; // none when the area has no row, even after adding it
};

// The forms systems.
enum SistemaFormas : qint32 {
    kItf1 = 1,
    kEquipos = 2,
    kSuma = 3,
    kItf2 = 4,
    kPreestablecida = 5,
};

// What choosing a system puts into the scoring frame.
struct DefectosSistema {
    std::array<qint32, 3> topes{};
    std::array<double, 3> pasos{};
    std::array<QString, 3> titulos;
    qint32 minimo = 0;
    qint32 maximo = 0;
    qint32 signo = 0; // 0 "-", 1 "+"
};
// None for a number that is no system. The items' titles are language texts.
std::optional<DefectosSistema> DefectosDeSistema(qint32 sistema, const FuenteTextos& textos);

// The pre-arranged bout's times (a list without selection counts 0).
struct TiemposPreestablecidos {
    qint32 minMin = 0;
    qint32 minSeg = 0;
    qint32 maxMin = 0;
    qint32 maxSeg = 0;
    bool estado = false;
    bool operator==(const TiemposPreestablecidos&) const = default;
};
// Choosing the pre-arranged system: times all at 0 become 00:30 to 01:15 with
// the times switched on; times already chosen stay as they are.
TiemposPreestablecidos TiemposAlElegirPreestablecida(const TiemposPreestablecidos& actuales);

// The forms area settings: load, save and the writes made at once.
class EdicionAjustesFormas : public EdicionArea {
public:
    static constexpr int kJueces = 5;

    using EdicionArea::EdicionArea;

    // The station's option and the settings of the area given (the station's
    // when none is) exactly as stored; the judges' count outside the list
    // shows as the nearest one.
    CargaFormas Cargar(std::optional<qint16> area = std::nullopt);
    // The area's row, the station's option and area (this one) and the
    // judges' registrations, in one transaction. A direct decision saves 1 round.
    void Grabar(qint16 area, const AjustesFormas& ajustes, bool ocultarJueces);

protected:
    // The default officials are named in Spanish whatever the language.
    PalabrasAutoridades Palabras() const override;
    int Jueces() const override { return kJueces; }
};

} // namespace zeplar
