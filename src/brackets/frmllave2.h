#pragma once

#include "app/EntornoVentanas.h"
#include "brackets/DisposicionLlave.h"
#include "brackets/EnvioCombate.h"
#include "brackets/Marcador.h"
#include "brackets/ModeloLlave.h"
#include "ui/VentanaPantalla.h"

#include <QtCore/QPointer>
#include <memory>

class QLabel;
class QMouseEvent;

namespace zeplar {

class BotonColor;
class CuadroTexto;
class Framej;
class LugaresTablero;
class PanelLlave;
class ArrastreLugares;
class EdicionLlave;
class frmllave;
struct PosicionLlave;
struct ResultadoEdicion;

// The public board's design size, twips.
inline constexpr int kAnchoTableroPublico = 16200, kAltoTableroPublico = 10800;

// The public copy of the operator's bracket board on the display monitor: the
// same bracket (the operator's board's type, the scoreboard's bracket and
// group) drawn from the bracket rows at every activation, the stored names
// without school and "?" for an unknown instructor. A click on an empty place
// whose pair is complete hands that bout to the scoreboard (the competitors,
// the stage and the Final box only) and closes the board; while it is up the
// operator board's Extended button shows green.
class frmllave2 : public VentanaPantalla {
    Q_OBJECT
public:
    // tablero: the operator's board it copies; none takes the open one (a
    // board shown again by the display popup), and without one it shows nothing.
    frmllave2(const EntornoVentanas& entorno, frmllave* tablero, QWidget* padre = nullptr);
    ~frmllave2() override;

    // Shows the copy of the board on the display monitor (with the operator's
    // screen alone, beside the board); none, after a message, when there is no room there.
    static frmllave2* Abrir(frmllave& tablero);

    void Activar() override;
    // The smallest window in which a bracket of 32 is still laid out whole,
    // each place drawn with a row of its text between its borders.
    QSize TamanoMinimo() const override;
    // Reads the bracket again and lays the board out. A failing read is told
    // once until a read succeeds again; the board keeps what it showed.
    void DibujarLlave();
    // A click on place lugar of column instancia (1 to 5, 6 ColFin) and on the
    // third or fourth place.
    void PulsarLugar(qint16 instancia, qint16 lugar);
    void PrepararTercerPuesto();

    ModeloLlave* modelo() const { return modelo_.get(); }
    Marcador* marcador() const { return marcador_.get(); }
    frmllave* tablero() const;
    BotonColor* BotonLugar(qint16 instancia, qint16 lugar) const;

    // What the input frame asks for: the new bracket's category name, then
    // one competitor's name after another until Cancel.
    enum class Entrada { Ninguna, Categoria, Competidor };
    Entrada ModoEntrada() const { return entrada_; }
    // The frame's buttons, the suggestion of its label and the sample of a
    // double click in its text box.
    void AceptarEntrada();
    void CancelarEntrada();
    void SugerirEntrada();
    void MuestraEntrada();

    // The right press on the group (place the entries again) and on the
    // bracket number (delete and generate the bracket again), asked first.
    void Reubicar();
    void Reconstruir();

    QString tcom;
    QString Modo;
    // The place last clicked, which the edits act on.
    EleccionLlave Elegido;
    qint16 Kont = 0;

    QWidget* Resizer2;
    PanelLlave* Resizer1;
    BotonColor *Area, *Competencia, *Llave, *Grupo, *Comp, *Bas;
    Framej* InpFra;
    QLabel* InpLab;
    CuadroTexto* InpTxt;
    BotonColor *InpAce, *InpCan;
    std::unique_ptr<LugaresTablero> lugares;

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void Disponer() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Construir();
    void Cargar();
    void Enviar(const ResultadoEnvio& envio);
    void MostrarEntrada(Entrada entrada);
    void AgregarCompetidorManual(const QString& nombre);
    // Yes/No before deleting or rewriting stored rows: Enter answers No.
    bool Preguntar(const char* clave);
    void Responder(const ResultadoEdicion& resultado);
    // A press on a place chooses it (a filled one can be dragged); a drop
    // runs the edit the operator's board would run.
    bool PresionarLugar(PosicionLlave lugar, QMouseEvent* raton);
    void Soltar(PosicionLlave origen, PosicionLlave destino);
    QString Generico(const char* clave) const;
    QString Texto(const char* etiqueta, const char* porDefecto) const;

    EntornoVentanas entorno_;
    QPointer<frmllave> tablero_;
    EnlaceMarcador marcador_;
    std::unique_ptr<ModeloLlave> modelo_;
    std::unique_ptr<EdicionLlave> edicion_;
    ArrastreLugares* arrastre_ = nullptr;
    MedidasLugar medidas_;
    bool cargadaLlave_ = false;
    bool fallo_ = false;
    bool cerrada_ = false;
    Entrada entrada_ = Entrada::Ninguna;
};

} // namespace zeplar
