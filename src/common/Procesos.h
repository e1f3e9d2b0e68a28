#pragma once

#include <QtCore/QString>

namespace zeplar {

// Running programs of this user, found by the file name of their executable
// (no folder; compared exactly, as the file system spells it). Processes of
// other users are never seen nor touched.

bool ProcesoEnEjecucion(const QString& programa);

// Ends every running copy of the program other than this process; true when at
// least one was ended.
bool FinalizarProcesoPorNombre(const QString& programa);

// Ends the process of that id when it is a running copy of the program (never
// this process; an id now used by another program is left alone); true when it
// was ended.
bool FinalizarProceso(qint32 id, const QString& programa);

// True when the process of that id is a running copy of the program whose
// program folder (its ZEPLAR_HOME when it started, else its executable's
// folder) is the folder given: the same station.
bool CopiaEnCarpeta(qint32 id, const QString& programa, const QString& carpeta);

// The id of the last process of that name in the system's list (the highest
// id), 0 when none.
qint32 BuscarProceso(const QString& programa);

// Ends the process BuscarProceso finds; nothing when there is none.
void TerminarProceso(const QString& programa);

} // namespace zeplar
