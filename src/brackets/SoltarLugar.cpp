/*
 * Decides what a drop on the bracket board does from the dragged and target positions, the places
 * as drawn and whether the competition started. It only reads the places and returns the action
 * and the sen1 flag; the caller carries them out.
 */
#include "brackets/SoltarLugar.h"

namespace zeplar {

namespace {

DecisionSoltar ConAccion(AccionSoltar accion, bool sen1 = false)
{
    return {accion, sen1};
}

// Some place of the column is filled (the final's winner for column 6).
bool ColumnaConLugares(const LugaresDibujados& lugares, qint16 columna)
{
    for (qint16 indice = 0; indice < LugaresDibujados::Cantidad(columna); ++indice)
        if (lugares.Lugar({columna, indice}).Lleno())
            return true;
    return false;
}

} // namespace

DecisionSoltar DecidirSoltar(const LugaresDibujados& lugares, PosicionLlave elegido, PosicionLlave destino,
                             bool iniciada)
{
    const QString arrastrado = lugares.Lugar(elegido).leyenda;
    const LugarDibujado& objetivo = lugares.Lugar(destino);
    const qint16 columna = destino.columna;
    const qint16 origen = elegido.columna;
    // A filled target at a different index; the index alone is compared, so dropping a place on
    // its own index counts as no other competitor.
    const bool otroLleno = objetivo.Lleno() && destino.indice != elegido.indice;
    // After the start a column's competitors stay put once someone advanced
    // from it into the next column.
    const bool avancesSiguiente = iniciada && ColumnaConLugares(lugares, qint16(columna + 1));

    if (origen == columna) {
        if (columna == 1 || columna == 4)
            return ConAccion(otroLleno && !iniciada ? AccionSoltar::Intercambiar : AccionSoltar::Ninguna);
        if (columna >= 2 && columna <= 5)
            return ConAccion(otroLleno && !avancesSiguiente ? AccionSoltar::Intercambiar : AccionSoltar::Ninguna);
        return ConAccion(AccionSoltar::Ninguna);
    }
    if (origen == columna - 1) {
        if (columna == 2 && otroLleno && !iniciada)
            return ConAccion(AccionSoltar::Intercambiar);
        return ConAccion(columna >= 2 ? AccionSoltar::Avanzar : AccionSoltar::Ninguna);
    }
    if (origen == columna + 1) {
        if (objetivo.leyenda == arrastrado)
            return ConAccion(AccionSoltar::Retroceder, origen != kColumnaGanador && iniciada);
        if (origen == kColumnaGanador)
            return ConAccion(AccionSoltar::Pitido);
        // For example, from column 2 back onto another competitor in column 1: before the start a
        // filled target swaps and an empty one beeps; after the start any such drop beeps.
        return ConAccion(objetivo.Lleno() && !iniciada ? AccionSoltar::Intercambiar : AccionSoltar::Pitido);
    }
    return ConAccion(AccionSoltar::Ninguna);
}

} // namespace zeplar
