/*
 * Turns a template and one printing's data into pages of placed, fully resolved pieces.
 * ComponerReporte splits the detail rows into page-sized runs and asks a Compositor for each page;
 * the Compositor holds references to the template, the data and the texts. For each page it lays
 * the header band, the headings line, one line per row and the footer band, moving down from the
 * top. Fonts fall back to the report's font through Resolver, and labels are looked up in their
 * own section or else the report's.
 */
#include "ui/ReporteComposicion.h"

#include "common/Conversiones.h"
#include "common/Textos.h"

#include <cmath>

namespace zeplar {

namespace {

FuenteReporte Resolver(const FuenteReporte& propia, const FuenteReporte& base)
{
    // Each part falls back on its own. Bold is on if either font asks for it, so an element cannot
    // turn off the report's bold.
    return {propia.familia.isEmpty() ? base.familia : propia.familia, propia.puntos > 0 ? propia.puntos : base.puntos,
            propia.negrita || base.negrita};
}

// A value as its column shows it: whole numbers padded with zeros when the
// column's format asks for it, anything else as text.
QString TextoColumna(const ColumnaReporte& columna, const QVariant& valor)
{
    const QString texto = ConvertirATexto(valor);
    // Only a format made wholly of zeros pads; for example, format "00000" with value 42 gives
    // "00042".
    const bool ceros = !columna.formato.isEmpty() && columna.formato.count(QLatin1Char('0')) == columna.formato.size();
    if (!ceros || texto.isEmpty() || !EsNumerico(texto))
        return texto;
    const double numero = std::round(ConvertirADoble(texto));
    // Past this size a double no longer holds every whole number exactly, so the text is kept as
    // it came.
    if (std::abs(numero) > 9.0e15)
        return texto;
    return QStringLiteral("%1").arg(qint64(numero), int(columna.formato.size()), 10, QLatin1Char('0'));
}

class Compositor {
public:
    Compositor(const PlantillaReporte& plantilla, const DatosReporte& datos, const FuenteTextos& textos)
        : plantilla_(plantilla), datos_(datos), textos_(textos)
    {
    }

    PaginaReporte Pagina(int numero, int total, qsizetype primeraFila, qsizetype filas, const QDate& hoy) const
    {
        // Each page works on a copy, so the page fields never reach the caller's data, and a Fecha
        // given in the data wins over today.
        QHash<QString, QString> campos = datos_.campos;
        campos.insert(QStringLiteral("Pagina"), QString::number(numero));
        campos.insert(QStringLiteral("Paginas"), QString::number(total));
        if (!campos.contains(QStringLiteral("Fecha")))
            campos.insert(QStringLiteral("Fecha"), FormatearFechaCorta(hoy));

        PaginaReporte pagina;
        // The header starts at 0, and each later part moves arriba down by its own height.
        Banda(pagina, plantilla_.encabezado, 0, campos);
        double arriba = plantilla_.encabezado.alto;
        if (!plantilla_.sinDetalle)
            Linea(pagina, arriba, plantilla_.altoTitulos, Resolver(plantilla_.fuenteTitulos, plantilla_.fuente),
                  [this](const ColumnaReporte& c) { return Palabra(c.seccion, c.titulo); });
        // The headings' height is added even when the headings were not laid out.
        arriba += plantilla_.altoTitulos;
        for (qsizetype fila = primeraFila; fila < primeraFila + filas; ++fila) {
            // The caller's range must lie inside the rows, since at() is used without a check.
            const QVariantMap& valores = datos_.filas.at(fila);
            Linea(pagina, arriba, plantilla_.altoDetalle, plantilla_.fuente,
                  [&valores](const ColumnaReporte& c) { return TextoColumna(c, valores.value(c.campo)); });
            arriba += plantilla_.altoDetalle;
        }
        // The footer sits at the bottom of the usable area, whatever space the detail lines left
        // above it.
        Banda(pagina, plantilla_.pie, plantilla_.AreaUtil().height() - plantilla_.pie.alto, campos);
        return pagina;
    }

private:
    QString Palabra(const QString& seccion, const QString& etiqueta) const
    {
        return textos_.TraerTexto(seccion.isEmpty() ? plantilla_.seccion : seccion, etiqueta);
    }

