/*
 * Writes the manual category of a typed or imported bracket and the rows of its typed competitors.
 * Tabla picks the category table from the type, so every method writes nothing, or returns 0 or
 * false, for a type other than "C" or "F". CodigoCategoria looks the category up by the bracket
 * number. CrearCategoria and AgregarCompetidor consult it first, so neither writes a category once
 * one is found. AgregarCompetidor puts the category and the row in one transaction.
 */
#include "brackets/LlaveManual.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Transaccion.h"

#include <limits>

namespace zeplar {

namespace {

// The columns of one category table.
struct TablaCategorias {
    const char* tabla;
    const char* codigo;
    const char* cantidad;
    const char* insercion; // every column, the code first
    // The width that CrearCategoria cuts the category's name to.
    int largoNombre;
};

// The insertion binds three values: the code, the number of competitors and the name. The other
// columns are the fixed values of a manual category.
const TablaCategorias kLucha{"maecdc", "cdccod", "cdcsum",
                             "INSERT INTO maecdc (cdccod, cdcsex, cdcgr1, cdcgr2, cdced1, cdced2, cdcpe1, cdcpe2, "
                             "cdcpro, cdcgrp, cdcsum, cdcnom) VALUES (?, 'LLAVE MANUAL', 1, 16, 0, 99, 0, 999, 'N', 0, "
                             "?, ?)",
                             100};
// Forms categories have no weight columns, and their name is cut to 80 characters instead of 100.
const TablaCategorias kFormas{"maecdf", "cdfcod", "cdfsum",
                              "INSERT INTO maecdf (cdfcod, cdfsex, cdfgr1, cdfgr2, cdfed1, cdfed2, cdfpro, cdfgrp, "
                              "cdfsum, cdfnom) VALUES (?, 'LLAVE MANUAL', 1, 16, 0, 99, 'N', 0, ?, ?)",
                              80};

// Any other type gives null, and every caller then writes nothing.
const TablaCategorias* Tabla(const QString& tcom)
{
    if (tcom == QLatin1String("C"))
        return &kLucha;
    if (tcom == QLatin1String("F"))
        return &kFormas;
    return nullptr;
}

qint16 Cantidad(qint32 competidores)
{
    // A negative count, or one beyond qint16, is stored as 0. For example 40000 gives 0 and 12
    // gives 12.
    return competidores >= 0 && competidores <= std::numeric_limits<qint16>::max() ? qint16(competidores) : 0;
}

} // namespace

QString NombreCompetidor(const QString& texto)
{
    // Trims first, then cuts. "  Ana  " gives "Ana", and a 60-character name keeps its first 50
    // characters.
    return texto.trimmed().left(kLargoNombreCompetidor);
}

LlaveManual::LlaveManual(BaseDatos& base, const QString& tcom, qint16 llave) : base_(base), tcom_(tcom), llave_(llave)
{
}

qint32 LlaveManual::CodigoCategoria() const
{
    const TablaCategorias* tabla = Tabla(tcom_);
    if (!tabla)
        return 0;
    const QString codigo = QLatin1String(tabla->codigo);
    // The row is matched on its own code column, so a found category returns the bracket number
    // itself; without a row the result is 0.
    return BuscarValor(base_, codigo, QLatin1String(tabla->tabla), codigo + QStringLiteral(" = ?"), 0, {llave_}).toInt();
}

bool LlaveManual::CrearCategoria(const QString& nombre, qint32 competidores)
{
    const TablaCategorias* tabla = Tabla(tcom_);
    // A bracket that already has its category is refused, so a second call writes nothing and
    // returns false.
    if (!tabla || CodigoCategoria() != 0)
        return false;
    // An empty name is written as an empty text, not as a missing value.
    const QString escrito = nombre.isNull() ? QStringLiteral("") : nombre.left(tabla->largoNombre);
    // The bound values follow the insertion's placeholders in order: bracket number, count, name.
    base_.Ejecutar(base_.dialecto().InsertarConClave(QLatin1String(tabla->tabla), QLatin1String(tabla->insercion)),
                   {llave_, Cantidad(competidores), escrito});
    return true;
}

void LlaveManual::ActualizarCompetidores(qint32 competidores)
{
    const TablaCategorias* tabla = Tabla(tcom_);
    if (!tabla)
        return;
    // Table and column names come from the fixed TablaCategorias, and only values are bound.
    // Without a category row nothing changes.
    base_.Ejecutar(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                       .arg(QLatin1String(tabla->tabla), QLatin1String(tabla->cantidad), QLatin1String(tabla->codigo)),
                   {Cantidad(competidores), llave_});
}

bool LlaveManual::AgregarCompetidor(qint16 grupo, const QString& categoria, const QString& nombre)
{
    const QString competidor = NombreCompetidor(nombre);
    // The check uses the trimmed and cut name, so " Ana " and "Ana" count as the same competitor.
    // It runs before the transaction opens, and a duplicate returns before anything is written.
    const bool repetido = BuscarValor(base_, QStringLiteral("count(*)"), QStringLiteral("movdll"),
                                      QStringLiteral("dlltco = ? AND dllnum = ? AND dllgrp = ? AND dllnom = ?"),
                                      0, {tcom_, llave_, grupo, competidor})
                              .toInt()
                          > 0;
    if (repetido)
        return false;
    // Confirmed only after both statements ran.
    Transaccion transaccion(base_);
    // The code is read before the category is created, so the first competitor of a new bracket
    // stores 0 as its category code.
    const qint32 codigo = CodigoCategoria();
    if (codigo == 0)
        CrearCategoria(categoria, 0);
    // dllins 1 is stage 1, and dllord 0 means the row has no place yet.
    base_.Ejecutar(QStringLiteral("INSERT INTO movdll (dlltco, dllnum, dllgrp, dllord, dllsoc, dllnom, dllins, dlltip, "
                                  "dlltpa) VALUES (?, ?, ?, 0, ?, ?, 1, 1, 'M')"),
                   {tcom_, llave_, grupo, codigo, competidor});
    transaccion.Confirmar();
    return true;
}

} // namespace zeplar
