#include "forms/AccionesJoystickFormas.h"

#include "scoreboard/DiarioFallos.h"
#include "common/Conversiones.h"

namespace zeplar {

namespace {

constexpr qint16 kRojo = 1;
constexpr qint16 kAzul = 2;

bool Nombra(const BotonesAcciones& mapa, AccionJoystick accion, int boton)
{
    return mapa[size_t(accion)] == boton;
}

bool NombraAlguna(const BotonesAcciones& mapa, AccionJoystick una, AccionJoystick otra, int boton)
{
    return Nombra(mapa, una, boton) || Nombra(mapa, otra, boton);
}

const QString& OperacionNivel(qint16 nivel)
{
    return nivel == 1 ? operacion::nivel1 : nivel == 2 ? operacion::nivel2 : operacion::nivel3;
}

// A judge names a colour: the judge's rows of that colour go, in every round, and
// the other colour is docked one point.
RespuestaBotonFormas Decidir(qint16 color)
{
    const qint16 otro = color == kRojo ? kAzul : kRojo;
    return {BorradoBotonFormas{color, true}, FilaBotonFormas{operacion::nivel3, otro, -1}};
}

RespuestaBotonFormas Directo(int boton, const BotonesAcciones& mapa)
{
    using A = AccionJoystick;
    if (NombraAlguna(mapa, A::RojoSumarSuperior, A::RojoSumarInferior, boton))
        return Decidir(kRojo);
    if (NombraAlguna(mapa, A::AzulSumarSuperior, A::AzulSumarInferior, boton))
        return Decidir(kAzul);
    // A withdrawal removes the point docked from the other colour in this round.
    if (NombraAlguna(mapa, A::RojoBorrar, A::RojoRestar, boton))
        return {BorradoBotonFormas{kAzul, false}, std::nullopt};
    if (NombraAlguna(mapa, A::AzulBorrar, A::AzulRestar, boton))
        return {BorradoBotonFormas{kRojo, false}, std::nullopt};
    return {};
}

// One side's step or step back, by its checks.
std::optional<FilaBotonFormas> Paso(bool atras, qint16 color, double descontado, double mostrado,
                                    const EstadoBotonFormas& e)
{
    const double paso = RedondearDecimales(e.paso, 2);
    const double h = kHolguraFormas;
    bool pasa = false;
    if (!atras) // a step: deducts one step of the level
        pasa = e.sistemaPuntuacion == 0 ? descontado + paso <= e.tope + h
                                        : e.sistemaPuntuacion == 1 && mostrado < e.pmf - h;
    else
        pasa = e.sistemaPuntuacion == 0 ? mostrado + paso <= e.tope + h
                                        : e.sistemaPuntuacion == 1 && mostrado - paso >= e.ptf - h;
    if (!pasa)
        return std::nullopt;
    return FilaBotonFormas{OperacionNivel(e.nivel), color, atras ? paso : -paso};
}

} // namespace

RespuestaBotonFormas AccionBotonFormas(int boton, const BotonesAcciones& mapa, int juez, const EstadoBotonFormas& estado)
{
    if (estado.nivel < 1 || estado.nivel > 3 || juez < 0 || juez > estado.maxjueces || boton < 1)
        return {};
    if (estado.directo)
        return Directo(boton, mapa);
    // The first action, in action order, that names the button.
    for (int k = 0; k < kAccionesJoystick; ++k) {
        if (mapa[size_t(k)] != boton)
            continue;
        const bool rojo = k < 4;
        const qint16 color = rojo ? kRojo : kAzul;
        // Clearing takes the judge's rows of the colour in this round away: the
        // judge's score of the round is back where the round began.
        if (k % 4 == 3)
            return {BorradoBotonFormas{color, false}, std::nullopt};
        const bool atras = k % 4 == 2;
        return {std::nullopt, rojo ? Paso(atras, color, estado.descontadoRojo, estado.rojo, estado)
                                   : Paso(atras, color, estado.descontadoAzul, estado.azul, estado)};
    }
    return {};
}

std::optional<double> PuntosClicFormas(qint16 boton, qint16 puntuacion, double mostrado, double paso, double pmf,
                                       double ptf)
{
    constexpr qint16 kIzquierdo = 1, kDerecho = 2, kMedio = 4;
    const double h = kHolguraFormas;
    const double s = RedondearDecimales(paso, 2);
    if (boton == kMedio)
        return -RedondearDecimales(mostrado, 1);
    const bool menos = puntuacion == 0, mas = puntuacion == 1;
    if (boton == kIzquierdo && ((menos && mostrado > pmf + h) || (mas && mostrado + s <= pmf + h)))
        return -s;
    if (boton == kDerecho && ((menos && pmf <= mostrado + h && mostrado < ptf - h) || (mas && mostrado > ptf + h)))
        return s;
    return std::nullopt;
}

} // namespace zeplar
