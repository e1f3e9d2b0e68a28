#pragma once

#include "brackets/ListaPromedios.h"

class QSqlQuery;

namespace zeplar {

class BaseDatos;

// The database side of a forms ranking: the bracket's rows (movdll of one
// type, number and group) and the judges' scores of the forms bout records
// (movcom, comtco 1) of its number, any group, found by the competitor's name
// in either corner. Every value is bound; a failing statement throws ErrorBase,
// and the edits of several rows run in one transaction, so a failure leaves
// the tables as they were.
class DatosPromedios {
public:
    DatosPromedios(BaseDatos& base, const QString& tcom, qint32 llave, qint16 grupo)
        : base_(base), tcom_(tcom), llave_(llave), grupo_(grupo)
    {
    }

    qint32 Llave() const { return llave_; }
    qint16 Grupo() const { return grupo_; }

    // The bracket's rows by stage and order, each with the scores of its latest
    // forms bout (highest comreg) in whichever corner it stood, and that
    // bout's key; 0 without one.
    QList<FilaPromedio> Leer(int jueces);
    // The distinct names of the bracket.
    qint32 Competidores();
    // Some name stands in more than one row of the bracket.
    bool CompetenciaIniciada();
    // The forms category of the bracket number: its name, else its description;
    // empty when the number has no category.
    QString NombreCompetencia();
    // The bracket number right-aligned in three characters, "-" and the
    // category's name, as the scoreboard shows it.
    QString TextoCategoria();

    // Writes the rows in the given order: each stored row gets its name and its
    // position (dllord, from 1), and scores changed since they were read go
    // into the forms bout they were read from, the record the list showed (a
    // bout recorded or continued since keeps its own). One transaction.
    void Guardar(const QList<FilaPromedio>& filas, int jueces);
    // Every judge's score of every forms bout of the bracket number, any group, to 0.
    void LimpiarPuntajes();
    // Deletes the bracket rows of these keys (keys below 1 are skipped). One transaction.
    void BorrarFilas(const QList<qint32>& registros);
    // Deletes every forms bout of the bracket number in which one of these names
    // stood in either corner. One transaction.
    void BorrarActuaciones(const QStringList& nombres);
    // Deletes the bracket's rows and builds them again from the championship's
    // registrations; the bout records stay. One transaction.
    void Reconstruir(qint16 torneo);
    // Places the bracket's rows again; false when it has more than 32.
    bool Reubicar();

private:
    // A forms bout of a name: its key, and whether the name was red and blue
    // there; key 0 without one.
    struct Actuacion {
        qint32 registro = 0;
        bool rojo = false;
        bool azul = false;
        std::array<double, 5> rojos{};
        std::array<double, 5> azules{};
    };
    // The latest forms bout of a name.
    Actuacion UltimaActuacion(const QString& nombre);
    // The forms bout of that key, for the name; key 0 when it is gone.
    Actuacion ActuacionGuardada(qint32 registro, const QString& nombre);
    // The next row of a statement over a forms bout's key, corners and
    // scores, for the name; key 0 when there is none.
    static Actuacion LeerActuacion(QSqlQuery& fila, const QString& nombre);

    BaseDatos& base_;
    QString tcom_;
    qint32 llave_;
    qint16 grupo_;
};

// The judges of an area's forms (maeare.arekjf), as JuecesFormas reads the count.
int JuecesFormasArea(BaseDatos& base, qint16 area);

} // namespace zeplar
