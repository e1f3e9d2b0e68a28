/*
 * Exercises the QrJueces window, which shows one QR code per judge position for the station's
 * area, plus a panel with the same data in readable form. The codes are built from the station's
 * Setup file and the local address. Helpers write and read keys in station 3's Setup file, and
 * cleanup deletes that file after each test. Every test replaces TraerDireccion, either to fix the
 * address or to change it between activations and drive the host check. Other tests cover the
 * notice for the embedded engine, F8 text harvesting, and a full phone round trip against a
 * MariaDB server.
 */
#include "apoyo/Escaner.h"
#include "apoyo/TelefonoDePrueba.h"
#include "apoyo_Ajustes.h"
#include "app/ArchivoSetup.h"
#include "common/ArchivoIni.h"
#include "devices/CodigoQr.h"
#include "app/frmiplocal.h"
#include "devices/QrJueces.h"
#include "devices/frmajusteslucha.h"
#include "devices/frmjuesel.h"
#include "ui/CuadroTexto.h"
#include "ui/Grilla.h"

#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <memory>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::MarcadorDePrueba;
using pruebas::PuestoAjustes;

namespace {

// Writes one key in the Configuracion section of station 3's Setup file; cleanup removes the same
// path.
void PonerSetup(const char* clave, const QString& valor)
{
    GrabarIni(RutaSetup(3), QStringLiteral("Configuracion"), QLatin1String(clave), valor);
}

QString LeerSetupClave(const char* clave)
{
    return LeerIni(RutaSetup(3), QStringLiteral("Configuracion"), QLatin1String(clave));
}

// The explicit port 3307 lets the tests tell the configured port from an engine default. The
// password and host set here are the values later looked for in the codes and kept out of the
// harvested texts.
void SetupMySql()
{
    PonerSetup("servidor", QStringLiteral("localhost:3307"));
    PonerSetup("basededatos", QStringLiteral("torneo"));
    PonerSetup("usuario", QStringLiteral("jueces"));
    PonerSetup("ClavedeAcceso", QStringLiteral("s3|x"));
    PonerSetup("SqlVersion", QStringLiteral("MySql"));
    PonerSetup("host", QStringLiteral("10.1.1.1"));
}

// The window loses the focus to another window and gets it back.
void Reactivar(QWidget* ventana)
{
    // Sends the deactivation and then the activation, as when the user switches to another window
    // and back.
    QEvent fuera(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(ventana, &fuera);
    QEvent dentro(QEvent::WindowActivate);
    QCoreApplication::sendEvent(ventana, &dentro);
}

// Collects the readable panel's values in field order: engine, host, user, password, database,
// port, page and server, as configuracionManual lists them.
QStringList Valores(const QrJueces& ventana)
{
    QStringList valores;
    for (const QLabel* valor : ventana.Valor)
        valores << valor->text();
    return valores;
}

// A message box that takes the focus from the window while it shows.
class MensajeroQueQuitaFoco : public pruebas::MensajeroDePrueba {
public:
    // The window to deactivate while a question is on screen; null turns this off.
    QWidget* ventana = nullptr;

protected:
    // Sends the deactivation before the base messenger records the box and returns its scripted
    // answer, so the window sees its own question take the focus.
    Respuesta Presentar(const CajaMensaje& caja) override
    {
        if (ventana) {
            QEvent fuera(QEvent::WindowDeactivate);
            QCoreApplication::sendEvent(ventana, &fuera);
        }
        return MensajeroDePrueba::Presentar(caja);
    }
};

} // namespace

class TstQrJueces : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test so that a Setup file written by one test never reaches the next;
    // sinSetup relies on this.
    void cleanup() { QFile::remove(RutaSetup(3)); }

