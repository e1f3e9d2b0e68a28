#pragma once

#include "app/ConfiguracionServidor.h"
#include "app/EntornoVentanas.h"

#include <QtWidgets/QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace zeplar {

class CuadroTexto;
class Programa;

// The server settings window: how the station reaches its database, the
// address the judges' phones are given and the names printed by reports,
// written to Setup.NNN with a profile in Conexion.ini. Accepting a changed
// connection sets the session's ConexionModificada and, once a user has logged
// in during this run, closes the main window and shows the login window again
// (unless a window refuses to close: a scoreboard whose bout the operator
// keeps; the settings then serve from the next login on).
// Opened while no database is connected, it takes its title and notices from
// the notices file and keeps no geometry.
class Setup : public QDialog {
    Q_OBJECT
public:
    // contarComoCambio: the login's start-up asks for the settings because they
    // were incomplete or the connection was given up; accepting then counts as
    // a changed connection even when nothing was edited.
    explicit Setup(EntornoVentanas entorno, bool contarComoCambio = false, QWidget* padre = nullptr);

    // Modal, as the login window opens it; true when the accepted connection
    // changed (the station must connect again).
    static bool AbrirModal(const EntornoVentanas& entorno, bool contarComoCambio = false);
    // Not modal, one window at a time, as the main window opens it.
    static Setup* Mostrar(const EntornoVentanas& entorno);

    bool ConexionCambiada() const { return cambiada_; }

    QComboBox* SqlVer;
    CuadroTexto* TxtHost;
    CuadroTexto* Server;
    CuadroTexto* NombredeUsuario;
    CuadroTexto* ClavedeAcceso;
    QToolButton* VerClave;
    CuadroTexto* BasedeDatos;
    CuadroTexto* Sistema;
    CuadroTexto* Cliente;
    QCheckBox* Xampp;
    QComboBox* Opciones;
    QLabel* SuIp;
    QPushButton* Gamepads;
    QPushButton* Moviles;
    QPushButton* CmdAprueba;
    QPushButton* CmdCancela;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Construir();
    void Cargar();
    CamposServidor LeerCampos() const;
    void PonerCampos(const CamposServidor& campos);
    // The section of the notices: "Generic" with a database, "Aviso" without.
    QString Texto(const QString& etiqueta) const;
    // Aceptar and Cancelar are disabled while Aceptar runs: a box it shows
    // waits in an event loop of its own, where a second press (possible under
    // a modal box through the accessibility interface) would run inside the
    // first, or close and delete the window the first still uses.
    void Aceptar();
    void Grabar();

    EntornoVentanas entorno_;
    ConfiguracionServidor configuracion_;
    bool contarComoCambio_;
    bool conectada_;
    bool cambiada_ = false;
    bool aceptando_ = false;
};

// Opens the server settings modally for the program's station; true when the
// accepted connection changed.
bool AbrirConfiguracionServidor(Programa& programa, bool contarComoCambio = false);

} // namespace zeplar
