// A station that runs one sparring bout of area 1 and can be killed at any
// moment: started again, it goes on with the bout it finds running. Each input
// is written to the log once the database has it ("IN judge colour"), and the
// log tells how the bout began ("START", "RECOVERED") and ended ("ENDING"
// before its last tally, "END").
// Usage: combat_hijo_lucha engine server database user log inputs (password in ZEPLAR_HIJO_CLAVE)

#include "combat/ActaCombate.h"
#include "combat/EsperaLucha.h"
#include "combat/RondasTablero.h"
#include "combat/TableroLucha.h"
#include "common/BaseDatos.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/Sonidos.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtSql/QSqlQuery>

using namespace zeplar;

namespace {

class Silencio : public Sonidos {
public:
    void Reproducir(const QString&) override {}
    bool Reproduciendo() const override { return false; }
    void Detener() override {}
};

class SinEspera : public EsperaLucha {
public:
    QString Esperar(const DatosEspera&) override { return QStringLiteral("00:00"); }
};

class Si : public Mensajero {
public:
    void TerminarPrograma() override {}

protected:
    Respuesta Presentar(const CajaMensaje& caja) override
    {
        std::fprintf(stderr, "%s\n", qPrintable(caja.texto));
        return Respuesta::Si;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    if (argc < 7)
        return 2;
    const QStringList a = aplicacion.arguments();
    QFile registro(a[5]);
    const QByteArray hecho = registro.open(QIODevice::ReadOnly) ? registro.readAll() : QByteArray();
    registro.close();
    if (hecho.contains("\nEND\n"))
        return 0;
    if (!registro.open(QIODevice::Append))
        return 2;
    const auto anotar = [&registro](const QString& linea) {
        registro.write(linea.toUtf8() + '\n');
        registro.flush();
    };

    Si mensajero;
    BaseDatos base(mensajero);
    base.Conectar({a[1], a[2], a[3], a[4], qEnvironmentVariable("ZEPLAR_HIJO_CLAVE")});
    if (!base.BaseConectada())
        return 3;
    TextosPorClave textos;
    Sesion sesion;
    sesion.UsuarioActual = 1;
    Silencio sonidos;
    SinEspera espera;
    TiempoMonotono tiempo;
    TableroLucha tablero(base, textos, mensajero, sonidos, sesion);
    RondasTablero rondas(tablero, sonidos, textos, sesion, tiempo, espera);
    tablero.PonerRondas(rondas);
    tablero.Cargar();

    QSqlQuery corriendo = base.Ejecutar(QStringLiteral("select max(comreg) from movcom where comare = 1 and comtco = 2 "
                                                       "and comrec like 'P%'"));
    const qint32 cortado = corriendo.next() ? corriendo.value(0).toInt() : 0;
    corriendo.finish();
    if (cortado > 0) {
        rondas.RecuperarCombateLucha(cortado);
        rondas.ContinuarCombate();
        tablero.Tic();
        anotar(QStringLiteral("RECOVERED %1").arg(tablero.estado().Control));
    } else if (hecho.contains("START")) {
        // Killed after the bout's last save: it has ended.
        anotar(QStringLiteral("END"));
        return 0;
    } else {
        rondas.PulsarBoton1();
        tablero.Tic();
        anotar(QStringLiteral("START %1").arg(tablero.estado().Control));
    }
    if (!tablero.estado().Start)
        return 4;
    int hechas = int(hecho.count("IN "));
    const int entradas = a[6].toInt();
    const EstadoLucha& e = tablero.estado();
    while (hechas < entradas && e.Start) {
        const QString juez = QString::number(hechas % 2 + 1);
        const qint16 color = qint16(hechas / 2 % 2 + 1);
        tablero.RegistrarFalloLucha(operacion::sumar, juez, 1, e.Ronda, color, 1);
        if (tablero.Pendientes() == 0) {
            anotar(QStringLiteral("IN %1 %2").arg(juez).arg(color));
            ++hechas;
        }
        if (hechas % 5 == 0)
            tablero.Tic();
        QThread::msleep(10);
    }
    // The phones stop before the last tally.
    anotar(QStringLiteral("ENDING"));
    QThread::msleep(300);
    tablero.Tic();
    if (e.Start)
        rondas.PulsarBoton1();
    anotar(QStringLiteral("END"));
    return 0;
}
