#pragma once

#include "common/Dialecto.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/Creacion.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <memory>

namespace zeplar::pruebas {

// Collects the statements the creators would send to an engine, without one:
// how a creator's text for an engine with no server here is checked.
class CreacionEnTexto : public Creacion {
public:
    explicit CreacionEnTexto(const QString& motor) : Creacion(textos, sesion), dialecto_(Dialecto::Para(motor)) {}

    const Dialecto& dialecto() const override { return *dialecto_; }

    TextosPorClave textos;
    Sesion sesion;
    QSet<QString> existentes; // tables that "exist", in lower case
    QSet<QString> indices;    // indexes that "exist", in lower case
    QSet<QString> columnas;   // "table.column" that "exist", in lower case
    QStringList sentencias;
    QList<QVariantList> valores;

protected:
    bool Existe(const QString& tabla) override { return existentes.contains(tabla.toLower()); }
    bool HayIndice(const QString&, const QString& indice) override { return indices.contains(indice.toLower()); }
    bool HayColumna(const QString& tabla, const QString& columna) override
    {
        return columnas.contains((tabla + QLatin1Char('.') + columna).toLower());
    }
    void Ejecutar(const QString& sentencia, const QVariantList& v) override
    {
        sentencias << sentencia;
        valores << v;
        // A column added exists from then on.
        const QStringList palabras = sentencia.toLower().split(QLatin1Char(' '));
        if (palabras.size() > 4 && palabras.at(0) == QLatin1String("alter") && palabras.at(3) == QLatin1String("add"))
            columnas.insert(palabras.at(2) + QLatin1Char('.') + palabras.at(4));
    }

private:
    std::unique_ptr<Dialecto> dialecto_;
};

} // namespace zeplar::pruebas
