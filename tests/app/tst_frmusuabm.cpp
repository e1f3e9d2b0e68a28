/*
 * Tests the user maintenance window: browsing, adding, modifying and deleting users in maeusu,
 * with the toolbar driven through its actions. Montaje creates the user table, seeded as the tests
 * read it with QV (key 4069) and Administrador (key 7350), and on destruction closes every
 * top-level window and flushes deferred deletions. After each step the tests check ModoEdicion
 * ('C' browsing, 'A' adding, 'M' modifying, 'I' with no users), Registro and the grid's current
 * row, and read the table back with FilasMaeusu as "code name key level" strings. The test
 * messenger records each box and gives scripted answers.
 */
#include "apoyo_Escritorio.h"
#include "apoyo_Usuarios.h"
#include "app/frmusuabm.h"
#include "ui/BarraBotones.h"
#include "ui/CuadroTexto.h"
#include "ui/Grilla.h"

#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::Escritorio;
using pruebas::FilasMaeusu;

namespace {

// Triggers the toolbar entry by its index, the same path a click on that button takes.
void Pulsar(frmusuabm* ventana, int boton)
{
    ventana->TbMenu->Boton(boton)->trigger();
}

// A button counts as available when its toolbar entry is enabled.
bool Activo(frmusuabm* ventana, int boton)
{
    return ventana->TbMenu->Boton(boton)->isEnabled();
}

// Gives an empty string when no box was shown, so a comparison fails plainly instead of calling
// last() on an empty list.
QString UltimoMensaje(const pruebas::MensajeroDePrueba& mensajero)
{
    const auto& mostrados = mensajero.mostrados;
    return mostrados.isEmpty() ? QString() : mostrados.last().texto;
}

// No cell of the grid shows one of the keys.
void SinClaves(const Grilla& grilla, const QStringList& claves)
{
    // Row 0 is the header, so data rows start at 1; each data row must show the mask "****" in
    // column 0, and no cell may contain any of the given keys.
    for (int fila = 1; fila < grilla.Rows(); ++fila) {
        QCOMPARE(grilla.TextMatrix(fila, 0), QStringLiteral("****"));
        for (int columna = 0; columna < grilla.Cols(); ++columna)
            for (const QString& clave : claves)
                QVERIFY2(!grilla.TextMatrix(fila, columna).contains(clave), qPrintable(clave));
    }
}

struct Montaje {
    // The table created here holds the two seeded users every test starts from.
    explicit Montaje(BaseDePrueba& prueba) : escritorio(prueba), mensajero(prueba.mensajero())
    {
        Creacion creacion(prueba.base(), escritorio.textos, escritorio.sesion);
        CrearTablaMaeusu(creacion);
    }
    ~Montaje()
    {
        // Closing every top-level window and flushing deletions leaves nothing open for the next
        // data row.
        for (QWidget* ventana : QApplication::topLevelWidgets())
            ventana->close();
        pruebas::Eliminar();
    }
    frmusuabm* Abrir()
    {
        // Shown without a parent and left for the destructor to close.
        auto* ventana = new frmusuabm(escritorio.entorno);
        ventana->show();
        return ventana;
    }
    Escritorio escritorio;
    pruebas::MensajeroDePrueba& mensajero;
};

} // namespace

