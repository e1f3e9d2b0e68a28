// A station running the real sparring scoreboard ends while its database is
// away and inputs typed at it wait: ended by SIGTERM, killed (SIGKILL), or
// closed by the operator (Esc, Yes), and once with its own disk full for a
// while (its queue's file and the file's new copy made the full device
// /dev/full), the notice then saying they are not kept. On a server the station reaches it through a relay that loses the
// server (every connection closed, a new one refused); on the embedded file
// the file refuses every row of the journal (phones' included). The judges'
// phones write rows equal to the station's presses all along. Started again
// once the database is back, the bout is continued from the bout history: the
// journal then holds every row that went in once, none lost, none twice.

#include "apoyo/RelevoTcp.h"
#include "apoyo_HijoMarcador.h"

#include <QtCore/QFile>

#include <cstdio>
#include <string_view>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

enum class Fin { Senal, Matar, Cerrar, Disco };
const char* const kFines[] = {"SIGTERM", "SIGKILL", "close (Esc, Yes)", "full disk for a while, then SIGKILL"};

// Presses at the station while the database is away.
constexpr int kPulsacionesEnEspera = 3;

// The database fails for the station alone: on a server the station reaches
// it through a relay that loses it (the phones do not); the embedded file
// refuses the journal's rows, so the station's inputs wait behind the press
// refused first.
class Caida {
public:
    Caida(BaseDatos& base, const QString& motor) : base_(base)
    {
        if (motor == QLatin1String("MySql"))
            relevo_ = std::make_unique<RelevoTcp>(base.datos());
    }
    // What the station connects with.
    DatosConexion Datos() const { return relevo_ ? relevo_->Datos() : base_.datos(); }
    void operator()(bool caer)
    {
        if (relevo_)
            relevo_->Cortar(caer);
        else if (caer)
            base_.Ejecutar(QStringLiteral("create trigger sin_diario before insert on fallos "
                                          "begin select raise(abort, 'disk I/O error'); end"));
        else
            base_.Ejecutar(QStringLiteral("drop trigger sin_diario"));
    }

private:
    BaseDatos& base_;
    std::unique_ptr<RelevoTcp> relevo_;
};

} // namespace

