#include "apoyo_EstacionMarcadores.h"
#include "apoyo/BaseDePrueba.h"
#include "apoyo/ElegirEnHistorial.h"
#include "apoyo/EnDialogo.h"
#include "apoyo/MensajeroDePrueba.h"
#include "apoyo/MotorSinTablero.h"
#include "apoyo/SonidosDePrueba.h"
#include "apoyo/TiempoDePrueba.h"
#include "apoyo/TablasMarcador.h"
#include "apoyo/TextosEspanol.h"
#include "app/EntornoVentanas.h"
#include "brackets/ColumnasCompetencia.h"
#include "brackets/frmllave.h"
#include "catalogues/frmcfalst.h"
#include "combat/frmcronometro.h"
#include "combat/frmcomcom.h"
#include "common/ParametrosUsuario.h"
#include "forms/frmforcom.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasCombate.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasReserva.h"
#include "scoreboard/ActaMarcador.h"
#include "scoreboard/Latido.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/Ventana.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>

#include <array>
#include <cstdio>
#include <map>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

const QString kLucha = QStringLiteral("sparring");
const QString kFormas = QStringLiteral("forms");

// One station with both scoreboards' tables, a bracket of four for each board
// (sparring category 4, forms category 7) and areas 1 and 2 with three judges.
struct Estacion : EstacionMarcadores {
    explicit Estacion(BaseDePrueba& prueba) : EstacionMarcadores(prueba)
    {
        for (const qint16 area : {1, 2}) {
            if (PrimerValor(base, QStringLiteral("select count(*) from maeare where arenum = ?"), {area}).toInt() == 0)
                CrearAreaPorDefecto(base, textos, area, sesion.UsuarioActual);
        }
        base.Ejecutar(QStringLiteral(
            "update maeare set areju1 = 'J1', areju2 = 'J2', areju3 = 'J3', arenj1 = 'A', arenj2 = 'B', arenj3 = 'C', "
            "arekjl = 3, arekjf = 3, arepre = 'P', arenpr = 'Presidente', arearb = 'R', arenar = 'Arbitro', "
            "areini = 0, arefin = 10, aresdf = 1, areffd = 0, arernd = 1, arerde = 0, arefpo = 0, aremin = 1, "
            "areseg = 0, aremind = 0, aresegd = 0, aremine = 1, aresege = 0, areminm = 0, aresegm = 30, "
            "aredi1 = 0.1, aredi2 = 0.3, aredi3 = 0.5, aresdp = 0, aresor = 0, arelpp = 0"));
        const QStringList nombres{"ANA", "BETO", "CARO", "DANI"};
        for (const auto& [tipo, llave] : {std::pair<const char*, int>{"C", 4}, {"F", 7}}) {
            for (int i = 0; i < nombres.size(); ++i)
                base.Ejecutar(QStringLiteral("insert into movdll (dlltco, dllnum, dllgrp, dllnom, dllins, dllord, "
                                             "dllsoc, dlltip, dlltpa) values (?, ?, 1, ?, 4, ?, 0, 1, 'M')"),
                              {QLatin1String(tipo), llave, nombres[i], i + 1});
            UltimaLlave(tipo, qint16(llave));
        }
    }
    ~Estacion()
    {
        // The close's question, while a bout is under way, is answered Yes.
        mensajero.conEnter = false;
        mensajero.respuestas = {Respuesta::Si};
        for (QWidget* ventana : {static_cast<QWidget*>(lucha.data()), static_cast<QWidget*>(formas.data())})
            if (ventana)
                Ventana::De(ventana)->Marco()->close();
        for (QWidget* otra : QApplication::topLevelWidgets())
            otra->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The station's area as the next board to open reads it.
    void AreaDeEstacion(qint16 area)
    {
        base.Ejecutar(QStringLiteral("update maeparusu set parare = ? where parcod = 1"), {area});
    }
    void Abrir(const QString& cual)
    {
        if (cual == kLucha)
            lucha = static_cast<frmcomcom*>(
                contexto.Mostrar(QString::fromLatin1(frmcomcom::staticMetaObject.className()), [this] {
                    return new frmcomcom(entorno, std::make_unique<SonidosDePrueba>());
                }));
        else
            formas = static_cast<frmforcom*>(
                contexto.Mostrar(QString::fromLatin1(frmforcom::staticMetaObject.className()), [this] {
                    return new frmforcom(entorno, std::make_unique<SonidosDePrueba>());
                }));
        QCoreApplication::processEvents();
    }

    VentanaDeMarcador* Ventana(const QString& cual) const
    {
        return cual == kLucha ? static_cast<VentanaDeMarcador*>(lucha.data()) : formas.data();
    }
    MotorMarcador& Motor(const QString& cual) const
    {
        return cual == kLucha ? static_cast<MotorMarcador&>(lucha->tablero()) : formas->tablero();
    }
    qint32 Numero(const QString& cual) const
    {
        return cual == kLucha ? lucha->tablero().estado().Control : formas->tablero().estado().Control;
    }
    bool RondaEnCurso(const QString& cual) const
    {
        return cual == kLucha ? lucha->tablero().estado().RoundEnCurso() : formas->tablero().estado().RondaIniciada;
    }
    // The board's command buttons by what they do.
    BotonColor* Boton(const QString& cual, const QString& orden) const
    {
        static const std::map<QString, std::pair<int, int>> kIndices{
            {QStringLiteral("start"), {0, 0}},  {QStringLiteral("brackets"), {4, 3}},
            {QStringLiteral("reset"), {3, 1}},  {QStringLiteral("stored bouts"), {6, 5}}};
        const auto [deLucha, deFormas] = kIndices.at(orden);
        return cual == kLucha ? lucha->Boton[size_t(deLucha)] : formas->Boton[size_t(deFormas)];
    }
    void Pulsar(const QString& cual, const QString& orden)
    {
        Activar(cual);
        QTest::mouseClick(Boton(cual, orden), Qt::LeftButton);
    }
    void Tecla(const QString& cual, int tecla)
    {
        Activar(cual);
        Ventana(cual)->setFocus();
        QTest::keyClick(Ventana(cual), Qt::Key(tecla));
        QCoreApplication::processEvents();
    }
    void Activar(const QString& cual)
    {
        QWidget* marco = Ventana::De(Ventana(cual))->Marco();
        marco->activateWindow();
        QApplication::setActiveWindow(marco);
    }
    QComboBox* Areas(const QString& cual) const { return cual == kLucha ? lucha->CmbAre : formas->CmbAre; }

    // The bracket board open on the station, once it shows its four names.
    frmllave* TableroLlave()
    {
        QPointer<frmllave> tablero = qobject_cast<frmllave*>(
            contexto.registro.Abierta(QString::fromLatin1(frmllave::staticMetaObject.className())));
        if (tablero)
            (void)QTest::qWaitFor([&tablero] { return !tablero || tablero->Col[3][3]->text() == QLatin1String("DANI"); });
        return tablero;
    }

};

qint16 Tipo(const QString& cual)
{
    return cual == kLucha ? 2 : 1;
}

qint32 Registro(Estacion& estacion, const QString& cual)
{
    return PrimerValor(estacion.base, QStringLiteral("select comreg from movcom where comnco = ? and comtco = ?"),
                       {estacion.Numero(cual), Tipo(cual)})
        .toInt();
}

// What a bout's record holds of its bout, without the clock, which runs.
QString Acta(BaseDatos& base, qint32 registro)
{
    return FilasUnidas(base, QStringLiteral("select comrec, compr1, compa1, compr2, compa2, compr3, compa3, comroj, "
                                            "comazu, comare from movcom where comreg = ?"),
                       {registro})
        .value(0);
}

// Each judge's figures in a record, "red/blue" (whole numbers).
QStringList Cifras(BaseDatos& base, qint32 registro)
{
    QStringList cifras;
    for (int juez = 1; juez <= 3; ++juez)
        cifras << FilasUnidas(base,
                              QStringLiteral("select compr%1, compa%1 from movcom where comreg = ?").arg(juez), {registro})
                      .value(0)
                      .split(QLatin1Char('|'))
                      .replaceInStrings(QStringLiteral(".0"), QString())
                      .join(QLatin1Char('/'));
    return cifras;
}

// Area 1's journal rows, with their keys.
QStringList Diario(BaseDatos& base)
{
    return FilasUnidas(base, QStringLiteral("select registro, operacion, juez, round, color, puntos from fallos "
                                            "where area = 1 order by registro"));
}

// The judges' phones give red a point on the sparring board (each judge's
// figure 1/0), blue a lower score on the forms board (10/9).
void Telefonos(BaseDatos& base, const QString& cual)
{
    for (const char* juez : {"J1", "J2", "J3"})
        if (cual == kLucha)
            FilaTelefono(base, QStringLiteral("sumar"), QLatin1String(juez), 1, 1);
        else
            FilaTelefono(base, QStringLiteral("nivel1"), QLatin1String(juez), 2, -1);
}

QStringList CifrasEsperadas(const QString& cual)
{
    return QStringList(3, cual == kLucha ? QStringLiteral("1/0") : QStringLiteral("10/9"));
}

// The same once the phones sent their rows a second time.
QStringList CifrasTardias(const QString& cual)
{
    return QStringList(3, cual == kLucha ? QStringLiteral("2/0") : QStringLiteral("10/8"));
}

// A bout under way on the board, its round started with the window's own
// button and the phones' rows in its record.
void EnCurso(Estacion& estacion, const QString& cual, OtraConexion& telefonos)
{
    estacion.Pulsar(cual, QStringLiteral("start"));
    QVERIFY(estacion.RondaEnCurso(cual));
    Telefonos(telefonos.base, cual);
    QTRY_VERIFY_WITH_TIMEOUT(Cifras(estacion.base, Registro(estacion, cual)) == CifrasEsperadas(cual), 5000);
}

// The next beat of a board's heartbeat, its real timer running.
void EsperarLatido(MotorMarcador& motor)
{
    QSignalSpy latio(&motor.latido(), &Latido::Latio);
    QVERIFY(latio.wait(3000));
}

// Per engine: gestures run, journal rows lost, rows given to another bout.
std::map<QString, std::array<int, 3>> cuentas;
// Per engine: starts refused, records they wrote, bout numbers they used.
std::map<QString, std::array<int, 3>> rehusados;

qint32 Actas(BaseDatos& base)
{
    return PrimerValor(base, QStringLiteral("select count(*) from movcom")).toInt();
}

// Per engine: journal tables made anew with a bout under way, points lost,
// points counted twice.
std::map<QString, std::array<int, 3>> rehechos;

// Another station of the database, with no bout of its own: its scoreboard's
// engine, on a connection of its own, makes the journal table anew.
class EstacionAjena : public MotorSinTablero {
public:
    using MotorSinTablero::MotorSinTablero;
    using MotorMarcador::RehacerDiario;
};

// A judge's phone row for the round on area 1: a point for red on the
// sparring board, one less for blue on the forms board.
void TelefonoEnRonda(BaseDatos& base, const QString& cual, const char* juez, qint16 ronda)
{
    base.Ejecutar(QStringLiteral("insert into fallos (operacion, juez, area, round, color, puntos) "
                                 "values (?, ?, 1, ?, ?, ?)"),
                  {cual == kLucha ? QStringLiteral("sumar") : QStringLiteral("nivel1"), QLatin1String(juez), ronda,
                   cual == kLucha ? 1 : 2, cual == kLucha ? 1 : -1});
}

// How many of each judge's phone rows a record counts, per round on the
// forms board (its blue score of the round from 10 down), over the bout on
// the sparring board (its red figure).
QList<int> Contadas(BaseDatos& base, qint32 registro, const QString& cual)
{
    QList<int> contadas;
    for (int juez = 1; juez <= 3; ++juez) {
        if (cual == kLucha) {
            contadas << qRound(PrimerValor(base, QStringLiteral("select compr%1 from movcom where comreg = ?").arg(juez),
                                           {registro})
                                   .toDouble());
        } else {
            for (const char* columna : {"compa", "comsa"}) {
                const double azul =
                    PrimerValor(base, QStringLiteral("select %1%2 from movcom where comreg = ?").arg(QLatin1String(columna)).arg(juez),
                                {registro})
                        .toDouble();
                contadas << (azul > 0 ? qRound(10 - azul) : 0);
            }
        }
    }
    return contadas;
}

// Closes each countdown the board opens (the rest, the verdict's wait) as soon as it shows.
class SinCuentas {
public:
    SinCuentas()
    {
        QObject::connect(&reloj_, &QTimer::timeout, [] {
            if (auto* cuenta = qobject_cast<frmcronometro*>(QApplication::activeModalWidget()))
                cuenta->MedF->click();
        });
        reloj_.start(20);
    }

private:
    QTimer reloj_;
};

} // namespace

