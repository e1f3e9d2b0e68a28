#include "brackets/AvanceGanador.h"

#include "brackets/NombresCompetidor.h"
#include "brackets/TablaLlaves.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/ErrorBase.h"
#include "common/Transaccion.h"

namespace zeplar {

namespace {

constexpr qint16 kPrimeraEtapa = 1;
constexpr qint16 kFinal = 5;
constexpr qint16 kTercerPuesto = 6;
// The semifinal column, where the losers of the semifinals stand.
constexpr qint16 kSemifinal = 4;

// A competitor's row in one stage of the bracket: its slot and member number.
struct FilaEtapa {
    bool hallada = false;
    qint32 orden = 0;
    qint32 socio = 0;
};

class FilasLlave {
public:
    FilasLlave(BaseDatos& base, const QString& tipo, qint16 llave, qint16 grupo)
        : base_(base), tipo_(tipo), llave_(llave), grupo_(grupo)
    {
    }

    // True when the name stands in some stage of the bracket.
    bool Contiene(const QString& nombre)
    {
        QSqlQuery fila = base_.Ejecutar(QStringLiteral("SELECT COUNT(*)") + kDeLaLlave
                                            + QStringLiteral(" AND dllnom = ? AND dllins >= ?"),
                                        {tipo_, llave_, grupo_, nombre, kPrimeraEtapa});
        return fila.next() && ConvertirALargo(fila.value(0)) > 0;
    }

    FilaEtapa Buscar(const QString& nombre, qint16 etapa)
    {
        QSqlQuery fila = base_.Ejecutar(QStringLiteral("SELECT dllord, dllsoc") + kDeLaLlave
                                            + QStringLiteral(" AND dllnom = ? AND dllins = ? ORDER BY dllreg"),
                                        {tipo_, llave_, grupo_, nombre, etapa});
        if (!fila.next())
            return {};
        return {true, ConvertirOCero(ConvertirALargo, fila.value(0)), ConvertirOCero(ConvertirALargo, fila.value(1))};
    }

    void Borrar(qint16 etapa)
    {
        base_.Ejecutar(QStringLiteral("DELETE") + kDeLaLlave + QStringLiteral(" AND dllins = ?"),
                       {tipo_, llave_, grupo_, etapa});
    }

    void Borrar(const QString& nombre, qint16 etapa)
    {
        base_.Ejecutar(QStringLiteral("DELETE") + kDeLaLlave + QStringLiteral(" AND dllnom = ? AND dllins = ?"),
                       {tipo_, llave_, grupo_, nombre, etapa});
    }

    void Borrar(const QString& nombre, qint16 etapa, qint32 orden)
    {
        base_.Ejecutar(QStringLiteral("DELETE") + kDeLaLlave
                           + QStringLiteral(" AND dllnom = ? AND dllins = ? AND dllord = ?"),
                       {tipo_, llave_, grupo_, nombre, etapa, orden});
    }

    void Agregar(const QString& nombre, qint16 etapa, qint32 orden, qint32 socio)
    {
        // The member number column is 16-bit: one that does not fit is stored as 0.
        const qint32 socio16 = socio >= -32768 && socio <= 32767 ? socio : 0;
        base_.Ejecutar(QStringLiteral("INSERT INTO movdll (dllnum, dllgrp, dlltco, dllord, dllsoc, dllnom, dllins, "
                                      "dlltpa, dlltip) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                       {llave_, grupo_, tipo_, orden, socio16, nombre, etapa, kOrigenPrograma, kTipoEntrada});
    }

private:
    BaseDatos& base_;
    QString tipo_;
    qint16 llave_;
    qint16 grupo_;
};

// A bout of a stage column: the winner takes the slot its pair feeds in the
// next stage. A loser's row in that slot (an earlier decision the other way)
// goes, and so does the winner's earlier row, so the slot holds one name.
void AvanzarEnColumna(FilasLlave& llave, qint16 etapa, const QString& ganador, const QString& perdedor)
{
    const qint16 siguiente = qint16(etapa + 1);
    llave.Borrar(ganador, siguiente);
    const FilaEtapa fila = llave.Buscar(ganador, etapa);
    if (!fila.hallada)
        return;
    // Slots 1 and 2 feed slot 1, 3 and 4 slot 2, ...; a slot of 0 gives 1.
    const qint32 destino = (fila.orden - 1) / 2 + 1;
    if (perdedor.compare(ganador, Qt::CaseInsensitive) != 0)
        llave.Borrar(perdedor, siguiente, destino);
    llave.Agregar(ganador, siguiente, destino, fila.socio);
}

// The final or the third-place bout: the result stage holds the winner in
// slot 1 and the loser in slot 2, whatever it held before.
void AvanzarAResultado(FilasLlave& llave, qint16 etapa, const QString& ganador, const QString& perdedor)
{
    const qint16 resultado = qint16(etapa + 1);
    const qint16 origen = etapa == kFinal ? kFinal : kSemifinal;
    llave.Borrar(resultado);
    const FilaEtapa primero = llave.Buscar(ganador, origen);
    if (primero.hallada)
        llave.Agregar(ganador, resultado, 1, primero.socio);
    const FilaEtapa segundo = llave.Buscar(perdedor, origen);
    if (segundo.hallada)
        llave.Agregar(perdedor, resultado, 2, segundo.socio);
}

} // namespace

AvanceGanador::AvanceGanador(BaseDatos& base) : base_(base) {}

bool AvanceGanador::Avanzar(const QString& tipo, qint16 llave, qint16 grupo, qint16 etapa, const QString& ganador,
                            const QString& perdedor)
{
    error_.clear();
    // Stage 0 is a bout typed by hand: nothing of the bracket is touched.
    if (etapa < kPrimeraEtapa || etapa > kTercerPuesto)
        return true;
    const QString nombreGanador = QuitarEscuela(ganador);
    const QString nombrePerdedor = QuitarEscuela(perdedor);
    try {
        FilasLlave filas(base_, tipo, llave, grupo);
        Transaccion transaccion(base_);
        if (!filas.Contiene(nombreGanador))
            return true;
        if (etapa == kFinal || etapa == kTercerPuesto)
            AvanzarAResultado(filas, etapa, nombreGanador, nombrePerdedor);
        else
            AvanzarEnColumna(filas, etapa, nombreGanador, nombrePerdedor);
        transaccion.Confirmar();
        return true;
    } catch (const ErrorBase& error) {
        error_ = error.descripcion();
        return false;
    }
}

} // namespace zeplar
