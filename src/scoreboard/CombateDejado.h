#pragma once

#include "scoreboard/ActaMarcador.h"

#include <QtCore/QString>

#include <functional>
#include <optional>
#include <utility>

namespace zeplar {

class BaseDatos;

// The bout a board left interrupted, as it was left, with its record's key,
// the mark written then and a writer of that record of its own (the board's
// writer may write another bout's meanwhile): while the area's journal is
// still its own, the rows sent there are its rows. Both scoreboards keep one,
// each with its state (Estado, with Start and Area) and its record writer
// (Acta, with Escrita and Marca).
template <class Estado, class Acta>
class CombateDejado {
public:
    // Writes the record through the writer given from the area's journal,
    // read whole, the board's state being the bout's; answers its key.
    using Grabar = std::function<qint32(Acta& acta, bool descanso)>;

    // The bout on the board is left: its record takes the journal as it
    // stands, between rounds still marked so (so that the history starts the
    // next round) and only while the journal is still the bout's (no other
    // bout started on the area); then it is remembered. Throws ErrorBase, with
    // nothing remembered, when the record cannot be written.
    void Dejar(BaseDatos& base, const Estado& estado, Acta& acta, const Grabar& grabar)
    {
        const bool descanso = !estado.Start;
        if (descanso && ActaMarcador(base).DiarioDe(estado.Area) != acta.Escrita())
            return;
        const qint32 registro = grabar(acta, descanso);
        dejado_.emplace(Datos{estado, descanso, registro, Acta::Marca(estado, descanso), acta});
    }

    // Another bout's round started on the area: its journal is that bout's now.
    void Olvidar(qint16 area)
    {
        if (dejado_ && dejado_->estado.Area == area)
            dejado_.reset();
    }

    // The area's journal (every area's when 0) is about to be emptied: the
    // bout left there takes it once more, while its record still holds the
    // mark it was left with and the journal is still its own. The board's
    // state holds the left bout's while its record is written, and is its
    // own again after. Throws ErrorBase when the record cannot be written,
    // the bout still remembered: nothing is emptied meanwhile, and the next
    // emptying tries again.
    void Asentar(BaseDatos& base, qint16 area, Estado& estado, const Grabar& grabar)
    {
        if (!dejado_ || (area != 0 && dejado_->estado.Area != area))
            return;
        Datos dejado = std::move(*dejado_);
        dejado_.reset();
        if (!ActaMarcador(base).ConservaDejado(dejado.registro, dejado.marca, dejado.estado.Area))
            return;
        std::swap(estado, dejado.estado);
        try {
            grabar(dejado.acta, dejado.descanso);
        } catch (...) {
            std::swap(estado, dejado.estado);
            dejado_.emplace(std::move(dejado));
            throw;
        }
        std::swap(estado, dejado.estado);
    }

private:
    struct Datos {
        Estado estado;
        bool descanso = false;
        qint32 registro = 0;
        QString marca;
        Acta acta;
    };

    std::optional<Datos> dejado_;
};

} // namespace zeplar
