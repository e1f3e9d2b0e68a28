#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zeplar {

class BaseDatos;
class FuenteTextos;

// How a cell of a recorded bout shows its field.
enum class FormatoCelda {
    Entero,  // rounded to a whole number, halves to even; 0 when no number
    Texto,   // trimmed
    Nombre,  // each word with a capital
    Puntaje, // two decimals, the separator of QLocale()
    SiNo     // "Sí" when the whole number is not 0, else "No"
};

struct ColumnaConsulta {
    QString titulo;
    QString campo; // of movcom
    FormatoCelda formato;
};

// One of the two bout queries: its window's name, its kind of bout (comtco: 2
// sparring, 1 forms) and its columns, the record key last.
struct ConjuntoConsulta {
    QString ventana;
    qint16 tipo = 0;
    // The forms query asks for bout numbers before areas.
    bool numerosPrimero = false;
    QList<ColumnaConsulta> columnas;
};

ConjuntoConsulta ConsultaLucha(const FuenteTextos& textos);
ConjuntoConsulta ConsultaFormas(const FuenteTextos& textos);

// The filters as typed: ranges of areas and bout numbers (empty or no number
// counts 0), a part of either competitor's name, finals only.
struct FiltroCombates {
    QString desdeArea;
    QString hastaArea;
    QString desdeCombate;
    QString hastaCombate;
    QString competidor;
    bool soloFinales = false;
};

// Removes one bout record; its bracket rows stay. A failing statement throws ErrorBase.
void EliminarRegistroCombate(BaseDatos& base, qint32 registro);

// The recorded bouts of one kind, every value bound. Failing statements throw
// ErrorBase.
class ConsultaCombates {
public:
    ConsultaCombates(BaseDatos& base, const FuenteTextos& textos, ConjuntoConsulta conjunto)
        : base_(base), textos_(textos), conjunto_(std::move(conjunto)) {}

    const ConjuntoConsulta& Conjunto() const { return conjunto_; }
    // The cells of every bout the filter selects, area by area, newest record first.
    QList<QStringList> Consultar(const FiltroCombates& filtro);
    void Eliminar(qint32 registro) { EliminarRegistroCombate(base_, registro); }

private:
    QString Celda(const QVariant& valor, FormatoCelda formato) const;

    BaseDatos& base_;
    const FuenteTextos& textos_;
    ConjuntoConsulta conjunto_;
};

} // namespace zeplar
