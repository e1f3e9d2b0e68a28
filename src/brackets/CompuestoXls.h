#pragma once

#include <QtCore/QByteArray>

#include <optional>

namespace zeplar {

// What the compound file of an .xls workbook holds, read from its bytes
// without allocating for anything it declares: whether its directory has a
// workbook stream ("Workbook", or "Book" of the older format) and how many
// cells its sheets declare (each sheet's DIMENSIONS record: last row times last
// column, summed). The library that reads the cells allocates one for each
// declared cell before it reads any, so a small file may ask for gigabytes.
struct CompuestoXls {
    bool conLibro = false;
    qint64 celdasDeclaradas = 0;
};

// Nothing when the compound file's header, allocation tables or directory
// cannot be followed, or the workbook stream's records cannot (one longer than
// the format allows or running past the stream's end): a damaged file. A file
// whose workbook stream cannot be found counts as holding none.
std::optional<CompuestoXls> LeerCompuestoXls(const QByteArray& archivo);

} // namespace zeplar
