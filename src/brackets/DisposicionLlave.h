#pragma once

#include "brackets/ModeloLlave.h"

#include <QtCore/QLineF>
#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <array>

namespace zeplar {

// The station's sizes of a bracket place (maeparusu): height and width in
// twips, font size in points and the enlargement of a bracket smaller than 32.
struct MedidasLugar {
    double alto = 280;
    double ancho = 3000;
    double fuente = 8;
    double multiplicador = 1;
};

// The station's values made usable: any of 0 or less (or a station without a
// row) takes the default (280, 3000, 8, 1), so the board never draws places
// of no size.
MedidasLugar MedidasUsables(double alto, double ancho, double fuente, double multiplicador);

// What a bracket board is laid out from. Twips; the places' rectangles are
// relative to the bracket pane, titles and buttons to the heading pane.
struct ParametrosDisposicion {
    MedidasLugar medidas;
    qint16 sbase = 0;           // 2, 4, 8 or 16; 0 for a bracket of 32 (or none)
    double anchoVentana = 0;    // the window's outer width
    double anchoInterior = 0;   // its client area
    double altoInterior = 0;
    double altoEncabezado = 1710;
    double izquierdaCol1 = 420; // the first place of Col1
    double arribaCol1 = -78;
    double separacion = 120; // between a column and the next
    // The room the bracket pane keeps right of and below the bracket.
    double margenDerecho = 300, margenInferior = 120;
    double arribaTitulos = 1140;
    double altoTitulos = 450;
    // The podium places and their labels (1st to 4th): tops, and sizes.
    std::array<double, 4> arribasPodio{342, 1152, 1992, 2862};
    std::array<double, 4> arribasEtiquetas{43, 913, 1753, 2623};
    double anchoPodio = 2400, altoPodio = 450;
    double anchoEtiqueta = 1155, altoEtiqueta = 240;
    // The command buttons at the heading's right edge; a board without them
    // lays out none.
    bool botones = true;
};

// The public board's parameters: a lower heading without buttons, the first
// place of Col1 inside the pane, the podium a little lower. Its heading's
// fields scale with the window (escala: its height against its design) and
// end at finCampos twips; the titles stand 30 twips below them and the heading
// ends 120 below the titles. A window lower than its design shrinks the
// heading, the titles and these separations with its fields; a higher one
// only moves the titles down below its larger fields.
ParametrosDisposicion ParametrosTableroExtendido(double escala = 1, double finCampos = 0);

// A board is laid out only while its re-layout switch is on and its bracket
// fits the 32 places; otherwise the places keep the last layout they had.
constexpr qint32 kMaximoDispuesto = 32;
bool SeDispone(bool redimensionActiva, qint32 competidores);

// A connector of the bracket pane and whether it shows.
struct Conector {
    QLineF linea;
    bool visible = true;
};

// The command buttons of the heading, from left to right on the first row.
enum BotonLlave { kBotonAgregar, kBotonImprimir, kBotonImportar, kBotonSalir, kBotonesLlave };

// Where everything of a bracket board stands.
struct DisposicionTablero {
    QRectF encabezado, panel;
    std::array<QList<QRectF>, kColumnasLlave> columnas;
    std::array<double, kColumnasLlave> fuenteColumna{};
    QRectF colFin;
    double fuenteFin = 0;
    std::array<QRectF, kColumnasLlave + 1> titulos; // Titulo1 to Titulo6
    std::array<QRectF, 4> podio, etiquetasPodio;    // Primero to Cuarto, l1p to L4p
    std::array<QRectF, kBotonesLlave> botones;      // empty without buttons
    QRectF extended;
    // Fila1 (one per pair of Col1), then for Col2 to Col5 the vertical line
    // and the horizontal line of each pair: Line2(j), Fila2(j), ...
    QList<Conector> conectores;
    // The lowest point drawn in the bracket pane (for a pane that scrolls).
    double fondo = 0;
};

// Places every place, title, podium place, button and connector of a board.
// The podium stands 1000 twips from the right edge, or under the winner's
// place when there it would come within 300 twips of it.
// The first place of Col1 keeps its position; each later column stands the
// separation right of the one before (the first column in play of a smaller
// bracket at a fraction of the window width) with its places centred on the
// pair that feeds them. A smaller bracket hides the connectors left of its
// first column and enlarges its places by the multiplier. No step overflows:
// positions are not bounded to 16 bits.
DisposicionTablero Disponer(const ParametrosDisposicion& p);

// A rectangle of the layout as the screen places it: its twips in pixels,
// moved down by bajar twips.
QRect EnPixeles(const QRectF& twips, double bajar = 0);

} // namespace zeplar
