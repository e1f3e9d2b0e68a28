#include "schema/CargaIdioma.h"

#include "common/ArchivoTabla.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/TextosIdioma.h"
#include "common/Transaccion.h"
#include "schema/Creacion.h"
#include "schema/TablasIdioma.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <exception>
#include <utility>

namespace zeplar {

namespace {

const QString kSeparador = QStringLiteral(";");

// The pairs the table holds a row for.
QSet<QString> ClavesPresentes(BaseDatos& base, const QString& tabla)
{
    QSet<QString> claves;
    QSqlQuery filas = base.Ejecutar(QStringLiteral("select formulario, etiqueta from ") + tabla);
    while (filas.next())
        claves.insert(ClaveTexto(ConvertirATexto(filas.value(0)), ConvertirATexto(filas.value(1))));
    return claves;
}

// The lines of the file whose pair the table lacks, the first of each pair;
// the pairs taken join those present.
FilasArchivoTabla FilasFaltantes(const FilasArchivoTabla& archivo, QSet<QString>& presentes)
{
    FilasArchivoTabla faltantes{archivo.ruta, archivo.tabla, archivo.columnas, {}, {}};
    for (qsizetype i = 0; i < archivo.valores.size(); ++i) {
        const QVariantList& fila = archivo.valores.at(i);
        const QString clave = ClaveTexto(ConvertirATexto(fila.value(0)), ConvertirATexto(fila.value(1)));
        if (presentes.contains(clave))
            continue;
        presentes.insert(clave);
        faltantes.lineas.append(archivo.lineas.at(i));
        faltantes.valores.append(fila);
    }
    return faltantes;
}

// The lines of the files, in turn, whose pair the table lacks: a pair one
// file gives is not taken again from the next.
QList<FilasArchivoTabla> Faltantes(BaseDatos& base, const QList<FilasArchivoTabla>& archivos)
{
    QSet<QString> presentes = ClavesPresentes(base, archivos.first().tabla);
    QList<FilasArchivoTabla> faltantes;
    for (const FilasArchivoTabla& archivo : archivos)
        if (FilasArchivoTabla filas = FilasFaltantes(archivo, presentes); !filas.valores.isEmpty())
            faltantes.append(std::move(filas));
    return faltantes;
}

// Adds the texts of the files the table lacks, each from the first file that
// has it. The common case, nothing to add, takes one read and no lock;
// otherwise the keys are read again inside a transaction that runs alone among
// the stations', so that two stations starting at once add each text once.
int AgregarFaltantes(BaseDatos& base, const QString& tabla, const QStringList& rutas)
{
    QList<FilasArchivoTabla> archivos;
    for (const QString& ruta : rutas)
        archivos.append(LeerArchivoTabla(base, ruta, tabla, kSeparador));
    if (Faltantes(base, archivos).isEmpty())
        return 0;
    Transaccion transaccion(base, tabla);
    int agregadas = 0;
    for (const FilasArchivoTabla& faltantes : Faltantes(base, archivos)) {
        CargarArchivoTabla(base, faltantes);
        agregadas += int(faltantes.valores.size());
    }
    transaccion.Confirmar();
    return agregadas;
}

int Completar(BaseDatos& base, Creacion& creacion, const QString& tabla, void (*crear)(Creacion&))
{
    const QString nombre = tabla + QStringLiteral(".csv");
    const QString archivo = RutaArchivoIdioma(nombre);
    if (!QFileInfo(archivo).isFile()) {
        if (!ExisteTabla(base, tabla)) {
            crear(creacion);
            creacion.RenovarTextos();
        }
        return 0;
    }
    // The program folder's file first: the operator's wording wins where it
    // has the text; the shipped copy gives the rest.
    QStringList fuentes{archivo, RutaArchivoEnviado(nombre)};
    int cargadas = 0;
    if (!ExisteTabla(base, tabla)) {
        crear(creacion);
        creacion.RenovarTextos();
        try {
            cargadas = ImportarArchivoTabla(base, archivo, tabla, kSeparador);
        } catch (...) {
            base.Ejecutar(QStringLiteral("drop table ") + tabla);
            throw;
        }
        creacion.RenovarTextos();
        fuentes.removeFirst();
    }
    const int agregadas = AgregarFaltantes(base, tabla, fuentes);
    if (agregadas > 0)
        creacion.RenovarTextos();
    return cargadas + agregadas;
}

} // namespace

int CompletarTablasIdioma(BaseDatos& base, Creacion& creacion)
{
    std::exception_ptr primerFallo;
    int agregadas = 0;
    for (const auto& [tabla, crear] : {std::pair{QStringLiteral("formularios"), &CrearTablaFormularios},
                                       std::pair{QStringLiteral("mensajes"), &CrearTablaMensajes}}) {
        try {
            agregadas += Completar(base, creacion, tabla, crear);
        } catch (...) {
            if (!primerFallo)
                primerFallo = std::current_exception();
        }
    }
    if (primerFallo)
        std::rethrow_exception(primerFallo);
    return agregadas;
}

} // namespace zeplar
