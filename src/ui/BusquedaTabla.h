#pragma once

#include "ui/TablaConsulta.h"

#include <QtCore/QDate>
#include <functional>
#include <optional>

namespace zeplar {

class BaseDatos;

// What the caller of the table search hands over and gets back.
struct PeticionBusqueda {
    QString ConsultaBusqueda;          // the statement whose rows are searched
    QVariantList valores;              // its bound values
    QString ColumnasBusqueda;          // the headings, one per field, joined by ","
    qint16 ColumnaClave = 0;           // the column (from 0) whose cell is returned
    QString TituloBusqueda;            // key of the saved size, widths and chosen field
    qint16 ResultadoBusqueda = -1;     // -1 nothing chosen, 0 a row was
    QString ClaveElegida;              // the chosen row's key cell; unchanged when none was
};

// The rows of the search statement and the search over them. Every search runs
// in the program over the rows read, so the typed text is never part of a
// statement and is taken literally. A search of several terms ("a & b") keeps the
// rows that hold every term; later searches look within those rows until Limpiar.
class BusquedaTabla {
public:
    enum class Resultado {
        Vacia,    // nothing typed: no search
        ConFilas,
        SinFilas
    };

    // The width of the entry field for texts and numbers, at most this, in twips.
    static constexpr int kAnchoEntradaMaximo = 5355;

    BusquedaTabla(BaseDatos& base, qint16 estacion, PeticionBusqueda& peticion)
        : base_(base), estacion_(estacion), peticion_(peticion) {}

    // Reads the statement's rows and shows them all; throws ErrorBase.
    void Abrir();
    void Limpiar() { Abrir(); }

    const QList<TipoCampo>& Campos() const { return tabla_.campos; }
    // One per field: the given headings in order, the field's name for those missing.
    QStringList Encabezados() const;
    const QList<QVariantList>& Filas() const { return visibles_; }

    // The field saved for this search on the station (the first when none or out of range).
    int CampoGuardado() const;
    // Chooses the field to search by and saves the choice when it changed.
    void ElegirCampo(int posicion);
    int CampoElegido() const { return campo_; }
    ClaseCampo Clase() const;
    // The entry field's width in twips for the chosen field; none for dates and
    // fields of unknown size.
    std::optional<int> AnchoEntrada() const;

    // By the chosen field: a whole number equal to the typed number rounded, a real
    // number equal to it, the same date, or a text holding the typed text (letter
    // case ignored). A number field with a text that is no number keeps the search
    // as it was, and so does a date field without a date.
    Resultado Buscar(const QString& texto, const QDate& fecha = {});

    // The key cell of a shown row; none when it is blank (the choice is refused).
    std::optional<QString> Elegir(int fila);

    // Forgets the station's temporary settings of this dialog.
    void BorrarTemporales();

private:
    using Filtro = std::function<bool(const QVariantList&)>;
    // Sets the filter of a search, or leaves it when the text gives none.
    void FiltroPara(ClaseCampo clase, int campo, const QString& texto, const QDate& fecha);
    void Filtrar();

    BaseDatos& base_;
    qint16 estacion_;
    PeticionBusqueda& peticion_;
    TablaConsulta tabla_;
    QList<QVariantList> filasBase_;
    QList<QVariantList> visibles_;
    Filtro filtro_;
    int campo_ = -1;
};

} // namespace zeplar
