#include "combat/LlavesCombate.h"

#include "brackets/ColumnasCompetencia.h"
#include "brackets/frmcompetidor.h"
#include "brackets/frmllabus.h"
#include "combat/TableroLucha.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/ParametrosUsuario.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/ContextoVentanas.h"

namespace zeplar {

LlavesCombate::LlavesCombate(const EntornoVentanas& entorno, Marcador& marcador, TableroLucha& tablero)
    : entorno_(entorno), marcador_(marcador), tablero_(tablero)
{
}

void LlavesCombate::CargarUltimaLlave()
{
    BaseDatos& base = entorno_.contexto.base;
    const qint16 estacion = entorno_.contexto.sesion.UsuarioActual;
    const ColumnasCompetencia& lucha = *ColumnasDe(QStringLiteral("C"));
    EstadoLucha& e = tablero_.estado();
    e.Llave = ConvertirOCero(ConvertirAEntero, LeerParametroUsuario(base, estacion, lucha.claveUltimaLlave, 1));
    tablero_.NombrarCategoria();
    e.Grupo = ConvertirOCero(ConvertirAEntero, LeerParametroUsuario(base, estacion, lucha.claveUltimoGrupo, 1));
}

void LlavesCombate::BuscarLlave()
{
    frmllabus::Buscar(entorno_, kBusquedaLucha, marcador_);
}

void LlavesCombate::Categorias()
{
    const ContextoVentanas& contexto = entorno_.contexto;
    if (contexto.base.ContarFilasConsulta(QStringLiteral("select * from maecdc")) == 0) {
        entorno_.mensajero.Mostrar(contexto.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("MensajeLucha08")),
                                   contexto.sesion.TituloMensajes, Botones::Aceptar, Icono::Informacion);
        return;
    }
    BuscarLlave();
    if (tablero_.estado().Cancelar == -1)
        return;
    CargarUltimaLlave();
}

void LlavesCombate::EditarCompetidor(qint16 color)
{
    frmcompetidor::Editar(entorno_.contexto, marcador_, color);
}

} // namespace zeplar
