#pragma once

#include "app/CuadroEntrada.h"
#include "app/EdicionParametros.h"
#include "app/EntornoVentanas.h"
#include "common/Mensajero.h"

#include <QtWidgets/QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zeplar {

class CuadroTexto;

// The station parameters window: the station's row of maeparusu, the name and
// current championship of the institution and the corner pictures. Aceptar
// saves (refused while the common files folder is blank), reloads the
// session's station state and tells the open scoreboards the idle minutes
// saved (ContextoVentanas::avisos); the championship is written as soon as its list
// loses the focus. A right click on Aceptar copies one station's row onto
// another.
class frmsetup : public QWidget {
    Q_OBJECT
public:
    explicit frmsetup(EntornoVentanas entorno, QWidget* padre = nullptr);

    // One window at a time, not modal.
    static frmsetup* Mostrar(const EntornoVentanas& entorno);

    // EQUIPO
    CuadroTexto* JrnCod;
    CuadroTexto* TxtDen;
    CuadroTexto* Empresa;
    QComboBox* CmbTor;
    // SISTEMA
    CuadroTexto* TxtUbi;
    CuadroTexto* TxtImg;
    CuadroTexto* Imagenes;
    CuadroTexto* SndFin;
    CuadroTexto* SndEsp;
    CuadroTexto* TxtSoft;
    CuadroTexto* TxtVid;
    CuadroTexto* KeyIni;
    CuadroTexto* KeyDet;
    CuadroTexto* KeyPau;
    CuadroTexto* KeyCon;
    CuadroTexto* Diferir;
    CuadroTexto* ImgRoj;
    CuadroTexto* ImgAzu;
    // LLAVES
    CuadroTexto* Alto;
    CuadroTexto* Ancho;
    CuadroTexto* Multiplicador;
    CuadroTexto* Fuente;
    // COMPETENCIA
    QComboBox* CmbMod;
    QComboBox* CmbCta;
    QCheckBox* Competidores;
    QCheckBox* AvisoCompetidores;
    QCheckBox* ModoPrueba;
    QCheckBox* Pantalla2;
    QCheckBox* OcultarJueces;
    QCheckBox* PantallaBlanca;
    QCheckBox* Avisos;
    QComboBox* Dispositivo;
    QRadioButton* Posicion0;
    QRadioButton* Posicion1;
    QComboBox* CmbLdi;
    // Parámetros (never shown)
    CuadroTexto* JrnEd1;
    CuadroTexto* JrnEd2;
    CuadroTexto* JrnPe1;
    CuadroTexto* JrnPe2;
    CuadroTexto* JrnAl1;
    CuadroTexto* JrnAl2;
    QComboBox* CmbPes;
    QComboBox* CmbAlt;

    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    // Asks for the stations of a copy; a test answers in place of the operator.
    PreguntaTexto Preguntar;

    // Aceptar: checks, saves, repaints the main window's background and closes;
    // false when the check or the save failed (the window stays open).
    bool Aceptar();
    void Cancelar();
    void CopiarParametrosEstacion();

signals:
    // The station's parameters were saved and the session's state reloaded.
    void ParametrosGrabados();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void Construir();
    void ConstruirEquipo();
    void ConstruirSistema();
    void ConstruirLlaves();
    void ConstruirCompetencia();
    void ConstruirParametros();
    void ConectarElectores();
    void LlenarListas();
    void MostrarParametros();
    void PonerCampos(const ParametrosPantalla& p);
    void PonerListas(const ParametrosPantalla& p);
    ParametrosPantalla LeerCampos() const;
    bool ValidarParametros(Icono icono);
    void ElegirTorneo();
    QString Texto(const QString& etiqueta) const;
    QString Generico(const QString& etiqueta) const;
    void Avisar(const QString& texto, Icono icono);
    void Cerrar();

    EntornoVentanas entorno_;
    ContextoVentanas& contexto_;
    QString ImagenAnterior;
    bool centradaAlActivar_ = false;
};

} // namespace zeplar
