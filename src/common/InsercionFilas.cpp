#include "common/InsercionFilas.h"

#include "common/BaseDatos.h"
#include "common/Transaccion.h"

#include <algorithm>
#include <optional>

namespace zeplar {

namespace {

// Values one statement binds at most: within what every engine accepts.
constexpr qsizetype kValoresPorSentencia = 999;

// One prepared INSERT of a fixed number of rows. Its values are bound by the
// names of their places, kept from the start: binding by position costs the
// driver a new name for every value.
class Insercion {
public:
    Insercion(BaseDatos& base, const QString& inicio, qsizetype columnas, qsizetype filas)
        : base_(base), consulta_(base.conexion()), columnas_(columnas)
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
    const qsizetype porValores = kValoresPorSentencia / std::max<qsizetype>(1, columnas.size());
    const qsizetype porSentencia = dialecto.InsertaVariasFilas() ? std::max<qsizetype>(1, porValores) : 1;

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
        Insercion una(base, inicio, columnas.size(), 1);
        std::optional<Insercion> grupo;
        if (porSentencia > 1 && filas.size() >= porSentencia)
            grupo.emplace(base, inicio, columnas.size(), porSentencia);
        qsizetype fila = 0;
        for (; grupo && fila + porSentencia <= filas.size(); fila += porSentencia) {
            if (grupo->Ejecutar(filas, fila))
                continue;
            // The engine refused one of the rows: one by one, the first it refuses is named.
            for (qsizetype sola = fila; sola < fila + porSentencia; ++sola)
                if (!una.Ejecutar(filas, sola))
                    una.Fallar(sola);
            grupo->Fallar(fila);
        }
        for (; fila < filas.size(); ++fila)
            if (!una.Ejecutar(filas, fila))
                una.Fallar(fila);
    }
    transaccion.Confirmar();
    return CaminoFilas::Sentencias;
}

} // namespace zeplar
