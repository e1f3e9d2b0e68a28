#include "apoyo_EscritorioLucha.h"
#include "apoyo/CierreAlSalir.h"
#include "apoyo/CorteDeBase.h"
#include "apoyo/OtraEstacion.h"
#include "apoyo/TextosDeLaBase.h"
#include "app/AbridoresVentanas.h"
#include "app/EntornoVentanas.h"
#include "brackets/ColumnasCompetencia.h"
#include "brackets/frmcompetidor.h"
#include "brackets/frmllabus.h"
#include "brackets/frmllave.h"
#include "catalogues/frmcfalst.h"
#include "combat/RegistroCombate.h"
#include "combat/frmcolorselect.h"
#include "combat/frmcomcom.h"
#include "combat/frmcompun.h"
#include "combat/frmcronometro.h"
#include "common/ParametrosUsuario.h"
#include "common/Transaccion.h"
#include "schema/TablaByes.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasCombate.h"
#include "schema/TablasReserva.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/EdicionNumerica.h"
#include "ui/Framej.h"
#include "ui/Grilla.h"
#include "ui/TextoAjustado.h"
#include "ui/Ventana.h"

#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>

#include <atomic>
#include <optional>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

class AjustesDePrueba : public DispositivosLucha {
public:
    explicit AjustesDePrueba(BaseDatos& base) : base_(base) {}
    bool AjustesDisponibles() const override { return true; }
    void MostrarAjustesArea() override { base_.Ejecutar(QStringLiteral("update maeare set areter = 'y', arekjl = 3")); }

private:
    BaseDatos& base_;
};

// Runs the steps inside the first modal dialog of the class that shows, once
// it shows (after the dialogs before it have closed).
template <typename Dialogo>
void CuandoAparezca(std::function<void(Dialogo&)> pasos)
{
    QTimer::singleShot(50, [pasos] {
        auto* dialogo = qobject_cast<Dialogo*>(QApplication::activeModalWidget());
        if (!dialogo) {
            CuandoAparezca<Dialogo>(pasos);
            return;
        }
        pasos(*dialogo);
        if (dialogo->isVisible())
            QTimer::singleShot(0, dialogo, &QWidget::close);
    });
}

// A bout handed over as a bracket board hands one: its bracket and group kept
// as the station's last and put on the scoreboard, then the board closed.
void Entregar(Escritorio& escritorio, qint16 llave, qint16 grupo)
{
    const ColumnasCompetencia& lucha = *ColumnasDe(QStringLiteral("C"));
    GrabarParametroUsuario(escritorio.base, 1, lucha.claveUltimaLlave, llave);
    GrabarParametroUsuario(escritorio.base, 1, lucha.claveUltimoGrupo, grupo);
    frmcomcom* v = escritorio.ventana;
    QVERIFY(v->RecibirCombate([llave, grupo](CombateNuevo& combate) {
        combate.PonerLlave(llave);
        combate.PonerGrupo(grupo);
    }));
    v->PonerCancelar(0);
    GrabarParametroUsuario(escritorio.base, 1, QStringLiteral("Viene de llave"), 1);
    v->VolverDeLlave();
}

} // namespace

