/*
 * Drives JoysticksSdl and ModuloJoystick against SDL virtual joysticks, so capabilities, buttons,
 * axes, the hat, id assignment across unplugging and map saving all run without hardware.
 * MandoVirtual attaches one virtual device when constructed and opens it to set inputs; it
 * detaches and closes the device when destroyed, so each test ends with none plugged. The
 * fixture's own JoysticksSdl serves leeUnMando. The other tests wrap a fresh one in a
 * ModuloJoystick, which sees the devices plugged when it is built.
 */
#include "apoyo/BaseDePrueba.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "devices/JoysticksSdl.h"
#include "devices/MapaJoystick.h"
#include "devices/ModuloJoystick.h"

#include <QtTest/QTest>

#include <SDL.h>

using namespace zeplar;

namespace {

// A virtual device SDL treats as plugged in; unplugged when it goes.
class MandoVirtual {
public:
    MandoVirtual(quint16 producto, int botones = 12, int ejes = 2)
    {
        SDL_VirtualJoystickDesc descripcion;
        SDL_zero(descripcion);
        descripcion.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        descripcion.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        descripcion.naxes = Uint16(ejes);
        descripcion.nbuttons = Uint16(botones);
        descripcion.nhats = 1;
        descripcion.vendor_id = 0x0458;
        descripcion.product_id = producto;
        // The index returned by the attach call is valid only until the device list changes, so
        // the instance id is kept for Desconectar.
        const int indice = SDL_JoystickAttachVirtualEx(&descripcion);
        instancia_ = SDL_JoystickGetDeviceInstanceID(indice);
        joystick_ = SDL_JoystickOpen(indice);
    }
    ~MandoVirtual() { Desconectar(); }

    void Boton(int boton, bool abajo) { SDL_JoystickSetVirtualButton(joystick_, boton, abajo ? 1 : 0); }
    void Eje(int eje, Sint16 valor) { SDL_JoystickSetVirtualAxis(joystick_, eje, valor); }
    void Hat(Uint8 valor) { SDL_JoystickSetVirtualHat(joystick_, 0, valor); }
    bool Abierto() const { return joystick_ != nullptr; }

