#pragma once

#include "brackets/DisposicionLlave.h"
#include "brackets/ModeloLlave.h"

#include <QtWidgets/QWidget>
#include <array>
#include <functional>

class QLabel;

namespace zeplar {

class BaseDatos;
class BotonColor;

// The station's place sizes (maeparusu), usable: the defaults when the
// station has no row. Throws ErrorBase.
MedidasLugar MedidasEstacion(BaseDatos& base, qint16 estacion);

// The bracket pane of a board: a plain pane of its back colour on which the
// connectors are drawn beneath the places.
class PanelLlave : public QWidget {
public:
    PanelLlave(QWidget* padre, ColorBgr fondo);
    QList<QLineF> lineas; // pixels

protected:
    void paintEvent(QPaintEvent*) override;
};

// The places both bracket boards show: the round titles in the heading, the
// columns, the winner's place and the podium with its labels in the bracket
// pane. Shows a model's drawing and lays the places out; the board wires the
// clicks.
class LugaresTablero {
public:
    LugaresTablero(QWidget* encabezado, PanelLlave* panel);

    // Captions, tool tips, text colours, the columns in play and the podium.
    void Mostrar(const ModeloLlave& modelo);
    // Places, fonts and connectors where the layout puts them, moved down by
    // bajar twips inside the pane.
    void Aplicar(const DisposicionTablero& d, double bajar = 0);
    // The place of a column (1 to 5) and index, or ColFin for column 6.
    BotonColor* BotonLugar(qint16 instancia, qint16 lugar) const;
    // A press on the first or second place: the left button sends the final
    // as the winner's place does, the right one clears the caption on screen.
    // True when the event was such a press (the board's filter takes it).
    bool PresionarPodio(QObject* objeto, QEvent* evento, const std::function<void()>& enviarFinal);

    PanelLlave* panel;
    std::array<BotonColor*, kColumnasLlave + 1> Titulo{};
    std::array<QList<BotonColor*>, kColumnasLlave> Col;
    BotonColor* ColFin;
    BotonColor *Primero, *Segundo, *Tercero, *Cuarto;
    std::array<QLabel*, 4> EtiquetaPodio{}; // l1p, l2p, L3p, L4p
};

// A place, title or command of a board: a captioned button that fits its text
// and takes no focus.
BotonColor* BotonTablero(QWidget* padre, const char* nombre, int izquierda, int arriba, int ancho, int alto);

} // namespace zeplar
