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

// The lines of the file whose pair the table lacks, the first of each pair.
FilasArchivoTabla FilasFaltantes(const FilasArchivoTabla& archivo, QSet<QString> presentes)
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

// Adds the texts of the file the table lacks. The common case, nothing to add,
// takes one read and no lock; otherwise the keys are read again inside a
// transaction that runs alone among the stations', so that two stations
// starting at once add each text once.
int AgregarFaltantes(BaseDatos& base, const QString& tabla, const QString& archivo)
{
    const FilasArchivoTabla filas = LeerArchivoTabla(base, archivo, tabla, kSeparador);
    if (FilasFaltantes(filas, ClavesPresentes(base, tabla)).valores.isEmpty())
        return 0;
    Transaccion transaccion(base, tabla);
    const FilasArchivoTabla faltantes = FilasFaltantes(filas, ClavesPresentes(base, tabla));
    if (!faltantes.valores.isEmpty())
        CargarArchivoTabla(base, faltantes);
    transaccion.Confirmar();
    return int(faltantes.valores.size());
}

int Completar(BaseDatos& base, Creacion& creacion, const QString& tabla, void (*crear)(Creacion&))
{
    const QString archivo = RutaArchivoIdioma(tabla + QStringLiteral(".csv"));
    const bool hayArchivo = QFileInfo(archivo).isFile();
    if (ExisteTabla(base, tabla)) {
        if (!hayArchivo)
            return 0;
        const int agregadas = AgregarFaltantes(base, tabla, archivo);
        if (agregadas > 0)
            creacion.RenovarTextos();
        return agregadas;
    }
    crear(creacion);
    creacion.RenovarTextos();
    if (!hayArchivo)
        return 0;
    try {
        const int cargadas = ImportarArchivoTabla(base, archivo, tabla, kSeparador);
        creacion.RenovarTextos();
        return cargadas;
    } catch (...) {
        base.Ejecutar(QStringLiteral("drop table ") + tabla);
        throw;
    }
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
