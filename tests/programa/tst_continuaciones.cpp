// Stored bouts continued from the history on both scoreboards, the station's
// board made anew each time the program starts again (its queue taken up from
// the same file on the station's disk):
// - a continuation refused (a start check, the record's write, the journal's
//   rewrite; then the program's end): the journal stays the other bout's;
//   then the other interrupted bout of the area is continued, then this one:
//   each ends with its own figures;
// - inputs pressed while the database was away, kept on the disk through the
//   program's end, and another bout prepared before the interrupted one is
//   continued: they are kept for it, and it ends with them.

#include "apoyo/CorteDeBase.h"
#include "combat/apoyo_RondasLucha.h"
#include "forms/apoyo_MesaFormas.h"
#include "scoreboard/ActaMarcador.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QTest>

#include <array>
#include <cstdio>
#include <map>
#include <memory>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

constexpr int kJueces = 3;

qint32 RegistroDe(BaseDatos& base, qint32 numero)
{
    return PrimerValor(base, QStringLiteral("select comreg from movcom where comnco = ?"), {numero}).toInt();
}

// One station's board of either kind, made anew each time the program starts again.
class Puesto {
public:
    virtual ~Puesto() = default;
    // The program ends (as killed: nothing more is written).
    virtual void Apagar() = 0;
    // The program starts again: a new board on the same database and station
    // file, loaded as the window loads it.
    virtual void Volver() = 0;
    // A new bout whose judges each give one step to the colour, saved by a
    // beat; its number.
    virtual qint32 Cortar(qint16 color) = 0;
    // The station's press of judge juez's step for the colour.
    virtual void Pulsar(int juez, qint16 color) = 0;
    // The same step sent by the judge's phone (the program running or not).
    virtual void Telefono(int juez, qint16 color) = 0;
    // A bout number typed on the board.
    virtual void Numerar(qint32 numero) = 0;
    virtual void Latir() = 0;
    // Another bout prepared on the board (its new-bout button).
    virtual void Reiniciar() = 0;
    // The operator picks the stored bout in the history and continues it;
    // whether its round runs. What the start throws reaches the caller. A
    // board that holds a stored bout loaded (its history button continues
    // that one), or offers no history after a refused start, is closed and
    // opened again first.
    virtual bool Continuar(qint32 registro) = 0;
    // The running round ended: the one-round bout's verdict saved.
    virtual void Terminar() = 0;
    // The steps the bout's record gives judge juez for the colour.
    virtual int Pasos(qint32 numero, int juez, qint16 color) = 0;
    // The area's column naming judge 1's device, and its id.
    virtual QString IdJuez1() const = 0;
};

class PuestoLucha final : public Puesto {
public:
    explicit PuestoLucha(BaseDePrueba& prueba) : prueba_(prueba) { m_ = std::make_unique<MesaRondas>(prueba_); }

    void Apagar() override { m_.reset(); }
    void Volver() override
    {
        m_.reset();
        m_ = std::make_unique<MesaRondas>(prueba_, 1, false);
        m_->tablero.Cargar();
    }
    qint32 Cortar(qint16 color) override
    {
        Volver();
        m_->juego.PulsarBoton1();
        m_->Todos(color);
        m_->tablero.latido().Latir();
        return m_->e().Control;
    }
    void Pulsar(int juez, qint16 color) override { m_->Puntos(juez, color); }
    void Telefono(int juez, qint16 color) override
    {
        FilaTelefono(prueba_.base(), QStringLiteral("sumar"), QString::number(juez + 1), color, 1);
    }
    void Numerar(qint32 numero) override { m_->tablero.PonerControl(numero); }
    void Latir() override { m_->tablero.latido().Latir(); }
    void Reiniciar() override { m_->tablero.PulsarBoton4(); }
    bool Continuar(qint32 registro) override
    {
        if (m_->e().Boton7Estado != EstadoLucha::Recuperacion::Elegir)
            Volver();
        if (!m_->juego.RecuperarCombateLucha(registro))
            return false;
        m_->juego.ContinuarCombate();
        return m_->e().Start;
    }
    void Terminar() override { m_->juego.PulsarBoton1(); }
    int Pasos(qint32 numero, int juez, qint16 color) override
    {
        return m_->Columna(QStringLiteral("comp%1%2").arg(color == 1 ? QLatin1Char('r') : QLatin1Char('a')).arg(juez + 1),
                           numero)
            .toInt();
    }
    QString IdJuez1() const override { return QStringLiteral("1"); }

private:
    BaseDePrueba& prueba_;
    std::unique_ptr<MesaRondas> m_;
};

