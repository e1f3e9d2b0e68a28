#include "apoyo_Escritorio.h"
#include "app/ArchivoSetup.h"
#include "app/ConfiguracionServidor.h"
#include "app/Setup.h"
#include "app/mdimenu.h"
#include "common/ArchivoIni.h"
#include "common/ArchivoTexto.h"
#include "common/Carpetas.h"
#include "common/Red.h"
#include "ui/CuadroTexto.h"

#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QSysInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::Escritorio;
using R = ConfiguracionServidor::Resultado;

Q_DECLARE_METATYPE(CamposServidor)

namespace {

const QString kSeccion = QStringLiteral("Configuracion");

QString ClaveSetup(const char* clave)
{
    return LeerIni(RutaSetup(1), kSeccion, QLatin1String(clave));
}

QString Conexiones()
{
    return RutaPrograma(QStringLiteral("Conexion.ini"));
}

void EscribirSetup(const QList<std::pair<const char*, QString>>& valores)
{
    for (const auto& [clave, valor] : valores)
        GrabarIni(RutaSetup(1), kSeccion, QLatin1String(clave), valor);
}

// A station set up for a MariaDB server.
const CamposServidor kGuardados{QStringLiteral("MySql"), QStringLiteral("10.0.0.9"), QStringLiteral("servidor1"),
                                QStringLiteral("root"), QStringLiteral("secreta"), QStringLiteral("torneo"),
                                QStringLiteral("Puntuación"), QStringLiteral("Club Norte"), true};

void GuardarEstacion()
{
    EscribirSetup({{"servidor", kGuardados.servidor}, {"basededatos", kGuardados.baseDeDatos},
                   {"sistema", kGuardados.sistema}, {"cliente", kGuardados.cliente}, {"usuario", kGuardados.usuario},
                   {"ClavedeAcceso", kGuardados.clave}, {"SqlVersion", QStringLiteral("mysql")},
                   {"host", kGuardados.host}, {"xampp", QStringLiteral("1")}});
}

} // namespace

class PruebaServidor : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta_;

