/*
 * Tests the message-box layer in three ways: turning a numeric style into buttons, icon and
 * default index; relabelling buttons from the program's texts; and which answer Enter gives in
 * both message layers, the program's own and Qt's. Boxes are modal, so a test queues a zero-delay
 * timer before showing one. The timer fires inside the box's own event loop and clicks a button or
 * presses Return there, which lets the blocking call return its answer.
 */
#include "apoyo_TextosDePrueba.h"
#include "ui/MensajeBoton.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtTest/QTest>

using namespace zeplar;

namespace {

// Texts are sorted so the comparison does not depend on the order buttons() returns them in.
QStringList Rotulos(const QMessageBox& caja)
{
    QStringList rotulos;
    for (QAbstractButton* boton : caja.buttons())
        rotulos << boton->text();
    rotulos.sort();
    return rotulos;
}

// Presses, once the box is on screen, the button whose text is given.
void PulsarAlAparecer(const QString& texto)
{
    // A zero timer runs only when an event loop turns, here the modal box's own, so this must be
    // called before the box is shown.
    QTimer::singleShot(0, [texto] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(caja);
        for (QAbstractButton* boton : caja->buttons())
            if (boton->text() == texto)
                boton->click();
    });
}

} // namespace

class PruebaMensajes : public QObject {
    Q_OBJECT

private slots:
    void estilos_data()
    {
        QTest::addColumn<int>("estilo");
        // Button ids in the box's order; the rows give OK 1, Cancel 2, abort 3, retry 4, ignore 5,
        // yes 6 and no 7.
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<int>("icono");
        // A zero-based index into the buttons: "third" gives 2, "second" gives 1.
        QTest::addColumn<int>("porDefecto");
        QTest::newRow("OK") << 0 << QList<int>{1} << int(QMessageBox::NoIcon) << 0;
        // 52 keeps the warning icon that 48 gives but adds Yes and No, ids 6 and 7.
        QTest::newRow("exit question (52)") << 52 << QList<int>{6, 7} << int(QMessageBox::Warning) << 0;
        QTest::newRow("notice (48)") << 48 << QList<int>{1} << int(QMessageBox::Warning) << 0;
        // As the row's name reads, the style sums three parts: 2 for abort/retry/ignore, 16 for
        // critical and 512 for the third button as default, hence index 2.
        QTest::newRow("abort, retry, ignore, critical, third") << 2 + 16 + 512 << QList<int>{3, 4, 5}
                                                               << int(QMessageBox::Critical) << 2;
        QTest::newRow("yes, no, cancel, question, second") << 3 + 32 + 256 << QList<int>{6, 7, 2}
                                                           << int(QMessageBox::Question) << 1;
        QTest::newRow("retry, cancel, information") << 5 + 64 << QList<int>{4, 2} << int(QMessageBox::Information) << 0;
    }
    void estilos()
    {
        QFETCH(int, estilo);
        QFETCH(QList<int>, ids);
        QFETCH(int, icono);
        QFETCH(int, porDefecto);
        // IdDeBoton turns each decoded button into its numeric id, so the list can be compared
        // with the row's ids.
        const EstiloMensaje forma = DecodificarEstilo(estilo);
        QList<int> obtenidos;
        for (QMessageBox::StandardButton boton : forma.botones)
            obtenidos << IdDeBoton(boton);
        QCOMPARE(obtenidos, ids);
        QCOMPARE(int(forma.icono), icono);
        QCOMPARE(forma.porDefecto, porDefecto);
    }

