/*
 * A fixture of categories and registrations over the bracket tables. The Torneo constructor
 * creates the category tables, inserts each kCategorias row and one forms category, registers the
 * competitors and adds one bracket row.
 */
#pragma once

#include "apoyo_Llaves.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasEstacion.h"

namespace zeplar::pruebas {

// Combat categories: code, sex, grades, ages, own count, name.
struct Categoria {
    int codigo;
    const char* sexo;
    int grado1, grado2, edad1, edad2, propios;
    const char* nombre;
};

// Codes are inserted as given, so tests refer to categories by these numbers; propios goes into
// cdcsum.
const Categoria kCategorias[] = {
    {1, "MASCULINO", 1, 10, 10, 12, 0, "SIN INSCRIPTOS"},
    {2, "FEMENINO", 1, 19, 13, 15, 0, "GRUPOS 1 Y 3"},
    {3, "LLAVE MANUAL", 1, 16, 0, 99, 6, "MANUAL"},
    {4, "MASCULINO", 1, 10, 10, 12, 9, "D'ORO"},
    {5, "MASCULINO", 11, 19, 20, 30, 0, "DANES"},
};

// The brackets of each category: registrations in groups 1 and 3 of
// category 2, four in category 4 (whose final is decided), one of another
// championship in category 1.
struct Torneo : TablasLlaves {
    explicit Torneo(BaseDatos& base) : TablasLlaves(base)
    {
        Creacion creacion(base, textos, sesion);
        CrearTablaMaecdc(creacion);
        CrearTablaMaecdf(creacion);
        CrearTablaMovtemp(creacion);
        // Every combat category also gets the fixed values 0 and 999 in cdcpe1 and cdcpe2, 'N' in
        // cdcpro and group 0.
        for (const Categoria& c : kCategorias)
            base.Ejecutar(QStringLiteral("INSERT INTO maecdc (cdccod, cdcsex, cdcgr1, cdcgr2, cdced1, cdced2, cdcpe1, "
                                         "cdcpe2, cdcpro, cdcgrp, cdcsum, cdcnom) VALUES (?, ?, ?, ?, ?, ?, 0, 999, "
                                         "'N', 0, ?, ?)"),
                          {c.codigo, QLatin1String(c.sexo), c.grado1, c.grado2, c.edad1, c.edad2, c.propios,
                           QLatin1String(c.nombre)});
        base.Ejecutar(QStringLiteral("INSERT INTO maecdf (cdfcod, cdfsex, cdfgr1, cdfgr2, cdfed1, cdfed2, cdfpro, "
                                     "cdfgrp, cdfsum, cdfnom) VALUES (7, 'FEMENINO', 1, 10, 8, 9, 'Y', 0, 0, 'POOMSAE')"));
        // Fields follow Inscripcion's order (torneo, nombre, socio, categoria, grupo); orden,
        // preset and participa keep their defaults.
        Inscribir({1, QStringLiteral("A"), 1, 2, 1});
        Inscribir({1, QStringLiteral("B"), 2, 2, 1});
        Inscribir({1, QStringLiteral("C"), 3, 2, 3});
        for (int i = 0; i < 4; ++i)
            Inscribir({1, QStringLiteral("D%1").arg(i), 10 + i, 4, 1});
        // Championship 2, so a search of championship 1 must not see it.
        Inscribir({2, QStringLiteral("E"), 20, 1, 1});
        // A forms registration in category 7, the forms category inserted above.
        Inscribir({1, QStringLiteral("F"), 21, 7, 1}, QStringLiteral("F"));
        // D0 in stage 6, slot 1 of bracket 4, group 1.
        AgregarFila(QStringLiteral("C"), 4, 1, QStringLiteral("D0"), 6, 1);
    }
};

} // namespace zeplar::pruebas
