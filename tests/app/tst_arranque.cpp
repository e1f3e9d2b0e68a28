#include "apoyo/MensajeroDePrueba.h"
#include "app/ArchivoSetup.h"
#include "app/CarpetaDelPrograma.h"
#include "app/CopiaUnica.h"
#include "app/InicioSesion.h"
#include "app/ServidorLocal.h"
#include "common/AjustesPrograma.h"
#include "common/Textos.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLockFile>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QSysInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace zeplar;
using namespace zeplar::pruebas;

class PruebaArranque : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta_;
    TextosPorClave textos_;

    // A new folder under the test's own.
    QString Carpeta(const QString& nombre)
    {
        QDir(carpeta_.path()).mkpath(nombre);
        return QDir(carpeta_.path()).filePath(nombre);
    }

    // Starts a long-running program (a copy of sleep) named programa from the
    // folder, with ZEPLAR_HOME set to casa or, when empty, unset.
    void IniciarCopia(QProcess& proceso, const QString& carpeta, const QString& programa, const QString& casa)
    {
        const QString ruta = QDir(carpeta).filePath(programa);
        if (!QFile::exists(ruta)) {
            QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), ruta));
            QVERIFY(QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.remove(QStringLiteral("ZEPLAR_HOME"));
        if (!casa.isEmpty())
            entorno.insert(QStringLiteral("ZEPLAR_HOME"), casa);
        proceso.setProcessEnvironment(entorno);
        proceso.setWorkingDirectory(carpeta_.path());
        proceso.start(ruta, {QStringLiteral("300")});
        QVERIFY(proceso.waitForStarted());
        // Started is told once the program's file is in place, a moment before
        // its environment is: a copy that took a lock is long past that moment.
        QTRY_VERIFY(EntornoLegible(proceso.processId()));
    }

    static bool EntornoLegible(qint64 proceso)
    {
        QFile entorno(QStringLiteral("/proc/%1/environ").arg(proceso));
        return entorno.open(QIODevice::ReadOnly) && !entorno.readAll().isEmpty();
    }

    // A lock file as a copy of the program on this computer leaves it.
    static void EscribirBloqueo(const QString& ruta, qint64 proceso, const QString& programa)
    {
        QFile archivo(ruta);
        QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archivo.write(QByteArray::number(proceso) + '\n' + programa.toUtf8() + '\n' +
                      QSysInfo::machineHostName().toUtf8() + '\n');
    }

