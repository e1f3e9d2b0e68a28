#include "apoyo/BaseDePrueba.h"
#include "apoyo/BytesArchivo.h"
#include "apoyo/OtraEstacion.h"
#include "apoyo/RelevoTcp.h"
#include "apoyo/TextosEspanol.h"
#include "common/Consultas.h"
#include "common/Sesion.h"
#include "common/Transaccion.h"
#include "schema/Creacion.h"
#include "schema/TablasCombate.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasIdioma.h"
#include "scoreboard/ActaMarcador.h"
#include "scoreboard/ColaDiario.h"
#include "scoreboard/DiarioFallos.h"

#include <QtCore/QDataStream>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>
#include <QtTest/QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

constexpr qint16 kArea = 3;

FilaFallo Fila(qint16 area, int puntos)
{
    return FilaFallo{operacion::sumar, QStringLiteral("1"), area, 1, 1, puntos};
}

// Judge 1's press of a red point of that many points.
AsientoDiario Pulsacion(int puntos)
{
    return AsientoDiario{kArea, {}, {Fila(kArea, puntos)}, {}};
}

// MySQL commands as the client sends them.
constexpr quint8 kTextoSentencia = 0x03;
constexpr quint8 kEjecutarPreparada = 0x17;

// How the outcome of the station's write became unknown.
enum class Corte { RespuestaInicio, RespuestaFila, RespuestaConfirmacion, FinAntes, FinDespues };
// Where the end of a station's file cut short is counted from: the file's
// start, its last record's start, its end.
enum class Desde { Inicio, Ultimo, Fin };
// What happened at the journal around it.
enum class Suceso { Nada, Telefono, MismoJuez, DiarioRehecho, CombateSeguido };

// The journal table, made anew.
void CrearDiario(BaseDatos& base)
{
    const TextosEspanol textos(QFINDTESTDATA("../../data/Languages"));
    Sesion sesion;
    Creacion creacion(base, textos, sesion);
    CrearTablaFallos(creacion);
}

// The journal and the stations' settings, where a queue keeps its number.
void CrearTablas(BaseDatos& base)
{
    CrearDiario(base);
    const TextosEspanol textos(QFINDTESTDATA("../../data/Languages"));
    Sesion sesion;
    Creacion creacion(base, textos, sesion);
    CrearTablaMovtemp(creacion);
}

// The CRC-32 (IEEE) of the bytes, as the station's file frames its records.
quint32 Crc32(const QByteArray& datos)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : datos) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ ((crc & 1u) ? 0xEDB88320u : 0u);
    }
    return ~crc;
}

// The area's points, sorted.
QStringList Puntos(BaseDatos& base)
{
    QStringList puntos = FilasUnidas(base, QStringLiteral("select puntos from fallos where area = ?"), {kArea});
    puntos.sort();
    return puntos;
}

} // namespace

