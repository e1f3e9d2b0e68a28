#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

class QSqlRecord;

namespace zeplar {

class BaseDatos;
class FuenteTextos;

// The bout records of one area and one kind of bout (comtco: 2 sparring, 1
// forms), newest first, each as the ten cells the bout history shows: area,
// bout number, date and hour, clock, "red vs blue" (" (Interrumpido)" while the
// bout was left running, " (En curso en otra estación)" while another station
// runs it), blue, referee, decision, video, record key.
class HistorialCombates {
public:
    static constexpr int kColumnas = 10;
    static constexpr int kColRegistro = 9;

    HistorialCombates(BaseDatos& base, const FuenteTextos& textos) : base_(base), textos_(textos) {}

    // The column titles, in order.
    QStringList Titulos() const;
    // Failing statements throw ErrorBase.
    QList<QStringList> Cargar(qint16 area, qint16 tipo);
    QStringList Celdas(const QSqlRecord& fila) const;
    // The decision as the list shows it: who was disqualified or withdrew, else
    // the red and blue totals as whole numbers ("12-8").
    QString TextoDecision(const QVariant& descalificacion, const QVariant& totalRojo, const QVariant& totalAzul) const;

private:
    QString Generico(const char* clave) const;

    BaseDatos& base_;
    const FuenteTextos& textos_;
};

} // namespace zeplar
