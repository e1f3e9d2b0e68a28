#include "../brackets/apoyo_MarcadorDePrueba.h"
#include "../brackets/apoyo_Tablero.h"
#include "apoyo/DosPantallas.h"
#include "apoyo/PrincipalDePrueba.h"
#include "brackets/LugaresTablero.h"
#include "brackets/RegistroLlaves.h"
#include "brackets/frmllave.h"
#include "brackets/frmllave2.h"
#include "ui/BotonColor.h"

#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// A laptop's station: the main window fills the screen and holds the bracket
// board of a bracket of that many competitors at the size it opens with.
struct Portatil {
    Portatil(BaseDePrueba& prueba, int competidores) : l(prueba)
    {
        principal.ventana.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        l.contexto.principal = &principal;
        TablasTablero(l);
        Categoria(l);
        LlaveDeCompetidores(l, competidores);
        marcador.llave = 4;
        marcador.grupo = 1;
        tablero = frmllave::Abrir(l.entorno, marcador, QStringLiteral("C"), QStringLiteral("C"));
        QCoreApplication::processEvents();
    }
    ~Portatil()
    {
        if (tablero)
            tablero->Cerrar();
        for (QWidget* otra : QApplication::topLevelWidgets())
            if (otra != &principal.ventana)
                otra->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        l.contexto.principal = nullptr;
    }
    frmllave2* Extendido()
    {
        return qobject_cast<frmllave2*>(l.contexto.registro.Abierta(ClaseDePantalla(QStringLiteral("frmllave2"))));
    }
    // The part of the screen the board shows in.
    QRect Operador() const
    {
        const QWidget* marco = MarcoDe(tablero);
        return QRect(marco->mapToGlobal(QPoint(0, 0)), marco->size());
    }

    PrincipalDePrueba principal;
    Llaves l;
    MarcadorDePrueba marcador;
    QPointer<frmllave> tablero;
};

// Window behaviour: one engine is enough.
void SoloAccess()
{
    QTest::addColumn<QString>("motor");
    QTest::newRow("Access") << QStringLiteral("Access");
}

} // namespace

// The bracket board's public copy on a station with the operator's screen alone.
class PruebaPantallaLlaveUna : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 1);
        RegistrarVentanasLlaves();
    }

    // At the board's default size the public board the operator opens goes
    // where no place or other control of the board stands, above the main
    // window, with a border to move and size it, without taking the keyboard;
    // a click on the board leaves it up; it comes back where the operator
    // left it; Esc on it closes it alone.
    void porDefecto_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("competidores");
        QTest::newRow("4 competitors") << QStringLiteral("Access") << 4;
        QTest::newRow("16 competitors") << QStringLiteral("Access") << 16;
        QTest::newRow("32 competitors") << QStringLiteral("Access") << 32;
    }
    void porDefecto()
    {
        QFETCH(int, competidores);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Portatil estacion(prueba, competidores);
        frmllave* t = estacion.tablero;
        QVERIFY(t);
        QWidget* activa = QApplication::activeWindow();
        t->Extended->click();
        QPointer<frmllave2> extendido = estacion.Extendido();
        QVERIFY(extendido && extendido->isVisible());
        QVERIFY(estacion.l.mensajero.mostrados.isEmpty());
        QTRY_COMPARE(t->Extended->BackColor(), ColorBgr(0x00FF00));
        QCOMPARE(QApplication::activeWindow(), activa);
        QWidget* marco = MarcoDe(extendido);
        const QRect lugar = marco->frameGeometry();
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(lugar));
        QVERIFY(lugar.width() >= extendido->TamanoMinimo().width()
                && lugar.height() >= extendido->TamanoMinimo().height());
        QVERIFY(lugar.intersects(estacion.Operador()));
        QVERIFY(!(marco->windowFlags() & Qt::FramelessWindowHint));
        QCOMPARE(marco->windowHandle()->transientParent(), estacion.principal.ventana.windowHandle());
        for (const QWidget* control : t->findChildren<QWidget*>()) {
            if (!control->isVisible() || (!qobject_cast<const QAbstractButton*>(control)
                                          && !qobject_cast<const QLineEdit*>(control)))
                continue;
            const QRect enPantalla(control->mapToGlobal(QPoint(0, 0)), control->size());
            QVERIFY2(!lugar.intersects(enPantalla), qPrintable(control->objectName()));
        }

        // A click on a competitor's place of the board leaves it up.
        BotonColor* competidor = nullptr;
        for (qint16 columna = 1; !competidor && columna <= 5; ++columna)
            if (BotonColor* lugar0 = t->BotonLugar(columna, 0); lugar0 && !lugar0->text().isEmpty())
                competidor = lugar0;
        QVERIFY(competidor);
        QTest::mouseClick(competidor, Qt::LeftButton);
        QCoreApplication::processEvents();
        QVERIFY(extendido && extendido->isVisible());

        // Moved and closed by Esc, it comes back where it was left.
        marco->move(marco->pos() + QPoint(-30, -20));
        const QRect movido = marco->geometry();
        QTest::mouseClick(extendido, Qt::LeftButton, {}, QPoint(2, 2));
        QTRY_COMPARE(QApplication::activeWindow(), marco);
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
        QTRY_VERIFY(!extendido);
        QVERIFY(t && t->isVisible());
        t->Extended->click();
        extendido = estacion.Extendido();
        QVERIFY(extendido && extendido->isVisible());
        QCOMPARE(MarcoDe(extendido)->geometry(), movido);
    }

    // The public board's smallest size follows the station's places: with
    // places twice as wide, a board of 32 at its default size leaves no part
    // that holds it, nor does the screen beside the board: the operator is
    // told, nothing opens and Extended keeps its colour.
    void sinLugar_data() { SoloAccess(); }
    void sinLugar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Portatil estacion(prueba, 32);
        estacion.l.base.Ejecutar(QStringLiteral("UPDATE maeparusu SET paranc = 6000"));
        frmllave* t = estacion.tablero;
        QVERIFY(t);
        const ColorBgr color = t->Extended->BackColor();
        t->Extended->click();
        QCoreApplication::processEvents();
        const QPointer<frmllave2> extendido = estacion.Extendido();
        QVERIFY(!extendido || !extendido->isVisible());
        QCOMPARE(estacion.l.mensajero.mostrados.size(), 1);
        QCOMPARE(estacion.l.mensajero.mostrados.first().texto,
                 estacion.l.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("PantallaSinLugar")));
        QCOMPARE(t->Extended->BackColor(), color);
    }
};

int main(int argc, char** argv)
{
    return EjecutarConUnaPantalla<PruebaPantallaLlaveUna>(argc, argv, __FILE__);
}

#include "tst_pantalla_llave_una.moc"
