/*
 * A list window shared by the category and modality catalogues, shaped by one DescripcionCatalogo:
 * its window name, column titles, menu captions, layout and whether a printed list exists. Every
 * menu entry carries a numeric command in its data, and menu picks, the double click and keys all
 * end in Ejecutar. Rows are first loaded on the first show and again on each activation, unless
 * the last load failed; the flags cargada_, cargando_ and recargaFallida_ keep that order. Editors
 * open modally and the list reloads when they close, while a delete removes the grid row only
 * after the database delete succeeded.
 */
#include "catalogues/VentanaCatalogo.h"

#include "app/Colocacion.h"
#include "app/frmAbout.h"
#include "catalogues/EditorCategoria.h"
#include "catalogues/ListadoCategorias.h"
#include "catalogues/Numeros.h"
#include "common/BaseDatos.h"
#include "catalogues/frmmodabm.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/Creacion.h"
#include "ui/ColumnasGrilla.h"
#include "ui/ContextoVentanas.h"
#include "ui/Grilla.h"
#include "ui/MovimientoTeclas.h"
#include "ui/ProgresoLista.h"
#include "ui/Traduccion.h"
#include "ui/Ventana.h"
#include "ui/VentanaPrincipal.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QProgressBar>

namespace zeplar {

namespace {

// Layout sizes in twips, turned into pixels by TwipsAPixeles: the grid's top, the progress bar's
// right margin and the margin the modality list leaves inside the main window's area.
constexpr int kArribaGrilla = 375;
constexpr int kMargenProgreso = 120;
constexpr int kMargenModalidades = 1250;

struct EntradaMenu {
    int id;
    const char* texto;
};

struct MenuCatalogo {
    int id;
    const char* texto;
    QList<EntradaMenu> entradas;
};

// Drop-down and entry ids; an entry's id is also its command in Ejecutar, so changing one means
// changing that switch too.
const QList<MenuCatalogo> kMenus = {
    {1, "Archivo", {{11, "Nuevo"}, {12, "Imprimir"}, {13, "Exportar"}, {14, "Eliminar Todo"}, {15, "Salir"}}},
    {2, "Editar", {{21, "Modificar"}, {22, "Eliminar"}, {23, "Copiar"}, {24, "Pegar"}}},
    {3, "Consulta", {{31, "Actualizar"}, {32, "Alinear"}, {33, "Formulario"}}},
    {40, "Ayuda", {{41, "Acerca de..."}}},
};

// The modality list's captions: the "Generic" key "menu" followed by the number
// of the drop-down (its first entry's tens) or of the entry.
QString ClaveMenu(int id)
{
    // Drop-down 1 reads "menu10", entry 11 reads "menu11", and 40, already two digits, reads
    // "menu40".
    return QStringLiteral("menu%1").arg(id < 10 ? id * 10 : id);
}

} // namespace

VentanaCatalogo::VentanaCatalogo(EntornoVentanas entorno, const DescripcionCatalogo& catalogo, QWidget* padre)
    : QWidget(padre), entorno_(std::move(entorno)), catalogo_(catalogo),
      lista_(entorno_.contexto.base, entorno_.contexto.textos, catalogo)
{
    setObjectName(QLatin1String(catalogo.ventana));
    CommandBars = new QMenuBar(this);
    CommandBars->setObjectName(QStringLiteral("CommandBars"));
    CommandBars->setNativeMenuBar(false);
    ArmarMenu();
    PB = Colocar(new QProgressBar(this), "PB", catalogo.izquierdaProgreso, 30, 4725, 315);
    PB->hide();
    grilla = Colocar(new Grilla(this), "Grilla", catalogo.izquierdaGrilla, kArribaGrilla, 13110, 2040);
    grilla->setToolTip(QStringLiteral("Doble Click para editar / [Supr] para eliminar"));
    grilla->setContextMenuPolicy(Qt::PreventContextMenu);
    // The category lists end with the name, which takes the room left.
    grilla->horizontalHeader()->setStretchLastSection(*catalogo.campoNombre != '\0');
    grilla->installEventFilter(this);
    grilla->viewport()->installEventFilter(this);
    // Only a data row opens the editor; command 21 then takes the code from the current row.
    connect(grilla, &QTableWidget::cellDoubleClicked, this, [this] {
        if (grilla->Rows() > grilla->FixedRows())
            Ejecutar(21);
    });

    QSize diseno(TwipsAPixeles(catalogo.ancho), TwipsAPixeles(catalogo.alto));
    // A zero height means the modality list. It fills the main window's child area less the
    // margin, at least 6000 by 2400 twips, or a 16000 by 6500 twip area when there is no main
    // window.
    if (catalogo.alto == 0) {
        VentanaPrincipal* principal = entorno_.contexto.principal;
        const QSize interior = principal ? principal->AreaHijas()->size()
                                         : QSize(TwipsAPixeles(16000), TwipsAPixeles(6500));
        const int margen = TwipsAPixeles(kMargenModalidades);
        diseno = QSize(qMax(interior.width() - margen, TwipsAPixeles(6000)),
                       qMax(interior.height() - margen, TwipsAPixeles(2400)));
    }
    resize(diseno);
    Ventana::Adjuntar(this, entorno_.contexto);
}

VentanaCatalogo* VentanaCatalogo::Mostrar(const EntornoVentanas& entorno, const DescripcionCatalogo& catalogo)
{
    // contexto.Mostrar is handed the window name and a factory; the cast assumes the window it
    // returns is a VentanaCatalogo.
    return static_cast<VentanaCatalogo*>(entorno.contexto.Mostrar(
        QLatin1String(catalogo.ventana), [entorno, &catalogo] { return new VentanaCatalogo(entorno, catalogo); }));
}

void VentanaCatalogo::ArmarMenu()
{
    const FuenteTextos& textos = entorno_.contexto.textos;
    for (const MenuCatalogo& menu : kMenus) {
        QMenu* desplegable =
            CommandBars->addMenu(catalogo_.menuGenerico ? textos.TraerTexto(kSeccionGenerica, ClaveMenu(menu.id))
                                                        : QString::fromUtf8(menu.texto));
        for (const EntradaMenu& entrada : menu.entradas) {
            QAction* accion = desplegable->addAction(catalogo_.menuGenerico
                                                         ? textos.TraerTexto(kSeccionGenerica, ClaveMenu(entrada.id))
                                                         : QString::fromUtf8(entrada.texto));
            // Ejecutar and Entrada go by the id in the data, since the captions may be translated.
            accion->setData(entrada.id);
            // The design texts are translated by the window's own labels; the
            // modality list takes its captions from the words of "Generic".
            if (!catalogo_.menuGenerico)
                accion->setObjectName(QStringLiteral("mnu%1").arg(entrada.id));
        }
        if (!catalogo_.menuGenerico)
            desplegable->setObjectName(QStringLiteral("mnu%1").arg(menu.id));
    }
    connect(CommandBars, &QMenuBar::triggered, this, [this](QAction* accion) { Ejecutar(accion->data().toInt()); });
    // Only the category lists have a printed list.
    Entrada(12)->setEnabled(*catalogo_.vista != '\0');
}

QAction* VentanaCatalogo::Entrada(int comando) const
{
    // Searches every drop-down's entries by command; returns null when none carries it.
    for (const QAction* desplegable : CommandBars->actions())
        if (desplegable->menu())
            for (QAction* accion : desplegable->menu()->actions())
                if (accion->data().toInt() == comando)
                    return accion;
    return nullptr;
}

void VentanaCatalogo::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Only the first show configures the grid and loads; later shows change nothing.
    if (cargada_)
        return;
    cargada_ = true;
    ConfigurarGrilla();
    // Inside an MDI area, activating this sub-window reloads too; outside one, only WindowActivate
    // does.
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()); marco && marco->mdiArea())
        connect(marco->mdiArea(), &QMdiArea::subWindowActivated, this, [this, marco](QMdiSubWindow* activa) {
            if (activa == marco)
                RecargarAlActivarse();
        });
    CargarCatalogo();
}

