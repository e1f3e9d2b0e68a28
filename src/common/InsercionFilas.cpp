#include "common/InsercionFilas.h"

#include "common/BaseDatos.h"
#include "common/Transaccion.h"

#include <algorithm>
#include <optional>

namespace zeplar {

namespace {

// One prepared INSERT of a fixed number of rows. Its values are bound by the
// names of their places, kept from the start: binding by position costs the
// driver a new name for every value.
class Insercion {
public:
    Insercion(BaseDatos& base, const QString& inicio, qsizetype columnas, qsizetype filas)
        : base_(base), consulta_(base.conexion()), columnas_(columnas), filas_(filas)
    {
        QStringList grupos;
        for (qsizetype fila = 0; fila < filas; ++fila) {
            QStringList marcas;
            for (qsizetype columna = 0; columna < columnas; ++columna) {
                nombres_ << QStringLiteral(":v%1").arg(nombres_.size());
                marcas << nombres_.last();
            }
            grupos << QLatin1Char('(') + marcas.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        if (!consulta_.prepare(inicio + grupos.join(QStringLiteral(", ")))) {
            const QSqlError error = consulta_.lastError();
            throw ErrorBase(error, base_.dialecto().Clasificar(error));
        }
    }

    qsizetype Filas() const { return filas_; }

    // Inserts rows desde, desde + 1, ... as many as the statement takes.
    bool Ejecutar(const QList<QVariantList>& filas, qsizetype desde)
    {
        static const QVariant nulo;
        for (qsizetype i = 0; i < nombres_.size(); ++i) {
            const QVariantList& fila = filas.at(desde + i / columnas_);
            const qsizetype columna = i % columnas_;
            consulta_.bindValue(nombres_.at(i), columna < fila.size() ? fila.at(columna) : nulo);
        }
        return consulta_.exec();
    }

    [[noreturn]] void Fallar(qsizetype fila) const
    {
        const QSqlError error = consulta_.lastError();
        throw ErrorFilaRechazada(error, base_.dialecto().Clasificar(error), fila);
    }

private:
    BaseDatos& base_;
    QSqlQuery consulta_;
    qsizetype columnas_;
    qsizetype filas_;
    QStringList nombres_;
};

// From how many rows the engine's own bulk path takes them.
constexpr qsizetype kFilasEnBloque = 200;

} // namespace

CaminoFilas InsertarFilas(BaseDatos& base, const QString& tabla, const QStringList& columnas,
                   const QList<QVariantList>& filas)
{
    const Dialecto& dialecto = base.dialecto();
    QStringList citadas;
    for (const QString& columna : columnas)
        citadas << dialecto.CitarIdentificador(columna);
    const QString inicio = QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                               .arg(dialecto.CitarIdentificador(tabla), citadas.join(QStringLiteral(", ")));
    const qsizetype porSentencia = dialecto.FilasPorSentencia(columnas.size());

    Transaccion transaccion(base);
    if (filas.size() >= kFilasEnBloque) {
        // What the bulk path wrote before it gave up is undone with this part.
        Transaccion parte(base);
        if (dialecto.InsertarEnBloque(base, tabla, columnas, filas)) {
            parte.Confirmar();
            transaccion.Confirmar();
            return CaminoFilas::Bloque;
        }
    }
    {
        // Statements of as many rows as one takes, the rows left in one of
        // their own size: each prepared once, when first used.
        std::optional<Insercion> grupo;
        std::optional<Insercion> una;
        for (qsizetype fila = 0; fila < filas.size();) {
            const qsizetype cuantas = std::min(porSentencia, filas.size() - fila);
            if (!grupo || grupo->Filas() != cuantas)
                grupo.emplace(base, inicio, columnas.size(), cuantas);
            if (!grupo->Ejecutar(filas, fila)) {
                // The engine refused one of the rows: one by one, the first it refuses is named.
                if (cuantas > 1) {
                    if (!una)
                        una.emplace(base, inicio, columnas.size(), 1);
                    for (qsizetype sola = fila; sola < fila + cuantas; ++sola)
                        if (!una->Ejecutar(filas, sola))
                            una->Fallar(sola);
                }
                grupo->Fallar(fila);
            }
            fila += cuantas;
        }
    }
    transaccion.Confirmar();
    return CaminoFilas::Sentencias;
}

} // namespace zeplar
