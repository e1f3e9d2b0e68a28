/*
 * Links bracket windows to the scoreboard that opened them. MarcadorDeVentana asks each of the
 * three bracket window types for its scoreboard, and AtenderLlaveAbierta looks up the open board,
 * or else the ranking list, in the window registry to decide whether a scoreboard's bracket
 * command is taken here.
 */
#include "brackets/VentanaLlaveAbierta.h"

#include "app/EntornoVentanas.h"
#include "brackets/LlaveAbierta.h"
#include "brackets/Marcador.h"
#include "brackets/frmllave.h"
#include "brackets/frmllave2.h"
#include "brackets/frmllaveprom.h"
#include "common/Mensajero.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/ContextoVentanas.h"

namespace zeplar {

Marcador* MarcadorDeVentana(const QWidget* ventana)
{
    if (const auto* tablero = qobject_cast<const frmllave*>(ventana))
        return tablero->marcador();
    if (const auto* publico = qobject_cast<const frmllave2*>(ventana))
        return publico->marcador();
    if (const auto* lista = qobject_cast<const frmllaveprom*>(ventana))
        return lista->marcador();
    return nullptr;
}

bool AtenderLlaveAbierta(const EntornoVentanas& entorno, Marcador& marcador)
{
    if (!LlaveAbierta())
        return false;
    ContextoVentanas& contexto = entorno.contexto;
    QWidget* abierta = nullptr;
    Marcador* suyo = nullptr;
    // The board is looked up first, by its class name, so when a board and a ranking list are both
    // open only the board is considered.
    if (auto* tablero = qobject_cast<frmllave*>(
            contexto.registro.Abierta(QString::fromLatin1(frmllave::staticMetaObject.className())))) {
        abierta = tablero;
        suyo = tablero->marcador();
    } else if (auto* lista = qobject_cast<frmllaveprom*>(contexto.registro.Abierta(QStringLiteral("frmllaveprom")))) {
        abierta = lista;
        suyo = lista->marcador();
    }
    // The mark of a window no longer open: the command opens its own.
    if (!abierta)
        return false;
    // Ownership is pointer identity: only the same scoreboard object brings its window forward.
    if (suyo == &marcador) {
        contexto.Presentar(abierta);
        return true;
    }
    const QString texto = ReemplazarMarcas(
        contexto.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("LlaveAbiertaOtroMarcador")),
        {abierta->windowTitle()});
    entorno.mensajero.Mostrar(texto, contexto.sesion.TituloMensajes, Botones::Aceptar, Icono::Informacion);
    return true;
}

} // namespace zeplar
