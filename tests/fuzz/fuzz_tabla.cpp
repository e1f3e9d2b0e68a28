// The table files: a ";"-separated file is checked and loaded into a table of
// texts, whole numbers and reals, as the language files and exports are.
#include "EntradaFuzz.h"

#include "common/ArchivoTabla.h"
#include "common/ArchivoTexto.h"
#include "common/BaseDatos.h"
#include "common/ErrorBase.h"

using namespace zeplar;

namespace {

const QString kTabla = QStringLiteral("prueba");

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::IniciarQt();
    BaseDatos& base = fuzz::BaseFuzz();
    base.Ejecutar(base.dialecto().AdaptarCreacion(
        QStringLiteral("create table prueba (nombre varchar(40), area smallint not null, puntos real, "
                       "codigo int, registro int not null %1 PRIMARY KEY)")
            .arg(base.dialecto().TraerAutoincremento())));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    BaseDatos& base = fuzz::BaseFuzz();
    const QString ruta = fuzz::EscribirEntrada(datos, tamano, QStringLiteral("tabla.csv"));
    try {
        LeerArchivoTabla(base, ruta, kTabla, QStringLiteral(";"));
    } catch (const ErrorArchivo&) {
    }
    bool rechazado = false;
    try {
        ImportarArchivoTabla(base, ruta, kTabla, QStringLiteral(";"));
    } catch (const ErrorArchivo&) {
        rechazado = true;
    } catch (const ErrorBase&) {
        rechazado = true;
    }
    // A refused file is all or nothing.
    if (rechazado && base.ContarFilasConsulta(kTabla) != 0)
        fuzz::Incumplido("a refused file left rows behind");
    base.Ejecutar(QStringLiteral("delete from prueba"));
    return 0;
}
