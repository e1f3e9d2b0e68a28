/*
 * Builds the main window's popup menus from named entries, each wired to a call on
 * AccionesEmergentes, a registered order or a system command. Every menu and action gets a parent,
 * so Qt deletes them with the main window. Each action connects with its menu as context, so no
 * connection outlives the menu.
 */
#include "app/MenusEmergentes.h"

#include "app/AbridoresVentanas.h"
#include "app/AccionesEmergentes.h"
#include "app/ComandosSistema.h"

#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtWidgets/QMenu>

#include <functional>

namespace zeplar {

namespace {

// Twips per move and per size change: a display moves as far as it grows, a
// step the operator sees (about 67 pixels at 96 dpi).
constexpr int kPaso = 1000;

QMenu* Menu(QWidget* principal, const char* nombre)
{
    // Parented to the main window, which owns and deletes it; the object name is how other windows
    // find the menu.
    auto* menu = new QMenu(principal);
    menu->setObjectName(QLatin1String(nombre));
    return menu;
}

QAction* Entrada(QMenu* menu, const char* nombre, const char* texto, std::function<void()> accion,
                 const QKeySequence& atajo = {})
{
    auto* entrada = new QAction(QString::fromUtf8(texto), menu);
    entrada->setObjectName(QLatin1String(nombre));
    entrada->setShortcut(atajo);
    // An empty function leaves the entry in the menu but disabled.
    if (accion)
        QObject::connect(entrada, &QAction::triggered, menu, std::move(accion));
    else
        entrada->setEnabled(false); // its window comes with a later part of the program
    menu->addAction(entrada);
    return entrada;
}

QKeySequence Control(Qt::Key tecla)
{
    return QKeySequence(Qt::CTRL | tecla);
}

std::function<void()> Comando(const char* ajuste, const EntornoVentanas& entorno)
{
    // The lambda keeps the literal's pointer and a reference to entorno, not copies.
    return [ajuste, &entorno] { EjecutarComandoAjuste(QLatin1String(ajuste), entorno); };
}

} // namespace

void CrearMenusEmergentes(QWidget* principal, AccionesEmergentes& a, const EntornoVentanas& entorno)
{
    QMenu* rfo = Menu(principal, "zpopRfo");
    Entrada(rfo, "zpopRfoPrc", "Reestablecer Formulario", [&a] { a.RestablecerFormulario(); });

    QMenu* pex = Menu(principal, "zpopPex");
    Entrada(pex, "zpopPexEnv", "Enviar formulario a Tv", [&a] { a.EnviarATelevisor(); }, Control(Qt::Key_F1));
    Entrada(pex, "zpopPexTra", "Traer pantalla a PC", [&a] { a.TraerAPc(); }, Control(Qt::Key_F2));
    pex->addSeparator();
    Entrada(pex, "zpopPexMax", "Maximizar", [&a] { a.Maximizar(); }, Control(Qt::Key_F3));
    Entrada(pex, "zpopPexNor", "Normalizar", [&a] { a.Normalizar(); }, Control(Qt::Key_F4));
    pex->addSeparator();
    // Negative steps move left and up: Ctrl+F5 shifts the display by -1000 twips across, and
    // Ctrl+F8 shifts it by +1000 down.
    Entrada(pex, "zpopPexIzq", "Mover a la izquierda", [&a] { a.Mover(-kPaso, 0); }, Control(Qt::Key_F5));
    Entrada(pex, "zpopPexDer", "Mover a la derecha", [&a] { a.Mover(kPaso, 0); }, Control(Qt::Key_F6));
    pex->addSeparator();
    Entrada(pex, "zpopPexArr", "Mover hacia arriba", [&a] { a.Mover(0, -kPaso); }, Control(Qt::Key_F7));
    Entrada(pex, "zpopPexAba", "Mover hacia abajo", [&a] { a.Mover(0, kPaso); }, Control(Qt::Key_F8));
    pex->addSeparator();
    // Growing and shrinking use the same step as moving, on F9 and F11.
    Entrada(pex, "zpopPexAum", "Aumentar", [&a] { a.CambiarTamano(kPaso); }, Control(Qt::Key_F9));
    Entrada(pex, "zpopPexRed", "Reducir", [&a] { a.CambiarTamano(-kPaso); }, Control(Qt::Key_F11));
    pex->addSeparator();
    Entrada(pex, "zpopPexSbo", "Sin bordes", [&a] { a.PonerBordes(false); }, Control(Qt::Key_S));
    Entrada(pex, "zpopPexCbo", "Con bordes", [&a] { a.PonerBordes(true); }, Control(Qt::Key_C));
    pex->addSeparator();
    Entrada(pex, "zpopPexRes", "Reestablecer", [&a] { a.Reestablecer(); }, Control(Qt::Key_R));
    Entrada(pex, "zpopPexClo", "Cerrar", [&a] { a.Cerrar(); }, Control(Qt::Key_X));

    QMenu* dis = Menu(principal, "zpopDis");
    // The gamepad entry runs whatever function OrdenRegistrada gives for its name; an empty one
    // leaves the entry disabled.
    Entrada(dis, "zpopDisJoy", "Configurar Game Pad", OrdenRegistrada(QStringLiteral("zpopDisJoy"), entorno));
    dis->addSeparator();
    // The device entries run system commands named by settings keys, through
    // EjecutarComandoAjuste.
    Entrada(dis, "zpopDisImp", "Dispositivos e Impresoras", Comando("Comandos/Impresoras", entorno));
    dis->addSeparator();
    Entrada(dis, "zpopDisBlu", "Dispositivos Bluetooth", Comando("Comandos/Bluetooth", entorno));
    dis->addSeparator();
    Entrada(dis, "zpopDisJue", "Dispositivos de Juegos", Comando("Comandos/Joysticks", entorno));
}

} // namespace zeplar
