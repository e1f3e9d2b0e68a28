#include "apoyo/EnDialogo.h"
#include "apoyo/JoysticksDePrueba.h"
#include "apoyo/MandoVirtual.h"
#include "apoyo_EscritorioFormas.h"
#include "apoyo_TecladoFormas.h"
#include "devices/ModuloJoystick.h"
#include "forms/DispositivosVentanaFormas.h"
#include "forms/frmforpun.h"
#include "forms/frmniveles.h"
#include "forms/frmsorteoformas.h"
#include "schema/Semillas.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasTorneo.h"
#include "ui/BotonColor.h"
#include "ui/CuadroTexto.h"
#include "ui/TextoAjustado.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <memory>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

constexpr quint16 kSinMapa = 999;

// A forms station with the draw's tables and the judges' pad maps; its
// scoreboard on joysticks when asked.
struct EscritorioEntradas : Escritorio {
    explicit EscritorioEntradas(BaseDePrueba& prueba, qint16 dispositivo = 0) : Escritorio(prueba)
    {
        Creacion creacion(mesa.base, mesa.textos, mesa.sesion);
        CrearTablaFormas(creacion);
        CrearTablaMaegra(creacion);
        CrearJoysticks(creacion);
        mesa.base.Ejecutar(QStringLiteral("update maeparusu set partdm = ? where parcod = 1"), {dispositivo});
    }
    DispositivosVentanaFormas& Dispositivos() { return ventana->dispositivos(); }
    // Lets the judge's poll timer fire that many times.
    void Sondeos(int juez, int veces = 3)
    {
        QSignalSpy sondeos(Dispositivos().TimerJ[size_t(juez)], &QTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(sondeos.count() >= veces, 10000);
    }
    qint32 Columna(const char* columna)
    {
        return PrimerValor(mesa.base, QStringLiteral("select %1 from maeare where arenum = 1").arg(QLatin1String(columna)))
            .toInt();
    }
};

} // namespace

