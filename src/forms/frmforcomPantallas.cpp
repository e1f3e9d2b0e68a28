#include "forms/frmforcom.h"

#include "scoreboard/AjustesPantallas.h"
#include "scoreboard/ColoresMarcador.h"
#include "common/BaseDatos.h"
#include "common/ParametrosUsuario.h"
#include "forms/InstantaneaFormas.h"
#include "forms/PantallasVentanaFormas.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/EdicionNumerica.h"
#include "ui/ImagenesEscaladas.h"
#include "ui/TextoAjustado.h"
#include "ui/Unidades.h"

#include <QtWidgets/QLabel>

namespace zeplar {

namespace {

constexpr int kAnchoImagenOperador = 100; // pixels
constexpr int kMargenImagen = 60; // twips from the score group's edge

} // namespace

void frmforcom::ConectarPantallas()
{
    pantallas_ = new PantallasVentanaFormas(*this, entorno_);
    tablero_.PonerPantalla(*pantallas_);
    pantallas_->control().ColorearBotonTv();
}

void frmforcom::Cargar_Imagen(qint16 color)
{
    Hacer([this, color] { tablero_.CargarImagen(color); });
}

void frmforcom::MostrarImagen(qint16 color)
{
    if (color != 1 && color != 2)
        return;
    const EstadoFormas& e = tablero_.estado();
    const QString& ruta = color == 1 ? e.Logorojo : e.LogoAzul;
    QLabel* caja = color == 1 ? ImagenRojo : ImagenAzul;
    // On the red score group's colour for both; an unreadable picture clears the box.
    const QPixmap imagen =
        ruta.isEmpty() ? QPixmap() : CargarImagenProporcional(ruta, kAnchoImagenOperador, kColorRojo);
    if (imagen.isNull()) {
        caja->clear();
        return;
    }
    caja->setPixmap(imagen);
    caja->resize(imagen.size());
    MostrarPantallas();
}

void frmforcom::ElegirImagen(qint16 color, const QString& archivo)
{
    Hacer([this, color, &archivo] { tablero_.ElegirImagen(color, archivo); });
}

InstantaneaFormas frmforcom::Instantanea() const
{
    InstantaneaFormas i = InstantaneaDe(tablero_.estado());
    // A display whose board runs a bout with its clock stopped closes itself in time.
    i.relojActivo = const_cast<TableroFormas&>(tablero_).latido().Encendido() && !tablero_.estado().RelojRetenido;
    return i;
}

// What the display controls add to the shown state: the switches enabled,
// the performing side, the pictures against their score groups' edges.
void frmforcom::MostrarPantallas()
{
    const EstadoFormas& e = tablero_.estado();
    Tv->setEnabled(true);
    Extended->setEnabled(true);
    // In the team systems the second button names who performs; a press hands over.
    const qint16 turno = e.TurnoEquipo;
    Boton[1]->setBackColor(turno == 1 ? kColorRojo : turno == 2 ? kColorAzul : kColorBotonApagado);
    if (turno != 0) {
        const bool rojo = turno == 1;
        Boton[1]->setText(Generico("equipo") + QLatin1Char(' ') + Generico(rojo ? "Rojo" : "Azul"));
        Boton[1]->setEnabled(true);
        for (int j = 0; j <= e.Maxjueces && j < kJuecesFormas && e.reglas.falloDirecto != 1; ++j) {
            for (QWidget* w : {Rojo1[j], Rojo3[j]})
                w->setVisible(rojo);
            for (QWidget* w : {Azul1[j], Azul3[j]})
                w->setVisible(!rojo);
            if (e.Rondas == 2) {
                Rojo2[j]->setVisible(rojo);
                Azul2[j]->setVisible(!rojo);
            }
        }
    }
    const int margen = TwipsAPixeles(kMargenImagen);
    if (!ImagenRojo->pixmap().isNull())
        ImagenRojo->setGeometry(margen, ImagenRojo->y(), ImagenRojo->pixmap().width(), ImagenRojo->pixmap().height());
    if (!ImagenAzul->pixmap().isNull())
        ImagenAzul->setGeometry(ScoreA->width() - ImagenAzul->pixmap().width() - margen, ImagenAzul->y(),
                                ImagenAzul->pixmap().width(), ImagenAzul->pixmap().height());
}

} // namespace zeplar
