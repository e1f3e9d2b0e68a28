#pragma once

#include "brackets/LugaresDibujados.h"
#include "common/ErrorBase.h"

#include <functional>
#include <optional>

namespace zeplar {

class BaseDatos;

// The bracket a board shows: type ("C" sparring, "F" forms), number (the
// category's code) and group.
struct LlaveTablero {
    QString tipo;
    qint32 numero = 0;
    qint16 grupo = 0;
};

// How a bracket edit ended, for the board to answer.
enum class Desenlace {
    Hecho,   // rows changed (or the edit ran without finding its row): redraw
    Nada,    // nothing to do and nothing to say
    Pitido,  // refused: beep, nothing changed
    Mensaje, // refused: show the Generic text of the key, nothing changed
    Fallo    // a statement failed: every row as it was; tell the operator and redraw
};

struct ResultadoEdicion {
    Desenlace desenlace = Desenlace::Hecho;
    QString clave;                  // with Mensaje: the Generic text's key
    QString valor;                  // its "?1"
    std::optional<ErrorBase> fallo; // with Fallo
    // An advance moves the chosen place on: into the next column, and onto the
    // runner-up after the final.
    std::optional<qint16> instancia;
    std::optional<QString> nombre;
    // Captions for the podium's first and second place before the redraw.
    std::optional<std::pair<QString, QString>> podio;
};

// The corrections a bracket board makes by hand on the rows (movdll) of one
// bracket: both boards (the board and the extended board) use this one class.
// Each edit takes the places as the board last drew them and the chosen place
// (the one the operator pressed), finds rows by the places' stored names (a
// name with an apostrophe is bound like any other value), runs its statements
// in one transaction and answers how it ended. Rows it adds are made by hand:
// entry type 1, origin "M".
class EdicionLlave {
public:
    EdicionLlave(BaseDatos& base, const LlaveTablero& llave);

    void PonerLlave(const LlaveTablero& llave) { llave_ = llave; }
    const LlaveTablero& Llave() const { return llave_; }

    // Set when a competitor is taken back because he also stands in another
    // column (or by a drop back made after the start): the next take-back that
    // deletes a row then leaves the bracket's places alone, and clears it.
    bool Sen1 = false;

    // Some competitor of the bracket stands in more than one stage. Throws ErrorBase.
    bool CompetenciaIniciada();
    // The stored name has more than one row in the bracket. Throws ErrorBase.
    bool ChequearCompetidorAvanzado(const QString& nombre);

    // Into the place the chosen one feeds in the next column (the final decides
    // champion and runner-up). Refused when that place is filled, when the
    // competitor already shows in the next column, and from the winner's place.
    ResultadoEdicion AvanzarCompetidor(const LugaresDibujados& lugares, PosicionLlave elegido);
    // Out of the chosen column: from column 1 and 2 only after the start, from
    // columns 2 to 5 only when he also stands in another column. When nobody
    // stands twice any more afterwards the bracket is placed again (unless Sen1).
    ResultadoEdicion RetrocederCompetidor(const LugaresDibujados& lugares, PosicionLlave elegido);
    // A takes B's column and slot, B takes A's place. Refused when B has no row
    // in its column.
    ResultadoEdicion IntercambiarCompetidores(const LugaresDibujados& lugares, PosicionLlave a, PosicionLlave b);
    // One place down or up: an exchange with the neighbour in the column, or,
    // when that place is empty, with the neighbouring place of the column
    // before (column 1 with column 2). Refused past the first or last place and
    // for a competitor who stands twice ("MensajeLlave01", "MensajeLlave09").
    ResultadoEdicion BajarCompetidor(const LugaresDibujados& lugares, PosicionLlave elegido);
    ResultadoEdicion SubirCompetidor(const LugaresDibujados& lugares, PosicionLlave elegido);

    // Removes the chosen competitor's row of his column and places the bracket
    // again; only before the start (else Nada, silently), after confirmar()
    // (false: Pitido).
    ResultadoEdicion EliminarCompetidor(const LugaresDibujados& lugares, PosicionLlave elegido,
                                        const std::function<bool()>& confirmar);
    // Deletes every row of the bracket, results and typed rows included, and
    // generates it again from the championship's registrations.
    ResultadoEdicion ReconstruirLlave(qint16 torneo, const std::function<bool()>& confirmar);
    // Places the bracket again by the bye table; refused after the start
    // ("CompetenciaIniciada").
    ResultadoEdicion ReubicarLlave(const std::function<bool()>& confirmar);
    // Entry or import of competitors: refused after the start
    // ("CompetenciaIniciada"); otherwise the dialog runs and the bracket is
    // placed again, whatever the dialog did.
    ResultadoEdicion IngresarCompetidores(const std::function<void()>& dialogo);

private:
    using Paso = std::function<ResultadoEdicion()>;
    // Runs a step in one transaction; a failed statement undoes it and gives Fallo.
    ResultadoEdicion EnTransaccion(const Paso& paso);
    // The step in one transaction, unless the competition started: then siIniciada.
    ResultadoEdicion AntesDelInicio(const ResultadoEdicion& siIniciada, const Paso& paso);
    ResultadoEdicion Avanzar(const LugaresDibujados& lugares, PosicionLlave elegido);
    ResultadoEdicion Retroceder(const LugaresDibujados& lugares, PosicionLlave elegido);
    ResultadoEdicion Intercambiar(const LugaresDibujados& lugares, PosicionLlave a, PosicionLlave b);
    ResultadoEdicion Mover(const LugaresDibujados& lugares, PosicionLlave elegido, bool bajar);
    void BorrarFilas(const QString& nombre, qint16 instancia);
    // Adds the name's row of stage hasta, slot orden, copying member and name
    // from its row of stage desde; nothing without that row.
    void CopiarFila(const QString& nombre, qint16 desde, qint16 hasta, qint32 orden);
    ResultadoEdicion Ubicar();

    BaseDatos& base_;
    LlaveTablero llave_;
};

} // namespace zeplar
