#pragma once

#include "app/EntornoVentanas.h"
#include "app/Usuarios.h"
#include "common/Mensajero.h"

#include <QtWidgets/QWidget>

class QGroupBox;
class QPushButton;
class QToolButton;

namespace zeplar {

class BarraBotones;
class CuadroTexto;
class Grilla;

// The users window: every user of maeusu in a grid, the one shown in three
// fields, and a small mode machine run from the edit toolbar: browse ("C"),
// add ("A"), modify ("M"), and "I" while no user is shown. Keys are never
// shown in clear: the grid masks them, and the key field shows its text only
// while its reveal button is down, which it can be in add and modify mode.
class frmusuabm : public QWidget {
    Q_OBJECT
public:
    explicit frmusuabm(EntornoVentanas entorno, QWidget* padre = nullptr);

    // Not modal, one window at a time, as the main window opens it.
    static frmusuabm* Mostrar(const EntornoVentanas& entorno);

    enum class Direccion { Primero, Anterior, Siguiente, Ultimo };

    QChar ModoEdicion() const { return modo_; }
    // The user number of the user shown.
    qint32 Registro = 0;

    BarraBotones* TbMenu;
    Grilla* grilla;
    QPushButton* CmdColumnas;
    QGroupBox* GroupBox2;
    CuadroTexto* TxtNom;
    CuadroTexto* TxtKey;
    QToolButton* CmdVerClave;
    QPushButton* CmdKey;
    CuadroTexto* TxtPri;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Construir();
    void BotonPulsado(int id);

    void AbrirTablaUsuarios();
    void PrepararGrillaUsuarios();
    void LlenarGrillaUsuarios();
    void MostrarUsuario();
    void ConfigurarBotones(const QString& palabra);
    void ActualizarBotonesNavegacion();
    void NavegarUsuarios(Direccion direccion);
    void UbicarRegistroEnGrilla();
    void AgregarUsuario();
    void ModificarUsuario();
    void CancelarEdicion();
    void GuardarUsuario();
    void EliminarUsuario();
    void GenerarClaveUsuario();
    void PasarAModoInicial();
    void BloquearCampos();
    void DesbloquearCampos();

    // The user number of a grid row; 0 for a row without a user.
    qint32 RegistroDeFila(int fila) const;
    // Makes the row of the user current; false when the grid has none.
    bool SeleccionarRegistro(qint32 registro);
    void OcultarColumnaRegistro();
    void Avisar(const QString& etiqueta, Icono icono);
    EntornoVentanas entorno_;
    Usuarios usuarios_;
    QList<Usuario> tabla_;   // every user, by user number
    qsizetype actual_ = -1;  // the user of tabla_ shown; -1 for none
    bool tbmodo_ = false;    // a navigation has chosen the user itself
    bool columnasRestauradas_ = false;
    QChar modo_ = QLatin1Char('I');
};

} // namespace zeplar