// The station's two scoreboards, both open: whatever one does that would
// prepare a bout on, or empty the journal of, the area where the other runs
// a bout asks first (No on Enter) and keeps that bout exactly as it was, or
// with Yes leaves it interrupted, its record holding every row of its journal:
// those its judges' phones send after the Yes too, up to the moment the
// journal is emptied for the other board's next bout.
class PruebaDosMarcadores : public QObject {
    Q_OBJECT

private slots:
    void otroMarcador_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("corre");
        QTest::addColumn<QString>("gesto");
        QTest::addColumn<bool>("si");
        for (const char* motor : {"Access", "MySql"})
            for (const QString& corre : {kFormas, kLucha})
                for (const char* gesto : {"brackets then exit", "hand-over", "reset", "F5", "area"})
                    for (const bool si : {false, true})
                        QTest::addRow("%s, %s running, %s, %s", motor, qPrintable(corre), gesto, si ? "yes" : "Enter")
                            << QString::fromLatin1(motor) << corre << QString::fromLatin1(gesto) << si;
    }
    void otroMarcador()
    {
        QFETCH(QString, corre);
        QFETCH(QString, gesto);
        QFETCH(bool, si);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion estacion(prueba);
        OtraConexion telefonos(prueba);
        BaseDatos& base = estacion.base;
        MensajeroDePrueba& mensajero = estacion.mensajero;
        const QString otro = corre == kLucha ? kFormas : kLucha;
        const bool area = gesto == QLatin1String("area");

        // The other board first, on area 2 when it is to move to the running
        // area; the running board on area 1.
        estacion.AreaDeEstacion(area ? 2 : 1);
        estacion.Abrir(otro);
        estacion.AreaDeEstacion(1);
        estacion.Abrir(corre);
        QVERIFY(estacion.lucha && estacion.formas);
        QCOMPARE(estacion.Motor(corre).Comun().Area, qint16(1));
        QCOMPARE(estacion.Motor(otro).Comun().Area, qint16(area ? 2 : 1));
        // The bracket board that is to hand a bout over, opened between bouts.
        QPointer<frmllave> tablero;
        if (gesto == QLatin1String("hand-over")) {
            estacion.Tecla(otro, Qt::Key_F5);
            tablero = estacion.TableroLlave();
            QVERIFY(tablero);
        }

        EnCurso(estacion, corre, telefonos);
        if (QTest::currentTestFailed())
            return;
        const qint32 registro = Registro(estacion, corre);
        const QStringList diario = Diario(base);
        const QString acta = Acta(base, registro);
        QCOMPARE(diario.size(), 3);

        // With Yes the phones, which do not know the bout was left, send their
        // rows once more as soon as they can after the Yes: after the gesture
        // (while the bracket board it opened, or the one that handed the pair
        // over, is still open), or, where the gesture's own step empties the
        // journal (a reset, the forms board's brackets), while the question is up.
        const bool vaciaEnSuPaso = gesto == QLatin1String("reset") ||
                                   (otro == kFormas && gesto == QLatin1String("brackets then exit"));
        // The running bout's rows: those sent after the Yes join them.
        QStringList filasCorre = diario;
        bool tardiasEnviadas = false;
        const auto tardias = [&] {
            if (!si || tardiasEnviadas)
                return;
            tardiasEnviadas = true;
            Telefonos(telefonos.base, corre);
            for (const QString& fila : Diario(base))
                if (!filasCorre.contains(fila))
                    filasCorre << fila;
        };
        struct SinEspia {
            MensajeroDePrueba& m;
            ~SinEspia() { m.alMostrar = nullptr; }
        } sinEspia{mensajero};
        if (vaciaEnSuPaso)
            mensajero.alMostrar = [&tardias](const CajaMensaje&) { tardias(); };

        mensajero.mostrados.clear();
        mensajero.conEnter = !si;
        mensajero.respuestas = {Respuesta::Si};
        if (gesto == QLatin1String("brackets then exit")) {
            estacion.Pulsar(otro, QStringLiteral("brackets"));
        } else if (gesto == QLatin1String("hand-over")) {
            QTest::mouseClick(tablero->Col[4][0], Qt::LeftButton);
        } else if (gesto == QLatin1String("reset")) {
            estacion.Pulsar(otro, QStringLiteral("reset"));
        } else if (gesto == QLatin1String("F5")) {
            estacion.Tecla(otro, Qt::Key_F5);
        } else {
            QComboBox& areas = *estacion.Areas(otro);
            const int uno = areas.findText(QStringLiteral("1"));
            areas.setCurrentIndex(uno);
            emit areas.activated(uno);
        }
        mensajero.conEnter = false;
        mensajero.alMostrar = nullptr;
        tardias();
        // A bracket board the gesture opened is left by its exit command.
        bool abierto = false;
        if (gesto != QLatin1String("hand-over") && (tablero = estacion.TableroLlave())) {
            abierto = true;
            QTest::mouseClick(tablero->CmdSalir, Qt::LeftButton);
            QTRY_VERIFY(!tablero);
        }
        // Whatever the other board does after the gesture (its activation too).
        QTest::qWait(50);
        QCoreApplication::processEvents();
        // Then the other board starts its next bout's round on the area,
        // which empties the journal where the gesture left it as it was.
        if (si) {
            estacion.Pulsar(otro, QStringLiteral("start"));
            QVERIFY(estacion.RondaEnCurso(otro));
        }

        // Rows of the running bout gone from its journal while it runs, or not
        // in its record once it is left; rows of it kept in a journal that is
        // another bout's.
        int perdidas = 0, entregadas = 0;
        const QStringList despues = Diario(base);
        const qint32 dueno = ActaMarcador(base).DiarioDe(1);
        for (const QString& fila : filasCorre)
            if (despues.contains(fila) && dueno != registro && dueno != 0)
                ++entregadas;
        if (!si) {
            for (const QString& fila : diario)
                perdidas += despues.contains(fila) ? 0 : 1;
        } else {
            // Each judge's figure short of both rows counts what it lacks.
            const QStringList cifras = Cifras(base, registro);
            for (int juez = 0; juez < 3; ++juez)
                perdidas += cifras.value(juez) == CifrasTardias(corre).value(juez)     ? 0
                            : cifras.value(juez) == CifrasEsperadas(corre).value(juez) ? 1
                                                                                        : 2;
        }
        std::array<int, 3>& cuenta = cuentas[motor];
        ++cuenta[0];
        cuenta[1] += perdidas;
        cuenta[2] += entregadas;
        QCOMPARE(perdidas, 0);
        QCOMPARE(entregadas, 0);
        QVERIFY(!mensajero.mostrados.isEmpty());
        const CajaMensaje& pregunta = mensajero.mostrados.first();
        QCOMPARE(pregunta.texto,
                 ReemplazarMarcas(estacion.Motor(otro).Generico(QStringLiteral("OtroMarcadorEnCurso")), {"1"}));
        QCOMPARE(pregunta.porDefecto, Respuesta::No);

        if (!si) {
            // Kept exactly as it was: one question, its journal, its record,
            // its round; the other board where it was, its bracket board
            // neither opened nor closed.
            QCOMPARE(mensajero.mostrados.size(), 1);
            QVERIFY(estacion.RondaEnCurso(corre));
            QCOMPARE(despues, diario);
            QCOMPARE(dueno, registro);
            QCOMPARE(estacion.Motor(otro).Comun().Area, qint16(area ? 2 : 1));
            QVERIFY(!abierto);
            QVERIFY(gesto != QLatin1String("hand-over") || tablero);
            EsperarLatido(estacion.Motor(corre));
            QCOMPARE(Acta(base, registro), acta);
            return;
        }
        // Left interrupted, continuable from the history with every row.
        QVERIFY(!estacion.Motor(corre).CombateEnCurso());
        QVERIFY(!estacion.RondaEnCurso(corre));
        const QString marca = Acta(base, registro).section(QLatin1Char('|'), 0, 0);
        QVERIFY2(marca.startsWith(QLatin1Char('P')), qPrintable(marca));
        QCOMPARE(Acta(base, registro).section(QLatin1Char('|'), 7), acta.section(QLatin1Char('|'), 7));
        if (area)
            QCOMPARE(estacion.Motor(otro).Comun().Area, qint16(1));
        // Then the gesture went on: the bracket board opened, the pair handed over.
        QCOMPARE(abierto, gesto == QLatin1String("brackets then exit") || gesto == QLatin1String("F5"));
        if (gesto == QLatin1String("hand-over")) {
            QTRY_VERIFY(!tablero);
            QCOMPARE(estacion.Motor(otro).Comun().CompetidorRojo, QStringLiteral("ANA"));
        }
    }

    // What the other board does on the running area without a question
    // before it is refused there, and the running bout kept as it was: the
    // exit of a bracket board opened before the bout began (its activation
    // tells it in the timed notice, where a box would activate the window
    // again), a round's start, the bout table made anew (refused before
    // anything is deleted); and the journal table made anew, asked and done,
    // which keeps the running bout's journal as it was.
    void otroMarcadorSinPregunta_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("corre");
        QTest::addColumn<QString>("gesto");
        for (const char* motor : {"Access", "MySql"})
            for (const QString& corre : {kFormas, kLucha})
                for (const char* gesto :
                     {"exit of an older bracket board", "round start", "journal table anew", "bout table anew"})
                    QTest::addRow("%s, %s running, %s", motor, qPrintable(corre), gesto)
                        << QString::fromLatin1(motor) << corre << QString::fromLatin1(gesto);
    }
    void otroMarcadorSinPregunta()
    {
        QFETCH(QString, corre);
        QFETCH(QString, gesto);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion estacion(prueba);
        OtraConexion telefonos(prueba);
        BaseDatos& base = estacion.base;
        MensajeroDePrueba& mensajero = estacion.mensajero;
        const QString otro = corre == kLucha ? kFormas : kLucha;
        estacion.Abrir(otro);
        estacion.Abrir(corre);
        QPointer<frmllave> tablero;
        const bool salida = gesto == QLatin1String("exit of an older bracket board");
        if (salida) {
            estacion.Tecla(otro, Qt::Key_F5);
            tablero = estacion.TableroLlave();
            QVERIFY(tablero);
        }
        EnCurso(estacion, corre, telefonos);
        if (QTest::currentTestFailed())
            return;
        const qint32 registro = Registro(estacion, corre);
        const QStringList diario = Diario(base);
        const QString acta = Acta(base, registro);

        mensajero.mostrados.clear();
        mensajero.respuestas = {Respuesta::Si};
        if (salida) {
            QTest::mouseClick(tablero->CmdSalir, Qt::LeftButton);
            QTRY_VERIFY(!tablero);
            estacion.Activar(otro);
            QTest::qWait(50);
            QCoreApplication::processEvents();
        } else if (gesto == QLatin1String("round start")) {
            estacion.Pulsar(otro, QStringLiteral("start"));
        } else if (gesto == QLatin1String("journal table anew")) {
            estacion.Activar(otro);
            QTest::mousePress(estacion.Boton(otro, QStringLiteral("start")), Qt::RightButton);
        } else {
            estacion.Activar(otro);
            QTest::mousePress(estacion.Boton(otro, QStringLiteral("stored bouts")), Qt::MiddleButton);
        }

        const QStringList despues = Diario(base);
        int perdidas = 0;
        for (const QString& fila : diario)
            perdidas += despues.contains(fila) ? 0 : 1;
        const qint32 dueno = ActaMarcador(base).DiarioDe(1);
        const int entregadas = dueno != registro ? int(diario.size()) - perdidas : 0;
        std::array<int, 3>& cuenta = cuentas[motor];
        ++cuenta[0];
        cuenta[1] += perdidas;
        cuenta[2] += entregadas;
        QCOMPARE(perdidas, 0);
        QCOMPARE(entregadas, 0);
        const QString razon =
            ReemplazarMarcas(estacion.Motor(otro).Generico(QStringLiteral("OtroMarcadorOcupado")), {"1"});
        if (salida) {
            QVERIFY(mensajero.mostrados.isEmpty());
            // The sparring board would have prepared a bout: it says why it did not.
            if (otro == kLucha) {
                QVERIFY(estacion.Motor(otro).Comun().TomVisible);
                QCOMPARE(estacion.Motor(otro).Comun().Tom, razon);
            }
        } else if (gesto == QLatin1String("journal table anew")) {
            QCOMPARE(mensajero.mostrados.size(), 1);
            QCOMPARE(mensajero.mostrados.first().botones, Botones::SiNo);
        } else {
            QCOMPARE(mensajero.mostrados.size(), 1);
            QCOMPARE(mensajero.mostrados.first().texto, razon);
            QCOMPARE(mensajero.mostrados.first().botones, Botones::Aceptar);
        }
        // The running bout goes on as it was; a refused start started nothing.
        QVERIFY(estacion.RondaEnCurso(corre));
        QVERIFY(!estacion.Motor(otro).CombateEnCurso());
        QVERIFY(!estacion.RondaEnCurso(otro));
        QCOMPARE(despues, diario);
        EsperarLatido(estacion.Motor(corre));
        QCOMPARE(Acta(base, registro), acta);
    }

    // The rows a judge's phone sends after the Yes that left a bout under way
    // are that bout's until a round starts on its area, whichever board
    // starts it and whatever either board remembers: the other board's
    // brackets opened (the forms board's prepare a new bout first) and left
    // by their exit, the bout continued from the history ends with them; and
    // the other board, still showing the area the station has since left,
    // starts its next bout on the station's area only once that bout's
    // record took them.
    void filasTrasElSi_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("corre");
        QTest::addColumn<bool>("continuado");
        for (const char* motor : {"Access", "MySql"})
            for (const QString& corre : {kLucha, kFormas})
                for (const bool continuado : {true, false})
                    QTest::addRow("%s, %s running, %s", motor, qPrintable(corre),
                                  continuado ? "continued after the other board's brackets"
                                             : "the other board's start on the station's area")
                        << QString::fromLatin1(motor) << corre << continuado;
    }
    void filasTrasElSi()
    {
        QFETCH(QString, corre);
        QFETCH(bool, continuado);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion estacion(prueba);
        OtraConexion telefonos(prueba);
        BaseDatos& base = estacion.base;
        MensajeroDePrueba& mensajero = estacion.mensajero;
        const QString otro = corre == kLucha ? kFormas : kLucha;
        // The other board opened first, on area 2 where it is to be left
        // behind; the running board then on area 1.
        estacion.AreaDeEstacion(continuado ? 1 : 2);
        estacion.Abrir(otro);
        estacion.AreaDeEstacion(1);
        estacion.Abrir(corre);
        QVERIFY(estacion.lucha && estacion.formas);
        EnCurso(estacion, corre, telefonos);
        if (QTest::currentTestFailed())
            return;
        const qint32 registro = Registro(estacion, corre);

        // Left through the other board's brackets, or through its own board's F5.
        mensajero.conEnter = false;
        mensajero.respuestas = {Respuesta::Si};
        if (continuado)
            estacion.Pulsar(otro, QStringLiteral("brackets"));
        else
            estacion.Tecla(corre, Qt::Key_F5);
        QVERIFY(!estacion.Motor(corre).CombateEnCurso());
        // The phones, which do not know the bout was left, send their rows again.
        Telefonos(telefonos.base, corre);
        QPointer<frmllave> tablero = estacion.TableroLlave();
        QVERIFY(tablero);
        QTest::mouseClick(tablero->CmdSalir, Qt::LeftButton);
        QTRY_VERIFY(!tablero);
        QTest::qWait(50);
        QCoreApplication::processEvents();

        if (continuado) {
            EnDialogo<frmcfalst>([registro](frmcfalst& lista) {
                QVERIFY(ElegirEnHistorial(lista, QString::number(registro)));
            });
            estacion.Pulsar(corre, QStringLiteral("stored bouts"));
            estacion.Pulsar(corre, QStringLiteral("stored bouts"));
            QVERIFY(estacion.RondaEnCurso(corre));
            // A record that could not be saved is not tried again here.
            mensajero.respuestas = {Respuesta::No};
            estacion.Pulsar(corre, QStringLiteral("start"));
            QVERIFY(!estacion.Motor(corre).CombateEnCurso());
            QVERIFY(Acta(base, registro).startsWith(QLatin1Char('F')));
        } else {
            QCOMPARE(estacion.Motor(otro).Comun().Area, qint16(2));
            estacion.Pulsar(otro, QStringLiteral("start"));
            QVERIFY(estacion.RondaEnCurso(otro));
            QCOMPARE(estacion.Motor(otro).Comun().Area, qint16(1));
            QVERIFY(Acta(base, registro).startsWith(QLatin1Char('P')));
        }
        QCOMPARE(Cifras(base, registro), CifrasTardias(corre));
    }

    // The scoreboard closed with a bout under way (Yes) and opened again
    // remembers nothing of it, as after the program's end: the rows the
    // judges' phones send meanwhile are that bout's all the same. A new bout
    // prepared with the window's reset leaves it its journal, and the new
    // bout's start gives them to its record before it empties the journal.
    void filasTrasCerrar_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("cual");
        for (const char* motor : {"Access", "MySql"})
            for (const QString& cual : {kLucha, kFormas})
                QTest::addRow("%s, %s", motor, qPrintable(cual)) << QString::fromLatin1(motor) << cual;
    }
    void filasTrasCerrar()
    {
        QFETCH(QString, cual);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion estacion(prueba);
        OtraConexion telefonos(prueba);
        BaseDatos& base = estacion.base;
        MensajeroDePrueba& mensajero = estacion.mensajero;
        estacion.Abrir(cual);
        EnCurso(estacion, cual, telefonos);
        if (QTest::currentTestFailed())
            return;
        const qint32 registro = Registro(estacion, cual);
        const qint32 numero = estacion.Numero(cual);

        mensajero.conEnter = false;
        mensajero.respuestas = {Respuesta::Si};
        QPointer<QWidget> marco = Ventana::De(estacion.Ventana(cual))->Marco();
        marco->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(!estacion.Ventana(cual));
        Telefonos(telefonos.base, cual);

        estacion.Abrir(cual);
        QVERIFY(estacion.Ventana(cual));
        estacion.Pulsar(cual, QStringLiteral("reset"));
        QVERIFY(estacion.Numero(cual) != numero);
        estacion.Pulsar(cual, QStringLiteral("start"));
        QVERIFY(estacion.RondaEnCurso(cual));
        QVERIFY(Acta(base, registro).startsWith(QLatin1Char('P')));
        QCOMPARE(Cifras(base, registro), CifrasTardias(cual));
        QCOMPARE(PrimerValor(base, QStringLiteral("select count(*) from movcom")).toInt(), 2);
    }

    // A round's start refused, whatever refuses it: the other board's bout on
    // the area, the journal of a bout left on the other board (closed with
    // Yes) that this board cannot count, the journal of a bout another
    // station runs (told as under way there), a start check (judge 1 without
    // a device). The refusal is told with the board as it was, also while the
    // box is up and the heartbeat beats under it: no round shown, no record
    // written, no bout number used; the same after Aceptar.
    void inicioRehusado_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("cual");
        QTest::addColumn<QString>("rehuso");
        for (const char* motor : {"Access", "MySql"})
            for (const QString& cual : {kLucha, kFormas})
                for (const char* rehuso :
                     {"other board's bout", "journal of a bout left", "bout on another station", "start check"})
                    QTest::addRow("%s, %s, %s", motor, qPrintable(cual), rehuso)
                        << QString::fromLatin1(motor) << cual << QString::fromLatin1(rehuso);
    }
    void inicioRehusado()
    {
        QFETCH(QString, cual);
        QFETCH(QString, rehuso);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion estacion(prueba);
        OtraConexion telefonos(prueba);
        BaseDatos& base = estacion.base;
        MensajeroDePrueba& mensajero = estacion.mensajero;
        const QString otro = cual == kLucha ? kFormas : kLucha;
        // The number of the other board's bout, in the refusal's words.
        qint32 deOtro = 0;
        if (rehuso == QLatin1String("start check")) {
            base.Ejecutar(QStringLiteral("update maeare set areju1 = '' where arenum = 1"));
        } else if (rehuso == QLatin1String("bout on another station")) {
            // Another station's bout of the board's own kind runs on area 1:
            // its record, marked running, owns the area's journal, and that
            // station's connection marks it.
            deOtro = 41;
            base.Ejecutar(QStringLiteral("insert into movcom (comrec, comtco, comare, comnco) values ('P', ?, 1, ?)"),
                          {Tipo(cual), deOtro});
            const qint32 suyo = PrimerValor(base, QStringLiteral("select max(comreg) from movcom")).toInt();
            ActaMarcador(base).TomarDiario(1, suyo);
            telefonos.base.MarcarCombate(suyo, true);
            Telefonos(telefonos.base, cual);
        } else {
            estacion.Abrir(otro);
            EnCurso(estacion, otro, telefonos);
            if (QTest::currentTestFailed())
                return;
            deOtro = estacion.Numero(otro);
            if (rehuso == QLatin1String("journal of a bout left")) {
                mensajero.conEnter = false;
                mensajero.respuestas = {Respuesta::Si};
                Ventana::De(estacion.Ventana(otro))->Marco()->close();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QTRY_VERIFY(!estacion.Ventana(otro));
            }
        }
        estacion.Abrir(cual);
        QVERIFY(estacion.Ventana(cual));
        MotorMarcador& tablero = estacion.Motor(cual);
        const qint32 actas = Actas(base);
        const qint32 numero = estacion.Numero(cual);
        const qint16 tipo = Tipo(cual);
        const qint32 libre = ActaMarcador(base).NumeroLibre(tipo, 1);
        const QString inicio = estacion.Boton(cual, QStringLiteral("start"))->text();
        const QStringList diario = Diario(base);

        // The box stays up for a beat of the board's heartbeat, as a box the
        // operator reads does.
        bool rondaBajoLaCaja = true;
        qint32 actasBajoLaCaja = -1;
        mensajero.mostrados.clear();
        mensajero.alMostrar = [&](const CajaMensaje&) {
            EsperarLatido(tablero);
            rondaBajoLaCaja = estacion.RondaEnCurso(cual);
            actasBajoLaCaja = Actas(base);
        };
        struct SinEspia {
            MensajeroDePrueba& m;
            ~SinEspia() { m.alMostrar = nullptr; }
        } sinEspia{mensajero};
        estacion.Pulsar(cual, QStringLiteral("start"));
        mensajero.alMostrar = nullptr;
        QCOMPARE(mensajero.mostrados.size(), 1);
        const auto generico = [&tablero](const char* clave) { return tablero.Generico(QLatin1String(clave)); };
        if (rehuso == QLatin1String("other board's bout")) {
            QCOMPARE(mensajero.mostrados.first().texto, ReemplazarMarcas(generico("OtroMarcadorOcupado"), {"1"}));
        } else if (rehuso == QLatin1String("bout on another station")) {
            // Under way there, not interrupted.
            QCOMPARE(mensajero.mostrados.first().texto,
                     ReemplazarMarcas(generico(cual == kLucha ? "DiarioDeCombateLuchaEnCurso"
                                                              : "DiarioDeCombateFormasEnCurso") +
                                          QStringLiteral("?#") + generico("TermineloEnSuEstacion"),
                                      {"1", QString::number(deOtro)}));
        } else if (rehuso == QLatin1String("journal of a bout left")) {
            // It names the scoreboard of the bout left.
            const bool deLucha = otro == kLucha;
            QCOMPARE(mensajero.mostrados.first().texto,
                     ReemplazarMarcas(generico(deLucha ? "DiarioDeCombateLucha" : "DiarioDeCombateFormas") +
                                          QStringLiteral("?#") +
                                          generico(deLucha ? "AbraMarcadorLucha" : "AbraMarcadorFormas"),
                                      {"1", QString::number(deOtro)}));
        }
        // A beat after the box, too.
        EsperarLatido(tablero);

        std::array<int, 3>& cuenta = rehusados[motor];
        ++cuenta[0];
        cuenta[1] += std::max(Actas(base), actasBajoLaCaja) - actas;
        cuenta[2] += ActaMarcador(base).NumeroLibre(tipo, 1) != libre ? 1 : 0;
        QVERIFY(!rondaBajoLaCaja);
        QCOMPARE(actasBajoLaCaja, actas);
        QCOMPARE(Actas(base), actas);
        QCOMPARE(ActaMarcador(base).NumeroLibre(tipo, 1), libre);
        QVERIFY(!estacion.RondaEnCurso(cual));
        QVERIFY(!tablero.CombateEnCurso());
        QCOMPARE(estacion.Numero(cual), numero);
        QCOMPARE(estacion.Boton(cual, QStringLiteral("start"))->text(), inicio);
        QCOMPARE(Diario(base), diario);
    }

    // FALLOS offers the history again at the end of a bout continued from it:
    // a second interrupted bout can be continued in its turn.
    void historialTrasContinuar_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("cual");
        for (const char* motor : {"Access", "MySql"})
            for (const QString& cual : {kLucha, kFormas})
                QTest::addRow("%s, %s", motor, qPrintable(cual)) << QString::fromLatin1(motor) << cual;
    }
    void historialTrasContinuar()
    {
        QFETCH(QString, cual);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion estacion(prueba);
        OtraConexion telefonos(prueba);
        MensajeroDePrueba& mensajero = estacion.mensajero;
        estacion.Abrir(cual);
        QVERIFY(estacion.Ventana(cual));

        // A bout under way, left for the next bout's bracket (F5, Yes), whose
        // board is left by its exit command.
        EnCurso(estacion, cual, telefonos);
        if (QTest::currentTestFailed())
            return;
        const qint32 registro = Registro(estacion, cual);
        mensajero.respuestas = {Respuesta::Si};
        estacion.Tecla(cual, Qt::Key_F5);
        QVERIFY(!estacion.Motor(cual).CombateEnCurso());
        QPointer<frmllave> tablero = estacion.TableroLlave();
        QVERIFY(tablero);
        QTest::mouseClick(tablero->CmdSalir, Qt::LeftButton);
        QTRY_VERIFY(!tablero);

        // Continued from the history, then decided.
        const auto historial = [&](qint32 elegido, bool& abierto) {
            EnDialogo<frmcfalst>([elegido, &abierto](frmcfalst& lista) {
                abierto = true;
                if (elegido > 0)
                    QVERIFY(ElegirEnHistorial(lista, QString::number(elegido)));
                else
                    QTest::keyClick(&lista, Qt::Key_Escape);
            });
        };
        bool abierto = false;
        historial(registro, abierto);
        estacion.Pulsar(cual, QStringLiteral("stored bouts"));
        QVERIFY(abierto);
        estacion.Pulsar(cual, QStringLiteral("stored bouts"));
        QVERIFY(estacion.RondaEnCurso(cual));
        QCOMPARE(estacion.Numero(cual), PrimerValor(estacion.base, QStringLiteral("select comnco from movcom where "
                                                                                 "comreg = ?"),
                                                     {registro})
                                            .toInt());
        // A record that could not be saved is not tried again here.
        mensajero.respuestas = {Respuesta::No};
        estacion.Pulsar(cual, QStringLiteral("start"));
        QVERIFY(!estacion.Motor(cual).CombateEnCurso());
        QVERIFY(Acta(estacion.base, registro).startsWith(QLatin1Char('F')));
        QCOMPARE(Cifras(estacion.base, registro), CifrasEsperadas(cual));

        // The history is offered again.
        BotonColor* fallos = estacion.Boton(cual, QStringLiteral("stored bouts"));
        QVERIFY(fallos->isEnabled());
        abierto = false;
        historial(0, abierto);
        estacion.Pulsar(cual, QStringLiteral("stored bouts"));
        QVERIFY(abierto);
    }


    // The journal table made anew (the right press on the start button, after
    // its question) with a bout under way: from the bout's own board in a
    // round and in the rest, from the station's other board, and from another
    // station of the database. The bout keeps every row its record counted
    // (its journal rows under their keys), the rows its judges' phones send
    // afterwards count, once each, to its verdict; another area's rows, of no
    // bout, go.
    void tablaNuevaConCombates_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("cual");
        QTest::addColumn<QString>("desde");
        for (const char* motor : {"Access", "MySql"})
            for (const QString& cual : {kLucha, kFormas})
                for (const char* desde : {"its own board in a round", "its own board in the rest",
                                          "the station's other board", "another station"})
                    QTest::addRow("%s, %s bout, %s", motor, qPrintable(cual), desde)
                        << QString::fromLatin1(motor) << cual << QString::fromLatin1(desde);
    }
    void tablaNuevaConCombates()
    {
        QFETCH(QString, cual);
        QFETCH(QString, desde);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion estacion(prueba);
        OtraConexion telefonos(prueba);
        BaseDatos& base = estacion.base;
        MensajeroDePrueba& mensajero = estacion.mensajero;
        const SinCuentas sinCuentas;
        const QString otro = cual == kLucha ? kFormas : kLucha;
        const bool descanso = desde == QLatin1String("its own board in the rest");
        if (descanso)
            base.Ejecutar(QStringLiteral("update maeare set arernd = 2 where arenum = 1"));
        if (desde == QLatin1String("the station's other board")) {
            estacion.AreaDeEstacion(2);
            estacion.Abrir(otro);
            estacion.AreaDeEstacion(1);
        }
        estacion.Abrir(cual);
        QVERIFY(estacion.Ventana(cual));
        MotorMarcador& tablero = estacion.Motor(cual);
        estacion.Pulsar(cual, QStringLiteral("start"));
        QVERIFY(estacion.RondaEnCurso(cual));
        const qint32 registro = Registro(estacion, cual);
        // Per judge (and round on the forms board): the phone rows sent.
        QList<int> enviadas(cual == kLucha ? 3 : 6, 0);
        const auto telefonea = [&](qint16 ronda) {
            for (int j = 0; j < 3; ++j) {
                TelefonoEnRonda(telefonos.base, cual, j == 0 ? "J1" : j == 1 ? "J2" : "J3", ronda);
                ++enviadas[cual == kLucha ? j : 2 * j + ronda - 1];
            }
        };
        telefonea(1);
        QTRY_COMPARE_WITH_TIMEOUT(Contadas(base, registro, cual), enviadas, 5000);
        if (descanso) {
            estacion.Pulsar(cual, QStringLiteral("start"));
            QVERIFY(!estacion.RondaEnCurso(cual));
            QVERIFY(tablero.CombateEnCurso());
        }
        // A row of no bout, on another area.
        FilaTelefono(telefonos.base, QStringLiteral("sumar"), QStringLiteral("J1"), 1, 1, 3);
        const QStringList diario = Diario(base);

        mensajero.conEnter = false;
        mensajero.respuestas = {Respuesta::Si};
        mensajero.mostrados.clear();
        if (desde == QLatin1String("another station")) {
            Sesion dos;
            dos.UsuarioActual = 2;
            SonidosDePrueba sonidos;
            TiempoDePrueba tiempo;
            EstacionAjena ajena(telefonos.base, estacion.textos, telefonos.mensajero, sonidos, dos, tiempo,
                                ActaMarcador::kTipoLucha, QStringLiteral("Ajena"));
            ajena.RehacerDiario();
        } else {
            const QString gesto = desde == QLatin1String("the station's other board") ? otro : cual;
            estacion.Activar(gesto);
            QTest::mouseClick(estacion.Boton(gesto, QStringLiteral("start")), Qt::RightButton);
            QCOMPARE(mensajero.mostrados.size(), 1);
            QCOMPARE(mensajero.mostrados.first().texto,
                     ReemplazarMarcas(estacion.Motor(gesto).Generico(gesto == kLucha ? QStringLiteral("MensajeLucha01")
                                                                                     : QStringLiteral("CrearTablaFallos")),
                                      {}));
        }
        QCOMPARE(Diario(base), diario);
        QCOMPARE(PrimerValor(base, QStringLiteral("select count(*) from fallos where area <> 1")).toInt(), 0);
        QCOMPARE(ActaMarcador(base).DiarioDe(1), registro);
        // The board's heartbeat goes on over the journal as it was.
        EsperarLatido(tablero);
        EsperarLatido(tablero);
        QCOMPARE(Contadas(base, registro, cual), enviadas);

        const qint16 ronda = descanso ? 2 : 1;
        if (descanso) {
            estacion.Pulsar(cual, QStringLiteral("start"));
            QVERIFY(estacion.RondaEnCurso(cual));
        }
        telefonea(ronda);
        QTRY_COMPARE_WITH_TIMEOUT(Contadas(base, registro, cual), enviadas, 5000);
        // The verdict counts them all.
        estacion.Pulsar(cual, QStringLiteral("start"));
        QTRY_VERIFY_WITH_TIMEOUT(Acta(base, registro).startsWith(QLatin1Char('F')), 5000);
        const QList<int> contadas = Contadas(base, registro, cual);

        std::array<int, 3>& cuenta = rehechos[motor];
        ++cuenta[0];
        for (int i = 0; i < enviadas.size(); ++i) {
            cuenta[1] += std::max(0, enviadas[i] - contadas.value(i));
            cuenta[2] += std::max(0, contadas.value(i) - enviadas[i]);
        }
        QCOMPARE(contadas, enviadas);
    }

    void cleanupTestCase()
    {
        for (const auto& [motor, cuenta] : cuentas)
            std::printf("R4 gestures: %d gestures on the other board, %d lost, %d given to another bout (%s)\n",
                        cuenta[0], cuenta[1], cuenta[2], motor == QLatin1String("MySql") ? "MariaDB" : "SQLite");
        for (const auto& [motor, cuenta] : rehechos)
            std::printf("R7: the journal table made anew with bouts under way, %d steps: %d points lost, %d counted "
                        "twice (%s)\n",
                        cuenta[0], cuenta[1], cuenta[2], motor == QLatin1String("MySql") ? "MariaDB" : "SQLite");
        for (const auto& [motor, cuenta] : rehusados)
            std::printf("R6: %d refused starts on both scoreboards, %d records written, %d numbers used (%s)\n",
                        cuenta[0], cuenta[1], cuenta[2], motor == QLatin1String("MySql") ? "MariaDB" : "SQLite");
    }
};

QTEST_MAIN(PruebaDosMarcadores)
#include "tst_dos_marcadores.moc"
