#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zeplar {

// What the server settings window shows: how the station reaches its database,
// the address the judges' phones are given and the names printed by reports.
struct CamposServidor {
    QString motor; // the engine list's text; empty while no entry is selected
    QString host;
    QString servidor;
    QString usuario;
    QString clave;
    QString baseDeDatos;
    QString sistema;
    QString cliente;
    bool xampp = false;

    friend bool operator==(const CamposServidor&, const CamposServidor&) = default;
};

// The fields that have a "..." button giving their default.
enum class CampoServidor { Host, Servidor, Usuario, Clave, BaseDeDatos, Sistema, Cliente };

// The decisions of the server settings window: defaults per engine, presets,
// saved profiles (Conexion.ini) and the writing of Setup.NNN and Config.NNN.
// File failures reach the caller as ErrorArchivo.
class ConfiguracionServidor {
public:
    enum class Resultado {
        FaltaServidor,    // refused: the server is empty
        FaltaBaseDeDatos, // refused: the database is empty
        FaltaUsuario,     // refused: no user while the engine in use needs one
        SeparadorEnCampo, // refused: a field holds "," or "[" (see ConSeparador)
        SinCambio,        // written; the connection stays as it was
        Cambio            // written; the station must connect again
    };

    // True for a field the settings files cannot hold: "," separates a
    // profile's fields, "[" starts a section header.
    static bool ConSeparador(const QString& campo);

    // The engine list: a heading entry, then the four engines.
    static const QStringList& Motores();
    // The list of presets, heading first; profiles follow with item data 6 on.
    static QStringList Opciones(const QString& encabezado);
    static constexpr int kPrimerPerfil = 6;

    explicit ConfiguracionServidor(qint16 estacion) : estacion_(estacion) {}

    // The station's Setup.NNN, or the defaults of a first run when it does not
    // exist (nothing is written). The server, user, password and database read
    // become the ones Aceptar compares with.
    CamposServidor Cargar();

    // The defaults of the engine the operator chose; the heading entry or an
    // unknown text changes nothing.
    static void ElegirMotor(CamposServidor& campos, const QString& motor);
    // What a field's "..." button puts into it for the engine shown.
    static void LlenarCampo(CamposServidor& campos, CampoServidor campo);
    // "Resetear conexión Gamepad" and "Resetear conexión Moviles".
    static void ConexionGamepads(CamposServidor& campos);
    static void ConexionMoviles(CamposServidor& campos);

    // The profile names of Conexion.ini in file order (the file is created empty
    // when missing).
    static QStringList Perfiles();
    // Applies the entry of the options list with that item data (the profile's
    // name for a profile). False when nothing was applied: the heading entry, or
    // a profile that cannot be found or whose line does not hold seven or eight
    // fields (an older profile has no host).
    static bool AplicarOpcion(CamposServidor& campos, int dato, const QString& perfil);

    // Writes Setup.NNN, Config.NNN and the profile unless a required field is
    // empty or a field holds ",". motorEnUso is the engine the program connected with; a request of
    // the login (contarComoCambio) makes any acceptance a change.
    Resultado Aceptar(const CamposServidor& campos, const QString& motorEnUso, bool contarComoCambio) const;

private:
    qint16 estacion_;
    QString servidor_;
    QString usuario_;
    QString clave_;
    QString baseDeDatos_;
};

} // namespace zeplar
