#include "apoyo_EscritorioLlaves.h"
#include "common/Textos.h"
#include "scoreboard/EstacionMarcador.h"
#include "ui/BotonColor.h"
#include "ui/CuadroTexto.h"
#include "ui/EdicionNumerica.h"
#include "ui/Framej.h"
#include "ui/TextoAjustado.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Area 3's officials: three judges, or five, the first of them named as given.
void AjustarArea3(MesaFormas& mesa, const QString& primerJuez, int jueces, int rondas)
{
    mesa.Area(QStringLiteral("areju1 = ?, areju2 = '32', areju3 = '33', areju4 = '34', areju5 = '35', arepre = '39', "
                             "arenpr = 'Presidente 3', arearb = '38', arenar = 'Arbitro 3', arekjf = ?, areini = 0, "
                             "arefin = 10, aresdf = 1, areffd = 0, arernd = ?, aredi1 = 0.1, aresdp = 0, aresor = 0, "
                             "arelpp = 0"),
              {primerJuez, jueces, rondas}, 3);
}

// Judge j's blue figure of the round that runs, as the board shows it.
QString Azul(const frmforcom* v, int juez)
{
    return (v->tablero().estado().Ronda == 2 ? v->Azul2 : v->Azul1)[size_t(juez)]->text();
}

} // namespace

