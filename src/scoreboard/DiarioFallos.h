#pragma once

#include "common/ErrorBase.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>

namespace zeplar {

class BaseDatos;

// The operations of the scoreboards' journal rows.
namespace operacion {
inline const QString sumar = QStringLiteral("sumar");             // a judge's points for a colour
inline const QString restar = QStringLiteral("restar");           // the same, taken back
inline const QString advertencia = QStringLiteral("advertencia"); // a side's warnings
inline const QString punto = QStringLiteral("punto");             // a side's penalty points
inline const QString aviso = QStringLiteral("aviso");             // a judge calls for attention
inline const QString mensaje = QStringLiteral("mensaje");         // a note to one judge's device
// A forms judge's score change at level 1, 2 or 3.
inline const QString nivel1 = QStringLiteral("nivel1");
inline const QString nivel2 = QStringLiteral("nivel2");
inline const QString nivel3 = QStringLiteral("nivel3");
} // namespace operacion

// One row of the judge-input journal (table fallos). Colour and points are kept
// as stored: the sparring scoreboard counts them as whole numbers, the forms
// scoreboard as decimals.
struct FilaFallo {
    QString operacion;
    QString juez;
    qint16 area = 0;
    qint16 round = 0;
    QVariant color;
    QVariant puntos;
    qint32 registro = 0; // the row's key; 0 for a row not written yet
};

// One judge's rows of one colour of an area: of every round (0) or of the round given.
struct BorradoJuez {
    QString juez;
    qint16 color = 0;
    qint16 round = 0;
};

// A setting stored under an area's number among the stations' settings
// (movtemp): what a competitor has left of medical time.
struct AjusteArea {
    QString clave;
    QString valor;
};

// What one input does to an area's journal, as one piece: the deletions first
// (rows by their keys, a judge's rows of a colour), then the rows (a judge's
// vote rewritten, a colour reset, a confirmed point's rows taken away), then
// the area's settings it stores (the medical time a competitor has left), so
// that they wait, are kept and go in as the station's other inputs do.
struct AsientoDiario {
    qint16 area = 0;
    QList<BorradoJuez> borrados;
    QList<FilaFallo> filas;
    QList<qint32> claves{}; // rows deleted by their keys
    QList<AjusteArea> ajustes{};

    bool Borra() const { return !claves.isEmpty() || !borrados.isEmpty(); }
};

// The new journal table could not take the old one's place
// (DiarioFallos::PonerTablaNueva): another connection held the old one past
// the swap's wait, or the database refused the swap otherwise, and the old
// table stays with every row, what was made beside it gone; or the
// connection was lost as the swap ran, which may have gone through.
class ErrorTablaNoPuesta : public ErrorBase {
public:
    enum class Motivo { EnUso, Rehusado, Incierto };
    ErrorTablaNoPuesta(const ErrorBase& error, Motivo motivo) : ErrorBase(error), motivo_(motivo) {}
    Motivo motivo() const { return motivo_; }

private:
    Motivo motivo_;
};

// The judge-input journal of every area, shared by both scoreboards and by the
// judges' phones, which insert rows of their own. Every statement binds its
// values; a failing one throws ErrorBase.
class DiarioFallos {
public:
    explicit DiarioFallos(BaseDatos& base) : base_(base) {}

    // Writes the row; returns its key.
    qint32 Registrar(const FilaFallo& fila);

    // Deletes every row of the area.
    void BorrarArea(qint16 area);
    // Deletes the area's judges' points ("sumar" and "restar" rows).
    void BorrarPuntosJueces(qint16 area);
    // Deletes every row of one colour of the area.
    void BorrarColor(qint16 area, qint16 color);
    // Deletes the area's alerts ("aviso" rows).
    void BorrarAvisos(qint16 area);
    // Deletes one judge's rows of one colour of the area: of every round, or of
    // the round given.
    void BorrarJuezColor(qint16 area, const QString& juez, qint16 color, qint16 round = 0);

