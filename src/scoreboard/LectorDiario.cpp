/*
 * Reads an area's journal piece by piece. Leer falls back to LeerTodo when Releer was called, when
 * the area changed, or when a row given before is missing. Otherwise it keeps only rows not given
 * yet. Both paths end in Avanzar, which notes each reading's highest key and settles keys once
 * enough readings and time have passed.
 */
#include "scoreboard/LectorDiario.h"

#include "scoreboard/RelojMarcha.h"

namespace zeplar {

namespace {

// One clock is shared by every reader built without its own; it is made on first use and lasts as
// long as the program.
const FuenteTiempo& TiempoDeLaMaquina()
{
    static const TiempoMonotono tiempo;
    return tiempo;
}

} // namespace

LectorDiario::LectorDiario(DiarioFallos& diario) : LectorDiario(diario, TiempoDeLaMaquina()) {}

LectorDiario::Lectura LectorDiario::Leer(qint16 area)
{
    if (releer_ || area != area_)
        return LeerTodo(area);
    // The oldest and the newest row given, once settled, come with the new
    // ones: one of them gone was deleted elsewhere. Unsettled rows are read
    // again anyway.
    const auto testigo = [this](qint32 registro) { return registro > 0 && registro <= asentado_ ? registro : 0; };
    const qint32 menor = testigo(menorDado_);
    // With a single row given, the oldest and newest are the same key, so it is asked for only
    // once.
    const qint32 mayor = mayorDado_ != menorDado_ ? testigo(mayorDado_) : 0;
    // Nothing in the reader changes before this call, so a throw here leaves the state as it was.
    QList<FilaFallo> filas = diario_.Leer(area, asentado_, menor, mayor);
    QSet<qint32> presentes;
    for (const FilaFallo& fila : std::as_const(filas))
        presentes.insert(fila.registro);
    if ((menor != 0 && !presentes.contains(menor)) || (mayor != 0 && !presentes.contains(mayor)))
        return LeerTodo(area);
    // The rows above the settled key are all read again: one given before and
    // missing now was deleted elsewhere.
    for (const qint32 registro : std::as_const(dados_))
        if (!presentes.contains(registro))
            return LeerTodo(area);
    Lectura lectura;
    lectura.completa = false;
    for (FilaFallo& fila : filas) {
        // This skips the settled witness rows and any row an earlier reading already gave.
        if (fila.registro <= asentado_ || dados_.contains(fila.registro))
            continue;
        Dar(fila.registro);
        lectura.filas.append(std::move(fila));
    }
    Avanzar();
    return lectura;
}

LectorDiario::Lectura LectorDiario::LeerTodo(qint16 area)
{
    Lectura lectura;
    lectura.filas = diario_.Leer(area);
    area_ = area;
    releer_ = false;
    asentado_ = 0;
    dados_.clear();
    lecturas_.clear();
    menorDado_ = 0;
    mayorDado_ = 0;
    for (const FilaFallo& fila : std::as_const(lectura.filas))
        Dar(fila.registro);
    Avanzar();
    return lectura;
}

void LectorDiario::Dar(qint32 registro)
{
    dados_.insert(registro);
    menorDado_ = menorDado_ == 0 ? registro : std::min(menorDado_, registro);
    mayorDado_ = std::max(mayorDado_, registro);
}

void LectorDiario::Avanzar()
{
    const qint64 ahora = tiempo_.Milisegundos();
    // A reading that gave nothing new carries the previous highest key forward, so the settled key
    // never moves back.
    lecturas_.append({std::max(mayorDado_, lecturas_.isEmpty() ? asentado_ : lecturas_.last().mayor), ahora});
    qint32 hasta = asentado_;
    // Example: readings at 0, 500, 1000 and 2500 ms. At the fourth there are four readings and the
    // first is 2500 ms old, so it is taken and its key settles. Three then remain and the loop
    // stops.
    while (lecturas_.size() > kLecturasRepetidas && ahora - lecturas_.first().momento >= kMilisegundosRepetidos)
        hasta = std::max(hasta, lecturas_.takeFirst().mayor);
    if (hasta <= asentado_)
        return;
    for (auto registro = dados_.begin(); registro != dados_.end();) {
        if (*registro <= hasta)
            registro = dados_.erase(registro);
        else
            ++registro;
    }
    asentado_ = hasta;
}

} // namespace zeplar