class PruebaDiarioFallos : public QObject {
    Q_OBJECT

private slots:
    // While a station clears part of its area's journal inside a transaction
    // (a round's start, a judge's rows rewritten), a phone writes the next row
    // of the same area: the station's delete holds only the rows it removes,
    // so the phone's row goes in at once instead of waiting on the station
    // (and, at worst, being refused as a deadlock).
    void borradoNoDetieneTelefonos_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("borrado");
        QTest::addColumn<int>("filas");
        const QList<std::pair<const char*, int>> borrados = {
            {"whole area", 0}, {"judges' points", 1}, {"one colour", 2}, {"alerts", 3}, {"one judge", 4}};
        for (const auto& [nombre, borrado] : borrados)
            QTest::newRow(nombre) << QStringLiteral("MySql") << borrado << 5;
        // More rows than one statement deletes, in a table larger than the keys' list.
        QTest::newRow("whole area of 60 rows") << QStringLiteral("MySql") << 0 << 60;
    }
    void borradoNoDetieneTelefonos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, borrado);
        QFETCH(int, filas);
        BaseDatos& base = prueba.base();
        CrearDiario(base);
        DiarioFallos diario(base);
        for (qint16 area : {qint16(kArea - 1), kArea, qint16(kArea + 1)})
            for (int i = 0; i < filas; ++i)
                diario.Registrar(Fila(area, i % 5 + 1));

        Transaccion transaccion(base);
        switch (borrado) {
        case 0: diario.BorrarArea(kArea); break;
        case 1: diario.BorrarPuntosJueces(kArea); break;
        case 2: diario.BorrarColor(kArea, 1); break;
        case 3: diario.BorrarAvisos(kArea); break;
        default: diario.BorrarJuezColor(kArea, QStringLiteral("1"), 1, 0); break;
        }
        // The phone waits on a lock for one second at most before the server refuses its row.
        QString fallo;
        {
            OtraEstacion telefono(base.datos(), [](BaseDatos& otra) {
                otra.Ejecutar(QStringLiteral("set session innodb_lock_wait_timeout = 1"));
                DiarioFallos(otra).Registrar(Fila(kArea, 9));
            });
            fallo = telefono.Fallo();
        }
        transaccion.Confirmar();
        QCOMPARE(fallo, QString());
        const QList<FilaFallo> quedan = diario.Leer(kArea, 0);
        QVERIFY(std::any_of(quedan.cbegin(), quedan.cend(), [](const FilaFallo& f) { return f.puntos.toInt() == 9; }));
        if (borrado == 0)
            QCOMPARE(quedan.size(), 1);
        QCOMPARE(diario.Leer(kArea + 1, 0).size(), filas);
    }

    // Where table changes commit at once (a server), the journal made anew
    // takes the old table's place in steps around the transaction: the kept
    // area's rows go over under their keys, another area's go, and the rows a
    // phone sends once the transaction read the table follow under their own
    // keys, below every key the new table gives. A failure after the swap,
    // before those were carried over, leaves them set aside: none is lost,
    // and the next journal step carries them over, each once.
    void tablaNuevaTrasUnFallo_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::newRow("MariaDB") << QStringLiteral("MySql");
    }
    void tablaNuevaTrasUnFallo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        CrearDiario(base);
        DiarioFallos diario(base);
        const TextosEspanol textos(QFINDTESTDATA("../../data/Languages"));
        Sesion sesion;
        Creacion creacion(base, textos, sesion);
        const DiarioFallos::CreadorTabla crear = [&](const QString& nombre) { CrearTablaFallosComo(creacion, nombre); };
        // A new table that refuses rows of 2 points or more, until mended.
        const DiarioFallos::CreadorTabla quisquillosa = [&](const QString& nombre) {
            crear(nombre);
            base.Ejecutar(QStringLiteral("alter table ") + nombre +
                          QStringLiteral(" add constraint hasta_uno check (puntos < 2)"));
        };
        const QString deArea = QStringLiteral("select registro, puntos from fallos where area = %1 order by registro");
        diario.Registrar(Fila(kArea, 1));     // the bout under way's: kept
        diario.Registrar(Fila(kArea + 1, 1)); // no bout's: it goes
        diario.PrepararTablaNueva(quisquillosa);
        {
            Transaccion transaccion(base);
            diario.RehacerTabla(quisquillosa, {kArea});
            transaccion.Confirmar();
        }
        // A phone's rows once the table was read.
        diario.Registrar(Fila(kArea, 2));
        diario.Registrar(Fila(kArea + 1, 3));
        QVERIFY_THROWS_EXCEPTION(ErrorBase, diario.PonerTablaNueva());
        QCOMPARE(FilasUnidas(base, QStringLiteral("select registro, area, puntos from fallos")),
                 QStringList{QStringLiteral("1|%1|1").arg(kArea)});
        // The new table numbers its own rows above every key the old one gave.
        const qint32 nueva = diario.Registrar(Fila(kArea, 1));
        QVERIFY(nueva > 4);

        base.Ejecutar(QStringLiteral("alter table fallos drop constraint hasta_uno"));
        diario.TerminarTablaNueva();
        QCOMPARE(FilasUnidas(base, deArea.arg(kArea)),
                 (QStringList{"1|1", "3|2", QStringLiteral("%1|1").arg(nueva)}));
        QCOMPARE(FilasUnidas(base, deArea.arg(kArea + 1)), QStringList{"4|3"});
        for (const char* tabla : {"fallos_saliente", "fallos_entrante", "fallos_leidas"})
            QVERIFY2(!ExisteTabla(base, QLatin1String(tabla)), tabla);
        QVERIFY(base.dialecto().ExisteIndice(base, QStringLiteral("fallos"), QLatin1String(kIndiceFallos)));
        // Nothing more to carry: the next step changes nothing.
        diario.TerminarTablaNueva();
        QCOMPARE(PrimerValor(base, QStringLiteral("select count(*) from fallos")).toInt(), 4);
    }

    // The outcome of a station's write is unknown: the network failed around
    // it (the answer to the transaction's start, to the row or to the commit
    // lost, the server having done what it was told), or the station ended
    // just before the write or just after its commit, its queue taken up again
    // from the station's file. Meanwhile the journal holds rows equal to the
    // input: a phone's, the same judge's next press, a continued bout's
    // figures written again; or the journal table was made anew before.
    // Written again once the database answers, the input is in the journal
    // once: no equal row is taken for it, and none is missed.
    void respuestaPerdidaCuentaUnaVez_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("corte");
        QTest::addColumn<int>("suceso");
        QTest::addColumn<bool>("reescribe"); // the input rewrites a judge's rows
        QTest::addColumn<QString>("esperadas"); // the area's points, sorted
        const QString mysql = QStringLiteral("MySql");
        QTest::newRow("MySql, start's answer lost, a phone's equal row")
            << mysql << int(Corte::RespuestaInicio) << int(Suceso::Telefono) << false << "1|1|1";
        QTest::newRow("MySql, row's answer lost, a phone's equal row")
            << mysql << int(Corte::RespuestaFila) << int(Suceso::Telefono) << false << "1|1|1";
        QTest::newRow("MySql, commit's answer lost, a phone's equal row")
            << mysql << int(Corte::RespuestaConfirmacion) << int(Suceso::Telefono) << false << "1|1|1";
        QTest::newRow("MySql, commit's answer lost, the journal made anew before")
            << mysql << int(Corte::RespuestaConfirmacion) << int(Suceso::DiarioRehecho) << false << "1";
        QTest::newRow("MySql, start's answer lost, a continued bout's figures")
            << mysql << int(Corte::RespuestaInicio) << int(Suceso::CombateSeguido) << false << "1|1|1";
        QTest::newRow("MySql, commit's answer lost, the same judge presses again")
            << mysql << int(Corte::RespuestaConfirmacion) << int(Suceso::MismoJuez) << false << "1|1|1";
        QTest::newRow("MySql, a judge's rows rewritten, commit's answer lost")
            << mysql << int(Corte::RespuestaConfirmacion) << int(Suceso::Nada) << true << "10|11";
        QTest::newRow("MySql, a judge's rows rewritten, start's answer lost, a phone's equal row")
            << mysql << int(Corte::RespuestaInicio) << int(Suceso::Telefono) << true << "10|11";
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, ended before the write, a phone's equal row", motor)
                << m << int(Corte::FinAntes) << int(Suceso::Telefono) << false << "1|1|1";
            QTest::addRow("%s, ended after the commit, a phone's equal row", motor)
                << m << int(Corte::FinDespues) << int(Suceso::Telefono) << false << "1|1|1";
            QTest::addRow("%s, ended after the commit, the journal made anew before", motor)
                << m << int(Corte::FinDespues) << int(Suceso::DiarioRehecho) << false << "1";
            QTest::addRow("%s, ended before the write, a continued bout's figures", motor)
                << m << int(Corte::FinAntes) << int(Suceso::CombateSeguido) << false << "1|1|1";
            QTest::addRow("%s, ended after the commit, the same judge presses again", motor)
                << m << int(Corte::FinDespues) << int(Suceso::MismoJuez) << false << "1|1|1";
            QTest::addRow("%s, a judge's rows rewritten, ended after the commit", motor)
                << m << int(Corte::FinDespues) << int(Suceso::Nada) << true << "10|11";
        }
    }
    void respuestaPerdidaCuentaUnaVez()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, corte);
        QFETCH(int, suceso);
        QFETCH(bool, reescribe);
        QFETCH(QString, esperadas);
        BaseDatos& base = prueba.base();
        CrearTablas(base);
        // A lost answer needs the network: the station reaches the server through the relay.
        const bool enRed = corte <= int(Corte::RespuestaConfirmacion);
        std::unique_ptr<RelevoTcp> relevo;
        MensajeroDePrueba mensajero;
        BaseDatos porRelevo(mensajero);
        if (enRed) {
            relevo = std::make_unique<RelevoTcp>(base.datos());
            porRelevo.Conectar(relevo->Datos());
            QVERIFY(porRelevo.BaseConectada());
        }
        BaseDatos& estacion = enRed ? porRelevo : base;
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath(QStringLiteral("EntradasLucha.001"));
        DiarioFallos diario(estacion);
        auto cola = std::make_unique<ColaDiario>(estacion, diario, archivo, 1);
        cola->Anotar(Pulsacion(1));

        if (suceso == int(Suceso::DiarioRehecho))
            CrearDiario(base);
        if (suceso == int(Suceso::CombateSeguido)) {
            // A continued bout's figures written over the area's journal, in one transaction.
            Transaccion transaccion(base);
            DiarioFallos(base).BorrarArea(kArea);
            for (int k = 0; k < 2; ++k)
                DiarioFallos(base).Registrar(Fila(kArea, 1));
            transaccion.Confirmar();
        }

        // A press is one row; a rewrite deletes the judge's rows and writes two.
        AsientoDiario asiento = Pulsacion(reescribe ? 10 : 1);
        if (reescribe) {
            asiento.borrados.append({QStringLiteral("1"), 1, 0});
            asiento.filas.append(Fila(kArea, 11));
        }
        switch (Corte(corte)) {
        case Corte::RespuestaInicio:
        case Corte::RespuestaFila:
        case Corte::RespuestaConfirmacion: {
            // The transaction's start and its commit are statements' texts; the row is a prepared statement's run.
            const bool fila = corte == int(Corte::RespuestaFila);
            relevo->PerderRespuestaA(fila ? kEjecutarPreparada : kTextoSentencia,
                                     corte == int(Corte::RespuestaConfirmacion) ? 2 : 1);
            QVERIFY_THROWS_EXCEPTION(ErrorBase, cola->Anotar(asiento));
            QCOMPARE(relevo->Perdidas(), 1);
            QCOMPARE(cola->Pendientes(), 1);
            break;
        }
        case Corte::FinAntes:
            cola->Guardar(asiento);
            cola.reset();
            cola = std::make_unique<ColaDiario>(estacion, diario, archivo, 1);
            break;
        case Corte::FinDespues: {
            cola->Guardar(asiento);
            const QByteArray guardado = Contenido(archivo);
            cola->Vaciar();
            cola.reset();
            // The station ended before its file let the input go.
            Escribir(archivo, guardado);
            cola = std::make_unique<ColaDiario>(estacion, diario, archivo, 1);
            break;
        }
        }
        if (suceso == int(Suceso::Telefono))
            DiarioFallos(base).Registrar(asiento.filas.last());
        if (suceso == int(Suceso::MismoJuez))
            cola->Guardar(Pulsacion(1));

        if (enRed)
            QVERIFY(porRelevo.Reabrir());
        cola->Vaciar();
        QCOMPARE(cola->Pendientes(), 0);
        QCOMPARE(Puntos(base), esperadas.split(QLatin1Char('|')));
        // Taken up once more, the station's file holds nothing that goes in again.
        cola.reset();
        ColaDiario(estacion, diario, archivo, 1).Vaciar();
        QCOMPARE(Puntos(base), esperadas.split(QLatin1Char('|')));
    }

    // The station ended while writing its file: its last record cut short
    // anywhere (in its length, its checksum, its body), or bytes that are no
    // record after it (garbage, or the zeros a disk may leave past a file's
    // end after a power cut), or its heading cut short. What is whole is taken
    // up and written once; the record cut short and the rest are never
    // written, and the file goes on taking inputs.
    void archivoCortado_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("desde"); // where the file's new end is counted from (Desde)
        QTest::addColumn<int>("bytes"); // how far from there it lies
        QTest::addColumn<QByteArray>("agregados"); // bytes added after that end
        QTest::addColumn<bool>("cambiado"); // a byte of the second record changed
        QTest::addColumn<QString>("esperadas");
        for (const char* motor : {"Access", "MySql"}) {
            const auto fila = [motor](const char* caso, Desde desde, int bytes, const QByteArray& agregados,
                                      bool cambiado, const char* esperadas) {
                QTest::addRow("%s, %s", motor, caso) << QString::fromLatin1(motor) << int(desde) << bytes << agregados
                                                     << cambiado << QString::fromLatin1(esperadas);
            };
            fila("the last record's length cut short", Desde::Ultimo, 2, {}, false, "1|2|4");
            fila("its checksum cut short", Desde::Ultimo, 6, {}, false, "1|2|4");
            fila("its body's first byte alone", Desde::Ultimo, 9, {}, false, "1|2|4");
            fila("the last record 20 bytes short", Desde::Fin, -20, {}, false, "1|2|4");
            fila("the last record 3 bytes short", Desde::Fin, -3, {}, false, "1|2|4");
            fila("the last record's last byte missing", Desde::Fin, -1, {}, false, "1|2|4");
            fila("garbage after the last record", Desde::Fin, 0, QByteArray(7, '\x5a'), false, "1|2|3|4");
            fila("zeros after the last record", Desde::Fin, 0, QByteArray(12, '\0'), false, "1|2|3|4");
            fila("a byte of the second record changed", Desde::Fin, 0, {}, true, "1|4");
            fila("the heading cut short", Desde::Inicio, 5, {}, false, "4");
        }
    }
    void archivoCortado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, desde);
        QFETCH(int, bytes);
        QFETCH(QByteArray, agregados);
        QFETCH(bool, cambiado);
        QFETCH(QString, esperadas);
        BaseDatos& base = prueba.base();
        CrearTablas(base);
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath(QStringLiteral("EntradasFormas.002"));
        DiarioFallos diario(base);
        qsizetype segundo = 0, ultimo = 0;
        {
            ColaDiario cola(base, diario, archivo, 2);
            cola.Guardar(Pulsacion(1));
            segundo = Contenido(archivo).size();
            cola.Guardar(Pulsacion(2));
            ultimo = Contenido(archivo).size();
            cola.Guardar(Pulsacion(3));
        }
        QByteArray contenido = Contenido(archivo);
        const qsizetype origen = desde == int(Desde::Inicio)   ? 0
                                 : desde == int(Desde::Ultimo) ? ultimo
                                                               : contenido.size();
        contenido = contenido.left(origen + bytes) + agregados;
        if (cambiado)
            contenido[segundo + 12] = char(contenido[segundo + 12] ^ 0x40);
        Escribir(archivo, contenido);
        {
            ColaDiario cola(base, diario, archivo, 2);
            cola.Vaciar();
            cola.Guardar(Pulsacion(4));
        }
        ColaDiario(base, diario, archivo, 2).Vaciar();
        QCOMPARE(Puntos(base), esperadas.split(QLatin1Char('|')));
    }

    // The station's disk refuses (full, or its folder gone): what waits is
    // not kept, and the queue says so and why; once the disk takes it again,
    // it is kept, and taken up after the end.
    void discoQueRehusa_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("lleno"); // the file and its new copy are the full device; else the folder is gone
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, a full disk", motor) << QString::fromLatin1(motor) << true;
            QTest::addRow("%s, no folder", motor) << QString::fromLatin1(motor) << false;
        }
    }
    void discoQueRehusa()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, lleno);
        BaseDatos& base = prueba.base();
        CrearTablas(base);
        QTemporaryDir carpeta;
        const QString dentro = carpeta.filePath(QStringLiteral("estacion"));
        const QString archivo = dentro + QStringLiteral("/EntradasLucha.001");
        if (lleno) {
            QVERIFY(QDir().mkpath(dentro));
            for (const QString& nombre : {archivo, archivo + QStringLiteral(".nuevo")})
                QVERIFY(QFile::link(QStringLiteral("/dev/full"), nombre));
        }
        DiarioFallos diario(base);
        {
            ColaDiario cola(base, diario, archivo, 1);
            QVERIFY(cola.Conservar()); // nothing waits: nothing is lost
            cola.Guardar(Pulsacion(1));
            QVERIFY(!cola.Conservar());
            QVERIFY2(!cola.DiscoRehusa().isEmpty(), "the refusal is told");
            if (lleno) {
                for (const QString& nombre : {archivo, archivo + QStringLiteral(".nuevo")})
                    QVERIFY(QFile::remove(nombre));
            } else {
                QVERIFY(QDir().mkpath(dentro));
            }
            cola.Guardar(Pulsacion(2));
            QVERIFY(cola.Conservar());
            QCOMPARE(cola.DiscoRehusa(), QString());
        }
        ColaDiario(base, diario, archivo, 1).Vaciar();
        QCOMPARE(Puntos(base), QStringList({QStringLiteral("1"), QStringLiteral("2")}));
    }

    // An input kept from before the end goes only into the journal of the bout
    // it was made in, once this run has given that bout its journal (the bout
    // continued): until then it waits aside (through further ends), whether
    // the area's journal is another bout's or still its own (a bout prepared
    // meanwhile would empty it), and goes in once.
    void apartadaHastaSuCombate_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("otroCombate"); // another bout took the area's journal meanwhile
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, the journal another bout's", motor) << QString::fromLatin1(motor) << true;
            QTest::addRow("%s, the journal still its bout's", motor) << QString::fromLatin1(motor) << false;
        }
    }
    void apartadaHastaSuCombate()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, otroCombate);
        BaseDatos& base = prueba.base();
        CrearTablas(base);
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath(QStringLiteral("EntradasLucha.001"));
        DiarioFallos diario(base);
        ActaMarcador acta(base);
        acta.TomarDiario(kArea, 7);
        {
            ColaDiario cola(base, diario, archivo, 1);
            cola.PonerDiario(kArea, DuenoDiario{7, 0, 0, {}});
            cola.Guardar(Pulsacion(1));
        }
        if (otroCombate)
            acta.TomarDiario(kArea, 9);
        for (int fin = 0; fin < 2; ++fin) {
            ColaDiario cola(base, diario, archivo, 1);
            cola.Vaciar();
            QCOMPARE(cola.Pendientes(), 0);
            QCOMPARE(Puntos(base), QStringList());
        }
        {
            ColaDiario cola(base, diario, archivo, 1);
            cola.Vaciar();
            // The bout continued: the board takes its journal again.
            acta.TomarDiario(kArea, 7);
            cola.PonerDiario(kArea, DuenoDiario{7, 0, 0, {}});
            cola.Vaciar();
        }
        QCOMPARE(Puntos(base), QStringList{QStringLiteral("1")});
        ColaDiario(base, diario, archivo, 1).Vaciar();
        QCOMPARE(Puntos(base), QStringList{QStringLiteral("1")});
    }
    // The bout table made anew: its keys start again, and a new bout may take
    // the key, number, area and type of the bout an input was kept for. The
    // input goes only to its own bout, never to that one (it stays aside).
    void combateDeOtraTabla_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("caso");
        QTest::addColumn<bool>("entra");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, its own bout continued", motor) << m << 0 << true;
            QTest::addRow("%s, the table made anew, a bout of the same key and number", motor) << m << 1 << false;
            QTest::addRow("%s, the table made anew with no stamp kept, another number", motor) << m << 2 << false;
        }
    }
    void combateDeOtraTabla()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, caso);
        QFETCH(bool, entra);
        BaseDatos& base = prueba.base();
        CrearTablas(base);
        const TextosEspanol textos(QFINDTESTDATA("../../data/Languages"));
        Sesion sesion;
        Creacion creacion(base, textos, sesion);
        const auto combate = [&base](qint32 numero) {
            base.Ejecutar(QStringLiteral("insert into movcom (comtco, comare, comnco, comrec) values (2, ?, ?, 'P')"),
                          {kArea, numero});
            return PrimerValor(base, QStringLiteral("select max(comreg) from movcom")).toInt();
        };
        CrearTablaMovcom(creacion);
        const qint32 registro = combate(1);
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath(QStringLiteral("EntradasLucha.001"));
        DiarioFallos diario(base);
        ActaMarcador acta(base);
        acta.TomarDiario(kArea, registro);
        {
            ColaDiario cola(base, diario, archivo, 1);
            cola.PonerDiario(kArea, acta.Dueno(registro));
            cola.Guardar(Pulsacion(1));
        }
        if (caso > 0) {
            CrearTablaMovcom(creacion);
            if (caso == 2)
                base.Ejecutar(QStringLiteral("delete from movtemp where tmpkey = ?"), {kCreacionMovcom});
            QCOMPARE(combate(caso == 1 ? 1 : 5), registro);
        }
        {
            ColaDiario cola(base, diario, archivo, 1);
            cola.Vaciar();
            QCOMPARE(Puntos(base), QStringList());
            // The bout of that key takes the journal: continued, or its round started.
            acta.TomarDiario(kArea, registro);
            cola.PonerDiario(kArea, acta.Dueno(registro));
            cola.Vaciar();
        }
        ColaDiario(base, diario, archivo, 1).Vaciar();
        QCOMPARE(Puntos(base), entra ? QStringList{QStringLiteral("1")} : QStringList());
    }

    // The stations' settings table made anew while an input waited in the
    // file: the queue's number row, which said whether it went in, is gone.
    // An input that went in before the end is not written again; one whose
    // outcome can no longer be told is set aside rather than risk it twice.
    void numeroPerdido_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("escrita"); // it went in just before the end
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, written before the end", motor) << QString::fromLatin1(motor) << true;
            QTest::addRow("%s, not written before the end", motor) << QString::fromLatin1(motor) << false;
        }
    }
    void numeroPerdido()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, escrita);
        BaseDatos& base = prueba.base();
        CrearTablas(base);
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath(QStringLiteral("EntradasFormas.001"));
        DiarioFallos diario(base);
        {
            ColaDiario cola(base, diario, archivo, 1);
            cola.Anotar(Pulsacion(2));
            cola.Guardar(Pulsacion(1));
            if (escrita) {
                const QByteArray guardado = Contenido(archivo);
                cola.Vaciar();
                // The station ended before its file let the input go.
                Escribir(archivo, guardado);
            }
        }
        const TextosEspanol textos(QFINDTESTDATA("../../data/Languages"));
        Sesion sesion;
        Creacion creacion(base, textos, sesion);
        CrearTablaMovtemp(creacion);
        for (int fin = 0; fin < 2; ++fin) {
            ColaDiario cola(base, diario, archivo, 1);
            cola.Vaciar();
            QCOMPARE(cola.Pendientes(), 0);
            QCOMPARE(Puntos(base), escrita ? QStringList({QStringLiteral("1"), QStringLiteral("2")})
                                           : QStringList{QStringLiteral("2")});
        }
        // New inputs go on as ever.
        ColaDiario cola(base, diario, archivo, 1);
        cola.Anotar(Pulsacion(3));
        QCOMPARE(Puntos(base).size(), escrita ? 3 : 2);
    }

    // An input that stores an area's setting waits, is kept and goes in as
    // any other: the last value waiting is the queue's answer for that area
    // and key (newer than the database's); one taken up after the end is
    // nobody's answer until it went in, in order, once. Its settings
    // forgotten take it away.
    void ajusteEnEspera_data() { AgregarMotores(); }
    void ajusteEnEspera()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        CrearTablas(base);
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath(QStringLiteral("EntradasLucha.001"));
        const QString clave = QStringLiteral("Tiempo medico rojo");
        const auto ajuste = [&clave](const QString& valor) {
            AsientoDiario asiento{kArea, {}, {}};
            asiento.ajustes = {AjusteArea{clave, valor}};
            return asiento;
        };
        const auto guardado = [&] {
            return FilasUnidas(base, QStringLiteral("select tmpdet from movtemp where tmpusr = ? and tmpkey = ?"),
                               {kArea, clave});
        };
        DiarioFallos diario(base);
        {
            ColaDiario cola(base, diario, archivo, 1);
            cola.Guardar(ajuste(QStringLiteral("00:40")));
            cola.Guardar(Pulsacion(1));
            cola.Guardar(ajuste(QStringLiteral("00:25")));
            QCOMPARE(cola.AjusteEnEspera(kArea, clave), std::optional<QString>(QStringLiteral("00:25")));
            QCOMPARE(cola.AjusteEnEspera(kArea, QStringLiteral("Tiempo medico azul")), std::nullopt);
            QCOMPARE(cola.AjusteEnEspera(qint16(kArea + 1), clave), std::nullopt);
            cola.Guardar(Pulsacion(2));
        } // the station ends: nothing written
        QVERIFY(guardado().isEmpty());
        {
            ColaDiario cola(base, diario, archivo, 1);
            QCOMPARE(cola.AjusteEnEspera(kArea, clave), std::nullopt);
            cola.Vaciar();
            QCOMPARE(guardado(), QStringList{QStringLiteral("00:25")});
            QCOMPARE(Puntos(base), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
            QCOMPARE(cola.Pendientes(), 0);
        }
        base.Ejecutar(QStringLiteral("update movtemp set tmpdet = '00:10' where tmpusr = ? and tmpkey = ?"),
                      {kArea, clave});
        {
            ColaDiario cola(base, diario, archivo, 1);
            cola.Guardar(ajuste(QStringLiteral("00:05")));
            cola.Guardar(Pulsacion(3));
            cola.OlvidarAjustes(kArea, QStringLiteral("Tiempo medico"));
            QCOMPARE(cola.AjusteEnEspera(kArea, clave), std::nullopt);
            QCOMPARE(cola.Pendientes(), 1);
        }
        ColaDiario(base, diario, archivo, 1).Vaciar();
        QCOMPARE(guardado(), QStringList{QStringLiteral("00:10")});
        QCOMPARE(Puntos(base), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    }

    // A file of an earlier version, whose records end with the fields it had
    // (an input's bout by its key alone; or with its bout's number, type and
    // table, before inputs stored settings), is read whole, and its input goes
    // into the journal of that bout once the bout takes it.
    void archivoAnterior_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("agregados"); // the record ends with the bout's number, type and table
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, the bout by its key", motor) << QString::fromLatin1(motor) << false;
            QTest::addRow("%s, before settings", motor) << QString::fromLatin1(motor) << true;
        }
    }
    void archivoAnterior()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, agregados);
        BaseDatos& base = prueba.base();
        CrearTablas(base);
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath(QStringLiteral("EntradasLucha.001"));
        const DatosConexion& datos = base.datos();
        const QString deLaBase = QStringList{datos.motor, datos.servidor, datos.baseDeDatos}.join(QLatin1Char('|'));
        // Each record: its length and CRC-32, then its fields as that version wrote them.
        const auto registro = [](const std::function<void(QDataStream&)>& campos) {
            QByteArray cuerpo;
            {
                QDataStream s(&cuerpo, QIODevice::WriteOnly);
                s.setVersion(QDataStream::Qt_6_0);
                campos(s);
            }
            QByteArray marco;
            QDataStream m(&marco, QIODevice::WriteOnly);
            m << quint32(cuerpo.size()) << Crc32(cuerpo);
            return marco + cuerpo;
        };
        const QByteArray viejo =
            registro([&](QDataStream& s) { s << qint8('C') << quint8(1) << QUuid::createUuid() << deLaBase; }) +
            registro([agregados](QDataStream& s) {
                s << qint8('E') << qint64(5) << qint32(7) << kArea << false << QList<qint32>() << qint32(0)
                  << qint32(1) << operacion::sumar << QStringLiteral("1") << kArea << qint16(1) << QVariant(1)
                  << QVariant(4);
                if (agregados)
                    s << qint32(3) << qint16(2) << QStringLiteral("x") << false << false;
            });
        Escribir(archivo, viejo);
        DiarioFallos diario(base);
        ActaMarcador acta(base);
        acta.TomarDiario(kArea, 7);
        ColaDiario cola(base, diario, archivo, 1);
        cola.Vaciar();
        QCOMPARE(Puntos(base), QStringList());
        cola.PonerDiario(kArea, DuenoDiario{7, 3, 2, QStringLiteral("x")});
        cola.Vaciar();
        QCOMPARE(Puntos(base), QStringList{QStringLiteral("4")});
    }
};

QTEST_GUILESS_MAIN(PruebaDiarioFallos)
#include "tst_diario_fallos.moc"
