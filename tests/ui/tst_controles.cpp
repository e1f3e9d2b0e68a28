/*
 * Exercises the form controls one at a time through Qt Test. Typed keys, clipboard pastes and
 * triggered actions go in, and the asserts read back the resulting text, value, selection, caption
 * or drawn pixels. Each data-driven case pairs a _data method, which declares the columns and
 * rows, with a method of the same name that fetches them, so the body runs once per row. The last
 * case fills one window with mixed children and checks that the window-wide clear and reset
 * helpers reach every child except the one excluded beforehand.
 */
#include "ui/BarraBotones.h"
#include "ui/BotonColor.h"
#include "ui/CampoFecha.h"
#include "ui/ControlLista.h"
#include "ui/ControlesVentana.h"
#include "ui/CuadroTexto.h"
#include "ui/EdicionNumerica.h"

#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace zeplar;

class PruebaControles : public QObject {
    Q_OBJECT

private slots:
    // The rows pin the numeric filter: a comma and a point are both taken as the decimal mark,
    // typing stops at the decimal count ("1.2345" leaves "1.23"), with zero decimals the point is
    // refused so "7.5" leaves "75", and the minus sign stays while letters drop out ("-4a0" leaves
    // "-40").
    void cuadroNumerico_data()
    {
        QTest::addColumn<int>("decimales");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("queda");
        QTest::addColumn<double>("valor");
        QTest::newRow("comma") << 2 << "12,5" << "12,5" << 12.5;
        QTest::newRow("point") << 2 << "12.5" << "12.5" << 12.5;
        QTest::newRow("decimals cut at the count") << 2 << "1.2345" << "1.23" << 1.23;
        QTest::newRow("whole numbers only") << 0 << "7.5" << "75" << 75.0;
        QTest::newRow("letters refused") << 2 << "-4a0" << "-40" << -40.0;
    }
    void cuadroNumerico()
    {
        QFETCH(int, decimales);
        QFETCH(QString, tecleado);
        QFETCH(QString, queda);
        QFETCH(double, valor);
        CuadroTexto cuadro;
        // Numeric mode and the decimal count are set before any key is sent, so every typed
        // character meets the filter.
        cuadro.setNumerico(true);
        cuadro.setDecimales(decimales);
        QTest::keyClicks(&cuadro, tecleado);
        QCOMPARE(cuadro.text(), queda);
        QCOMPARE(cuadro.Valor(), valor);
    }

    // A read-only box filled with a text longer than itself shows its start
    // ("  1-FORMAS ..." keeps its number in sight); a box being typed in keeps
    // the cursor where the typing is.
    void cuadroDeSoloLecturaMuestraElComienzo_data()
    {
        QTest::addColumn<bool>("soloLectura");
        QTest::addColumn<bool>("alComienzo");
        QTest::newRow("read-only") << true << true;
        QTest::newRow("editable") << false << false;
    }
    void cuadroDeSoloLecturaMuestraElComienzo()
    {
        QFETCH(bool, soloLectura);
        CuadroTexto cuadro;
        cuadro.setReadOnly(soloLectura);
        // The box is shown and made far narrower than the text, so whether it scrolls to the start
        // or to the cursor really matters.
        cuadro.resize(60, 20);
        cuadro.show();
        const QString texto = QStringLiteral("  1-FORMAS INFANTILES GUP BLANCO A AMARILLO PUNTA VERDE 8 - 9");
        cuadro.setText(texto);
        QFETCH(bool, alComienzo);
        // A read-only box is expected to put the cursor at 0; an editable one keeps it after the
        // last character typed in by setText.
        QCOMPARE(cuadro.cursorPosition(), alComienzo ? 0 : int(texto.size()));
    }

    // A maximum length of 4 cuts "abcdef" to "abcd". Paste does nothing while
    // PegarDesdePortapapeles is false and works once it is true.
    void cuadroLargoYPegado()
    {
        CuadroTexto cuadro;
        cuadro.setMaxLength(4);
        QTest::keyClicks(&cuadro, QStringLiteral("abcdef"));
        QCOMPARE(cuadro.text(), QStringLiteral("abcd"));

        // The clipboard holds "xy" for both pastes, so the flag is the only thing that differs
        // between them.
        QApplication::clipboard()->setText(QStringLiteral("xy"));
        cuadro.clear();
        cuadro.setPegarDesdePortapapeles(false);
        QTest::keySequence(&cuadro, QKeySequence::Paste);
        QCOMPARE(cuadro.text(), QString());
        cuadro.setPegarDesdePortapapeles(true);
        QTest::keySequence(&cuadro, QKeySequence::Paste);
        QCOMPARE(cuadro.text(), QStringLiteral("xy"));
    }

