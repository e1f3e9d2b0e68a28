/*
 * Drives a whole tournament day against one database, from registrations to podiums. It creates
 * the tables and writes the script's categories, forms categories and registrations as CSV files,
 * then imports them. It then generates every sparring and forms bracket and records the podium and
 * bout count each must reach. One thread per area pulls sparring brackets from a shared locked
 * queue until it is empty, and the forms area plays or ranks its categories afterwards on the main
 * thread. Last, it merges every played bout and checks the podiums, the bout totals, the distinct
 * records, the stored rows, and that some engine cuts happened.
 */
#include "apoyo_AreaFormas.h"
#include "brackets/GeneracionLlave.h"
#include "schema/ImportacionCsv.h"
#include "schema/TablaByes.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasReserva.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QMutex>
#include <QtTest/QTest>

#include <cstdio>
#include <cstdlib>
#include <thread>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Falls back to porDefecto when the variable is unset, not a number, zero or negative; for
// example, ZEPLAR_DIA_AREAS=0 leaves the MySql row at 20 areas.
int Entorno(const char* nombre, int porDefecto)
{
    bool numero = false;
    const int valor = qEnvironmentVariableIntValue(nombre, &numero);
    return numero && valor > 0 ? valor : porDefecto;
}

// Every count of entrants from 1 to 32 at least once.
constexpr int kInscriptosPorDefecto = 32 * 33 / 2;
// The first three areas have their engine cut in three of their bouts each.
constexpr int kAreasCortadas = 3;
constexpr int kCortesPorArea = 3;

// The brackets still to fight, largest first, handed to the areas one at a time.
class ColaLlaves {
public:
    // Brackets are 1-based positions in tamanos, and stable_sort keeps equal sizes in ascending
    // number order; sizes {4, 8, 4} give the queue 2, 1, 3.
    explicit ColaLlaves(const QList<int>& tamanos)
    {
        for (int c = 1; c <= tamanos.size(); ++c)
            llaves_.append(qint16(c));
        std::stable_sort(llaves_.begin(), llaves_.end(),
                         [&tamanos](qint16 a, qint16 b) { return tamanos[a - 1] > tamanos[b - 1]; });
    }
    // Every area thread calls this at once, so the lock makes each bracket go to exactly one area;
    // nullopt tells the caller the queue is exhausted.
    std::optional<qint16> Tomar()
    {
        QMutexLocker cerrojo(&mutex_);
        if (llaves_.isEmpty())
            return std::nullopt;
        return llaves_.takeFirst();
    }

private:
    QMutex mutex_;
    QList<qint16> llaves_;
};

// Each thread writes only its own element of the results list, and the main thread reads it only
// after the join, so no lock is needed.
struct ResultadoArea {
    QString error;
    QList<CombateJugado> jugados;
    int cortes = 0;
};

// One area's thread: its station, its judges and every bracket it takes.
void CorrerArea(const DatosConexion& datos, qint16 area, const Guion& guion, int cortes, quint32 semilla,
                ColaLlaves& cola, ResultadoArea& r)
{
    // An exception escaping a std::thread function would call std::terminate, so it is turned into
    // this area's error instead.
    try {
        AreaDia dia(datos, area, guion, cortes, semilla);
        // A failed bracket stops only this area from taking more; the brackets it leaves stay in
        // the queue for the other threads, and the failure comes back through Error().
        while (const std::optional<qint16> llave = cola.Tomar())
            if (!dia.JugarLlave(*llave))
                break;
        r.error = dia.Error();
        r.jugados = dia.Jugados();
        r.cortes = dia.Cortes();
    } catch (const std::exception& error) {
        r.error = QStringLiteral("area %1: %2").arg(area).arg(QString::fromUtf8(error.what()));
    }
}

// Returns the written file's path, or an empty string when the file cannot be opened or fewer
// bytes are written than the content holds.
QString Escribir(const QString& carpeta, const char* nombre, const QByteArray& contenido)
{
    const QString ruta = QDir(carpeta).filePath(QLatin1String(nombre));
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Truncate) || archivo.write(contenido) != contenido.size())
        return {};
    return ruta;
}

} // namespace

