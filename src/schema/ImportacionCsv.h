#pragma once

#include "schema/ArchivoImportacion.h"

#include <functional>
#include <optional>

namespace zeplar {

class BaseDatos;
class FuenteTextos;
class Mensajero;
struct FilasImportacion;
struct Sesion;

// Brings the organiser's ";"-separated files into the six importable tables:
// checks a chosen file, reads it for review, and writes it, replacing the
// table's contents. Every message goes to the operator through the messenger.
class ImportacionCsv {
public:
    ImportacionCsv(BaseDatos& base, Sesion& sesion, const FuenteTextos& textos, Mensajero& mensajero);

    // The table's text in the window's list: Generic/"Inscriptos", ...
    QString TextoTabla(TablaImportada tabla) const;

    // A file may be read when it is named, exists and has a line that holds
    // something; otherwise Generic/"BuscarPlanilla", "PlanillaNoExiste" or
    // "PlanillaNoValida" is shown and the answer is false.
    bool ValidarPlanilla(const QString& ruta);
    // Checks and reads the file; nothing after the message of a failed check, of
    // a file that could not be read or of one past a limit of what an import
    // file may hold (naming the file, the line, the field and the limit).
    std::optional<ArchivoImportado> LeerArchivoCsv(const QString& ruta);

    // Replaces the table's rows with the file's. Every line is converted before
    // the table is touched: a line that cannot be is named with its number and
    // field (a NUL in it shown as "␀"), and the table stays as it was; so does
    // it when no line would be written (Generic/"NadaQueImportar"). The table
    // is then created anew by its own creator and filled in one transaction
    // (ReemplazarTabla); a row the engine still refuses is named too, and the
    // table keeps the rows it had. False after such a message. Done, it says
    // how many lines went in (Generic/"ImportacionHecha", "ImportacionHechaUna"
    // for one) and names the registration dates left empty for being no date,
    // by line and field ("FechaInexistente"; past ten, how many more:
    // "FechasInexistentesMas", "FechasInexistentesMasUna" for one); while every
    // table is imported only those dates. Registrations of a championship code
    // other than the institution's current championship (`maeemp.emptor`) are
    // written, and told ("TorneoAjeno": how many lines, the code found, the one
    // expected; "TorneoAjenoUna" for one line, "TorneoAjenoCodigos" for several
    // codes; "TorneoAjenoCategorias", or "TorneoAjenoCategoriasUna" for one
    // line: no category would show them).
    bool ImportarTabla(TablaImportada tabla, const ArchivoImportado& archivo);

    // What the window shows while every table is imported: the file taken for a
    // table, the file read, the table done (loaded or not).
    struct Pasos {
        std::function<void(TablaImportada, const QString&)> elegido;
        std::function<void(TablaImportada, const ArchivoImportado&)> leido;
        std::function<void(TablaImportada)> terminado;
    };
    // Asks Generic/"ProcesarTablas"; on Yes imports the six tables in list order,
    // each from the file the station chose last for it. A table whose file fails
    // is passed over, its message headed by the table's name, and so is one
    // whose file the settings cannot give, after the database's message; the closing
    // message is Generic/"ProcesoFinalizado" when all were loaded,
    // "NingunaTablaImportada" when none was, else "TablasNoImportadas" naming
    // those not loaded ("TablasNoImportadasUna" for one), followed by each loaded table with its lines
    // ("LineasImportadas", "LineasImportadasUna"); no table's own count comes
    // before it. Nothing
    // when the question was not answered Yes; else the tables not loaded.
    std::optional<QList<TablaImportada>> ImportarTodas(const Pasos& pasos = {});

    // Generic/"ErrorSistema" and the description of what failed, critical.
    void AvisarErrorSistema(const QString& descripcion);

private:
    QString Generico(const QString& clave) const;
    // The text headed by the table being imported, when "import all" runs.
    QString ConTabla(const QString& texto) const;
    // False, after its message, for a file not named or missing.
    bool PlanillaNombrada(const QString& ruta);
    void AvisarPlanilla(const QString& clave);
    void RecrearTabla(TablaImportada tabla);
    void Escribir(TablaImportada tabla, const FilasImportacion& filas);
    void AvisarImportada(TablaImportada tabla, const QString& archivo, const FilasImportacion& filas);
    void AvisarTorneoAjeno(const FilasImportacion& filas);
    // ImportarTabla, giving the lines written.
    std::optional<qsizetype> Importar(TablaImportada tabla, const ArchivoImportado& archivo);

    BaseDatos& base_;
    Sesion& sesion_;
    const FuenteTextos& textos_;
    Mensajero& mensajero_;
    std::optional<TablaImportada> tablaEnCurso_;
};

} // namespace zeplar
