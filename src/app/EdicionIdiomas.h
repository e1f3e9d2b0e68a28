#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <functional>
#include <optional>

namespace zeplar {

class BaseDatos;
class FuenteTextos;
struct Sesion;

// What the language editor reads, writes, exports and imports. It shows one
// source at a time: table formularios (the windows' texts), table mensajes (the
// "Generic" texts) or the notices file Languages/avisos.csv. A row holds the
// seven cells of the editor's grid, in the order of the column numbers below.
class EdicionIdiomas {
public:
    static constexpr int Formulario = 0;
    static constexpr int Etiqueta = 1;
    static constexpr int Espanol = 2;
    static constexpr int Ingles = 3;
    static constexpr int Portugues = 4;
    static constexpr int Otro = 5;
    static constexpr int Id = 6;
    static constexpr int kColumnas = 7;
    // The most a language text holds.
    static constexpr qsizetype kLargoTexto = 80;

    static const QString kFormularios;
    static const QString kMensajes;
    static const QString kAvisos;

    EdicionIdiomas(BaseDatos& base, const FuenteTextos& textos, const Sesion& sesion);

    // The source shown; it names the table and its language file. Any name but
    // the three sources throws std::invalid_argument.
    const QString& Archivo() const { return archivo_; }
    void ElegirArchivo(const QString& archivo);
    bool EsTabla() const { return archivo_ != kAvisos; }
    // The language file of the source, in the Languages folder.
    QString RutaArchivo() const;

    // The rows whose section holds the filter (all with an empty filter). From a
    // table: compared as the database compares texts, "%", "_" and the like
    // taken literally, ordered by section, label and key, every cell trimmed.
    // From the notices file: compared with case, in file order, cells as read,
    // and an English text without capitals given capitals word by word. The
    // statement is kept for the export. Throws ErrorBase or ErrorArchivo.
    QList<QStringList> Cargar(const QString& filtro);

    // Writes the rows into the table, all or none: a row without label is passed
    // over; the first row of its section and label takes the four texts,
    // trimmed and cut to kLargoTexto, and a pair the table lacks is added. The
    // step runs after each row. Throws ErrorBase.
    void Grabar(const QList<QStringList>& filas, const std::function<void()>& trasFila = {});

    // The key of a grid row: the Id cell read as a 32-bit number, 0 for an
    // empty cell, a text or a number out of range.
    static qint32 Clave(const QString& id);
    // Removes a row from the table at once (from the notices file, nothing is
    // removed); false when the Id cell holds no key above 0. Throws ErrorBase.
    bool Borrar(const QString& id);

    // Replaces, with case, every occurrence of the text in the language cells
    // the choice covers (0 all four, 1 to 4 Español, English, Português,
    // Other) and returns the rows where it was found. An empty text replaces
    // nothing and finds every row with a covered cell that holds a text.
    static QList<qsizetype> Reemplazar(QList<QStringList>& filas, const QString& buscado, const QString& reemplazo,
                                       int idioma);

    // Writes the rows of the last load of the table into its language file and
    // returns their count. Throws ErrorBase or ErrorArchivo.
    qint32 Exportar();
    // Replaces the table by its language file and returns the rows it holds
    // then; nothing when the file does not exist. The file is read once and
    // checked whole before the table is re-created, and the table keeps its
    // rows until the new one holds every line (ReemplazarTabla), so that a
    // failed file leaves the texts as they were; a file without a line
    // (Generic/"ArchivoSinLineas") is refused likewise. Throws ErrorArchivo
    // (naming the file) or ErrorBase.
    std::optional<qint32> Importar();

private:
    struct Consulta {
        QString sql;
        QVariantList valores;
    };

    Consulta ConsultaTabla(const QString& filtro) const;
    QList<QStringList> CargarTabla(const QString& filtro);
    QList<QStringList> CargarAvisos(const QString& filtro) const;
    void Recrear();

    BaseDatos& base_;
    const FuenteTextos& textos_;
    const Sesion& sesion_;
    QString archivo_ = kFormularios;
    Consulta glo_sql_;
};

} // namespace zeplar
