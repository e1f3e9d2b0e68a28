/*
 * Tests the gamepad tester window and the older modal joystick tester, both built on a
 * PanelProbador, against joysticks that each test connects by slot through p.mandos. Each test
 * opens the window through Abrir, which stops the panel's scan timer, so a poll happens only when
 * the test calls Sondear. The tests then drive the panel's controls and check its labels and
 * boxes, the maps read back with LeerMapaJoystick, the messages recorded by the mensajero and the
 * sounds drained with p.Sonidos. Every test ends through Cerrar. Tests with a _data slot run once
 * per database engine added by AgregarMotores; the others build an Access base directly.
 */
#include "apoyo_Probadores.h"
#include "devices/DibujosProbador.h"
#include "devices/MapaJoystick.h"
#include "devices/frmJoystick.h"
#include "devices/frmgamepad.h"
#include "ui/BarraBotones.h"
#include "ui/BotonColor.h"
#include "ui/CuadroTexto.h"

#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QFocusEvent>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// The window, loaded, with its own poll stopped: the test polls by hand.
QPointer<frmgamepad> Abrir(Probadores& p)
{
    // The window is held in a QPointer, which Qt sets to null if the widget is deleted, so code
    // after Cerrar cannot reach a dangling window.
    QPointer<frmgamepad> ventana = frmgamepad::Mostrar(p.escritorio.entorno, p.recursos);
    // With the timer stopped, no poll fires on its own between steps, so each label checked after
    // a Sondear call reflects exactly the device state the test set before it.
    ventana->Panel->tmrScan->stop();
    return ventana;
}

// Delivers a FocusIn event straight to the box instead of calling setFocus, which would need the
// offscreen window to be active; sondeo uses it to choose the box that a new press is written
// into.
void Enfocar(QWidget* caja)
{
    QFocusEvent foco(QEvent::FocusIn);
    QCoreApplication::sendEvent(caja, &foco);
}

// Gathers the text of every Valor box in order, so a whole button map compares as one list; the
// tests expect eight entries.
QStringList Valores(const PanelProbador& panel)
{
    QStringList valores;
    for (const CuadroTexto* valor : panel.Valor)
        valores << valor->text();
    return valores;
}

// Closes the window and then calls Eliminar; every test ends through here, including those whose
// window was opened by Mostrar.
void Cerrar(QWidget* ventana)
{
    ventana->close();
    Eliminar();
}

} // namespace

