#pragma once

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <array>

namespace zeplar {

// The design sizes (twips) of the forms scoreboard's controls that its layout
// moves; heights come from the design, widths too unless the layout sets them.
struct MedidasFormas {
    QSize marcoJuez{2400, 2900};
    QSize boton{1600, 600};       // Boton1 to Boton7
    QSize pdatos{3900, 2160};
    QSize pdatos1{3900, 600};
    QSize frmNivel{2400, 1300};
    QSize nivel{2700, 360};
    QSize pbotones{3900, 420};
    QSize competidor{0, 630};     // width from its side
    QSize scoreK{6000, 4500};     // the vote counters
    QSize ffallo{5160, 945};
    QSize tom{5400, 600};
    QSize msg{3900, 600};
    QSize lpRst{1400, 450};
    QSize reloj{1800, 600};
    QSize btnEqu{1800, 420};
    QSize bj{1080, 1080};
    QSize imagen{800, 800};
    QSize sistema{3000, 375}, dispositivo{2280, 375}, txtCat{5000, 375};
    int arribaBj = 1050;          // top of the judge's picture inside its frame
};

// Where each moved control stands for one inner size of the window (twips);
// the places of controls inside the sides are relative to their side.
struct DisposicionFormas {
    std::array<QRect, 5> marcoJuez;  // only judges 0 to the last are placed
    std::array<QRect, 7> boton;      // Boton1 to Boton7
    QRect scoreR, scoreA, lpRstRoj, lpRstAzu, competidorRojo, competidorAzul;
    QRect pdatos, pdatos1, frmNivel, nivel, pbotones, scoreRk, scoreAk, ffallo, tom, msg;
    QRect sistema, dispositivo, txtCat, reloj, btnEqu, imagenRojo, imagenAzul, bj;
};

// Lays the scoreboard out for its inner size (twips), its last judge's index
// and whether the pre-arranged bout's clock is placed; none for a minimised
// window (a size not above 0). Computed in 32-bit whole numbers, so any window
// width is laid out.
bool DisponerFormas(int anchoInterior, int altoInterior, int maxjueces, bool conReloj, const MedidasFormas& m,
                    const DisposicionFormas& anterior, DisposicionFormas& d);

// The margin of the layout, twips.
inline constexpr int kMargenFormas = 60;

// The smallest inner size (twips) at which the layout keeps its controls apart:
// five judges' frames, the pre-arranged bout's clock and the data frame side by
// side along the top, and sides tall enough for a name above and below the
// vote counter.
QSize TamanoMinimoFormas(const MedidasFormas& m = {});

} // namespace zeplar
