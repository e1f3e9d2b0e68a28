#pragma once

#include "apoyo/BaseDePrueba.h"
#include "apoyo/TablasMarcador.h"
#include "apoyo/TextosEspanol.h"
#include "common/ErrorBase.h"
#include "common/Transaccion.h"
#include "schema/Creacion.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasCombate.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasReserva.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QMap>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QThread>
#include <QtTest/QTest>

#include <csignal>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace zeplar::pruebas {

// The two scoreboards as the child runs them: the journal rows their judges'
// phones send (a station's left press on a judge's figure writes the same
// row), and what a tie is answered.
struct Marcador {
    QString nombre; // "lucha" or "formas"
    qint16 tipo; // movcom.comtco
    int rondas;
    QString operacion; // the phones' row
    double puntos; // each row's points
    double inicial; // a judge's score before any row
    QString respuestaEmpate; // a tie at the end is ended with this answer (si / no)
    QStringList jueces;
    QString llaves; // the bracket rows' type (movdll.dlltco)
    // Each round's start empties the journal and the record keeps each round's
    // figures (forms); else the journal and the figures run over all rounds.
    bool porRonda;

    static Marcador Lucha()
    {
        return {QStringLiteral("lucha"), 2, 2, QStringLiteral("sumar"), 1, 0, QStringLiteral("si"),
                {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, QStringLiteral("C"), false};
    }
    static Marcador Formas()
    {
        return {QStringLiteral("formas"), 1, 2, QStringLiteral("nivel1"), -0.1, 10, QStringLiteral("no"),
                {QStringLiteral("J1"), QStringLiteral("J2"), QStringLiteral("J3")}, QStringLiteral("F"), true};
    }
};

// The tables and the area the scoreboard reads, as a station finds them, with
// what its bracket boards read.
inline void PrepararMarcador(BaseDatos& base, const Marcador& m)
{
    TextosEspanol textos;
    Sesion sesion;
    sesion.UsuarioActual = 1;
    PrepararTablasLucha(base, textos, sesion);
    Creacion creacion(base, textos, sesion);
    sesion.ImportandoMiembros = true;
    for (auto creador : {CrearTablaMaefrm, CrearTablaMaegrd, CrearTablaMovdll, CrearTablaMaetdc, CrearTablaMovtor,
                         CrearTablaMiembros, CrearTablaMaeesc, CrearTablaMaecdf})
        creador(creacion);
    const QString area =
        m.nombre == QLatin1String("lucha")
            ? QStringLiteral("arenj1 = 'A', arenj2 = 'B', arenj3 = 'C', areju1 = '1', areju2 = '2', areju3 = '3', "
                             "arekjl = 3, arernd = 2, arerde = 0, aremin = 1, areseg = 0, aremind = 0, "
                             "aresegd = 30, arefpo = 0, areffa = 0")
            : QStringLiteral("areju1 = 'J1', areju2 = 'J2', areju3 = 'J3', areju4 = 'J4', areju5 = 'J5', "
                             "arepre = 'P', arenpr = 'Presidente', arearb = 'A', arenar = 'Arbitro', arekjf = 3, "
                             "areini = 0, arefin = 10, aresdf = 1, areffd = 0, arernd = 2, aredi1 = 0.1, "
                             "aredi2 = 0.3, aredi3 = 0.5, aresdp = 0, aresor = 0, arelpp = 0");
    base.Ejecutar(QStringLiteral("update maeare set ") + area + QStringLiteral(" where arenum = 1"));
}

// The same for a bout of one round.
inline Marcador PrepararUnRound(BaseDatos& base, Marcador m)
{
    m.rondas = 1;
    PrepararMarcador(base, m);
    base.Ejecutar(QStringLiteral("update maeare set arernd = 1 where arenum = 1"));
    return m;
}

// A bracket of eight competitors in its quarter-final column (stage 3), as
// the bracket engine places them.
inline void PrepararLlave(BaseDatos& base, const Marcador& m, qint16 llave)
{
    for (int k = 1; k <= 8; ++k)
        base.Ejecutar(QStringLiteral("insert into movdll (dlltco, dllnum, dllins, dllgrp, dllord, dllsoc, dllnom, "
                                     "dlltip, dlltpa) values (?, ?, 3, 1, ?, ?, ?, 1, 'A')"),
                      {m.llaves, llave, k, k, QStringLiteral("COMPETIDOR %1-%2").arg(llave).arg(k)});
}

// The judges' phones of area 1: two phones on connections of their own, each
// sending the row that is due when it is free, 8 rows a second between them
// while they are on. On a server a phone may hold its row's transaction open
// for up to 3 s while the other goes on, so rows commit out of key order (the
// embedded file's writers take turns, so there they never do). A row counts
// once it is committed, under the round it was sent in; a refused one is
// tried again at the next turn, after the connection is opened again.
class Telefonos {
public:
    // retener: rows may be held open (never while the server is stopped under
    // them: a commit whose answer is lost would leave the row's fate unknown).
    Telefonos(const DatosConexion& datos, const Marcador& m, QRandomGenerator& azar, bool retener = false)
        : m_(m), azar_(azar), retener_(retener && datos.motor == QLatin1String("MySql"))
    {
        for (auto& telefono : telefonos_) {
            telefono = std::make_unique<Telefono>();
            telefono->base.Conectar(datos);
        }
        reloj_.start();
    }

