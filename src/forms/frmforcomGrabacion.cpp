// The forms scoreboard's screen recording of rounds, wired to the window: the
// recorder button WebCam and the recorder's one-second timer TimerV.

#include "forms/frmforcom.h"

#include "devices/BotonGrabadora.h"
#include "forms/GrabacionFormas.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"

#include <QtCore/QTimer>

namespace zeplar {

void frmforcom::ConectarGrabacion(ProveedorGrabadora& grabadoras)
{
    TimerV = new QTimer(this);
    TimerV->setObjectName(QStringLiteral("TimerV"));
    connect(WebCam, &QAbstractButton::clicked, this, [this] {
        Hacer([this] {
            const EstadoFormas& e = tablero_.estado();
            grabadora_->Pulsar(e.Modo == QLatin1String("S"), e.Registro, e.Video);
        });
    });
    PonerGrabadoras(grabadoras);
}

void frmforcom::PonerGrabadoras(ProveedorGrabadora& grabadoras)
{
    const ContextoVentanas& c = entorno_.contexto;
    auto grabadora = std::make_unique<BotonGrabadora>(c.base, c.textos, entorno_.mensajero, c.sesion, grabadoras,
                                                      TableroGrabado::Formas, *WebCam, *TimerV);
    auto formas = std::make_unique<GrabacionFormas>(grabadora->grabacion(), tablero_);
    tablero_.PonerGrabador(*formas);
    grabacionFormas_ = std::move(formas);
    grabadora_ = std::move(grabadora);
    connect(grabadora_.get(), &BotonGrabadora::videoCambiado, this,
            [this](const QString& video) { Hacer([this, &video] { tablero_.PonerVideo(video); }); });
    if (cargada_)
        grabadora_->Cargar();
}

void frmforcom::MostrarGrabacion()
{
    if (!grabadora_)
        return;
    // Between rounds only: the recorder is neither started nor ended during one.
    WebCam->setEnabled(!tablero_.estado().Start);
    grabadora_->Mostrar();
}

} // namespace zeplar
