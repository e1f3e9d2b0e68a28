#pragma once

#include "ui/ReporteComposicion.h"

#include <QtPrintSupport/QPrintPreviewDialog>

namespace zeplar {

class Mensajero;

// The print preview of a composed report, a window of its own: the preview's
// commands show the pages, set the page up and print through the printer
// dialog, and one more command saves the report as a PDF file. Its commands'
// texts come from the language texts, section "Generic".
class VistaReporte : public QPrintPreviewDialog {
    Q_OBJECT
public:
    VistaReporte(const PlantillaReporte& plantilla, const QList<PaginaReporte>& paginas, const FuenteTextos& textos,
                 Mensajero& mensajero, const QString& tituloMensajes, QWidget* padre = nullptr);

    // Writes the report shown as PDF; false when the file cannot be written.
    bool GuardarPdf(const QString& archivo) const;

private:
    void ElegirPdf();

    PlantillaReporte plantilla_;
    QList<PaginaReporte> paginas_;
    const FuenteTextos& textos_;
    Mensajero& mensajero_;
    QString tituloMensajes_;
};

// Reads the template of a report name (Reportes/<name>.json) and shows the
// report's preview maximised, named and titled as given, deleted when closed.
// When the template cannot be read the operator is told and none is shown.
VistaReporte* MostrarVistaReporte(const QString& plantilla, const DatosReporte& datos, const FuenteTextos& textos,
                                  Mensajero& mensajero, const QString& tituloMensajes, const QString& nombreVentana,
                                  const QString& titulo);
// The same preview, modal over the given window: returns once it is closed.
void MostrarVistaReporteModal(const QString& plantilla, const DatosReporte& datos, const FuenteTextos& textos,
                              Mensajero& mensajero, const QString& tituloMensajes, const QString& nombreVentana,
                              const QString& titulo, QWidget* padre);

} // namespace zeplar
