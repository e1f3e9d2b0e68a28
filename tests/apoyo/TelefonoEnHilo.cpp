/*
 * Runs a judge's phone on a worker thread that owns its own database connection and inserts one
 * journal row per request. The caller and the worker share one state, guarded by cerrojo_ and
 * signalled on aviso_: Abriendo until the connection is tried, Libre when idle, Enviando while an
 * insert is requested, Hecho once it ended, Cerrando on destruction. Enviar hands the area and
 * judge over, then polls until the row is in or its insert is seen waiting for a lock. The lock
 * shows up through SQLite's busy handler or, on a server, through a second connection reading
 * InnoDB's transaction table. Entregada then waits for that insert to end.
 */
#include "apoyo/TelefonoEnHilo.h"

#include "apoyo/BaseDePrueba.h"

#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <sqlite3.h>

#include <chrono>

namespace zeplar::pruebas {

namespace {

// Far longer than a row takes to go in, or to meet a lock, on a loaded machine.
constexpr std::chrono::seconds kPlazo{30};

} // namespace

// hilo_ is declared last, so the thread starts only after datos_ and nombre_ exist; the random
// name keeps each phone's connection apart in Qt's per-name connection registry.
TelefonoEnHilo::TelefonoEnHilo(const DatosConexion& datos)
    : datos_(datos), nombre_(QStringLiteral("telefono-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      hilo_([this] { Trabajar(); })
{
}

TelefonoEnHilo::~TelefonoEnHilo()
{
    {
        const std::lock_guard<std::mutex> bloqueo(cerrojo_);
        // Cerrando wakes the worker from either of its waits and makes it leave its loop, so that
        // it closes and removes its own connection on its own thread before join returns.
        estado_ = Estado::Cerrando;
    }
    aviso_.notify_all();
    hilo_.join();
    // The watcher connection is opened by EsperaEnServidor on the caller's thread, so it is closed
    // and removed here rather than by the worker.
    const QString mira = nombre_ + QStringLiteral("-mira");
    if (QSqlDatabase::contains(mira)) {
        QSqlDatabase::database(mira, false).close();
        QSqlDatabase::removeDatabase(mira);
    }
}

bool TelefonoEnHilo::Abierto()
{
    std::unique_lock<std::mutex> bloqueo(cerrojo_);
    // Blocks until the worker has tried to open; abierto_ does not change after that.
    aviso_.wait(bloqueo, [this] { return estado_ != Estado::Abriendo; });
    return abierto_;
}

QString TelefonoEnHilo::Fallo()
{
    const std::lock_guard<std::mutex> bloqueo(cerrojo_);
    return fallo_;
}

TelefonoEnHilo::Envio TelefonoEnHilo::Enviar(qint16 area, const QString& juez)
{
    if (!Abierto())
        return Envio::SinRespuesta;
    {
        std::unique_lock<std::mutex> bloqueo(cerrojo_);
        // Waits for any earlier insert to end, so a second send never overwrites area_ and juez_
        // while the worker still reads them.
        aviso_.wait(bloqueo, [this] { return estado_ == Estado::Libre || estado_ == Estado::Hecho; });
        estado_ = Estado::Enviando;
        area_ = area;
        juez_ = juez;
        // Cleared so that a key, error or lock flag left by the previous row is not read as this
        // one's.
        clave_ = 0;
        fallo_.clear();
        bloqueado_ = false;
    }
    aviso_.notify_all();
    const auto hasta = std::chrono::steady_clock::now() + kPlazo;
    // Polls every millisecond for up to 30 seconds: Hecho with a positive key gives Dentro, a lock
    // seen either way gives EnEspera and leaves the insert running for Entregada to collect.
    while (std::chrono::steady_clock::now() < hasta) {
        {
            const std::lock_guard<std::mutex> bloqueo(cerrojo_);
            if (estado_ == Estado::Hecho)
                return clave_ > 0 ? Envio::Dentro : Envio::SinRespuesta;
        }
        if (bloqueado_ || EsperaEnServidor())
            return Envio::EnEspera;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return Envio::SinRespuesta;
}

qint32 TelefonoEnHilo::Entregada()
{
    std::unique_lock<std::mutex> bloqueo(cerrojo_);
    // Twice the send's deadline, so an insert that spends its whole busy budget after Enviar
    // returned still has time to end; on timeout the key is 0 and Fallo says why.
    if (!aviso_.wait_for(bloqueo, kPlazo * 2, [this] { return estado_ != Estado::Enviando; })) {
        fallo_ = QStringLiteral("the phone's insert never ended");
        return 0;
    }
    return clave_;
}

bool TelefonoEnHilo::EsperaEnServidor()
{
    qint64 sesion;
    {
        const std::lock_guard<std::mutex> bloqueo(cerrojo_);
        sesion = sesion_;
    }
    // Zero means the embedded file, whose locks are reported through bloqueado_ instead.
    if (sesion == 0)
        return false;
    const QString nombre = nombre_ + QStringLiteral("-mira");
    QSqlDatabase mira = QSqlDatabase::contains(nombre)
                            ? QSqlDatabase::database(nombre, false)
                            : ConexionAlServidor(nombre, datos_, QStringLiteral("information_schema"));
    if (!mira.isOpen() && !mira.open())
        return false;
    QSqlQuery espera(mira);
    espera.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.INNODB_TRX "
                                  "WHERE trx_mysql_thread_id = ? AND trx_state = 'LOCK WAIT'"));
    espera.addBindValue(sesion);
    // Counts the phone session's InnoDB transactions in LOCK WAIT; a failed query counts as not
    // waiting.
    return espera.exec() && espera.next() && espera.value(0).toInt() > 0;
}

int TelefonoEnHilo::AlEncontrarBloqueo(void* telefono, int veces)
{
    static_cast<TelefonoEnHilo*>(telefono)->bloqueado_ = true;
    // SQLite passes how many times it already called for this lock; with about 1 ms slept per
    // retry, call 29999 still retries, while call 30000 returns 0 and the insert fails as busy
    // near the 30-second deadline.
    if (std::chrono::milliseconds(veces) >= kPlazo)
        return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 1;
}

void TelefonoEnHilo::Trabajar()
{
    {
        // An empty server name selects an embedded SQLite file named by baseDeDatos.
        const bool servidor = !datos_.servidor.isEmpty();
        QSqlDatabase db = servidor ? ConexionAlServidor(nombre_, datos_, datos_.baseDeDatos)
                                   : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre_);
        if (!servidor)
            db.setDatabaseName(datos_.baseDeDatos);
        bool abierto = db.open();
        QString fallo = abierto ? QString() : db.lastError().text();
        qint64 sesion = 0;
        if (abierto && servidor) {
            QSqlQuery propia(db);
            // The session id lets EsperaEnServidor find this connection's transaction from another
            // connection.
            abierto = propia.exec(QStringLiteral("SELECT CONNECTION_ID()")) && propia.next();
            if (abierto)
                sesion = propia.value(0).toLongLong();
            else
                fallo = propia.lastError().text();
        } else if (abierto) {
            // The file's lock is met in SQLite's busy wait, which tells it.
            const QVariant manejador = db.driver()->handle();
            // The driver's handle holds the sqlite3 pointer, needed to install the busy handler
            // with this object as its argument.
            sqlite3* conexion = *static_cast<sqlite3* const*>(manejador.constData());
            sqlite3_busy_handler(conexion, &TelefonoEnHilo::AlEncontrarBloqueo, this);
        }
        {
            const std::lock_guard<std::mutex> bloqueo(cerrojo_);
            abierto_ = abierto;
            fallo_ = fallo;
            sesion_ = sesion;
            // Libre is set even when opening failed; Enviar then learns it from Abierto and
            // returns SinRespuesta without waking the worker.
            estado_ = Estado::Libre;
        }
        aviso_.notify_all();
        for (;;) {
            qint16 area;
            QString juez;
            {
                std::unique_lock<std::mutex> bloqueo(cerrojo_);
                aviso_.wait(bloqueo, [this] { return estado_ == Estado::Enviando || estado_ == Estado::Cerrando; });
                if (estado_ == Estado::Cerrando)
                    break;
                area = area_;
                juez = juez_;
            }
            QSqlQuery fila(db);
            // Every row is red, round 1, one point; the comma expression binds judge then area in
            // placeholder order before exec runs.
            const bool hecho =
                fila.prepare(QStringLiteral("insert into fallos (operacion, juez, area, round, color, puntos) "
                                            "values ('sumar', ?, ?, 1, 1, 1)")) &&
                (fila.addBindValue(juez), fila.addBindValue(area), fila.exec());
            {
                const std::lock_guard<std::mutex> bloqueo(cerrojo_);
                clave_ = hecho ? fila.lastInsertId().toInt() : 0;
                fallo_ = hecho ? QString() : fila.lastError().text();
                // Cerrando is kept so that the destructor's request is not lost and the loop still
                // ends.
                if (estado_ != Estado::Cerrando)
                    estado_ = Estado::Hecho;
            }
            aviso_.notify_all();
        }
        db.close();
    }
    // db has gone out of scope first, so Qt removes the connection with no copy of it still alive.
    QSqlDatabase::removeDatabase(nombre_);
}

} // namespace zeplar::pruebas
