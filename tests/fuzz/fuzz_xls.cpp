// The .xls workbooks of a bracket import (compound files read through
// FreeXL), read as the import dialog reads them: the used rows of the first
// sheet, then the first column of "Hoja1".
#include "EntradaFuzz.h"

#include "LecturaLibro.h"

using namespace zeplar;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::IniciarQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const QString ruta = fuzz::EscribirEntrada(datos, tamano, QStringLiteral("libro.xls"));
    fuzz::LeerComoImportacion(ruta);
    return 0;
}
