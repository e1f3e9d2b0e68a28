#pragma once

#include "app/EntornoVentanas.h"
#include "devices/AjustesLucha.h"
#include "devices/EnlaceVentana.h"
#include "devices/InterfacesMarcador.h"

#include <QtWidgets/QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zeplar {

class CuadroTexto;

// The combat area settings: the sparring rules and officials of the
// station's area and a few display options of the station. Aceptar saves
// everything in one transaction and closes; Cancelar and Esc close without
// saving. A change of area, the judges' security flag, a judge's delete
// button and the officials' reset write at once. A failure is shown and the
// window stays as it was, edits included.
class frmajusteslucha : public QDialog {
    Q_OBJECT
public:
    explicit frmajusteslucha(EntornoVentanas entorno, EnlaceVentana<AreaDelMarcador> marcador = {},
                             QWidget* padre = nullptr);

    // Shows the window modally; the scoreboard (when given and still open)
    // then reloads its area, whether the settings were accepted or not.
    static void AbrirModal(const EntornoVentanas& entorno, EnlaceVentana<AreaDelMarcador> marcador,
                           QWidget* padre = nullptr);

    qint16 AreaCargada = 1;

    // COMPETENCIA
    QComboBox* CmbAre;
    QComboBox* Sistema;
    QComboBox* Kjue;
    QComboBox* Rondas;
    QComboBox* MinR;
    QComboBox* SegR;
    QComboBox* MinD;
    QComboBox* SegD;
    QComboBox* Krd;
    QComboBox* MinE;
    QComboBox* SegE;
    QCheckBox* Puntodeoro;
    QComboBox* Segp;
    QComboBox* Krf;
    QComboBox* Minf;
    QComboBox* SegF;
    QComboBox* Minm;
    QComboBox* Segm;
    QCheckBox* Rstmed;
    QComboBox* Ldd;
    QComboBox* Lda;
    QRadioButton* Fallo0;
    QRadioButton* Fallo1;
    QGroupBox* GroupBox8;
    QComboBox* TopeLp;
    QGroupBox* GroupBox9;
    QComboBox* TopeLe;
    // AUTORIDADES: 0 president, 1 referee, 2 to 5 judges 1 to 4
    CuadroTexto* AutN[6];
    CuadroTexto* AutI[6];
    QToolButton* AutC[6]; // 2 to 5
    QCheckBox* Seguridad;
    QPushButton* BtnJue;
    QPushButton* BtnAut;
    // OPCIONES
    QCheckBox* Terminos;
    QCheckBox* Blinking;
    QComboBox* MinX;
    QComboBox* SegT;
    QRadioButton* Posicion0;
    QRadioButton* Posicion1;
    QCheckBox* OcultarJueces;
    QCheckBox* AvisoCompetidores;
    QCheckBox* Avisos;

    QPushButton* CmdAceptar;
    QPushButton* CmdCancelar;

    // The settings as the controls show them (a list without selection keeps
    // the value stored).
    AjustesLucha LeerControles() const;
    OpcionesLucha LeerOpciones() const;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Construir();
    void ConstruirCompetencia();
    void ConstruirAutoridades();
    void ConstruirOpciones();
    void Conectar();
    void LlenarListasLucha();
    void CargarAjustesLucha();
    void MostrarAjustes(const AjustesLucha& a);
    void MostrarAutoridades(const Autoridades& autoridades);
    void HabilitarOpciones();
    void ElegirArea(int indice);
    void ElegirFallo(bool falloDirecto);
    void CambiarSeguridad(bool marcada);
    void BorrarJuez(int indice);
    void ResetearAutoridades();
    bool GrabarAjustesLucha();
    void Cerrar();
    // Runs a step that reaches the database; a failure is shown. True when it went through.
    template <typename Paso>
    bool ConBase(Paso paso);

    EntornoVentanas entorno_;
    EnlaceVentana<AreaDelMarcador> marcador_;
    EdicionAjustesLucha edicion_;
    AjustesLucha cargados_;
    bool cargada_ = false;
};

} // namespace zeplar
