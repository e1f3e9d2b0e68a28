#pragma once

namespace zeplar {

class BaseDatos;
class Creacion;

// What a database needs before anyone logs in to show its texts: formularios
// and mensajes, each made whole from its file in the Languages folder, when
// the file is there, and from the file as this version ships it, carried
// inside the program. A missing table is created and loaded with the whole
// file of the folder; a table whose file fails to load is dropped again, so
// that the next start creates and loads it anew. A table gets the texts it
// lacks (a section and label it holds no row for, compared as the lookup
// compares them, the first line of a pair counting) from the folder's file
// first, the operator's own copy where it changed it, then from the shipped
// one, all in one transaction, and nothing it holds is changed: the operator
// may have edited its texts. A table that fails to take them is left as it
// was. Without a file in the folder a table is only created. Returns the rows
// loaded and added. The first failure (ErrorArchivo or ErrorBase) is thrown
// once both tables had their turn.
int CompletarTablasIdioma(BaseDatos& base, Creacion& creacion);

} // namespace zeplar