class PuestoFormas final : public Puesto {
public:
    explicit PuestoFormas(BaseDePrueba& prueba) : prueba_(prueba) { m_ = std::make_unique<MesaFormas>(prueba_); }

    void Apagar() override { m_.reset(); }
    void Volver() override
    {
        m_.reset();
        m_ = std::make_unique<MesaFormas>(prueba_, 1, false);
        m_->Cargar();
    }
    qint32 Cortar(qint16 color) override
    {
        Volver();
        m_->Iniciar();
        for (int juez = 0; juez < kJueces; ++juez)
            Pulsar(juez, color);
        m_->tablero.Latir();
        return m_->tablero.estado().Control;
    }
    void Pulsar(int juez, qint16 color) override
    {
        m_->tablero.InsertarFalloFormas(QStringLiteral("nivel1"), QStringLiteral("J%1").arg(juez + 1), 1, color, -0.5);
    }
    void Telefono(int juez, qint16 color) override
    {
        FilaTelefono(prueba_.base(), QStringLiteral("nivel1"), QStringLiteral("J%1").arg(juez + 1), color, -0.5);
    }
    void Numerar(qint32 numero) override { m_->tablero.PonerControl(numero); }
    void Latir() override { m_->tablero.Latir(); }
    void Reiniciar() override { m_->tablero.PulsarBoton2(); }
    bool Continuar(qint32 registro) override
    {
        if (m_->tablero.estado().Recuperable || !m_->tablero.estado().Boton6Habilitado)
            Volver();
        m_->ventanas.registro = registro;
        m_->tablero.PulsarBoton6();
        if (!m_->tablero.estado().Recuperable)
            return false;
        m_->tablero.PulsarBoton6();
        return m_->tablero.estado().RondaIniciada;
    }
    void Terminar() override { m_->tablero.PulsarBoton1(); }
    int Pasos(qint32 numero, int juez, qint16 color) override
    {
        // Each step takes half a point from the top score of 10.
        const double puntaje =
            PrimerValor(m_->base, QStringLiteral("select comp%1%2 from movcom where comnco = ?")
                                      .arg(color == 1 ? QLatin1Char('r') : QLatin1Char('a'))
                                      .arg(juez + 1),
                        {numero})
                .toDouble();
        return qRound((10 - puntaje) * 2);
    }
    QString IdJuez1() const override { return QStringLiteral("J1"); }

private:
    BaseDePrueba& prueba_;
    std::unique_ptr<MesaFormas> m_;
};

std::unique_ptr<Puesto> NuevoPuesto(BaseDePrueba& prueba, bool formas)
{
    if (formas)
        return std::make_unique<PuestoFormas>(prueba);
    return std::make_unique<PuestoLucha>(prueba);
}

// How the continuation is refused.
enum class Rehuso {
    Chequeo,       // a start check: judge 1 has no device id
    Acta,          // the database refuses the record's write at the start
    Diario,        // the database refuses the journal's rewrite
    DiarioTrasFin, // the same, and the program ends after it
};

// The statement that makes the table refuse the operation, on either engine.
QString Negar(BaseDatos& base, const QString& nombre, const QString& momento)
{
    if (base.datos().motor == QLatin1String("MySql"))
        return QStringLiteral("create trigger %1 %2 for each row signal sqlstate '45000' set message_text = 'refused'")
            .arg(nombre, momento);
    return QStringLiteral("create trigger %1 %2 begin select raise(abort, 'refused'); end").arg(nombre, momento);
}

QString Motor(const QString& motor)
{
    return motor == QLatin1String("MySql") ? QStringLiteral("MariaDB") : QStringLiteral("SQLite");
}

// What the bouts' records came to against what was pressed in them.
struct Balance {
    int perdidas = 0; // steps a bout's record lacks
    int ajenas = 0;   // steps a bout's record holds that were not its own
};

