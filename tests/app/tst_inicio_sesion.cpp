#include "apoyo_Estacion.h"
#include "common/ArchivoTexto.h"
#include "common/Consultas.h"
#include "common/ErrorBase.h"
#include "common/ParametrosUsuario.h"
#include "schema/TablasEstacion.h"
#include "ui/BusquedaTabla.h"

#include <QtCore/QFileInfo>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

using Activacion = InicioSesion::Activacion;
using Ingreso = InicioSesion::Ingreso;

class PruebaInicioSesion : public QObject {
    Q_OBJECT

    const QString idiomas_ = QFINDTESTDATA("../../data/Languages");

private slots:
    // A first start in an empty program folder: Setup.001 with its defaults
    // (private to the owner), the database file, the tables needed to log in
    // with the language files loaded, and the login fields of the seeded
    // institution and administrator.
    void primerInicio()
    {
        Estacion estacion(QStringLiteral("Access"), idiomas_);
        QCOMPARE(estacion.inicio.Activar(estacion.campos), Activacion::Lista);

        const QString setup = RutaSetup(1);
        QCOMPARE(QFileInfo(setup).fileName(), QStringLiteral("Setup.001"));
        QCOMPARE(QFileInfo(setup).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        QCOMPARE(LeerIni(setup, QStringLiteral("Configuracion"), QStringLiteral("SqlVersion")), QStringLiteral("Access"));
        QCOMPARE(LeerIni(RutaConfig(1), QStringLiteral("Configuracion"), QStringLiteral("iniciar automaticamente")),
                 QStringLiteral("0"));
        QVERIFY(QFileInfo::exists(QDir(estacion.carpeta()).filePath(QStringLiteral("torneo.mdb"))));

        QVERIFY(estacion.Filas(QStringLiteral("formularios")) > 0);
        QVERIFY(estacion.Filas(QStringLiteral("mensajes")) > 0);
        for (const char* tabla : {"maefrm", "maegrd"})
            QCOMPARE(estacion.Filas(QLatin1String(tabla)), 0);
        for (const char* tabla : {"maeparusu", "maeemp", "config"})
            QCOMPARE(estacion.Filas(QLatin1String(tabla)), 1);
        QCOMPARE(estacion.Parametro(QStringLiteral("Idioma")), QStringLiteral("Español"));

        const CamposLogin& campos = estacion.campos;
        QCOMPARE(campos.instituciones.size(), 1);
        QCOMPARE(campos.instituciones.first().nombre, QStringLiteral("Quorvane"));
        QCOMPARE(campos.institucion, 0);
        QCOMPARE(campos.usuario, QStringLiteral("Administrador"));
        QCOMPARE(campos.clave, QStringLiteral("7350"));
        QVERIFY(campos.recordar);
        QVERIFY(!campos.iniciar);

        const Sesion& sesion = estacion.programa.sesion();
        QCOMPARE(sesion.IdiomaActual, QStringLiteral("Español"));
        QCOMPARE(sesion.TituloMensajes, QStringLiteral("Atención"));
        QCOMPARE(sesion.NombreEmpresa, QStringLiteral("Quorvane"));
        QVERIFY(estacion.mensajero.mostrados.isEmpty());
        QCOMPARE(estacion.pantalla.Veces(QStringLiteral("servidor")), 0);
        QCOMPARE(estacion.pantalla.sucesos.first(), QStringLiteral("campos 0"));
        QVERIFY(estacion.pantalla.sucesos.contains(QStringLiteral("campos 1")));
    }

    // A language chosen in the login window counts at once everywhere: the
    // title of every message (the database's too) and Qt's own buttons.
    void cambioDeIdioma_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("si");
        QTest::newRow("English") << "English" << "Attention" << "&Yes";
        QTest::newRow("Portuguese") << "Português" << "Atenção" << "&Sim";
        QTest::newRow("back to Spanish") << "Español" << "Atención" << "&Sí";
    }
    void cambioDeIdioma()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, titulo);
        QFETCH(QString, si);
        Estacion estacion(QStringLiteral("Access"), idiomas_);
        QCOMPARE(estacion.inicio.Activar(estacion.campos), Activacion::Lista);
        estacion.inicio.ElegirIdioma(QStringLiteral("English"));
        estacion.inicio.ElegirIdioma(idioma);
        QCOMPARE(estacion.programa.sesion().TituloMensajes, titulo);
        try {
            estacion.base().Ejecutar(QStringLiteral("select * from no_existe"));
            QFAIL("the statement ran");
        } catch (const ErrorBase& error) {
            estacion.base().AvisarError(error.error(), error.clase());
        }
        QCOMPARE(estacion.mensajero.mostrados.last().titulo, titulo);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), si);
    }

    // The default administrator logs in: the first login checks every table
    // (creating the users) and marks the check done; the session takes the
    // user, the privilege and the institution; the station's login row follows.
    void ingresoDelAdministrador_data() { AgregarMotores(); }
    void ingresoDelAdministrador()
    {
        QFETCH(QString, motor);
        ZEPLAR_MOTOR_DISPONIBLE(motor);
        Estacion estacion(motor);
        QCOMPARE(estacion.inicio.Activar(estacion.campos), Activacion::Lista);
        QVERIFY(!ExisteTabla(estacion.base(), QStringLiteral("maeusu")));

        QCOMPARE(estacion.inicio.Ingresar(estacion.campos), Ingreso::Aceptado);
        QCOMPARE(estacion.Parametro(QStringLiteral("Chequear tablas")), QStringLiteral("N"));
        QCOMPARE(estacion.Filas(QStringLiteral("maeusu")), 2);
        QCOMPARE(estacion.Filas(QStringLiteral("maebra")), 528);
        const Sesion& sesion = estacion.programa.sesion();
        QCOMPARE(sesion.UsuarioLogin, QStringLiteral("Administrador"));
        QCOMPARE(sesion.PrioridadActual, qint16(1));
        QCOMPARE(sesion.EmpresaActual, qint16(1));
        QCOMPARE(sesion.NombreEmpresa, QStringLiteral("Quorvane"));

        estacion.campos.iniciar = true;
        estacion.inicio.RegistrarIngreso(estacion.campos);
        QCOMPARE(estacion.Filas(QStringLiteral("config")), 1);
        QCOMPARE(estacion.inicio.Activar(estacion.campos), Activacion::IngresoAutomatico);
        QCOMPARE(estacion.inicio.Ingresar(estacion.campos), Ingreso::Aceptado);
        QVERIFY(estacion.mensajero.mostrados.isEmpty());
    }

    // The user's name is compared without regard to case; the key must be the
    // user's number: an empty, non-numeric or otherwise wrong key is refused as
    // a wrong attempt, and a quote in a name is only a character.
    void usuarioYClave_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<Ingreso>("esperado");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, right", motor) << m << "Administrador" << "7350" << Ingreso::Aceptado;
            QTest::addRow("%s, other case", motor) << m << "aDMINISTRADOR" << "7350" << Ingreso::Aceptado;
            QTest::addRow("%s, wrong key", motor) << m << "Administrador" << "7351" << Ingreso::Rechazado;
            QTest::addRow("%s, empty key", motor) << m << "Administrador" << "" << Ingreso::Rechazado;
            QTest::addRow("%s, letters", motor) << m << "Administrador" << "73a0" << Ingreso::Rechazado;
            QTest::addRow("%s, statement", motor) << m << "Administrador" << "0 or 1=1" << Ingreso::Rechazado;
            QTest::addRow("%s, quote", motor) << m << "x' or '1'='1" << "7350" << Ingreso::Rechazado;
            QTest::addRow("%s, no name", motor) << m << "" << "7350" << Ingreso::FaltaUsuario;
        }
    }
    void usuarioYClave()
    {
        QFETCH(QString, motor);
        QFETCH(QString, usuario);
        QFETCH(QString, clave);
        QFETCH(Ingreso, esperado);
        ZEPLAR_MOTOR_DISPONIBLE(motor);
        Estacion estacion(motor);
        QCOMPARE(estacion.inicio.Activar(estacion.campos), Activacion::Lista);
        estacion.SinChequeo();
        estacion.campos.usuario = usuario;
        estacion.campos.clave = clave;
        QCOMPARE(estacion.inicio.Ingresar(estacion.campos), esperado);
        QCOMPARE(estacion.inicio.Intentos(), 1);
        QCOMPARE(estacion.programa.sesion().UsuarioLogin.isEmpty(), esperado != Ingreso::Aceptado);
    }

    // Four wrong attempts are allowed; the fifth press closes the window
    // whatever it holds, and presses with no name count too.
    void limiteDeIntentos()
    {
        Estacion estacion(QStringLiteral("Access"));
        estacion.inicio.Activar(estacion.campos);
        CamposLogin& campos = estacion.campos;
        const QStringList claves{QStringLiteral("1"), QString(), QStringLiteral("x"), QStringLiteral("7350")};
        for (int intento = 0; intento < InicioSesion::kIntentosPermitidos; ++intento) {
            campos.usuario = intento == 3 ? QString() : QStringLiteral("Administrador");
            campos.clave = claves.at(intento);
            QVERIFY(estacion.inicio.Ingresar(campos) != Ingreso::Aceptado);
        }
        campos.usuario = QStringLiteral("Administrador");
        campos.clave = QStringLiteral("7350");
        QCOMPARE(estacion.inicio.Ingresar(campos), Ingreso::Cerrar);
        QVERIFY(estacion.programa.sesion().UsuarioLogin.isEmpty());
    }

    // "Chequear tablas" asks for the check at the next login, which runs it once
    // and writes "N". A check that stops leaves "Y", names the table, counts no
    // attempt and lets nobody in; the next press checks again.
    void chequeoDeTablas_data() { AgregarMotores(); }
    void chequeoDeTablas()
    {
        QFETCH(QString, motor);
        ZEPLAR_MOTOR_DISPONIBLE(motor);
        Estacion estacion(motor, idiomas_);
        estacion.inicio.Activar(estacion.campos);
        GrabarParametroUsuario(estacion.base(), 1, QStringLiteral("Chequear tablas"), QStringLiteral("Y"));
        estacion.creacion.fallarEn = QStringLiteral("INSERT INTO formas");
        estacion.creacion.fallarTras = 4;

        QCOMPARE(estacion.inicio.Ingresar(estacion.campos), Ingreso::ChequeoFallido);
        QCOMPARE(estacion.Parametro(QStringLiteral("Chequear tablas")), QStringLiteral("Y"));
        QCOMPARE(estacion.inicio.Intentos(), 0);
        QCOMPARE(estacion.mensajero.mostrados.size(), 1);
        QVERIFY(estacion.mensajero.mostrados.first().texto.contains(QStringLiteral("formas")));
        QVERIFY(!ExisteTabla(estacion.base(), QStringLiteral("formas")));

        estacion.creacion.fallarEn.clear();
        QCOMPARE(estacion.inicio.Ingresar(estacion.campos), Ingreso::Aceptado);
        QCOMPARE(estacion.Parametro(QStringLiteral("Chequear tablas")), QStringLiteral("N"));
        QCOMPARE(estacion.Filas(QStringLiteral("formas")), 24);
    }

    // A check that creates the users names the administrator as the station's
    // login row does when the row offers the administrator's name in any
    // language (seeded before the operator chose another); any other name, or
    // no row, gives the administrator its name in the language of the moment.
    void administradorDelChequeo_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QVariant>("ofrecido"); // the login row's user; none: no row
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("administrador");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, Spanish row, English press", motor)
                << m << QVariant(QStringLiteral("Administrador")) << "English" << "Administrador";
            QTest::addRow("%s, English row, Portuguese press", motor)
                << m << QVariant(QStringLiteral("administrator ")) << "Português" << "administrator";
            QTest::addRow("%s, English row, English press", motor)
                << m << QVariant(QStringLiteral("Administrator")) << "English" << "Administrator";
            QTest::addRow("%s, another user's row", motor)
                << m << QVariant(QStringLiteral("Juan")) << "English" << "Administrator";
            QTest::addRow("%s, no row", motor) << m << QVariant() << "English" << "Administrator";
        }
    }
    void administradorDelChequeo()
    {
        QFETCH(QString, motor);
        QFETCH(QVariant, ofrecido);
        QFETCH(QString, idioma);
        QFETCH(QString, administrador);
        ZEPLAR_MOTOR_DISPONIBLE(motor);
        Estacion estacion(motor, idiomas_);
        QCOMPARE(estacion.inicio.Activar(estacion.campos), Activacion::Lista);
        if (ofrecido.isValid())
            estacion.base().Ejecutar(QStringLiteral("update config set usuario = ? where codigo = 1"), {ofrecido});
        else
            estacion.base().Ejecutar(QStringLiteral("delete from config"));
        estacion.inicio.ElegirIdioma(idioma);

        estacion.campos.usuario = administrador;
        estacion.campos.clave = QStringLiteral("7350");
        QCOMPARE(estacion.inicio.Ingresar(estacion.campos), Ingreso::Aceptado);
        QCOMPARE(FilasUnidas(estacion.base(), QStringLiteral("select usunom, usukey from maeusu order by usureg")),
                 QStringList({QStringLiteral("QV|4069"), administrador + QStringLiteral("|7350")}));
    }

    // With the settings table gone a login is told the database's failure once
    // and stays at the login window: no session, no attempt counted. A language
    // chosen meanwhile counts at once though it cannot be stored. Once the
    // table is back the login goes through.
    void ingresoSinTablaDeAjustes_data() { AgregarMotores(); }
    void ingresoSinTablaDeAjustes()
    {
        QFETCH(QString, motor);
        ZEPLAR_MOTOR_DISPONIBLE(motor);
        Estacion estacion(motor, idiomas_);
        QCOMPARE(estacion.inicio.Activar(estacion.campos), Activacion::Lista);
        estacion.SinChequeo();
        estacion.creacion.BorrarTabla(QStringLiteral("movtemp"));
        estacion.mensajero.mostrados.clear();

        QCOMPARE(estacion.inicio.Ingresar(estacion.campos), Ingreso::FalloBase);
        QCOMPARE(estacion.mensajero.mostrados.size(), 1);
        QVERIFY(estacion.mensajero.mostrados.first().texto.contains(QStringLiteral("movtemp")));
        QCOMPARE(estacion.pantalla.sucesos.last(), QStringLiteral("sin aviso"));
        QVERIFY(estacion.programa.sesion().UsuarioLogin.isEmpty());
        QCOMPARE(estacion.inicio.Intentos(), 0);

        QVERIFY_THROWS_EXCEPTION(ErrorBase, estacion.inicio.ElegirIdioma(QStringLiteral("English")));
        QCOMPARE(estacion.programa.sesion().IdiomaActual, QStringLiteral("English"));
        QCOMPARE(estacion.programa.sesion().TituloMensajes, QStringLiteral("Attention"));
        QCOMPARE(estacion.pantalla.sucesos.last(), QStringLiteral("traducir"));

        estacion.creacion.EnUnaTransaccion([&] { CrearTablaMovtemp(estacion.creacion); });
        GrabarParametroUsuario(estacion.base(), 1, QStringLiteral("Chequear tablas"), QStringLiteral("N"));
        QCOMPARE(estacion.inicio.Ingresar(estacion.campos), Ingreso::Aceptado);
    }

    // The station's last login comes back at the next start: the key only when
    // it was to be remembered; the automatic start, unless the connection was
    // just changed (which clears that mark).
    void ultimoIngreso_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("recordar");
        QTest::addColumn<bool>("iniciar");
        QTest::addColumn<bool>("modificada");
        QTest::addColumn<Activacion>("esperada");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, remembered", motor) << m << true << false << false << Activacion::Lista;
            QTest::addRow("%s, forgotten", motor) << m << false << false << false << Activacion::Lista;
            QTest::addRow("%s, automatic", motor) << m << false << true << false << Activacion::IngresoAutomatico;
            QTest::addRow("%s, changed connection", motor) << m << true << true << true << Activacion::Lista;
        }
    }
    void ultimoIngreso()
    {
        QFETCH(QString, motor);
        QFETCH(bool, recordar);
        QFETCH(bool, iniciar);
        QFETCH(bool, modificada);
        QFETCH(Activacion, esperada);
        ZEPLAR_MOTOR_DISPONIBLE(motor);
        Estacion estacion(motor);
        estacion.inicio.Activar(estacion.campos);
        estacion.SinChequeo();
        QCOMPARE(estacion.inicio.Ingresar(estacion.campos), Ingreso::Aceptado);
        estacion.campos.usuario = QStringLiteral("QV");
        estacion.campos.clave = QStringLiteral("4069");
        estacion.campos.recordar = recordar;
        estacion.campos.iniciar = iniciar;
        estacion.inicio.RegistrarIngreso(estacion.campos);

        estacion.programa.sesion().ConexionModificada = modificada;
        CamposLogin campos;
        QCOMPARE(estacion.inicio.Activar(campos), esperada);
        QCOMPARE(campos.usuario, QStringLiteral("QV"));
        QCOMPARE(campos.clave, recordar ? QStringLiteral("4069") : QString());
        QCOMPARE(campos.recordar, recordar);
        QCOMPARE(campos.iniciar, iniciar && !modificada);
        QVERIFY(!estacion.programa.sesion().ConexionModificada);
        QSqlQuery fila = estacion.base().Ejecutar(QStringLiteral("select clave from config where codigo = 1"));
        QVERIFY(fila.next());
        QCOMPARE(fila.value(0).isNull(), !recordar);
    }

    // Settings that name no server ask for the server settings before any
    // attempt to connect; settings that cannot be used send the station there
    // after the attempt, a bounded number of times, and then end the program
    // with a message.
    void ajustesIncompletos()
    {
        Estacion estacion(QStringLiteral("Access"));
        PonerSetup(1, "SqlVersion", QStringLiteral("MySql"));
        PonerSetup(1, "servidor", QString());
        PonerSetup(1, "usuario", QString());
        bool antesDeConectar = false;
        estacion.pantalla.servidor = [&](bool forzado) {
            if (estacion.pantalla.Veces(QStringLiteral("servidor")) == 1) {
                antesDeConectar = forzado && estacion.pantalla.Veces(QStringLiteral("aviso")) == 0;
                // A server that refuses at once.
                PonerSetup(1, "servidor", QStringLiteral("127.0.0.1:1"));
                PonerSetup(1, "usuario", QStringLiteral("nadie"));
            } else {
                // Then the operator turns to the embedded database.
                PonerSetup(1, "SqlVersion", QStringLiteral("Access"));
            }
            return true;
        };
        Activacion resultado = estacion.inicio.Activar(estacion.campos);
        QVERIFY(antesDeConectar);
        QCOMPARE(resultado, Activacion::Repetir);
        QCOMPARE(estacion.inicio.Activar(estacion.campos), Activacion::Lista);
        QVERIFY(estacion.base().BaseConectada());
        QVERIFY(!estacion.mensajero.terminado);
    }

    void archivoEnCarpetaInexistente()
    {
        Estacion estacion(QStringLiteral("Access"), idiomas_);
        const QString archivo = QDir(estacion.carpeta()).filePath(QStringLiteral("no/existe/torneo"));
        PonerSetup(1, "basededatos", archivo);
        PonerSetup(1, "SqlVersion", QStringLiteral("Access"));
        int activaciones = 0;
        Activacion resultado = Activacion::Repetir;
        while (resultado == Activacion::Repetir && activaciones < 10) {
            resultado = estacion.inicio.Activar(estacion.campos);
            ++activaciones;
        }
        QCOMPARE(resultado, Activacion::Terminada);
        QCOMPARE(activaciones, InicioSesion::kActivacionesSinConexion);
        QCOMPARE(estacion.pantalla.Veces(QStringLiteral("servidor 0")), InicioSesion::kActivacionesSinConexion - 1);
        QVERIFY(estacion.mensajero.terminado);
        QVERIFY(estacion.mensajero.mostrados.first().texto.contains(archivo + QStringLiteral(".mdb")));
        QVERIFY(!QFileInfo::exists(archivo + QStringLiteral(".mdb")));
        QVERIFY(!estacion.pantalla.sucesos.contains(QStringLiteral("campos 1")));
    }

    // Keys of Setup.NNN that are missing or garbled read as the settings have
    // always read them: an engine name in any letter case, a non-numeric xampp
    // as 0, a missing database as "0" (its file in the program folder).
    void setupDanado()
    {
        Estacion estacion(QStringLiteral("Access"));
        QFile archivo(RutaSetup(1));
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write("\xff\xfe garbage\r\n[Configuracion]\r\nSqlVersion=aCCESS\r\nxampp=s\xc3\xad\r\nhost\r\n==\r\n");
        archivo.close();
        QCOMPARE(estacion.inicio.Activar(estacion.campos), Activacion::Lista);
        QVERIFY(!estacion.programa.sesion().EjecutarXampp);
        QVERIFY(QFileInfo::exists(QDir(estacion.carpeta()).filePath(QStringLiteral("0.mdb"))));
        QVERIFY(estacion.mensajero.mostrados.isEmpty());
    }

    // A Setup.NNN that names no engine (cut short, emptied, or not text at all)
    // is written anew with the defaults of a first start, and the operator is
    // told once: the station opens its embedded database "torneo".
    void setupIlegible_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::newRow("cut short") << QByteArray("[Configuracion]\r\nservidor=sala\r\nbasededatos=tor");
        QTest::newRow("empty") << QByteArray();
        QByteArray binario;
        for (int i = 0; i < 600; ++i)
            binario.append(char((i * 37) % 256));
        QTest::newRow("binary") << binario;
    }
    void setupIlegible()
    {
        QFETCH(QByteArray, contenido);
        Estacion estacion(QStringLiteral("Access"), idiomas_);
        QFile archivo(RutaSetup(1));
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write(contenido);
        archivo.close();
        QCOMPARE(estacion.inicio.Activar(estacion.campos), Activacion::Lista);
        QCOMPARE(estacion.mensajero.mostrados.size(), 1);
        QVERIFY(estacion.mensajero.mostrados.first().texto.contains(RutaSetup(1)));
        QCOMPARE(estacion.mensajero.mostrados.first().titulo, QStringLiteral("Atención"));
        QCOMPARE(LeerIni(RutaSetup(1), QStringLiteral("Configuracion"), QStringLiteral("SqlVersion")), QStringLiteral("Access"));
        QCOMPARE(LeerIni(RutaSetup(1), QStringLiteral("Configuracion"), QStringLiteral("basededatos")), QStringLiteral("torneo"));
        QVERIFY(!LeerArchivoTexto(RutaSetup(1)).contains(QLatin1String("sala")));
        QCOMPARE(QFileInfo(RutaSetup(1)).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        QCOMPARE(estacion.base().datos().baseDeDatos, QDir(estacion.carpeta()).filePath(QStringLiteral("torneo.mdb")));
        QCOMPARE(estacion.inicio.Activar(estacion.campos), Activacion::Lista);
        QCOMPARE(estacion.mensajero.mostrados.size(), 1);
    }

    // Before a connection to a server whose host is not "localhost", a changed
    // local address is offered as the phones' host; Yes writes it.
    void cambioDeIp()
    {
        if (!HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        if (TraerIPLocal().isEmpty())
            QSKIP("This computer has no network address.");
        Estacion estacion(QStringLiteral("MySql"));
        PonerSetup(1, "host", QStringLiteral("192.0.2.1"));
        estacion.mensajero.respuestas = {Respuesta::Si};
        QCOMPARE(estacion.inicio.Activar(estacion.campos), Activacion::Lista);
        QCOMPARE(estacion.mensajero.mostrados.size(), 1);
        QCOMPARE(estacion.programa.sesion().HostMoviles, TraerIPLocal());
        QCOMPARE(LeerIni(RutaSetup(1), QStringLiteral("Configuracion"), QStringLiteral("host")), TraerIPLocal());
    }

    // F5 lists names, privileges and row numbers, never keys, and gives back
    // the chosen user's name.
    void busquedaDeUsuarios()
    {
        Estacion estacion(QStringLiteral("Access"));
        estacion.inicio.Activar(estacion.campos);
        estacion.inicio.Ingresar(estacion.campos);
        PeticionBusqueda peticion = estacion.inicio.BusquedaUsuarios();
        QVERIFY(!peticion.ConsultaBusqueda.contains(QStringLiteral("usukey")));
        QSqlQuery filas = estacion.base().Ejecutar(peticion.ConsultaBusqueda);
        QVERIFY(filas.next());
        QCOMPARE(filas.record().count(), 3);
        QCOMPARE(estacion.inicio.UsuarioElegido(peticion), std::nullopt);
        peticion.ResultadoBusqueda = 0;
        peticion.ClaveElegida = QStringLiteral("2");
        QCOMPARE(estacion.inicio.UsuarioElegido(peticion), QStringLiteral("Administrador"));
    }
};

QTEST_MAIN(PruebaInicioSesion)
#include "tst_inicio_sesion.moc"
