#include "common/TextosIdioma.h"

#include "common/ArchivoTexto.h"
#include "common/BaseDatos.h"
#include "common/Carpetas.h"
#include "common/Conversiones.h"
#include "common/Sesion.h"

#include <QtCore/QStringView>

namespace zeplar {

namespace {

const QString kGenerica = QStringLiteral("Generic");
const QString kAviso = QStringLiteral("Aviso");
constexpr qsizetype kCampoEspanol = 2; // fields of a file line, from 0

QString Tabla(const QString& seccion)
{
    return seccion == kGenerica ? QStringLiteral("mensajes") : QStringLiteral("formularios");
}

// The field of a file line that holds the language, -1 for an unknown language.
qsizetype CampoIdioma(const QString& idioma)
{
    static const QStringList columnas = {QStringLiteral("sp"), QStringLiteral("en"), QStringLiteral("pt"),
                                         QStringLiteral("nd")};
    const qsizetype indice = columnas.indexOf(ColumnaIdioma(idioma));
    return indice < 0 ? -1 : kCampoEspanol + indice;
}

QString Campo(const QList<QStringView>& campos, qsizetype indice)
{
    return indice < campos.size() ? campos[indice].trimmed().toString() : QString();
}

} // namespace

QString ColumnaIdioma(const QString& idioma)
{
    if (idioma == QStringLiteral("Español"))
        return QStringLiteral("sp");
    if (idioma == QStringLiteral("English"))
        return QStringLiteral("en");
    if (idioma == QStringLiteral("Português"))
        return QStringLiteral("pt");
    if (idioma == QStringLiteral("Other"))
        return QStringLiteral("nd");
    return {};
}

QString RutaArchivoIdioma(const QString& archivo)
{
    return RutaPrograma(QStringLiteral("Languages/") + archivo);
}

bool TextosIdioma::LeeArchivo(const QString& seccion) const
{
    return seccion == kAviso || !base_.BaseConectada();
}

QString TextosIdioma::BuscarTraduccion(const QString& seccion, const QString& etiqueta,
                                       const QString& porDefecto) const
{
    return LeeArchivo(seccion) ? BuscarEnArchivo(seccion, etiqueta) : BuscarEnTabla(seccion, etiqueta, porDefecto);
}

QString TextosIdioma::TraerTexto(const QString& seccion, const QString& etiqueta) const
{
    try {
        return BuscarTraduccion(seccion, etiqueta, etiqueta);
    } catch (const std::exception&) {
        return {};
    }
}

QString TextosIdioma::BuscarEnTabla(const QString& seccion, const QString& etiqueta,
                                    const QString& porDefecto) const
{
    QSqlQuery fila = base_.Ejecutar(
        QStringLiteral("select sp, en, pt, nd from %1 where formulario = ? and etiqueta = ?").arg(Tabla(seccion)),
        {seccion, etiqueta});
    if (!fila.next())
        return porDefecto;
    QString texto = porDefecto;
    const QString columna = ColumnaIdioma(sesion_.IdiomaActual);
    if (!columna.isEmpty())
        texto = ConvertirATexto(fila.value(columna)).trimmed();
    if (texto.trimmed().isEmpty())
        texto = ConvertirATexto(fila.value(QStringLiteral("sp"))).trimmed();
    return texto;
}

QString TextosIdioma::BuscarEnArchivo(const QString& seccion, const QString& etiqueta) const
{
    const QString contenido = LeerArchivoTexto(RutaArchivoIdioma(QStringLiteral("avisos.csv")));
    const qsizetype campoIdioma = CampoIdioma(sesion_.IdiomaActual);
    QString texto;
    for (QStringView linea : QStringView(contenido).split(u'\n')) {
        if (linea.endsWith(u'\r'))
            linea.chop(1);
        const QList<QStringView> campos = linea.split(u';');
        // A line without section and label names nothing and is passed over.
        if (campos.size() < 2 || campos[0] != seccion || campos[1] != etiqueta)
            continue;
        if (campoIdioma >= 0)
            texto = Campo(campos, campoIdioma);
        if (texto.trimmed().isEmpty())
            texto = Campo(campos, kCampoEspanol);
    }
    return texto;
}

void TextosIdioma::GrabarTraduccion(const QString& seccion, const QString& etiqueta, const QString& texto,
                                    const QString& idioma)
{
    static const QStringList noTextos = {QStringLiteral("-"), QString(), QStringLiteral("..."), QStringLiteral("*"),
                                         QStringLiteral(":")};
    if (noTextos.contains(texto.trimmed()) || EsNumerico(texto))
        return;
    const QString tabla = Tabla(seccion);
    const QString columna = ColumnaIdioma(idioma);
    QSqlQuery fila = base_.Ejecutar(
        QStringLiteral("select registro from %1 where formulario = ? and etiqueta = ?").arg(tabla),
        {seccion, etiqueta});
    if (!fila.next()) {
        if (columna.isEmpty())
            base_.Ejecutar(QStringLiteral("insert into %1 (formulario, etiqueta) values (?, ?)").arg(tabla),
                           {seccion, etiqueta});
        else
            base_.Ejecutar(QStringLiteral("insert into %1 (formulario, etiqueta, %2) values (?, ?, ?)").arg(tabla, columna),
                           {seccion, etiqueta, texto});
    } else if (!columna.isEmpty()) {
        const QVariant registro = fila.value(0);
        fila.finish();
        base_.Ejecutar(QStringLiteral("update %1 set %2 = ? where registro = ?").arg(tabla, columna),
                       {texto, registro});
    }
}

} // namespace zeplar
