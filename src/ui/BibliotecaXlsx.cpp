/*
 * Loads libxlsxwriter at run time and gathers its workbook, format and worksheet functions into
 * one BibliotecaXlsx. Cargar opens the library with deep binding and looks up each name; it hands
 * back the table only when every lookup succeeds. CargarBibliotecaXlsx runs that load once per
 * process and returns the same pointer, or null, on every later call.
 */
#include "ui/BibliotecaXlsx.h"

#include <dlfcn.h>

namespace zeplar {

namespace {

template <typename Funcion>
bool Buscar(void* biblioteca, const char* nombre, Funcion& funcion)
{
    // dlsym yields a void*, which is cast to the member's exact function-pointer type; a missing
    // name gives null.
    funcion = reinterpret_cast<Funcion>(dlsym(biblioteca, nombre));
    return funcion != nullptr;
}

BibliotecaXlsx* Cargar()
{
    // Its own dependencies first, so that its zip calls stay within them.
    void* biblioteca = dlopen(ZEPLAR_BIBLIOTECA_XLSX, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
    if (!biblioteca)
        return nullptr;
    // Static, so the returned pointer outlives the call.
    static BibliotecaXlsx f;
    // The && chain stops at the first name not found.
    const bool completa = Buscar(biblioteca, "workbook_new", f.workbook_new)
                          && Buscar(biblioteca, "workbook_add_worksheet", f.workbook_add_worksheet)
                          && Buscar(biblioteca, "workbook_validate_sheet_name", f.workbook_validate_sheet_name)
                          && Buscar(biblioteca, "workbook_add_format", f.workbook_add_format)
                          && Buscar(biblioteca, "workbook_close", f.workbook_close)
                          && Buscar(biblioteca, "format_set_bold", f.format_set_bold)
                          && Buscar(biblioteca, "format_set_bottom", f.format_set_bottom)
                          && Buscar(biblioteca, "worksheet_write_number", f.worksheet_write_number)
                          && Buscar(biblioteca, "worksheet_write_string", f.worksheet_write_string)
                          && Buscar(biblioteca, "worksheet_set_column", f.worksheet_set_column);
    return completa ? &f : nullptr;
}

} // namespace

const BibliotecaXlsx* CargarBibliotecaXlsx()
{
    // A function-local static is set on the first call only, so a failed load is not retried.
    static const BibliotecaXlsx* const biblioteca = Cargar();
    return biblioteca;
}

} // namespace zeplar
