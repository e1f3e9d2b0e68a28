/*
 * Shows the harvest tool over CosechaFormularios, which lists the windows, keeps each one's marked
 * and processed flags and does the harvest itself. The dialog only copies those flags into a
 * three-column grid and passes the operator's actions on to the harvest object. The grid's titles
 * and rows are built on the first show, after translation, and the saved column widths are
 * restored after that. The four footer buttons mark all, empty, process and close; a left click on
 * a row switches its mark through the event filter. MostrarModal runs at most one instance at a
 * time, as a modal dialog on the stack.
 */
#include "app/frmidioma.h"

#include "app/Colocacion.h"
#include "common/Carpetas.h"
#include "common/Textos.h"
#include "ui/ColumnasGrilla.h"
#include "ui/ContextoVentanas.h"
#include "ui/Grilla.h"
#include "ui/Traduccion.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QPushButton>

namespace zeplar {

namespace {

// Grid columns: the mark, the window's file and its title.
constexpr int kColumnaMarca = 0;
constexpr int kColumnaArchivo = 1;
constexpr int kColumnaTitulo = 2;
constexpr ColorBgr kAmarilloProcesado = RGB(255, 255, 0);

// Shared by the dialog and its footer so that both paint a white background.
void FondoBlanco(QWidget* control)
{
    QPalette blanco = control->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    control->setPalette(blanco);
    control->setAutoFillBackground(true);
}

} // namespace

frmidioma::frmidioma(const EntornoVentanas& entorno, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), entorno_(entorno),
      cosecha_(entorno, CarpetaPrograma())
{
    setObjectName(QStringLiteral("frmidioma"));
    setWindowTitle(QStringLiteral("Captura de Textos"));
    FondoBlanco(this);
    Construir();
    resize(TwipsAPixeles(AnchoDiseno), TwipsAPixeles(AltoDiseno));
    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Suelta;
    opciones.siempreCentrada = true;
    Ventana::Adjuntar(this, entorno_.contexto, opciones);
}

void frmidioma::MostrarModal(const EntornoVentanas& entorno, QWidget* padre)
{
    // A QPointer becomes null when its object is destroyed, so once the stack dialog below is gone
    // the next call opens a new one.
    static QPointer<frmidioma> abierta;
    if (abierta) {
        abierta->raise();
        abierta->activateWindow();
        return;
    }
    // Lives on the stack: exec blocks until the dialog closes, and it is destroyed on return.
    frmidioma ventana(entorno, padre);
    abierta = &ventana;
    ventana.exec();
}

void frmidioma::Construir()
{
    // The grid fills the design area above the footer: 8610 − 1335 = 7275 twips tall.
    grilla = Colocar(new Grilla(this), "Grilla", 0, 0, AnchoDiseno, AltoDiseno - AltoPie);
    grilla->setToolTip(QStringLiteral("HAGA CLICK PARA MARCAR O DESMARCAR"));
    grilla->setSelectionMode(QAbstractItemView::SingleSelection);
    grilla->setContextMenuPolicy(Qt::PreventContextMenu);
    // Mouse events reach the grid's viewport, not the grid itself, so the filter goes there.
    grilla->viewport()->installEventFilter(this);

    Pie = Colocar(new QWidget(this), "Pie", 0, AltoDiseno - AltoPie, AnchoDiseno, AltoPie);
    FondoBlanco(Pie);
    QFont letra(QStringLiteral("Segoe UI"));
    letra.setPointSizeF(9.75);
    // Each button is 1545 twips wide and the left edges step by 1545 (450, 1995, 3540, 5085), so
    // the buttons touch; auto-default is off so Enter presses none of them.
    const auto boton = [&](const char* nombre, int izquierda) {
        auto* b = Colocar(new QPushButton(QLatin1String(nombre), Pie), nombre, izquierda, 390, 1545, 585);
        b->setFont(letra);
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    cmdMarcar = boton("Marcar", 450);
    cmdVaciar = boton("Vaciar", 1995);
    cmdProcesar = boton("Procesar", 3540);
    cmdSalir = boton("Salir", 5085);

    connect(cmdMarcar, &QPushButton::clicked, this, [this] {
        // Marks are redrawn after MarcarTodos, since the grid does not follow the harvest object
        // by itself.
        cosecha_.MarcarTodos();
        MostrarFormularios();
    });
    connect(cmdVaciar, &QPushButton::clicked, this, [this] { cosecha_.Vaciar(); });
    connect(cmdProcesar, &QPushButton::clicked, this, &frmidioma::Procesar);
    connect(cmdSalir, &QPushButton::clicked, this, &QWidget::close);
}

void frmidioma::showEvent(QShowEvent* evento)
{
    // The window layer has translated and placed the window by now.
    if (!cargada_) {
        // Set first so that later shows skip the whole setup.
        cargada_ = true;
        ConfigurarGrilla();
        ListarFormularios();
        // Restored only after the grid has its columns and rows.
        Ventana::De(this)->RestaurarColumnasGrilla(*grilla);
    }
    QDialog::showEvent(evento);
}

void frmidioma::ConfigurarGrilla()
{
    const FuenteTextos& textos = entorno_.contexto.textos;
    grilla->setCols(3);
    // Only the title row at this point; ListarFormularios adds the data rows.
    grilla->setRows(1);
    grilla->setTextMatrix(0, kColumnaMarca, textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("OK")));
    grilla->setTextMatrix(0, kColumnaArchivo, textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("Formulario")));
    grilla->setTextMatrix(0, kColumnaTitulo, textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("Titulo")));
    // The current tooltip is the default when no translation exists.
    grilla->setToolTip(BuscarTraduccion(textos, objectName(), QStringLiteral("Grilla_tt"), grilla->toolTip()));
}

