#pragma once

#include "app/EstructuraTabla.h"

#include <QtWidgets/QWidget>

class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace zeplar {

class ContextoVentanas;
class Grilla;
class Mensajero;

// The developer's table browser: the database's tables in a tree, the structure
// and the rows of the table clicked, the drop of a table, and source text for
// creating, reading and saving it, shown in the text box and copied to the
// clipboard. Nothing in the program opens it.
class frm08tablas : public QWidget {
    Q_OBJECT
public:
    // The columns of the structure grid.
    static constexpr int ColNom = 0;
    static constexpr int ColTip = 1;
    static constexpr int ColLen = 2;
    static constexpr int ColNul = 3;
    static constexpr int ColVar = 4;

    frm08tablas(ContextoVentanas& contexto, Mensajero& mensajero, QWidget* padre = nullptr);

    // The table last clicked in the tree, or last offered for dropping.
    const QString& Tabla() const { return tabla_; }

    // The root "Tablas" and one node per table, the root selected and every
    // node expanded.
    void LlenarArbolTablas();
    // The position of the selected node, the root being 0, among all nodes from
    // the first; -1 when none is selected.
    int NodoSeleccionado() const;
    // Fills both grids with the structure and the rows of the table, and empties
    // the text box.
    void LeerEstructuraTabla();
    // A left click on a node: a table node's structure is read.
    void NodoPulsado(QTreeWidgetItem* nodo);
    // The rows of the structure grid.
    QList<ColumnaEstructura> FilasEstructura() const;
    // The text box's text, lines ended by CR LF, onto the clipboard.
    void CopiarMemo();

    // The buttons' commands.
    void ColapsarArbol();
    void EliminarTabla();
    void GenerarCrear();
    void GenerarLeer();
    void GenerarGrabar();

    QTreeWidget* TreeView1;
    Grilla* Estructura;
    Grilla* Datos;
    QPlainTextEdit* Memo;
    QPushButton* Colapsar;
    QPushButton* CmdEliminar;
    QPushButton* Grabar;
    QPushButton* Leer;
    QPushButton* Crear;
    QPushButton* CmdSalir;

protected:
    // The first show fills the tree.
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearControles();
    QString Texto(const QString& etiqueta, const QString& porDefecto) const;
    QTreeWidgetItem* NodoElegido() const;
    bool EsRaiz(const QTreeWidgetItem* nodo) const;
    void VaciarGrillas();
    // Puts a generated text into the text box and onto the clipboard, unless
    // the root is selected (a beep) or no table was clicked.
    template <typename Generador>
    void Generar(Generador generador);

    ContextoVentanas& contexto_;
    Mensajero& mensajero_;
    QString tabla_;
    bool cargada_ = false;
    // The collapse button's on/off flag: on once the nodes are expanded.
    bool colapsar_ = false;
};

} // namespace zeplar