    void edicionNumericaYFecha()
    {
        EdicionNumerica numero;
        numero.setDecimals(2);
        // Selecting everything first makes the typed text replace the spin box's starting value
        // instead of joining it.
        numero.selectAll();
        QTest::keyClicks(&numero, QStringLiteral("3,25"));
        // interpretText parses the typed "3,25" into value() now, rather than waiting for the box
        // to lose focus.
        numero.interpretText();
        QCOMPARE(numero.value(), 3.25);
        numero.Vaciar();
        QVERIFY(numero.Vacia());
        QCOMPARE(numero.value(), 0.0);

        // A new date field starts at today. An invalid QDate reads back as no date, and a leap day
        // is kept as given.
        CampoFecha fecha;
        QCOMPARE(fecha.Fecha(), QDate::currentDate());
        fecha.setFecha(QDate());
        QVERIFY(!fecha.Fecha().isValid());
        fecha.setFecha(QDate(2024, 2, 29));
        QCOMPARE(fecha.Fecha(), QDate(2024, 2, 29));
    }

    void seleccionPorTextoYDato()
    {
        QComboBox combo;
        QListWidget lista;
        // The same wrapper calls run over a combo and a list widget, so both kinds of list must
        // answer alike.
        for (ControlLista control : {ControlLista(&combo), ControlLista(&lista)}) {
            control.Agregar(QStringLiteral("ROJO"), 10);
            control.Agregar(QStringLiteral("AZUL "), 20);
            control.Agregar(QStringLiteral("VERDE"), 30);
            control.PonerIndice(-1);
            QCOMPARE(TraerItemDataCombo(control), 0); // nothing selected, whatever entry 0 holds
            // The text search ignores case, so "verde" finds "VERDE", but it does not ignore a
            // trailing blank.
            QVERIFY(SeleccionarComboPorTexto(QStringLiteral("verde"), control));
            QCOMPARE(TraerItemDataCombo(control), 30);
            QVERIFY(!SeleccionarComboPorTexto(QStringLiteral("azul"), control)); // trailing blank differs
            // The failed search leaves the earlier selection, index 2, in place.
            QCOMPARE(control.Indice(), 2);
            // The data is given as the string "20" and still finds the entry whose data is 20.
            QVERIFY(SeleccionarComboPorDato(QStringLiteral("20"), control));
            QCOMPARE(control.Texto(control.Indice()), QStringLiteral("AZUL "));
            QVERIFY(!SeleccionarComboPorDato(99, control));
            // The failed search for 99 keeps the AZUL entry, index 1, selected.
            QCOMPARE(control.Indice(), 1);
            // With 0 as the third argument, the empty entry lands at index 0; the count becomes 4.
            control.Agregar(QString(), 0, 0);
            QCOMPARE(control.Cantidad(), 4);
            QCOMPARE(control.Texto(0), QString());
        }
    }

    void barraConIds()
    {
        BarraBotones barra;
        barra.AgregarBoton(BotonExcel, QStringLiteral("Excel"));
        barra.AgregarBoton(BotonVistaPrevia, QStringLiteral("&Vista previa"));
        QSignalSpy pulsados(&barra, &BarraBotones::botonPulsado);
        barra.Boton(BotonExcel)->trigger();
        // The first emission's first argument is the button id, which for BotonExcel reads as 1. A
        // button that was never added comes back null.
        QCOMPARE(pulsados.value(0).value(0).toInt(), 1);
        QVERIFY(!barra.Boton(BotonImprimir));

        // The preview button toggles with the query state: -1 starts a query (caption "&Cancelar",
        // state Corriendo), 0 ends it (back to "&Vista previa", Inactiva), and 1 leaves both as
        // they are.
        EstadoConsulta estado = EstadoConsulta::Inactiva;
        AlternarBotonVistaPrevia(barra, -1, {}, estado);
        QCOMPARE(barra.Boton(BotonVistaPrevia)->text(), QStringLiteral("&Cancelar"));
        QCOMPARE(barra.Boton(BotonVistaPrevia)->toolTip(), QStringLiteral("Cancelar consulta"));
        QCOMPARE(estado, EstadoConsulta::Corriendo);
        AlternarBotonVistaPrevia(barra, 1, {}, estado); // not a state: nothing changes
        QCOMPARE(barra.Boton(BotonVistaPrevia)->text(), QStringLiteral("&Cancelar"));
        QCOMPARE(estado, EstadoConsulta::Corriendo);
        AlternarBotonVistaPrevia(barra, 0, {}, estado);
        QCOMPARE(barra.Boton(BotonVistaPrevia)->text(), QStringLiteral("&Vista previa"));
        QCOMPARE(estado, EstadoConsulta::Inactiva);
    }

