/*
 * Opens the program's single named Qt connection on the engine the settings name, through a
 * Dialecto: a MySQL server, the embedded file (SQLite, called "Access") or SQL Server. It creates
 * the database when it is missing and tells the operator of each failure through the Mensajero.
 * Each connect routine calls Usar before NuevaConexion, and calls AjustarConexion once the
 * connection is open. Cerrar and Reabrir reset what lives only with the connection: prepared
 * statements, direct writes, locks, the server session and the bout marks, which PonerMarcas then
 * takes again. Every statement is sent inside a Sentencia, so while an EsperasAcotadas lives its
 * wait is bounded through CorteConsultas.
 */
#include "common/BaseDatos.h"

#include "common/CorteConsultas.h"
#include "common/DialectoAccess.h"
#include "common/DireccionServidor.h"
#include "common/EscriturasDirectas.h"
#include "common/IdentidadEstacion.h"
#include "common/ReaperturaBase.h"
#include "common/Red.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtSql/QSqlError>
#include <algorithm>
#include <utility>

namespace zeplar {

namespace {

// Gives each BaseDatos its own Qt connection name. fetchAndAddRelaxed returns the value before
// adding, so the first instance is "zeplar_0" and the next "zeplar_1".
QAtomicInt contadorConexiones;

const QString kSeccionAviso = QStringLiteral("Aviso");

// A connection error with the program's own code instead of the driver's. AbrirArchivo gives the
// path as its text, and Ejecutar gives an empty code.
QSqlError ErrorPropio(const QString& texto, const QString& codigo)
{
    return QSqlError(texto, QString(), QSqlError::ConnectionError, codigo);
}

} // namespace

// The dialect starts as the one for "Access" until Usar replaces it with the one the data name.
BaseDatos::BaseDatos(Mensajero& mensajero)
    : mensajero_(mensajero),
      dialecto_(Dialecto::Para(QStringLiteral("Access"))),
      nombreConexion_(QStringLiteral("zeplar_%1").arg(contadorConexiones.fetchAndAddRelaxed(1))),
      reapertura_(std::make_unique<ReaperturaBase>(*this))
{
}

const QString& BaseDatos::Identidad() const
{
    // The identity is read at its first use and kept. While it is empty it is asked again at each
    // call.
    if (identidad_.isEmpty())
        identidad_ = IdentidadEstacion();
    return identidad_;
}

BaseDatos::~BaseDatos()
{
    // Closing also removes the named connection from Qt's registry.
    Cerrar();
}

QSqlDatabase BaseDatos::conexion() const
{
    // Passing false never opens the connection. After Cerrar the name is unregistered, so the
    // result is an invalid QSqlDatabase.
    return QSqlDatabase::database(nombreConexion_, false);
}

QString BaseDatos::Texto(const QString& etiqueta) const
{
    static const TextosPorClave porClave;
    // Without a source set by PonerTextos, a static TextosPorClave answers. Every label is looked
    // up in the "Aviso" section.
    return (textos_ ? textos_ : &porClave)->TraerTexto(kSeccionAviso, etiqueta);
}

Respuesta BaseDatos::Avisar(const QString& texto, const QString& titulo, Botones botones, Icono icono)
{
    return mensajero_.Mostrar(texto, titulo, botones, icono);
}

QString BaseDatos::MensajeFallo(const QSqlError& error, ClaseFallo clase, bool alAbrir) const
{
    // Only a database on a server has a server: the embedded one is a file.
    const bool archivo = datos_.servidor.isEmpty();
    // A specific class wins over alAbrir. For example, SoloLectura on a server while opening gives
    // "FalloSoloLecturaServidor". A class not named below, with alAbrir false, keeps the generic
    // operation key.
    const char* clave = archivo ? "FalloOperacionArchivo" : "FalloOperacionServidor";
    if (clase == ClaseFallo::AccesoDenegado)
        clave = archivo ? "FalloPermisoArchivo" : "FalloPermisoServidor";
    else if (clase == ClaseFallo::SoloLectura)
        clave = archivo ? "FalloSoloLecturaArchivo" : "FalloSoloLecturaServidor";
    else if (clase == ClaseFallo::SinEspacio)
        clave = archivo ? "FalloSinEspacioArchivo" : "FalloSinEspacioServidor";
    else if (clase == ClaseFallo::Ocupada) // only a file is locked by another station as a whole
        clave = "FalloOcupadaArchivo";
    else if (alAbrir || clase == ClaseFallo::General)
        clave = archivo ? "FalloAbrirArchivo" : "FalloAbrirServidor";
    const QString salto = QStringLiteral("\r\n");
    QString detalle = error.text().trimmed();
    // For a refused user, the engine's native code goes on its own line before the driver's text.
    if (clase == ClaseFallo::AccesoDenegado && !error.nativeErrorCode().isEmpty())
        detalle = error.nativeErrorCode() + salto + detalle;
    // The key's marks are replaced with the database (or file), the server and the user, in that
    // order.
    return ReemplazarMarcas(Texto(QLatin1String(clave)), {datos_.baseDeDatos, datos_.servidor, datos_.usuario}) +
           salto + salto + detalle;
}

void BaseDatos::AvisarFallo(const QSqlError& error, ClaseFallo clase, bool alAbrir)
{
    // After Callar nothing is shown, but the callers still see the failure.
    if (callada_)
        return;
    QString titulo = tituloMensajes_.isEmpty() ? Texto(QStringLiteral("Atencion")) : tituloMensajes_;
    // A refusal of access always gets its own title, even when a title was set.
    if (clase == ClaseFallo::AccesoDenegado)
        titulo = Texto(QStringLiteral("AccesoDenegado"));
    Avisar(MensajeFallo(error, clase, alAbrir), titulo, Botones::Aceptar, Icono::Exclamacion);
}

void BaseDatos::AvisarError(const QSqlError& error, ClaseFallo clase)
{
    AvisarFallo(error, clase, false);
}

bool BaseDatos::NombreBaseAceptado(const QString& base)
{
    // valorAuxiliar_ ends as 1 only when the name is refused, and 0 otherwise. The callers test
    // this before Usar, so nothing else changes.
    valorAuxiliar_ = 0;
    if (Dialecto::EsIdentificador(base))
        return true;
    // Refused before anything changes: an open connection stays as it was.
    Avisar(ReemplazarMarcas(Texto(QStringLiteral("NombreBaseInvalido")), {base}), tituloMensajes_, Botones::Aceptar,
           Icono::Exclamacion);
    valorAuxiliar_ = 1;
    return false;
}

void BaseDatos::Usar(const DatosConexion& datos)
{
    valorAuxiliar_ = 0;
    datos_ = datos;
    corte_.reset(); // its probe asks the server of the data before
    dialecto_ = Dialecto::Para(datos.motor);
    // The stored engine takes the chosen dialect's own spelling, so later comparisons see that
    // name, not the one given.
    datos_.motor = dialecto_->Motor();
}

QSqlDatabase BaseDatos::NuevaConexion(const QString& controlador)
{
    // Cerrar first, so the new connection starts with no marks, prepared statements or session of
    // the old one, and the name is free for addDatabase.
    Cerrar();
    return QSqlDatabase::addDatabase(controlador, nombreConexion_);
}

void BaseDatos::SoltarBloqueos()
{
    // The list is emptied before sending, so a failure cannot leave a lock listed twice. Each pair
    // binds its name as the statement's single value. A statement that cannot be prepared is
    // skipped, and the exec result is not checked.
    const auto bloqueos = std::exchange(bloqueos_, {});
    for (const auto& [sentencia, nombre] : bloqueos) {
        QSqlQuery consulta(conexion());
        const Sentencia enviada(*this);
        if (consulta.prepare(sentencia)) {
            consulta.addBindValue(nombre);
            consulta.exec();
        }
    }
}

void BaseDatos::Cerrar()
{
    // The marks go with the connection; the next opening takes them again.
    if (dialecto_)
        dialecto_->SoltarMarcas();
    // Entries of bouts still under way stay, as Libre, so the next opening takes them again. The
    // others are dropped.
    MarcasPerdidas();
    conectada_ = false;
    transacciones_ = 0;
    OlvidarPreparadas();
    bloqueos_.clear();
    sesion_ = {};
    if (!QSqlDatabase::contains(nombreConexion_))
        return;
    {
        // The handle must be gone before removeDatabase, or Qt finds the connection still in use.
        QSqlDatabase db = QSqlDatabase::database(nombreConexion_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(nombreConexion_);
}

void BaseDatos::Conectar(const DatosConexion& datos)
{
    // Dispatches through a dialect made from datos.motor rather than dialecto_, which the routine
    // it calls replaces by way of Usar.
    Dialecto::Para(datos.motor)->Conectar(*this, datos);
}

void BaseDatos::ReconectarBase()
{
    Cerrar();
    Conectar(datos_);
}

bool BaseDatos::Reabrir()
{
    // Unlike ReconectarBase, this keeps the registered QSqlDatabase with its host, user and
    // driver. Only the options are set again.
    if (transacciones_ > 0 || !QSqlDatabase::contains(nombreConexion_))
        return false;
    OlvidarPreparadas();
    QSqlDatabase db = QSqlDatabase::database(nombreConexion_, false);
    // Kept until an opening succeeds: a failed try leaves it to the next one.
    const SesionServidor perdida = sesion_;
    db.close();
    // The options for a bounded opening are asked for while any EsperasAcotadas lives
    // (limiteEspera_ above 0).
    const QString opciones = dialecto_->OpcionesCliente(limiteEspera_.count() > 0);
    if (!opciones.isEmpty())
        db.setConnectOptions(opciones);
    conectada_ = db.open();
    if (conectada_) {
        // A statement of a lost session may still reach the server late (a
        // network that heals delivers what it held): the connection's and
        // its probe's end as it opens, so what the new session finds in the
        // database stays so.
        QList<SesionServidor> perdidas;
        // A session number of 0 means the connection had no session to end.
        if (perdida.numero != 0)
            perdidas.append(perdida);
        if (corte_)
            perdidas += corte_->TomarSesionesPerdidas();
        // A mark one of them still holds is the station's own, not another's.
        sesionesPerdidas_.clear();
        for (const SesionServidor& sesion : std::as_const(perdidas))
            sesionesPerdidas_.append(sesion.numero);
        AjustarConexion(db, perdidas, perdida.numero);
    }
    return conectada_;
}

// Order matters. The client settings and the wait bound come first, then the opening statements
// (their results are ignored), then the new session, which ends the lost ones, and only then the
// marks.
void BaseDatos::AjustarConexion(QSqlDatabase& db, const QList<SesionServidor>& perdidas, qint64 perdidaPropia)
{
    dialecto_->AjustarCliente(db);
    dialecto_->AcotarEspera(db, limiteEspera_);
    // A setting the engine refuses leaves it as it was: the embedded file works
    // in either journal mode, and a server refuses its session's isolation
    // level only with the connection lost, which the next statement finds.
    for (const QString& sentencia : dialecto_->SentenciasAlAbrir(db.databaseName())) {
        const Sentencia enviada(*this);
        QSqlQuery(db).exec(sentencia);
    }
    QList<qint64> terminadas;
    sesion_ = dialecto_->Sesion(*this, perdidas, &terminadas);
    // A new session holds none of the marks: they are taken again. They were
    // never free where they outlive the session (the side file), nor where
    // the lost session still held them until this opening ended it: those
    // taken again keep their taking, and nobody need check a bout is still
    // its own.
    const bool sinPausa = !dialecto_->MarcasDeLaSesion() || (perdidaPropia != 0 && terminadas.contains(perdidaPropia));
    for (EstadoMarca& estado : marcas_)
        estado.sigue = sinPausa && estado.marca == Marca::Tomada ? estado.toma : 0;
    MarcasPerdidas();
    PonerMarcas();
}

void BaseDatos::MarcarCombate(qint32 registro, bool enCurso)
{
    int& tableros = combatesEnCurso_[registro];
    // Counts the boards running each bout and never goes below 0. For example, two boards start
    // (2), one ends (1, the mark stays), the other ends (0): the entry is removed and PonerMarcas
    // lets the mark go.
    tableros = std::max(0, tableros + (enCurso ? 1 : -1));
    if (tableros == 0)
        combatesEnCurso_.remove(registro);
    PonerMarcas();
}

void BaseDatos::MarcasPerdidas()
{
    for (auto it = marcas_.begin(); it != marcas_.end();) {
        if (combatesEnCurso_.contains(it.key()))
            (it++)->marca = Marca::Libre;
        else
            it = marcas_.erase(it);
    }
}

void BaseDatos::PonerMarcas()
{
    // A statement that finds the connection lost opens it again, which puts
    // the marks again: once is enough.
    if (!dialecto_ || poniendoMarcas_)
        return;
    poniendoMarcas_ = true;
    struct Fin {
        bool& poniendo;
        ~Fin() { poniendo = false; }
    } fin{poniendoMarcas_};
    // The check that held marks still stand is made only when one is held, so with nothing taken
    // no statement is sent.
    const bool algunaTomada = std::any_of(marcas_.cbegin(), marcas_.cend(),
                                          [](const EstadoMarca& estado) { return estado.marca == Marca::Tomada; });
    if (algunaTomada && !dialecto_->MarcasVigentes(*this)) {
        dialecto_->SoltarMarcas();
        MarcasPerdidas();
    }
    for (auto it = marcas_.begin(); it != marcas_.end();) {
        if (combatesEnCurso_.contains(it.key())) {
            ++it;
            continue;
        }
        try {
            // Only a taken mark is let go on the engine. An entry in any other state is just
            // forgotten, and the entry is erased even when letting go fails.
            if (it->marca == Marca::Tomada)
                dialecto_->MarcarCombate(*this, it.key(), false, sesionesPerdidas_);
        } catch (const ErrorBase&) {
            // a lock the engine held goes with its session
        }
        it = marcas_.erase(it);
    }
    for (auto it = combatesEnCurso_.cbegin(); it != combatesEnCurso_.cend(); ++it) {
        // operator[] makes a Libre entry for a bout not seen before, so it is taken here.
        EstadoMarca& estado = marcas_[it.key()];
        if (estado.marca == Marca::Tomada)
            continue;
        try {
            estado.fallo.reset();
            estado.marca = dialecto_->MarcarCombate(*this, it.key(), true, sesionesPerdidas_);
            // Held by the lost session meanwhile: still never free.
            if (estado.marca == Marca::Tomada)
                estado.toma = estado.sigue != 0 ? estado.sigue : ++tomas_;
            // sigue survives only a Propia answer, so a later try may still continue the same
            // taking. Once the mark is taken, or answered otherwise, sigue is spent.
            if (estado.marca != Marca::Propia)
                estado.sigue = 0;
        } catch (const ErrorBase& error) {
            // Tried again at the next call; whoever runs the bout meets it.
            estado.fallo = error;
            estado.sigue = 0;
        }
    }
}

void BaseDatos::OlvidarPreparadas()
{
    // Prepared on the connection that goes: none may outlive it.
    preparadas_.clear();
    // The direct writes are tied to the connection too. EjecutarEscritura makes them again at its
    // next use.
    escrituras_.reset();
}

// ---- MySQL / MariaDB ----

QString BaseDatos::MensajeFalloMySql(const QSqlError& error, const QString& servidor) const
{
    const QString salto = QStringLiteral("\r\n");
    // The driver's text, then Error01 with the server, Error02 to Error06 one per line, and
    // Error07 with the local address before Error08.
    QString texto = error.text() + salto + salto + Texto(QStringLiteral("Error01")) + servidor + QLatin1Char(' ') + salto;
    for (const char* clave : {"Error02", "Error03", "Error04", "Error05", "Error06"})
        texto += Texto(QLatin1String(clave)) + salto;
    texto += Texto(QStringLiteral("Error07")) + TraerIPLocal() + QLatin1Char(' ') + salto + salto +
             Texto(QStringLiteral("Error08"));
    return texto;
}

BaseDatos::Seguir BaseDatos::PasoMySql(const Paso& paso, const QString& servidor)
{
    // Counts only the failures told without a choice. A General failure is answered by the
    // operator instead.
    int fallosSinSalida = 0;
    for (;;) {
        const QSqlError error = paso();
        if (!error.isValid())
            return Seguir::Si;
        const ClaseFallo clase = dialecto_->Clasificar(error);
        // Si gives up and sets valorAuxiliar_ to 1, No runs the same step again, and any other
        // answer ends the program.
        if (clase == ClaseFallo::General) {
            switch (Avisar(MensajeFalloMySql(error, servidor), tituloMensajes_, Botones::SiNoCancelar,
                           Icono::Exclamacion)) {
            case Respuesta::Si:
                valorAuxiliar_ = 1;
                return Seguir::No;
            case Respuesta::No:
                continue; // the operator asked to try again
            default:
                mensajero_.TerminarPrograma();
                return Seguir::No;
            }
        }
        AvisarFallo(error, clase, true);
        // For example, a user refused three times sees three messages, then the step stops with
        // valorAuxiliar_ at 1.
        if (++fallosSinSalida >= kReintentos) {
            // The same refusal again and again: hand over to the server settings.
            valorAuxiliar_ = 1;
            return Seguir::No;
        }
    }
}

void BaseDatos::ConectarMySql(const QString& servidor, const QString& base, const QString& usuario,
                              const QString& clave)
{
    if (!NombreBaseAceptado(base))
        return;
    Usar({QStringLiteral("MySql"), servidor, base, usuario, clave});
    const DireccionServidor direccion = SepararPuerto(servidor, kPuertoMySql);
    QSqlDatabase db = NuevaConexion(dialecto_->Controlador());
    db.setHostName(direccion.anfitrion);
    db.setPort(direccion.puerto);
    db.setUserName(usuario);
    db.setPassword(clave);

    // The steps capture db by reference, so each acts on the one connection. PasoMySql may run a
    // step many times.
    const Paso sondeo = [&] {
        db.setDatabaseName(QStringLiteral("information_schema"));
        // Creating the database may take long.
        db.setConnectOptions(
            QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=10;MYSQL_OPT_READ_TIMEOUT=600;MYSQL_OPT_WRITE_TIMEOUT=600"));
        return db.open() ? QSqlError() : db.lastError();
    };
    const Paso crear = [&] {
        QSqlQuery consulta(db);
        return consulta.exec(dialecto_->CrearBaseSiFalta(base)) ? QSqlError() : consulta.lastError();
    };
    const Paso abrir = [&] {
        db.close();
        db.setDatabaseName(base);
        db.setConnectOptions(dialecto_->OpcionesCliente(false));
        return db.open() ? QSqlError() : db.lastError();
    };
    // First a connection without the database (information_schema, with long timeouts), then
    // creation if it is missing, then the database itself with the dialect's own options.
    if (PasoMySql(sondeo, servidor) == Seguir::No || PasoMySql(crear, servidor) == Seguir::No)
        return;
    db.close();
    valorAuxiliar_ = 0;
    if (PasoMySql(abrir, servidor) == Seguir::No)
        return;
    // This is the connection's first opening, so it has no lost sessions to end. conectada_ is set
    // only after.
    AjustarConexion(db);
    conectada_ = true;
}

// ---- Access: the embedded file ----

bool BaseDatos::CrearBaseAccess(const QString& archivo)
{
    // An empty file is an empty SQLite database. It holds the users' keys: its
    // owner alone may read it, from the start.
    QFile nuevo(archivo);
    // NewOnly fails on an existing file, so a file is never emptied. The owner-only permissions
    // are given at creation.
    return nuevo.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);
}

QSqlError BaseDatos::AbrirArchivo(const QString& archivo)
{
    // A missing path, or one that is not a regular file, fails before any connection is made.
    // ConectarAccess then checks whether the path exists to decide on creating it.
    if (!QFileInfo(archivo).isFile())
        return ErrorPropio(archivo, QStringLiteral("14"));
    QSqlDatabase db = NuevaConexion(dialecto_->Controlador());
    db.setDatabaseName(archivo);
    // The wait for another station's lock is given to SQLite in milliseconds.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(DialectoAccess::kEsperaBloqueo.count()));
    if (!db.open())
        return db.lastError();
    // Opening succeeds on any file; the first read tells whether it is a database.
    QSqlQuery prueba(db);
    if (!prueba.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")))
        return prueba.lastError();
    // Finished at once, so the read does not keep the file held.
    prueba.finish();
    AjustarConexion(db);
    return {};
}

void BaseDatos::ConectarAccess(const QString& archivo, const QString& clave)
{
    Usar({QStringLiteral("Access"), QString(), archivo, QString(), clave});
    // Up to kReintentos attempts, each failure told. A General failure on a missing file creates
    // it and tries once more within the same attempt. A file that cannot be created stops at once.
    for (int intento = 1;; ++intento) {
        QSqlError error = AbrirArchivo(archivo);
        if (!error.isValid()) {
            conectada_ = true;
            return;
        }
        if (dialecto_->Clasificar(error) == ClaseFallo::General && !QFileInfo::exists(archivo)) {
            if (!CrearBaseAccess(archivo)) {
                Avisar(ReemplazarMarcas(Texto(QStringLiteral("ArchivoNoCreado")), {archivo}), tituloMensajes_,
                       Botones::Aceptar, Icono::Exclamacion);
                conectada_ = false;
                return;
            }
            recienCreada_ = false;
            error = AbrirArchivo(archivo);
            if (!error.isValid()) {
                conectada_ = true;
                return;
            }
        }
        AvisarFallo(error, dialecto_->Clasificar(error), true);
        conectada_ = false;
        if (intento >= kReintentos)
            return;
    }
}

// ---- SQL Server ----

void BaseDatos::ConectarSqlServer(const QString& servidor, const QString& base, const QString& usuario,
                                  const QString& clave, const QString& motor)
{
    if (!NombreBaseAceptado(base))
        return;
    Usar({motor, servidor, base, usuario, clave});
    const QString texto = dialecto_->NombreConexion(datos_);
    QSqlDatabase db = NuevaConexion(dialecto_->Controlador());
    db.setDatabaseName(texto);
    if (db.open()) {
        conectada_ = true;
        recienCreada_ = false;
        return;
    }
    const QSqlError error = db.lastError();
    const ClaseFallo clase = dialecto_->Clasificar(error);
    // Only a General failure offers to create the database (Error09). recienCreada_ ends true only
    // when the opening after creation succeeds.
    if (clase == ClaseFallo::General) {
        const QString pregunta = error.text() + QLatin1Char(' ') + error.nativeErrorCode() + QStringLiteral("\r\n") +
                                 Texto(QStringLiteral("Error09"));
        if (Avisar(pregunta, tituloMensajes_, Botones::SiNo, Icono::Critico) == Respuesta::Si) {
            try {
                CrearBaseSqlServer(servidor, base, motor);
            } catch (const ErrorBase& fallo) {
                AvisarFallo(fallo.error(), fallo.clase(), true);
                conectada_ = false;
                return;
            }
            db = NuevaConexion(dialecto_->Controlador());
            db.setDatabaseName(texto);
            conectada_ = db.open();
            recienCreada_ = conectada_;
            if (!conectada_)
                AvisarFallo(db.lastError(), ClaseFallo::Otro, true);
            return;
        }
    } else if (clase == ClaseFallo::AccesoDenegado) {
        AvisarFallo(error, clase, true);
        return;
    } else {
        AvisarFallo(error, clase, true);
    }
    conectada_ = false;
    // After any other failure, or a creation declined, Error10 asks whether to end the program.
    if (Avisar(Texto(QStringLiteral("Error10")), tituloMensajes_, Botones::SiNo, Icono::Pregunta) == Respuesta::Si)
        mensajero_.TerminarPrograma();
}

void BaseDatos::CrearBaseSqlServer(const QString& servidor, const QString& base, const QString& motor)
{
    const auto dialecto = Dialecto::Para(motor);
    // A second, temporary connection on "master", using the user and password Usar stored.
    const QString nombre = nombreConexion_ + QStringLiteral("_master");
    QSqlError error;
    {
        QSqlDatabase master = QSqlDatabase::addDatabase(dialecto->Controlador(), nombre);
        master.setDatabaseName(
            dialecto->NombreConexion({motor, servidor, QStringLiteral("master"), datos_.usuario, datos_.clave}));
        if (!master.open()) {
            error = master.lastError();
        } else {
            QSqlQuery consulta(master);
            if (!consulta.exec(dialecto->CrearBaseSiFalta(base)))
                error = consulta.lastError();
            master.close();
        }
    }
    // Removed before any throw, so a failure never leaves the temporary connection registered.
    QSqlDatabase::removeDatabase(nombre);
    if (error.isValid())
        throw ErrorBase(error, dialecto->Clasificar(error));
}

// ---- Statements ----

namespace {

std::chrono::milliseconds MenorCota(const QList<std::chrono::milliseconds>& cotas)
{
    // 0 when none lives, meaning no bound. For example, {2000 ms, 500 ms} gives 500 ms.
    return cotas.isEmpty() ? std::chrono::milliseconds(0) : *std::min_element(cotas.cbegin(), cotas.cend());
}

} // namespace

BaseDatos::EsperasAcotadas::EsperasAcotadas(BaseDatos& base, std::chrono::milliseconds limite)
    : base_(base), limite_(limite)
{
    // For example, 2000 ms then 500 ms alive gives 500. When the 500 ends the bound goes back to
    // 2000, and when the last ends it goes to 0.
    base_.cotas_.append(limite);
    base_.PonerLimiteEspera(MenorCota(base_.cotas_));
}

BaseDatos::EsperasAcotadas::~EsperasAcotadas()
{
    // Removes a single equal value, so of two living 500 ms bounds the first to end leaves 500 ms
    // in force.
    base_.cotas_.removeOne(limite_);
    base_.PonerLimiteEspera(MenorCota(base_.cotas_));
}

void BaseDatos::PonerLimiteEspera(std::chrono::milliseconds limite)
{
    // An unchanged bound is not told to the engine again.
    if (limite == limiteEspera_)
        return;
    limiteEspera_ = limite;
    dialecto_->AcotarEspera(conexion(), limite);
}

CorteConsultas* BaseDatos::Corte()
{
    // Made only when the dialect reports a network socket (0 or more), so never on the embedded
    // file or a closed connection. Usar resets it for new data.
    if (!corte_ && dialecto_->SocketRed(conexion()) >= 0) {
        // Asked on the same server as the same user, on a session of its own.
        const DireccionServidor direccion = SepararPuerto(datos_.servidor, kPuertoMySql);
        // The probe gets a dialect of its own, made from the stored engine name.
        corte_ = std::make_unique<CorteConsultas>(std::make_unique<SesionSonda>(
            SesionSonda::Destino{dialecto_->Controlador(), direccion.anfitrion, direccion.puerto, datos_.usuario,
                                 datos_.clave, Dialecto::Para(datos_.motor)}));
    }
    return corte_.get();
}

void BaseDatos::EmpezarSentencia()
{
    if (limiteEspera_.count() <= 0)
        return;
    // Without a bound, or without a socket, the statement waits as the library lets it. A socket
    // of 0 or more means Corte() is not null here.
    const int socket = dialecto_->SocketRed(conexion());
    if (socket < 0)
        return;
    Corte()->Empezar(socket, limiteEspera_);
}

void BaseDatos::SondearEnlace()
{
    if (CorteConsultas* corte = Corte())
        corte->Sondear();
}

void BaseDatos::MedirEnlace(std::chrono::milliseconds limite)
{
    if (CorteConsultas* corte = Corte())
        corte->EsperarMedida(limite);
}

void BaseDatos::TerminarSentencia()
{
    // Runs from Sentencia's destructor, so a statement that throws still ends its bound.
    if (corte_)
        corte_->Terminar();
}

int BaseDatos::SentenciasCortadas() const
{
    // With no probe made yet, each of these reports 0, false or no round trip.
    return corte_ ? corte_->Cortadas() : 0;
}

int BaseDatos::SentenciasProlongadas() const
{
    return corte_ ? corte_->Prolongadas() : 0;
}

bool BaseDatos::ServidorRespondeTrasCorte() const
{
    return corte_ && corte_->RespondeTrasCorte();
}

bool BaseDatos::SinRespuestaTrasCorte() const
{
    return corte_ && corte_->SinRespuestaTrasCorte();
}

std::chrono::microseconds BaseDatos::VueltaServidor() const
{
    return corte_ ? corte_->Vuelta() : std::chrono::microseconds(0);
}

QSqlQuery BaseDatos::Ejecutar(const QString& sql, const QVariantList& valores)
{
    QSqlDatabase db = conexion();
    if (!db.isOpen())
        throw ErrorBase(ErrorPropio(Texto(QStringLiteral("SinConexion")), QString()), ClaseFallo::General);
    QSqlQuery consulta(db);
    consulta.setForwardOnly(true);
    bool hecho;
    // No values: the text is run as it is. Otherwise it is prepared and each "?" is bound in
    // order. If preparing fails, the exec is skipped by the && and the prepare error is thrown.
    if (valores.isEmpty()) {
        // The bound covers the sending only, not the reading of the rows returned.
        const Sentencia sentencia(*this);
        hecho = consulta.exec(sql);
    } else {
        const Sentencia sentencia(*this);
        hecho = consulta.prepare(sql);
        for (const QVariant& valor : valores)
            consulta.addBindValue(valor);
        hecho = hecho && consulta.exec();
    }
    if (!hecho)
        throw ErrorBase(consulta.lastError(), dialecto_->Clasificar(consulta.lastError()));
    return consulta;
}

void BaseDatos::EjecutarPreparada(const QString& sql, const QVariantList& valores,
                                  const std::function<void(QSqlQuery&)>& leer)
{
    QSqlDatabase db = conexion();
    if (!db.isOpen())
        throw ErrorBase(ErrorPropio(Texto(QStringLiteral("SinConexion")), QString()), ClaseFallo::General);
    if (!leer) {
        EjecutarEscritura(sql, valores);
        return;
    }
    std::shared_ptr<Preparada> preparada = preparadas_.value(sql);
    // Recursion from inside leer would rebind the query being read, so that run gets its own
    // unprepared query.
    if (preparada && preparada->enUso) {
        // Run again from inside its own reader: the query being read stays as it is.
        QSqlQuery propia = Ejecutar(sql, valores);
        if (leer)
            leer(propia);
        return;
    }
    const auto fallar = [&](const QSqlError& error) {
        // Removed only if the cache still holds this object, so a failed statement is prepared
        // anew at its next run.
        if (preparadas_.value(sql) == preparada)
            preparadas_.remove(sql);
        throw ErrorBase(error, dialecto_->Clasificar(error));
    };
    if (!preparada) {
        preparada = std::make_shared<Preparada>(Preparada{QSqlQuery(db)});
        preparada->consulta.setForwardOnly(true);
        bool preparadaBien;
        {
            const Sentencia sentencia(*this);
            preparadaBien = preparada->consulta.prepare(sql);
        }
        if (!preparadaBien)
            fallar(preparada->consulta.lastError());
        preparadas_.insert(sql, preparada);
    }
    // Kept alive here even when the connection is opened anew meanwhile.
    struct Uso {
        // The guard finishes the query and clears enUso even when leer throws.
        explicit Uso(Preparada& p) : p(p) { p.enUso = true; }
        ~Uso()
        {
            p.consulta.finish();
            p.enUso = false;
        }
        Preparada& p;
    } uso(*preparada);
    for (qsizetype i = 0; i < valores.size(); ++i)
        preparada->consulta.bindValue(int(i), valores.at(i));
    bool hecho;
    {
        const Sentencia sentencia(*this);
        hecho = preparada->consulta.exec();
    }
    if (!hecho)
        fallar(preparada->consulta.lastError());
    if (leer)
        leer(preparada->consulta);
}

BaseDatos::Escrita BaseDatos::EjecutarEscritura(const QString& sql, const QVariantList& valores)
{
    QSqlDatabase db = conexion();
    if (!db.isOpen())
        throw ErrorBase(ErrorPropio(Texto(QStringLiteral("SinConexion")), QString()), ClaseFallo::General);
    // Direct writes made on an earlier connection are dropped and made again for the current one.
    if (escrituras_ && !escrituras_->De(db))
        escrituras_.reset();
    if (!escrituras_)
        escrituras_ = dialecto_->Escrituras(db);
    Escrita escrita;
    if (!escrituras_) {
        // When the dialect gives no direct writes, the write runs as a prepared statement whose
        // reader takes the changed rows and the new key. A reader is passed, so this does not come
        // back here.
        EjecutarPreparada(sql, valores, [&escrita](QSqlQuery& consulta) {
            escrita.filas = consulta.numRowsAffected();
            escrita.clave = consulta.lastInsertId();
        });
        return escrita;
    }
    QSqlError error;
    bool hecha;
    {
        const Sentencia sentencia(*this);
        hecha = escrituras_->Ejecutar(sql, valores, escrita.filas, escrita.clave, error);
    }
    if (!hecha)
        throw ErrorBase(error, dialecto_->Clasificar(error));
    return escrita;
}

bool ConBase(BaseDatos& base, const std::function<void()>& paso)
{
    // Only ErrorBase is caught. Any other exception goes on to the caller.
    try {
        paso();
        return true;
    } catch (const ErrorBase& error) {
        base.AvisarError(error.error(), error.clase());
        return false;
    }
}

bool ConBaseSalvoCaida(BaseDatos& base, const std::function<void()>& paso)
{
    try {
        paso();
        return true;
    } catch (const ErrorBase& error) {
        // The classes FalloPasajero accepts are not told, but the step still reports false.
        if (!FalloPasajero(error.clase()))
            base.AvisarError(error.error(), error.clase());
        return false;
    }
}

qint32 BaseDatos::ContarFilasConsulta(const QString& fuente)
{
    // A plain name is counted as a quoted table. Any other text is wrapped as a derived table,
    // e.g. "SELECT COUNT(*) FROM (SELECT ...) cuenta".
    const QString desde = Dialecto::EsIdentificador(fuente) ? dialecto_->CitarIdentificador(fuente)
                                                            : QStringLiteral("(%1) cuenta").arg(fuente);
    QSqlQuery consulta = Ejecutar(QStringLiteral("SELECT COUNT(*) FROM ") + desde);
    // A result with no row counts as 0.
    return consulta.next() ? consulta.value(0).toInt() : 0;
}

} // namespace zeplar