class PruebaFrmcomcom : public QObject {
    Q_OBJECT

private slots:
    // "Lucha" opens the scoreboard of the station's area with its judges and times,
    // the command words on the buttons, and the buttons of what comes later disabled.
    void abrir_data() { AgregarMotores(); }
    void abrir()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        escritorio.base.Ejecutar(QStringLiteral("update maeare set arenj2 = 'Ana', aremin = 1, areseg = 30, aresit = 1"));
        RegistrarVentanasCombate();
        const AbridorVentana abrir = AbridorDe(QStringLiteral("m0401"));
        QVERIFY(abrir);
        abrir(escritorio.entorno);
        QCoreApplication::processEvents();
        escritorio.ventana = qobject_cast<frmcomcom*>(escritorio.contexto.registro.Abierta(Escritorio::Clase()));
        frmcomcom* v = escritorio.ventana;
        QVERIFY(v && v->isVisible());
        QCOMPARE(escritorio.sesion.TipoCompetencia, qint16(2));
        QCOMPARE(v->MarcoJuez[1]->Caption(), QStringLiteral("Ana"));
        QVERIFY(v->MarcoJuez[3]->isVisible());
        QCOMPARE(v->IdJue[0]->text(), QStringLiteral("1"));
        QCOMPARE(v->Reloj->text(), QStringLiteral("01:30"));
        QCOMPARE(v->Boton[0]->text(), QStringLiteral("INICIAR"));
        QCOMPARE(v->Boton[3]->text(), QStringLiteral("REINICIAR"));
        QCOMPARE(v->Boton[4]->text(), QStringLiteral("LLAVES"));
        QCOMPARE(v->Titr[0]->text(), QStringLiteral("Rojo"));
        QCOMPARE(v->CompetidorRojoBoton->text(), QStringLiteral("ROJO 1"));
        QCOMPARE(v->CmbAre->currentText(), QStringLiteral("1"));
        QCOMPARE(v->Sistema->currentData().toInt(), 1);
        QCOMPARE(v->windowTitle(), QStringLiteral("Lucha"));
        QVERIFY(v->Boton[0]->isEnabled());
        QVERIFY(!v->Boton[1]->isEnabled());
        QVERIFY(v->Boton[3]->isEnabled());
        QVERIFY(v->Boton[7]->isEnabled());
        QVERIFY(v->Tv->isEnabled());
        QVERIFY(v->SoundOnOff->isEnabled());
        QCOMPARE(escritorio.Valor(QStringLiteral("select aresit from maeare where arenum = 1")).toInt(), 0);
        QVERIFY(escritorio.mensajero.mostrados.isEmpty());
        QCOMPARE(QFontInfo(v->ScoreRk->font()).family(), QStringLiteral("DSEG7 Classic"));
        QCOMPARE(QFontInfo(v->Lp1[0]->font()).family(), QStringLiteral("DejaVu Sans"));
    }

    // The selectors store their choice and the scoreboard reloads from it;
    // "y" in areter gives the Korean words; the settings button writes, then reloads.
    void selectores_data() { AgregarMotores(); }
    void selectores()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        escritorio.base.Ejecutar(QStringLiteral("update maeare set arenj1 = 'Ana'"));
        frmcomcom* v = escritorio.Abrir();
        QCOMPARE(v->MarcoJuez[0]->Caption(), QStringLiteral("Ana"));

        v->CmbAre->setCurrentIndex(1);
        emit v->CmbAre->activated(1);
        QCOMPARE(escritorio.Valor(QStringLiteral("select parare from maeparusu where parcod = 1")).toInt(), 2);
        QCOMPARE(v->tablero().estado().Area, qint16(2));
        QCOMPARE(v->MarcoJuez[0]->Caption(), escritorio.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("Juez 1")));

        v->Rondas->setCurrentIndex(2);
        emit v->Rondas->activated(2);
        QCOMPARE(escritorio.Valor(QStringLiteral("select arernd from maeare where arenum = 2")).toInt(), 3);
        QCOMPARE(v->Rondas->currentText(), QStringLiteral("3"));

        const int punto = v->Sistema->findData(2);
        v->Sistema->setCurrentIndex(punto);
        emit v->Sistema->activated(punto);
        QCOMPARE(escritorio.Valor(QStringLiteral("select aresdl from maeare where arenum = 2")).toInt(), 2);
        QCOMPARE(escritorio.Valor(QStringLiteral("select arelfd from maeare where arenum = 2")).toInt(), 1);
        QVERIFY(v->Bj[0]->isVisible());
        QVERIFY(!v->R1p[0]->isVisible());

        const int modalidad = v->CmbMod->findData(2);
        QVERIFY(modalidad > 0);
        v->CmbMod->setCurrentIndex(modalidad);
        emit v->CmbMod->activated(modalidad);
        QCOMPARE(escritorio.Valor(QStringLiteral("select parmod from maeparusu where parcod = 1")).toInt(), 2);

        AjustesDePrueba ajustes(escritorio.base);
        v->tablero().PonerDispositivos(ajustes);
        v->MostrarEstado();
        QVERIFY(v->Boton[7]->isEnabled());
        QTest::mouseClick(v->Boton[7], Qt::LeftButton);
        QCOMPARE(v->Boton[0]->text(), QStringLiteral("SHIJAK"));
        QCOMPARE(v->Titr[1]->text(), QStringLiteral("Hong"));
        QVERIFY(!v->MarcoJuez[3]->isVisible());
        v->close();
        escritorio.Eliminar();
    }

    // Esc closes and frees the area; during a bout it asks first, and No keeps it.
    void cierre_data() { AgregarMotores(); }
    void cierre()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        frmcomcom* v = escritorio.Abrir();
        escritorio.EnCurso();
        escritorio.base.Ejecutar(QStringLiteral("update maeare set aresit = 1"));
        escritorio.mensajero.respuestas = {Respuesta::No};
        QTest::keyClick(v, Qt::Key_Escape);
        escritorio.Eliminar();
        QVERIFY(escritorio.ventana);
        QCOMPARE(escritorio.mensajero.mostrados.size(), 1);
        QCOMPARE(escritorio.mensajero.mostrados[0].texto,
                 ReemplazarMarcas(escritorio.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("MensajeLucha23"))));
        QCOMPARE(escritorio.mensajero.mostrados[0].icono, Icono::Critico);
        QCOMPARE(escritorio.mensajero.mostrados[0].porDefecto, Respuesta::No);
        QCOMPARE(escritorio.Valor(QStringLiteral("select aresit from maeare where arenum = 1")).toInt(), 1);
        escritorio.mensajero.respuestas = {Respuesta::Si};
        QTest::keyClick(v, Qt::Key_Escape);
        escritorio.Eliminar();
        QVERIFY(!escritorio.ventana);
        QCOMPARE(escritorio.Valor(QStringLiteral("select aresit from maeare where arenum = 1")).toInt(), 0);
    }

    // A click on a competitor's picture opens the file dialog; cancelling it
    // clears that picture, for every station.
    void imagenCancelada_data() { AgregarMotores(); }
    void imagenCancelada()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        const QString clave = QStringLiteral("Imagen rojo");
        GrabarParametroUsuario(escritorio.base, 0, clave, QStringLiteral("/fotos/rojo.png"));
        frmcomcom* v = escritorio.Abrir();
        bool visto = false;
        EnDialogo<QFileDialog>([&visto](QFileDialog& dialogo) {
            visto = true;
            dialogo.reject();
        });
        QMouseEvent clic(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(v->ImagenRojo, &clic);
        QVERIFY(visto);
        QCOMPARE(LeerParametroUsuario(escritorio.base, 0, clave, QString()).toString(), QString());
    }

    // Idle: between bouts the idle tick closes after TimeOff minutes without a
    // mouse move over the window; in a bout the one-second tick does, unasked.
    void inactividad_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("enCurso");
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, between bouts", motor) << QString::fromLatin1(motor) << false;
            QTest::addRow("%s, running bout", motor) << QString::fromLatin1(motor) << true;
        }
    }
    void inactividad()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, enCurso);
        Escritorio escritorio(prueba);
        escritorio.base.Ejecutar(QStringLiteral("update maeparusu set parldi = 1"));
        frmcomcom* v = escritorio.Abrir();
        QVERIFY(v->tablero().latido().Encendido());
        if (enCurso)
            escritorio.EnCurso();
        escritorio.base.Ejecutar(QStringLiteral("update maeare set aresit = 1"));
        // The test steps the heartbeat in place of a minute of the clock.
        for (int segundo = 1; segundo < 60; ++segundo)
            v->tablero().latido().Latir();
        QMouseEvent mover(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(v, &mover);
        QCOMPARE(v->tablero().estado().Kto, 0);
        for (int segundo = 1; segundo < 60; ++segundo)
            v->tablero().latido().Latir();
        escritorio.Eliminar();
        QVERIFY(escritorio.ventana);
        v->tablero().latido().Latir();
        escritorio.Eliminar();
        // A running bout is never closed by the idle time.
        QCOMPARE(bool(escritorio.ventana), enCurso);
        QVERIFY(escritorio.mensajero.mostrados.isEmpty());
        if (!enCurso)
            QCOMPARE(escritorio.Valor(QStringLiteral("select aresit from maeare where arenum = 1")).toInt(), 0);
    }

    // In a running bout each input control writes its row, and the counters show
    // it before the event returns; a phone's row shows at the next tick.
    void entradas_data() { AgregarMotores(); }
    void entradas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        escritorio.base.Ejecutar(QStringLiteral("update maeare set arefpo = 0"));
        frmcomcom* v = escritorio.Abrir();
        BaseDatos& base = escritorio.base;
        QTest::mouseClick(v->R1p[1], Qt::LeftButton);
        QCOMPARE(Cuenta(base, QStringLiteral("1 = 1")), 0);
        escritorio.EnCurso();

        QTest::mousePress(v->R1p[1], Qt::LeftButton);
        QCOMPARE(Cuenta(base, QStringLiteral("operacion = 'sumar' and juez = '2' and color = 1")), 1);
        QCOMPARE(v->R1p[1]->text(), QStringLiteral("1"));
        QTest::mousePress(v->Tita[2], Qt::LeftButton);
        QCOMPARE(v->A1p[2]->text(), QStringLiteral("1"));
        QTest::mousePress(v->Titr[1], Qt::RightButton);
        QCOMPARE(v->R1p[1]->text(), QStringLiteral("0"));
        QTest::mousePress(v->SumAdvRoj, Qt::LeftButton);
        QCOMPARE(v->SumAdvRoj->text(), QStringLiteral("1"));
        QTest::mousePress(v->SumPtoAzu, Qt::LeftButton);
        QCOMPARE(v->SumPtoAzu->text(), QStringLiteral("1"));
        QCOMPARE(v->TotPtoAzu->text(), QStringLiteral("1"));
        QCOMPARE(v->Ape[0]->text(), QStringLiteral("1"));
        QTest::mousePress(v->SumPtoAzu, Qt::RightButton);
        QCOMPARE(v->SumPtoAzu->text(), QStringLiteral("0"));
        // A quick pair of presses is two inputs: the second comes as a double click.
        QTest::mousePress(v->SumAdvAzu, Qt::LeftButton);
        QMouseEvent doble(QEvent::MouseButtonDblClick, QPointF(5, 5), v->SumAdvAzu->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v->SumAdvAzu, &doble);
        QCOMPARE(v->SumAdvAzu->text(), QStringLiteral("2"));
        QTest::mouseClick(v->InfoAut[3], Qt::LeftButton);
        QCOMPARE(Cuenta(base, QStringLiteral("operacion = 'mensaje' and juez = '4'")), 1);

        FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("1"), 1, 3);
        QCOMPARE(v->R1p[0]->text(), QStringLiteral("0"));
        v->tablero().latido().Latir();
        QCOMPARE(v->R1p[0]->text(), QStringLiteral("3"));
        QCOMPARE(v->ScoreRk->text(), QStringLiteral("1"));

        // The right release over a main score asks before it deletes.
        escritorio.mensajero.respuestas = {Respuesta::Si};
        QTest::mouseRelease(v->ScoreRk, Qt::RightButton);
        QCOMPARE(Cuenta(base, QStringLiteral("color = 1")), 0);
        QCOMPARE(escritorio.mensajero.mostrados.size(), 1);

        QTest::mousePress(v->Asignar, Qt::LeftButton);
        QCOMPARE(Cuenta(base, QStringLiteral("operacion = 'advertencia'")), 2);
        QVERIFY(v->ScoreRk->text() != v->ScoreAk->text());
        QVERIFY(escritorio.mensajero.mostrados.size() == 1);
    }

    // The point confirmation and the disqualification through the colour dialog.
    void confirmacionYDescalificacion_data() { AgregarMotores(); }
    void confirmacionYDescalificacion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        escritorio.base.Ejecutar(QStringLiteral("update maeare set aresdl = 2, areepo = 0, arefpo = 0"));
        frmcomcom* v = escritorio.Abrir();
        escritorio.EnCurso();
        for (int k = 0; k < 2; ++k)
            QTest::mousePress(v->R1p[k], Qt::LeftButton);
        QVERIFY(v->MsgPtoFra->isVisible());
        QCOMPARE(v->MsgPtoTxt->text(), escritorio.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("MensajeLucha38")));
        QTest::mouseClick(v->MsgPtoYes, Qt::LeftButton);
        QVERIFY(!v->MsgPtoFra->isVisible());
        v->tablero().latido().Latir();
        QCOMPARE(v->ScoreRk->text(), QStringLiteral("1"));

        EnDialogo<frmcolorselect>([](frmcolorselect& dialogo) {
            QCOMPARE(dialogo.windowTitle(), QStringLiteral("Descalificación"));
            QCOMPARE(dialogo.Opcion0->text(), QStringLiteral("Rojo"));
            QTest::mouseClick(dialogo.Opcion1, Qt::LeftButton);
        });
        QCOMPARE(v->Boton[3]->text(), QStringLiteral("DESCALIFICAR"));
        QTest::mouseClick(v->Boton[3], Qt::LeftButton);
        QCOMPARE(v->tablero().estado().Descalificacion, qint16(2));
        QVERIFY(v->RojaL1->isVisible());
        QVERIFY(!v->RojaL0->isVisible());
        QCOMPARE(v->RojaL1->text(), QStringLiteral("DESCALIFICADO"));
        QCOMPARE(v->Boton[3]->text(), QStringLiteral("REINICIAR"));

        // Esc leaves the question without an answer: nothing changes.
        escritorio.EnCurso();
        EnDialogo<frmcolorselect>([](frmcolorselect& dialogo) { QTest::keyClick(&dialogo, Qt::Key_Escape); });
        QTest::mouseClick(v->Boton[4], Qt::LeftButton);
        QCOMPARE(v->tablero().estado().Descalificacion, qint16(2));
        QVERIFY(v->tablero().estado().Respuesta.isEmpty());
        QCOMPARE(v->Boton[4]->text(), escritorio.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("abandonar")));
    }

    // The manual score: 21 is refused, each box left replaces its judge's rows of
    // the colour, the side's rows stay, and leaving the last box closes it.
    void puntajeManual_data() { AgregarMotores(); }
    void puntajeManual()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        escritorio.base.Ejecutar(QStringLiteral("update maeare set arekjl = 3, arefpo = 0"));
        BaseDatos& base = escritorio.base;
        frmcomcom* v = escritorio.Abrir();
        escritorio.EnCurso();
        FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("1"), 1, 4);
        FilaTelefono(base, QStringLiteral("restar"), QStringLiteral("1"), 1, -1);
        FilaTelefono(base, QStringLiteral("advertencia"), QStringLiteral("0"), 1, 1);
        FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("1"), 2, 2);
        v->tablero().latido().Latir();
        bool visto = false;
        EnDialogo<frmcompun>([&visto, &base](frmcompun& dialogo) {
            visto = true;
            QCOMPARE(dialogo.Jueces, qint16(3));
            QVERIFY(!dialogo.Puntaje[3]->isVisibleTo(&dialogo));
            QCOMPARE(dialogo.Puntaje[0]->text(), QStringLiteral("3"));
            QCOMPARE(dialogo.Label23[2]->text(), QStringLiteral("JUEZ 3:"));
            dialogo.Puntaje[0]->setFocus();
            dialogo.Puntaje[0]->setText(QStringLiteral("21"));
            QTest::keyClick(dialogo.Puntaje[0], Qt::Key_Tab);
            QCoreApplication::processEvents();
            QCOMPARE(QApplication::focusWidget(), dialogo.Puntaje[0]);
            QCOMPARE(Cuenta(base, QStringLiteral("juez = '1' and color = 1")), 2);
            dialogo.Puntaje[0]->setText(QStringLiteral("20"));
            QTest::keyClick(dialogo.Puntaje[0], Qt::Key_Tab);
            QCOMPARE(Cuenta(base, QStringLiteral("juez = '1' and color = 1")), 1);
            QCOMPARE(QApplication::focusWidget(), dialogo.Puntaje[1]);
            dialogo.Puntaje[1]->clear();
            QTest::keyClick(dialogo.Puntaje[1], Qt::Key_Tab);
            QTest::keyClick(dialogo.Puntaje[2], Qt::Key_Tab);
        });
        QTest::mouseDClick(v->ScoreRk, Qt::LeftButton);
        QVERIFY(visto);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(v->tablero().latido().Encendido());
        v->tablero().latido().Latir();
        QCOMPARE(Cuenta(base, QStringLiteral("operacion = 'sumar' and juez = '1' and color = 1 and puntos = 20 and round = 0")), 1);
        QCOMPARE(Cuenta(base, QStringLiteral("juez = '2' and color = 1 and puntos = 0")), 1);
        QCOMPARE(Cuenta(base, QStringLiteral("operacion = 'advertencia'")), 1);
        QCOMPARE(Cuenta(base, QStringLiteral("color = 2")), 1);
        QCOMPARE(v->R1p[0]->text(), QStringLiteral("20"));
    }
    // The categories button finds a bracket and shows the one picked; F1 shows
    // the bracket number picked; without any category the search does not open.
    void buscarLlave_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("como");
        for (const QString& motor : {QStringLiteral("Access"), QStringLiteral("MySql")}) {
            QTest::addRow("%s categories button", qPrintable(motor)) << motor << "boton";
            QTest::addRow("%s F1", qPrintable(motor)) << motor << "f1";
            QTest::addRow("%s Esc", qPrintable(motor)) << motor << "esc";
            QTest::addRow("%s no category", qPrintable(motor)) << motor << "sin categorias";
        }
    }
    void buscarLlave()
    {
        QFETCH(QString, como);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        BaseDatos& base = escritorio.base;
        Creacion creacion(base, escritorio.textos, escritorio.sesion);
        escritorio.sesion.ImportandoMiembros = true;
        for (auto creador : {CrearTablaMaegra, CrearTablaMaesex, CrearTablaMovtor, CrearTablaMovdll, CrearTablaMiembros,
                             CrearTablaMaeesc, CrearTablaMaetdc})
            creador(creacion);
        creacion.EnUnaTransaccion([&creacion] { CrearTablaMaebra(creacion, true); });
        if (como != QLatin1String("sin categorias"))
            base.Ejecutar(QStringLiteral("insert into maecdc (cdccod, cdcsex, cdcgr1, cdcgr2, cdced1, cdced2, cdcpe1, "
                                         "cdcpe2, cdcpro, cdcgrp, cdcsum, cdcnom) values (4, 'MASCULINO', 1, 10, 10, "
                                         "12, 0, 99, 'N', 0, 2, 'D''ORO')"));
        base.Ejecutar(QStringLiteral("insert into movtor (torcod, torsoc, torayn, torcdc, torgrl, torord, torlla, "
                                     "torclu) values (0, 0, 'A', 4, 2, 1, 1, 'SI')"));
        frmcomcom* v = escritorio.Abrir();
        QApplication::setActiveWindow(v);
        QVERIFY(QTest::qWaitForWindowActive(v));
        QVERIFY(v->Boton[5]->isEnabled());
        QVERIFY(v->Nueva_Llave->isEnabled());
        bool visto = false;
        if (como != QLatin1String("sin categorias"))
            EnDialogo<frmllabus>([&](frmllabus& dialogo) {
                visto = true;
                QTRY_VERIFY(dialogo.HayDatos());
                QCOMPARE(dialogo.grilla->TextMatrix(2, 2), QStringLiteral("D'ORO"));
                dialogo.grilla->setRow(2);
                QTest::keyClick(dialogo.grilla, como == QLatin1String("esc") ? Qt::Key_Escape : Qt::Key_Return);
            });
        if (como == QLatin1String("f1"))
            QTest::keyClick(v, Qt::Key_F1);
        else
            QTest::mouseClick(v->Boton[5], Qt::LeftButton);

        QCOMPARE(visto, como != QLatin1String("sin categorias"));
        QVERIFY(!QApplication::activeModalWidget());
        if (!visto) {
            QCOMPARE(escritorio.mensajero.mostrados.last().texto,
                     escritorio.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("MensajeLucha08")));
        }
        const bool elegida = como == QLatin1String("boton") || como == QLatin1String("f1");
        // The board a pick opens has taken nothing from it yet.
        QCOMPARE(v->tablero().estado().Cancelar, qint16(-1));
        QCOMPARE(v->LlaveNumero->value(), elegida ? 4.0 : 1.0);
        QCOMPARE(v->GrupoNumero->value(), como == QLatin1String("boton") ? 2.0 : 1.0);
        QCOMPARE(v->TxtCatCuadro->text(), elegida ? QStringLiteral("  4-D'ORO") : QStringLiteral("  1-"));
        // A bracket picked opens its board, generated first when it had no row.
        QCOMPARE(escritorio.contexto.registro.Abierta(QString::fromLatin1(frmllave::staticMetaObject.className()))
                     != nullptr,
                 elegida);
        QCOMPARE(PrimerValor(base, QStringLiteral("select count(*) from movdll")).toInt(),
                 como == QLatin1String("boton") ? 1 : 0);
    }

    // The bout-data fields send the board only what the operator typed. One
    // left untouched with the focus in it shows what a bracket board's
    // hand-over brought (its bracket and group; a new bout number, another
    // area having recorded a bout meanwhile), and gives nothing back when the
    // focus goes. One typed in sends its value at Enter and then shows what
    // the board kept: a round the bout does not have is refused.
    void camposNumericos_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("tecleado"); // empty: nothing typed, a bout handed over
        QTest::addColumn<int>("queda");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, bracket handed over", motor) << m << "Llave" << "" << 9;
            QTest::addRow("%s, group handed over", motor) << m << "Grupo" << "" << 3;
            QTest::addRow("%s, new bout number", motor) << m << "Control" << "" << 41;
            QTest::addRow("%s, bracket typed", motor) << m << "Llave" << "7" << 7;
            QTest::addRow("%s, group typed", motor) << m << "Grupo" << "5" << 5;
            QTest::addRow("%s, bout number typed", motor) << m << "Control" << "12" << 12;
            QTest::addRow("%s, round typed", motor) << m << "Ronda" << "3" << 3;
            QTest::addRow("%s, round past the bout typed", motor) << m << "Ronda" << "4" << 1;
        }
    }
    void camposNumericos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, campo);
        QFETCH(QString, tecleado);
        Escritorio escritorio(prueba);
        escritorio.base.Ejecutar(QStringLiteral("update maeare set arernd = 3"));
        frmcomcom* v = escritorio.Abrir();
        const EstadoLucha& e = v->tablero().estado();
        const auto valor = [&e, &campo]() -> qint32 {
            if (campo == QLatin1String("Llave"))
                return e.Llave;
            if (campo == QLatin1String("Grupo"))
                return e.Grupo;
            return campo == QLatin1String("Control") ? e.Control : e.Ronda;
        };
        auto* numero = v->Pdatos->findChild<EdicionNumerica*>(campo);
        QVERIFY(numero);
        QApplication::setActiveWindow(v);
        numero->setFocus();
        QTRY_VERIFY(numero->hasFocus());
        if (tecleado.isEmpty()) {
            // Another area records a bout meanwhile: the next bout takes the number after it.
            escritorio.base.Ejecutar(QStringLiteral("insert into movcom (comreg, comnco, comare, comtco, comrec) "
                                                    "values (40, 40, 2, 2, 'F100')"));
            Entregar(escritorio, 9, 3);
            QTRY_COMPARE(LeerParametroUsuario(escritorio.base, 1, QStringLiteral("Viene de llave"), 9).toInt(), 0);
            QVERIFY(numero->hasFocus());
        } else {
            numero->selectAll();
            QTest::keyClicks(numero, tecleado);
            QTest::keyClick(numero, Qt::Key_Return);
        }
        QFETCH(int, queda);
        QCOMPARE(valor(), queda);
        QCOMPARE(numero->value(), double(queda));
        v->setFocus();
        QTRY_VERIFY(!numero->hasFocus());
        QCOMPARE(valor(), queda);
        QCOMPARE(numero->value(), double(queda));
    }

    // A bout number typed in the rest of a bout: the number of another stored
    // sparring bout of the area is refused with a message naming it, the field
    // shows the bout's number again and that bout's record stays as it was;
    // any other (free, another area's, a forms bout's) is the bout's, and its
    // record takes it at once, so the bout ends in one record.
    void numeroEnDescanso_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("tecleado");
        QTest::addColumn<bool>("rehusado");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, another stored bout of the area", motor) << m << 500 << true;
            QTest::addRow("%s, a bout of another area", motor) << m << 600 << false;
            QTest::addRow("%s, a forms bout of the area", motor) << m << 700 << false;
            QTest::addRow("%s, a free number", motor) << m << 900 << false;
        }
    }
    void numeroEnDescanso()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, tecleado);
        QFETCH(bool, rehusado);
        Escritorio escritorio(prueba);
        BaseDatos& base = escritorio.base;
        base.Ejecutar(QStringLiteral("update maeare set arenj1 = 'A', arenj2 = 'B', arenj3 = 'C', areju1 = '1', "
                                     "areju2 = '2', areju3 = '3', arekjl = 3, arernd = 2, arerde = 0, aremin = 2, "
                                     "areseg = 0, aremind = 0, aresegd = 5"));
        const QString guardado = QStringLiteral("insert into movcom (comnco, comare, comtco, comrec, comroj, comazu, "
                                                "comtfr) values (?, ?, ?, 'F100', 'ANA', 'BEA', 3)");
        base.Ejecutar(guardado, {500, 1, 2});
        base.Ejecutar(guardado, {600, 2, 2});
        base.Ejecutar(guardado, {700, 1, 1});
        const auto otro = [&base] {
            return FilasUnidas(base, QStringLiteral("select comrec, comroj, comazu, comtfr from movcom where comnco = 500"))
                .join(QLatin1Char(' '));
        };
        const QString antes = otro();
        frmcomcom* v = escritorio.Abrir();
        const EstadoLucha& e = v->tablero().estado();
        QApplication::setActiveWindow(v);

        // Round 1, every judge for red; then the rest.
        QTest::mouseClick(v->Boton[0], Qt::LeftButton);
        QVERIFY(e.RoundEnCurso());
        const qint32 numero = e.Control;
        for (int juez = 0; juez < 3; ++juez)
            QTest::mouseClick(v->R1p[juez], Qt::LeftButton);
        EnDialogo<frmcronometro>([](frmcronometro& cuenta) { cuenta.MedF->click(); });
        QTest::mouseClick(v->Boton[0], Qt::LeftButton);
        QCOMPARE(e.EtapaCombate, qint16(1));
        const qint32 registro =
            PrimerValor(base, QStringLiteral("select comreg from movcom where comnco = ? and comare = 1"), {numero})
                .toInt();
        QVERIFY(registro > 0);

        // The number typed in the rest.
        escritorio.mensajero.mostrados.clear();
        QTRY_VERIFY(v->Control->isEnabled());
        QApplication::setActiveWindow(v);
        v->Control->setFocus();
        QTRY_VERIFY(v->Control->hasFocus());
        v->Control->selectAll();
        QTest::keyClicks(v->Control, QString::number(tecleado));
        QTest::keyClick(v->Control, Qt::Key_Return);
        const qint32 queda = rehusado ? numero : tecleado;
        QCOMPARE(e.Control, queda);
        QCOMPARE(v->Control->value(), double(queda));
        if (rehusado) {
            QCOMPARE(escritorio.mensajero.mostrados.size(), 1);
            QCOMPARE(escritorio.mensajero.mostrados.first().texto,
                     ReemplazarMarcas(escritorio.textos.TraerTexto(QStringLiteral("Generic"),
                                                                   QStringLiteral("NumeroDeOtroCombate")),
                                      {QStringLiteral("500")}));
        } else {
            QVERIFY(escritorio.mensajero.mostrados.isEmpty());
        }
        QCOMPARE(PrimerValor(base, QStringLiteral("select comnco from movcom where comreg = ?"), {registro}).toInt(),
                 queda);

        // Round 2 ends the bout in its own record, under the number it kept.
        v->setFocus();
        QTest::mouseClick(v->Boton[0], Qt::LeftButton);
        QVERIFY(e.RoundEnCurso());
        QCOMPARE(e.Ronda, qint16(2));
        QTest::mouseClick(v->Boton[0], Qt::LeftButton);
        QVERIFY(!e.RoundEnCurso());
        QCOMPARE(FilasUnidas(base, QStringLiteral("select comreg, comnco, comrec, comtfr from movcom where comare = 1 "
                                                  "and comtco = 2 and comreg <> (select comreg from movcom where "
                                                  "comnco = 500 and comare = 1 and comtco = 2)")),
                 QStringList{QStringLiteral("%1|%2|F100|3").arg(registro).arg(queda)});
        QCOMPARE(otro(), antes);
    }

    // "FALLOS" tells when no sparring bout is stored; else it opens the area's
    // bout history, and the bout chosen there comes back onto the scoreboard.
    void historial_data() { AgregarMotores(); }
    void historial()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        Creacion creacion(escritorio.base, escritorio.textos, escritorio.sesion);
        CrearTablaMaetdc(creacion);
        frmcomcom* v = escritorio.Abrir();
        QTest::mouseClick(v->Boton[6], Qt::LeftButton);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(escritorio.mensajero.mostrados.size(), 1);
        QCOMPARE(escritorio.mensajero.mostrados.at(0).texto, QStringLiteral("No hay combates de lucha grabados."));

        const QString alta = QStringLiteral("insert into movcom (comrec, comtco, comare, comnco, comtie, comroj, comazu, "
                                            "comkju, comtfr, comtfa) values (?, 2, ?, ?, '00:41', ?, ?, 4, 3, 1)");
        escritorio.base.Ejecutar(alta, {QStringLiteral("P1120000"), 1, 77, QStringLiteral("ROJO R"), QStringLiteral("AZUL A")});
        escritorio.base.Ejecutar(alta, {QStringLiteral("F1100000"), 2, 78, QStringLiteral("OTRA"), QStringLiteral("AREA")});
        escritorio.base.Ejecutar(alta, {QStringLiteral("F1100000"), 1, 79, QStringLiteral("ULTIMO"), QStringLiteral("B")});
        EnDialogo<frmcfalst>([](frmcfalst& historial) {
            Grilla* grilla = historial.grilla;
            QCOMPARE(grilla->Rows(), 3);
            QCOMPARE(grilla->TextMatrix(2, 4), QStringLiteral("Rojo R vs Azul A (Interrumpido)"));
            const QRect celda = grilla->visualItemRect(grilla->item(1, 0));
            QTest::mouseClick(grilla->viewport(), Qt::LeftButton, {}, celda.center());
            QTest::mouseDClick(grilla->viewport(), Qt::LeftButton, {}, celda.center());
        });
        QTest::mouseClick(v->Boton[6], Qt::LeftButton);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(v->Registro(), 1);
        QCOMPARE(v->tablero().estado().CompetidorRojo, QStringLiteral("ROJO R"));
        QCOMPARE(v->Control->value(), 77.0);
        QCOMPARE(v->Boton[6]->text(), QStringLiteral("RECUPERAR"));
        QVERIFY(v->Boton[6]->isEnabled());
        QCOMPARE(escritorio.mensajero.mostrados.size(), 1);
    }

    // A click on a competitor types the name shown on the button.
    void nombreCompetidor_data() { AgregarMotores(); }
    void nombreCompetidor()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        frmcomcom* v = escritorio.Abrir();
        EnDialogo<frmcompetidor>([](frmcompetidor& dialogo) {
            QCOMPARE(dialogo.Nombre->text(), QStringLiteral("AZUL 1"));
            dialogo.Nombre->setText(QStringLiteral("RIVAS ELENA"));
            QTest::mouseClick(dialogo.CmdAceptar, Qt::LeftButton);
        });
        QTest::mouseClick(v->CompetidorAzulBoton, Qt::LeftButton);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(v->CompetidorAzulBoton->text(), QStringLiteral("RIVAS ELENA"));
        QCOMPARE(v->tablero().estado().CompetidorAzul, QStringLiteral("RIVAS ELENA"));
    }

    // A one-round bout from the window: the start runs the clock, the right
    // press on the clock jumps to its last second, the end records the bout.
    void ronda_data() { AgregarMotores(); }
    void ronda()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        escritorio.base.Ejecutar(QStringLiteral("update maeare set arenj1 = 'A', arenj2 = 'B', arenj3 = 'C', "
                                                "arekjl = 3, arernd = 1, arerde = 0, aremin = 1, areseg = 0"));
        frmcomcom* v = escritorio.Abrir();
        const qint32 numero = v->tablero().estado().Control;
        QTest::mouseClick(v->Boton[0], Qt::LeftButton);
        QCOMPARE(v->Boton[0]->text(), QStringLiteral("FINALIZAR"));
        QVERIFY(v->Boton[1]->isEnabled());
        QVERIFY(v->Tcron->isActive());
        QVERIFY(v->tablero().latido().Encendido());
        QVERIFY(v->tablero().estado().RoundEnCurso());
        QTest::mouseClick(v->Reloj, Qt::RightButton);
        QCOMPARE(v->Reloj->text(), QStringLiteral("00:01"));
        QTRY_COMPARE(v->Reloj->text(), QStringLiteral("00:00"));
        QTest::mouseClick(v->Boton[1], Qt::LeftButton); // pause
        QVERIFY(!v->Tcron->isActive());
        QVERIFY(v->tablero().latido().Encendido());
        QVERIFY(!v->tablero().estado().RelojEnMarcha());
        QTest::mouseClick(v->Boton[0], Qt::LeftButton); // tied, no tie-break: asked, then recorded
        QCOMPARE(v->Boton[0]->text(), QStringLiteral("INICIAR"));
        QVERIFY(!v->Tcron->isActive());
        QCOMPARE(PrimerValor(escritorio.base, QStringLiteral("select comrec from movcom where comnco = ?"), {numero})
                     .toString(),
                 QStringLiteral("F100"));
    }

    // A bout as it runs: the round started with its own button, the real
    // timers running, the clock counting, and the judges' phones writing on
    // their own connection. The counters show every row and the running
    // record holds them, while the clock goes on.
    void combateEnMarcha_data() { AgregarMotores(); }
    void combateEnMarcha()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        escritorio.base.Ejecutar(QStringLiteral("update maeare set arenj1 = 'A', arenj2 = 'B', arenj3 = 'C', "
                                                "areju1 = '1', areju2 = '2', areju3 = '3', arekjl = 3, arernd = 1, "
                                                "arerde = 0, aremin = 2, areseg = 0, arefpo = 0"));
        frmcomcom* v = escritorio.Abrir();
        MensajeroDePrueba mensajero;
        BaseDatos telefonos(mensajero);
        telefonos.Conectar(prueba.base().datos());
        QVERIFY(telefonos.BaseConectada());

        v->Boton[0]->click();
        const EstadoLucha& e = v->tablero().estado();
        QVERIFY(e.RoundEnCurso());
        QVERIFY(v->Tcron->isActive());
        const qint32 numero = e.Control;
        const auto columna = [&escritorio, numero](const char* nombre) {
            return PrimerValor(escritorio.base,
                               QStringLiteral("select ") + QLatin1String(nombre) +
                                   QStringLiteral(" from movcom where comnco = ?"),
                               {numero});
        };
        // The start wrote the bout's record before any input could count.
        QCOMPARE(columna("comrec").toString(), QStringLiteral("P0011000"));

        for (int fila = 0; fila < 6; ++fila) {
            FilaTelefono(telefonos, QStringLiteral("sumar"), QString::number(fila % 3 + 1), 1, 1);
            QTest::qWait(500);
        }
        FilaTelefono(telefonos, QStringLiteral("sumar"), QStringLiteral("2"), 2, 5);
        QTRY_COMPARE_WITH_TIMEOUT(v->A1p[1]->text(), QStringLiteral("5"), 5000);
        for (int juez = 0; juez < 3; ++juez)
            QCOMPARE(v->R1p[juez]->text(), QStringLiteral("2"));
        QTRY_COMPARE_WITH_TIMEOUT(columna("compa2").toInt(), 5, 5000);
        QCOMPARE(columna("compr1").toInt(), 2);
        QCOMPARE(columna("compr3").toInt(), 2);
        QCOMPARE(columna("comtfr").toInt(), 2);
        QCOMPARE(columna("comtfa").toInt(), 1);
        QVERIFY(e.RelojEnMarcha());
        QVERIFY2(v->Reloj->text() <= QStringLiteral("01:58"), qPrintable(v->Reloj->text())); // the clock went on
        QVERIFY(escritorio.mensajero.mostrados.isEmpty());
        QVERIFY(!v->AvisoBase->isVisible());
    }

    // Between the rounds of a bout the record says so for as long as the rest
    // counts down, the heartbeat beating meanwhile: a bout cut in the rest goes
    // on with the next round.
    void descanso_data() { AgregarMotores(); }
    void descanso()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        escritorio.base.Ejecutar(QStringLiteral("update maeare set arenj1 = 'A', arenj2 = 'B', arenj3 = 'C', "
                                                "areju1 = '1', areju2 = '2', areju3 = '3', arekjl = 3, arernd = 2, "
                                                "arerde = 0, aremin = 2, areseg = 0, aremind = 1, aresegd = 0"));
        frmcomcom* v = escritorio.Abrir();
        v->Boton[0]->click();
        const qint32 numero = v->tablero().estado().Control;
        const auto marca = [&escritorio, numero] {
            return PrimerValor(escritorio.base, QStringLiteral("select comrec from movcom where comnco = ?"), {numero})
                .toString();
        };
        QCOMPARE(marca(), QStringLiteral("P0011000"));
        QTest::qWait(1200);
        bool visto = false;
        EnDialogo<frmcronometro>([&](frmcronometro&) {
            QTRY_COMPARE(marca(), QStringLiteral("P10110001"));
            QTest::qWait(2500);
            QCOMPARE(marca(), QStringLiteral("P10110001"));
            visto = true;
        });
        v->Boton[0]->click();
        QVERIFY(visto);
        QVERIFY(!v->tablero().estado().Start);
        QCOMPARE(marca(), QStringLiteral("P10110001"));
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
        QPointer<frmcomcom> v = escritorio.Abrir();
        const pruebas::CierreAlSalir<frmcomcom> cierre{v};
        QVERIFY(v);
        escritorio.mensajero.mostrados.clear();
        Ventana* capa = Ventana::De(v);
        const CorteDeBase corte(escritorio.base);
        if (guardar)
            capa->GuardarFormulario();
        else
            capa->RestaurarFormulario(9000, 15000, 0, 0);
        QTRY_VERIFY(v->AvisoBase->isVisible());
        QVERIFY(escritorio.mensajero.mostrados.isEmpty());
    }

    // Medical time in the golden point, the judges' phones writing during the
    // countdown: their points show, but nothing is decided, asked or restarted
    // under it. Once it closes the golden point is decided, once: Yes ends
    // the bout with its clock stopped; No goes on, the clock running again.
    void tiempoMedico_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("si");
        for (const char* motor : {"Access", "MySql"})
            for (const bool si : {true, false})
                QTest::addRow("%s, %s", motor, si ? "yes" : "no") << QString::fromLatin1(motor) << si;
    }
    void tiempoMedico()
    {
        QFETCH(bool, si);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        escritorio.base.Ejecutar(QStringLiteral(
            "update maeare set arenj1 = 'A', arenj2 = 'B', arenj3 = 'C', areju1 = '1', areju2 = '2', areju3 = '3', "
            "arekjl = 3, arernd = 1, arerde = 1, arefpo = 1, aremin = 1, areseg = 0, aremine = 1, aresege = 0, "
            "aremind = 0, aresegd = 0, areminm = 0, aresegm = 30, areepo = 0"));
        frmcomcom* v = escritorio.Abrir();
        MensajeroDePrueba mensajero;
        BaseDatos telefonos(mensajero);
        telefonos.Conectar(prueba.base().datos());
        QVERIFY(telefonos.BaseConectada());
        const EstadoLucha& e = v->tablero().estado();
        escritorio.mensajero.respuestas = {Respuesta::Si};
        v->Boton[0]->click();
        v->Boton[0]->click(); // tied: the golden point is offered, and taken
        QCOMPARE(e.KontEmpate, qint16(1));
        v->Boton[0]->click();
        QVERIFY(e.RoundEnCurso());
        QVERIFY(e.RelojEnMarcha());

        escritorio.mensajero.mostrados.clear();
        escritorio.mensajero.respuestas = {si ? Respuesta::Si : Respuesta::No};
        bool contado = false;
        CuandoAparezca<frmcolorselect>([](frmcolorselect& dialogo) { dialogo.Opcion0->click(); });
        CuandoAparezca<frmcronometro>([&](frmcronometro& cuenta) {
            // Two judges give red the point: the golden point's winner.
            FilaTelefono(telefonos, QStringLiteral("sumar"), QStringLiteral("1"), 1, 1);
            FilaTelefono(telefonos, QStringLiteral("sumar"), QStringLiteral("2"), 1, 1);
            QTRY_COMPARE_WITH_TIMEOUT(v->R1p[1]->text(), QStringLiteral("1"), 5000);
            QTRY_COMPARE_WITH_TIMEOUT(e.ScoreRk, qint16(2), 5000);
            QTest::qWait(1500); // further beats under the countdown
            QVERIFY(escritorio.mensajero.mostrados.isEmpty());
            QVERIFY(e.Start);
            QVERIFY(!e.RelojEnMarcha());
            contado = true;
            cuenta.MedF->click();
        });
        QTest::mouseClick(v->Boton[2], Qt::LeftButton);
        QVERIFY(contado);
        QCOMPARE(escritorio.mensajero.mostrados.size(), 1);
        QCOMPARE(escritorio.mensajero.mostrados.first().texto,
                 ReemplazarMarcas(escritorio.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("MensajeLucha17"))));
        QCOMPARE(e.Start, !si);
        QCOMPARE(e.RelojEnMarcha(), !si);
        QTest::qWait(1500); // and nothing is asked again
        QCOMPARE(escritorio.mensajero.mostrados.size(), 1);
        QCOMPARE(e.RelojEnMarcha(), !si);
        const QString marca = PrimerValor(escritorio.base, QStringLiteral("select comrec from movcom where comnco = ?"),
                                          {e.Control})
                                  .toString();
        QCOMPARE(marca.left(1), si ? QStringLiteral("F") : QStringLiteral("P"));
    }

    // A bout's command pressed while the database is away (the connection
    // lost and pointed where nothing answers) shows no box: the start starts
    // nothing; the end is taken (the clock stops, and the round ends by
    // itself once the database is back); medical time counts down the full
    // time and what is left waits with the station's inputs: the next call
    // finds it, and the database takes it once it is back; the final save
    // asks nothing and is done by the heartbeat once it is back.
    void mandosSinBase_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("mando");
        for (const char* motor : {"Access", "MySql"})
            for (const char* mando : {"start", "end", "medical", "final save"})
                QTest::addRow("%s, %s", motor, mando) << QString::fromLatin1(motor) << QString::fromLatin1(mando);
    }
    void mandosSinBase()
    {
        QFETCH(QString, mando);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        escritorio.base.Ejecutar(QStringLiteral(
            "update maeare set arenj1 = 'A', arenj2 = 'B', arenj3 = 'C', areju1 = '1', areju2 = '2', areju3 = '3', "
            "arekjl = 3, arernd = 1, arerde = 0, arefpo = 0, aremin = 1, areseg = 0, areminm = 0, aresegm = 30, "
            "arerem = 0"));
        QPointer<frmcomcom> v = escritorio.Abrir();
        const pruebas::CierreAlSalir<frmcomcom> cierre{v};
        const EstadoLucha& e = v->tablero().estado();
        const auto marca = [&] {
            return PrimerValor(escritorio.base, QStringLiteral("select comrec from movcom where comnco = ?"), {e.Control})
                .toString();
        };
        escritorio.mensajero.mostrados.clear();
        std::optional<CorteDeBase> corte;
        if (mando == QLatin1String("start")) {
            corte.emplace(escritorio.base);
            v->Boton[0]->click();
            QVERIFY(!e.Start);
            QVERIFY(v->AvisoBase->isVisible());
            QVERIFY(escritorio.mensajero.mostrados.isEmpty());
            corte.reset();
            v->Boton[0]->click();
            QVERIFY(e.RoundEnCurso());
            return;
        }
        v->Boton[0]->click();
        QVERIFY(e.RoundEnCurso());
        if (mando == QLatin1String("end")) {
            for (const char* juez : {"1", "2"})
                FilaTelefono(escritorio.base, QStringLiteral("sumar"), QLatin1String(juez), 1, 1);
            corte.emplace(escritorio.base);
            v->Boton[0]->click();
            QVERIFY(e.Start);
            QVERIFY(v->tablero().FinPendiente());
            QVERIFY(!e.RelojEnMarcha());
            QVERIFY(escritorio.mensajero.mostrados.isEmpty());
            corte.reset();
            QTRY_VERIFY_WITH_TIMEOUT(marca().startsWith(QLatin1Char('F')), 10000);
            QVERIFY(!e.Start);
        } else if (mando == QLatin1String("medical")) {
            const auto llamar = [&](std::optional<QString>& contada) {
                CuandoAparezca<frmcolorselect>([](frmcolorselect& dialogo) { dialogo.Opcion0->click(); });
                // The countdown, when one opens, ends at once: nothing is left.
                QTimer vigia;
                QObject::connect(&vigia, &QTimer::timeout, [&contada] {
                    auto* cuenta = qobject_cast<frmcronometro*>(QApplication::activeModalWidget());
                    if (!cuenta || contada)
                        return;
                    contada = cuenta->Reloj->text();
                    QTest::mousePress(cuenta->MedB, Qt::RightButton);
                    cuenta->MedF->click();
                });
                vigia.start(50);
                QTest::mouseClick(v->Boton[2], Qt::LeftButton);
            };
            std::optional<QString> primera, segunda;
            corte.emplace(escritorio.base);
            llamar(primera);
            QCOMPARE(primera, std::optional<QString>(QStringLiteral("00:30")));
            QVERIFY(e.RelojEnMarcha());
            QVERIFY(escritorio.mensajero.mostrados.isEmpty());
            corte.reset();
            llamar(segunda);
            QVERIFY(!segunda);
            QCOMPARE(escritorio.mensajero.mostrados.size(), 1);
            QCOMPARE(escritorio.mensajero.mostrados.first().texto,
                     ReemplazarMarcas(escritorio.textos.TraerTexto(kSeccionGenerica, QStringLiteral("MensajeLucha03"))));
            // What is left goes into the database once it answers.
            QTRY_COMPARE_WITH_TIMEOUT(
                PrimerValor(escritorio.base, QStringLiteral("select tmpdet from movtemp where tmpusr = 1 and tmpkey = ?"),
                            {QStringLiteral("Tiempo medico ") +
                             escritorio.textos.TraerTexto(kSeccionGenerica, QStringLiteral("txtroj")).toLower()})
                    .toString(),
                QStringLiteral("00:00"), 10000);
            QCOMPARE(v->tablero().Pendientes(), 0);
        } else {
            // The tie is asked about; the database goes while the question is up.
            escritorio.mensajero.respuestas = {Respuesta::Si};
            escritorio.mensajero.alMostrar = [&](const MensajeroDePrueba::Mensaje&) {
                if (!corte)
                    corte.emplace(escritorio.base);
            };
            v->Boton[0]->click();
            escritorio.mensajero.alMostrar = nullptr;
            QVERIFY(!e.Start);
            QCOMPARE(escritorio.mensajero.mostrados.size(), 1);
            QVERIFY(v->AvisoBase->isVisible());
            corte.reset();
            QTRY_VERIFY_WITH_TIMEOUT(marca().startsWith(QLatin1Char('F')), 10000);
            QCOMPARE(escritorio.mensajero.mostrados.size(), 1);
        }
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
        const TextosDeLaBase textos(escritorio.base);
        ContextoVentanas contexto(escritorio.base, escritorio.sesion, textos);
        EntornoVentanas entorno{contexto, escritorio.mensajero, [] {}, {}};
        QPointer<frmcomcom> v = static_cast<frmcomcom*>(contexto.Mostrar(Escritorio::Clase(), [&] {
            return new frmcomcom(entorno, std::make_unique<SonidosDePrueba>());
        }));
        const pruebas::CierreAlSalir<frmcomcom> cierre{v};
        QCoreApplication::processEvents();
        QVERIFY(v);
        Ventana::De(v)->Marco()->resize(1366, 768);
        v->Boton[0]->click();
        QVERIFY(v->tablero().estado().RoundEnCurso());
        const auto rotulos = [&v] {
            QStringList todos;
            for (const BotonColor* boton : v->Boton)
                todos << boton->text();
            return todos;
        };
        const QStringList antes = rotulos();
        QCOMPARE(antes.at(5), escritorio.textos.TraerTexto(kSeccionGenerica, QStringLiteral("categorias")));
        QCOMPARE(antes.at(6), escritorio.textos.TraerTexto(kSeccionGenerica, QStringLiteral("fallos")));
        {
            const CorteDeBase corte(escritorio.base);
            QTRY_VERIFY_WITH_TIMEOUT(v->AvisoBase->isVisible(), 5000);
            const QString sinBase = escritorio.textos.TraerTexto(kSeccionGenerica, QStringLiteral("MarcadorSinBase"));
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
            QVERIFY(escritorio.mensajero.mostrados.isEmpty());
        }
    }

    // Another station writes the embedded file in one long transaction: a
    // round's start meets the busy file with no box, nothing started, and the
    // lasting notice says another station is writing; once the file is free
    // the start goes through and the notice goes.
    void archivoOcupadoAlEmpezar()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Escritorio escritorio(prueba);
        frmcomcom* v = escritorio.Abrir();
        OtraConexion otra(prueba);
        auto importacion = std::make_unique<Transaccion>(otra.base);
        FilaTelefono(otra.base, QStringLiteral("sumar"), QStringLiteral("1"), 1, 1, 2);
        v->Boton[0]->click();
        QVERIFY(!v->tablero().estado().RoundEnCurso());
        QVERIFY(escritorio.mensajero.mostrados.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(v->AvisoBase->isVisible(), 5000);
        QVERIFY2(v->AvisoBase->text().startsWith(
                     escritorio.textos.TraerTexto(kSeccionGenerica, QStringLiteral("MarcadorBaseOcupada"))),
                 qPrintable(v->AvisoBase->text()));
        importacion->Confirmar();
        importacion.reset();
        v->Boton[0]->click();
        QVERIFY(v->tablero().estado().RoundEnCurso());
        QTRY_VERIFY_WITH_TIMEOUT(!v->AvisoBase->isVisible(), 5000);
        QVERIFY(escritorio.mensajero.mostrados.isEmpty());
    }

    // A server that is only busy is not lost: during a round started with its
    // button, another client holds the journal table for 0.7 s while a judge's
    // figure is pressed; the press waits for it and goes in once, the board
    // shows no notice and no box, and its clock runs on.
    void servidorOcupadoEnRonda()
    {
        if (!HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        BaseDePrueba prueba(QStringLiteral("MySql"));
        Escritorio escritorio(prueba);
        escritorio.base.Ejecutar(QStringLiteral("update maeare set arefpo = 0"));
        frmcomcom* v = escritorio.Abrir();
        const EstadoLucha& e = v->tablero().estado();
        QTest::mouseClick(v->Boton[0], Qt::LeftButton);
        QVERIFY(e.RoundEnCurso());
        QTest::qWait(1200); // the heartbeat runs

        std::atomic<bool> tomada = false;
        OtraEstacion otra(prueba.base().datos(), [&tomada](BaseDatos& base) {
            base.Ejecutar(QStringLiteral("LOCK TABLES fallos WRITE"));
            tomada = true;
            QThread::msleep(700);
            base.Ejecutar(QStringLiteral("UNLOCK TABLES"));
        });
        QVERIFY(QTest::qWaitFor([&tomada] { return tomada.load(); }, 5000));
        QTest::mousePress(v->R1p[1], Qt::LeftButton);
        QCOMPARE(otra.Fallo(), QString());
        QTest::qWait(1500);
        QVERIFY(e.RelojEnMarcha());
        QCOMPARE(Cuenta(escritorio.base, QStringLiteral("operacion = 'sumar' and juez = '2' and color = 1")), 1);
        QCOMPARE(v->R1p[1]->text(), QStringLiteral("1"));
        QVERIFY(!v->AvisoBase->isVisible());
        QVERIFY(escritorio.mensajero.mostrados.isEmpty());
        QCOMPARE(escritorio.base.SentenciasCortadas(), 0);
        QVERIFY(escritorio.base.SentenciasProlongadas() > 0);
    }

    // A right press on a main score opens no menu, so its release arrives and
    // asks before it wipes the side.
    void borrarLado_data() { AgregarMotores(); }
    void borrarLado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        escritorio.base.Ejecutar(QStringLiteral("update maeare set arefpo = 0"));
        frmcomcom* v = escritorio.Abrir();
        escritorio.EnCurso();
        FilaTelefono(escritorio.base, QStringLiteral("sumar"), QStringLiteral("1"), 2, 3);
        escritorio.mensajero.respuestas = {Respuesta::Si};
        QTest::mousePress(v->ScoreAk, Qt::RightButton);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(5, 5), v->ScoreAk->mapToGlobal(QPoint(5, 5)));
        QVERIFY(QApplication::sendEvent(v->ScoreAk, &menu));
        QVERIFY(!QApplication::activePopupWidget());
        QTest::mouseRelease(v->ScoreAk, Qt::RightButton);
        QCOMPARE(escritorio.mensajero.mostrados.size(), 1);
        QCOMPARE(Cuenta(escritorio.base, QStringLiteral("color = 2")), 0);
    }

    // At any size the scoreboard lays itself out: never smaller than it can
    // hold, every control whole inside its parent, and the big scores' digits
    // fitted to their boxes (two digits as well as one).
    void disposicion_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QSize>("tamano");
        QTest::newRow("1024x600") << QStringLiteral("Access") << QSize(1024, 600);
        QTest::newRow("1366x768") << QStringLiteral("Access") << QSize(1366, 768);
        QTest::newRow("1920x1080") << QStringLiteral("Access") << QSize(1920, 1080);
        QTest::newRow("tiny") << QStringLiteral("Access") << QSize(200, 150);
    }
    void disposicion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QSize, tamano);
        Escritorio escritorio(prueba);
        frmcomcom* v = escritorio.Abrir();
        v->resize(tamano);
        QCoreApplication::processEvents();
        QVERIFY(v->width() >= v->minimumWidth() && v->height() >= v->minimumHeight());
        QCOMPARE(v->size(), tamano.expandedTo(v->minimumSize()));
        QStringList fuera;
        for (const QWidget* control : v->findChildren<QWidget*>()) {
            const QWidget* padre = control->parentWidget();
            if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_"))
                || control->isWindow() || !padre || padre->objectName().startsWith(QLatin1String("qt_")))
                continue;
            if (control->width() < 0 || control->height() < 0 || !padre->rect().contains(control->geometry()))
                fuera << padre->objectName() + u'.' + control->objectName();
        }
        QCOMPARE(fuera, QStringList());
        EstadoLucha& e = escritorio.ventana->tablero().EstadoEditable();
        for (qint32 puntos : {8, 88}) {
            e.ScoreRk = e.ScoreAk = puntos;
            v->MostrarEstado();
            for (EtiquetaAjustada* marcador : {v->ScoreRk, v->ScoreAk}) {
                const QRect caja = marcador->contentsRect();
                const QFont fuente = FuenteAjustada(marcador->font(), marcador->text(), caja.size());
                const QRectF ocupado = QFontMetricsF(fuente).boundingRect(marcador->text());
                QVERIFY2(ocupado.width() <= caja.width() && ocupado.height() <= caja.height(),
                         qPrintable(marcador->text()));
                // Two digits stay big: no smaller than two fifths of the design size.
                QVERIFY2(fuente.pointSizeF() >= marcador->font().pointSizeF() * 0.4,
                         qPrintable(QStringLiteral("%1: %2 of %3 points").arg(marcador->text()).arg(fuente.pointSizeF()).arg(marcador->font().pointSizeF())));
            }
        }
        // The judges' side captions in the longest of the shipped languages stay
        // readable on a laptop screen and larger.
        if (tamano.width() < 1366)
            return;
        for (EtiquetaAjustada* lado : {v->Titr[0], v->Tita[0]}) {
            lado->setText(QStringLiteral("Vermelho"));
            const QFont fuente = FuenteAjustada(lado->font(), lado->text(), lado->contentsRect().size());
            QVERIFY2(fuente.pointSizeF() >= 7.0,
                     qPrintable(QStringLiteral("%1: %2 points").arg(lado->objectName()).arg(fuente.pointSizeF())));
        }
    }
};

QTEST_MAIN(PruebaFrmcomcom)
#include "tst_frmcomcom.moc"
