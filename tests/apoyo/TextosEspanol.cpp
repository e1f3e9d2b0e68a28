/*
 * Loads the third field of each line of the language CSV files into a hash keyed by section and
 * label, and answers lookups from it, giving back the label when no text is found.
 */
#include "apoyo/TextosEspanol.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace zeplar::pruebas {

namespace {

QString Clave(const QString& seccion, const QString& etiqueta)
{
    // Lower-casing makes lookups ignore case: ("Menu", "Salir") and ("MENU", "salir") both give
    // "menu|salir".
    return seccion.toLower() + QLatin1Char('|') + etiqueta.toLower();
}

} // namespace

TextosEspanol::TextosEspanol() : TextosEspanol(QString::fromUtf8(ZEPLAR_CARPETA_IDIOMAS)) {}

TextosEspanol::TextosEspanol(const QString& carpetaIdiomas)
{
    for (const char* nombre : {"formularios.csv", "mensajes.csv"}) {
        QFile archivo(QDir(carpetaIdiomas).filePath(QLatin1String(nombre)));
        // A file that cannot be opened is skipped, so its labels come back as themselves.
        if (!archivo.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& linea : archivo.readAll().split('\n')) {
            // Carriage returns are dropped so CRLF files split alike; lines with fewer than three
            // fields, such as a trailing empty one, are skipped, and a repeated key keeps the
            // later line's text.
            const QStringList campos = QString::fromUtf8(linea).remove(QLatin1Char('\r')).split(QLatin1Char(';'));
            if (campos.size() >= 3)
                textos_.insert(Clave(campos.at(0), campos.at(1)), campos.at(2));
        }
    }
}

QString TextosEspanol::TraerTexto(const QString& seccion, const QString& etiqueta) const
{
    return textos_.value(Clave(seccion, etiqueta), etiqueta);
}

} // namespace zeplar::pruebas
