#pragma once

#include "ui/ReporteComposicion.h"

class QPagedPaintDevice;

namespace zeplar {

// Gives the device the template's paper, orientation and margins.
void PrepararPapel(QPagedPaintDevice& papel, const PlantillaReporte& plantilla);
// Draws the composed pages on a printer or a PDF writer prepared with
// PrepararPapel, one page after the other. Texts longer than their place end
// in "..."; a picture that cannot be read leaves its place empty. False when
// the device cannot be painted on (a file that cannot be written).
bool DibujarReporte(QPagedPaintDevice& papel, const QList<PaginaReporte>& paginas);
// Writes the composed report as a PDF file; false when the file cannot be written.
bool GuardarReportePdf(const QString& archivo, const PlantillaReporte& plantilla,
                       const QList<PaginaReporte>& paginas);

} // namespace zeplar
