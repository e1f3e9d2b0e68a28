// The combat scoreboard's screen recording of rounds, wired to the window: the
// recorder button WebCam and the recorder's one-second timer TimerV.

#include "combat/frmcomcom.h"

#include "combat/GrabacionLucha.h"
#include "devices/BotonGrabadora.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"

#include <QtCore/QTimer>

namespace zeplar {

void frmcomcom::ConectarGrabacion(ProveedorGrabadora& grabadoras)
{
    // TimerV must exist before PonerGrabadoras, which hands the recorder references to it and to
    // WebCam.
    TimerV = new QTimer(this);
    TimerV->setObjectName(QStringLiteral("TimerV"));
    // Each click goes through Hacer and passes the recorder whether the mode is "S", along with
    // the state's Registro and Video.
    connect(WebCam, &QAbstractButton::clicked, this, [this] {
        Hacer([this] {
            const EstadoLucha& e = tablero_.estado();
            grabadora_->Pulsar(e.Modo == QLatin1String("S"), e.Registro, e.Video);
        });
    });
    PonerGrabadoras(grabadoras);
}

// The recorder and the bout recording are rebuilt and registered with the board. PonerGrabador
// receives the recording before it is moved into grabacionLucha_; moving the unique_ptr keeps the
// object at the same address.
void frmcomcom::PonerGrabadoras(ProveedorGrabadora& grabadoras)
{
    const ContextoVentanas& c = entorno_.contexto;
    auto grabadora = std::make_unique<BotonGrabadora>(c.base, c.textos, entorno_.mensajero, c.sesion, grabadoras,
                                                      TableroGrabado::Lucha, *WebCam, *TimerV, [this] { Pitar(); });
    auto lucha = std::make_unique<GrabacionLucha>(grabadora->grabacion(), tablero_);
    tablero_.PonerGrabador(*lucha);
    grabacionLucha_ = std::move(lucha);
    grabadora_ = std::move(grabadora);
    // Each video the recorder reports is written into the board's state.
    connect(grabadora_.get(), &BotonGrabadora::videoCambiado, this,
            [this](const QString& video) { tablero_.PonerVideo(video); });
    // When the window has already loaded, the new recorder loads at once, since that load will not
    // run again.
    if (cargada_)
        grabadora_->Cargar();
}

void frmcomcom::MostrarGrabacion()
{
    // Does nothing until PonerGrabadoras has made the recorder.
    if (grabadora_)
        grabadora_->Mostrar();
}

} // namespace zeplar
