#pragma once

#include "apoyo_EstacionLlaves.h"
#include "brackets/ArrastreLugares.h"
#include "schema/TablasEstacionUsuarios.h"
#include "schema/TablasReserva.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>
#include <memory>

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

// A bracket of the number of competitors under that number, group 1, placed
// as generation places it (right-aligned: the first stage is the column of its size).
inline void LlaveDeCompetidores(Llaves& l, int competidores, qint16 numero = 4)
{
    int columna = 1;
    for (int lugares = 32; lugares > 2 && lugares / 2 >= competidores; lugares /= 2)
        ++columna;
    for (int i = 1; i <= competidores; ++i)
        l.base.Ejecutar(QStringLiteral("INSERT INTO movdll (dlltco, dllnum, dllgrp, dllord, dllsoc, dllnom, dllins, "
                                       "dlltip, dlltpa) VALUES ('C', ?, 1, ?, 0, ?, ?, 1, 'A')"),
                        {numero, i, QStringLiteral("COMPETIDOR NUMERO %1").arg(i, 2, 10, QLatin1Char('0')), columna});
}

// A left press on a place, then its drop onto another, as the drag ends
// (QDrag::exec cannot be driven by a test).
inline void ArrastrarLugar(QWidget* desde, PosicionLlave origen, QWidget* hasta)
{
    QTest::mousePress(desde, Qt::LeftButton);
    std::unique_ptr<QMimeData> datos(ArrastreLugares::DatosArrastre(origen));
    QDragEnterEvent entrar(QPointF(hasta->rect().center()).toPoint(), Qt::MoveAction, datos.get(), Qt::LeftButton,
                           Qt::NoModifier);
    QApplication::sendEvent(hasta, &entrar);
    QDropEvent soltar(QPointF(hasta->rect().center()), Qt::MoveAction, datos.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(hasta, &soltar);
    QTest::mouseRelease(desde, Qt::LeftButton, {}, QPoint(-5, -5));
}

} // namespace zeplar::pruebas
