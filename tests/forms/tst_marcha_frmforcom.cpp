#include "apoyo_EscritorioFormas.h"
#include "common/Textos.h"
#include "ui/BotonColor.h"
#include "ui/EdicionNumerica.h"
#include "ui/TextoAjustado.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// The running record of the area's bout, as "mark red1-of-judge-1 blue1-of-judge-1 red1-of-judge-2".
QString Acta(BaseDatos& base)
{
    return FilasUnidas(base, QStringLiteral("select comrec, compr1, compa1, compr2 from movcom where comtco = 1"))
        .join(QLatin1Char(','));
}

// A second connection takes the record table away (as a failing server would
// refuse it), or gives it back.
void QuitarActas(BaseDatos& otra, bool quitar)
{
    otra.Ejecutar(quitar ? QStringLiteral("alter table movcom rename to movcom_fuera")
                         : QStringLiteral("alter table movcom_fuera rename to movcom"));
}

} // namespace

// The forms scoreboard as it runs: its own buttons, its real heartbeat, and
// the judges' phones writing from a connection of their own.
class PruebaMarchaFrmforcom : public QObject {
    Q_OBJECT

private slots:
    void telefonos_data() { AgregarMotores(); }
    // While a round runs the phones' rows reach the scores and the running record.
    void telefonos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        v->Boton[0]->click();
        QVERIFY(v->tablero().estado().Start);
        OtraConexion telefono(prueba);
        FilaTelefono(telefono.base, QStringLiteral("nivel1"), QStringLiteral("J1"), 2, -0.5);
        QTest::qWait(1500);
        FilaTelefono(telefono.base, QStringLiteral("nivel1"), QStringLiteral("J2"), 1, -0.3);
        QTest::qWait(1500);
        QTRY_COMPARE(v->Rojo1[1]->text(), QStringLiteral("9.7"));
        QCOMPARE(v->Azul1[0]->text(), QStringLiteral("9.5"));
        QTRY_COMPARE(Acta(escritorio.mesa.base), QStringLiteral("P1010000|10|9.5|9.7"));
        QVERIFY(escritorio.mesa.mensajero.mostrados.isEmpty());
    }

    void descanso_data() { AgregarMotores(); }
    // Between the two rounds of a bout the record says so, whatever the
    // heartbeat does meanwhile: a bout cut then goes on with round 2.
    void descanso()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        escritorio.mesa.Area(QStringLiteral("arernd = 2"));
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        v->Boton[0]->click();
        QVERIFY(v->tablero().estado().Start);
        OtraConexion telefono(prueba);
        FilaTelefono(telefono.base, QStringLiteral("nivel1"), QStringLiteral("J1"), 2, -0.5);
        QTRY_COMPARE(Acta(escritorio.mesa.base), QStringLiteral("P2010000|10|9.5|10"));
        v->Boton[0]->click();
        QVERIFY(!v->tablero().estado().Start);
        QCOMPARE(Acta(escritorio.mesa.base), QStringLiteral("P20200001|10|9.5|10"));
        QTest::qWait(2500);
        QCOMPARE(Acta(escritorio.mesa.base), QStringLiteral("P20200001|10|9.5|10"));
    }

    // A bout number typed with the second round due: the number of another
    // stored forms bout of the area is refused with a message naming it, the
    // field shows the bout's number again and that bout's record stays as it
    // was; any other (free, another area's, a sparring bout's) is the bout's,
    // and its record takes it at once, so the bout ends in one record.
    void numeroEnDescanso_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("tecleado");
        QTest::addColumn<bool>("rehusado");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, another stored bout of the area", motor) << m << 500 << true;
            QTest::addRow("%s, a bout of another area", motor) << m << 600 << false;
            QTest::addRow("%s, a sparring bout of the area", motor) << m << 700 << false;
            QTest::addRow("%s, a free number", motor) << m << 900 << false;
        }
    }
    void numeroEnDescanso()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, tecleado);
        QFETCH(bool, rehusado);
        Escritorio escritorio(prueba);
        BaseDatos& base = escritorio.mesa.base;
        escritorio.mesa.Area(QStringLiteral("arernd = 2"));
        const QString guardado = QStringLiteral("insert into movcom (comnco, comare, comtco, comrec, comroj, comazu, "
                                                "comtfr) values (?, ?, ?, 'F0', 'ANA', 'BEA', 3)");
        base.Ejecutar(guardado, {500, 1, 1});
        base.Ejecutar(guardado, {600, 2, 1});
        base.Ejecutar(guardado, {700, 1, 2});
        const auto otro = [&base] {
            return FilasUnidas(base, QStringLiteral("select comrec, comroj, comazu, comtfr from movcom where comnco = 500"))
                .join(QLatin1Char(' '));
        };
        const QString antes = otro();
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        const EstadoFormas& e = v->tablero().estado();

        // The first round, every judge's phone taking a point off blue; then the second is due.
        v->Boton[0]->click();
        QVERIFY(e.Start);
        const qint32 numero = e.Control;
        OtraConexion telefono(prueba);
        for (const char* juez : {"J1", "J2", "J3"})
            FilaTelefono(telefono.base, QStringLiteral("nivel1"), QLatin1String(juez), 2, -1);
        QTRY_COMPARE(v->Azul1[2]->text(), QStringLiteral("9.0"));
        v->Boton[0]->click();
        QVERIFY(e.essegunda);
        const qint32 registro =
            PrimerValor(base, QStringLiteral("select comreg from movcom where comnco = ? and comtco = 1"), {numero})
                .toInt();
        QVERIFY(registro > 0);

        // The number typed between the rounds.
        MensajeroDePrueba& mensajero = escritorio.mesa.mensajero;
        mensajero.mostrados.clear();
        QTRY_VERIFY(v->Control->isEnabled());
        QApplication::setActiveWindow(Ventana::De(v)->Marco());
        v->Control->setFocus();
        QTRY_VERIFY(v->Control->hasFocus());
        v->Control->selectAll();
        QTest::keyClicks(v->Control, QString::number(tecleado));
        QTest::keyClick(v->Control, Qt::Key_Return);
        const qint32 queda = rehusado ? numero : tecleado;
        QCOMPARE(e.Control, queda);
        QCOMPARE(v->Control->value(), double(queda));
        if (rehusado) {
            QCOMPARE(mensajero.mostrados.size(), 1);
            QCOMPARE(mensajero.mostrados.first().texto,
                     ReemplazarMarcas(v->tablero().Generico(QStringLiteral("NumeroDeOtroCombate")),
                                      {QStringLiteral("500")}));
        } else {
            QVERIFY(mensajero.mostrados.isEmpty());
        }
        QCOMPARE(PrimerValor(base, QStringLiteral("select comnco from movcom where comreg = ?"), {registro}).toInt(),
                 queda);

        // The second round ends the bout in its own record, under the number it kept.
        v->Boton[0]->click();
        QVERIFY(e.Start);
        QCOMPARE(e.Ronda, qint16(2));
        v->Boton[0]->click();
        QVERIFY(!e.Start);
        QCOMPARE(FilasUnidas(base, QStringLiteral("select comreg, comnco, comtfr from movcom where comare = 1 and "
                                                  "comtco = 1 and comnco <> 500")),
                 QStringList{QStringLiteral("%1|%2|3").arg(registro).arg(queda)});
        QVERIFY(PrimerValor(base, QStringLiteral("select comrec from movcom where comreg = ?"), {registro})
                    .toString()
                    .startsWith(QLatin1Char('F')));
        QCOMPARE(otro(), antes);
    }

    void actaRehusada_data() { AgregarMotores(); }
    // The record table refused mid-round: the lasting notice, never a box per
    // second; the phones' rows count meanwhile and reach the record when it is back.
    void actaRehusada()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        v->Boton[0]->click();
        QTRY_COMPARE(Acta(escritorio.mesa.base), QStringLiteral("P1010000|10|10|10"));
        OtraConexion otra(prueba);
        QuitarActas(otra.base, true);
        FilaTelefono(otra.base, QStringLiteral("nivel1"), QStringLiteral("J1"), 2, -0.5);
        QTest::qWait(3000);
        QVERIFY(v->AvisoBase->isVisible());
        QVERIFY(escritorio.mesa.mensajero.mostrados.isEmpty());
        QCOMPARE(v->Azul1[0]->text(), QStringLiteral("9.5"));
        QVERIFY(v->tablero().estado().Start);
        QuitarActas(otra.base, false);
        QTRY_COMPARE_WITH_TIMEOUT(Acta(escritorio.mesa.base), QStringLiteral("P1010000|10|9.5|10"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!v->AvisoBase->isVisible(), 10000);
        QVERIFY(escritorio.mesa.mensajero.mostrados.isEmpty());
    }

    void inicioRehusado_data() { AgregarMotores(); }
    // A start whose record cannot be written starts nothing; told once.
    void inicioRehusado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        OtraConexion otra(prueba);
        FilaTelefono(otra.base, QStringLiteral("nivel1"), QStringLiteral("J1"), 2, -0.5); // a test before the bout
        QuitarActas(otra.base, true);
        v->Boton[0]->click();
        const EstadoFormas& e = v->tablero().estado();
        QVERIFY(!e.Start);
        QVERIFY(!e.RondaIniciada);
        QCOMPARE(v->Boton[0]->text(), e.palabras.txtini);
        QVERIFY(v->Boton[6]->isEnabled());
        QCOMPARE(Cuenta(escritorio.mesa.base, QStringLiteral("1 = 1")), 1); // the journal as it was
        QCOMPARE(escritorio.mesa.mensajero.mostrados.size(), 1);
        QTest::qWait(1500);
        QCOMPARE(escritorio.mesa.mensajero.mostrados.size(), 1);
        QuitarActas(otra.base, false);
        v->Boton[0]->click();
        QVERIFY(e.Start);
        QCOMPARE(Cuenta(escritorio.mesa.base, QStringLiteral("1 = 1")), 0);
        QCOMPARE(Acta(escritorio.mesa.base), QStringLiteral("P1010000|10|10|10"));
    }

    void finRehusado_data() { AgregarMotores(); }
    // A round end whose save fails asks to retry; No leaves the bout decided,
    // not saved and not advanced, with the lasting notice, and no new round;
    // the heartbeat saves and advances it once the database lets.
    void finRehusado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        BaseDatos& base = escritorio.mesa.base;
        base.Ejecutar(QStringLiteral("insert into movdll (dlltco, dllnum, dllgrp, dllins, dllord, dllsoc, dllnom, "
                                     "dlltpa, dlltip) values ('F', 4, 1, 5, 1, 11, 'Cruz Ana', 'A', 1), "
                                     "('F', 4, 1, 5, 2, 12, 'Diaz Eva', 'A', 1)"));
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        EstadoFormas& preparado = EstadoEditable(v->tablero());
        preparado.Llave = 4;
        preparado.Grupo = 1;
        preparado.Instancia = 5;
        preparado.CompetidorRojo = QStringLiteral("Cruz Ana");
        preparado.CompetidorAzul = QStringLiteral("Diaz Eva");
        v->Boton[0]->click();
        const EstadoFormas& e = v->tablero().estado();
        QVERIFY(e.Start);
        OtraConexion otra(prueba);
        for (const char* juez : {"J1", "J2", "J3"})
            FilaTelefono(otra.base, QStringLiteral("nivel1"), QLatin1String(juez), 2, -1);
        QuitarActas(otra.base, true);
        const QString avance = QStringLiteral("select count(*) from movdll where dllins = 6");
        escritorio.mesa.mensajero.respuestas = {Respuesta::Si, Respuesta::No};
        v->Boton[0]->click();
        QCOMPARE(escritorio.mesa.mensajero.mostrados.size(), 2); // asked, retried, asked again
        QVERIFY(!e.Start);
        QVERIFY(e.CierrePendiente);
        QCOMPARE(e.Resultado, qint16(1));
        QVERIFY(v->Boton[0]->isEnabled());
        QCOMPARE(PrimerValor(base, avance).toInt(), 0);
        QTest::qWait(1500);
        QVERIFY(v->AvisoBase->isVisible());
        QVERIFY(v->AvisoBase->text().contains(v->tablero().Generico(QStringLiteral("CombateSinGrabar"))));
        QCOMPARE(PrimerValor(base, avance).toInt(), 0);
        // No new round meanwhile: refused with a message.
        v->Boton[0]->click();
        QVERIFY(!e.Start);
        QCOMPARE(escritorio.mesa.mensajero.mostrados.size(), 3);
        QuitarActas(otra.base, false);
        QTRY_VERIFY_WITH_TIMEOUT(!e.CierrePendiente, 10000);
        QCOMPARE(FilasUnidas(base, QStringLiteral("select comrec, comtfr, comtfa from movcom")),
                 QStringList{QStringLiteral("F0|3|0")});
        QCOMPARE(PrimerValor(base, QStringLiteral("select dllnom from movdll where dllins = 6 and dllord = 1")).toString(),
                 QStringLiteral("Cruz Ana"));
        QTRY_VERIFY(!v->AvisoBase->isVisible());
        v->Boton[0]->click();
        QVERIFY(e.Start);
        QCOMPARE(escritorio.mesa.mensajero.mostrados.size(), 3);
    }

    // Closing the board with a decided bout not saved: the save is tried
    // first; while it still fails the close asks, No on Enter. No keeps the
    // board and the bout waiting; Yes closes and leaves the running record for
    // the history. Once the database takes it, the close saves and advances it
    // and asks nothing.
    void cierrePendiente_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("dejar");
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, kept", motor) << QString::fromLatin1(motor) << false;
            QTest::addRow("%s, left", motor) << QString::fromLatin1(motor) << true;
        }
    }
    void cierrePendiente()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, dejar);
        Escritorio escritorio(prueba);
        BaseDatos& base = escritorio.mesa.base;
        MensajeroDePrueba& mensajero = escritorio.mesa.mensajero;
        base.Ejecutar(QStringLiteral("insert into movdll (dlltco, dllnum, dllgrp, dllins, dllord, dllsoc, dllnom, "
                                     "dlltpa, dlltip) values ('F', 4, 1, 5, 1, 11, 'Cruz Ana', 'A', 1), "
                                     "('F', 4, 1, 5, 2, 12, 'Diaz Eva', 'A', 1)"));
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        EstadoFormas& preparado = EstadoEditable(v->tablero());
        preparado.Llave = 4;
        preparado.Grupo = 1;
        preparado.Instancia = 5;
        preparado.CompetidorRojo = QStringLiteral("Cruz Ana");
        preparado.CompetidorAzul = QStringLiteral("Diaz Eva");
        v->Boton[0]->click();
        const EstadoFormas& e = v->tablero().estado();
        QVERIFY(e.Start);
        OtraConexion otra(prueba);
        for (const char* juez : {"J1", "J2", "J3"})
            FilaTelefono(otra.base, QStringLiteral("nivel1"), QLatin1String(juez), 2, -1);
        QTRY_VERIFY(Acta(base).startsWith(QLatin1Char('P')));
        QuitarActas(otra.base, true);
        const QString avance = QStringLiteral("select count(*) from movdll where dllins = 6");
        mensajero.respuestas = {Respuesta::No};
        v->Boton[0]->click();
        QVERIFY(e.CierrePendiente);

        mensajero.mostrados.clear();
        mensajero.respuestas = {dejar ? Respuesta::Si : Respuesta::No};
        QTest::keyClick(v, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(mensajero.mostrados.size(), 1);
        QCOMPARE(mensajero.mostrados[0].texto,
                 ReemplazarMarcas(escritorio.mesa.tablero.Generico(QStringLiteral("MensajeLucha23"))));
        QCOMPARE(mensajero.mostrados[0].porDefecto, Respuesta::No);
        QCOMPARE(PrimerValor(base, avance).toInt(), 0);
        QuitarActas(otra.base, false);
        if (dejar) {
            QVERIFY(!escritorio.ventana);
            // Continuable from the history: the running record as the last beat wrote it.
            QVERIFY(Acta(base).startsWith(QLatin1Char('P')));
            return;
        }
        QVERIFY(escritorio.ventana);
        QVERIFY(e.CierrePendiente);
        mensajero.mostrados.clear();
        QTest::keyClick(v, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!escritorio.ventana);
        QVERIFY(mensajero.mostrados.isEmpty());
        QCOMPARE(FilasUnidas(base, QStringLiteral("select comrec, comtfr, comtfa from movcom")),
                 QStringList{QStringLiteral("F0|3|0")});
        QCOMPARE(PrimerValor(base, QStringLiteral("select dllnom from movdll where dllins = 6 and dllord = 1")).toString(),
                 QStringLiteral("Cruz Ana"));
    }
};

QTEST_MAIN(PruebaMarchaFrmforcom)
#include "tst_marcha_frmforcom.moc"
