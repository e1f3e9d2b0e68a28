/*
 * The scoreboard's side of its draw and level dialogs: it opens each with a link back to this
 * window and answers their questions from the board's state (tablero_.estado()). The dialogs read
 * the area, round, rules, judge ids and scores through these getters. An accepted draw writes back
 * through PonerFormaSorteada, which runs the board's PonerForma inside Hacer. Judge or level
 * indexes out of range yield an empty string or zero.
 */
#include "forms/frmforcom.h"

#include "common/BaseDatos.h"
#include "forms/NivelesFormas.h"
#include "forms/frmniveles.h"
#include "forms/frmsorteoformas.h"
#include "ui/ContextoVentanas.h"

namespace zeplar {

// ---- The draw and the level dialog ----

bool frmforcom::AbrirSorteo(QString& forma)
{
    // An accepted draw puts its form on the board (PonerFormaSorteada).
    if (!frmsorteoformas::Abrir(entorno_, EnlaceVentana<SorteoDelTablero>(this)))
        return false;
    // When the draw is not accepted, forma is left untouched and the caller gets false.
    forma = tablero_.estado().Forma;
    return true;
}

qint16 frmforcom::ElegirNivel()
{
    // Zero means no level was chosen; otherwise the level is read from the database for this area,
    // not from the dialog.
    if (!frmniveles::Elegir(entorno_, EnlaceVentana<PuntajesDelTablero>(this)))
        return 0;
    return NivelDelArea(entorno_.contexto.base, Area());
}

// ---- What the dialogs read and tell ----

qint16 frmforcom::AreaTablero() const
{
    return tablero_.estado().Area;
}

qint16 frmforcom::RondaTablero() const
{
    return tablero_.estado().Ronda;
}

double frmforcom::Pmf() const
{
    return tablero_.estado().reglas.pmf;
}

double frmforcom::Ptf() const
{
    return tablero_.estado().reglas.ptf;
}

qint16 frmforcom::SistemadeFormas() const
{
    return tablero_.estado().reglas.sistema;
}

qint16 frmforcom::Maxjueces() const
{
    return tablero_.estado().Maxjueces;
}

QString frmforcom::IdJuez(int juez) const
{
    // Indexes outside 0..kJuecesFormas-1 give an empty string instead of reaching into the array.
    return juez >= 0 && juez < kJuecesFormas ? tablero_.estado().IdJue[size_t(juez)] : QString();
}

double frmforcom::PuntajeRonda(int juez, qint16 color) const
{
    const EstadoFormas& e = tablero_.estado();
    if (juez < 0 || juez >= kJuecesFormas)
        return 0;
    const PuntajesJuez& p = e.puntajes[size_t(juez)];
    // Colour 1 reads red and any other value reads blue; round 1 picks the first pair, any other
    // round the second, so the third pair is never returned here.
    if (color == 1)
        return e.Ronda == 1 ? p.rojo1 : p.rojo2;
    return e.Ronda == 1 ? p.azul1 : p.azul2;
}

QString frmforcom::TituloNivel(int nivel) const
{
    // Levels 1..3 map to titulos[0..2], e.g. level 2 gives titulos[1]; anything else gives an
    // empty string.
    return nivel >= 1 && nivel <= 3 ? tablero_.estado().reglas.titulos[size_t(nivel - 1)] : QString();
}

bool frmforcom::TableroEnPantalla() const
{
    return isVisible();
}

qint16 frmforcom::RondasTablero() const
{
    return tablero_.estado().Rondas;
}

void frmforcom::PonerFormaSorteada(const QString& nombre)
{
    Hacer([this, &nombre] { tablero_.PonerForma(nombre); });
}

} // namespace zeplar
