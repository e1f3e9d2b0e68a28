// Two stations on area 1 of one database, each running the real sparring
// window in a program of its own. The first runs a round while its judges'
// phones write; its bout's mark on the engine then goes for a while: its
// session killed on the server, the server restarted, or, on the embedded
// file, the side file of the marks removed. The second station meanwhile
// presses INICIAR on the area and continues that bout from the history: each
// is refused as a bout under way on another station, and the first goes on,
// its record holding every row. A station frozen long enough (its session
// killed or the side file removed under it) loses its bout to the other,
// which takes it as interrupted: its record takes every row, and when the
// frozen station wakes it stops that bout, says so, and writes nothing over
// it.

#include "apoyo_HijoMarcador.h"
#include "schema/CombatesEnCurso.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdio>
#include <map>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

const QString kSesion = QStringLiteral("session killed");
const QString kReinicio = QStringLiteral("server restarted");
const QString kArchivo = QStringLiteral("side file removed");
const QString kCongelada = QStringLiteral("frozen and taken");

bool Servidor(const char* accion)
{
    return QProcess::execute(qEnvironmentVariable("ZEPLAR_PRUEBA_MYSQL_MANDO"), {QLatin1String(accion)}) == 0;
}

// Per engine: marks gone, tries of the other station, points lost, records
// written over by the station that lost its bout.
std::map<QString, std::array<int, 4>> cuentas;

// What a bout's record holds, all of it.
QString Acta(BaseDatos& base, qint32 registro)
{
    return FilasUnidas(base, QStringLiteral("select * from movcom where comreg = ?"), {registro}).value(0);
}

qint32 Actas(BaseDatos& base)
{
    return PrimerValor(base, QStringLiteral("select count(*) from movcom")).toInt();
}

} // namespace

