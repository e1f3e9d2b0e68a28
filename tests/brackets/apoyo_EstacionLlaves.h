#pragma once

#include "apoyo/EstacionDePrueba.h"
#include "app/EntornoVentanas.h"
#include "apoyo/BaseDePrueba.h"
#include "apoyo/TextosEspanol.h"
#include "brackets/LlamadorIngreso.h"
#include "common/Sesion.h"
#include "schema/Creacion.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasCombate.h"
#include "schema/TablasEstacion.h"
#include "ui/ContextoVentanas.h"

#include <QtCore/QCoreApplication>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>

namespace zeplar::pruebas {

// The window that opens an entry dialog, as a test sets it up.
class LlamadorDePrueba : public LlamadorIngreso {
public:
    LlamadorDePrueba(const QString& tipo, qint16 llave) : tipo(tipo), llave(llave) {}

    QString tcom() const override { return tipo; }
    qint16 NumeroLlave() const override { return llave; }
    QString Competencia() const override { return competencia; }
    void PonerCompetencia(const QString& nombre) override { competencia = nombre; }
    QString InpTxt() const override { return entrada; }

    QString tipo;
    qint16 llave;
    QString competencia;
    QString entrada;
};

// A station for the brackets: empty bracket rows and categories, the window
// tables, texts in Spanish from the shipped language files.
struct Llaves : EstacionDePrueba {
    explicit Llaves(BaseDePrueba& prueba) : EstacionDePrueba(prueba, 2)
    {
        sesion.NombreSistema = QStringLiteral("Torneo Abierto");
        Creacion creacion(base, textos, sesion);
        for (auto creador : {CrearTablaMovdll, CrearTablaMaecdc, CrearTablaMaecdf, CrearTablaMaefrm, CrearTablaMaegrd})
            creador(creacion);
    }
    ~Llaves()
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
    // A stored bracket row of round 1, group 1; its key.
    qint32 AgregarFila(const QString& tipo, qint16 llave, const QString& nombre, qint32 orden)
    {
        base.Ejecutar(QStringLiteral("insert into movdll (dlltco, dllnum, dllgrp, dllord, dllsoc, dllnom, dllins, "
                                     "dlltip, dlltpa) values (?, ?, 1, ?, 0, ?, 1, 1, 'M')"),
                      {tipo, llave, orden, nombre});
        return PrimerValor(base, QStringLiteral("select max(dllreg) from movdll")).toInt();
    }

};

} // namespace zeplar::pruebas