// The forms board as it runs, after what left a bout of it blind to its
// judges' rows: a bracket board left asking for the competition's name, the
// area's settings written anew, the board closed and opened again. Every row
// of its area's journal counts, or the board says which do not.
class PruebaDiarioFrmforcom : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    void cuentaCadaFila_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("caso");
        for (const char* motor : {"Access", "MySql"})
            for (const char* caso : {"opened again", "judge renamed for the second round",
                                     "five judges for the second round", "round typed out of the bout"})
                QTest::addRow("%s, %s", motor, caso) << QString::fromLatin1(motor) << QString::fromLatin1(caso);
    }
    void cuentaCadaFila()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, caso);
        const bool segunda = caso.contains(QLatin1String("second round"));
        const bool cinco = caso.startsWith(QLatin1String("five"));
        EscritorioLlaves escritorio(prueba);
        MesaFormas& mesa = escritorio.mesa;
        // A bracket of no category: its board asks for the competition's name.
        escritorio.Fila(QStringLiteral("F"), 7, 1, QStringLiteral("ANA"), 1, 1);
        escritorio.Fila(QStringLiteral("F"), 7, 1, QStringLiteral("BETO"), 1, 2);
        QPointer<frmforcom> v = escritorio.Abrir();
        QVERIFY(v);
        v->LlaveNumero->setValue(7);
        emit v->LlaveNumero->editingFinished();
        escritorio.Pulsar(v, Qt::Key_F5);
        QPointer<frmllave> llave = escritorio.Tablero();
        QVERIFY(llave);
        QTRY_VERIFY(llave->InpFra->isVisible());
        QCOMPARE(llave->InpFra->Caption(), mesa.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("MensajeLlave10")));

        // The station's area and its settings written anew; the board closed and opened again.
        AjustarArea3(mesa, QStringLiteral("31"), 3, segunda ? 2 : 1);
        EstacionMarcador(mesa.base, mesa.sesion.UsuarioActual).GuardarArea(3);
        Ventana::De(v)->Marco()->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!v);
        QVERIFY(llave && llave->InpFra->isVisible());
        v = escritorio.Abrir();
        QVERIFY(v);
        const EstadoFormas& e = v->tablero().estado();
        QCOMPARE(e.Area, qint16(3));
        if (caso == QLatin1String("round typed out of the bout")) {
            // The operator types a round the bout does not have: refused, the field shows the board's.
            QApplication::setActiveWindow(Ventana::De(v)->Marco());
            v->Ronda->setFocus();
            v->Ronda->selectAll();
            QTest::keyClicks(v->Ronda, QStringLiteral("3"));
            QTest::keyClick(v->Ronda, Qt::Key_Return);
            QCOMPARE(e.Ronda, qint16(1));
            QTRY_COMPARE(v->Ronda->value(), 1.0);
        }

        OtraConexion telefonos(prueba);
        const auto telefono = [&](const QString& juez, double puntos) {
            FilaTelefono(telefonos.base, QStringLiteral("nivel1"), juez, 2, puntos, 3);
        };
        v->Boton[0]->click();
        QVERIFY(e.RondaIniciada);
        const qint32 numero = e.Control;
        telefono(QStringLiteral("31"), -0.5);
        telefono(QStringLiteral("32"), -1);
        QTRY_COMPARE(Azul(v, 0), QStringLiteral("9.5"));
        QCOMPARE(Azul(v, 1), QStringLiteral("9.0"));
        const auto marca = [&] {
            return PrimerValor(mesa.base, QStringLiteral("select comrec from movcom where comnco = ? and comare = 3"), {numero})
                .toString();
        };
        if (segunda) {
            v->Boton[0]->click();
            QVERIFY(e.essegunda);
            // The first judge renamed in the rest; with five judges the bout keeps its three.
            AjustarArea3(mesa, QStringLiteral("41"), cinco ? 5 : 3, 2);
            v->Boton[0]->click();
            QVERIFY(e.RondaIniciada);
            QCOMPARE(e.Ronda, qint16(2));
            telefono(QStringLiteral("41"), -2);
            telefono(QStringLiteral("32"), -1);
            QTRY_COMPARE(Azul(v, 1), QStringLiteral("9.0"));
            if (cinco) {
                // Judge 41 is not in this bout: the board says so, lasting, and counts the others.
                const QString aviso =
                    ReemplazarMarcas(v->tablero().Generico(QStringLiteral("FilasSinContarUna")), {QStringLiteral("1")});
                QTRY_VERIFY(v->AvisoBase->isVisible());
                QVERIFY2(v->AvisoBase->text().startsWith(aviso), qPrintable(v->AvisoBase->text()));
                QVERIFY(v->AvisoBase->text().contains(QLatin1String("41")));
                QTest::qWait(1500);
                QVERIFY(v->AvisoBase->isVisible());
                QCOMPARE(Azul(v, 0), QStringLiteral("10.0"));
            } else {
                QTRY_COMPARE(Azul(v, 0), QStringLiteral("8.0"));
            }
        }
        QVERIFY(marca().startsWith(QLatin1Char('P')));
        mesa.mensajero.respuestas = {Respuesta::No}; // a tie stands
        v->Boton[0]->click();
        QVERIFY(!e.RondaIniciada);
        QCOMPARE(marca(), QStringLiteral("F0"));
        const QString cifras = segunda ? QStringLiteral("compa1, comsa1, compa2, comsa2") : QStringLiteral("compa1, compa2");
        QCOMPARE(FilasUnidas(mesa.base, QStringLiteral("select %1 from movcom where comnco = ? and comare = 3").arg(cifras),
                             {numero}),
                 QStringList{segunda ? (cinco ? QStringLiteral("9.5|10|9|9") : QStringLiteral("9.5|8|9|9"))
                                     : QStringLiteral("9.5|9")});
        QVERIFY(!v->AvisoBase->isVisible() || cinco);
    }

    // A number field the operator stands in takes what the rules put there
    // meanwhile (a bracket handed over), and leaving it sends nothing back:
    // only what is typed goes to the rules.
    void camposNumericos_data() { AgregarMotores(); }
    void camposNumericos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        QPointer<frmforcom> v = escritorio.Abrir();
        QVERIFY(v);
        const EstadoFormas& e = v->tablero().estado();
        QApplication::setActiveWindow(Ventana::De(v)->Marco());
        v->LlaveNumero->setFocus();
        QTRY_VERIFY(v->LlaveNumero->hasFocus());
        QVERIFY(v->RecibirCombate([](CombateNuevo& combate) { combate.PonerLlave(9); }));
        QCOMPARE(v->LlaveNumero->value(), 9.0);
        v->GrupoNumero->setFocus();
        QTRY_VERIFY(v->GrupoNumero->hasFocus());
        QCOMPARE(e.Llave, qint16(9));
        v->GrupoNumero->selectAll();
        QTest::keyClicks(v->GrupoNumero, QStringLiteral("4"));
        v->LlaveNumero->setFocus();
        QTRY_COMPARE(e.Grupo, qint16(4));
        QCOMPARE(e.Llave, qint16(9));
    }
};

QTEST_MAIN(PruebaDiarioFrmforcom)
#include "tst_diario_frmforcom.moc"
