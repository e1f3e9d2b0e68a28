#include "apoyo/DosPantallas.h"
#include "apoyo/PrincipalDePrueba.h"
#include "apoyo_EscritorioLucha.h"
#include "brackets/ProximosCombates.h"
#include "combat/PantallasVentanaLucha.h"
#include "combat/RegistroCombate.h"
#include "combat/frmcomcom2.h"
#include "scoreboard/ColoresMarcador.h"
#include "scoreboard/RegistroMarcador.h"
#include "scoreboard/frmproximos.h"
#include "ui/BotonColor.h"
#include "ui/Framej.h"
#include "ui/Monitores.h"
#include "ui/TextoAjustado.h"

#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

template <class Ventana>
Ventana* Abierta(Escritorio& escritorio, const char* nombre)
{
    return qobject_cast<Ventana*>(escritorio.contexto.registro.Abierta(ClaseDePantalla(QLatin1String(nombre))));
}

// A laptop's station: the main window at the screen's top left holding the
// scoreboard, the extended screen and the next-bouts notice on.
struct Portatil : Escritorio {
    explicit Portatil(BaseDePrueba& prueba) : Escritorio(prueba)
    {
        base.Ejecutar(QStringLiteral("update maeparusu set parpex = 1, parpbx = 0, paradc = 1 where parcod = 1"));
        sesion.parametros.PantallaExtendidaActiva = 1;
        sesion.parametros.AvisoCompetidoresActivo = 1;
        principal.ventana.move(0, 0);
        contexto.principal = &principal;
        Abrir();
    }
    ~Portatil()
    {
        // The scoreboard and its displays close before the main window goes.
        if (ventana)
            ventana->close();
        for (QWidget* otra : QApplication::topLevelWidgets())
            if (otra != &principal.ventana)
                otra->close();
        Eliminar();
        contexto.principal = nullptr;
    }
    // The part of the screen the scoreboard shows in.
    QRect Operador() const
    {
        const QWidget* marco = MarcoDe(ventana);
        return QRect(marco->mapToGlobal(QPoint(0, 0)), marco->size());
    }
    PrincipalDePrueba principal;
};

// A point of the window that no control covers.
QPoint PuntoLibre(QWidget* ventana)
{
    for (int y = 2; y < ventana->height(); y += 7)
        for (int x = 2; x < ventana->width(); x += 7)
            if (!ventana->childAt(x, y))
                return {x, y};
    return {};
}

} // namespace

