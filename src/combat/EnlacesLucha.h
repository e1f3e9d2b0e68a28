#pragma once

#include <QtCore/QtGlobal>

namespace zeplar {

// The parts of the combat scoreboard its rules reach through an interface: the
// rounds (which wait on countdown windows), the bracket windows, the judges'
// devices and the team frame. Each base does nothing and reports itself
// unavailable, so the buttons that lead to it stay disabled on a board
// without it; the window plugs the program's parts in, a test its own.

// Rounds, round clock, bout record, new bout and the competitors' pictures.
class RondasLucha {
public:
    virtual ~RondasLucha() = default;

    // Start and end of rounds, pause, medical time, stored bouts and the clock dialog.
    virtual bool Disponible() const { return false; }
    // The round clock.
    virtual void ArrancarReloj() {}
    virtual void DetenerReloj() {}
    // Ends the round, and the bout when it is decided.
    virtual void FinalizarRound() {}
    // Saves the running bout (each step of the heartbeat while a round runs);
    // throws ErrorBase.
    virtual void GrabarCombate() {}
    // A decided bout whose closing did not go through: tried again (each step
    // of the heartbeat); throws ErrorBase while it still does not go through.
    virtual void ReintentarCierre() {}
    virtual bool CierrePendiente() const { return false; }
    // The key of the record the rounds last wrote (a bout under way's own); 0 for none.
    virtual qint32 RegistroEscrito() const { return 0; }
    // The bout under way is being left: its record takes the journal as it
    // stands (between rounds still marked so, and only while the journal is
    // still its own), what the station typed written before; throws
    // ErrorBase, with the bout as it was, when it cannot be written.
    virtual void GrabarDejado() {}
    // The record of that key, a sparring bout still marked running, takes its
    // area's journal as its continuation would count it, the board as it was
    // afterwards (MotorMarcador::AsentarActa); false when the rounds cannot.
    // Throws ErrorBase.
    virtual bool AsentarActa(qint32 registro)
    {
        Q_UNUSED(registro);
        return false;
    }
    // The bout under way is left interrupted: the clock and the film stop and
    // the board waits for a new bout (stage 0, a new number), the area free.
    virtual void Interrumpir() {}
    // The same for a bout another station took: nothing is written (the area
    // stays as that station has it).
    virtual void Soltar() {}
    // Prepares a new bout: 0 a reset by the operator, 1 a bout handed over by a bracket board.
    virtual void NuevoCombate(qint16 desdeLlave) { Q_UNUSED(desdeLlave); }
    // Shows the competitor's stored picture (1 red, 2 blue); clears both.
    virtual void Cargar_Imagen(qint16 color) { Q_UNUSED(color); }
    virtual void BorrarImagenes() {}
};

// Brackets and categories: the bracket search, the bracket board, the names.
class LlavesLucha {
public:
    virtual ~LlavesLucha() = default;

    // The bracket search, the categories button and the names.
    virtual bool Disponible() const { return false; }
    // The bracket board, for the next bout (SiguienteCombate).
    virtual bool TableroDisponible() const { return false; }
    // Restores the station's last bracket, group and category text.
    virtual void CargarUltimaLlave() {}
    // Opens the bracket board for the next bout of the current bracket.
    virtual void SiguienteCombate() {}
    // A bracket window already open (a board or the ranking list): the
    // scoreboard's own comes to the front, another is named to the operator.
    // True then: the bracket command goes no further.
    virtual bool LlaveEnUso() { return false; }
    // Shows the bracket search; the scoreboard's Cancelar and Temp carry its answer.
    virtual void BuscarLlave() {}
    // Distinct competitors of a combat bracket and group.
    virtual qint16 ContarCompetidores(qint16 llave, qint16 grupo)
    {
        Q_UNUSED(llave);
        Q_UNUSED(grupo);
        return 0;
    }
    // The categories button.
    virtual void Categorias() {}
    // Edits a competitor's name (1 red, 2 blue).
    virtual void EditarCompetidor(qint16 color) { Q_UNUSED(color); }
    // Moves the winner of the bout just ended on in its bracket; part of the
    // bout's closing transaction, so a failure throws ErrorBase.
    virtual void AvanzarLlave() {}
    // Nueva_Llave: a new bracket under the next free category code, on the board.
    virtual void NuevaLlave() {}
    // Llave or Grupo has been left: the station keeps its last bracket or group.
    virtual void SalirLlave() {}
    virtual void SalirGrupo() {}
    // Maintenance presses, each asking first: on Boton5 the right button (2)
    // deletes the sparring brackets and the middle one (4) empties the bracket
    // table; on Boton6 the categories and registrations are emptied.
    virtual void VaciarLlaves(qint16 boton) { Q_UNUSED(boton); }
    virtual void VaciarCategorias() {}
};

// The judges' joysticks, the area settings and the judges' phone codes.
class DispositivosLucha {
public:
    virtual ~DispositivosLucha() = default;

    virtual bool JoysticksDisponibles() const { return false; }
    // Sets the judges' joysticks up (active) or down, for judges 0 to the last.
    virtual void PrepararJoysticks(bool activos, qint16 maxjueces)
    {
        Q_UNUSED(activos);
        Q_UNUSED(maxjueces);
    }
    virtual bool AjustesDisponibles() const { return false; }
    // The area-settings window, modal; it writes the area's rules, which are reloaded after it.
    virtual void MostrarAjustesArea() {}
    virtual bool CodigosDisponibles() const { return false; }
    // The window of the phones' codes, one per judge, not modal.
    virtual void MostrarCodigosTelefonos(qint16 maxjueces) { Q_UNUSED(maxjueces); }
};

// The team match.
class EquiposLucha {
public:
    virtual ~EquiposLucha() = default;

    virtual bool Disponible() const { return false; }
    // Shows (in a team match) or hides the team frame and its bout button.
    virtual void Preparar(bool enEquipos, qint16 combateNumero)
    {
        Q_UNUSED(enEquipos);
        Q_UNUSED(combateNumero);
    }
};

} // namespace zeplar
