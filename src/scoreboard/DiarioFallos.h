#pragma once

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
    // Makes the journal table under the name given.
    using CreadorTabla = std::function<void(const QString& nombre)>;
    // Inside the transaction that gave every area's rows to their records:
    // where the engine's table changes belong to it, the table is made anew
    // at once, and a phone's insert waits for the transaction's end to go
    // into the new one. Elsewhere the rows the transaction's reads find (those
    // the records took) are deleted by their keys, and true tells the caller
    // to put a new table in place once it committed (PonerTablaNueva).
    bool RehacerTabla(const CreadorTabla& crear);
    // The new table is made under a side name and takes the old one's place
    // in one step, which a phone's insert waits for; the rows the old one got
    // since the transaction read it are carried over to it (with keys of the
    // new table), and the old one is dropped. A failure midway leaves those
    // rows in the old one, set aside: the next PonerTablaNueva carries them
    // over first. Throws ErrorBase.
    void PonerTablaNueva(const CreadorTabla& crear);

    // The area's rows whose key is above the given one, in key order.
    QList<FilaFallo> Leer(qint16 area, qint32 desde = 0);
    // The same, with the area's rows of two keys at or below it (0 for none)
    // first, in the same reading: whether they are still there.
    QList<FilaFallo> Leer(qint16 area, qint32 desde, qint32 testigo1, qint32 testigo2);

private:
    BaseDatos& base_;
};

} // namespace zeplar
