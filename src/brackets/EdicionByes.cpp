/*
 * Reads, flips and recreates the bye table's rows for one competitor count, and colours the
 * editor's cells. The listing keeps draw order, a flip rewrites one row's column by its key, and a
 * reset recreates the whole table inside one transaction.
 */
#include "brackets/EdicionByes.h"

#include "brackets/UbicacionLlave.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "schema/Creacion.h"
#include "schema/TablaByes.h"

namespace zeplar {

namespace {

constexpr ColorBgr kRojo = 0x0000FF;
constexpr ColorBgr kAzul = 0xFF0000;

} // namespace

int PosicionBye::ColumnaGrilla() const
{
    // Any stored column other than kColumnaBye, including 0, counts as first stage.
    return columna == kColumnaBye ? 2 : 1;
}

QList<PosicionBye> ListarByes(BaseDatos& base, qint32 competidores)
{
    QSqlQuery filas = base.Ejecutar(
        QStringLiteral("SELECT braitm, bracol, brareg FROM maebra WHERE branum = ? ORDER BY braitm, brareg"),
        {competidores});
    QList<PosicionBye> posiciones;
    while (filas.next())
        posiciones.append({qint16(ConvertirALargo(filas.value(0))), qint16(ConvertirALargo(filas.value(1))),
                           ConvertirALargo(filas.value(2))});
    return posiciones;
}

void CambiarColumnaBye(BaseDatos& base, qint32 registro, int columnaPulsada)
{
    // A click on column 1 gives the row a bye. A click on any other column puts it back in the
    // first stage.
    base.Ejecutar(QStringLiteral("UPDATE maebra SET bracol = ? WHERE brareg = ?"),
                  {columnaPulsada == 1 ? kColumnaBye : kColumnaPrimeraEtapa, registro});
}

void RestablecerByes(BaseDatos& base, const FuenteTextos& textos, const Sesion& sesion)
{
    Creacion creacion(base, textos, sesion);
    creacion.EnUnaTransaccion([&creacion] { CrearTablaMaebra(creacion, true); });
}

QList<ColorBgr> ColoresByes(const QList<PosicionBye>& posiciones)
{
    bool a = false; // the first-stage column's switch
    bool b = false; // the bye column's switch
    QList<ColorBgr> colores;
    for (const PosicionBye& posicion : posiciones) {
        if (posicion.ColumnaGrilla() == 1) {
            colores.append(a ? kAzul : kRojo);
            // Trace for columns 1, 1, 2. The first entry is red, then b=false and a=true. The
            // second is blue, then b=true and a=false. The bye reads b=true, so it is blue, and b
            // turns false.
            b = a;
            a = !a;
        } else {
            colores.append(b ? kAzul : kRojo);
            b = !b;
        }
    }
    return colores;
}

} // namespace zeplar
