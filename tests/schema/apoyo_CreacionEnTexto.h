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
    QStringList sentencias;
    QList<QVariantList> valores;

protected:
    bool Existe(const QString& tabla) override { return existentes.contains(tabla.toLower()); }
    bool HayIndice(const QString&, const QString& indice) override { return indices.contains(indice.toLower()); }
    void Ejecutar(const QString& sentencia, const QVariantList& v) override
    {
        sentencias << sentencia;
        valores << v;
    }

private:
    std::unique_ptr<Dialecto> dialecto_;
};

} // namespace zeplar::pruebas
