#pragma once

#include "ui/Unidades.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <array>

namespace zeplar {

class BaseDatos;

// The stage columns of a bracket board: Col1 to Col5 hold 32, 16, 8, 4 and 2
// places (stages 1 to 5); the winner's place ColFin is stage 6.
constexpr int kColumnasLlave = 5;
constexpr std::array<int, kColumnasLlave> kLugaresColumna{32, 16, 8, 4, 2};
constexpr qint16 kEtapaCampeon = 6;
constexpr qint16 kEtapaTercero = 7;

// The index (0 to 4) of the first column in play for the size drawn (sbase):
// Col2 for 16, Col3 for 8, Col4 for 4, Col5 for 2; Col1 for any other.
int PrimeraColumnaEnJuego(qint16 sbase);

// One place of the board: what its button shows.
struct LugarLlave {
    QString texto;      // the name, and " (" school ")" when the school is known
    QString nombre;     // the stored name the edits find the row by
    QString instructor; // the tool tip
    ColorBgr color = 0;  // text colour: red for an even index, blue for an odd one

    // A place of blanks only counts as empty for a click.
    bool Vacio() const { return texto.trimmed().isEmpty(); }
};

// How a board shows its places: the operator's board adds the school's
// abbreviation to a name and leaves the tool tip of an unknown instructor
// empty; the public board shows the stored name and "?" for him.
struct OpcionesModelo {
    bool conEscuela = true;
    QString instructorDesconocido;
};

// The bracket board's model: one bracket (type, number, group) read from its
// rows, as the board and the extended board draw it. Nothing is kept between
// drawings: DibujarLlave reads everything again. A failing statement throws
// ErrorBase; the model is then left as it was before the drawing.
class ModeloLlave {
public:
    // unidadPeso: the station's weight unit, for the description of a
    // sparring category without a name.
    ModeloLlave(BaseDatos& base, const QString& tcom, qint16 llave, qint16 grupo, const QString& unidadPeso = {},
                const OpcionesModelo& opciones = {});

    const QString& tcom() const { return tcom_; }
    qint16 Llave() const { return llave_; }
    qint16 Grupo() const { return grupo_; }

    // Recounts the competitors, sizes the board and fills every place and the
    // podium again from the bracket rows.
    void DibujarLlave();
    // The category's name (or its description when it has none) into
    // Competencia; empty when the bracket number has no category.
    void TraerDatosLlave();
    // True when some competitor stands in more than one stage.
    bool ChequearCompetenciaIniciada();
    // Of the competitor's first registration (by its key): the instructor's
    // surname and names, and the abbreviation of the instructor's school.
    QString Traer_Instructor(const QString& nombre);
    QString Traer_Escuela(const QString& nombre);

    // The columns in play for the size drawn: the index (0 to 4) of the first
    // one; a bracket of 32, of more or of none uses all five.
    int PrimeraColumna() const { return PrimeraColumnaEnJuego(sbase); }
    bool ColumnaVisible(int columna) const { return columna >= PrimeraColumna(); }

    // What was drawn.
    std::array<QList<LugarLlave>, kColumnasLlave> Col;
    LugarLlave ColFin;
    QString Primero, Segundo, Tercero, Cuarto;
    QString Competencia;
    qint32 Comp = 0;
    qint16 Bas = 0;
    // The size drawn when it is 2, 4, 8 or 16; 0 otherwise.
    qint16 sbase = 0;
    // The stage of the last row drawn (the highest present), 0 without any.
    qint16 Instancia = 0;

private:
    struct Escuela {
        QString abreviatura;
        QString instructor;
    };
    Escuela Registro(const QString& nombre);

    BaseDatos& base_;
    QString tcom_;
    qint16 llave_;
    qint16 grupo_;
    QString unidadPeso_;
    OpcionesModelo opciones_;
    QHash<QString, Escuela> escuelas_; // of one drawing
};

} // namespace zeplar
