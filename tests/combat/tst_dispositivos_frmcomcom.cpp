#include "apoyo/Escaner.h"
#include "apoyo/MandoVirtual.h"
#include "apoyo/PrincipalDePrueba.h"
#include "apoyo/TelefonoDePrueba.h"
#include "apoyo_EscritorioLucha.h"
#include "app/ArchivoSetup.h"
#include "combat/DispositivosVentanaLucha.h"
#include "common/ArchivoIni.h"
#include "devices/CodigoQr.h"
#include "devices/ModuloJoystick.h"
#include "devices/QrJueces.h"
#include "devices/frmajusteslucha.h"
#include "devices/frmjuesel.h"
#include "ui/BotonColor.h"
#include "ui/CuadroTexto.h"
#include "ui/Framej.h"
#include "ui/Grilla.h"
#include "ui/TextoAjustado.h"

#include <QtCore/QFile>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include <memory>
#include <vector>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// The default model 12339: buttons 4 and 5 add to red, 1 takes one back, 11
// clears; 6 and 7 add to blue, 2 takes one back, 10 clears.
constexpr quint16 kGenius = 12339;

// A station whose scoreboard runs area 1 with four judges ("1" to "4") on joysticks.
struct EscritorioJoysticks : Escritorio {
    explicit EscritorioJoysticks(BaseDePrueba& prueba, qint16 dispositivo = 1) : Escritorio(prueba)
    {
        Creacion creacion(base, textos, sesion);
        CrearTablaMaejoy(creacion);
        base.Ejecutar(QStringLiteral("update maeparusu set partdm = ? where parcod = 1"), {dispositivo});
        base.Ejecutar(QStringLiteral("update maeare set arekjl = 4, arefpo = 0 where arenum = 1"));
    }
    DispositivosVentanaLucha& Dispositivos() { return ventana->dispositivos(); }
    // Lets the judge's poll timer fire that many times.
    void Sondeos(int juez, int veces = 3)
    {
        QSignalSpy sondeos(Dispositivos().TimerJ[size_t(juez)], &QTimer::timeout);
        QTRY_VERIFY_WITH_TIMEOUT(sondeos.count() >= veces, 10000);
    }
};

// A judge's pad plugged in through SDL; its presses wait for the judge's polls.
class Juez {
public:
    Juez(EscritorioJoysticks& escritorio, int indice) : escritorio_(escritorio), indice_(indice) {}

    void Bajar(std::initializer_list<int> numeros)
    {
        for (int numero : numeros)
            mando_.Boton(numero - 1, true);
        escritorio_.Sondeos(indice_);
    }
    void Subir(std::initializer_list<int> numeros)
    {
        for (int numero : numeros)
            mando_.Boton(numero - 1, false);
        escritorio_.Sondeos(indice_);
    }
    void Pulsar(int numero)
    {
        Bajar({numero});
        Subir({numero});
    }
    void Desenchufar() { mando_.Desconectar(); }

private:
    EscritorioJoysticks& escritorio_;
    int indice_;
    MandoVirtual mando_{kGenius};
};

// The rows a scripted bout gives, as "operation judge colour points".
QString Filas(const QStringList& entradas)
{
    QStringList filas;
    for (const QString& entrada : entradas) {
        const QStringList partes = entrada.split(u' ');
        filas << QStringLiteral("%1 %2 1 1 %3 %4").arg(partes[0], partes[1], partes[2], partes[3]);
    }
    return filas.join(QStringLiteral(", "));
}

QString ClaseCodigos()
{
    return QString::fromLatin1(QrJueces::staticMetaObject.className());
}


} // namespace

