#include "common/SesionSonda.h"

#include "common/ClienteMySql.h"

#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <sys/socket.h>

#include <utility>

namespace zeplar {

namespace {

// Short: the thread is free for the next question sooner, and a question
// outstanding past a statement's bound counts as no answer anyway. An opening
// under way when the session ends waits at most this long.
const QString kEsperas =
    QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=1;MYSQL_OPT_READ_TIMEOUT=1;MYSQL_OPT_WRITE_TIMEOUT=1");
// A session with no questions for this long is let go.
constexpr std::chrono::seconds kOcio{30};

} // namespace

SesionSonda::SesionSonda(Destino destino)
    : destino_(std::move(destino)),
      nombre_(QStringLiteral("sonda-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      hilo_([this] { Trabajar(); })
{
}

SesionSonda::~SesionSonda()
{
    {
        const std::lock_guard<std::mutex> bloqueo(cerrojo_);
        fin_ = true;
        // The socket is closed only after it is given back under this lock.
        if (socket_ >= 0)
            ::shutdown(socket_, SHUT_RDWR);
    }
    aviso_.notify_one();
    hilo_.join();
}

void SesionSonda::Preguntar()
{
    {
        const std::lock_guard<std::mutex> bloqueo(cerrojo_);
        pedida_ = true;
    }
    aviso_.notify_one();
}

bool SesionSonda::Respondio(Reloj::time_point desde) const
{
    const std::lock_guard<std::mutex> bloqueo(cerrojo_);
    return respondida_ >= desde && respondida_ != Reloj::time_point{};
}

bool SesionSonda::Contesto(Reloj::time_point desde) const
{
    const std::lock_guard<std::mutex> bloqueo(cerrojo_);
    return contestada_ >= desde && contestada_ != Reloj::time_point{};
}

bool SesionSonda::Fallo(Reloj::time_point desde) const
{
    const std::lock_guard<std::mutex> bloqueo(cerrojo_);
    return fallida_ >= desde && fallida_ != Reloj::time_point{};
}

SesionSonda::Vuelta SesionSonda::UltimaVuelta() const
{
    const std::lock_guard<std::mutex> bloqueo(cerrojo_);
    return vuelta_;
}

QList<SesionServidor> SesionSonda::TomarPerdidas()
{
    const std::lock_guard<std::mutex> bloqueo(cerrojo_);
    return std::exchange(perdidas_, {});
}

void SesionSonda::Trabajar()
{
    std::unique_lock<std::mutex> bloqueo(cerrojo_);
    while (!fin_) {
        if (!pedida_) {
            if (!aviso_.wait_for(bloqueo, kOcio, [this] { return pedida_ || fin_; })) {
                bloqueo.unlock();
                Soltar();
                bloqueo.lock();
            }
            continue;
        }
        pedida_ = false;
        const Reloj::time_point pregunta = Reloj::now();
        bloqueo.unlock();
        bool abierta = false;
        const bool responde = Responde(abierta);
        const Reloj::time_point respuesta = Reloj::now();
        bloqueo.lock();
        if (responde) {
            respondida_ = pregunta;
            contestada_ = respuesta;
        } else {
            fallida_ = pregunta;
        }
        // An opening takes several round trips: only a question on an open
        // session measures one.
        if (responde && abierta)
            vuelta_ = {pregunta, std::chrono::duration_cast<std::chrono::microseconds>(respuesta - pregunta)};
        if (responde && !abierta) {
            // Just opened: what the server calls it, read once the answer is told.
            bloqueo.unlock();
            const SesionServidor propia = Identificar();
            bloqueo.lock();
            propia_ = propia;
            // Asked again on the open session: that answer measures the link.
            pedida_ = true;
        }
    }
    bloqueo.unlock();
    Soltar();
}

bool SesionSonda::Responde(bool& abierta)
{
    QSqlDatabase db = QSqlDatabase::contains(nombre_) ? QSqlDatabase::database(nombre_, false)
                                                       : QSqlDatabase::addDatabase(destino_.controlador, nombre_);
    abierta = db.isOpen();
    if (!abierta) {
        db.setHostName(destino_.anfitrion);
        db.setPort(destino_.puerto);
        db.setUserName(destino_.usuario);
        db.setPassword(destino_.clave);
        db.setConnectOptions(kEsperas);
        if (!db.open())
            return false;
    }
    {
        const std::lock_guard<std::mutex> bloqueo(cerrojo_);
        if (fin_)
            return false;
        socket_ = SocketCliente(db);
    }
    QSqlQuery consulta(db);
    const bool respondio = consulta.exec(QStringLiteral("SELECT 1"));
    {
        const std::lock_guard<std::mutex> bloqueo(cerrojo_);
        socket_ = -1;
        // Closed at this end only: on the server it stays while the network
        // that lost the answer drops what closes it.
        if (!respondio && propia_.numero != 0)
            perdidas_.append(std::exchange(propia_, {}));
    }
    if (respondio)
        return true;
    db.close();
    return false;
}

SesionServidor SesionSonda::Identificar()
{
    if (!destino_.dialecto)
        return {};
    const QSqlDatabase db = QSqlDatabase::database(nombre_, false);
    {
        const std::lock_guard<std::mutex> bloqueo(cerrojo_);
        if (fin_)
            return {};
        socket_ = SocketCliente(db);
    }
    const SesionServidor propia = destino_.dialecto->SesionDe(db);
    const std::lock_guard<std::mutex> bloqueo(cerrojo_);
    socket_ = -1;
    return propia;
}

void SesionSonda::Soltar()
{
    {
        const std::lock_guard<std::mutex> bloqueo(cerrojo_);
        propia_ = {};
    }
    if (!QSqlDatabase::contains(nombre_))
        return;
    QSqlDatabase::database(nombre_, false).close();
    QSqlDatabase::removeDatabase(nombre_);
}

} // namespace zeplar
