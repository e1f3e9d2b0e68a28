#pragma once

#include "ui/TablaConsulta.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <optional>

class QWidget;

namespace zeplar {

class BaseDatos;

// What the caller of the lookup list hands over and gets back. Sizes in twips.
struct PeticionAyuda {
    QStringList arrTitulos;             // a heading per field of the statement
    QList<QPointer<QWidget>> arrControles; // a target per leading column (labels, text boxes, numeric fields)
    QString Sql;
    QVariantList valores;               // the statement's bound values
    BaseDatos* Conn = nullptr;
    qint16 nformTop = 0;                // 0: not requested
    qint16 nformLeft = 0;
    qint16 nformWidth = 0;
    qint16 nformHeight = 0;
    QString sCaption = QStringLiteral("0"); // "0" or empty: "Ayuda"
    qint16 nColIni = 1;

    qint16 Cancelar = 0;                // 0 written into the targets, -1 cancelled
    qint16 SenialAlto = 0;              // -1 the requested height was used
    qint16 SenialAncho = 0;             // -1 the requested width was used
    qint16 bCentrado = 0;               // -1 the dialog centred itself
};

// The dialog's height for its rows: the search box's frame and the rows with the
// heading and three more, less 150, at most AltoAyuda.
qint32 AltoAyudaPedido(int altoMarco, int filasConTitulo, int altoFila);

// The width the last column takes so that the columns fill the grid: the rest,
// less 450 when the rows need a vertical scroll bar and 100 otherwise. None when
// the columns already fill it.
std::optional<int> AnchoUltimaColumna(const QList<int>& anchos, int anchoGrilla, bool conBarra);

// How the search box takes the chosen column: numbers for numeric columns, as wide
// and long as the column's size allows. A size that is not known leaves width and
// length free (0).
struct EntradaAyuda {
    bool numerica = false;
    int ancho = 0;
    int largo = 0;
};
EntradaAyuda EntradaParaCampo(const TipoCampo& campo);

// What an accepted cell writes into a target: its text (a number with a point
// gets a comma instead) and the number the text begins with ("," or "." as the
// decimal separator; 0 when it begins with none).
struct ValorAceptado {
    QString texto;
    double numero = 0;
};
ValorAceptado AceptarValor(const QString& celda);

// The rows of the lookup and the search over one column, in the program.
class ListaAyuda {
public:
    void Cargar(TablaConsulta tabla);
    const TablaConsulta& Tabla() const { return tabla_; }
    const QList<QVariantList>& Filas() const { return visibles_; }

    int Columna() const { return columna_; }
    void setColumna(int columna);
    // Empty: every row. Whole-number columns keep the rows equal to the typed number
    // rounded, real columns those equal to it, others those holding the text
    // (letter case ignored). A number too large keeps the rows as they were.
    void Filtrar(const QString& texto);

private:
    TablaConsulta tabla_;
    QList<QVariantList> visibles_;
    int columna_ = 0;
};

} // namespace zeplar