// The public displays of a station with the operator's screen alone.
class PruebaPantallasUna : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 1);
        RegistrarVentanasCombate();
        RegistrarVentanasMarcador();
    }

    // What the program would open by itself stays closed: the extended
    // scoreboard of a round start or a reload, the next-bouts board of a
    // bracket board's hand-over.
    void programaNoAbre_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::newRow("Access") << QStringLiteral("Access");
    }
    void programaNoAbre()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Portatil estacion(prueba);
        frmcomcom* v = estacion.ventana;
        v->tablero().pantallas().Refrescar(-1);
        QCoreApplication::processEvents();
        QPointer<frmcomcom2> extendida = Abierta<frmcomcom2>(estacion, "frmcomcom2");
        QVERIFY(!extendida || !extendida->isVisible());
        QCOMPARE(v->Extended->BackColor(), kColorBotonApagado);

        ProximosCombates* proximos = ProximosCombatesPantalla();
        QVERIFY(proximos);
        AvisoProximos aviso;
        aviso.tipo = QStringLiteral("C");
        aviso.rojo = QStringLiteral("Kim Min-jun");
        aviso.azul = QStringLiteral("O'Neill Sean");
        proximos->Mostrar(aviso);
        QCoreApplication::processEvents();
        QPointer<frmproximos> tablero = Abierta<frmproximos>(estacion, "frmproximos");
        QVERIFY(!tablero || !tablero->isVisible());
    }

    // What the operator opens shows beside the scoreboard, never over it, not
    // maximised, without taking the keyboard; a round start then makes it copy
    // the bout again. A click on it gives it the keyboard and Esc closes it alone.
    void operadorAbre_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::newRow("Access") << QStringLiteral("Access");
    }
    void operadorAbre()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Portatil estacion(prueba);
        frmcomcom* v = estacion.ventana;
        QWidget* activa = QApplication::activeWindow();
        v->Extended->click();
        QCoreApplication::processEvents();
        QPointer<frmcomcom2> pantalla = Abierta<frmcomcom2>(estacion, "frmcomcom2");
        QVERIFY(pantalla && pantalla->isVisible());
        QVERIFY(!pantalla->isMaximized());
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(pantalla->frameGeometry()));
        QVERIFY(!pantalla->frameGeometry().intersects(estacion.Operador()));
        QVERIFY(pantalla->width() >= kAnchoMinimoPantalla);
        QCOMPARE(QApplication::activeWindow(), activa);

        v->CorregirCompetidor(1, QStringLiteral("Kim Min-jun"));
        v->tablero().pantallas().Refrescar(-1);
        QCOMPARE(pantalla->CompetidorRojo->text(), QStringLiteral("Kim Min-jun"));

        QTest::mouseClick(pantalla, Qt::LeftButton, {}, PuntoLibre(pantalla));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(pantalla.data()));
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
        estacion.Eliminar();
        QVERIFY(!pantalla);
        QVERIFY(estacion.ventana);
        QVERIFY(v->isVisible());
    }

    // A laptop's day: the main window fills the screen and the scoreboard
    // stands in it at its default size. The display the operator opens goes
    // over the scoreboard's picture column and out to the screen's edge, on no
    // command of the scoreboard, above the main window, with a border to move
    // and size it; it comes back where the operator left it.
    void porDefecto_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::newRow("Access") << QStringLiteral("Access");
    }
    void porDefecto()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Portatil estacion(prueba);
        const QRect pantalla = QGuiApplication::primaryScreen()->availableGeometry();
        estacion.principal.ventana.setGeometry(pantalla);
        estacion.ventana->close();
        estacion.Eliminar();
        estacion.base.Ejecutar(QStringLiteral("delete from maefrm"));
        frmcomcom* v = estacion.Abrir(); // at the size it opens with
        v->Extended->click();
        QCoreApplication::processEvents();
        QPointer<frmcomcom2> pantallaPublica = Abierta<frmcomcom2>(estacion, "frmcomcom2");
        QVERIFY(pantallaPublica && pantallaPublica->isVisible());
        QWidget* marco = MarcoDe(pantallaPublica);
        const QRect lugar = marco->frameGeometry();
        QVERIFY(pantalla.contains(lugar));
        QVERIFY(lugar.width() >= kAnchoMinimoPantalla && lugar.height() >= kAltoMinimoPantalla);
        QVERIFY(!(marco->windowFlags() & Qt::FramelessWindowHint));
        QCOMPARE(marco->windowHandle()->transientParent(), estacion.principal.ventana.windowHandle());
        // No command of the scoreboard under it; its picture may be.
        QVERIFY(lugar.intersects(estacion.Operador()));
        for (const QWidget* control : v->findChildren<QWidget*>()) {
            if (!control->isVisible() || control == v->ImagenRojo || control == v->ImagenAzul)
                continue;
            if (!qobject_cast<const QAbstractButton*>(control) && !qobject_cast<const QComboBox*>(control)
                && !qobject_cast<const QLineEdit*>(control)
                && control != v->ScoreRk && control != v->ScoreAk && control != v->Reloj)
                continue;
            const QRect enPantalla(control->mapToGlobal(QPoint(0, 0)), control->size());
            QVERIFY2(!lugar.intersects(enPantalla), qPrintable(control->objectName()));
        }
        QCOMPARE(v->Extended->BackColor(), kColorVerde);

        // Moved and closed, it comes back where it was left.
        marco->move(marco->pos() + QPoint(30, 20));
        const QRect movido = marco->geometry();
        marco->close();
        estacion.Eliminar();
        QVERIFY(!pantallaPublica);
        v->Extended->click();
        QCoreApplication::processEvents();
        pantallaPublica = Abierta<frmcomcom2>(estacion, "frmcomcom2");
        QVERIFY(pantallaPublica && pantallaPublica->isVisible());
        QCOMPARE(MarcoDe(pantallaPublica)->geometry(), movido);
    }

    // At its smallest size, which the operator's border cannot go below, the
    // extended scoreboard shows every judge's frame whole in one row under the
    // scores and counters, with nothing empty below it.
    void enteraEnSuMenorTamano_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::newRow("Access") << QStringLiteral("Access");
    }
    void enteraEnSuMenorTamano()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Portatil estacion(prueba);
        estacion.ventana->Extended->click();
        QCoreApplication::processEvents();
        QPointer<frmcomcom2> p = Abierta<frmcomcom2>(estacion, "frmcomcom2");
        QVERIFY(p && p->isVisible());
        MarcoDe(p)->resize(1, 1);
        QCoreApplication::processEvents();
        QCOMPARE(p->size(), QSize(kAnchoMinimoPantalla, kAltoMinimoPantalla));
        int abajo = 0;
        int jueces = 0;
        for (size_t i = 0; i < p->MarcoJuez.size(); ++i) {
            const Framej* juez = p->MarcoJuez[i];
            if (!juez->isVisible())
                continue;
            ++jueces;
            const QRect lugar = juez->geometry();
            QVERIFY2(p->rect().contains(lugar), qPrintable(QStringLiteral("judge %1").arg(i + 1)));
            for (size_t otro = 0; otro < i; ++otro)
                QVERIFY(!p->MarcoJuez[otro]->isVisible() || !lugar.intersects(p->MarcoJuez[otro]->geometry()));
            for (const QWidget* cifra : {static_cast<QWidget*>(p->ScoreAk), static_cast<QWidget*>(p->ScoreRk),
                                         static_cast<QWidget*>(p->SumPtoAzu), static_cast<QWidget*>(p->SumPtoRoj),
                                         static_cast<QWidget*>(p->SumAdvAzu), static_cast<QWidget*>(p->SumAdvRoj)})
                QVERIFY2(!lugar.intersects(cifra->geometry()), qPrintable(cifra->objectName()));
            abajo = qMax(abajo, lugar.bottom());
        }
        QVERIFY(jueces >= 3);
        QVERIFY2(p->height() - 1 - abajo <= p->height() / 15, qPrintable(QString::number(abajo)));
    }

    // The display the operator opened names each round as it starts: a
    // tie-break round by its number, the last one as golden point when the
    // area says so.
    void rondaDeDesempate_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("desempates");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<QString>("numero");
        QTest::newRow("first of two tie-break rounds")
            << QStringLiteral("Access") << 2 << QStringLiteral("ronda") << QStringLiteral(" 1");
        QTest::newRow("golden point") << QStringLiteral("Access") << 1 << QStringLiteral("puntodeoro") << QString();
    }
    void rondaDeDesempate()
    {
        QFETCH(int, desempates);
        QFETCH(QString, clave);
        QFETCH(QString, numero);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Portatil estacion(prueba);
        estacion.base.Ejecutar(QStringLiteral("update maeare set arenj1 = 'A', arenj2 = 'B', arenj3 = 'C', "
                                              "areju1 = '1', areju2 = '2', areju3 = '3', arekjl = 3, arernd = 1, "
                                              "arerde = ?, arefpo = 1, aremind = 0, aresegd = 0, aremin = 2, "
                                              "areseg = 0, areipe = 0"),
                               {desempates});
        estacion.ventana->close();
        estacion.Eliminar();
        frmcomcom* v = estacion.Abrir();
        v->Extended->click();
        QCoreApplication::processEvents();
        QPointer<frmcomcom2> pantalla = Abierta<frmcomcom2>(estacion, "frmcomcom2");
        QVERIFY(pantalla && pantalla->isVisible());
        const QString ronda = estacion.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("ronda"));
        v->Boton[0]->click();
        QTRY_COMPARE(pantalla->Ronda->text(), ronda + QStringLiteral(" 1"));
        const EstadoLucha& e = v->tablero().estado();
        QVERIFY(e.RoundEnCurso());
        v->Boton[0]->click(); // no points: a tie, and the tie-break round is taken
        QVERIFY(!e.RoundEnCurso());
        v->Boton[0]->click();
        QVERIFY(e.RoundEnCurso());
        QCOMPARE(e.KontEmpate, qint16(1));
        QTRY_COMPARE(pantalla->Ronda->text(),
                     estacion.textos.TraerTexto(QStringLiteral("Generic"), clave) + numero);
        QVERIFY(pantalla->isVisible());
    }

    // An operator's window that fills the screen and has no part a display
    // may cover leaves no room: the display does not open, the operator is
    // told, Extended stays off.
    void sinLugar_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::newRow("Access") << QStringLiteral("Access");
    }
    void sinLugar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Portatil estacion(prueba);
        estacion.principal.ventana.resize(QGuiApplication::primaryScreen()->availableGeometry().size());
        MarcoDe(estacion.ventana)->showMaximized();
        QMdiSubWindow* otra = estacion.principal.area->addSubWindow(new QWidget);
        otra->showMaximized();
        estacion.principal.area->setActiveSubWindow(otra);
        QCoreApplication::processEvents();
        frmcomcom* v = estacion.ventana;
        v->Extended->click();
        QCoreApplication::processEvents();
        QPointer<frmcomcom2> pantalla = Abierta<frmcomcom2>(estacion, "frmcomcom2");
        QVERIFY(!pantalla || !pantalla->isVisible());
        QCOMPARE(estacion.mensajero.mostrados.size(), 1);
        QCOMPARE(estacion.mensajero.mostrados.first().texto,
                 estacion.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("PantallaSinLugar")));
        QCOMPARE(v->Extended->BackColor(), kColorBotonApagado);
    }

    // A right press on TV or "Extended" opens the display popup alone: the
    // scoreboard's own popup does not follow it once that one closes.
    void menuDeLosBotones_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("boton");
        QTest::newRow("TV") << QStringLiteral("Access") << QStringLiteral("Tv");
        QTest::newRow("Extended") << QStringLiteral("Access") << QStringLiteral("Extended");
    }
    void menuDeLosBotones()
    {
        QFETCH(QString, boton);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Portatil estacion(prueba);
        frmcomcom* v = estacion.ventana;
        QWidget* pulsado = boton == QLatin1String("Tv") ? static_cast<QWidget*>(v->Tv) : v->Extended;
        QWidget* ventana = pulsado->window();
        // Through the window system, as the mouse does: the right press brings the context menu event.
        QTest::mouseClick(ventana->windowHandle(), Qt::RightButton, {},
                          pulsado->mapTo(ventana, pulsado->rect().center()));
        QCOMPARE(estacion.principal.menus, QStringList{QStringLiteral("zpopPex")});
        estacion.Eliminar();
    }

    // The scoreboard's own popup opens on a right press on its bare
    // background only: the clock, the scores, the counters and the judges'
    // points keep theirs.
    void menuDeLaVentana_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("menus");
        const QString m = QStringLiteral("Access");
        QTest::newRow("bare window") << m << QString() << QStringList{QStringLiteral("zpopRfo")};
        QTest::newRow("clock") << m << QStringLiteral("Reloj") << QStringList();
        QTest::newRow("score") << m << QStringLiteral("ScoreRk") << QStringList();
        QTest::newRow("counter") << m << QStringLiteral("SumPtoRoj") << QStringList();
        QTest::newRow("judge's points") << m << QStringLiteral("R1p") << QStringList();
    }
    void menuDeLaVentana()
    {
        QFETCH(QString, control);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Portatil estacion(prueba);
        frmcomcom* v = estacion.ventana;
        QWidget* pulsado = control.isEmpty() ? static_cast<QWidget*>(v) : v->findChild<QWidget*>(control);
        QVERIFY(pulsado && pulsado->isVisible());
        const QPoint punto = control.isEmpty() ? PuntoLibre(v) : pulsado->rect().center();
        QWidget* ventana = pulsado->window();
        // Through the window system, as the mouse does: the right press brings the context menu event.
        QTest::mouseClick(ventana->windowHandle(), Qt::RightButton, {}, pulsado->mapTo(ventana, punto));
        QTEST(estacion.principal.menus, "menus");
        estacion.Eliminar();
    }

    // The display popup opens on the right press on every display; on the left
    // press only on the extended scoreboard.
    void menus_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("pantalla");
        QTest::addColumn<bool>("izquierdo");
        QTest::newRow("extended scoreboard") << QStringLiteral("Access") << QStringLiteral("frmcomcom2") << true;
        QTest::newRow("team board") << QStringLiteral("Access") << QStringLiteral("frmcomcom3") << false;
        QTest::newRow("next bouts") << QStringLiteral("Access") << QStringLiteral("frmproximos") << false;
    }
    void menus()
    {
        QFETCH(QString, pantalla);
        QFETCH(bool, izquierdo);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Portatil estacion(prueba);
        PantallasVentanaLucha& p = estacion.ventana->pantallas();
        p.anfitrion().Mostrar(pantalla);
        QCoreApplication::processEvents();
        QWidget* ventana = p.anfitrion().Cargada(pantalla);
        QVERIFY(ventana && ventana->isVisible());
        const QPoint libre = PuntoLibre(ventana);
        // Through the window system, as the mouse does: the right press brings the context menu event.
        QTest::mouseClick(ventana->windowHandle(), Qt::LeftButton, {}, libre);
        QCOMPARE(estacion.principal.menus.size(), izquierdo ? 1 : 0);
        QTest::mouseClick(ventana->windowHandle(), Qt::RightButton, {}, libre);
        QCOMPARE(estacion.principal.menus.size(), izquierdo ? 2 : 1);
        QCOMPARE(estacion.principal.menus.last(), QStringLiteral("zpopPex"));
        ventana->close();
        estacion.Eliminar();
    }
};

int main(int argc, char** argv)
{
    return EjecutarConUnaPantalla<PruebaPantallasUna>(argc, argv, __FILE__);
}

#include "tst_pantallas_una.moc"
