#include "common/SesionSonda.h"

#include <QtCore/QUuid>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

namespace zeplar {

namespace {

// Short: the thread is free for the next question sooner, and a question
// outstanding past a statement's bound counts as no answer anyway.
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
        const bool responde = Responde();
        bloqueo.lock();
        if (responde)
            respondida_ = pregunta;
    }
    bloqueo.unlock();
    Soltar();
}

bool SesionSonda::Responde()
{
    QSqlDatabase db = QSqlDatabase::contains(nombre_) ? QSqlDatabase::database(nombre_, false)
                                                       : QSqlDatabase::addDatabase(destino_.controlador, nombre_);
    if (!db.isOpen()) {
        db.setHostName(destino_.anfitrion);
        db.setPort(destino_.puerto);
        db.setUserName(destino_.usuario);
        db.setPassword(destino_.clave);
        db.setConnectOptions(kEsperas);
        if (!db.open())
            return false;
    }
    QSqlQuery consulta(db);
    if (consulta.exec(QStringLiteral("SELECT 1")))
        return true;
    db.close();
    return false;
}

void SesionSonda::Soltar()
{
    if (!QSqlDatabase::contains(nombre_))
        return;
    QSqlDatabase::database(nombre_, false).close();
    QSqlDatabase::removeDatabase(nombre_);
}

} // namespace zeplar
