#pragma once

#include <QtCore/QtGlobal>

namespace zeplar {

class BaseDatos;

// How long a bout still marked running counts as under way on the station
// that saved its record, without its mark: seconds of the server's running
// time since that save.
inline constexpr qint64 kSegundosSinMarca = 10;

// Whether another station runs that bout (a record still marked running)
// now, so that its journal is in use there: no other station gives its rows
// away, starts a round on its area or continues it. So while that station's
// connection holds the bout's mark, and also while its record was saved by
// another station than this one (BaseDatos::Identidad) less than
// kSegundosSinMarca seconds of the server's running time ago. The mark goes
// with the station's session, which the server may drop (a KILL, a restart,
// a station frozen long enough) for the moment the station takes to open
// its connection again and take the mark anew; a round saves its record
// every second. A save made before the server last started counts from that
// start. Throws ErrorBase.
bool CombateEnCursoEnOtra(BaseDatos& base, qint32 registro);
// The rule on a record's stamp: saved at guardado, by the server's clock that
// reads ahora now, on a server started at arranque (0 when not known); all
// in seconds since the epoch.
bool GuardadoHacePoco(qint64 guardado, qint64 ahora, qint64 arranque);

} // namespace zeplar
