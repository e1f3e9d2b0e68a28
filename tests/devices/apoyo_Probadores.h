#pragma once

#include "../app/apoyo_Escritorio.h"
#include "apoyo/JoysticksDePrueba.h"
#include "apoyo/SonidosDePrueba.h"
#include "devices/ModuloJoystick.h"
#include "devices/PanelProbador.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasEstacionUsuarios.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

namespace zeplar::pruebas {

// A logged-in station with the gamepad models, a parameter row, an image
// folder, joysticks plugged in by hand and sounds that are only recorded.
struct Probadores {
    explicit Probadores(BaseDePrueba& prueba)
        : escritorio(prueba), mandos(new JoysticksDePrueba), modulo(std::unique_ptr<DispositivosJoystick>(mandos)),
          recursos{modulo, estado, &sonidos}
    {
        Creacion creacion(prueba.base(), escritorio.textos, escritorio.sesion);
        CrearTablaMaeparusu(creacion);
        CrearTablaMaejoy(creacion);
        prueba.base().Ejecutar(QStringLiteral("update maeparusu set parubi = ? where parcod = 3"),
                               {QStringLiteral("/datos/torneo")});
        escritorio.sesion.parametros.CarpetaImagenes = imagenes.path();
    }

    // A picture file of the size in a folder of its own; its path.
    QString Imagen(const QString& nombre, Qt::GlobalColor color = Qt::red)
    {
        QImage imagen(64, 48, QImage::Format_RGB32);
        imagen.fill(color);
        const QString ruta = archivos.filePath(nombre);
        imagen.save(ruta);
        return ruta;
    }
    QStringList Sonidos() { return sonidos.Oidos(); }

    Escritorio escritorio;
    JoysticksDePrueba* mandos;
    ModuloJoystick modulo;
    EstadoProbadores estado;
    SonidosDePrueba sonidos;
    RecursosProbador recursos;
    QTemporaryDir imagenes;
    QTemporaryDir archivos;
};

} // namespace zeplar::pruebas
