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
#include "common/CorteConsultas.h"
#include "common/Textos.h"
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
    using MotorMarcador::SeguirConDiario;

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
// Per range of delays, in the order run: the longest hold, its round trips.
struct Lento {
    QString retraso;
    qint64 retencion = 0;
    int vueltas = 0;
};
QList<Lento> lentos;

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

    // Another connection holds the journal table in an open transaction (a
    // report, a backup) past the swap's wait. On a server the swap gives up
    // after a second, the connection kept, whether or not the board's
    // statements are bounded by a bout under way; the operator is told in a
    // box that the journal table was not made anew and why, the old table
    // keeps every row and what was made beside it goes. On the embedded file
    // the step waits for that transaction, as long as the board's bound
    // lets, and is refused as the database busy with nothing done.
    void tablaRetenida_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("enCurso"); // a bout under way on the board: its statements bounded
        QTest::newRow("MariaDB, no bout under way") << QStringLiteral("MySql") << false;
        QTest::newRow("MariaDB, a bout under way") << QStringLiteral("MySql") << true;
        QTest::newRow("SQLite, a bout under way") << QStringLiteral("Access") << true;
    }
    void tablaRetenida()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, enCurso);
        BaseDatos& base = prueba.base();
        Puesto uno(1);
        CrearTablasDelMotor(base, uno.textos, uno.sesion);
        ActaMarcador acta(base);
        acta.TomarDiario(kFormas, Combate(base, kFormas, ActaMarcador::kTipoFormas, "P"));
        acta.TomarDiario(kDecidido, Combate(base, kDecidido, ActaMarcador::kTipoLucha, "F"));
        for (const qint16 area : {kFormas, kDecidido})
            for (int k = 1; k <= 3; ++k)
                Fila(base, area, QStringLiteral("%1-%2").arg(area).arg(k));
        const QString todas = QStringLiteral("select registro, area, juez from fallos order by registro");
        const QStringList antes = FilasUnidas(base, todas);

        OtraConexion informe(prueba);
        std::optional<Transaccion> abierta;
        abierta.emplace(informe.base);
        QCOMPARE(PrimerValor(informe.base, QStringLiteral("select count(*) from fallos")).toInt(), antes.size());
        Estacion estacion(base, uno.textos, uno.mensajero, uno.sonidos, uno.sesion, uno.tiempo,
                          ActaMarcador::kTipoLucha, QStringLiteral("TablaUno"));
        std::optional<BaseDatos::EsperasAcotadas> acotadas;
        if (enCurso)
            acotadas.emplace(base, MotorMarcador::kEsperaMaxima);
        std::optional<ClaseFallo> fallo;
        QElapsedTimer reloj;
        reloj.start();
        try {
            estacion.RehacerDiario();
        } catch (const ErrorBase& error) {
            fallo = error.clase();
        }
        const qint64 espera = reloj.elapsed();
        acotadas.reset();
        abierta.reset();
        qInfo("the step gave up after %lld ms", static_cast<long long>(espera));

        if (base.dialecto().TablasEnTransaccion()) {
            QVERIFY(fallo.has_value());
            QCOMPARE(*fallo, ClaseFallo::Ocupada);
            QCOMPARE(uno.mensajero.mostrados.size(), 0);
        } else {
            QVERIFY(!fallo.has_value());
            QCOMPARE(uno.mensajero.mostrados.size(), 1);
            QCOMPARE(uno.mensajero.mostrados.first().texto,
                     ReemplazarMarcas(estacion.Generico(QStringLiteral("TablaFallosEnUso")) + QStringLiteral("?#") +
                                          estacion.Generico(QStringLiteral("TablaFallosTrasInforme")),
                                      {}));
            QCOMPARE(base.SentenciasCortadas(), 0);
            QVERIFY(espera >= 900);
        }
        // A freeze would be tens of seconds, or for good.
        QVERIFY(espera < 10000);
        QCOMPARE(FilasUnidas(base, todas), antes);
        QCOMPARE(Apartadas(base), QStringList());
        // The connection is the same, and the journal as it was takes rows.
        Fila(base, kFormas, QStringLiteral("after"));
        QCOMPARE(Jueces(base, kFormas).constLast(), QStringLiteral("after"));
    }

    // The journal table made anew from a station whose link brings every
    // answer of the server late, a bout under way on its board (every
    // statement bounded): four bouts under way keep 22 rows each, eight other
    // areas' journals go. The window's hold is printed; it fails only on a
    // freeze, a cut statement, a box or a row out of place.
    void enlaceLento_data()
    {
        QTest::addColumn<int>("desde");
        QTest::addColumn<int>("hasta");
        QTest::addRow("50-100 ms") << 50 << 100;
        QTest::addRow("100-200 ms") << 100 << 200;
    }
    void enlaceLento()
    {
        if (!HayServidorMySql())
            QSKIP("No MariaDB server given (ZEPLAR_PRUEBA_MYSQL_SERVIDOR is empty); run scripts/test.");
        QFETCH(int, desde);
        QFETCH(int, hasta);
        BaseDePrueba prueba(QStringLiteral("MySql"));
        BaseDatos& base = prueba.base();
        Puesto uno(1);
        CrearTablasDelMotor(base, uno.textos, uno.sesion);
        ActaMarcador acta(base);
        for (qint16 area = 1; area <= 12; ++area) {
            acta.TomarDiario(area, Combate(base, area, ActaMarcador::kTipoLucha, area <= 4 ? "P" : "F"));
            for (int k = 1; k <= (area <= 4 ? 22 : 10); ++k)
                Fila(base, area, QStringLiteral("%1-%2").arg(area).arg(k));
        }
        const QString seguidas = QStringLiteral("select registro, area, juez from fallos where area <= 4 order by registro");
        const QStringList antes = FilasUnidas(base, seguidas);

        RelevoTcp relevo(base.datos());
        BaseDatos porRelevo(uno.mensajero);
        porRelevo.Conectar(relevo.Datos());
        QVERIFY(porRelevo.BaseConectada());
        Estacion estacion(porRelevo, uno.textos, uno.mensajero, uno.sonidos, uno.sesion, uno.tiempo,
                          ActaMarcador::kTipoLucha, QStringLiteral("TablaUno"));
        relevo.Retrasar(std::chrono::milliseconds(desde), std::chrono::milliseconds(hasta));
        // As a command finds it: the link measured, the bout's bound held.
        porRelevo.MedirEnlace(CorteConsultas::kEsperaServidorOcupado);
        const BaseDatos::EsperasAcotadas acotadas(porRelevo, MotorMarcador::kEsperaMaxima);
        qint64 retencion = 0;
        int vueltas = 0;
        for (int paso = 0; paso < 2; ++paso) {
            const std::vector<int> ordenesAntes = relevo.Ordenes();
            QElapsedTimer reloj;
            reloj.start();
            estacion.RehacerDiario();
            retencion = std::max(retencion, reloj.elapsed());
            const std::vector<int> ordenes = relevo.Ordenes();
            for (size_t k = 0; k < ordenes.size(); ++k)
                vueltas = std::max(vueltas, ordenes[k] - (k < ordenesAntes.size() ? ordenesAntes[k] : 0));
            qInfo("step %d: hold %lld ms", paso + 1, static_cast<long long>(reloj.elapsed()));
        }
        lentos.append({QStringLiteral("%1-%2").arg(desde).arg(hasta), retencion, vueltas});
        QCOMPARE(uno.mensajero.mostrados.size(), 0);
        QCOMPARE(porRelevo.SentenciasCortadas(), 0);
        QCOMPARE(FilasUnidas(base, seguidas), antes);
        QCOMPARE(PrimerValor(base, QStringLiteral("select count(*) from fallos where area > 4")).toInt(), 0);
        QCOMPARE(Apartadas(base), QStringList());
        // A freeze, not a slow link's hold: a statement per row held it
        // for a minute and more.
        QVERIFY2(retencion < 200 * hasta, qPrintable(QStringLiteral("hold %1 ms").arg(retencion)));
    }

    // A swap cut midway set aside the rows the phones sent during the step,
    // which belong to the bout under way on the area, and a round then
    // starts there (or another bout is continued there) on another station
    // before anything carried them over: they go over first, so the bout
    // under way's record takes them with its other rows and the new bout's
    // journal never holds them, not even after the beats carry what is left.
    void apartadasAntesDelInicio_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("continuacion");
        QTest::newRow("MariaDB, a new bout's round") << QStringLiteral("MySql") << false;
        QTest::newRow("MariaDB, another bout continued") << QStringLiteral("MySql") << true;
    }
    void apartadasAntesDelInicio()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, continuacion);
        BaseDatos& base = prueba.base();
        Puesto uno(1);
        CrearTablasDelMotor(base, uno.textos, uno.sesion);
        base.Ejecutar(QStringLiteral("create table contadas (juez varchar(50), dueno int)"));
        const qint32 enCurso = Combate(base, kFormas, ActaMarcador::kTipoLucha, "P");
        const qint32 dejado = continuacion ? Combate(base, kFormas, ActaMarcador::kTipoLucha, "P") : 0;
        ActaMarcador(base).TomarDiario(kFormas, enCurso);
        Fila(base, kFormas, QStringLiteral("x1"));
        Fila(base, kFormas, QStringLiteral("x2"));

        DiarioFallos diario(base);
        Creacion creacion(base, uno.textos, uno.sesion);
        // A new table that refuses the rows of round 2 until mended: the swap is cut after it.
        const DiarioFallos::CreadorTabla quisquillosa = [&](const QString& nombre) {
            CrearTablaFallosComo(creacion, nombre);
            base.Ejecutar(QStringLiteral("alter table ") + nombre +
                          QStringLiteral(" add constraint solo_uno check (round < 2)"));
        };
        diario.PrepararTablaNueva(quisquillosa);
        {
            Transaccion transaccion(base);
            diario.RehacerTabla(quisquillosa, {kFormas});
            transaccion.Confirmar();
        }
        Fila(base, kFormas, QStringLiteral("x3"), 2);
        Fila(base, kFormas, QStringLiteral("x4"), 2);
        QVERIFY_THROWS_EXCEPTION(ErrorBase, diario.PonerTablaNueva());
        QCOMPARE(Jueces(base, kFormas), (QStringList{"x1", "x2"}));
        QVERIFY(ExisteTabla(base, QStringLiteral("fallos_saliente")));
        base.Ejecutar(QStringLiteral("alter table fallos drop constraint solo_uno"));

        OtraConexion otra(prueba);
        Puesto dos(2);
        Estacion vecina(otra.base, dos.textos, dos.mensajero, dos.sonidos, dos.sesion, dos.tiempo,
                        ActaMarcador::kTipoLucha, QStringLiteral("TablaDos"));
        qint32 nuevo = dejado;
        if (continuacion)
            QVERIFY(vecina.SeguirConDiario(dejado, kFormas, [] {
                return QList<FilaFallo>{{operacion::sumar, QStringLiteral("y1"), kFormas, 1, 1, 1}};
            }));
        else
            QVERIFY(vecina.CambiarDiario({kFormas, 0, true, {}, {}, [&] {
                                              return nuevo = Combate(otra.base, kFormas, ActaMarcador::kTipoLucha, "P");
                                          }}));
        // The beats of the station whose swap was cut carry what is left.
        diario.TerminarTablaNueva();
        QCOMPARE(FilasUnidas(base, QStringLiteral("select juez from contadas where dueno = ? order by juez"), {enCurso}),
                 (QStringList{"x1", "x2", "x3", "x4"}));
        QCOMPARE(Jueces(base, kFormas), continuacion ? QStringList{QStringLiteral("y1")} : QStringList());
        QCOMPARE(ActaMarcador(base).DiarioDe(kFormas), nuevo);
        QCOMPARE(Apartadas(base), QStringList());
    }

    void cleanupTestCase()
    {
        for (const auto& [motor, cuenta] : vecinos)
            std::printf("R7: the journal table made anew beside another station's steps, %d steps: %d rows back, %d "
                        "counted twice, %d owners reset (%s)\n",
                        cuenta[0], cuenta[1], cuenta[2], cuenta[3], qPrintable(motor));
        for (const Lento& lento : std::as_const(lentos))
            std::printf("R2: the journal table made anew on a slow link %s ms, longest hold %lld ms (%d round trips)\n",
                        qPrintable(lento.retraso), static_cast<long long>(lento.retencion), lento.vueltas);
        std::fflush(stdout);
    }
};

QTEST_GUILESS_MAIN(PruebaTablaNueva)
#include "tst_tabla_nueva.moc"
