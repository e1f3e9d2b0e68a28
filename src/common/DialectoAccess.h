#pragma once

#include "common/Dialecto.h"

namespace zeplar {

// "Access": the embedded single-file database, an SQLite file.
class DialectoAccess : public Dialecto {
public:
    QString Motor() const override { return QStringLiteral("Access"); }
    QString Controlador() const override { return QStringLiteral("QSQLITE"); }
    void Conectar(BaseDatos& base, const DatosConexion& datos) const override;
    bool BaseEnArchivo() const override { return true; }
    QString TraerAutoincremento() const override { return QStringLiteral("AUTOINCREMENT"); }
    QString AdaptarCreacion(const QString& sentencia) const override;
    bool ExisteTabla(BaseDatos& base, const QString& tabla) const override;
    QString NombreCompleto(const QString& apellido, const QString& nombres) const override;
    QString CitarIdentificador(const QString& nombre) const override;
    bool EsTablaDelMotor(const QString& tabla) const override;
    QString OrdenAleatorio() const override { return QStringLiteral("RANDOM()"); }
    // The file's write lock, taken as the transaction starts: a second writer
    // waits for it (the driver's busy wait) before it reads anything.
    Exclusiva TransaccionExclusiva() const override { return {{}, QStringLiteral("BEGIN IMMEDIATE"), {}, {}}; }
    ClaseFallo Clasificar(const QSqlError& error) const override;
    // One prepared row, bound and stepped for each row through SQLite's own
    // interface, as its shell's import does; each value bound as Qt's driver
    // binds it.
    bool InsertarEnBloque(BaseDatos& base, const QString& tabla, const QStringList& columnas,
                          const QList<QVariantList>& filas) const override;

    // The rewrite a creation statement has always received for this engine:
    // lower case, the key column reduced to its name, the keyword and primary
    // key, "bigint" as "long" and "password" as "password1".
    static QString AdaptarSqlAccess(const QString& sentencia);
};

} // namespace zeplar