    void Desconectar()
    {
        // A second call, such as the destructor's after an explicit Desconectar, does nothing.
        if (!joystick_)
            return;
        // Device indices shift as other devices leave, so the device is found again by its
        // instance id before it is detached.
        for (int indice = 0; indice < SDL_NumJoysticks(); ++indice)
            if (SDL_JoystickGetDeviceInstanceID(indice) == instancia_)
                SDL_JoystickDetachVirtual(indice);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
    }

private:
    SDL_JoystickID instancia_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

} // namespace

// The joysticks through SDL, with virtual devices standing in for gamepads.
class TstJoysticksSdl : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every test assumes ids start at 0, so no device may be attached when the suite begins.
        QVERIFY(joysticks_.Iniciado());
        QCOMPARE(SDL_NumJoysticks(), 0);
    }

    // Product 49686 is model -15850; its buttons, axes and hat read as the
    // record expects them.
    void leeUnMando()
    {
        // Pressing buttons 0 and 11 gives bits 0 and 11 in the button word and a pressed count of
        // 2.
        MandoVirtual mando(49686, 12, 4);
        QVERIFY(mando.Abierto());
        CapacidadesJoystick capacidades;
        joysticks_.LeerCapacidades(0, capacidades);
        QCOMPARE(capacidades.wPid, quint16(49686));
        QCOMPARE(CodigoModelo(capacidades.wPid), qint16(-15850));
        QCOMPARE(capacidades.wNumButtons, quint16(12));
        QCOMPARE(capacidades.wNumAxes, quint16(4));

        mando.Boton(0, true);
        mando.Boton(11, true);
        mando.Eje(0, -32768);
        mando.Eje(1, 32767);
        mando.Hat(SDL_HAT_RIGHT);
        PosicionJoystick posicion;
        QCOMPARE(joysticks_.LeerPosicion(0, posicion), kJoystickConectado);
        QCOMPARE(posicion.dwButtons, 1u | 1u << 11);
        QCOMPARE(posicion.dwButtonNumber, 2u);
        // SDL axis values from -32768 to 32767 land at 0 to 65535 in the record, so the two
        // extremes read 0 and 65535; the right hat reads 9000.
        QCOMPARE(posicion.dwXpos, 0u);
        QCOMPARE(posicion.dwYpos, 65535u);
        QCOMPARE(posicion.dwPOV, 9000u);
        QCOMPARE(posicion.dwVpos, kEjeCentrado); // an axis the device lacks rests in the middle

        mando.Boton(0, false);
        mando.Hat(SDL_HAT_CENTERED);
        joysticks_.LeerPosicion(0, posicion);
        QCOMPARE(posicion.dwButtons, 1u << 11);
        QCOMPARE(posicion.dwPOV, kPovCentrado);
        // Reading positions leaves no event in SDL's queue.
        QCOMPARE(SDL_PeepEvents(nullptr, 100, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 0);
    }

    // A device unplugged frees its id, which reads 167 and released; the
    // others keep theirs, and the next device takes the lowest free id.
    void idsEstables()
    {
        // Attach order gives ids 0, 1 and 2; the module is built after all three, so it sees them.
        MandoVirtual primero(12339);
        MandoVirtual segundo(616);
        MandoVirtual tercero(6);
        ModuloJoystick modulo{std::make_unique<JoysticksSdl>()};
        QCOMPARE(modulo.LeerModelo(0), qint16(12339));
        QCOMPARE(modulo.LeerModelo(1), qint16(616));
        QCOMPARE(modulo.LeerModelo(2), qint16(6));

        segundo.Boton(3, true);
        QCOMPARE(modulo.Sondear(1), kJoystickConectado);
        QCOMPARE(modulo.BotonesLeidos(), 1u << 3);
        // Once the second device is unplugged, its id reads as disconnected, with no buttons and
        // model 0. Ids 0 and 2 keep their devices, and id 2 still polls its own buttons.
        segundo.Desconectar();
        QCOMPARE(modulo.Sondear(1), kJoystickDesconectado);
        QCOMPARE(modulo.EstadoJoystick.dwButtons, 0u);
        QCOMPARE(modulo.LeerModelo(1), qint16(0));
        QCOMPARE(modulo.LeerModelo(0), qint16(12339));
        QCOMPARE(modulo.LeerModelo(2), qint16(6));
        tercero.Boton(2, true);
        QCOMPARE(modulo.Sondear(2), kJoystickConectado);
        QCOMPARE(modulo.BotonesLeidos(), 1u << 2);

        // The new device takes id 1, the lowest free one, rather than id 3. Ids 16 and -1 read as
        // disconnected.
        MandoVirtual cuarto(1315);
        QCOMPARE(modulo.LeerModelo(1), qint16(1315));
        QCOMPARE(modulo.LeerModelo(2), qint16(6));
        QCOMPARE(modulo.LeerModelo(3), qint16(0));
        QCOMPARE(modulo.Sondear(16), kJoystickDesconectado);
        QCOMPARE(modulo.Sondear(-1), kJoystickDesconectado);
    }

    // The map of the model a device reports is saved and found under its code.
    void mapaPorProducto_data() { pruebas::AgregarMotores(); }
    void mapaPorProducto()
    {
        // Runs once per database engine row. The maps are reset to the defaults, which lack model
        // -15850, so its button list starts empty.
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Sesion sesion;
        TextosPorClave textos;
        ReiniciarMapasJoystick(prueba.base(), textos, sesion);
        MandoVirtual mando(49686);
        ModuloJoystick modulo{std::make_unique<JoysticksSdl>()};
        const qint16 modelo = modulo.LeerModelo(0);
        QCOMPARE(modelo, qint16(-15850));
        QCOMPARE(BotonesDelModelo(prueba.base(), modelo), BotonesAcciones{});
        // The map is saved under the code the module read. The stored name is checked directly in
        // maejoy by that code before the buttons are read back through the module.
        GrabarMapaJoystick(prueba.base(), {modelo, QStringLiteral("Gamepad USB"), {1, 2, 3, 4, 5, 6, 7, 8}, {}});
        QCOMPARE(pruebas::PrimerValor(prueba.base(), QStringLiteral("select joynom from maejoy where joycod = -15850"))
                     .toString(),
                 QStringLiteral("Gamepad USB"));
        QCOMPARE(BotonesDelModelo(prueba.base(), modulo.LeerModelo(0)), (BotonesAcciones{1, 2, 3, 4, 5, 6, 7, 8}));
    }

private:
    // Built with the test object, so SDL is started before initTestCase runs.
    JoysticksSdl joysticks_;
};

QTEST_GUILESS_MAIN(TstJoysticksSdl)
#include "tst_joysticks_sdl.moc"
