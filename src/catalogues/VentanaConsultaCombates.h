#pragma once

#include "app/EntornoVentanas.h"
#include "catalogues/ConsultaCombates.h"
#include "ui/ExportacionExcel.h"

#include <QtCore/QDate>
#include <QtWidgets/QWidget>

class QCheckBox;
class QProgressBar;

namespace zeplar {

class BarraBotones;
class CampoFecha;
class CuadroTexto;
class Framej;
class Grilla;

// The queries of recorded bouts, one window for each kind: frminfcompcomb the
// sparring bouts, frminfcompform the forms bouts, each with its own columns.
// Filters by ranges of areas and bout numbers, a part of a competitor's name
// and finals only; the rows export to Excel, and the Delete key removes the
// record of the current row at once, without a question. It keeps no saved
// geometry: its column widths live in Forms.ini instead. "Imprimir" stays
// disabled: there is no printed form of these lists.
class VentanaConsultaCombates : public QWidget {
    Q_OBJECT
public:
    enum class Clase { Lucha, Formas };

    VentanaConsultaCombates(EntornoVentanas entorno, Clase clase, QWidget* padre = nullptr);

    // Not modal, one window of each kind at a time, as the main window opens it.
    static VentanaConsultaCombates* Mostrar(const EntornoVentanas& entorno, Clase clase);

    // The last query added rows.
    bool HayFilas() const { return hayFilas_; }
    // The forms window's first and latest bout dates of every kind, read on opening.
    QDate Primerafecha;
    QDate Ultimafecha;

    BarraBotones* TbList;
    QProgressBar* PB;
    QWidget* Picture1;
    CampoFecha* Fecha;
    CuadroTexto* Darea;
    CuadroTexto* Harea;
    CuadroTexto* Dcont;
    CuadroTexto* Hcont;
    CuadroTexto* Competidor;
    QCheckBox* Optfin;
    Grilla* grilla;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Construir();
    void ConfigurarGrilla();
    void PonerFecha();
    void BotonPulsado(int id);
    void VistaPrevia();
    void Consultar();
    void NuevaConsulta();
    void PonerBotones(bool resultado);
    void EliminarCombate();
    // Corrects an area out of range when its field loses the focus.
    void RevisarArea(CuadroTexto* campo);
    void Avisar(const QString& etiqueta);

    EntornoVentanas entorno_;
    Clase clase_;
    ConsultaCombates consulta_;
    AbridorEscritorio abridor_;
    bool hayFilas_ = false;
    bool cargada_ = false;
};

} // namespace zeplar
