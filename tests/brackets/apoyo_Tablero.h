#pragma once

#include "apoyo_EstacionLlaves.h"
#include "schema/TablasEstacionUsuarios.h"
#include "schema/TablasReserva.h"

namespace zeplar::pruebas {

// The station's tables a bracket board reads besides the bracket's.
inline void TablasTablero(Llaves& l)
{
    Creacion creacion(l.base, l.textos, l.sesion);
    l.sesion.ImportandoMiembros = true;
    for (auto creador : {CrearTablaMovtor, CrearTablaMiembros, CrearTablaMaeesc, CrearTablaMaeparusu,
                         CrearTablaMovtemp, CrearTablaMaetdc})
        creador(creacion);
}

// Category 4 ("INFANTIL"), the boards' bracket.
inline void Categoria(Llaves& l)
{
    for (const char* nombre : {"A", "B", "C", "INFANTIL"})
        l.base.Ejecutar(QStringLiteral("INSERT INTO maecdc (cdcnom, cdcsum, cdcgrp) VALUES (?, 0, 0)"),
                        {QLatin1String(nombre)});
}

} // namespace zeplar::pruebas