    // Five codes of the station's area, each readable as its payload; the
    // loopback server becomes the station's address, and its port the
    // payload's; the layout follows the
    // scoreboard's judges and keeps frames hidden once hidden, also after the
    // scoreboard closed.
    void codigos_data() { pruebas::AgregarMotores(); }
    void codigos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 3);
        SetupMySql();
        auto marcador = std::make_unique<MarcadorDePrueba>();
        // The window gets a pointer to the test scoreboard, which the test later destroys while
        // the window stays open.
        QrJueces ventana(puesto.entorno, ModoQr::Lucha, marcador.get());
        ventana.TraerDireccion = [] { return QStringLiteral("10.1.1.1"); };
        ventana.show();
        // Code i carries position i + 1 and area 3. The host, user, password, database and port
        // 3307 come from the Setup file, and localhost in the server string is replaced by the
        // station's address.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(ventana.QR[i]->Texto(),
                     QStringLiteral("ZP|10.1.1.1|jueces|s3|x|torneo|3307|3|%1|10.1.1.1:3307|0|").arg(i + 1));
        // Decoding the rendered image of the second code yields exactly its text, so what is drawn
        // matches what is built.
        QCOMPARE(pruebas::Escanear(ventana.QR[1]->grab().toImage()), ventana.QR[1]->Texto().toUtf8());
        // The readable data gives the phones the same port.
        QTest::mouseClick(ventana.QR[1], Qt::LeftButton);
        QCOMPARE(ventana.Valor[5]->text(), QStringLiteral("3307"));
        // A click at (2, 2) lands on the frame itself rather than on a child, which closes the
        // panel without any message.
        QTest::mouseClick(ventana.FraManual, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(puesto.mensajero.mostrados.isEmpty());

        const auto ocultos = [&ventana] {
            QList<bool> lista;
            for (const QWidget* juez : ventana.Juez)
                lista << juez->isHidden();
            return lista;
        };
        // With the default scoreboard, four judge frames show and the fifth is hidden.
        QCOMPARE(ocultos(), (QList<bool>{false, false, false, false, true}));
        // Leaves any maximised state, so the resizes below change the size and lay the frames out
        // again.
        ventana.setWindowState(Qt::WindowNoState);
        marcador->jueces = 3;
        ventana.resize(900, 700);
        QCOMPARE(ocultos(), (QList<bool>{false, false, false, true, true}));
        // Raising the count to 4 changes Jueces(), but the fourth frame stays hidden.
        marcador->jueces = 4;
        ventana.resize(910, 700);
        QCOMPARE(ventana.Jueces(), 4);
        QCOMPARE(ocultos(), (QList<bool>{false, false, false, true, true}));
        // With the scoreboard gone, the window keeps its last count of 4 and still fits the first
        // three frames inside itself on resize.
        marcador.reset();
        ventana.resize(920, 710);
        QCOMPARE(ventana.Jueces(), 4);
        for (int i = 0; i < 3; ++i)
            QVERIFY(ventana.rect().contains(ventana.Juez[i]->geometry()));
        ventana.close();
    }

    // On the embedded database the centre tells that the phones need the
    // MySQL/MariaDB server; on the server it stays empty.
    void sinServidor_data() { pruebas::AgregarMotores(); }
    void sinServidor()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 3);
        QrJueces ventana(puesto.entorno, ModoQr::Formas);
        ventana.TraerDireccion = [] { return QStringLiteral("10.1.1.1"); };
        ventana.show();
        // motor is the engine of the current data row; only the Access engine shows the notice.
        QCOMPARE(ventana.lblSinServidor->isVisible(), motor == QLatin1String("Access"));
        QVERIFY(ventana.lblSinServidor->text().contains(QLatin1String("MySQL/MariaDB")));
        QVERIFY(ventana.FraCentro->rect().contains(ventana.lblSinServidor->geometry()));
        ventana.close();
    }

    // A click on a code shows the readable data: the payload's port, the
    // page's name and the password masked until revealed; a click on the
    // frame hides it.
    void configuracionManual_data() { pruebas::AgregarMotores(); }
    void configuracionManual()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 3);
        SetupMySql();
        // Sql Server puts port 1433 in the payload and in the port field. The server value still
        // shows the Setup file's 3307 with the station's address.
        PonerSetup("SqlVersion", QStringLiteral("Sql Server 2008"));
        QrJueces ventana(puesto.entorno, ModoQr::Formas);
        ventana.TraerDireccion = [] { return QStringLiteral("10.1.1.1"); };
        ventana.show();
        QVERIFY(ventana.FraManual->isHidden());
        QTest::mouseClick(ventana.QR[2], Qt::LeftButton);
        QVERIFY(!ventana.FraManual->isHidden());
        QCOMPARE(Valores(ventana), (QStringList{"Sql Server 2008", "10.1.1.1", "jueces", frmiplocal::ClaveOculta(), "torneo", "1433",
                                                "Torneo.php", "10.1.1.1:3307"}));
        QVERIFY(ventana.QR[2]->Texto().contains(QLatin1String("|1433|")));
        // The password shows in clear only after VerClave is clicked.
        ventana.VerClave->click();
        QCOMPARE(ventana.Valor[3]->text(), QStringLiteral("s3|x"));
        QTest::mouseClick(ventana.FraManual, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(ventana.FraManual->isHidden());
        ventana.close();
    }

    // Activated from another window with a new address: No keeps the host and
    // asks again at the next activation only; Yes writes only the host and
    // rebuilds the codes. Closing its own question asks nothing.
    void comprobacionDelHost_data() { pruebas::AgregarMotores(); }
    void comprobacionDelHost()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 3);
        SetupMySql();
        MensajeroQueQuitaFoco mensajero;
        // The custom messenger replaces the station's, so questions can take the focus away from
        // the window; the last two entries are left empty.
        EntornoVentanas entorno{puesto.contexto, mensajero, {}, {}};
        QString direccion = QStringLiteral("10.1.1.1");
        QrJueces ventana(entorno, ModoQr::Lucha);
        ventana.TraerDireccion = [&direccion] { return direccion; };
        ventana.show();
        // The address changes after show, so the next activation finds a host that differs from
        // the Setup file's.
        direccion = QStringLiteral("10.9.9.9");

        mensajero.respuestas = {Respuesta::No};
        Reactivar(&ventana);
        QCOMPARE(mensajero.mostrados.size(), 1);
        QCOMPARE(mensajero.mostrados.at(0).texto, QStringLiteral("MensajeQr01"));
        QCOMPARE(mensajero.mostrados.at(0).botones, Botones::SiNo);
        // A plain activation after the No answer asks nothing, and the Setup host stays unchanged.
        QEvent dentro(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&ventana, &dentro);
        QCOMPARE(mensajero.mostrados.size(), 1);
        QCOMPARE(LeerSetupClave("host"), QStringLiteral("10.1.1.1"));

        // Now the question itself deactivates the window. The activation sent after it stands for
        // the return from that question and must not ask again, so only one more box appears.
        mensajero.ventana = &ventana;
        mensajero.respuestas = {Respuesta::No};
        Reactivar(&ventana);
        QCoreApplication::sendEvent(&ventana, &dentro);
        QCOMPARE(mensajero.mostrados.size(), 2);

        mensajero.ventana = nullptr;
        // Yes writes the new host, leaves the server key as it was, and rebuilds the codes and
        // readable values with the new address. A further switch away and back finds the hosts
        // equal and asks nothing.
        mensajero.respuestas = {Respuesta::Si};
        Reactivar(&ventana);
        QCOMPARE(mensajero.mostrados.size(), 3);
        QCOMPARE(LeerSetupClave("host"), QStringLiteral("10.9.9.9"));
        QCOMPARE(LeerSetupClave("servidor"), QStringLiteral("localhost:3307"));
        QVERIFY(ventana.QR[0]->Texto().startsWith(QLatin1String("ZP|10.9.9.9|")));
        QCOMPARE(ventana.Valor[1]->text(), QStringLiteral("10.9.9.9"));
        Reactivar(&ventana);
        QCOMPARE(mensajero.mostrados.size(), 3);
        ventana.close();
    }

    // Without Setup.NNN the codes carry the station's address and the
    // defaults, and no settings file is made, not even by a new host.
    void sinSetup_data() { pruebas::AgregarMotores(); }
    void sinSetup()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 3);
        QString direccion = QStringLiteral("10.5.5.5");
        QrJueces ventana(puesto.entorno, ModoQr::Formas);
        ventana.TraerDireccion = [&direccion] { return direccion; };
        ventana.show();
        // Without a Setup file the payload uses user root, an empty password, database torneo and
        // port 3306, with the address as the server.
        QCOMPARE(ventana.QR[0]->Texto(), QStringLiteral("ZP|10.5.5.5|root||torneo|3306|3|1|10.5.5.5|0|"));
        direccion = QStringLiteral("10.6.6.6");
        puesto.mensajero.respuestas = {Respuesta::Si};
        Reactivar(&ventana);
        // Answering Yes changes the window's connection only; the Setup file is still absent.
        QCOMPARE(ventana.conexion.HostName, QStringLiteral("10.6.6.6"));
        QVERIFY(!QFile::exists(RutaSetup(3)));
        ventana.close();
    }

    // F8 stores the window's texts; the connection values are data and are
    // never stored or translated.
    void datosSinCosechar_data() { pruebas::AgregarMotores(); }
    void datosSinCosechar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 3);
        SetupMySql();
        QStringList cosechados;
        // The environment's last entry receives each harvested text with its label; the test
        // gathers them as label=text.
        EntornoVentanas entorno{puesto.contexto, puesto.mensajero, {},
                                [&](const QString&, const QString& etiqueta, const QString& texto) {
                                    cosechados << etiqueta + u'=' + texto;
                                }};
        QrJueces ventana(entorno, ModoQr::Lucha);
        ventana.TraerDireccion = [] { return QStringLiteral("10.1.1.1"); };
        ventana.show();
        // The password is revealed before F8, so even a shown password must stay out of the
        // harvest.
        ventana.VerClave->click();
        QTest::keyClick(&ventana, Qt::Key_F8);
        // Labels and frame captions are harvested, but no value that contains the password or the
        // address.
        QVERIFY(cosechados.contains(QStringLiteral("Framej4=CONTRASEÑA:")));
        QVERIFY(cosechados.contains(QStringLiteral("lblJuez2=Juez 2")));
        for (const QString& cosechado : std::as_const(cosechados))
            QVERIFY2(!cosechado.contains(QLatin1String("s3|x")) && !cosechado.contains(QLatin1String("10.1.1.1")),
                     qPrintable(cosechado));
        // Harvesting leaves the revealed password on screen.
        QCOMPARE(ventana.Valor[3]->text(), QStringLiteral("s3|x"));
        ventana.close();
    }

    // A phone scans the code of position 2, reaches the database with what it
    // read, registers and sends its inputs; the area's settings then name its
    // judge and the terminals list shows it.
    void telefonoSimulado()
    {
        // Needs a reachable MariaDB server named in the environment; without one the test is
        // skipped rather than failed.
        if (!pruebas::HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        BaseDePrueba prueba(QStringLiteral("MySql"));
        PuestoAjustes puesto(prueba, 3);
        pruebas::SetupTelefonos(3, prueba.base().datos().baseDeDatos);
        QrJueces codigos(puesto.entorno, ModoQr::Lucha);
        codigos.TraerDireccion = [] { return QStringLiteral("127.0.0.1"); };
        codigos.show();

        // The scanned payload has 11 pipe-separated fields. Field 6 is the area and field 7 the
        // position, here 3 and 2 for the second code.
        const QStringList campos = QString::fromUtf8(pruebas::Escanear(codigos.QR[1]->grab().toImage())).split(u'|');
        QCOMPARE(campos.size(), 11);
        QCOMPARE(campos.at(0), QStringLiteral("ZP"));
        QCOMPARE(campos.at(6), QStringLiteral("3"));
        QCOMPARE(campos.at(7), QStringLiteral("2"));
        // The phone sends inputs 1 and 2 under the id tel7, which leaves two "sumar" rows in
        // fallos for area 3 and judge tel7.
        pruebas::TelefonoEnvia(campos, QStringLiteral("tel7"), {1, 2});
        QCOMPARE(pruebas::PrimerValor(puesto.base, QStringLiteral("select count(*) from fallos where area = ? and "
                                                                  "juez = ? and operacion = ?"),
                                      {3, QStringLiteral("tel7"), QStringLiteral("sumar")})
                     .toInt(),
                 2);

        frmajusteslucha ajustes(puesto.entorno);
        ajustes.show();
        // Naming tel7 as Kim and accepting writes the registration detail in the judges' fixed
        // format, with position 2 from the scanned code.
        ajustes.AutI[3]->setText(QStringLiteral("tel7"));
        ajustes.AutN[3]->setText(QStringLiteral("Kim"));
        ajustes.CmdAceptar->click();
        QCOMPARE(puesto.Registro(QStringLiteral("tel7")), QStringLiteral("JUEZ=2 AREA=03 ID=Kim"));

        frmjuesel terminales(puesto.entorno);
        terminales.show();
        // One header row and one terminal row, which lists id, position, area and name.
        QCOMPARE(terminales.grilla->Rows(), 2);
        QCOMPARE((QStringList{terminales.grilla->TextMatrix(1, 0), terminales.grilla->TextMatrix(1, 1),
                              terminales.grilla->TextMatrix(1, 2), terminales.grilla->TextMatrix(1, 3)}),
                 (QStringList{"tel7", "2", "03", "Kim"}));
        terminales.close();
        codigos.close();
    }
};

// The tests build widgets, so they need the full application object.
QTEST_MAIN(TstQrJueces)
#include "tst_qrjueces.moc"
