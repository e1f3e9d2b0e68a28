#pragma once

#include "devices/AjustesFormas.h"
#include "devices/VentanaAjustesArea.h"

namespace zeplar {

// The forms area settings: the forms rules and officials of the station's
// area and the station's judge-hiding option. Choosing a system fills the
// scoring frame with its defaults; a direct decision chooses ITF 1 and saves 1
// round.
class frmajustesformas : public VentanaAjustesArea {
    Q_OBJECT
public:
    explicit frmajustesformas(EntornoVentanas entorno, QWidget* padre = nullptr);

    // The scoreboard's settings button.
    static void AbrirModal(const EntornoVentanas& entorno, EnlaceVentana<AreaDelMarcador> marcador,
                           QWidget* padre = nullptr)
    {
        Abrir<frmajustesformas>(entorno, marcador, padre);
    }

    // COMPETENCIA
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
    // OPCIONES
    QCheckBox* OcultarJueces;
    QCheckBox* Terminos;
    QCheckBox* Sorteo;
    QCheckBox* Blinking;
    QComboBox* MinS;
    QCheckBox* MostrarFallo;

    // The settings as the controls show them (a list without selection keeps
    // the value stored; an empty cap is 0; a step takes "," or ".").
    AjustesFormas LeerControles() const;

protected:
    EdicionArea& Edicion() override { return edicion_; }
    void LlenarListas() override;
    void CargarAjustes() override;
    void GrabarAjustes() override;

private:
    void ConstruirCompetencia();
    void ConstruirPuntuacion();
    void ConstruirOpciones();
    void MostrarAjustes(const AjustesFormas& a);
    void MostrarTiempoPreestablecido();
    void AplicarSistema(qint32 sistema);
    void MarcarFalloDirecto(bool marcada);

    EdicionAjustesFormas edicion_;
    AjustesFormas cargados_;
};

// A step as the forms window shows it: one decimal, more only when the stored
// step needs them, in the program's locale.
QString TextoPaso(double paso);

} // namespace zeplar
