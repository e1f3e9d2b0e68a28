/*
 * Imports one ";"-separated file into one of the importable tables, or every table from each one's
 * remembered file. A file is checked and read (PlanillaNombrada, LeerArchivoCsv), all its lines
 * are converted by ConvertirFilas, and only then does ReemplazarTabla get RecrearTabla to rebuild
 * the table and Escribir to insert the rows. Messages are then shown by AvisarImportada and, for
 * registrations, AvisarTorneoAjeno. ImportarTodas sets tablaEnCurso_ for the length of each
 * table's turn, so ConTabla heads that table's messages with its name and AvisarImportada leaves
 * out its per-table count. The members and schools creators run with sesion_.ImportandoMiembros
 * set for the length of the call.
 */
#include "schema/ImportacionCsv.h"

#include "common/ArchivoTexto.h"
#include "common/BaseDatos.h"
#include "common/Carpetas.h"
#include "common/Consultas.h"
#include "common/ErrorBase.h"
#include "common/InsercionFilas.h"
#include "common/Mensajero.h"
#include "common/ReemplazoTabla.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/Creacion.h"
#include "schema/FilasImportacion.h"
#include "schema/RecuerdosImportacion.h"
#include "schema/TablaByes.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasCombate.h"
#include "schema/TablasReserva.h"

#include <QtCore/QFileInfo>
#include <QtSql/QSqlRecord>

