#pragma once

#include "ui/CuadroTexto.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

namespace zeplar::pruebas {

// Types the text into a box and leaves it with Tab.
inline void Escribir(CuadroTexto* caja, const QString& texto)
{
    caja->setFocus(Qt::OtherFocusReason);
    caja->selectAll();
    QTest::keyClicks(caja, texto);
    QTest::keyClick(caja, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

} // namespace zeplar::pruebas
