#pragma once

#include "brackets/GestosLlave.h"
#include "brackets/ModeloLlave.h"
#include "brackets/ProximosCombates.h"

#include <QtCore/QString>
#include <optional>

class QWidget;

namespace zeplar {

class BaseDatos;
class CombateNuevo;
class EnlaceMarcador;
class FuenteTextos;
class Marcador;
class Mensajero;

// The places of a bracket board as its clicks name them: the column of the
// place (1 to 5 Col1 to Col5, 6 ColFin, 7 the third place) and its index.
constexpr qint16 kInstanciaFin = 6;
constexpr qint16 kInstanciaTercero = 7;

// What a click on a place asks the board to do.
enum class AccionEnvio {
    Elegir,   // the place is only chosen (a filled place, a place of Col1)
    Pitar,    // refused: a feeding place is empty, or an empty place of a combat board's Col1
    Avisar,   // refused with a message: the third place before both semifinals are decided
    Enviar,   // the bout below is to be handed over
};

// The bout that feeds the chosen place, as the scoreboard takes it.
struct CombateEnviado {
    QString rojo, azul;           // the feeding places' captions
    qint16 instancia = 0;         // the scoreboard's stage: 1 to 4, 5 the final, 6 the third place
    std::optional<bool> final;    // the Final box; unchanged when empty
    bool confirmar = false;       // the target place is filled: ask before sending
    QString rojoSiguiente, azulSiguiente; // the next bout, both empty when there is none
    qint16 instanciaTitulo = 0;   // the column where the next-bout scan ended (the stage title's)
};

struct ResultadoEnvio {
    AccionEnvio accion = AccionEnvio::Elegir;
    qint16 instancia = 0; // the chosen place
    qint16 lugar = 0;
    QString nombre;
    CombateEnviado combate;
};

// Turns a click on the board's model into the bout to hand over, or a refusal.
// sistema is the scoreboard's fight or forms system (the final is ticked when
// it is above 0); modo is the opener's mode ("C" refuses an empty Col1 place).
class EnvioCombate {
public:
    EnvioCombate(const ModeloLlave& modelo, const QString& modo, qint16 sistema);

    // A click on place lugar of column instancia (1 to 5), or on ColFin (6;
    // also the left press on the first or second podium place).
    ResultadoEnvio PulsarLugar(qint16 instancia, qint16 lugar) const;
    // A click on the third or fourth podium place: the bout of the two losers
    // of the semifinals, refused (Avisar) while either semifinal is undecided.
    ResultadoEnvio PrepararTercerPuesto() const;

private:
    ResultadoEnvio EnviarCombate(qint16 instancia, qint16 lugar, qint16 perdedor1, qint16 perdedor2) const;
    const QString& Texto(int columna, int lugar) const;

    const ModeloLlave& modelo_;
    QString modo_;
    qint16 sistema_;
};

// The texts a board shows before handing a bout over: the third place refused
// (aviso, under tituloAviso), the question before a result is overwritten
// (confirmar, under tituloConfirmar).
struct TextosEnvio {
    QString aviso, tituloAviso, confirmar, tituloConfirmar;
};

// The place a click leaves chosen on a board: the clicked place with its
// caption (where the next-bout scan ended for a bout sent); the third or fourth
// place keeps the caption chosen before, and its warning keeps the whole place.
EleccionLlave LugarElegido(const ResultadoEnvio& envio, const EleccionLlave& antes);

// How much of a bout a board hands over: the operator's board all of it, the
// public board only the competitors, the stage and the Final box (the
// scoreboard already has the bracket and group it opened the board for).
enum class AlcanceEntrega { Completo, SoloCombate };

// What a board hands its send: the connection and station, the messages, the
// board's texts and how much of the bout it hands over.
struct DatosEnvio {
    BaseDatos& base;
    qint16 estacion;
    Mensajero& mensajero;
    TextosEnvio textos;
    AlcanceEntrega alcance = AlcanceEntrega::Completo;
};

// The one send of both bracket boards. The click's place becomes the board's
// chosen place (LugarElegido); then nothing for a chosen place, a beep for an
// incomplete pair, the warning for a refused third place, the question (No by
// default) before a result is overwritten; then the bout goes through the
// scoreboard's gate (Marcador::RecibirCombate), which lets a bout under way go
// or keeps it (nothing is handed, nothing written), and is written into the
// scoreboard (EntregarCombate) with its Cancelar cleared. The board and the
// scoreboard are held through the questions: a board closed meanwhile hands
// nothing, a scoreboard closed meanwhile gets a beep. Answers what the
// next-bouts display is to show once the bout was handed over (the board then
// closes); none when the board stays open (a failed write is told).
std::optional<AvisoProximos> EnviarDesdeTablero(const ResultadoEnvio& envio, EleccionLlave& elegido, QWidget* tablero,
                                                const ModeloLlave& modelo, const EnlaceMarcador& marcador,
                                                const DatosEnvio& datos);

// Titles of the stages of a bout, by the column of the place it feeds less
// one: 2 "Octavos de final" ... 5 the final, 6 the third place; 0 and 1 none.
QString TituloRonda(const FuenteTextos& textos, qint16 indice);

// Writes a bout into the scoreboard, through the writer its gate handed out:
// both competitors, the stage, the Final box; in full also the bracket and
// group, the category text, the station's last bracket and group, and each
// competitor's school logo (station 0) when there is one, showing it on the
// scoreboard. The database is written before the scoreboard. Answers what the
// next-bouts display is to show (nothing when only the bout was handed).
// Throws ErrorBase.
AvisoProximos EntregarCombate(BaseDatos& base, qint16 estacion, Marcador& marcador, CombateNuevo& nuevo,
                              const ModeloLlave& modelo, const CombateEnviado& combate,
                              AlcanceEntrega alcance = AlcanceEntrega::Completo);

} // namespace zeplar
