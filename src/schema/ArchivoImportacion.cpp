#include "schema/ArchivoImportacion.h"

#include "common/ArchivoTexto.h"

namespace zeplar {

namespace {

struct Tabla {
    const char* nombre;
    const char* clave;
};

constexpr Tabla kTablas[kTablasImportadas] = {
    {"movtor", "Inscriptos"}, {"maecdc", "CategoriasdeLucha"}, {"maecdf", "CategoriasdeFormas"},
    {"maebra", "Brackets"},   {"miembros", "Miembros"},        {"maeesc", "Escuelas"},
};

const Tabla& DatosTabla(TablaImportada tabla)
{
    return kTablas[static_cast<qint16>(tabla)];
}

// Every line of the text: CR LF, a CR alone or a LF alone ends a line; a text
// ending in a line break has no empty last line.
QList<QStringView> Lineas(const QString& texto)
{
    QList<QStringView> lineas;
    qsizetype inicio = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lineas.append(QStringView(texto).mid(inicio, i - inicio));
        if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n')
            ++i;
        inicio = i + 1;
    }
    if (inicio < texto.size())
        lineas.append(QStringView(texto).mid(inicio));
    return lineas;
}

bool EnBlanco(QStringView linea)
{
    return linea.trimmed().isEmpty();
}

} // namespace

QList<TablaImportada> TablasImportadas()
{
    QList<TablaImportada> tablas;
    for (qint16 numero = 0; numero < kTablasImportadas; ++numero)
        tablas.append(static_cast<TablaImportada>(numero));
    return tablas;
}

TablaImportada TablaDeNumero(qint16 numero)
{
    return numero >= 0 && numero < kTablasImportadas ? static_cast<TablaImportada>(numero)
                                                       : TablaImportada::Inscriptos;
}

QString NombreTablaImportada(TablaImportada tabla)
{
    return QLatin1String(DatosTabla(tabla).nombre);
}

QString ClaveTablaImportada(TablaImportada tabla)
{
    return QLatin1String(DatosTabla(tabla).clave);
}

QStringList LimpiarLinea(QStringView linea)
{
    QStringList campos;
    campos.reserve(linea.count(u';') + 1);
    for (qsizetype inicio = 0;;) {
        const qsizetype fin = linea.indexOf(u';', inicio);
        const QStringView parte = linea.mid(inicio, (fin < 0 ? linea.size() : fin) - inicio);
        QString campo = parte.toString();
        if (parte.contains(u'"') || parte.contains(u'?') || parte.contains(u'\'')) {
            campo.remove(u'"');
            campo.remove(u'?');
            campo.replace(u'\'', u' ');
        }
        campos.append(campo);
        if (fin < 0)
            return campos;
        inicio = fin + 1;
    }
}

qint32 ContarFilasUsadas(const QString& ruta)
{
    const QString texto = LeerArchivoTexto(ruta);
    qint32 usadas = 0;
    for (QStringView linea : Lineas(texto))
        if (!EnBlanco(linea))
            ++usadas;
    return usadas;
}

ArchivoImportado LeerArchivoImportacion(const QString& ruta)
{
    const QString texto = LeerArchivoTexto(ruta);
    ArchivoImportado archivo;
    archivo.ruta = ruta;
    const QList<QStringView> lineas = Lineas(texto);
    archivo.lineas.reserve(lineas.size());
    int numero = 0;
    for (QStringView linea : lineas) {
        ++numero;
        if (EnBlanco(linea))
            continue;
        QStringList campos = LimpiarLinea(linea);
        if (archivo.lineas.isEmpty())
            archivo.columnas = int(campos.size());
        campos.resize(archivo.columnas);
        archivo.lineas.append({numero, campos});
    }
    return archivo;
}

} // namespace zeplar
