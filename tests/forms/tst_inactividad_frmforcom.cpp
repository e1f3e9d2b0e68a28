#include "apoyo/EnDialogo.h"
#include "apoyo/MoverSobre.h"
#include "apoyo_EscritorioLlaves.h"
#include "forms/frmsorteoformas.h"
#include "scoreboard/Latido.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasTorneo.h"
#include "ui/BotonColor.h"
#include "ui/EdicionNumerica.h"
#include "ui/Grilla.h"

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// What the operator does 50 seconds into the scoreboard's idle minute.
enum class Obra { Nada, PanelRojo, PanelAzul, Tecla, Llave, Ranking, Sorteo, OtraVentana };

// The forms station with a bracket of two, the forms to draw from, idle after one minute.
struct EscritorioInactivo : EscritorioLlaves {
    explicit EscritorioInactivo(BaseDePrueba& prueba, bool ranking) : EscritorioLlaves(prueba)
    {
        Creacion creacion(mesa.base, mesa.textos, mesa.sesion);
        CrearTablaFormas(creacion);
        CrearTablaMaegra(creacion);
        Categoria(7, QStringLiteral("FORMAS INFANTILES"));
        Fila(QStringLiteral("F"), 7, 1, QStringLiteral("ANA"), 1, 1);
        Fila(QStringLiteral("F"), 7, 1, QStringLiteral("BETO"), 1, 2);
        if (ranking)
            mesa.Area(QStringLiteral("arelpp = 1"));
        mesa.base.Ejecutar(QStringLiteral("update maeparusu set parldi = 1"));
    }
    // Heartbeats, one a second, while the scoreboard is open: how many it
    // took, the one that closed it included.
    int Latir(int segundos)
    {
        int latidos = 0;
        while (ventana && latidos < segundos) {
            ventana->tablero().latido().Latir();
            ++latidos;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return latidos;
    }
};

} // namespace

// The forms scoreboard's idle close counts the operator's work anywhere on
// it, in its bracket windows and its dialogs, and the idle minutes as they
// are saved. The test steps the heartbeat in place of the clock's seconds.
class PruebaInactividadFrmforcom : public QObject {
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
        QTest::newRow("mouse in its ranking list") << "Access" << int(Obra::Ranking) << true;
        QTest::newRow("mouse and a key in its draw") << "Access" << int(Obra::Sorteo) << true;
        QTest::newRow("mouse and a key in another window") << "Access" << int(Obra::OtraVentana) << false;
    }
    // Work 50 seconds into the idle minute keeps the scoreboard open a whole
    // minute from it; without it (or with work only in a window that is not
    // the scoreboard's) it closes at the minute.
    void trabajo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, obra);
        QFETCH(bool, abierto);
        const bool ranking = Obra(obra) == Obra::Ranking;
        EscritorioInactivo escritorio(prueba, ranking);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        v->LlaveNumero->setValue(7);
        emit v->LlaveNumero->editingFinished();
        escritorio.Pulsar(v, Qt::Key_F5);
        QPointer<QWidget> llave = ranking ? static_cast<QWidget*>(escritorio.Lista()) : escritorio.Tablero();
        QVERIFY(llave);
        QWidget otra;
        auto* campo = new QLineEdit(&otra);
        otra.show();

        if (Obra(obra) == Obra::Sorteo) {
            // The draw has no parent: it is the scoreboard's because the
            // operator's click on the scoreboard opened it. The click counts
            // too: the minute runs on while the draw is up.
            bool visto = false;
            EnDialogo<frmsorteoformas>([&](frmsorteoformas& dialogo) {
                visto = true;
                QCOMPARE(escritorio.Latir(50), 50);
                MoverSobre(dialogo.Sortear);
                QTest::keyClick(dialogo.Resultado, Qt::Key_Right);
                dialogo.Cancelar->click();
            });
            QTest::mouseClick(v->FormaBoton, Qt::LeftButton);
            QVERIFY(visto);
        } else {
            QCOMPARE(escritorio.Latir(50), 50);
        }
        switch (Obra(obra)) {
        case Obra::PanelRojo: MoverSobre(v->ScoreR); break;
        case Obra::PanelAzul: MoverSobre(v->ScoreA); break;
        case Obra::Tecla:
            v->LlaveNumero->setFocus();
            QTest::keyClick(v->LlaveNumero, Qt::Key_Right);
            break;
        case Obra::Llave: MoverSobre(escritorio.Tablero()->Competencia); break;
        case Obra::Ranking: MoverSobre(escritorio.Lista()->grilla); break;
        case Obra::OtraVentana:
            MoverSobre(campo);
            campo->setFocus();
            QTest::keyClick(campo, Qt::Key_A);
            break;
        default: break;
        }
        QCOMPARE(escritorio.Latir(59), abierto ? 59 : 10);
        QCOMPARE(bool(escritorio.ventana), abierto);
        escritorio.Latir(1);
        QVERIFY(!escritorio.ventana);
        QVERIFY(escritorio.mesa.mensajero.mostrados.isEmpty());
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
        EscritorioInactivo escritorio(prueba, false);
        QVERIFY(escritorio.Abrir());
        QCOMPARE(escritorio.Latir(50), 50);
        escritorio.contexto.avisos.InactividadGrabada(qint16(minutos));
        QCOMPARE(escritorio.Latir(300), latidos);
        QCOMPARE(bool(escritorio.ventana), minutos == 0);
    }
};

QTEST_MAIN(PruebaInactividadFrmforcom)
#include "tst_inactividad_frmforcom.moc"
