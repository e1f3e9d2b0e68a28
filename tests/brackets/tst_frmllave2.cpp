#include "../brackets/apoyo_MarcadorDePrueba.h"
#include "apoyo/DosPantallas.h"
#include "apoyo/PrincipalDePrueba.h"
#include "../brackets/apoyo_Tablero.h"
#include "brackets/LugaresTablero.h"
#include "brackets/frmllave.h"
#include "brackets/RegistroLlaves.h"
#include "brackets/frmllave2.h"
#include "common/ParametrosUsuario.h"
#include "schema/TablaByes.h"
#include "ui/BotonColor.h"
#include "ui/CuadroTexto.h"
#include "ui/Framej.h"
#include "ui/TextoAjustado.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QFontInfo>
#include <QtGui/QFontMetricsF>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

constexpr ColorBgr kVerde = 0x00FF00;
constexpr ColorBgr kBlanco = 0xFFFFFF;

void Llave(Llaves& l, int competidores)
{
    LlaveDeCompetidores(l, competidores);
}

frmllave* AbrirTablero(Llaves& l, MarcadorDePrueba& marcador, qint16 llave = 4)
{
    marcador.llave = llave;
    marcador.grupo = 1;
    frmllave* tablero = frmllave::Abrir(l.entorno, marcador, QStringLiteral("C"), QStringLiteral("C"));
    QCoreApplication::processEvents();
    return tablero;
}

frmllave2* Extendido(Llaves& l)
{
    return qobject_cast<frmllave2*>(l.contexto.registro.Abierta(ClaseDePantalla(QStringLiteral("frmllave2"))));
}

QWidget* Marco(QWidget* ventana)
{
    const Ventana* capa = Ventana::De(ventana);
    return capa ? capa->Marco() : ventana;
}

// Opens the public board from the operator's board and waits for its first drawing.
frmllave2* AbrirExtendido(Llaves& l, frmllave& tablero)
{
    tablero.Extended->click();
    frmllave2* extendido = Extendido(l);
    if (extendido && !QTest::qWaitFor([&] { return !extendido->Comp->text().isEmpty(); }))
        return nullptr;
    return extendido;
}

// Window behaviour: one engine is enough.
void SoloAccess()
{
    QTest::addColumn<QString>("motor");
    QTest::newRow("Access") << QStringLiteral("Access");
}

// A place's name fits its place as drawn: its text box holds it at the size
// it is drawn at (its pixels high, its width across).
bool NombreEntero(const BotonColor& lugar)
{
    const QRect caja = lugar.CajaTexto();
    const QFont fuente = FuenteAjustada(lugar.font(), lugar.text(), caja.size());
    return lugar.text().isEmpty()
           || (QFontInfo(fuente).pixelSize() <= caja.height()
               && QFontMetricsF(fuente).horizontalAdvance(lugar.text()) <= caja.width());
}

QString Valor(Llaves& l, const QString& sql)
{
    const QStringList filas = l.Filas(sql);
    return filas.isEmpty() ? QString() : filas.first();
}

} // namespace