class PruebaEntradasEnEspera : public QObject {
    Q_OBJECT

private slots:
    void fin_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("fin");
        // The close ends alike on both engines (the window goes, its queue's
        // file stays): it runs on the server alone, to keep the test short.
        for (const char* motor : {"Access", "MySql"})
            for (int fin = 0; fin < int(std::size(kFines)); ++fin)
                if (fin != int(Fin::Cerrar) || motor == std::string_view("MySql"))
                    QTest::addRow("%s, %s", motor, kFines[fin]) << QString::fromLatin1(motor) << fin;
    }
    void fin()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, fin);
        BaseDatos& base = prueba.base();
        const Marcador m = PrepararUnRound(base, Marcador::Lucha());
        // A round long enough for all that happens in it.
        base.Ejecutar(QStringLiteral("update maeare set aremin = 5 where arenum = 1"));
        const quint32 semilla = Semilla();
        QRandomGenerator azar(semilla);
        Telefonos telefonos(base.datos(), m, azar);
        Caida caida(base, motor);
        const DatosConexion datos = caida.Datos();
        const QString archivo = qEnvironmentVariable("ZEPLAR_HOME") + QStringLiteral("/EntradasLucha.001");
        const QStringList lleno{archivo, archivo + QStringLiteral(".nuevo")};

        Hijo hijo(m, datos, telefonos);
        QVERIFY(hijo.Lanzar());
        hijo.Enviar(QStringLiteral("iniciar"));
        QString estado = hijo.Esperar({QStringLiteral("HECHO iniciar")});
        QCOMPARE(Hijo::Valor(estado, QStringLiteral("start")), 1);
        const qint32 numero = Hijo::Valor(estado, QStringLiteral("control"));
        telefonos.activos = true;
        const auto pulsar = [&] {
            const int juez = int(azar.bounded(m.jueces.size()));
            const qint16 color = qint16(azar.bounded(1, 3));
            hijo.Enviar(QStringLiteral("pulsar %1 %2").arg(juez).arg(color));
            if (hijo.Esperar({QStringLiteral("HECHO pulsar")}).isEmpty())
                return false;
            telefonos.Contar(m.jueces.at(juez), color);
            return true;
        };
        const auto aviso = [&hijo] {
            hijo.Enviar(QStringLiteral("aviso"));
            return hijo.Esperar({QStringLiteral("TEXTOAVISO")});
        };
        const QString sinDisco = TextosEspanol()
                                     .TraerTexto(QStringLiteral("Generic"), QStringLiteral("MarcadorEntradasSinDisco"))
                                     .section(QLatin1Char('('), 0, 0);
        hijo.Correr(300);
        QVERIFY(pulsar());

        // The database goes away; the station's presses wait.
        caida(true);
        if (fin == int(Fin::Disco))
            for (const QString& nombre : lleno) {
                QFile::remove(nombre);
                QVERIFY(QFile::link(QStringLiteral("/dev/full"), nombre));
            }
        for (int k = 0; k < kPulsacionesEnEspera; ++k) {
            hijo.Correr(100);
            QVERIFY2(pulsar(), qPrintable(hijo.Historia()));
        }
        // A beat shows the notice.
        hijo.Correr(1100);
        hijo.Enviar(QStringLiteral("pendientes"));
        const int esperan = Hijo::Valor(hijo.Esperar({QStringLiteral("PENDIENTES")}).replace(QLatin1Char(' '), QLatin1Char('=')),
                                        QStringLiteral("PENDIENTES"));
        QCOMPARE(esperan, kPulsacionesEnEspera);
        // The notice says when the station's disk does not keep them, and only then.
        QCOMPARE(aviso().contains(sinDisco), fin == int(Fin::Disco));
        if (fin == int(Fin::Disco)) {
            for (const QString& nombre : lleno)
                QVERIFY(QFile::remove(nombre));
            hijo.Correr(1100);
            QVERIFY2(!aviso().contains(sinDisco), qPrintable(hijo.Historia()));
        }

        switch (Fin(fin)) {
        case Fin::Senal:
            QVERIFY2(hijo.Senal(), qPrintable(hijo.Historia()));
            break;
        case Fin::Cerrar:
            hijo.Enviar(QStringLiteral("cerrar"));
            QVERIFY2(!hijo.Esperar({QStringLiteral("PREGUNTA")}).isEmpty(), qPrintable(hijo.Historia()));
            hijo.Enviar(QStringLiteral("si"));
            QVERIFY2(!hijo.Esperar({QStringLiteral("HECHO cerrar abierta=0")}).isEmpty(), qPrintable(hijo.Historia()));
            QVERIFY2(hijo.Terminar(), qPrintable(hijo.Historia()));
            break;
        case Fin::Matar:
        case Fin::Disco:
            hijo.Matar();
            break;
        }
        hijo.Correr(200);
        caida(false);

        // Started again, the bout continued from the history as the operator does.
        QVERIFY(hijo.Lanzar());
        const qint32 registro = RegistroDe(base, m, numero).first;
        QVERIFY(registro > 0);
        hijo.Enviar(QStringLiteral("recuperar %1").arg(registro));
        estado = hijo.Esperar({QStringLiteral("HECHO recuperar")});
        QVERIFY2(Hijo::Valor(estado, QStringLiteral("start")) == 1, qPrintable(hijo.Historia()));
        hijo.Correr(300);
        QVERIFY(pulsar());
        telefonos.Detener();
        hijo.Matar();

        int perdidas = 0, dobles = 0;
        QString detalle;
        for (const QString& juez : std::as_const(m.jueces))
            for (const qint16 color : {qint16(1), qint16(2)}) {
                const int esperadas = telefonos.Filas(juez, color);
                const int escritas = int(Cuenta(base, QStringLiteral("area = 1 and operacion = ? and juez = ? and color = ?"),
                                                {m.operacion, juez, color}));
                perdidas += std::max(0, esperadas - escritas);
                dobles += std::max(0, escritas - esperadas);
                detalle += QStringLiteral(" judge %1 side %2: %3 of %4;").arg(juez).arg(color).arg(escritas).arg(esperadas);
            }
        std::printf("R3 (%s, %s): seed %u, %d rows, %d inputs waiting at the end, %d lost, %d doubled;%s\n",
                    qPrintable(motor), kFines[fin], semilla, telefonos.Total(), esperan, perdidas, dobles,
                    qPrintable(detalle));
        ++fines_;
        esperan_ += esperan;
        perdidas_ += perdidas;
        dobles_ += dobles;
        QCOMPARE(perdidas, 0);
        QCOMPARE(dobles, 0);
    }
    // Medical time called while the database is away: what is left waits with
    // the presses, kept on the station's disk. The station ends (SIGKILL or
    // SIGTERM) before the database is back; started again and the bout
    // continued from the history, the competitor's time left is the one the
    // countdown closed on, and the next call counts down from it.
    void tiempoMedico_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("fin");
        for (const char* motor : {"Access", "MySql"})
            for (const Fin fin : {Fin::Matar, Fin::Senal})
                QTest::addRow("%s, %s", motor, kFines[int(fin)]) << QString::fromLatin1(motor) << int(fin);
    }
    void tiempoMedico()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, fin);
        BaseDatos& base = prueba.base();
        const Marcador m = PrepararUnRound(base, Marcador::Lucha());
        base.Ejecutar(QStringLiteral("update maeare set aremin = 5, areminm = 1, aresegm = 0, arerem = 0 where arenum = 1"));
        QRandomGenerator azar(Semilla());
        Telefonos telefonos(base.datos(), m, azar);
        Caida caida(base, motor);
        const DatosConexion datos = caida.Datos();
        const auto guardado = [&base] {
            return PrimerValor(base, QStringLiteral("select tmpdet from movtemp where tmpusr = 1 and tmpkey like ?"),
                               {QStringLiteral("Tiempo medico%")})
                .toString();
        };
        const auto segundos = [](const QString& reloj) {
            return reloj.section(QLatin1Char(':'), 0, 0).toInt() * 60 + reloj.section(QLatin1Char(':'), 1, 1).toInt();
        };

        Hijo hijo(m, datos, telefonos);
        QVERIFY(hijo.Lanzar());
        hijo.Enviar(QStringLiteral("iniciar"));
        const qint32 numero = Hijo::Valor(hijo.Esperar({QStringLiteral("HECHO iniciar")}), QStringLiteral("control"));
        QVERIFY(numero > 0);
        hijo.Correr(300);

        caida(true);
        hijo.Enviar(QStringLiteral("pulsar 0 1"));
        QVERIFY2(!hijo.Esperar({QStringLiteral("HECHO pulsar")}).isEmpty(), qPrintable(hijo.Historia()));
        hijo.Enviar(QStringLiteral("medico 1"));
        QVERIFY2(!hijo.Esperar({QStringLiteral("MODAL frmcronometro")}).isEmpty(), qPrintable(hijo.Historia()));
        hijo.Correr(2500);
        hijo.Enviar(QStringLiteral("cuenta"));
        const QString cerrada = hijo.Esperar({QStringLiteral("CUENTA")}).section(QLatin1Char(' '), 1);
        hijo.Enviar(QStringLiteral("seguir"));
        QVERIFY2(!hijo.Esperar({QStringLiteral("HECHO medico")}).isEmpty(), qPrintable(hijo.Historia()));
        QVERIFY2(segundos(cerrada) > 0 && segundos(cerrada) < 60, qPrintable(cerrada));
        hijo.Correr(1100);
        hijo.Enviar(QStringLiteral("pendientes"));
        QCOMPARE(hijo.Esperar({QStringLiteral("PENDIENTES")}), QStringLiteral("PENDIENTES 2"));
        if (Fin(fin) == Fin::Senal)
            QVERIFY2(hijo.Senal(), qPrintable(hijo.Historia()));
        else
            hijo.Matar();
        caida(false);
        QVERIFY(guardado().isEmpty());

        QVERIFY(hijo.Lanzar());
        const qint32 registro = RegistroDe(base, m, numero).first;
        QVERIFY(registro > 0);
        hijo.Enviar(QStringLiteral("recuperar %1").arg(registro));
        QVERIFY2(Hijo::Valor(hijo.Esperar({QStringLiteral("HECHO recuperar")}), QStringLiteral("start")) == 1,
                 qPrintable(hijo.Historia()));
        // Closed on its last second at the latest: the tick may come between the look and the close.
        const QString izquierda = guardado();
        QVERIFY2(segundos(izquierda) <= segundos(cerrada) && segundos(izquierda) >= segundos(cerrada) - 1,
                 qPrintable(izquierda + QStringLiteral(" stored, the countdown showed ") + cerrada));
        hijo.Enviar(QStringLiteral("medico 1"));
        QVERIFY2(!hijo.Esperar({QStringLiteral("MODAL frmcronometro")}).isEmpty(), qPrintable(hijo.Historia()));
        hijo.Enviar(QStringLiteral("cuenta"));
        const QString otra = hijo.Esperar({QStringLiteral("CUENTA")}).section(QLatin1Char(' '), 1);
        QVERIFY2(segundos(otra) <= segundos(izquierda) && segundos(otra) >= segundos(izquierda) - 1,
                 qPrintable(otra + QStringLiteral(" shown, ") + izquierda + QStringLiteral(" stored")));
        hijo.Matar();
    }
    void cleanupTestCase()
    {
        std::printf("R3: %d ends with %d waiting inputs, %d lost, %d doubled\n", fines_, esperan_, perdidas_, dobles_);
        std::fflush(stdout);
    }

private:
    int fines_ = 0, esperan_ = 0, perdidas_ = 0, dobles_ = 0;
};

QTEST_MAIN(PruebaEntradasEnEspera)
#include "tst_entradas_en_espera.moc"
