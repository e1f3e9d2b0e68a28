#pragma once

#include "devices/AjustesGrabadora.h"
#include "devices/Grabadora.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QStringList>

namespace zeplar::pruebas {

// A recorder that films nothing: each start writes a video file into its
// folder, named as an outside recorder names it, and every call is noted.
class GrabadoraDePrueba : public Grabadora {
public:
    QStringList llamadas;
    bool enEjecucion = true;
    // The name of the next file; empty: "bandicam <start to the millisecond>.mp4".
    QString siguiente;
    // A failure the next start or stop answers with.
    FalloGrabadora falloInicio = FalloGrabadora::Ninguno;
    FalloGrabadora falloParada = FalloGrabadora::Ninguno;
    QString carpeta;

    bool EnEjecucion() override { return enEjecucion; }
    bool Iniciar(const QDateTime& hora) override
    {
        llamadas << QStringLiteral("iniciar");
        if (falloInicio != FalloGrabadora::Ninguno)
            return Fallar(falloInicio, QStringLiteral("sin pantalla"));
        const QString nombre = siguiente.isEmpty()
                                   ? hora.toString(QStringLiteral("'bandicam 'yyyy-MM-dd HH-mm-ss-zzz'.mp4'"))
                                   : siguiente;
        siguiente.clear();
        QFile archivo(QDir(carpeta).filePath(nombre));
        archivo.open(QIODevice::WriteOnly);
        archivo.write("video");
        return true;
    }
    bool Detener() override
    {
        llamadas << QStringLiteral("detener");
        return falloParada == FalloGrabadora::Ninguno || Fallar(falloParada, QStringLiteral("se cortó"));
    }
    bool Pausar() override { return Anotar(QStringLiteral("pausar")); }
    bool Reanudar() override { return Anotar(QStringLiteral("reanudar")); }
    bool AbrirPrograma() override
    {
        enEjecucion = true;
        return Anotar(QStringLiteral("abrir"));
    }
    void CerrarPrograma() override
    {
        enEjecucion = false;
        Anotar(QStringLiteral("cerrar"));
    }
    QString Carpeta() const override { return carpeta; }

private:
    bool Anotar(const QString& llamada)
    {
        llamadas << llamada;
        return true;
    }
};

// Gives the test's recorder whenever the settings name one.
class GrabadorasDePrueba : public ProveedorGrabadora {
public:
    GrabadoraDePrueba grabadora;

    Grabadora& Para(const AjustesGrabadora& ajustes) override
    {
        if (ajustes.programa.isEmpty())
            return ninguna_;
        grabadora.carpeta = ajustes.carpeta;
        return grabadora;
    }

private:
    SinGrabadora ninguna_;
};

// A real recorder films the round: the recorder's file of this start has frames.
inline bool Filmando(const QString& carpeta)
{
    const QFileInfoList archivos =
        QDir(carpeta).entryInfoList({QStringLiteral("bandicam *")}, QDir::Files, QDir::Name);
    return !archivos.isEmpty() && archivos.first().size() > 0;
}

} // namespace zeplar::pruebas
