#pragma once

#include "apoyo/BaseDePrueba.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/Creacion.h"
#include "schema/TablaByes.h"
#include "schema/TablasCombate.h"

#include <QtSql/QSqlError>

namespace zeplar::pruebas {

// A registration of the championship, with the columns the brackets read.
struct Inscripcion {
    int torneo = 1;
    QString nombre;
    QVariant socio = 0;
    int categoria = 12;
    int grupo = 1;
    QVariant orden = 1;
    QVariant preset = 1;
    QString participa = QStringLiteral("SI");
};

// The bracket tables on a test database: registrations, bracket rows and the
// bye table with its default rows.
struct TablasLlaves {
    explicit TablasLlaves(BaseDatos& base) : base(base)
    {
        Creacion creacion(base, textos, sesion);
        CrearTablaMovtor(creacion);
        CrearTablaMovdll(creacion);
        creacion.EnUnaTransaccion([&creacion] { CrearTablaMaebra(creacion, true); });
    }

    // A combat registration ("C" columns) or a forms one ("F").
    void Inscribir(const Inscripcion& i, const QString& tipo = QStringLiteral("C"))
    {
        const QString columnas = tipo == QLatin1String("C") ? QStringLiteral("torcdc, torgrl, torord, torlla, torclu")
                                                            : QStringLiteral("torcdf, torgrf, tororf, torllf, torcfo");
        base.Ejecutar(QStringLiteral("INSERT INTO movtor (torcod, torsoc, torayn, %1) VALUES (?, ?, ?, ?, ?, ?, ?, ?)")
                          .arg(columnas),
                      {i.torneo, i.socio, i.nombre, i.categoria, i.grupo, i.orden, i.preset, i.participa});
    }

    // A bracket row as the boards or the scoreboards write it.
    void AgregarFila(const QString& tipo, int llave, int grupo, const QString& nombre, int instancia, int orden)
    {
        base.Ejecutar(QStringLiteral("INSERT INTO movdll (dlltco, dllnum, dllgrp, dllnom, dllins, dllord, dlltip, "
                                     "dlltpa) VALUES (?, ?, ?, ?, ?, ?, 1, 'M')"),
                      {tipo, llave, grupo, nombre, instancia, orden});
    }

    // "name stage slot" of each row of a bracket, in the order they were added.
    QStringList Filas(const QString& tipo, int llave, int grupo)
    {
        QSqlQuery filas = base.Ejecutar(QStringLiteral("SELECT dllnom, dllins, dllord FROM movdll WHERE dlltco = ? "
                                                       "AND dllnum = ? AND dllgrp = ? ORDER BY dllreg"),
                                        {tipo, llave, grupo});
        QStringList textos;
        while (filas.next())
            textos << QStringLiteral("%1 %2 %3").arg(filas.value(0).toString(), filas.value(1).toString(),
                                                     filas.value(2).toString());
        return textos;
    }

    BaseDatos& base;
    TextosPorClave textos;
    Sesion sesion;
};

// Makes the engine refuse a bracket row of that name.
inline void RechazarNombre(BaseDatos& base, const QString& nombre)
{
    QSqlQuery sql(base.conexion());
    const bool creado =
        base.dialecto().Motor() == QLatin1String("MySql")
            ? sql.exec(QStringLiteral("CREATE TRIGGER rechazo BEFORE INSERT ON movdll FOR EACH ROW BEGIN "
                                      "IF NEW.dllnom = '%1' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'no'; "
                                      "END IF; END")
                           .arg(nombre))
            : sql.exec(QStringLiteral("CREATE TRIGGER rechazo BEFORE INSERT ON movdll WHEN NEW.dllnom = '%1' "
                                      "BEGIN SELECT RAISE(ABORT, 'no'); END")
                           .arg(nombre));
    QVERIFY2(creado, qPrintable(sql.lastError().text()));
}

} // namespace zeplar::pruebas
