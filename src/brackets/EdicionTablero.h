#pragma once

#include "app/EntornoVentanas.h"
#include "brackets/EdicionLlave.h"
#include "brackets/LlamadorIngreso.h"
#include "common/Mensajero.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPoint>

#include <functional>

class QAction;
class QDropEvent;
class QMenu;
class QMimeData;
class QMouseEvent;

namespace zeplar {

class frmllave;

// The bracket board's hand corrections wired to its controls: presses and
// drags of the places, the place menu, right presses on the bracket number
// (rebuild) and the group (re-place), the entry and import commands and the
// competition-name frame. Each gesture runs one EdicionLlave edit, answers it
// (beep, message) and redraws the board from the database.
class EdicionTablero : public QObject, public LlamadorIngreso {
    Q_OBJECT
public:
    // The format of a dragged place: "column;index".
    static const QString kFormatoLugar;

    EdicionTablero(frmllave& tablero, const EntornoVentanas& entorno);

    // What a drag of a place carries.
    static QMimeData* DatosArrastre(PosicionLlave lugar);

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
    void Arrastrar(PosicionLlave lugar, QWidget* boton);
    void Soltar(PosicionLlave destino, QDropEvent* evento);
    void Puesto(bool primero);
    void Eliminar();
    void Reconstruir();
    void Reubicar();
    // Entry or import; the scoreboard's Cancelar is set last, whatever happened.
    void Ingresar(const AbridorDialogo& abrir, qint16 cancelar);
    void AceptarNombre();
    // Shows how an edit ended and redraws when rows may have changed.
    void Responder(const ResultadoEdicion& resultado);
    bool Preguntar(const char* clave, Icono icono);
    QString Generico(const char* clave) const;
    QString Texto(const char* etiqueta, const char* porDefecto) const;

    frmllave& tablero_;
    EntornoVentanas entorno_;
    EdicionLlave edicion_;
    QHash<QObject*, PosicionLlave> lugares_; // each place's button
    PosicionLlave arrastrable_;              // the filled place the left button pressed
    QPoint inicioArrastre_;
};

} // namespace zeplar
