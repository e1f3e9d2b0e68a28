#include "apoyo_MesaLucha.h"
#include "scoreboard/ControlPantallas.h"
#include "combat/PantallasVentanaLucha.h"

#include <QtCore/QSet>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// The display windows as names: what was asked of them, in order.
class AnfitrionDePrueba : public AnfitrionPantallas {
public:
    bool Visible(const QString& nombre) const override { return visibles.contains(nombre); }
    void Colocar(const QString& nombre) override { pasos << QStringLiteral("colocar ") + nombre; }
    bool Mostrar(const QString& nombre) override
    {
        pasos << QStringLiteral("mostrar ") + nombre;
        if (!lugar)
            return false;
        visibles.insert(nombre);
        return true;
    }
    void Reactivar(const QString& nombre) override { pasos << QStringLiteral("reactivar ") + nombre; }
    void Descargar(const QString& nombre) override
    {
        visibles.remove(nombre);
        pasos << QStringLiteral("descargar ") + nombre;
    }
    void MenuPantalla(const QString& nombre) override { pasos << QStringLiteral("menu ") + nombre; }
    bool HayMonitorPublico() const override { return otroMonitor; }

    QSet<QString> visibles;
    bool otroMonitor = true;
    bool lugar = true; // room beside the operator's window
    QStringList pasos;
};

class BotonesDePrueba : public BotonesPantallas {
public:
    bool ExtendidaEncendida() const override { return extendida; }
    void ColorearExtendida(bool encendida) override { extendida = encendida; }
    bool TvEncendida() const override { return tv; }
    void ColorearTv(bool encendida) override { tv = encendida; }
    void TraerAlFrente() override { ++alFrente; }

    bool extendida = false;
    bool tv = false;
    int alFrente = 0;
};

// A station with its parameter row and the combat scoreboard's displays.
struct Estacion {
    explicit Estacion(BaseDePrueba& prueba, qint16 pantallaExtendida)
        : base(prueba.base()), mensajero(prueba.mensajero()),
          control(base, sesion, textos, mensajero, NombresPantallasLucha(), anfitrion, botones)
    {
        sesion.UsuarioActual = 1;
        sesion.TituloMensajes = QStringLiteral("Zeplar");
        PrepararTablasLucha(base, textos, sesion);
        base.Ejecutar(QStringLiteral("update maeparusu set parpex = ? where parcod = 1"), {pantallaExtendida});
        sesion.parametros.PantallaExtendidaActiva = pantallaExtendida;
    }
    int Parpex() { return PrimerValor(base, QStringLiteral("select parpex from maeparusu where parcod = 1")).toInt(); }

    BaseDatos& base;
    MensajeroDePrueba& mensajero;
    Sesion sesion;
    TextosEspanol textos;
    AnfitrionDePrueba anfitrion;
    BotonesDePrueba botones;
    ControlPantallas control;
};

const QStringList kCerrarTodas{QStringLiteral("descargar frmcomcom2"), QStringLiteral("descargar frmproximos"),
                               QStringLiteral("descargar frmcomcom3"), QStringLiteral("descargar frmllave")};

} // namespace

