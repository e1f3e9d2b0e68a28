#pragma once

#include "app/EntornoVentanas.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zeplar {

// One window of the harvest's list.
struct FormularioListado {
    QString archivo;        // its description file's name: the class name and its ending
    QString titulo;         // the title of a loaded window of that class, else empty
    bool marcado = false;   // to be harvested
    bool procesado = false; // the harvest went past it (its row shows yellow)
};

// The text harvest: lists the windows whose description files lie in the
// program folder and stores the texts of the marked ones as their Spanish
// texts. Each marked window is built from the compiled list of window classes,
// loaded without being shown (translated into the current language unless the
// harvest is under way), harvested while the session's ModoCaptura is on, and
// destroyed without its unload (nothing of it is saved).
class CosechaFormularios {
public:
    CosechaFormularios(const EntornoVentanas& entorno, const QString& carpeta);

    // Lists the names in the folder that end with the description files'
    // ending (folders too), by name; the window name is the file name without
    // that ending. Help windows ("frmayuda") and reports ("rpt") are left out.
    void Listar();
    const QList<FormularioListado>& Formularios() const { return formularios_; }

    // Switches one window's mark; an index outside the list does nothing.
    void Alternar(qsizetype indice);
    void MarcarTodos();
    // Harvests the marked windows in order, unmarking each and marking it
    // processed, also when it cannot be built. A marked window whose
    // description file is gone ends the run there; the windows below keep their
    // marks. ModoCaptura is off at the end whatever happened.
    void Procesar();
    // Asks whether to empty the windows' texts; on Yes table formularios is
    // created anew, empty. True when it was emptied.
    bool Vaciar();

private:
    void Cosechar(const QString& clase);

    EntornoVentanas entorno_;
    QString carpeta_;
    QList<FormularioListado> formularios_;
};

} // namespace zeplar
