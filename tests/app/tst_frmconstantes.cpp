/*
 * Tests the constants window, which edits a code shared by every station and switches that belong
 * to one station. PrepararEstacion builds maeparusu for station 3 with test mode 0, messages on,
 * the shared code 4321 stored under station 0 and centred extended screen on. Each test opens the
 * window through frmconstantes::Mostrar, changes its boxes, closes it and runs Eliminar, then
 * reads the stored values back through Ajuste and ModoPrueba and checks the session's parameters.
 * The window saves on close only when the code is valid; otherwise it stays open and shows a
 * message.
 */
#include "apoyo_Escritorio.h"
#include "app/frmconstantes.h"
#include "common/ParametrosUsuario.h"
#include "ui/CuadroTexto.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QToolButton>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::Escritorio;

namespace {

QString Ajuste(BaseDatos& base, qint16 estacion, const char* clave)
{
    // "(none)" comes back when no value is stored for that station, so a missing setting can be
    // told apart from one that was written.
    return LeerParametroUsuario(base, estacion, QLatin1String(clave), QStringLiteral("(none)")).toString();
}

QString ModoPrueba(BaseDatos& base)
{
    // parcod 3 is the station PrepararEstacion sets up; "(no row)" marks a missing row, as in
    // sinFila.
    QSqlQuery fila = base.Ejecutar(QStringLiteral("select parmdp from maeparusu where parcod = 3"));
    return fila.next() ? fila.value(0).toString() : QStringLiteral("(no row)");
}

// Station 3 with its row in test mode 0, messages on and a code of its own.
void PrepararEstacion(Escritorio& escritorio)
{
    Creacion creacion(escritorio.contexto.base, escritorio.textos, escritorio.sesion);
    CrearTablaMaeparusu(creacion);
    BaseDatos& base = escritorio.contexto.base;
    // Sets test mode to 0 in every row, so the window opens with the box unchecked.
    base.Ejecutar(QStringLiteral("update maeparusu set parmdp = 0"));
    GrabarParametroUsuario(base, 3, QStringLiteral("Activar mensajes"), 1);
    // The shared code is stored under station 0, the switches under station 3.
    GrabarParametroUsuario(base, 0, QStringLiteral("Superclave"), 4321);
    GrabarParametroUsuario(base, 3, QStringLiteral("Pantalla extendida centrada"), 1);
}

} // namespace

class PruebaFrmconstantes : public QObject {
    Q_OBJECT

private slots:
    // Opening and closing writes back what was loaded; the code is shared (and
    // masked), the switches belong to the station, and the session follows.
    void cierraYGraba_data() { pruebas::AgregarMotores(); }
    void cierraYGraba()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        PrepararEstacion(escritorio);
        BaseDatos& base = escritorio.contexto.base;
        QPointer<frmconstantes> ventana = frmconstantes::Mostrar(escritorio.entorno);
        QVERIFY(!ventana->ModoPrueba->isChecked());
        QVERIFY(ventana->Mensajes->isChecked());
        QCOMPARE(ventana->Clave->text(), QStringLiteral("4321"));
        // The code is masked; its reveal button shows it while down.
        QCOMPARE(ventana->Clave->echoMode(), QLineEdit::Password);
        ventana->VerClave->click();
        QCOMPARE(ventana->Clave->echoMode(), QLineEdit::Normal);
        ventana->VerClave->click();
        QCOMPARE(ventana->Clave->echoMode(), QLineEdit::Password);
        QVERIFY(ventana->Pantalla2->isChecked());
        ventana->ModoPrueba->setChecked(true);
        // Escape closes the window, and the close writes back both what was loaded and the change
        // to test mode.
        QTest::keyClick(ventana, Qt::Key_Escape);
        pruebas::Eliminar();
        QVERIFY(ventana.isNull());
        QCOMPARE(ModoPrueba(base), QStringLiteral("1"));
        QCOMPARE(escritorio.sesion.parametros.ModoPruebaActivo, qint16(1));
        QCOMPARE(escritorio.sesion.parametros.MensajesActivos, qint16(1));
        QCOMPARE(Ajuste(base, 0, "Superclave"), QStringLiteral("4321"));
        QCOMPARE(Ajuste(base, 3, "Activar mensajes"), QStringLiteral("1"));
        QCOMPARE(Ajuste(base, 3, "Pantalla extendida centrada"), QStringLiteral("1"));
        // The centred-screen switch is written for station 3 only, never copied to station 0.
        QCOMPARE(Ajuste(base, 0, "Pantalla extendida centrada"), QStringLiteral("(none)"));
    }

    // A code that is no key keeps the window open with a message and writes
    // nothing; a good one closes it.
    void rechazaClave_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("clave");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            // Three invalid codes for each engine: empty, all zeros, and one with a letter.
            QTest::addRow("%s, empty", motor) << m << "";
            QTest::addRow("%s, zero", motor) << m << "000";
            QTest::addRow("%s, no number", motor) << m << "12a";
        }
    }
    void rechazaClave()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, clave);
        Escritorio escritorio(prueba);
        PrepararEstacion(escritorio);
        BaseDatos& base = escritorio.contexto.base;
        QPointer<frmconstantes> ventana = frmconstantes::Mostrar(escritorio.entorno);
        ventana->Clave->setText(clave);
        // Messages are switched off, so the check that the stored value stays 1 shows nothing was
        // written.
        ventana->Mensajes->setChecked(false);
        ventana->close();
        pruebas::Eliminar();
        // The rejected close leaves the window alive and visible, with exactly one message shown.
        QVERIFY(!ventana.isNull());
        QVERIFY(ventana->isVisible());
        QCOMPARE(prueba.mensajero().mostrados.size(), 1);
        QCOMPARE(prueba.mensajero().mostrados.last().texto, QStringLiteral("frmconstantes/ClaveInvalida"));
        QCOMPARE(Ajuste(base, 0, "Superclave"), QStringLiteral("4321"));
        QCOMPARE(Ajuste(base, 3, "Activar mensajes"), QStringLiteral("1"));

        ventana->Clave->setText(QStringLiteral("2916"));
        ventana->close();
        pruebas::Eliminar();
        QVERIFY(ventana.isNull());
        // Once the code is valid the close saves everything, including the messages switch, now 0.
        QCOMPARE(Ajuste(base, 0, "Superclave"), QStringLiteral("2916"));
        QCOMPARE(Ajuste(base, 3, "Activar mensajes"), QStringLiteral("0"));
    }

    // A station without a row shows test mode 0; saving adds no row, while the
    // session takes the box's value.
    void sinFila_data() { pruebas::AgregarMotores(); }
    void sinFila()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        PrepararEstacion(escritorio);
        BaseDatos& base = escritorio.contexto.base;
        // With no rows the window falls back to test mode 0.
        base.Ejecutar(QStringLiteral("delete from maeparusu"));
        QPointer<frmconstantes> ventana = frmconstantes::Mostrar(escritorio.entorno);
        QVERIFY(!ventana->ModoPrueba->isChecked());
        ventana->ModoPrueba->setChecked(true);
        ventana->close();
        pruebas::Eliminar();
        QVERIFY(ventana.isNull());
        // Saving adds no row, yet the session still takes the checked box's value of 1.
        QCOMPARE(ModoPrueba(base), QStringLiteral("(no row)"));
        QCOMPARE(escritorio.sesion.parametros.ModoPruebaActivo, qint16(1));
    }
};

QTEST_MAIN(PruebaFrmconstantes)
#include "tst_frmconstantes.moc"
