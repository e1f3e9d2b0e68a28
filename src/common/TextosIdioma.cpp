#include "common/TextosIdioma.h"

#include "common/ArchivoTexto.h"
#include "common/BaseDatos.h"
#include "common/Carpetas.h"
#include "common/Conversiones.h"
#include "common/ErrorBase.h"
#include "common/Sesion.h"

#include <QtCore/QFile>
#include <QtCore/QStringView>

namespace zeplar {

namespace {

const QString kGenerica = QStringLiteral("Generic");
const QString kAviso = QStringLiteral("Aviso");
constexpr qsizetype kCampoEspanol = 2; // fields of a file line, from 0
const QStringList kColumnas = {QStringLiteral("sp"), QStringLiteral("en"), QStringLiteral("pt"), QStringLiteral("nd")};

QString TablaDe(const QString& seccion)
{
    return seccion == kGenerica ? QStringLiteral("mensajes") : QStringLiteral("formularios");
}

// The field of a file line that holds the language, -1 for an unknown language.
qsizetype CampoIdioma(const QString& idioma)
{
    const qsizetype indice = kColumnas.indexOf(ColumnaIdioma(idioma));
    return indice < 0 ? -1 : kCampoEspanol + indice;
}

QString Campo(const QList<QStringView>& campos, qsizetype indice)
{
    return indice < campos.size() ? campos[indice].trimmed().toString() : QString();
}

QString OrigenDe(const BaseDatos& base)
{
    const DatosConexion& datos = base.datos();
    return datos.motor + QChar(u'\x1f') + datos.servidor + QChar(u'\x1f') + datos.baseDeDatos;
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

QString RutaArchivoEnviado(const QString& archivo)
{
    return QStringLiteral(":/enviados/Languages/") + archivo;
}

QString ClaveTexto(const QString& seccion, const QString& etiqueta)
{
    return seccion.toLower() + QChar(u'\x1f') + etiqueta.toLower();
}

QString TextosIdioma::BuscarTraduccion(const QString& seccion, const QString& etiqueta,
                                       const QString& porDefecto) const
{
    return seccion == kAviso ? BuscarEnArchivo(seccion, etiqueta) : BuscarEnTabla(seccion, etiqueta, porDefecto);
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
    const Tabla* tabla = TablaEnMemoria(TablaDe(seccion));
    if (!tabla)
        return BuscarEnArchivo(seccion, etiqueta);
    const auto fila = tabla->filas.constFind(ClaveTexto(seccion, etiqueta));
    if (fila == tabla->filas.cend())
        return porDefecto;
    QString texto = porDefecto;
    const qsizetype columna = kColumnas.indexOf(ColumnaIdioma(sesion_.IdiomaActual));
    if (columna >= 0)
        texto = fila->at(columna);
    if (texto.trimmed().isEmpty())
        texto = fila->at(0);
    return texto;
}

const TextosIdioma::Tabla* TextosIdioma::TablaEnMemoria(const QString& tabla) const
{
    // Another database has other texts.
    const QString origen = OrigenDe(base_);
    if (origen != origen_) {
        tablas_.clear();
        origen_ = origen;
    }
    const auto enMemoria = tablas_.constFind(tabla);
    const bool leida = enMemoria != tablas_.cend();
    if (leida && enMemoria->vigente)
        return &*enMemoria;
    if (!base_.BaseConectada())
        return leida ? &*enMemoria : nullptr;
    try {
        LeerTabla(tabla);
    } catch (const ErrorBase&) {
        if (!leida)
            throw;
        // What memory holds answers from now on: no lookup waits on a database
        // that has just failed.
        tablas_[tabla].vigente = true;
    }
    return &*tablas_.constFind(tabla);
}

void TextosIdioma::LeerTabla(const QString& tabla) const
{
    Tabla leida;
    QSqlQuery filas = base_.Ejecutar(
        QStringLiteral("select formulario, etiqueta, sp, en, pt, nd from %1 order by registro").arg(tabla));
    while (filas.next()) {
        const QString clave = ClaveTexto(ConvertirATexto(filas.value(0)), ConvertirATexto(filas.value(1)));
        if (leida.filas.contains(clave))
            continue; // the first row of a pair decides
        QStringList textos;
        for (int columna = 0; columna < kColumnas.size(); ++columna)
            textos << ConvertirATexto(filas.value(2 + columna)).trimmed();
        leida.filas.insert(clave, textos);
    }
    leida.vigente = true;
    tablas_.insert(tabla, std::move(leida));
}

void TextosIdioma::Recargar()
{
    if (!base_.BaseConectada())
        return;
    Renovar();
    for (const QString& tabla : {QStringLiteral("mensajes"), QStringLiteral("formularios")}) {
        try {
            TablaEnMemoria(tabla);
        } catch (const ErrorBase&) {
            // a table never read is tried again at its first lookup
        }
    }
}

void TextosIdioma::Renovar() const
{
    for (Tabla& tabla : tablas_)
        tabla.vigente = false;
}

QString TextosIdioma::BuscarEnArchivo(const QString& seccion, const QString& etiqueta) const
{
    const QString avisos = QStringLiteral("avisos.csv");
    const QString texto = BuscarEnTexto(LeerArchivoTexto(RutaArchivoIdioma(avisos)), seccion, etiqueta);
    if (!texto.isEmpty())
        return texto;
    // A label added since the program folder's file was laid or edited.
    QFile enviado(RutaArchivoEnviado(avisos));
    return enviado.open(QIODevice::ReadOnly) ? BuscarEnTexto(QString::fromUtf8(enviado.readAll()), seccion, etiqueta)
                                             : QString();
}

QString TextosIdioma::BuscarEnTexto(const QString& contenido, const QString& seccion, const QString& etiqueta) const
{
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
    const QString tabla = TablaDe(seccion);
    const QString columna = ColumnaIdioma(idioma);
    QSqlQuery fila = base_.Ejecutar(
        QStringLiteral("select registro from %1 where formulario = ? and etiqueta = ? order by registro").arg(tabla),
        {seccion, etiqueta});
    const bool nueva = !fila.next();
    if (nueva) {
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
    // Memory follows what was stored.
    const auto enMemoria = tablas_.find(tabla);
    if (enMemoria == tablas_.end())
        return;
    QStringList& textos = enMemoria->filas[ClaveTexto(seccion, etiqueta)];
    if (nueva)
        textos = QStringList(kColumnas.size());
    const qsizetype indice = kColumnas.indexOf(columna);
    if (indice >= 0)
        textos[indice] = texto.trimmed();
}

} // namespace zeplar
