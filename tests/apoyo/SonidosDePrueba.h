#pragma once

#include "ui/Sonidos.h"

#include <QtCore/QStringList>

namespace zeplar::pruebas {

// Plays nothing; records what it was asked to play. A sound "plays" until it is
// stopped or the test says it ended.
class SonidosDePrueba : public Sonidos {
public:
    void Reproducir(const QString& archivo) override
    {
        reproducidos << archivo;
        sonando = true;
    }
    bool Reproduciendo() const override { return sonando; }
    void Detener() override
    {
        ++detenciones;
        sonando = false;
    }

    // The names of the files played since the last call, without their folder.
    QStringList Oidos()
    {
        QStringList nombres;
        for (const QString& archivo : std::as_const(reproducidos))
            nombres << archivo.section(QLatin1Char('/'), -1);
        reproducidos.clear();
        return nombres;
    }

    QStringList reproducidos;
    int detenciones = 0;
    bool sonando = false;
};

} // namespace zeplar::pruebas
