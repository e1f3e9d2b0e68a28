/*
 * Turns bracket-place buttons into drag sources and drop targets, carrying a place as
 * "column;index" text in a private MIME format. The constructor installs this object as the event
 * filter of every button. A press clears any pending drag and asks presionar, which may call
 * PermitirArrastre to arm a drag for that place. A left-button move past the platform's drag
 * distance then starts the drag. Drags are accepted only when their data decode to a place that
 * exists, and a drop hands origin and target to soltar.
 */
#include "brackets/ArrastreLugares.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

namespace zeplar {

const QString ArrastreLugares::kFormatoLugar = QStringLiteral("application/x-zeplar-lugar-llave");

QMimeData* ArrastreLugares::DatosArrastre(PosicionLlave lugar)
{
    auto* datos = new QMimeData;
    // For example, column 2 and index 5 become "2;5".
    datos->setData(kFormatoLugar, QByteArray::number(lugar.columna) + ';' + QByteArray::number(lugar.indice));
    return datos;
}

PosicionLlave ArrastreLugares::PosicionArrastrada(const QMimeData* datos)
{
    if (!datos || !datos->hasFormat(kFormatoLugar))
        return {};
    const QList<QByteArray> partes = datos->data(kFormatoLugar).split(';');
    if (partes.size() != 2)
        return {};
    // A part that is not a number reads as 0; Existe then decides, and anything it rejects becomes
    // the empty place.
    const PosicionLlave lugar{qint16(partes.at(0).toShort()), qint16(partes.at(1).toShort())};
    return LugaresDibujados::Existe(lugar) ? lugar : PosicionLlave{};
}

ArrastreLugares::ArrastreLugares(const QHash<QObject*, PosicionLlave>& lugares, QObject* padre)
    : QObject(padre), lugares_(lugares)
{
    for (auto it = lugares_.cbegin(); it != lugares_.cend(); ++it) {
        // Every key is taken to be a widget.
        auto* boton = static_cast<QWidget*>(it.key());
        boton->setAcceptDrops(true);
        boton->installEventFilter(this);
    }
}

void ArrastreLugares::PermitirArrastre(PosicionLlave lugar, QPoint inicio)
{
    arrastrable_ = lugar;
    inicio_ = inicio;
}

bool ArrastreLugares::eventFilter(QObject* objeto, QEvent* evento)
{
    const auto lugar = lugares_.constFind(objeto);
    if (lugar == lugares_.cend())
        return QObject::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
        // Cleared before presionar, so only a press that presionar arms again can start a drag.
        arrastrable_ = {};
        return presionar && presionar(*lugar, static_cast<QMouseEvent*>(evento));
    case QEvent::MouseMove: {
        const auto* raton = static_cast<QMouseEvent*>(evento);
        // The drag starts only from the armed place. With a drag distance of 10, a move of (6, 5)
        // from the press gives 11 and starts it.
        if (arrastrable_ == *lugar && raton->buttons().testFlag(Qt::LeftButton)
            && (raton->position().toPoint() - inicio_).manhattanLength() >= QApplication::startDragDistance()) {
            Arrastrar(*lugar, static_cast<QWidget*>(objeto));
            return true;
        }
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* arrastre = static_cast<QDropEvent*>(evento);
        // Data that are not a place are left unaccepted, so the button shows no drop.
        if (PosicionArrastrada(arrastre->mimeData()).columna == 0)
            break;
        arrastre->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* suelta = static_cast<QDropEvent*>(evento);
        const PosicionLlave origen = PosicionArrastrada(suelta->mimeData());
        if (origen.columna != 0) {
            suelta->acceptProposedAction();
            if (soltar)
                soltar(origen, *lugar);
        }
        // A drop is consumed even when its data carry no place.
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}

void ArrastreLugares::Arrastrar(PosicionLlave lugar, QWidget* boton)
{
    // Disarmed before exec, which runs until the drop or the cancel.
    arrastrable_ = {};
    auto* arrastre = new QDrag(boton);
    arrastre->setMimeData(DatosArrastre(lugar));
    arrastre->exec(Qt::MoveAction);
    // The drag took the mouse release, so the button is raised by hand.
    if (auto* pulsador = qobject_cast<QPushButton*>(boton))
        pulsador->setDown(false);
}

} // namespace zeplar