    bool activos = false;
    qint16 ronda = 1; // the round the rows are sent in

    // Commits the held rows that are due and sends the row that is due, if any.
    void Paso()
    {
        const qint64 ahora = reloj_.elapsed();
        for (auto& telefono : telefonos_)
            if (telefono->abierta && ahora >= telefono->confirmar)
                Confirmar(*telefono);
        if (!activos || ahora < proximo_)
            return;
        Telefono* libre = nullptr;
        for (int k = 0; k < int(telefonos_.size()) && !libre; ++k) {
            Telefono& telefono = *telefonos_[(turno_ + k) % telefonos_.size()];
            if (!telefono.abierta)
                libre = &telefono;
        }
        if (!libre)
            return;
        proximo_ = ahora + 125;
        ++turno_;
        if (!pendiente_)
            pendiente_ = Fila{m_.jueces.at(int(azar_.bounded(m_.jueces.size()))), qint16(azar_.bounded(1, 3)), ronda};
        Enviar(*libre, retener_ && azar_.bounded(6) == 0 ? int(azar_.bounded(500, 3000)) : 0);
    }
    // The phones stop: nothing more is sent and every held row is committed.
    void Detener()
    {
        activos = false;
        for (auto& telefono : telefonos_)
            while (telefono->abierta)
                Confirmar(*telefono);
        while (pendiente_)
            Enviar(*telefonos_[0], 0);
    }
    // Every judge ends level: rows for the side behind (the phones stay as they were).
    void Empatar()
    {
        for (const QString& juez : m_.jueces) {
            const int diferencia = Filas(juez, 1) - Filas(juez, 2);
            for (int k = 0; k < std::abs(diferencia); ++k)
                Mandar(juez, qint16(diferencia > 0 ? 2 : 1));
        }
    }
    // Red ahead for the first two judges: the bout ends with a winner, no question.
    void Decidir()
    {
        for (const QString& juez : m_.jueces.mid(0, 2)) {
            const int diferencia = Filas(juez, 1) - Filas(juez, 2);
            const qint16 delante = m_.puntos > 0 ? 1 : 2;
            for (int k = 0; k <= std::abs(diferencia); ++k)
                Mandar(juez, delante);
        }
    }
    // A row the station wrote (the same row a phone writes), in the round that runs.
    void Contar(const QString& juez, qint16 color) { ++filas_[{ronda, juez, color}]; }
    // The rows that went in, of a judge and side: in one round, or in all.
    int Filas(qint16 enRonda, const QString& juez, qint16 color) const { return filas_.value({enRonda, juez, color}); }
    int Filas(const QString& juez, qint16 color) const
    {
        int total = 0;
        for (auto it = filas_.cbegin(); it != filas_.cend(); ++it)
            if (std::get<1>(it.key()) == juez && std::get<2>(it.key()) == color)
                total += it.value();
        return total;
    }
    // Every row that went in; with a round, those of that round.
    int Total(qint16 enRonda = 0) const
    {
        int total = 0;
        for (auto it = filas_.cbegin(); it != filas_.cend(); ++it)
            if (enRonda == 0 || std::get<0>(it.key()) == enRonda)
                total += it.value();
        return total;
    }
    int rehusadas = 0;
    int demoradas = 0; // rows whose transaction was held open

private:
    struct Fila {
        QString juez;
        qint16 color;
        qint16 ronda;
    };
    struct Telefono {
        MensajeroDePrueba mensajero;
        BaseDatos base{mensajero};
        std::unique_ptr<Transaccion> abierta; // a row written, not yet committed
        Fila fila;
        qint64 confirmar = 0;
    };

