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

// One side's step, step back or clearing, by its checks.
std::optional<FilaBotonFormas> Paso(int tipo, qint16 color, double descontado, double mostrado,
                                    const EstadoBotonFormas& e)
{
    const QString& operacion = OperacionNivel(e.nivel);
    const double paso = RedondearDecimales(e.paso, 2);
    const double h = kHolguraFormas;
    bool pasa = false;
    double puntos = 0;
    switch (tipo) {
    case 0: // a step: deducts one step of the level
        pasa = e.sistemaPuntuacion == 0 ? descontado + paso <= e.tope + h
                                        : e.sistemaPuntuacion == 1 && mostrado < e.pmf - h;
        puntos = -paso;
        break;
    case 1: // a step back
        pasa = e.sistemaPuntuacion == 0 ? mostrado + paso <= e.tope + h
                                        : e.sistemaPuntuacion == 1 && mostrado - paso >= e.ptf - h;
        puntos = paso;
        break;
    default: // clearing: the judge's shown score of the colour back to nothing
        pasa = true;
        puntos = -RedondearDecimales(mostrado, 1);
        break;
    }
    if (!pasa)
        return std::nullopt;
    return FilaBotonFormas{operacion, color, puntos};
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
        const int tipo = k % 4 <= 1 ? 0 : k % 4 == 2 ? 1 : 2;
        return {std::nullopt, rojo ? Paso(tipo, kRojo, estado.descontadoRojo, estado.rojo, estado)
                                   : Paso(tipo, kAzul, estado.descontadoAzul, estado.azul, estado)};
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
