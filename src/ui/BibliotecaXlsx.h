#pragma once

#include <xlsxwriter.h>

namespace zeplar {

// The libxlsxwriter functions the program writes workbooks with. The library is
// loaded on first use, bound to its own zip library: QuaZip, which the program
// also uses, exports zip functions of the same names, and a library linked the
// ordinary way would call those and fail.
struct BibliotecaXlsx {
    decltype(&::workbook_new) workbook_new;
    decltype(&::workbook_add_worksheet) workbook_add_worksheet;
    decltype(&::workbook_validate_sheet_name) workbook_validate_sheet_name;
    decltype(&::workbook_add_format) workbook_add_format;
    decltype(&::workbook_close) workbook_close;
    decltype(&::format_set_bold) format_set_bold;
    decltype(&::format_set_bottom) format_set_bottom;
    decltype(&::worksheet_write_number) worksheet_write_number;
    decltype(&::worksheet_write_string) worksheet_write_string;
    decltype(&::worksheet_set_column) worksheet_set_column;
};

// None when the library or one of its functions cannot be found.
const BibliotecaXlsx* CargarBibliotecaXlsx();

} // namespace zeplar