    // One row now, sent until it goes in.
    void Mandar(const QString& juez, qint16 color)
    {
        pendiente_ = Fila{juez, color, ronda};
        while (pendiente_)
            Enviar(*telefonos_[0], 0);
    }
    // The pending row, committed at once or held for that long.
    void Enviar(Telefono& telefono, int retenida)
    {
        try {
            if (retenida > 0)
                telefono.abierta = std::make_unique<Transaccion>(telefono.base);
            FilaTelefono(telefono.base, m_.operacion, pendiente_->juez, pendiente_->color, m_.puntos);
            if (retenida > 0) {
                telefono.fila = *pendiente_;
                telefono.confirmar = reloj_.elapsed() + retenida;
            } else {
                ++filas_[{pendiente_->ronda, pendiente_->juez, pendiente_->color}];
            }
            pendiente_.reset();
        } catch (const ErrorBase&) {
            telefono.abierta.reset();
            ++rehusadas;
            telefono.base.Reabrir();
            QThread::msleep(50);
        }
    }
    void Confirmar(Telefono& telefono)
    {
        try {
            telefono.abierta->Confirmar();
            ++filas_[{telefono.fila.ronda, telefono.fila.juez, telefono.fila.color}];
            ++demoradas;
        } catch (const ErrorBase&) {
            // Not in: sent again.
            ++rehusadas;
            pendiente_ = telefono.fila;
        }
        telefono.abierta.reset();
    }

    const Marcador& m_;
    QRandomGenerator& azar_;
    const bool retener_;
    std::array<std::unique_ptr<Telefono>, 2> telefonos_;
    QElapsedTimer reloj_;
    qint64 proximo_ = 0;
    unsigned turno_ = 0;
    std::optional<Fila> pendiente_;
    QMap<std::tuple<qint16, QString, qint16>, int> filas_;
};

// The child station: started, told what to press, read, killed.
class Hijo {
public:
    Hijo(const Marcador& m, const DatosConexion& datos, Telefonos& telefonos)
        : m_(m), datos_(datos), telefonos_(telefonos)
    {
    }
    ~Hijo() { Matar(); }
    // The program folder it runs in (ZEPLAR_HOME), its own: a station of its
    // own identity. Unset, it shares the tests' folder.
    void UsarCarpeta(const QString& carpeta) { carpeta_ = carpeta; }

