// The journal table made anew (MotorMarcador::RehacerDiario) beside the rest
// of a hall: another station's journal step committed inside its window, a
// connection that holds the table past the swap's wait, a slow link, and the
// rows a swap cut midway set aside when a round starts on their area.

#include "apoyo/BaseDePrueba.h"
#include "apoyo/MotorSinTablero.h"
#include "apoyo/OtraEstacion.h"
#include "apoyo/RelevoTcp.h"
#include "apoyo/SonidosDePrueba.h"
#include "apoyo/TablasMarcador.h"
#include "apoyo/TextosEspanol.h"
#include "apoyo/TiempoDePrueba.h"
#include "common/Consultas.h"
#include "common/Sesion.h"
#include "common/Transaccion.h"
#include "schema/Creacion.h"
#include "schema/TablasCombate.h"
#include "scoreboard/ActaMarcador.h"
#include "scoreboard/MotorMarcador.h"

#include <QtCore/QElapsedTimer>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// The areas of a step, and each one's bout: a forms bout under way, a
// sparring bout left interrupted, a bout decided, and a bout under way whose
// journal holds many rows.
constexpr qint16 kFormas = 1;
constexpr qint16 kInterrumpido = 2;
constexpr qint16 kDecidido = 3;
constexpr qint16 kFondo = 9;

// What the other station does inside the step's window.
enum class Vecino {
    SiguienteRound, // the forms bout's next round empties its journal, one row of round 2 in it
    SobreInterrumpido, // a new bout over the interrupted one: its record takes the rows
    NuevoDueno, // a new bout over the decided one: the journal becomes the new bout's
};

QString Idiomas()
{
    return QFINDTESTDATA("../../data/Languages");
}

// A bout's record, marked running ("P") or decided ("F"); its key.
qint32 Combate(BaseDatos& base, qint16 area, qint16 tipo, const char* marca)
{
    base.Ejecutar(QStringLiteral("insert into movcom (comrec, comtco, comare, comnco) values (?, ?, ?, 1)"),
                  {QLatin1String(marca), tipo, area});
    return PrimerValor(base, QStringLiteral("select max(comreg) from movcom")).toInt();
}

// A journal row under a judge's name of its own: the name tells it apart.
void Fila(BaseDatos& base, qint16 area, const QString& juez, qint16 round = 1)
{
    base.Ejecutar(QStringLiteral("insert into fallos (operacion, juez, area, round, color, puntos) "
                                 "values ('sumar', ?, ?, ?, 1, 1)"),
                  {juez, area, round});
}

QStringList Jueces(BaseDatos& base, qint16 area)
{
    return FilasUnidas(base, QStringLiteral("select juez from fallos where area = ? order by registro"), {area});
}

// The step's side tables left on the server.
QStringList Apartadas(BaseDatos& base)
{
    QStringList quedan;
    for (const char* tabla : {"fallos_entrante", "fallos_saliente", "fallos_leidas"})
        if (ExisteTabla(base, QLatin1String(tabla)))
            quedan << QLatin1String(tabla);
    return quedan;
}

// A station's engine whose record of a running bout is the list of the
// journal's rows it counted (table contadas), written inside the step that
// takes the journal from it.
class Estacion : public MotorSinTablero {
public:
    Estacion(BaseDatos& base, const FuenteTextos& textos, Mensajero& mensajero, Sonidos& sonidos,
             const Sesion& sesion, const FuenteTiempo& tiempo, qint16 tipo, const QString& tablero)
        : MotorSinTablero(base, textos, mensajero, sonidos, sesion, tiempo, tipo, tablero)
    {
    }

    using MotorMarcador::CambiarDiario;
    using MotorMarcador::RehacerDiario;

    // Run where the table made anew has read the journals' owners.
    std::function<void()> enLaVentana;

protected:
    bool AsentarActa(qint32 registro) override
    {
        const auto area =
            qint16(PrimerValor(base_, QStringLiteral("select comare from movcom where comreg = ?"), {registro}).toInt());
        for (const FilaFallo& fila : diario_.Leer(area))
            base_.Ejecutar(QStringLiteral("insert into contadas (juez, dueno) values (?, ?)"), {fila.juez, registro});
        return true;
    }
    void TablaNuevaLeida() override
    {
        if (enLaVentana)
            enLaVentana();
    }
};

