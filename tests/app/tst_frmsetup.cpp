/*
 * Tests the station settings window against each database engine the data rows add. Each test
 * seeds station 3 of institution 1 with a second championship, opens the window as the active
 * window, drives its fields, buttons, keys and context-menu events, and then reads maeparusu and
 * maeemp back to see what was written. Closing a window is followed by pruebas::Eliminar, which
 * flushes deferred deletions, and a QPointer then shows the window is gone. Boxes go to the test
 * messenger, and the window's Preguntar hook gets scripted answers instead of a dialog.
 */
#include "apoyo_Escritorio.h"
#include "app/frmsetup.h"
#include "common/Carpetas.h"
#include "schema/TablasCatalogo.h"
#include "ui/CuadroTexto.h"

#include <QtGui/QContextMenuEvent>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::PrimerValor;
using pruebas::Escritorio;

namespace {

// Station 3 of institution 1, with its row and a second championship.
void PrepararEstacion(Escritorio& escritorio)
{
    // Institution 1 is the one whose maeemp row torneoAlPerderFoco reads back for the chosen
    // championship.
    escritorio.sesion.EmpresaActual = 1;
    Creacion creacion(escritorio.contexto.base, escritorio.textos, escritorio.sesion);
    // The station row these helpers read (parcod 3) comes from this seeding; grabadorPropuesto
    // relies on its parsdg holding the Windows recorder path.
    CrearTablaMaeparusu(creacion);
    CrearTablaMaemod(creacion);
    // The second championship; torneoAlPerderFoco expects it stored as championship 2 and its
    // date, 1998-05-06, copied into the session.
    escritorio.contexto.base.Ejecutar(QStringLiteral("insert into maeact (actnom, acttda, actfec) values (?, ?, ?)"),
                               {QStringLiteral("Copa"), 1, QDate(1998, 5, 6)});
}

// Returns one column of station 3's row as text. The column name is spliced into the SQL, so
// callers pass only literal column names.
QString Columna(BaseDatos& base, const char* columna)
{
    return PrimerValor(base, QStringLiteral("select %1 from maeparusu where parcod = 3")
                       .arg(QLatin1String(columna))).toString();
}

// Shows the window through its static entry and waits until it is active, so that key capture and
// focus-loss behave as they would for an operator. Returns null if it never becomes active, which
// each caller catches with QVERIFY.
frmsetup* AbrirActiva(Escritorio& escritorio)
{
    frmsetup* ventana = frmsetup::Mostrar(escritorio.entorno);
    QApplication::setActiveWindow(ventana);
    if (!QTest::qWaitForWindowActive(ventana))
        return nullptr;
    return ventana;
}

} // namespace

class PruebaFrmsetup : public QObject {
    Q_OBJECT

private slots:
    // Aceptar is refused while the common files folder is blank; a function key
    // pressed in a key field names itself and is saved as its code, while digits
    // typed there are no key; the idle minutes saved are told to the open windows.
    void aceptar_data() { pruebas::AgregarMotores(); }
    void aceptar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        PrepararEstacion(escritorio);
        BaseDatos& base = escritorio.contexto.base;
        QPointer<frmsetup> ventana = AbrirActiva(escritorio);
        QVERIFY(ventana);
        QCOMPARE(ventana->JrnCod->text(), QStringLiteral("3"));
        QCOMPARE(ventana->CmbTor->currentText(), QStringLiteral("Generic/Torneonacional"));
        QCOMPARE(ventana->CmbCta->count(), 2);
        QCOMPARE(ventana->KeyIni->text(), QStringLiteral("F12"));
        // Both spies are set before any action: ParametrosGrabados should fire once on a
        // successful Aceptar, and Inactividad carries the idle minutes to the open windows.
        QSignalSpy grabados(ventana.data(), &frmsetup::ParametrosGrabados);
        QSignalSpy inactividad(&escritorio.contexto.avisos, &AvisosEstacion::Inactividad);

        // Spaces only count as blank: Aceptar returns false, one information box is shown, the
        // window stays open and the stored folder is still the program folder.
        ventana->TxtUbi->setText(QStringLiteral("   "));
        QVERIFY(!ventana->Aceptar());
        QCOMPARE(prueba.mensajero().mostrados.size(), 1);
        QCOMPARE(prueba.mensajero().mostrados.last().texto, QStringLiteral("Generic/DebeEspecificar"));
        QCOMPARE(prueba.mensajero().mostrados.last().icono, Icono::Informacion);
        QVERIFY(ventana->isVisible());
        QCOMPARE(Columna(base, "parubi"), CarpetaPrograma());

