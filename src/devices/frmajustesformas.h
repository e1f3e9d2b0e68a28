#pragma once

#include "app/EntornoVentanas.h"
#include "devices/AjustesFormas.h"
#include "devices/EnlaceVentana.h"
#include "devices/InterfacesMarcador.h"

#include <QtWidgets/QDialog>

class QCheckBox;
class QComboBox;
class QPushButton;
class QToolButton;

namespace zeplar {

class CuadroTexto;

// The forms area settings: the forms rules and officials of the station's
// area and the station's judge-hiding option. Choosing a system fills the
// scoring frame with its defaults; a direct decision chooses ITF 1 and saves 1
// round. Aceptar saves everything in one transaction and closes; Cancelar and
// Esc close without saving. A change of area, the security flag, a judge's
// delete button and the resets write at once. A failure is shown and the
// window stays as it was, edits included.
class frmajustesformas : public QDialog {
    Q_OBJECT
public:
    explicit frmajustesformas(EntornoVentanas entorno, EnlaceVentana<AreaDelMarcador> marcador = {},
                              QWidget* padre = nullptr);

    // Shows the window modally; the scoreboard (when given and still open)
    // then reloads its area, whether the settings were accepted or not.
    static void AbrirModal(const EntornoVentanas& entorno, EnlaceVentana<AreaDelMarcador> marcador,
                           QWidget* padre = nullptr);

    qint16 AreaCargada = 1;

    // COMPETENCIA
    QComboBox* CmbAre;
    QComboBox* Sistema;
    CuadroTexto* Nco;
    QComboBox* Kjue;
    QComboBox* Rondas;
    QCheckBox* FalloDirecto;
    QCheckBox* ChkPro;
    QWidget* LpFrame;
    QCheckBox* LpState;
    QComboBox* LpMinMin;
    QComboBox* LpMinSeg;
    QComboBox* LpMaxMin;
    QComboBox* LpMaxSeg;
    // PUNTUACION
    QComboBox* Minimo;
    QComboBox* Maximo;
    QComboBox* Puntuacion;
    CuadroTexto* Ti[3];
    CuadroTexto* mi[3];
    CuadroTexto* di[3];
    // AUTORIDADES: 0 president, 1 referee, 2 to 6 judges 1 to 5
    CuadroTexto* AutN[7];
    CuadroTexto* AutI[7];
    QToolButton* AutC[7]; // 2 to 6
    QCheckBox* Seguridad;
    QPushButton* BtnAut;
    QPushButton* BtnJue;
    // OPCIONES
    QCheckBox* OcultarJueces;
    QCheckBox* Terminos;
    QCheckBox* Sorteo;
    QCheckBox* Blinking;
    QComboBox* MinS;
    QCheckBox* MostrarFallo;

    QPushButton* CmdAceptar;
    QPushButton* CmdCancelar;

    // The settings as the controls show them (a list without selection keeps
    // the value stored; an empty cap is 0; a step takes "," or ".").
    AjustesFormas LeerControles() const;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Construir();
    void ConstruirCompetencia();
    void ConstruirPuntuacion();
    void ConstruirAutoridades();
    void ConstruirOpciones();
    void Conectar();
    void LlenarListasFormas();
    void CargarAjustesFormas();
    void MostrarAjustes(const AjustesFormas& a);
    void MostrarAutoridades(const Autoridades& autoridades);
    void MostrarTiempoPreestablecido();
    void ElegirArea(int indice);
    void ElegirSistema();
    void AplicarSistema(qint32 sistema);
    void MarcarFalloDirecto(bool marcada);
    void CambiarSeguridad(bool marcada);
    void BorrarJuez(int indice);
    void ResetearAutoridades();
    bool GrabarAjustesFormas();
    void Cerrar();
    template <typename Paso>
    bool ConBase(Paso paso);

    EntornoVentanas entorno_;
    EnlaceVentana<AreaDelMarcador> marcador_;
    EdicionAjustesFormas edicion_;
    AjustesFormas cargados_;
    bool cargada_ = false;
};

// A step as the forms window shows it: one decimal, more only when the stored
// step needs them, in the program's locale.
QString TextoPaso(double paso);

} // namespace zeplar
