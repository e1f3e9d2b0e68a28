/*
 * Reads one station's recorder settings from maeparusu. Each default of AjustesGrabadora stays in
 * place when the row, a key, the delay or the folder is missing, or when a key is out of range.
 */
#include "devices/AjustesGrabadora.h"

#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/ProgramaGrabadora.h"
#include "common/Teclas.h"

#include <QtSql/QSqlQuery>

namespace zeplar {

namespace {

// Only a code from kTeclaF1 to kTeclaF12 replaces the key; any other code keeps the default
// already in tecla.
void PonerTecla(quint8& tecla, const QVariant& valor)
{
    const int codigo = ConvertirALargo(valor);
    if (codigo >= kTeclaF1 && codigo <= kTeclaF12)
        tecla = quint8(codigo);
}

} // namespace

AjustesGrabadora LeerAjustesGrabadora(BaseDatos& base, qint16 estacion)
{
    AjustesGrabadora ajustes;
    base.EjecutarPreparada(QStringLiteral("select parsdg, parcdv, paragr, parvim, pardgr, parvfo, pardif "
                                          "from maeparusu where parcod = ?"),
                           {estacion}, [&ajustes](QSqlQuery& fila) {
                               // A station without a row keeps every default.
                               if (!fila.next())
                                   return;
                               ajustes.programa = ConvertirATexto(fila.value(0));
                               ajustes.carpeta = ConvertirATexto(fila.value(1));
                               PonerTecla(ajustes.teclaIniciar, fila.value(2));
                               PonerTecla(ajustes.teclaDetener, fila.value(3));
                               PonerTecla(ajustes.teclaPausar, fila.value(4));
                               PonerTecla(ajustes.teclaReanudar, fila.value(5));
                               // A null delay keeps the 5-second default, while a stored 0 is kept
                               // as 0.
                               if (!fila.value(6).isNull())
                                   ajustes.diferir = ConvertirAEntero(fila.value(6));
                           });
    // An empty folder, whether stored or left by a missing row, gets the default recorder folder.
    if (ajustes.carpeta.isEmpty())
        ajustes.carpeta = CarpetaGrabadoraPredeterminada();
    return ajustes;
}

} // namespace zeplar
