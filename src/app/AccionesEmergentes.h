#pragma once

#include <QtCore/QString>

#include <optional>

class QWidget;

namespace zeplar {

class ContextoVentanas;

// What the main window's popup menus do to the window the context's
// FormularioPopup holds (nothing when it holds none). The display settings go
// to movtemp for the station; a re-show closes the window (which saves its
// geometry), opens its class anew (its load applies the saved geometry and the
// stored state and border), moves it onto the other monitor and shows it.
class AccionesEmergentes {
public:
    explicit AccionesEmergentes(ContextoVentanas& contexto) : contexto_(contexto) {}

    // "Reestablecer Formulario": forgets the saved geometry and opens the window
    // afresh, not modal.
    void RestablecerFormulario();

    // The display-window menu.
    void EnviarATelevisor();
    void TraerAPc();
    void Maximizar();
    void Normalizar();
    // Moves and size changes in twips; only while the window is in its normal state.
    void Mover(int derecha, int abajo);
    void CambiarTamano(int twips);
    void PonerBordes(bool conBordes);
    void Reestablecer();
    void Cerrar();

    // Closes and opens again the window the popup acts on, on the other monitor.
    void MostrarEnPantallaExtendida();

private:
    QWidget* Objetivo() const;
    QWidget* Marco() const;
    bool Normal() const;
    // Stores the display's state and border for the station, as given, and
    // with olvidarGeometria forgets its saved geometry, in one step: a failure
    // is told once, and the window is placed as asked all the same.
    void Guardar(std::optional<int> estado, std::optional<int> borde, bool olvidarGeometria = false);
    // Closes the window and opens its class anew; false when it was not made
    // through the context (then it only closes).
    bool Reabrir();

    ContextoVentanas& contexto_;
};

} // namespace zeplar
