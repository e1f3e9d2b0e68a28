#pragma once

#include "catalogues/frmcfalst.h"
#include "ui/Grilla.h"

#include <QtTest/QTest>

namespace zeplar::pruebas {

// Picks the record in the bout history with a click and a double click, as
// the operator does; false when the history does not list it.
inline bool ElegirEnHistorial(frmcfalst& historial, const QString& registro)
{
    Grilla* grilla = historial.grilla;
    int columna = 0;
    while (columna < grilla->columnCount() && grilla->ColWidth(columna) == 0)
        ++columna;
    for (int fila = grilla->FixedRows(); fila < grilla->Rows(); ++fila) {
        if (grilla->TextMatrix(fila, historial.ColReg).trimmed() != registro)
            continue;
        QTableWidgetItem* celda = grilla->item(fila - grilla->FixedRows(), columna);
        grilla->scrollToItem(celda);
        const QPoint punto = grilla->visualItemRect(celda).center();
        QTest::mouseClick(grilla->viewport(), Qt::LeftButton, {}, punto);
        QTest::mouseDClick(grilla->viewport(), Qt::LeftButton, {}, punto);
        return true;
    }
    return false;
}

} // namespace zeplar::pruebas