// Each judge's steps in the record against those expected, per colour.
void Comparar(Puesto& puesto, qint32 numero, const std::array<std::array<int, 2>, kJueces>& esperados, Balance& balance)
{
    for (int juez = 0; juez < kJueces; ++juez)
        for (qint16 color : {1, 2}) {
            const int hay = puesto.Pasos(numero, juez, color);
            const int debe = esperados[juez][color - 1];
            balance.perdidas += std::max(0, debe - hay);
            balance.ajenas += std::max(0, hay - debe);
        }
}

} // namespace

class PruebaContinuaciones : public QObject {
    Q_OBJECT

private slots:
    // Two bouts of the area interrupted, red's then blue's (blue's start took
    // the journal). Red's continuation is refused (a start check, the
    // record's or the journal's write refused, the program's end after such
    // a refusal): the journal stays blue's, nothing of it written for red.
    // Blue's continuation then ends with blue's figures, and red's with red's.
    void rehusada_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("formas");
        QTest::addColumn<int>("rehuso");
        const std::pair<Rehuso, const char*> rehusos[] = {
            {Rehuso::Chequeo, "a start check refuses"},
            {Rehuso::Acta, "the record's write refused"},
            {Rehuso::Diario, "the journal's rewrite refused"},
            {Rehuso::DiarioTrasFin, "the journal's rewrite refused, then the program's end"},
        };
        for (const char* motor : {"Access", "MySql"})
            for (const bool formas : {false, true})
                for (const auto& [rehuso, nombre] : rehusos)
                    QTest::addRow("%s, %s, %s", motor, formas ? "forms" : "sparring", nombre)
                        << QString::fromLatin1(motor) << formas << int(rehuso);
    }
    void rehusada()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, formas);
        QFETCH(int, rehuso);
        BaseDatos& base = prueba.base();
        const std::unique_ptr<Puesto> puesto = NuevoPuesto(prueba, formas);
        const qint32 rojo = puesto->Cortar(1);
        const qint32 azul = puesto->Cortar(2);
        const qint32 registroRojo = RegistroDe(base, rojo);
        const qint32 registroAzul = RegistroDe(base, azul);
        QCOMPARE(ActaMarcador(base).DiarioDe(1), registroAzul);
        puesto->Volver();

        switch (Rehuso(rehuso)) {
        case Rehuso::Chequeo:
            base.Ejecutar(QStringLiteral("update maeare set areju1 = '' where arenum = 1"));
            break;
        case Rehuso::Acta:
            base.Ejecutar(Negar(base, QStringLiteral("sin_acta"), QStringLiteral("before update on movcom")));
            break;
        case Rehuso::Diario:
        case Rehuso::DiarioTrasFin:
            base.Ejecutar(Negar(base, QStringLiteral("sin_diario"), QStringLiteral("before insert on fallos")));
            break;
        }
        bool empezado = true;
        try {
            empezado = puesto->Continuar(registroRojo);
        } catch (const ErrorBase&) {
            empezado = false;
        }
        QVERIFY(!empezado);
        QCOMPARE(ActaMarcador(base).DiarioDe(1), registroAzul);
        switch (Rehuso(rehuso)) {
        case Rehuso::Chequeo:
            base.Ejecutar(QStringLiteral("update maeare set areju1 = ? where arenum = 1"), {puesto->IdJuez1()});
            break;
        case Rehuso::Acta:
            base.Ejecutar(QStringLiteral("drop trigger sin_acta"));
            break;
        case Rehuso::Diario:
            base.Ejecutar(QStringLiteral("drop trigger sin_diario"));
            puesto->Latir();
            break;
        case Rehuso::DiarioTrasFin:
            puesto->Apagar();
            base.Ejecutar(QStringLiteral("drop trigger sin_diario"));
            puesto->Volver();
            puesto->Latir();
            break;
        }
        // Nothing of red's waited to be written for it afterwards.
        QCOMPARE(ActaMarcador(base).DiarioDe(1), registroAzul);
        QVERIFY(puesto->Continuar(registroAzul));
        puesto->Terminar();
        QVERIFY(puesto->Continuar(registroRojo));
        puesto->Terminar();
        for (const qint32 numero : {rojo, azul})
            QVERIFY2(PrimerValor(base, QStringLiteral("select comrec from movcom where comnco = ?"), {numero})
                         .toString()
                         .startsWith(QLatin1Char('F')),
                     "each bout ends");
        Balance balance;
        Comparar(*puesto, rojo, {{{1, 0}, {1, 0}, {1, 0}}}, balance);
        Comparar(*puesto, azul, {{{0, 1}, {0, 1}, {0, 1}}}, balance);
        Balance& total = balances_[Motor(motor)];
        ++rehusadas_[Motor(motor)];
        total.perdidas += balance.perdidas;
        total.ajenas += balance.ajenas;
        QCOMPARE(balance.perdidas, 0);
        QCOMPARE(balance.ajenas, 0);
    }

    // A bout's presses wait for the database, kept on the station's disk, when
    // the program ends. Started again, the operator prepares another bout
    // before continuing the interrupted one: no question, the journal stays
    // the interrupted bout's, and the presses are kept for it: it ends with
    // them.
    void guardadasTrasOtroCombate_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("formas");
        for (const char* motor : {"Access", "MySql"})
            for (const bool formas : {false, true})
                QTest::addRow("%s, %s", motor, formas ? "forms" : "sparring") << QString::fromLatin1(motor) << formas;
    }
    void guardadasTrasOtroCombate()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, formas);
        BaseDatos& base = prueba.base();
        const std::unique_ptr<Puesto> puesto = NuevoPuesto(prueba, formas);
        const qint32 numero = puesto->Cortar(1);
        {
            const CorteDeBase corte(base);
            puesto->Pulsar(1, 1);
            puesto->Pulsar(2, 1);
            puesto->Apagar();
        }
        puesto->Volver();
        puesto->Latir();
        const qsizetype preguntas = prueba.mensajero().mostrados.size();
        puesto->Reiniciar();
        QCOMPARE(prueba.mensajero().mostrados.size(), preguntas);
        QCOMPARE(Cuenta(base, QStringLiteral("area = 1")), qint64(kJueces));
        puesto->Latir();
        QCOMPARE(Cuenta(base, QStringLiteral("area = 1")), qint64(kJueces));

        QVERIFY(puesto->Continuar(RegistroDe(base, numero)));
        puesto->Terminar();
        Balance balance;
        Comparar(*puesto, numero, {{{1, 0}, {2, 0}, {2, 0}}}, balance);
        QCOMPARE(balance.perdidas, 0);
        QCOMPARE(balance.ajenas, 0);
    }

    // A number typed for a bout under way is its own from then on: the
    // board's numbering of the next bouts skips it (no new bout takes a
    // number stored on the area), and no new bout's first save writes over
    // that bout's record.
    void numeroTecleado_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("formas");
        for (const char* motor : {"Access", "MySql"})
            for (const bool formas : {false, true})
                QTest::addRow("%s, %s", motor, formas ? "forms" : "sparring") << QString::fromLatin1(motor) << formas;
    }
    void numeroTecleado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, formas);
        BaseDatos& base = prueba.base();
        const std::unique_ptr<Puesto> puesto = NuevoPuesto(prueba, formas);
        const qint32 primero = puesto->Cortar(1);
        const qint32 registro = RegistroDe(base, primero);
        // Two numbers ahead of the board's own numbering.
        const qint32 tecleado = primero + 2;
        puesto->Numerar(tecleado);
        QCOMPARE(PrimerValor(base, QStringLiteral("select comnco from movcom where comreg = ?"), {registro}).toInt(),
                 tecleado);
        const qint32 segundo = puesto->Cortar(2);
        const qint32 tercero = puesto->Cortar(2);
        QVERIFY(segundo != tecleado && tercero != tecleado && segundo != tercero);
        QCOMPARE(PrimerValor(base, QStringLiteral("select count(*) from movcom")).toInt(), 3);
        QCOMPARE(RegistroDe(base, tecleado), registro);
        Balance balance;
        Comparar(*puesto, tecleado, {{{1, 0}, {1, 0}, {1, 0}}}, balance);
        Comparar(*puesto, segundo, {{{0, 1}, {0, 1}, {0, 1}}}, balance);
        QCOMPARE(balance.perdidas, 0);
        QCOMPARE(balance.ajenas, 0);
    }

    // The program ends with a bout under way; the judges' phones send rows
    // after its record was last saved. Started again, whatever the operator
    // does first (the bout continued, another bout prepared, another bout
    // started), the bout continued ends with them: the journal is the bout's
    // as the database names it, not as a board remembers it.
    void filasTrasElFin_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("formas");
        QTest::addColumn<QString>("antes");
        for (const char* motor : {"Access", "MySql"})
            for (const bool formas : {false, true})
                for (const char* antes : {"nothing", "another bout prepared", "another bout started"})
                    QTest::addRow("%s, %s, %s", motor, formas ? "forms" : "sparring", antes)
                        << QString::fromLatin1(motor) << formas << QString::fromLatin1(antes);
    }
    void filasTrasElFin()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, formas);
        QFETCH(QString, antes);
        BaseDatos& base = prueba.base();
        const std::unique_ptr<Puesto> puesto = NuevoPuesto(prueba, formas);
        const qint32 numero = puesto->Cortar(1);
        puesto->Apagar();
        puesto->Telefono(1, 1);
        puesto->Telefono(2, 1);
        puesto->Volver();
        qint32 otro = 0;
        if (antes == QLatin1String("another bout prepared"))
            puesto->Reiniciar();
        else if (antes == QLatin1String("another bout started"))
            otro = puesto->Cortar(2);
        QVERIFY(puesto->Continuar(RegistroDe(base, numero)));
        puesto->Terminar();
        Balance balance;
        Comparar(*puesto, numero, {{{1, 0}, {2, 0}, {2, 0}}}, balance);
        if (otro > 0)
            Comparar(*puesto, otro, {{{0, 1}, {0, 1}, {0, 1}}}, balance);
        QCOMPARE(balance.perdidas, 0);
        QCOMPARE(balance.ajenas, 0);
    }

    // The journal of a sparring bout cut short, with a phone's row sent after
    // its last save: the forms scoreboard alone on the station cannot count
    // that bout, so its start there is refused, saying why, and nothing
    // changes; with the sparring scoreboard open too, the start goes on once
    // that bout's record has taken every row.
    void diarioDeOtraClase_data() { AgregarMotores(); }
    void diarioDeOtraClase()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        MesaFormas formas(prueba);
        qint32 numero = 0;
        {
            MesaRondas lucha(prueba, 1, false);
            lucha.tablero.Cargar();
            lucha.juego.PulsarBoton1();
            lucha.Todos(1);
            lucha.tablero.latido().Latir();
            numero = lucha.e().Control;
        }
        const qint32 registro = RegistroDe(base, numero);
        FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("2"), 1, 1);
        formas.Cargar();
        formas.tablero.PulsarBoton1();
        QVERIFY(!formas.tablero.estado().RondaIniciada);
        QVERIFY(!formas.mensajero.mostrados.isEmpty());
        // The box names the sparring scoreboard, which the operator on the forms one must open.
        const auto generico = [&formas](const char* clave) {
            return formas.textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave));
        };
        QCOMPARE(formas.mensajero.mostrados.last().texto,
                 ReemplazarMarcas(generico("DiarioDeCombateLucha") + QStringLiteral("?#") + generico("AbraMarcadorLucha"),
                                  {QStringLiteral("1"), QString::number(numero)}));
        QCOMPARE(Cuenta(base, QStringLiteral("area = 1")), qint64(kJueces + 1));
        QCOMPARE(ActaMarcador(base).DiarioDe(1), registro);

        MesaRondas lucha(prueba, 1, false);
        lucha.tablero.Cargar();
        lucha.tablero.Encender();
        const auto apagar = qScopeGuard([&lucha] { lucha.tablero.Apagar(); });
        formas.Iniciar();
        QCOMPARE(Cuenta(base, QStringLiteral("area = 1")), qint64(0));
        QCOMPARE(PrimerValor(base, QStringLiteral("select compr2 from movcom where comreg = ?"), {registro}).toInt(), 2);
        QVERIFY(PrimerValor(base, QStringLiteral("select comrec from movcom where comreg = ?"), {registro})
                    .toString()
                    .startsWith(QLatin1Char('P')));
    }

    void cleanupTestCase()
    {
        for (const auto& [motor, rehusadas] : rehusadas_) {
            const Balance& balance = balances_[motor];
            std::printf("R4 continuations: %d continuations refused, %d lost, %d given to another bout (%s)\n",
                        rehusadas, balance.perdidas, balance.ajenas, qPrintable(motor));
        }
        std::fflush(stdout);
    }

private:
    std::map<QString, int> rehusadas_;
    std::map<QString, Balance> balances_;
};

QTEST_MAIN(PruebaContinuaciones)
#include "tst_continuaciones.moc"
