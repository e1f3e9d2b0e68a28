#include "apoyo_Escritorio.h"
#include "app/AbridoresVentanas.h"
#include "app/ArchivoSetup.h"
#include "app/frmAbout.h"
#include "app/mdimenu.h"
#include "brackets/frmllave.h"
#include "common/ArchivoIni.h"
#include "common/Carpetas.h"
#include "common/ParametrosUsuario.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasCombate.h"
#include "scoreboard/VentanaDeMarcador.h"

#include <QtCore/QDir>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::PrimerValor;
using pruebas::Escritorio;
using pruebas::FrmHijaDePrueba;
using pruebas::FrmPantallaDePrueba;

namespace {

int FilasParametros(BaseDatos& base, qint16 estacion)
{
    return PrimerValor(base, QStringLiteral("select count(*) from maeparusu where parcod = ?"), {estacion}).toInt();
}

void Disparar(QWidget* ventana, const char* entrada)
{
    QAction* accion = ventana->findChild<QAction*>(QLatin1String(entrada));
    QVERIFY2(accion, entrada);
    QVERIFY2(accion->isEnabled(), entrada);
    accion->trigger();
}

mdimenu* AbrirPrincipal(Escritorio& escritorio)
{
    auto* principal = new mdimenu(escritorio.entorno);
    principal->show();
    return principal;
}

// A scoreboard as the main window hosts it: a child window of that name with
// the shell both scoreboards share (what a closing bracket board tells it
// included) and no board behind it; frmforcom fights forms brackets, the
// other sparring ones.
class MarcadorDePrueba : public VentanaDeMarcador {
public:
    MarcadorDePrueba(const EntornoVentanas& entorno, const QString& nombre) : VentanaDeMarcador(entorno)
    {
        setObjectName(nombre);
        setAttribute(Qt::WA_DeleteOnClose);
        resize(TwipsAPixeles(9000), TwipsAPixeles(6000));
        Ventana::Adjuntar(this, entorno.contexto);
    }
    QString TipoCompetencia() const override
    {
        return objectName() == QLatin1String("frmforcom") ? QStringLiteral("F") : QStringLiteral("C");
    }
    QString Nom_Pre() const override { return {}; }
    QString Nom_Arb() const override { return {}; }
    qint16 SistemaArea() const override { return 0; }
    void Cargar_Imagen(qint16) override {}
    bool TvEncendida() const override { return false; }
    void ColorearExtendida(bool) override {}

protected:
    void CargarTablero() override {}
    bool ActivarTablero() override { return true; }
    void MostrarTablero() override {}
    bool PuedeCerrarTablero() override { return true; }
    void DescargarTablero() override {}
    void GuardarAlTerminar() override {}
};

MarcadorDePrueba* AbrirMarcador(const EntornoVentanas& entorno, const QString& nombre)
{
    auto* marcador = new MarcadorDePrueba(entorno, nombre);
    entorno.contexto.Presentar(marcador);
    return marcador;
}

// The name of the main window's active child window; empty for none.
QString Activa(mdimenu& principal)
{
    const QMdiSubWindow* activa = principal.AreaHijas()->activeSubWindow();
    return activa ? activa->widget()->objectName() : QString();
}

} // namespace

