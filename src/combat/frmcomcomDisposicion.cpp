// The combat scoreboard's arrangement at every resize: the places come from
// DisponerLucha; the window only gathers its controls' places and copies the
// new ones back.

#include "combat/frmcomcom.h"

#include "combat/DisposicionLucha.h"
#include "ui/BotonColor.h"
#include "ui/CuadroTexto.h"
#include "ui/Framej.h"
#include "ui/TextoAjustado.h"
#include "ui/Unidades.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace zeplar {

// The controls whose places DisponerLucha sets; the frames and buttons come from their arrays.
// Places are keyed by objectName, so two controls sharing a name would share one place.
QList<QWidget*> frmcomcom::ControlesDispuestos() const
{
    QList<QWidget*> controles{Pdatos, Reloj, ScoreR, ScoreA, CompetidorRojoBoton, CompetidorAzulBoton,
                              ImagenRojo, ImagenAzul, ScoreRk, ScoreAk, FraPtoRoj, FraAdvRoj,
                              FraAdvAzu, FraPtoAzu, TotPtoRoj, TotPtoAzu, LabelP5, ffallo,
                              RojaL0, RojaL1, MsgPtoFra, MarcoBarra, BotonCombate, TxtCatCuadro,
                              Dispositivo, Sistema, Pbotones, Msg, Tom, PanCom};
    for (QWidget* marco : MarcoJuez)
        controles.append(marco);
    for (QWidget* boton : Boton)
        controles.append(boton);
    return controles;
}

void frmcomcom::Disponer()
{
    // A window of zero size (not yet shown, or minimized) keeps its layout instead of being
    // squeezed to nothing.
    if (width() <= 0 || height() <= 0)
        return;
    const QList<QWidget*> controles = ControlesDispuestos();
    QHash<QString, QRectF> lugares;
    for (const QWidget* control : controles) {
        const QRect r = control->geometry();
        lugares.insert(control->objectName(), QRectF(PixelesATwips(r.x()), PixelesATwips(r.y()),
                                                     PixelesATwips(r.width()), PixelesATwips(r.height())));
    }
    // DisponerLucha rewrites the rectangles in place. Every control was inserted beforehand, so
    // each name is found again below.
    DisponerLucha(QSizeF(PixelesATwips(width()), PixelesATwips(height())), lugares);
    for (QWidget* control : controles) {
        const QRectF r = lugares.value(control->objectName());
        control->setGeometry(TwipsAPixeles(r.x()), TwipsAPixeles(r.y()), TwipsAPixeles(r.width()),
                             TwipsAPixeles(r.height()));
    }
}

// The free strip of whichever side group is on the left, since the sides can be swapped. It runs
// from just below that side's name button down to just above its higher counter, and from the left
// up to just before its score. It is returned in window coordinates stretched to x 0. Example:
// button bottom 99, counters at y 300 and 280, score at x 200 give rows 100..279 and columns up to
// 199. No room gives an empty rectangle.
QRect frmcomcom::ParteCubrible() const
{
    const bool rojoIzquierda = ScoreR->x() <= ScoreA->x();
    const QFrame* grupo = rojoIzquierda ? ScoreR : ScoreA;
    const QWidget* nombre = rojoIzquierda ? CompetidorRojoBoton : CompetidorAzulBoton;
    const QWidget* puntaje = rojoIzquierda ? ScoreRk : ScoreAk;
    const QWidget* contadores[] = {rojoIzquierda ? FraPtoRoj : FraAdvAzu, rojoIzquierda ? FraAdvRoj : FraPtoAzu};
    int abajo = grupo->height();
    for (const QWidget* contador : contadores)
        abajo = qMin(abajo, contador->y());
    const QRect enGrupo(QPoint(0, nombre->geometry().bottom() + 1), QPoint(puntaje->x() - 1, abajo - 1));
    if (enGrupo.isEmpty())
        return {};
    QRect parte = enGrupo.translated(grupo->pos());
    parte.setLeft(0);
    return parte;
}

void frmcomcom::resizeEvent(QResizeEvent* evento)
{
    // The base handles the resize first; Disponer then reads the new width and height.
    VentanaDeMarcador::resizeEvent(evento);
    Disponer();
}

} // namespace zeplar