// The public copy of the bracket board on the display monitor.
class PruebaFrmllave2 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        RegistrarVentanasLlaves();
    }

    // Extended opens the copy on the second screen and shows green; it draws
    // the operator's bracket with stored names; pressing Extended again
    // closes it (white); the display popup's re-show makes a fresh copy that
    // finds its scoreboard without a message; Esc leaves Cancelar true; the
    // operator's board closing closes it.
    void ciclo_data() { SoloAccess(); }
    void ciclo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        TablasTablero(l);
        Categoria(l);
        Llave(l, 4);
        MarcadorDePrueba marcador;
        QPointer<frmllave> tablero = AbrirTablero(l, marcador);
        QVERIFY(tablero->Extended->isEnabled());
        QPointer<frmllave2> extendido = AbrirExtendido(l, *tablero);
        QVERIFY(extendido && extendido->isVisible());
        QTRY_COMPARE(tablero->Extended->BackColor(), kVerde);
        QCOMPARE(QGuiApplication::screenAt(Marco(extendido)->geometry().center()), QGuiApplication::screens().at(1));
        QCOMPARE(extendido->Competencia->text(), QStringLiteral("INFANTIL"));
        QCOMPARE(extendido->Llave->text(), QStringLiteral("4"));
        QCOMPARE(extendido->lugares->Col[3][1]->text(), QStringLiteral("COMPETIDOR NUMERO 02"));
        QCOMPARE(extendido->lugares->Col[3][1]->toolTip(), QStringLiteral("?"));
        QCOMPARE(extendido->Elegido.instancia, qint16(4));
        QVERIFY(extendido->windowTitle().endsWith(QStringLiteral(" - Llave Número: 4")));
        QVERIFY(extendido->InpFra->isHidden());
        QCOMPARE(marcador.cancelar, qint16(-1));

        tablero->Extended->click();
        QTRY_VERIFY(!extendido);
        QCOMPARE(tablero->Extended->BackColor(), kBlanco);

        extendido = AbrirExtendido(l, *tablero);
        QVERIFY(extendido);
        QVERIFY(l.contexto.Reabrir(extendido));
        QTRY_VERIFY(!extendido);
        extendido = Extendido(l);
        QVERIFY(extendido);
        QTRY_COMPARE(extendido->Comp->text(), QStringLiteral("4"));
        QCOMPARE(extendido->marcador(), static_cast<Marcador*>(&marcador));
        QCOMPARE(extendido->tcom, QStringLiteral("C"));
        QCOMPARE(tablero->Extendido(), static_cast<QWidget*>(extendido.data()));
        QVERIFY(l.mensajero.mostrados.isEmpty());

        QTest::keyClick(extendido, Qt::Key_Escape);
        QTRY_VERIFY(!extendido);
        QCOMPARE(marcador.cancelar, qint16(-1));
        QCOMPARE(tablero->Extended->BackColor(), kBlanco);

        extendido = AbrirExtendido(l, *tablero);
        tablero->Cerrar();
        QTRY_VERIFY(!tablero);
        QTRY_VERIFY(!extendido);
    }

    // A right press on Extended opens the display popup on the public board
    // while it is up, and no popup at all without one; the press opens and
    // closes nothing.
    void menuDeExtended_data() { SoloAccess(); }
    void menuDeExtended()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PrincipalDePrueba principal;
        Llaves l(prueba);
        l.contexto.principal = &principal;
        TablasTablero(l);
        Categoria(l);
        Llave(l, 4);
        MarcadorDePrueba marcador;
        QPointer<frmllave> tablero = AbrirTablero(l, marcador);
        QWidget* ventana = tablero->Extended->window();
        const QPoint centro = tablero->Extended->mapTo(ventana, tablero->Extended->rect().center());
        // Through the window system, as the mouse does: the right press brings the context menu event.
        QTest::mouseClick(ventana->windowHandle(), Qt::RightButton, {}, centro);
        QVERIFY(principal.menus.isEmpty());
        QVERIFY(!Extendido(l));

        QPointer<frmllave2> extendido = AbrirExtendido(l, *tablero);
        QVERIFY(extendido);
        QTest::mouseClick(ventana->windowHandle(), Qt::RightButton, {}, centro);
        QCOMPARE(principal.menus, QStringList{QStringLiteral("zpopPex")});
        QCOMPARE(l.contexto.FormularioPopup.data(), static_cast<QWidget*>(extendido.data()));
        QVERIFY(extendido && extendido->isVisible());
        tablero->Cerrar();
        QTRY_VERIFY(!extendido);
        l.contexto.principal = nullptr;
    }

    // The station's window state and border: 2 maximised, 0 normal; border 0 none.
    void estadoYBorde_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("estado");
        QTest::addColumn<int>("borde");
        QTest::newRow("maximised, border") << QStringLiteral("Access") << 2 << 2;
        QTest::newRow("normal, no border") << QStringLiteral("Access") << 0 << 0;
    }
    void estadoYBorde()
    {
        QFETCH(int, estado);
        QFETCH(int, borde);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        TablasTablero(l);
        Llave(l, 2);
        GrabarParametroUsuario(l.base, 2, QStringLiteral("frmllave2 windowstate"), estado);
        GrabarParametroUsuario(l.base, 2, QStringLiteral("frmllave2 borderstyle"), borde);
        MarcadorDePrueba marcador;
        QPointer<frmllave> tablero = AbrirTablero(l, marcador);
        QPointer<frmllave2> extendido = AbrirExtendido(l, *tablero);
        QVERIFY(extendido);
        QTRY_COMPARE(Marco(extendido)->isMaximized(), estado == 2);
        QCOMPARE(Marco(extendido)->windowFlags().testFlag(Qt::FramelessWindowHint), borde == 0);
    }

    // A click on the empty place of a complete pair hands only the bout to
    // the scoreboard (names, stage, Final) and closes the copy; nothing else
    // is written. The third place before the semifinals are decided is
    // refused with the message; a scoreboard closed meanwhile gets nothing.
    void enviar_data() { SoloAccess(); }
    void enviar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        TablasTablero(l);
        Categoria(l);
        Llave(l, 4);
        MarcadorDePrueba marcador;
        marcador.txtCat = QStringLiteral("antes");
        QPointer<frmllave> tablero = AbrirTablero(l, marcador);
        QPointer<frmllave2> extendido = AbrirExtendido(l, *tablero);

        QTest::mouseClick(extendido->lugares->Tercero, Qt::LeftButton);
        QCOMPARE(l.mensajero.mostrados.size(), 1);
        QCOMPARE(l.mensajero.mostrados.first().titulo, QStringLiteral("ATENCION !!"));
        QVERIFY(extendido);

        QTest::mouseClick(extendido->lugares->Col[4][1], Qt::LeftButton);
        QTRY_VERIFY(!extendido);
        QCOMPARE(marcador.rojo, QStringLiteral("COMPETIDOR NUMERO 03"));
        QCOMPARE(marcador.azul, QStringLiteral("COMPETIDOR NUMERO 04"));
        QCOMPARE(marcador.instancia, qint16(4));
        QCOMPARE(marcador.final, false);
        QCOMPARE(marcador.cancelar, qint16(0));
        QCOMPARE(marcador.txtCat, QStringLiteral("antes"));
        QCOMPARE(l.Contar(QStringLiteral("movtemp")), 0);
        QVERIFY(tablero);

        // The scoreboard has gone: the click beeps and the copy stays.
        auto* otro = new MarcadorDePrueba;
        tablero->Cerrar();
        QTRY_VERIFY(!tablero);
        tablero = AbrirTablero(l, *otro);
        extendido = AbrirExtendido(l, *tablero);
        delete otro;
        QTest::mouseClick(extendido->lugares->Col[4][1], Qt::LeftButton);
        QVERIFY(extendido);
    }

    // Both boards send alike. The third place refused keeps the place chosen
    // before, name and all. A filled target asks with No as the default; No
    // keeps the board and the scoreboard as they were. A scoreboard closed
    // while the question is up gets nothing (a beep); a board closed meanwhile
    // hands nothing.
    void unMismoEnvio_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("publico");
        QTest::newRow("operator's board") << QStringLiteral("Access") << false;
        QTest::newRow("public board") << QStringLiteral("Access") << true;
    }
    void unMismoEnvio()
    {
        QFETCH(bool, publico);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        TablasTablero(l);
        Categoria(l);
        Llave(l, 4);
        auto* marcador = new MarcadorDePrueba;
        QPointer<frmllave> tablero = AbrirTablero(l, *marcador);
        QPointer<frmllave2> extendido = publico ? AbrirExtendido(l, *tablero) : nullptr;
        QPointer<QWidget> ventana = publico ? static_cast<QWidget*>(extendido) : tablero.data();
        QVERIFY(ventana);
        const auto elegido = [&]() -> EleccionLlave& { return publico ? extendido->Elegido : tablero->Elegido; };
        const auto pulsar = [&](qint16 instancia, qint16 lugar) {
            publico ? extendido->PulsarLugar(instancia, lugar) : tablero->PulsarLugar(instancia, lugar);
        };
        ModeloLlave& modelo = publico ? *extendido->modelo() : tablero->modelo();

        pulsar(4, 0);
        QCOMPARE(elegido().instancia, qint16(4));
        QCOMPARE(elegido().nombre, modelo.Col[3][0].texto);
        QVERIFY(!elegido().nombre.isEmpty());
        publico ? extendido->PrepararTercerPuesto() : tablero->PrepararTercerPuesto();
        QCOMPARE(l.mensajero.mostrados.size(), 1);
        QCOMPARE(l.mensajero.mostrados.last().botones, Botones::Aceptar);
        QCOMPARE(elegido().instancia, qint16(4));
        QCOMPARE(elegido().lugar, qint16(0));
        QCOMPARE(elegido().nombre, modelo.Col[3][0].texto);

        // A target showing only blanks counts as filled: the question first.
        modelo.Col[4][1].texto = QStringLiteral("  ");
        l.mensajero.respuestas = {Respuesta::No};
        pulsar(5, 1);
        QCOMPARE(l.mensajero.mostrados.size(), 2);
        QCOMPARE(l.mensajero.mostrados.last().botones, Botones::SiNo);
        QCOMPARE(l.mensajero.mostrados.last().porDefecto, Respuesta::No);
        QVERIFY(ventana);
        QCOMPARE(marcador->rojo, QStringLiteral("ROJO 1"));
        QCOMPARE(marcador->cancelar, qint16(-1));

        // The scoreboard closes while the question is up.
        l.mensajero.respuestas = {Respuesta::Si};
        l.mensajero.alMostrar = [&](const MensajeroDePrueba::Mensaje&) { delete marcador; };
        pulsar(5, 1);
        QVERIFY(ventana);

        // The board closes while the question is up: nothing is handed.
        MarcadorDePrueba otro;
        tablero->Cerrar();
        QTRY_VERIFY(!tablero);
        tablero = AbrirTablero(l, otro);
        extendido = publico ? AbrirExtendido(l, *tablero) : nullptr;
        ventana = publico ? static_cast<QWidget*>(extendido) : tablero.data();
        ModeloLlave& otroModelo = publico ? *extendido->modelo() : tablero->modelo();
        otroModelo.Col[4][1].texto = QStringLiteral("  ");
        l.mensajero.alMostrar = [&](const MensajeroDePrueba::Mensaje&) { delete ventana.data(); };
        pulsar(5, 1);
        l.mensajero.alMostrar = nullptr;
        QVERIFY(!ventana);
        QCOMPARE(otro.rojo, QStringLiteral("ROJO 1"));
        QCOMPARE(otro.instancia, qint16(0));
    }

    // The operator's corrections by the same edits as the operator's board: a
    // competitor dragged onto the next column advances (written by hand, "M");
    // the right press on the group asks first and, answered No, changes nothing.
    void editar_data() { AgregarMotores(); }
    void editar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        TablasTablero(l);
        Categoria(l);
        Llave(l, 4);
        MarcadorDePrueba marcador;
        QPointer<frmllave> tablero = AbrirTablero(l, marcador);
        QPointer<frmllave2> extendido = AbrirExtendido(l, *tablero);
        QVERIFY(extendido);
        ArrastrarLugar(extendido->lugares->Col[3][2], {4, 2}, extendido->lugares->Col[4][1]);
        QCOMPARE(extendido->lugares->Col[4][1]->text(), QStringLiteral("COMPETIDOR NUMERO 03"));
        QCOMPARE(l.Filas(QStringLiteral("select dllord, dlltip, dlltpa from movdll where dllins = 5")),
                 QStringList{"2|1|M"});

        l.mensajero.respuestas = {Respuesta::No};
        QTest::mouseClick(extendido->Grupo, Qt::RightButton);
        QCOMPARE(l.mensajero.mostrados.size(), 1);
        QCOMPARE(l.Contar(QStringLiteral("movdll")), 5);
        QVERIFY(extendido);
    }

    // A bracket number without a category: the frame asks for the category's
    // name, then competitor after competitor. The first name writes one
    // 'LLAVE MANUAL' category with the bracket number as its code and the
    // row placed at (5, 1); later names carry that code and add no category;
    // a repeated name writes nothing; the ninth sample is "Competidor 9".
    void manual_data() { AgregarMotores(); }
    void manual()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        TablasTablero(l);
        Creacion creacion(l.base, l.textos, l.sesion);
        CrearTablaMaebra(creacion, true);
        MarcadorDePrueba marcador;
        QPointer<frmllave> tablero = AbrirTablero(l, marcador, 9);
        QPointer<frmllave2> extendido = AbrirExtendido(l, *tablero);
        QVERIFY(extendido);
        QTRY_VERIFY(extendido->InpFra->isVisible());
        QCOMPARE(extendido->ModoEntrada(), frmllave2::Entrada::Categoria);
        QCOMPARE(extendido->InpLab->text(), QStringLiteral("Nombre de la Categoría"));

        extendido->AceptarEntrada();
        QVERIFY(extendido->InpFra->isVisible());
        QCOMPARE(extendido->ModoEntrada(), frmllave2::Entrada::Categoria);

        extendido->InpTxt->setText(QStringLiteral("O'HARA MIXTO"));
        extendido->AceptarEntrada();
        QCOMPARE(extendido->Competencia->text(), QStringLiteral("O'HARA MIXTO"));
        QCOMPARE(extendido->ModoEntrada(), frmllave2::Entrada::Competidor);
        QVERIFY(extendido->InpFra->isVisible());
        QCOMPARE(l.Contar(QStringLiteral("maecdc")), 0);

        extendido->InpTxt->setText(QStringLiteral("O'NEILL LUIS"));
        extendido->AceptarEntrada();
        QCOMPARE(l.Filas(QStringLiteral("select cdccod, cdcsex, cdcnom, cdcgr1, cdcgr2, cdcpe2 from maecdc")),
                 QStringList{"9|LLAVE MANUAL|O'HARA MIXTO|1|16|999"});
        QCOMPARE(l.Filas(QStringLiteral("select dllins, dllord, dllsoc, dlltpa from movdll")),
                 QStringList{"5|1|0|M"});
        QCOMPARE(extendido->lugares->Col[4][0]->text(), QStringLiteral("O'NEILL LUIS"));
        // A picture of the frame asking for the next name, for a reviewer.
        Marco(extendido)->resize(1366, 768);
        QCoreApplication::processEvents();
        QVERIFY(Marco(extendido)->grab().save(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bracket-extended-typed.png"))));

        extendido->InpTxt->setText(QStringLiteral("RIVAS ELENA"));
        extendido->AceptarEntrada();
        QCOMPARE(l.Contar(QStringLiteral("maecdc")), 1);
        QCOMPARE(Valor(l, QStringLiteral("select dllsoc from movdll where dllnom = 'RIVAS ELENA'")), QStringLiteral("9"));
        // Slot 0 sorts before the placed rows: the later name comes first.
        QCOMPARE(extendido->lugares->Col[4][0]->text(), QStringLiteral("RIVAS ELENA"));

        extendido->InpTxt->setText(QStringLiteral("RIVAS ELENA"));
        extendido->AceptarEntrada();
        QCOMPARE(l.mensajero.mostrados.size(), 1);
        QCOMPARE(l.Contar(QStringLiteral("movdll")), 2);

        for (int i = 0; i < 9; ++i)
            QTest::mouseDClick(extendido->InpTxt, Qt::LeftButton);
        QCOMPARE(extendido->InpTxt->text(), QStringLiteral("Competidor 9"));
        QTest::mouseClick(extendido->InpLab, Qt::LeftButton);
        QCOMPARE(extendido->InpTxt->text(), QStringLiteral("Competidor 10"));

        extendido->CancelarEntrada();
        QVERIFY(extendido->InpFra->isHidden());
        QVERIFY(extendido);
    }

    // Cancel while the category's name is asked closes the copy; the
    // scoreboard's Cancelar stays true and nothing is stored.
    void cancelarCategoria_data() { SoloAccess(); }
    void cancelarCategoria()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        TablasTablero(l);
        MarcadorDePrueba marcador;
        QPointer<frmllave> tablero = AbrirTablero(l, marcador, 9);
        QPointer<frmllave2> extendido = AbrirExtendido(l, *tablero);
        QTRY_VERIFY(extendido->InpFra->isVisible());
        extendido->CancelarEntrada();
        QTRY_VERIFY(!extendido);
        QCOMPARE(marcador.cancelar, qint16(-1));
        QCOMPARE(l.Contar(QStringLiteral("maecdc")), 0);
    }

    // Screenshots of the copy for sizes 2 to 32 at both screen sizes and at its
    // smallest size, into the build folder.
    void capturas_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("competidores");
        for (int competidores : {2, 3, 5, 8, 12, 16, 24, 32})
            QTest::addRow("%d", competidores) << QStringLiteral("Access") << competidores;
    }
    void capturas()
    {
        QFETCH(int, competidores);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        TablasTablero(l);
        Categoria(l);
        Llave(l, competidores);
        MarcadorDePrueba marcador;
        QPointer<frmllave> tablero = AbrirTablero(l, marcador);
        QPointer<frmllave2> extendido = AbrirExtendido(l, *tablero);
        QVERIFY(extendido);
        QWidget* marco = Marco(extendido);
        for (const QSize tamano : {QSize(1366, 768), QSize(1920, 1080), extendido->TamanoMinimo()}) {
            marco->showNormal();
            marco->resize(tamano);
            QCoreApplication::processEvents();
            extendido->DibujarLlave();
            // Every place in play and the podium lie inside the window, each
            // name drawn at a size that fits its place; on the large screen
            // the places are larger than the station's.
            const QRect ventana = extendido->rect();
            const auto dentro = [&](const QWidget* lugar) {
                return ventana.contains(QRect(lugar->mapTo(extendido, QPoint()), lugar->size()));
            };
            for (int c = 0; c < kColumnasLlave; ++c)
                for (BotonColor* lugar : extendido->lugares->Col[c])
                    if (lugar->isVisibleTo(extendido)) {
                        QVERIFY(dentro(lugar));
                        QVERIFY2(NombreEntero(*lugar), qPrintable(lugar->objectName()));
                    }
            const LugaresTablero& lugares = *extendido->lugares;
            for (const QWidget* puesto : {lugares.Primero, lugares.Segundo, lugares.Tercero, lugares.Cuarto})
                QVERIFY2(dentro(puesto), qPrintable(puesto->objectName()));
            if (tamano.width() == 1920)
                QVERIFY(lugares.ColFin->width() > TwipsAPixeles(3000));
            const QString archivo = QDir(QCoreApplication::applicationDirPath())
                                        .filePath(QStringLiteral("bracket-extended-%1-%2.png")
                                                      .arg(competidores)
                                                      .arg(tamano.width()));
            QVERIFY(marco->grab().save(archivo));
        }
    }
};

int main(int argc, char** argv)
{
    return EjecutarConDosPantallas<PruebaFrmllave2>(argc, argv, __FILE__);
}

#include "tst_frmllave2.moc"