class PruebaFrmusuabm : public QObject {
    Q_OBJECT

private slots:
    // Browsing shows each user in the locked fields, the key masked everywhere;
    // the navigation buttons follow the position, and a sorted grid keeps the
    // shown user's row current.
    void consulta_data() { pruebas::AgregarMotores(); }
    void consulta()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Montaje u(prueba);
        frmusuabm* ventana = u.Abrir();
        // Header plus the two seeded users.
        QCOMPARE(ventana->grilla->Rows(), 3);
        QCOMPARE(ventana->grilla->TextMatrix(0, 0), QStringLiteral("Generic/Clave"));
        SinClaves(*ventana->grilla, {"4069", "7350"});
        // Starts browsing on the first user, QV; even for the shown user the key field stays empty
        // and masked, the field group is locked and the reveal button is off.
        QCOMPARE(ventana->ModoEdicion(), QLatin1Char('C'));
        QCOMPARE(ventana->Registro, 1);
        QCOMPARE(ventana->TxtNom->text(), QStringLiteral("QV"));
        QVERIFY(ventana->TxtKey->text().isEmpty());
        QCOMPARE(ventana->TxtKey->echoMode(), QLineEdit::Password);
        QVERIFY(!ventana->GroupBox2->isEnabled());
        QVERIFY(!ventana->CmdVerClave->isEnabled());
        // On the first record, first and previous are off; with nothing being edited, save and
        // cancel are off too.
        QVERIFY(!Activo(ventana, BotonPrimero) && !Activo(ventana, BotonAnterior));
        QVERIFY(Activo(ventana, BotonSiguiente) && Activo(ventana, BotonUltimo));
        QVERIFY(!Activo(ventana, BotonGrabar) && !Activo(ventana, BotonCancelar));

        Pulsar(ventana, BotonUltimo);
        QCOMPARE(ventana->Registro, 2);
        // Last goes to record 2, Administrador, and the grid follows to row 2.
        QCOMPARE(ventana->grilla->Row(), 2);
        QVERIFY(Activo(ventana, BotonPrimero) && !Activo(ventana, BotonSiguiente));

        // Sorted by name, descending: QV comes first and Administrador's row stays current.
        emit ventana->grilla->horizontalHeader()->sectionClicked(1);
        // The first click sorts by name ascending and the second descending, so QV moves to row 1
        // and Administrador, current before sorting, is found again at row 2.
        emit ventana->grilla->horizontalHeader()->sectionClicked(1);
        QCOMPARE(ventana->grilla->TextMatrix(1, 1), QStringLiteral("QV"));
        QCOMPARE(ventana->grilla->Row(), 2);
        QCOMPARE(ventana->Registro, 2);

