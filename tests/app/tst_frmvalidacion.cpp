/*
 * Checks the key prompt frmvalidacion on each database engine, one data row at a time. Each row
 * may store a shared super-user key, opens the prompt for a string of admitted privileges and
 * plays a list of operator steps on it. It then compares the access label, whether the prompt is
 * still open and the privilege it validated. The rows cover the super-user code, stored users,
 * malformed keys, the count of refusals that closes the prompt and closing after a grant.
 */
#include "apoyo_Escritorio.h"
#include "app/frmvalidacion.h"
#include "common/ParametrosUsuario.h"
#include "ui/CuadroTexto.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::Escritorio;

namespace {

// The users of a new database (keys 4069 and 7350, privilege 1) and Ana, key
// 5555, privilege 2.
void PrepararUsuarios(Escritorio& escritorio)
{
    // CrearTablaMaeusu adds the two default users; the insert adds Ana, whose privilege 2 is
    // outside the "1" that most rows admit.
    Creacion creacion(escritorio.contexto.base, escritorio.textos, escritorio.sesion);
    CrearTablaMaeusu(creacion);
    escritorio.contexto.base.Ejecutar(QStringLiteral("insert into maeusu (usunom, usukey, usupri) values (?, ?, ?)"),
                               {QStringLiteral("Ana"), 5555, 2});
}

// One step of the operator: "k:KEY" types a key over the key field's text
// (leaving the focus there), "tab", "aceptar", "cancelar", "esc", "cerrar" (the close box).
void Hacer(frmvalidacion& prompt, const QString& paso)
{
    // The field is emptied first so each key replaces the one typed before, and it keeps the focus
    // so a later tab leaves this field.
    if (paso.startsWith(QLatin1String("k:"))) {
        prompt.Clave->setFocus();
        prompt.Clave->clear();
        QTest::keyClicks(prompt.Clave, paso.mid(2));
    } else if (paso == QLatin1String("tab")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } else if (paso == QLatin1String("aceptar")) {
        QTest::mouseClick(prompt.Aceptar, Qt::LeftButton);
    } else if (paso == QLatin1String("cancelar")) {
        QTest::mouseClick(prompt.Cancelar, Qt::LeftButton);
    } else if (paso == QLatin1String("esc")) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (paso == QLatin1String("cerrar")) {
        prompt.close();
    }
    // Processing events after every step lets the prompt handle each click or key before the next
    // one arrives.
    QCoreApplication::processEvents();
}

} // namespace

