#pragma once

#include "common/Dialecto.h"

namespace zeplar {

// "Sql Server 2008" and "Sql Server 2000", reached through ODBC and FreeTDS.
class DialectoSqlServer : public Dialecto {
public:
    enum class Version { V2008, V2000 };
    explicit DialectoSqlServer(Version version) : version_(version) {}

    Version version() const { return version_; }
    QString Motor() const override;
    QString Controlador() const override { return QStringLiteral("QODBC"); }
    void Conectar(BaseDatos& base, const DatosConexion& datos) const override;
    // The ODBC connection text of the configured driver. The 2000 route logs in
    // as the configured system user, whatever the data name.
    QString NombreConexion(const DatosConexion& datos) const override;
    QString TraerAutoincremento() const override { return QStringLiteral("IDENTITY"); }
    bool ExisteTabla(BaseDatos& base, const QString& tabla) const override;
    bool ExisteIndice(BaseDatos& base, const QString& tabla, const QString& indice) const override;
    bool ExisteColumna(BaseDatos& base, const QString& tabla, const QString& columna) const override;
    QString NombreCompleto(const QString& apellido, const QString& nombres) const override;
    QString CitarIdentificador(const QString& nombre) const override;
    QString RenombrarTabla(const QString& tabla, const QString& nuevoNombre) const override;
    QString OrdenAleatorio() const override { return QStringLiteral("NEWID()"); }
    QString SegundosAhora() const override { return QStringLiteral("DATEDIFF(second, '19700101', GETUTCDATE())"); }
    // 2008: within the 2,100 values one request binds and the 1,000 rows of
    // one VALUES list; 2000: one row.
    qsizetype FilasPorSentencia(qsizetype columnas) const override;
    QString MarcarPunto(const QString& nombre) const override { return QStringLiteral("SAVE TRANSACTION ") + nombre; }
    QStringList VolverAlPunto(const QString& nombre) const override
    {
        return {QStringLiteral("ROLLBACK TRANSACTION ") + nombre};
    }
    QString LiberarPunto(const QString&) const override { return {}; }
    // An application lock owned by the transaction, which lets it go as it ends.
    Exclusiva TransaccionExclusiva() const override;
    QString CrearBaseSiFalta(const QString& nombre) const override;
    // Between IDENTITY_INSERT ON and OFF, in one batch.
    QString InsertarConClave(const QString& tabla, const QString& insercion) const override;
    // Other users are sent away first: a database in use cannot be dropped.
    QStringList BorrarBase(const QString& nombre) const override;
    ClaseFallo Clasificar(const QSqlError& error) const override;

    // DSN-less ODBC connection text; every value is braced so that a ";" in a
    // password cannot add options of its own.
    static QString TextoConexion(const QString& controlador, const QString& servidor, const QString& base,
                                 const QString& usuario, const QString& clave);

private:
    Version version_;
};

} // namespace zeplar