    bool Lanzar()
    {
        proceso_ = std::make_unique<QProcess>();
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("ZEPLAR_HIJO_CLAVE"), datos_.clave);
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (!carpeta_.isEmpty())
            entorno.insert(QStringLiteral("ZEPLAR_HOME"), carpeta_);
        proceso_->setProcessEnvironment(entorno);
        proceso_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proceso_->start(QCoreApplication::applicationDirPath() + QStringLiteral("/programa_hijo_marcador"),
                        {m_.nombre, datos_.motor, datos_.servidor, datos_.baseDeDatos, datos_.usuario});
        lineas_.clear();
        leidas_ = 0;
        return proceso_->waitForStarted() && !Esperar({QStringLiteral("LISTO")}).isEmpty();
    }
    void Enviar(const QString& orden)
    {
        historia_ << QStringLiteral("> ") + orden;
        proceso_->write(orden.toUtf8() + '\n');
        proceso_->waitForBytesWritten(1000);
    }
    void Matar()
    {
        if (!proceso_ || proceso_->state() == QProcess::NotRunning)
            return;
        proceso_->kill();
        proceso_->waitForFinished(10000);
        historia_ << QStringLiteral("killed");
    }
    // The station freezes (SIGSTOP), as one whose machine hangs, and goes on
    // (SIGCONT) where it stopped.
    void Congelar() { Senalar(SIGSTOP, QStringLiteral("frozen")); }
    void Despertar() { Senalar(SIGCONT, QStringLiteral("woken")); }
    // SIGTERM, as the system's shutdown sends it: true when it ended by
    // itself, cleanly.
    bool Senal()
    {
        proceso_->terminate();
        if (proceso_->waitForFinished(20000)) {
            historia_ << QStringLiteral("ended on SIGTERM: status %1, code %2")
                             .arg(proceso_->exitStatus())
                             .arg(proceso_->exitCode());
            return proceso_->exitStatus() == QProcess::NormalExit && proceso_->exitCode() == 0;
        }
        Matar();
        return false;
    }
    // Its input closed: it closes its window and ends.
    bool Terminar()
    {
        proceso_->closeWriteChannel();
        if (proceso_->waitForFinished(20000)) {
            historia_ << QStringLiteral("ended: status %1, code %2").arg(proceso_->exitStatus()).arg(proceso_->exitCode());
            return proceso_->exitStatus() == QProcess::NormalExit && proceso_->exitCode() == 0;
        }
        Matar();
        return false;
    }
    // The phones go on for this long, and what the child says is read.
    void Correr(int milisegundos)
    {
        QElapsedTimer reloj;
        reloj.start();
        while (reloj.elapsed() < milisegundos)
            Leer(int(qMin<qint64>(25, milisegundos - reloj.elapsed())));
    }
    // The next line that begins with one of the words (the phones going on
    // meanwhile); empty when none came in time or the child ended.
    QString Esperar(const QStringList& inicios, int milisegundos = 30000)
    {
        QElapsedTimer reloj;
        reloj.start();
        for (;;) {
            while (leidas_ < lineas_.size()) {
                const QString linea = lineas_.at(leidas_++);
                for (const QString& inicio : inicios)
                    if (linea.startsWith(inicio))
                        return linea;
            }
            if (reloj.elapsed() > milisegundos || proceso_->state() == QProcess::NotRunning) {
                historia_ << QStringLiteral("waited in vain for ") + inicios.join(QLatin1Char('|'));
                return {};
            }
            Leer(25);
        }
    }
    // A value of a state line ("start=1 ronda=2 control=7").
    static int Valor(const QString& linea, const QString& nombre)
    {
        for (const QString& parte : linea.split(QLatin1Char(' ')))
            if (parte.startsWith(nombre + QLatin1Char('=')))
                return parte.mid(nombre.size() + 1).toInt();
        return -1;
    }
    // The event loop's longest stall since the last ask, in milliseconds.
    int Parada()
    {
        Enviar(QStringLiteral("parada"));
        return Valor(Esperar({QStringLiteral("PARADA")}).replace(QLatin1Char(' '), QLatin1Char('=')),
                     QStringLiteral("PARADA"));
    }
    // Lines the child said so far that begin with the word.
    int Veces(const QString& inicio) const
    {
        return int(std::count_if(lineas_.cbegin(), lineas_.cend(),
                                 [&inicio](const QString& linea) { return linea.startsWith(inicio); }));
    }
    // What followed the word on each line said so far that begins with it.
    QStringList Lineas(const QString& inicio) const
    {
        QStringList restos;
        for (const QString& linea : lineas_)
            if (linea.startsWith(inicio))
                restos << linea.mid(inicio.size()).trimmed();
        return restos;
    }
    bool Vio(const QString& inicio) const
    {
        return std::any_of(lineas_.cbegin(), lineas_.cend(), [&](const QString& l) { return l.startsWith(inicio); });
    }
    // The last word on the lasting notice ("AVISO 1" shown, "AVISO 0" gone).
    QString UltimoAviso() const
    {
        for (auto it = lineas_.crbegin(); it != lineas_.crend(); ++it)
            if (it->startsWith(QLatin1String("AVISO")))
                return *it;
        return {};
    }
    void Anotar(const QString& nota) { historia_ << nota; }
    // What was said and sent, for a failure's message.
    QString Historia() const { return historia_.mid(qMax(0, historia_.size() - 40)).join(QLatin1Char('\n')); }

private:
    void Senalar(int senal, const QString& nota)
    {
        if (proceso_ && proceso_->state() != QProcess::NotRunning)
            ::kill(pid_t(proceso_->processId()), senal);
        historia_ << nota;
    }
    void Leer(int milisegundos)
    {
        telefonos_.Paso();
        if (proceso_->state() == QProcess::NotRunning || !proceso_->waitForReadyRead(qMax(1, milisegundos)))
            return;
        while (proceso_->canReadLine()) {
            const QString linea = QString::fromUtf8(proceso_->readLine()).trimmed();
            lineas_ << linea;
            historia_ << linea;
        }
    }

