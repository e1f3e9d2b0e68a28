/*
 * Edits the translation sources: the formularios and mensajes tables in the database, and the
 * avisos CSV file, which is only read. A caller first picks a source with ElegirArchivo, then
 * loads rows as grid cells (form, label, four languages, record id). Reemplazar changes them in
 * memory. Grabar, Borrar, Exportar or Importar carry the changes to the database or file, and each
 * database write renews the text source. The last table query is remembered, so Exportar writes
 * the same filtered rows the grid showed.
 */
#include "app/EdicionIdiomas.h"

#include "common/ArchivoTabla.h"
#include "common/ArchivoTexto.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/ReemplazoTabla.h"
#include "common/Carpetas.h"
#include "common/Conversiones.h"
#include "common/ErrorBase.h"
#include "common/TextosIdioma.h"
#include "common/Transaccion.h"
#include "schema/Creacion.h"
#include "schema/TablasIdioma.h"

#include <QtCore/QStringView>
#include <algorithm>
#include <stdexcept>

namespace zeplar {

const QString EdicionIdiomas::kFormularios = QStringLiteral("formularios");
const QString EdicionIdiomas::kMensajes = QStringLiteral("mensajes");
const QString EdicionIdiomas::kAvisos = QStringLiteral("avisos");

namespace {

const QString kSeparador = QStringLiteral(";");

bool TieneMayusculas(const QString& texto)
{
    return std::any_of(texto.begin(), texto.end(), [](QChar letra) { return letra.isUpper(); });
}

// The grid columns a choice of the language list covers.
QList<int> ColumnasIdioma(int idioma)
{
    // 0 covers all four languages. 1 to 4 pick the column that many places from Espanol, with 1
    // being Espanol itself. Any other value gives no columns, so Reemplazar then finds nothing.
    if (idioma == 0)
        return {EdicionIdiomas::Espanol, EdicionIdiomas::Ingles, EdicionIdiomas::Portugues, EdicionIdiomas::Otro};
    if (idioma >= 1 && idioma <= 4)
        return {EdicionIdiomas::Espanol + idioma - 1};
    return {};
}

} // namespace

EdicionIdiomas::EdicionIdiomas(BaseDatos& base, const FuenteTextos& textos, const Sesion& sesion)
    : base_(base), textos_(textos), sesion_(sesion)
{
}

void EdicionIdiomas::ElegirArchivo(const QString& archivo)
{
    // Only the three known names get through, and the name is later put straight into SQL text
    // with arg().
    if (archivo != kFormularios && archivo != kMensajes && archivo != kAvisos)
        throw std::invalid_argument("not a language source");
    archivo_ = archivo;
    // The remembered query belongs to the previous source, so it is dropped.
    glo_sql_ = {};
}

QString EdicionIdiomas::RutaArchivo() const
{
    return RutaArchivoIdioma(archivo_ + QStringLiteral(".csv"));
}

QList<QStringList> EdicionIdiomas::Cargar(const QString& filtro)
{
    return EsTabla() ? CargarTabla(filtro) : CargarAvisos(filtro);
}

EdicionIdiomas::Consulta EdicionIdiomas::ConsultaTabla(const QString& filtro) const
{
    Consulta consulta;
    consulta.sql = QStringLiteral("select formulario, etiqueta, sp, en, pt, nd, registro from ") + archivo_;
    if (!filtro.isEmpty()) {
        // The filter is matched anywhere in the form name, e.g. "Jue" becomes "%Jue%". The escape
        // clause makes '!' the escape character for the escaped filter.
        consulta.sql += QStringLiteral(" where formulario like ? escape '!'");
        consulta.valores = {QLatin1Char('%') + EscaparLike(filtro) + QLatin1Char('%')};
    }
    consulta.sql += QStringLiteral(" order by formulario, etiqueta, registro");
    return consulta;
}

QList<QStringList> EdicionIdiomas::CargarTabla(const QString& filtro)
{
    const Consulta consulta = ConsultaTabla(filtro);
    QSqlQuery fila = base_.Ejecutar(consulta.sql, consulta.valores);
    // Remembered for Exportar, which then reuses this statement and its values.
    glo_sql_ = consulta;
    QList<QStringList> filas;
    while (fila.next()) {
        QStringList celdas;
        for (int columna = Formulario; columna < Id; ++columna)
            celdas << ConvertirATexto(fila.value(columna));
        // The record id is passed through Clave, so the last cell holds it as an integer string.
        celdas << QString::number(Clave(ConvertirATexto(fila.value(Id))));
        filas.append(celdas);
    }
    return filas;
}

QList<QStringList> EdicionIdiomas::CargarAvisos(const QString& filtro) const
{
    const QString contenido = LeerArchivoTexto(RutaArchivo());
    QList<QStringList> filas;
    // Lines are split on LF and a trailing CR is dropped, so files with either line ending read
    // alike. Blank lines are skipped.
    for (QStringView linea : QStringView(contenido).split(u'\n')) {
        if (linea.endsWith(u'\r'))
            linea.chop(1);
        if (linea.isEmpty())
            continue;
        const QList<QStringView> campos = linea.split(u';');
        // The filter is a case-sensitive substring test on the first field, and an empty filter
        // keeps every line.
        if (!campos.first().contains(filtro, Qt::CaseSensitive))
            continue;
        QStringList celdas;
        // Short lines are padded with empty cells and fields beyond kColumnas are dropped, so
        // every row has the grid's width.
        for (int columna = 0; columna < kColumnas; ++columna)
            celdas << (columna < campos.size() ? campos[columna].toString() : QString());
        // An English text without any capital letter is shown with its words capitalised. A text
        // that already holds one stays as it is.
        if (!TieneMayusculas(celdas[Ingles]))
            celdas[Ingles] = CapitalizarPalabras(celdas[Ingles]);
        filas.append(celdas);
    }
    return filas;
}

void EdicionIdiomas::Grabar(const QList<QStringList>& filas, const std::function<void()>& trasFila)
{
    // The avisos file is never written, so saving it does nothing.
    if (!EsTabla())
        return;
    // All rows go into one transaction, so if a statement throws before Confirmar, none of the
    // rows is kept.
    Transaccion transaccion(base_);
    for (const QStringList& celdas : filas) {
        const QString etiqueta = celdas.value(Etiqueta).trimmed();
        // A row with a blank label is skipped entirely, whatever its texts hold.
        if (etiqueta.isEmpty())
            continue;
        const QString formulario = celdas.value(Formulario).trimmed();
        QVariantList textos;
        for (int columna = Espanol; columna <= Otro; ++columna) {
            // Each text is trimmed and cut to kLargoTexto characters before it is stored.
            QString texto = celdas.value(columna).trimmed().left(kLargoTexto);
            // An empty text is stored as such, never as a null.
            if (texto.isNull())
                texto = QLatin1String("");
            textos << texto;
        }
        // Rows are matched by form and label, not by the grid's record id. When there are
        // duplicates, the lowest record is the one updated.
        QSqlQuery fila = base_.Ejecutar(
            QStringLiteral("select registro from %1 where formulario = ? and etiqueta = ? order by registro").arg(archivo_),
            {formulario, etiqueta});
        if (fila.next()) {
            const QVariant registro = fila.value(0);
            // The select is finished before the next statement runs on the same connection.
            fila.finish();
            base_.Ejecutar(QStringLiteral("update %1 set sp = ?, en = ?, pt = ?, nd = ? where registro = ?").arg(archivo_),
                           textos + QVariantList{registro});
        } else {
            fila.finish();
            base_.Ejecutar(
                QStringLiteral("insert into %1 (formulario, etiqueta, sp, en, pt, nd) values (?, ?, ?, ?, ?, ?)").arg(archivo_),
                QVariantList{formulario, etiqueta} + textos);
        }
        // Called once for each saved row, and never for skipped ones.
        if (trasFila)
            trasFila();
    }
    transaccion.Confirmar();
    // Renewed only after the commit, so the text source reads the saved texts.
    textos_.Renovar();
}

qint32 EdicionIdiomas::Clave(const QString& id)
{
    return ConvertirOCero(ConvertirALargo, id);
}

bool EdicionIdiomas::Borrar(const QString& id)
{
    const qint32 registro = Clave(id);
    // An id that does not give a positive number is refused. For avisos a valid id answers true
    // without deleting anything.
    if (registro <= 0)
        return false;
    if (EsTabla()) {
        base_.Ejecutar(QStringLiteral("delete from %1 where registro = ?").arg(archivo_), {registro});
        textos_.Renovar();
    }
    return true;
}

QList<qsizetype> EdicionIdiomas::Reemplazar(QList<QStringList>& filas, const QString& buscado,
                                            const QString& reemplazo, int idioma)
{
    const QList<int> columnas = ColumnasIdioma(idioma);
    QList<qsizetype> halladas;
    for (qsizetype i = 0; i < filas.size(); ++i) {
        QStringList& celdas = filas[i];
        while (celdas.size() < kColumnas)
            celdas.append(QString());
        bool hallada = false;
        for (const int columna : columnas) {
            QString& celda = celdas[columna];
            if (buscado.isEmpty() ? celda.isEmpty() : !celda.contains(buscado, Qt::CaseSensitive))
                continue;
            if (!buscado.isEmpty())
                celda.replace(buscado, reemplazo, Qt::CaseSensitive);
            hallada = true;
        }
        if (hallada)
            halladas.append(i);
    }
    return halladas;
}

qint32 EdicionIdiomas::Exportar()
{
    if (!EsTabla())
        throw std::logic_error("the notices are not exported");
    // When nothing was loaded since the source was chosen, the whole table is exported without a
    // filter.
    if (glo_sql_.sql.isEmpty())
        glo_sql_ = ConsultaTabla(QString());
    return ExportarConsultaArchivo(base_, RutaArchivo(), glo_sql_.sql, kSeparador, glo_sql_.valores);
}

std::optional<qint32> EdicionIdiomas::Importar()
{
    if (!EsTabla())
        throw std::logic_error("the notices are not imported");
    const QString ruta = RutaArchivo();
    // nullopt tells a missing file apart from a count of imported rows.
    if (!ExisteArchivo(ruta))
        return std::nullopt;
    // A missing table has nothing to keep; the reading needs its columns.
    if (!ExisteTabla(base_, archivo_))
        Recrear();
    // The file is read completely before the table is replaced, so a file that fails to read
    // leaves the current texts in place.
    const FilasArchivoTabla leidas = LeerArchivoTabla(base_, ruta, archivo_, kSeparador);
    // A file without a line would leave the program without its texts.
    if (leidas.valores.isEmpty())
        throw ErrorArchivo(ruta, textos_.TraerTexto(QStringLiteral("Generic"), QStringLiteral("ArchivoSinLineas")));
    qint32 filas = 0;
    ReemplazarTabla(
        base_, archivo_, [this] { Recrear(); }, [&] { filas = CargarArchivoTabla(base_, leidas); });
    textos_.Renovar();
    return filas;
}

void EdicionIdiomas::Recrear()
{
    Creacion creacion(base_, textos_, sesion_);
    // Only formularios has its own table; any other name recreates mensajes.
    if (archivo_ == kFormularios)
        CrearTablaFormularios(creacion);
    else
        CrearTablaMensajes(creacion);
}

} // namespace zeplar
