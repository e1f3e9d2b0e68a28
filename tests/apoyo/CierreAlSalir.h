#pragma once

#include "ui/Ventana.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>

namespace zeplar::pruebas {

// Closes a window's frame when the test leaves the scope, passed or failed,
// and deletes what the close left for later.
template <class V>
struct CierreAlSalir {
    QPointer<V>& v;
    ~CierreAlSalir()
    {
        if (v)
            Ventana::De(v)->Marco()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

} // namespace zeplar::pruebas
