/*
 * Browses the database's tables in a tree and, for the table clicked, shows its column structure
 * and all its rows in two grids. The structure grid then feeds three text generators, whose output
 * goes to the memo box and the clipboard, and a delete button hands the chosen table to
 * BorrarTabla. tabla_ is set by a click or by Eliminar and read by the generators. The tree is
 * filled once, on the first show.
 */
#include "app/frm08tablas.h"

#include "app/BorradoTabla.h"
#include "app/Colocacion.h"
#include "app/GeneradorFuente.h"
#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "common/Sesion.h"
#include "ui/ColumnasGrilla.h"
#include "ui/ContextoVentanas.h"
#include "ui/Grilla.h"
#include "ui/TablaConsulta.h"
#include "ui/Traduccion.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtGui/QClipboard>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QTreeWidgetItemIterator>

namespace zeplar {

namespace {

// Design sizes, in twips.
constexpr int kAltoTablas = 7380;
constexpr int kAnchoTablas = 10700;
constexpr int kAnchoArbol = 3300;
constexpr int kAltoArbol = 6855;
constexpr int kIzquierda = 3360;
constexpr int kAnchoDerecha = 7215;
constexpr int kAltoGrilla = 2175;
constexpr int kSeparacion = 60;
constexpr int kAltoMemo = 1710;
constexpr int kArribaBotones = 6270;
constexpr int kAnchoBoton = 1155;
constexpr int kAltoBoton = 495;

// This tag is kept in the root node's user data and also serves as its translation key; EsRaiz
// checks the tag, never the text shown.
const QString kClaveRaiz = QStringLiteral("Root");

} // namespace

frm08tablas::frm08tablas(ContextoVentanas& contexto, Mensajero& mensajero, QWidget* padre)
    : QWidget(padre), contexto_(contexto), mensajero_(mensajero)
{
    setObjectName(QStringLiteral("frm08tablas"));
    setWindowTitle(QStringLiteral("Tablas"));
    CrearControles();
    resize(TwipsAPixeles(kAnchoTablas), TwipsAPixeles(kAltoTablas));
    OpcionesVentana opciones;
    // The window is adopted without any saved geometry.
    opciones.sinGeometria = true;
    Ventana::Adjuntar(this, contexto_, opciones);

    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* nodo) { NodoPulsado(nodo); });
    connect(Colapsar, &QPushButton::clicked, this, &frm08tablas::ColapsarArbol);
    connect(CmdEliminar, &QPushButton::clicked, this, &frm08tablas::EliminarTabla);
    connect(Grabar, &QPushButton::clicked, this, &frm08tablas::GenerarGrabar);
    connect(Leer, &QPushButton::clicked, this, &frm08tablas::GenerarLeer);
    connect(Crear, &QPushButton::clicked, this, &frm08tablas::GenerarCrear);
    // Salir closes the frame Ventana placed this widget in, not the widget itself.
    connect(CmdSalir, &QPushButton::clicked, this, [this] { Ventana::De(this)->Marco()->close(); });
}

void frm08tablas::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Tables are read on the first show only, never in the constructor and never again on later
    // shows.
    if (cargada_)
        return;
    cargada_ = true;
    LlenarArbolTablas();
}

void frm08tablas::CrearControles()
{
    TreeView1 = Colocar(new QTreeWidget(this), "TreeView1", 0, 0, kAnchoArbol, kAltoArbol);
    TreeView1->setHeaderHidden(true);
    TreeView1->setColumnCount(1);
    TreeView1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The right button selects a node; it opens no menu.
    TreeView1->setContextMenuPolicy(Qt::PreventContextMenu);
    // The filter goes on the viewport, where the mouse events arrive, rather than on the tree
    // itself.
    TreeView1->viewport()->installEventFilter(this);

    Estructura = Colocar(new Grilla(this), "Estructura", kIzquierda, 0, kAnchoDerecha, kAltoGrilla);
    Estructura->setCols(5);
    const QStringList titulos{Texto(QStringLiteral("ColNom"), QStringLiteral("Nombre de columna")),
                              Texto(QStringLiteral("ColTip"), QStringLiteral("Tipo de dato")),
                              Texto(QStringLiteral("ColLen"), QStringLiteral("Longitud")),
                              Texto(QStringLiteral("ColNul"), QStringLiteral("Permite Nulos")),
                              Texto(QStringLiteral("ColVar"), QStringLiteral("Tipo de variable"))};
    for (int columna = 0; columna < titulos.size(); ++columna)
        Estructura->setTextMatrix(0, columna, titulos.at(columna));
    Datos = Colocar(new Grilla(this), "Datos", kIzquierda, kAltoGrilla + kSeparacion, kAnchoDerecha, kAltoGrilla);

    // The memo sits below both grids: its top is two grid heights plus two gaps, 2 × (2175 + 60) =
    // 4470 twips.
    Memo = Colocar(new QPlainTextEdit(this), "Memo", kIzquierda, 2 * (kAltoGrilla + kSeparacion), kAnchoDerecha,
                   kAltoMemo);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->viewport()->installEventFilter(this);

    int izquierda = kIzquierda;
    const auto boton = [&](const char* nombre, const char* texto) {
        auto* control = Colocar(new QPushButton(QString::fromUtf8(texto), this), nombre, izquierda, kArribaBotones,
                                kAnchoBoton, kAltoBoton);
        // The six buttons share the right-hand width. The gap is (7215 − 6 × 1155) / 5 = 57 twips,
        // so each next button starts 1212 twips further right.
        izquierda += kAnchoBoton + (kAnchoDerecha - 6 * kAnchoBoton) / 5;
        return control;
    };
    Colapsar = boton("Colapsar", "Colapsar");
    CmdEliminar = boton("CmdEliminar", "Eliminar");
    Grabar = boton("Grabar", "Grabar");
    Leer = boton("Leer", "Leer");
    Crear = boton("Crear", "Crear");
    CmdSalir = boton("CmdSalir", "Salir");
}