private slots:
    void initTestCase() { qputenv("ZEPLAR_HOME", carpeta_.path().toUtf8()); }
    void init()
    {
        for (const QString& archivo : {RutaSetup(1), RutaConfig(1), Conexiones()})
            QFile::remove(archivo);
    }

    // Without Setup.NNN the window offers a local MariaDB server and writes
    // nothing; with it, the file's values (engine matched without regard to
    // case, "0" for a missing key).
    void cargar()
    {
        const QString ip = TraerIPLocal();
        ConfiguracionServidor primera(1);
        QCOMPARE(primera.Cargar(), (CamposServidor{"MySql", ip, ip, "root", "", "torneo", "Puntuación", "Quorvane", true}));
        QVERIFY(!QFile::exists(RutaSetup(1)));

        GuardarEstacion();
        ConfiguracionServidor guardada(1);
        QCOMPARE(guardada.Cargar(), kGuardados);

        GrabarIni(RutaSetup(1), kSeccion, QStringLiteral("SqlVersion"), QStringLiteral("Oracle"));
        const CamposServidor raros = guardada.Cargar();
        QCOMPARE(raros.motor, QString());
        EscribirArchivoTexto(RutaSetup(1), QStringLiteral("[Configuracion]\r\nservidor=s\r\n"));
        const CamposServidor incompletos = guardada.Cargar();
        QCOMPARE(incompletos.servidor, QStringLiteral("s"));
        QCOMPARE(incompletos.usuario, QStringLiteral("0"));
        QVERIFY(!incompletos.xampp);
    }

    // Aceptar refuses an empty server, database or (unless the program runs on
    // the embedded database) user, writing nothing; otherwise it writes both
    // files and the profile, and the connection counts as changed only when
    // server, user, password or database changed beyond blanks, or when the
    // login asked for the settings.
    void aceptar_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("motorEnUso");
        QTest::addColumn<bool>("pedidoPorLogin");
        QTest::addColumn<R>("resultado");
        QTest::newRow("nothing edited") << "" << "" << "MySql" << false << R::SinCambio;
        QTest::newRow("nothing edited, asked by the login") << "" << "" << "MySql" << true << R::Cambio;
        QTest::newRow("password") << "clave" << "otra" << "MySql" << false << R::Cambio;
        QTest::newRow("blanks around the server") << "servidor" << " servidor1 " << "MySql" << false << R::SinCambio;
        QTest::newRow("system and client only") << "cliente" << "Club Sur" << "MySql" << false << R::SinCambio;
        QTest::newRow("server of blanks") << "servidor" << "  " << "MySql" << false << R::Cambio;
        QTest::newRow("empty server") << "servidor" << "" << "MySql" << false << R::FaltaServidor;
        QTest::newRow("empty database") << "baseDeDatos" << "" << "MySql" << false << R::FaltaBaseDeDatos;
        QTest::newRow("empty user") << "usuario" << "" << "MySql" << false << R::FaltaUsuario;
        QTest::newRow("empty user on the embedded database") << "usuario" << "" << "Access" << false << R::Cambio;
        // "," separates the fields of a profile: a value holding one would shift the
        // others; "[" would read as a section header and hide the keys below it.
        QTest::newRow("comma in the password") << "clave" << "a,b" << "MySql" << false << R::SeparadorEnCampo;
        QTest::newRow("comma in the client") << "cliente" << "Club, Sur" << "MySql" << true << R::SeparadorEnCampo;
        QTest::newRow("bracket in the password") << "clave" << "ab[c" << "MySql" << false << R::SeparadorEnCampo;
        QTest::newRow("bracket in the server") << "servidor" << "[srv" << "MySql" << true << R::SeparadorEnCampo;
        QTest::newRow("bracket in the database") << "baseDeDatos" << "base[1]" << "MySql" << false
                                                 << R::SeparadorEnCampo;
    }
    void aceptar()
    {
        QFETCH(QString, campo);
        QFETCH(QString, valor);
        QFETCH(QString, motorEnUso);
        QFETCH(bool, pedidoPorLogin);
        QFETCH(R, resultado);
        GuardarEstacion();
        const QByteArray antes = LeerArchivoTexto(RutaSetup(1)).toUtf8();
        ConfiguracionServidor configuracion(1);
        CamposServidor campos = configuracion.Cargar();
        QString* destino = campo == "clave" ? &campos.clave
                           : campo == "servidor" ? &campos.servidor
                           : campo == "cliente" ? &campos.cliente
                           : campo == "baseDeDatos" ? &campos.baseDeDatos
                           : campo == "usuario" ? &campos.usuario
                                                : nullptr;
        if (destino)
            *destino = valor;
        campos.xampp = false;

        QCOMPARE(configuracion.Aceptar(campos, motorEnUso, pedidoPorLogin), resultado);
        if (resultado != R::SinCambio && resultado != R::Cambio) {
            QCOMPARE(LeerArchivoTexto(RutaSetup(1)).toUtf8(), antes);
            QVERIFY(!QFile::exists(RutaConfig(1)));
            QVERIFY(!QFile::exists(Conexiones()));
            return;
        }
        QCOMPARE(ClaveSetup("servidor"), campos.servidor);
        QCOMPARE(ClaveSetup("ClavedeAcceso"), campos.clave);
        QCOMPARE(ClaveSetup("cliente"), campos.cliente);
        QCOMPARE(ClaveSetup("SqlVersion"), QStringLiteral("MySql"));
        QCOMPARE(ClaveSetup("xampp"), QStringLiteral("0"));
        QCOMPARE(LeerIni(RutaConfig(1), kSeccion, QStringLiteral("iniciar automaticamente")), QStringLiteral("0"));
        QCOMPARE(LeerIni(Conexiones(), QStringLiteral("Conexion"), campos.servidor),
                 QStringList({"MySql", campos.servidor, campos.usuario, campos.clave, "torneo", "Puntuación",
                              campos.cliente, "10.0.0.9"})
                     .join(','));
        for (const QString& archivo : {RutaSetup(1), Conexiones()})
            QVERIFY(!(QFile::permissions(archivo)
                      & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)));
    }

    // One profile per server name (letter case ignored, the later name kept);
    // a chosen profile fills every field but the host; one without a host still
    // applies; one too short, too long or missing applies nothing; an engine the list lacks leaves the one shown.
    void perfiles()
    {
        ConfiguracionServidor configuracion(1);
        CamposServidor campos = kGuardados;
        QCOMPARE(configuracion.Aceptar(campos, "MySql", false), R::Cambio);
        campos.servidor = QStringLiteral("SERVIDOR1");
        campos.clave = QStringLiteral("nueva");
        configuracion.Aceptar(campos, "MySql", false);
        campos.servidor = QStringLiteral("Sala2");
        campos.motor = QStringLiteral("Access");
        configuracion.Aceptar(campos, "MySql", false);
        QFile archivo(Conexiones());
        QVERIFY(archivo.open(QIODevice::Append));
        archivo.write("=sin nombre\r\ncorto=MySql,a,b\r\nraro=Oracle,srv,u,c,base,sis,cli,host\r\n"
                      "largo=MySql,srv,u,c,la,clave,base,sis,cli,host\r\nviejo=MySql,srv2,u2,c2,base2,sis2,cli2\r\n");
        archivo.close();
        QCOMPARE(ConfiguracionServidor::Perfiles(),
                 QStringList({"Sala2", "SERVIDOR1", "", "corto", "raro", "largo", "viejo"}));

        CamposServidor elegido;
        elegido.motor = QStringLiteral("Sql Server 2008");
        elegido.host = QStringLiteral("h");
        QVERIFY(ConfiguracionServidor::AplicarOpcion(elegido, 7, QStringLiteral("SERVIDOR1")));
        QCOMPARE(elegido, (CamposServidor{"MySql", "h", "SERVIDOR1", "root", "nueva", "torneo", "Puntuación",
                                          "Club Norte", false}));
        const CamposServidor antes = elegido;
        QVERIFY(!ConfiguracionServidor::AplicarOpcion(elegido, 9, QStringLiteral("corto")));
        QVERIFY(!ConfiguracionServidor::AplicarOpcion(elegido, 9, QStringLiteral("ninguno")));
        QVERIFY(!ConfiguracionServidor::AplicarOpcion(elegido, 11, QStringLiteral("largo")));
        QCOMPARE(elegido, antes);
        QVERIFY(ConfiguracionServidor::AplicarOpcion(elegido, 12, QStringLiteral("viejo")));
        QCOMPARE(elegido, (CamposServidor{"MySql", "h", "srv2", "u2", "c2", "base2", "sis2", "cli2", false}));
        QVERIFY(ConfiguracionServidor::AplicarOpcion(elegido, 10, QStringLiteral("raro")));
        QCOMPARE(elegido.motor, QStringLiteral("MySql"));
        QCOMPARE(elegido.servidor, QStringLiteral("srv"));
    }

    // The presets and the engine defaults fill the connection fields; the two
    // remote presets come from the program's settings, empty by default.
    void valoresPredeterminados_data()
    {
        QTest::addColumn<int>("opcion"); // -1: the engine list instead
        QTest::addColumn<QString>("motor");
        QTest::addColumn<CamposServidor>("esperados");
        const QString ip = TraerIPLocal();
        const QString equipo = QSysInfo::machineHostName();
        const QString express = equipo + QStringLiteral("\\SQLEXPRESS");
        const CamposServidor mysql{"MySql", ip, ip, "root", "", "torneo", "Puntuación", "QUORVANE", false};
        QTest::newRow("Mysql Local") << 1 << "" << mysql;
        QTest::newRow("engine MySql") << -1 << "MySql" << mysql;
        QTest::newRow("Mysql Remoto") << 2 << ""
                                      << CamposServidor{"MySql", "", "", "", "", "", "Puntuación", "QUORVANE", false};
        const CamposServidor sql2008{"Sql Server 2008", ip, express, "sa", "4069", "torneo", "Puntuación", "QUORVANE", false};
        QTest::newRow("Sql Server Local") << 3 << "" << sql2008;
        QTest::newRow("engine Sql Server 2008") << -1 << "Sql Server 2008" << sql2008;
        QTest::newRow("Sql Server Remoto")
            << 4 << "" << CamposServidor{"Sql Server 2008", "", "", "", "", "", "Puntuación", "QUORVANE", false};
        const CamposServidor sql2000{"Sql Server 2000", ip, equipo, "sa", "", "torneo", "Puntuación", "QUORVANE", false};
        QTest::newRow("Sql Server 2000") << 5 << "" << sql2000;
        QTest::newRow("engine Sql Server 2000") << -1 << "Sql Server 2000" << sql2000;
        QTest::newRow("engine Access")
            << -1 << "Access" << CamposServidor{"Access", ip, equipo, "sa", "", "torneo", "Puntuación", "QUORVANE", false};
        QTest::newRow("heading entry") << 0 << "" << kGuardados;
        QTest::newRow("heading engine") << -1 << "Sql Versión" << kGuardados;
    }
    void valoresPredeterminados()
    {
        QFETCH(int, opcion);
        QFETCH(QString, motor);
        QFETCH(CamposServidor, esperados);
        CamposServidor campos = kGuardados;
        campos.xampp = esperados.xampp;
        if (opcion < 0)
            ConfiguracionServidor::ElegirMotor(campos, motor);
        else
            QCOMPARE(ConfiguracionServidor::AplicarOpcion(campos, opcion, QString()), opcion != 0);
        QCOMPARE(campos, esperados);
    }

    // Accepting a changed connection while a user is logged in closes the main
    // window (the program goes on) and asks for the login window; an unchanged
    // one only closes the settings.
    void ventanaConSesion_data() { pruebas::AgregarMotores(); }
    void ventanaConSesion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        GuardarEstacion();
        Escritorio escritorio(prueba, 1);
        QPointer<mdimenu> principal = new mdimenu(escritorio.entorno);
        principal->show();

        QPointer<Setup> ventana = Setup::Mostrar(escritorio.entorno);
        QCOMPARE(ventana->Server->text(), kGuardados.servidor);
        QCOMPARE(ventana->ClavedeAcceso->echoMode(), QLineEdit::Password);
        ventana->VerClave->click();
        QCOMPARE(ventana->ClavedeAcceso->echoMode(), QLineEdit::Normal);
        ventana->Cliente->setText(QStringLiteral("Otro club"));
        ventana->CmdAprueba->click();
        pruebas::Eliminar();
        QVERIFY(ventana.isNull());
        QVERIFY(principal);
        QVERIFY(!escritorio.sesion.ConexionModificada);
        QCOMPARE(ClaveSetup("cliente"), QStringLiteral("Otro club"));

        ventana = Setup::Mostrar(escritorio.entorno);
        ventana->ClavedeAcceso->setText(QStringLiteral("nueva"));
        ventana->CmdAprueba->click();
        pruebas::Eliminar();
        QVERIFY(ventana.isNull());
        QVERIFY(escritorio.sesion.ConexionModificada);
        QCOMPARE(prueba.mensajero().mostrados.size(), 1);
        QCOMPARE(prueba.mensajero().mostrados.first().texto, QStringLiteral("Generic/Verificar"));
        QVERIFY(principal.isNull());
        QCOMPARE(escritorio.logins, 1);
        QVERIFY(!prueba.mensajero().terminado);
    }

    // A changed connection while a scoreboard keeps its bout (the operator
    // answered No to its close): the session goes on and no login window
    // shows; the settings stay written for the next login.
    void ventanaConCombateEnCurso_data() { pruebas::AgregarMotores(); }
    void ventanaConCombateEnCurso()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        GuardarEstacion();
        Escritorio escritorio(prueba, 1);
        QPointer<mdimenu> principal = new mdimenu(escritorio.entorno);
        principal->show();
        struct Rechazo : QObject {
            bool eventFilter(QObject*, QEvent* evento) override
            {
                if (evento->type() != QEvent::Close)
                    return false;
                evento->ignore();
                return true;
            }
        } rechazo;
        auto* tablero = new QWidget;
        tablero->installEventFilter(&rechazo);
        principal->AreaHijas()->addSubWindow(tablero)->show();

        QPointer<Setup> ventana = Setup::Mostrar(escritorio.entorno);
        ventana->ClavedeAcceso->setText(QStringLiteral("nueva"));
        ventana->CmdAprueba->click();
        pruebas::Eliminar();
        QVERIFY(ventana.isNull());
        QVERIFY(principal && principal->isVisible());
        QCOMPARE(principal->Salida, mdimenu::kSalidaNormal);
        QCOMPARE(escritorio.logins, 0);
        QVERIFY(escritorio.sesion.ConexionModificada);

        tablero->removeEventFilter(&rechazo);
        principal->Descargar(mdimenu::kSalidaSesion);
        pruebas::Eliminar();
        QVERIFY(principal.isNull());
    }

    // Aceptar pressed again, and Cancelar, while a box of Aceptar is up (an
    // accessibility tool can press them under a modal box) do nothing: the
    // box's event loop would otherwise run a second acceptance, or delete the
    // window, inside the first. The first goes on alone, the program keeps
    // answering the mouse, and after a refusal the commands work again.
    void aceptarBajoSuCaja_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("caja");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, changed connection", motor) << m << "nueva" << "Generic/Verificar";
            QTest::addRow("%s, refused field", motor) << m << "a,b" << "Generic/SeparadorEnCampo";
        }
    }
    void aceptarBajoSuCaja()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, clave);
        QFETCH(QString, caja);
        GuardarEstacion();
        Escritorio escritorio(prueba, 1);
        QPointer<mdimenu> principal = new mdimenu(escritorio.entorno);
        principal->show();
        QPointer<Setup> ventana = Setup::Mostrar(escritorio.entorno);
        ventana->ClavedeAcceso->setText(clave);
        pruebas::MensajeroDePrueba& mensajero = prueba.mensajero();
        mensajero.alMostrar = [&](const pruebas::MensajeroDePrueba::Mensaje&) {
            mensajero.alMostrar = nullptr;
            // The presses run in the box's own event loop, and so does what
            // they leave to the loop (a closed window's deletion).
            QEventLoop enCaja;
            QTimer::singleShot(0, &enCaja, [&] {
                if (ventana) {
                    ventana->CmdAprueba->click();
                    ventana->CmdCancela->click();
                }
                pruebas::Eliminar();
                enCaja.quit();
            });
            enCaja.exec();
            QVERIFY(ventana);
        };
        ventana->CmdAprueba->click();
        pruebas::Eliminar();
        QCOMPARE(mensajero.mostrados.size(), 1);
        QCOMPARE(mensajero.mostrados.last().texto, caja);
        const bool cambio = caja == QLatin1String("Generic/Verificar");
        QCOMPARE(escritorio.logins, cambio ? 1 : 0);
        QCOMPARE(ventana.isNull(), cambio);
        QCOMPARE(principal.isNull(), cambio);

        QWidget otra;
        otra.resize(200, 100);
        otra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&otra));
        QTest::mouseClick(&otra, Qt::LeftButton);
        if (cambio)
            return;
        QVERIFY(ventana->CmdAprueba->isEnabled() && ventana->CmdCancela->isEnabled());
        ventana->CmdAprueba->click();
        QCOMPARE(mensajero.mostrados.size(), 2);
        ventana->close();
        pruebas::Eliminar();
        delete principal;
    }

    // Before a connection: modal, titled and worded from the notices; the
    // engine chosen by the operator fills its defaults; Esc writes nothing.
    void ventanaSinBase()
    {
        pruebas::MensajeroDePrueba mensajero;
        BaseDatos base(mensajero);
        Escritorio escritorio(base, mensajero, 1);
        Setup ventana(escritorio.entorno, true);
        ventana.show();
        QCOMPARE(ventana.windowTitle(), QStringLiteral("Aviso/Setup Caption"));
        QVERIFY(ventana.SuIp->text().startsWith(QLatin1String("Aviso/Su Ip")));
        QCOMPARE(ventana.Opciones->itemText(0), QStringLiteral("Aviso/SelectConfig"));
        QCOMPARE(ventana.SqlVer->currentText(), QStringLiteral("MySql"));
        QCOMPARE(ventana.findChild<QLabel*>(QStringLiteral("lblClave"))->text(), QStringLiteral("Contraseña: "));

        ventana.SqlVer->setCurrentIndex(1); // by code: the fields stay
        QCOMPARE(ventana.NombredeUsuario->text(), QStringLiteral("root"));
        emit ventana.SqlVer->activated(1); // by the operator: the engine's defaults
        QCOMPARE(ventana.ClavedeAcceso->text(), QStringLiteral("4069"));
        QTest::keyClick(&ventana, Qt::Key_Escape);
        QVERIFY(!ventana.isVisible());
        QVERIFY(!QFile::exists(RutaSetup(1)));
        QVERIFY(!ventana.ConexionCambiada());

        // A "," or "[" in a field is refused with a message, the cursor goes to
        // that field and the window stays open.
        for (const char* valor : {"a,b", "ab[c"}) {
            Setup conComa(escritorio.entorno, true);
            conComa.show();
            conComa.activateWindow();
            conComa.ClavedeAcceso->setText(QString::fromLatin1(valor));
            conComa.CmdAprueba->click();
            QCOMPARE(mensajero.mostrados.last().texto, QStringLiteral("Aviso/SeparadorEnCampo"));
            QVERIFY(conComa.isVisible());
            QCOMPARE(conComa.focusWidget(), conComa.ClavedeAcceso);
            QVERIFY(!QFile::exists(RutaSetup(1)));
            QVERIFY(!conComa.ConexionCambiada());
            conComa.close();
        }

        // Asked by the login, accepting unchanged fields counts as a change.
        Setup otra(escritorio.entorno, true);
        otra.show();
        otra.CmdAprueba->click();
        QVERIFY(otra.ConexionCambiada());
        QVERIFY(escritorio.sesion.ConexionModificada);
        QCOMPARE(mensajero.mostrados.last().texto, QStringLiteral("Aviso/Verificar"));
        QCOMPARE(escritorio.logins, 0);
    }
};

QTEST_MAIN(PruebaServidor)
#include "tst_servidor.moc"