namespace zeplar {

namespace {

// Keeps the members creator from inserting its sample member while it runs.
class SinMiembroDeMuestra {
public:
    // The flag is set for the object's lifetime only, so the destructor clears it even when the
    // creator throws and the stack unwinds.
    explicit SinMiembroDeMuestra(Sesion& sesion) : sesion_(sesion) { sesion_.ImportandoMiembros = true; }
    ~SinMiembroDeMuestra() { sesion_.ImportandoMiembros = false; }
    SinMiembroDeMuestra(const SinMiembroDeMuestra&) = delete;
    SinMiembroDeMuestra& operator=(const SinMiembroDeMuestra&) = delete;

private:
    Sesion& sesion_;
};

// Messages name the file without its folders: "datos/inscr.csv" gives "inscr.csv".
QString NombreArchivo(const QString& ruta)
{
    return QFileInfo(ruta).fileName();
}

// Sets the table being imported while every table is imported, and clears it.
class TablaEnCurso {
public:
    // Because the destructor resets the optional, tablaEnCurso_ is empty again after each loop
    // turn, so ImportarTodas' closing message carries no table heading.
    TablaEnCurso(std::optional<TablaImportada>& enCurso, TablaImportada tabla) : enCurso_(enCurso)
    {
        enCurso_ = tabla;
    }
    ~TablaEnCurso() { enCurso_.reset(); }
    TablaEnCurso(const TablaEnCurso&) = delete;
    TablaEnCurso& operator=(const TablaEnCurso&) = delete;

private:
    std::optional<TablaImportada>& enCurso_;
};

// The championship code of each registration line, placeholders left out.
QList<qint64> CodigosDeTorneo(const FilasImportacion& filas)
{
    // indexOf gives -1 when the rows have no "torcod" column, and the empty list then makes
    // AvisarTorneoAjeno show nothing.
    const qsizetype columna = filas.columnas.indexOf(QStringLiteral("torcod"));
    QList<qint64> codigos;
    if (columna < 0)
        return codigos;
    for (qsizetype i = 0; i < filas.valores.size(); ++i)
        if (filas.lineas.at(i) > 0)
            codigos << filas.valores.at(i).at(columna).toLongLong();
    return codigos;
}

// The table's name for a column: on the embedded engine a reserved word such as
// "password" is created with a "1" after it.
QString ColumnaDeTabla(const QSqlRecord& registro, const QString& columna)
{
    // With "password1" in the record but not "password", the result is "password1". When both
    // names are present, or neither is, the name is kept as given.
    const QString otra = columna + QLatin1Char('1');
    return !registro.contains(columna) && registro.contains(otra) ? otra : columna;
}

} // namespace

ImportacionCsv::ImportacionCsv(BaseDatos& base, Sesion& sesion, const FuenteTextos& textos, Mensajero& mensajero)
    : base_(base), sesion_(sesion), textos_(textos), mensajero_(mensajero)
{
}

QString ImportacionCsv::Generico(const QString& clave) const
{
    // Every key is looked up in the "Generic" section of the texts.
    return textos_.TraerTexto(QStringLiteral("Generic"), clave);
}

QString ImportacionCsv::TextoTabla(TablaImportada tabla) const
{
    return Generico(ClaveTablaImportada(tabla));
}

QString ImportacionCsv::ConTabla(const QString& texto) const
{
    // Outside ImportarTodas the text is unchanged; inside it, "x" becomes the table's text, then
    // ": ", then "x".
    return tablaEnCurso_ ? TextoTabla(*tablaEnCurso_) + QStringLiteral(": ") + texto : texto;
}

void ImportacionCsv::AvisarPlanilla(const QString& clave)
{
    // No title is passed, unlike the other messages, which use sesion_.TituloMensajes.
    mensajero_.Mostrar(ConTabla(Generico(clave)), QString(), Botones::Aceptar, Icono::Critico);
}

void ImportacionCsv::AvisarErrorSistema(const QString& descripcion)
{
    mensajero_.Mostrar(ConTabla(Generico(QStringLiteral("ErrorSistema")) + QLatin1Char(' ') + descripcion),
                       sesion_.TituloMensajes, Botones::Aceptar, Icono::Critico);
}

bool ImportacionCsv::PlanillaNombrada(const QString& ruta)
{
    // A path made only of blanks counts as not named.
    if (ruta.trimmed().isEmpty()) {
        AvisarPlanilla(QStringLiteral("BuscarPlanilla"));
        return false;
    }
    if (!ExisteArchivo(ruta)) {
        AvisarPlanilla(QStringLiteral("PlanillaNoExiste"));
        return false;
    }
    return true;
}

bool ImportacionCsv::ValidarPlanilla(const QString& ruta)
{
    if (!PlanillaNombrada(ruta))
        return false;
    // When counting throws, usadas stays 0, so the system-error message is followed by
    // "PlanillaNoValida" and the answer is false.
    qint32 usadas = 0;
    try {
        usadas = ContarFilasUsadas(ruta);
    } catch (const ErrorArchivo& error) {
        AvisarErrorSistema(error.detalle());
    }
    if (usadas < 1) {
        AvisarPlanilla(QStringLiteral("PlanillaNoValida"));
        return false;
    }
    return true;
}

std::optional<ArchivoImportado> ImportacionCsv::LeerArchivoCsv(const QString& ruta)
{
    // The checks of ValidarPlanilla, on the file read once.
    if (!PlanillaNombrada(ruta))
        return std::nullopt;
    try {
        ArchivoImportado archivo = LeerArchivoImportacion(ruta);
        // A file with no lines falls through to the same "PlanillaNoValida" message that
        // ValidarPlanilla gives.
        if (!archivo.lineas.isEmpty())
            return archivo;
    } catch (const ErrorArchivo& error) {
        // A file past a limit gets a message that describes the limit, and nothing after it. Any
        // other read error gets "ErrorSistema" and then "PlanillaNoValida".
        if (error.limite() != LimiteArchivo::Ninguno) {
            mensajero_.Mostrar(ConTabla(DescribirErrorArchivo(textos_, error)), sesion_.TituloMensajes,
                               Botones::Aceptar, Icono::Critico);
            return std::nullopt;
        }
        AvisarErrorSistema(error.detalle());
    }
    AvisarPlanilla(QStringLiteral("PlanillaNoValida"));
    return std::nullopt;
}

void ImportacionCsv::RecrearTabla(TablaImportada tabla)
{
    Creacion creacion(base_, textos_, sesion_);
    switch (tabla) {
    case TablaImportada::Inscriptos:
        CrearTablaMovtor(creacion);
        break;
    case TablaImportada::CategoriasLucha:
        CrearTablaMaecdc(creacion);
        break;
    case TablaImportada::CategoriasFormas:
        CrearTablaMaecdf(creacion);
        break;
    case TablaImportada::Byes:
        CrearTablaMaebra(creacion, false);
        break;
    // For members and schools, the guard's scope is the single creator call, so the flag is down
    // again before the rows are written.
    case TablaImportada::Miembros: {
        const SinMiembroDeMuestra sinMuestra(sesion_);
        CrearTablaMiembros(creacion);
        break;
    }
    case TablaImportada::Escuelas: {
        const SinMiembroDeMuestra sinMuestra(sesion_);
        CrearTablaMaeesc(creacion);
        break;
    }
    }
}

void ImportacionCsv::Escribir(TablaImportada tabla, const FilasImportacion& filas)
{
    const QString nombre = NombreTablaImportada(tabla);
    // The record is taken from the table as it stands when Escribir runs, so each column name
    // follows what the creator actually made.
    const QSqlRecord registro = base_.conexion().record(nombre);
    QStringList columnas;
    for (const QString& columna : filas.columnas)
        columnas << ColumnaDeTabla(registro, columna);
    try {
        InsertarFilas(base_, nombre, columnas, filas.valores);
    } catch (const ErrorFilaRechazada& error) {
        throw ErrorLineaImportacion(filas.lineas.at(error.fila()), -1, QString(), error.descripcion());
    }
}

void ImportacionCsv::AvisarImportada(TablaImportada tabla, const QString& archivo, const FilasImportacion& filas)
{
    // Importing every table ends with one message of its own.
    if (tablaEnCurso_ && filas.fechasVaciadas.isEmpty())
        return;
    QStringList partes;
    if (!tablaEnCurso_)
        partes << ReemplazarMarcas(Generico(filas.FilasDelArchivo() == 1 ? QStringLiteral("ImportacionHechaUna")
                                                                         : QStringLiteral("ImportacionHecha")),
                                   {QString::number(filas.FilasDelArchivo()), archivo, TextoTabla(tabla)});
    constexpr qsizetype kFechasNombradas = 10;
    for (qsizetype i = 0; i < filas.fechasVaciadas.size() && i < kFechasNombradas; ++i) {
        const FechaVaciada& fecha = filas.fechasVaciadas.at(i);
        partes << ReemplazarMarcas(Generico(QStringLiteral("FechaInexistente")),
                                   {QString::number(fecha.linea), archivo, QString::number(fecha.campo),
                                    ConMarcasVisibles(fecha.valor)});
    }
    if (const qsizetype mas = filas.fechasVaciadas.size() - kFechasNombradas; mas > 0)
        partes << ReemplazarMarcas(Generico(mas == 1 ? QStringLiteral("FechasInexistentesMasUna")
                                                     : QStringLiteral("FechasInexistentesMas")),
                                   {QString::number(mas)});
    // Any emptied date raises the icon from information to exclamation.
    mensajero_.Mostrar(ConTabla(partes.join(QStringLiteral("\r\n"))), sesion_.TituloMensajes, Botones::Aceptar,
                       filas.fechasVaciadas.isEmpty() ? Icono::Informacion : Icono::Exclamacion);
}

void ImportacionCsv::AvisarTorneoAjeno(const FilasImportacion& filas)
{
    // Without the institutions table there is no current championship to compare against, so
    // nothing is said.
    if (!ExisteTabla(base_, QStringLiteral("maeemp")))
        return;
    const QVariant vigente = BuscarValor(base_, QStringLiteral("emptor"), QStringLiteral("maeemp"),
                                         QStringLiteral("empcod = ?"), QVariant(), {sesion_.EmpresaActual});
    // A null result from the look-up, for the current institution, means nothing to compare, so
    // nothing is said.
    if (vigente.isNull())
        return;
    const qint64 esperado = vigente.toLongLong();
    QList<qint64> ajenos;
    qsizetype lineas = 0;
    // lineas counts every line with a different code; ajenos keeps each such code once, in
    // first-seen order. With codes 5, 7, 7, 9 and 5 expected, lineas is 3 and ajenos is {7, 9}.
    for (qint64 codigo : CodigosDeTorneo(filas)) {
        if (codigo == esperado)
            continue;
        ++lineas;
        if (!ajenos.contains(codigo))
            ajenos << codigo;
    }
    if (ajenos.isEmpty())
        return;
    QStringList codigos;
    for (qint64 codigo : std::as_const(ajenos))
        codigos << QString::number(codigo);
    // A single foreign line takes "TorneoAjenoUna" before the code count is looked at; several
    // lines with one code take "TorneoAjeno".
    const QString cuenta = lineas == 1           ? QStringLiteral("TorneoAjenoUna")
                           : codigos.size() == 1 ? QStringLiteral("TorneoAjeno")
                                                 : QStringLiteral("TorneoAjenoCodigos");
    const QString categorias =
        lineas == 1 ? QStringLiteral("TorneoAjenoCategoriasUna") : QStringLiteral("TorneoAjenoCategorias");
    mensajero_.Mostrar(ConTabla(ReemplazarMarcas(Generico(cuenta),
                                                 {QString::number(lineas), QString::number(filas.FilasDelArchivo()),
                                                  codigos.join(QStringLiteral(", ")), QString::number(esperado)})
                                + QStringLiteral("\r\n") + Generico(categorias)),
                       sesion_.TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
}

bool ImportacionCsv::ImportarTabla(TablaImportada tabla, const ArchivoImportado& archivo)
{
    // The caller gets only success or failure, and the line count is dropped.
    return Importar(tabla, archivo).has_value();
}

std::optional<qsizetype> ImportacionCsv::Importar(TablaImportada tabla, const ArchivoImportado& archivo)
{
    const QString archivoTexto = NombreArchivo(archivo.ruta);
    try {
        const FilasImportacion filas = ConvertirFilas(tabla, archivo);
        // A file without a line to write would leave the table empty: the table stays.
        if (filas.FilasDelArchivo() == 0) {
            mensajero_.Mostrar(ConTabla(ReemplazarMarcas(Generico(QStringLiteral("NadaQueImportar")),
                                                         {archivoTexto, TextoTabla(tabla)})),
                               sesion_.TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
            return std::nullopt;
        }
        // ReemplazarTabla is handed the creator and the writer as callbacks. Any exception from
        // either reaches the handlers below, and nothing after this call runs.
        ReemplazarTabla(
            base_, NombreTablaImportada(tabla), [&] { RecrearTabla(tabla); }, [&] { Escribir(tabla, filas); });
        AvisarImportada(tabla, archivoTexto, filas);
        // The rows are in: a failing look-up of the championship is told, and the import stands.
        if (tabla == TablaImportada::Inscriptos)
            ConBase(base_, [&] { AvisarTorneoAjeno(filas); });
        return filas.FilasDelArchivo();
    } catch (const ErrorLineaImportacion& error) {
        // A negative field marks a row the engine refused, which gets "FilaRechazada" with the
        // engine's words. A field of 0 or more names the bad field and its value.
        const bool rechazada = error.campo() < 0;
        const QString linea = QString::number(error.linea());
        const QString texto =
            rechazada ? ReemplazarMarcas(Generico(QStringLiteral("FilaRechazada")),
                                         {linea, archivoTexto, TextoTabla(tabla), error.detalle()})
                      : ReemplazarMarcas(Generico(QStringLiteral("LineaNoImportada")),
                                         {linea, archivoTexto, QString::number(error.campo()),
                                          ConMarcasVisibles(error.valor()), TextoTabla(tabla)});
        mensajero_.Mostrar(texto, sesion_.TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
    } catch (const ErrorBase& error) {
        // Database failures raised from ReemplazarTabla or ConvertirFilas get the database's own
        // message, and the result is empty.
        base_.AvisarError(error.error(), error.clase());
    }
    return std::nullopt;
}

std::optional<QList<TablaImportada>> ImportacionCsv::ImportarTodas(const Pasos& pasos)
{
    // Every table's rows are replaced: Enter answers No.
    if (mensajero_.Mostrar(Generico(QStringLiteral("ProcesarTablas")), sesion_.TituloMensajes, Botones::SiNo,
                           Icono::Pregunta, Respuesta::No) != Respuesta::Si)
        return std::nullopt;
    QList<TablaImportada> fallidas;
    QStringList nombres;
    QStringList importadas;
    for (TablaImportada tabla : TablasImportadas()) {
        // A table whose file cannot be read from the settings fails as one
        // whose file cannot be read: it is told, and the others go on.
        const TablaEnCurso enCurso(tablaEnCurso_, tabla);
        QString ruta;
        // recordada is false when ConBase reports a failed settings read; then the table gets no
        // elegido step, no file read, and counts as failed.
        const bool recordada =
            ConBase(base_, [&] { ruta = LeerArchivoRecordado(base_, sesion_.UsuarioActual, TextoTabla(tabla)); });
        if (recordada && pasos.elegido)
            pasos.elegido(tabla, ruta);
        std::optional<ArchivoImportado> archivo;
        if (recordada)
            archivo = LeerArchivoCsv(ruta);
        if (archivo && pasos.leido)
            pasos.leido(tabla, *archivo);
        // A file that failed its checks or its read also counts as failed, after LeerArchivoCsv's
        // own message.
        const std::optional<qsizetype> lineas = archivo ? Importar(tabla, *archivo) : std::nullopt;
        if (lineas) {
            importadas << ReemplazarMarcas(Generico(*lineas == 1 ? QStringLiteral("LineasImportadasUna")
                                                                 : QStringLiteral("LineasImportadas")),
                                           {TextoTabla(tabla), QString::number(*lineas)});
        } else {
            fallidas.append(tabla);
            nombres << TextoTabla(tabla);
        }
        if (pasos.terminado)
            pasos.terminado(tabla);
    }
    // One closing message: how it went, and how many lines each loaded table took.
    QString cierre;
    Icono icono = Icono::Exclamacion;
    // No failures means every table was loaded; a failure count equal to the list's size means
    // none was.
    if (fallidas.isEmpty()) {
        cierre = Generico(QStringLiteral("ProcesoFinalizado"));
        icono = Icono::Informacion;
    } else if (fallidas.size() == TablasImportadas().size()) {
        cierre = Generico(QStringLiteral("NingunaTablaImportada"));
    } else {
        cierre = ReemplazarMarcas(Generico(nombres.size() == 1 ? QStringLiteral("TablasNoImportadasUna")
                                                               : QStringLiteral("TablasNoImportadas")),
                                  {nombres.join(QStringLiteral(", "))});
    }
    // The per-table counts follow the verdict, one per line.
    if (!importadas.isEmpty())
        cierre += QStringLiteral("\r\n") + importadas.join(QStringLiteral("\r\n"));
    mensajero_.Mostrar(cierre, sesion_.TituloMensajes, Botones::Aceptar, icono);
    // An empty list here means every table was loaded, unlike the empty optional returned when the
    // question was declined.
    return fallidas;
}

} // namespace zeplar
