// The organiser's import files: a ";"-separated file is checked and read for
// review as the import window does, then converted for each of the six tables.
#include "EntradaFuzz.h"

#include "apoyo/MensajeroDePrueba.h"
#include "common/BaseDatos.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/FilasImportacion.h"
#include "schema/ImportacionCsv.h"

using namespace zeplar;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::IniciarQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    static pruebas::MensajeroDePrueba mensajero;
    static BaseDatos base(mensajero);
    static Sesion sesion;
    static const TextosPorClave textos;
    mensajero.mostrados.clear();

    const QString ruta = fuzz::EscribirEntrada(datos, tamano, QStringLiteral("planilla.csv"));
    ImportacionCsv importacion(base, sesion, textos, mensajero);
    const std::optional<ArchivoImportado> archivo = importacion.LeerArchivoCsv(ruta);
    if (!archivo)
        return 0;
    for (const LineaImportada& linea : archivo->lineas)
        if (linea.campos.size() != archivo->columnas)
            fuzz::Incumplido("a record read for review lacks fields");

    for (TablaImportada tabla : TablasImportadas()) {
        try {
            const FilasImportacion filas = ConvertirFilas(tabla, *archivo);
            if (filas.lineas.size() != filas.valores.size())
                fuzz::Incumplido("rows and their lines differ in number");
            for (const QVariantList& valores : filas.valores)
                if (valores.size() != filas.columnas.size())
                    fuzz::Incumplido("a converted row does not fill its columns");
        } catch (const ErrorLineaImportacion&) {
            // The line is named to the operator and nothing is written.
        }
    }
    return 0;
}
