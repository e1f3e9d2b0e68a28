/*
 * Loads and saves the bracket rows the entry dialogs edit, for the bracket LlamadorIngreso names.
 * Both saves go through Grabar. First, NombrarCategoria may ask the operator for a category name.
 * Then one transaction runs the save's row writer, which returns the competitor count, and passes
 * the name and that count to LlaveManual. ConBase reports a failing statement to the operator and
 * turns it into false.
 */
#include "brackets/IngresoCompetidores.h"

#include "brackets/LlamadorIngreso.h"
#include "brackets/LlaveManual.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/Transaccion.h"

#include <QtSql/QSqlQuery>

namespace zeplar {

namespace {

// A typed or imported name of round 1 of group 1; the placement gives it its place.
void AgregarFila(BaseDatos& base, const LlamadorIngreso& llamador, const QString& nombre, qint32 orden)
{
    // Every new row goes to group 1, stage 1 and member 0, with the three judges' marks and the
    // average at 0, entry type 1 and origin 'M'. Only the order and the name vary.
    base.Ejecutar(QStringLiteral("INSERT INTO movdll (dlltco, dllnum, dllgrp, dllord, dllsoc, dllnom, dllins, dllpj1, "
                                 "dllpj2, dllpj3, dllpro, dlltip, dlltpa) VALUES (?, ?, 1, ?, 0, ?, 1, 0, 0, 0, 0, 1, "
                                 "'M')"),
                  {llamador.tcom(), llamador.NumeroLlave(), orden, nombre});
}

} // namespace

IngresoCompetidores::IngresoCompetidores(BaseDatos& base, const FuenteTextos& textos, const QString& tituloMensajes,
                                         LlamadorIngreso& llamador)
    : base_(base), textos_(textos), tituloMensajes_(tituloMensajes), llamador_(llamador)
{
}

QList<CompetidorIngresado> IngresoCompetidores::Cargar() const
{
    QSqlQuery consulta = base_.Ejecutar(QStringLiteral("SELECT dllnom, dllreg FROM movdll WHERE dllnum = ? AND "
                                                       "dlltco = ? ORDER BY dllord, dllins"),
                                        {llamador_.NumeroLlave(), llamador_.tcom()});
    QList<CompetidorIngresado> filas;
    while (consulta.next())
        filas.append({ConvertirATexto(consulta.value(0)), consulta.value(1).toInt(), qint32(filas.size() + 1)});
    return filas;
}

bool IngresoCompetidores::Borrar(qint32 registro)
{
    return ConBase(base_, [&] { base_.Ejecutar(QStringLiteral("DELETE FROM movdll WHERE dllreg = ?"), {registro}); });
}

void IngresoCompetidores::NombrarCategoria(const QString& pregunta, bool mirarEntrada, const PreguntaTexto& preguntar)
{
    // No question is asked when the caller already has a category name or, with mirarEntrada,
    // something typed.
    if (!llamador_.Competencia().isEmpty() || (mirarEntrada && !llamador_.InpTxt().isEmpty()))
        return;
    // Nor is one asked when the bracket already has a category code.
    if (LlaveManual(base_, llamador_.tcom(), llamador_.NumeroLlave()).CodigoCategoria() != 0)
        return;
    // With no asker, or an empty answer from it, the caller's category name is set to empty text.
    const std::optional<QString> respuesta =
        preguntar ? preguntar(textos_.TraerTexto(QStringLiteral("Generic"), pregunta), tituloMensajes_) : std::nullopt;
    llamador_.PonerCompetencia(respuesta.value_or(QString()));
}

template <typename Filas>
bool IngresoCompetidores::Grabar(const QString& pregunta, bool mirarEntrada, const PreguntaTexto& preguntar,
                                 Filas filas)
{
    return ConBase(base_, [&] {
        // Asked before the transaction, which must not wait for the operator.
        NombrarCategoria(pregunta, mirarEntrada, preguntar);
        Transaccion transaccion(base_);
        // The writer runs inside the transaction, so its rows, the category and the count are
        // confirmed together or not at all.
        const qint32 competidores = filas();
        LlaveManual llave(base_, llamador_.tcom(), llamador_.NumeroLlave());
        llave.CrearCategoria(llamador_.Competencia(), competidores);
        llave.ActualizarCompetidores(competidores);
        transaccion.Confirmar();
    });
}

bool IngresoCompetidores::GrabarIngreso(const QList<CompetidorIngresado>& filas, const PreguntaTexto& preguntar)
{
    // A typed sparring list leaves the name to what is typed on the caller.
    return Grabar(QStringLiteral("MensajeLlaveAbm02"), llamador_.tcom() == QLatin1String("C"), preguntar, [&] {
        qint32 cuenta = 0;
        for (const CompetidorIngresado& fila : filas) {
            const QString nombre = NombreCompetidor(fila.nombre);
            if (nombre.isEmpty())
                continue;
            ++cuenta;
            // A stored row keeps its key and takes its list number as order. A new row takes the
            // running count of names instead. For example, with rows [blank, new "Ana"], Ana gets
            // order 1 although her list number is 2.
            if (fila.registro != 0)
                base_.Ejecutar(QStringLiteral("UPDATE movdll SET dllnom = ?, dllord = ? WHERE dllreg = ?"),
                               {nombre, fila.orden, fila.registro});
            else
                AgregarFila(base_, llamador_, nombre, cuenta);
        }
        // The count is of the names in this list, not of the bracket's stored rows.
        return cuenta;
    });
}

bool IngresoCompetidores::GrabarImportacion(const QStringList& nombres, const PreguntaTexto& preguntar)
{
    return Grabar(QStringLiteral("frmllaveimportarm04"), false, preguntar, [&] {
        // Orders start at 1 on each import, whatever orders the bracket's rows already have.
        qint32 orden = 0;
        for (const QString& leido : nombres) {
            const QString nombre = NombreCompetidor(leido);
            if (!nombre.isEmpty())
                AgregarFila(base_, llamador_, nombre, ++orden);
        }
        // The count is read after the inserts, so it includes the rows that were already there and
        // the rows of every group; it is 0 when nothing is found.
        return BuscarValor(base_, QStringLiteral("count(*)"), QStringLiteral("movdll"),
                           QStringLiteral("dlltco = ? AND dllnum = ?"), 0, {llamador_.tcom(), llamador_.NumeroLlave()})
            .toInt();
    });
}

} // namespace zeplar