    // The deletions, then the rows, then the area's settings, then what else
    // the caller writes with them (ademas), in one transaction, committed
    // right after ademas.
    void Asentar(const AsientoDiario& asiento, const std::function<void()>& ademas = {});
    // Replaces all rows of one judge and colour of the area with the given row, in
    // one transaction.
    void ReemplazarJuezColor(qint16 area, const QString& juez, qint16 color, const FilaFallo& fila);

    // ---- The table made anew (MotorMarcador::RehacerDiario) ----
    // The journal of a bout under way goes on through it: its rows go into
    // the new table under their own keys, so that every board's reading of it
    // finds the rows it read before, and a row a phone sends meanwhile is
    // never lost. Three steps:
    // Makes the journal table under the name given.
    using CreadorTabla = std::function<void(const QString& nombre)>;
    // Before the transaction: what a change that failed midway left is
    // finished first; where the engine commits table changes at once, the new
    // table is made under a side name, its own keys to come above every key
    // the old one gave or gives until the swap, with the table that notes the
    // keys read. Throws ErrorBase.
    void PrepararTablaNueva(const CreadorTabla& crear);
    // Inside the transaction that let the other areas' journals go: the rows
    // of the areas kept go into the new table under their keys. Where the
    // engine's table changes belong to the transaction, the table is made
    // anew here, and a phone's insert waits for the commit to go into it;
    // elsewhere every key the transaction's reading finds is noted, so that
    // the rows sent since can be told from those. Throws ErrorBase.
    void RehacerTabla(const CreadorTabla& crear, const QList<qint16>& conservadas);
    // Once committed, where the engine commits table changes at once: the new
    // table takes the old one's place in one step, which a phone's insert
    // waits for, and which waits kEsperaSustitucion at most for another
    // connection that holds the old table; the rows the old one got since
    // the reading are carried over under their keys, and the old one is
    // dropped. A row another connection deleted from the old table since the
    // reading goes from the new one, before the swap and again as the rows
    // are carried over. A swap that cannot be made throws
    // ErrorTablaNoPuesta. A failure after the swap leaves the rows to carry
    // in the old table, set aside, until TerminarTablaNueva; it throws
    // ErrorBase.
    void PonerTablaNueva();
    // Carries over what a swap that failed midway set aside, each row once,
    // and drops what that change left; nothing when it left nothing (one
    // statement kept prepared asks). Run when a scoreboard opens, before any
    // step empties or writes an area's journal anew (a new bout prepared, a
    // round's start, a continuation) and before the next table made anew,
    // and at the beats of the board whose swap failed; never inside a
    // transaction, which a table change would commit (inside one it does
    // nothing). Throws ErrorBase, never taking a failed check for an absent
    // table.
    void TerminarTablaNueva();
    // How long the swap waits for another connection that holds the old
    // table: below the longest a statement of a running bout waits
    // (CorteConsultas::kEsperaServidorOcupado), so that it fails with the
    // connection kept.
    static constexpr int kEsperaSustitucion = 1; // seconds

    // The area's rows whose key is above the given one, in key order.
    QList<FilaFallo> Leer(qint16 area, qint32 desde = 0);
    // The same, with the area's rows of two keys at or below it (0 for none)
    // first, in the same reading: whether they are still there.
    QList<FilaFallo> Leer(qint16 area, qint32 desde, qint32 testigo1, qint32 testigo2);

private:
    // The swap itself, bounded; throws ErrorTablaNoPuesta.
    void Sustituir();
    // Carries over what the old table, set aside, holds and the new one
    // lacks, and drops it; conLeidas: the keys read were noted.
    void Traer(bool conLeidas);
    // Deletes from the table every row copied into it (a key the reading
    // noted) that is gone from origen, where another connection deleted it.
    void QuitarBorradas(const QString& tabla, const QString& origen);

    BaseDatos& base_;
    bool aparte_ = false; // the new table waits beside the old one for the swap
};

} // namespace zeplar
