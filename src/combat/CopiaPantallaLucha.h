#pragma once

#include "combat/InstantaneaLucha.h"
#include "ui/Unidades.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <array>
#include <functional>

namespace zeplar {

// The extended display's settings: the station's (maeparusu) and the area's (maeare).
struct AjustesPantallaLucha {
    bool ocultarJueces = false;               // parofj 1
    QString izquierda = QStringLiteral("azul"); // parcpe: the side shown on the left
    bool pantallaBlanca = true;               // parpbx 1
    qint32 segundosCierre = 0;                // areipe minutes times 60; 0 or less never closes
};

// What the extended display shows after a copy of the scoreboard.
struct CopiaPantallaLucha {
    QString ScoreRk = QStringLiteral("0"), ScoreAk = QStringLiteral("0");
    QString SumAdvRoj = QStringLiteral("0"), SumPtoRoj = QStringLiteral("0");
    QString SumAdvAzu = QStringLiteral("0"), SumPtoAzu = QStringLiteral("0");
    QString Reloj = QStringLiteral("00:00");
    bool ffalloVisible = false;
    QString ffallo;
    ColorBgr colorFallo = 0x00C000;
    bool parpadeo = false; // the blink timer runs
    bool RojaL0Visible = false, RojaL1Visible = false;
    QString RojaL0, RojaL1;
    qint16 UltimoJuez = 2;
    std::array<QString, kJuecesLucha> Rtp, Atp;
    std::array<ColorBgr, kJuecesLucha> colorMarco{0, 0, 0, 0};
    bool TiempoVisible = false;
    QString Tiempo;
    bool enRound = false; // a round ran at this copy: the next start hides the notices
};

// The banner's colour: red for red's win, blue for blue's, green for anything else.
ColorBgr ColorearFalloPantalla(const QString& fallo, const InstantaneaLucha& marcador);

// One copy: the scoreboard's figures and clock as they are, the banner with its
// colour (blinking when the area blinks, areblk 1), the notices (a copy shows them;
// only a round's start hides them), each judge's totals as numbers with the frame coloured by who
// leads, and the countdown band. Judges above the last one keep what they showed.
CopiaPantallaLucha CopiarMarcadorPantalla(const InstantaneaLucha& marcador, qint16 parpadeoArea,
                                         const CopiaPantallaLucha& antes);

// The round caption of an activation: the round word and the round, the
// tie-break round while there is one, the golden point in the last tie-break
// round that has it.
QString TextoRondaPantalla(const InstantaneaLucha& marcador, const QString& ronda, const QString& puntoDeOro);

// Which big scores show in a blink step: the winner's (Resultado 1 red, 2 blue),
// both when nobody won; the others keep their state. fase is true while hidden.
struct VisibilidadPuntajes {
    bool cambiaRojo = false, cambiaAzul = false;
    bool visibles = false;
};
VisibilidadPuntajes PasoParpadeo(qint16 resultado, bool faseOculta);

// The automatic close: counts the ticks of a running bout with the round clock
// stopped, over every pause since the display was made.
class CierrePantallaLucha {
public:
    // One tick; true when the display is to close now.
    bool Tic(const InstantaneaLucha& marcador, qint32 segundosCierre);
    qint32 Contados() const { return segundos_; }

private:
    qint32 segundos_ = 0;
};

// Which judge frames show: the figures' frames or, in the direct-verdict mode,
// the picture frames; the fourth only with four judges; none when hidden.
struct JuecesVisibles {
    std::array<bool, kJuecesLucha> marcos{}, imagenes{};
};
JuecesVisibles VisibilidadJuecesPantalla(qint16 ultimoJuez, bool falloDirecto, bool ocultar);

// The extended display's layout pass after the proportional re-scale, on places in
// twips keyed by element name ("MarcoJuez0".."MarcoJuez3", "Bj0".."Bj3",
// "Tiempo", "ffallo", "Ronda", "Area", "CompetidorAzul", "CompetidorRojo",
// "ImagenAzul", "ImagenRojo", "ScoreAk", "ScoreRk", "SumPtoAzu", "SumPtoRoj",
// "SumAdvAzu", "SumAdvRoj"). The judge row is centred 600 twips above the bottom
// and shuffled by mezclar; "rojo" on the left exchanges the sides' lefts. In a
// client smaller than the design the separations shrink in proportion.
void DisponerPantallaLucha(const QSize& cliente, QHash<QString, QRect>& lugares, qint16 ultimoJuez,
                           const QString& izquierda, const std::function<void(QList<int>&)>& mezclar);

} // namespace zeplar
