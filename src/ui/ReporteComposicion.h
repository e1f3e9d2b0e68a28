#pragma once

#include "ui/ReportePlantilla.h"

#include <QtCore/QDate>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QVariantMap>

namespace zeplar {

class FuenteTextos;

// What one printing of a report shows: its named fields ("Empresa", "Titulo",
// ...), the logo picture and the detail rows, each row by field name. Besides
// its own fields every page knows "Pagina" (its number), "Paginas" (how many
// there are) and "Fecha" (the day of the printing, unless the fields give one).
struct DatosReporte {
    QHash<QString, QString> campos;
    QString logo;
    QList<QVariantMap> filas;
};

// A piece laid on a page, in millimetres from the top left corner of the
// paper's area inside the margins, with everything resolved: the words in the
// current language, the values of the fields, the font.
struct PiezaReporte {
    enum class Clase { Texto, Linea, Imagen };
    Clase clase = Clase::Texto;
    QRectF lugar;
    QString texto; // what a Texto writes; the picture file of an Imagen
    AlineacionReporte alineacion = AlineacionReporte::Izquierda;
    FuenteReporte fuente;
};

struct PaginaReporte {
    QList<PiezaReporte> piezas;
};

// The names of a field that is named by a language text (section "Generic"):
// its key, which the shipped templates use, and its text in the current
// language, so that a template made for any language finds it.
QStringList NombresCampoTraducido(const FuenteTextos& textos, const QString& clave);

// Lays the report out page by page: the header band and the column headings on
// top of every page, as many detail lines as fit, the footer band at the foot.
// A report without rows, and a template without detail, is one page. Nothing
// here draws.
QList<PaginaReporte> ComponerReporte(const PlantillaReporte& plantilla, const DatosReporte& datos,
                                     const FuenteTextos& textos, const QDate& hoy = QDate::currentDate());

} // namespace zeplar