// The gamepad tester windows, offscreen, over joysticks plugged in by the test.
class TstFrmgamepad : public QObject {
    Q_OBJECT

private slots:
    // The devices are listed with their ids and models; their pictures show;
    // the first entry's map is loaded, and choosing another loads its own.
    void listaYMapa_data() { AgregarMotores(); }
    // Conectar takes the slot, the model code and, when given, the button and axis counts: slot 0
    // with 12 and 2 is listed as "Joystick 1 - 2 Axes 12 Buttons (Modelo 12339)", so the entry
    // number is the slot plus one.
    void listaYMapa()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Probadores p(prueba);
        p.mandos->Conectar(0, 12339, 12, 2);
        p.mandos->Conectar(1, 616, 10, 4);
        QPointer<frmgamepad> ventana = Abrir(p);
        PanelProbador& panel = *ventana->Panel;
        QCOMPARE(ventana->windowTitle(), QStringLiteral("frmgamepad/Caption"));
        QCOMPARE(panel.cmbJoy->count(), 2);
        QCOMPARE(panel.cmbJoy->itemText(0), QStringLiteral("Joystick 1 -  2 Axes 12 Buttons (Modelo 12339)"));
        QCOMPARE(panel.cmbJoy->itemText(1), QStringLiteral("Joystick 2 -  4 Axes 10 Buttons (Modelo 616)"));
        // Only the first two of the five pictures and their labels are visible, one for each
        // connected device.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(panel.gp[size_t(i)]->isVisible(), i < 2);
            QCOMPARE(panel.Gl[size_t(i)]->isVisible(), i < 2);
        }
        // Id holds the selected entry's model code, while IdSeleccionado returns its device slot;
        // idsConHuecos shows the two differ.
        QCOMPARE(panel.Id, qint16(12339));
        QCOMPARE(panel.IdSeleccionado(), 0);
        QCOMPARE(panel.Marca->text(), QStringLiteral("Genius Wi"));
        QCOMPARE(panel.Modelo->text(), QStringLiteral("12339"));
        QCOMPARE(Valores(panel), (QStringList{"4", "5", "1", "11", "6", "7", "2", "10"}));
        QCOMPARE(panel.RutadelSistema, QStringLiteral("/datos/torneo"));
        QVERIFY(panel.Foto().isNull());

        // Changing the combo's index alone reloads Id, Marca and the Valor boxes; no other call is
        // needed.
        panel.cmbJoy->setCurrentIndex(1);
        QCOMPARE(panel.Id, qint16(616));
        QCOMPARE(panel.Marca->text(), QStringLiteral("Genius Wix"));
        QCOMPARE(Valores(panel), (QStringList{"4", "5", "11", "0", "6", "7", "10", "1"}));

        // A model without a row: empty boxes under its code.
        p.mandos->Conectar(2, 4242);
        // InitJoy rebuilds the list so the device connected after the window opened appears;
        // without it, index 2 would not exist.
        panel.InitJoy();
        panel.cmbJoy->setCurrentIndex(2);
        QCOMPARE(panel.Marca->text(), QString());
        QCOMPARE(panel.Modelo->text(), QStringLiteral("4242"));
        QCOMPARE(Valores(panel), QStringList(8, QStringLiteral("0")));
        Cerrar(ventana);
    }

    // A poll shows the record and the result, shades and lights the buttons,
    // and writes a new press into the focused box.
    void sondeo()
    {
        // Runs only on Access: this test has no _data slot.
        BaseDePrueba prueba(QStringLiteral("Access"));
        Probadores p(prueba);
        p.mandos->Conectar(0, 6, 10, 2);
        QPointer<frmgamepad> ventana = Abrir(p);
        PanelProbador& panel = *ventana->Panel;
        // The hat reading is shown unchanged in lblInfoEX[10] after the poll, and Joy0 turns it
        // into arrow 4.
        p.mandos->Posicion(0).dwPOV = 18000;
        panel.Sondear();
        QCOMPARE(panel.lblEstado->text(), QStringLiteral(" Joystick Status: Connetcted"));
        QCOMPARE(panel.lblInfoEX[13]->text(), QStringLiteral("0"));
        QCOMPARE(panel.lblInfoEX[0]->text(), QStringLiteral("52"));
        QCOMPARE(panel.lblInfoEX[1]->text(), QStringLiteral("255"));
        QCOMPARE(panel.lblInfoEX[10]->text(), QStringLiteral("18000"));
        QCOMPARE(panel.Joy0->Flecha(), std::optional<int>(4));
        QCOMPARE(panel.Joy3->Angulo(), std::optional<int>(89));
        QCOMPARE(panel.Butt[9]->Relleno(), 0x808080);
        QCOMPARE(panel.Butt[10]->Relleno(), 0xC0C0C0);
        QCOMPARE(panel.Butt[10]->ColorNumero(), 0x808080);
        // The result is discarded to drain the sounds recorded so far, so the check after the
        // press sees only that press's sound.
        p.Sonidos();

        Enfocar(panel.Valor[2]);
        // Bit 4 stands for button index 4: the poll fills Butt[4] with 0xFF, shows the mask as 16
        // in lblInfoEX[8], writes 5 (the index plus one) into the focused Valor[2] and plays
        // s4.wav.
        p.mandos->PonerBotones(0, 1u << 4);
        panel.Sondear();
        QCOMPARE(panel.Valor[2]->text(), QStringLiteral("5"));
        QCOMPARE(panel.Butt[4]->Relleno(), 0xFF);
        QCOMPARE(panel.lblInfoEX[8]->text(), QStringLiteral("16"));
        QCOMPARE(p.Sonidos(), QStringList{QStringLiteral("s4.wav")});

        // After the device is removed, the next poll reports Unplugged, zeroes the mask and
        // returns Butt[4] to the idle grey fill seen on Butt[9].
        p.mandos->Desconectar(0);
        panel.Sondear();
        QCOMPARE(panel.lblEstado->text(), QStringLiteral(" Joystick Status: Unplugged"));
        QCOMPARE(panel.lblInfoEX[13]->text(), QStringLiteral("167"));
        QCOMPARE(panel.lblInfoEX[8]->text(), QStringLiteral("0"));
        QCOMPARE(panel.Butt[4]->Relleno(), 0x808080);
        Cerrar(ventana);
    }

    // Saving writes the boxes over the model's row and the photo as
    // Gamepad<code>.jpg in the image folder; without a photo, no file and an
    // empty path.
    void guardar_data() { AgregarMotores(); }
    // Model 616 already has a row, shown in listaYMapa; model 49686 has none, so the second half
    // of the test creates it.
    void guardar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Probadores p(prueba);
        p.mandos->Conectar(0, 616);
        p.mandos->Conectar(1, 49686);
        QPointer<frmgamepad> ventana = Abrir(p);
        PanelProbador& panel = *ventana->Panel;
        const QString foto = p.Imagen(QStringLiteral("mando.png"));
        // Replacing ElegirFoto bypasses the file dialog; the callback receives the folder the
        // dialog would open in and returns the chosen path.
        panel.ElegirFoto = [&](const QString& carpeta) {
            // QCOMPARE returns from its function when it fails, but the outer lambda must return a
            // QString, so the check runs inside an immediately called void lambda.
            [&] { QCOMPARE(carpeta, p.imagenes.path()); }();
            return foto;
        };
        panel.AgregarFoto->click();
        QVERIFY(!panel.Foto().isNull());
        panel.Marca->setText(QStringLiteral("Genius O'Neill"));
        panel.Valor[0]->setText(QStringLiteral("9"));
        panel.Valor[7]->setText(QString());
        panel.CmdAprueba->click();
        // The file name pads the model code to six digits: 616 becomes Gamepad000616.jpg.
        const QString ruta = p.imagenes.filePath(QStringLiteral("Gamepad000616.jpg"));
        QVERIFY(QFile::exists(ruta));
        std::optional<MapaJoystick> mapa = LeerMapaJoystick(prueba.base(), 616);
        QCOMPARE(mapa->marca, QStringLiteral("Genius O'Neill"));
        // Valor[0] typed as 9 replaces the first value, the cleared Valor[7] is saved as 0, and
        // the other six keep the values the 616 row showed.
        QCOMPARE(mapa->botones, (BotonesAcciones{9, 5, 11, 0, 6, 7, 10, 0}));
        QCOMPARE(mapa->foto, ruta);

        // A new model gets its row; no photo: no file, an empty path.
        panel.cmbJoy->setCurrentIndex(1);
        QVERIFY(panel.Foto().isNull());
        panel.Marca->setText(QStringLiteral("USB"));
        panel.Valor[4]->setText(QStringLiteral("3"));
        panel.CmdAprueba->click();
        // Id is a qint16, so model 49686 is stored as 49686 - 65536 = -15850; for the same reason
        // the photo name checked below would be Gamepad-015850.jpg.
        mapa = LeerMapaJoystick(prueba.base(), -15850);
        QVERIFY(mapa);
        QCOMPARE(mapa->botones, (BotonesAcciones{0, 0, 0, 0, 3, 0, 0, 0}));
        QCOMPARE(mapa->foto, QString());
        QVERIFY(!QFile::exists(p.imagenes.filePath(QStringLiteral("Gamepad-015850.jpg"))));

        // Back on the first model: its photo shows again.
        panel.cmbJoy->setCurrentIndex(0);
        // Selecting 616 again reloads its row, whose saved path brings the photo back.
        QVERIFY(!panel.Foto().isNull());
        panel.QuitarFoto->click();
        QVERIFY(panel.Foto().isNull());
        panel.CmdAprueba->click();
        QCOMPARE(LeerMapaJoystick(prueba.base(), 616)->foto, QString());
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
        Cerrar(ventana);
    }

    // A cancelled or unreadable choice leaves the photo as it was; a photo
    // that cannot be written is told, and the map is saved all the same.
    void fotos_data() { AgregarMotores(); }
    void fotos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Probadores p(prueba);
        p.mandos->Conectar(0, 6);
        QPointer<frmgamepad> ventana = Abrir(p);
        PanelProbador& panel = *ventana->Panel;
        QString elegida = p.Imagen(QStringLiteral("a.jpg"), Qt::blue);
        panel.ElegirFoto = [&](const QString&) { return elegida; };
        panel.AgregarFoto->click();
        const QImage antes = panel.Foto();
        QVERIFY(!antes.isNull());
        // An empty path, as from a cancelled dialog, and a file that does not exist both leave the
        // shown photo unchanged.
        for (const QString& otra : {QString(), p.archivos.filePath(QStringLiteral("no-existe.jpg"))}) {
            elegida = otra;
            panel.AgregarFoto->click();
            QCOMPARE(panel.Foto(), antes);
        }
        // A file with a .jpg name but text content cannot be read as an image, so it is ignored
        // like the cases above.
        QFile texto(p.archivos.filePath(QStringLiteral("texto.jpg")));
        QVERIFY(texto.open(QIODevice::WriteOnly));
        texto.write("no es una imagen");
        texto.close();
        elegida = texto.fileName();
        panel.AgregarFoto->click();
        QCOMPARE(panel.Foto(), antes);

        // Pointing the image folder at a directory that does not exist makes the photo write fail;
        // exactly one message is shown and the map row is still saved, with an empty photo path.
        p.escritorio.sesion.parametros.CarpetaImagenes = p.archivos.filePath(QStringLiteral("falta/aqui"));
        panel.Marca->setText(QStringLiteral("Speed 2"));
        panel.CmdAprueba->click();
        QCOMPARE(prueba.mensajero().mostrados.size(), 1);
        QCOMPARE(prueba.mensajero().mostrados.first().texto, QStringLiteral("Generic/FotoGamepadNoGrabada"));
        const std::optional<MapaJoystick> mapa = LeerMapaJoystick(prueba.base(), 6);
        QCOMPARE(mapa->marca, QStringLiteral("Speed 2"));
        QCOMPARE(mapa->foto, QString());
        Cerrar(ventana);
    }

    // The right button on Guardar asks before it re-creates the maps: No keeps
    // them, Yes leaves the five default models.
    void reinicio_data() { AgregarMotores(); }
    void reinicio()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Probadores p(prueba);
        // A row for model 77 that is not one of the defaults, so whether it survives shows whether
        // the maps were re-created.
        GrabarMapaJoystick(prueba.base(), {77, QStringLiteral("Propio"), {1, 2, 3, 4, 5, 6, 7, 8}, {}});
        QPointer<frmgamepad> ventana = Abrir(p);
        PanelProbador& panel = *ventana->Panel;
        // Answers are consumed in order: the first right click gets No, the second gets Si.
        prueba.mensajero().respuestas = {Respuesta::No, Respuesta::Si};
        QTest::mouseClick(panel.CmdAprueba, Qt::RightButton);
        QCOMPARE(prueba.mensajero().mostrados.size(), 1);
        QCOMPARE(prueba.mensajero().mostrados.first().texto, QStringLiteral("Generic/ReiniciarGamepads"));
        QCOMPARE(prueba.mensajero().mostrados.first().botones, Botones::SiNo);
        QCOMPARE(prueba.mensajero().mostrados.first().porDefecto, Respuesta::No);
        QVERIFY(LeerMapaJoystick(prueba.base(), 77));
        QTest::mouseClick(panel.CmdAprueba, Qt::RightButton);
        QVERIFY(!LeerMapaJoystick(prueba.base(), 77));
        // After Si, only the five default rows remain, and the row for 77 is gone.
        QCOMPARE(PrimerValor(prueba.base(), QStringLiteral("select count(*) from maejoy")).toInt(), 5);
        Cerrar(ventana);
    }

    // The tool bar and the pictures run the commands of Zeplar.ini; a left
    // click on a picture selects its device's entry; Exit ends the program at
    // once, the database closed.
    void ordenes()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Probadores p(prueba);
        p.mandos->Conectar(0, 616);
        p.mandos->Conectar(1, 6);
        QPointer<frmgamepad> ventana = Abrir(p);
        PanelProbador& panel = *ventana->Panel;
        QStringList ajustes;
        // Replacing EjecutarAjuste records each command key instead of running it.
        panel.EjecutarAjuste = [&](const QString& clave) { ajustes << clave; };
        // Tool bar buttons 5, 7 and 9 give the first three keys; a right click on a picture adds
        // Impresoras and a middle click adds Joysticks, matching the expected list in order.
        for (int indice : {5, 7, 9})
            panel.tbrJoy->Boton(indice)->trigger();
        panel.PulsarBarra(4); // no button: nothing
        QTest::mouseClick(panel.gp[1], Qt::RightButton);
        QTest::mouseClick(panel.gp[1], Qt::MiddleButton);
        QCOMPARE(ajustes, (QStringList{"Comandos/Joysticks", "Comandos/Bluetooth", "Comandos/Impresoras",
                                       "Comandos/Impresoras", "Comandos/Joysticks"}));
        // A left click on the second picture selects the second entry and loads model 6.
        QTest::mouseClick(panel.gp[1], Qt::LeftButton);
        QCOMPARE(panel.cmbJoy->currentIndex(), 1);
        QCOMPARE(panel.Id, qint16(6));
        QTest::mouseClick(panel.Image1, Qt::LeftButton); // the sheet is missing: one message names it
        QCOMPARE(prueba.mensajero().mostrados.size(), 1);

        QVERIFY(!prueba.mensajero().terminado);
        // Button 3 ends the program: the mensajero records the end, the base is disconnected and
        // no further message is shown.
        panel.tbrJoy->Boton(3)->trigger();
        QVERIFY(prueba.mensajero().terminado);
        QVERIFY(!prueba.base().BaseConectada());
        QCOMPARE(prueba.mensajero().mostrados.size(), 1);
        Cerrar(ventana);
    }

    // A device id whose lower ids are empty: each entry keeps its own id for
    // the poll and for its picture.
    void idsConHuecos()
    {
        // Only slots 1 and 3 are used, so the two entries keep their slot numbers rather than
        // their combo indices 0 and 1.
        BaseDePrueba prueba(QStringLiteral("Access"));
        Probadores p(prueba);
        p.mandos->Conectar(1, 616);
        p.mandos->Conectar(3, 6);
        QPointer<frmgamepad> ventana = Abrir(p);
        PanelProbador& panel = *ventana->Panel;
        QCOMPARE(panel.cmbJoy->count(), 2);
        QCOMPARE(panel.IdSeleccionado(), 1);
        QVERIFY(!panel.gp[0]->isVisible());
        QVERIFY(panel.gp[3]->isVisible());
        // The press on slot 1 shows as Pulsado; once slot 3 is picked through its picture, the
        // next poll reads slot 3, which has no press, and Butt[2] reads Suelto.
        p.mandos->PonerBotones(1, 1u << 2);
        panel.Sondear();
        QCOMPARE(panel.Butt[2]->Estado(), EstadoBoton::Pulsado);
        QTest::mouseClick(panel.gp[3], Qt::LeftButton);
        QCOMPARE(panel.IdSeleccionado(), 3);
        QCOMPARE(panel.Id, qint16(6));
        panel.Sondear();
        QCOMPARE(panel.Butt[2]->Estado(), EstadoBoton::Suelto);
        Cerrar(ventana);
    }

    // Without a device nothing is listed and the poll reads no device.
    void sinDispositivos()
    {
        // With no device connected, Id stays 0 and IdSeleccionado returns -1, and polling still
        // works, reporting Unplugged.
        BaseDePrueba prueba(QStringLiteral("Access"));
        Probadores p(prueba);
        QPointer<frmgamepad> ventana = Abrir(p);
        PanelProbador& panel = *ventana->Panel;
        QCOMPARE(panel.cmbJoy->count(), 0);
        QCOMPARE(panel.Id, qint16(0));
        QCOMPARE(panel.IdSeleccionado(), -1);
        panel.Sondear();
        QCOMPARE(panel.lblEstado->text(), QStringLiteral(" Joystick Status: Unplugged"));
        for (const DibujoGamepad* dibujo : panel.gp)
            QVERIFY(!dibujo->isVisible());
        Cerrar(ventana);
    }

    // Minimised the window plays Dn.wav, back to normal Up.wav.
    void estadoDeVentana()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Probadores p(prueba);
        QPointer<frmgamepad> ventana = Abrir(p);
        // Drains the sounds recorded while the window opened, so each check sees only the sound of
        // its state change.
        p.Sonidos();
        ventana->showMinimized();
        QCOMPARE(p.Sonidos().value(0), QStringLiteral("Dn.wav"));
        ventana->showNormal();
        QCOMPARE(p.Sonidos().value(0), QStringLiteral("Up.wav"));
        Cerrar(ventana);
    }

    // The older tester is modal, has no device pictures and shares the maps
    // and the sound flags with the gamepad window open beside it.
    void probadorModal_data() { AgregarMotores(); }
    void probadorModal()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Probadores p(prueba);
        p.mandos->Conectar(0, 1315);
        QPointer<frmgamepad> gamepad = Abrir(p);
        // The gamepad panel is polled once before the modal tester opens.
        gamepad->Panel->Sondear();
        p.Sonidos();
        bool visto = false;
        // frmJoystick::Abrir does not return until its window closes, so the checks run from a
        // zero-delay timer that fires inside the modal's event loop.
        QTimer::singleShot(0, [&] {
            auto* modal = qobject_cast<frmJoystick*>(QApplication::activeModalWidget());
            visto = modal != nullptr;
            if (!modal)
                return;
            PanelProbador& panel = *modal->Panel;
            panel.tmrScan->stop();
            // The checks sit in their own lambda so that a failing QCOMPARE or QVERIFY returns
            // only from it, and modal->close() still runs; otherwise Abrir would never return.
            [&] {
                QCOMPARE(modal->objectName(), QStringLiteral("frmJoystick"));
                QVERIFY(modal->isModal());
                // The modal tester creates no device pictures, so every entry in gp is null.
                QVERIFY(std::all_of(panel.gp.begin(), panel.gp.end(), [](auto* gp) { return gp == nullptr; }));
                QCOMPARE(panel.Valor[0]->toolTip(), QString());
                QCOMPARE(panel.Marca->text(), QStringLiteral("Noganet"));
                p.Sonidos();
                p.mandos->PonerBotones(0, 1u << 6);
                panel.Sondear();
                // Both panels poll the same press, yet only one s6.wav is recorded, while the
                // gamepad panel still shows button 6 as pressed.
                gamepad->Panel->Sondear();
                QCOMPARE(p.Sonidos(), QStringList{QStringLiteral("s6.wav")});
                QCOMPARE(gamepad->Panel->Butt[6]->Estado(), EstadoBoton::Pulsado);
                panel.Valor[1]->setText(QStringLiteral("12"));
                panel.CmdAprueba->click();
            }();
            modal->close();
        });
        frmJoystick::Abrir(p.escritorio.entorno, p.recursos);
        QVERIFY(visto);
        // The gamepad window keeps showing 7 until CargarMapeoJoystick rereads the row, which then
        // shows the 12 saved by the modal tester.
        QCOMPARE(gamepad->Panel->Valor[1]->text(), QStringLiteral("7"));
        gamepad->Panel->CargarMapeoJoystick();
        QCOMPARE(gamepad->Panel->Valor[1]->text(), QStringLiteral("12"));
        Cerrar(gamepad);
    }
};

// QTEST_MAIN builds main, creating the application and running each private slot, with each _data
// slot supplying the rows for its test.
QTEST_MAIN(TstFrmgamepad)
#include "tst_frmgamepad.moc"