// The judges' devices wired to the combat scoreboard's window.
class PruebaDispositivosFrmcomcom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // SDL starts at the first read, before any virtual pad is plugged in.
        QCOMPARE(ModuloJoystickPrograma().LeerModelo(0), qint16(0));
    }
    void cleanup() { QFile::remove(RutaSetup(1)); }

    // Four judges score with pads during a round: a scripted sequence of
    // presses, holds and releases gives the rows it means, in order, and the
    // same counters and verdict as those rows inserted by hand. An unplugged
    // pad scores nothing and the others keep their ids.
    void joysticksDeExtremoAExtremo_data() { AgregarMotores(); }
    void joysticksDeExtremoAExtremo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioJoysticks escritorio(prueba);
        std::vector<std::unique_ptr<Juez>> jueces;
        for (int indice = 0; indice < kJuecesLucha; ++indice)
            jueces.push_back(std::make_unique<Juez>(escritorio, indice));
        frmcomcom* v = escritorio.Abrir();
        for (int indice = 0; indice < kJuecesLucha; ++indice) {
            QVERIFY(v->Gjonoff[size_t(indice)]->isVisible());
            QCOMPARE(v->Gjonoff[size_t(indice)]->BackColor(), ColorBgr(65280));
            const QTimer* sondeo = escritorio.Dispositivos().TimerJ[size_t(indice)];
            QVERIFY(sondeo->isActive());
            QCOMPARE(sondeo->timerType(), Qt::PreciseTimer);
            QCOMPARE(sondeo->objectName(), QStringLiteral("TimerJ%1").arg(indice));
        }
        jueces[0]->Pulsar(4); // between bouts: nothing
        escritorio.EnCurso();
        v->tablero().estado().Ronda = 1;

        Juez& j1 = *jueces[0];
        Juez& j2 = *jueces[1];
        Juez& j3 = *jueces[2];
        Juez& j4 = *jueces[3];
        j1.Bajar({4});
        escritorio.Sondeos(0, 50);
        j1.Subir({4});
        j1.Pulsar(5);
        j1.Pulsar(1);
        j2.Pulsar(6);
        j2.Pulsar(7);
        j2.Pulsar(2);
        j2.Pulsar(2);
        j2.Pulsar(2); // no blue points left: nothing
        for (int vez = 0; vez < 3; ++vez)
            j3.Pulsar(4);
        j3.Pulsar(11);
        j3.Pulsar(10); // no blue points: nothing
        j4.Pulsar(7);
        j4.Bajar({4, 6});
        j4.Subir({4, 6});
        j3.Bajar({5});
        j3.Desenchufar();
        escritorio.Sondeos(2);
        j4.Pulsar(5);
        j1.Pulsar(12); // not mapped

        const QString esperadas = Filas({
            "sumar 1 1 1", "sumar 1 1 1", "restar 1 1 -1",
            "sumar 2 2 1", "sumar 2 2 1", "restar 2 2 -1", "restar 2 2 -1",
            "sumar 3 1 1", "sumar 3 1 1", "sumar 3 1 1", "restar 3 1 -3",
            "sumar 4 2 1", "sumar 4 1 1", "sumar 4 2 1", "sumar 3 1 1", "sumar 4 1 1",
        });
        QCOMPARE(FilasDiario(escritorio.base), esperadas);
        QCOMPARE(v->R1p[0]->text(), QStringLiteral("1"));
        QCOMPARE(v->A1p[1]->text(), QStringLiteral("0"));
        QCOMPARE(v->R1p[2]->text(), QStringLiteral("1"));
        QCOMPARE(v->R1p[3]->text(), QStringLiteral("2"));

        // The same inputs inserted as rows.
        const EstadoLucha& e = v->tablero().estado();
        const ContadoresLucha contadores = e.contadores;
        const qint32 rojo = e.ScoreRk, azul = e.ScoreAk;
        const QString fallo = e.ffallo;
        const qint16 resultado = e.Resultado;
        escritorio.base.Ejecutar(QStringLiteral("delete from fallos"));
        for (const QString& fila : esperadas.split(QStringLiteral(", "))) {
            const QStringList campos = fila.split(u' ');
            FilaTelefono(escritorio.base, campos[0], campos[1], qint16(campos[4].toInt()), campos[5].toInt());
        }
        v->TicSegundo();
        QCOMPARE(e.contadores, contadores);
        QCOMPARE(e.ScoreRk, rojo);
        QCOMPARE(e.ScoreAk, azul);
        QCOMPARE(e.ffallo, fallo);
        QCOMPARE(e.Resultado, resultado);
        QCOMPARE(rojo, 2);
        QVERIFY(escritorio.mensajero.mostrados.isEmpty());
    }

    // Monitoring shows every judge's inputs between bouts: the one-second tick
    // runs, the notice shows, the commands that would start or change a bout
    // are off, the polls run from a fresh detection. Ending it leaves the
    // area's polls as they were; a bout keeps its tick.
    void monitoreo_data() { AgregarMotores(); }
    void monitoreo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioJoysticks escritorio(prueba);
        escritorio.base.Ejecutar(QStringLiteral("update maeare set arekjl = 3"));
        frmcomcom* v = escritorio.Abrir();
        const EstadoLucha& e = v->tablero().estado();
        QVERIFY(!v->MarcoJuez[3]->isVisible());
        QVERIFY(!escritorio.Dispositivos().TimerJ[3]->isActive());
        QCOMPARE(v->Gjonoff[0]->BackColor(), ColorBgr(255));

        Juez juez(escritorio, 0);
        QTest::mouseClick(v->Monitorear, Qt::LeftButton);
        QVERIFY(e.Monitoreo);
        QVERIFY(v->Timer4->isActive());
        QVERIFY(v->Msg->isVisible());
        QCOMPARE(v->Msg->text(), QStringLiteral("Monitoreando..."));
        QCOMPARE(v->Monitorear->BackColor(), ColorBgr(65280));
        QCOMPARE(v->Gjonoff[0]->BackColor(), ColorBgr(65280));
        for (int k : {0, 4, 5, 6, 7})
            QVERIFY2(!v->Boton[k]->isEnabled(), qPrintable(v->Boton[k]->objectName()));
        QVERIFY(v->Boton[3]->isEnabled());
        FilaTelefono(escritorio.base, QStringLiteral("sumar"), QStringLiteral("2"), 2, 3);
        juez.Pulsar(4);
        QCOMPARE(v->R1p[0]->text(), QStringLiteral("1"));
        QTRY_COMPARE_WITH_TIMEOUT(v->A1p[1]->text(), QStringLiteral("3"), 5000);

        QTest::mouseClick(v->Monitorear, Qt::LeftButton);
        QVERIFY(!e.Monitoreo);
        QVERIFY(!v->Timer4->isActive());
        QVERIFY(!v->Msg->isVisible());
        QCOMPARE(v->Monitorear->BackColor(), ColorBgr(0x232020));
        QVERIFY(v->Boton[7]->isEnabled());
        QVERIFY(escritorio.Dispositivos().TimerJ[0]->isActive());
        QVERIFY(!escritorio.Dispositivos().TimerJ[3]->isActive());
        juez.Pulsar(4);
        QCOMPARE(Cuenta(escritorio.base, QStringLiteral("juez = '1'")), qint64(1));

        escritorio.EnCurso();
        v->tablero().ArrancarRelojLucha();
        v->MostrarEstado();
        QTest::mouseClick(v->Monitorear, Qt::LeftButton);
        QVERIFY(!e.Monitoreo);
        QVERIFY(v->Timer4->isActive());
        QVERIFY(escritorio.Dispositivos().TimerJ[0]->isActive());
    }

    // The device selector stores the station's choice and reloads: joysticks
    // show their indicators and poll, tablets neither. Choosing the device in
    // use writes and reloads nothing.
    void dispositivo_data() { AgregarMotores(); }
    void dispositivo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioJoysticks escritorio(prueba, 0);
        frmcomcom* v = escritorio.Abrir();
        DispositivosVentanaLucha& d = escritorio.Dispositivos();
        QVERIFY(!v->Gjonoff[0]->isVisible());
        QVERIFY(!d.TimerJ[0]->isActive());
        const auto elegir = [v](int dispositivo) {
            const int indice = v->Dispositivo->findData(dispositivo);
            v->Dispositivo->setCurrentIndex(indice);
            emit v->Dispositivo->activated(indice);
        };
        elegir(1);
        QCOMPARE(escritorio.Valor(QStringLiteral("select partdm from maeparusu where parcod = 1")).toInt(), 1);
        QVERIFY(v->Gjonoff[3]->isVisible());
        for (QTimer* sondeo : d.TimerJ)
            QVERIFY(sondeo->isActive());

        escritorio.base.Ejecutar(QStringLiteral("update maeare set arenj1 = 'Ana'"));
        elegir(1);
        QVERIFY(v->MarcoJuez[0]->Caption() != QStringLiteral("Ana"));
        elegir(0);
        QCOMPARE(escritorio.Valor(QStringLiteral("select partdm from maeparusu where parcod = 1")).toInt(), 0);
        QCOMPARE(v->MarcoJuez[0]->Caption(), QStringLiteral("Ana"));
        QVERIFY(!v->Gjonoff[0]->isVisible());
        for (QTimer* sondeo : d.TimerJ)
            QVERIFY(!sondeo->isActive());
    }

    // A right press on the monitoring button opens the main window's devices
    // menu; the indicators open the system's devices (left) or game
    // controllers (right); neither opens the window's own menu.
    void atajos()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        EscritorioJoysticks escritorio(prueba);
        PrincipalDePrueba principal;
        escritorio.contexto.principal = &principal;
        frmcomcom* v = escritorio.Abrir();
        QStringList ajustes;
        escritorio.Dispositivos().EjecutarAjuste = [&ajustes](const QString& clave) { ajustes << clave; };
        QTest::mousePress(v->Monitorear, Qt::RightButton);
        QTest::mouseRelease(v->Monitorear, Qt::RightButton);
        QTest::mouseClick(v->Gjonoff[2], Qt::LeftButton);
        QTest::mouseClick(v->Gjonoff[1], Qt::RightButton);
        QCOMPARE(principal.menus, QStringList{QStringLiteral("zpopDis")});
        QCOMPARE(ajustes, (QStringList{"Comandos/Impresoras", "Comandos/Joysticks"}));
        QVERIFY(!v->tablero().estado().Monitoreo);
        v->close();
        escritorio.Eliminar();
    }

    // The settings button opens the area settings modally and the scoreboard
    // reloads its area after them; between bouts Asignar opens the phones'
    // codes laid out for the scoreboard's judges, during a bout it does not.
    void ajustesYCodigos_data() { AgregarMotores(); }
    void ajustesYCodigos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioJoysticks escritorio(prueba, 0);
        frmcomcom* v = escritorio.Abrir();
        QVERIFY(v->Boton[7]->isEnabled());
        QVERIFY(v->Asignar->isEnabled());
        EnDialogo<frmajusteslucha>([](frmajusteslucha& ajustes) {
            ajustes.AutN[2]->setText(QStringLiteral("Ana"));
            ajustes.Kjue->setCurrentIndex(ajustes.Kjue->findData(3));
            ajustes.CmdAceptar->click();
        });
        QTest::mouseClick(v->Boton[7], Qt::LeftButton);
        QCOMPARE(v->MarcoJuez[0]->Caption(), QStringLiteral("Ana"));
        QVERIFY(!v->MarcoJuez[3]->isVisible());

        QTest::mousePress(v->Asignar, Qt::LeftButton);
        auto* codigos = qobject_cast<QrJueces*>(escritorio.contexto.registro.Abierta(ClaseCodigos()));
        QVERIFY(codigos && codigos->isVisible());
        QCOMPARE(codigos->Modo, ModoQr::Lucha);
        QCOMPARE(codigos->Jueces(), 3);
        codigos->close();
        escritorio.Eliminar();

        escritorio.EnCurso();
        QTest::mousePress(v->Asignar, Qt::LeftButton);
        QVERIFY(!escritorio.contexto.registro.Abierta(ClaseCodigos()));
    }

    // A phone scans the code of position 2 that the scoreboard's Asignar
    // shows, reaches the database with what it read, registers and sends its
    // inputs; once the settings give judge 2 its id, the scoreboard's next
    // tick shows them, and the terminals list names it.
    void telefonoSimulado()
    {
        if (!HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        BaseDePrueba prueba(QStringLiteral("MySql"));
        EscritorioJoysticks escritorio(prueba, 0);
        SetupTelefonos(1, prueba.base().datos().baseDeDatos);
        frmcomcom* v = escritorio.Abrir();
        QTest::mousePress(v->Asignar, Qt::LeftButton);
        auto* codigos = qobject_cast<QrJueces*>(escritorio.contexto.registro.Abierta(ClaseCodigos()));
        QVERIFY(codigos);
        // The station's address as the phones reach it here.
        codigos->conexion = LeerConexionMoviles(1, QStringLiteral("127.0.0.1"));
        codigos->GenerarCodigosQr();

        const QStringList campos = QString::fromUtf8(Escanear(codigos->QR[1]->grab().toImage())).split(u'|');
        QCOMPARE(campos.size(), 11);
        QCOMPARE(campos.at(6), QStringLiteral("1"));
        QCOMPARE(campos.at(7), QStringLiteral("2"));
        TelefonoEnvia(campos, QStringLiteral("tel7"), {1, 2, 2});

        EnDialogo<frmajusteslucha>([](frmajusteslucha& ajustes) {
            ajustes.AutI[3]->setText(QStringLiteral("tel7"));
            ajustes.AutN[3]->setText(QStringLiteral("Kim"));
            ajustes.CmdAceptar->click();
        });
        QTest::mouseClick(v->Boton[7], Qt::LeftButton);
        QCOMPARE(v->IdJue[1]->text(), QStringLiteral("tel7"));
        v->TicSegundo();
        QCOMPARE(v->R1p[1]->text(), QStringLiteral("1"));
        QCOMPARE(v->A1p[1]->text(), QStringLiteral("2"));
        QCOMPARE(escritorio.Valor(QStringLiteral("select tmpdet from movtemp where tmpkey = 'IP: tel7'")).toString(),
                 QStringLiteral("JUEZ=2 AREA=01 ID=Kim"));

        frmjuesel terminales(escritorio.entorno);
        terminales.show();
        QCOMPARE(terminales.grilla->Rows(), 2);
        QCOMPARE((QStringList{terminales.grilla->TextMatrix(1, 0), terminales.grilla->TextMatrix(1, 1),
                              terminales.grilla->TextMatrix(1, 2), terminales.grilla->TextMatrix(1, 3)}),
                 (QStringList{"tel7", "2", "01", "Kim"}));
        terminales.close();
        codigos->close();
    }
};

QTEST_MAIN(PruebaDispositivosFrmcomcom)
#include "tst_dispositivos_frmcomcom.moc"
