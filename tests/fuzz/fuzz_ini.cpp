// The settings files: a station's Setup file as the operator or a crash may
// have left it is read key by key, then one key is set and another added.
#include "EntradaFuzz.h"

#include "common/ArchivoIni.h"
#include "common/ArchivoTexto.h"

#include <QtCore/QStringList>
#include <utility>

using namespace zeplar;

namespace {

const std::pair<const char*, const char*> kClaves[] = {
    {"Configuracion", "SqlVersion"}, {"Configuracion", "servidor"}, {"Configuracion", "basededatos"},
    {"configuracion", "ClavedeAcceso"}, {"Conexion", "127.0.0.1"},  {"Importacion", "Carpeta"},
};

QString Leer(const QString& ruta, const char* seccion, const char* clave)
{
    return LeerIni(ruta, QLatin1String(seccion), QLatin1String(clave));
}

// True when the text starts and ends, line breaks aside, with no control character.
bool ExtremosLimpios(const uint8_t* datos, size_t tamano)
{
    const auto salto = [](uint8_t byte) { return byte == '\r' || byte == '\n'; };
    size_t inicio = 0;
    while (inicio < tamano && salto(datos[inicio]))
        ++inicio;
    size_t fin = tamano;
    while (fin > inicio && salto(datos[fin - 1]))
        --fin;
    return inicio == fin || (datos[inicio] > '\r' && datos[fin - 1] > '\r');
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::IniciarQt();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const QString ruta = fuzz::EscribirEntrada(datos, tamano, QStringLiteral("Setup.001"));
    try {
        QStringList antes;
        for (const auto& [seccion, clave] : kClaves)
            antes << Leer(ruta, seccion, clave);

        GrabarIni(ruta, QStringLiteral("Configuracion"), QStringLiteral("servidor"), QStringLiteral("equipo:3307"));
        GrabarIni(ruta, QStringLiteral("Nueva"), QStringLiteral("clave"), QStringLiteral("valor [1]"));

        // What was written reads back, and every other key that had a value
        // keeps it. (A key hidden below a value with a "[" may come to light
        // when that value is rewritten; a file that starts or ends with a
        // control character other than a line break loses it on writing, so
        // there the other keys may change.)
        if (Leer(ruta, "Configuracion", "servidor") != QLatin1String("equipo:3307") ||
            Leer(ruta, "Nueva", "clave") != QLatin1String("valor [1]"))
            fuzz::Incumplido("a key written does not read back");
        for (qsizetype i = 0; i < antes.size(); ++i)
            if (ExtremosLimpios(datos, tamano) && qstrcmp(kClaves[i].second, "servidor") != 0 &&
                antes[i] != QLatin1String("0") &&
                Leer(ruta, kClaves[i].first, kClaves[i].second) != antes[i])
                fuzz::Incumplido("writing one key changed another");
    } catch (const ErrorArchivo&) {
        // The file could not be read or written: the callers tell the operator.
    }
    return 0;
}
