// A round's first start on a slow link: the operator's first press on the
// start button of the real scoreboard (sparring, forms) while a relay brings
// every answer of the server late (a loaded wireless network, a VPN), steady:
// slow since before the station started (pressed as soon as its window is
// up), or turned slow a while before the press (the bounds followed a quick
// link until then). The round starts at that press, with no lasting notice
// and no message box. The window's hold (the start's statements on the slow
// link) and the start's round trips on the station's connection are printed.

#include "apoyo/RelevoTcp.h"
#include "apoyo_HijoMarcador.h"

#include <algorithm>
#include <cstdio>
#include <limits>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// How long a round's start on a slow link is waited for before it counts as
// not answered.
constexpr int kRespuestaInicio = 60000;
// How long the link has been slow before the press, when it turned slow.
constexpr int kUnRato = 3000;
// Two beats after the start: a notice they bring counts.
constexpr int kTrasInicio = 2000;

// A station up on one scoreboard, reaching the server through the relay.
struct Estacion {
    explicit Estacion(const QString& tablero)
        : prueba(QStringLiteral("MySql")),
          m(PrepararUnRound(prueba.base(), tablero == QLatin1String("lucha") ? Marcador::Lucha() : Marcador::Formas())),
          azar(Semilla()), telefonos(prueba.base().datos(), m, azar), relevo(prueba.base().datos()),
          porRelevo(relevo.Datos()), hijo(m, porRelevo, telefonos)
    {
    }

    BaseDePrueba prueba;
    const Marcador m;
    QRandomGenerator azar;
    Telefonos telefonos;
    RelevoTcp relevo;
    const DatosConexion porRelevo;
    Hijo hijo;
};

// What the first press did: whether the round started, how long the window
// was held, the round trips the station's connection made meanwhile, and
// whether the lasting notice or a message box came from the press until two
// beats after it.
struct Inicio {
    bool iniciada = false;
    int retencion = 0;
    int vueltas = 0;
    bool aviso = false;
    int cajas = 0;
};

Inicio PrimerInicio(Estacion& estacion)
{
    Hijo& hijo = estacion.hijo;
    const auto cajas = [&hijo] { return hijo.Veces(QStringLiteral("MENSAJE")) + hijo.Veces(QStringLiteral("PREGUNTA")); };
    const int avisosAntes = hijo.Veces(QStringLiteral("AVISO 1"));
    const int cajasAntes = cajas();
    Inicio inicio;
    hijo.Parada();
    const std::vector<int> antes = estacion.relevo.Ordenes();
    hijo.Enviar(QStringLiteral("iniciar"));
    const QString estado = hijo.Esperar({QStringLiteral("HECHO iniciar")}, kRespuestaInicio);
    const std::vector<int> despues = estacion.relevo.Ordenes();
    inicio.iniciada = Hijo::Valor(estado, QStringLiteral("start")) == 1;
    inicio.retencion = hijo.Parada();
    // The station's connection made the most: the session that asks whether
    // the server answers runs a trivial statement now and then.
    for (size_t k = 0; k < despues.size(); ++k)
        inicio.vueltas = std::max(inicio.vueltas, despues[k] - (k < antes.size() ? antes[k] : 0));
    hijo.Correr(kTrasInicio);
    inicio.aviso = hijo.Veces(QStringLiteral("AVISO 1")) > avisosAntes;
    inicio.cajas = cajas() - cajasAntes;
    return inicio;
}

} // namespace

class PruebaInicioLento : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (!HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
    }

    // Each range on both scoreboards, one of them started on the slow link,
    // the other on a quick one that turns slow; the other way round in the
    // other range.
    void primeraPulsacion_data()
    {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addColumn<QString>("lentoDesdeAntes");
        QTest::addRow("50-100 ms") << 50 << 100 << QStringLiteral("lucha");
        QTest::addRow("150-300 ms") << 150 << 300 << QStringLiteral("formas");
    }
    void primeraPulsacion()
    {
        QFETCH(int, desde);
        QFETCH(int, hasta);
        QFETCH(QString, lentoDesdeAntes);
        const std::chrono::milliseconds tarde(desde), masTarde(hasta);
        int pulsadas = 0;
        int iniciadas = 0;
        int avisos = 0;
        int cajas = 0;
        int mayorRetencion = 0;
        int menosVueltas = std::numeric_limits<int>::max();
        int masVueltas = 0;
        QStringList historias;
        for (const QString& tablero : {QStringLiteral("lucha"), QStringLiteral("formas")}) {
            const bool desdeAntes = tablero == lentoDesdeAntes;
            Estacion estacion(tablero);
            Hijo& hijo = estacion.hijo;
            if (desdeAntes)
                estacion.relevo.Retrasar(tarde, masTarde);
            QVERIFY2(hijo.Lanzar(), qPrintable(hijo.Historia()));
            if (!desdeAntes) {
                estacion.relevo.Retrasar(tarde, masTarde);
                hijo.Correr(kUnRato);
            }
            const Inicio inicio = PrimerInicio(estacion);
            ++pulsadas;
            iniciadas += inicio.iniciada;
            avisos += inicio.aviso;
            cajas += inicio.cajas;
            mayorRetencion = std::max(mayorRetencion, inicio.retencion);
            menosVueltas = std::min(menosVueltas, inicio.vueltas);
            masVueltas = std::max(masVueltas, inicio.vueltas);
            qInfo("%s, %s: hold %d ms, %d round trips", qPrintable(tablero),
                  desdeAntes ? "slow since before the station started" : "turned slow", inicio.retencion,
                  inicio.vueltas);
            if (!inicio.iniciada || inicio.aviso || inicio.cajas > 0)
                historias << tablero + QStringLiteral(":\n") + hijo.Historia();
        }
        std::printf("R2: start on a slow link %d-%d ms, %d first presses, %d started, %d notices, longest hold %d ms "
                    "(%d-%d round trips)\n",
                    desde, hasta, pulsadas, iniciadas, avisos, mayorRetencion, menosVueltas, masVueltas);
        QVERIFY2(iniciadas == pulsadas && avisos == 0 && cajas == 0,
                 qPrintable(historias.join(QStringLiteral("\n\n"))));
    }
};

QTEST_MAIN(PruebaInicioLento)
#include "tst_inicio_lento.moc"
