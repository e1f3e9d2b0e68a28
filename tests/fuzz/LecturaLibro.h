#pragma once

// What both workbook targets do with a workbook: read it as the bracket
// import dialog does (the used rows of the active sheet, then the first column
// of "Hoja1" and its column names) and check what the reader promises.

#include "EntradaFuzz.h"

#include "brackets/LibroExcel.h"

namespace zeplar::fuzz {

inline void LeerComoImportacion(const QString& ruta)
{
    try {
        LibroExcel libro(ruta);
        const qint32 filas = libro.FilasUsadasHojaActiva();
        if (filas < 0 || filas > LibroExcel::kFilasHoja)
            Incumplido("the used rows are outside a sheet");
        const QStringList celdas = libro.PrimeraColumna(QStringLiteral("Hoja1"));
        if (celdas.size() > LibroExcel::kFilasHoja)
            Incumplido("a column longer than a sheet");
        for (const QString& celda : celdas)
            if (celda.size() > LibroExcel::kLargoCelda)
                Incumplido("a cell longer than a cell may be");
        NombresDeColumna(celdas, true);
    } catch (const ErrorLibro&) {
        // Told to the operator, naming the file.
    }
}

} // namespace zeplar::fuzz
