#include "apoyo/PrincipalDePrueba.h"
#include "apoyo_MarcadorDePrueba.h"
#include "apoyo_Promedios.h"
#include "brackets/ProximosCombates.h"
#include "brackets/LlaveAbierta.h"
#include "brackets/frmllaveprom.h"
#include "common/Carpetas.h"
#include "common/ParametrosUsuario.h"
#include "ui/Framej.h"
#include "ui/Grilla.h"

#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtPrintSupport/QPrintPreviewDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// The forms scoreboard as the list sees it: it keeps what the list sends.
class FormasDePrueba : public MarcadorDePrueba {
public:
    FormasDePrueba()
    {
        tipo = QStringLiteral("F");
        llave = 7;
        grupo = 1;
        rojo.clear();
        azul.clear();
    }
    qint16 Instancia() const override { return instancia; }
    void PonerInstancia(qint16 valor) override { instancia = valor; }
    QString TxtCat() const override { return txtcat; }
    void PonerTxtCat(const QString& texto) override { txtcat = texto; }

    qint16 instancia = 0;
    QString txtcat;
};

class ProximosDePrueba : public ProximosCombates {
public:
    void Mostrar(const AvisoProximos& aviso) override { avisos.append(aviso); }
    QList<AvisoProximos> avisos;
};

ProximosDePrueba& Proximos()
{
    static ProximosDePrueba proximos;
    return proximos;
}

// Bracket 7 of the forms category "FORMAS INFANTILES" with competitors A to G.
void SieteCompetidores(Promedios& p)
{
    p.base.Ejecutar(QStringLiteral("insert into maecdf (cdfcod, cdfgrp, cdfsum, cdfnom) values (7, 1, 7, ?)"),
                    {QStringLiteral("FORMAS INFANTILES")});
    for (int i = 0; i < 7; ++i)
        p.AgregarFila(QStringLiteral("F"), 7, QString(QChar(u'A' + i)), i + 1);
}

void Marcar(frmllaveprom& lista, int fila)
{
    lista.grilla->item(fila - 1, ListaPromedios::kMarca)->setCheckState(Qt::Checked);
}

QString Parametro(Promedios& p, const char* clave)
{
    return LeerParametroUsuario(p.base, p.sesion.UsuarioActual, QLatin1String(clave), QString()).toString();
}

} // namespace

