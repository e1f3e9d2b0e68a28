#include "apoyo/PrincipalDePrueba.h"
#include "apoyo_Tablero.h"
#include "apoyo_MarcadorDePrueba.h"
#include "brackets/LlaveAbierta.h"
#include "brackets/frmllave.h"
#include "common/Carpetas.h"
#include "common/ParametrosUsuario.h"
#include "ui/BotonColor.h"
#include "ui/Framej.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

void Llave(Llaves& l, int competidores)
{
    LlaveDeCompetidores(l, competidores);
}

frmllave* Abrir(Llaves& l, MarcadorDePrueba& marcador)
{
    marcador.llave = 4;
    marcador.grupo = 1;
    frmllave* tablero = frmllave::Abrir(l.entorno, marcador, QStringLiteral("C"), QStringLiteral("C"));
    QCoreApplication::processEvents();
    return tablero;
}

// The board of a bracket of that many competitors, at that size, once it has
// read its bracket and laid itself out.
frmllave* AbrirConLlave(Llaves& l, MarcadorDePrueba& marcador, int competidores, const QSize& tamano)
{
    TablasTablero(l);
    Categoria(l);
    Llave(l, competidores);
    frmllave* tablero = Abrir(l, marcador);
    tablero->resize(tamano);
    QTest::qWaitFor([&] { return tablero->Comp->text() == QString::number(competidores); });
    QCoreApplication::processEvents();
    return tablero;
}

} // namespace

// The bracket board window.
class PruebaFrmllave : public QObject {
    Q_OBJECT

private slots:
    // Opening takes the bracket of the scoreboard, marks the board open and
    // closes the next-bouts display; a click on the empty place of a complete
    // pair hands the bout over and closes the board, which leaves the mark
    // "Viene de llave".
    void enviar_data() { AgregarMotores(); }
    void enviar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        TablasTablero(l);
        Llave(l, 4);
        Categoria(l);
        QPointer<QWidget> proximos = new QWidget;
        proximos->setObjectName(QStringLiteral("frmproximos"));
        proximos->setAttribute(Qt::WA_DeleteOnClose);
        proximos->show();
        MarcadorDePrueba marcador;
        QPointer<frmllave> tablero = Abrir(l, marcador);
        QVERIFY(tablero);
        QTRY_VERIFY(!proximos);
        QVERIFY(LlaveAbierta());
        QCOMPARE(marcador.cancelar, qint16(-1));
        QCOMPARE(tablero->Competencia->text(), QStringLiteral("INFANTIL"));
        QTRY_COMPARE(tablero->Col[3][1]->text(), QStringLiteral("COMPETIDOR NUMERO 02"));
        QVERIFY(!tablero->Col[2][0]->isVisible());
        QVERIFY(tablero->InpFra->isHidden());

