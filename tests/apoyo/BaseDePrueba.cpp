/*
 * Support for the database tests. It reads the MariaDB server from the environment and runs
 * statements to read results back as values or text. BaseDePrueba opens a fresh database per
 * engine: an Access file in its own temporary folder, or a uniquely named MySql database that its
 * destructor drops.
 */
#include "apoyo/BaseDePrueba.h"

#include "common/DireccionServidor.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtSql/QSqlRecord>

namespace zeplar::pruebas {

DatosConexion ServidorMySql()
{
    // Unset variables give empty strings, which is how HayServidorMySql tells that no server was
    // given.
    return {QStringLiteral("MySql"), qEnvironmentVariable("ZEPLAR_PRUEBA_MYSQL_SERVIDOR"), QString(),
            qEnvironmentVariable("ZEPLAR_PRUEBA_MYSQL_USUARIO"), qEnvironmentVariable("ZEPLAR_PRUEBA_MYSQL_CLAVE")};
}

bool HayServidorMySql()
{
    return !ServidorMySql().servidor.isEmpty();
}

QSqlDatabase ConexionAlServidor(const QString& nombre, const DatosConexion& datos, const QString& base)
{
    // Only configured, not opened. The caller opens it and then owns the named connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nombre);
    const DireccionServidor direccion = SepararPuerto(datos.servidor, kPuertoMySql);
    db.setHostName(direccion.anfitrion);
    db.setPort(direccion.puerto);
    db.setUserName(datos.usuario);
    db.setPassword(datos.clave);
    db.setDatabaseName(base);
    return db;
}

QVariant PrimerValor(BaseDatos& base, const QString& sql, const QVariantList& valores)
{
    QSqlQuery fila = base.Ejecutar(sql, valores);
    return fila.next() ? fila.value(0) : QVariant();
}

QStringList FilasUnidas(BaseDatos& base, const QString& sql, const QVariantList& valores)
{
    QStringList filas;
    QSqlQuery consulta = base.Ejecutar(sql, valores);
    while (consulta.next()) {
        QStringList campos;
        for (int i = 0; i < consulta.record().count(); ++i)
            campos << (consulta.value(i).isNull() ? QStringLiteral("null") : consulta.value(i).toString());
        filas << campos.join(QLatin1Char('|'));
    }
    return filas;
}

QString NombreBaseUnico()
{
    // The process id separates concurrent runs and the counter separates databases within one run.
    // With pid 4242, the second call gives zeplar_prueba_4242_2.
    static int contador = 0;
    return QStringLiteral("zeplar_prueba_%1_%2").arg(QCoreApplication::applicationPid()).arg(++contador);
}

void AgregarMotores()
{
    QTest::addColumn<QString>("motor");
    QTest::newRow("Access") << QStringLiteral("Access");
    QTest::newRow("MySql") << QStringLiteral("MySql");
}

// mensajero_ is declared before base_, so it is already constructed when base_ takes it.
BaseDePrueba::BaseDePrueba(const QString& motor) : base_(mensajero_)
{
    // The program folder of a test run: a folder of its own, kept to the end.
    static QTemporaryDir carpetaPrograma;
    // An existing ZEPLAR_HOME is left as it is. The static folder lives until the process ends, so
    // every test shares it.
    if (qEnvironmentVariableIsEmpty("ZEPLAR_HOME"))
        qputenv("ZEPLAR_HOME", carpetaPrograma.path().toUtf8());
    if (motor == QLatin1String("MySql")) {
        DatosConexion datos = ServidorMySql();
        baseMySql_ = NombreBaseUnico();
        datos.baseDeDatos = baseMySql_;
        base_.Conectar(datos);
    } else {
        // The Access file lives in this test's temporary folder and goes away with it.
        base_.Conectar({motor, QString(), QDir(carpeta_.path()).filePath(QStringLiteral("prueba.mdb")), QString(),
                        QString()});
    }
}

BaseDePrueba::~BaseDePrueba()
{
    // Only a MySql database that connected is dropped.
    if (!baseMySql_.isEmpty() && base_.BaseConectada()) {
        try {
            // An ErrorBase thrown here is caught, so it never leaves the destructor.
            base_.Ejecutar(QStringLiteral("DROP DATABASE ") + baseMySql_);
        } catch (const ErrorBase&) {
            // a database left behind goes with the private server
        }
    }
}

} // namespace zeplar::pruebas
