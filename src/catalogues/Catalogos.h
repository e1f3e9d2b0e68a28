#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zeplar {

class BaseDatos;
class Creacion;
class FuenteTextos;

enum class ClaseCatalogo { CategoriasLucha, CategoriasFormas, Modalidades };

// What sets one catalogue list apart from the others: its table, key, columns,
// statements, menu, editor, printed list and creator. Sizes in twips.
struct DescripcionCatalogo {
    ClaseCatalogo clase;
    const char* ventana;        // the list window's name
    const char* editor;         // its editor's name
    const char* tabla;
    const char* clave;
    const char* campoNombre;    // the name column; empty for modalities
    QList<const char*> titulos; // "Generic" labels of the grid's headings
    const char* columnasCopia;  // what a paste copies, every column but the key
    bool menuGenerico;          // menu captions from "Generic" menu10..menu41, not the design texts
    const char* vista;          // the printed list's window; empty: no printed list
    const char* plantilla;      // its report template
    const char* tituloReporte;  // its "Titulo"
    void (*crear)(Creacion&);   // drops and creates the table anew
    int alto;                   // default size; 0: the main window's client area less 1250
    int ancho;
    int izquierdaProgreso;
    int izquierdaGrilla;
};

const DescripcionCatalogo& CatalogoCategoriasLucha();
const DescripcionCatalogo& CatalogoCategoriasFormas();
const DescripcionCatalogo& CatalogoModalidades();

// The rows of a catalogue as its list shows them. Failing statements throw ErrorBase.
class ListaCatalogo {
public:
    ListaCatalogo(BaseDatos& base, const FuenteTextos& textos, const DescripcionCatalogo& descripcion)
        : base_(base), textos_(textos), d_(descripcion) {}

    // Every row whose code is above 0, by code, each as the grid's cells. Every
    // row is read first; then the sparring categories without a name get their
    // description, stored in one transaction (forms categories only show it).
    QList<QStringList> Cargar(const QString& unidadPeso);
    void Eliminar(qint32 codigo);
    // A new row with the values of the row of that code; nothing when it is gone.
    void Pegar(qint32 origen);
    // The table dropped and created anew: the categories empty, the modalities
    // with their default rows.
    void EliminarTodo(Creacion& creacion);

private:
    QList<QStringList> CargarCategorias(const QString& unidadPeso);
    QList<QStringList> CargarModalidades();

    BaseDatos& base_;
    const FuenteTextos& textos_;
    const DescripcionCatalogo& d_;
};

// Minutes and seconds as "mm:ss", each with at least two digits.
QString MinutosSegundos(qint32 minutos, qint32 segundos);

} // namespace zeplar
