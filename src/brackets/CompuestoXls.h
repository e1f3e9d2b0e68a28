#pragma once

#include <QtCore/QByteArray>


namespace zeplar {

// What the compound file of an .xls workbook holds, read from its bytes
// without allocating for anything it declares: whether its directory has a
// workbook stream ("Workbook", or "Book" of the older format) and how many
// cells its sheets declare (each sheet's DIMENSIONS record: last row times last
// column, summed). The library that reads the cells allocates one for each
// declared cell before it reads any, so a small file may ask for gigabytes.
//
// A damaged file says why: its structure needs bytes past the file's end (a
// file cut short, or a sector number beyond it), its header, allocation tables
// or directory cannot be followed, or the workbook stream's records cannot
// (one longer than the format allows or running past the stream's end). The
// rest means nothing then. A file whose workbook stream cannot be found counts
// as holding none.
enum class DanoCompuesto { Ninguno, FueraDelArchivo, Estructura, Registro };

struct CompuestoXls {
    DanoCompuesto dano = DanoCompuesto::Ninguno;
    qint64 bytesNecesarios = 0; // FueraDelArchivo: the file's size its structure needs at least
    bool conLibro = false;
    qint64 celdasDeclaradas = 0;
};

CompuestoXls LeerCompuestoXls(const QByteArray& archivo);

} // namespace zeplar
