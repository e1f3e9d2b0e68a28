/*
 * Reads a report template from a JSON file into a PlantillaReporte and derives its usable page
 * size and its lines per page. A Lector bound to the file's path does the field reading. It
 * matches words to enum values without regard to case, reads sizes that must be non-negative
 * numbers, and turns every fault into an ErrorArchivo that names the path. LeerPlantillaReporte
 * opens and parses the file and fills the template part by part, with defaults for anything
 * absent. Only at the end does it check that the page has room, so a template it returns fits at
 * least one detail line, or its bands when it has no detail.
 */
#include "ui/ReportePlantilla.h"

#include "common/ArchivoTexto.h"
#include "common/Carpetas.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <cmath>

namespace zeplar {

namespace {

// Reads the pieces of one template file; every fault names the file.
class Lector {
public:
    explicit Lector(const QString& ruta) : ruta_(ruta) {}

    // Marked noreturn, so a function that must return a value may end a path with this call.
    [[noreturn]] void Fallar(const QString& detalle) const { throw ErrorArchivo(ruta_, detalle); }

    template <typename T>
    T Palabra(const QJsonObject& objeto, const QString& clave, const QList<std::pair<QString, T>>& palabras,
              T porDefecto) const
    {
        // An absent key takes the default, but a word that is present and matches nothing fails,
        // naming the key and the word. For example, "Centro" matches centro, while "medio" throws
        // "alineacion: medio".
        if (!objeto.contains(clave))
            return porDefecto;
        const QString palabra = objeto.value(clave).toString();
        for (const auto& [texto, valor] : palabras)
            if (palabra.compare(texto, Qt::CaseInsensitive) == 0)
                return valor;
        Fallar(clave + QStringLiteral(": ") + palabra);
    }

    double Medida(const QJsonObject& objeto, const QString& clave) const
    {
        const QJsonValue valor = objeto.value(clave);
        // An absent size is 0; a string, a null, a boolean or a negative number fails.
        if (valor.isUndefined())
            return 0;
        if (!valor.isDouble() || valor.toDouble() < 0)
            Fallar(clave);
        return valor.toDouble();
    }

    AlineacionReporte Alineacion(const QJsonObject& objeto) const
    {
        return Palabra<AlineacionReporte>(objeto, QStringLiteral("alineacion"),
                                          {{QStringLiteral("izquierda"), AlineacionReporte::Izquierda},
                                           {QStringLiteral("centro"), AlineacionReporte::Centro},
                                           {QStringLiteral("derecha"), AlineacionReporte::Derecha}},
                                          AlineacionReporte::Izquierda);
    }

    FuenteReporte Fuente(const QJsonObject& objeto) const
    {
        // A missing fuente reads as an empty object, giving an empty family and 0 points, which
        // the report's font later replaces.
        const QJsonObject fuente = objeto.value(QStringLiteral("fuente")).toObject();
        return {fuente.value(QStringLiteral("familia")).toString(), Medida(fuente, QStringLiteral("puntos")),
                fuente.value(QStringLiteral("negrita")).toBool()};
    }

    ElementoBanda Elemento(const QJsonObject& objeto) const
    {
        using C = ElementoBanda::Clase;
        ElementoBanda elemento;
        elemento.clase = Palabra<C>(objeto, QStringLiteral("clase"),
                                    {{QStringLiteral("texto"), C::Texto},
                                     {QStringLiteral("campo"), C::Campo},
                                     {QStringLiteral("linea"), C::Linea},
                                     {QStringLiteral("logo"), C::Logo}},
                                    C::Texto);
        // Absent coordinates and sizes are 0, which places the element at the band's top left with
        // no extent.
        elemento.lugar = QRectF(Medida(objeto, QStringLiteral("x")), Medida(objeto, QStringLiteral("y")),
                                Medida(objeto, QStringLiteral("ancho")), Medida(objeto, QStringLiteral("alto")));
        elemento.nombre = objeto.value(QStringLiteral("nombre")).toString();
        elemento.seccion = objeto.value(QStringLiteral("seccion")).toString();
        // Values that are not strings become empty field names, which later look up empty text.
        for (const QJsonValue& valor : objeto.value(QStringLiteral("valores")).toArray())
            elemento.valores.append(valor.toString());
        elemento.alineacion = Alineacion(objeto);
        elemento.fuente = Fuente(objeto);
        // Only texts and fields need a name; lines and logos may leave it empty.
        if ((elemento.clase == C::Texto || elemento.clase == C::Campo) && elemento.nombre.isEmpty())
            Fallar(QStringLiteral("nombre"));
        return elemento;
    }

