/*
 * Runs the modal bout history dialog for one scoreboard. The constructor finds the open scoreboard
 * of the kind, sizes the dialog from the main window's child area, sets the grid titles, restores
 * saved column widths and hides four columns. The first show adds the kind's name to the caption
 * and loads the rows for the scoreboard's area. A double click passes the row's record key to the
 * scoreboard, and the dialog accepts only if the scoreboard takes it. Delete removes the selected
 * records from both base and grid. A right press on the grid aligns its columns, and a middle
 * press opens the pop-up menu.
 */
#include "catalogues/frmcfalst.h"

#include "app/Colocacion.h"
#include "catalogues/ConsultaCombates.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/Mensajero.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/ColumnasGrilla.h"
#include "ui/ContextoVentanas.h"
#include "ui/Grilla.h"
#include "ui/MovimientoTeclas.h"
#include "ui/Ventana.h"
#include "ui/VentanaPrincipal.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>

namespace zeplar {

namespace {

// Size without a main window; with one, its inner size less the margin.
constexpr int kAnchoSinPrincipal = 14400;
// These sizes are in twips. The margin is taken off both the width and the height of the main
// window's child area.
constexpr int kAltoSinPrincipal = 8400;
constexpr int kMargenPrincipal = 1250;
constexpr int kColumnasOcultas[] = {3, 5, 6, 9};

// The open scoreboard of each kind of bout, by the class it is registered under.
Marcador* MarcadorAbierto(const ContextoVentanas& contexto, qint16 tipo)
{
    // Any kind other than kLucha looks up the forms scoreboard. dynamic_cast yields null when
    // nothing is open under that class, or when the open window is not a Marcador.
    const QString clase = tipo == frmcfalst::kLucha ? QStringLiteral("zeplar::frmcomcom")
                                                    : QStringLiteral("zeplar::frmforcom");
    return dynamic_cast<Marcador*>(contexto.registro.Abierta(clase));
}

// Column 1 is right-aligned; columns 2, 3, 7 and 8 are centred; every other column is
// left-aligned.
Qt::Alignment Alineacion(int columna)
{
    switch (columna) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2:
    case 3:
    case 7:
    case 8: return Qt::AlignCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

frmcfalst::frmcfalst(const EntornoVentanas& entorno, qint16 tipo, QWidget* padre)
    : QDialog(padre), Tipodecompetencia(tipo), entorno_(entorno),
      historial_(entorno.contexto.base, entorno.contexto.textos),
      marcador_(MarcadorAbierto(entorno.contexto, tipo))
{
    setObjectName(QStringLiteral("frmcfalst"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    grilla = Colocar(new Grilla(this), "Grilla", 0, 0, kAnchoSinPrincipal, kAltoSinPrincipal);
    grilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    grilla->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grilla->installEventFilter(this);
    // The grid's right and middle presses are its own (below).
    grilla->setContextMenuPolicy(Qt::PreventContextMenu);
    grilla->viewport()->installEventFilter(this);
    connect(grilla, &Grilla::cellDoubleClicked, this, &frmcfalst::Elegir);

    QSize tamano(TwipsAPixeles(kAnchoSinPrincipal), TwipsAPixeles(kAltoSinPrincipal));
    // With a main window that has a child area, a child area 1000 by 700 pixels gives the dialog
    // that size less the margin in pixels, on each side. Without one, the fixed size stays.
    if (VentanaPrincipal* principal = entorno_.contexto.principal; principal && principal->AreaHijas()) {
        const QSize interior = principal->AreaHijas()->size();
        tamano = {interior.width() - TwipsAPixeles(kMargenPrincipal), interior.height() - TwipsAPixeles(kMargenPrincipal)};
    }
    resize(tamano);
    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Suelta;
    opciones.siempreCentrada = true;
    Ventana* ventana = Ventana::Adjuntar(this, entorno_.contexto, opciones);
    ConfigurarGrillaFallosArea();
    // The restore result decides later whether the loaded rows get their columns fitted
    // automatically.
    columnasRestauradas_ = ventana->RestaurarColumnasGrilla(*grilla);
    OcultarColumnas();
}

void frmcfalst::Mostrar(const EntornoVentanas& entorno, qint16 tipo, QWidget* padre)
{
    // The dialog lives on the stack: exec blocks until it is accepted or rejected, and the dialog
    // is destroyed when Mostrar returns.
    frmcfalst historial(entorno, tipo, padre);
    historial.exec();
}

void frmcfalst::ConfigurarGrillaFallosArea()
{
    grilla->setCols(HistorialCombates::kColumnas);
    grilla->setRows(1);
    const QStringList titulos = historial_.Titulos();
    for (int columna = 0; columna < titulos.size(); ++columna)
        grilla->setTextMatrix(0, columna, titulos.at(columna));
}

void frmcfalst::OcultarColumnas()
{
    for (int columna : kColumnasOcultas)
        grilla->setColumnHidden(columna, true);
}

void frmcfalst::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (cargada_)
        return;
    cargada_ = true;
    // The window layer has put the caption from the texts by now.
    QString tipo;
    ConBase(entorno_.contexto.base, [&] {
        tipo = NombreTipoCompetencia(entorno_.contexto.base, entorno_.contexto.textos, Tipodecompetencia);
    });
    // The caption becomes the title, a space and the kind's name in lower case. If the lookup
    // fails, tipo stays empty.
    setWindowTitle(windowTitle() + QLatin1Char(' ') + tipo.toLower());
    CargarFallosArea();
}

void frmcfalst::CargarFallosArea()
{
    grilla->setRows(1);
    QList<QStringList> filas;
    // With no scoreboard open, area 0 is asked for.
    const qint16 area = marcador_ ? marcador_->Area() : 0;
    if (!ConBase(entorno_.contexto.base, [&] { filas = historial_.Cargar(area, Tipodecompetencia); }))
        return;
    for (const QStringList& fila : std::as_const(filas)) {
        grilla->AgregarFila(fila);
        const int ultima = grilla->Rows() - 1;
        for (int columna = 0; columna < fila.size(); ++columna)
            grilla->setCellAlignment(ultima, columna, Alineacion(columna));
    }
    // Only the header came back, so a message is shown and no row is selected or fitted.
    if (grilla->Rows() == grilla->FixedRows()) {
        entorno_.mensajero.Mostrar(entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"),
                                                                       QStringLiteral("Mensajecfa10")),
                                   entorno_.contexto.sesion.TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
        return;
    }
    // The first data row becomes current. Columns are fitted only when no saved widths were
    // restored.
    grilla->setRow(1);
    if (!columnasRestauradas_)
        AjustarColumnasGrilla(*grilla);
}

void frmcfalst::Elegir()
{
    if (!grilla->EsFilaDatos(grilla->Row()))
        return;
    const qint32 registro = ConvertirOCero(ConvertirALargo, grilla->TextMatrix(grilla->Row(), ColReg));
    // The stored bout takes the place of the one on the board through its gate.
    Marcador* marcador = marcador_.get();
    // Accepts only when an open scoreboard takes the bout. Otherwise the dialog rejects, and the
    // scoreboard's cleared key tells it nothing was chosen.
    if (marcador && marcador->RecibirCombate([registro](CombateNuevo& nuevo) { nuevo.PonerRegistro(registro); }))
        accept();
    else
        reject();
}

void frmcfalst::Eliminar()
{
    const int fila = grilla->Row();
    if (!grilla->EsFilaDatos(fila)) {
        QApplication::beep();
        return;
    }
    // The rows selected from the current one down; a selection that ends above it deletes none.
    const int cuantas = grilla->RowSel() - fila + 1;
    // Every pass deletes at the same index, because the rows below move up. For example, current
    // row 2 with RowSel 4 gives 3 passes, each at row 2. The loop also stops once no data row is
    // left at that index.
    for (int i = 0; i < cuantas && grilla->EsFilaDatos(fila); ++i) {
        const qint32 registro = ConvertirOCero(ConvertirALargo, grilla->TextMatrix(fila, ColReg));
        // A record that cannot be deleted keeps its row, and the rest theirs.
        if (!ConBase(entorno_.contexto.base, [&] { EliminarRegistroCombate(entorno_.contexto.base, registro); }))
            break;
        QuitarFilaGrilla(*grilla, fila);
    }
    // The cursor stays at the same index, or moves to the new last row when the bottom rows went.
    if (grilla->Rows() > grilla->FixedRows())
        grilla->setRow(qMin(fila, grilla->Rows() - 1));
    grilla->setCol(0);
    grilla->setFocus();
}

void frmcfalst::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    // The grid always fills the whole dialog.
    grilla->setGeometry(0, 0, width(), height());
}

bool frmcfalst::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == grilla && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Delete) {
            Eliminar();
            return true;
        }
        // The window moves and the grid's cursor moves too.
        MoverConTeclas(Ventana::De(this)->Marco(), tecla, entorno_.contexto.principal);
    } else if (objeto == grilla->viewport() && evento->type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton boton = static_cast<QMouseEvent*>(evento)->button();
        if (boton == Qt::RightButton) {
            Ventana::De(this)->AlinearColumnasGrilla(*grilla);
            return true;
        }
        if (boton == Qt::MiddleButton) {
            Ventana::De(this)->MostrarMenuEmergente();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace zeplar
