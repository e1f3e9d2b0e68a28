#pragma once

#include "apoyo/BaseDePrueba.h"
#include "apoyo/TablasMarcador.h"
#include "apoyo/TextosEspanol.h"
#include "common/ErrorBase.h"
#include "schema/Creacion.h"
#include "schema/TablasCombate.h"
#include "schema/TablasEstacion.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtCore/QProcess>
#include <QtCore/QRandomGenerator>
#include <QtCore/QThread>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <functional>

namespace zeplar::pruebas {

// The two scoreboards as the child runs them: the journal rows their judges'
// phones send, and what a tie is answered.
struct Marcador {
    QString nombre; // "lucha" or "formas"
    qint16 tipo; // movcom.comtco
    int rondas;
    QString operacion; // the phones' row
    double puntos; // each row's points
    double inicial; // a judge's score before any row
    QString respuestaEmpate; // a tie at the end is ended with this answer (si / no)
    QStringList jueces;

    static Marcador Lucha()
    {
        return {QStringLiteral("lucha"), 2, 2, QStringLiteral("sumar"), 1, 0, QStringLiteral("si"),
                {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}};
    }
    static Marcador Formas()
    {
        return {QStringLiteral("formas"), 1, 1, QStringLiteral("nivel1"), -0.1, 10, QStringLiteral("no"),
                {QStringLiteral("J1"), QStringLiteral("J2"), QStringLiteral("J3")}};
    }
};

// The tables and the area the scoreboard reads, as a station finds them.
inline void PrepararMarcador(BaseDatos& base, const Marcador& m)
{
    TextosEspanol textos;
    Sesion sesion;
    sesion.UsuarioActual = 1;
    PrepararTablasLucha(base, textos, sesion);
    Creacion creacion(base, textos, sesion);
    for (auto creador : {CrearTablaMaefrm, CrearTablaMaegrd, CrearTablaMovdll, CrearTablaMaetdc})
        creador(creacion);
    const QString area =
        m.nombre == QLatin1String("lucha")
            ? QStringLiteral("arenj1 = 'A', arenj2 = 'B', arenj3 = 'C', areju1 = '1', areju2 = '2', areju3 = '3', "
                             "arekjl = 3, arernd = 2, arerde = 0, aremin = 1, areseg = 0, aremind = 0, "
                             "aresegd = 30, arefpo = 0, areffa = 0")
            : QStringLiteral("areju1 = 'J1', areju2 = 'J2', areju3 = 'J3', areju4 = 'J4', areju5 = 'J5', "
                             "arepre = 'P', arenpr = 'Presidente', arearb = 'A', arenar = 'Arbitro', arekjf = 3, "
                             "areini = 0, arefin = 10, aresdf = 1, areffd = 0, arernd = 1, aredi1 = 0.1, "
                             "aredi2 = 0.3, aredi3 = 0.5, aresdp = 0, aresor = 0, arelpp = 0");
    base.Ejecutar(QStringLiteral("update maeare set ") + area + QStringLiteral(" where arenum = 1"));
}

// The judges' phones of area 1 on a connection of their own: 8 rows a second
// while they are on. A row counts once the database has it; a refused one is
// tried again at the next turn, after the connection is opened again.
class Telefonos {
public:
    Telefonos(const DatosConexion& datos, const Marcador& m, QRandomGenerator& azar)
        : base_(mensajero_), m_(m), azar_(azar)
    {
        base_.Conectar(datos);
        reloj_.start();
    }

    bool activos = false;

