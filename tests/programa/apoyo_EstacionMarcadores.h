#pragma once

#include "apoyo/EstacionDePrueba.h"
#include "apoyo/BaseDePrueba.h"
#include "apoyo/MensajeroDePrueba.h"
#include "apoyo/TablasMarcador.h"
#include "apoyo/TextosEspanol.h"
#include "app/EntornoVentanas.h"
#include "brackets/ColumnasCompetencia.h"
#include "combat/frmcomcom.h"
#include "common/ParametrosUsuario.h"
#include "forms/frmforcom.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasCombate.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasReserva.h"
#include "ui/ContextoVentanas.h"

#include <QtCore/QPointer>

namespace zeplar::pruebas {

// A logged-in station (number 1, test mode) with the tables both scoreboards
// and their bracket boards read; each test adds its areas and brackets.
struct EstacionMarcadores : EstacionDePrueba {
    explicit EstacionMarcadores(BaseDePrueba& prueba) : EstacionDePrueba(prueba, 1)
    {
        sesion.parametros.ModoPruebaActivo = 1;
        PrepararTablasLucha(base, textos, sesion);
        Creacion creacion(base, textos, sesion);
        sesion.ImportandoMiembros = true;
        for (auto creador : {CrearTablaMaefrm, CrearTablaMaegrd, CrearTablaMaegra, CrearTablaMaesex, CrearTablaMovtor,
                             CrearTablaMovdll, CrearTablaMiembros, CrearTablaMaeesc, CrearTablaMaetdc, CrearTablaMaecdf})
            creador(creacion);
    }

    // The bracket of that competition type ("C" sparring, "F" forms) and its
    // first group: the station's last ones, which its bracket board opens.
    void UltimaLlave(const char* tipo, qint16 llave)
    {
        const ColumnasCompetencia& columnas = *ColumnasDe(QLatin1String(tipo));
        GrabarParametroUsuario(base, 1, columnas.claveUltimaLlave, llave);
        GrabarParametroUsuario(base, 1, columnas.claveUltimoGrupo, 1);
    }

    QPointer<frmcomcom> lucha;
    QPointer<frmforcom> formas;
};

} // namespace zeplar::pruebas
