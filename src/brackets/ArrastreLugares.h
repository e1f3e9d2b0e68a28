#pragma once

#include "brackets/LugaresDibujados.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPoint>

#include <functional>

class QMimeData;
class QMouseEvent;
class QWidget;

namespace zeplar {

// Drags between the places of a bracket board. Every press on a place goes to
// `presionar` first (true: the press is taken); a place it lets be dragged
// (PermitirArrastre) starts a drag once the pointer has moved, so a plain
// click stays a click. A place dropped on another place goes to `soltar`.
class ArrastreLugares : public QObject {
public:
    // The format of a dragged place: "column;index".
    static const QString kFormatoLugar;
    static QMimeData* DatosArrastre(PosicionLlave lugar);
    // The place a drag carries; none (column 0) for other data.
    static PosicionLlave PosicionArrastrada(const QMimeData* datos);

    // lugares: each place's button and its position.
    ArrastreLugares(const QHash<QObject*, PosicionLlave>& lugares, QObject* padre);

    std::function<bool(PosicionLlave lugar, QMouseEvent* raton)> presionar;
    std::function<void(PosicionLlave origen, PosicionLlave destino)> soltar;

    void PermitirArrastre(PosicionLlave lugar, QPoint inicio);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Arrastrar(PosicionLlave lugar, QWidget* boton);

    QHash<QObject*, PosicionLlave> lugares_;
    PosicionLlave arrastrable_; // the filled place the left button pressed
    QPoint inicio_;
};

} // namespace zeplar
