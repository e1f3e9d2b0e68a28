/*
 * Shows the judges' terminal registrations in a grid, loads them once on the first show, and lets
 * the user delete rows and fit columns. The grid is set up and filled only after
 * Ventana::Adjuntar, because the column restore goes through Ventana::De(this). Column widths are
 * saved when the user drags a header divider or right-clicks the grid. When saved widths were
 * restored, the automatic fit after loading is skipped.
 */
#include "devices/frmjuesel.h"

#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "common/Mensajero.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "devices/ControlesAjustes.h"
#include "devices/RegistrosJueces.h"
#include "ui/ColumnasGrilla.h"
#include "ui/ContextoVentanas.h"
#include "ui/Grilla.h"
#include "ui/MovimientoTeclas.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>

namespace zeplar {

namespace {

constexpr int kAnchoTerminales = 11640;
constexpr int kAltoTerminales = 6240;
// The five columns are number, position, area, name and key. The key column, index 4, stays in the
// grid at width 0, and BorrarSeleccionados reads it to delete the registration.
constexpr int kColumnasTerminales = 5;
constexpr int kColumnaClave = 4;

} // namespace

frmjuesel::frmjuesel(EntornoVentanas entorno, QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      entorno_(std::move(entorno))
{
    setObjectName(QStringLiteral("frmjuesel"));
    setWindowTitle(QStringLiteral("Terminales de jueces"));
    FondoBlanco(this);
    grilla = new Grilla(this);
    grilla->setObjectName(QStringLiteral("Grilla"));
    grilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grilla->setContextMenuPolicy(Qt::PreventContextMenu);
    grilla->installEventFilter(this);
    grilla->viewport()->installEventFilter(this);
    resize(TwipsAPixeles(kAnchoTerminales), TwipsAPixeles(kAltoTerminales));
    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Suelta;
    opciones.siempreCentrada = true;
    Ventana::Adjuntar(this, entorno_.contexto, opciones);
    // The window sees the keys before its grid.
    installEventFilter(this);
    // Widths are saved only for a drag the user makes with a mouse button held while the window
    // shows. The resizes from restoring, fitting or hiding the key column do not save.
    connect(grilla->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int, int, int) {
        if (!grilla->horizontalHeader()->isVisible() || !isVisible() || !QApplication::mouseButtons())
            return;
        try {
            GuardarColumnasGrilla(entorno_.contexto.geometria, *grilla, objectName());
        } catch (const ErrorBase& error) {
            entorno_.contexto.base.AvisarError(error.error(), error.clase());
        }
    });
}

frmjuesel* frmjuesel::Mostrar(const EntornoVentanas& entorno)
{
    return static_cast<frmjuesel*>(entorno.contexto.Mostrar(QString::fromLatin1(staticMetaObject.className()),
                                                            [entorno] { return new frmjuesel(entorno); }));
}

void frmjuesel::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Loading happens on the first show only, so hiding and showing the window again keeps the
    // grid as it was.
    if (cargada_)
        return;
    cargada_ = true;
    ConfigurarGrillaTerminales();
    CargarTerminalesJueces();
}

void frmjuesel::ConfigurarGrillaTerminales()
{
    grilla->setCols(kColumnasTerminales);
    const char* const titulos[kColumnasTerminales] = {"Numero", "Posicion", "Area", "Nombre", "Registro"};
    for (int columna = 0; columna < kColumnasTerminales; ++columna)
        grilla->setTextMatrix(0, columna,
                              entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"),
                                                                  QLatin1String(titulos[columna])));
    // The key column is hidden after the restore, so a saved width cannot bring it back into view.
    columnasRestauradas_ = Ventana::De(this)->RestaurarColumnasGrilla(*grilla);
    grilla->setColWidth(kColumnaClave, 0);
}

