#pragma once

#include <QtCore/QString>
#include <functional>

namespace zeplar {

class BaseDatos;

// Replaces a table by a new one and keeps the old one until the new one holds
// every row: the old table is set aside under another name, `crear` makes the
// table anew under its own name and `llenar` fills it. When either throws, what
// they made is dropped and the old table takes its name back with all its rows,
// so a failure at any step leaves the table as it was, also on a server that
// commits table changes at once; a table that did not exist is left missing.
// The old table is dropped once the new one is full. A table set aside by a
// replacement that never ended is given its name back when the table is
// missing, and dropped otherwise. Throws what `crear` or `llenar` threw, or
// ErrorBase when the table cannot be set aside.
void ReemplazarTabla(BaseDatos& base, const QString& tabla, const std::function<void()>& crear,
                     const std::function<void()>& llenar);

} // namespace zeplar
