#include "apoyo/BaseDePrueba.h"
#include "apoyo/OtraEstacion.h"
#include "apoyo/RelevoTcp.h"
#include "apoyo/TextosEspanol.h"
#include "common/Sesion.h"
#include "common/Transaccion.h"
#include "schema/Creacion.h"
#include "schema/TablasIdioma.h"
#include "scoreboard/ColaDiario.h"
#include "scoreboard/DiarioFallos.h"

#include <QtTest/QTest>

#include <algorithm>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

constexpr qint16 kArea = 3;

FilaFallo Fila(qint16 area, int puntos)
{
    return FilaFallo{operacion::sumar, QStringLiteral("1"), area, 1, 1, puntos};
}

// MySQL commands as the client sends them.
constexpr quint8 kTextoSentencia = 0x03;
constexpr quint8 kEjecutarPreparada = 0x17;

void CrearDiario(BaseDatos& base)
{
    const TextosEspanol textos(QFINDTESTDATA("../../data/Languages"));
    Sesion sesion;
    Creacion creacion(base, textos, sesion);
    CrearTablaFallos(creacion);
}

} // namespace

class PruebaDiarioFallos : public QObject {
    Q_OBJECT

private slots:
    // While a station clears part of its area's journal inside a transaction
    // (a round's start, a judge's rows rewritten), a phone writes the next row
    // of the same area: the station's delete holds only the rows it removes,
    // so the phone's row goes in at once instead of waiting on the station
    // (and, at worst, being refused as a deadlock).
    void borradoNoDetieneTelefonos_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("borrado");
        const QList<std::pair<const char*, int>> borrados = {
            {"whole area", 0}, {"judges' points", 1}, {"one colour", 2}, {"alerts", 3}, {"one judge", 4}};
        for (const auto& [nombre, borrado] : borrados)
            QTest::newRow(nombre) << QStringLiteral("MySql") << borrado;
    }
    void borradoNoDetieneTelefonos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, borrado);
        BaseDatos& base = prueba.base();
        CrearDiario(base);
        DiarioFallos diario(base);
        for (qint16 area : {qint16(kArea - 1), kArea, qint16(kArea + 1)})
            for (int i = 0; i < 5; ++i)
                diario.Registrar(Fila(area, i + 1));

        Transaccion transaccion(base);
        switch (borrado) {
        case 0: diario.BorrarArea(kArea); break;
        case 1: diario.BorrarPuntosJueces(kArea); break;
        case 2: diario.BorrarColor(kArea, 1); break;
        case 3: diario.BorrarAvisos(kArea); break;
        default: diario.BorrarJuezColor(kArea, QStringLiteral("1"), 1, 0); break;
        }
        // The phone waits on a lock for one second at most before the server refuses its row.
        QString fallo;
        {
            OtraEstacion telefono(base.datos(), [](BaseDatos& otra) {
                otra.Ejecutar(QStringLiteral("set session innodb_lock_wait_timeout = 1"));
                DiarioFallos(otra).Registrar(Fila(kArea, 9));
            });
            fallo = telefono.Fallo();
        }
        transaccion.Confirmar();
        QCOMPARE(fallo, QString());
        const QList<FilaFallo> filas = diario.Leer(kArea, 0);
        QVERIFY(std::any_of(filas.cbegin(), filas.cend(), [](const FilaFallo& f) { return f.puntos.toInt() == 9; }));
    }

    // The network fails after the server took a station's input and before
    // its answer came back: the station cannot tell whether the input went in.
    // Written again once the connection is back, each of its rows is in the
    // journal once, whichever of its statements lost its answer.
    void respuestaPerdidaCuentaUnaVez_data()
    {
        QTest::addColumn<bool>("reescribe");
        QTest::addColumn<int>("comando");
        QTest::addColumn<int>("cual");
        QTest::newRow("a press, after its commit") << false << int(kEjecutarPreparada) << 1;
        QTest::newRow("a judge's rows rewritten, after the commit") << true << int(kTextoSentencia) << 2;
        QTest::newRow("a judge's rows rewritten, before the transaction") << true << int(kTextoSentencia) << 1;
    }
    void respuestaPerdidaCuentaUnaVez()
    {
        if (!HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        QFETCH(bool, reescribe);
        QFETCH(int, comando);
        QFETCH(int, cual);
        BaseDePrueba prueba(QStringLiteral("MySql"));
        CrearDiario(prueba.base());
        RelevoTcp relevo(prueba.base().datos());
        MensajeroDePrueba mensajero;
        BaseDatos estacion(mensajero);
        estacion.Conectar(relevo.Datos());
        QVERIFY(estacion.BaseConectada());
        DiarioFallos diario(estacion);
        ColaDiario cola(diario);
        cola.Anotar(Fila(kArea, 1));

        // A press is one row; a rewrite deletes the judge's rows and writes two.
        AsientoDiario asiento{kArea, {}, {Fila(kArea, 10)}};
        if (reescribe) {
            asiento.borrados.append({QStringLiteral("1"), 1, 0});
            asiento.filas.append(Fila(kArea, 11));
        }
        relevo.PerderRespuestaA(quint8(comando), cual);
        QVERIFY_THROWS_EXCEPTION(ErrorBase, cola.Anotar(asiento));
        QCOMPARE(relevo.Perdidas(), 1);
        QCOMPARE(cola.Pendientes(), 1);
        QVERIFY(estacion.Reabrir());
        cola.Vaciar();
        QCOMPARE(cola.Pendientes(), 0);

        const QStringList esperadas = reescribe ? QStringList{QStringLiteral("10"), QStringLiteral("11")}
                                                : QStringList{QStringLiteral("1"), QStringLiteral("10")};
        QCOMPARE(FilasUnidas(prueba.base(), QStringLiteral("select puntos from fallos where area = ? order by registro"),
                             {kArea}),
                 esperadas);
    }
};

QTEST_GUILESS_MAIN(PruebaDiarioFallos)
#include "tst_diario_fallos.moc"
