/*
 * Turns the phone codes window's inner size and frame sizes into rectangles for five judge frames
 * and one centre frame. It reads only its arguments and keeps no state.
 */
#include "devices/DisposicionQr.h"

namespace zeplar {

DisposicionQr DisponerQr(ModoQr modo, int jueces, QSize interior, QSize marcoJuez, QSize marcoCentro, int separacion)
{
    DisposicionQr d;
    // All five rectangles are set below, hidden ones included, so only visibles decides what
    // shows.
    d.visibles = {true, true, true, jueces >= 4, jueces >= 5};
    const int w = interior.width();
    const int h = interior.height();
    const int fw = marcoJuez.width();
    const int fh = marcoJuez.height();
    if (modo == ModoQr::Formas) {
        d.centro = QRect(QPoint((w - marcoCentro.width()) / 2, fh), marcoCentro);
        // With a width of 1000 and a gap of 10, each frame is 190 wide and the step is 200. The
        // first left edge is 405, so positions 1 to 5 start at 405, 605, 205, 805 and 5.
        const int ancho = w / 5 - separacion;
        const int arriba = h - fh;
        const int paso = ancho + separacion;
        const int primero = (w - ancho) / 2;
        const int izquierdas[5] = {primero, primero + paso, primero - paso, primero + 2 * paso, primero - 2 * paso};
        for (int i = 0; i < 5; ++i)
            d.jueces[i] = QRect(izquierdas[i], arriba, ancho, fh);
        return d;
    }
    d.centro = QRect(QPoint(fw, (h - marcoCentro.height()) / 2), marcoCentro);
    const int x = marcoCentro.width() + fw;
    const int y = h - fh;
    const QSize tamano(fw, fh);
    if (jueces == 4) {
        d.jueces[0] = QRect(QPoint(0, y), tamano);
        d.jueces[1] = QRect(QPoint(0, 0), tamano);
        d.jueces[2] = QRect(QPoint(x, 0), tamano);
        d.jueces[3] = QRect(QPoint(x, y), tamano);
    } else {
        const int medio = (h - fh) / 2;
        d.jueces[0] = QRect(QPoint((w - fw) / 2, 0), tamano);
        d.jueces[1] = QRect(QPoint(0, medio), tamano);
        d.jueces[2] = QRect(QPoint(x, medio), tamano);
        d.jueces[3] = QRect(QPoint(x, y), tamano);
    }
    // With four judges position 3 is on the top row, so 5 joins it there; otherwise both sit half
    // way down.
    d.jueces[4] = QRect(QPoint(d.jueces[2].left() - separacion - fw, d.jueces[2].top()), tamano);
    return d;
}

} // namespace zeplar
