#pragma once

#include "devices/AjustesLucha.h"
#include "devices/VentanaAjustesArea.h"

class QGroupBox;
class QRadioButton;

namespace zeplar {

// The combat area settings: the sparring rules and officials of the
// station's area and a few display options of the station. The competition
// type and the decision system drive each other.
class frmajusteslucha : public VentanaAjustesArea {
    Q_OBJECT
public:
    explicit frmajusteslucha(EntornoVentanas entorno, QWidget* padre = nullptr);

    // The scoreboard's settings button.
    static void AbrirModal(const EntornoVentanas& entorno, EnlaceVentana<AreaDelMarcador> marcador,
                           QWidget* padre = nullptr)
    {
        Abrir<frmajusteslucha>(entorno, marcador, padre);
    }

    // COMPETENCIA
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

    // The settings as the controls show them (a list without selection keeps
    // the value stored).
    AjustesLucha LeerControles() const;
    OpcionesLucha LeerOpciones() const;

protected:
    EdicionArea& Edicion() override { return edicion_; }
    void LlenarListas() override;
    void CargarAjustes() override;
    void GrabarAjustes() override;

private:
    void ConstruirCompetencia();
    void ConstruirOpciones();
    void MostrarAjustes(const AjustesLucha& a);
    void HabilitarOpciones();
    void ElegirFallo(bool falloDirecto);

    EdicionAjustesLucha edicion_;
    AjustesLucha cargados_;
};

} // namespace zeplar
