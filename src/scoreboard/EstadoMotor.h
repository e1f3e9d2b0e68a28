#pragma once

#include <QtCore/QString>

namespace zeplar {

// What the engine keeps alike for both scoreboards; each board's state
// derives from it, and the windows show it as they show the rest.
struct EstadoMotor {
    // ---- The bout as the bracket windows hand it over and read it ----
    qint16 Area = 1;
    QString CompetidorRojo, CompetidorAzul;
    qint16 Llave = 0;
    qint16 Grupo = 0;
    qint16 Instancia = 0; // the bracket stage: 1 to 4 the stage columns, 5 the final, 6 third place
    bool Final = false;
    QString TxtCat;       // the bracket code right-aligned in three characters, "-" and the category
    qint16 Cancelar = -1; // the bracket dialogs' answer: -1 nothing chosen, 0 chosen
    QString Temp;         // the mailbox of the bracket windows
    qint32 Registro = 0;  // a stored bout to load back, below 1 none

    // ---- The timed notice over the clock ----
    QString Tom;
    bool TomVisible = false;
    qint64 TomHasta = 0; // the time source's milliseconds at which it goes

    // ---- Idleness ----
    qint16 TimeOff = 0; // idle minutes before the window closes itself between bouts; 0 never
    qint32 Kto = 0;     // idle seconds

    // ---- The database ----
    // The lasting notice of a failing database, empty while all is well.
    QString AvisoBase;
};

} // namespace zeplar
