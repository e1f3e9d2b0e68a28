#include "apoyo_MesaFormas.h"
#include "common/Textos.h"

#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// What the board says while rows of its area's journal do not count: n rows,
// and the ids among them that are no judge of the board ("" for none), each
// in the singular for one.
QString AvisoSinContar(const TableroFormas& tablero, int filas, const QString& jueces)
{
    const QString clave = filas == 1 ? QStringLiteral("FilasSinContarUna") : QStringLiteral("FilasSinContar");
    QString aviso = ReemplazarMarcas(tablero.Generico(clave), {QString::number(filas)});
    if (jueces.isEmpty())
        return aviso;
    const QString ajenos =
        jueces.contains(QLatin1Char(',')) ? QStringLiteral("JuecesSinContar") : QStringLiteral("JuecesSinContarUno");
    return aviso + QLatin1Char(' ') + ReemplazarMarcas(tablero.Generico(ajenos), {jueces});
}

} // namespace

// A running forms board counts every row of its area's journal, or says it
// cannot; the rules alone, the heartbeat stepped by hand.
class PruebaDiarioFormas : public QObject {
    Q_OBJECT

private slots:
    // The area's judges written anew while the board runs a bout, in a round
    // that does not read the area again (the second one) or in the round
    // itself. With as many judges, the board takes them and their phones'
    // rows count; with another number it keeps the bout's judges, and says
    // which rows it does not count until the journal is emptied.
    void juecesReescritos_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("segunda");
        QTest::addColumn<bool>("cinco");
        for (const char* motor : {"Access", "MySql"})
            for (const bool segunda : {false, true})
                for (const bool cinco : {false, true})
                    QTest::addRow("%s, %s, %s", motor, segunda ? "second round" : "in the round",
                                  cinco ? "five judges" : "as many judges")
                        << QString::fromLatin1(motor) << segunda << cinco;
    }
    void juecesReescritos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, segunda);
        QFETCH(bool, cinco);
        MesaFormas mesa(prueba);
        mesa.Area(QStringLiteral("arernd = %1").arg(segunda ? 2 : 1));
        mesa.Cargar();
        TableroDePrueba& t = mesa.tablero;
        const EstadoFormas& e = t.estado();
        mesa.Iniciar();
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J2"), 2, -0.5);
        t.Latir();
        if (segunda) {
            t.PulsarBoton1();
            QCOMPARE(e.Ronda, qint16(2));
        }
        mesa.Area(cinco ? QStringLiteral("areju1 = 'K1', arekjf = 5") : QStringLiteral("areju1 = 'K1'"));
        if (segunda)
            mesa.Iniciar();
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("K1"), 2, -1);
        t.Latir();
        const PuntajesJuez& primero = e.puntajes[0];
        const PuntajesJuez& otro = e.puntajes[1];
        QCOMPARE(segunda ? primero.azul2 : primero.azul1, cinco ? 10.0 : 9.0);
        QCOMPARE(otro.azul1, 9.5);
        QCOMPARE(e.Maxjueces, qint16(2));
        QCOMPARE(e.IdJue[0], cinco ? QStringLiteral("J1") : QStringLiteral("K1"));
        QCOMPARE(t.Aviso(), cinco ? AvisoSinContar(t, 1, QStringLiteral("K1")) : QString());
        // The record holds what counted; the notice stays with the journal that has the rows.
        mesa.mensajero.respuestas = {Respuesta::No}; // a tie stands
        t.PulsarBoton1();
        QVERIFY(!e.RondaIniciada);
        const QString azul = segunda ? QStringLiteral("comsa1") : QStringLiteral("compa1");
        QCOMPARE(PrimerValor(mesa.base, QStringLiteral("select %1 from movcom").arg(azul)).toDouble(),
                 cinco ? 10.0 : 9.0);
        QCOMPARE(t.Aviso().isEmpty(), !cinco);
        t.PulsarBoton2();
        QCOMPARE(t.Aviso(), QString());
        QCOMPARE(e.Maxjueces, qint16(cinco ? 4 : 2));
    }

    // Rows the board cannot count for other reasons than their judge: an
    // operation or a colour it does not know. A note to a judge and a judge's
    // call are no such rows.
    void filasAjenas_data() { AgregarMotores(); }
    void filasAjenas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaFormas mesa(prueba);
        mesa.Cargar();
        TableroDePrueba& t = mesa.tablero;
        mesa.Iniciar();
        t.InfoAut(0);
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 1, -1);
        t.Latir();
        QCOMPARE(t.Aviso(), QString());
        mesa.Fila(QStringLiteral("sumar"), QStringLiteral("J2"), 1, 1);
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J3"), 0, -1);
        t.Latir();
        QCOMPARE(t.Aviso(), AvisoSinContar(t, 2, QString()));
        QCOMPARE(t.estado().puntajes[0].rojo1, 9.0);
    }

    // The notice's words agree with its numbers: one row or several, one
    // judge or several.
    void avisoEnSingular_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QStringList>("jueces"); // one row each, by these ids
        QTest::addColumn<QString>("aviso");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, 1 row", motor)
                << m << QStringList{"K1"}
                << "El tablero no cuenta 1 fila del diario de esta área. Juez que no es de este combate: K1.";
            QTest::addRow("%s, 2 rows, 1 judge", motor)
                << m << QStringList{"K1", "K1"}
                << "El tablero no cuenta 2 filas del diario de esta área. Juez que no es de este combate: K1.";
            QTest::addRow("%s, 2 rows, 2 judges", motor)
                << m << QStringList{"K1", "K2"}
                << "El tablero no cuenta 2 filas del diario de esta área. Jueces que no son de este combate: K1, K2.";
        }
    }
    void avisoEnSingular()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QStringList, jueces);
        QFETCH(QString, aviso);
        MesaFormas mesa(prueba);
        mesa.Cargar();
        TableroDePrueba& t = mesa.tablero;
        mesa.Iniciar();
        for (const QString& juez : jueces)
            mesa.Fila(QStringLiteral("nivel1"), juez, 1, -1);
        t.Latir();
        QCOMPARE(t.Aviso(), aviso);
    }

    // The round on the board is always one of the bout's: a typed round
    // outside them is refused with a beep, and a stored bout whose mark names
    // none goes on in the first, its phones' rows counting.
    void rondaDelCombate_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("marca");
        for (const char* motor : {"Access", "MySql"})
            for (const char* marca : {"P1", "P1000000", "P1030000", "P2090000"})
                QTest::addRow("%s, %s", motor, marca) << QString::fromLatin1(motor) << QString::fromLatin1(marca);
    }
    void rondaDelCombate()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, marca);
        MesaFormas mesa(prueba);
        mesa.Cargar();
        TableroDePrueba& t = mesa.tablero;
        const EstadoFormas& e = t.estado();
        for (const qint16 ronda : {qint16(0), qint16(2), qint16(3), qint16(-1)})
            t.PonerRonda(ronda);
        QCOMPARE(e.Ronda, qint16(1));
        QCOMPARE(mesa.ventanas.llamadas.count(QStringLiteral("pitido")), 4);
        t.ElegirRondas(2);
        t.PonerRonda(2);
        QCOMPARE(e.Ronda, qint16(2));
        t.PonerRonda(1);
        mesa.Iniciar();
        t.PonerRonda(2);
        QCOMPARE(e.Ronda, qint16(1));
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 2, -1);
        t.Latir();

        // The station goes down; its record's mark is found spoilt.
        mesa.base.Ejecutar(QStringLiteral("update movcom set comrec = ?"), {marca});
        MesaFormas otra(prueba, 1, false);
        otra.Cargar();
        otra.ventanas.registro = PrimerValor(otra.base, QStringLiteral("select comreg from movcom")).toInt();
        otra.tablero.PulsarBoton6();
        otra.tablero.PulsarBoton6();
        const EstadoFormas& o = otra.tablero.estado();
        QVERIFY(o.RondaIniciada);
        QCOMPARE(o.Ronda, qint16(1));
        otra.Fila(QStringLiteral("nivel1"), QStringLiteral("J2"), 2, -1);
        otra.tablero.Latir();
        QCOMPARE(o.puntajes[0].azul1, 9.0);
        QCOMPARE(o.puntajes[1].azul1, 9.0);
        QCOMPARE(otra.tablero.Aviso(), QString());
    }
};

QTEST_MAIN(PruebaDiarioFormas)
#include "tst_diario_formas.moc"