    const Marcador& m_;
    const DatosConexion& datos_;
    Telefonos& telefonos_;
    QString carpeta_;
    std::unique_ptr<QProcess> proceso_;
    QStringList lineas_;
    qsizetype leidas_ = 0;
    QStringList historia_;
};

// The bout's record against the fold of every row that went in: the judges'
// figures (rows missing or counted twice; each round's own where the record
// keeps them by round) and the votes, and the verdict the fold gives.
struct Comparacion {
    QString marca;
    int diferencia = 0; // rows the record's figures differ by
    bool votos = false; // the record's votes are the fold's
    qint16 ganador = 0; // the fold's verdict: 1 red, 2 blue, 0 none
    QString detalle;
};

inline Comparacion Comparar(BaseDatos& base, const Marcador& m, const Telefonos& telefonos, qint32 numero)
{
    Comparacion c;
    const QStringList fila = FilasUnidas(
        base, QStringLiteral("select comrec, comtfr, comtfa, compr1, compa1, compr2, compa2, compr3, compa3, "
                             "comsr1, comsa1, comsr2, comsa2, comsr3, comsa3 from movcom "
                             "where comnco = ? and comare = 1 and comtco = ?"),
        {numero, m.tipo});
    if (fila.size() != 1) {
        c.detalle = QStringLiteral("%1 records").arg(fila.size());
        c.diferencia = telefonos.Total();
        return c;
    }
    const QStringList v = fila.first().split(QLatin1Char('|'));
    c.marca = v.at(0);
    const auto filas = [&m](const QString& valor) { return int(std::lround((valor.toDouble() - m.inicial) / m.puntos)); };
    int rojo = 0, azul = 0;
    for (int j = 0; j < 3; ++j) {
        const QString& juez = m.jueces.at(j);
        for (qint16 ronda = 1; ronda <= (m.porRonda ? m.rondas : 1); ++ronda) {
            const int esperadoR = m.porRonda ? telefonos.Filas(ronda, juez, 1) : telefonos.Filas(juez, 1);
            const int esperadoA = m.porRonda ? telefonos.Filas(ronda, juez, 2) : telefonos.Filas(juez, 2);
            const int columna = 3 + 6 * (ronda - 1) + 2 * j;
            const int grabadoR = filas(v.at(columna)), grabadoA = filas(v.at(columna + 1));
            c.diferencia += std::abs(grabadoR - esperadoR) + std::abs(grabadoA - esperadoA);
            c.detalle += QStringLiteral(" judge %1 round %2: %3-%4 of %5-%6")
                             .arg(j + 1)
                             .arg(m.porRonda ? QString::number(ronda) : QStringLiteral("all"))
                             .arg(grabadoR)
                             .arg(grabadoA)
                             .arg(esperadoR)
                             .arg(esperadoA);
        }
        // A judge votes for the side the rows favour (deductions favour the other side).
        const int favor = (telefonos.Filas(juez, 1) - telefonos.Filas(juez, 2)) * (m.puntos > 0 ? 1 : -1);
        rojo += favor > 0;
        azul += favor < 0;
    }
    c.votos = v.at(1).toInt() == rojo && v.at(2).toInt() == azul;
    // More votes, and at least two, win.
    c.ganador = rojo > azul && rojo >= 2 ? 1 : azul > rojo && azul >= 2 ? 2 : 0;
    c.detalle += QStringLiteral(", mark %1, votes %2-%3 of %4-%5").arg(c.marca, v.at(1), v.at(2)).arg(rojo).arg(azul);
    return c;
}