bool VentanaCatalogo::event(QEvent* evento)
{
    // Before the first show the load belongs to showEvent, so activation reloads only after it.
    if (evento->type() == QEvent::WindowActivate && cargada_ && isVisible())
        RecargarAlActivarse();
    return QWidget::event(evento);
}

void VentanaCatalogo::RecargarAlActivarse()
{
    // After a failed reload only a command reloads: the message of a failure
    // would otherwise activate the window again, and fail again, for ever.
    if (!recargaFallida_)
        CargarCatalogo();
}

void VentanaCatalogo::ConfigurarGrilla()
{
    // Row 0 is the header. It holds the "Generic" captions of the catalogue's title keys, one
    // column per key.
    grilla->setCols(int(catalogo_.titulos.size()));
    grilla->setRows(1);
    for (int i = 0; i < catalogo_.titulos.size(); ++i)
        grilla->setTextMatrix(
            0, i, entorno_.contexto.textos.TraerTexto(kSeccionGenerica, QLatin1String(catalogo_.titulos.at(i))));
    if (catalogo_.clase == ClaseCatalogo::Modalidades)
        for (int i = 2; i < grilla->Cols(); ++i)
            grilla->horizontalHeaderItem(i)->setTextAlignment(Qt::AlignCenter);
    // Whether saved widths came back decides if a later load sizes the columns itself.
    columnasRestauradas_ = Ventana::De(this)->RestaurarColumnasGrilla(*grilla);
    // The layer translates no grid: its tool tip is looked up here.
    if (!entorno_.contexto.sesion.ModoCaptura)
        grilla->setToolTip(BuscarTraduccion(entorno_.contexto.textos, objectName(), QStringLiteral("Grilla_tt"),
                                            grilla->toolTip()));
}