    void botonConColor()
    {
        BotonColor boton(QStringLiteral("Rojo"));
        QSignalSpy cambios(&boton, &BotonColor::colorCambiado);
        boton.setBackColor(RGB(255, 0, 0));
        QCOMPARE(boton.BackColor(), RGB(255, 0, 0));
        boton.setBackColor(RGB(255, 0, 0));
        // The second call sets the same red, so colorCambiado fires only on a real change.
        QCOMPARE(cambios.size(), 1);
    }

    // A coloured button, disabled, draws its caption in another colour than
    // its own, also when the caption is fitted to it.
    void botonConColorDeshabilitado_data()
    {
        QTest::addColumn<bool>("ajustar");
        QTest::newRow("caption as it is") << false;
        QTest::newRow("caption fitted") << true;
    }
    void botonConColorDeshabilitado()
    {
        QFETCH(bool, ajustar);
        BotonColor boton(QStringLiteral("LLAVES"));
        boton.resize(120, 40);
        boton.setAjustarTexto(ajustar);
        boton.setBackColor(RGB(40, 40, 40));
        boton.setForeColor(RGB(255, 255, 255));
        // Counts pure-white pixels in a grab of the button. With white text on dark grey, any
        // white pixel belongs to the caption.
        const auto pixelesDeLetra = [&boton] {
            const QImage imagen = boton.grab().toImage();
            int cuantos = 0;
            for (int y = 0; y < imagen.height(); ++y)
                for (int x = 0; x < imagen.width(); ++x)
                    cuantos += imagen.pixelColor(x, y) == Qt::white;
            return cuantos;
        };
        QVERIFY(pixelesDeLetra() > 0);
        boton.setEnabled(false);
        // Once the button is disabled, no pixel is pure white in either row, so the caption has
        // left its own foreground colour.
        QCOMPARE(pixelesDeLetra(), 0);
    }

    void limpiarEInicializar()
    {
        QWidget ventana;
        auto* texto = new CuadroTexto(&ventana);
        auto* numero = new EdicionNumerica(&ventana);
        auto* fecha = new CampoFecha(&ventana);
        auto* combo = new QComboBox(&ventana);
        auto* conservado = new QComboBox(&ventana);
        auto* casilla = new QCheckBox(&ventana);
        texto->setText(QStringLiteral("x"));
        numero->setValue(5);
        for (QComboBox* c : {combo, conservado}) {
            c->addItems({QStringLiteral("a"), QStringLiteral("b")});
            c->setCurrentIndex(1);
        }
        // The excluded combo must keep index 1 through the clear while its twin drops to -1.
        ExcluirDeLimpieza(conservado);
        casilla->setChecked(true);

        // The clear is expected to empty the text, leave the number empty, make the date invalid,
        // deselect the combo and uncheck the box.
        LimpiarControles(&ventana);
        QCOMPARE(texto->text(), QString());
        QVERIFY(numero->Vacia());
        QVERIFY(!fecha->Fecha().isValid());
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(conservado->currentIndex(), 1);
        QVERIFY(!casilla->isChecked());

        texto->setText(QStringLiteral("y"));
        texto->setPegarDesdePortapapeles(false);
        // Resetting the text boxes empties them, turns pasting back on and paints the disabled
        // background white.
        InicializarCuadrosTexto(&ventana);
        QCOMPARE(texto->text(), QString());
        QVERIFY(texto->PegarDesdePortapapeles());
        QCOMPARE(texto->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::white));
    }
};

QTEST_MAIN(PruebaControles)
#include "tst_controles.moc"
