#include "schema/ChequeoTablas.h"

#include "schema/Creacion.h"
#include "schema/Semillas.h"
#include "schema/TablaAreas.h"
#include "schema/TablaByes.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasCombate.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasEstacionUsuarios.h"
#include "schema/TablasIdioma.h"
#include "schema/TablasReserva.h"
#include "schema/TablasTorneo.h"

#include <iterator>
#include <optional>

namespace zeplar {

namespace {

struct Paso {
    const char* tabla;
    void (*crear)(Creacion&); // none for the users: see below
};

// The order matters: the login row, the users and the station's parameters come
// first, and a table that a later creator writes into (maeparusu for maeare)
// comes before it. A table tested twice is created at most once, unless its
// first creation left it missing.
const Paso kPasos[] = {
    {"config", CrearTablaConfig},
    {"maeusu", nullptr},
    {"maeact", CrearTablaMaeact},
    {"maemod", CrearTablaMaemod},
    {"miembros", CrearTablaMiembros},
    {"maeparusu", CrearTablaMaeparusu},
    {"maecdc", CrearTablaMaecdc},
    {"maegra", CrearTablaMaegra},
    {"maeare", CrearTablaMaeare},
    {"movcom", CrearTablaMovcom},
    {"fallos", CrearTablaFallos},
    {"movdll", CrearTablaMovdll},
    {"maetdc", CrearTablaMaetdc},
    {"movtor", CrearTablaMovtor},
    {"maecat", CrearTablaMaecat},
    {"maecdf", CrearTablaMaecdf},
    {"formas", CrearTablaFormas},
    {"maejoy", CrearTablaMaejoy},
    {"sec_users", CrearTablaSecUsers},
    {"sec_users_groups", CrearTablaSecUsersGroups},
    {"sec_logged", CrearTablaSecLogged},
    {"sec_groups_apps", CrearTablaSecGroupsApps},
    {"imagenes", CrearTablaImagenes},
    {"maebra", [](Creacion& creacion) { CrearTablaMaebra(creacion, true); }},
    {"maesex", CrearTablaMaesex},
    {"maecla", CrearTablaMaecla},
    {"centros", CrearTablaCentros},
    {"maeniv", CrearTablaMaeniv},
    {"maetso", CrearTablaMaetso},
    {"movcom", CrearTablaMovcom},
    {"movexa", CrearTablaMovexa},
    {"maeaut", CrearTablaMaeaut},
    {"maetto", CrearTiposTorneo},
    {"maeesc", CrearTablaMaeesc},
    {"movmll", CrearTablaMovmll},
    {"maetto", CrearTablaMaetto},
    {"maecar", CrearCargos},
    {"maeequ", CrearColores},
    {"maejoy", CrearJoysticks},
    {"fallos", CrearTablaFallos},
    {"maepes", CrearPesos},
    {"maeeda", CrearEdades},
    {"maegrd", CrearTablaMaegrd},
    {"maefrm", CrearTablaMaefrm},
    {"maeuni", CrearTablaMaeuni},
};

static_assert(std::size(kPasos) == 45);

// Indexes that a table made by an earlier version of the program lacks.
struct Indice {
    const char* tabla;
    const char* nombre;
    void (*crear)(Creacion&);
};

const Indice kIndices[] = {
    {"fallos", kIndiceFallos, CrearIndiceFallos},
    {"maeare", kIndiceAreas, CrearIndiceAreas},
    {"movtemp", kIndiceMovtemp, CrearIndiceMovtemp},
};

} // namespace

void AgregarColumnas(Creacion& creacion, const QString& tabla)
{
    // Columns that a table made by an earlier version of the program lacks:
    // the stamp of who saved a bout's record last.
    if (tabla != QLatin1String("movcom"))
        return;
    for (const QString& definicion : ColumnasSelloMovcom())
        if (!creacion.ExisteColumna(tabla, definicion.section(QLatin1Char(' '), 0, 0)))
            creacion.AgregarColumna(tabla, definicion);
}

void AgregarIndices(Creacion& creacion, const QString& tabla)
{
    for (const Indice& indice : kIndices)
        if (tabla == QLatin1String(indice.tabla) && !creacion.ExisteIndice(tabla, QLatin1String(indice.nombre)))
            creacion.EnUnaTransaccion([&creacion, &indice] { indice.crear(creacion); });
}

void ChequearTablas(Creacion& creacion, const QString& administrador)
{
    std::optional<ErrorChequeo> fallo;
    // The tables made before a failing creator are kept: the failure ends the
    // walk, not the transaction.
    creacion.EnTransaccionDeTablas([&] {
        int numero = 0;
        for (const Paso& paso : kPasos) {
            ++numero;
            const QString tabla = QString::fromLatin1(paso.tabla);
            if (creacion.ExisteTabla(tabla)) {
                try {
                    AgregarIndices(creacion, tabla);
                    AgregarColumnas(creacion, tabla);
                } catch (const ErrorBase& error) {
                    fallo.emplace(numero, tabla, error);
                    return;
                }
                continue;
            }
            try {
                creacion.EnUnaTransaccion([&] {
                    if (paso.crear)
                        paso.crear(creacion);
                    else
                        CrearTablaMaeusuConAdministrador(creacion, administrador);
                });
            } catch (const ErrorBase& error) {
                // A table left half-made would pass the next check as complete.
                try {
                    creacion.BorrarTabla(tabla);
                } catch (const ErrorBase&) {
                    // the creator's error is the one to report
                }
                fallo.emplace(numero, tabla, error);
                return;
            }
        }
    });
    if (fallo)
        throw *fallo;
}

} // namespace zeplar
