#pragma once

#include "apoyo_EstacionLlaves.h"
#include "schema/TablaAreas.h"
#include "schema/TablasEstacionUsuarios.h"

namespace zeplar::pruebas {

// A forms ranking's station: the bracket tables, the bout records, the areas
// (area 1, the default one, with the given number of judges) and the station's settings.
struct Promedios : Llaves {
    Promedios(BaseDePrueba& prueba, int jueces) : Llaves(prueba)
    {
        Creacion creacion(base, textos, sesion);
        for (auto creador :
             {CrearTablaMovcom, CrearTablaMaeparusu, CrearTablaMaeare, CrearTablaMovtemp, CrearTablaMaetdc})
            creador(creacion);
        base.Ejecutar(QStringLiteral("update maeare set arenum = 1, arekjf = ?"), {jueces});
    }

    // A forms bout record of bracket 7 (or a combat one, tipo 2): red and blue
    // names with their judges' scores; its key.
    qint32 Actuacion(const QString& rojo, const QList<double>& rojos, const QString& azul,
                     const QList<double>& azules, int tipo = 1, int llave = 7)
    {
        static qint32 registro = 0;
        ++registro;
        QString columnas = QStringLiteral("comreg, comtco, comlla, comroj, comazu");
        QVariantList valores{registro, tipo, llave, rojo, azul};
        for (int j = 0; j < 5; ++j) {
            columnas += QStringLiteral(", compr%1, compa%1").arg(j + 1);
            valores << rojos.value(j) << azules.value(j);
        }
        QString marcas = QStringLiteral("?");
        for (int i = 1; i < valores.size(); ++i)
            marcas += QStringLiteral(", ?");
        base.Ejecutar(QStringLiteral("insert into movcom (%1) values (%2)").arg(columnas, marcas), valores);
        return registro;
    }
};

} // namespace zeplar::pruebas