    void botonesEnElIdioma()
    {
        Sesion sesion;
        sesion.IdiomaActual = QStringLiteral("Português");
        pruebas::TextosDePrueba textos(sesion);
        // Only Yes and No get texts in the language.
        textos.Poner(sesion.IdiomaActual, "Generic", "Si", QStringLiteral("Sim"));
        textos.Poner(sesion.IdiomaActual, "Generic", "No", QStringLiteral("Não"));

        // The Yes button relabelled, No in the language.
        auto caja = CrearCajaMensaje(textos, QStringLiteral("Sair?"), 52, QStringLiteral("Zeplar"), 6,
                                     QStringLiteral("Sim, sair"));
        // Yes shows the label passed in place of "Sim", while No takes "Não" from the texts.
        QCOMPARE(Rotulos(*caja), (QStringList{"Não", "Sim, sair"}));
        QCOMPARE(caja->windowTitle(), QStringLiteral("Zeplar"));

        // An id the box lacks changes nothing.
        caja = CrearCajaMensaje(textos, QStringLiteral("Aviso"), 48, QString(), 6, QStringLiteral("Sim"));
        // Style 48 shows only OK, so id 6 has no button to relabel and Qt's text stays.
        QCOMPARE(Rotulos(*caja), QStringList{"OK"});

        MensajeroVentanas mensajero(textos);
        PulsarAlAparecer(QStringLiteral("Sim, sair"));
        // MostrarMensajeBoton answers the id of the pressed button, 6 for the relabelled Yes.
        QCOMPARE(mensajero.MostrarMensajeBoton(QStringLiteral("Sair?"), 52, QString(), 6, QStringLiteral("Sim, sair")),
                 qint16(6));
        PulsarAlAparecer(QStringLiteral("Não"));
        // Mostrar names its yes/no buttons from the same texts, so a press on "Não" maps to
        // Respuesta::No.
        QCOMPARE(mensajero.Mostrar(QStringLiteral("Sair?"), QString(), Botones::SiNo, Icono::Pregunta), Respuesta::No);
    }

    // Enter answers the button the question names, else the box's first; a
    // button the box lacks gives its first. Both message layers.
    void botonPorDefecto_data()
    {
        QTest::addColumn<bool>("ventanas");
        QTest::addColumn<int>("botones");
        QTest::addColumn<int>("porDefecto"); // 0: none named
        QTest::addColumn<Respuesta>("respuesta");
        // Every case runs once per layer, with the layer's name leading the row's name.
        for (const bool ventanas : {false, true}) {
            const char* capa = ventanas ? "program's boxes" : "Qt's boxes";
            QTest::addRow("%s, yes/no, none named", capa) << ventanas << int(Botones::SiNo) << 0 << Respuesta::Si;
            QTest::addRow("%s, yes/no, No named", capa) << ventanas << int(Botones::SiNo) << int(Respuesta::No)
                                                        << Respuesta::No;
            QTest::addRow("%s, yes/no/cancel, Cancel named", capa)
                << ventanas << int(Botones::SiNoCancelar) << int(Respuesta::Cancelar) << Respuesta::Cancelar;
            // The OK box has no No, so Enter falls back to its first button, Aceptar.
            QTest::addRow("%s, OK, No named", capa) << ventanas << int(Botones::Aceptar) << int(Respuesta::No)
                                                    << Respuesta::Aceptar;
        }
    }
    void botonPorDefecto()
    {
        QFETCH(bool, ventanas);
        QFETCH(int, botones);
        QFETCH(int, porDefecto);
        QFETCH(Respuesta, respuesta);
        Sesion sesion;
        pruebas::TextosDePrueba textos(sesion);
        MensajeroVentanas delPrograma(textos);
        MensajeroQt deQt;
        // The cast gives both branches the base type; without it the conditional has no common
        // type.
        Mensajero& mensajero = ventanas ? static_cast<Mensajero&>(delPrograma) : deQt;
        QTimer::singleShot(0, [] {
            QWidget* caja = QApplication::activeModalWidget();
            QVERIFY(caja);
            // Return on the box answers whichever button is its default.
            QTest::keyClick(caja, Qt::Key_Return);
        });
        const Botones b = Botones(botones);
        // 0 stands for none named, so only a nonzero value reaches the overload that names a
        // default.
        const Respuesta obtenida = porDefecto == 0
                                       ? mensajero.Mostrar(QStringLiteral("¿Seguro?"), QString(), b, Icono::Pregunta)
                                       : mensajero.Mostrar(QStringLiteral("¿Seguro?"), QString(), b, Icono::Pregunta,
                                                           Respuesta(porDefecto));
        QCOMPARE(obtenida, respuesta);
    }
};

QTEST_MAIN(PruebaMensajes)
#include "tst_mensajes.moc"
