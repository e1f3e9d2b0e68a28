#include "schema/CombatesEnCurso.h"

#include "common/BaseDatos.h"
#include "common/Conversiones.h"

#include <algorithm>

namespace zeplar {

bool CombateEnCursoEnOtra(BaseDatos& base, qint32 registro)
{
    if (base.CombateMarcadoPorOtra(registro))
        return true;
    bool reciente = false;
    base.EjecutarPreparada(QStringLiteral("select comest, comlat, ") + base.dialecto().SegundosAhora() +
                               QStringLiteral(" from movcom where comreg = ?"),
                           {registro}, [&base, &reciente](QSqlQuery& fila) {
                               if (!fila.next() || fila.value(1).isNull())
                                   return;
                               const QString estacion = ConvertirATexto(fila.value(0));
                               if (estacion.isEmpty() || estacion == base.Identidad())
                                   return;
                               reciente = GuardadoHacePoco(fila.value(1).toLongLong(), fila.value(2).toLongLong(),
                                                           base.ArranqueServidor());
                           });
    return reciente;
}

bool GuardadoHacePoco(qint64 guardado, qint64 ahora, qint64 arranque)
{
    // The time the server was down does not count: a station cut by a
    // restart takes its mark again only once the server is back.
    return ahora - std::max(guardado, arranque) < kSegundosSinMarca;
}

} // namespace zeplar
