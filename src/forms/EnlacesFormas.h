#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace zeplar {

// What the forms scoreboard's rules reach outside themselves: the windows they
// open, the judges' joysticks and the public display. The scoreboard's window
// gives its own; each base does nothing and reports itself unavailable (the
// rules' tests run without a window), so the buttons that lead to it stay
// disabled.

// The windows the forms scoreboard opens from its commands.
class VentanasFormas {
public:
    virtual ~VentanasFormas() = default;

    // The draw of the form to perform, modal: false when it was cancelled, else
    // the form drawn (the draw stores its code in the area).
    virtual bool SorteoDisponible() const { return false; }
    virtual bool AbrirSorteo(QString& forma)
    {
        Q_UNUSED(forma);
        return false;
    }
    // The level dialog, modal: the level chosen (stored in the area), 0 when cancelled.
    virtual bool NivelesDisponible() const { return false; }
    virtual qint16 ElegirNivel() { return 0; }
    // The area's bout history, modal: the key of the record chosen, 0 for none.
    virtual bool HistorialDisponible() const { return false; }
    virtual qint32 ElegirCombate() { return 0; }
    // The bracket board of the next bout (not modal), or the ranking by average when
    // the area ranks its forms that way.
    virtual bool TableroLlaveDisponible() const { return false; }
    virtual void AbrirTableroLlave() {}
    virtual bool RankingDisponible() const { return false; }
    virtual void AbrirRanking() {}
    // A bracket window already open (a board or the ranking list): the
    // scoreboard's own comes to the front, another is named to the operator.
    // True then: the bracket command goes no further.
    virtual bool LlaveEnUso() { return false; }
    // The forms bracket search, modal; the scoreboard's Cancelar and Temp carry its answer.
    virtual void BuscarLlave() {}
    // The competitor-name dialog (1 red, 2 blue), modal.
    virtual void EditarCompetidor(qint16 color) { Q_UNUSED(color); }
    // The focus goes to the competitor's button (1 red, 2 blue).
    virtual void EnfocarCompetidor(qint16 color) { Q_UNUSED(color); }
    // The forms area settings, modal; the area is reloaded after it.
    virtual void AjustesArea() {}
    // The judges' phone codes, not modal.
    virtual void CodigosTelefonos() {}
    // Shows the competitor's picture the state names (1 red, 2 blue), or none.
    virtual void MostrarImagen(qint16 color) { Q_UNUSED(color); }
};

// The judges' joysticks.
class JoysticksFormas {
public:
    virtual ~JoysticksFormas() = default;
    virtual bool Disponible() const { return false; }
    // Sets the judges' joysticks up (active) or down, for judges 0 to the last.
    virtual void Preparar(bool activos, qint16 maxjueces)
    {
        Q_UNUSED(activos);
        Q_UNUSED(maxjueces);
    }
};

// The public display of the forms bout.
class PantallaFormas {
public:
    virtual ~PantallaFormas() = default;
    virtual bool Disponible() const { return false; }
    // -1 shows the display on the other monitor, 0 closes the displays.
    virtual void Mostrar(qint16 modo) { Q_UNUSED(modo); }
    // Refreshes an open display: the names, the round, the scores between
    // rounds, the verdict when it shows one.
    virtual void MostrarDatos() {}
    // Closes the next-bouts display, whether the extended screen is in use or not.
    virtual void CerrarProximos() {}
};

} // namespace zeplar