class PruebaFrmvalidacion : public QObject {
    Q_OBJECT

private slots:
    void casos_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("superclave"); // the shared setting; empty: the default of Zeplar.ini
        QTest::addColumn<QString>("admitidas");
        QTest::addColumn<QStringList>("pasos");
        QTest::addColumn<QString>("acceso");     // what the prompt shows last
        QTest::addColumn<bool>("abierta");
        QTest::addColumn<int>("respuesta");
        const QString permitido = QStringLiteral("frmvalidacion/Permitido");
        const QString denegado = QStringLiteral("frmvalidacion/Denegado");
        const auto pasos = [](const char* texto) { return QString::fromLatin1(texto).split(QLatin1Char(' ')); };
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            // With no stored setting, key 2916, which the row names the super-user code, is
            // granted; admitting only "0" makes the validated privilege 9, while "31x" with a
            // stored 4321 gives 1.
            QTest::addRow("%s, super-user code, 1 admitted", motor)
                << m << "" << "1" << pasos("k:2916 aceptar") << permitido << false << 1;
            QTest::addRow("%s, super-user code, no digit above 0", motor)
                << m << "" << "0" << pasos("k:2916 aceptar") << permitido << false << 9;
            QTest::addRow("%s, super-user code, the last digit", motor)
                << m << "4321" << "31x" << pasos("k:4321 tab aceptar") << permitido << false << 1;
            QTest::addRow("%s, a stored code of 0 never matches", motor)
                << m << "0" << "1" << pasos("k:0 aceptar") << denegado << false << 0;
            QTest::addRow("%s, a user of an admitted privilege", motor)
                << m << "" << "1" << pasos("k:4069 aceptar") << permitido << false << 1;
            QTest::addRow("%s, a user of another privilege", motor)
                << m << "" << "1" << pasos("k:5555 aceptar") << denegado << false << 0;
            QTest::addRow("%s, a key that is no number", motor)
                << m << "" << "1" << pasos("k:4069x aceptar") << denegado << false << 0;
            QTest::addRow("%s, Aceptar before any key", motor) << m << "" << "1" << pasos("aceptar") << "" << false << 0;
            QTest::addRow("%s, Cancelar without a key", motor) << m << "" << "1" << pasos("cancelar") << "" << false << 0;
            // Two cancelled keys leave the prompt open and cleared, and the third closes it
            // showing Denegado; keys 1, 2, a tab after 3 and then 4 leave it open, and the
            // super-user code between refusals does not count.
            QTest::addRow("%s, two refusals and Cancelar", motor)
                << m << "" << "1" << pasos("k:1 cancelar k:2 cancelar") << "" << true << 0;
            QTest::addRow("%s, the third refusal closes", motor)
                << m << "" << "1" << pasos("k:1 cancelar k:2 cancelar k:3 cancelar") << denegado << false << 0;
            QTest::addRow("%s, a fourth validation clears again", motor)
                << m << "" << "1" << pasos("k:1 cancelar k:2 cancelar k:3 tab k:4 cancelar") << "" << true << 0;
            QTest::addRow("%s, the super-user code is not counted", motor)
                << m << "" << "1" << pasos("k:1 cancelar k:2916 cancelar k:2 cancelar") << "" << true << 0;
            // After a granted key, Esc or the close box hides the prompt still showing Permitido,
            // yet the validated privilege is 0.
            QTest::addRow("%s, Esc after a granted key", motor)
                << m << "" << "1" << pasos("k:4069 tab esc") << permitido << false << 0;
            QTest::addRow("%s, close box after a granted key", motor)
                << m << "" << "1" << pasos("k:2916 tab cerrar") << permitido << false << 0;
        }
    }
    void casos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, superclave);
        QFETCH(QString, admitidas);
        QFETCH(QStringList, pasos);
        QFETCH(QString, acceso);
        QFETCH(bool, abierta);
        QFETCH(int, respuesta);
        Escritorio escritorio(prueba);
        PrepararUsuarios(escritorio);
        // The setting is written for user 0, the shared one, only when the row gives a value, so
        // empty rows exercise the default.
        if (!superclave.isEmpty())
            GrabarParametroUsuario(escritorio.contexto.base, 0, QStringLiteral("Superclave"), superclave);
        frmvalidacion prompt(escritorio.contexto, admitidas);
        prompt.show();
        // The window must be active because tab and Esc go to QApplication::focusWidget, which is
        // null while no window of the application is active.
        QApplication::setActiveWindow(&prompt);
        QVERIFY(QTest::qWaitForWindowActive(&prompt));
        QCOMPARE(prompt.windowTitle(), QStringLiteral("frmvalidacion/Caption"));
        QCOMPARE(prompt.Clave->echoMode(), QLineEdit::Password);

        for (const QString& paso : std::as_const(pasos))
            Hacer(prompt, paso);

        QCOMPARE(prompt.Acceso->text(), acceso);
        QCOMPARE(prompt.isVisible(), abierta);
        QCOMPARE(int(prompt.PrioridadValidada()), respuesta);
        // A prompt left open after refusals must have emptied its key field.
        if (abierta)
            QCOMPARE(prompt.Clave->text(), QString());
    }

    // The shared setting "Claves" lets every request pass without asking.
    void sinValidacion_data() { pruebas::AgregarMotores(); }
    void sinValidacion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        GrabarParametroUsuario(escritorio.contexto.base, 0, QStringLiteral("Claves"), 1);
        // Privilege "5" is requested, yet with Claves at 1 Pedir returns 1 without showing the
        // prompt.
        QCOMPARE(frmvalidacion::Pedir(escritorio.contexto, QStringLiteral("5")), qint16(1));
    }
};

QTEST_MAIN(PruebaFrmvalidacion)
#include "tst_frmvalidacion.moc"