void frmjuesel::CargarTerminalesJueces()
{
    // Only the header row is kept, so a failed read leaves an empty grid.
    grilla->setRows(1);
    QList<RegistroJuez> registros;
    try {
        registros = RegistrosJueces(entorno_.contexto.base).Listar();
    } catch (const ErrorBase& error) {
        entorno_.contexto.base.AvisarError(error.error(), error.clase());
        return;
    }
    for (const RegistroJuez& registro : std::as_const(registros))
        grilla->AgregarFila({registro.id, registro.posicion, registro.area, registro.nombre, registro.clave});
    // Grid row fila is table item row fila - 1 because row 0 is the header. Columns 0 to 3 are
    // centred; the key column is left alone.
    for (int fila = 1; fila < grilla->Rows(); ++fila)
        for (int columna = 0; columna < kColumnaClave; ++columna)
            if (QTableWidgetItem* celda = grilla->item(fila - 1, columna))
                celda->setTextAlignment(Qt::AlignCenter);
    // An empty list shows a message and skips both selecting a row and fitting the columns.
    if (registros.isEmpty()) {
        entorno_.mensajero.Mostrar(
            entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("ArchivoVacio")),
            entorno_.contexto.sesion.TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
        return;
    }
    grilla->setRow(1);
    // Saved widths take precedence over the automatic fit.
    if (!columnasRestauradas_)
        AjustarColumnasGrilla(*grilla);
}

void frmjuesel::BorrarSeleccionados()
{
    // On the header row, or when the grid has no data, the key only beeps.
    if (!grilla->EsFilaDatos(grilla->Row())) {
        QApplication::beep();
        return;
    }
    // The selection runs from Row down to RowSel. For example, Row 2 and RowSel 4 give 3
    // deletions, each at the same row index, because the rows below move up after each removal.
    const int veces = grilla->RowSel() - grilla->Row() + 1;
    for (int i = 0; i < veces; ++i) {
        const int fila = grilla->Row();
        // The database record is deleted first. If that fails, the row stays in the grid and the
        // loop stops.
        try {
            RegistrosJueces(entorno_.contexto.base).BorrarClave(grilla->TextMatrix(fila, kColumnaClave));
        } catch (const ErrorBase& error) {
            entorno_.contexto.base.AvisarError(error.error(), error.clase());
            break;
        }
        grilla->RemoveItem(fila);
        // Once the last data row has been removed, there is nothing below it left to delete.
        if (!grilla->EsFilaDatos(fila))
            break;
        grilla->setRow(fila);
    }
    grilla->setCol(0);
    grilla->setFocus();
}

void frmjuesel::AjustarYGuardarColumnas()
{
    // With only the header row there is nothing to fit.
    if (grilla->Rows() <= 1)
        return;
    AjustarColumnasGrilla(*grilla);
    try {
        GuardarColumnasGrilla(entorno_.contexto.geometria, *grilla, objectName());
    } catch (const ErrorBase& error) {
        entorno_.contexto.base.AvisarError(error.error(), error.clase());
    }
}

void frmjuesel::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    // A zero size leaves the grid's geometry as it was.
    if (!size().isEmpty())
        grilla->setGeometry(rect());
}

bool frmjuesel::eventFilter(QObject* objeto, QEvent* evento)
{
    // A key the grid passed on reaches the window too: it was handled there.
    if (evento->type() == QEvent::KeyPress && (objeto == grilla || (objeto == this && !grilla->hasFocus()))) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // The arrows move the grid's cursor too; Home and End go no further.
        if (MoverConTeclas(Ventana::De(this)->Marco(), tecla, entorno_.contexto.principal))
            return tecla == Qt::Key_Home || tecla == Qt::Key_End;
        // Delete acts only when the key came from the grid itself, so it never deletes while the
        // grid lacks focus.
        if (tecla == Qt::Key_Delete && objeto == grilla) {
            BorrarSeleccionados();
            return true;
        }
        return false;
    }
    // A right click on the grid area fits and saves the columns and is consumed, so that press
    // does not change the selection.
    if (objeto == grilla->viewport() && evento->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
        AjustarYGuardarColumnas();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace zeplar
