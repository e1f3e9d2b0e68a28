/*
 * Tests the data that lets phones join a station as judges. This covers the pipe-separated QR
 * payload built from a connection, the port and server the phones are given, and how the
 * connection is read from station 1's Setup file or the program settings. It also checks the
 * scaling of the QR image and where the judge frames stand around the centre frame. initTestCase
 * points ZEPLAR_HOME at a temporary directory once for the run, and cleanup deletes both the Setup
 * file and the settings file after each test so no test reads another's files.
 */
#include "apoyo/Escaner.h"
#include "app/ArchivoSetup.h"
#include "common/AjustesPrograma.h"
#include "common/ArchivoIni.h"
#include "devices/CodigoQr.h"
#include "devices/DisposicionQr.h"
#include "devices/EnlaceMoviles.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace zeplar;

namespace {

// Writes one key under the Configuracion section of station 1's Setup file; conSetup builds its
// file one key at a time this way.
void PonerSetup(const char* clave, const QString& valor)
{
    GrabarIni(RutaSetup(1), QStringLiteral("Configuracion"), QLatin1String(clave), valor);
}

} // namespace

class TstEnlaceMoviles : public QObject {
    Q_OBJECT

private:
    // A member, so the directory lives for the whole run and is removed when the test object is
    // destroyed.
    QTemporaryDir programa_;

private slots:
    // Set before any test slot runs, so every test shares the same temporary home.
    void initTestCase() { qputenv("ZEPLAR_HOME", programa_.path().toUtf8()); }
    void cleanup()
    {
        QFile::remove(RutaSetup(1));
        QFile::remove(AjustesPrograma::Ruta());
    }

    // Ten fields, each followed by "|"; only SQL Server, named exactly, takes
    // port 1433 and flag 1; the area carries no leading zero; a "|" in the
    // password goes as it is.
    void carga_data()
    {
        QTest::addColumn<QString>("sistema");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<int>("area");
        QTest::addColumn<int>("posicion");
        QTest::addColumn<QString>("carga");
        QTest::newRow("Sql Server 2008") << "Sql Server 2008" << "s3" << 3 << 2
                                         << "ZP|10.0.0.5|jueces|s3|torneo|1433|3|2|srv|1|";
        QTest::newRow("Sql Server 2000") << "Sql Server 2000" << "s3" << 12 << 5
                                         << "ZP|10.0.0.5|jueces|s3|torneo|1433|12|5|srv|1|";
        // The lower-case name is not matched, so it gets 3306 and flag 0 like any other engine.
        QTest::newRow("lower case") << "sql server 2008" << "s3" << 3 << 1
                                    << "ZP|10.0.0.5|jueces|s3|torneo|3306|3|1|srv|0|";
        QTest::newRow("MySql") << "MySql" << "s3" << 12 << 4 << "ZP|10.0.0.5|jueces|s3|torneo|3306|12|4|srv|0|";
        // An empty password leaves two bars side by side.
        QTest::newRow("empty") << "" << "" << 1 << 1 << "ZP|10.0.0.5|jueces||torneo|3306|1|1|srv|0|";
        // The password's bar is not escaped, so splitting this payload on "|" yields one more
        // piece than the other rows.
        QTest::newRow("bar in password") << "MySql" << "a|b" << 3 << 2
                                         << "ZP|10.0.0.5|jueces|a|b|torneo|3306|3|2|srv|0|";
        // Non-ASCII text is checked against the scanned bytes as UTF-8.
        QTest::newRow("not ASCII") << "MySql" << "contraseña" << 3 << 3
                                   << "ZP|10.0.0.5|jueces|contraseña|torneo|3306|3|3|srv|0|";
    }
    void carga()
    {
        QFETCH(QString, sistema);
        QFETCH(QString, clave);
        QFETCH(int, area);
        QFETCH(int, posicion);
        QFETCH(QString, carga);
        ConexionMoviles conexion;
        conexion.Servername = QStringLiteral("srv");
        conexion.BasedeDatos1 = QStringLiteral("torneo");
        conexion.NombredeUsuario1 = QStringLiteral("jueces");
        conexion.ClavedeAcceso1 = clave;
        conexion.HostName = QStringLiteral("10.0.0.5");
        conexion.Sistemabd = sistema;
        const QString texto = CargaQrJuez(conexion, area, posicion);
        QCOMPARE(texto, carga);
        // What the phone scans is the payload, byte for byte.
        const QImage modulos = ImagenQr(texto);
        // The unscaled image has one pixel per module; the escala test relies on this when it
        // reads its width as the side in modules.
        QVERIFY(!modulos.isNull());
        // Scaled four times so the scanner gets several pixels per module; the decoded bytes must
        // equal the payload's UTF-8.
        QCOMPARE(pruebas::Escanear(ImagenQrEscalada(modulos, modulos.width() * 4)), texto.toUtf8());
    }