class PruebaControlPantallas : public QObject {
    Q_OBJECT

private slots:
    // Without the extended screen nothing opens or closes, and Extended says why.
    void sinPantalla_data() { AgregarMotores(); }
    void sinPantalla()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion e(prueba, 0);
        e.control.Refrescar(-1);
        e.control.Refrescar(0);
        e.control.PulsarExtended();
        QVERIFY(e.anfitrion.pasos.isEmpty());
        QCOMPARE(e.mensajero.mostrados.size(), 1);
        QCOMPARE(e.mensajero.mostrados.first().icono, Icono::Critico);
        QCOMPARE(e.mensajero.mostrados.first().texto, e.textos.TraerTexto(QStringLiteral("Generic"),
                                                                          QStringLiteral("MensajeLucha19")));
        // The right press on Extended or Tv opens no menu while Tv is off.
        e.control.MenuExtended();
        e.control.MenuTv();
        QVERIFY(e.anfitrion.pasos.isEmpty());
    }

    // Extended twice: the extended scoreboard opens on the display monitor, then
    // every display closes in order; -1 while it is up only copies the new bout's names.
    void extendida_data() { AgregarMotores(); }
    void extendida()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion e(prueba, 1);
        e.control.PulsarExtended();
        QCOMPARE(e.anfitrion.pasos, (QStringList{"colocar frmcomcom2", "mostrar frmcomcom2"}));
        QVERIFY(e.botones.extendida);
        QCOMPARE(e.botones.alFrente, 1);

        e.anfitrion.pasos.clear();
        e.botones.extendida = false;
        e.control.Refrescar(-1);
        QCOMPARE(e.anfitrion.pasos, (QStringList{"colocar frmcomcom2", "reactivar frmcomcom2"}));
        QVERIFY(!e.botones.extendida);

        e.botones.extendida = true;
        e.anfitrion.pasos.clear();
        e.control.PulsarExtended();
        QCOMPARE(e.anfitrion.pasos, kCerrarTodas);
        QVERIFY(!e.botones.extendida);
        // A round start closes the next-bouts board only where that option is on.
        e.anfitrion.pasos.clear();
        e.control.IniciarRound();
        QVERIFY(e.anfitrion.pasos.isEmpty());
        e.sesion.parametros.AvisoCompetidoresActivo = 1;
        e.control.IniciarRound();
        QCOMPARE(e.anfitrion.pasos, (QStringList{"descargar frmproximos"}));
        // Any other mode does nothing.
        e.anfitrion.pasos.clear();
        e.control.Refrescar(5);
        QVERIFY(e.anfitrion.pasos.isEmpty());
    }

    // What the program opens by itself follows the station's stored switch as
    // it stands (the station parameters may have turned it off while a
    // display's activation left the session's value on), and needs a monitor
    // besides the operator's; the operator's Extended opens it on his own screen.
    void programaYOperador_data() { AgregarMotores(); }
    void programaYOperador()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion e(prueba, 1);
        e.base.Ejecutar(QStringLiteral("update maeparusu set parpex = 0 where parcod = 1"));
        e.control.Refrescar(-1);
        QVERIFY(e.anfitrion.pasos.isEmpty());
        e.base.Ejecutar(QStringLiteral("update maeparusu set parpex = 1 where parcod = 1"));
        e.anfitrion.otroMonitor = false;
        e.control.Refrescar(-1);
        QVERIFY(e.anfitrion.pasos.isEmpty());
        e.control.PulsarExtended();
        QCOMPARE(e.anfitrion.pasos, (QStringList{"colocar frmcomcom2", "mostrar frmcomcom2"}));
        // Opened by the operator, a round start makes it copy the new bout.
        e.anfitrion.pasos.clear();
        e.control.Refrescar(-1);
        QCOMPARE(e.anfitrion.pasos, (QStringList{"colocar frmcomcom2", "reactivar frmcomcom2"}));
        // No room beside the scoreboard: the operator is told, Extended stays off.
        e.anfitrion.visibles.clear();
        e.botones.extendida = false;
        e.anfitrion.lugar = false;
        e.control.PulsarExtended();
        QVERIFY(!e.botones.extendida);
        QCOMPARE(e.mensajero.mostrados.size(), 1);
        QCOMPARE(e.mensajero.mostrados.first().texto,
                 e.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("PantallaSinLugar")));
    }

    // Tv off closes every display and stores 0; on stores 1 and opens nothing.
    void interruptor_data() { AgregarMotores(); }
    void interruptor()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion e(prueba, 1);
        e.control.ColorearBotonTv();
        QVERIFY(e.botones.tv);
        e.control.Refrescar(-1);
        e.anfitrion.pasos.clear();
        e.control.PulsarTv();
        QCOMPARE(e.anfitrion.pasos, kCerrarTodas);
        QCOMPARE(e.Parpex(), 0);
        QCOMPARE(e.sesion.parametros.PantallaExtendidaActiva, qint16(0));
        QVERIFY(!e.botones.tv);
        e.anfitrion.pasos.clear();
        e.control.PulsarTv();
        QVERIFY(e.anfitrion.pasos.isEmpty());
        QCOMPARE(e.Parpex(), 1);
        QCOMPARE(e.sesion.parametros.PantallaExtendidaActiva, qint16(1));
        QVERIFY(e.botones.tv);
        // The right press on Extended and Tv now opens the display popup.
        e.control.MenuExtended();
        e.control.MenuTv();
        QCOMPARE(e.anfitrion.pasos, (QStringList{"menu frmcomcom2", "menu frmproximos"}));
    }

    // TvLe with the team board up: in use, every display closes and the board opens
    // afresh; not in use, it closes.
    void equipos_data()
    {
        AgregarMotores();
    }
    void equipos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion e(prueba, 1);
        e.anfitrion.visibles.insert(QStringLiteral("frmcomcom3"));
        e.control.PulsarTvLe();
        QCOMPARE(e.anfitrion.pasos, (kCerrarTodas + QStringList{"colocar frmcomcom3", "mostrar frmcomcom3"}));

        e.sesion.parametros.PantallaExtendidaActiva = 0;
        e.anfitrion.pasos.clear();
        e.control.PulsarTvLe();
        QCOMPARE(e.anfitrion.pasos, (QStringList{"descargar frmcomcom3"}));
        e.anfitrion.pasos.clear();
        e.control.MenuTvLe();
        QCOMPARE(e.anfitrion.pasos, (QStringList{"menu frmcomcom3"}));
    }
};

QTEST_MAIN(PruebaControlPantallas)
#include "tst_control_pantallas.moc"
