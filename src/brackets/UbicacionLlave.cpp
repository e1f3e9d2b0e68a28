#include "brackets/UbicacionLlave.h"

namespace zeplar {

qint16 TamanoLlave(qint32 competidores)
{
    for (qint16 tamano : {2, 4, 8, 16, 32, 64})
        if (competidores >= 1 && competidores <= tamano)
            return tamano;
    return 0;
}

namespace {

// The stage before a bracket's first: 4, 3, 2, 1, 0 for 2, 4, 8, 16, 32 places.
qint16 DesplazamientoEtapa(qint16 tamano)
{
    qint16 desplazamiento = 5;
    for (qint16 lugares = 1; lugares < tamano; lugares *= 2)
        --desplazamiento;
    return desplazamiento;
}

} // namespace

QList<Ubicacion> UbicarEntradas(const QList<qint16>& columnas)
{
    const qint32 competidores = qint32(columnas.size());
    if (competidores == 0 || competidores > kMaximoCompetidoresLlave)
        return {};
    const qint16 desplazamiento = DesplazamientoEtapa(TamanoLlave(competidores));
    qint32 primera = 0; // places of the first stage used so far
    qint32 segunda = 0; // places of the second stage used so far
    QList<Ubicacion> ubicaciones;
    ubicaciones.reserve(competidores);
    for (qint16 columna : columnas) {
        if (columna == kColumnaBye) {
            ++segunda;
            primera += 2;
            ubicaciones.append({qint16(kColumnaBye + desplazamiento), segunda});
        } else {
            ++primera;
            if (primera % 2 == 0)
                ++segunda;
            ubicaciones.append({qint16(kColumnaPrimeraEtapa + desplazamiento), primera});
        }
    }
    return ubicaciones;
}

} // namespace zeplar