    // The port the phones are given: the SQL Server engines' own; for any
    // other engine the one the station's server names, else MySQL's.
    void puerto_data()
    {
        QTest::addColumn<QString>("sistema");
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("puerto");
        QTest::newRow("MySql, no port") << "MySql" << "srv" << "3306";
        // A port after the colon replaces 3306 when it parses as a valid port number.
        QTest::newRow("MySql on another port") << "MySql" << "srv:33694" << "33694";
        QTest::newRow("an address and its port") << "MySql" << "10.1.1.1:3307" << "3307";
        // 99999 is above 65535, so it is not a port and the default 3306 is kept.
        QTest::newRow("not a port") << "MySql" << "srv:99999" << "3306";
        QTest::newRow("not a number") << "MySql" << "srv:x" << "3306";
        QTest::newRow("the embedded file") << "Access" << "0" << "3306";
        QTest::newRow("Sql Server") << "Sql Server 2008" << "srv:33694" << "1433";
        // The lower-case name is not treated as SQL Server, so the port from the server string is
        // used, 4000 rather than 1433.
        QTest::newRow("Sql Server in lower case") << "sql server 2000" << "srv:4000" << "4000";
    }
    void puerto()
    {
        QFETCH(QString, sistema);
        QFETCH(QString, servidor);
        // QTEST compares the result against the row's "puerto" column.
        QTEST(PuertoMoviles(sistema, servidor), "puerto");
        ConexionMoviles conexion;
        conexion.Sistemabd = sistema;
        conexion.Servername = servidor;
        // The payload's sixth field, index 5, must be exactly what PuertoMoviles returns.
        QCOMPARE(CargaQrJuez(conexion, 1, 1).split(u'|').at(5), PuertoMoviles(sistema, servidor));
    }

    // The server the phones must reach: only an exact loopback name or address
    // becomes the station's, also with a port.
    void servidor_data()
    {
        QTest::addColumn<QString>("servidor");
        QTest::addColumn<QString>("local");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("localhost") << "localhost" << "192.168.1.20" << "192.168.1.20";
        // The name is matched case-sensitively, so upper case stays as given.
        QTest::newRow("LOCALHOST") << "LOCALHOST" << "192.168.1.20" << "LOCALHOST";
        QTest::newRow("127.0.0.1") << "127.0.0.1" << "192.168.1.20" << "192.168.1.20";
        QTest::newRow("127.0.0.2") << "127.0.0.2" << "192.168.1.20" << "127.0.0.2";
        // The port is kept and appended to the station's address.
        QTest::newRow("127.0.0.1:3307") << "127.0.0.1:3307" << "192.168.1.20" << "192.168.1.20:3307";
        QTest::newRow("localhost:3307") << "localhost:3307" << "192.168.1.20" << "192.168.1.20:3307";
        QTest::newRow("other server") << "db.club.org:3306" << "192.168.1.20" << "db.club.org:3306";
        // With no local address to substitute, the loopback name is left unchanged.
        QTest::newRow("no address") << "localhost" << "" << "localhost";
    }
    void servidor()
    {
        QFETCH(QString, servidor);
        QFETCH(QString, local);
        QTEST(ServidorParaMoviles(servidor, local), "resultado");
    }

    // From Setup.NNN: the six keys, a missing key as "0", the loopback server
    // replaced and the host kept as stored.
    void conSetup()
    {
        // No password key is written, so ClavedeAcceso1 must come back as "0".
        PonerSetup("servidor", QStringLiteral("localhost:3307"));
        PonerSetup("basededatos", QStringLiteral("torneo"));
        PonerSetup("usuario", QStringLiteral("jueces"));
        PonerSetup("SqlVersion", QStringLiteral("MySql"));
        PonerSetup("host", QStringLiteral("10.1.1.1"));
        const ConexionMoviles c = LeerConexionMoviles(1, QStringLiteral("10.2.2.2"));
        QCOMPARE((QStringList{c.Servername, c.BasedeDatos1, c.NombredeUsuario1, c.ClavedeAcceso1, c.HostName,
                              c.Sistemabd}),
                 (QStringList{"10.2.2.2:3307", "torneo", "jueces", "0", "10.1.1.1", "MySql"}));
    }

