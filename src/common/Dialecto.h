#pragma once

#include "common/ErrorBase.h"

#include <QtCore/QString>
#include <memory>

class QSqlDatabase;

namespace zeplar {

class BaseDatos;
struct DatosConexion;

// What one database engine says differently. One subclass per engine; nothing
// outside these classes looks at the engine's name.
class Dialecto {
public:
    virtual ~Dialecto() = default;

    // The dialect of an engine name as the settings write it ("Access", "MySql",
    // "Sql Server 2008", "Sql Server 2000"); letter case is ignored, and an
    // unknown name is a SQL Server, as the settings window has always read it.
    static std::unique_ptr<Dialecto> Para(const QString& motor);

    virtual QString Motor() const = 0;
    virtual QString Controlador() const = 0; // the QtSql driver

    // Opens the database through the routine of this engine.
    virtual void Conectar(BaseDatos& base, const DatosConexion& datos) const = 0;

    // The keyword written into an auto-number key column.
    virtual QString TraerAutoincremento() const = 0;
    // The CREATE TABLE statement as this engine must receive it.
    virtual QString AdaptarCreacion(const QString& sentencia) const;

    virtual bool ExisteTabla(BaseDatos& base, const QString& tabla) const = 0;
    // The full name of a member, surname, one blank and given names, as this
    // engine joins texts.
    virtual QString NombreCompleto(const QString& apellido, const QString& nombres) const = 0;
    virtual QString CitarIdentificador(const QString& nombre) const = 0;
    // True for a table the engine keeps for itself, not one of the program's.
    virtual bool EsTablaDelMotor(const QString&) const { return false; }
    // The characters a text column holds, from the length the driver reports.
    virtual int LargoDeTexto(int largoInformado) const { return largoInformado; }
    virtual QString OrdenAleatorio() const = 0;
    // Statement that creates the database when the server lacks it (empty when
    // the engine has no such statement).
    virtual QString CrearBaseSiFalta(const QString& nombre) const;
    // An INSERT that writes the value of the table's auto-number key itself, as
    // this engine must receive it (the table's name comes from the program).
    virtual QString InsertarConClave(const QString& tabla, const QString& insercion) const;

    virtual ClaseFallo Clasificar(const QSqlError& error) const = 0;

    // True for names made only of letters, digits and underscores: the only
    // table, column and database names the program puts into a statement.
    static bool EsIdentificador(const QString& nombre);

protected:
    // Auto-number keys declared smallint become int: a 16-bit key runs out of
    // numbers on a busy day.
    static QString EnsancharClaves(const QString& sentencia, const QString& palabraClave);
};

} // namespace zeplar
