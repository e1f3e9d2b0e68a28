#pragma once

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtSql/QSqlRecord>

#include <optional>

namespace zeplar {

class BaseDatos;
class FuenteTextos;

// The area the station operates, read only: its parare, 1 when the station
// has no row or the area is unset or 0. Throws ErrorBase.
qint16 AreaDeEstacion(BaseDatos& base, qint16 estacion);

// An official of an area: the id (the key of a judge's phone registration)
// and the name.
struct Autoridad {
    QString id;
    QString nombre;
    bool operator==(const Autoridad&) const = default;
};
// President, referee, then the judges in order of position.
using Autoridades = QList<Autoridad>;
constexpr int kPrimerJuez = 2;

// What the station's row of maeparusu gives the settings windows.
struct FilaEstacion {
    bool existe = false;
    qint16 area = 1; // its parare; an unset or 0 area is 1
    QSqlRecord fila;
};

// The default officials of an area: in area 1 the president "<president> 1"
// with id 9, the referee "<referee> 1" with id 8 and judge k "<judge> k" with
// id k; in area n above 1 the ids are n followed by 9, 8 and k, and the
// numbers in the names are n, n and n followed by k. None below area 1.
std::optional<Autoridades> AutoridadesPorDefecto(int area, int jueces, const QString& presidente,
                                                 const QString& arbitro, const QString& juez);

// A stored whole number: 0 for a null or a value that is no number.
qint32 EnteroGuardado(const QVariant& valor);
// The judges' count of a list that offers two: a stored count up to the
// smaller one gives the smaller, any larger count the larger.
qint32 JuecesPermitidos(qint32 guardado, qint32 menor, qint32 mayor);

// What both area settings windows do alike on the station's row, the area's
// row and the judges' registrations. Every value is bound; each failing
// statement throws ErrorBase.
class EdicionArea {
public:
    EdicionArea(BaseDatos& base, const FuenteTextos& textos, qint16 estacion)
        : base_(base), textos_(textos), estacion_(estacion)
    {
    }
    virtual ~EdicionArea() = default;

    // The station's row and its area; an area of 0 (or below) becomes 1 and
    // the row is rewritten so.
    FilaEstacion LeerEstacion();
    // The area's row; an area without one first gets its default row. None
    // when there is still no row.
    std::optional<QSqlRecord> LeerArea(qint16 area);
    // The station now operates that area (a station without a row changes nothing).
    void CambiarArea(qint16 area);
    // The judges' security flag of the area, written at once.
    void GrabarSeguridad(qint16 area, bool seguridad);
    // The judge's phone registration, removed at once.
    void BorrarJuez(const QString& id);
    // The default officials of the area, with the registrations of their
    // judges removed at once (all or none); the officials as they were when
    // the area has none.
    Autoridades ResetearAutoridades(qint16 area, const Autoridades& actuales);

protected:
    // How the window names its default officials, and how many judges it has.
    struct PalabrasAutoridades {
        QString presidente;
        QString arbitro;
        QString juez;
    };
    virtual PalabrasAutoridades Palabras() const = 0;
    virtual int Jueces() const = 0;

    // The officials stored in the row: president, referee and that many judges.
    static Autoridades LeerAutoridades(const QSqlRecord& fila, int jueces);
    // The officials' columns and values, in table order.
    static QList<QPair<QString, QVariant>> ColumnasAutoridades(const Autoridades& autoridades);
    // One UPDATE of the area's row with the columns in the order given.
    void ActualizarArea(qint16 area, const QList<QPair<QString, QVariant>>& columnas);
    // One column of the station's row.
    void ActualizarEstacion(const QString& columna, const QVariant& valor);
    // Each judge with an id gets its registration rewritten with its own
    // position, the area and its name.
    void ReescribirRegistros(const Autoridades& autoridades, qint16 area);

    BaseDatos& base_;
    const FuenteTextos& textos_;
    qint16 estacion_;
};

} // namespace zeplar