class PruebaMarcaCombate : public QObject {
    Q_OBJECT

private slots:
    void marca_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("caso");
        for (const QString& caso : {kSesion, kReinicio, kCongelada})
            QTest::addRow("MySql, %s", qPrintable(caso)) << QStringLiteral("MySql") << caso;
        for (const QString& caso : {kArchivo, kCongelada})
            QTest::addRow("Access, %s", qPrintable(caso)) << QStringLiteral("Access") << caso;
    }
    void marca()
    {
        QFETCH(QString, caso);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        if (caso == kReinicio && qEnvironmentVariable("ZEPLAR_PRUEBA_MYSQL_MANDO").isEmpty())
            QSKIP("No MariaDB server to restart (ZEPLAR_PRUEBA_MYSQL_MANDO is empty); run scripts/test.");
        BaseDatos& base = prueba.base();
        const DatosConexion datos = base.datos();
        const bool mysql = datos.motor == QLatin1String("MySql");
        const Marcador m = Marcador::Lucha();
        PrepararMarcador(base, m);
        QRandomGenerator azar(Semilla());
        Telefonos telefonos(datos, m, azar);
        Telefonos telefonosOtra(datos, m, azar);
        Hijo primera(m, datos, telefonos);
        Hijo otra(m, datos, telefonosOtra);
        // Two stations: two program folders.
        QTemporaryDir carpetaPrimera, carpetaOtra;
        primera.UsarCarpeta(carpetaPrimera.path());
        otra.UsarCarpeta(carpetaOtra.path());
        const auto historia = [&] {
            return QStringLiteral("first station:\n%1\nother station:\n%2").arg(primera.Historia(), otra.Historia());
        };

        // The first station's round, its phones writing.
        QVERIFY(primera.Lanzar());
        // The other station is up before the mark goes, unless it must open
        // the side file the removal leaves.
        if (caso != kArchivo)
            QVERIFY(otra.Lanzar());
        primera.Enviar(QStringLiteral("sesion"));
        const qint64 sesion = primera.Esperar({QStringLiteral("SESION")}).section(QLatin1Char(' '), 1, 1).toLongLong();
        primera.Enviar(QStringLiteral("iniciar"));
        const QString inicio = primera.Esperar({QStringLiteral("HECHO iniciar")});
        QCOMPARE(Hijo::Valor(inicio, QStringLiteral("start")), 1);
        const qint32 numero = Hijo::Valor(inicio, QStringLiteral("control"));
        telefonos.activos = true;
        primera.Correr(2500);
        const qint32 registro = RegistroDe(base, m, numero).first;
        QVERIFY(registro > 0);
        const QString estacion = FilasUnidas(base, QStringLiteral("select comest from movcom where comreg = ?"), {registro}).value(0);
        const qint32 actas = Actas(base);
        const bool congelada = caso == kCongelada;
        if (congelada) {
            // Every row of the round is in before the station freezes.
            telefonos.Detener();
            primera.Correr(1500);
            primera.Congelar();
        }

        // The mark goes.
        const QString marcas = datos.baseDeDatos + QStringLiteral("-combates");
        if (caso == kSesion || (congelada && mysql)) {
            QVERIFY(sesion > 0);
            base.Ejecutar(QStringLiteral("KILL CONNECTION %1").arg(sesion));
        } else if (caso == kReinicio) {
            telefonos.Detener();
            QVERIFY(Servidor("detener"));
            QVERIFY(Servidor("arrancar"));
            QVERIFY(base.Reabrir());
        } else {
            QVERIFY(QFile::remove(marcas));
        }
        if (caso == kArchivo)
            QVERIFY(otra.Lanzar());
        std::array<int, 4>& cuenta = cuentas[mysql ? QStringLiteral("MariaDB") : QStringLiteral("SQLite")];
        ++cuenta[0];

        if (!congelada) {
            // The other station, right then: a start on the area, and the bout
            // continued from the history. Both refused, nothing written.
            const QString enOtra = QStringLiteral("en curso en otra estación");
            otra.Enviar(QStringLiteral("iniciar"));
            const QString rehuso = otra.Esperar({QStringLiteral("MENSAJE"), QStringLiteral("HECHO iniciar")});
            QVERIFY2(rehuso.contains(enOtra), qPrintable(historia()));
            QCOMPARE(Hijo::Valor(otra.Esperar({QStringLiteral("HECHO iniciar")}), QStringLiteral("start")), 0);
            otra.Enviar(QStringLiteral("recuperar %1").arg(registro));
            QVERIFY2(otra.Esperar({QStringLiteral("MENSAJE")}).contains(enOtra), qPrintable(historia()));
            QCOMPARE(Hijo::Valor(otra.Esperar({QStringLiteral("HECHO recuperar")}), QStringLiteral("start")), 0);
            cuenta[1] += 2;
            QCOMPARE(Actas(base), actas);

            // The first station goes on with its bout, every row counted.
            telefonos.activos = true;
            primera.Correr(3000);
            telefonos.Detener();
            primera.Correr(2500);
            QVERIFY2(!primera.Vio(QStringLiteral("MENSAJE")), qPrintable(historia()));
            primera.Enviar(QStringLiteral("estado"));
            QCOMPARE(Hijo::Valor(primera.Esperar({QStringLiteral("ESTADO")}), QStringLiteral("start")), 1);
            const Comparacion c = Comparar(base, m, telefonos, numero);
            cuenta[2] += c.diferencia;
            QVERIFY2(c.diferencia == 0, qPrintable(c.detalle + QLatin1Char('\n') + historia()));
            // No other station wrote its record.
            cuenta[3] += FilasUnidas(base, QStringLiteral("select comest from movcom where comreg = ?"), {registro})
                                 .value(0) != estacion;
            QCOMPARE(Actas(base), actas);
            return;
        }

        // Frozen past the time a save keeps a bout under way without its
        // mark: the other station takes the bout as interrupted, its record
        // taking every row of the journal.
        primera.Correr(int(kSegundosSinMarca * 1000) + 2000);
        otra.Enviar(QStringLiteral("iniciar"));
        const QString tomado = otra.Esperar({QStringLiteral("HECHO iniciar")});
        QVERIFY2(Hijo::Valor(tomado, QStringLiteral("start")) == 1, qPrintable(historia()));
        ++cuenta[1];
        const qint32 numeroOtra = Hijo::Valor(tomado, QStringLiteral("control"));
        const Comparacion c = Comparar(base, m, telefonos, numero);
        cuenta[2] += c.diferencia;
        QVERIFY2(c.diferencia == 0, qPrintable(c.detalle + QLatin1Char('\n') + historia()));
        const QString acta = Acta(base, registro);

        // The frozen station wakes: it stops that bout and says so, and
        // writes nothing over it, while the other one's bout goes on.
        telefonosOtra.activos = true;
        primera.Despertar();
        const QString aviso = primera.Esperar({QStringLiteral("MENSAJE")}, 15000);
        QVERIFY2(aviso.contains(QStringLiteral("otra estación tomó el combate Nº %1").arg(numero)), qPrintable(historia()));
        primera.Enviar(QStringLiteral("estado"));
        QCOMPARE(Hijo::Valor(primera.Esperar({QStringLiteral("ESTADO")}), QStringLiteral("start")), 0);
        otra.Correr(3000);
        telefonosOtra.Detener();
        otra.Correr(2500);
        cuenta[3] += Acta(base, registro) != acta;
        QCOMPARE(Acta(base, registro), acta);
        const Comparacion suya = Comparar(base, m, telefonosOtra, numeroOtra);
        cuenta[2] += suya.diferencia;
        QVERIFY2(suya.diferencia == 0, qPrintable(suya.detalle + QLatin1Char('\n') + historia()));
        otra.Enviar(QStringLiteral("estado"));
        QCOMPARE(Hijo::Valor(otra.Esperar({QStringLiteral("ESTADO")}), QStringLiteral("start")), 1);
    }

    void cleanupTestCase()
    {
        for (const auto& [motor, cuenta] : cuentas)
            std::printf("R6: a bout's mark through %d dropped sessions, %d tries elsewhere, %d points lost, %d records "
                        "written over (%s)\n",
                        cuenta[0], cuenta[1], cuenta[2], cuenta[3], qPrintable(motor));
        std::fflush(stdout);
    }
};

QTEST_MAIN(PruebaMarcaCombate)
#include "tst_marca_combate.moc"
