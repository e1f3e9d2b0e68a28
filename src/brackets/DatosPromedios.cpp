/*
 * Reads and writes a forms ranking. Leer loads the bracket's rows by stage and order, then finds
 * each name's latest forms bout in movcom and copies the judges' scores from the corner it stood
 * in. Leer also keeps the scores as read (leidos) and the bout key (actuacion), and Guardar
 * compares against both. Guardar writes the names and positions back and updates that same bout by
 * key only for rows whose scores changed. The methods that write several rows each run inside one
 * Transaccion that is confirmed after the last statement.
 */
#include "brackets/DatosPromedios.h"

#include "brackets/ConsultasLlave.h"
#include "brackets/DescripcionesCategoria.h"
#include "brackets/GeneracionLlave.h"
#include "brackets/TablaLlaves.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/JuecesFormas.h"
#include "common/Relleno.h"
#include "common/Transaccion.h"

namespace zeplar {

namespace {

// The forms bouts of a bracket number in which a name stood, in either corner.
const QString kActuaciones =
    QStringLiteral(" FROM movcom WHERE comtco = 1 AND comlla = ? AND (comroj = ? OR comazu = ?)");

// LeerActuacion reads the key, red name and blue name by index 0 to 2 and the scores by column
// name, so the first three columns must stay in this order.
const QString kColumnasActuacion = QStringLiteral("SELECT comreg, comroj, comazu, compr1, compr2, compr3, compr4, "
                                                  "compr5, compa1, compa2, compa3, compa4, compa5");

// Reads the columns prefix1 to prefix5 (compr1..compr5, say) as doubles; index j holds judge j+1.
std::array<double, 5> Puntajes(const QSqlQuery& fila, const QString& prefijo)
{
    std::array<double, 5> p{};
    for (int j = 0; j < 5; ++j)
        p[j] = ConvertirADoble(fila.value(prefijo + QString::number(j + 1)));
    return p;
}

} // namespace

DatosPromedios::Actuacion DatosPromedios::LeerActuacion(QSqlQuery& fila, const QString& nombre)
{
    Actuacion a;
    // With no row the default stays: key 0, neither corner and every score 0.
    if (!fila.next())
        return a;
    a.registro = ConvertirALargo(fila.value(0));
    // The stored names are trimmed before comparing, so padding doesn't hide a match; a name in
    // both corners sets both flags.
    a.rojo = fila.value(1).toString().trimmed() == nombre;
    a.azul = fila.value(2).toString().trimmed() == nombre;
    a.rojos = Puntajes(fila, QStringLiteral("compr"));
    a.azules = Puntajes(fila, QStringLiteral("compa"));
    return a;
}

DatosPromedios::Actuacion DatosPromedios::UltimaActuacion(const QString& nombre)
{
    // With descending keys the latest bout comes first, and only that row is read.
    QSqlQuery fila = base_.Ejecutar(kColumnasActuacion + kActuaciones + QStringLiteral(" ORDER BY comreg DESC"),
                                    {llave_, nombre, nombre});
    return LeerActuacion(fila, nombre);
}

DatosPromedios::Actuacion DatosPromedios::ActuacionGuardada(qint32 registro, const QString& nombre)
{
    QSqlQuery fila = base_.Ejecutar(kColumnasActuacion + QStringLiteral(" FROM movcom WHERE comreg = ?"), {registro});
    return LeerActuacion(fila, nombre);
}

QList<FilaPromedio> DatosPromedios::Leer(int jueces)
{
    QList<FilaPromedio> filas;
    QSqlQuery consulta =
        base_.Ejecutar(QStringLiteral("SELECT dllreg, dllnom") + kDeLaLlave + QStringLiteral(" ORDER BY dllins, dllord"),
                       {tcom_, llave_, grupo_});
    while (consulta.next()) {
        FilaPromedio f;
        f.registro = ConvertirALargo(consulta.value(0));
        f.nombre = consulta.value(1).toString().trimmed();
        // Both start as the 1-based position in read order, so the third row gets 3 and 3.
        f.orden = f.sombra = int(filas.size()) + 1;
        filas.append(f);
    }
    // A second pass runs one statement per row to find each name's latest bout.
    for (FilaPromedio& f : filas) {
        const Actuacion a = UltimaActuacion(f.nombre);
        f.actuacion = a.registro;
        // Blue wins when the name stood in both corners, as it is read last.
        for (const auto& [esta, puntajes] : {std::pair{a.rojo, a.rojos}, std::pair{a.azul, a.azules}})
            if (esta)
                for (int j = 0; j < jueces && j < 5; ++j)
                    f.puntajes[j] = puntajes[j];
        // leidos keeps the scores as read, so Guardar can tell an edited row from an untouched
        // one.
        f.leidos = f.puntajes;
    }
    return filas;
}

qint32 DatosPromedios::Competidores()
{
    return ContarCompetidoresLlave(base_, tcom_, llave_, grupo_);
}

bool DatosPromedios::CompetenciaIniciada()
{
    // The same test as the free CompetenciaIniciada: more rows than distinct names means someone
    // advanced.
    QSqlQuery fila = base_.Ejecutar(QStringLiteral("SELECT COUNT(*)") + kDeLaLlave, {tcom_, llave_, grupo_});
    const qint32 filas = fila.next() ? ConvertirALargo(fila.value(0)) : 0;
    return filas != Competidores();
}

QString DatosPromedios::NombreCompetencia()
{
    QSqlQuery fila = base_.Ejecutar(QStringLiteral("SELECT cdfnom FROM maecdf WHERE cdfcod = ?"), {llave_});
    if (!fila.next())
        return {};
    const QString nombre = fila.value(0).toString().trimmed();
    // A blank stored name falls back to the text built from the category's ages, grades and sex.
    return nombre.isEmpty() ? DescribirCategoriaFormas(base_, llave_) : nombre;
}

QString DatosPromedios::TextoCategoria()
{
    // Number 7, for example, becomes "  7-" followed by the cdfnom of code 7.
    return RellenarEspacios(llave_, 3) + QLatin1Char('-')
           + TraerCampo(base_, QStringLiteral("maecdf"), QStringLiteral("cdfnom"), QStringLiteral("cdfcod"), llave_);
}

void DatosPromedios::Guardar(const QList<FilaPromedio>& filas, int jueces)
{
    Transaccion transaccion(base_);
    for (int r = 0; r < filas.size(); ++r) {
        const FilaPromedio& f = filas.at(r);
        // Rows not yet stored (key 0 or less) are skipped, not inserted.
        if (f.registro <= 0)
            continue;
        // dllord takes the list position from 1, so the order on screen becomes the stored order.
        base_.Ejecutar(QStringLiteral("UPDATE movdll SET dllnom = ?, dllord = ? WHERE dllreg = ?"),
                       {f.nombre, r + 1, f.registro});
        // Scores left unedited, or a row that had no bout, leave movcom untouched.
        if (f.actuacion <= 0 || f.puntajes == f.leidos)
            continue;
        // The bout is read again by the key the list showed rather than the latest one, so a bout
        // recorded since isn't overwritten; the corners are checked again against the row's
        // current name.
        const Actuacion a = ActuacionGuardada(f.actuacion, f.nombre);
        // The bout was deleted meanwhile, so there is nothing to update.
        if (a.registro <= 0)
            continue;
        for (const auto& [esta, prefijo] :
             {std::pair{a.rojo, QStringLiteral("compr")}, std::pair{a.azul, QStringLiteral("compa")}}) {
            if (!esta)
                continue;
            QStringList columnas;
            QVariantList valores;
            // Only the first jueces judges, at most 5, are written; 3 judges give "compr1 = ?,
            // compr2 = ?, compr3 = ?".
            for (int j = 0; j < jueces && j < 5; ++j) {
                columnas << prefijo + QString::number(j + 1) + QStringLiteral(" = ?");
                valores << f.puntajes[j];
            }
            // The key binds the final placeholder, after the score values.
            valores << a.registro;
            base_.Ejecutar(QStringLiteral("UPDATE movcom SET %1 WHERE comreg = ?").arg(columnas.join(QStringLiteral(", "))),
                           valores);
        }
    }
    // Reached only when every statement above succeeded.
    transaccion.Confirmar();
}

void DatosPromedios::LimpiarPuntajes()
{
    // Clears every group of the number, while the bracket rows are kept per group.
    base_.Ejecutar(QStringLiteral("UPDATE movcom SET compr1 = 0, compr2 = 0, compr3 = 0, compr4 = 0, compr5 = 0, "
                                  "compa1 = 0, compa2 = 0, compa3 = 0, compa4 = 0, compa5 = 0 "
                                  "WHERE comtco = 1 AND comlla = ?"),
                   {llave_});
}

void DatosPromedios::BorrarFilas(const QList<qint32>& registros)
{
    Transaccion transaccion(base_);
    for (qint32 registro : registros)
        if (registro > 0)
            base_.Ejecutar(QStringLiteral("DELETE FROM movdll WHERE dllreg = ?"), {registro});
    transaccion.Confirmar();
}

void DatosPromedios::BorrarActuaciones(const QStringList& nombres)
{
    Transaccion transaccion(base_);
    for (const QString& nombre : nombres)
        base_.Ejecutar(QStringLiteral("DELETE") + kActuaciones, {llave_, nombre, nombre});
    transaccion.Confirmar();
}

void DatosPromedios::Reconstruir(qint16 torneo)
{
    Transaccion transaccion(base_);
    // The delete and the rebuild share one transaction, so a failing GenerarLlave doesn't leave
    // the bracket empty.
    base_.Ejecutar(QStringLiteral("DELETE") + kDeLaLlave, {tcom_, llave_, grupo_});
    GenerarLlave(base_, torneo, tcom_, llave_, grupo_);
    transaccion.Confirmar();
}

bool DatosPromedios::Reubicar()
{
    return UbicarLlave(base_, tcom_, llave_, grupo_);
}

int JuecesFormasArea(BaseDatos& base, qint16 area)
{
    // Reads the area's arekjf and lets JuecesFormas turn it into the count of judges.
    return JuecesFormas(ConvertirALargo(
        BuscarValor(base, QStringLiteral("arekjf"), QStringLiteral("maeare"), QStringLiteral("arenum = ?"), 0, {area})));
}

} // namespace zeplar