        // Search is not offered here; the box sends the operator to the grid.
        Pulsar(ventana, BotonBuscar);
        QCOMPARE(UltimoMensaje(u.mensajero), QStringLiteral("Generic/UtiliceGrilla"));
    }

    // Inside the main window it has a fixed border and no minimise or maximise box.
    void comoVentanaHija()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Montaje m(prueba);
        QMdiArea area;
        auto* ventana = new frmusuabm(m.escritorio.entorno);
        QMdiSubWindow* marco = area.addSubWindow(ventana);
        area.show();
        marco->show();
        QVERIFY(marco->isVisible());
        // As a child window it has a close box but no minimise or maximise box.
        QVERIFY(!(marco->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(marco->windowFlags() & Qt::WindowCloseButtonHint);
        // Equal minimum and maximum sizes give the fixed border.
        QCOMPARE(ventana->minimumSize(), ventana->maximumSize());
    }

    // Adding and modifying: the key field can be revealed only while editing;
    // a key in use, a key that is no key and a level of 0 are refused with their
    // message and the mode stays; a drawn key is four digits.
    void altaYModificacion_data() { pruebas::AgregarMotores(); }
    void altaYModificacion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Montaje u(prueba);
        frmusuabm* ventana = u.Abrir();
        const QStringList iniciales = FilasMaeusu(prueba.base());

        // New enters 'A': the grid is locked, the key can be revealed, New and Exit are off and
        // Save is on.
        Pulsar(ventana, BotonNuevo);
        QCOMPARE(ventana->ModoEdicion(), QLatin1Char('A'));
        QVERIFY(!ventana->grilla->isEnabled());
        QVERIFY(ventana->CmdVerClave->isEnabled());
        QVERIFY(!Activo(ventana, BotonNuevo) && !Activo(ventana, BotonSalir) && Activo(ventana, BotonGrabar));
        QVERIFY(ventana->TxtKey->text().isEmpty());

        // Each case gives key, level and the expected box: 4069 belongs to QV, a blank and "0" are
        // no keys, and level 0 is refused.
        const struct {
            const char* clave;
            const char* nivel;
            const char* mensaje;
        } rechazos[] = {{"4069", "2", "Generic/ExisteClave"},
                        {"", "2", "Generic/ClaveInvalida"},
                        {"0", "2", "Generic/ClaveInvalida"},
                        {"5555", "0", "Generic/PrioridadInvalida"}};
        ventana->TxtNom->setText(QStringLiteral("Nuevo"));
        for (const auto& rechazo : rechazos) {
            ventana->TxtKey->setText(QString::fromLatin1(rechazo.clave));
            ventana->TxtPri->setText(QString::fromLatin1(rechazo.nivel));
            Pulsar(ventana, BotonGrabar);
            QCOMPARE(UltimoMensaje(u.mensajero), QString::fromLatin1(rechazo.mensaje));
            QCOMPARE(ventana->ModoEdicion(), QLatin1Char('A'));
            QCOMPARE(ventana->TxtNom->text(), QStringLiteral("Nuevo"));
        }
        // After all four refusals the table is unchanged.
        QCOMPARE(FilasMaeusu(prueba.base()), iniciales);

        // CmdKey draws a key: four characters that Usuarios::LeerClave accepts.
        ventana->CmdKey->click();
        const QString clave = ventana->TxtKey->text();
        QVERIFY2(clave.size() == 4 && Usuarios::LeerClave(clave), qPrintable(clave));
        ventana->CmdVerClave->click();
        QCOMPARE(ventana->TxtKey->echoMode(), QLineEdit::Normal);
        ventana->TxtPri->setText(QStringLiteral("2"));
        Pulsar(ventana, BotonGrabar);
        QCOMPARE(ventana->ModoEdicion(), QLatin1Char('C'));
        // The new user becomes record 3 at grid row 3, stored with the key LeerClave reads from
        // the drawn text and level 2.
        QCOMPARE(ventana->Registro, 3);
        QCOMPARE(ventana->grilla->Row(), 3);
        QVERIFY(ventana->grilla->isEnabled());
        QCOMPARE(ventana->TxtKey->echoMode(), QLineEdit::Password);
        QCOMPARE(FilasMaeusu(prueba.base()).last(),
                 QStringLiteral("3 Nuevo %1 2").arg(Usuarios::LeerClave(clave).value()));
        SinClaves(*ventana->grilla, {"4069", "7350"});

        // Administrador: another user's key is refused, its own key kept.
        ventana->grilla->setRow(2);
        // The handler follows the grid's current row, 2 (Administrador), not the row in the
        // signal, as Registro 2 shows.
        emit ventana->grilla->cellClicked(1, 1);
        QCOMPARE(ventana->Registro, 2);
        Pulsar(ventana, BotonModificar);
        QCOMPARE(ventana->ModoEdicion(), QLatin1Char('M'));
        ventana->TxtKey->setText(QStringLiteral("4069"));
        Pulsar(ventana, BotonGrabar);
        // In modify mode another user's key gives ExisteRegistro, not the ExisteClave seen when
        // adding.
        QCOMPARE(UltimoMensaje(u.mensajero), QStringLiteral("Generic/ExisteRegistro"));
        QCOMPARE(ventana->ModoEdicion(), QLatin1Char('M'));
        // Cancelling restores the fields from the database; the stored key is
        // never put into its field.
        Pulsar(ventana, BotonCancelar);
        QCOMPARE(ventana->ModoEdicion(), QLatin1Char('C'));
        QVERIFY(ventana->TxtKey->text().isEmpty());
        Pulsar(ventana, BotonModificar);
        QVERIFY(ventana->TxtKey->text().isEmpty());
        ventana->TxtNom->setText(QStringLiteral("Jefe"));
        ventana->TxtPri->setText(QStringLiteral("3"));
        Pulsar(ventana, BotonGrabar);
        QCOMPARE(ventana->ModoEdicion(), QLatin1Char('C'));
        // A blank key field in modify mode keeps the stored 7350, while name and level change.
        QCOMPARE(FilasMaeusu(prueba.base()).at(1), QStringLiteral("2 Jefe 7350 3"));
        QVERIFY(ventana->TxtKey->text().isEmpty());
        // A key typed in modify mode replaces the stored one.
        Pulsar(ventana, BotonModificar);
        ventana->TxtKey->setText(QStringLiteral("8642"));
        Pulsar(ventana, BotonGrabar);
        QCOMPARE(FilasMaeusu(prueba.base()).at(1), QStringLiteral("2 Jefe 8642 3"));
        QVERIFY(ventana->TxtKey->text().isEmpty());
    }

    // Deleting asks first; No keeps the user and the row. Once the last user
    // is gone the window shows none, navigation says there is no record, and
    // "Nuevo" adds the first user again.
    void bajaYTablaVacia_data() { pruebas::AgregarMotores(); }
    void bajaYTablaVacia()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Montaje u(prueba);
        frmusuabm* ventana = u.Abrir();
        auto& respuestas = u.mensajero.respuestas;

        Pulsar(ventana, BotonUltimo);
        // A single No; the delete question also defaults to No, and user, row and position stay.
        respuestas = {Respuesta::No};
        Pulsar(ventana, BotonEliminar);
        QCOMPARE(UltimoMensaje(u.mensajero), QStringLiteral("Generic/DelRec"));
        QCOMPARE(u.mensajero.mostrados.last().porDefecto, Respuesta::No);
        QCOMPARE(FilasMaeusu(prueba.base()).size(), 2);
        QCOMPARE(ventana->grilla->Row(), 2);
        QCOMPARE(ventana->Registro, 2);

        // Two Yes answers for two deletions; once the last user is gone the grid keeps only its
        // header and the mode is 'I' with only New offered.
        respuestas = {Respuesta::Si, Respuesta::Si};
        Pulsar(ventana, BotonEliminar);
        QCOMPARE(FilasMaeusu(prueba.base()), QStringList({"1 QV 4069 1"}));
        QCOMPARE(ventana->Registro, 1);
        Pulsar(ventana, BotonEliminar);
        QVERIFY(FilasMaeusu(prueba.base()).isEmpty());
        QCOMPARE(ventana->grilla->Rows(), 1);
        QCOMPARE(ventana->ModoEdicion(), QLatin1Char('I'));
        QVERIFY(Activo(ventana, BotonNuevo) && !Activo(ventana, BotonModificar));

        ventana->close();
        pruebas::Eliminar();
        // Opening on an empty table also starts in 'I'; Modify, Delete and List show nothing and
        // change nothing, while Next says there is no record.
        ventana = u.Abrir();
        QCOMPARE(ventana->ModoEdicion(), QLatin1Char('I'));
        const qsizetype antes = u.mensajero.mostrados.size();
        Pulsar(ventana, BotonModificar);
        Pulsar(ventana, BotonEliminar);
        Pulsar(ventana, BotonListado);
        QCOMPARE(u.mensajero.mostrados.size(), antes);
        QCOMPARE(ventana->ModoEdicion(), QLatin1Char('I'));
        Pulsar(ventana, BotonSiguiente);
        QCOMPARE(UltimoMensaje(u.mensajero), QStringLiteral("Generic/NoHayReg"));

        // New works from the empty state and leaves browsing with one data row.
        Pulsar(ventana, BotonNuevo);
        ventana->TxtNom->setText(QStringLiteral("Primero"));
        ventana->TxtKey->setText(QStringLiteral("1234"));
        ventana->TxtPri->setText(QStringLiteral("1"));
        Pulsar(ventana, BotonGrabar);
        QCOMPARE(FilasMaeusu(prueba.base()).size(), 1);
        QCOMPARE(ventana->ModoEdicion(), QLatin1Char('C'));
        QCOMPARE(ventana->grilla->Rows(), 2);
    }
};

QTEST_MAIN(PruebaFrmusuabm)
#include "tst_frmusuabm.moc"
