/*
 * Builds the login window's maintenance menu, shows it, and hands the chosen entry to
 * MantenimientoBase or to the given server-settings function. The command travels in each action's
 * data as an int and is read back when the menu closes.
 */
#include "app/MenuMantenimiento.h"

#include "app/MantenimientoBase.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>

namespace zeplar {

QMenu* CrearMenuMantenimiento(QWidget* ventana)
{
    auto* menu = new QMenu(QStringLiteral("Menu"), ventana);
    menu->setObjectName(QStringLiteral("logmen"));
    struct Entrada {
        const char* nombre;
        const char* titulo;
        ComandoMantenimiento comando;
    };
    const Entrada entradas[] = {
        {"logdds", "Datos del Servidor", ComandoMantenimiento::DatosServidor},
        {"logipa", "Inicializar Parámetos y Áreas", ComandoMantenimiento::InicializarParametros},
        {"logcht", "Chequear Tablas", ComandoMantenimiento::ChequearTablas},
        {"logitd", "Inicializar Todos los Datos", ComandoMantenimiento::InicializarTodo},
    };
    for (const Entrada& entrada : entradas) {
        // The titles are read as UTF-8 because of their accented letters.
        QAction* accion = menu->addAction(QString::fromUtf8(entrada.titulo));
        accion->setObjectName(QLatin1String(entrada.nombre));
        accion->setData(int(entrada.comando));
        // Every entry, the last one included, is followed by a separator.
        menu->addSeparator();
    }
    return menu;
}

ComandoMantenimiento ElegirMantenimiento(QMenu* menu, const QPoint& lugar)
{
    const QAction* elegida = menu->exec(lugar);
    // exec gives null when the menu closes without a choice, and that becomes Ninguno.
    return elegida ? ComandoMantenimiento(elegida->data().toInt()) : ComandoMantenimiento::Ninguno;
}

void EjecutarMantenimiento(ComandoMantenimiento comando, MantenimientoBase& mantenimiento,
                           const std::function<void()>& abrirServidor)
{
    // The commands' return values go unused here, because each command has already told the
    // operator of its failures.
    switch (comando) {
    case ComandoMantenimiento::DatosServidor: abrirServidor(); break;
    case ComandoMantenimiento::InicializarParametros: mantenimiento.InicializarParametrosYAreas(); break;
    case ComandoMantenimiento::ChequearTablas: mantenimiento.ChequearTablasAlIngresar(); break;
    case ComandoMantenimiento::InicializarTodo: mantenimiento.InicializarTodosLosDatos(); break;
    case ComandoMantenimiento::Ninguno: break;
    }
}

} // namespace zeplar
