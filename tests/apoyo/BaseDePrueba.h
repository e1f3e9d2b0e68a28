#pragma once

#include "apoyo/MensajeroDePrueba.h"
#include "common/BaseDatos.h"

#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtTest/QTest>

namespace zeplar::pruebas {

// The MariaDB server that scripts/test starts, from the environment; empty
// fields when the tests run without it.
DatosConexion ServidorMySql();
bool HayServidorMySql();
// A plain client connection of that name to the server of datos and the
// database named, not opened yet (a judge's phone, a look at the server).
QSqlDatabase ConexionAlServidor(const QString& nombre, const DatosConexion& datos, const QString& base);
// A database name no other test run uses.
QString NombreBaseUnico();

// Adds the column "motor" with one row per engine: "Access" and "MySql".
void AgregarMotores();

// The first column of a statement's first row; an invalid value without a row.
QVariant PrimerValor(BaseDatos& base, const QString& sql, const QVariantList& valores = {});

// Every value of a statement's rows, joined by "|" per row, a null written "null".
QStringList FilasUnidas(BaseDatos& base, const QString& sql, const QVariantList& valores = {});

// A fresh, empty database on one engine, removed again at the end of the test.
class BaseDePrueba {
public:
    explicit BaseDePrueba(const QString& motor);
    ~BaseDePrueba();

    BaseDatos& base() { return base_; }
    MensajeroDePrueba& mensajero() { return mensajero_; }
    QString carpeta() const { return carpeta_.path(); }

private:
    QTemporaryDir carpeta_;
    MensajeroDePrueba mensajero_;
    BaseDatos base_;
    QString baseMySql_;
};

} // namespace zeplar::pruebas

// Opens a fresh database on the engine of the current data row, or skips the
// row when that engine's server is not available.
#define ZEPLAR_BASE_DE_PRUEBA(variable)                                                                    \
    QFETCH(QString, motor);                                                                                \
    if (motor == QLatin1String("MySql") && !zeplar::pruebas::HayServidorMySql())                           \
        QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");         \
    zeplar::pruebas::BaseDePrueba variable(motor);                                                         \
    QVERIFY2(variable.base().BaseConectada(), "the test database did not open")