        ventana->TxtUbi->setText(QStringLiteral("/datos"));
        ventana->KeyPau->clear();
        ventana->KeyPau->setFocus();
        // With the field focused, pressing F5 fills it with the key's name rather than a typed
        // character.
        QTest::keyClick(ventana->KeyPau, Qt::Key_F5);
        QCOMPARE(ventana->KeyPau->text(), QStringLiteral("F5"));
        ventana->KeyDet->clear();
        // Plain digits are not a function key, so the field does not take them as one.
        QTest::keyClicks(ventana->KeyDet, QStringLiteral("123"));
        // A comma decimal is accepted; it is expected stored as 1.5.
        ventana->Multiplicador->setText(QStringLiteral("1,5"));
        // Picks the list entry whose data is 25, the minutes later expected both in the
        // Inactividad signal and in parldi.
        ventana->CmbLdi->setCurrentIndex(ventana->CmbLdi->findData(25));
        QTest::mouseClick(ventana->cmdAceptar, Qt::LeftButton);
        // The click closes the window; flushing deferred deletions is what lets the QPointer
        // become null.
        pruebas::Eliminar();
        QVERIFY(ventana.isNull());
        QCOMPARE(grabados.count(), 1);
        // The open scoreboards are told the idle minutes saved.
        QCOMPARE(inactividad.count(), 1);
        // The signal's argument is a qint16, so it is read and compared as one.
        QCOMPARE(inactividad.at(0).at(0).value<qint16>(), qint16(25));
        QCOMPARE(Columna(base, "parldi"), QStringLiteral("25"));
        QCOMPARE(Columna(base, "parubi"), QStringLiteral("/datos"));
        QCOMPARE(Columna(base, "pardgr"), QStringLiteral("116"));
        QCOMPARE(Columna(base, "parvim"), QStringLiteral("0"));
        QCOMPARE(Columna(base, "parmdc").toDouble(), 1.5);
        QCOMPARE(escritorio.sesion.parametros.CarpetaDatos, QStringLiteral("/datos"));
    }

    // The championship is written when its list loses the focus, and Cancelar
    // keeps it; Esc closes without saving.
    void torneoAlPerderFoco_data() { pruebas::AgregarMotores(); }
    void torneoAlPerderFoco()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        PrepararEstacion(escritorio);
        BaseDatos& base = escritorio.contexto.base;
        QPointer<frmsetup> ventana = AbrirActiva(escritorio);
        QVERIFY(ventana);
        // Setting the index while the list has focus writes nothing yet; moving the focus to
        // Empresa is what writes emptor and the session's championship date.
        ventana->CmbTor->setFocus();
        ventana->CmbTor->setCurrentIndex(ventana->CmbTor->findText(QStringLiteral("Copa")));
        ventana->Empresa->setFocus();
        QCOMPARE(PrimerValor(base, QStringLiteral("select emptor from maeemp where empcod = 1")).toString(),
                 QStringLiteral("2"));
        QCOMPARE(escritorio.sesion.parametros.FechaTorneo, QDate(1998, 5, 6));
        ventana->Empresa->setText(QStringLiteral("Otra"));
        // Cancelar does not undo the championship already written on focus loss, but the unsaved
        // institution name is discarded.
        ventana->Cancelar();
        pruebas::Eliminar();
        QVERIFY(ventana.isNull());
        QCOMPARE(PrimerValor(base, QStringLiteral("select emptor from maeemp where empcod = 1")).toString(),
                 QStringLiteral("2"));
        QVERIFY(PrimerValor(base, QStringLiteral("select empnom from maeemp where empcod = 1")).toString()
                != QStringLiteral("Otra"));
    }

    // A right click on Aceptar copies a station; an origin without a row is
    // told, and a copy onto this station shows the copied values.
    void copia_data() { pruebas::AgregarMotores(); }
    void copia()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        PrepararEstacion(escritorio);
        escritorio.contexto.base.Ejecutar(QStringLiteral("insert into maeparusu (parcod, parubi, paragr) values (?, ?, ?)"),
                                   {2, QStringLiteral("/copiada"), 112});
        QPointer<frmsetup> ventana = AbrirActiva(escritorio);
        QVERIFY(ventana);
        // Answers are taken in order: origin 9 and destination 3 for the context-menu copy, where
        // 9 has no row; then origin 2 and destination 3 for the direct call.
        QStringList respuestas{QStringLiteral("9"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3")};
        QStringList preguntas;
        ventana->Preguntar = [&](const QString& mensaje, const QString&) -> std::optional<QString> {
            preguntas << mensaje;
            return respuestas.takeFirst();
        };
        // The copy is started by the button's context-menu event, which sendEvent delivers
        // synchronously at the button's centre.
        const QPoint centro = ventana->cmdAceptar->rect().center();
        QContextMenuEvent clicDerecho(QContextMenuEvent::Mouse, centro, ventana->cmdAceptar->mapToGlobal(centro));
        QApplication::sendEvent(ventana->cmdAceptar, &clicDerecho);
        // Both numbers are asked before the missing origin is told, with an exclamation icon.
        QCOMPARE(preguntas, (QStringList{QStringLiteral("Generic/UsuarioOrigen"), QStringLiteral("Generic/UsuarioDestino")}));
        QCOMPARE(prueba.mensajero().mostrados.size(), 1);
        QCOMPARE(prueba.mensajero().mostrados.last().texto, QStringLiteral("Generic/UsuarioInexistente"));
        QCOMPARE(prueba.mensajero().mostrados.last().icono, Icono::Exclamacion);

        // Station 2, inserted above with parubi "/copiada", is copied onto station 3; the row and
        // the open fields both show the copied values.
        ventana->CopiarParametrosEstacion();
        QCOMPARE(Columna(escritorio.contexto.base, "parubi"), QStringLiteral("/copiada"));
        QCOMPARE(ventana->TxtUbi->text(), QStringLiteral("/copiada"));
        QCOMPARE(ventana->KeyIni->text(), QStringLiteral("F1"));
        // Esc closes the window without saving.
        QTest::keyClick(ventana, Qt::Key_Escape);
        pruebas::Eliminar();
        QVERIFY(ventana.isNull());
    }

    // On a station seeded with the Windows recorder the window proposes the
    // ffmpeg of the PATH; Cancelar stores nothing, Aceptar stores it.
    void grabadorPropuesto_data() { pruebas::AgregarMotores(); }
    void grabadorPropuesto()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        PrepararEstacion(escritorio);
        // An executable shell script named ffmpeg in a temporary folder becomes the whole PATH, so
        // the window's lookup can only find this one.
        QTemporaryDir programas;
        const QString ffmpeg = QDir(programas.path()).filePath(QStringLiteral("ffmpeg"));
        QFile programa(ffmpeg);
        QVERIFY(programa.open(QIODevice::WriteOnly));
        programa.write("#!/bin/sh\n");
        programa.close();
        programa.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray camino = qgetenv("PATH");
        qputenv("PATH", programas.path().toLocal8Bit());
        // The guard puts PATH back even when a failing QCOMPARE returns early.
        const auto restaurar = qScopeGuard([&] { qputenv("PATH", camino); });
        const QString sembrado = Columna(escritorio.contexto.base, "parsdg");
        // The seeded recorder is a Windows path, which is why the window proposes the PATH's
        // ffmpeg instead.
        QCOMPARE(sembrado, QStringLiteral("C:\\Bandicam\\BandicamPortable.exe"));

        QPointer<frmsetup> ventana = AbrirActiva(escritorio);
        QVERIFY(ventana);
        QCOMPARE(ventana->TxtSoft->text(), ffmpeg);
        // The proposal only fills the field; Cancelar leaves the seeded value in the row.
        ventana->Cancelar();
        pruebas::Eliminar();
        QVERIFY(ventana.isNull());
        QCOMPARE(Columna(escritorio.contexto.base, "parsdg"), sembrado);

        ventana = AbrirActiva(escritorio);
        QVERIFY(ventana);
        // Opening again proposes the same program, and Aceptar is what stores it.
        QVERIFY(ventana->Aceptar());
        pruebas::Eliminar();
        QCOMPARE(Columna(escritorio.contexto.base, "parsdg"), ffmpeg);
    }
};

QTEST_MAIN(PruebaFrmsetup)
#include "tst_frmsetup.moc"
