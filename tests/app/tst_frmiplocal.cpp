/*
 * Tests for the frmiplocal window, with each case run on every engine that pruebas::AgregarMotores
 * lists. Each case builds an Escritorio on the test database, prepares or removes the station's
 * Setup file, and opens the window through escritorio.contexto.Mostrar. It then checks what the
 * labels show or how they react to clicks. Every case closes the window itself and then calls
 * pruebas::Eliminar.
 */
#include "apoyo_Escritorio.h"
#include "apoyo_Estacion.h"
#include "app/frmiplocal.h"
#include "common/ParametrosUsuario.h"

#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::Escritorio;

class PruebaFrmiplocal : public QObject {
    Q_OBJECT

private slots:
    // The rows come from Setup.NNN as stored, the port as the phones' codes
    // give it; the password shows only while the reveal button is down.
    void muestraSetup_data() { pruebas::AgregarMotores(); }
    void muestraSetup()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        // The file is removed first so that it holds only the keys written below.
        QFile::remove(RutaSetup(3));
        pruebas::PonerSetup(3, "SqlVersion", QStringLiteral("MySql"));
        pruebas::PonerSetup(3, "host", QStringLiteral("192.168.0.7"));
        pruebas::PonerSetup(3, "usuario", QStringLiteral("jueces"));
        pruebas::PonerSetup(3, "ClavedeAcceso", QStringLiteral("s3creta"));
        pruebas::PonerSetup(3, "basededatos", QStringLiteral("torneo"));
        pruebas::PonerSetup(3, "servidor", QStringLiteral("192.168.0.9:33694"));
        QPointer<frmiplocal> ventana = escritorio.contexto.Mostrar<frmiplocal>();
        QCOMPARE(ventana->windowTitle(), QStringLiteral("frmiplocal/Caption"));
        QCOMPARE((QStringList{ventana->Wifi->text(), ventana->SisSql->text(), ventana->HostName->text(),
                              ventana->user->text(), ventana->Basedatos->text(), ventana->Puerto->text(),
                              ventana->PhpFil->text(), ventana->Servidor->text()}),
                 (QStringList{QStringLiteral("TORNEO 1"), QStringLiteral("MySql"), QStringLiteral("192.168.0.7"),
                              QStringLiteral("jueces"), QStringLiteral("torneo"), QStringLiteral("33694"),
                              QStringLiteral("torneo.php"), QStringLiteral("192.168.0.9:33694")}));
        // Compared with frmiplocal::ClaveOculta() rather than a literal, so the check holds
        // whatever mask the window uses.
        QCOMPARE(ventana->Password->text(), frmiplocal::ClaveOculta());
        // The button toggles: the first click shows the stored password and the second hides it
        // again.
        ventana->VerClave->click();
        QCOMPARE(ventana->Password->text(), QStringLiteral("s3creta"));
        ventana->VerClave->click();
        QCOMPARE(ventana->Password->text(), frmiplocal::ClaveOculta());
        ventana->close();
        pruebas::Eliminar();
    }

    // Without Setup.NNN the rows show "0" and the file is made.
    void sinSetup_data() { pruebas::AgregarMotores(); }
    void sinSetup()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        // The 4 here matches the RutaSetup(4) calls, so the file removed below is the one the
        // window is expected to create.
        Escritorio escritorio(prueba, 4);
        QFile::remove(RutaSetup(4));
        QPointer<frmiplocal> ventana = escritorio.contexto.Mostrar<frmiplocal>();
        QCOMPARE(ventana->SisSql->text(), QStringLiteral("0"));
        QCOMPARE(ventana->HostName->text(), QStringLiteral("0"));
        QVERIFY(QFile::exists(RutaSetup(4)));
        ventana->close();
        pruebas::Eliminar();
    }

    // A click on the network name asks for it: an answer is shared by every
    // station, a cancelled prompt changes nothing.
    void cambiaWifi_data() { pruebas::AgregarMotores(); }
    void cambiaWifi()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        QPointer<frmiplocal> ventana = escritorio.contexto.Mostrar<frmiplocal>();
        std::optional<QString> respuesta = QStringLiteral("SALA 2");
        QString pregunta;
        // Replacing Preguntar keeps the test from opening a real prompt; an empty optional stands
        // for a cancelled prompt.
        ventana->Preguntar = [&](const QString& mensaje, const QString&) {
            pregunta = mensaje;
            return respuesta;
        };
        QTest::mouseClick(ventana->Wifi, Qt::LeftButton);
        QCOMPARE(pregunta, QStringLiteral("frmiplocal/NombreWifi"));
        QCOMPARE(ventana->Wifi->text(), QStringLiteral("SALA 2"));
        // With respuesta now empty, the second click must leave the earlier answer in place.
        respuesta.reset();
        QTest::mouseClick(ventana->Wifi, Qt::LeftButton);
        QCOMPARE(ventana->Wifi->text(), QStringLiteral("SALA 2"));
        // Reading the parameter with 0 as the station checks that the answer was stored for every
        // station.
        QCOMPARE(LeerParametroUsuario(escritorio.contexto.base, 0, QStringLiteral("Wifi"), QString()).toString(),
                 QStringLiteral("SALA 2"));
        ventana->close();
        pruebas::Eliminar();
    }
};

QTEST_MAIN(PruebaFrmiplocal)
#include "tst_frmiplocal.moc"