    BandaReporte Banda(const QJsonObject& objeto) const
    {
        BandaReporte banda;
        banda.alto = Medida(objeto, QStringLiteral("alto"));
        // A missing band reads as an empty object, giving height 0 and no elements.
        for (const QJsonValue& elemento : objeto.value(QStringLiteral("elementos")).toArray())
            banda.elementos.append(Elemento(elemento.toObject()));
        return banda;
    }

    ColumnaReporte Columna(const QJsonObject& objeto) const
    {
        ColumnaReporte columna;
        columna.campo = objeto.value(QStringLiteral("campo")).toString();
        columna.titulo = objeto.value(QStringLiteral("titulo")).toString();
        columna.seccion = objeto.value(QStringLiteral("seccion")).toString();
        columna.ancho = Medida(objeto, QStringLiteral("ancho"));
        columna.alineacion = Alineacion(objeto);
        columna.formato = objeto.value(QStringLiteral("formato")).toString();
        // A column must name its field, while its heading, width and format may be absent.
        if (columna.campo.isEmpty())
            Fallar(QStringLiteral("campo"));
        return columna;
    }

private:
    QString ruta_;
};

} // namespace

QSizeF PlantillaReporte::AreaUtil() const
{
    // Paper sizes come in portrait, so landscape swaps width and height before the margins come
    // off. For example, A4 landscape with 15 mm margins gives 267 x 180.
    QSizeF papel = QPageSize(tamano).size(QPageSize::Millimeter);
    if (orientacion == QPageLayout::Landscape)
        papel.transpose();
    return {papel.width() - margenes.left() - margenes.right(), papel.height() - margenes.top() - margenes.bottom()};
}

int PlantillaReporte::FilasPorPagina() const
{
    // A detail height of zero or less means no lines, and no division by zero.
    if (altoDetalle <= 0)
        return 0;
    // For example, 180 mm usable, a 20 mm header, 6 mm headings, a 10 mm footer and 5 mm lines
    // give 144/5 = 28.8, so 28 lines.
    const double libre = AreaUtil().height() - encabezado.alto - altoTitulos - pie.alto;
    // A hair of tolerance, so that lines that fit exactly are not lost to rounding.
    return libre <= 0 ? 0 : int(std::floor(libre / altoDetalle + 1e-9));
}

QString RutaPlantillaReporte(const QString& nombre)
{
    // The name is used as given, with .json added.
    return RutaPrograma(QStringLiteral("Reportes/") + nombre + QStringLiteral(".json"));
}

PlantillaReporte LeerPlantillaReporte(const QString& ruta)
{
    const Lector lector(ruta);
    QFile archivo(ruta);
    // An open failure carries the system's reason as the detail.
    if (!archivo.open(QIODevice::ReadOnly))
        lector.Fallar(archivo.errorString());
    QJsonParseError error;
    const QJsonDocument documento = QJsonDocument::fromJson(archivo.readAll(), &error);
    // Valid JSON that is not an object, such as an array, has no parse error, so the detail is
    // then "{ }".
    if (!documento.isObject())
        lector.Fallar(error.error == QJsonParseError::NoError ? QStringLiteral("{ }") : error.errorString());
    const QJsonObject raiz = documento.object();

    PlantillaReporte plantilla;
    const QJsonObject pagina = raiz.value(QStringLiteral("pagina")).toObject();
    // Page size words match without regard to case, so "a4" and "carta" are accepted; an absent
    // tamano means A4.
    plantilla.tamano = lector.Palabra<QPageSize::PageSizeId>(pagina, QStringLiteral("tamano"),
                                                             {{QStringLiteral("A4"), QPageSize::A4},
                                                              {QStringLiteral("A3"), QPageSize::A3},
                                                              {QStringLiteral("A5"), QPageSize::A5},
                                                              {QStringLiteral("Carta"), QPageSize::Letter},
                                                              {QStringLiteral("Oficio"), QPageSize::Legal}},
                                                             QPageSize::A4);
    plantilla.orientacion = lector.Palabra<QPageLayout::Orientation>(
        pagina, QStringLiteral("orientacion"),
        {{QStringLiteral("vertical"), QPageLayout::Portrait}, {QStringLiteral("horizontal"), QPageLayout::Landscape}},
        QPageLayout::Portrait);
    // Without margenes the 15 mm defaults stay; with it, each side that is missing becomes 0, not
    // 15.
    if (pagina.contains(QStringLiteral("margenes"))) {
        const QJsonObject margenes = pagina.value(QStringLiteral("margenes")).toObject();
        plantilla.margenes = QMarginsF(lector.Medida(margenes, QStringLiteral("izquierda")),
                                       lector.Medida(margenes, QStringLiteral("arriba")),
                                       lector.Medida(margenes, QStringLiteral("derecha")),
                                       lector.Medida(margenes, QStringLiteral("abajo")));
    }
    const FuenteReporte fuente = lector.Fuente(raiz);
    // The root font replaces the family and points only where they are set, but negrita is always
    // taken, so an absent one means not bold.
    if (!fuente.familia.isEmpty())
        plantilla.fuente.familia = fuente.familia;
    if (fuente.puntos > 0)
        plantilla.fuente.puntos = fuente.puntos;
    plantilla.fuente.negrita = fuente.negrita;
    plantilla.seccion = raiz.value(QStringLiteral("seccion")).toString();

    plantilla.encabezado = lector.Banda(raiz.value(QStringLiteral("encabezado")).toObject());
    const QJsonObject titulos = raiz.value(QStringLiteral("titulos")).toObject();
    // A missing titulos leaves a height of 0, so no headings line is laid out.
    plantilla.altoTitulos = lector.Medida(titulos, QStringLiteral("alto"));
    plantilla.fuenteTitulos = lector.Fuente(titulos);
    // A missing detalle gives height 0, which fails the final check unless sinDetalle is set.
    plantilla.altoDetalle = lector.Medida(raiz.value(QStringLiteral("detalle")).toObject(), QStringLiteral("alto"));
    plantilla.pie = lector.Banda(raiz.value(QStringLiteral("pie")).toObject());
    for (const QJsonValue& columna : raiz.value(QStringLiteral("columnas")).toArray())
        plantilla.columnas.append(lector.Columna(columna.toObject()));
    // The columns above are read and checked even when the template has no detail.
    plantilla.sinDetalle = raiz.value(QStringLiteral("sinDetalle")).toBool();

    if (plantilla.sinDetalle) {
        // Without detail only the two bands must fit in the height; the headings' height is not
        // counted.
        if (plantilla.encabezado.alto + plantilla.pie.alto > plantilla.AreaUtil().height())
            lector.Fallar(QStringLiteral("encabezado, pie: alto"));
    } else if (plantilla.FilasPorPagina() < 1) {
        // With detail, at least one line must fit between the header with its headings and the
        // footer.
        lector.Fallar(QStringLiteral("detalle: alto"));
    }
    return plantilla;
}

} // namespace zeplar
