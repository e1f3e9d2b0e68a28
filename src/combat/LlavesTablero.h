#pragma once

#include "combat/EnlacesLucha.h"

namespace zeplar {

class BaseDatos;
class TableroLucha;
struct Sesion;

// What the combat scoreboard's bracket hooks do without a window: the station's
// last bracket and group restored, the competitors of a bracket counted and the
// winner's advance. The window's hooks (LlavesCombate) add the search, the
// board and the name dialog; a station without a window runs on these alone.
// A failing statement throws ErrorBase to the caller.
class LlavesTablero : public LlavesLucha {
public:
    LlavesTablero(BaseDatos& base, const Sesion& sesion, TableroLucha& tablero);

    // Llave, its category text and Grupo from the station's last ones (1 each by default).
    void CargarUltimaLlave() override;
    qint16 ContarCompetidores(qint16 llave, qint16 grupo) override;
    // The winner named by the verdict moves on in the bout's bracket; a
    // failure leaves the bracket as it was and throws ErrorBase.
    void AvanzarLlave() override;

protected:
    BaseDatos& base_;
    const Sesion& sesion_;
    TableroLucha& tablero_;
};

} // namespace zeplar
