/*
 * Runs the maintenance menu on its own, with no login window, for as long as the operator keeps
 * choosing commands.
 */
#include "app/ModoAyuda.h"

#include "app/InicioSesion.h"
#include "app/MantenimientoBase.h"
#include "app/MenuMantenimiento.h"
#include "app/Programa.h"
#include "app/Setup.h"
#include "schema/Creacion.h"

#include <QtGui/QCursor>
#include <QtWidgets/QMenu>

namespace zeplar {

int MostrarSoloMantenimiento(Programa& programa)
{
    // The station number comes from the environment, as at a normal start, so the commands use
    // that station's setup.
    programa.sesion().UsuarioActual = EstacionDeEntorno(qEnvironmentVariable("usuario"));
    // The menu's window: it gives the entries their section of texts.
    QWidget ventana;
    ventana.setObjectName(QStringLiteral("frmlogin"));
    QMenu* menu = CrearMenuMantenimiento(&ventana);
    Creacion creacion(programa.base(), programa.textos(), programa.sesion());
    MantenimientoBase mantenimiento(programa, creacion);
    // The loop also stops once a command has asked the program to end; the exit code is 0 either
    // way.
    while (!programa.Terminando()) {
        const ComandoMantenimiento comando = ElegirMantenimiento(menu, QCursor::pos());
        if (comando == ComandoMantenimiento::Ninguno)
            break;
        EjecutarMantenimiento(comando, mantenimiento, [&] { AbrirConfiguracionServidor(programa); });
    }
    return 0;
}

} // namespace zeplar
