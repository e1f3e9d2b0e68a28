#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace zeplar {

class BaseDatos;

// Which forms a draw offers for a grade.
enum class RangoFormas : qint16 {
    Todas = 0,     // the forms of every grade up to the chosen one
    Categoria = 1, // the forms of the chosen grade
    Anterior = 2,  // the chosen grade's and one form of the grade before it
};

// A form of the catalogue (table formas).
struct Forma {
    qint16 codigo = 0;
    QString nombre;
    bool operator==(const Forma&) const = default;
};

// The draw of the form an area's competitors perform, and the catalogue's
// renaming, without a window. The area remembers its last grade and range in
// movtemp, with the area number in the place of the station. Every value is
// bound; a failing statement throws ErrorBase.
class SorteoFormas {
public:
    static constexpr qint16 kGraduacionPorDefecto = 11;
    static constexpr int kLargoNombre = 20; // fornom's characters

    SorteoFormas(BaseDatos& base, qint16 area) : base_(base), area_(area) {}

    qint16 Area() const { return area_; }

    qint16 GraduacionRecordada() const;
    void RecordarGraduacion(qint16 graduacion);
    // A stored range that is not 0, 1 or 2 reads as all forms.
    RangoFormas RangoRecordado() const;
    void RecordarRango(RangoFormas rango);

    // The forms the list offers for the grade, in code order. In the range with
    // the previous grade the first one is that grade's form (the last one in code
    // order; code 0 and no name when it has none).
    QList<Forma> Entradas(qint16 graduacion, RangoFormas rango) const;
    // A form at random among those of the range, leaving out the codes given
    // (the previous grade's form included); none when no form is left.
    std::optional<Forma> Sortear(qint16 graduacion, RangoFormas rango, const QList<qint16>& excluidas) const;

    // Renames a form. False and nothing written for a blank name or one longer
    // than its column.
    bool Renombrar(qint16 codigo, const QString& nombre);

    // The area's current form (arefde; 1 when the area has no row).
    qint16 FormaActual() const;
    // Makes the form the area's current one.
    void GuardarForma(qint16 codigo);

private:
    // The previous grade's form: the last one of grade g - 1 in code order.
    std::optional<Forma> FormaAnterior(qint16 graduacion) const;

    BaseDatos& base_;
    qint16 area_;
};

} // namespace zeplar
