#include "apoyo_MesaFormas.h"
#include "common/ParametrosUsuario.h"
#include "common/Textos.h"
#include "scoreboard/ActaMarcador.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>

#include <iterator>
#include <memory>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

QVariant Valor(BaseDatos& base, const char* sql, const QVariantList& valores = {})
{
    return PrimerValor(base, QLatin1String(sql), valores);
}

// Each judge in use as "red1/blue1".
QString Ronda1(const EstadoFormas& e)
{
    QStringList jueces;
    for (int j = 0; j <= e.Maxjueces; ++j)
        jueces << FormatoPuntaje(e.puntajes[j].rojo1) + QLatin1Char('/') + FormatoPuntaje(e.puntajes[j].azul1);
    return jueces.join(QLatin1Char(' '));
}

// The stored bout of that number loaded on a board of its own (the station
// came back) and continued.
void Continuar(MesaFormas& mesa, qint32 numero)
{
    mesa.Cargar();
    mesa.ventanas.registro = Valor(mesa.base, "select comreg from movcom where comnco = ?", {numero}).toInt();
    mesa.tablero.PulsarBoton6();
    QVERIFY(mesa.tablero.estado().Recuperable);
    mesa.tablero.PulsarBoton6();
    QVERIFY(mesa.tablero.estado().RondaIniciada);
    QCOMPARE(mesa.tablero.estado().Control, numero);
}

// Each judge's red and blue points of round 1 in a bout's record, and its mark.
QString Cifras(BaseDatos& base, qint32 numero)
{
    return FilasUnidas(base, QStringLiteral("select compr1, compa1, compr2, compa2, compr3, compa3, comrec from movcom "
                                            "where comnco = ?"),
                       {numero})
        .join(QLatin1Char(' '));
}

// The maintenance gestures of the board whose Yes deletes or re-creates stored data.
struct GestoDeBorrado {
    const char* nombre;
    const char* pregunta;
    void (TableroFormas::*hacer)();
};
const GestoDeBorrado kGestosDeBorrado[] = {
    {"every area's journal", "CrearTablaFallos", &TableroFormas::VaciarDiario},
    {"forms brackets", "MensajeLucha06", &TableroFormas::BorrarLlavesFormas},
    {"bracket table", "MensajeLucha07", &TableroFormas::RehacerTablaLlaves},
    {"forms categories", "MensajeLucha10", &TableroFormas::RehacerCategoriasFormas},
    {"area's bouts", "MensajeLucha12", &TableroFormas::BorrarCombatesArea},
    {"bout table", "MensajeLucha13", &TableroFormas::RehacerTablaCombates},
};

} // namespace