void VentanaCatalogo::CargarCatalogo()
{
    // Everything is read before the grid changes, and nothing yields meanwhile;
    // a reload asked for from a message shown during this one is skipped.
    if (cargando_)
        return;
    cargando_ = true;
    QList<QStringList> filas;
    // A failed read leaves the grid as it was and sets recargaFallida_, which stops activation
    // reloads. Command 31 calls this directly and clears the flag on success.
    recargaFallida_ = !ConBase(entorno_.contexto.base, [&] { filas = lista_.Cargar(entorno_.contexto.sesion.parametros.UnidadPeso); });
    if (!recargaFallida_) {
        PrepararProgreso(PB, 0, double(filas.size()));
        // Back to the header row alone before the new rows go in.
        grilla->setRows(1);
        for (const QStringList& fila : std::as_const(filas)) {
            grilla->AgregarFila(fila);
            const int ultima = grilla->rowCount() - 1;
            if (catalogo_.clase == ClaseCatalogo::Modalidades)
                for (int i = 2; i < grilla->Cols(); ++i)
                    grilla->item(ultima, i)->setTextAlignment(Qt::AlignCenter);
            // The current row follows the rows added, ending on the last.
            grilla->setRow(grilla->Rows() - 1);
            PB->setValue(PB->value() + 1);
        }
        // Columns are fitted to the text only when some row came and no saved widths were
        // restored.
        if (!filas.isEmpty() && !columnasRestauradas_)
            AjustarColumnasGrilla(*grilla);
        OcultarProgreso(PB);
    }
    cargando_ = false;
}