private slots:
    void initTestCase() { qputenv("ZEPLAR_HOME", carpeta_.path().toUtf8()); }

    // The station number: the variable "usuario" when it is a number from 1 to
    // 32767, else 1; the station's files carry it in at least three digits.
    void estacion_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<int>("estacion");
        QTest::addColumn<QString>("setup");
        QTest::newRow("missing") << QString() << 1 << "Setup.001";
        QTest::newRow("zero") << "0" << 1 << "Setup.001";
        QTest::newRow("letters") << "pc7" << 1 << "Setup.001";
        QTest::newRow("seven") << "7" << 7 << "Setup.007";
        QTest::newRow("blanks") << " 12 " << 12 << "Setup.012";
        QTest::newRow("five digits") << "12345" << 12345 << "Setup.12345";
        QTest::newRow("largest") << "32767" << 32767 << "Setup.32767";
        QTest::newRow("too large") << "32768" << 1 << "Setup.001";
        QTest::newRow("negative") << "-3" << 1 << "Setup.001";
    }
    void estacion()
    {
        QFETCH(QString, variable);
        QFETCH(int, estacion);
        QFETCH(QString, setup);
        const qint16 numero = EstacionDeEntorno(variable);
        QCOMPARE(int(numero), estacion);
        QCOMPARE(QFileInfo(RutaSetup(numero)).fileName(), setup);
    }

    // Zeplar.ini holds keys: written with every default (the system
    // information tool among them) readable by its owner alone whatever the
    // umask, and a file others could read is closed to them at the next start.
    void ajustesPrivados_data()
    {
        QTest::addColumn<bool>("existia");
        QTest::newRow("first start") << false;
        QTest::newRow("readable by others") << true;
    }
    void ajustesPrivados()
    {
        QFETCH(bool, existia);
        const QString ruta = AjustesPrograma::Ruta();
        QFile::remove(ruta);
        if (existia) {
            QFile archivo(ruta);
            QVERIFY(archivo.open(QIODevice::WriteOnly));
            archivo.write("[Usuarios]\nClaveQV=4069\n");
            archivo.close();
            QVERIFY(archivo.setPermissions(archivo.permissions() | QFile::ReadOther | QFile::ReadGroup));
        }
        const mode_t mascara = ::umask(0);
        AjustesPrograma::AsegurarArchivo();
        ::umask(mascara);
        struct stat estado {};
        QCOMPARE(::stat(QFile::encodeName(ruta).constData(), &estado), 0);
        QCOMPARE(estado.st_mode & 0777, mode_t(0600));
        if (!existia) {
            QSettings ajustes(ruta, QSettings::IniFormat);
            QCOMPARE(ajustes.value(QStringLiteral("Comandos/InformacionSistema")).toString(), QStringLiteral("hardinfo"));
            QCOMPARE(ajustes.value(QStringLiteral("Usuarios/ClaveAdministrador")).toString(), QStringLiteral("7350"));
            QCOMPARE(ajustes.value(QStringLiteral("Direcciones/SitioWeb"), QStringLiteral("none")).toString(), QString());
        }
        QCOMPARE(AjustesPrograma::Leer(QStringLiteral("Usuarios/ClaveQV")), QStringLiteral("4069"));
    }

    // A second copy asks, No on Enter: No ends it and the running copy goes on;
    // Yes ends the running copy and goes on.
    void segundaCopia_data()
    {
        QTest::addColumn<Respuesta>("respuesta");
        QTest::addColumn<bool>("sigue");
        QTest::newRow("yes") << Respuesta::Si << true;
        QTest::newRow("no") << Respuesta::No << false;
    }
    void segundaCopia()
    {
        QFETCH(Respuesta, respuesta);
        QFETCH(bool, sigue);
        const QDir estacion(Carpeta(QStringLiteral("segunda")));
        const QString bloqueo = estacion.filePath(QStringLiteral("Zeplar.lock"));
        QProcess titular;
        IniciarCopia(titular, estacion.path(), QStringLiteral("zeplar"), QString());
        QVERIFY(titular.state() == QProcess::Running);
        EscribirBloqueo(bloqueo, titular.processId(), QStringLiteral("zeplar"));

        MensajeroDePrueba mensajero;
        mensajero.respuestas = {respuesta};
        CopiaUnica segunda(bloqueo);
        QCOMPARE(segunda.Comprobar(mensajero, textos_, QStringLiteral("zeplar")), sigue);
        QCOMPARE(mensajero.mostrados.size(), 1);
        QCOMPARE(mensajero.mostrados.first().texto, QStringLiteral("Ejecutandose"));
        QCOMPARE(mensajero.mostrados.first().porDefecto, Respuesta::No);
        QCOMPARE(mensajero.terminado, !sigue);
        if (sigue) {
            QVERIFY(titular.waitForFinished());
        } else {
            QCOMPARE(titular.state(), QProcess::Running);
            titular.kill();
            QVERIFY(titular.waitForFinished());
        }
    }

    // The process id in a lock is another copy only when that process runs
    // this executable from the lock's folder (its ZEPLAR_HOME, else its
    // executable's folder). An id now used by another program, or by a copy
    // started for another station's folder, is a stale lock: it goes without
    // a question and that process runs on.
    void titularDelBloqueo_data()
    {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QString>("lugar"); // the executable's folder
        QTest::addColumn<QString>("casa");  // its ZEPLAR_HOME; empty: unset
        QTest::addColumn<bool>("otraCopia");
        QTest::newRow("copy from the station's folder") << "zeplar" << "estacion" << "" << true;
        QTest::newRow("copy elsewhere for this station") << "zeplar" << "otra" << "estacion" << true;
        QTest::newRow("another program in the station's folder") << "otro" << "estacion" << "" << false;
        QTest::newRow("copy from another folder") << "zeplar" << "otra" << "" << false;
        QTest::newRow("copy here for another station") << "zeplar" << "estacion" << "otra" << false;
    }
    void titularDelBloqueo()
    {
        QFETCH(QString, programa);
        QFETCH(QString, lugar);
        QFETCH(QString, casa);
        QFETCH(bool, otraCopia);
        const QString fila = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
        const QString estacion = Carpeta(QStringLiteral("estacion-") + fila);
        const QString otra = Carpeta(QStringLiteral("otra-") + fila);
        const auto carpeta = [&](const QString& cual) { return cual == u"estacion" ? estacion : otra; };
        QProcess titular;
        IniciarCopia(titular, carpeta(lugar), programa, casa.isEmpty() ? QString() : carpeta(casa));
        QVERIFY(titular.state() == QProcess::Running);
        const QString bloqueo = QDir(estacion).filePath(QStringLiteral("Zeplar.lock"));
        EscribirBloqueo(bloqueo, titular.processId(), programa);

        MensajeroDePrueba mensajero;
        mensajero.respuestas = {Respuesta::No};
        CopiaUnica copia(bloqueo);
        QCOMPARE(copia.Comprobar(mensajero, textos_, QStringLiteral("zeplar")), !otraCopia);
        QCOMPARE(mensajero.mostrados.size(), otraCopia ? 1 : 0);
        if (!otraCopia) {
            // The lock is this copy's now.
            QLockFile otro(bloqueo);
            QVERIFY(!otro.tryLock(0));
        }
        QCOMPARE(titular.state(), QProcess::Running);
        titular.kill();
        QVERIFY(titular.waitForFinished());
    }

    // Yes ends only the copy that holds this folder's lock (its process id is
    // in the lock); a copy of the same program started from another folder goes on.
    void soloElTitular()
    {
        const QString programa = QDir(carpeta_.path()).filePath(
            QStringLiteral("copia_%1.bin").arg(QCoreApplication::applicationPid()));
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), programa));
        QVERIFY(QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString nombre = QFileInfo(programa).fileName();
        QProcess titular, otra;
        for (QProcess* copia : {&titular, &otra}) {
            copia->start(programa, {QStringLiteral("300")});
            QVERIFY(copia->waitForStarted());
        }
        const QString bloqueo = QDir(carpeta_.path()).filePath(QStringLiteral("titular.lock"));
        QFile archivo(bloqueo);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write(QByteArray::number(titular.processId()) + '\n' + nombre.toUtf8() + '\n'
                      + QSysInfo::machineHostName().toUtf8() + '\n');
        archivo.close();

        MensajeroDePrueba mensajero;
        mensajero.respuestas = {Respuesta::Si};
        CopiaUnica copia(bloqueo);
        QVERIFY(copia.Comprobar(mensajero, textos_, nombre));
        QCOMPARE(mensajero.mostrados.size(), 1);
        QVERIFY(titular.waitForFinished());
        QCOMPARE(otra.state(), QProcess::Running);
        otra.kill();
        QVERIFY(otra.waitForFinished());
    }

    // A lock that cannot be written is no other copy: the operator is told the
    // folder cannot be written, and this copy ends.
    void carpetaSinEscritura_data()
    {
        QTest::addColumn<bool>("soloLectura");
        QTest::newRow("read-only folder") << true;
        QTest::newRow("missing folder") << false;
    }
    void carpetaSinEscritura()
    {
        QFETCH(bool, soloLectura);
        QDir carpeta(carpeta_.path());
        const QString nombre = soloLectura ? QStringLiteral("solo-lectura") : QStringLiteral("no-existe");
        if (soloLectura) {
            if (::geteuid() == 0)
                QSKIP("The superuser writes in a read-only folder.");
            QVERIFY(carpeta.mkpath(nombre));
            QVERIFY(QFile::setPermissions(carpeta.filePath(nombre), QFile::ReadOwner | QFile::ExeOwner));
        }
        MensajeroDePrueba mensajero;
        CopiaUnica copia(carpeta.filePath(nombre + QStringLiteral("/copia.lock")));
        QVERIFY(!copia.Comprobar(mensajero, textos_, QStringLiteral("zeplar-sin-copias")));
        QCOMPARE(mensajero.mostrados.size(), 1);
        QCOMPARE(mensajero.mostrados.first().texto, QStringLiteral("CarpetaSinEscritura"));
        QCOMPARE(mensajero.mostrados.first().titulo, QStringLiteral("Atencion"));
        QVERIFY(mensajero.terminado);
    }

    // A program folder that is not there (ZEPLAR_HOME naming a folder that
    // does not exist, or a file) is named to the operator in the three
    // languages, since its language files cannot be read, and the start ends.
    void carpetaProgramaAusente_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("archivo"); // the name is an existing file's
        QTest::newRow("missing folder") << QStringLiteral("no-existe/zeplar") << false;
        QTest::newRow("a file") << QStringLiteral("un-archivo") << true;
    }
    void carpetaProgramaAusente()
    {
        QFETCH(QString, nombre);
        QFETCH(bool, archivo);
        const QString ruta = QDir(carpeta_.path()).filePath(nombre);
        if (archivo) {
            QFile ocupa(ruta);
            QVERIFY(ocupa.open(QIODevice::WriteOnly));
        }
        MensajeroDePrueba mensajero;
        QVERIFY(!ComprobarCarpetaPrograma(mensajero, ruta));
        QVERIFY(mensajero.terminado);
        QCOMPARE(mensajero.mostrados.size(), 1);
        const MensajeroDePrueba::Mensaje& aviso = mensajero.mostrados.first();
        QCOMPARE(aviso.icono, Icono::Critico);
        QVERIFY(!aviso.titulo.isEmpty());
        QCOMPARE(aviso.texto.count(ruta), 3);
        for (const char* idioma : {"No se encuentra la carpeta", "The program folder", "A pasta do programa"})
            QVERIFY2(aviso.texto.contains(QLatin1String(idioma)), qPrintable(aviso.texto));
    }
    void carpetaProgramaPresente()
    {
        MensajeroDePrueba mensajero;
        QVERIFY(ComprobarCarpetaPrograma(mensajero, Carpeta(QStringLiteral("presente"))));
        QVERIFY(mensajero.mostrados.isEmpty());
        QVERIFY(!mensajero.terminado);
    }

    // A lock file that names no running copy is no other copy: a copy that
    // ended without letting it go, one cut short when the disk was full (empty),
    // one of a copy that no longer runs. It goes, without a question, and the
    // lock is this copy's.
    void bloqueoSinCopia_data()
    {
        QTest::addColumn<QByteArray>("contenido");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a lock") << QByteArray("\0\0\0");
        QTest::newRow("a process that ended") << QByteArray("2147483000\nzeplar\n") + QSysInfo::machineHostName().toUtf8() + "\n";
    }
    void bloqueoSinCopia()
    {
        QFETCH(QByteArray, contenido);
        const QString bloqueo = QDir(carpeta_.path()).filePath(QStringLiteral("restos.lock"));
        {
            QFile archivo(bloqueo);
            QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
            archivo.write(contenido);
            archivo.close();
            // Written a while ago, not by a copy that is starting now.
            QVERIFY(archivo.open(QIODevice::ReadWrite));
            QVERIFY(archivo.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        }
        MensajeroDePrueba mensajero;
        CopiaUnica copia(bloqueo);
        QVERIFY(copia.Comprobar(mensajero, textos_, QStringLiteral("zeplar-sin-copias")));
        QVERIFY(mensajero.mostrados.isEmpty());
        // The lock is held now.
        QLockFile segunda(bloqueo);
        QVERIFY(!segunda.tryLock(0));
        QCOMPARE(segunda.error(), QLockFile::LockFailedError);
    }

    // A lock that cannot be written on a disk without room is told as a full
    // disk, not as a folder that cannot be written nor as another copy.
    void discoLleno()
    {
        // A lock that cannot be created: its folder is a file.
        QDir carpeta(carpeta_.path());
        const QString nombre = QStringLiteral("lleno");
        QFile ocupa(carpeta.filePath(nombre));
        QVERIFY(ocupa.open(QIODevice::WriteOnly));
        ocupa.close();
        MensajeroDePrueba mensajero;
        CopiaUnica copia(carpeta.filePath(nombre + QStringLiteral("/copia.lock")));
        QString preguntada;
        copia.EspacioLibre = [&preguntada](const QString& carpetaBloqueo) {
            preguntada = carpetaBloqueo;
            return qint64(4096);
        };
        QVERIFY(!copia.Comprobar(mensajero, textos_, QStringLiteral("zeplar-sin-copias")));
        QCOMPARE(mensajero.mostrados.size(), 1);
        QCOMPARE(mensajero.mostrados.first().texto, QStringLiteral("DiscoLleno"));
        QCOMPARE(preguntada, carpeta.filePath(nombre));
        QVERIFY(mensajero.terminado);
    }

    // The local database server a station asks for: nothing without a program
    // set; a program that is not there ends the start; one that does not run is
    // offered to start.
    void servidorLocal_data()
    {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<Respuesta>("respuesta");
        QTest::addColumn<bool>("sigue");
        QTest::addColumn<QStringList>("mensajes");
        QTest::newRow("none set") << QString() << Respuesta::Si << true << QStringList();
        QTest::newRow("missing") << "/no/existe/servidor" << Respuesta::Si << false << QStringList{"Xampp1"};
        // "propio": a program of this test's own, which no other process runs.
        QTest::newRow("not started") << "propio" << Respuesta::No << true << QStringList{"Xampp2\nXampp3"};
        QTest::newRow("started") << "propio" << Respuesta::Si << true << QStringList{"Xampp2\nXampp3", "Xampp4\nXampp5"};
    }
    void servidorLocal()
    {
        QFETCH(QString, programa);
        QFETCH(Respuesta, respuesta);
        QFETCH(bool, sigue);
        QFETCH(QStringList, mensajes);
        if (programa == QLatin1String("propio")) {
            // A copy of a program that ends at once, under a name of this run:
            // whatever else runs on the machine, it is not running.
            programa = QDir(carpeta_.path())
                           .filePath(QStringLiteral("servidor-%1-%2")
                                         .arg(QCoreApplication::applicationPid())
                                         .arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'))));
            QFile::remove(programa);
            QVERIFY(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("true")), programa));
            QVERIFY(QFile::setPermissions(programa, QFile::permissions(programa) | QFileDevice::ExeOwner));
        }
        {
            QSettings ajustes(AjustesPrograma::Ruta(), QSettings::IniFormat);
            ajustes.setValue(QStringLiteral("ServidorLocal/Programa"), programa);
        }
        MensajeroDePrueba mensajero;
        mensajero.respuestas = {respuesta};
        QCOMPARE(ChequearServidorLocal(mensajero, textos_, QStringLiteral("Atención")), sigue);
        QStringList mostrados;
        for (const auto& mensaje : std::as_const(mensajero.mostrados))
            mostrados << mensaje.texto;
        QCOMPARE(mostrados, mensajes);
        QCOMPARE(mensajero.terminado, !sigue);
    }
};

QTEST_MAIN(PruebaArranque)
#include "tst_arranque.moc"
