/*
 * Keeps a creator per display name and loads each window through the context's registry, recording
 * it there with its creator and the screen class of its name. Cargar reuses a window the registry
 * already holds, or creates one and runs its load step: MostrarPantalla's counterpart
 * CargarPantalla for a screen, otherwise the Cargar of its Ventana layer. The other calls work
 * through Cargar or Cargada: they centre the window (or its layer's frame) on the secondary
 * monitor, show it, reactivate it, or hand it to the main window's popup menu.
 */
#include "scoreboard/AnfitrionVentanas.h"

#include "ui/VentanaPantalla.h"
#include "ui/ContextoVentanas.h"
#include "ui/Monitores.h"
#include "ui/UtilidadesFormulario.h"
#include "ui/Ventana.h"
#include "ui/VentanaPrincipal.h"

namespace zeplar {

void AnfitrionVentanas::Registrar(const QString& nombre, Creador crear)
{
    // insert replaces any creator given earlier under the same name.
    creadores_.insert(nombre, std::move(crear));
}

QWidget* AnfitrionVentanas::Cargada(const QString& nombre) const
{
    return contexto_.registro.Abierta(ClaseDePantalla(nombre));
}

QWidget* AnfitrionVentanas::Cargar(const QString& nombre)
{
    // A window the registry already holds is returned as it is, so no creator runs for it.
    if (QWidget* ventana = Cargada(nombre))
        return ventana;
    const Creador crear = creadores_.value(nombre);
    // value() gives an empty std::function for an unknown name, so nothing is made.
    if (!crear)
        return nullptr;
    QWidget* ventana = crear();
    // The registry keeps the creator beside the window, keyed by the screen class of the name.
    contexto_.registro.Anotar(ClaseDePantalla(nombre), ventana, crear);
    if (auto* pantalla = qobject_cast<VentanaPantalla*>(ventana))
        pantalla->CargarPantalla();
    else if (Ventana* capa = Ventana::De(ventana))
        capa->Cargar();
    return ventana;
}

bool AnfitrionVentanas::Visible(const QString& nombre) const
{
    const QWidget* ventana = Cargada(nombre);
    return ventana && ventana->isVisible();
}

void AnfitrionVentanas::Colocar(const QString& nombre)
{
    if (QWidget* ventana = Cargar(nombre)) {
        const Ventana* capa = Ventana::De(ventana);
        CentrarEnMonitorSecundario(capa ? capa->Marco() : ventana);
    }
}

bool AnfitrionVentanas::Mostrar(const QString& nombre)
{
    QWidget* ventana = Cargar(nombre);
    // A name with no creator still reports true; only a screen's own MostrarPantalla can give
    // false.
    if (!ventana)
        return true;
    // Its activation step is queued by its show; nothing else runs inside this call.
    if (auto* pantalla = qobject_cast<VentanaPantalla*>(ventana))
        return pantalla->MostrarPantalla();
    // Windows that are not screens are shown through the context and always report true.
    contexto_.Presentar(ventana);
    return true;
}

void AnfitrionVentanas::Reactivar(const QString& nombre)
{
    // Only a screen that is already loaded is reactivated; a name not loaded is not created here.
    if (auto* pantalla = qobject_cast<VentanaPantalla*>(Cargada(nombre)))
        pantalla->Activar();
}

void AnfitrionVentanas::Descargar(const QString& nombre)
{
    // Closes by name alone, so names without a creator are closed too.
    DescargarFormularioPorNombre(nombre);
}

bool AnfitrionVentanas::HayMonitorPublico() const
{
    return !SoloPantallaDelOperador();
}

void AnfitrionVentanas::MenuPantalla(const QString& nombre)
{
    QWidget* ventana = Cargar(nombre);
    // Nothing opens without both the window and a main window.
    if (!ventana || !contexto_.principal)
        return;
    // The popup form is set before the menu is shown, so it is in place when the menu opens.
    contexto_.FormularioPopup = ventana;
    contexto_.principal->MostrarMenuEmergente(QStringLiteral("zpopPex"));
}

} // namespace zeplar
