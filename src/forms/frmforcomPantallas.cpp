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

constexpr int kAnchoImagen = 100; // pixels
constexpr int kMargenImagen = 60; // twips from the score group's edge

} // namespace

void frmforcom::ConectarPantallas()
{
    pantallas_ = new PantallasVentanaFormas(*this, entorno_);
    tablero_.PonerPantalla(*pantallas_);
    pantallas_->control().ColorearBotonTv();
    // In the team systems the second button names who performs; a press hands over.
    connect(Boton[1], &QAbstractButton::clicked, this, [this] {
        if (turnoEquipo_ != 0)
            MostrarTurnoEquipoFormas(turnoEquipo_ == 1 ? 2 : 1);
    });
}

void frmforcom::Cargar_Imagen(qint16 color)
{
    if (color != 1 && color != 2)
        return;
    EstadoFormas& e = tablero_.estado();
    const QString ruta = RutaImagenCompetidor(entorno_.contexto.base, color);
    (color == 1 ? e.Logorojo : e.LogoAzul) = ruta;
    QLabel* caja = color == 1 ? ImagenRojo : ImagenAzul;
    // On the red score group's colour for both; an unreadable picture clears the box.
    const QPixmap imagen = ruta.isEmpty() ? QPixmap() : CargarImagenProporcional(ruta, kAnchoImagen, kColorRojo);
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
    if (color != 1 && color != 2)
        return;
    Hacer([this, color, archivo] {
        GrabarParametroUsuario(entorno_.contexto.base, 0,
                               color == 1 ? QStringLiteral("Imagen rojo") : QStringLiteral("Imagen Azul"), archivo);
        Cargar_Imagen(color);
    });
}

void frmforcom::MostrarTurnoEquipoFormas(qint16 turno)
{
    turnoEquipo_ = turno == 1 || turno == 2 ? turno : 0;
    Boton[1]->setBackColor(turnoEquipo_ == 1 ? kColorRojo : turnoEquipo_ == 2 ? kColorAzul : kColorBotonApagado);
    MostrarEstado();
}

void frmforcom::CorregirRondaFormas()
{
    EstadoFormas& e = tablero_.estado();
    if (e.Ronda == 0)
        e.Ronda = 1;
}

InstantaneaFormas frmforcom::Instantanea() const
{
    return InstantaneaDe(tablero_.estado(), turnoEquipo_);
}

// What the display controls add to the shown state: the switches enabled,
// the performing side, the pictures against their score groups' edges.
void frmforcom::MostrarPantallas()
{
    const EstadoFormas& e = tablero_.estado();
    Tv->setEnabled(true);
    Extended->setEnabled(true);
    if (turnoEquipo_ != 0) {
        const bool rojo = turnoEquipo_ == 1;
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
