/*
 * Holds the rows of a search statement and filters them in the program. Abrir reads the table,
 * copies its rows into filasBase_, drops the filter and shows them all in visibles_; Buscar builds
 * a filter for the chosen field's class through FiltroPara, and Filtrar rebuilds visibles_ from
 * filasBase_. A text search with "&" replaces filasBase_ itself with the matching rows of a fresh
 * read, so later filters look only within them until Abrir runs again. The chosen field is saved
 * as a user parameter under TituloBusqueda, and Elegir writes the chosen key back into the shared
 * PeticionBusqueda.
 */
#include "ui/BusquedaTabla.h"

#include "common/Conversiones.h"
#include "common/ParametrosUsuario.h"

#include <algorithm>

namespace zeplar {

namespace {

// The form key whose station temporaries BorrarTemporales removes.
const QString kVentana = QStringLiteral("frmtblbus");

QString TextoDe(const QVariant& valor)
{
    return valor.metaType().id() == QMetaType::QString ? valor.toString() : ConvertirATexto(valor);
}

bool Contiene(const QVariant& valor, const QString& termino)
{
    // An empty term is contained in every text, so it matches every row.
    return TextoDe(valor).contains(termino, Qt::CaseInsensitive);
}

} // namespace

void BusquedaTabla::Abrir()
{
    // The filter is dropped before Filtrar, so every row read is shown.
    tabla_ = LeerTabla(base_, peticion_.ConsultaBusqueda, peticion_.valores);
    filasBase_ = tabla_.filas;
    filtro_ = nullptr;
    Filtrar();
}

void BusquedaTabla::Filtrar()
{
    if (!filtro_) {
        visibles_ = filasBase_;
        return;
    }
    visibles_.clear();
    for (const QVariantList& fila : std::as_const(filasBase_)) {
        if (filtro_(fila))
            visibles_.append(fila);
    }
}

QStringList BusquedaTabla::Encabezados() const
{
    // With headings "a, b" and three fields, the result is "a", "b" and the third field's name.
    const QStringList dados = peticion_.ColumnasBusqueda.split(u',');
    QStringList encabezados;
    for (int i = 0; i < tabla_.campos.size(); ++i)
        encabezados.append(i < dados.size() ? dados.at(i).trimmed() : tabla_.campos.at(i).nombre);
    return encabezados;
}

int BusquedaTabla::CampoGuardado() const
{
    const QVariant guardado = LeerParametroUsuario(base_, estacion_, peticion_.TituloBusqueda, 0);
    // A saved value that is not numeric gives 0; a saved 2.7 becomes 2. Anything outside the field
    // range falls back to 0.
    const int posicion = EsNumerico(guardado) ? int(ConvertirADoble(guardado)) : 0;
    return posicion >= 0 && posicion < tabla_.campos.size() ? posicion : 0;
}

void BusquedaTabla::ElegirCampo(int posicion)
{
    // An unchanged choice returns early, so nothing is written.
    if (posicion < 0 || posicion >= tabla_.campos.size() || posicion == campo_)
        return;
    campo_ = posicion;
    GrabarParametroUsuario(base_, estacion_, peticion_.TituloBusqueda, posicion);
}

ClaseCampo BusquedaTabla::Clase() const
{
    return campo_ < 0 ? ClaseCampo::Texto : ClaseDeTipo(tabla_.campos.at(campo_).ado);
}

std::optional<int> BusquedaTabla::AnchoEntrada() const
{
    // A text field of size 10 gives 1080 twips; a number field of size 30 gives 6180, capped at
    // 5355.
    if (campo_ < 0 || tabla_.campos.at(campo_).tamano <= 0)
        return std::nullopt;
    const int tamano = tabla_.campos.at(campo_).tamano;
    switch (Clase()) {
    case ClaseCampo::Entero:
    case ClaseCampo::Real: return qMin(tamano * 206, kAnchoEntradaMaximo);
    case ClaseCampo::Texto: return qMin(tamano * 108, kAnchoEntradaMaximo);
    case ClaseCampo::Fecha: break;
    }
    return std::nullopt;
}

BusquedaTabla::Resultado BusquedaTabla::Buscar(const QString& texto, const QDate& fecha)
{
    const int campo = campo_;
    // Before any field is chosen, no filter is built and the current rows are reported.
    if (campo < 0)
        return visibles_.isEmpty() ? Resultado::SinFilas : Resultado::ConFilas;
    const ClaseCampo clase = Clase();
    // Blank text returns before touching the filter, so the shown rows stay as they were.
    if (clase != ClaseCampo::Fecha && texto.trimmed().isEmpty())
        return Resultado::Vacia;

    try {
        // On overflow, filtro_ keeps its previous value and Filtrar reapplies it.
        FiltroPara(clase, campo, texto, fecha);
    } catch (const ErrorDesbordamiento&) {
        // a number too large keeps the search as it was
    }
    Filtrar();
    return visibles_.isEmpty() ? Resultado::SinFilas : Resultado::ConFilas;
}

void BusquedaTabla::FiltroPara(ClaseCampo clase, int campo, const QString& texto, const QDate& fecha)
{
    switch (clase) {
    case ClaseCampo::Entero:
        // Text that is not a number leaves filtro_ as it was.
        if (EsNumerico(texto)) {
            const double buscado = ConvertirALargo(texto);
            filtro_ = [campo, buscado](const QVariantList& fila) {
                return EsNumerico(fila.at(campo)) && ConvertirADoble(fila.at(campo)) == buscado;
            };
        }
        break;
    case ClaseCampo::Real:
        if (EsNumerico(texto)) {
            const double buscado = ConvertirADoble(texto);
            // For ado type 4, both sides are narrowed to float before comparing, so a cell held at
            // that precision still equals the typed value.
            const bool simple = tabla_.campos.at(campo).ado == 4;
            filtro_ = [campo, buscado, simple](const QVariantList& fila) {
                if (!EsNumerico(fila.at(campo)))
                    return false;
                const double valor = ConvertirADoble(fila.at(campo));
                return simple ? float(valor) == float(buscado) : valor == buscado;
            };
        }
        break;
    case ClaseCampo::Fecha:
        if (fecha.isValid()) {
            // Dates are compared by their short formatted text, so only what that format shows has
            // to match.
            const QString buscada = FormatearFechaCorta(fecha);
            filtro_ = [campo, buscada](const QVariantList& fila) {
                return EsFecha(fila.at(campo)) && FormatearFechaCorta(fila.at(campo)) == buscada;
            };
        }
        break;
    case ClaseCampo::Texto:
        if (texto.contains(u'&')) {
            // Every term, blanks included, against a fresh reading of the statement.
            const QStringList terminos = texto.split(u'&');
            // The fresh read lets each "&" search start from all rows; "a&b" keeps a row only if
            // its cell holds both "a" and "b", and the terms are not trimmed.
            tabla_ = LeerTabla(base_, peticion_.ConsultaBusqueda, peticion_.valores);
            filasBase_.clear();
            for (const QVariantList& fila : std::as_const(tabla_.filas)) {
                if (std::all_of(terminos.cbegin(), terminos.cend(),
                                [&](const QString& termino) { return Contiene(fila.at(campo), termino); }))
                    filasBase_.append(fila);
            }
            // With the filter dropped, visibles_ becomes exactly the matched rows.
            filtro_ = nullptr;
        } else {
            // A single term filters filasBase_, which may already be narrowed by an earlier "&"
            // search.
            filtro_ = [campo, texto](const QVariantList& fila) { return Contiene(fila.at(campo), texto); };
        }
        break;
    }
}

std::optional<QString> BusquedaTabla::Elegir(int fila)
{
    // Both the row and the key column must lie within range.
    if (fila < 0 || fila >= visibles_.size() || peticion_.ColumnaClave < 0
        || peticion_.ColumnaClave >= visibles_.at(fila).size())
        return std::nullopt;
    const QString clave = ConvertirATexto(visibles_.at(fila).at(peticion_.ColumnaClave));
    if (clave.trimmed().isEmpty())
        return std::nullopt;
    peticion_.ClaveElegida = clave;
    // 0 tells the caller that a row was chosen.
    peticion_.ResultadoBusqueda = 0;
    return clave;
}

void BusquedaTabla::BorrarTemporales()
{
    BorrarTemporalesFormulario(base_, estacion_, kVentana);
}

} // namespace zeplar
