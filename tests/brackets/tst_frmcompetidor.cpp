#include "../app/apoyo_Escritorio.h"
#include "apoyo_MarcadorDePrueba.h"
#include "brackets/frmcompetidor.h"
#include "ui/CuadroTexto.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Opens the name dialog on the scoreboard's competitor of the colour, runs the
// steps inside it and tells whether it was still open after them.
bool Editar(Escritorio& escritorio, MarcadorDePrueba& marcador, qint16 color,
            const std::function<void(frmcompetidor&)>& pasos)
{
    bool abierto = false;
    // The timer is queued before the call below so that it fires from the event loop while the
    // dialog is open; queued after it, it would never find the dialog.
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<frmcompetidor*>(QApplication::activeModalWidget());
        // A failed QVERIFY only returns from this lambda, so the steps are skipped and abierto
        // stays false.
        QVERIFY(dialogo);
        pasos(*dialogo);
        // A dialog left open is closed here so that the call below can return.
        abierto = dialogo->isVisible();
        if (abierto)
            dialogo->close();
    });
    frmcompetidor::Editar(escritorio.contexto, marcador, color);
    return abierto;
}

} // namespace

// The competitor-name dialog of the scoreboards.
class PruebaFrmcompetidor : public QObject {
    Q_OBJECT

private slots:
    // Kont is static, so without this reset one test's label clicks would shift the automatic
    // numbers of the next.
    void init() { frmcompetidor::Kont = 0; }

    // "&Aceptar" writes the name into the colour's competitor; the dialog
    // starts with the name the scoreboard shows.
    void aceptar_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("escrito");
        QTest::addColumn<QString>("rojo");
        QTest::addColumn<QString>("azul");
        for (const QString& motor : {QStringLiteral("Access"), QStringLiteral("MySql")}) {
            const auto fila = [&](const char* nombre) -> QTestData& {
                return QTest::addRow("%s %s", qPrintable(motor), nombre);
            };
            fila("red") << motor << 1 << "D'ANGELO PEREZ" << "D'ANGELO PEREZ" << "AZUL 1";
            fila("blue") << motor << 2 << "RIVAS ELENA" << "ROJO 1" << "RIVAS ELENA";
            // With nothing written, accepting keeps the shown "ROJO 1", so neither name changes.
            fila("unchanged") << motor << 1 << QString() << "ROJO 1" << "AZUL 1";
            // Colour 3 writes into neither competitor.
            fila("no colour") << motor << 3 << "NADIE" << "ROJO 1" << "AZUL 1";
        }
    }
    void aceptar()
    {
        QFETCH(int, color);
        QFETCH(QString, escrito);
        QFETCH(QString, rojo);
        QFETCH(QString, azul);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        MarcadorDePrueba marcador;
        QString mostrado;
        const bool abierto = Editar(escritorio, marcador, qint16(color), [&](frmcompetidor& dialogo) {
            mostrado = dialogo.Nombre->text();
            if (!escrito.isEmpty())
                dialogo.Nombre->setText(escrito);
            QTest::mouseClick(dialogo.CmdAceptar, Qt::LeftButton);
        });
        QVERIFY(!abierto);
        // Only colour 1 shows the red name; colour 2 and colour 3 both start with the blue name
        // "AZUL 1".
        QCOMPARE(mostrado, color == 1 ? QStringLiteral("ROJO 1") : QStringLiteral("AZUL 1"));
        QCOMPARE(marcador.rojo, rojo);
        QCOMPARE(marcador.azul, azul);
    }

    // "&Cancelar", Esc and an empty name leave the scoreboard as it was; an
    // empty name keeps the dialog open.
    void sinCambios_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("como");
        QTest::addColumn<bool>("abierto");
        for (const QString& motor : {QStringLiteral("Access"), QStringLiteral("MySql")}) {
            QTest::addRow("%s cancel", qPrintable(motor)) << motor << "cancelar" << false;
            QTest::addRow("%s Esc", qPrintable(motor)) << motor << "esc" << false;
            QTest::addRow("%s empty name", qPrintable(motor)) << motor << "vacio" << true;
        }
    }
    void sinCambios()
    {
        QFETCH(QString, como);
        QFETCH(bool, abierto);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        MarcadorDePrueba marcador;
        const bool quedo = Editar(escritorio, marcador, 1, [&](frmcompetidor& dialogo) {
            // A name of two spaces is expected to count as empty and keep the dialog open.
            dialogo.Nombre->setText(como == QLatin1String("vacio") ? QStringLiteral("  ") : QStringLiteral("OTRO"));
            if (como == QLatin1String("cancelar"))
                QTest::mouseClick(dialogo.CmdCancelar, Qt::LeftButton);
            else if (como == QLatin1String("esc"))
                QTest::keyClick(&dialogo, Qt::Key_Escape);
            else
                QTest::mouseClick(dialogo.CmdAceptar, Qt::LeftButton);
        });
        QCOMPARE(quedo, abierto);
        QCOMPARE(marcador.rojo, QStringLiteral("ROJO 1"));
    }

    // Clicks on the label number the automatic names on from one opening to
    // the next, until the count is set back to 0.
    void nombresAutomaticos_data() { AgregarMotores(); }
    // Worked count: the first opening clicks the label once ("Competidor 1") and once more inside
    // clic, accepting "Competidor 2". The next opening continues at "Competidor 3". After Kont is
    // set back to 0, it starts again at "Competidor 1".
    void nombresAutomaticos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        MarcadorDePrueba marcador;
        const auto clic = [](frmcompetidor& dialogo) {
            QTest::mouseClick(dialogo.Label1, Qt::LeftButton);
            QTest::mouseClick(dialogo.CmdAceptar, Qt::LeftButton);
        };
        Editar(escritorio, marcador, 1, [&](frmcompetidor& dialogo) {
            QTest::mouseClick(dialogo.Label1, Qt::LeftButton);
            QCOMPARE(dialogo.Nombre->text(), QStringLiteral("Competidor 1"));
            clic(dialogo);
        });
        QCOMPARE(marcador.rojo, QStringLiteral("Competidor 2"));
        Editar(escritorio, marcador, 2, clic);
        QCOMPARE(marcador.azul, QStringLiteral("Competidor 3"));
        frmcompetidor::Kont = 0;
        Editar(escritorio, marcador, 2, clic);
        QCOMPARE(marcador.azul, QStringLiteral("Competidor 1"));
    }
};

QTEST_MAIN(PruebaFrmcompetidor)
#include "tst_frmcompetidor.moc"
