#include "schema/CargaIdioma.h"

#include "common/ArchivoTabla.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/TextosIdioma.h"
#include "schema/Creacion.h"
#include "schema/TablasIdioma.h"

#include <QtCore/QFileInfo>
#include <exception>
#include <utility>

namespace zeplar {

namespace {

void CrearYCargar(BaseDatos& base, Creacion& creacion, const QString& tabla, void (*crear)(Creacion&))
{
    if (ExisteTabla(base, tabla))
        return;
    crear(creacion);
    creacion.RenovarTextos();
    const QString archivo = RutaArchivoIdioma(tabla + QStringLiteral(".csv"));
    if (!QFileInfo(archivo).isFile())
        return;
    try {
        ImportarArchivoTabla(base, archivo, tabla, QStringLiteral(";"));
        creacion.RenovarTextos();
    } catch (...) {
        base.Ejecutar(QStringLiteral("drop table ") + tabla);
        throw;
    }
}

} // namespace

void CrearTablasIdiomaFaltantes(BaseDatos& base, Creacion& creacion)
{
    std::exception_ptr primerFallo;
    for (const auto& [tabla, crear] : {std::pair{QStringLiteral("formularios"), &CrearTablaFormularios},
                                       std::pair{QStringLiteral("mensajes"), &CrearTablaMensajes}}) {
        try {
            CrearYCargar(base, creacion, tabla, crear);
        } catch (...) {
            if (!primerFallo)
                primerFallo = std::current_exception();
        }
    }
    if (primerFallo)
        std::rethrow_exception(primerFallo);
}

} // namespace zeplar
