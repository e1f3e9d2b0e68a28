// The program's start-up from process start to the login window shown, then,
// on the embedded engine, the combat scoreboard with its extended and
// next-bouts displays on a second screen for a few seconds, and the memory the
// process then holds. Runs on Qt's offscreen platform with two screens unless
// QT_QPA_PLATFORM names another. Goals: start to login within 1 s, at most
// 150 MB resident; printed, not asserted.

#include "VentanasPrograma.h"
#include "apoyo_bench.h"
#include "app/ArchivoSetup.h"
#include "app/EntornoVentanas.h"
#include "app/Programa.h"
#include "brackets/ProximosCombates.h"
#include "combat/frmcomcom.h"
#include "common/AjustesPrograma.h"
#include "common/ArchivoIni.h"
#include "common/BaseDatos.h"
#include "common/Sesion.h"
#include "schema/ChequeoTablas.h"
#include "schema/Creacion.h"
#include "ui/BotonColor.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

using namespace zeplar;

namespace {

// Milliseconds since this process started, from the kernel's records.
double DesdeElInicio()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray linea = stat.readAll();
    // Fields after the command's closing parenthesis; the start time is field 22.
    const QList<QByteArray> campos = linea.mid(linea.lastIndexOf(')') + 2).split(' ');
    const double inicio = campos.value(19).toDouble() / double(sysconf(_SC_CLK_TCK));
    const double ahora = uptime.readAll().split(' ').value(0).toDouble();
    return (ahora - inicio) * 1000.0;
}

double MegasResidentes()
{
    QFile estado(QStringLiteral("/proc/self/status"));
    if (!estado.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linea : estado.readAll().split('\n'))
        if (linea.startsWith("VmRSS:"))
            return linea.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

bool Esperar(const std::function<bool()>& listo, int milisegundos)
{
    QElapsedTimer reloj;
    reloj.start();
    while (!listo()) {
        if (reloj.elapsed() > milisegundos)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

QWidget* Visible(const char* nombre)
{
    for (QWidget* ventana : QApplication::allWidgets())
        if (ventana->objectName() == QLatin1String(nombre) && ventana->isVisible())
            return ventana;
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir carpeta;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QString configuracion = carpeta.filePath(QStringLiteral("pantallas.json"));
        QFile archivo(configuracion);
        if (archivo.open(QIODevice::WriteOnly))
            archivo.write(R"({"screens": [
                {"name": "operador", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96},
                {"name": "publico", "x": 1366, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}]})");
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + configuracion.toLocal8Bit());
    }
    // A program folder of its own, with the shipped languages and an embedded database.
    qputenv("ZEPLAR_HOME", carpeta.path().toUtf8());
    qunsetenv("usuario");
    QDir().mkpath(carpeta.filePath(QStringLiteral("Languages")));
    for (const char* archivo : {"avisos.csv", "formularios.csv", "mensajes.csv"})
        QFile::copy(QStringLiteral(ZEPLAR_DATOS "/Languages/") + QLatin1String(archivo),
                    carpeta.filePath(QStringLiteral("Languages/") + QLatin1String(archivo)));

    QApplication aplicacion(argc, argv);
    // Nothing here may wait for an answer: a stuck run ends itself.
    QTimer::singleShot(60000, [] {
        std::fprintf(stderr, "the run did not finish in a minute\n");
        std::_Exit(1);
    });
    AjustesPrograma::AsegurarArchivo();
    GrabarIni(RutaSetup(1), QStringLiteral("Configuracion"), QStringLiteral("SqlVersion"), QStringLiteral("Access"));
    GrabarIni(RutaSetup(1), QStringLiteral("Configuracion"), QStringLiteral("basededatos"),
              carpeta.filePath(QStringLiteral("zeplar.mdb")));
    RegistrarVentanasPrograma();
    bench::MensajeroDeConsola mensajero;
    Programa programa(mensajero);
    programa.MostrarLogin();
    if (!Esperar([] { return Visible("frmlogin") != nullptr; }, 10000)) {
        std::fprintf(stderr, "the login window did not show\n");
        return 1;
    }
    std::printf("start to login: %.0f ms\n", DesdeElInicio());
    std::fflush(stdout);

    // The station as a login leaves it: every table, the extended screen in use.
    Esperar([&programa] { return programa.base().BaseConectada(); }, 10000);
    Creacion creacion(programa.base(), programa.textos(), programa.sesion());
    ChequearTablas(creacion);
    Sesion& sesion = programa.sesion();
    sesion.parametros.PantallaExtendidaActiva = 1;
    sesion.parametros.AvisoCompetidoresActivo = 1;
    programa.base().Ejecutar(QStringLiteral("update maeparusu set parpex = 1 where parcod = ?"), {sesion.UsuarioActual});
    if (QWidget* login = Visible("frmlogin"))
        login->hide();

    const EntornoVentanas entorno = EntornoDe(programa);
    frmcomcom* marcador = frmcomcom::Mostrar(entorno);
    Esperar([] { return false; }, 500);
    marcador->Extended->click();
    AvisoProximos aviso;
    aviso.tipo = QStringLiteral("C");
    aviso.area = QStringLiteral(" Area 1");
    aviso.instancia = QStringLiteral("Final ");
    aviso.rojo = QStringLiteral("ROJO 1");
    aviso.azul = QStringLiteral("AZUL 1");
    if (ProximosCombates* proximos = ProximosCombatesPantalla())
        proximos->Mostrar(aviso);
    Esperar([] { return false; }, 3000);
    const bool abiertas = Visible("frmcomcom2") && Visible("frmproximos");
    std::printf("RSS with scoreboard and two displays: %.0f MB%s\n", MegasResidentes(),
                abiertas ? "" : " (a display did not open)");
    std::fflush(stdout);
    std::_Exit(abiertas ? 0 : 1);
}
