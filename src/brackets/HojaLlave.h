#pragma once

#include "ui/ReporteComposicion.h"

namespace zeplar {

class ContextoVentanas;
class Mensajero;

// What the bracket board shows, as its captions read.
struct RotulosLlave {
    QString titulo; // the board's own caption
    QString llave;  // the bracket number
    QString area;
    QString competencia;
    QString grupo;
    QString jefe;    // empty on a forms board
    QString arbitro; // empty on a forms board
    QString bas;     // the size drawn: "2", "4", "8", "16", "32" or anything else
    // The places of stages 1 to 5 (32, 16, 8, 4 and 2 of them), the top one
    // first; missing places print empty.
    QStringList col1;
    QStringList col2;
    QStringList col3;
    QStringList col4;
    QStringList col5;
    QString colFin; // the champion
    QString primero;
    QString segundo;
    QString tercero;
    QString cuarto;
};

// The sheet of a size: "llavex2", "llavex4", "llavex8", "llavex16" or
// "llavex32" for the sizes as the board writes them, "llavecombate16" for
// anything else (64, 0, empty).
QString PlantillaHojaLlave(const QString& bas);

// A caption that is a whole number, padded with zeros up to that many digits
// (7 to 007); any other caption unchanged.
QString CerosALaIzquierda(const QString& texto, int digitos);

// The fields of the sheet: "Empresa" (the system's name), "Llave" (the number
// in three digits), "area" (three digits), "Competencia", "Grupo", "jefe",
// "Arbitro", "Numero" (four digits), the places "dav0" to "dav31", "oct0" to
// "oct15", "cua0" to "cua7", "sem0" to "sem3", "fin0", "fin1", the champion
// "cam" and "primero" to "cuarto". "Llave", "Competencia", "Grupo" and
// "Arbitro" also go by their text in the current language.
DatosReporte ValoresHojaLlave(const RotulosLlave& rotulos, const FuenteTextos& textos, const QString& empresa);

// Shows the sheet of the board's bracket, modal over the given window and
// titled as the board, to print or save as PDF.
void MostrarHojaLlave(ContextoVentanas& contexto, Mensajero& mensajero, const RotulosLlave& rotulos,
                      QWidget* padre = nullptr);

} // namespace zeplar