class PruebaFrmllaveprom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
        RegistrarProximosCombates([] { return &Proximos(); });
        qputenv("ZEPLAR_HOME", programa_.path().toUtf8());
        QVERIFY(QDir().mkpath(RutaPrograma(QStringLiteral("Reportes"))));
        QVERIFY(QFile::copy(QFINDTESTDATA("../../data/Reportes/promedios.json"),
                            RutaPrograma(QStringLiteral("Reportes/promedios.json"))));
    }

    // Ticks on rows 3 and 5 of 7, after a ranking: the scoreboard gets red and
    // blue, stage 1, the bracket and its category text; the display the pair
    // after them; the list closes, saved in its ranked order, and tells the
    // scoreboard it handed a bout over.
    void enviarPar_data() { AgregarMotores(); }
    void enviarPar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Promedios p(prueba, 3);
        p.sesion.parametros.AvisoCompetidoresActivo = 1;
        SieteCompetidores(p);
        p.Actuacion(QStringLiteral("G"), {9, 9, 9}, QStringLiteral("F"), {8, 8, 8});
        FormasDePrueba formas;
        frmllaveprom* lista = frmllaveprom::Abrir(p.entorno, formas);
        QVERIFY(lista);
        QVERIFY(LlaveAbierta());
        QCOMPARE(formas.cancelar, qint16(-1));
        QCOMPARE(lista->lista().Cantidad(), 7);
        QVERIFY(lista->grilla->isColumnHidden(ListaPromedios::kJuez1 + 3));
        QCOMPARE(lista->grilla->TextMatrix(7, ListaPromedios::kPromedio), QStringLiteral("9,00"));

        lista->Resultados();
        QCOMPARE(lista->grilla->TextMatrix(1, ListaPromedios::kNombre), QStringLiteral("G"));
        QCOMPARE(lista->grilla->TextMatrix(2, ListaPromedios::kNombre), QStringLiteral("F"));
        Marcar(*lista, 3);
        Marcar(*lista, 5);
        Proximos().avisos.clear();
        QPointer<frmllaveprom> abierta(lista);
        lista->Competir();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(abierta.isNull());
        QVERIFY(!LlaveAbierta());
        QCOMPARE(formas.rojo, QStringLiteral("A"));
        QCOMPARE(formas.azul, QStringLiteral("C"));
        QCOMPARE(formas.instancia, qint16(1));
        QCOMPARE(formas.llave, qint16(7));
        QCOMPARE(formas.txtcat, QStringLiteral("  7-FORMAS INFANTILES"));
        QCOMPARE(formas.cancelar, qint16(0));
        // The forms scoreboard that opened the list takes the bout, in front.
        QCOMPARE(formas.vueltas, 1);
        QCOMPARE(Parametro(p, "Ultima llave ingresada en formas"), QStringLiteral("7"));
        QCOMPARE(Parametro(p, "Viene de llave"), QStringLiteral("1"));
        QCOMPARE(Proximos().avisos.size(), 1);
        QCOMPARE(Proximos().avisos.at(0).rojoSiguiente, QStringLiteral("D"));
        QCOMPARE(Proximos().avisos.at(0).azulSiguiente, QStringLiteral("E"));
        QCOMPARE(Proximos().avisos.at(0).categoria, QStringLiteral("FORMAS INFANTILES"));
        QCOMPARE(p.Filas(QStringLiteral("select dllnom from movdll order by dllord")),
                 QStringList({"G", "F", "A", "B", "C", "D", "E"}));
    }

    // Refusals: no tick or three, a ticked row without a name, a scoreboard
    // that keeps its bout under way, a closed scoreboard; the list stays open
    // as it was and nothing is sent.
    void rechazos_data() { AgregarMotores(); }
    void rechazos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Promedios p(prueba, 5);
        SieteCompetidores(p);
        auto* formas = new FormasDePrueba;
        frmllaveprom* lista = frmllaveprom::Abrir(p.entorno, *formas);
        QVERIFY(!lista->grilla->isColumnHidden(ListaPromedios::kJuez1 + 4));
        lista->Competir();
        QCOMPARE(p.mensajero.mostrados.size(), 1);
        QCOMPARE(p.mensajero.mostrados.at(0).texto, p.textos.TraerTexto("Generic", "CantidadErronea"));
        Marcar(*lista, 1);
        formas->permite = false;
        const bool editada = lista->lista().editada;
        lista->Competir();
        QCOMPARE(formas->pedidos, 1);
        QVERIFY(formas->rojo.isEmpty());
        QCOMPARE(formas->cancelar, qint16(-1));
        QCOMPARE(p.mensajero.mostrados.size(), 1);
        QVERIFY(lista->isVisible());
        QCOMPARE(lista->grilla->item(0, ListaPromedios::kMarca)->checkState(), Qt::Checked);
        QCOMPARE(lista->lista().editada, editada);
        QVERIFY(Parametro(p, "Ultima llave ingresada en formas").isEmpty());
        delete formas;
        lista->Competir();
        QCOMPARE(p.mensajero.mostrados.size(), 2);
        QCOMPARE(p.mensajero.mostrados.at(1).texto, p.textos.TraerTexto("Generic", "MarcadorFormasCerrado"));
        QVERIFY(lista->isVisible());
        QVERIFY(lista->close());
        QCOMPARE(Parametro(p, "Viene de llave"), QStringLiteral("1"));
    }

    // A bracket number without a category: the new-list frame asks for the
    // name, which the entry dialogs then read; an empty list closes with
    // the scoreboard's Cancelar set.
    void listaNueva_data() { AgregarMotores(); }
    void listaNueva()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Promedios p(prueba, 3);
        FormasDePrueba formas;
        frmllaveprom* lista = frmllaveprom::Abrir(p.entorno, formas);
        lista->activateWindow();
        QTRY_VERIFY(lista->InpFra->isVisible());
        QCOMPARE(lista->lista().Cantidad(), 0);
        lista->AceptarNombre();
        QVERIFY(lista->InpFra->isVisible());
        lista->InpTxtCaja->setText(QStringLiteral("FORMAS LIBRES"));
        lista->AceptarNombre();
        QVERIFY(!lista->InpFra->isVisible());
        QCOMPARE(lista->Competencia(), QStringLiteral("FORMAS LIBRES"));
        formas.cancelar = 0;
        lista->close();
        QCOMPARE(formas.cancelar, qint16(-1));
    }

    // A typed score and a move are saved at closing into the latest record;
    // the Delete key removes a competitor's row at once.
    void edicion_data() { AgregarMotores(); }
    void edicion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Promedios p(prueba, 3);
        SieteCompetidores(p);
        const qint32 vieja = p.Actuacion(QStringLiteral("B"), {1, 1, 1}, QStringLiteral("A"), {1, 1, 1});
        const qint32 nueva = p.Actuacion(QStringLiteral("A"), {6, 6, 6}, QStringLiteral("X"), {});
        FormasDePrueba formas;
        frmllaveprom* lista = frmllaveprom::Abrir(p.entorno, formas);
        lista->grilla->item(0, ListaPromedios::kJuez1)->setText(QStringLiteral("9.1"));
        QTRY_COMPARE(lista->grilla->TextMatrix(1, ListaPromedios::kJuez1), QStringLiteral("9,10"));
        QCOMPARE(lista->grilla->TextMatrix(1, ListaPromedios::kPromedio), QStringLiteral("7,03"));
        lista->grilla->setCurrentCell(6, ListaPromedios::kNombre);
        p.mensajero.respuestas = {Respuesta::Si};
        lista->EliminarFilaActual();
        QCOMPARE(p.Contar(QStringLiteral("movdll")), 6);
        lista->MoverFila(0, 1);

        // "Imprimir" shows the printed ranking modal over the list, titled as the list.
        QString titulo;
        QTimer::singleShot(0, [&] {
            auto* vista = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            QVERIFY(vista);
            QCOMPARE(vista->objectName(), QStringLiteral("frmllavepromrpt"));
            titulo = vista->windowTitle();
            vista->close();
        });
        lista->Imprimir();
        QCOMPARE(titulo, lista->windowTitle());
        QVERIFY(lista->close());
        QCOMPARE(p.Filas(QStringLiteral("select compr1 from movcom where comreg = ?"), {vieja}), QStringList({"1"}));
        QCOMPARE(float(PrimerValor(p.base, QStringLiteral("select compr1 from movcom where comreg = ?"), {nueva})
                           .toDouble()),
                 9.1f);
        QCOMPARE(p.Filas(QStringLiteral("select dllnom from movdll order by dllord")),
                 QStringList({"B", "A", "C", "D", "E", "F"}));
    }

    // Under the main window the list opens with its frame inside the client
    // area, its commands and fields in sight, none over another, every
    // button's text whole: on a laptop's screen its pane is drawn smaller, on
    // a full HD screen the list opens at its design size. Exit closes its frame
    // whatever state it is in, also minimised and brought back.
    void enElArea_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QSize>("cliente");
        QTest::addColumn<bool>("reducida");
        QTest::addColumn<QString>("estado");
        // The main window's client area on each screen, maximised under
        // openbox: less the side bar, the title, menu and status bars.
        const QSize laptop(1277, 708);
        const QSize fullHd(1831, 1020);
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QLatin1String(motor);
            QTest::addRow("%s 1366x768 normal", motor) << m << laptop << true << QStringLiteral("normal");
            QTest::addRow("%s 1366x768 minimised", motor) << m << laptop << true << QStringLiteral("minimizada");
            QTest::addRow("%s 1366x768 maximised", motor) << m << laptop << true << QStringLiteral("maximizada");
            QTest::addRow("%s 1920x1080 minimised", motor) << m << fullHd << false << QStringLiteral("minimizada");
        }
    }
    void enElArea()
    {
        QFETCH(QSize, cliente);
        QFETCH(bool, reducida);
        QFETCH(QString, estado);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Promedios p(prueba, 5);
        SieteCompetidores(p);
        PrincipalDePrueba principal;
        principal.ventana.resize(cliente);
        QMdiArea* area = principal.area;
        // As the program's: the area scrolls to a child window outside it.
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        QCoreApplication::processEvents();
        p.contexto.principal = &principal;
        FormasDePrueba formas;
        QPointer<frmllaveprom> lista = frmllaveprom::Abrir(p.entorno, formas);
        auto* marco = qobject_cast<QMdiSubWindow*>(lista->parentWidget());
        QVERIFY(marco);
        const QWidget* panel = lista->findChild<QWidget*>(QStringLiteral("Resizer2"));
        QVERIFY(panel);
        const auto enVista = [&] {
            QCoreApplication::processEvents();
            const QRect visible = area->viewport()->rect();
            QVERIFY2(visible.contains(marco->geometry()), qPrintable(QDebug::toString(marco->geometry())));
            QVERIFY(!area->horizontalScrollBar()->isVisible());
            QVERIFY(!area->verticalScrollBar()->isVisible());
            const QList<QWidget*> controles = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            QCOMPARE(controles.size(), 24);
            for (const QWidget* control : controles) {
                const QRect lugar(control->mapTo(area->viewport(), QPoint(0, 0)), control->size());
                QVERIFY2(visible.contains(lugar) && lista->rect().contains(control->geometry()),
                         qPrintable(control->objectName()));
                for (const QWidget* otro : controles)
                    QVERIFY2(otro == control || !otro->geometry().intersects(control->geometry()),
                             qPrintable(control->objectName() + QLatin1Char('/') + otro->objectName()));
                if (const auto* boton = qobject_cast<const QPushButton*>(control))
                    QVERIFY2(QFontMetrics(boton->font()).horizontalAdvance(boton->text()) < boton->width(),
                             qPrintable(boton->objectName()));
            }
            QCOMPARE(lista->CompetirBoton->font().pointSizeF() < lista->font().pointSizeF(), reducida);
        };
        // Laid out at its first activation.
        QTRY_VERIFY(lista->CompetirBoton->geometry().right() > lista->width() / 2);
        enVista();
        if (!reducida)
            QCOMPARE(lista->size(),
                     QSize(TwipsAPixeles(frmllaveprom::AnchoDiseno), TwipsAPixeles(frmllaveprom::AltoDiseno)));
        if (estado == QLatin1String("minimizada")) {
            marco->showMinimized();
            QCoreApplication::processEvents();
            marco->showNormal();
            enVista();
        } else if (estado == QLatin1String("maximizada")) {
            marco->showMaximized();
            enVista();
        }
        QTest::mouseClick(lista->CmdSalir, Qt::LeftButton);
        QTRY_VERIFY(!lista);
        QTRY_VERIFY(area->subWindowList().isEmpty());
        QVERIFY(!LlaveAbierta());
        p.contexto.principal = nullptr;
    }

    // For a person to look at the window on a screen: with ZEPLAR_VER_VENTANA
    // set, a ranked list of seven stays maximised for that many seconds.
    void vistaEnPantalla()
    {
        const int segundos = qEnvironmentVariableIntValue("ZEPLAR_VER_VENTANA");
        if (segundos <= 0)
            QSKIP("ZEPLAR_VER_VENTANA is not set");
        BaseDePrueba prueba(QStringLiteral("Access"));
        Promedios p(prueba, 5);
        SieteCompetidores(p);
        p.Actuacion(QStringLiteral("G"), {9, 9, 9, 8.5, 9}, QStringLiteral("F"), {8, 8, 8, 8, 7.5});
        FormasDePrueba formas;
        frmllaveprom* lista = frmllaveprom::Abrir(p.entorno, formas);
        lista->Resultados();
        Marcar(*lista, 3);
        lista->showMaximized();
        QTest::qWait(segundos * 1000);
    }

private:
    QTemporaryDir programa_;
};

QTEST_MAIN(PruebaFrmllaveprom)
#include "tst_frmllaveprom.moc"
