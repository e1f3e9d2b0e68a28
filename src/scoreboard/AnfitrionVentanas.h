#pragma once

#include "scoreboard/ControlPantallas.h"

#include <QtCore/QHash>
#include <functional>

class QWidget;

namespace zeplar {

class ContextoVentanas;

// The program's display windows for the control: each name is made by its
// creator through the window registry (so the main window's display popup can
// open it anew), loaded hidden when first needed. Names without a creator (a
// board of another library) are only closed by name.
class AnfitrionVentanas : public AnfitrionPantallas {
public:
    using Creador = std::function<QWidget*()>;

    explicit AnfitrionVentanas(ContextoVentanas& contexto) : contexto_(contexto) {}
    void Registrar(const QString& nombre, Creador crear);

    // The loaded window of that name; none when it is not loaded.
    QWidget* Cargada(const QString& nombre) const;
    // The loaded window, loaded hidden when needed; none without a creator.
    QWidget* Cargar(const QString& nombre);

    bool Visible(const QString& nombre) const override;
    void Colocar(const QString& nombre) override;
    bool Mostrar(const QString& nombre) override;
    void Reactivar(const QString& nombre) override;
    void Descargar(const QString& nombre) override;
    bool HayMonitorPublico() const override;
    void MenuPantalla(const QString& nombre) override;

private:
    ContextoVentanas& contexto_;
    QHash<QString, Creador> creadores_;
};

} // namespace zeplar
