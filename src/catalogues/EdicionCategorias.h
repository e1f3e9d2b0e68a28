#pragma once

#include <QtCore/QString>
#include <optional>

namespace zeplar {

class BaseDatos;

enum class TipoCategoria { Lucha, Formas };

// One category as its editor holds it. Pro, Grp and Suma (cdcpro, cdcgrp,
// cdcsum or their forms twins) have no field: a modified category carries its
// loaded values back, a new one gets "N", 0 and 0.
struct Categoria {
    qint32 codigo = 0;
    QString sexo;     // the text chosen, not its code
    qint32 grado1 = 0;
    qint32 grado2 = 0;
    qint32 edad1 = 0;
    qint32 edad2 = 0;
    double peso1 = 0; // sparring only
    double peso2 = 0;
    QString nombre;
    QString Pro = QStringLiteral("N");
    qint32 Grp = 0;
    qint32 Suma = 0;
};

// Loads and saves the categories of one table (maecdc or maecdf), every value
// bound. A new category is inserted and takes the code its auto-number gives;
// a modified one is written over the code it was loaded from. Failing
// statements throw ErrorBase.
class EdicionCategorias {
public:
    EdicionCategorias(BaseDatos& base, TipoCategoria tipo) : base_(base), tipo_(tipo) {}

    TipoCategoria Tipo() const { return tipo_; }
    // The highest code plus 1; 1 for an empty table. Only a proposal: the code a
    // new row takes is its auto-number's.
    qint32 ProximoCodigo();
    std::optional<Categoria> Cargar(qint32 codigo);
    // Inserts a new category with "N", 0 and 0; answers its code.
    qint32 Agregar(const Categoria& categoria);
    // Writes the category over the row of its code; false, writing nothing, when
    // that row is gone (deleted at another station meanwhile).
    bool Modificar(const Categoria& categoria);

private:
    QString Tabla() const;
    QString Prefijo() const;

    BaseDatos& base_;
    TipoCategoria tipo_;
};

} // namespace zeplar
