#include "scoreboard/LectorDiario.h"

namespace zeplar {

LectorDiario::Lectura LectorDiario::Leer(qint16 area)
{
    if (primera_ || area != area_ || (!releer_ && Cambiado(area)))
        return LeerTodo(area, false);
    if (releer_)
        return LeerTodo(area, true);
    QList<FilaFallo> filas = diario_.Leer(area, asentado_);
    // The rows above the settled key are all read again: one given before and
    // missing now was deleted elsewhere.
    QSet<qint32> presentes;
    for (const FilaFallo& fila : std::as_const(filas))
        presentes.insert(fila.registro);
    for (const qint32 registro : std::as_const(dados_))
        if (!presentes.contains(registro))
            return LeerTodo(area, false);
    Lectura lectura;
    lectura.completa = false;
    for (FilaFallo& fila : filas) {
        if (dados_.contains(fila.registro))
            continue;
        dados_.insert(fila.registro);
        mayorDado_ = std::max(mayorDado_, fila.registro);
        lectura.filas.append(std::move(fila));
    }
    Avanzar();
    return lectura;
}

LectorDiario::Lectura LectorDiario::LeerTodo(qint16 area, bool conservarAsentado)
{
    Lectura lectura;
    lectura.filas = diario_.Leer(area);
    if (!conservarAsentado) {
        asentado_ = 0;
        mayores_.clear();
        lecturas_ = 0;
    }
    area_ = area;
    primera_ = false;
    releer_ = false;
    dados_.clear();
    firmaAsentada_ = {};
    mayorDado_ = 0;
    for (const FilaFallo& fila : std::as_const(lectura.filas)) {
        mayorDado_ = std::max(mayorDado_, fila.registro);
        if (fila.registro > asentado_) {
            dados_.insert(fila.registro);
        } else {
            ++firmaAsentada_.filas;
            firmaAsentada_.sumaRegistros += fila.registro;
        }
    }
    Avanzar();
    return lectura;
}

bool LectorDiario::Cambiado(qint16 area)
{
    if (mayorDado_ > 0 && !diario_.Existe(mayorDado_))
        return true;
    if (lecturas_ % kLecturasPorComprobacion != kLecturasPorComprobacion - 1)
        return false;
    return diario_.FirmaHasta(area, asentado_) != firmaAsentada_;
}

void LectorDiario::Avanzar()
{
    ++lecturas_;
    mayores_.append(std::max(mayorDado_, mayores_.isEmpty() ? 0 : mayores_.last()));
    if (mayores_.size() <= kLecturasRepetidas)
        return;
    const qint32 hasta = mayores_.takeFirst();
    if (hasta <= asentado_)
        return;
    for (auto registro = dados_.begin(); registro != dados_.end();) {
        if (*registro <= hasta) {
            ++firmaAsentada_.filas;
            firmaAsentada_.sumaRegistros += *registro;
            registro = dados_.erase(registro);
        } else {
            ++registro;
        }
    }
    asentado_ = hasta;
}

} // namespace zeplar
