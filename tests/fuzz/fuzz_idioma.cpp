// The language files: the same bytes stand for formularios.csv, mensajes.csv
// and avisos.csv in the Languages folder. A database that lacks the language
// tables creates and loads them from the files, one that has them takes the
// texts it lacks, and notices are looked up in the notices file.
#include "EntradaFuzz.h"

#include "common/ArchivoTexto.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/ErrorBase.h"
#include "common/Sesion.h"
#include "common/TextosIdioma.h"
#include "schema/CargaIdioma.h"
#include "schema/Creacion.h"

#include <QtCore/QDir>

using namespace zeplar;

namespace {

const QString kTablas[] = {QStringLiteral("formularios"), QStringLiteral("mensajes")};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::IniciarQt();
    qputenv("ZEPLAR_HOME", QDir::toNativeSeparators(fuzz::RutaFuzz(QString())).toUtf8());
    fuzz::BaseFuzz();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    static Sesion sesion;
    static const TextosPorClave porClave;
    BaseDatos& base = fuzz::BaseFuzz();
    for (const QString& tabla : kTablas) {
        fuzz::EscribirEntrada(datos, tamano, QStringLiteral("Languages/%1.csv").arg(tabla));
        if (ExisteTabla(base, tabla))
            base.Ejecutar(QStringLiteral("drop table ") + tabla);
    }
    fuzz::EscribirEntrada(datos, tamano, QStringLiteral("Languages/avisos.csv"));

    Creacion creacion(base, porClave, sesion);
    // The first start on the database loads the files; the next ones add what
    // the tables lack.
    for (int inicio = 0; inicio < 2; ++inicio) {
        try {
            CompletarTablasIdioma(base, creacion);
        } catch (const ErrorArchivo&) {
            // The file and its line are named to the operator.
        } catch (const ErrorBase&) {
        }
    }
    const TextosIdioma textos(base, sesion);
    for (const char* idioma : {"Español", "English", "Português", "Other", ""}) {
        sesion.IdiomaActual = QString::fromUtf8(idioma);
        for (const char* etiqueta : {"Atencion", "Error01", "Caption"}) {
            try {
                textos.BuscarTraduccion(QStringLiteral("Aviso"), QLatin1String(etiqueta), QString());
                textos.BuscarTraduccion(QStringLiteral("frmlogin"), QLatin1String(etiqueta), QString());
                textos.BuscarTraduccion(QStringLiteral("Generic"), QLatin1String(etiqueta), QString());
            } catch (const ErrorBase&) {
                // A table whose file failed to load is missing.
            } catch (const ErrorArchivo&) {
            }
        }
    }
    return 0;
}
