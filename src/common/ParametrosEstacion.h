#pragma once

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>

namespace zeplar {

// A number mask of the program and its count of decimals.
struct FormatoNumero {
    QString mascara;
    int decimales = 0;
};

// What the windows read of the station's parameter row, of its institution's
// current championship and of its units, loaded once so that no window needs a
// query for them. Empty texts, zeros and a null date until the first load.
struct ParametrosEstacion {
    QString CarpetaDatos;               // data folder; the program folder when the row has none
    QString ImagenFondo;                // background picture of the main window
    QString TorneoActual;               // current tournament code, always 5 characters
    qint16 EdadDesde = 0;
    qint16 EdadHasta = 0;
    qint16 PesoDesde = 0;
    qint16 PesoHasta = 0;
    float AlturaDesde = 0;
    float AlturaHasta = 0;
    QString CarpetaImagenes;            // competitors' pictures and school logos
    qint16 AvisoCompetidoresActivo = 0; // the next-bouts notice
    qint16 ModoPruebaActivo = 0;        // the scoreboards' test mode
    qint16 CodigoTorneo = 0;            // the institution's current championship (maeact.actcod)
    QString NombreTorneo;
    QDate FechaTorneo;
    qint16 MensajesActivos = 0;
    qint16 PantallaExtendidaActiva = 0; // the scoreboards' extended screen
    QString UnidadPeso;                 // short names of the station's units
    QString UnidadAltura;
    QList<FormatoNumero> FormatosNumero;
};

} // namespace zeplar
