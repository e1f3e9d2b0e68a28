/*
 * Loads and saves the rows of maemod, the competition modalities, by code. One column list,
 * kColumnas, and one value builder, Valores, serve both the INSERT and the UPDATE, so their twelve
 * entries must stay in the same order. Agregar also writes 0 to modmdf and modsdf. Modificar
 * leaves those two columns untouched and first checks, inside a transaction, that the row still
 * exists.
 */
#include "catalogues/EdicionModalidades.h"

#include "catalogues/Numeros.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/Transaccion.h"

#include <QtSql/QSqlQuery>

namespace zeplar {

namespace {

const QString kColumnas = QStringLiteral("modden, modrnd, modminr, modsegr, modmind, modsegd, modmine, modsege, modoro, "
                                         "modkrf, modminf, modsegf");

QVariantList Valores(const Modalidad& m)
{
    // The denomination is trimmed and cut to kLargoDenominacion (30). The golden point goes as the
    // text "1" or "0", which Cargar reads back as on only for 1.
    return {m.denominacion.trimmed().left(kLargoDenominacion),
            m.rondas,
            m.minutosRonda,
            m.segundosRonda,
            m.minutosDescanso,
            m.segundosDescanso,
            m.minutosDesempate,
            m.segundosDesempate,
            m.puntoDeOro ? QStringLiteral("1") : QStringLiteral("0"),
            m.rondasFinal,
            m.minutosFinal,
            m.segundosFinal};
}

} // namespace

qint32 EdicionModalidades::ProximoCodigo()
{
    QSqlQuery mayor = base_.Ejecutar(QStringLiteral("SELECT MAX(modcod) FROM maemod"));
    return mayor.next() && !mayor.value(0).isNull() ? NumeroLeido(mayor.value(0)) + 1 : 1;
}

std::optional<Modalidad> EdicionModalidades::Cargar(qint32 codigo)
{
    QSqlQuery fila = base_.Ejecutar(QStringLiteral("SELECT * FROM maemod WHERE modcod = ?"), {codigo});
    if (!fila.next())
        return std::nullopt;
    const auto numero = [&fila](const char* campo) { return NumeroLeido(fila.value(QLatin1String(campo))); };
    Modalidad m;
    m.codigo = numero("modcod");
    m.denominacion = ConvertirATexto(fila.value(QStringLiteral("modden")));
    m.rondas = numero("modrnd");
    m.minutosRonda = numero("modminr");
    m.segundosRonda = numero("modsegr");
    m.minutosDescanso = numero("modmind");
    m.segundosDescanso = numero("modsegd");
    m.minutosDesempate = numero("modmine");
    m.segundosDesempate = numero("modsege");
    m.puntoDeOro = numero("modoro") == 1;
    m.rondasFinal = numero("modkrf");
    m.minutosFinal = numero("modminf");
    m.segundosFinal = numero("modsegf");
    return m;
}

qint32 EdicionModalidades::Agregar(const Modalidad& modalidad)
{
    QSqlQuery alta = base_.Ejecutar(
        QStringLiteral("INSERT INTO maemod (%1, modmdf, modsdf) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)")
            .arg(kColumnas),
        Valores(modalidad));
    const QVariant codigo = alta.lastInsertId();
    if (codigo.isValid() && NumeroLeido(codigo) > 0)
        return NumeroLeido(codigo);
    // Without a usable id, the new row is assumed to hold the highest code.
    return ProximoCodigo() - 1;
}

bool EdicionModalidades::Modificar(const Modalidad& modalidad)
{
    Transaccion transaccion(base_);
    QSqlQuery existe = base_.Ejecutar(QStringLiteral("SELECT COUNT(*) FROM maemod WHERE modcod = ?"), {modalidad.codigo});
    // Returns false before any write when the code no longer exists, without reaching Confirmar.
    if (!existe.next() || NumeroLeido(existe.value(0)) == 0)
        return false;
    // Releases the COUNT's result before the UPDATE runs.
    existe.finish();
    QString asignaciones = kColumnas;
    // Turning each ", " into " = ?, " yields "modden = ?, modrnd = ?, …, modsegf", and the
    // statement supplies the last " = ?".
    asignaciones.replace(QLatin1String(", "), QLatin1String(" = ?, "));
    QVariantList valores = Valores(modalidad);
    // The code is bound last, to the WHERE placeholder.
    valores << modalidad.codigo;
    base_.Ejecutar(QStringLiteral("UPDATE maemod SET %1 = ? WHERE modcod = ?").arg(asignaciones), valores);
    transaccion.Confirmar();
    return true;
}

} // namespace zeplar