    void Banda(PaginaReporte& pagina, const BandaReporte& banda, double arriba,
               const QHash<QString, QString>& campos) const
    {
        using C = ElementoBanda::Clase;
        for (const ElementoBanda& elemento : banda.elementos) {
            PiezaReporte pieza;
            // Element places are relative to their band; the band's top moves them onto the page.
            pieza.lugar = elemento.lugar.translated(0, arriba);
            pieza.alineacion = elemento.alineacion;
            pieza.fuente = Resolver(elemento.fuente, plantilla_.fuente);
            switch (elemento.clase) {
            case C::Texto: {
                QStringList valores;
                for (const QString& campo : elemento.valores)
                    valores.append(campos.value(campo));
                // Each field named in valores is looked up in the page fields, where a missing one
                // gives empty text, and fills the label's marks in order.
                pieza.texto = ReemplazarMarcas(Palabra(elemento.seccion, elemento.nombre), valores);
                break;
            }
            case C::Campo:
                pieza.texto = campos.value(elemento.nombre);
                break;
            case C::Linea:
                pieza.clase = PiezaReporte::Clase::Linea;
                break;
            case C::Logo:
                // Without a logo the element adds no piece at all.
                if (datos_.logo.isEmpty())
                    continue;
                pieza.clase = PiezaReporte::Clase::Imagen;
                pieza.texto = datos_.logo;
                break;
            }
            pagina.piezas.append(pieza);
        }
    }

    template <typename Texto>
    void Linea(PaginaReporte& pagina, double arriba, double alto, const FuenteReporte& fuente, Texto texto) const
    {
        // A height of zero drops the whole line, for example in a template without a headings row.
        if (alto <= 0)
            return;
        double izquierda = 0;
        // Columns run left to right from the area's left edge, each as wide as it declares.
        for (const ColumnaReporte& columna : plantilla_.columnas) {
            pagina.piezas.append({PiezaReporte::Clase::Texto, QRectF(izquierda, arriba, columna.ancho, alto),
                                  texto(columna), columna.alineacion, fuente});
            izquierda += columna.ancho;
        }
    }

    const PlantillaReporte& plantilla_;
    const DatosReporte& datos_;
    const FuenteTextos& textos_;
};

} // namespace

QStringList NombresCampoTraducido(const FuenteTextos& textos, const QString& clave)
{
    // An empty text, or one equal to the key, gives just the key, so the same name is never listed
    // twice.
    const QString texto = textos.TraerTexto(QStringLiteral("Generic"), clave);
    if (texto.isEmpty() || texto == clave)
        return {clave};
    return {clave, texto};
}

QList<PaginaReporte> ComponerReporte(const PlantillaReporte& plantilla, const DatosReporte& datos,
                                     const FuenteTextos& textos, const QDate& hoy)
{
    // At least one row per page, so the division below never divides by zero.
    const qsizetype porPagina = qMax(1, plantilla.FilasPorPagina());
    const qsizetype filas = plantilla.sinDetalle ? 0 : datos.filas.size();
    // Ceiling division with at least one page. For example, 45 rows at 20 per page give (45+19)/20
    // = 3 pages, the last with 5 rows.
    const int total = int(qMax<qsizetype>(1, (filas + porPagina - 1) / porPagina));
    const Compositor compositor(plantilla, datos, textos);
    QList<PaginaReporte> paginas;
    for (int numero = 1; numero <= total; ++numero) {
        const qsizetype primera = (numero - 1) * porPagina;
        // On the last page the count is the remainder; with no rows it is 0, so the single page
        // has no detail lines.
        paginas.append(compositor.Pagina(numero, total, primera, qMin(porPagina, filas - primera), hoy));
    }
    return paginas;
}

} // namespace zeplar