QString frm08tablas::Texto(const QString& etiqueta, const QString& porDefecto) const
{
    return BuscarTraduccion(contexto_.textos, objectName(), etiqueta, porDefecto);
}

void frm08tablas::LlenarArbolTablas()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TreeView1->clear();
    QStyle* estilo = style();
    // The root is the only top-level node, and the tables hang directly below it.
    auto* raiz = new QTreeWidgetItem(TreeView1, {Texto(kClaveRaiz, QStringLiteral("Tablas"))});
    raiz->setData(0, Qt::UserRole, kClaveRaiz);
    raiz->setIcon(0, estilo->standardIcon(QStyle::SP_DirIcon));
    QIcon icono(estilo->standardIcon(QStyle::SP_FileIcon));
    // A selected table shows an arrow in place of its file icon.
    icono.addPixmap(estilo->standardIcon(QStyle::SP_ArrowRight).pixmap(16), QIcon::Selected);
    for (const QString& tabla : TablasDeLaBase(contexto_.base))
        (new QTreeWidgetItem(raiz, {tabla}))->setIcon(0, icono);
    TreeView1->setCurrentItem(raiz);
    QApplication::restoreOverrideCursor();
    // The fill ends with the same toggle of the expansion that the Colapsar button performs.
    ColapsarArbol();
}

// Returns the position of the selected node in the iterator's depth-first order, with the root at
// 0, or -1 when nothing is selected.
int frm08tablas::NodoSeleccionado() const
{
    int indice = 0;
    for (QTreeWidgetItemIterator nodo(TreeView1); *nodo; ++nodo, ++indice)
        if ((*nodo)->isSelected())
            return indice;
    return -1;
}

// Walks the same order again up to the position NodoSeleccionado found, and returns null when
// nothing is selected.
QTreeWidgetItem* frm08tablas::NodoElegido() const
{
    const int elegido = NodoSeleccionado();
    QTreeWidgetItemIterator nodo(TreeView1);
    for (int indice = 0; *nodo && indice < elegido; ++indice)
        ++nodo;
    return elegido < 0 ? nullptr : *nodo;
}

bool frm08tablas::EsRaiz(const QTreeWidgetItem* nodo) const
{
    return nodo && nodo->data(0, Qt::UserRole).toString() == kClaveRaiz;
}

void frm08tablas::ColapsarArbol()
{
    // Every node gets the same state before the flag flips, so each press alternates between
    // expanding and collapsing the whole tree.
    for (QTreeWidgetItemIterator nodo(TreeView1); *nodo; ++nodo)
        (*nodo)->setExpanded(!colapsar_);
    colapsar_ = !colapsar_;
}

void frm08tablas::NodoPulsado(QTreeWidgetItem* nodo)
{
    // Clicking the root changes nothing: tabla_ and the grids stay as they were.
    if (!nodo || EsRaiz(nodo))
        return;
    // tabla_ is set for any node other than the root, but the structure is read only for children
    // of the root.
    tabla_ = nodo->text(0);
    if (EsRaiz(nodo->parent()))
        LeerEstructuraTabla();
}

void frm08tablas::VaciarGrillas()
{
    // Only the title rows are kept, and Datos also drops its columns, since each table brings its
    // own.
    Estructura->setRows(Estructura->FixedRows());
    Datos->setRows(Datos->FixedRows());
    Datos->setCols(0);
}

