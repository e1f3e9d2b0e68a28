#include "apoyo_Estacion.h"
#include "app/MantenimientoBase.h"
#include "common/Consultas.h"
#include "common/ParametrosUsuario.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

using Ingreso = InicioSesion::Ingreso;

namespace {

// A station logged in once: every table exists with its default rows.
void Preparar(Estacion& estacion)
{
    estacion.inicio.Activar(estacion.campos);
    QCOMPARE(estacion.inicio.Ingresar(estacion.campos), Ingreso::Aceptado);
    estacion.mensajero.mostrados.clear();
}

} // namespace

class PruebaMantenimiento : public QObject {
    Q_OBJECT

private slots:
    // "Inicializar Parámetos y Áreas" asks first; Yes leaves the users, logins,
    // parameters and areas of every station as a new database has them.
    void inicializarParametros_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<Respuesta>("respuesta");
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, yes", motor) << QString::fromLatin1(motor) << Respuesta::Si;
            QTest::addRow("%s, no", motor) << QString::fromLatin1(motor) << Respuesta::No;
        }
    }
    void inicializarParametros()
    {
        QFETCH(QString, motor);
        QFETCH(Respuesta, respuesta);
        ZEPLAR_MOTOR_DISPONIBLE(motor);
        Estacion estacion(motor);
        Preparar(estacion);
        BaseDatos& base = estacion.base();
        base.Ejecutar(QStringLiteral("insert into maeusu (usunom, usukey, usupri) values (?, ?, ?)"),
                      {QStringLiteral("Pedro"), 1, 2});
        base.Ejecutar(QStringLiteral("insert into config (codigo, usuario, clave, inicio, recuerda, toolbar) "
                                     "values (?, ?, ?, ?, ?, ?)"),
                      {2, QStringLiteral("Pedro"), 1, 0, 1, 0});
        base.Ejecutar(QStringLiteral("update maeare set arenpr = ? where arenum = 1"), {QStringLiteral("Cambiada")});

        estacion.mensajero.respuestas = {respuesta};
        MantenimientoBase mantenimiento(estacion.programa, estacion.creacion);
        QCOMPARE(mantenimiento.InicializarParametrosYAreas(), respuesta == Respuesta::Si);
        QCOMPARE(estacion.mensajero.mostrados.size(), 1);
        const bool si = respuesta == Respuesta::Si;
        QCOMPARE(estacion.Filas(QStringLiteral("maeusu")), si ? 2 : 3);
        QCOMPARE(estacion.Filas(QStringLiteral("config")), si ? 1 : 2);
        QCOMPARE(estacion.Filas(QStringLiteral("maeparusu")), 1);
        QCOMPARE(ExisteRegistro(base, QStringLiteral("maeare"), QStringLiteral("arenpr"), QStringLiteral("Cambiada")), !si);
    }

    // "Chequear Tablas" says the check is due; the next login runs it once.
    void chequearTablas()
    {
        Estacion estacion(QStringLiteral("Access"));
        Preparar(estacion);
        MantenimientoBase mantenimiento(estacion.programa, estacion.creacion);
        QVERIFY(mantenimiento.ChequearTablasAlIngresar());
        QCOMPARE(estacion.Parametro(QStringLiteral("Chequear tablas")), QStringLiteral("Y"));
        QCOMPARE(estacion.mensajero.mostrados.size(), 1);
        QCOMPARE(estacion.mensajero.mostrados.first().titulo, QString());
        QCOMPARE(estacion.inicio.Ingresar(estacion.campos), Ingreso::Aceptado);
        QCOMPARE(estacion.Parametro(QStringLiteral("Chequear tablas")), QStringLiteral("N"));
    }

    // "Inicializar Todos los Datos" drops the database and makes it anew with
    // the tables needed to log in (texts included); the next login creates the
    // rest and the default users log in.
    void inicializarTodo_data() { AgregarMotores(); }
    void inicializarTodo()
    {
        QFETCH(QString, motor);
        ZEPLAR_MOTOR_DISPONIBLE(motor);
        Estacion estacion(motor);
        Preparar(estacion);
        // Another station holds the database open and writes into it: on the
        // embedded file its write-ahead log stays beside the file.
        MensajeroDePrueba mensajeroOtra;
        BaseDatos otra(mensajeroOtra);
        otra.Conectar(estacion.base().datos());
        QVERIFY(otra.BaseConectada());
        otra.Ejecutar(QStringLiteral("create table sobrante (dato int)"));

        estacion.mensajero.respuestas = {Respuesta::Si};
        MantenimientoBase mantenimiento(estacion.programa, estacion.creacion);
        QVERIFY(mantenimiento.InicializarTodosLosDatos());
        otra.Cerrar();
        BaseDatos& base = estacion.base();
        QVERIFY(!ExisteTabla(base, QStringLiteral("sobrante")));
        QVERIFY(!ExisteTabla(base, QStringLiteral("maebra")));
        for (const char* tabla : {"movtemp", "maeusu", "maefrm", "maegrd", "maeparusu", "maeemp", "config",
                                  "formularios", "mensajes"})
            QVERIFY2(ExisteTabla(base, QLatin1String(tabla)), tabla);
        QCOMPARE(estacion.Parametro(QStringLiteral("Chequear tablas")), QStringLiteral("Y"));

        estacion.campos.clave = QStringLiteral("7350");
        QCOMPARE(estacion.inicio.Ingresar(estacion.campos), Ingreso::Aceptado);
        QCOMPARE(estacion.Filas(QStringLiteral("maebra")), 528);
    }

    // A language file that cannot be loaded and a table the engine refuses are
    // both named in one message; every other step still runs, and the command
    // does not count as done.
    void inicializarTodoIncompleto_data() { AgregarMotores(); }
    void inicializarTodoIncompleto()
    {
        QFETCH(QString, motor);
        ZEPLAR_MOTOR_DISPONIBLE(motor);
        Estacion estacion(motor, QFINDTESTDATA("../../data/Languages"));
        Preparar(estacion);
        const QString formularios = QDir(estacion.carpeta()).filePath(QStringLiteral("Languages/formularios.csv"));
        QFile archivo(formularios);
        QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archivo.write("frmlogin;Caption;Inicio;Log in;Inicio;\r\nfrmlogin;corta\r\n");
        archivo.close();
        estacion.creacion.fallarEn = QStringLiteral("CREATE TABLE maeusu");

        estacion.mensajero.respuestas = {Respuesta::Si};
        MantenimientoBase mantenimiento(estacion.programa, estacion.creacion);
        QVERIFY(!mantenimiento.InicializarTodosLosDatos());
        const QString aviso = estacion.mensajero.mostrados.last().texto;
        QVERIFY2(aviso.contains(formularios) && aviso.contains(QLatin1String(" 2 ")), qPrintable(aviso));
        QVERIFY2(aviso.contains(QLatin1String("maeusu")) && aviso.contains(QLatin1String("refused")), qPrintable(aviso));
        BaseDatos& base = estacion.base();
        for (const char* tabla : {"movtemp", "maefrm", "maegrd", "maeparusu", "maeemp", "config", "mensajes"})
            QVERIFY2(ExisteTabla(base, QLatin1String(tabla)), tabla);
        QVERIFY(!ExisteTabla(base, QStringLiteral("maeusu")));
        QVERIFY(!ExisteTabla(base, QStringLiteral("formularios")));
        QCOMPARE(estacion.Parametro(QStringLiteral("Chequear tablas")), QStringLiteral("Y"));
    }

    // Started with "/help", nothing is connected: a command opens the station's
    // database first.
    void sinConexion()
    {
        Estacion estacion(QStringLiteral("Access"));
        Preparar(estacion);
        estacion.base().Cerrar();
        MantenimientoBase mantenimiento(estacion.programa, estacion.creacion);
        QVERIFY(mantenimiento.ChequearTablasAlIngresar());
        QVERIFY(estacion.base().conexion().isOpen());
        QCOMPARE(estacion.Parametro(QStringLiteral("Chequear tablas")), QStringLiteral("Y"));
    }
};

QTEST_MAIN(PruebaMantenimiento)
#include "tst_mantenimiento.moc"
