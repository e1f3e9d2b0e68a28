#include "common/ParametrosUsuario.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/ErrorBase.h"
#include "common/ReaperturaBase.h"

#include <QtSql/QSqlQuery>

#include <optional>

namespace zeplar {

namespace {

constexpr qsizetype kLargoClave = 50;

// The key as the table holds it.
QString ClaveGuardada(const QString& clave)
{
    return clave.left(kLargoClave);
}

const QString kBuscar = QStringLiteral("SELECT tmpreg, tmpdet FROM movtemp WHERE tmpkey = ? AND tmpusr = ? ORDER BY tmpreg");

// Runs the step; when it failed because the connection was lost, the
// connection is opened again the one way the program has (ReaperturaBase:
// never inside a transaction, never to a server that does not answer) and the
// step runs once more. Both steps are whole: a write whose reply was lost
// looks its row up again.
template <typename Paso>
auto ConReconexion(BaseDatos& base, const Paso& paso)
{
    try {
        return paso();
    } catch (const ErrorBase& error) {
        if (error.clase() != ClaseFallo::General)
            throw;
        ReaperturaBase& reapertura = base.Reapertura();
        reapertura.Perdida();
        if (reapertura.Intentar() != ReaperturaBase::Resultado::Abierta)
            throw;
    }
    return paso();
}

} // namespace

QVariant LeerParametroUsuario(BaseDatos& base, qint16 estacion, const QString& clave, const QVariant& porDefecto)
{
    return ConReconexion(base, [&] {
        QVariant valor = porDefecto;
        base.EjecutarPreparada(kBuscar, {ClaveGuardada(clave), int(estacion)}, [&valor](QSqlQuery& consulta) {
            if (consulta.next())
                valor = consulta.value(1);
        });
        return valor;
    });
}

void GrabarParametroUsuario(BaseDatos& base, qint16 estacion, const QString& clave, const QVariant& valor)
{
    const QString guardada = ClaveGuardada(clave);
    const QString texto = valor.toString();
    ConReconexion(base, [&] {
        std::optional<QVariant> registro;
        base.EjecutarPreparada(kBuscar, {guardada, int(estacion)}, [&registro](QSqlQuery& consulta) {
            if (consulta.next())
                registro = consulta.value(0);
        });
        if (registro)
            base.EjecutarEscritura(QStringLiteral("UPDATE movtemp SET tmpkey = ?, tmpdet = ? WHERE tmpreg = ?"),
                                   {guardada, texto, *registro});
        else
            base.EjecutarEscritura(QStringLiteral("INSERT INTO movtemp (tmpkey, tmpdet, tmpusr) VALUES (?, ?, ?)"),
                                   {guardada, texto, int(estacion)});
    });
}

void BorrarParametrosUsuario(BaseDatos& base, qint16 estacion, const QString& patron)
{
    BorrarPorClaves(base, QStringLiteral("movtemp"), QStringLiteral("tmpreg"),
                    QStringLiteral("tmpusr = ? AND tmpkey LIKE ? ESCAPE '!'"), {int(estacion), patron});
}

void BorrarTemporalesFormulario(BaseDatos& base, qint16 estacion, const QString& ventana)
{
    // The name is matched as written: its "%" and "_" are no wildcards.
    BorrarParametrosUsuario(base, estacion, QLatin1Char('%') + EscaparLike(ventana) + QStringLiteral("->%"));
}

} // namespace zeplar
