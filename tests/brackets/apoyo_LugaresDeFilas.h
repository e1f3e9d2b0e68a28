#pragma once

#include "brackets/LugaresDibujados.h"
#include "common/BaseDatos.h"

namespace zeplar::pruebas {

// The places a board draws from a bracket's rows of stages 1 to 6 (slot 1 of
// stage 6 is the winner's place), each caption the stored name followed by the
// school suffix.
inline LugaresDibujados LugaresDeFilas(BaseDatos& base, const QString& tipo, int llave, int grupo,
                                   const QString& sufijo = QStringLiteral(" (ESC)"))
{
    LugaresDibujados lugares;
    QSqlQuery filas = base.Ejecutar(QStringLiteral("SELECT dllnom, dllins, dllord FROM movdll WHERE dlltco = ? AND "
                                                   "dllnum = ? AND dllgrp = ? AND dllins BETWEEN 1 AND 6"),
                                    {tipo, llave, grupo});
    while (filas.next()) {
        const QString nombre = filas.value(0).toString();
        lugares.Poner({qint16(filas.value(1).toInt()), qint16(filas.value(2).toInt() - 1)},
                      {nombre, nombre + sufijo});
    }
    return lugares;
}

} // namespace zeplar::pruebas
