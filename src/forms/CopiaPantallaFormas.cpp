/*
 * Pure functions that turn a copy of the scoreboard into what the forms display shows: frame and
 * banner colours, level visibility, the round caption, blinking, judge frame positions, the
 * automatic close count and picture height. MostrarDatos holds the copy's rules, and the blink
 * state lives in the view and the caller's phase flag.
 */
#include "forms/CopiaPantallaFormas.h"

#include "brackets/MezclaArreglo.h"
#include "common/Conversiones.h"

#include <cmath>

namespace zeplar {

namespace {

// An overflow reads as 0; any other conversion error propagates.
double Numero(const QString& texto)
{
    try {
        return ConvertirADoble(texto);
    } catch (const ErrorDesbordamiento&) {
        return 0;
    }
}

} // namespace

ColorBgr ColorMarcoJuez(const QString& azul3, const QString& rojo3)
{
    const double azul = Numero(azul3);
    const double rojo = Numero(rojo3);
    // Equal totals, including two that both read 0, give colour 0.
    if (azul == rojo)
        return 0;
    return azul < rojo ? kColorRojoPantalla : kColorAzulPantalla;
}

ColorBgr ColorFallo(const QString& texto, const CopiaTableroFormas& tablero)
{
    const QString blanco = QStringLiteral(" ");
    // The banner must match the winner word, one space, and the colour name exactly.
    if (texto == tablero.txtgan + blanco + tablero.txtroj)
        return kColorRojoPantalla;
    if (texto == tablero.txtgan + blanco + tablero.txtazu)
        return kColorAzulPantalla;
    return kColorVerdePantalla;
}

bool MuestraNivel(const CopiaTableroFormas& tablero)
{
    return tablero.nivelVisible && !tablero.directo && tablero.sistema != 4 && tablero.sistema != kSistemaPreestablecido;
}

bool RojoALaIzquierda(const QString& izquierda)
{
    return izquierda == QLatin1String("rojo");
}

QString TextoRonda(qint16 ronda, qint16 desempates, const QString& desempate)
{
    // Any tie-break count above 0 shows the tie-break word whatever the round is; ronda 2 with
    // none gives "Round 2".
    return desempates > 0 ? desempate : QStringLiteral("Round ") + QString::number(ronda);
}

void MostrarDatos(VistaPantallaFormas& vista, const CopiaTableroFormas& tablero, bool parpadeoArea)
{
    if (!tablero.enCurso) {
        vista.votosRojo = tablero.votosRojo;
        vista.votosAzul = tablero.votosAzul;
        // Copies judges 0 to maxjueces, capped at five; any judge beyond that keeps its previous
        // scores and frame colour.
        for (int i = 0; i <= tablero.maxjueces && i < kJuecesPantalla; ++i) {
            vista.jueces[size_t(i)] = tablero.jueces[size_t(i)];
            vista.colorMarco[size_t(i)] = ColorMarcoJuez(tablero.jueces[size_t(i)].azul3, tablero.jueces[size_t(i)].rojo3);
        }
    }
    vista.forma = tablero.forma;
    if (!tablero.falloVisible) {
        vista.parpadea = false;
        vista.falloVisible = false;
    } else if (!vista.parpadea) {
        vista.fallo = tablero.fallo;
        vista.colorFallo = ColorFallo(tablero.fallo, tablero);
        vista.falloVisible = true;
        vista.parpadea = parpadeoArea;
    }
    vista.nivelVisible = MuestraNivel(tablero);
    if (vista.nivelVisible)
        vista.nivel = tablero.nivel;
}

PasoParpadeo Parpadear(bool& fase, qint16 resultado)
{
    PasoParpadeo paso;
    // Result 3 blinks both counts; any value other than 1, 2 or 3 blinks neither.
    if (resultado == 1 || resultado == 3)
        paso.rojo = fase;
    if (resultado == 2 || resultado == 3)
        paso.azul = fase;
    fase = !fase;
    return paso;
}

QList<int> PosicionesMarcos(int anchoInterior, int anchoMarco, int separacion, int jueces)
{
    QList<int> posiciones;
    // The row's width includes a trailing gap: inner width 1000, frame 180, gap 20 and 3 judges
    // give start 200 and positions 200, 400 and 600 before the shuffle.
    const int primero = (anchoInterior - (anchoMarco + separacion) * jueces) / 2;
    for (int i = 0; i < jueces; ++i)
        posiciones << primero + i * (anchoMarco + separacion);
    MezclarArreglo(posiciones);
    return posiciones;
}

bool ContarCierre(qint64& milisegundos, int transcurridos, int topeSegundos, bool enCurso, bool relojActivo)
{
    if (!enCurso || relojActivo || topeSegundos <= 0)
        return false;
    milisegundos += transcurridos;
    // With a limit of 30 s, 30000 ms does not close yet; the first tick past it closes and resets
    // the count.
    if (milisegundos <= qint64(topeSegundos) * 1000)
        return false;
    milisegundos = 0;
    return true;
}

int AltoImagenProporcional(int ancho, int anchoImagen, int altoImagen)
{
    if (anchoImagen <= 0 || altoImagen <= 0)
        return 0;
    // nearbyint rounds halves to even: width 100 on a 200x101 picture gives 50.5, then 50.
    return int(std::nearbyint(double(altoImagen) * ancho / anchoImagen));
}

} // namespace zeplar
