#pragma once

#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/Grilla.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtWidgets/QLabel>

namespace zeplar::pruebas {

// A window written as every window of the program is written: it builds its
// controls at their design places in twips, names each one (the name is the
// label of its texts), gives itself its design size and attaches the window
// layer. Translation, title, saved geometry, Esc, F10 and the popup menu come
// from the layer; the window only restores its grid's widths once it is filled.
class FrmDemostracion : public QWidget {
    Q_OBJECT
public:
    static constexpr int AltoDiseno = 4500;
    static constexpr int AnchoDiseno = 6000;

    explicit FrmDemostracion(ContextoVentanas& contexto, QWidget* padre = nullptr) : QWidget(padre)
    {
        setObjectName(QStringLiteral("frmdemo"));
        lblNombre = Poner(new QLabel(QStringLiteral("Nombre"), this), "lblNombre", 120, 120, 1200, 285);
        txtNombre = Poner(new CuadroTexto(this), "txtNombre", 1440, 120, 3000, 285);
        txtNombre->setMaxLength(40);
        cmdAceptar = Poner(new BotonColor(QStringLiteral("Aceptar"), this), "cmdAceptar", 4560, 120, 1200, 360);
        cmdAceptar->setToolTip(QStringLiteral("Graba los datos"));
        grilla = Poner(new Grilla(this), "Grilla", 120, 600, 5640, 3300);
        grilla->setCols(3);
        const QStringList titulos{QStringLiteral("Código"), QStringLiteral("Nombre"), QStringLiteral("Club")};
        for (int columna = 0; columna < titulos.size(); ++columna)
            grilla->setTextMatrix(0, columna, titulos.at(columna));
        grilla->AgregarFila({QStringLiteral("1"), QStringLiteral("Ana Pérez"), QStringLiteral("Norte")});
        grilla->AgregarFila({QStringLiteral("2"), QStringLiteral("Luis O'Neill"), QStringLiteral("Sur")});
        resize(TwipsAPixeles(AnchoDiseno), TwipsAPixeles(AltoDiseno));

        Ventana::Adjuntar(this, contexto)->RestaurarColumnasGrilla(*grilla);
    }

    QLabel* lblNombre;
    CuadroTexto* txtNombre;
    BotonColor* cmdAceptar;
    Grilla* grilla;

private:
    template <typename Control>
    Control* Poner(Control* control, const char* nombre, int izquierda, int arriba, int ancho, int alto)
    {
        control->setObjectName(QLatin1String(nombre));
        control->setGeometry(TwipsAPixeles(izquierda), TwipsAPixeles(arriba), TwipsAPixeles(ancho),
                             TwipsAPixeles(alto));
        return control;
    }
};

} // namespace zeplar::pruebas
