#include "apoyo/EnDialogo.h"
#include "apoyo/MoverSobre.h"
#include "apoyo_EscritorioLucha.h"
#include "brackets/frmllave.h"
#include "devices/frmsetclock.h"
#include "scoreboard/Latido.h"
#include "schema/TablaByes.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasCombate.h"
#include "schema/TablasReserva.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/EdicionNumerica.h"

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// What the operator does 50 seconds into the scoreboard's idle minute.
enum class Obra { Nada, PanelRojo, PanelAzul, Tecla, Llave, Dialogo, OtraVentana };

// The station with the tables the bracket board reads, idle after one
// minute, with the extended screen on: the scoreboard's close closes its
// bracket board.
struct EscritorioInactivo : Escritorio {
    explicit EscritorioInactivo(BaseDePrueba& prueba) : Escritorio(prueba)
    {
        sesion.parametros.PantallaExtendidaActiva = 1;
        Creacion creacion(base, textos, sesion);
        sesion.ImportandoMiembros = true;
        for (auto creador : {CrearTablaMaegra, CrearTablaMaesex, CrearTablaMovtor, CrearTablaMovdll,
                             CrearTablaMiembros, CrearTablaMaeesc, CrearTablaMaetdc})
            creador(creacion);
        creacion.EnUnaTransaccion([&creacion] { CrearTablaMaebra(creacion, true); });
        base.Ejecutar(QStringLiteral("update maeparusu set parldi = 1"));
    }
    // The bracket board the scoreboard opens with F5.
    frmllave* Llave()
    {
        return qobject_cast<frmllave*>(
            contexto.registro.Abierta(QString::fromLatin1(frmllave::staticMetaObject.className())));
    }
    // Heartbeats, one a second, while the scoreboard is open: how many it
    // took, the one that closed it included.
    int Latir(int segundos)
    {
        int latidos = 0;
        while (ventana && latidos < segundos) {
            ventana->tablero().latido().Latir();
            ++latidos;
            Eliminar();
        }
        return latidos;
    }
};

} // namespace

// The idle close counts the operator's work anywhere on the scoreboard, in its
// bracket board and in its dialogs, and the idle minutes as they are saved.
// The test steps the heartbeat in place of the clock's seconds.
class PruebaInactividadFrmcomcom : public QObject {
    Q_OBJECT

private slots:
    void trabajo_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("obra");
        QTest::addColumn<bool>("abierto");
        QTest::newRow("nothing") << "Access" << int(Obra::Nada) << false;
        QTest::newRow("mouse over the red panel") << "Access" << int(Obra::PanelRojo) << true;
        QTest::newRow("mouse over the blue panel") << "Access" << int(Obra::PanelAzul) << true;
        QTest::newRow("a key in the scoreboard") << "Access" << int(Obra::Tecla) << true;
        QTest::newRow("mouse in its bracket board") << "Access" << int(Obra::Llave) << true;
        QTest::newRow("mouse and a key in its clock dialog") << "Access" << int(Obra::Dialogo) << true;
        QTest::newRow("mouse and a key in another window") << "Access" << int(Obra::OtraVentana) << false;
        QTest::newRow("mouse in its bracket board, MySql") << "MySql" << int(Obra::Llave) << true;
    }
    // Work 50 seconds into the idle minute keeps the scoreboard and its
    // bracket board open a whole minute from it; without it (or with work only
    // in a window that is not the scoreboard's) both close at the minute.
    void trabajo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, obra);
        QFETCH(bool, abierto);
        EscritorioInactivo escritorio(prueba);
        frmcomcom* v = escritorio.Abrir();
        QVERIFY(v);
        escritorio.Pulsar(Qt::Key_F5);
        QPointer<frmllave> llave = escritorio.Llave();
        QVERIFY(llave);
        QWidget otra;
        auto* campo = new QLineEdit(&otra);
        otra.show();

        if (Obra(obra) == Obra::Dialogo) {
            // Opened with the operator's click, which counts too: the minute
            // runs on while the dialog is up.
            bool visto = false;
            EnDialogo<frmsetclock>([&](frmsetclock& dialogo) {
                visto = true;
                QCOMPARE(escritorio.Latir(50), 50);
                MoverSobre(dialogo.MinR);
                QTest::keyClick(dialogo.MinR, Qt::Key_Right);
                dialogo.reject();
            });
            QTest::mouseClick(v->InitCron, Qt::LeftButton);
            QVERIFY(visto);
        } else {
            QCOMPARE(escritorio.Latir(50), 50);
        }
        switch (Obra(obra)) {
        case Obra::PanelRojo: MoverSobre(v->ScoreR); break;
        case Obra::PanelAzul: MoverSobre(v->ScoreA); break;
        case Obra::Tecla:
            v->Control->setFocus();
            QTest::keyClick(v->Control, Qt::Key_Right);
            break;
        case Obra::Llave:
            MoverSobre(llave->Llave);
            MoverSobre(llave->Competencia);
            break;
        case Obra::OtraVentana:
            MoverSobre(campo);
            campo->setFocus();
            QTest::keyClick(campo, Qt::Key_A);
            break;
        default: break;
        }
        QCOMPARE(escritorio.Latir(59), abierto ? 59 : 10);
        QCOMPARE(bool(escritorio.ventana), abierto);
        QCOMPARE(bool(llave), abierto);
        escritorio.Latir(1);
        QVERIFY(!escritorio.ventana);
        QVERIFY(!llave);
        QVERIFY(escritorio.mensajero.mostrados.isEmpty());
        QCOMPARE(escritorio.Valor(QStringLiteral("select aresit from maeare where arenum = 1")).toInt(), 0);
    }

    void minutosGrabados_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("minutos");
        QTest::addColumn<int>("latidos");
        QTest::newRow("two minutes") << "Access" << 2 << 120;
        QTest::newRow("the same minute") << "Access" << 1 << 10;
        QTest::newRow("no idle close") << "Access" << 0 << 300;
    }
    // Idle minutes saved at the station count from the save: a new value
    // starts the count again, the same value leaves it running.
    void minutosGrabados()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, minutos);
        QFETCH(int, latidos);
        EscritorioInactivo escritorio(prueba);
        QVERIFY(escritorio.Abrir());
        QCOMPARE(escritorio.Latir(50), 50);
        escritorio.contexto.avisos.InactividadGrabada(qint16(minutos));
        QCOMPARE(escritorio.Latir(300), latidos);
        QCOMPARE(bool(escritorio.ventana), minutos == 0);
    }
};

QTEST_MAIN(PruebaInactividadFrmcomcom)
#include "tst_inactividad_frmcomcom.moc"