// What a station needs besides its connection.
struct Puesto {
    explicit Puesto(qint16 numero) : textos(Idiomas()) { sesion.UsuarioActual = numero; }
    TextosEspanol textos;
    MensajeroDePrueba mensajero;
    SonidosDePrueba sonidos;
    Sesion sesion;
    TiempoDePrueba tiempo;
};

// Per engine: steps, rows another station's step took that came back, rows
// counted twice, owners another station wrote that were reset.
std::map<QString, std::array<int, 4>> vecinos;
// Per range of delays: the longest hold, its round trips.
std::map<QString, std::pair<qint64, int>> lentos;

QString NombreMotor(const QString& motor)
{
    return motor == QLatin1String("MySql") ? QStringLiteral("MariaDB") : QStringLiteral("SQLite");
}

} // namespace

Q_DECLARE_METATYPE(Vecino)

class PruebaTablaNueva : public QObject {
    Q_OBJECT

private slots:
    // Another station commits a journal step inside the window of the table
    // made anew, between its reading of the journals and its swap: a forms
    // bout's next round empties its journal, a new bout started over an
    // interrupted one gives that bout's record its rows, a new bout over a
    // decided one takes its journal. None of the rows that step deleted or
    // gave to a record comes back into the new table, and the owner it wrote
    // stays; a journal of many rows under way goes over whole. On a server
    // the step commits at once; on the embedded file it waits for the table
    // made anew to end.
    void pasoDeOtraEstacion_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<Vecino>("vecino");
        QTest::addColumn<int>("fondo"); // rows of the bout under way on another area
        const std::pair<Vecino, const char*> vecinos[] = {
            {Vecino::SiguienteRound, "a forms bout's next round"},
            {Vecino::SobreInterrumpido, "a new bout over an interrupted one"},
            {Vecino::NuevoDueno, "a new owner written"}};
        for (const char* motor : {"Access", "MySql"})
            for (const auto& [vecino, nombre] : vecinos)
                for (const int fondo : {3, 250})
                    QTest::addRow("%s, %s, %d rows under way", motor, nombre, fondo)
                        << QString::fromLatin1(motor) << vecino << fondo;
    }
    void pasoDeOtraEstacion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(Vecino, vecino);
        QFETCH(int, fondo);
        BaseDatos& base = prueba.base();
        Puesto uno(1);
        CrearTablasDelMotor(base, uno.textos, uno.sesion);
        base.Ejecutar(QStringLiteral("create table contadas (juez varchar(50), dueno int)"));
        ActaMarcador acta(base);
        const qint32 formas = Combate(base, kFormas, ActaMarcador::kTipoFormas, "P");
        const qint32 interrumpido = Combate(base, kInterrumpido, ActaMarcador::kTipoLucha, "P");
        const qint32 decidido = Combate(base, kDecidido, ActaMarcador::kTipoLucha, "F");
        const qint32 enCurso = Combate(base, kFondo, ActaMarcador::kTipoLucha, "P");
        const std::pair<qint16, qint32> duenos[] = {
            {kFormas, formas}, {kInterrumpido, interrumpido}, {kDecidido, decidido}, {kFondo, enCurso}};
        for (const auto& [area, registro] : duenos) {
            acta.TomarDiario(area, registro);
            for (int k = 1; k <= (area == kFondo ? fondo : 3); ++k)
                Fila(base, area, QStringLiteral("%1-%2").arg(area).arg(k));
        }
        const QStringList fondoAntes =
            FilasUnidas(base, QStringLiteral("select registro, juez from fallos where area = ? order by registro"),
                        {kFondo});
        // The area of the other station's step, the rows it takes, and the
        // owner it leaves there.
        const qint16 area = vecino == Vecino::SiguienteRound      ? kFormas
                            : vecino == Vecino::SobreInterrumpido ? kInterrumpido
                                                                  : kDecidido;
        const QStringList tomadas = Jueces(base, area);
        qint32 dueno = vecino == Vecino::SiguienteRound ? formas : 0;

        Estacion estacion(base, uno.textos, uno.mensajero, uno.sonidos, uno.sesion, uno.tiempo,
                          ActaMarcador::kTipoLucha, QStringLiteral("TablaUno"));
        const bool servidor = !base.dialecto().TablasEnTransaccion();
        std::unique_ptr<OtraEstacion> otra;
        bool terminadaEnLaVentana = false;
        QString falloDeLaOtra;
        estacion.enLaVentana = [&] {
            otra = std::make_unique<OtraEstacion>(base.datos(), [&, vecino](BaseDatos& suya) {
                Puesto dos(2);
                Estacion vecina(suya, dos.textos, dos.mensajero, dos.sonidos, dos.sesion, dos.tiempo,
                                ActaMarcador::kTipoLucha, QStringLiteral("TablaDos"));
                if (vecino == Vecino::SiguienteRound) {
                    const FilaFallo segunda{operacion::sumar, QStringLiteral("round 2"), kFormas, 2, 1, 1};
                    if (!vecina.CambiarDiario({kFormas, formas, true, {segunda}}))
                        throw std::runtime_error("the next round was refused");
                } else if (!vecina.CambiarDiario({area, 0, true, {}, {}, [&] {
                                                      return dueno = Combate(suya, area, ActaMarcador::kTipoLucha,
                                                                             "P");
                                                  }})) {
                    throw std::runtime_error("the new bout was refused");
                }
            });
            // On a server it goes through at once; on the embedded file it
            // waits for the table made anew.
            terminadaEnLaVentana = otra->Terminada(std::chrono::milliseconds(servidor ? 10000 : 300));
        };
        estacion.RehacerDiario();
        falloDeLaOtra = otra ? otra->Fallo() : QStringLiteral("the step never ran");
        otra.reset();
        QCOMPARE(falloDeLaOtra, QString());
        QCOMPARE(terminadaEnLaVentana, servidor);

        const QStringList ahora = Jueces(base, area);
        int vueltas = 0;
        for (const QString& juez : tomadas)
            vueltas += ahora.count(juez);
        const int dobles = PrimerValor(base, QStringLiteral("select count(*) from contadas c where exists "
                                                            "(select 1 from fallos f where f.juez = c.juez)"))
                               .toInt();
        const int reiniciados = ActaMarcador(base).DiarioDe(area) == dueno ? 0 : 1;
        std::array<int, 4>& cuenta = vecinos[NombreMotor(base.dialecto().Motor())];
        ++cuenta[0];
        cuenta[1] += vueltas;
        cuenta[2] += dobles;
        cuenta[3] += reiniciados;
        QCOMPARE(vueltas, 0);
        QCOMPARE(dobles, 0);
        QCOMPARE(ActaMarcador(base).DiarioDe(area), dueno);
        QVERIFY(dueno > 0);
        if (vecino == Vecino::SiguienteRound)
            QCOMPARE(ahora, QStringList{QStringLiteral("round 2")});
        else
            QCOMPARE(ahora, QStringList());
        if (vecino == Vecino::SobreInterrumpido)
            QCOMPARE(FilasUnidas(base, QStringLiteral("select juez from contadas order by juez")), tomadas);
        // The journal under way goes on as it was, under its keys; the
        // decided bout's goes, unless it was the step's.
        QCOMPARE(FilasUnidas(base, QStringLiteral("select registro, juez from fallos where area = ? order by registro"),
                             {kFondo}),
                 fondoAntes);
        if (vecino != Vecino::NuevoDueno) {
            QCOMPARE(Jueces(base, kDecidido), QStringList());
            QCOMPARE(ActaMarcador(base).DiarioDe(kDecidido), 0);
        }
        QCOMPARE(Apartadas(base), QStringList());
    }

    void cleanupTestCase()
    {
        for (const auto& [motor, cuenta] : vecinos)
            std::printf("R7: the journal table made anew beside another station's steps, %d steps: %d rows back, %d "
                        "counted twice, %d owners reset (%s)\n",
                        cuenta[0], cuenta[1], cuenta[2], cuenta[3], qPrintable(motor));
        for (const auto& [retraso, medida] : lentos)
            std::printf("R2: the journal table made anew on a slow link %s ms, longest hold %lld ms (%d round trips)\n",
                        qPrintable(retraso), static_cast<long long>(medida.first), medida.second);
        std::fflush(stdout);
    }
};

QTEST_GUILESS_MAIN(PruebaTablaNueva)
#include "tst_tabla_nueva.moc"