    // Sends the row that is due, if any.
    void Paso()
    {
        if (!activos || reloj_.elapsed() < proximo_)
            return;
        proximo_ = reloj_.elapsed() + 125;
        if (!pendiente_)
            pendiente_ = Fila{m_.jueces.at(int(azar_.bounded(m_.jueces.size()))), qint16(azar_.bounded(1, 3))};
        Enviar();
    }
    // Every judge ends level: rows for the side behind (the phones stay as they were).
    void Empatar()
    {
        for (const QString& juez : m_.jueces) {
            const int diferencia = filas_.value({juez, 1}) - filas_.value({juez, 2});
            for (int k = 0; k < std::abs(diferencia); ++k) {
                pendiente_ = Fila{juez, qint16(diferencia > 0 ? 2 : 1)};
                while (pendiente_)
                    Enviar();
            }
        }
    }
    // Red ahead for the first two judges: the bout ends with a winner, no question.
    void Decidir()
    {
        for (const QString& juez : m_.jueces.mid(0, 2)) {
            const int diferencia = filas_.value({juez, 1}) - filas_.value({juez, 2});
            const qint16 delante = m_.puntos > 0 ? 1 : 2;
            for (int k = 0; k <= std::abs(diferencia); ++k) {
                pendiente_ = Fila{juez, delante};
                while (pendiente_)
                    Enviar();
            }
        }
    }
    // The rows that went in, of a judge and side.
    int Filas(const QString& juez, qint16 color) const { return filas_.value({juez, color}); }
    int Total() const
    {
        int total = 0;
        for (int n : filas_)
            total += n;
        return total;
    }
    int rehusadas = 0;

private:
    struct Fila {
        QString juez;
        qint16 color;
    };
    void Enviar()
    {
        try {
            FilaTelefono(base_, m_.operacion, pendiente_->juez, pendiente_->color, m_.puntos);
            ++filas_[{pendiente_->juez, pendiente_->color}];
            pendiente_.reset();
        } catch (const ErrorBase&) {
            ++rehusadas;
            base_.Reabrir();
            QThread::msleep(50);
        }
    }

    MensajeroDePrueba mensajero_;
    BaseDatos base_;
    const Marcador& m_;
    QRandomGenerator& azar_;
    QElapsedTimer reloj_;
    qint64 proximo_ = 0;
    std::optional<Fila> pendiente_;
    QHash<QPair<QString, qint16>, int> filas_;
};

// The child station: started, told what to press, read, killed.
class Hijo {
public:
    Hijo(const Marcador& m, const DatosConexion& datos, Telefonos& telefonos)
        : m_(m), datos_(datos), telefonos_(telefonos)
    {
    }
    ~Hijo() { Matar(); }

    bool Lanzar()
    {
        proceso_ = std::make_unique<QProcess>();
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("ZEPLAR_HIJO_CLAVE"), datos_.clave);
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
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
    std::unique_ptr<QProcess> proceso_;
    QStringList lineas_;
    qsizetype leidas_ = 0;
    QStringList historia_;
};

// The bout's record against the fold of every row the phones wrote: the
// judges' figures (rows missing or counted twice) and the votes.
struct Comparacion {
    QString marca;
    int diferencia = 0; // rows the record's figures differ by
    bool votos = false; // the record's votes are the fold's
    QString detalle;
};

inline Comparacion Comparar(BaseDatos& base, const Marcador& m, const Telefonos& telefonos, qint32 numero)
{
    Comparacion c;
    const QStringList fila = FilasUnidas(
        base, QStringLiteral("select comrec, compr1, compa1, compr2, compa2, compr3, compa3, comtfr, comtfa from "
                             "movcom where comnco = ? and comare = 1 and comtco = ?"),
        {numero, m.tipo});
    if (fila.size() != 1) {
        c.detalle = QStringLiteral("%1 records").arg(fila.size());
        c.diferencia = telefonos.Total();
        return c;
    }
    const QStringList v = fila.first().split(QLatin1Char('|'));
    c.marca = v.at(0);
    int rojo = 0, azul = 0;
    for (int j = 0; j < 3; ++j) {
        const int esperadoR = telefonos.Filas(m.jueces.at(j), 1), esperadoA = telefonos.Filas(m.jueces.at(j), 2);
        const auto filas = [&m](const QString& valor) {
            return int(std::lround((valor.toDouble() - m.inicial) / m.puntos));
        };
        const int grabadoR = filas(v.at(1 + 2 * j)), grabadoA = filas(v.at(2 + 2 * j));
        c.diferencia += std::abs(grabadoR - esperadoR) + std::abs(grabadoA - esperadoA);
        // A judge votes for the side the rows favour (deductions favour the other side).
        const int favor = (esperadoR - esperadoA) * (m.puntos > 0 ? 1 : -1);
        rojo += favor > 0;
        azul += favor < 0;
        c.detalle += QStringLiteral(" judge %1: %2-%3 of %4-%5").arg(j + 1).arg(grabadoR).arg(grabadoA).arg(esperadoR).arg(esperadoA);
    }
    c.votos = v.at(7).toInt() == rojo && v.at(8).toInt() == azul;
    c.detalle += QStringLiteral(", mark %1, votes %2-%3 of %4-%5").arg(c.marca, v.at(7), v.at(8)).arg(rojo).arg(azul);
    return c;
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
