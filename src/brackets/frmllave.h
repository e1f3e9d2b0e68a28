#pragma once

#include "app/EntornoVentanas.h"
#include "brackets/DisposicionLlave.h"
#include "brackets/EnvioCombate.h"
#include "brackets/Marcador.h"
#include "brackets/ModeloLlave.h"
#include "ui/ZonaCubrible.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <array>
#include <memory>

class QLabel;
class QScrollArea;

namespace zeplar {

class BotonColor;
class CuadroTexto;
class Framej;
class LugaresTablero;
class PanelLlave;

// The bracket board: one bracket (type, number and group of the scoreboard
// that opened it) drawn as five columns of places, the winner's place and the
// podium, a child of the main window. Every activation reads the bracket again;
// a click on an empty place whose pair is complete hands that bout to the
// scoreboard and closes the board. Every close leaves the station's mark
// "Viene de llave" = 1, from which the scoreboard prepares the bout it was
// handed (when its Cancelar is 0).
class frmllave : public QWidget, public ZonaCubrible {
    Q_OBJECT
public:
    // marcador: the opener; none for the text harvest. modo: the opener's
    // mode ("C" or "Forma"); tcom: the rows' type, "C" or "F".
    frmllave(const EntornoVentanas& entorno, Marcador* marcador, const QString& modo, const QString& tcom,
             QWidget* padre = nullptr);
    ~frmllave() override;

    // Shows the board for the scoreboard (the open one brought to the front).
    static frmllave* Abrir(const EntornoVentanas& entorno, Marcador& marcador, const QString& modo,
                           const QString& tcom);

    ModeloLlave& modelo() { return *modelo_; }
    const EntornoVentanas& Entorno() const { return entorno_; }
    Marcador* marcador() const { return marcador_.get(); }
    const QString& Modo() const { return modo_; }

    // Reads the bracket again and lays the board out: what every edit of the
    // board ends with. A failing read is told once and the board keeps what it
    // showed.
    void DibujarLlave();
    // A click on place lugar of column instancia (1 to 5, 6 ColFin), and on
    // the third or fourth place: sends the bout that feeds it, or beeps.
    void PulsarLugar(qint16 instancia, qint16 lugar);
    void PrepararTercerPuesto();
    // The bracket sheet of the board as drawn, in a modal preview.
    void Imprimir();
    // Closes the board with its child-window frame.
    void Cerrar();
    // The place of a column (1 to 5) and index, or ColFin for column 6.
    BotonColor* BotonLugar(qint16 instancia, qint16 lugar) const;

    // The public copy of the board on the display monitor: Extended opens it,
    // or closes the open one; it shows green while that copy is up, white
    // after. A copy shown again by the display popup tells the board it is the
    // one now; closing the board closes it.
    void AlternarExtendido();
    // The right press on Extended: the display popup on the extended board,
    // while one is up; nothing without one.
    void MenuExtendido();
    void RecordarExtendido(QWidget* extendido);
    void ColorearExtended(bool encendido);
    QWidget* Extendido() const { return extendido_; }

    // The chosen place, as the last click left it: what the edits act on.
    EleccionLlave Elegido;

    // Controls. The heading pane and the bracket pane scroll together.
    QScrollArea* Desplazamiento;
    QWidget* Resizer2;
    PanelLlave* Resizer1;
    BotonColor *Llave, *Grupo, *Area, *Competencia, *Jefe, *Arbitro, *Comp, *Bas;
    std::array<BotonColor*, kColumnasLlave + 1> Titulo{};
    BotonColor *CmdAgregar, *CmdImportar, *CmdPrint, *CmdSalir, *Extended;
    std::array<QList<BotonColor*>, kColumnasLlave> Col;
    BotonColor* ColFin;
    BotonColor *Primero, *Segundo, *Tercero, *Cuarto;
    std::array<QLabel*, 4> EtiquetaPodio{}; // l1p, l2p, L3p, L4p
    Framej* InpFra;
    CuadroTexto* InpTxt;
    BotonColor *InpAce, *InpCan;
    QLabel* InpLab;

protected:
    // Where neither a place nor another control stands: a display on the
    // operator's screen alone may go there.
    QRect ParteCubrible() const override;
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Construir();
    void Cargar();
    void Activar();
    // Lays the board out for its window's size (nothing before the first activation).
    void Disponer();
    void MostrarModelo();
    void Enviar(const ResultadoEnvio& envio);
    void CerrarExtendido();
    QString Generico(const char* clave) const;

    EntornoVentanas entorno_;
    EnlaceMarcador marcador_;
    QString modo_;
    std::unique_ptr<ModeloLlave> modelo_;
    std::unique_ptr<LugaresTablero> lugares_;
    QPointer<QWidget> extendido_;
    MedidasLugar medidas_;
    bool Sen2 = false; // laid out from the first activation on
    bool cargada_ = false;
    bool activando_ = false;
    bool cerrada_ = false;
};

} // namespace zeplar