// The bracket rows a decided bout leaves behind: after a bout of stages 1 to
// 4 the winner, and not the loser, stands in the next stage; after the final
// (5) or the third-place bout (6) the next stage holds the winner first and
// the loser second; after a tie nobody moved on. Empty when they are so.
inline QString ComprobarAvance(BaseDatos& base, const Marcador& m, qint16 llave, qint16 etapa, const QString& rojo,
                               const QString& azul, qint16 ganador)
{
    const bool podio = etapa == 5 || etapa == 6;
    const QStringList siguiente = FilasUnidas(
        base, QStringLiteral("select dllnom, %1 from movdll where dlltco = ? and dllnum = ? and dllgrp = 1 "
                             "and dllins = ? and (dllnom = ? or dllnom = ?) order by dllord")
                  .arg(podio ? QStringLiteral("dllord") : QStringLiteral("0")),
        {m.llaves, llave, etapa + 1, rojo, azul});
    const QString primero = ganador == 2 ? azul : rojo, segundo = ganador == 2 ? rojo : azul;
    QStringList esperado;
    if (ganador != 0 && podio)
        esperado << primero + QStringLiteral("|1") << segundo + QStringLiteral("|2");
    else if (ganador != 0)
        esperado << primero + QStringLiteral("|0");
    if (siguiente == esperado)
        return {};
    return QStringLiteral("stage %1 after the bout of stage %2 holds [%3], not [%4]")
        .arg(etapa + 1)
        .arg(etapa)
        .arg(siguiente.join(QStringLiteral(", ")), esperado.join(QStringLiteral(", ")));
}

// The key and mark of the bout's record.
inline std::pair<qint32, QString> RegistroDe(BaseDatos& base, const Marcador& m, qint32 numero)
{
    const QStringList fila = FilasUnidas(
        base, QStringLiteral("select comreg, comrec from movcom where comnco = ? and comare = 1 and comtco = ?"),
        {numero, m.tipo});
    if (fila.size() != 1)
        return {0, QString()};
    return {fila.first().section(QLatin1Char('|'), 0, 0).toInt(), fila.first().section(QLatin1Char('|'), 1)};
}

inline quint32 Semilla()
{
    return qEnvironmentVariableIsSet("ZEPLAR_SEMILLA") ? quint32(qEnvironmentVariableIntValue("ZEPLAR_SEMILLA"))
                                                       : QRandomGenerator::global()->generate();
}

} // namespace zeplar::pruebas
