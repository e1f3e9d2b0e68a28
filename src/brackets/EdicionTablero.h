#pragma once

#include "app/EntornoVentanas.h"
#include "brackets/EdicionLlave.h"
#include "brackets/LlamadorIngreso.h"
#include "common/Mensajero.h"

#include <QtCore/QObject>

#include <functional>

class QAction;
class QMenu;
class QMouseEvent;

namespace zeplar {

class ArrastreLugares;
class ModeloLlave;
class frmllave;

// The places of a board's model as the edits read them.
LugaresDibujados LugaresDeModelo(const ModeloLlave& modelo);

// The dragged place dropped on the target: the edit the drop makes (an
// exchange, an advance, a take-back), a beep, or nothing.
ResultadoEdicion SoltarEnLlave(EdicionLlave& edicion, const LugaresDibujados& lugares, PosicionLlave origen,
                               PosicionLlave destino);

// How a board answers an edit: a beep, a message, the error of a failed
// statement. True when the board is to be drawn again (done or failed).
bool AvisarEdicion(const EntornoVentanas& entorno, const ResultadoEdicion& resultado);

// The bracket board's hand corrections wired to its controls: presses and
// drags of the places, the place menu, right presses on the bracket number
// (rebuild) and the group (re-place), the entry and import commands and the
// competition-name frame. Each gesture runs one EdicionLlave edit, answers it
// (beep, message) and redraws the board from the database.
class EdicionTablero : public QObject, public LlamadorIngreso {
    Q_OBJECT
public:
    EdicionTablero(frmllave& tablero, const EntornoVentanas& entorno);


    // Shows the entry or the import dialog over the board, modally; a test
    // puts a stand-in.
    using AbridorDialogo = std::function<void(LlamadorIngreso&, QWidget*)>;
    AbridorDialogo abrirIngreso;
    AbridorDialogo abrirImportacion;

    // The place menu and its entries.
    QMenu* mnuPopup;
    QAction *Mret, *Mava, *Mbaj, *Msub, *Mpue1, *Mpue2, *Mdel, *Minf;

    // What the entry dialogs read of the board.
    QString tcom() const override;
    qint16 NumeroLlave() const override;
    QString Competencia() const override;
    void PonerCompetencia(const QString& nombre) override;
    QString InpTxt() const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearMenu();
    void Conectar();
    LugaresDibujados Lugares() const;
    PosicionLlave Elegido() const;
    bool PresionarLugar(PosicionLlave lugar, QMouseEvent* raton);
    void Soltar(PosicionLlave origen, PosicionLlave destino);
    void Puesto(bool primero);
    void Eliminar();
    void Reconstruir();
    void Reubicar();
    // Entry or import; the scoreboard's Cancelar is set last, whatever happened.
    void Ingresar(const AbridorDialogo& abrir, qint16 cancelar);
    void AceptarNombre();
    // Shows how an edit ended and redraws when rows may have changed.
    void Responder(const ResultadoEdicion& resultado);
    // A Yes/No question; Enter answers porDefecto.
    bool Preguntar(const char* clave, Icono icono, Respuesta porDefecto = Respuesta::Si);
    QString Generico(const char* clave) const;
    QString Texto(const char* etiqueta, const char* porDefecto) const;

    frmllave& tablero_;
    EntornoVentanas entorno_;
    EdicionLlave edicion_;
    ArrastreLugares* arrastre_ = nullptr;
};

} // namespace zeplar