        QTest::mouseClick(tablero->Col[4][1], Qt::LeftButton);
        QTRY_VERIFY(!tablero);
        QCOMPARE(marcador.rojo, QStringLiteral("COMPETIDOR NUMERO 03"));
        QCOMPARE(marcador.azul, QStringLiteral("COMPETIDOR NUMERO 04"));
        QCOMPARE(marcador.instancia, qint16(4));
        QCOMPARE(marcador.cancelar, qint16(0));
        QCOMPARE(marcador.txtCat, QStringLiteral("  4-INFANTIL"));
        QVERIFY(!LlaveAbierta());
        QCOMPARE(LeerParametroUsuario(l.base, 2, QStringLiteral("Viene de llave"), 0).toInt(), 1);
    }

    // A scoreboard closed while its board is open gets nothing: the click
    // beeps and the board stays. The exit closes with the bout taken, Esc
    // without; both leave the mark.
    void sinMarcadorYCierres_data() { AgregarMotores(); }
    void sinMarcadorYCierres()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        TablasTablero(l);
        Llave(l, 2);
        auto* marcador = new MarcadorDePrueba;
        QPointer<frmllave> tablero = Abrir(l, *marcador);
        QTRY_COMPARE(tablero->Col[4][0]->text(), QStringLiteral("COMPETIDOR NUMERO 01"));
        // No category: the board asks for the competition's name.
        QVERIFY(tablero->InpFra->isVisible());
        delete marcador;
        QTest::mouseClick(tablero->ColFin, Qt::LeftButton);
        QVERIFY(tablero);
        QCOMPARE(LeerParametroUsuario(l.base, 2, QStringLiteral("Viene de llave"), 0).toInt(), 0);
        QTest::keyClick(tablero, Qt::Key_Escape);
        QTRY_VERIFY(!tablero);
        QCOMPARE(LeerParametroUsuario(l.base, 2, QStringLiteral("Viene de llave"), 0).toInt(), 1);

        GrabarParametroUsuario(l.base, 2, QStringLiteral("Viene de llave"), 0);
        MarcadorDePrueba otro;
        tablero = Abrir(l, otro);
        QTest::mouseClick(tablero->CmdSalir, Qt::LeftButton);
        QTRY_VERIFY(!tablero);
        QCOMPARE(otro.cancelar, qint16(0));
        QCOMPARE(LeerParametroUsuario(l.base, 2, QStringLiteral("Viene de llave"), 0).toInt(), 1);
    }

    // "Imprimir" shows the bracket sheet of the board modal over it, titled as the board.
    void imprimir_data() { AgregarMotores(); }
    void imprimir()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        TablasTablero(l);
        Llave(l, 4);
        Categoria(l);
        QTemporaryDir programa;
        qputenv("ZEPLAR_HOME", programa.path().toUtf8());
        QVERIFY(QDir().mkpath(RutaPrograma(QStringLiteral("Reportes"))));
        QVERIFY(QFile::copy(QFINDTESTDATA("../../data/Reportes/llavex4.json"),
                            RutaPrograma(QStringLiteral("Reportes/llavex4.json"))));
        MarcadorDePrueba marcador;
        QPointer<frmllave> tablero = Abrir(l, marcador);
        QTRY_COMPARE(tablero->Col[3][1]->text(), QStringLiteral("COMPETIDOR NUMERO 02"));
        QVERIFY(tablero->CmdPrint->isEnabled());
        QString nombre, titulo;
        QTimer::singleShot(0, [&] {
            auto* vista = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            QVERIFY(vista);
            nombre = vista->objectName();
            titulo = vista->windowTitle();
            vista->close();
        });
        QTest::mouseClick(tablero->CmdPrint, Qt::LeftButton);
        QCOMPARE(nombre, QStringLiteral("frmcomllax16rpt"));
        QCOMPARE(titulo, tablero->windowTitle());
        QVERIFY(tablero);
        QVERIFY(l.mensajero.mostrados.isEmpty());
        tablero->Cerrar();
        qunsetenv("ZEPLAR_HOME");
    }

    // Under the main window the board opens with its frame inside the client
    // area, title bar included: the area never scrolls to show its lower rows
    // or its commands, and a board restored after maximising fits again. A
    // board with room to spare shows its places larger than the station's,
    // the whole bracket without scrolling.
    void dentroDelArea_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QSize>("principal");
        QTest::addColumn<bool>("ampliada");
        QTest::addRow("1366x768") << QStringLiteral("Access") << QSize(1366, 768) << false;
        QTest::addRow("1920x1080") << QStringLiteral("Access") << QSize(1920, 1080) << true;
    }
    void dentroDelArea()
    {
        QFETCH(QSize, principal);
        QFETCH(bool, ampliada);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        TablasTablero(l);
        Categoria(l);
        Llave(l, 32);
        PrincipalDePrueba ventanaPrincipal;
        ventanaPrincipal.ventana.resize(principal);
        QMdiArea* area = ventanaPrincipal.area;
        // As the program's: the area scrolls to a child window outside it.
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        QCoreApplication::processEvents();
        l.contexto.principal = &ventanaPrincipal;
        MarcadorDePrueba marcador;
        QPointer<frmllave> tablero = Abrir(l, marcador);
        QTRY_COMPARE(tablero->Comp->text(), QStringLiteral("32"));
        auto* marco = qobject_cast<QMdiSubWindow*>(tablero->parentWidget());
        QVERIFY(marco);
        for (int vez = 0; vez < 2; ++vez) {
            QCoreApplication::processEvents();
            const QRect visible = area->viewport()->rect();
            QTRY_VERIFY2(visible.contains(marco->geometry()), qPrintable(QStringLiteral("%1 in %2").arg(
                QDebug::toString(marco->geometry()), QDebug::toString(visible))));
            QVERIFY(!area->verticalScrollBar()->isVisible());
            QVERIFY(!area->horizontalScrollBar()->isVisible());
            for (const QWidget* boton : {static_cast<QWidget*>(tablero->CmdSalir), static_cast<QWidget*>(tablero->Extended)})
                QVERIFY2(visible.contains(QRect(boton->mapTo(area->viewport(), QPoint(0, 0)), boton->size())),
                         qPrintable(boton->objectName()));
            if (ampliada) {
                QTRY_VERIFY(!tablero->Desplazamiento->verticalScrollBar()->isVisible());
                QVERIFY(!tablero->Desplazamiento->horizontalScrollBar()->isVisible());
                QVERIFY(tablero->Col[0][0]->width() > TwipsAPixeles(3000));
            }
            marco->showMaximized();
            QCoreApplication::processEvents();
            marco->showNormal();
        }
        tablero->Cerrar();
        QTRY_VERIFY(!tablero);
        l.contexto.principal = nullptr;
    }

    // A window too narrow for the heading scrolls to every command: none lies
    // beyond the scrolled area or over the heading's fields.
    void comandosAlAlcance_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("competidores");
        QTest::addColumn<QSize>("tamano");
        QTest::addRow("8 in 800") << QStringLiteral("Access") << 8 << QSize(800, 650);
        QTest::addRow("32 in 800") << QStringLiteral("Access") << 32 << QSize(800, 650);
        QTest::addRow("32 in 1000") << QStringLiteral("Access") << 32 << QSize(1000, 500);
    }
    void comandosAlAlcance()
    {
        QFETCH(int, competidores);
        QFETCH(QSize, tamano);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        MarcadorDePrueba marcador;
        QPointer<frmllave> tablero = AbrirConLlave(l, marcador, competidores, tamano);
        QCOMPARE(tablero->Comp->text(), QString::number(competidores));
        const QWidget* contenido = tablero->Desplazamiento->widget();
        const int campos = std::max(tablero->Competencia->geometry().right(), tablero->Bas->geometry().right());
        for (const QWidget* boton : {static_cast<QWidget*>(tablero->CmdAgregar), static_cast<QWidget*>(tablero->CmdPrint),
                                     static_cast<QWidget*>(tablero->CmdImportar), static_cast<QWidget*>(tablero->CmdSalir),
                                     static_cast<QWidget*>(tablero->Extended)}) {
            const QRect enContenido(boton->mapTo(contenido, QPoint(0, 0)), boton->size());
            QVERIFY2(contenido->rect().contains(enContenido) && enContenido.left() > campos,
                     qPrintable(boton->objectName()));
        }
        tablero->close();
        QTRY_VERIFY(!tablero);
    }

    // Screenshots of the board for sizes 2 to 32, into the build folder.
    void capturas_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("competidores");
        QTest::addColumn<QSize>("tamano");
        for (int competidores : {2, 3, 5, 8, 12, 16, 24, 32})
            QTest::addRow("%d", competidores) << QStringLiteral("Access") << competidores << QSize(1300, 680);
        QTest::addRow("32 narrow") << QStringLiteral("Access") << 32 << QSize(1250, 650);
        QTest::addRow("32 wide") << QStringLiteral("Access") << 32 << QSize(1860, 980);
    }
    void capturas()
    {
        QFETCH(int, competidores);
        QFETCH(QSize, tamano);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        MarcadorDePrueba marcador;
        QPointer<frmllave> tablero = AbrirConLlave(l, marcador, competidores, tamano);
        QCOMPARE(tablero->Comp->text(), QString::number(competidores));
        // A board wider than its window scrolls, but its buttons stand where it opens.
        const int visible = tablero->Desplazamiento->viewport()->width();
        for (const QWidget* boton : {static_cast<QWidget*>(tablero->CmdSalir), static_cast<QWidget*>(tablero->Extended)})
            QVERIFY2(boton->geometry().right() < visible
                         && boton->geometry().left() > tablero->Competencia->geometry().right(),
                     qPrintable(boton->objectName()));
        // The podium shows without scrolling sideways: under the winner's place when narrow.
        QWidget* vista = tablero->Desplazamiento->viewport();
        for (const QWidget* puesto : {tablero->Primero, tablero->Segundo, tablero->Tercero, tablero->Cuarto}) {
            const QRect enVista(puesto->mapTo(vista, QPoint(0, 0)), puesto->size());
            QVERIFY2(enVista.left() >= 0 && enVista.right() < vista->width(), qPrintable(puesto->objectName()));
        }
        const QString archivo = QDir(QCoreApplication::applicationDirPath())
                                    .filePath(QStringLiteral("bracket-board-%1-%2.png").arg(competidores).arg(tamano.width()));
        QVERIFY(tablero->grab().save(archivo));
        tablero->close();
        QTRY_VERIFY(!tablero);
    }
};

QTEST_MAIN(PruebaFrmllave)
#include "tst_frmllave.moc"