class PruebaTableroFormas : public QObject {
    Q_OBJECT

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void carga_data() { AgregarMotores(); }
    // The area's rules as the load reads them; a judges' count below 4 is three, else five.
    void carga()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaFormas mesa(prueba);
        mesa.Area(QStringLiteral("arekjf = 4, arernd = 2, aresdf = 4, areini = 5, areniv = 3"));
        mesa.Cargar();
        const EstadoFormas& e = mesa.tablero.estado();
        QCOMPARE(e.Maxjueces, qint16(4));
        QCOMPARE(e.MarcoJuez[4], QStringLiteral("JUEZ 5"));
        QCOMPARE(e.IdJue[4], QStringLiteral("J5"));
        QCOMPARE(e.Rondas, qint16(2));
        QCOMPARE(e.puntajes[4].rojo3, 10.0); // two rounds of ITF 2 from the lowest score
        QCOMPARE(e.Control, 1);
        QCOMPARE(e.CompetidorRojo, mesa.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("txtroj")) +
                                       QStringLiteral(" 1"));
        QCOMPARE(Valor(mesa.base, "select areniv from maeare where arenum = 1").toInt(), 0);
        mesa.Area(QStringLiteral("arekjf = 2"));
        mesa.tablero.CargarAreaFormas();
        QCOMPARE(e.Maxjueces, qint16(2));
    }

    void diario_data() { AgregarMotores(); }
    // Points reach the journal as the decimal they show, whatever the locale;
    // an apostrophe in a judge's id is a value like any other.
    void diario()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaFormas mesa(prueba);
        mesa.Area(QStringLiteral("areju2 = ?"), {QStringLiteral("O'Neill")});
        mesa.Cargar();
        mesa.Iniciar();
        QLocale::setDefault(QLocale(QLocale::German));
        mesa.tablero.InsertarFalloFormas(QStringLiteral("nivel1"), QStringLiteral("O'Neill"), 1, 1, -0.2);
        mesa.tablero.InsertarFalloFormas(QStringLiteral("nivel2"), QStringLiteral("O'Neill"), 1, 2, -0.5);
        QCOMPARE(Valor(mesa.base, "select puntos from fallos where juez = ? and color = 1", {QStringLiteral("O'Neill")})
                     .toDouble(),
                 -0.2);
        QCOMPARE(FormatoPuntaje(mesa.tablero.estado().puntajes[1].rojo1), QStringLiteral("9,8"));
        QLocale::setDefault(QLocale::c());
        QCOMPARE(Ronda1(mesa.tablero.estado()), QStringLiteral("10.0/10.0 9.8/9.5 10.0/10.0"));
        QCOMPARE(mesa.tablero.estado().ScoreRk, qint16(1));
    }

    void borrados_data() { AgregarMotores(); }
    // Deletes touch the board's area only; a judge's colour by round where asked.
    void borrados()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaFormas mesa(prueba);
        mesa.Cargar();
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 1, -1, 1);
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 1, -1, 2);
        mesa.Fila(QStringLiteral("aviso"), QStringLiteral("J1"), 0, 0, 2);
        DiarioFallos diario(mesa.base);
        diario.BorrarJuezColor(1, QStringLiteral("J1"), 1, 2);
        QCOMPARE(Cuenta(mesa.base, QStringLiteral("area = 1")), 1);
        diario.BorrarJuezColor(1, QStringLiteral("J1"), 1, 1);
        QCOMPARE(Cuenta(mesa.base, QStringLiteral("area = 1")), 0);
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 1, -1, 1);
        mesa.tablero.LimpiarFallosFormas();
        QCOMPARE(Cuenta(mesa.base, QStringLiteral("area = 1")), 0);
        QCOMPARE(Cuenta(mesa.base, QStringLiteral("area = 2")), 2);
        mesa.tablero.InfoAut(1);
        QCOMPARE(FilasDiario(mesa.base).section(QStringLiteral(", "), -1), QStringLiteral("mensaje J2 1 1 0 0"));
    }

    void acta_data() { AgregarMotores(); }
    // A round's start adds the record and notes its number in the area; the
    // next area's start draws the number after it, and each keeps its record.
    void acta()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaFormas uno(prueba, 1);
        MesaFormas dos(prueba, 2, false);
        uno.base.Ejecutar(QStringLiteral("insert into maeparusu (parcod, parare) values (2, 2)"));
        dos.Area(QStringLiteral("areju1 = 'J1', areju2 = 'J2', areju3 = 'J3', arepre = 'P', arenpr = 'Pre', "
                                "arearb = 'A', arenar = 'Arb', arekjf = 3"),
                 {}, 2);
        uno.Cargar();
        dos.Cargar();
        QCOMPARE(uno.tablero.estado().Control, dos.tablero.estado().Control);
        uno.Iniciar();
        dos.Iniciar();
        uno.tablero.Latir();
        uno.tablero.Latir();
        dos.tablero.Latir();
        QCOMPARE(FilasUnidas(uno.base, QStringLiteral("select comtco, comare, comnco, comrec from movcom order by comreg")),
                 (QStringList{QStringLiteral("1|1|1|P1010000"), QStringLiteral("1|2|2|P1010000")}));
        QCOMPARE(Valor(uno.base, "select arenco from maeare where arenum = 1").toInt(), 1);
        QCOMPARE(Valor(uno.base, "select arenco from maeare where arenum = 2").toInt(), 2);
        // A reload during the round keeps the bout's number and its end word.
        uno.tablero.ElegirArea(1);
        QCOMPARE(uno.tablero.estado().Control, 1);
        QVERIFY(uno.tablero.estado().RondaIniciada);
        QCOMPARE(uno.tablero.estado().TextoBoton1(), uno.tablero.estado().palabras.txtfin);
    }

    void dosRondas_data() { AgregarMotores(); }
    // Two rounds: the first keeps its labels, the second decides and records.
    void dosRondas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaFormas mesa(prueba);
        mesa.Area(QStringLiteral("arernd = 2"));
        mesa.Cargar();
        const EstadoFormas& e = mesa.tablero.estado();
        mesa.Iniciar();
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 1, -1);
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J2"), 1, -1);
        mesa.tablero.Latir();
        mesa.tablero.PulsarBoton1();
        QCOMPARE(e.Ronda, qint16(2));
        QVERIFY(e.essegunda);
        mesa.tablero.PulsarBoton2();
        QCOMPARE(mesa.ventanas.llamadas.count(QStringLiteral("pitido")), 1);
        mesa.Iniciar();
        QCOMPARE(Cuenta(mesa.base, QStringLiteral("area = 1")), 0);
        QCOMPARE(Ronda1(e), QStringLiteral("9.0/10.0 9.0/10.0 10.0/10.0"));
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J3"), 1, -0.5);
        mesa.tablero.Latir();
        QCOMPARE(e.puntajes[2].rojo3, 19.5);
        mesa.tablero.PulsarBoton1();
        QCOMPARE(e.Resultado, qint16(2));
        QCOMPARE(e.FalloTexto, e.palabras.TextoGanador(2));
        QCOMPARE(e.Ronda, qint16(1));
        QCOMPARE(FilasUnidas(mesa.base, QStringLiteral("select comrec, comtfr, comtfa, compr1, comsr3 from movcom")),
                 QStringList{QStringLiteral("F0|0|3|9|9.5")});
    }

    void empate_data()
    {
        AgregarMotores();
    }
    // A tie answered Yes takes a tie-break round under a new number; No records the tie.
    void empate()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaFormas mesa(prueba);
        mesa.Cargar();
        const EstadoFormas& e = mesa.tablero.estado();
        mesa.Iniciar();
        mesa.tablero.Latir();
        mesa.mensajero.respuestas = {Respuesta::Si};
        mesa.tablero.PulsarBoton1();
        QCOMPARE(e.Hayempate, qint16(1));
        QVERIFY(e.FalloVisible);
        QCOMPARE(e.Resultado, qint16(3));
        QCOMPARE(Valor(mesa.base, "select comrec from movcom").toString(), QStringLiteral("P11100001"));
        mesa.Iniciar();
        QCOMPARE(e.Tom, QStringLiteral("Desempate 1"));
        QCOMPARE(e.Control, 2);
        QCOMPARE(e.CompetidorRojo.section(QLatin1Char(' '), -1), QStringLiteral("2"));
        mesa.tablero.Latir();
        mesa.mensajero.respuestas = {Respuesta::No};
        mesa.tablero.PulsarBoton1();
        QCOMPARE(e.Hayempate, qint16(0));
        QCOMPARE(FilasUnidas(mesa.base, QStringLiteral("select comnco, comrec from movcom order by comreg")),
                 (QStringList{QStringLiteral("1|P11100001"), QStringLiteral("2|F0")}));
        mesa.Iniciar();
        QCOMPARE(e.Tom, QStringLiteral("Round 1"));
    }

    void reanudar_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("suma");
        QTest::addColumn<QString>("diario"); // the journal the station left: emptied, the bout's own, another bout's
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, scores", motor) << QString::fromLatin1(motor) << false << "vacio";
            QTest::addRow("%s, SUMA", motor) << QString::fromLatin1(motor) << true << "vacio";
            QTest::addRow("%s, the bout's own journal", motor) << QString::fromLatin1(motor) << false << "propio";
            QTest::addRow("%s, another bout's journal", motor) << QString::fromLatin1(motor) << false << "ajeno";
        }
    }
    // A stored bout comes back on the board and resumes with the scores it
    // showed; the journal is kept only when it is the bout's own.
    void reanudar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, suma);
        QFETCH(QString, diario);
        const bool diarioPropio = diario == QLatin1String("propio");
        MesaFormas mesa(prueba);
        if (suma)
            mesa.Area(QStringLiteral("aresdf = 3, arefin = 0"));
        mesa.Cargar();
        const EstadoFormas& e = mesa.tablero.estado();
        mesa.Iniciar();
        // SUMA keeps deductions as positive points: these add.
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 1, suma ? -7.5 : -1.5);
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J2"), 2, suma ? -6 : -0.5);
        mesa.tablero.Latir();
        const QString antes = Ronda1(e);
        if (diario == QLatin1String("vacio")) {
            mesa.base.Ejecutar(QStringLiteral("delete from fallos"));
        } else {
            mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J3"), 1, -2); // sent after the last save
            if (!diarioPropio) // another bout's start has taken the area's journal since
                ActaMarcador(mesa.base).TomarDiario(1, 99);
        }
        // The station goes down; a new board loads the stored bout.
        MesaFormas otra(prueba, 1, false);
        otra.Cargar();
        otra.ventanas.registro = Valor(otra.base, "select comreg from movcom").toInt();
        otra.tablero.PulsarBoton6();
        const EstadoFormas& o = otra.tablero.estado();
        QCOMPARE(o.Modo, QStringLiteral("S"));
        QVERIFY(o.Recuperable);
        QCOMPARE(Ronda1(o), antes);
        otra.tablero.PulsarBoton6();
        QVERIFY(o.CombateReanudado);
        QVERIFY(o.RondaIniciada);
        QCOMPARE(o.Control, 1);
        otra.tablero.Latir();
        if (diarioPropio)
            QCOMPARE(Ronda1(o), QStringLiteral("8.5/10.0 10.0/9.5 8.0/10.0"));
        else
            QCOMPARE(Ronda1(o), antes);
        QCOMPARE(FilasUnidas(otra.base, QStringLiteral("select count(*) from movcom")), QStringList{QStringLiteral("1")});
    }

    void segundaRonda_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("reanudada"); // the first round resumed on a new board after the station went down
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s", motor) << QString::fromLatin1(motor) << false;
            QTest::addRow("%s, first round resumed", motor) << QString::fromLatin1(motor) << true;
        }
    }
    // The second round starts on an empty journal from the area's top score,
    // the first round's scores kept, and a judge's figure pressed at once
    // takes its step.
    void segundaRonda()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, reanudada);
        MesaFormas mesa(prueba);
        mesa.Area(QStringLiteral("arernd = 2"));
        mesa.Cargar();
        mesa.Iniciar();
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 1, -1.5);
        mesa.tablero.Latir();
        std::unique_ptr<MesaFormas> otra;
        TableroDePrueba* tablero = &mesa.tablero;
        if (reanudada) {
            otra = std::make_unique<MesaFormas>(prueba, 1, false);
            otra->Cargar();
            otra->ventanas.registro = Valor(otra->base, "select comreg from movcom").toInt();
            otra->tablero.PulsarBoton6();
            otra->tablero.PulsarBoton6();
            QVERIFY(otra->tablero.estado().RondaIniciada);
            tablero = &otra->tablero;
        }
        tablero->PulsarBoton1();
        QCOMPARE(tablero->estado().Ronda, qint16(2));
        tablero->PulsarBoton1();
        QVERIFY(tablero->estado().RondaIniciada);
        QCOMPARE(Cuenta(mesa.base, QStringLiteral("area = 1")), qint64(0));
        tablero->PulsarPuntaje(0, 2, 2, TableroFormas::kIzquierdo);
        QCOMPARE(Cuenta(mesa.base, QStringLiteral("area = 1")), qint64(1));
        tablero->Latir();
        const PuntajesJuez& p = tablero->estado().puntajes[0];
        QCOMPARE(p.rojo1, 8.5);
        QCOMPARE(p.rojo2, 10.0);
        QCOMPARE(p.azul2, 9.9);
    }

    // Two bouts of the area cut one after the other (the second started while
    // the first waited), continued from the history in either order: each
    // ends with its own inputs, those made before its cut and after its
    // continuation, and none of the other's.
    void desordenados_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("primeroElPrimero");
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, the first cut first", motor) << QString::fromLatin1(motor) << true;
            QTest::addRow("%s, the last cut first", motor) << QString::fromLatin1(motor) << false;
        }
    }
    void desordenados()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, primeroElPrimero);
        MesaFormas mesa(prueba);
        mesa.Cargar();
        mesa.Iniciar();
        const qint32 rojo = mesa.tablero.estado().Control;
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 1, -0.5);
        mesa.tablero.Latir();
        MesaFormas segunda(prueba, 1, false);
        segunda.Cargar();
        segunda.Iniciar();
        const qint32 azul = segunda.tablero.estado().Control;
        QVERIFY(azul != rojo);
        segunda.Fila(QStringLiteral("nivel1"), QStringLiteral("J2"), 2, -1);
        segunda.tablero.Latir();

        const auto continuar = [&prueba](qint32 numero, qint16 color, double puntos) {
            MesaFormas otra(prueba, 1, false);
            Continuar(otra, numero);
            otra.Fila(QStringLiteral("nivel1"), QStringLiteral("J3"), color, puntos);
            otra.tablero.Latir();
            otra.tablero.PulsarBoton1();
        };
        if (primeroElPrimero) {
            continuar(rojo, 1, -0.5);
            continuar(azul, 2, -1);
        } else {
            continuar(azul, 2, -1);
            continuar(rojo, 1, -0.5);
        }
        QCOMPARE(Cifras(mesa.base, rojo), QStringLiteral("9.5|10|10|10|9.5|10|F0"));
        QCOMPARE(Cifras(mesa.base, azul), QStringLiteral("10|10|10|9|10|9|F0"));
    }

    // A bout cut in the rest between its two rounds goes on with round 2, never
    // round 1 again: its record was written at the round's end. Round 1's
    // scores come from the record, round 2 starts on an emptied journal.
    void descanso_data() { AgregarMotores(); }
    void descanso()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaFormas mesa(prueba);
        mesa.Area(QStringLiteral("arernd = 2"));
        mesa.Cargar();
        mesa.Iniciar();
        const qint32 numero = mesa.tablero.estado().Control;
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 1, -1);
        mesa.tablero.Latir();
        mesa.tablero.PulsarBoton1();
        QCOMPARE(Valor(mesa.base, "select comrec from movcom").toString(), QStringLiteral("P20200001"));

        MesaFormas otra(prueba, 1, false);
        Continuar(otra, numero);
        const EstadoFormas& o = otra.tablero.estado();
        QCOMPARE(o.Ronda, qint16(2));
        QVERIFY(!o.CombateReanudado);
        QCOMPARE(Ronda1(o), QStringLiteral("9.0/10.0 10.0/10.0 10.0/10.0"));
        QCOMPARE(Cuenta(otra.base, QStringLiteral("area = 1")), 0);
        otra.Fila(QStringLiteral("nivel1"), QStringLiteral("J2"), 2, -1);
        otra.Fila(QStringLiteral("nivel1"), QStringLiteral("J3"), 2, -1);
        otra.tablero.Latir();
        otra.tablero.PulsarBoton1();
        QCOMPARE(FilasUnidas(otra.base, QStringLiteral("select comrec, compr1, comsa2, comsa3 from movcom")),
                 QStringList{QStringLiteral("F0|9|9|9")});
    }

    // The rows the judges' phones send in the rest count in the first round:
    // whether the bout goes on at once, is cut, or is left for another bout
    // (then its record takes them, those sent after it was left included,
    // before the journal is emptied by the next bout's start; the new-bout
    // button gives them to it and leaves it its journal, and the journal
    // table made anew leaves it its journal as it is). Round 2 starts on an
    // emptied journal.
    void filasDelDescanso_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("camino");
        for (const char* motor : {"Access", "MySql"})
            for (const char* camino :
                 {"goes on", "cut", "left, new bout", "left, next bout started", "left, journal table anew"})
                QTest::addRow("%s, %s", motor, camino) << QString::fromLatin1(motor) << QString::fromLatin1(camino);
    }
    void filasDelDescanso()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, camino);
        const bool dejado = camino.startsWith(QLatin1String("left"));
        MesaFormas mesa(prueba);
        mesa.Area(QStringLiteral("arernd = 2"));
        mesa.Cargar();
        mesa.Iniciar();
        const qint32 numero = mesa.tablero.estado().Control;
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 1, -1);
        mesa.tablero.Latir();
        mesa.tablero.PulsarBoton1();
        QCOMPARE(Valor(mesa.base, "select comrec from movcom").toString(), QStringLiteral("P20200001"));
        // The judges' phones in the rest, before the bout is left and after.
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J2"), 1, -1);
        if (dejado) {
            mesa.mensajero.respuestas = {Respuesta::Si};
            QVERIFY(mesa.tablero.OtroCombate([](CombateNuevo&) {}));
            QCOMPARE(Cifras(mesa.base, numero), QStringLiteral("9|10|9|10|10|10|P20200001"));
        }
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J3"), 1, -1);
        if (camino == QLatin1String("left, new bout")) {
            mesa.tablero.PulsarBoton2();
        } else if (camino == QLatin1String("left, next bout started")) {
            mesa.Iniciar();
            QVERIFY(mesa.tablero.estado().Control != numero);
        } else if (camino == QLatin1String("left, journal table anew")) {
            mesa.tablero.VaciarDiario();
        }
        if (dejado) {
            const bool tablaNueva = camino == QLatin1String("left, journal table anew");
            const bool conservado = camino == QLatin1String("left, new bout") || tablaNueva;
            QCOMPARE(Cuenta(mesa.base, QStringLiteral("area = 1")), conservado ? 3 : 0);
            QCOMPARE(Cifras(mesa.base, numero), tablaNueva ? QStringLiteral("9|10|9|10|10|10|P20200001")
                                                           : QStringLiteral("9|10|9|10|9|10|P20200001"));
            if (!conservado)
                return;
        }

        std::unique_ptr<MesaFormas> otra;
        TableroDePrueba* tablero = &mesa.tablero;
        if (camino == QLatin1String("goes on")) {
            mesa.tablero.PulsarBoton1();
        } else {
            otra = std::make_unique<MesaFormas>(prueba, 1, false);
            Continuar(*otra, numero);
            tablero = &otra->tablero;
        }
        const EstadoFormas& o = tablero->estado();
        QCOMPARE(o.Ronda, qint16(2));
        QVERIFY(!o.CombateReanudado);
        QCOMPARE(Ronda1(o), QStringLiteral("9.0/10.0 9.0/10.0 9.0/10.0"));
        QCOMPARE(Cuenta(mesa.base, QStringLiteral("area = 1")), 0);
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J2"), 2, -2);
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J3"), 2, -2);
        tablero->Latir();
        tablero->PulsarBoton1();
        QCOMPARE(FilasUnidas(mesa.base, QStringLiteral("select comrec, compr1, compr2, compr3, comsa2, comsa3 from movcom")),
                 QStringList{QStringLiteral("F0|9|9|9|8|8")});
    }

    // A stored bout loaded back with its tie-break due and left for another
    // bout without being resumed keeps its record as it was stored: the
    // area's journal is not its own to take.
    void cargadoDejado_data() { AgregarMotores(); }
    void cargadoDejado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaFormas mesa(prueba);
        mesa.Cargar();
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 1, -3); // another bout's row
        mesa.base.Ejecutar(QStringLiteral("insert into movcom (comrec, comtco, comare, comnco, comju1, compr1, compa1, "
                                          "comju2, compr2, compa2, comju3, compr3, compa3, comroj, comazu, comkju) "
                                          "values ('P11100001', 1, 1, 88, 'A', 9.5, 9.5, 'B', 9, 9, 'C', 10, 10, "
                                          "'ROJO', 'AZUL', 3)"));
        const QString antes = Cifras(mesa.base, 88);
        mesa.ventanas.registro = Valor(mesa.base, "select comreg from movcom where comnco = 88").toInt();
        mesa.tablero.PulsarBoton6();
        QVERIFY(mesa.tablero.estado().Recuperable);
        QCOMPARE(mesa.tablero.estado().Hayempate, qint16(1));
        mesa.mensajero.respuestas = {Respuesta::Si};
        mesa.tablero.PulsarBoton2();
        QVERIFY(!mesa.tablero.estado().Recuperable);
        QCOMPARE(Cifras(mesa.base, 88), antes);
    }

    void filaTardia_data() { AgregarMotores(); }
    // The closing reads the whole journal in its transaction: a phone's row
    // committed late, under a key lower than rows already read, counts.
    void filaTardia()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaFormas mesa(prueba);
        mesa.Cargar();
        mesa.Iniciar();
        // A phone draws its row's key, then is slow to commit it.
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 1, -1);
        const qint32 tardia = Valor(mesa.base, "select max(registro) from fallos").toInt();
        mesa.base.Ejecutar(QStringLiteral("delete from fallos where registro = ?"), {tardia});
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J2"), 2, -0.5);
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J3"), 2, -0.5);
        for (int paso = 0; paso < 5; ++paso) {
            mesa.tiempo.Avanzar(1000);
            mesa.tablero.Latir();
        }
        mesa.base.Ejecutar(QStringLiteral("insert into fallos (registro, operacion, juez, area, round, color, puntos) "
                                          "values (?, 'nivel1', 'J1', 1, 1, 1, -1)"),
                           {tardia});
        mesa.tablero.PulsarBoton1();
        QCOMPARE(Cifras(mesa.base, 1), QStringLiteral("9|10|10|9.5|10|9.5|F0"));
    }

    void alTerminar_data() { AgregarMotores(); }
    // The program ended from outside: the running record takes what the judges
    // sent since the last beat, and nothing is asked.
    void alTerminar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaFormas mesa(prueba);
        mesa.Cargar();
        mesa.Iniciar();
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 2, -0.5);
        mesa.tablero.GuardarAlTerminar();
        QCOMPARE(FilasUnidas(mesa.base, QStringLiteral("select comrec, compa1 from movcom")),
                 QStringList{QStringLiteral("P1010000|9.5")});
        QVERIFY(mesa.mensajero.mostrados.isEmpty());
    }

    void avisos_data() { AgregarMotores(); }
    // Between rounds a judge's call rings, shows and is deleted; a stranger's stays.
    void avisos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaFormas mesa(prueba);
        mesa.Cargar();
        mesa.Fila(QStringLiteral("aviso"), QStringLiteral("J9"), 0, 0);
        mesa.tablero.Latir();
        QCOMPARE(Cuenta(mesa.base, QStringLiteral("operacion = 'aviso'")), 1);
        QVERIFY(!mesa.tablero.estado().TomVisible);
        mesa.Fila(QStringLiteral("aviso"), QStringLiteral("J2"), 0, 0);
        mesa.tablero.Latir();
        QCOMPARE(mesa.tablero.estado().Tom, QStringLiteral("Aviso juez 2"));
        QCOMPARE(mesa.sonidos.Oidos(), QStringList{QStringLiteral("ringout.wav")});
        QCOMPARE(Cuenta(mesa.base, QStringLiteral("operacion = 'aviso'")), 0);
        // The notice stays its full five seconds: the beat that showed it
        // does not count as one of them.
        for (int s = 0; s < 4; ++s) {
            mesa.tiempo.Avanzar(1000);
            mesa.tablero.Latir();
            QVERIFY(mesa.tablero.estado().TomVisible);
        }
        mesa.tiempo.Avanzar(1000);
        mesa.tablero.Latir();
        QVERIFY(!mesa.tablero.estado().TomVisible);
    }

    void inactividad_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("minutos");
        QTest::addColumn<bool>("monitoreo");
        QTest::addColumn<int>("latidos");
        QTest::newRow("ten minutes") << "Access" << 10 << false << 600;
        QTest::newRow("one minute while monitoring") << "Access" << 1 << true << 60;
        QTest::newRow("no idle close") << "Access" << 0 << false << -1;
    }
    // The idle close counts the heartbeat's seconds between bouts.
    void inactividad()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, minutos);
        QFETCH(bool, monitoreo);
        QFETCH(int, latidos);
        MesaFormas mesa(prueba);
        mesa.base.Ejecutar(QStringLiteral("update maeparusu set parldi = ?"), {minutos});
        mesa.Cargar();
        if (monitoreo)
            QVERIFY(mesa.tablero.AlternarMonitoreo());
        int cerrada = -1;
        for (int t = 1; t <= 700 && cerrada < 0; ++t) {
            mesa.tablero.Latir();
            if (mesa.ventanas.cierres > 0)
                cerrada = t;
        }
        QCOMPARE(cerrada, latidos);
    }

    void inactividadEnCombate_data() { AgregarMotores(); }
    // A running round is never closed by the idle time, and a judge's input
    // between bouts starts the minutes again.
    void inactividadEnCombate()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaFormas mesa(prueba);
        mesa.base.Ejecutar(QStringLiteral("update maeparusu set parldi = 1"));
        mesa.Cargar();
        mesa.Iniciar();
        for (int t = 0; t < 120; ++t)
            mesa.tablero.Latir();
        QCOMPARE(mesa.ventanas.cierres, 0);
        mesa.mensajero.respuestas = {Respuesta::No};
        mesa.tablero.PulsarBoton1();
        QVERIFY(!mesa.tablero.estado().Start);
        for (int t = 0; t < 59; ++t) {
            if (t == 30)
                mesa.Fila(QStringLiteral("aviso"), QStringLiteral("J1"), 0, 0);
            mesa.tablero.Latir();
        }
        QCOMPARE(mesa.ventanas.cierres, 0);
        for (int t = 0; t < 40; ++t)
            mesa.tablero.Latir();
        QVERIFY(mesa.ventanas.cierres > 0);
    }

    void pruebas_data() { AgregarMotores(); }
    // Test inputs act at a real level on the round that runs; the test fill never ties.
    void pruebas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaFormas mesa(prueba);
        mesa.Cargar();
        EstadoFormas& e = mesa.tablero.Editable();
        mesa.Iniciar();
        mesa.tablero.PulsarPuntaje(0, 2, 1, TableroFormas::kIzquierdo);
        QCOMPARE(e.puntajes[0].azul1, 9.9);
        mesa.tablero.PulsarPuntaje(0, 2, 2, TableroFormas::kIzquierdo);
        e.NivelA = 0;
        mesa.tablero.PulsarPuntaje(0, 2, 1, TableroFormas::kIzquierdo);
        QCOMPARE(Cuenta(mesa.base, QStringLiteral("area = 1")), 1);
        e.NivelA = 3;
        mesa.tablero.PulsarPuntaje(1, 1, 1, TableroFormas::kMedio);
        QCOMPARE(e.puntajes[1].rojo1, 0.0);
        for (int intento = 0; intento < 5; ++intento) {
            mesa.tablero.PulsarAsignar();
            QVERIFY(e.ScoreRk != e.ScoreAk);
        }
    }

    void sorteo_data() { AgregarMotores(); }
    // A cancelled draw starts nothing; a drawn form starts the round.
    void sorteo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaFormas mesa(prueba);
        mesa.Area(QStringLiteral("aresor = 1, arefde = 7"));
        mesa.base.Ejecutar(QStringLiteral("update maeparusu set parldi = 5"));
        mesa.Cargar();
        const EstadoFormas& e = mesa.tablero.estado();
        mesa.tablero.PulsarBoton1();
        QVERIFY(!e.RondaIniciada);
        QCOMPARE(Valor(mesa.base, "select arefde from maeare where arenum = 1").toInt(), 0);
        mesa.ventanas.formaSorteada = QStringLiteral("Kwang-Gae");
        mesa.Iniciar();
        QCOMPARE(e.Forma, QStringLiteral("Kwang-Gae"));
        QVERIFY(e.LeyendaVisible);
        QCOMPARE(mesa.ventanas.llamadas.count(QStringLiteral("sorteo")), 2);
    }

    void vaciar_data() { AgregarMotores(); }
    // The gesture that empties every area's journal asks first.
    void vaciar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        MesaFormas mesa(prueba);
        mesa.Cargar();
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 1, -1, 2);
        mesa.mensajero.respuestas = {Respuesta::No};
        mesa.tablero.VaciarDiario();
        QCOMPARE(Cuenta(mesa.base, QStringLiteral("1 = 1")), 1);
        mesa.mensajero.respuestas = {Respuesta::Si};
        mesa.tablero.VaciarDiario();
        QCOMPARE(Cuenta(mesa.base, QStringLiteral("1 = 1")), 0);
    }

    // Every maintenance gesture that deletes or re-creates stored data asks
    // first, and Enter answers No: nothing is touched.
    void preguntasDeBorrado_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("gesto");
        for (const char* motor : {"Access", "MySql"})
            for (int i = 0; i < int(std::size(kGestosDeBorrado)); ++i)
                QTest::addRow("%s, %s", motor, kGestosDeBorrado[i].nombre) << QString::fromLatin1(motor) << i;
    }
    void preguntasDeBorrado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, gesto);
        const GestoDeBorrado& g = kGestosDeBorrado[gesto];
        MesaFormas mesa(prueba);
        mesa.Cargar();
        mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 1, -1, 2);
        mesa.base.Ejecutar(QStringLiteral("insert into movcom (comnco, comare, comtco, comrec) values (3, 1, 1, 'F0')"));
        mesa.mensajero.mostrados.clear();
        mesa.mensajero.respuestas = {Respuesta::No};
        (mesa.tablero.*g.hacer)();
        QCOMPARE(mesa.mensajero.mostrados.size(), 1);
        QCOMPARE(mesa.mensajero.mostrados[0].texto, ReemplazarMarcas(mesa.tablero.Generico(QLatin1String(g.pregunta))));
        QCOMPARE(mesa.mensajero.mostrados[0].porDefecto, Respuesta::No);
        QCOMPARE(Cuenta(mesa.base, QStringLiteral("1 = 1")), 1);
        QCOMPARE(PrimerValor(mesa.base, QStringLiteral("select count(*) from movcom")).toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(PruebaTableroFormas)
#include "tst_tablero_formas.moc"
