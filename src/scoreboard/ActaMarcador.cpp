/*
 * Keeps the scoreboards' bout records in movcom. It also records, in a per-area station setting
 * under one key, which record each area's journal belongs to. GrabarFila writes a record's row:
 * the first save inserts it and remembers its key in conocida_, later saves update that key, and
 * Nuevo or Retomar choose the row the next save targets. The journal setting is set by
 * TomarDiario, cleared by the Soltar methods, and checked against the record's progress mark in
 * comrec. Dueno captures a record's identity so that Retirar can delete it only while it is still
 * that record.
 */
#include "scoreboard/ActaMarcador.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/ParametrosUsuario.h"
#include "common/Transaccion.h"
#include "schema/TablasCombate.h"
#include "scoreboard/DiarioFallos.h"

#include <QtSql/QSqlQuery>

#include <optional>

namespace zeplar {

namespace {

// Kept per area among the stations' settings: the key of the record whose
// journal the area's is, 0 for none.
const QString kDiarioDe = QStringLiteral("Diario del combate");

// A record's progress mark of a bout still running ("P...").
bool MarcaEnCurso(const QVariant& comrec)
{
    // Leading spaces are trimmed before the test, so a mark padded in front still counts as
    // running. A mark beginning with any other letter, or an empty mark, does not.
    return ConvertirATexto(comrec).trimmed().startsWith(QLatin1Char('P'));
}

} // namespace

qint32 ActaMarcador::GrabarFila(qint16 tipo, qint32 control, qint16 area, QStringList columnas, QVariantList valores)
{
    // Every save says who made it and when, by the server's clock: a bout
    // still marked running that another station saved a moment ago is under
    // way there even while its mark is gone with a session the server
    // dropped (CombateEnCursoEnOtra).
    const QString ahora = base_.dialecto().SegundosAhora();
    // A known key means the bout already has its row. The update is tried first, and the insert
    // path below runs only when that row turns out to be gone.
    if (conocida_) {
        QStringList asignaciones;
        for (const QString& columna : std::as_const(columnas))
            asignaciones << columna + QStringLiteral(" = ?");
        // comlat takes the server's time expression rather than a bound value, and comest takes
        // the writer's identity. The placeholders therefore run: the caller's values, then the
        // identity, then the key in the where clause.
        asignaciones << QStringLiteral("comlat = ") + ahora << QStringLiteral("comest = ?");
        const qint64 cambiadas =
            base_
                .EjecutarEscritura(QStringLiteral("update movcom set ") + asignaciones.join(QStringLiteral(", ")) +
                                       QStringLiteral(" where comreg = ?"),
                                   QVariantList(valores) << base_.Identidad() << *conocida_)
                .filas;
        // A server that counts only the rows it changed answers 0 for a row
        // written again as it was: only a row that is gone is added again.
        bool esta = cambiadas > 0;
        if (!esta)
            base_.EjecutarPreparada(QStringLiteral("select comreg from movcom where comreg = ?"), {*conocida_},
                                    [&esta](QSqlQuery& consulta) { esta = consulta.next(); });
        if (esta)
            return *conocida_;
        // The row is gone, so the key is forgotten and the save falls through to add the bout's
        // row again.
        conocida_.reset();
    }
    // Inside the caller's transaction, a part of it: what fails undoes it whole.
    std::optional<Transaccion> transaccion;
    if (!base_.EnTransaccion())
        transaccion.emplace(base_);
    // The area's last bout number is written in the same transaction as the insert, so arenco and
    // the new row are committed or undone together.
    base_.EjecutarEscritura(QStringLiteral("update maeare set arenco = ? where arenum = ?"), {control, area});
    // These four columns pair one by one with the four values appended next: type, area, number,
    // and the writer's identity as comest.
    columnas << QStringLiteral("comtco") << QStringLiteral("comare") << QStringLiteral("comnco")
             << QStringLiteral("comest");
    valores << tipo << area << control << base_.Identidad();
    // One placeholder per column, then the server's time for comlat; clave is whatever key the
    // driver reports for the insert.
    const QVariant clave = base_
                               .EjecutarEscritura(QStringLiteral("insert into movcom (") +
                                                      columnas.join(QStringLiteral(", ")) +
                                                      QStringLiteral(", comlat) values (") +
                                                      QStringList(columnas.size(), QStringLiteral("?"))
                                                          .join(QStringLiteral(", ")) +
                                                      QStringLiteral(", ") + ahora + QLatin1Char(')'),
                                                  valores)
                               .clave;
    qint32 registro = ConvertirOCero(ConvertirALargo, clave);
    // A driver that does not give the new key: the row just added is the
    // newest of its number.
    if (registro <= 0) {
        // Reads the highest key among rows with this number, area and type; when nothing is read,
        // registro stays 0.
        QSqlQuery fila = base_.Ejecutar(
            QStringLiteral("select max(comreg) from movcom where comnco = ? and comare = ? and comtco = ?"),
            {control, area, tipo});
        registro = fila.next() ? ConvertirOCero(ConvertirALargo, fila.value(0)) : 0;
    }
    // Commits only a transaction opened here; inside the caller's transaction, committing is left
    // to the caller.
    if (transaccion)
        transaccion->Confirmar();
    // A key of 0 is not remembered, so after a save that could not learn its key, the next save
    // adds a row as well.
    if (registro > 0)
        conocida_ = registro;
    return registro;
}

void ActaMarcador::Retomar(qint32 registro)
{
    if (registro > 0)
        conocida_ = registro;
    else
        conocida_.reset();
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
    // Counts rows other than propio that share the number, area and type; with propio 0, no row
    // with a positive key is left out.
    QSqlQuery fila = base_.Ejecutar(QStringLiteral("select count(*) from movcom where comnco = ? and comare = ? and "
                                                   "comtco = ? and comreg <> ?"),
                                    {control, area, tipo, propio});
    return fila.next() && ConvertirOCero(ConvertirALargo, fila.value(0)) > 0;
}

qint32 ActaMarcador::NumeroLibre(qint16 tipo, qint16 area)
{
    // Worked example: starting at 8 with stored numbers 8, 9 and 11, the loop steps past 8 and 9,
    // then stops at 11 because it is not 10, so 10 is returned.
    qint32 numero = UltimoCombate(base_) + 1;
    // The numbers stored at or above it, in order: the first gap is free.
    base_.EjecutarPreparada(QStringLiteral("select distinct comnco from movcom where comare = ? and comtco = ? and "
                                           "comnco >= ? order by comnco"),
                            {area, tipo, numero}, [&numero](QSqlQuery& consulta) {
                                while (consulta.next() && ConvertirOCero(ConvertirALargo, consulta.value(0)) == numero)
                                    ++numero;
                            });
    return numero;
}

void ActaMarcador::Renumerar(qint32 registro, qint32 control, qint16 area)
{
    // Both updates commit together, so the record's new number and the area's arenco change as
    // one. The row keeps its key, so DiarioDe still names it.
    Transaccion transaccion(base_);
    base_.Ejecutar(QStringLiteral("update movcom set comnco = ? where comreg = ?"), {control, registro});
    base_.Ejecutar(QStringLiteral("update maeare set arenco = ? where arenum = ?"), {control, area});
    transaccion.Confirmar();
}

void ActaMarcador::TomarDiario(qint16 area, qint32 registro)
{
    // The record's key becomes the area's setting under kDiarioDe; SoltarDiario writes 0 in the
    // same place, which DiarioDe reads as none.
    GrabarParametroUsuario(base_, area, kDiarioDe, registro);
}

void ActaMarcador::SoltarDiario(qint16 area)
{
    GrabarParametroUsuario(base_, area, kDiarioDe, 0);
}

void ActaMarcador::SoltarDiarios()
{
    // Removes every area's kDiarioDe row from movtemp, so DiarioDe falls back to its default of 0
    // for every area.
    BorrarPorClaves(base_, QStringLiteral("movtemp"), QStringLiteral("tmpreg"), QStringLiteral("tmpkey = ?"), {kDiarioDe});
}

qint32 ActaMarcador::DiarioDe(qint16 area)
{
    return ConvertirOCero(ConvertirALargo, LeerParametroUsuario(base_, area, kDiarioDe, 0));
}

QList<ActaMarcador::Diario> ActaMarcador::Diarios()
{
    QList<Diario> diarios;
    // tmpusr holds the area, tmpdet the record key and tmpreg the setting's row key. A row holding
    // 0 or less names no record and is skipped.
    QSqlQuery filas =
        base_.Ejecutar(QStringLiteral("select tmpusr, tmpdet, tmpreg from movtemp where tmpkey = ?"), {kDiarioDe});
    while (filas.next()) {
        const qint32 registro = ConvertirOCero(ConvertirALargo, filas.value(1));
        if (registro > 0)
            diarios.append({qint16(ConvertirOCero(ConvertirAEntero, filas.value(0))), registro, filas.value(2),
                            filas.value(1)});
    }
    return diarios;
}

QList<qint16> ActaMarcador::SoltarSiSiguen(const QList<Diario>& diarios)
{
    if (diarios.isEmpty())
        return {};
    // Each setting by its row's key, so that only those rows are held; its
    // value as read, so that a value written since is left as it is.
    QStringList condiciones;
    // The first bound value is the 0 written to tmpdet. Each diary then adds its row key and the
    // value it was read with, matching the two placeholders of its condition.
    QVariantList valores{QStringLiteral("0")};
    for (const Diario& diario : diarios) {
        condiciones << QStringLiteral("(tmpreg = ? and tmpdet = ?)");
        valores << diario.fila << diario.valor;
    }
    const qint64 soltados =
        base_
            .EjecutarEscritura(QStringLiteral("update movtemp set tmpdet = ? where ") +
                                   condiciones.join(QStringLiteral(" or ")),
                               valores)
            .filas;
    QList<qint16> areas;
    for (const Diario& diario : diarios)
        areas.append(diario.area);
    // Every row still held the value it was read with, so every area read is released.
    if (soltados == diarios.size())
        return areas;
    // Some setting changed since the reading: the transaction reads its own
    // writes, and the reading's values of the rows it left.
    QSet<qint32> quedan;
    QVariantList filas;
    for (const Diario& diario : diarios)
        filas << diario.fila;
    // Rows read that do not now hold 0 were left alone by the update because another station wrote
    // an owner since, so their areas are dropped. Example: two areas read, one rewritten since;
    // soltados is 1 and only the other area is returned.
    QSqlQuery leidas = base_.Ejecutar(QStringLiteral("select tmpreg from movtemp where tmpdet <> ? and tmpreg in (") +
                                          QStringList(filas.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                                          QLatin1Char(')'),
                                      QVariantList{QStringLiteral("0")} + filas);
    while (leidas.next())
        quedan.insert(ConvertirOCero(ConvertirALargo, leidas.value(0)));
    areas.clear();
    for (const Diario& diario : diarios)
        if (!quedan.contains(ConvertirOCero(ConvertirALargo, diario.fila)))
            areas.append(diario.area);
    return areas;
}

DuenoDiario ActaMarcador::Dueno(qint32 registro)
{
    DuenoDiario dueno;
    dueno.registro = registro;
    // When no row has the key, control and tipo keep the values DuenoDiario starts with.
    base_.EjecutarPreparada(QStringLiteral("select comnco, comtco from movcom where comreg = ?"), {registro},
                            [&dueno](QSqlQuery& consulta) {
                                if (!consulta.next())
                                    return;
                                dueno.control = ConvertirOCero(ConvertirALargo, consulta.value(0));
                                dueno.tipo = ConvertirOCero(ConvertirAEntero, consulta.value(1));
                            });
    // tabla is station 0's kCreacionMovcom setting, the value Retirar compares against when it
    // deletes.
    dueno.tabla = ConvertirATexto(LeerParametroUsuario(base_, 0, kCreacionMovcom, QString()));
    return dueno;
}

bool ActaMarcador::DiarioEnCurso(qint16 area, qint32 registro, bool terminado)
{
    bool suyo = false;
    // The subquery brings the record's progress mark alongside the area's setting. Only the first
    // setting row by tmpreg is checked, and it must name this record.
    base_.EjecutarPreparada(QStringLiteral("select m.tmpdet, (select comrec from movcom where comreg = ?) from movtemp m "
                                           "where m.tmpkey = ? and m.tmpusr = ? order by m.tmpreg"),
                            {registro, kDiarioDe, area}, [&suyo, registro, terminado](QSqlQuery& consulta) {
                                if (!consulta.next() || ConvertirOCero(ConvertirALargo, consulta.value(0)) != registro)
                                    return;
                                // A running mark always counts; a mark starting with F counts only
                                // when terminado is set. A missing record gives no mark, so the
                                // result is false.
                                suyo = MarcaEnCurso(consulta.value(1)) ||
                                       (terminado && ConvertirATexto(consulta.value(1)).trimmed().startsWith(QLatin1Char('F')));
                            });
    return suyo;
}

bool ActaMarcador::ConservaDiario(qint32 registro, qint16 area)
{
    // Short-circuits: a key of 0 or less reads nothing, and the journal rows are read only when
    // the setting names this record.
    return registro > 0 && DiarioDe(area) == registro && !DiarioFallos(base_).Leer(area).isEmpty();
}

std::optional<qint16> ActaMarcador::TipoEnCurso(qint32 registro)
{
    std::optional<qint16> tipo;
    base_.EjecutarPreparada(QStringLiteral("select comrec, comtco from movcom where comreg = ?"), {registro},
                            [&tipo](QSqlQuery& consulta) {
                                if (consulta.next() && MarcaEnCurso(consulta.value(0)))
                                    tipo = ConvertirOCero(ConvertirAEntero, consulta.value(1));
                            });
    return tipo;
}

QSet<qint32> ActaMarcador::EnCurso(const QList<qint32>& registros)
{
    QSet<qint32> enCurso;
    // An empty list returns at once, so no statement is built with an empty IN list.
    if (registros.isEmpty())
        return enCurso;
    QVariantList valores;
    for (const qint32 registro : registros)
        valores << registro;
    QSqlQuery filas = base_.Ejecutar(QStringLiteral("select comreg, comrec from movcom where comreg in (") +
                                         QStringList(valores.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                                         QLatin1Char(')'),
                                     valores);
    while (filas.next())
        if (MarcaEnCurso(filas.value(1)))
            enCurso.insert(ConvertirOCero(ConvertirALargo, filas.value(0)));
    return enCurso;
}

void ActaMarcador::BorrarArea(qint16 area, qint16 tipo)
{
    base_.Ejecutar(QStringLiteral("delete from movcom where comare = ? and comtco = ?"), {area, tipo});
}

bool ActaMarcador::Retirar(const DuenoDiario& dueno, qint16 area)
{
    // A bout table made anew since: the key names another record, or none.
    if (ConvertirATexto(LeerParametroUsuario(base_, 0, kCreacionMovcom, QString())) != dueno.tabla)
        return false;
    // The delete matches key, number, area and type together with a comrec beginning with P. A
    // record renumbered, moved, retyped or decided since is therefore kept, and the result says
    // whether any row was removed.
    return base_
               .EjecutarEscritura(QStringLiteral("delete from movcom where comreg = ? and comnco = ? and comare = ? "
                                                 "and comtco = ? and comrec like ?"),
                                  {dueno.registro, dueno.control, area, dueno.tipo, QStringLiteral("P%")})
               .filas > 0;
}

} // namespace zeplar
