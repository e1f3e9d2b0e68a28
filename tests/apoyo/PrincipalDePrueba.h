#pragma once

#include "ui/Unidades.h"
#include "ui/VentanaPrincipal.h"

#include <QtCore/QStringList>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMdiArea>

namespace zeplar::pruebas {

// The main window as the windows see it: a client area beside a side bar of
// 1335 twips, 1000 by 650 pixels; it records the popup menus asked of it.
class PrincipalDePrueba : public VentanaPrincipal {
public:
    PrincipalDePrueba()
    {
        area = new QMdiArea;
        ventana.setCentralWidget(area);
        ventana.resize(1000, 650);
        ventana.show();
    }
    QMdiArea* AreaHijas() override { return area; }
    int AnchoExterior() const override { return 1000; }
    int AltoCliente() const override { return 600; }
    bool BarraMenuVisible() const override { return true; }
    int AnchoBarraMenu() const override { return TwipsAPixeles(1335); }
    void PonerFondo(const QPixmap&) override {}
    void MostrarMenuEmergente(const QString& nombre) override { menus << nombre; }

    QMainWindow ventana;
    QMdiArea* area;
    QStringList menus;
};

} // namespace zeplar::pruebas
