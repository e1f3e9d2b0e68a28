#include "ui/ContextoVentanas.h"

#include "ui/Ventana.h"
#include "ui/VentanaPantalla.h"
#include "ui/VentanaPrincipal.h"

#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

namespace zeplar {

QWidget* ContextoVentanas::Mostrar(const QString& clase, const RegistroVentanas::Creador& crear)
{
    QWidget* ventana = registro.Abierta(clase);
    if (!ventana) {
        ventana = crear();
        registro.Anotar(clase, ventana, crear);
    }
    Presentar(ventana);
    return ventana;
}

void ContextoVentanas::Presentar(QWidget* ventana)
{
    // A display shows as displays do: never over the operator's work, without the focus.
    if (auto* pantalla = qobject_cast<VentanaPantalla*>(ventana)) {
        pantalla->MostrarPantalla();
        return;
    }
    const Ventana* capa = Ventana::De(ventana);
    const bool hija = !capa || capa->Clase() == ClaseVentana::Hija;
    QMdiArea* area = principal && hija ? principal->AreaHijas() : nullptr;
    QWidget* marco = ventana;
    if (area) {
        auto* sub = qobject_cast<QMdiSubWindow*>(ventana->parentWidget());
        if (!sub) {
            // A child window that closes gives the front back to the one the
            // operator used last before it, not to the one opened first.
            area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
            sub = area->addSubWindow(ventana);
        }
        marco = sub;
    }
    const bool yaVisible = marco->isVisible();
    if (marco->isMinimized())
        marco->showNormal();
    else
        marco->show();
    if (area) {
        area->setActiveSubWindow(static_cast<QMdiSubWindow*>(marco));
    } else {
        if (yaVisible) // a new window opens on top already
            marco->raise();
        marco->activateWindow();
    }
}

bool ContextoVentanas::Reabrir(QWidget* ventana)
{
    const QString clase = registro.Clase(ventana);
    if (clase.isEmpty())
        return false;
    const RegistroVentanas::Creador crear = registro.CreadorDe(clase);
    CerrarVentana(ventana);
    Mostrar(clase, crear);
    return true;
}

} // namespace zeplar
