#include "apoyo/CierreAlSalir.h"
#include "apoyo/CorteDeBase.h"
#include "apoyo/TextosDeLaBase.h"
#include "apoyo_EscritorioFormas.h"
#include "app/AbridoresVentanas.h"
#include "app/EntornoVentanas.h"
#include "common/Textos.h"
#include "forms/RegistroFormas.h"
#include "forms/frmforcom.h"
#include "schema/TablasEstacion.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/Framej.h"
#include "ui/TextoAjustado.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>

#include <optional>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// The board opened as the program opens it, in a context of the test's own.
frmforcom* AbrirEn(const EntornoVentanas& entorno)
{
    return static_cast<frmforcom*>(
        entorno.contexto.Mostrar(QString::fromLatin1(frmforcom::staticMetaObject.className()),
                                 [&] { return new frmforcom(entorno, std::make_unique<SonidosDePrueba>()); }));
}

} // namespace

class PruebaFrmforcom : public QObject {
    Q_OBJECT

private slots:
    void abrir_data() { AgregarMotores(); }
    // "Formas" opens the board of the station's area with its judges and words.
    void abrir()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v && v->isVisible());
        QCOMPARE(escritorio.mesa.sesion.TipoCompetencia, qint16(1));
        QCOMPARE(v->windowTitle(), QStringLiteral("Formas"));
        QCOMPARE(v->IdJue[1]->text(), QStringLiteral("J2"));
        QVERIFY(v->MarcoJuez[2]->isVisible());
        QVERIFY(!v->MarcoJuez[3]->isVisible());
        QCOMPARE(v->Rojo1[0]->text(), QStringLiteral("10.0"));
        QCOMPARE(v->Boton[0]->text(), v->tablero().estado().palabras.txtini);
        QCOMPARE(v->Sistema->currentData().toInt(), 1);
        QVERIFY(v->Boton[5]->isEnabled());
        QVERIFY(v->Tv->isEnabled());
        QVERIFY(escritorio.mesa.mensajero.mostrados.isEmpty());
    }

    // The judge frames name each judge in the station's language, as every
    // other caption does.
    void juecesTraducidos_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("juez");
        for (const auto& [idioma, juez] :
             {std::pair{"Español", "JUEZ"}, std::pair{"English", "JUDGE"}, std::pair{"Português", "JUIZ"}})
            QTest::newRow(idioma) << QStringLiteral("Access") << QString::fromUtf8(idioma) << QString::fromLatin1(juez);
    }
    void juecesTraducidos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, idioma);
        QFETCH(QString, juez);
        Escritorio escritorio(prueba);
        escritorio.mesa.Area(QStringLiteral("arekjf = 5"));
        const TextosDeLaBase textos(escritorio.mesa.base, idioma);
        ContextoVentanas contexto(escritorio.mesa.base, escritorio.mesa.sesion, textos);
        EntornoVentanas entorno{contexto, escritorio.mesa.mensajero, [] {}, {}};
        QPointer<frmforcom> v = AbrirEn(entorno);
        const pruebas::CierreAlSalir<frmforcom> cierre{v};
        QCoreApplication::processEvents();
        QVERIFY(v);
        for (int j = 0; j < kJuecesFormas; ++j) {
            QVERIFY(v->MarcoJuez[j]->isVisible());
            QCOMPARE(v->MarcoJuez[j]->Caption(), juez + QLatin1Char(' ') + QString::number(j + 1));
        }
    }

    // The board's place read, saved or restored while the database is away
    // is told by the lasting notice, never by a box.
    void lugarSinBase_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("guardar");
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, place restored", motor) << QString::fromLatin1(motor) << false;
            QTest::addRow("%s, place saved", motor) << QString::fromLatin1(motor) << true;
        }
    }
    void lugarSinBase()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, guardar);
        Escritorio escritorio(prueba);
        QPointer<frmforcom> v = escritorio.Abrir();
        const pruebas::CierreAlSalir<frmforcom> cierre{v};
        QVERIFY(v);
        escritorio.mesa.mensajero.mostrados.clear();
        Ventana* capa = Ventana::De(v);
        const CorteDeBase corte(escritorio.mesa.base);
        if (guardar)
            capa->GuardarFormulario();
        else
            capa->RestaurarFormulario(9000, 15000, 0, 0);
        QTRY_VERIFY(v->AvisoBase->isVisible());
        QVERIFY(escritorio.mesa.mensajero.mostrados.isEmpty());
    }

    // The database goes away mid-round on a board whose words come from the
    // database, as the program's do: the buttons keep their captions, the
    // lasting notice says what happened across the whole top of the board at
    // 1366x768, and an activation meanwhile shows no box.
    void sinBase_data() { AgregarMotores(); }
    void sinBase()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        const TextosDeLaBase textos(escritorio.mesa.base);
        ContextoVentanas contexto(escritorio.mesa.base, escritorio.mesa.sesion, textos);
        EntornoVentanas entorno{contexto, escritorio.mesa.mensajero, [] {}, {}};
        QPointer<frmforcom> v = AbrirEn(entorno);
        const pruebas::CierreAlSalir<frmforcom> cierre{v};
        QCoreApplication::processEvents();
        QVERIFY(v);
        Ventana::De(v)->Marco()->resize(1366, 768);
        v->Boton[0]->click();
        QVERIFY(v->tablero().estado().Start);
        const auto rotulos = [&v] {
            QStringList todos;
            for (const BotonColor* boton : v->Boton)
                todos << boton->text();
            return todos;
        };
        const QStringList antes = rotulos();
        QVERIFY(!antes.contains(QString()));
        {
            const CorteDeBase corte(escritorio.mesa.base);
            QTRY_VERIFY_WITH_TIMEOUT(v->AvisoBase->isVisible(), 5000);
            const QString sinBase =
                escritorio.mesa.textos.TraerTexto(kSeccionGenerica, QStringLiteral("MarcadorSinBase"));
            QVERIFY2(v->AvisoBase->text().startsWith(sinBase.section(QLatin1Char('('), 0, 0)),
                     qPrintable(v->AvisoBase->text()));
            QTest::qWait(1500);
            v->VolverDeLlave();
            QTest::qWait(100);
            QCOMPARE(rotulos(), antes);
            QVERIFY(v->AvisoBase->isVisible());
            const QRect lugar = v->AvisoBase->geometry();
            QCOMPARE(lugar.topLeft(), QPoint(0, 0));
            QCOMPARE(lugar.width(), v->width());
            QVERIFY(lugar.height() >= v->AvisoBase->heightForWidth(lugar.width()));
            QVERIFY(escritorio.mesa.mensajero.mostrados.isEmpty());
        }
    }

    // A round's start or end pressed while the database is away shows no box
    // and does nothing (the round goes on); pressed once it is back it does.
    // A final save that meets it asks nothing and is done by the heartbeat.
    void mandosSinBase_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("mando");
        for (const char* motor : {"Access", "MySql"})
            for (const char* mando : {"start", "end", "final save"})
                QTest::addRow("%s, %s", motor, mando) << QString::fromLatin1(motor) << QString::fromLatin1(mando);
    }
    void mandosSinBase()
    {
        QFETCH(QString, mando);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        escritorio.mesa.Area(QStringLiteral("arernd = 1"));
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        const EstadoFormas& e = v->tablero().estado();
        MensajeroDePrueba& mensajero = escritorio.mesa.mensajero;
        mensajero.mostrados.clear();
        const auto guardado = [&] {
            return PrimerValor(escritorio.mesa.base, QStringLiteral("select count(*) from movcom where comrec = 'F0'")).toInt();
        };
        std::optional<CorteDeBase> corte;
        if (mando == QLatin1String("start"))
            corte.emplace(escritorio.mesa.base);
        v->Boton[0]->click();
        QCOMPARE(e.Start, !corte);
        if (corte) {
            QVERIFY(v->AvisoBase->isVisible());
            QVERIFY(mensajero.mostrados.isEmpty());
            corte.reset();
            v->Boton[0]->click();
            QVERIFY(e.Start);
            return;
        }
        // The round ends tied; "No" to another round saves the bout.
        mensajero.respuestas = {Respuesta::No};
        if (mando == QLatin1String("end")) {
            corte.emplace(escritorio.mesa.base);
            v->Boton[0]->click();
            QVERIFY(e.Start);
            QVERIFY(mensajero.mostrados.isEmpty());
            corte.reset();
            v->Boton[0]->click();
            QVERIFY(!e.Start);
            QCOMPARE(mensajero.mostrados.size(), 1);
            QCOMPARE(guardado(), 1);
            return;
        }
        // The database goes while the tie's question is up.
        mensajero.alMostrar = [&](const MensajeroDePrueba::Mensaje&) {
            if (!corte)
                corte.emplace(escritorio.mesa.base);
        };
        v->Boton[0]->click();
        mensajero.alMostrar = nullptr;
        QVERIFY(!e.Start);
        QCOMPARE(mensajero.mostrados.size(), 1);
        QVERIFY(v->AvisoBase->isVisible());
        corte.reset();
        QTRY_COMPARE_WITH_TIMEOUT(guardado(), 1, 10000);
        QCOMPARE(mensajero.mostrados.size(), 1);
    }

    void rondas_data() { AgregarMotores(); }
    // Two rounds by the buttons, ticks driven by the test; a tie taken again, then kept.
    void rondas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        escritorio.mesa.Area(QStringLiteral("arernd = 2"));
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        const EstadoFormas& e = v->tablero().estado();
        v->Boton[0]->click();
        QCOMPARE(v->Boton[0]->text(), e.palabras.txtfin);
        QVERIFY(!v->Boton[6]->isEnabled());
        QVERIFY(v->tablero().latido().Encendido());
        escritorio.mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 2, -0.5);
        EsperarLatido(v->tablero());
        QCOMPARE(v->Azul1[0]->text(), QStringLiteral("9.5"));
        QCOMPARE(v->ScoreRk->text(), QStringLiteral("1"));
        v->Boton[0]->click();
        QCOMPARE(e.Ronda, qint16(2));
        v->Boton[0]->click();
        escritorio.mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 1, -0.5);
        EsperarLatido(v->tablero());
        QCOMPARE(v->Rojo3[0]->text(), QStringLiteral("19.5"));
        QCOMPARE(v->Azul3[0]->text(), QStringLiteral("19.5"));
        escritorio.mesa.mensajero.respuestas = {Respuesta::Si};
        v->Boton[0]->click();
        QVERIFY(v->ffallo->isVisible());
        QCOMPARE(v->ffallo->text(), e.palabras.txtemp);
        QCOMPARE(e.Hayempate, qint16(1));
        v->Boton[0]->click();
        QCOMPARE(v->Tom->text(), QStringLiteral("Desempate 1"));
        EsperarLatido(v->tablero());
        escritorio.mesa.mensajero.respuestas = {Respuesta::No};
        v->Boton[0]->click();
        QCOMPARE(e.Resultado, qint16(3));
        QCOMPARE(e.Hayempate, qint16(0));
        QCOMPARE(PrimerValor(escritorio.mesa.base, QStringLiteral("select count(*) from movcom where comrec = 'F0'")).toInt(), 1);
    }

    void vaciar_data() { AgregarMotores(); }
    // The right press on the round button asks before it empties every area's journal.
    void vaciar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        escritorio.mesa.Fila(QStringLiteral("nivel1"), QStringLiteral("J1"), 1, -1, 3);
        escritorio.mesa.mensajero.respuestas = {Respuesta::No};
        QTest::mousePress(v->Boton[0], Qt::RightButton);
        QCOMPARE(escritorio.mesa.mensajero.mostrados.size(), 1);
        QCOMPARE(Cuenta(escritorio.mesa.base, QStringLiteral("1 = 1")), 1);
        escritorio.mesa.mensajero.respuestas = {Respuesta::Si};
        QTest::mousePress(v->Boton[0], Qt::RightButton);
        QCOMPARE(Cuenta(escritorio.mesa.base, QStringLiteral("1 = 1")), 0);
    }

    // The layout for three and five judges: frames in a row 30 twips apart, equal
    // sides, seven equal buttons ending a margin before the lower data frame.
    void disposicion_data()
    {
        QTest::addColumn<int>("maxjueces");
        QTest::addColumn<int>("ancho");
        QTest::newRow("three judges") << 2 << 20190;
        QTest::newRow("five judges") << 4 << 20190;
        QTest::newRow("wider than 16 bits") << 4 << 40000;
    }
    void disposicion()
    {
        QFETCH(int, maxjueces);
        QFETCH(int, ancho);
        const MedidasFormas m;
        DisposicionFormas d;
        QVERIFY(!DisponerFormas(0, 9000, maxjueces, false, m, {}, d));
        QVERIFY(DisponerFormas(ancho, 10000, maxjueces, true, m, {}, d));
        QCOMPARE(d.marcoJuez[0].left(), 60);
        for (int j = 1; j <= maxjueces; ++j)
            QCOMPARE(d.marcoJuez[j].left(), d.marcoJuez[j - 1].right() + 1 + 30);
        QCOMPARE(d.marcoJuez[maxjueces + 1 > 4 ? 4 : maxjueces + 1].isValid(), maxjueces == 4);
        QCOMPARE(d.scoreR.size(), d.scoreA.size());
        // Nothing on the right covers the sides.
        QVERIFY(d.pbotones.bottom() < d.scoreA.top());
        QVERIFY(d.marcoJuez[0].bottom() < d.scoreR.top());
        QVERIFY(qAbs(d.scoreR.width() + d.scoreA.width() - (ancho - 180)) <= 1);
        for (int b = 1; b < 7; ++b) {
            QCOMPARE(d.boton[b].width(), d.boton[0].width());
            QCOMPARE(d.boton[b].left(), d.boton[b - 1].right() + 1);
        }
        QVERIFY(qAbs(d.pdatos1.left() - 60 - (d.boton[6].right() + 1)) <= 7);
        QCOMPARE(d.reloj.left(), 60 + 4 * (m.marcoJuez.width() + 30) + m.marcoJuez.width() + 120);
    }

    // At its smallest size the scoreboard still keeps the judges' frames, the
    // clock and the data frame apart, and the names clear of the vote counters;
    // the window does not shrink below it.
    void minimo_data() { AgregarMotores(); }
    void minimo()
    {
        const MedidasFormas m;
        const QSize minimo = TamanoMinimoFormas(m);
        DisposicionFormas d;
        QVERIFY(DisponerFormas(minimo.width(), minimo.height(), 4, true, m, {}, d));
        for (const QRect& marco : d.marcoJuez) {
            QVERIFY(!marco.intersects(d.pdatos));
            QVERIFY(!marco.intersects(d.reloj));
        }
        QVERIFY(!d.reloj.intersects(d.pdatos));
        QVERIFY(!d.btnEqu.intersects(d.pdatos));
        QVERIFY(d.competidorRojo.bottom() < d.scoreRk.top());
        QVERIFY(d.scoreRk.bottom() < d.lpRstRoj.top() || !d.scoreRk.intersects(d.lpRstRoj));
        QVERIFY(d.scoreR.bottom() < d.boton[0].top());

        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        frmforcom* v = escritorio.Abrir();
        v->resize(200, 150);
        QCOMPARE(v->size(), QSize(TwipsAPixeles(minimo.width()), TwipsAPixeles(minimo.height())));
    }

    // A refused start puts the focus on the competitor to put right: red
    // when it has no name, blue when the two names are alike.
    void focoAlRehusar_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("rojo");
        QTest::addColumn<QString>("azul");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<bool>("enRojo");
        QTest::newRow("red missing") << QStringLiteral("Access") << QString() << QStringLiteral("Kim Min-jun")
                                     << QStringLiteral("MensajeLucha33") << true;
        QTest::newRow("names alike") << QStringLiteral("Access") << QStringLiteral("Kim Min-jun")
                                     << QStringLiteral("Kim Min-jun ") << QStringLiteral("MensajeLucha34") << false;
    }
    void focoAlRehusar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, rojo);
        QFETCH(QString, azul);
        QFETCH(QString, mensaje);
        QFETCH(bool, enRojo);
        Escritorio escritorio(prueba);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        EstadoFormas& e = EstadoEditable(v->tablero());
        e.CompetidorRojo = rojo;
        e.CompetidorAzul = azul;
        v->Boton[1]->setFocus();
        v->Boton[0]->click();
        QVERIFY(!e.RondaIniciada);
        QCOMPARE(escritorio.mesa.mensajero.mostrados.size(), 1);
        QCOMPARE(escritorio.mesa.mensajero.mostrados.first().texto,
                 ReemplazarMarcas(escritorio.mesa.textos.TraerTexto(QStringLiteral("Generic"), mensaje)));
        QCOMPARE(v->focusWidget(), static_cast<QWidget*>(enRojo ? v->CompetidorRojoBoton : v->CompetidorAzulBoton));
    }

    // The round's notice stays its full four seconds, whenever between two
    // beats of the scoreboard's heartbeat the round was started.
    void avisoCompleto_data() { AgregarMotores(); }
    void avisoCompleto()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        EsperarLatido(v->tablero());
        QTest::qWait(700); // the start falls late in a second of the heartbeat
        QElapsedTimer reloj;
        reloj.start();
        v->Boton[0]->click();
        QVERIFY(v->Tom->isVisible());
        QCOMPARE(v->Tom->text(), QStringLiteral("Round 1"));
        QTRY_VERIFY_WITH_TIMEOUT(!v->Tom->isVisible(), 15000);
        QVERIFY(reloj.elapsed() >= 4000);
    }
};

QTEST_MAIN(PruebaFrmforcom)
#include "tst_frmforcom.moc"