void frmidioma::ListarFormularios()
{
    cosecha_.Listar();
    // Drops any earlier data rows before they are listed again.
    grilla->setRows(1);
    for (const FormularioListado& formulario : cosecha_.Formularios()) {
        grilla->AgregarFila({QString(), formulario.archivo, formulario.titulo});
        // The row just appended.
        const int i = grilla->rowCount() - 1;
        // A check box that only the window's own click switches.
        grilla->item(i, kColumnaMarca)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grilla->item(i, kColumnaArchivo)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grilla->item(i, kColumnaTitulo)->setTextAlignment(Qt::AlignCenter);
    }
    MostrarFormularios();
}

void frmidioma::MostrarFormularios()
{
    const QList<FormularioListado>& formularios = cosecha_.Formularios();
    // Bounded by both lists in case the grid and the harvest list differ in length.
    for (int i = 0; i < formularios.size() && i < grilla->rowCount(); ++i) {
        grilla->item(i, kColumnaMarca)->setCheckState(formularios.at(i).marcado ? Qt::Checked : Qt::Unchecked);
        // The colour is only ever set here, never cleared, so a harvested row stays yellow.
        if (formularios.at(i).procesado)
            ColorearFilaGrilla(*grilla, i + grilla->FixedRows(), kAmarilloProcesado);
    }
}

void frmidioma::Procesar()
{
    cosecha_.Procesar();
    MostrarFormularios();
}

void frmidioma::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    const int ancho = width();
    const int alto = height();
    // Skipped while the window has no area.
    if (ancho <= 0 || alto <= 0)
        return;
    const int altoPie = Pie->height();
    // The grid takes the full width and all the height above the footer; the footer keeps its
    // height at the bottom.
    grilla->setGeometry(0, 0, ancho, qMax(0, alto - altoPie));
    Pie->setGeometry(0, alto - altoPie, ancho, altoPie);
}

bool frmidioma::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only mouse releases on the grid's viewport are handled here.
    if (objeto != grilla->viewport() || evento->type() != QEvent::MouseButtonRelease)
        return QDialog::eventFilter(objeto, evento);
    const auto* raton = static_cast<QMouseEvent*>(evento);
    if (raton->button() == Qt::RightButton) {
        // A right click fits the columns to their contents.
        AjustarColumnasGrilla(*grilla);
    } else if (raton->button() == Qt::LeftButton) {
        // rowAt gives −1 below the last row, so such clicks do nothing.
        const int fila = grilla->rowAt(raton->position().toPoint().y());
        if (fila >= 0) {
            cosecha_.Alternar(fila);
            MostrarFormularios();
        }
    }
    // False lets the grid handle the release too, for example to move the selection.
    return false;
}

} // namespace zeplar