    // Without Setup.NNN: the station's address, and the user, password and
    // database of Zeplar.ini; the settings file is not made.
    void sinSetup()
    {
        ConexionMoviles c = LeerConexionMoviles(1, QStringLiteral("10.2.2.2"));
        QCOMPARE((QStringList{c.Servername, c.BasedeDatos1, c.NombredeUsuario1, c.ClavedeAcceso1, c.HostName,
                              c.Sistemabd}),
                 (QStringList{"10.2.2.2", "torneo", "root", "", "10.2.2.2", ""}));
        // Reading the connection must not create the Setup file.
        QVERIFY(!QFile::exists(RutaSetup(1)));
        {
            // QSettings writes its changes when it is destroyed at the end of this block, so the
            // second read sees them on disk.
            QSettings ajustes(AjustesPrograma::Ruta(), QSettings::IniFormat);
            ajustes.setValue(QStringLiteral("Moviles/Usuario"), QStringLiteral("mesa"));
            ajustes.setValue(QStringLiteral("Moviles/Clave"), QStringLiteral("k"));
            ajustes.setValue(QStringLiteral("Moviles/BaseDeDatos"), QStringLiteral("copa"));
        }
        c = LeerConexionMoviles(1, QStringLiteral("10.2.2.2"));
        QCOMPARE((QStringList{c.NombredeUsuario1, c.ClavedeAcceso1, c.BasedeDatos1}),
                 (QStringList{"mesa", "k", "copa"}));
        // With no engine stored and no port in the server, the phones get 3306.
        QCOMPARE(PuertoMoviles(c.Sistemabd, c.Servername), QStringLiteral("3306"));
    }

    // A code drawn larger keeps whole pixels per module.
    void escala()
    {
        const QImage modulos = ImagenQr(QStringLiteral("ZP|x|"));
        const int lado = modulos.width();
        // A requested width of three modules' worth plus 2 pixels is rounded down to a whole
        // multiple, three pixels per module.
        QCOMPARE(ImagenQrEscalada(modulos, lado * 3 + 2).width(), lado * 3);
        // A width below one pixel per module never shrinks the image below its module count.
        QCOMPARE(ImagenQrEscalada(modulos, lado - 1).width(), lado);
        QCOMPARE(modulos.pixelColor(0, 0), QColor(Qt::white));
    }

    // Forms with 3 and 5 judges, combat with 3 and 4: which frames show and
    // where they stand.
    void disposicion_data()
    {
        QTest::addColumn<int>("modo");
        QTest::addColumn<int>("jueces");
        QTest::addColumn<QList<QPoint>>("lugares");
        QTest::addColumn<QList<bool>>("visibles");
        // Window 1000 x 700, judge frames 200 x 180, centre 400 x 300, gap 20.
        // Forms: each frame 180 wide, in one row at y = 520, 1 centred at 410.
        QTest::newRow("forms 5") << 1 << 5
                                 << QList<QPoint>{{410, 520}, {610, 520}, {210, 520}, {810, 520}, {10, 520}}
                                 << QList<bool>{true, true, true, true, true};
        // Same places as five judges; only the last two frames are hidden.
        QTest::newRow("forms 3") << 1 << 3
                                 << QList<QPoint>{{410, 520}, {610, 520}, {210, 520}, {810, 520}, {10, 520}}
                                 << QList<bool>{true, true, true, false, false};
        // Combat: x = 400 + 200, y = 700 - 180.
        QTest::newRow("combat 4") << 2 << 4
                                  << QList<QPoint>{{0, 520}, {0, 0}, {600, 0}, {600, 520}, {380, 0}}
                                  << QList<bool>{true, true, true, true, false};
        // Worked numbers: 400 = (1000 - 200) / 2 centres judge 1 at the top, and 260 = (700 - 180)
        // / 2 puts judges 2 and 3 at mid height.
        QTest::newRow("combat 3") << 2 << 3
                                  << QList<QPoint>{{400, 0}, {0, 260}, {600, 260}, {600, 520}, {380, 260}}
                                  << QList<bool>{true, true, true, false, false};
    }
    void disposicion()
    {
        QFETCH(int, modo);
        QFETCH(int, jueces);
        QFETCH(QList<QPoint>, lugares);
        QFETCH(QList<bool>, visibles);
        const DisposicionQr d =
            DisponerQr(ModoQr(modo), jueces, QSize(1000, 700), QSize(200, 180), QSize(400, 300), 20);
        QList<QPoint> obtenidos;
        for (const QRect& marco : d.jueces)
            obtenidos << marco.topLeft();
        QCOMPARE(obtenidos, lugares);
        // Copied into a QList<bool> so it compares with the row's column type.
        QCOMPARE(QList<bool>(d.visibles.begin(), d.visibles.end()), visibles);
        if (modo == 1) {
            QCOMPARE(d.jueces[0].width(), 180);
            QCOMPARE(d.centro.topLeft(), QPoint(300, 180));
        } else {
            QCOMPARE(d.jueces[0].size(), QSize(200, 180));
            QCOMPARE(d.centro.topLeft(), QPoint(200, 200));
        }
        // Shown frames never overlap one another or the centre frame.
        for (int i = 0; i < 5; ++i) {
            if (!d.visibles[i])
                continue;
            QVERIFY(!d.jueces[i].intersects(d.centro));
            for (int j = i + 1; j < 5; ++j)
                QVERIFY(!d.visibles[j] || !d.jueces[i].intersects(d.jueces[j]));
        }
    }
};

// QTEST_MAIN creates the application object that QImage drawing and the widgets need.
QTEST_MAIN(TstEnlaceMoviles)
#include "tst_enlace_moviles.moc"
