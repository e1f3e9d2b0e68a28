/*
 * Turns one gamepad poll into what a tester window shows and plays. Sondear reshades the 32 button
 * shapes when the id changes, polls through ModuloJoystick, then handles the buttons, the Z axis,
 * the two axis crosses and the hat in that order. Each sound is gated by an arm flag in the shared
 * EstadoProbadores. The flag is cleared when the sound plays and set again when its input comes
 * back, so testers sharing that state play each sound once.
 */
#include "devices/SondeoProbador.h"

#include "devices/ModuloJoystick.h"
#include "ui/Sonidos.h"

namespace zeplar {

namespace {

// From a previous 30000, a reading of 31100 plays Dn, 28900 plays Up and 30900 plays nothing.
constexpr qint64 kPasoEjeZ = 1023;       // a Z move beyond this sounds
constexpr quint32 kZonaBaja = 16382;     // an axis at or below is in its low zone
constexpr quint32 kZonaAlta = 49153;     // at or above, in its high zone
constexpr int kAnguloMinimo = 50;
constexpr int kArcoAguja = 80;
// 9000 gives arrow 2; 4501 and 36000 give none.
constexpr quint32 kPasoPov = 4500;
constexpr int kDirecciones = 8;
constexpr int kBotonesConNumero = 9; // s0.wav to s8.wav; the rest play sX.wav

} // namespace

EstadoProbadores& EstadoProbadoresPrograma()
{
    static EstadoProbadores estado;
    return estado;
}

SondeoProbador::SondeoProbador(ModuloJoystick& joysticks, EstadoProbadores& compartido, Sonidos& sonidos,
                               const QString& carpetaSonidos)
    : joysticks_(joysticks), compartido_(compartido), sonidos_(sonidos), carpetaSonidos_(AgregarBarra(carpetaSonidos))
{
    botones_.fill(EstadoBoton::NoDisponible);
}

void SondeoProbador::Iniciar()
{
    // -2000 is below any reading, so the next poll never re-arms the Z sound by equality. -1 never
    // equals a quint32, so the next hat value always counts as a change.
    compartido_.UltimoEjeZ = -2000;
    compartido_.UltimoPOV = -1;
    sombreado_ = -1;
}

QList<EntradaJoystick> SondeoProbador::ListarDispositivos()
{
    QList<EntradaJoystick> entradas;
    const int ultimo = joysticks_.UltimoId();
    for (int id = 0; id <= ultimo; ++id) {
        const qint16 modelo = joysticks_.LeerModelo(id);
        if (modelo == 0)
            continue;
        const CapacidadesJoystick& capacidades = joysticks_.CapacidadJoystick;
        // The axes count carries a leading space: id 0 with 4 axes, 12 buttons and model 7 gives
        // "Joystick 1 -  4 Axes 12 Buttons (Modelo 7)".
        entradas.append({id, modelo,
                         QStringLiteral("Joystick %1 - %2 Axes %3 Buttons (Modelo %4)")
                             .arg(id + 1)
                             .arg(QLatin1Char(' ') + QString::number(capacidades.wNumAxes))
                             .arg(capacidades.wNumButtons)
                             .arg(modelo)});
    }
    joysticks_.PrepararSondeos();
    return entradas;
}

void SondeoProbador::EnfocarCaja(int caja)
{
    PB = caja;
    Sen = true;
}

void SondeoProbador::DesenfocarCaja()
{
    Sen = false;
}

std::optional<qint16> SondeoProbador::Sondear(int id)
{
    SombrearBotones(id);
    joysticks_.Sondear(id);
    const PosicionJoystick& posicion = joysticks_.EstadoJoystick;
    // A hat change seen by this tester arms the shared hat sound; the first poll always arms it,
    // since povMostrado_ starts empty.
    if (povMostrado_ != posicion.dwPOV)
        compartido_.SonidoPOV = true;
    povMostrado_ = posicion.dwPOV;
    const std::optional<qint16> asignado = PulsarBotones(posicion.dwButtons);
    EjeZ(posicion.dwZpos);
    Cruz(0, posicion.dwXpos, posicion.dwYpos);
    Cruz(1, posicion.dwRpos, posicion.dwUpos);
    Pov(posicion.dwPOV);
    return asignado;
}

void SondeoProbador::SombrearBotones(int id)
{
    if (id < 0 || id == sombreado_)
        return;
    joysticks_.LeerModelo(id);
    const int disponibles = joysticks_.CapacidadJoystick.wNumButtons;
    for (int i = 0; i < int(botones_.size()); ++i)
        botones_[size_t(i)] = i < disponibles ? EstadoBoton::Suelto : EstadoBoton::NoDisponible;
    sombreado_ = id;
}

std::optional<qint16> SondeoProbador::PulsarBotones(quint32 botones)
{
    std::optional<qint16> asignado;
    for (int b = 0; b < int(botones_.size()); ++b) {
        EstadoBoton& forma = botones_[size_t(b)];
        bool& armado = compartido_.SonidoBoton[size_t(b)];
        // A NoDisponible shape never turns Pulsado, so that button assigns nothing, though its
        // sound still follows the arm flag.
        if (BotonPulsado(botones, b)) {
            if (forma == EstadoBoton::Suelto) {
                forma = EstadoBoton::Pulsado;
                // Later buttons overwrite earlier ones: new presses of 2 and 5 in one poll return
                // 6.
                if (Sen)
                    asignado = qint16(b + 1);
            }
            if (armado) {
                armado = false;
                // Button 3 plays s3.wav; button 12 plays sX.wav.
                Sonar(QStringLiteral("s") + (b < kBotonesConNumero ? QString::number(b) : QStringLiteral("X")));
            }
        } else {
            if (forma == EstadoBoton::Pulsado)
                forma = EstadoBoton::Suelto;
            armado = true;
        }
    }
    return asignado;
}

void SondeoProbador::EjeZ(quint32 z)
{
    const qint64 actual = z;
    const qint64 ultimo = compartido_.UltimoEjeZ;
    // Only a reading equal to the previous poll's re-arms the Z sound, so the axis must rest
    // between sounding moves.
    if (actual == ultimo)
        compartido_.SonidoEjeZ = true;
    angulo_ = AnguloEjeZ(z);
    if (actual - kPasoEjeZ > ultimo && compartido_.SonidoEjeZ) {
        compartido_.SonidoEjeZ = false;
        Sonar(QStringLiteral("Dn"));
    }
    if (actual + kPasoEjeZ < ultimo && compartido_.SonidoEjeZ) {
        compartido_.SonidoEjeZ = false;
        Sonar(QStringLiteral("Up"));
    }
    compartido_.UltimoEjeZ = qint32(z);
}

void SondeoProbador::Cruz(int caja, quint32 horizontal, quint32 vertical)
{
    std::array<bool, 4>& zonas = compartido_.SonidoEje[size_t(caja)];
    Zona(horizontal <= kZonaBaja, zonas[0]);
    Zona(horizontal >= kZonaAlta, zonas[1]);
    Zona(vertical <= kZonaBaja, zonas[2]);
    Zona(vertical >= kZonaAlta, zonas[3]);
}

// The flags start false, so an axis must leave a zone once before entering that zone sounds.
void SondeoProbador::Zona(bool dentro, bool& armado)
{
    if (!dentro)
        armado = true;
    else if (armado) {
        armado = false;
        Sonar(QStringLiteral("Ax"));
    }
}

void SondeoProbador::Pov(quint32 pov)
{
    flecha_ = DireccionPov(pov);
    if (qint64(pov) != compartido_.UltimoPOV && flecha_ && compartido_.SonidoPOV) {
        compartido_.SonidoPOV = false;
        Sonar(QStringLiteral("XY"));
    }
    compartido_.UltimoPOV = qint32(pov);
}

int SondeoProbador::AnguloEjeZ(quint32 z)
{
    return kAnguloMinimo + int(qint64(z) * kArcoAguja / qint64(kEjeMaximo));
}

QPoint SondeoProbador::PosicionCruz(QSize caja, quint32 horizontal, quint32 vertical)
{
    // Width minus one puts a full reading on the last pixel: in a 101-wide box it lands at x 100.
    return {int(qint64(caja.width() - 1) * horizontal / kEjeMaximo),
            int(qint64(caja.height() - 1) * vertical / kEjeMaximo)};
}

std::optional<int> SondeoProbador::DireccionPov(quint32 pov)
{
    if (pov % kPasoPov != 0 || pov / kPasoPov >= quint32(kDirecciones))
        return std::nullopt;
    return int(pov / kPasoPov);
}

void SondeoProbador::SonarVentana(bool minimizada)
{
    Sonar(minimizada ? QStringLiteral("Dn") : QStringLiteral("Up"));
}

void SondeoProbador::Sonar(const QString& nombre)
{
    sonidos_.Reproducir(carpetaSonidos_ + nombre + QStringLiteral(".wav"));
}

} // namespace zeplar
