/*
 * Helpers for the lookup list dialog: its height and last column width in twips, how the search
 * box takes a column, and how an accepted cell is written back. ListaAyuda keeps the loaded rows
 * and the subset that passes a search over one column. Cargar should come first, since setColumna
 * and Filtrar check the column against the loaded fields. Filtrar rebuilds the visible rows from
 * every loaded row each time, so searches do not narrow one another.
 */
#include "ui/AyudaLista.h"

#include "common/Conversiones.h"
#include "ui/BarraBotones.h"

#include <QtCore/QRegularExpression>
#include <functional>

namespace zeplar {

qint32 AltoAyudaPedido(int altoMarco, int filasConTitulo, int altoFila)
{
    // E.g. frame 400, 10 rows and row height 240 give 400 + 13 × 240 − 150 = 3370, below the 7380
    // cap.
    return qMin(altoMarco + (filasConTitulo + 3) * altoFila - 150, AltoAyuda);
}

std::optional<int> AnchoUltimaColumna(const QList<int>& anchos, int anchoGrilla, bool conBarra)
{
    int suma = 0;
    for (int ancho : anchos)
        suma += ancho;
    if (anchos.isEmpty() || suma >= anchoGrilla)
        return std::nullopt;
    // E.g. widths 2000 and 3000 in a 6000 grid with a scroll bar give 3000 + 6000 − 5000 − 450 =
    // 3550.
    return anchos.last() + anchoGrilla - suma - (conBarra ? 450 : 100);
}

EntradaAyuda EntradaParaCampo(const TipoCampo& campo)
{
    switch (campo.ado) {
    // These codes take numbers: a size of 4 gives width 860 and length 8, while other codes give
    // width 360 and length 4.
    case 2: case 3: case 4: case 5: case 6: case 17: case 20:
        return {true, campo.tamano * 215, campo.tamano * 2};
    default:
        return {false, campo.tamano * 90, campo.tamano};
    }
}

ValorAceptado AceptarValor(const QString& celda)
{
    if (EsNumerico(celda) && celda.contains(u'.')) {
        const qsizetype punto = celda.indexOf(u'.');
        // Only the first point becomes a comma, and the number is read from the converted text.
        const QString texto = celda.left(punto) + u',' + celda.mid(punto + 1);
        return {texto, ConvertirADoble(texto)};
    }
    static const QRegularExpression inicio(QStringLiteral(R"(^\s*([+-]?(?:\d+(?:[.,]\d*)?|[.,]\d+)))"));
    const QRegularExpressionMatch numero = inicio.match(celda);
    // Any other text is written unchanged, with the number its start holds, or 0.
    return {celda, numero.hasMatch() ? ConvertirADoble(numero.captured(1)) : 0.0};
}

void ListaAyuda::Cargar(TablaConsulta tabla)
{
    tabla_ = std::move(tabla);
    visibles_ = tabla_.filas;
    // The column is kept within the loaded fields; with no fields it becomes 0.
    columna_ = qBound(0, columna_, qMax(0, int(tabla_.campos.size()) - 1));
}

void ListaAyuda::setColumna(int columna)
{
    if (columna >= 0 && columna < tabla_.campos.size())
        columna_ = columna;
}

void ListaAyuda::Filtrar(const QString& texto)
{
    // The size check also covers a table with no fields, which shows every row.
    if (texto.isEmpty() || columna_ >= tabla_.campos.size()) {
        visibles_ = tabla_.filas;
        return;
    }
    const int columna = columna_;
    std::function<bool(const QVariant&)> pasa;
    try {
        switch (tabla_.campos.at(columna).ado) {
        case 2: case 3: case 20: case 131: {
            const double buscado = ConvertirALargo(texto);
            pasa = [buscado](const QVariant& valor) { return EsNumerico(valor) && ConvertirADoble(valor) == buscado; };
            break;
        }
        case 5: {
            const double buscado = ConvertirADoble(texto);
            pasa = [buscado](const QVariant& valor) { return EsNumerico(valor) && ConvertirADoble(valor) == buscado; };
            break;
        }
        default:
            pasa = [texto](const QVariant& valor) { return ConvertirATexto(valor).contains(texto, Qt::CaseInsensitive); };
            break;
        }
    } catch (const ErrorDesbordamiento&) {
        return;
    }
    visibles_.clear();
    for (const QVariantList& fila : std::as_const(tabla_.filas)) {
        // value() gives an empty QVariant for a row shorter than the column, which fails every
        // test.
        if (pasa(fila.value(columna)))
            visibles_.append(fila);
    }
}

} // namespace zeplar