class PruebaMenuPrincipal : public QObject {
    Q_OBJECT

private slots:
    // The station's parameter row is loaded at once, also when the main window
    // has to write it first (or create its table).
    void cargaParametrosDeLaEstacion_data() { pruebas::AgregarMotores(); }
    void cargaParametrosDeLaEstacion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        enum Caso { SinTabla, SinFila, ConFila };
        for (const Caso caso : {SinTabla, SinFila, ConFila}) {
            Escritorio escritorio(prueba);
            Creacion creacion(prueba.base(), escritorio.textos, escritorio.sesion);
            if (caso == SinTabla) {
                creacion.BorrarTabla(QStringLiteral("maeparusu"));
            } else {
                CrearTablaMaeparusu(creacion);
                prueba.base().Ejecutar(QStringLiteral("update maeparusu set parimg = ?"), {QStringLiteral("/fondo.jpg")});
                if (caso == SinFila)
                    prueba.base().Ejecutar(QStringLiteral("delete from maeparusu"));
            }

            QPointer<mdimenu> principal = AbrirPrincipal(escritorio);
            QCOMPARE(FilasParametros(prueba.base(), 3), 1);
            const QString fondo = escritorio.sesion.parametros.ImagenFondo;
            QVERIFY2(caso == ConFila ? fondo == QLatin1String("/fondo.jpg") : fondo.endsWith(QLatin1String("Fondo_Sistema.jpg")),
                     qPrintable(fondo));
            QVERIFY(!escritorio.sesion.parametros.FormatosNumero.isEmpty());
            QVERIFY(escritorio.sesion.SesionIniciada);
            QCOMPARE(escritorio.contexto.principal, static_cast<VentanaPrincipal*>(principal.data()));
            QCOMPARE(principal->windowTitle(), QStringLiteral("Zeplar - Ver. 9.0.2.2"));
            QVERIFY(prueba.mensajero().mostrados.isEmpty());
            principal->Descargar(mdimenu::kSalidaSesion);
            pruebas::Eliminar();
            QVERIFY(principal.isNull());
            QVERIFY(!escritorio.contexto.principal);
        }
        QVERIFY(!prueba.mensajero().terminado);
    }

    // Logging out closes the other windows, clears the station's automatic
    // login (not another station's) and asks for the login window; the program
    // goes on.
    void cerrarSesion_data() { pruebas::AgregarMotores(); }
    void cerrarSesion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        prueba.base().Ejecutar(QStringLiteral("update config set inicio = 1, codigo = 3"));
        prueba.base().Ejecutar(QStringLiteral("insert into config (codigo, inicio) values (4, 1)"));
        QPointer<mdimenu> principal = AbrirPrincipal(escritorio);
        QPointer<QWidget> hija = escritorio.contexto.Mostrar<FrmHijaDePrueba>();
        QPointer<QWidget> pantalla = escritorio.contexto.Mostrar<FrmPantallaDePrueba>();

        Disparar(principal, "mcdu");
        pruebas::Eliminar();
        QVERIFY(principal.isNull());
        QVERIFY(hija.isNull());
        QVERIFY(pantalla.isNull());
        QCOMPARE(escritorio.logins, 1);
        QVERIFY(!prueba.mensajero().terminado);
        QCOMPARE(PrimerValor(prueba.base(), QStringLiteral("select inicio from config where codigo = ?"), {3}).toInt(),
                 0);
        QCOMPARE(PrimerValor(prueba.base(), QStringLiteral("select inicio from config where codigo = ?"), {4}).toInt(),
                 1);
        // The child window saved its place on the way out.
        QCOMPARE(PrimerValor(prueba.base(), QStringLiteral("select count(*) from maefrm where formulario = ?"),
                       {QStringLiteral("frmhija")})
                     .toInt(),
                 1);

        // A new login loads a new main window.
        principal = AbrirPrincipal(escritorio);
        QCOMPARE(principal->Salida, mdimenu::kSalidaNormal);
        principal->Descargar(mdimenu::kSalidaSesion);
        pruebas::Eliminar();
    }

    // "Finalizar" asks first: Yes closes the connection and ends the program
    // without closing any window; No leaves a main window that closes normally,
    // closing every window and then ending the program.
    void finalizar()
    {
        for (const Respuesta respuesta : {Respuesta::Si, Respuesta::No}) {
            BaseDePrueba prueba(QStringLiteral("Access"));
            Escritorio escritorio(prueba);
            QPointer<mdimenu> principal = AbrirPrincipal(escritorio);
            QPointer<QWidget> hija = escritorio.contexto.Mostrar<FrmHijaDePrueba>();
            prueba.mensajero().respuestas = {respuesta};

            Disparar(principal, "mnufin");
            QCOMPARE(prueba.mensajero().mostrados.size(), 1);
            QCOMPARE(prueba.mensajero().mostrados.first().texto, QStringLiteral("Generic/Salir"));
            QCOMPARE(prueba.mensajero().mostrados.first().botones, Botones::SiNo);
            if (respuesta == Respuesta::Si) {
                QVERIFY(prueba.mensajero().terminado);
                QVERIFY(!prueba.base().conexion().isOpen());
                QVERIFY(hija && hija->isVisible()); // no window is unloaded
                delete principal;
                continue;
            }
            QVERIFY(!prueba.mensajero().terminado);
            QCOMPARE(principal->Salida, mdimenu::kSalidaNormal);
            QVERIFY(principal->close());
            pruebas::Eliminar();
            QVERIFY(principal.isNull());
            QVERIFY(hija.isNull());
            QVERIFY(prueba.mensajero().terminado);
            QCOMPARE(escritorio.logins, 0);
        }
    }

    // A window that refuses to close keeps the main window open.
    void ventanaQueNoCierra()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Escritorio escritorio(prueba);
        QPointer<mdimenu> principal = AbrirPrincipal(escritorio);
        QWidget terca;
        terca.setObjectName(QStringLiteral("frmcomcom"));
        struct Rechazo : QObject {
            bool eventFilter(QObject*, QEvent* evento) override
            {
                if (evento->type() != QEvent::Close)
                    return false;
                evento->ignore();
                return true;
            }
        } rechazo;
        terca.installEventFilter(&rechazo);
        terca.show();

        QVERIFY(!principal->close());
        Disparar(principal, "mcdu");
        pruebas::Eliminar();
        QVERIFY(principal && principal->isVisible());
        QCOMPARE(escritorio.logins, 0);
        QVERIFY(!prueba.mensajero().terminado);
        terca.removeEventFilter(&rechazo);
        principal->Descargar(mdimenu::kSalidaSesion);
        pruebas::Eliminar();
    }

    // The side bar shows as the station left it; the menu entry switches it and
    // stores the choice.
    void barraMenu_data() { pruebas::AgregarMotores(); }
    void barraMenu()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        QPointer<mdimenu> principal = AbrirPrincipal(escritorio);
        QVERIFY(principal->BarraMenuVisible());
        Disparar(principal, "mmuo");
        QVERIFY(!principal->BarraMenuVisible());
        principal->Descargar(mdimenu::kSalidaSesion);
        pruebas::Eliminar();

        principal = AbrirPrincipal(escritorio);
        QVERIFY(!principal->BarraMenuVisible());
        Disparar(principal, "mmuo");
        QVERIFY(principal->BarraMenuVisible());
        QCOMPARE(LeerParametroUsuario(prueba.base(), 3, QStringLiteral("Ocultar menu"), 9).toString(),
                 QStringLiteral("1"));
        principal->Descargar(mdimenu::kSalidaSesion);
        pruebas::Eliminar();
    }

    // With the settings table gone the main window still opens and answers: its
    // load and each menu choice that stores a setting tell the database's
    // failure once, and the choice is made all the same; a display opens and
    // keeps its look without a word.
    void sinTablaDeAjustes_data() { pruebas::AgregarMotores(); }
    void sinTablaDeAjustes()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        Creacion(prueba.base(), escritorio.textos, escritorio.sesion).BorrarTabla(QStringLiteral("movtemp"));
        const auto& mostrados = prueba.mensajero().mostrados;

        QPointer<mdimenu> principal = AbrirPrincipal(escritorio);
        QCOMPARE(mostrados.size(), 1);
        QVERIFY2(mostrados.last().texto.contains(QStringLiteral("movtemp")), qPrintable(mostrados.last().texto));
        QVERIFY(principal->BarraMenuVisible());
        QCOMPARE(FilasParametros(prueba.base(), 3), 1);

        Disparar(principal, "mmuo");
        QVERIFY(!principal->BarraMenuVisible());
        QCOMPARE(mostrados.size(), 2);

        escritorio.contexto.FormularioPopup = escritorio.contexto.Mostrar<FrmPantallaDePrueba>();
        QVERIFY(escritorio.contexto.FormularioPopup);
        QCOMPARE(mostrados.size(), 2);
        Disparar(principal, "zpopPexMax");
        pruebas::Eliminar();
        QWidget* pantalla = escritorio.contexto.registro.Abierta(QStringLiteral("zeplar::pruebas::FrmPantallaDePrueba"));
        QVERIFY(pantalla && pantalla->isVisible());
        QCOMPARE(mostrados.size(), 3);

        QVERIFY(!prueba.mensajero().terminado);
        principal->Descargar(mdimenu::kSalidaSesion);
        pruebas::Eliminar();
    }

    // The station's background picture covers the area of the child windows
    // as soon as the main window opens.
    void fondoAlAbrir()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Escritorio escritorio(prueba);
        const QString imagen = QDir(prueba.carpeta()).filePath(QStringLiteral("fondo.png"));
        QImage pintada(64, 36, QImage::Format_RGB32);
        pintada.fill(Qt::darkGreen);
        QVERIFY(pintada.save(imagen));
        Creacion creacion(prueba.base(), escritorio.textos, escritorio.sesion);
        CrearTablaMaeparusu(creacion);
        prueba.base().Ejecutar(QStringLiteral("update maeparusu set parimg = ? where parcod = ?"), {imagen, 3});

        QPointer<mdimenu> principal = AbrirPrincipal(escritorio);
        const QBrush fondo = principal->AreaHijas()->background();
        QCOMPARE(fondo.style(), Qt::TexturePattern);
        QCOMPARE(fondo.texture().size(), principal->AreaHijas()->viewport()->size());
        principal->Descargar(mdimenu::kSalidaSesion);
        pruebas::Eliminar();
    }

    // "Desactivar inicio automático" tells so, writes Config.NNN and also
    // clears the station's config row, which the login follows.
    void desactivarInicio_data() { pruebas::AgregarMotores(); }
    void desactivarInicio()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        prueba.base().Ejecutar(QStringLiteral("update config set inicio = 1, codigo = 3"));
        QFile::remove(RutaConfig(3));
        QPointer<mdimenu> principal = AbrirPrincipal(escritorio);
        Disparar(principal, "mnupru");
        QCOMPARE(prueba.mensajero().mostrados.size(), 1);
        QCOMPARE(prueba.mensajero().mostrados.first().texto, QStringLiteral("Generic/InicioDeshabilitado"));
        QCOMPARE(LeerIni(RutaConfig(3), QStringLiteral("Configuracion"), QStringLiteral("iniciar automaticamente")),
                 QStringLiteral("0"));
        QVERIFY(QFile::exists(RutaConfig(3)));
        QCOMPARE(PrimerValor(prueba.base(), QStringLiteral("select inicio from config where codigo = ?"), {3}).toInt(),
                 0);
        QVERIFY(principal->isVisible());
        principal->Descargar(mdimenu::kSalidaSesion);
        pruebas::Eliminar();
    }

    // Every entry is there with its caption; those whose window is not built
    // yet are disabled, and the side-bar buttons follow their entries.
    void entradas()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Escritorio escritorio(prueba);
        QPointer<mdimenu> principal = AbrirPrincipal(escritorio);
        const QStringList activas{"mnupru", "mdds", "mmuo", "mcdu", "mmanu", "mvtol", "mnufin", "zpopRfoPrc",
                                  "zpopPexEnv", "zpopPexClo", "zpopDisImp", "zpopDisBlu", "zpopDisJue",
                                  "mnupar", "mnuusu", "mvil", "mimptbl", "midi", "mnuade"};
        const QStringList inactivas{"m0401", "m0402", "mnulla", "mcdf", "minfcompcomb", "minfcompform", "mjue",
                                    "msdl", "mcgp", "mbra", "zpopDisJoy"};
        for (const QString& nombre : activas + inactivas) {
            const QAction* accion = principal->findChild<QAction*>(nombre);
            QVERIFY2(accion, qPrintable(nombre));
            QCOMPARE(accion->isEnabled(), activas.contains(nombre));
        }
        QCOMPARE(principal->findChild<QMenu*>("mcom")->title(), QStringLiteral("&Competencia"));
        QCOMPARE(principal->findChild<QAction*>("minfcompcomb")->text(), QStringLiteral("Consulta de Fallos de Lucha"));
        QCOMPARE(principal->findChild<QAction*>("zpopPexRed")->shortcut(), QKeySequence(QStringLiteral("Ctrl+F11")));
        const QList<QToolButton*> botones = principal->findChild<QWidget*>("BarMenu")->findChildren<QToolButton*>();
        QCOMPARE(botones.size(), 9);
        for (const QToolButton* boton : botones)
            QCOMPARE(boton->isEnabled(), QStringList({"btn0006", "btn0007", "btn0008", "btn0009"}).contains(boton->objectName()));
        // And they look it: a disabled button is drawn much darker than one that works.
        const auto claridad = [&](const char* nombre) {
            const QImage imagen = principal->findChild<QToolButton*>(QLatin1String(nombre))->grab().toImage();
            qint64 suma = 0;
            for (int y = 0; y < imagen.height(); ++y)
                for (int x = 0; x < imagen.width(); ++x)
                    suma += qGray(imagen.pixel(x, y));
            return double(suma) / double(qMax(1, imagen.width() * imagen.height()));
        };
        for (const char* apagado : {"btn0001", "btn0002", "btn0003", "btn0004", "btn0005"})
            QVERIFY2(claridad(apagado) < claridad("btn0006") * 0.6, apagado);
        principal->Descargar(mdimenu::kSalidaSesion);
        pruebas::Eliminar();
    }

    // An entry whose window lives in a library above the main window's runs
    // what the program registered for it, and its side-bar button follows; a
    // side-bar button without an entry runs what is registered under its name,
    // and so does a popup entry.
    void entradasRegistradas()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Escritorio escritorio(prueba);
        QStringList abiertas;
        RegistrarAbridor(QStringLiteral("m0401"), [&](const EntornoVentanas&) { abiertas << QStringLiteral("m0401"); });
        RegistrarAbridor(QStringLiteral("btn0005"), [&](const EntornoVentanas& entorno) {
            abiertas << QStringLiteral("btn0005");
            QCOMPARE(&entorno.contexto, &escritorio.contexto);
        });
        RegistrarAbridor(QStringLiteral("zpopDisJoy"),
                         [&](const EntornoVentanas&) { abiertas << QStringLiteral("zpopDisJoy"); });
        QPointer<mdimenu> principal = AbrirPrincipal(escritorio);
        for (const char* entrada : {"m0401", "btn0005", "zpopDisJoy"})
            RegistrarAbridor(QLatin1String(entrada), {});

        Disparar(principal, "m0401");
        QVERIFY(!principal->findChild<QAction*>("m0402")->isEnabled());
        for (const char* boton : {"btn0002", "btn0005"}) {
            auto* barra = principal->findChild<QToolButton*>(QLatin1String(boton));
            QVERIFY2(barra->isEnabled(), boton);
            barra->click();
        }
        Disparar(principal, "zpopDisJoy");
        QCOMPARE(abiertas, (QStringList{"m0401", "m0401", "btn0005", "zpopDisJoy"}));
        principal->Descargar(mdimenu::kSalidaSesion);
        pruebas::Eliminar();
    }

    // "Reestablecer Formulario" forgets the window's place and opens it again,
    // centred at its design size; a right click on a window offers it.
    void restablecerFormulario_data() { pruebas::AgregarMotores(); }
    void restablecerFormulario()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        QPointer<mdimenu> principal = AbrirPrincipal(escritorio);
        QPointer<QWidget> hija = escritorio.contexto.Mostrar<FrmHijaDePrueba>();
        const QRect centrada = Ventana::De(hija)->Marco()->geometry();
        Ventana::De(hija)->Marco()->setGeometry(20, 10, 300, 200);
        Ventana::De(hija)->Marco()->close();
        pruebas::Eliminar();
        hija = escritorio.contexto.Mostrar<FrmHijaDePrueba>();
        QCOMPARE(Ventana::De(hija)->Marco()->geometry(), QRect(20, 10, 300, 200));

        escritorio.contexto.FormularioPopup = hija;
        Disparar(principal, "zpopRfoPrc");
        pruebas::Eliminar();
        QVERIFY(hija.isNull());
        hija = escritorio.contexto.registro.Abierta(QStringLiteral("zeplar::pruebas::FrmHijaDePrueba"));
        QVERIFY(hija && hija->isVisible());
        QCOMPARE(Ventana::De(hija)->Marco()->geometry(), centrada);
        QCOMPARE(PrimerValor(prueba.base(), QStringLiteral("select count(*) from maefrm"), {}).toInt(), 0);
        principal->Descargar(mdimenu::kSalidaSesion);
        pruebas::Eliminar();
        QVERIFY(hija.isNull());
    }

    // A child window that closes gives the front back to the child the
    // operator used last before it, not to the one opened first: with both
    // scoreboards open (the sparring one first) and the forms one in front,
    // closing About or another child leaves the forms one active, so the
    // operator's next press lands on the board in front. A bracket board is
    // no other: its close hands its scoreboard what it chose without putting
    // that scoreboard over the one the operator went to meanwhile.
    void cierreDevuelveLaUltima_data()
    {
        QTest::addColumn<QStringList>("usos"); // the windows the operator goes to in turn ("otra": the third one)
        // The third window: About, opened from its menu; another child; or
        // the bracket board the scoreboard of that name opens.
        QTest::addColumn<QString>("tercera");
        QTest::addColumn<QString>("activa");
        const QString lucha = QStringLiteral("frmcomcom"), formas = QStringLiteral("frmforcom"),
                      otra = QStringLiteral("otra"), acercaDe = QStringLiteral("About"), hija = QStringLiteral("child");
        QTest::newRow("forms in front, About closed") << QStringList{lucha, formas, otra} << acercaDe << formas;
        QTest::newRow("forms in front, another child closed") << QStringList{lucha, formas, otra} << hija << formas;
        QTest::newRow("sparring in front, About closed") << QStringList{formas, lucha, otra} << acercaDe << lucha;
        QTest::newRow("sparring used while About was open")
            << QStringList{lucha, formas, otra, lucha, otra} << acercaDe << lucha;
        QTest::newRow("both used while another child was open")
            << QStringList{formas, otra, lucha, formas, otra} << hija << formas;
        QTest::newRow("sparring's board closed, forms used last")
            << QStringList{formas, lucha, otra, formas, otra} << lucha << formas;
        QTest::newRow("forms' board closed, sparring used last")
            << QStringList{lucha, formas, otra, lucha, otra} << formas << lucha;
        QTest::newRow("sparring's board closed, its scoreboard used last")
            << QStringList{lucha, formas, lucha, otra} << lucha << lucha;
    }
    void cierreDevuelveLaUltima()
    {
        QFETCH(QStringList, usos);
        QFETCH(QString, tercera);
        BaseDePrueba prueba(QStringLiteral("Access"));
        Escritorio escritorio(prueba);
        QPointer<mdimenu> principal = AbrirPrincipal(escritorio);
        QApplication::setActiveWindow(principal);
        QHash<QString, QPointer<QWidget>> ventanas;
        for (const QString& nombre : {QStringLiteral("frmcomcom"), QStringLiteral("frmforcom")})
            ventanas.insert(nombre, AbrirMarcador(escritorio.entorno, nombre));
        auto* llamador = static_cast<MarcadorDePrueba*>(ventanas.value(tercera).data());
        if (llamador) {
            // The tables a bracket board reads.
            Creacion creacion(prueba.base(), escritorio.textos, escritorio.sesion);
            for (auto creador : {CrearTablaMovdll, CrearTablaMaecdc, CrearTablaMaecdf, CrearTablaMaetdc})
                creador(creacion);
        }
        for (const QString& uso : std::as_const(usos)) {
            if (uso == QLatin1String("otra") && !ventanas.value(uso)) {
                QWidget* abierta = nullptr;
                if (llamador) {
                    // As the scoreboard's brackets command opens it.
                    abierta = frmllave::Abrir(escritorio.entorno, *llamador, llamador->Temp(),
                                              llamador->TipoCompetencia());
                } else if (tercera == QLatin1String("About")) {
                    Disparar(principal, "mnuade");
                    abierta = escritorio.contexto.registro.Abierta(
                        QString::fromLatin1(frmAbout::staticMetaObject.className()));
                } else {
                    abierta = escritorio.contexto.Mostrar<FrmHijaDePrueba>();
                }
                ventanas.insert(uso, abierta);
                QVERIFY(ventanas.value(uso));
            } else {
                // The operator clicks it.
                auto* marco = qobject_cast<QMdiSubWindow*>(Ventana::De(ventanas.value(uso))->Marco());
                principal->AreaHijas()->setActiveSubWindow(marco);
            }
            QCoreApplication::processEvents();
            QCOMPARE(Activa(*principal), ventanas.value(uso)->objectName());
        }

        QVERIFY(CerrarVentana(ventanas.value(QStringLiteral("otra"))));
        pruebas::Eliminar();
        QVERIFY(!ventanas.value(QStringLiteral("otra")));
        QTEST(Activa(*principal), "activa");
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
        principal->Descargar(mdimenu::kSalidaSesion);
        pruebas::Eliminar();
    }

    // The display-window menu stores the state and border that the window's
    // next load applies; moves and size changes act only in the normal state,
    // by a step the operator sees.
    void menuPantalla()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Escritorio escritorio(prueba);
        QPointer<mdimenu> principal = AbrirPrincipal(escritorio);
        const auto pantalla = [&] {
            return escritorio.contexto.registro.Abierta(QStringLiteral("zeplar::pruebas::FrmPantallaDePrueba"));
        };
        const auto ajuste = [&](const char* sufijo) {
            return LeerParametroUsuario(prueba.base(), 3, QStringLiteral("frmpantalla") + QLatin1String(sufijo), 9)
                .toInt();
        };
        escritorio.contexto.FormularioPopup = escritorio.contexto.Mostrar<FrmPantallaDePrueba>();

        Disparar(principal, "zpopPexCbo");
        pruebas::Eliminar();
        QVERIFY(pantalla());
        QVERIFY(!(pantalla()->windowFlags() & Qt::FramelessWindowHint));
        QCOMPARE(escritorio.contexto.FormularioPopup.data(), pantalla());

        Disparar(principal, "zpopPexNor");
        pruebas::Eliminar();
        const QPoint lugar = pantalla()->pos();
        const QSize tamano = pantalla()->size();
        Disparar(principal, "zpopPexDer");
        Disparar(principal, "zpopPexAba");
        QCOMPARE(pantalla()->pos(), lugar + QPoint(TwipsAPixeles(1000), TwipsAPixeles(1000)));
        Disparar(principal, "zpopPexRed");
        QCOMPARE(pantalla()->size(), tamano - QSize(TwipsAPixeles(1000), TwipsAPixeles(1000)));

        Disparar(principal, "zpopPexMax");
        pruebas::Eliminar();
        QCOMPARE(ajuste(" windowstate"), 2);
        QVERIFY(pantalla()->isMaximized());
        const QRect maximizada = pantalla()->geometry();
        Disparar(principal, "zpopPexIzq");
        Disparar(principal, "zpopPexAum");
        QCOMPARE(pantalla()->geometry(), maximizada);

        Disparar(principal, "zpopPexTra");
        pruebas::Eliminar();
        QCOMPARE(ajuste(" windowstate"), 0);
        QCOMPARE(ajuste(" BorderStyle"), 2);
        QVERIFY(!pantalla()->isMaximized());
        QCOMPARE(pantalla()->x(), 0);
        QCOMPARE(pantalla()->size(),
                 QSize(TwipsAPixeles(FrmPantallaDePrueba::AnchoDiseno), TwipsAPixeles(FrmPantallaDePrueba::AltoDiseno)));

        Disparar(principal, "zpopPexSbo");
        pruebas::Eliminar();
        QVERIFY(pantalla()->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(ajuste(" borderstyle"), 0);

        Disparar(principal, "zpopPexRes");
        pruebas::Eliminar();
        QVERIFY(!pantalla());
        QCOMPARE(ajuste(" borderstyle"), 2);
        QCOMPARE(PrimerValor(prueba.base(), QStringLiteral("select count(*) from maefrm where formulario = ?"),
                       {QStringLiteral("frmpantalla")})
                     .toInt(),
                 0);
        principal->Descargar(mdimenu::kSalidaSesion);
        pruebas::Eliminar();
    }
};

QTEST_MAIN(PruebaMenuPrincipal)
#include "tst_menu_principal.moc"
