/*
 * Shows a composed report in a print preview dialog and lets the operator save it as PDF. The
 * dialog holds the template and the pages. The preview's paintRequested signal redraws them on its
 * printer whenever asked, and a tool bar action writes the same pages to a file. CrearVistaReporte
 * reads the template, composes the pages and sizes the dialog; if the template cannot be read it
 * tells the operator and gives nothing. MostrarVistaReporte shows the dialog without blocking and
 * lets it delete itself on close. MostrarVistaReporteModal runs it and deletes it once it returns.
 */
#include "ui/ReporteVista.h"

#include "common/ArchivoTexto.h"
#include "common/Mensajero.h"
#include "common/Textos.h"
#include "ui/ReporteDibujo.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolBar>

#include <memory>

namespace zeplar {

VistaReporte::VistaReporte(const PlantillaReporte& plantilla, const QList<PaginaReporte>& paginas,
                           const FuenteTextos& textos, Mensajero& mensajero, const QString& tituloMensajes,
                           QWidget* padre)
    : QPrintPreviewDialog(padre), plantilla_(plantilla), paginas_(paginas), textos_(textos), mensajero_(mensajero),
      tituloMensajes_(tituloMensajes)
{
    // The printer gets the template's paper before any preview is painted, so the preview pages
    // match it.
    PrepararPapel(*printer(), plantilla_);
    connect(this, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* impresora) { DibujarReporte(*impresora, paginas_); });

    auto* accionPdf = new QAction(style()->standardIcon(QStyle::SP_DialogSaveButton),
                             textos_.TraerTexto(QStringLiteral("Generic"), QStringLiteral("GuardarPdf")), this);
    accionPdf->setObjectName(QStringLiteral("GuardarPdf"));
    connect(accionPdf, &QAction::triggered, this, &VistaReporte::ElegirPdf);
    // The action joins the first tool bar found among the dialog's children; with none, there is
    // no PDF button.
    if (auto* barra = findChild<QToolBar*>())
        barra->addAction(accionPdf);

    // Its own size would be a strip of tool bar: it opens over most of its
    // screen, so that a whole page shows (also where nothing maximises it).
    if (const QScreen* pantalla = padre && padre->screen() ? padre->screen() : QGuiApplication::primaryScreen()) {
        const QRect zona = pantalla->availableGeometry();
        // Nine tenths of the available area; for example, 1920 x 1040 gives 1728 x 936, which is
        // then centred on it.
        resize(zona.width() * 9 / 10, zona.height() * 9 / 10);
        move(zona.center() - rect().center());
    }
}

bool VistaReporte::GuardarPdf(const QString& archivo) const
{
    return GuardarReportePdf(archivo, plantilla_, paginas_);
}

void VistaReporte::ElegirPdf()
{
    // The title suggests the file name in the home folder, with slashes turned into underscores so
    // it cannot name a folder; an empty title gives Zeplar.pdf.
    QString nombre = windowTitle().trimmed();
    nombre.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString archivo = QFileDialog::getSaveFileName(
        this, textos_.TraerTexto(QStringLiteral("Generic"), QStringLiteral("GuardarPdf")),
        QDir::home().filePath((nombre.isEmpty() ? QStringLiteral("Zeplar") : nombre) + QStringLiteral(".pdf")),
        QStringLiteral("PDF (*.pdf)"));
    // A cancelled dialog gives an empty name and does nothing; a successful save shows no message.
    if (archivo.isEmpty() || GuardarPdf(archivo))
        return;
    QFile prueba(archivo);
    // Opening the file only serves to get a reason for the message; if it opens, the reason stays
    // empty.
    const QString motivo = prueba.open(QIODevice::Append) ? QString() : prueba.errorString();
    mensajero_.Mostrar(ReemplazarMarcas(textos_.TraerTexto(QStringLiteral("Aviso"), QStringLiteral("ArchivoNoGrabado")),
                                        {archivo, motivo}),
                       tituloMensajes_, Botones::Aceptar, Icono::Exclamacion);
}

namespace {

// The preview of a report name, named, titled and covering the screen; none,
// the operator told, when its template cannot be read.
std::unique_ptr<VistaReporte> CrearVistaReporte(const QString& plantilla, const DatosReporte& datos,
                                                const FuenteTextos& textos, Mensajero& mensajero,
                                                const QString& tituloMensajes, const QString& nombreVentana,
                                                const QString& titulo, QWidget* padre)
{
    PlantillaReporte leida;
    const QString ruta = RutaPlantillaReporte(plantilla);
    try {
        leida = LeerPlantillaReporte(ruta);
    } catch (const ErrorArchivo& error) {
        mensajero.Mostrar(ReemplazarMarcas(textos.TraerTexto(QStringLiteral("Aviso"), QStringLiteral("ArchivoNoLeido")),
                                           {error.ruta(), error.detalle()}),
                          tituloMensajes, Botones::Aceptar, Icono::Exclamacion);
        return nullptr;
    }
    // The wait cursor covers composing the pages and building the dialog, and it is restored only
    // on this path, after the template has been read.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The pages are composed once, here, and every repaint and PDF save reuses them.
    auto vista = std::make_unique<VistaReporte>(leida, ComponerReporte(leida, datos, textos), textos, mensajero,
                                                tituloMensajes, padre);
    vista->setObjectName(nombreVentana);
    vista->setWindowTitle(titulo);
    // The whole screen also where no window manager maximises it.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        vista->setGeometry(pantalla->availableGeometry());
    vista->setWindowState(Qt::WindowMaximized);
    QApplication::restoreOverrideCursor();
    return vista;
}

} // namespace

VistaReporte* MostrarVistaReporte(const QString& plantilla, const DatosReporte& datos, const FuenteTextos& textos,
                                  Mensajero& mensajero, const QString& tituloMensajes, const QString& nombreVentana,
                                  const QString& titulo)
{
    std::unique_ptr<VistaReporte> vista =
        CrearVistaReporte(plantilla, datos, textos, mensajero, tituloMensajes, nombreVentana, titulo, nullptr);
    if (!vista)
        return nullptr;
    // From here the dialog deletes itself on close, so the returned pointer is valid only until
    // the operator closes it.
    vista->setAttribute(Qt::WA_DeleteOnClose);
    vista->showMaximized();
    return vista.release();
}

void MostrarVistaReporteModal(const QString& plantilla, const DatosReporte& datos, const FuenteTextos& textos,
                              Mensajero& mensajero, const QString& tituloMensajes, const QString& nombreVentana,
                              const QString& titulo, QWidget* padre)
{
    if (std::unique_ptr<VistaReporte> vista =
            CrearVistaReporte(plantilla, datos, textos, mensajero, tituloMensajes, nombreVentana, titulo, padre))
        vista->exec();
}

} // namespace zeplar
