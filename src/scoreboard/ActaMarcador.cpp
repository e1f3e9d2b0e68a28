#include "scoreboard/ActaMarcador.h"

#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/Transaccion.h"

#include <QtSql/QSqlQuery>

namespace zeplar {

void ActaMarcador::GrabarFila(qint16 tipo, qint32 control, qint16 area, QStringList columnas, QVariantList valores)
{
    Transaccion transaccion(base_);
    QSqlQuery busca = base_.Ejecutar(
        QStringLiteral("select comreg from movcom where comnco = ? and comare = ? and comtco = ? order by comreg desc"),
        {control, area, tipo});
    if (busca.next()) {
        const qint32 registro = ConvertirALargo(busca.value(0));
        busca.finish();
        QStringList asignaciones;
        for (const QString& columna : std::as_const(columnas))
            asignaciones << columna + QStringLiteral(" = ?");
        valores << registro;
        base_.Ejecutar(QStringLiteral("update movcom set ") + asignaciones.join(QStringLiteral(", ")) +
                          QStringLiteral(" where comreg = ?"),
                      valores);
    } else {
        busca.finish();
        base_.Ejecutar(QStringLiteral("update maeare set arenco = ? where arenum = ?"), {control, area});
        columnas << QStringLiteral("comtco") << QStringLiteral("comare") << QStringLiteral("comnco");
        valores << tipo << area << control;
        base_.Ejecutar(QStringLiteral("insert into movcom (") + columnas.join(QStringLiteral(", ")) +
                          QStringLiteral(") values (") +
                          QStringList(columnas.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                          QLatin1Char(')'),
                      valores);
    }
    transaccion.Confirmar();
}

std::optional<QSqlRecord> ActaMarcador::Leer(qint32 registro)
{
    QSqlQuery consulta = base_.Ejecutar(QStringLiteral("select * from movcom where comreg = ?"), {registro});
    if (!consulta.next())
        return std::nullopt;
    return consulta.record();
}

bool ActaMarcador::EsUltimoDelArea(qint32 registro, qint16 area, qint16 tipo)
{
    QSqlQuery consulta = base_.Ejecutar(
        QStringLiteral("select m.comreg, m.comnco, m.comrec, a.arenco from movcom m, maeare a "
                       "where m.comare = ? and m.comtco = ? and a.arenum = m.comare order by m.comreg desc"),
        {area, tipo});
    if (!consulta.next())
        return false;
    return ConvertirALargo(consulta.value(0)) == registro &&
           ConvertirALargo(consulta.value(1)) == ConvertirALargo(consulta.value(3)) &&
           ConvertirATexto(consulta.value(2)).startsWith(QLatin1Char('P'));
}

void ActaMarcador::BorrarArea(qint16 area, qint16 tipo)
{
    base_.Ejecutar(QStringLiteral("delete from movcom where comare = ? and comtco = ?"), {area, tipo});
}

} // namespace zeplar