// A championship day from registrations to podiums: the registrations and
// categories imported from the organiser's files, every bracket generated,
// then every area fighting its brackets at once, each on its own thread and
// connection, its judges writing from phones of their own, until every bracket
// has its podium. The size comes from ZEPLAR_DIA_INSCRITOS and ZEPLAR_DIA_AREAS
// (the server's areas; the embedded file runs two).
class PruebaDia : public QObject {
    Q_OBJECT

private slots:
    void dia_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("areas");
        QTest::newRow("Access") << "Access" << 2;
        // Without the variable, the server runs 20 areas.
        QTest::newRow("MySql") << "MySql" << Entorno("ZEPLAR_DIA_AREAS", 20);
    }
    void dia()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, areas);
        QElapsedTimer reloj;
        reloj.start();
        BaseDatos& base = prueba.base();
        TextosEspanol textos;
        Sesion sesion;
        sesion.UsuarioActual = 1;
        sesion.TituloMensajes = QStringLiteral("Zeplar");
        PrepararTablasLucha(base, textos, sesion);
        {
            Creacion creacion(base, textos, sesion);
            // ImportandoMiembros is on only while these tables are created, and is off again
            // before the brackets' table is made in its own transaction.
            sesion.ImportandoMiembros = true;
            for (auto creador : {CrearTablaMaegra, CrearTablaMaesex, CrearTablaMovtor, CrearTablaMovdll,
                                 CrearTablaMiembros, CrearTablaMaeesc, CrearTablaMaetdc, CrearTablaMaecdf})
                creador(creacion);
            sesion.ImportandoMiembros = false;
            creacion.EnUnaTransaccion([&creacion] { CrearTablaMaebra(creacion, true); });
        }

        // The organiser's files, through the import.
        const int inscriptos = Entorno("ZEPLAR_DIA_INSCRITOS", kInscriptosPorDefecto);
        // The same seed goes to the script and to every area thread.
        const quint32 semilla = quint32(Entorno("ZEPLAR_DIA_SEMILLA", 2026));
        const Guion guion(inscriptos, semilla);
        ImportacionCsv importacion(base, sesion, textos, prueba.mensajero());
        // Each file is written into the test's folder, read back and imported in this order:
        // sparring categories, forms categories, registrations; its name is the failure message.
        for (const auto& [tabla, nombre, contenido] :
             {std::tuple{TablaImportada::CategoriasLucha, "categorias.csv", guion.Categorias()},
              std::tuple{TablaImportada::CategoriasFormas, "formas.csv", guion.CategoriasFormas()},
              std::tuple{TablaImportada::Inscriptos, "inscriptos.csv", guion.Inscripciones()}}) {
            const std::optional<ArchivoImportado> archivo =
                importacion.LeerArchivoCsv(Escribir(prueba.carpeta(), nombre, contenido));
            QVERIFY2(archivo && importacion.ImportarTabla(tabla, *archivo), nombre);
        }
        // Each registration must yield exactly one movtor row.
        QCOMPARE(PrimerValor(base, QStringLiteral("select count(*) from movtor")).toInt(), inscriptos);

        // Every bracket from the bracket engine; what each must end in, from
        // where it placed the entrants and the script alone.
        const int categorias = int(guion.tamanos.size());
        QList<LlaveEsperada> esperadas;
        int combatesEsperados = 0;
        // Brackets are numbered from 1 in the order of guion.tamanos, so GenerarLlave must return
        // tamanos[c - 1] entrants for bracket c.
        for (int c = 1; c <= categorias; ++c) {
            QCOMPARE(GenerarLlave(base, 1, QStringLiteral("C"), c, 1), guion.tamanos[c - 1]);
            // The placed names, keyed by each movdll row's dllins and dllord, are all Esperar has
            // to derive the expected podium and bout count.
            QMap<QPair<int, int>, QString> ubicados;
            QSqlQuery filas = base.Ejecutar(
                QStringLiteral("select dllins, dllord, dllnom from movdll where dlltco = 'C' and dllnum = ?"), {c});
            while (filas.next())
                ubicados.insert({filas.value(0).toInt(), filas.value(1).toInt()}, filas.value(2).toString());
            esperadas.append(Esperar(ubicados, guion));
            QVERIFY2(esperadas.last().error.isEmpty(), qPrintable(esperadas.last().error));
            combatesEsperados += esperadas.last().combates;
        }

        const int categoriasFormas = int(guion.tamanosFormas.size());
        QList<LlaveEsperada> esperadasFormas;
        for (int c = 1; c <= categoriasFormas; ++c) {
            QCOMPARE(GenerarLlave(base, 1, QStringLiteral("F"), c, 1), guion.tamanosFormas[c - 1]);
            QMap<QPair<int, int>, QString> ubicados;
            QSqlQuery filas = base.Ejecutar(
                QStringLiteral("select dllins, dllord, dllnom from movdll where dlltco = 'F' and dllnum = ?"), {c});
            while (filas.next())
                ubicados.insert({filas.value(0).toInt(), filas.value(1).toInt()}, filas.value(2).toString());
            // A category the script ranks by average gets an empty expectation and adds (n + 1) /
            // 2 bouts instead of a bracket's; for example, 7 entrants count 4.
            esperadasFormas.append(guion.PorPromedio(c) ? LlaveEsperada{} : Esperar(ubicados, guion));
            QVERIFY2(esperadasFormas.last().error.isEmpty(), qPrintable(esperadasFormas.last().error));
            combatesEsperados += guion.PorPromedio(c) ? (guion.tamanosFormas[c - 1] + 1) / 2 : esperadasFormas.last().combates;
        }

        // Each area's station and rules: three judges with phones, one-round
        // bouts, two tie-break rounds, the last a golden point.
        for (qint16 area = 1; area <= areas; ++area) {
            LeerOCrearArea(base, textos, area, area);
            base.Ejecutar(QStringLiteral("update maeare set arekjl = 3, areju1 = '1', areju2 = '2', areju3 = '3', "
                                         "arenj1 = 'Ana', arenj2 = 'Bea', arenj3 = 'Cid', aremin = 1, areseg = 0, "
                                         "aremind = 1, aresegd = 0, aremine = 0, aresege = 30, areepo = 0, "
                                         "areffa = 0, arernd = 1, arerde = 2, arefpo = 1, areref = 0 "
                                         "where arenum = ?"),
                          {area});
            // Each area after the first gets its own maeparusu row, with parcod and parare both
            // equal to its number; area 1 adds none here.
            if (area > 1)
                base.Ejecutar(QStringLiteral("insert into maeparusu (parcod, parare, parcta, partdm, parmod, parmdp) "
                                             "values (?, ?, 'Regresiva', 0, 0, 1)"),
                              {area, area});
        }

        // Only sparring brackets are queued; the forms categories are played later, one at a time,
        // on the main thread.
        ColaLlaves cola(guion.tamanos);
        // One slot per area, indexed area - 1, is sized before any thread starts, so no slot moves
        // while the threads write.
        QList<ResultadoArea> resultados(areas);
        {
            std::vector<std::thread> hilos;
            // Each thread gets the connection data rather than the test's BaseDatos. The first
            // kAreasCortadas areas get kCortesPorArea cuts and the rest none, so 20 areas give 3
            // cut areas and 17 uncut.
            for (qint16 area = 1; area <= areas; ++area)
                hilos.emplace_back(CorrerArea, base.datos(), area, std::cref(guion),
                                   area <= kAreasCortadas ? kCortesPorArea : 0, semilla, std::ref(cola),
                                   std::ref(resultados[area - 1]));
            // Every thread is joined before any result is read.
            for (std::thread& hilo : hilos)
                hilo.join();
        }
        QList<CombateJugado> jugados;
        int cortes = 0;
        for (const ResultadoArea& r : std::as_const(resultados)) {
            // An error from any area fails the test before the counts are compared.
            QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
            jugados += r.jugados;
            cortes += r.cortes;
        }

        // Every podium as the script says, every bout once, each in a record of its own.
        int podiosBien = 0;
        // A wrong podium only warns here, so every mismatch gets listed; the total is asserted
        // after the summary line.
        for (int c = 1; c <= categorias; ++c) {
            ModeloLlave modelo(base, QStringLiteral("C"), qint16(c), 1);
            modelo.DibujarLlave();
            const Podio podio{modelo.Primero, modelo.Segundo, modelo.Tercero, modelo.Cuarto};
            if (podio == esperadas[c - 1].podio)
                ++podiosBien;
            else
                qWarning("bracket %d (%d entrants): %s, expected %s", c, int(guion.tamanos[c - 1]),
                         qPrintable(podio.Texto()), qPrintable(esperadas[c - 1].podio.Texto()));
        }
        // The forms area, once the sparring is over: three judges with phones,
        // scores from 10 down, one round.
        const qint16 areaFormas = qint16(areas + 1);
        // The forms area takes the number after the last sparring area, so its station and rules
        // stay apart from theirs.
        LeerOCrearArea(base, textos, areaFormas, areaFormas);
        base.Ejecutar(QStringLiteral("update maeare set arekjf = 3, areju1 = '1', areju2 = '2', areju3 = '3', "
                                     "arepre = 'P', arenpr = 'Presidente', arearb = 'A', arenar = 'Arbitro', "
                                     "areini = 0, arefin = 10, aresdf = 1, areffd = 0, arernd = 1, aredi1 = 0.1, "
                                     "aredi2 = 0.3, aredi3 = 0.5, aresdp = 0, aresor = 0, arelpp = 0 where arenum = ?"),
                      {areaFormas});
        base.Ejecutar(QStringLiteral("insert into maeparusu (parcod, parare, parcta, partdm, parmod, parmdp) "
                                     "values (?, ?, 'Regresiva', 0, 0, 1)"),
                      {areaFormas, areaFormas});
        AreaFormasDia formas(base.datos(), areaFormas, guion);
        for (int c = 1; c <= categoriasFormas; ++c) {
            // The forms area row is shared by every forms category, so arelpp is set before each
            // one: 1 to rank by average, 0 to play a bracket.
            base.Ejecutar(QStringLiteral("update maeare set arelpp = ? where arenum = ?"),
                          {guion.PorPromedio(c) ? 1 : 0, areaFormas});
            if (guion.PorPromedio(c)) {
                // A ranking counts toward the same total as a bracket podium, and only when its
                // whole order equals the script's.
                const std::optional<QStringList> orden = formas.Clasificar(qint16(c));
                QVERIFY2(orden, qPrintable(formas.Error()));
                if (*orden == guion.ordenFormas[c - 1])
                    ++podiosBien;
                else
                    qWarning("forms ranking %d: %s, expected %s", c, qPrintable(orden->join(QLatin1String(" / "))),
                             qPrintable(guion.ordenFormas[c - 1].join(QLatin1String(" / "))));
                continue;
            }
            QVERIFY2(formas.JugarLlave(qint16(c)), qPrintable(formas.Error()));
            ModeloLlave modelo(base, QStringLiteral("F"), qint16(c), 1);
            modelo.DibujarLlave();
            const Podio podio{modelo.Primero, modelo.Segundo, modelo.Tercero, modelo.Cuarto};
            if (podio == esperadasFormas[c - 1].podio)
                ++podiosBien;
            else
                qWarning("forms bracket %d (%d entrants): %s, expected %s", c, int(guion.tamanosFormas[c - 1]),
                         qPrintable(podio.Texto()), qPrintable(esperadasFormas[c - 1].podio.Texto()));
        }
        jugados += formas.Jugados();

        // Bouts are identified by area and bout number; a pair recorded twice collapses in the
        // set, so actas counts distinct bouts.
        QSet<QPair<qint16, qint32>> actas;
        for (const CombateJugado& j : std::as_const(jugados))
            actas.insert({j.area, j.numero});
        // Stored bout rows with comtco 1 or 2, compared below with the expected total.
        const int registros = PrimerValor(base, QStringLiteral("select count(*) from movcom where comtco in (1, 2)")).toInt();
        // A bout lost is one without its record, or one whose result never
        // reached its bracket and had to be fought again.
        const int perdidos = std::abs(combatesEsperados - int(actas.size()));

        // The summary prints before the asserts, so its figures show even when one fails, and it
        // is flushed so it is not held in the buffer behind Qt's log.
        std::printf("day: %d registrations, %d categories, %d bouts on %d areas in %.1f s, %d kills, %d lost, "
                    "%d/%d podiums right\n",
                    inscriptos, categorias + categoriasFormas, int(jugados.size()), areas, double(reloj.elapsed()) / 1000.0, cortes, perdidos,
                    podiosBien, categorias + categoriasFormas);
        std::fflush(stdout);
        QCOMPARE(podiosBien, categorias + categoriasFormas);
        // jugados counts every bout fought, repeats included, and actas only distinct ones; both
        // must equal the expected total, so no bout is lost or fought twice.
        QCOMPARE(int(jugados.size()), combatesEsperados);
        QCOMPARE(int(actas.size()), combatesEsperados);
        QCOMPARE(registros, combatesEsperados);
        // At least one cut must have happened, or the cut areas never exercised the cut path.
        QVERIFY(cortes > 0);
    }
};

QTEST_MAIN(PruebaDia)
#include "tst_dia.moc"
