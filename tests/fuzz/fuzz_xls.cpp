// The .xls workbooks of a bracket import (compound files read through
// FreeXL), read as the import dialog reads them: the used rows of the first
// sheet, then the first column of "Hoja1".
#include "EntradaFuzz.h"

#include "brackets/LibroExcel.h"

using namespace zeplar;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::IniciarQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const QString ruta = fuzz::EscribirEntrada(datos, tamano, QStringLiteral("libro.xls"));
    try {
        LibroExcel libro(ruta);
        const qint32 filas = libro.FilasUsadasHojaActiva();
        if (filas < 0 || filas > LibroExcel::kFilasHoja)
            fuzz::Incumplido("the used rows are outside a sheet");
        const QStringList celdas = libro.PrimeraColumna(QStringLiteral("Hoja1"));
        if (celdas.size() > LibroExcel::kFilasHoja)
            fuzz::Incumplido("a column longer than a sheet");
        for (const QString& celda : celdas)
            if (celda.size() > LibroExcel::kLargoCelda)
                fuzz::Incumplido("a cell longer than a cell may be");
        NombresDeColumna(celdas, true);
    } catch (const ErrorLibro&) {
        // Told to the operator, naming the file.
    }
    return 0;
}
