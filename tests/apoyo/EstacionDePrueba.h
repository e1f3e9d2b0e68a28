#pragma once

#include "apoyo/BaseDePrueba.h"
#include "apoyo/MensajeroDePrueba.h"
#include "apoyo/TextosEspanol.h"
#include "app/EntornoVentanas.h"
#include "common/Sesion.h"
#include "ui/ContextoVentanas.h"

namespace zeplar::pruebas {

// A station logged in as that user, in the shipped Spanish texts, with the
// windows' context and environment over the test's database; a fixture adds
// its tables and settings.
struct EstacionDePrueba {
    EstacionDePrueba(BaseDePrueba& prueba, qint16 usuario)
        : base(prueba.base()), mensajero(prueba.mensajero()), contexto(base, sesion, textos),
          entorno{contexto, mensajero, [] {}, {}}
    {
        sesion.UsuarioActual = usuario;
        sesion.TituloMensajes = QStringLiteral("Zeplar");
    }

    BaseDatos& base;
    MensajeroDePrueba& mensajero;
    Sesion sesion;
    TextosEspanol textos;
    ContextoVentanas contexto;
    EntornoVentanas entorno;
};

} // namespace zeplar::pruebas
