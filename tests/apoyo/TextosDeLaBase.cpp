/*
 * Creates the formularios and mensajes language tables in the test database and fills each from
 * the matching CSV file of the languages folder, so TextosIdioma answers lookups from them in the
 * given language.
 */
#include "apoyo/TextosDeLaBase.h"

#include "common/ArchivoTabla.h"
#include "common/BaseDatos.h"

#include <QtCore/QDir>

namespace zeplar::pruebas {

TextosDeLaBase::TextosDeLaBase(BaseDatos& base, const QString& idioma) : textos_(base, sesion_)
{
    sesion_.IdiomaActual = idioma;
    for (const char* tabla : {"formularios", "mensajes"}) {
        // The dialect adapts the creation statement and supplies the autoincrement clause for the
        // database kind in use.
        base.Ejecutar(base.dialecto().AdaptarCreacion(
            QStringLiteral("create table %1 (formulario varchar(30), etiqueta varchar(30), sp varchar(80), "
                           "en varchar(80), pt varchar(80), nd varchar(80), registro int not null %2 PRIMARY KEY)")
                .arg(QLatin1String(tabla), base.dialecto().TraerAutoincremento())));
        ImportarArchivoTabla(base, QDir(QString::fromUtf8(ZEPLAR_CARPETA_IDIOMAS)).filePath(QLatin1String(tabla) + QStringLiteral(".csv")),
                             QLatin1String(tabla), QStringLiteral(";"));
    }
}

} // namespace zeplar::pruebas
