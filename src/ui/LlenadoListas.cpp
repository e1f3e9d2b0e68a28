/*
 * Fills list controls and combos from SQL results. LeerEntradas runs the statement through
 * LeerTabla, finds the text and code columns with CampoConsulta::Posicion, and turns each row into
 * an Entrada in one of the two Forma styles. The LlenadorListas methods differ in how failure
 * shows. LlenarCombo and LlenarLista swallow database and missing-column errors, while
 * LlenarComboObjeto lets them propagate. LlenarGrillaConsulta builds a quoted SELECT from
 * identifiers only and returns a column's first and last values under a given order.
 */
#include "ui/LlenadoListas.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/Mensajero.h"
#include "common/Textos.h"
#include "ui/ProgresoLista.h"
#include "ui/TablaConsulta.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QProgressBar>
#include <memory>
#include <optional>

namespace zeplar {

namespace {

// One list item: the text shown and its numeric code. The code is 0 when no code column is given.
struct Entrada {
    QString texto;
    qint32 dato = 0;
};

// How a filler turns a value into an entry's text and code.
enum class Forma {
    RecorteFinal,  // text without trailing blanks; a code that cannot be read is 0
    Convertida     // text trimmed at both ends; a code too large throws
};

QString SinBlancosFinales(const QVariant& valor)
{
    // Null or invalid values become empty text. Non-string values go through ConvertirATexto with
    // no trimming.
    if (valor.isNull() || !valor.isValid())
        return {};
    if (valor.metaType().id() != QMetaType::QString)
        return ConvertirATexto(valor);
    QString texto = valor.toString();
    qsizetype fin = texto.size();
    // Only trailing whitespace is removed; leading blanks stay.
    while (fin > 0 && texto.at(fin - 1).isSpace())
        --fin;
    texto.truncate(fin);
    return texto;
}

qint32 CodigoLeido(const QVariant& valor)
{
    // The code text loses its trailing blanks before conversion, and ConvertirOCero yields 0 when
    // ConvertirALargo cannot read it.
    return ConvertirOCero(ConvertirALargo, SinBlancosFinales(valor));
}

// The rows as entries; throws ErrorBase when the statement fails and
// std::invalid_argument when a column is not in the result.
QList<Entrada> LeerEntradas(BaseDatos& base, const QString& sql, const QVariantList& valores,
                            const CampoConsulta& campoTexto, const CampoConsulta& campoDato, Forma forma)
{
    const TablaConsulta tabla = LeerTabla(base, sql, valores);
    QStringList nombres;
    for (const TipoCampo& campo : tabla.campos)
        nombres.append(campo.nombre);
    const int texto = campoTexto.Posicion(nombres);
    // -1 marks that no code column was asked for, which gives every entry a code of 0 below.
    const int dato = campoDato.Dado() ? campoDato.Posicion(nombres) : -1;
    // Only a requested column that is missing fails. A code column that was not requested is never
    // looked for.
    if (texto < 0 || (campoDato.Dado() && dato < 0))
        throw std::invalid_argument("the column is not in the result");

    QList<Entrada> entradas;
    entradas.reserve(tabla.filas.size());
    for (const QVariantList& fila : tabla.filas) {
        Entrada entrada;
        if (forma == Forma::RecorteFinal) {
            entrada.texto = SinBlancosFinales(fila.at(texto));
            entrada.dato = dato < 0 ? 0 : CodigoLeido(fila.at(dato));
        } else {
            entrada.texto = ConvertirATexto(fila.at(texto));
            entrada.dato = dato < 0 ? 0 : ConvertirALargo(fila.at(dato));
        }
        entradas.append(entrada);
    }
    return entradas;
}

std::optional<QList<Entrada>> LeerEntradasSinFallar(BaseDatos& base, const QString& sql, const QVariantList& valores,
                                                     const CampoConsulta& campoTexto, const CampoConsulta& campoDato)
{
    // Only these two exception types become nullopt; any other exception propagates.
    try {
        return LeerEntradas(base, sql, valores, campoTexto, campoDato, Forma::RecorteFinal);
    } catch (const ErrorBase&) {
    } catch (const std::invalid_argument&) {
    }
    return std::nullopt;
}

void Agregar(ControlLista lista, const QList<Entrada>& entradas, QProgressBar* barra)
{
    for (int i = 0; i < entradas.size(); ++i) {
        lista.Agregar(entradas.at(i).texto, entradas.at(i).dato);
        // The bar's value is the number of entries added so far.
        if (barra)
            barra->setValue(i + 1);
    }
}

// The order "column [asc|desc], ..." with each column quoted by the engine's
// dialect; nothing when it is not a list of identifiers in that form.
std::optional<QString> OrdenCitado(const Dialecto& dialecto, const QString& orden)
{
    // Each comma-separated part must be one word, optionally followed by asc or desc in any case.
    // The static pattern is built once.
    static const QRegularExpression forma(QStringLiteral(R"(^\s*(\w+)(?:\s+(asc|desc))?\s*$)"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList partes;
    for (const QString& parte : orden.split(u',')) {
        const QRegularExpressionMatch columna = forma.match(parte);
        // An empty order or any malformed part rejects the whole order, so no unquoted text
        // reaches the SQL.
        if (!columna.hasMatch() || !Dialecto::EsIdentificador(columna.captured(1)))
            return std::nullopt;
        // Example: "nombre desc, codigo" becomes quoted nombre plus " desc", then quoted codigo.
        // The direction keeps the case it was typed in.
        partes << (dialecto.CitarIdentificador(columna.captured(1)) +
                   (columna.hasCaptured(2) ? u' ' + columna.captured(2) : QString()));
    }
    return partes.join(QStringLiteral(", "));
}

} // namespace

int CampoConsulta::Posicion(const QStringList& nombres) const
{
    // An explicit position wins over the name. A position outside the result's columns gives -1.
    if (posicion_ >= 0)
        return posicion_ < nombres.size() ? posicion_ : -1;
    for (int i = 0; i < nombres.size(); ++i) {
        // Otherwise, the first column whose name matches, ignoring case.
        if (nombres.at(i).compare(nombre_, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void LlenadorListas::LlenarCombo(const QString& nombre, ControlLista lista, const QString& sql,
                                 const QVariantList& valores, CampoConsulta campoTexto, bool agregarBlanco,
                                 QProgressBar* barra, CampoConsulta campoDato)
{
    const std::optional<QList<Entrada>> entradas = LeerEntradasSinFallar(base_, sql, valores, campoTexto, campoDato);
    lista.Limpiar();
    // A failed read and an empty result both show the warning and add two blank entries, with 0
    // and then 1 as the third argument.
    if (!entradas || entradas->isEmpty()) {
        mensajero_.Mostrar(textos_.TraerTexto(QStringLiteral("Generic"), QStringLiteral("ElArchivo")) + u' '
                               + nombre.toUpper() + u' ' + textos_.TraerTexto(QStringLiteral("Generic"), QStringLiteral("EstaVacio")),
                           titulo_, Botones::Aceptar, Icono::Exclamacion);
        lista.Agregar(QString(), 0, 0);
        lista.Agregar(QString(), 0, 1);
        return;
    }

    // The wait window exists only when there is a progress bar, and it lives until this method
    // returns.
    std::unique_ptr<VentanaEspera> espera;
    if (barra) {
        PrepararProgreso(barra, 0, entradas->size());
        espera = std::make_unique<VentanaEspera>(QStringLiteral("Se esta completando la lista de ") + nombre);
        espera->show();
        espera->repaint();
    }
    Agregar(lista, *entradas, barra);
    // The blank entry goes after the data.
    if (agregarBlanco)
        lista.Agregar(QString(), 0, 0);
    OcultarProgreso(barra);
}

void LlenadorListas::LlenarComboObjeto(ControlLista lista, const QString& sql, const QVariantList& valores,
                                       CampoConsulta campoTexto, bool agregarBlanco, QProgressBar* barra,
                                       CampoConsulta campoDato)
{
    // Read errors propagate to the caller, and so does a code too large for Forma::Convertida.
    const QList<Entrada> entradas = LeerEntradas(base_, sql, valores, campoTexto, campoDato, Forma::Convertida);
    lista.Limpiar();
    // An empty result leaves the list empty, with no blank entry even when agregarBlanco is set.
    if (entradas.isEmpty())
        return;
    if (barra)
        PrepararProgreso(barra, 0, entradas.size());
    Agregar(lista, entradas, barra);
    if (agregarBlanco)
        lista.Agregar(QString(), 0, 0);
    OcultarProgreso(barra);
}

void LlenadorListas::LlenarLista(ControlLista lista, const QString& sql, const QVariantList& valores,
                                 CampoConsulta campoTexto, bool agregarBlanco, CampoConsulta campoDato)
{
    const std::optional<QList<Entrada>> entradas = LeerEntradasSinFallar(base_, sql, valores, campoTexto, campoDato);
    lista.Limpiar();
    // A failed read leaves the list empty, but the blank entry is still added when asked for.
    if (entradas)
        Agregar(lista, *entradas, nullptr);
    if (agregarBlanco)
        lista.Agregar(QString(), 0, 0);
}

void LlenadorListas::LlenarGrillaConsulta(const QString& tabla, const QString& campo, QVariant& primero,
                                          QVariant& ultimo, const QString& orden)
{
    // Both outputs start as empty text, and that is what the caller gets when the table, field or
    // order is rejected.
    primero = ultimo = QString();
    const Dialecto& dialecto = base_.dialecto();
    const std::optional<QString> ordenCitado = OrdenCitado(dialecto, orden);
    // Table and field must be plain identifiers, and the dialect quotes them, so only names are
    // spliced into the statement.
    if (!Dialecto::EsIdentificador(tabla) || !Dialecto::EsIdentificador(campo) || !ordenCitado)
        return;
    const QString sql = QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                            .arg(dialecto.CitarIdentificador(campo), dialecto.CitarIdentificador(tabla), *ordenCitado);
    // Each ErrorBase is shown and the statement is tried again, up to BaseDatos::kReintentos
    // times. If every try fails, the outputs stay empty text.
    for (int intento = 0; intento < BaseDatos::kReintentos; ++intento) {
        try {
            const TablaConsulta resultado = LeerTabla(base_, sql);
            // The first column's type name drives the conversion of both bounds. With no columns,
            // value(0) gives a default-constructed field.
            const QString tipo = TraerNombreTipo(resultado.campos.value(0).ado);
            if (resultado.filas.isEmpty()) {
                // With no rows, both bounds are an empty string converted to the column's type.
                primero = ultimo = ConvertirATipo(QString(), tipo);
            } else {
                primero = ConvertirATipo(resultado.filas.first().value(0), tipo);
                ultimo = ConvertirATipo(resultado.filas.last().value(0), tipo);
            }
            return;
        } catch (const ErrorBase& error) {
            mensajero_.Mostrar(error.descripcion(), QString(), Botones::Aceptar, Icono::Exclamacion);
        } catch (const ErrorDesbordamiento&) {
            // An overflow ends the loop without a retry and resets both outputs to empty text.
            primero = ultimo = QString();
            return;
        }
    }
}

} // namespace zeplar
