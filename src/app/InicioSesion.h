#pragma once

#include "common/BaseDatos.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

namespace zeplar {

class Creacion;
class Programa;
struct PeticionBusqueda;

// The user setting that has the next login check every table ("Y"); the
// login clears it ("N") once the check is done.
inline const QString kChequearTablas = QStringLiteral("Chequear tablas");

// The station number that the environment variable "usuario" names: 1 when it is
// missing, not a number, or not between 1 and 32767.
qint16 EstacionDeEntorno(const QString& valor);

struct Institucion {
    QString nombre;
    qint32 codigo = 0;
};

// The login window's fields, as the start-up fills them and the login reads them.
struct CamposLogin {
    QList<Institucion> instituciones;
    int institucion = -1; // the entry selected, -1 for none
    QString usuario;
    QString clave;
    bool recordar = true;
    bool iniciar = false;
};

// What the start-up and the login need of the window that shows them.
class PantallaInicio {
public:
    virtual ~PantallaInicio() = default;
    // The login fields and their buttons.
    virtual void MostrarCampos(bool visibles) = 0;
    // The notice over the window; pending events run so that it shows at once.
    virtual void MostrarAviso(const QString& texto) = 0;
    virtual void OcultarAviso() = 0;
    // The server settings window, modal; true when the operator accepted a
    // changed connection. With cambioForzado, any acceptance counts as a change.
    virtual bool AbrirServidor(bool cambioForzado) = 0;
    // Once connected: the window's saved size and place.
    virtual void RestaurarGeometria() = 0;
    // The language changed: the window's texts anew.
    virtual void Traducir() = 0;
};

// The way into the program: the start-up that runs each time the login window
// becomes active (station settings, connection, the tables needed before a
// login, language, institutions, the station's last login) and the login
// itself, with its table check, attempt limit and user check.
class InicioSesion {
public:
    enum class Activacion {
        Lista,             // the fields are filled; the operator logs in
        IngresoAutomatico, // filled, and the station logs in by itself
        Repetir,           // the server settings were shown: run the start-up again
        Terminada          // the program is ending
    };
    enum class Ingreso {
        Aceptado,         // the session's user and institution are set
        Rechazado,        // no such user with that key
        FaltaInstitucion, // the chosen institution has no name or code
        FaltaUsuario,     // no user name
        ChequeoFallido,   // the table check stopped; the operator was told
        FalloBase,        // a statement failed; the operator was told
        Cerrar            // the attempts are spent: the window closes
    };

    // Presses of "INICIAR SESION" allowed; the next one closes the window.
    static constexpr int kIntentosPermitidos = 4;
    // Start-ups in a row that may fail to connect with unchanged settings.
    static constexpr int kActivacionesSinConexion = 3;

    // The four languages of the language list, in its order.
    static const QStringList& Idiomas();

    InicioSesion(Programa& programa, PantallaInicio& pantalla, Creacion& creacion);

    // The window's load: the station number from the environment, no language yet.
    void Cargar();
    // The start-up; fills the fields.
    Activacion Activar(CamposLogin& campos);
    // A choice of the language list: the session and the window's texts take it,
    // then it is stored for the station. Throws ErrorBase when it cannot be stored.
    void ElegirIdioma(const QString& idioma);

    // A press of "INICIAR SESION" (also the automatic start and Enter in the key).
    // A database failure is told once and leaves the station at the login.
    Ingreso Ingresar(CamposLogin& campos);
    int Intentos() const { return intentos_; }

    // The station's last login, written as the window unloads after a login: the
    // key is kept only when the operator asked to remember it.
    void RegistrarIngreso(const CamposLogin& campos);
    // The three parts of the main window's status bar after a login.
    QStringList TextosBarraEstado(const QString& usuario) const;

    // F5: the users by name with their privileges; keys are never listed.
    PeticionBusqueda BusquedaUsuarios() const;
    // The name of the user chosen in the search; none when nothing was chosen.
    std::optional<QString> UsuarioElegido(const PeticionBusqueda& peticion);

private:
    QString Texto(const QString& seccion, const QString& etiqueta) const;
    // Reads Setup.NNN (written first when missing); false when the file fails.
    bool LeerConfiguracion(DatosConexion& datos);
    // The connection fields again from Setup.NNN, after the server settings.
    void ReleerConexion(DatosConexion& datos);
    bool ChequearCambioIp(const DatosConexion& datos);
    // The connect loop; false when the start-up ends here.
    bool Conectar(DatosConexion& datos, bool pedirServidor, Activacion& resultado);
    void CrearTablasIniciales();
    void LeerUltimoIngreso(CamposLogin& campos);
    // The login's steps; a failing statement throws ErrorBase.
    Ingreso IngresarConBase(CamposLogin& campos);
    bool VerificarUsuario(const CamposLogin& campos);

    Programa& programa_;
    PantallaInicio& pantalla_;
    Creacion& creacion_;
    BaseDatos& base_;
    DatosConexion datos_;
    int intentos_ = 0;
    int activacionesFallidas_ = 0;
};

} // namespace zeplar
