#pragma once

#include "app/ArchivoSetup.h"
#include "app/InicioSesion.h"
#include "app/Programa.h"
#include "apoyo/BaseDePrueba.h"
#include "common/ArchivoIni.h"
#include "common/ParametrosUsuario.h"
#include "common/Red.h"
#include "schema/Creacion.h"
#include "schema/TablasEstacionUsuarios.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <functional>

namespace zeplar::pruebas {

// Records what the start-up showed, and answers for the server settings window.
class PantallaDePrueba : public PantallaInicio {
public:
    QStringList sucesos;
    // What the operator does in the server settings window; true for an
    // accepted change. Cancels by default.
    std::function<bool(bool cambioForzado)> servidor = [](bool) { return false; };

    void MostrarCampos(bool visibles) override { sucesos << QStringLiteral("campos %1").arg(visibles); }
    void MostrarAviso(const QString& texto) override { sucesos << QStringLiteral("aviso ") + texto; }
    void OcultarAviso() override { sucesos << QStringLiteral("sin aviso"); }
    bool AbrirServidor(bool cambioForzado) override
    {
        sucesos << QStringLiteral("servidor %1").arg(cambioForzado);
        return servidor(cambioForzado);
    }
    void RestaurarGeometria() override { sucesos << QStringLiteral("geometria"); }
    void Traducir() override { sucesos << QStringLiteral("traducir"); }

    int Veces(const QString& comienzo) const
    {
        return int(std::count_if(sucesos.begin(), sucesos.end(), [&](const QString& s) { return s.startsWith(comienzo); }));
    }
};

// A creation that refuses the n-th statement beginning with a text, as the
// engine would refuse it.
class CreacionQueFalla : public Creacion {
public:
    using Creacion::Creacion;
    QString fallarEn;
    int fallarTras = 0;

protected:
    void Ejecutar(const QString& sentencia, const QVariantList& valores) override
    {
        if (!fallarEn.isEmpty() && sentencia.startsWith(fallarEn, Qt::CaseInsensitive) && fallarTras-- == 0)
            throw ErrorBase(QSqlError(QStringLiteral("refused"), QString(), QSqlError::StatementError),
                            ClaseFallo::Otro);
        Creacion::Ejecutar(sentencia, valores);
    }
};

// Writes a key of the station's Setup.NNN.
inline void PonerSetup(qint16 estacion, const char* clave, const QString& valor)
{
    GrabarIni(RutaSetup(estacion), QStringLiteral("Configuracion"), QLatin1String(clave), valor);
}

// The shipped language files laid into a program folder.
inline void CopiarIdiomas(const QString& origen, const QString& carpeta)
{
    QDir().mkpath(QDir(carpeta).filePath(QStringLiteral("Languages")));
    for (const char* archivo : {"avisos.csv", "formularios.csv", "mensajes.csv"})
        QFile::copy(QDir(origen).filePath(QLatin1String(archivo)),
                    QDir(carpeta).filePath(QStringLiteral("Languages/") + QLatin1String(archivo)));
}

// A station starting in a program folder of its own: station 1, its messages
// answered by the test. With "MySql" its Setup.001 names the test server and a
// database of its own, dropped at the end; with "Access" nothing is written, as
// on a first start.
class Estacion {
public:
    explicit Estacion(const QString& motor, const QString& idiomas = QString()) : motor_(motor)
    {
        qputenv("ZEPLAR_HOME", carpeta_.path().toUtf8());
        qunsetenv("usuario");
        if (!idiomas.isEmpty())
            CopiarIdiomas(idiomas, carpeta_.path());
        if (motor == QLatin1String("MySql")) {
            const DatosConexion servidor = ServidorMySql();
            base_ = NombreBaseUnico();
            PonerSetup(1, "SqlVersion", motor);
            PonerSetup(1, "servidor", servidor.servidor);
            PonerSetup(1, "basededatos", base_);
            PonerSetup(1, "usuario", servidor.usuario);
            PonerSetup(1, "ClavedeAcceso", servidor.clave);
            PonerSetup(1, "host", TraerIPLocal());
            PonerSetup(1, "cliente", QStringLiteral("Quorvane"));
        }
        inicio.Cargar();
    }
    ~Estacion()
    {
        if (!base_.isEmpty() && programa.base().BaseConectada()) {
            try {
                programa.base().Ejecutar(QStringLiteral("DROP DATABASE IF EXISTS ") + base_);
            } catch (const ErrorBase&) {
                // a database left behind goes with the private server
            }
        }
    }

    QString carpeta() const { return carpeta_.path(); }
    // The users' table with its default users and the table check marked done,
    // so that a login goes straight to the user check.
    void SinChequeo()
    {
        creacion.EnUnaTransaccion([this] { CrearTablaMaeusu(creacion); });
        GrabarParametroUsuario(base(), 1, QStringLiteral("Chequear tablas"), QStringLiteral("N"));
    }
    BaseDatos& base() { return programa.base(); }
    QString Parametro(const QString& clave)
    {
        QSqlQuery fila = base().Ejecutar(QStringLiteral("select tmpdet from movtemp where tmpkey = ? and tmpusr = 1"),
                                         {clave});
        return fila.next() ? fila.value(0).toString() : QStringLiteral("(none)");
    }
    qint64 Filas(const QString& tabla)
    {
        QSqlQuery fila = base().Ejecutar(QStringLiteral("select count(*) from ") + tabla);
        return fila.next() ? fila.value(0).toLongLong() : -1;
    }

private:
    QTemporaryDir carpeta_;
    QString motor_;
    QString base_;

public:
    MensajeroDePrueba mensajero;
    Programa programa{mensajero};
    PantallaDePrueba pantalla;
    CreacionQueFalla creacion{programa.base(), programa.textos(), programa.sesion()};
    InicioSesion inicio{programa, pantalla, creacion};
    CamposLogin campos;
};

} // namespace zeplar::pruebas

// Skips a row of the MySql engine when no test server is given.
#define ZEPLAR_MOTOR_DISPONIBLE(motor)                                                                     \
    if (motor == QLatin1String("MySql") && !zeplar::pruebas::HayServidorMySql())                           \
        QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.")
