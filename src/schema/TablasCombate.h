#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zeplar {

class Creacion;

// The key, among the stations' settings (movtemp, station 0), of the bout
// table's creation stamp: movcom made anew gets a new one, so that a bout
// record is told from a record of an earlier table that had the same key.
inline const QString kCreacionMovcom = QStringLiteral("Creacion de movcom");
// The columns of a bout's record that say who saved it last and when:
// comlat, the server's clock in seconds since the epoch, and comest, the
// saving station's identity (BaseDatos::Identidad). Each as a creation
// statement writes it; a table of an earlier version gets them at start.
const QStringList& ColumnasSelloMovcom();

// The tables a championship fills while it runs: bout records, bracket rows and
// registrations. Each creator drops its table when it exists and creates it
// empty; callers empty a table by creating it again.
// Also writes the new table's creation stamp when the settings table is there.
void CrearTablaMovcom(Creacion& creacion);
void CrearTablaMovdll(Creacion& creacion);
void CrearTablaMovtor(Creacion& creacion);

} // namespace zeplar
