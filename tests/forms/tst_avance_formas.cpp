/*
 * Checks, on both database engines, that a forms bout's verdict writes its competitors into the
 * next bracket stage of movdll. It also checks that a bout cut off on one board and finished on
 * another does the same. Each case seeds the stage's two competitors and sets the board's key,
 * group, stage and names. It then plays the bout through the bench: start, judges' rows, a
 * heartbeat and the close button. Finally it compares every movdll row above the starting stage
 * with the expected text.
 */
#include "apoyo_MesaFormas.h"

#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

class PruebaAvanceFormas : public QObject {
    Q_OBJECT

private slots:
    // The verdict moves the winner on in the forms bracket, unless the area ranks by average.
    void avance_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("instancia");
        QTest::addColumn<int>("ganador"); // 1 red, 2 blue, 0 a tie
        QTest::addColumn<int>("arelpp");
        QTest::addColumn<QString>("esperado"); // rows above stage 2: "stage slot name"
        for (const char* motor : {"Access", "MySql"}) {
            const auto fila = [motor](const char* nombre) -> QTestData& {
                return QTest::addRow("%s, %s", motor, nombre) << QString::fromLatin1(motor);
            };
            fila("red wins slot 3 of column 2") << 2 << 1 << 0 << "3 2 Cruz Ana";
            fila("blue wins, the school cut off") << 2 << 2 << 0 << "3 2 Diaz Eva";
            fila("a tie moves nobody") << 2 << 0 << 0 << "";
            fila("ranked by average") << 2 << 1 << 1 << "";
            // In the final stage both competitors move on: the winner to slot 1 of stage 6, the
            // loser to slot 2.
            fila("final won by blue") << 5 << 2 << 0 << "6 1 Diaz Eva|6 2 Cruz Ana";
        }
    }
    void avance()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, instancia);
        QFETCH(int, ganador);
        QFETCH(int, arelpp);
        QFETCH(QString, esperado);
        MesaFormas mesa(prueba);
        // Sets the area's arelpp; the value 1 is the ranked-by-average case, which must write no
        // row.
        mesa.Area(QStringLiteral("arelpp = ?"), {arelpp});
        const QString sql = QStringLiteral("insert into movdll (dlltco, dllnum, dllgrp, dllins, dllord, dllsoc, dllnom, dlltpa, dlltip) "
                                           "values ('F', 4, 1, ?, ?, ?, ?, 'A', 1)");
        const int columna = instancia;
        // Stage 5 seats the pair in slots 1 and 2, other stages in 3 and 4; from slots 3 and 4 of
        // column 2 the winner lands in slot 2 of column 3.
        const int primero = instancia == 5 ? 1 : 3;
        mesa.base.Ejecutar(sql, {columna, primero, 11, QStringLiteral("Cruz Ana")});
        mesa.base.Ejecutar(sql, {columna, primero + 1, 12, QStringLiteral("Diaz Eva")});
        mesa.Cargar();
        EstadoFormas& e = mesa.tablero.Editable();
        e.Llave = 4;
        e.Grupo = 1;
        e.Instancia = qint16(instancia);
        e.CompetidorRojo = QStringLiteral("Cruz Ana");
        // Blue's name carries its school in brackets, yet the row written holds the bare name.
        e.CompetidorAzul = QStringLiteral("Diaz Eva (Escuela Sur)");
        // The whole bout is played twice; the expected text still has one row per slot, so a
        // second verdict must not add rows.
        for (int vez = 0; vez < 2; ++vez) {
            mesa.Iniciar();
            // Maxjueces is the last judge index, hence <=. Each judge takes one point off the
            // loser's colour (ganador 1 docks colour 2); with ganador 0 no row is written and the
            // bout stays tied.
            for (int j = 0; j <= e.Maxjueces && ganador; ++j)
                mesa.Fila(QStringLiteral("nivel1"), e.IdJue[j], ganador == 1 ? 2 : 1, -1);
            mesa.tablero.Latir();
            // The question the board may ask on closing is answered No.
            mesa.mensajero.respuestas = {Respuesta::No};
            mesa.tablero.PulsarBoton1();
        }
        // Each row arrives with its columns joined by '|'; turning those into spaces lets the rows
        // themselves be joined by '|' to match the expected text.
        QStringList filas = FilasUnidas(mesa.base, QStringLiteral("select dllins, dllord, dllnom from movdll "
                                                                  "where dllins > ? order by dllins, dllord"),
                                        {columna});
        for (QString& fila : filas)
            fila.replace(QLatin1Char('|'), QLatin1Char(' '));
        QCOMPARE(filas.join(QLatin1Char('|')), esperado);
    }

    // A bout cut in a bracket stage and continued on a board that came back
    // still moves its winner on.
    void avanceContinuado_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("instancia");
        QTest::addColumn<QString>("esperado");
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, column 2", motor) << QString::fromLatin1(motor) << 2 << "3 2 Cruz Ana";
            QTest::addRow("%s, final", motor) << QString::fromLatin1(motor) << 5 << "6 1 Cruz Ana|6 2 Diaz Eva";
        }
    }
    void avanceContinuado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, instancia);
        MesaFormas mesa(prueba);
        const QString sql = QStringLiteral("insert into movdll (dlltco, dllnum, dllgrp, dllins, dllord, dllsoc, dllnom, dlltpa, dlltip) "
                                           "values ('F', 4, 1, ?, ?, ?, ?, 'A', 1)");
        const int primero = instancia == 5 ? 1 : 3;
        mesa.base.Ejecutar(sql, {instancia, primero, 11, QStringLiteral("Cruz Ana")});
        mesa.base.Ejecutar(sql, {instancia, primero + 1, 12, QStringLiteral("Diaz Eva")});
        mesa.Cargar();
        EstadoFormas& e = mesa.tablero.Editable();
        e.Llave = 4;
        e.Grupo = 1;
        e.Instancia = qint16(instancia);
        e.CompetidorRojo = QStringLiteral("Cruz Ana");
        e.CompetidorAzul = QStringLiteral("Diaz Eva");
        mesa.Iniciar();
        // Only the first judge scores here, against blue; the second judge's row is written on the
        // other board, and red wins.
        mesa.Fila(QStringLiteral("nivel1"), e.IdJue[0], 2, -1);
        mesa.tablero.Latir();

        // A second board on the same test database stands for the station that came back.
        MesaFormas otra(prueba, 1, false);
        otra.Cargar();
        // Points the new board at the bout record the first board stored.
        otra.ventanas.registro = PrimerValor(otra.base, QStringLiteral("select comreg from movcom")).toInt();
        // Pressed twice, the button brings the stored bout back; the checks below show its round
        // running and its stage restored.
        otra.tablero.PulsarBoton6();
        otra.tablero.PulsarBoton6();
        QVERIFY(otra.tablero.estado().RondaIniciada);
        QCOMPARE(otra.tablero.estado().Instancia, qint16(instancia));
        otra.Fila(QStringLiteral("nivel1"), e.IdJue[1], 2, -1);
        otra.tablero.Latir();
        otra.tablero.PulsarBoton1();
        QStringList filas = FilasUnidas(otra.base, QStringLiteral("select dllins, dllord, dllnom from movdll "
                                                                  "where dllins > ? order by dllins, dllord"),
                                        {instancia});
        for (QString& fila : filas)
            fila.replace(QLatin1Char('|'), QLatin1Char(' '));
        QTEST(filas.join(QLatin1Char('|')), "esperado");
    }
};

QTEST_GUILESS_MAIN(PruebaAvanceFormas)
#include "tst_avance_formas.moc"
