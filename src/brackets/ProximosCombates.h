#pragma once

#include <QtCore/QString>

#include <functional>

namespace zeplar {

// What a bracket board announces on the next-bouts display when it hands a
// bout over: the area, the stage's title, the category caption, the pair
// called and the pair after it (both empty when there is none).
struct AvisoProximos {
    QString tipo;       // "C" sparring, "F" forms, empty when the filler does not say
    qint16 llave = 0;   // the bracket number; kept, not shown
    QString area;       // " Area " and the area, as shown
    QString instancia;  // the stage's title and one blank
    QString categoria;
    QString rojo;
    QString azul;
    QString rojoSiguiente;
    QString azulSiguiente;
};

// The next-bouts display as the bracket boards see it. The display windows
// implement it; a board reaches it through ProximosCombatesPantalla(), which
// answers nothing while no display is built into the program.
class ProximosCombates {
public:
    virtual ~ProximosCombates() = default;

    // Fills the display, places it on the display monitor and shows it; with
    // the operator's screen alone it only fills one the operator opened there.
    virtual void Mostrar(const AvisoProximos& aviso) = 0;
};

// The program registers at start where the display comes from; the display is
// created on first use and owned by the window layer.
void RegistrarProximosCombates(std::function<ProximosCombates*()> fabrica);
// The display to fill, or nullptr when none is registered or it cannot open.
ProximosCombates* ProximosCombatesPantalla();

} // namespace zeplar
