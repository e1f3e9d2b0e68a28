#include "scoreboard/ActaMarcador.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/ParametrosUsuario.h"
#include "common/Transaccion.h"
#include "schema/TablasCombate.h"
#include "scoreboard/DiarioFallos.h"

#include <QtSql/QSqlQuery>

namespace zeplar {

namespace {

// Kept per area among the stations' settings: the key of the record whose
// journal the area's is, 0 for none.
const QString kDiarioDe = QStringLiteral("Diario del combate");

} // namespace

qint32 ActaMarcador::GrabarFila(qint16 tipo, qint32 control, qint16 area, QStringList columnas, QVariantList valores)
{
    QStringList asignaciones;
    for (const QString& columna : std::as_const(columnas))
        asignaciones << columna + QStringLiteral(" = ?");
    const QString rescribir = QStringLiteral("update movcom set ") + asignaciones.join(QStringLiteral(", ")) +
                              QStringLiteral(" where comreg = ?");
    if (conocida_ && conocida_->tipo == tipo && conocida_->control == control && conocida_->area == area) {
        const qint64 cambiadas = base_.EjecutarEscritura(rescribir, QVariantList(valores) << conocida_->registro).filas;
        if (cambiadas > 0)
            return conocida_->registro;
        // Gone, or nothing changed where a server counts only changed rows:
        // the row is looked for as at first.
        conocida_.reset();
    }
    Transaccion transaccion(base_);
    std::optional<qint32> registro;
    const auto buscar = [&] {
        base_.EjecutarPreparada(
            QStringLiteral("select comreg from movcom where comnco = ? and comare = ? and comtco = ? order by comreg desc"),
            {control, area, tipo}, [&](QSqlQuery& busca) {
                if (busca.next())
                    registro = ConvertirALargo(busca.value(0));
            });
    };
    buscar();
    if (registro) {
        base_.EjecutarPreparada(rescribir, QVariantList(valores) << *registro);
    } else {
        base_.Ejecutar(QStringLiteral("update maeare set arenco = ? where arenum = ?"), {control, area});
        columnas << QStringLiteral("comtco") << QStringLiteral("comare") << QStringLiteral("comnco");
        valores << tipo << area << control;
        base_.Ejecutar(QStringLiteral("insert into movcom (") + columnas.join(QStringLiteral(", ")) +
                          QStringLiteral(") values (") +
                          QStringList(columnas.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                          QLatin1Char(')'),
                      valores);
        buscar();
    }
    transaccion.Confirmar();
    if (registro)
        conocida_ = FilaConocida{tipo, control, area, *registro};
    return registro.value_or(0);
}

std::optional<QSqlRecord> ActaMarcador::Leer(qint32 registro)
{
    QSqlQuery consulta = base_.Ejecutar(QStringLiteral("select * from movcom where comreg = ?"), {registro});
    if (!consulta.next())
        return std::nullopt;
    return consulta.record();
}

bool ActaMarcador::NumeroDeOtro(qint16 tipo, qint32 control, qint16 area, qint32 propio)
{
    QSqlQuery fila = base_.Ejecutar(QStringLiteral("select count(*) from movcom where comnco = ? and comare = ? and "
                                                   "comtco = ? and comreg <> ?"),
                                    {control, area, tipo, propio});
    return fila.next() && ConvertirOCero(ConvertirALargo, fila.value(0)) > 0;
}

void ActaMarcador::Renumerar(qint32 registro, qint32 control, qint16 area)
{
    Transaccion transaccion(base_);
    base_.Ejecutar(QStringLiteral("update movcom set comnco = ? where comreg = ?"), {control, registro});
    base_.Ejecutar(QStringLiteral("update maeare set arenco = ? where arenum = ?"), {control, area});
    transaccion.Confirmar();
}

void ActaMarcador::TomarDiario(qint16 area, qint32 registro)
{
    GrabarParametroUsuario(base_, area, kDiarioDe, registro);
}

void ActaMarcador::SoltarDiario(qint16 area)
{
    GrabarParametroUsuario(base_, area, kDiarioDe, 0);
}

void ActaMarcador::SoltarDiarios()
{
    BorrarPorClaves(base_, QStringLiteral("movtemp"), QStringLiteral("tmpreg"), QStringLiteral("tmpkey = ?"), {kDiarioDe});
}

qint32 ActaMarcador::DiarioDe(qint16 area)
{
    return ConvertirOCero(ConvertirALargo, LeerParametroUsuario(base_, area, kDiarioDe, 0));
}

DuenoDiario ActaMarcador::Dueno(qint32 registro)
{
    DuenoDiario dueno;
    dueno.registro = registro;
    base_.EjecutarPreparada(QStringLiteral("select comnco, comtco from movcom where comreg = ?"), {registro},
                            [&dueno](QSqlQuery& consulta) {
                                if (!consulta.next())
                                    return;
                                dueno.control = ConvertirOCero(ConvertirALargo, consulta.value(0));
                                dueno.tipo = ConvertirOCero(ConvertirAEntero, consulta.value(1));
                            });
    dueno.tabla = ConvertirATexto(LeerParametroUsuario(base_, 0, kCreacionMovcom, QString()));
    return dueno;
}

bool ActaMarcador::ConservaDiario(qint32 registro, qint16 area)
{
    return registro > 0 && DiarioDe(area) == registro && !DiarioFallos(base_).Leer(area).isEmpty();
}

bool ActaMarcador::ConservaDejado(qint32 registro, const QString& marca, qint16 area)
{
    const std::optional<QSqlRecord> fila = Leer(registro);
    return fila && ConvertirATexto(fila->value(QStringLiteral("comrec"))).trimmed() == marca &&
           DiarioDe(area) == registro;
}

qint32 ActaMarcador::Registro(qint16 tipo, qint32 control, qint16 area)
{
    QSqlQuery fila = base_.Ejecutar(
        QStringLiteral("select max(comreg) from movcom where comnco = ? and comare = ? and comtco = ?"),
        {control, area, tipo});
    return fila.next() ? ConvertirOCero(ConvertirALargo, fila.value(0)) : 0;
}

void ActaMarcador::BorrarArea(qint16 area, qint16 tipo)
{
    base_.Ejecutar(QStringLiteral("delete from movcom where comare = ? and comtco = ?"), {area, tipo});
}

} // namespace zeplar