qint32 VentanaCatalogo::CodigoActual() const
{
    // The code is the leading digits of column 0: " 12 abc" gives 12; no digits, or the header
    // row, give 0.
    static const QRegularExpression numero(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch hallado = numero.match(grilla->TextMatrix(grilla->Row(), 0));
    return grilla->EsFilaDatos(grilla->Row()) && hallado.hasMatch() ? NumeroTecleado(hallado.captured(1)) : 0;
}

void VentanaCatalogo::Ejecutar(int comando)
{
    ContextoVentanas& contexto = entorno_.contexto;
    switch (comando) {
    // Code 0 opens the editor for a new row.
    case 11: AbrirEditor(0); break;
    case 12:
        if (*catalogo_.vista)
            MostrarListadoCategorias(contexto, entorno_.mensajero, catalogo_, *grilla, windowTitle());
        break;
    case 13:
        ExportadorExcel(entorno_.mensajero, contexto.textos, abridor_, contexto.sesion.TituloMensajes)
            .ExportarGrillaExcel(*grilla, windowTitle());
        break;
    case 14: EliminarTodo(); break;
    case 15: Ventana::De(this)->Marco()->close(); break;
    case 21:
        if (const qint32 codigo = CodigoActual(); codigo > 0)
            AbrirEditor(codigo);
        break;
    case 22: Eliminar(); break;
    case 23:
        // Copy only remembers the code in Source; paste (24) hands it to lista_.Pegar and reloads
        // when that succeeds.
        if (const qint32 codigo = CodigoActual(); codigo > 0)
            Source = codigo;
        break;
    case 24: Pegar(); break;
    case 31: CargarCatalogo(); break;
    case 32: Alinear(); break;
    // Forgets the form's saved geometry under the window's key.
    case 33: ConBase(entorno_.contexto.base, [&] { contexto.geometria.BorrarFormularioGuardado(Ventana::De(this)->Clave()); }); break;
    case 41: frmAbout::Mostrar(entorno_); break;
    default: break;
    }
}

void VentanaCatalogo::AbrirEditor(qint32 codigo)
{
    // ModoModificacion is -1 for an existing code and 0 for a new one.
    entorno_.contexto.sesion.ModoModificacion = codigo > 0 ? -1 : 0;
    if (catalogo_.clase == ClaseCatalogo::Modalidades) {
        frmmodabm editor(entorno_, this);
        editor.Registro = codigo;
        editor.exec();
    } else {
        EditorCategoria editor(entorno_,
                               catalogo_.clase == ClaseCatalogo::CategoriasLucha ? TipoCategoria::Lucha
                                                                                 : TipoCategoria::Formas,
                               this);
        editor.Registro = codigo;
        editor.exec();
    }
    // The list reloads whether the editor saved or not.
    CargarCatalogo();
}

bool VentanaCatalogo::Preguntar(const QString& etiqueta)
{
    // A yes-or-no question with No as the default answer; true only on Yes.
    return entorno_.mensajero.Mostrar(entorno_.contexto.textos.TraerTexto(kSeccionGenerica, etiqueta),
                                      entorno_.contexto.sesion.TituloMensajes, Botones::SiNo, Icono::Exclamacion,
                                      Respuesta::No)
           == Respuesta::Si;
}

void VentanaCatalogo::Eliminar()
{
    const int fila = grilla->Row();
    // With no data row under the cursor, there is a beep and nothing else.
    if (!grilla->EsFilaDatos(fila)) {
        QApplication::beep();
        return;
    }
    if (!Preguntar(QStringLiteral("DeseaEliminar")))
        return;
    // The code is read from column 0 of the row; on failure the grid keeps the row.
    if (!ConBase(entorno_.contexto.base, [&] { lista_.Eliminar(NumeroTecleado(grilla->TextMatrix(fila, 0))); }))
        return;
    // Only the grid row goes, with no reload. The cursor stays at the same index, or moves to the
    // last row when the deleted one was last.
    QuitarFilaGrilla(*grilla, fila);
    if (grilla->Rows() > grilla->FixedRows())
        grilla->setRow(qMin(fila, grilla->Rows() - 1));
    grilla->setCol(0);
    grilla->setFocus();
}

void VentanaCatalogo::EliminarTodo()
{
    if (!Preguntar(QStringLiteral("EliminarTodos")))
        return;
    ContextoVentanas& contexto = entorno_.contexto;
    Creacion creacion(contexto.base, contexto.textos, contexto.sesion);
    // The list reloads even when emptying failed, showing what is left.
    ConBase(entorno_.contexto.base, [&] { lista_.EliminarTodo(creacion); });
    CargarCatalogo();
}

void VentanaCatalogo::Pegar()
{
    // Nothing was copied yet, or the copied row had no code, so paste does nothing.
    if (Source < 1)
        return;
    if (ConBase(entorno_.contexto.base, [this] { lista_.Pegar(Source); }))
        CargarCatalogo();
}

void VentanaCatalogo::Alinear()
{
    Ventana::De(this)->AlinearColumnasGrilla(*grilla);
}

void VentanaCatalogo::MoverVentana(int tecla)
{
    MoverConTeclas(Ventana::De(this)->Marco(), tecla, entorno_.contexto.principal);
}

bool VentanaCatalogo::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == grilla && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // Delete is consumed; every other key first moves the window, then still reaches the grid.
        if (tecla == Qt::Key_Delete) {
            Eliminar();
            return true;
        }
        // The window moves and the grid's cursor moves too.
        MoverVentana(tecla);
    } else if (objeto == grilla->viewport() && evento->type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton boton = static_cast<QMouseEvent*>(evento)->button();
        if (boton == Qt::RightButton) {
            Alinear();
            return true;
        }
        // The middle button opens the pop-up menu only in the modality list.
        if (boton == Qt::MiddleButton && catalogo_.clase == ClaseCatalogo::Modalidades) {
            Ventana::De(this)->MostrarMenuEmergente();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void VentanaCatalogo::keyPressEvent(QKeyEvent* evento)
{
    // The keys the grid passes on moved the window while the grid had them.
    if (focusWidget() != grilla)
        MoverVentana(evento->key());
    QWidget::keyPressEvent(evento);
}

void VentanaCatalogo::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    // A zero size leaves the children where they were.
    if (size().isEmpty())
        return;
    CommandBars->setGeometry(0, 0, width(), CommandBars->sizeHint().height());
    // The grid starts below the menu bar, never above kArribaGrilla, keeps its left edge and fills
    // the rest.
    const int arriba = qMax(TwipsAPixeles(kArribaGrilla), CommandBars->height());
    grilla->setGeometry(grilla->x(), arriba, qMax(0, width() - grilla->x()), qMax(0, height() - arriba));
    // The progress bar ends a margin before the grid's right edge, and is resized only while it
    // starts inside the grid's width.
    if (PB->x() < grilla->width())
        PB->resize(qMax(0, grilla->width() - PB->x() - TwipsAPixeles(kMargenProgreso)), PB->height());
}

} // namespace zeplar
