#pragma once

#include "ui/ReporteComposicion.h"

namespace zeplar {

class ContextoVentanas;
class ListaPromedios;
class Mensajero;

// The heading of the ranking list, as its captions read.
struct RotulosPromedios {
    QString titulo; // the list's own caption
    QString llave;
    QString grupo;
    QString competencia;
};

// The fields of the printed ranking: "Empresa" (the system's name) and
// "Formulario" (bracket, group and category as the list shows them), and one
// row per row of the list whose name is not empty, in the list's order:
// "Competidor" (also under its text in the current language), "juez1" to
// "juez5", "promedio" and "puesto", as shown.
DatosReporte DatosHojaPromedios(const ListaPromedios& lista, const RotulosPromedios& rotulos, const FuenteTextos& textos,
                                const QString& empresa);

// Shows the printed ranking, modal over the given window and titled as the list.
void MostrarHojaPromedios(ContextoVentanas& contexto, Mensajero& mensajero, const ListaPromedios& lista,
                          const RotulosPromedios& rotulos, QWidget* padre = nullptr);

} // namespace zeplar
