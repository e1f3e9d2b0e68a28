#include "../app/apoyo_Estacion.h"
#include "apoyo/CorteDeBase.h"
#include "app/frmiplocal.h"
#include "app/mdimenu.h"
#include "common/SenalTerminar.h"
#include "ui/ContextoVentanas.h"
#include "ui/GeometriaVentanas.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtCore/QProcess>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <csignal>

using namespace zeplar;
using namespace zeplar::pruebas;

// SIGTERM (the answer Yes to a second copy's question, or the system shutting
// down) ends the program the way closing its main window does.
class PruebaFinPorSenal : public QObject {
    Q_OBJECT

private slots:
    // The windows close and save their place, the connection closes, and the
    // program is asked to end.
    void ventanasCerradas()
    {
        Estacion estacion(QStringLiteral("Access"), QFINDTESTDATA("../../data/Languages"));
        QCOMPARE(estacion.inicio.Activar(estacion.campos), InicioSesion::Activacion::Lista);
        QCOMPARE(estacion.inicio.Ingresar(estacion.campos), InicioSesion::Ingreso::Aceptado);
        QPointer<mdimenu> principal = mdimenu::Mostrar(estacion.programa);
        QPointer<QWidget> hija = estacion.programa.contexto().Mostrar<frmiplocal>();
        QVERIFY(hija);
        Ventana::De(hija)->Marco()->move(TwipsAPixeles(300), TwipsAPixeles(450));

        const SenalTerminar senal([&] { estacion.programa.Cerrar(); });
        QVERIFY(::raise(SIGTERM) == 0);
        for (int vuelta = 0; vuelta < 100 && !estacion.mensajero.terminado; ++vuelta)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QVERIFY(estacion.mensajero.terminado);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(principal.isNull());
        QVERIFY(hija.isNull());
        QVERIFY(!estacion.base().BaseConectada());

        estacion.base().ReconectarBase();
        const std::optional<GeometriaGuardada> lugar = estacion.programa.contexto().geometria.Leer(QStringLiteral("frmiplocal"));
        QVERIFY(lugar);
        QCOMPARE(lugar->izquierda, 300);
        QCOMPARE(lugar->arriba, 450);
    }

    // With the database away the end waits on nothing: no window's save shows
    // a box, every window closes and the program is asked to end.
    void sinBase_data() { AgregarMotores(); }
    void sinBase()
    {
        QFETCH(QString, motor);
        ZEPLAR_MOTOR_DISPONIBLE(motor);
        Estacion estacion(motor, QFINDTESTDATA("../../data/Languages"));
        QCOMPARE(estacion.inicio.Activar(estacion.campos), InicioSesion::Activacion::Lista);
        QCOMPARE(estacion.inicio.Ingresar(estacion.campos), InicioSesion::Ingreso::Aceptado);
        QPointer<mdimenu> principal = mdimenu::Mostrar(estacion.programa);
        QPointer<QWidget> hija = estacion.programa.contexto().Mostrar<frmiplocal>();
        QVERIFY(hija);
        estacion.mensajero.mostrados.clear();

        const CorteDeBase corte(estacion.base());
        const SenalTerminar senal([&] { estacion.programa.Cerrar(); });
        QVERIFY(::raise(SIGTERM) == 0);
        for (int vuelta = 0; vuelta < 100 && !estacion.mensajero.terminado; ++vuelta)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QVERIFY(estacion.mensajero.terminado);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(principal.isNull());
        QVERIFY(hija.isNull());
        QVERIFY(estacion.mensajero.mostrados.isEmpty());
    }

    // The program itself leaves normally, and its lock goes with it.
    void programaTermina()
    {
        QTemporaryDir carpeta;
        CopiarIdiomas(QFINDTESTDATA("../../data/Languages"), carpeta.path());
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("ZEPLAR_HOME"), carpeta.path());
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        entorno.remove(QStringLiteral("usuario"));
        QProcess programa;
        programa.setProcessEnvironment(entorno);
        programa.start(QStringLiteral(ZEPLAR_EJECUTABLE), {});
        QVERIFY(programa.waitForStarted());
        const QString bloqueo = QDir(carpeta.path()).filePath(QStringLiteral("Zeplar.lock"));
        const QString base = QDir(carpeta.path()).filePath(QStringLiteral("torneo.mdb"));
        // Up to its login window: the lock taken and the database made.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(bloqueo) && QFile::exists(base), 60000);
        programa.terminate();
        QVERIFY(programa.waitForFinished(60000));
        QCOMPARE(programa.exitStatus(), QProcess::NormalExit);
        QCOMPARE(programa.exitCode(), 0);
        QVERIFY(!QFile::exists(bloqueo));
    }
};

QTEST_MAIN(PruebaFinPorSenal)
#include "tst_fin_por_senal.moc"
