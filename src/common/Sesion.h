#pragma once

#include "common/ParametrosEstacion.h"

#include <QtCore/QString>

namespace zeplar {

// The program-wide state of this station: who and where it is. Set at start-up,
// by the login and by the main window, read by every window. The connection and
// its engine live in BaseDatos.
struct Sesion {
    qint16 UsuarioActual = 1;        // the station number; keys every per-station row and file
    QString IdiomaActual;            // "Español", "English", "Português" or "Other"; empty until the login
    QString TituloMensajes;          // title of every message box

    // Read from Setup.NNN besides the connection data.
    QString NombreSistema;           // system name printed by the reports
    QString HostMoviles;             // address the judges' phones connect to
    bool EjecutarXampp = false;      // start the local database server at start-up

    // The logged-in user.
    QString UsuarioLogin;            // the name typed at login
    qint16 PrioridadActual = 0;      // that user's privilege digit

    // The current institution (maeemp).
    qint16 EmpresaActual = 0;        // empcod
    QString NombreEmpresa;           // empnom
    QString LogoEmpresa;             // path of its logo

    qint16 TipoCompetencia = 0;      // 2 = combat; set when the main window opens a scoreboard

    bool ModoCaptura = false;        // the text harvest runs: windows skip their translation
    qint16 ModoModificacion = 0;     // set by a catalogue list before its editor opens: -1 change a row, 0 add one
    bool SesionIniciada = false;     // the main window has loaded once
    bool ConexionModificada = false; // the server settings accepted a changed connection

    ParametrosEstacion parametros;   // the station's parameter row and its championship
    bool ImportandoMiembros = false; // set by the table import while it re-creates a table for a file
};

} // namespace zeplar
