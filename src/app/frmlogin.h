#pragma once

#include "app/InicioSesion.h"
#include "app/MantenimientoBase.h"
#include "schema/Creacion.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;

namespace zeplar {

class BotonColor;
class CuadroTexto;
class Framej;
class Programa;
class mdimenu;

// The login window, the program's start window. Each time it shows, its
// start-up runs (queued, never inside itself): settings, connection, the tables
// needed to log in, language, institutions and the station's last login. A
// login hands over to the main window and closes this window, which then records
// the login for the station. Keys, whatever control has the focus: F5 looks up a
// user by name, F8 stores the window's texts as its Spanish texts, F10 opens it
// afresh at its design size, Esc ends the program. A right click on the welcome
// text opens the maintenance menu; no login is taken while one of its commands
// runs.
class frmlogin : public QWidget, private PantallaInicio {
    Q_OBJECT
public:
    static constexpr int AnchoDiseno = 11550;
    static constexpr int AltoDiseno = 6315;

    explicit frmlogin(Programa& programa, QWidget* padre = nullptr);

    // The start-up; a call while it runs does nothing.
    void Activar();
    // A press of "INICIAR SESION".
    void IniciarSesion();
    const InicioSesion& inicio() const { return inicio_; }
    // The main window this login handed over to; none before.
    mdimenu* principal() const;

    Framej* GroupBox1;
    QLabel* Label3;
    QComboBox* Empresas;
    QLabel* Label1;
    CuadroTexto* Login;
    QLabel* Label2;
    CuadroTexto* Clave;
    QCheckBox* Recordar;
    QCheckBox* Iniciar;
    QPushButton* Mensaje;
    BotonColor* Inicio;
    BotonColor* Salir;
    QLabel* lblIdioma;
    QComboBox* cmbIdioma;
    QLabel* Label5;
    QLabel* Link;
    QLabel* Actualizar;
    QMenu* logmen;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void MostrarCampos(bool visibles) override;
    void MostrarAviso(const QString& texto) override;
    void OcultarAviso() override;
    bool AbrirServidor(bool cambioForzado) override;
    void RestaurarGeometria() override;
    void Traducir() override;

    void Construir();
    void Cargar();
    // Where the window stands centred on its screen.
    QPoint Centro() const;
    void PedirActivacion();
    void PonerCampos();
    void LeerCampos();
    void TerminarPrograma();
    void BuscarUsuario();
    void Cosechar();
    void Reiniciar();
    void AbrirMantenimiento();
    void AbrirSitio();
    // The window's own commands (its keys and presses, its start-up, its login)
    // may wait in an event loop of their own: a menu, a window or a box. A
    // close there (the program ending) does not delete the window under the
    // command; the deletion waits until the outermost command is over.
    void Ocupar();
    void Desocupar();

    Programa& programa_;
    Creacion creacion_;
    InicioSesion inicio_;
    MantenimientoBase mantenimiento_;
    CamposLogin campos_;
    QPointer<mdimenu> principal_;
    bool cargada_ = false;
    bool activando_ = false;
    bool ingresando_ = false;
    bool pedida_ = false;
    bool ingreso_ = false;
    bool manteniendo_ = false;
    int ocupada_ = 0;
    bool borrarAlDesocupar_ = false;
};

} // namespace zeplar