// The forms scoreboard's dialogs, mouse inputs and judges' pads on the real window.
class PruebaEntradasFrmforcom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // SDL starts at the first read, before any virtual pad is plugged in.
        QCOMPARE(ModuloJoystickPrograma().LeerModelo(0), qint16(0));
    }

    // A double click on red's vote count during a round types red's scores:
    // the heartbeat goes on meanwhile (each judge's typed score is one rewrite),
    // and the board shows the typed scores and the votes they give.
    void puntajeManual_data() { AgregarMotores(); }
    void puntajeManual()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioEntradas escritorio(prueba);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        v->Boton[0]->click();
        bool revisado = false;
        EnDialogo<frmforpun>([&](frmforpun& d) {
            QCOMPARE(d.Puntaje[0]->text(), QStringLiteral("10.0"));
            Escribir(d.Puntaje[0], QStringLiteral("8.7"));
            Escribir(d.Puntaje[1], QStringLiteral("10"));
            Escribir(d.Puntaje[2], QStringLiteral("9,5"));
            QTRY_VERIFY(!d.isVisible());
            revisado = true;
        });
        QTest::mouseDClick(v->ScoreRk, Qt::LeftButton);
        QVERIFY(revisado);
        EsperarLatido(v->tablero());
        QCOMPARE(v->Rojo1[0]->text(), QStringLiteral("8.7"));
        QCOMPARE(v->Rojo1[2]->text(), QStringLiteral("9.5"));
        QCOMPARE(v->ScoreAk->text(), QStringLiteral("2"));
        QCOMPARE(FilasDiario(escritorio.mesa.base),
                 QStringLiteral("nivel1 J1 1 1 1 -1.3, nivel1 J2 1 1 1 0, nivel1 J3 1 1 1 -0.5"));
    }

    // The level button during a round: Aceptar stores the level and the board
    // reads it back; Cancelar changes nothing.
    void nivel_data() { AgregarMotores(); }
    void nivel()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioEntradas escritorio(prueba);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        v->Boton[0]->click();
        QVERIFY(v->Boton[2]->isEnabled());
        EnDialogo<frmniveles>([](frmniveles& d) {
            QVERIFY(d.Nivel[0]->isChecked());
            d.Nivel[2]->click();
            d.CmdAceptar->click();
        });
        v->Boton[2]->click();
        QCOMPARE(escritorio.Columna("areniv"), 3);
        QCOMPARE(v->Nivel->text(), QStringLiteral("NIVEL 3"));
        EnDialogo<frmniveles>([](frmniveles& d) {
            d.Nivel[1]->click();
            d.CmdCancelar->click();
        });
        v->Boton[2]->click();
        QCOMPARE(escritorio.Columna("areniv"), 3);
        QCOMPARE(v->tablero().estado().NivelA, qint16(3));
    }

    // The form button and a round start of an area that draws: the accepted form
    // is stored for the area and shows on the board.
    void sorteo_data() { AgregarMotores(); }
    void sorteo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioEntradas escritorio(prueba);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        QString sorteada;
        const auto sortear = [&sorteada](frmsorteoformas& d) {
            d.Sortear->click();
            sorteada = d.Resultado->text();
            QVERIFY(!sorteada.isEmpty());
            d.Aceptar->click();
        };
        EnDialogo<frmsorteoformas>(sortear);
        v->FormaBoton->click();
        QCOMPARE(v->FormaBoton->text(), sorteada);
        QVERIFY(escritorio.Columna("arefde") > 0);

        escritorio.mesa.Area(QStringLiteral("aresor = 1"));
        escritorio.mesa.mensajero.respuestas = {Respuesta::Si};
        EnDialogo<frmsorteoformas>(sortear);
        v->Boton[0]->click();
        QVERIFY(v->tablero().estado().Start);
        QCOMPARE(v->FormaBoton->text(), sorteada);
        QCOMPARE(v->Msg->text(), sorteada);
    }

    // Judges' pads of model 12339: a held button is one row and a second press
    // another; a pad whose model has no map writes nothing; an absent pad's
    // indicator is red. Monitoring reads the pads between rounds and holds the
    // bout's buttons; the indicators open the system's device settings.
    void joysticks_data() { AgregarMotores(); }
    void joysticks()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioEntradas escritorio(prueba, 1);
        MandoVirtual juez1(kModeloGenius);
        MandoVirtual juez2(kSinMapa);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        QCOMPARE(v->Gjonoff[0]->BackColor(), ColorBgr(65280));
        QCOMPARE(v->Gjonoff[1]->BackColor(), ColorBgr(65280));
        QCOMPARE(v->Gjonoff[2]->BackColor(), kColorRojo);
        for (int juez = 0; juez < kJuecesFormas; ++juez) {
            const QTimer* sondeo = escritorio.Dispositivos().TimerJ[size_t(juez)];
            QCOMPARE(sondeo->isActive(), juez <= 2);
            QCOMPARE(sondeo->objectName(), QStringLiteral("TimerJ%1F").arg(juez));
        }
        QStringList ajustes;
        escritorio.Dispositivos().EjecutarAjuste = [&ajustes](const QString& clave) { ajustes << clave; };
        QTest::mousePress(v->Gjonoff[1], Qt::LeftButton);
        QTest::mousePress(v->Gjonoff[1], Qt::RightButton);
        QCOMPARE(ajustes, (QStringList{QStringLiteral("Comandos/Impresoras"), QStringLiteral("Comandos/Joysticks")}));

        // Between rounds a press is not read, unless monitoring is on.
        const auto pulsar = [&](MandoVirtual& mando, int juez, int numero) {
            mando.Boton(numero - 1, true);
            escritorio.Sondeos(juez);
            mando.Boton(numero - 1, false);
            escritorio.Sondeos(juez);
        };
        pulsar(juez1, 0, 6);
        QCOMPARE(Cuenta(escritorio.mesa.base, QStringLiteral("1 = 1")), qint64(0));
        v->Monitorear->click();
        QVERIFY(v->Msg->isVisible());
        QCOMPARE(v->Msg->text(), v->tablero().Generico(QStringLiteral("Monitoreando")));
        QVERIFY(!v->Boton[0]->isEnabled());
        QVERIFY(v->tablero().estado().Recontando());
        pulsar(juez1, 0, 6);
        QCOMPARE(FilasDiario(escritorio.mesa.base), QStringLiteral("nivel1 J1 1 1 2 -0.1"));
        v->Monitorear->click();
        QVERIFY(!v->Msg->isVisible());
        QVERIFY(v->Boton[0]->isEnabled());

        v->Boton[0]->click();
        QVERIFY(!v->Monitorear->isEnabled());
        juez1.Boton(3, true);
        escritorio.Sondeos(0, 50);
        juez1.Boton(3, false);
        escritorio.Sondeos(0);
        pulsar(juez1, 0, 4);
        pulsar(juez2, 1, 4);
        QCOMPARE(FilasDiario(escritorio.mesa.base), QStringLiteral("nivel1 J1 1 1 1 -0.1, nivel1 J1 1 1 1 -0.1"));
        QCOMPARE(v->Rojo1[0]->text(), QStringLiteral("9.8"));
        QVERIFY(escritorio.mesa.mensajero.mostrados.isEmpty());
    }

    // During a round a judge's clear button takes the judge's inputs of that
    // colour away, a phone's total among them: the board shows the round's
    // starting score again, not 0.0.
    void borrarJuez_data() { AgregarMotores(); }
    void borrarJuez()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioEntradas escritorio(prueba, 1);
        MandoVirtual juez1(kModeloGenius);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        v->Boton[0]->click();
        QVERIFY(v->tablero().estado().Start);
        escritorio.mesa.Fila(QStringLiteral("total"), QStringLiteral("J1"), 1, 8);
        EsperarLatido(v->tablero());
        QCOMPARE(v->Rojo1[0]->text(), QStringLiteral("8.0"));
        juez1.Boton(10, true); // red's clear
        escritorio.Sondeos(0);
        juez1.Boton(10, false);
        escritorio.Sondeos(0);
        EsperarLatido(v->tablero());
        QCOMPARE(FilasDiario(escritorio.mesa.base), QString());
        QCOMPARE(v->Rojo1[0]->text(), QStringLiteral("10.0"));
        QVERIFY(escritorio.mesa.mensajero.mostrados.isEmpty());
    }
};

QTEST_MAIN(PruebaEntradasFrmforcom)
#include "tst_entradas_frmforcom.moc"
