/*
 * Checks how commands and shipped files taken from the settings report a missing program or file
 * to the operator. initTestCase points ZEPLAR_HOME at a temporary folder and writes three command
 * settings, one for each row of comandos_data. Each test builds a fresh Estacion, calls the
 * function under test with its windows environment, and reads what the recording messenger was
 * asked to show.
 */
#include "apoyo/MensajeroDePrueba.h"
#include "apoyo/TextosEspanol.h"
#include "app/ComandosSistema.h"
#include "app/EntornoVentanas.h"
#include "common/AjustesPrograma.h"
#include "common/BaseDatos.h"
#include "common/Sesion.h"
#include "ui/ContextoVentanas.h"

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

// What the operator's commands say when their program or file is missing.
class PruebaComandosSistema : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(carpeta_.isValid());
        qputenv("ZEPLAR_HOME", carpeta_.path().toUtf8());
        QSettings ajustes(AjustesPrograma::Ruta(), QSettings::IniFormat);
        // The expected message names only the first word, the program, and not its arguments.
        ajustes.setValue(QStringLiteral("Comandos/Impresoras"), QStringLiteral("zeplar-no-instalado --todas"));
        // An empty command has no program to name, so the message names the setting's key.
        ajustes.setValue(QStringLiteral("Comandos/Bluetooth"), QString());
        // The true program is expected to exist and run, so this row shows no message.
        ajustes.setValue(QStringLiteral("Comandos/Joysticks"), QStringLiteral("true"));
    }

    // A command whose program is not installed, or an empty one, is said in
    // one message that names the program and the setting; one that runs says
    // nothing.
    void comandos_data()
    {
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("nombrado");
        QTest::newRow("not installed") << QStringLiteral("Comandos/Impresoras") << QStringLiteral("zeplar-no-instalado");
        QTest::newRow("empty") << QStringLiteral("Comandos/Bluetooth") << QStringLiteral("Comandos/Bluetooth");
        QTest::newRow("installed") << QStringLiteral("Comandos/Joysticks") << QString();
    }
    void comandos()
    {
        QFETCH(QString, clave);
        QFETCH(QString, nombrado);
        Estacion e;
        // The result is true only when the command ran; each failing row must also leave exactly
        // one message.
        QCOMPARE(EjecutarComandoAjuste(clave, e.entorno), nombrado.isEmpty());
        QCOMPARE(e.mensajero.mostrados.size(), nombrado.isEmpty() ? 0 : 1);
        if (nombrado.isEmpty())
            return;
        const QString texto = e.mensajero.mostrados.first().texto;
        QVERIFY2(texto.contains(nombrado) && texto.contains(clave), qPrintable(texto));
        QCOMPARE(e.mensajero.mostrados.first().titulo, QStringLiteral("Zeplar"));
    }

    // A shipped file that is missing (the manual, the gamepads' sheet) is named.
    void archivoQueFalta()
    {
        Estacion e;
        // Nothing ever creates Manual.pdf in the temporary folder, so it is always missing.
        const QString manual = QDir(carpeta_.path()).filePath(QStringLiteral("Manual.pdf"));
        QVERIFY(!AbrirArchivoPrograma(manual, e.entorno));
        QCOMPARE(e.mensajero.mostrados.size(), 1);
        QVERIFY(e.mensajero.mostrados.first().texto.contains(QDir::toNativeSeparators(manual)));
    }

private:
    struct Estacion {
        // Members are built in declaration order, so mensajero, base, sesion and textos exist
        // before contexto and entorno use them.
        Estacion() : contexto(base, sesion, textos), entorno{contexto, mensajero, [] {}, {}}
        {
            sesion.TituloMensajes = QStringLiteral("Zeplar");
        }
        MensajeroDePrueba mensajero;
        BaseDatos base{mensajero};
        Sesion sesion;
        TextosEspanol textos{QFINDTESTDATA("../../data/Languages")};
        ContextoVentanas contexto;
        EntornoVentanas entorno;
    };

    // Kept for the whole run, so ZEPLAR_HOME names an existing folder until the last test.
    QTemporaryDir carpeta_;
};

QTEST_MAIN(PruebaComandosSistema)
#include "tst_comandos_sistema.moc"
