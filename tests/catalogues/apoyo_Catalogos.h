#pragma once

#include "apoyo/EstacionDePrueba.h"
#include "app/EntornoVentanas.h"
#include "apoyo/BaseDePrueba.h"
#include "apoyo/TextosEspanol.h"
#include "common/Sesion.h"
#include "schema/Creacion.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasCombate.h"
#include "schema/TablasEstacion.h"
#include "ui/ContextoVentanas.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>
#include <functional>

namespace zeplar::pruebas {

// A station for the catalogues: the seeded grades, age classes, sexes and
// modalities, empty category tables and bout records, the window tables, and
// texts in Spanish from the shipped language files.
struct Catalogos : EstacionDePrueba {
    explicit Catalogos(BaseDePrueba& prueba) : EstacionDePrueba(prueba, 2)
    {
        sesion.parametros.UnidadPeso = QStringLiteral("kg");
        Creacion creacion(base, textos, sesion);
        for (auto creador : {CrearTablaMaegra, CrearTablaMaecat, CrearTablaMaesex, CrearTablaMaemod, CrearTablaMaecdc,
                             CrearTablaMaecdf, CrearTablaMovcom, CrearTablaMaefrm, CrearTablaMaegrd, CrearTablaMovtemp})
            creador(creacion);
    }
    ~Catalogos()
    {
        for (QWidget* ventana : QApplication::topLevelWidgets())
            ventana->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every value of a statement's rows, joined by "|" per row.
    QStringList Filas(const QString& sql, const QVariantList& valores = {})
    {
        return FilasUnidas(base, sql, valores);
    }
    qint64 Contar(const QString& tabla)
    {
        return PrimerValor(base, QStringLiteral("select count(*) from ") + tabla).toLongLong();
    }
    // A sparring category; its code.
    qint32 AgregarLucha(const QString& sexo, int grado1, int grado2, int edad1, int edad2, double peso1, double peso2,
                        const QVariant& nombre = QVariant(QMetaType::fromType<QString>()))
    {
        base.Ejecutar(QStringLiteral("insert into maecdc (cdcsex, cdcgr1, cdcgr2, cdced1, cdced2, cdcpe1, cdcpe2, "
                                     "cdcpro, cdcgrp, cdcsum, cdcnom, cdcorg) values (?, ?, ?, ?, ?, ?, ?, 'S', 3, 5, ?, 7)"),
                      {sexo, grado1, grado2, edad1, edad2, peso1, peso2, nombre});
        return PrimerValor(base, QStringLiteral("select max(cdccod) from maecdc")).toInt();
    }
    qint32 AgregarFormas(const QString& sexo, int grado1, int grado2, int edad1, int edad2,
                         const QVariant& nombre = QVariant(QMetaType::fromType<QString>()))
    {
        base.Ejecutar(QStringLiteral("insert into maecdf (cdfsex, cdfgr1, cdfgr2, cdfed1, cdfed2, cdfpro, cdfgrp, "
                                     "cdfsum, cdfnom, cdforg) values (?, ?, ?, ?, ?, 'S', 3, 5, ?, 7)"),
                      {sexo, grado1, grado2, edad1, edad2, nombre});
        return PrimerValor(base, QStringLiteral("select max(cdfcod) from maecdf")).toInt();
    }

};

// Runs a step on the modal window that the next statement opens, once it shows.
template <class Ventana>
void AlAbrirse(const std::function<void(Ventana*)>& paso)
{
    QTimer::singleShot(0, [paso] {
        auto* ventana = qobject_cast<Ventana*>(QApplication::activeModalWidget());
        QVERIFY2(ventana, "no modal window opened");
        paso(ventana);
    });
}

} // namespace zeplar::pruebas
