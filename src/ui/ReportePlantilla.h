#pragma once

#include <QtCore/QList>
#include <QtCore/QMarginsF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>

namespace zeplar {

enum class AlineacionReporte { Izquierda, Centro, Derecha };

// Points 0 and an empty family take the report's font.
struct FuenteReporte {
    QString familia;
    double puntos = 0;
    bool negrita = false;
};

// One thing placed in a band; its place is in millimetres from the band's top
// left corner.
struct ElementoBanda {
    enum class Clase {
        Texto, // the text of a label, its marks ?1, ?2 ... filled with the values of fields
        Campo, // the value of a named field
        Linea, // a line from the place's top left to its bottom right corner
        Logo   // the report's logo picture, fitted into the place
    };
    Clase clase = Clase::Texto;
    QRectF lugar;
    QString nombre;      // the label (Texto) or the field (Campo)
    QString seccion;     // section of the label; the report's when empty
    QStringList valores; // fields whose values fill the marks of a Texto
    AlineacionReporte alineacion = AlineacionReporte::Izquierda;
    FuenteReporte fuente;
};

struct BandaReporte {
    double alto = 0;
    QList<ElementoBanda> elementos;
};

// A column of the detail: a field of each row under a heading.
struct ColumnaReporte {
    QString campo;
    QString titulo;  // label of the heading
    QString seccion; // section of that label; the report's when empty
    double ancho = 0;
    AlineacionReporte alineacion = AlineacionReporte::Izquierda;
    QString formato; // "000...": whole numbers padded with zeros to that width
};

// What a report template declares: the paper, the report's font, a header
// band on top of every page followed by the column headings, one detail line
// per row, and a footer band at the foot of every page. Sizes in millimetres.
struct PlantillaReporte {
    QPageSize::PageSizeId tamano = QPageSize::A4;
    QPageLayout::Orientation orientacion = QPageLayout::Portrait;
    QMarginsF margenes{15, 15, 15, 15};
    FuenteReporte fuente{QStringLiteral("DejaVu Sans"), 9, false};
    QString seccion; // section of the report's own labels
    BandaReporte encabezado;
    double altoTitulos = 0;
    FuenteReporte fuenteTitulos;
    double altoDetalle = 0;
    BandaReporte pie;
    QList<ColumnaReporte> columnas;
    // A sheet such as a form: its bands alone on one page, without headings or
    // detail lines, whatever rows come with the data.
    bool sinDetalle = false;

    // The paper inside the margins.
    QSizeF AreaUtil() const;
    // Detail lines that fit between the header with its headings and the footer.
    int FilasPorPagina() const;
};

// The template file of a report name: Reportes/<name>.json in the program folder.
QString RutaPlantillaReporte(const QString& nombre);
// Reads a template; an unreadable file, a file that is no template, an unknown
// word, a page without room for one detail line (or, without detail, for its
// bands) throws ErrorArchivo.
//
// The file is a JSON object, every size in millimetres:
//   "pagina": {"tamano": "A4|A3|A5|Carta|Oficio", "orientacion": "vertical|horizontal",
//              "margenes": {"izquierda", "arriba", "derecha", "abajo"}}
//   "fuente": {"familia", "puntos", "negrita"}       the report's font
//   "seccion": section of the report's own labels
//   "encabezado", "pie": {"alto", "elementos": [...]}
//       an element: {"clase": "texto|campo|linea|logo", "nombre", "seccion", "valores": [fields],
//                    "x", "y", "ancho", "alto", "alineacion": "izquierda|centro|derecha", "fuente"}
//   "titulos": {"alto", "fuente"}                    the column headings' row
//   "detalle": {"alto"}                              one line per row
//   "columnas": [{"campo", "titulo", "seccion", "ancho", "alineacion", "formato"}]
//   "sinDetalle": true                               the bands alone, on one page
PlantillaReporte LeerPlantillaReporte(const QString& ruta);

} // namespace zeplar