void frm08tablas::LeerEstructuraTabla()
{
    VaciarGrillas();
    Memo->clear();
    QList<ColumnaEstructura> columnas;
    TablaConsulta filas;
    try {
        columnas = zeplar::LeerEstructuraTabla(contexto_.base, tabla_);
        filas = LeerTabla(contexto_.base, SqlTodasLasFilas(contexto_.base, tabla_));
    } catch (const ErrorBase& error) {
        contexto_.base.AvisarError(error.error(), error.clase());
        return;
    }
    for (const ColumnaEstructura& columna : std::as_const(columnas))
        Estructura->AgregarFila({columna.nombre, columna.tipoDato, columna.longitud, columna.permiteNulos,
                                 columna.tipoVariable});
    AjustarGrillaConFilas(*Estructura);

    // Column titles come from the field names of the query, one grid column per field.
    Datos->setCols(int(filas.campos.size()));
    for (int columna = 0; columna < filas.campos.size(); ++columna)
        Datos->setTextMatrix(0, columna, filas.campos.at(columna).nombre);
    Datos->CargarFilas(filas.filas);
    AjustarGrillaConFilas(*Datos);
}

QList<ColumnaEstructura> frm08tablas::FilasEstructura() const
{
    QList<ColumnaEstructura> filas;
    // The rows are read from the grid as shown, not from the database, so the generators get the
    // structure last loaded.
    for (int fila = Estructura->FixedRows(); fila < Estructura->Rows(); ++fila)
        filas.append({Estructura->TextMatrix(fila, ColNom), Estructura->TextMatrix(fila, ColTip),
                      Estructura->TextMatrix(fila, ColLen), Estructura->TextMatrix(fila, ColNul),
                      Estructura->TextMatrix(fila, ColVar)});
    return filas;
}

void frm08tablas::CopiarMemo()
{
    QClipboard* portapapeles = QApplication::clipboard();
    portapapeles->clear();
    // The box keeps bare line feeds; the text goes out with the CR LF it was written with.
    portapapeles->setText(Memo->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
}

void frm08tablas::EliminarTabla()
{
    const QTreeWidgetItem* nodo = NodoElegido();
    // The node selected now, not the last one clicked, names the table to delete. The flag tells
    // BorrarTabla whether that node is a table directly under the root.
    tabla_ = nodo ? nodo->text(0) : QString();
    if (tabla_.isEmpty()) {
        QApplication::beep();
        return;
    }
    BorrarTabla(contexto_.base, mensajero_, contexto_.textos, contexto_.sesion.TituloMensajes, tabla_,
                nodo && EsRaiz(nodo->parent()));
}

template <typename Generador>
void frm08tablas::Generar(Generador generador)
{
    // Only a selected root is refused; otherwise the generators use tabla_ and the structure grid
    // loaded for it.
    if (EsRaiz(NodoElegido())) {
        QApplication::beep();
        return;
    }
    // Nothing is generated until a table has been clicked or named by Eliminar.
    if (tabla_.isEmpty())
        return;
    Memo->setPlainText(generador(FilasEstructura()));
    CopiarMemo();
}

void frm08tablas::GenerarCrear()
{
    // TextoCrear also needs the table name, hence the lambda; TextoLeer and TextoGrabar take the
    // rows alone.
    Generar([this](const QList<ColumnaEstructura>& filas) { return TextoCrear(tabla_, filas); });
}

void frm08tablas::GenerarLeer()
{
    Generar(TextoLeer);
}

void frm08tablas::GenerarGrabar()
{
    Generar(TextoGrabar);
}

bool frm08tablas::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    const bool raton = tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonRelease
                       || tipo == QEvent::MouseButtonDblClick;
    if (!raton)
        return QWidget::eventFilter(objeto, evento);
    const auto* pulsacion = static_cast<QMouseEvent*>(evento);
    // A right-button press selects the node under the pointer and puts its name in the title.
    // Press, release and double click are all swallowed, so the tree does nothing else with that
    // button.
    if (objeto == TreeView1->viewport() && pulsacion->button() == Qt::RightButton) {
        if (tipo == QEvent::MouseButtonPress) {
            if (QTreeWidgetItem* nodo = TreeView1->itemAt(pulsacion->position().toPoint())) {
                TreeView1->setCurrentItem(nodo);
                setWindowTitle(nodo->text(0));
            }
        }
        return true;
    }
    // Every left-button press, release and double click in the memo is swallowed, so the caret
    // cannot be placed and no part of the text can be selected on its own.
    if (objeto == Memo->viewport() && pulsacion->button() == Qt::LeftButton) {
        // A click selects the whole text, so that it can be copied again.
        Memo->setFocus(Qt::MouseFocusReason);
        Memo->selectAll();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace zeplar
