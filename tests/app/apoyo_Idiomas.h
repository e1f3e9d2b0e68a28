#pragma once

#include "common/BaseDatos.h"
#include "schema/Creacion.h"
#include "schema/TablasIdioma.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QTest>

namespace zeplar::pruebas {

// The texts of table formularios, inserted in this order: registro 1 to 7.
inline const QList<QVariantList> kTextosIdioma = {
    {"frmb", "Caption", " Ventana B ", "Window B", QVariant(QMetaType::fromType<QString>()), ""},
    {"frma", "Label1", "Nombre, apellido", "Name, surname", "Nome", ""},
    {"frma", "Caption", "Ventana A", "Window A", "Janela A", ""},
    {"o'neill", "Caption", "De O'Neill", "O'Neill's", "", ""},
    {"100%", "Caption", "Cien", "Hundred", "Cem", ""},
    {"a_b", "Caption", "Guion", "Underscore", "Sublinhado", ""},
    {"x[y]", "Caption", "Corchete", "Bracket", "Colchete", ""},
};

// A notices file: a blank line, a key in field 7 and fields past it, a short line.
inline const QByteArray kAvisosDePrueba = "Aviso;Error01; Primero ;first notice here;Primeiro;\r\n"
                                          "\r\n"
                                          "Aviso;Error02;Segundo;Second notice;Segundo;;7;sobra\r\n"
                                          "aviso;Error03;Tercero;third;Terceiro;\r\n"
                                          "Extra;Corto;Cuarto\r\n";

inline void EscribirArchivo(const QString& ruta, const QByteArray& contenido)
{
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    archivo.write(contenido);
}

inline QByteArray LeerArchivo(const QString& ruta)
{
    QFile archivo(ruta);
    return archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray("(missing)");
}

// Makes the folder the program folder, with an empty Languages folder, and
// creates the language tables, formularios holding the texts above.
inline void PrepararIdiomas(BaseDatos& base, Creacion& creacion, const QString& carpeta)
{
    qputenv("ZEPLAR_HOME", carpeta.toUtf8());
    QDir().mkpath(carpeta + QStringLiteral("/Languages"));
    CrearTablaFormularios(creacion);
    CrearTablaMensajes(creacion);
    for (const QVariantList& fila : kTextosIdioma)
        base.Ejecutar(QStringLiteral("insert into formularios (formulario, etiqueta, sp, en, pt, nd) "
                                     "values (?, ?, ?, ?, ?, ?)"),
                      fila);
}

// A table's texts by section and label: section, label and the four languages
// joined by "|", a null written "null".
inline QStringList TextosTabla(BaseDatos& base, const QString& tabla = QStringLiteral("formularios"))
{
    QSqlQuery fila = base.Ejecutar(
        QStringLiteral("select formulario, etiqueta, sp, en, pt, nd from %1 order by formulario, etiqueta, registro")
            .arg(tabla));
    QStringList filas;
    while (fila.next()) {
        QStringList celdas;
        for (int i = 0; i < 6; ++i)
            celdas << (fila.isNull(i) ? QStringLiteral("null") : fila.value(i).toString());
        filas << celdas.join(u'|');
    }
    return filas;
}

} // namespace zeplar::pruebas
