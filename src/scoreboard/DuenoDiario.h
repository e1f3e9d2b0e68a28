#pragma once

#include <QtCore/QString>

namespace zeplar {

// The bout an area's journal belongs to, as the inputs made in it remember
// it: its record's key, and what tells that record from another that took the
// same key after the bout table was made anew (its bout number and
// competition type, and the table's creation stamp). A field left empty (0,
// "") is not known: an input kept by an earlier version knows the key alone,
// and a table made before stamps were kept has none.
struct DuenoDiario {
    qint32 registro = 0; // 0: no bout
    qint32 control = 0;
    qint16 tipo = 0;
    QString tabla;

    // Whether both name the same bout: the same key, and the same number,
    // type and table wherever both know them.
    bool Mismo(const DuenoDiario& otro) const
    {
        if (registro <= 0 || registro != otro.registro)
            return false;
        if (tipo != 0 && otro.tipo != 0 && (tipo != otro.tipo || control != otro.control))
            return false;
        return tabla.isEmpty() || otro.tabla.isEmpty() || tabla == otro.tabla;
    }
};

} // namespace zeplar
