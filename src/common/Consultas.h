#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace zeplar {

class BaseDatos;
class FuenteTextos;

// The small questions every window asks the database. Conditions are written
// with "?" where a value goes, and the values come in their own list.

bool ExisteTabla(BaseDatos& base, const QString& tabla);
// The text as a LIKE pattern written with ESCAPE '!' matches it literally: its
// "%", "_", "[" and "!" are no wildcards.
QString EscaparLike(const QString& texto);
// The field of the first row whose key field equals the value, as trimmed text;
// the empty text when there is none or the statement fails.
QString TraerCampo(BaseDatos& base, const QString& tabla, const QString& campo, const QString& campoClave,
                   const QVariant& valorClave);
// The field of the first row (a null when the field is null), or the default when
// no row matches; a failing statement throws ErrorBase.
QVariant BuscarValor(BaseDatos& base, const QString& campo, const QString& tabla, const QString& condicion,
                     const QVariant& porDefecto, const QVariantList& valores = {});
// Whether a row's key field equals the value; a failing statement throws ErrorBase.
bool ExisteRegistro(BaseDatos& base, const QString& tabla, const QString& campoClave, const QVariant& valorClave);
void ActualizarCampo(BaseDatos& base, const QString& campo, const QString& tabla, const QString& condicion,
                     const QVariant& valor, const QVariantList& valoresCondicion = {});
// Deletes the rows that meet the condition by their keys (the key field
// named), a few at a time, after a plain read of the keys. A delete over a
// range of rows locks, on a server, the gaps between them and the rows next to
// them: another station's row written or deleted meanwhile would wait on it or
// be refused as a deadlock; a row found by its key locks only itself. A
// failing statement throws ErrorBase.
void BorrarPorClaves(BaseDatos& base, const QString& tabla, const QString& campoClave, const QString& condicion,
                     const QVariantList& valores);
// The same for the keys already read.
void BorrarClaves(BaseDatos& base, const QString& tabla, const QString& campoClave, const QVariantList& claves);
QString TraerAutoincremento(const BaseDatos& base);

// The language keys (section "Generic") that name the competition types, in
// the order of their codes from 1: forms, sparring, half sparring, point
// sparring. Table creation names the types by them.
const QStringList& ClavesTiposCompetencia();
// The stored name of the competition type; empty when it has none.
QString TraerTipoCompetencia(BaseDatos& base, qint16 codigo);
// The name of a stored competition type in the interface language (the stored
// name was written in the language of the day the tables were made); a type
// without a key keeps its stored name, one without a row is empty.
QString NombreTipoCompetencia(BaseDatos& base, const FuenteTextos& textos, qint16 codigo);
// Bout records of one competition type (at most 32767).
qint16 ContarCombatesPorTipo(BaseDatos& base, qint16 tipo);
// The highest bout record number, 0 when there is none.
qint32 UltimoCombate(BaseDatos& base);
// By the full name, surname, one blank and given names.
qint16 TraerGraduacion(BaseDatos& base, const QString& nombreCompleto);
qint32 TraerRegistroMiembro(BaseDatos& base, const QString& nombreCompleto);
QString TraerTablaInscripciones();
// The name of a field type by its number ("Integer", "Long", "String", ...).
QString TraerNombreTipo(int codigoTipo);

} // namespace zeplar
