/*
 * Checks the about window on an Access test base: its title, version and system texts; the message
 * shown when no information tool is set up, which leaves the window open; and that a click on the
 * picture closes it and opens the server settings window.
 */
#include "apoyo_Escritorio.h"
#include "app/Programa.h"
#include "app/Setup.h"
#include "app/frmAbout.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::Escritorio;

class PruebaFrmabout : public QObject {
    Q_OBJECT

private slots:
    // The title and version; without an information tool named in Zeplar.ini
    // the operator is told; a click on the picture opens the server settings.
    void acercaDe()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Escritorio escritorio(prueba);
        QPointer<frmAbout> ventana = frmAbout::Mostrar(escritorio.entorno);
        QCOMPARE(ventana->windowTitle(), QStringLiteral("frmAbout/Caption"));
        QCOMPARE(ventana->Version->text(), Programa::TituloPrograma());
        QCOMPARE(ventana->Sistema->text(), QStringLiteral("frmAbout/Sistema"));

        QTest::mouseClick(ventana->CmdSysInfo, Qt::LeftButton);
        QCOMPARE(prueba.mensajero().mostrados.size(), 1);
        QCOMPARE(prueba.mensajero().mostrados.last().texto, QStringLiteral("Generic/InfoNoInformado"));
        QVERIFY(ventana->isVisible());

        QTest::mouseClick(ventana->picIcon, Qt::LeftButton);
        pruebas::Eliminar();
        QVERIFY(ventana.isNull());
        // The settings window is looked up in the registry of open windows under Setup's class
        // name.
        QWidget* servidor = escritorio.contexto.registro.Abierta(QString::fromLatin1(Setup::staticMetaObject.className()));
        QVERIFY(servidor && servidor->isVisible());
        // It is closed and its deletion is run here, so no window outlives the test.
        servidor->close();
        pruebas::Eliminar();
    }
};

QTEST_MAIN(PruebaFrmabout)
#include "tst_frmabout.moc"
