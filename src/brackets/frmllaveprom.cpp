/*
 * Provides an MDI child window for a forms bracket. A top pane of read-only info boxes and buttons
 * sits above a grid with one row per competitor: a mark box, the name, up to five judge scores,
 * the average and the place. datos_ reads and writes the database. lista_ (a ListaPromedios) holds
 * the rows in memory, and MostrarFila draws one row. Grid edits flow back through CeldaEditada
 * into lista_, and pending edits are written by Guardar when the window closes. Competir hands the
 * selected pair to the forms scoreboard F and closes the window. llenando_ is set while the code
 * writes cells, so CeldaEditada ignores those changes.
 */
#include "brackets/frmllaveprom.h"

#include "brackets/LlaveAbierta.h"

#include "app/Colocacion.h"
#include "brackets/DisposicionLlave.h"
#include "brackets/EntregaPromedios.h"
#include "brackets/GeneracionLlave.h"
#include "brackets/HojaPromedios.h"
#include "brackets/ProximosCombates.h"
#include "brackets/UbicacionLlave.h"
#include "brackets/frmllaveabm.h"
#include "brackets/frmllaveimportar.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Mensajero.h"
#include "common/ParametrosUsuario.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/ColumnasGrilla.h"
#include "ui/ContextoVentanas.h"
#include "ui/Framej.h"
#include "ui/Grilla.h"
#include "ui/TextoAjustado.h"
#include "ui/Traduccion.h"
#include "ui/Ventana.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>

#include <functional>

namespace zeplar {

namespace {

constexpr ColorBgr kFondo = 0x5C3F2D;
constexpr ColorBgr kCaja = 0x48B5F3;
constexpr ColorBgr kVerde = 0x8000;
constexpr ColorBgr kRojoClaro = 0xC0C0FF;
constexpr ColorBgr kAzulClaro = 0xFFC0C0;
const QString kMarcaVieneDeLlave = QStringLiteral("Viene de llave");
const QString kUltimaLlaveFormas = QStringLiteral("Ultima llave ingresada en formas");

// Opens an editor only where the list's edit guard allows one.
class DelegadoPromedios : public QStyledItemDelegate {
public:
    // editable receives the row and column and decides whether an editor may open in that cell.
    DelegadoPromedios(std::function<bool(int, int)> editable, QObject* padre)
        : QStyledItemDelegate(padre), editable_(std::move(editable))
    {
    }

    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override
    {
        // Returning nullptr means no editor opens, so a double click or key press in a guarded
        // cell does nothing.
        return editable_(indice.row(), indice.column()) ? QStyledItemDelegate::createEditor(padre, opcion, indice)
                                                        : nullptr;
    }

private:
    std::function<bool(int, int)> editable_;
};

QString ColorFondo(ColorBgr color)
{
    // Converts a BGR colour value into a "#rrggbb" name for use in style sheets.
    return QColor(Rojo(color), Verde(color), Azul(color)).name();
}

} // namespace

frmllaveprom::frmllaveprom(const EntornoVentanas& entorno, Marcador* formas, QWidget* padre)
    : QWidget(padre), entorno_(entorno), F(formas),
      datos_(entorno.contexto.base, QStringLiteral("F"), formas ? formas->Llave() : 0, formas ? formas->Grupo() : 0)
{
    setObjectName(QStringLiteral("frmllaveprom"));
    setWindowTitle(QStringLiteral("Llave de ?1 Nº ?2"));
    // The widget is deleted when closed, so a closed list is never reused.
    setAttribute(Qt::WA_DeleteOnClose);
    Construir();
    resize(TwipsAPixeles(AnchoDiseno), TwipsAPixeles(AltoDiseno));
    Ventana::Adjuntar(this, entorno_.contexto);
    // Marked as open here; closeEvent clears the mark.
    PonerLlaveAbierta(true);
}

frmllaveprom::~frmllaveprom() = default;

frmllaveprom* frmllaveprom::Abrir(const EntornoVentanas& entorno, Marcador& formas)
{
    // The environment is copied into the factory, which may run after this call returns. The
    // scoreboard is captured by pointer.
    EntornoVentanas copia = entorno;
    Marcador* marcador = &formas;
    return static_cast<frmllaveprom*>(entorno.contexto.Mostrar(
        QStringLiteral("frmllaveprom"), [copia, marcador] { return new frmllaveprom(copia, marcador); }));
}

// Builds a label and a read-only box side by side. Both design rectangles are kept in campos_, so
// Aplicar can scale them.
QLineEdit* frmllaveprom::Caja(const char* nombre, const char* rotulo, int izquierda, int arriba, int ancho)
{
    constexpr int kAnchoRotulo = 1700;
    constexpr int kAlto = 375;
    // A longer translation of the label is drawn smaller, never cut.
    auto* etiqueta = Colocar(new EtiquetaAjustada(QString::fromUtf8(rotulo), panel_),
                             (QByteArray(nombre) + "Lab").constData(), izquierda, arriba, kAnchoRotulo, kAlto);
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    etiqueta->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    // The box starts 60 twips after the 1700-twip label. For Llave at 2800, the box spans 4560 to
    // 5460.
    auto* caja = Colocar(new QLineEdit(panel_), nombre, izquierda + kAnchoRotulo + 60, arriba, ancho, kAlto);
    caja->setReadOnly(true);
    caja->setFocusPolicy(Qt::NoFocus);
    caja->setStyleSheet(QStringLiteral("background: %1; color: black; font-weight: bold;").arg(ColorFondo(kCaja)));
    campos_.append({etiqueta, QRectF(izquierda, arriba, kAnchoRotulo, kAlto)});
    campos_.append({caja, QRectF(izquierda + kAnchoRotulo + 60, arriba, ancho, kAlto)});
    // Keeps the right edge of the widest row. Bas gives 11200 + 1760 + 900 = 13860, which is
    // beyond Competencia's 12660, so 13860 is the value passed to DisponerPromedios.
    finCampos_ = std::max(finCampos_, double(izquierda + kAnchoRotulo + 60 + ancho));
    return caja;
}

void frmllaveprom::Construir()
{
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, ColorDesdeBgr(kFondo, paleta));
    setPalette(paleta);

    // Design point size; Aplicar scales fonts from this value.
    puntosDiseno_ = font().pointSizeF();
    panel_ = Colocar(new QWidget(this), "Resizer2", 0, 0, AnchoDiseno, int(DisposicionPromedios::kAltoPanel));
    area_ = Caja("Area", "Area: ", 0, 120, 900);
    llave_ = Caja("Llave", "Llave: ", 2800, 120, 900);
    grupo_ = Caja("Grupo", "Grupo: ", 5600, 120, 900);
    comp_ = Caja("Comp", "Competidores: ", 8400, 120, 900);
    bas_ = Caja("Bas", "Base: ", 11200, 120, 900);
    competencia_ = Caja("Competencia", "Competencia: ", 0, 600, 10900);
    jefe_ = Caja("Jefe", "Jefe: ", 0, 1080, 4400);
    arbitro_ = Caja("Arbitro", "Arbitro: ", 6800, 1080, 4400);
    // Right-clicking these read-only boxes opens no menu. It triggers Reconstruir (Llave) or
    // Reubicar (Grupo) instead.
    for (QLineEdit* caja : {llave_, grupo_})
        caja->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(llave_, &QWidget::customContextMenuRequested, this, &frmllaveprom::Reconstruir);
    connect(grupo_, &QWidget::customContextMenuRequested, this, &frmllaveprom::Reubicar);

    // Placed by the layout (Disponer), right-aligned.
    const auto boton = [this](const char* nombre, const char* texto, bool verde) {
        auto* b = new QPushButton(QString::fromUtf8(texto), panel_);
        b->setObjectName(QLatin1String(nombre));
        b->setAutoDefault(false);
        if (verde)
            b->setStyleSheet(
                QStringLiteral("background: %1; color: white; font-weight: bold;").arg(ColorFondo(kVerde)));
        else
            b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    CmdAgregar = boton("CmdAgregar", "Agregar", false);
    CmdPrint = boton("CmdPrint", "Imprimir", false);
    CmdImportar = boton("CmdImportar", "Importar", false);
    CmdSalir = boton("CmdSalir", "Salir", false);
    EliminarBoton = boton("Eliminar", "Eliminar", true);
    ResetBoton = boton("Reset", "Reset", true);
    ResultadosBoton = boton("Resultados", "Resultados", true);
    CompetirBoton = boton("Competir", "Competir", true);
    EliminarBoton->setToolTip(QStringLiteral("ELIMINAR COMPETIDORES"));
    ResetBoton->setToolTip(QStringLiteral("BORRAR RESULTADOS"));
    ResultadosBoton->setToolTip(QStringLiteral("MOSTRAR POSICIONES"));
    CompetirBoton->setToolTip(QStringLiteral("INICIAR COMPETENCIA"));
    // A right-click on Agregar clears the scores instead of adding a competitor.
    CmdAgregar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CmdAgregar, &QPushButton::clicked, this, &frmllaveprom::Agregar);
    connect(CmdAgregar, &QWidget::customContextMenuRequested, this, &frmllaveprom::LimpiarPuntajes);
    connect(CmdImportar, &QPushButton::clicked, this, &frmllaveprom::Importar);
    connect(CmdPrint, &QPushButton::clicked, this, &frmllaveprom::Imprimir);
    connect(CmdSalir, &QPushButton::clicked, this, [this] { CerrarVentana(this); });
    connect(EliminarBoton, &QPushButton::clicked, this, &frmllaveprom::Eliminar);
    connect(ResetBoton, &QPushButton::clicked, this, &frmllaveprom::Reset);
    connect(ResultadosBoton, &QPushButton::clicked, this, &frmllaveprom::Resultados);
    connect(CompetirBoton, &QPushButton::clicked, this, &frmllaveprom::Competir);

    grilla = Colocar(new Grilla(this), "Grilla", 0, int(DisposicionPromedios::kAltoPanel), AnchoDiseno,
                     AltoDiseno - int(DisposicionPromedios::kAltoPanel));
    grilla->setToolTip(QStringLiteral("Doble Click para editar / [Supr] para eliminar"));
    grilla->setSelectionMode(QAbstractItemView::SingleSelection);
    grilla->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    // The mark column is excluded: it changes through its check box, not through a text editor.
    grilla->setItemDelegate(new DelegadoPromedios(
        [this](int fila, int columna) { return columna != ListaPromedios::kMarca && lista_.Editable(fila, columna); },
        grilla));
    grilla->setContextMenuPolicy(Qt::PreventContextMenu);
    // Both the grid and its viewport are filtered, so eventFilter sees key presses and
    // right-clicks in the cells.
    grilla->installEventFilter(this);
    grilla->viewport()->installEventFilter(this);
    connect(grilla, &QTableWidget::itemChanged, this, &frmllaveprom::CeldaEditada);

    InpFra = Colocar(new Framej(this), "InpFra", 0, 0, 6000, 1900);
    InpFra->PonerStyle(2);
    InpFra->PonerHeaderStyle(1);
    InpFra->PonerCaption(QStringLiteral("Llave nueva"));
    InpLab = Colocar(new QLabel(QStringLiteral("Nombre"), InpFra), "InpLab", 240, 480, 5500, 300);
    InpLab->installEventFilter(this);
    InpTxtCaja = Colocar(new QLineEdit(InpFra), "InpTxt", 240, 800, 5500, 375);
    InpTxtCaja->setMaxLength(80);
    InpTxtCaja->installEventFilter(this);
    auto* aceptar = Colocar(new QPushButton(QStringLiteral("&Aceptar"), InpFra), "InpAce", 2800, 1320, 1400, 420);
    auto* cancelar = Colocar(new QPushButton(QStringLiteral("&Cancelar"), InpFra), "InpCan", 4340, 1320, 1400, 420);
    connect(aceptar, &QPushButton::clicked, this, &frmllaveprom::AceptarNombre);
    connect(cancelar, &QPushButton::clicked, this, &frmllaveprom::CancelarLista);
    connect(InpTxtCaja, &QLineEdit::returnPressed, this, &frmllaveprom::AceptarNombre);
    // The name prompt stays hidden until Activar finds no competition name.
    InpFra->hide();

    // At design size until the first activation lays the window out.
    Aplicar(DisponerPromedios(AnchoDiseno, AltoDiseno, finCampos_));
}

QString frmllaveprom::Generico(const QString& etiqueta) const
{
    return entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), etiqueta);
}

// First-show setup: fit the frame, load the data, then arrange activation. Later shows only pass
// through.
void frmllaveprom::showEvent(QShowEvent* evento)
{
    // The window layer has translated and placed the window by now.
    if (!cargada_) {
        cargada_ = true;
        // The frame, title bar included, stays inside the main window's client area.
        Ventana::De(this)->CaberEnArea();
        Cargar();
        // A child of the main window is activated with its frame (the main
        // window's own activation reaches it as well, event below); the
        // first activation follows the opening.
        if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
            connect(marco, &QMdiSubWindow::aboutToActivate, this, &frmllaveprom::Activar, Qt::QueuedConnection);
        // A zero-delay timer gives the first activation even if no activation signal arrives.
        QTimer::singleShot(0, this, &frmllaveprom::Activar);
    }
    QWidget::showEvent(evento);
}

void frmllaveprom::Cargar()
{
    ContextoVentanas& contexto = entorno_.contexto;
    // F may no longer point to a scoreboard. The fields it fills then keep their previous text.
    if (Marcador* formas = F.get()) {
        llave_->setText(QString::number(formas->Llave()));
        grupo_->setText(QString::number(formas->Grupo()));
        area_->setText(QString::number(formas->Area()));
        // The officials the combat scoreboard holds, when it is open; it is never opened for them.
        if (formas->VentanaMarcador()->objectName() == QLatin1String("frmforcom"))
            if (auto* combate = dynamic_cast<Marcador*>(contexto.registro.Abierta(QStringLiteral("frmcomcom")))) {
                jefe_->setText(combate->Nom_Pre());
                arbitro_->setText(combate->Nom_Arb());
            }
        // -1 is passed while the list is open without a handover; Guardar, Competir and closeEvent
        // set it to 0 later.
        formas->PonerCancelar(-1);
    }
    grilla->setToolTip(BuscarTraduccion(contexto.textos, objectName(), QStringLiteral("Grilla_tt"), grilla->toolTip()));
    QString tipo;
    ConBase(contexto.base, [&] {
        competencia_->setText(datos_.NombreCompetencia());
        // The judges are those of the area typed in the box, so the area must be set above first.
        lista_ = ListaPromedios(JuecesFormasArea(contexto.base, area_->text().toShort()));
        tipo = NombreTipoCompetencia(contexto.base, contexto.textos, 1).toLower();
    });
    // Configured once before loading and again after restoring saved widths. The restore may
    // unhide columns, and the second pass hides the hidden columns again.
    ConfigurarGrillaPromedios();
    CargarListaPromedios();
    if (Ventana* ventana = Ventana::De(this))
        ventana->RestaurarColumnasGrilla(*grilla);
    ConfigurarGrillaPromedios();
    // ?1 becomes the lower-case competition type and ?2 the bracket number.
    setWindowTitle(ReemplazarMarcas(BuscarTraduccion(contexto.textos, objectName(), QStringLiteral("Caption"),
                                                     windowTitle()),
                                    {tipo, llave_->text()}));
}

void frmllaveprom::ConfigurarGrillaPromedios()
{
    // Guards itemChanged while headings are written.
    llenando_ = true;
    grilla->setCols(ListaPromedios::kColumnas);
    grilla->setFixedCols(0);
    const QStringList titulos{QString(),
                              Generico(QStringLiteral("Competidor")),
                              Generico(QStringLiteral("juez")) + QStringLiteral(" 1"),
                              Generico(QStringLiteral("juez")) + QStringLiteral(" 2"),
                              Generico(QStringLiteral("juez")) + QStringLiteral(" 3"),
                              Generico(QStringLiteral("juez")) + QStringLiteral(" 4"),
                              Generico(QStringLiteral("juez")) + QStringLiteral(" 5"),
                              Generico(QStringLiteral("Promedio")),
                              Generico(QStringLiteral("Puesto")),
                              Generico(QStringLiteral("Registro")),
                              Generico(QStringLiteral("Orden"))};
    for (int c = 0; c < titulos.size(); ++c)
        grilla->setTextMatrix(0, c, titulos.at(c));
    for (int c : {int(ListaPromedios::kRegistro), int(ListaPromedios::kOrden)})
        grilla->setColumnHidden(c, true);
    // Hides judges 4 and 5 (kJuez1 + 3 and kJuez1 + 4) only when the list has 3 judges.
    for (int c = ListaPromedios::kJuez1 + 3; c < ListaPromedios::kJuez1 + 5; ++c)
        grilla->setColumnHidden(c, lista_.Jueces() == 3);
    llenando_ = false;
}

void frmllaveprom::CargarListaPromedios()
{
    ConBase(entorno_.contexto.base, [this] {
        const qint32 competidores = datos_.Competidores();
        comp_->setText(QString::number(competidores));
        // Base is the bracket size that TamanoLlave derives from the competitor count.
        bas_->setText(QString::number(TamanoLlave(competidores)));
        // lista_.Cargar runs inside the saved and restored editada value, so a reload does not
        // change whether unsaved edits are pending.
        const bool editada = lista_.editada;
        lista_.Cargar(datos_.Leer(lista_.Jueces()));
        lista_.editada = editada;
    });
    llenando_ = true;
    // One grid row per entry plus the heading.
    grilla->setRows(lista_.Cantidad() + 1);
    llenando_ = false;
    for (int i = 0; i < lista_.Cantidad(); ++i)
        MostrarFila(i);
}

void frmllaveprom::MostrarFila(int indice)
{
    llenando_ = true;
    // The same entry is written through text row indice + 1 and table item row indice, because
    // text row 0 is the heading.
    const int fila = indice + 1;
    for (int c = 0; c < ListaPromedios::kColumnas; ++c) {
        if (c == ListaPromedios::kMarca) {
            grilla->setTextMatrix(fila, c, QString());
            QTableWidgetItem* celda = grilla->item(indice, c);
            Qt::ItemFlags banderas = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // The check box appears only where the list allows editing; elsewhere the mark is
            // shown but cannot be changed.
            if (lista_.Editable(indice, c))
                banderas |= Qt::ItemIsUserCheckable;
            celda->setFlags(banderas);
            celda->setCheckState(lista_.Fila(indice).marcada ? Qt::Checked : Qt::Unchecked);
            continue;
        }
        grilla->setTextMatrix(fila, c, lista_.TextoCelda(indice, c));
        QTableWidgetItem* celda = grilla->item(indice, c);
        Qt::ItemFlags banderas = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (lista_.Editable(indice, c))
            banderas |= Qt::ItemIsEditable;
        celda->setFlags(banderas);
        if (c >= ListaPromedios::kJuez1)
            grilla->setCellAlignment(fila, c, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Shades the name cell by the row's sombra: odd values get kRojoClaro, even values kAzulClaro.
    grilla->setCellBackColor(fila, ListaPromedios::kNombre,
                             lista_.Fila(indice).sombra % 2 == 1 ? kRojoClaro : kAzulClaro);
    llenando_ = false;
}

void frmllaveprom::CeldaEditada(QTableWidgetItem* celda)
{
    // Cell writes made by the code itself are not user edits.
    if (llenando_)
        return;
    const int indice = celda->row();
    const int columna = celda->column();
    // Rows outside the list, such as stray items, are ignored.
    if (indice < 0 || indice >= lista_.Cantidad())
        return;
    if (columna == ListaPromedios::kMarca) {
        const bool marcada = celda->checkState() == Qt::Checked;
        if (marcada != lista_.Fila(indice).marcada)
            lista_.Marcar(indice, marcada);
    } else if (columna >= ListaPromedios::kJuez1 && columna < ListaPromedios::kJuez1 + lista_.Jueces()) {
        lista_.PonerPuntaje(indice, columna - ListaPromedios::kJuez1, celda->text());
    }
    // The cell as the list shows it: the score with two decimals, the new average.
    QMetaObject::invokeMethod(
        this, [this, indice] { if (indice < lista_.Cantidad()) MostrarFila(indice); }, Qt::QueuedConnection);
}

bool frmllaveprom::event(QEvent* evento)
{
    // The base handles the event first, so the window is already active when Activar runs.
    const bool resultado = QWidget::event(evento);
    if (evento->type() == QEvent::WindowActivate)
        Activar();
    return resultado;
}

void frmllaveprom::Activar()
{
    // Queued or timer calls can arrive after close; they must not lay out or reopen the prompt.
    if (cerrada_)
        return;
    // The next-bouts display gives way to the list; it is not opened for that.
    if (QWidget* proximos = entorno_.contexto.registro.Abierta(QStringLiteral("frmproximos")))
        proximos->close();
    // Disponer does nothing until this is set, so resizes before the first activation keep the
    // design layout.
    activada_ = true;
    if (competencia_->text().isEmpty()) {
        InpFra->PonerCaption(BuscarTraduccion(entorno_.contexto.textos, objectName(), QStringLiteral("InpFra"),
                                              QStringLiteral("Llave nueva")));
        InpLab->setText(Generico(QStringLiteral("Nombre")));
        InpFra->show();
        InpFra->raise();
        InpTxtCaja->setFocus();
    } else {
        InpFra->hide();
    }
    Disponer();
}

void frmllaveprom::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Home) {
        // Home moves the whole frame, not this widget, to the top-left of the area.
        Ventana::De(this)->Marco()->move(0, 0);
        return;
    }
    QWidget::keyPressEvent(evento);
}

void frmllaveprom::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    Disponer();
}

void frmllaveprom::Disponer()
{
    if (!activada_ || width() <= 0 || height() <= 0)
        return;
    // Pixel size is turned back into twips, because the layout works in design units.
    Aplicar(DisponerPromedios(PixelesATwips(width()), PixelesATwips(height()), finCampos_));
}

void frmllaveprom::Aplicar(const DisposicionPromedios& d)
{
    panel_->setGeometry(EnPixeles(d.panel));
    grilla->setGeometry(EnPixeles(d.grilla));
    // Index i of each array takes rectangle i of the matching layout row.
    QPushButton* const fila1[] = {CmdSalir, CmdImportar, CmdPrint, CmdAgregar};
    QPushButton* const fila2[] = {CompetirBoton, ResultadosBoton, ResetBoton, EliminarBoton};
    for (int i = 0; i < DisposicionPromedios::kBotonesFila; ++i) {
        fila1[i]->setGeometry(EnPixeles(d.fila1[i]));
        fila2[i]->setGeometry(EnPixeles(d.fila2[i]));
    }
    for (const CampoPanel& campo : std::as_const(campos_))
        campo.control->setGeometry(EnPixeles(EnEscala(campo.diseno, d.escala)));
    // The texts of the pane shrink with it, so they stay whole in their boxes.
    for (QWidget* control : panel_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QFont letra = control->font();
        // Controls already at the scaled size are skipped, so setFont is not called again on every
        // resize.
        if (qFuzzyCompare(letra.pointSizeF(), puntosDiseno_ * d.escala))
            continue;
        letra.setPointSizeF(puntosDiseno_ * d.escala);
        control->setFont(letra);
    }
    // Centres the name prompt on the window at any size.
    InpFra->move((width() - InpFra->width()) / 2, (height() - InpFra->height()) / 2);
}

void frmllaveprom::closeEvent(QCloseEvent* evento)
{
    // Saves only if edits are pending. A failed save cancels the close.
    if (lista_.editada && !Guardar()) {
        // Nothing typed is lost: the list stays open to be saved again.
        evento->ignore();
        return;
    }
    // Set before the other cleanup, so a late Activar does nothing.
    cerrada_ = true;
    if (QWidget* extendida = entorno_.contexto.registro.Abierta(QStringLiteral("frmllave2")))
        CerrarVentana(extendida);
    PonerLlaveAbierta(false);
    ConBase(entorno_.contexto.base, [this] {
        // Records for the user that the scoreboard is returning from a bracket.
        GrabarParametroUsuario(entorno_.contexto.base, entorno_.contexto.sesion.UsuarioActual, kMarcaVieneDeLlave, 1);
    });
    QWidget::closeEvent(evento);
    // The forms scoreboard that opened the list takes what it was handed,
    // never another scoreboard.
    if (Marcador* formas = F.get()) {
        // Tells the scoreboard -1 when the list is empty and 0 when it holds competitors.
        formas->PonerCancelar(lista_.Cantidad() == 0 ? -1 : 0);
        formas->VolverDeLlave();
    }
}

bool frmllaveprom::Guardar()
{
    // ConBase reports whether the database work completed. The edit flag and the scoreboard are
    // updated only then.
    const bool guardada = ConBase(entorno_.contexto.base, [this] { datos_.Guardar(lista_.Filas(), lista_.Jueces()); });
    if (guardada) {
        lista_.editada = false;
        if (Marcador* formas = F.get())
            formas->PonerCancelar(0);
    }
    return guardada;
}

bool frmllaveprom::Preguntar(const char* clave, Icono icono)
{
    // No is the default button, and only an explicit Yes returns true.
    return entorno_.mensajero.Mostrar(Generico(QLatin1String(clave)), entorno_.contexto.sesion.TituloMensajes,
                                      Botones::SiNo, icono, Respuesta::No)
           == Respuesta::Si;
}

void frmllaveprom::Avisar(const char* clave, Icono icono)
{
    // "?#" in the text is replaced by a line break.
    entorno_.mensajero.Mostrar(Generico(QLatin1String(clave)).replace(QStringLiteral("?#"), QStringLiteral("\n")),
                               entorno_.contexto.sesion.TituloMensajes, Botones::Aceptar, icono);
}

void frmllaveprom::Competir()
{
    // Seleccion decides from the marks whether a pair can be sent.
    const EnvioPromedios envio = lista_.Seleccion();
    switch (envio.resultado) {
    case EnvioPromedios::Resultado::CantidadErronea:
        Avisar("CantidadErronea", Icono::Exclamacion);
        return;
    case EnvioPromedios::Resultado::SinNombre:
        QApplication::beep();
        return;
    case EnvioPromedios::Resultado::Enviar:
        EnviarCompetidores(envio);
        return;
    }
}

void frmllaveprom::EnviarCompetidores(const EnvioPromedios& envio)
{
    Marcador* formas = F.get();
    if (!formas) {
        Avisar("MarcadorFormasCerrado", Icono::Exclamacion);
        return;
    }
    BaseDatos& base = entorno_.contexto.base;
    QString categoria;
    // The category text is read before the handover. If that read fails, nothing is sent.
    if (!ConBase(base, [&] { categoria = datos_.TextoCategoria(); }))
        return;
    // Through the scoreboard's gate: a bout under way there is not replaced
    // unasked, and kept, the list stays as it was, open and unsaved. The
    // station's last bracket is written first: the list stays open, nothing
    // handed over, when the database cannot answer.
    const QPointer<frmllaveprom> abierta(this);
    bool entregado = false;
    formas->RecibirCombate([&](CombateNuevo& nuevo) {
        if (!abierta)
            return;
        entregado = ConBase(base, [&] {
            GrabarParametroUsuario(base, entorno_.contexto.sesion.UsuarioActual, kUltimaLlaveFormas, NumeroLlave());
        });
        if (entregado)
            EntregarPromedios(nuevo, envio, NumeroLlave(), categoria);
    });
    // Stops when nothing was handed over, or when the scoreboard went away during the gate.
    if (!entregado || !F)
        return;
    formas->PonerCancelar(0);
    // The next-bouts notice goes out only when the setting is 1 and that screen is available.
    if (entorno_.contexto.sesion.parametros.AvisoCompetidoresActivo == 1)
        if (ProximosCombates* proximos = ProximosCombatesPantalla()) {
            AvisoProximos aviso;
            aviso.llave = NumeroLlave();
            aviso.area = QStringLiteral(" Area ") + area_->text();
            aviso.categoria = competencia_->text();
            aviso.rojo = envio.rojo;
            aviso.azul = envio.azul;
            aviso.rojoSiguiente = envio.rojoSiguiente;
            aviso.azulSiguiente = envio.azulSiguiente;
            proximos->Mostrar(aviso);
        }
    // After a successful handover the list window closes itself.
    CerrarVentana(this);
}

void frmllaveprom::Resultados()
{
    if (lista_.Cantidad() == 0)
        return;
    // Ordenar reorders lista_, then every row is redrawn from the new order.
    lista_.Ordenar();
    for (int i = 0; i < lista_.Cantidad(); ++i)
        MostrarFila(i);
}

void frmllaveprom::Agregar()
{
    AbrirIngreso(false);
}

void frmllaveprom::Importar()
{
    AbrirIngreso(true);
}

bool frmllaveprom::Iniciada()
{
    // Starts as true, so a database failure counts as "started" and blocks the caller. The message
    // appears only when the query succeeded and reported a start.
    bool iniciada = true;
    if (ConBase(entorno_.contexto.base, [&] { iniciada = datos_.CompetenciaIniciada(); }) && iniciada)
        Avisar("CompetenciaIniciada", Icono::Informacion);
    return iniciada;
}

void frmllaveprom::AbrirIngreso(bool importar)
{
    if (Iniciada())
        return;
    // This window is passed as the LlamadorIngreso, so the entry dialogs add competitors through
    // it.
    if (importar)
        frmllaveimportar::MostrarModal(entorno_, *this, this);
    else
        frmllaveabm::MostrarModal(entorno_, *this, this);
    // Relocates and reloads after either dialog closes, whether or not anything was added.
    ConBase(entorno_.contexto.base, [this] { datos_.Reubicar(); });
    CargarListaPromedios();
}

void frmllaveprom::LimpiarPuntajes()
{
    if (Preguntar("BorrarValores", Icono::Exclamacion))
        ConBase(entorno_.contexto.base, [this] { datos_.LimpiarPuntajes(); });
}

void frmllaveprom::Imprimir()
{
    RotulosPromedios rotulos{windowTitle(), llave_->text(), grupo_->text(), competencia_->text()};
    MostrarHojaPromedios(entorno_.contexto, entorno_.mensajero, lista_, rotulos, this);
}

void frmllaveprom::Eliminar()
{
    if (!Preguntar("EliminarCompetidores", Icono::Exclamacion))
        return;
    QList<qint32> registros;
    // Only marked rows are deleted, identified by their registro.
    for (const FilaPromedio& f : lista_.Filas())
        if (f.marcada)
            registros.append(f.registro);
    if (!ConBase(entorno_.contexto.base, [&] { datos_.BorrarFilas(registros); }))
        return;
    // Walks back to front, so removing entry i does not shift entries still to be visited. The
    // grid row is i + 1 because of the heading.
    for (int i = lista_.Cantidad() - 1; i >= 0; --i)
        if (lista_.Fila(i).marcada) {
            lista_.Quitar(i);
            QuitarFilaGrilla(*grilla, i + 1);
        }
    // Every remaining row is redrawn so shading and cells match the new positions.
    for (int i = 0; i < lista_.Cantidad(); ++i)
        MostrarFila(i);
}

void frmllaveprom::Reset()
{
    // With an empty list there is no question and no delete; the list is only reloaded.
    if (lista_.Cantidad() > 0) {
        if (!Preguntar("BorrarResultados", Icono::Exclamacion))
            return;
        QStringList nombres;
        // Only rows with a positive registro are included, by name.
        for (const FilaPromedio& f : lista_.Filas())
            if (f.registro > 0)
                nombres.append(f.nombre);
        if (!ConBase(entorno_.contexto.base, [&] { datos_.BorrarActuaciones(nombres); }))
            return;
    }
    CargarListaPromedios();
}

void frmllaveprom::Reconstruir()
{
    if (!Preguntar("MensajeLlave08", Icono::Critico))
        return;
    // Rebuilds with the tournament code from the session, then reloads even if the rebuild failed.
    ConBase(entorno_.contexto.base,
            [this] { datos_.Reconstruir(entorno_.contexto.sesion.parametros.CodigoTorneo); });
    CargarListaPromedios();
}

void frmllaveprom::Reubicar()
{
    // The question comes before the started check, so a started competition is reported only after
    // a Yes.
    if (!Preguntar("OrdenarLlave", Icono::Critico))
        return;
    if (Iniciada())
        return;
    ConBase(entorno_.contexto.base, [this] { datos_.Reubicar(); });
    CargarListaPromedios();
}

void frmllaveprom::EliminarFilaActual()
{
    // Row() counts the heading as 0, so the entry index is one less.
    const int fila = grilla->Row();
    const int indice = fila - 1;
    // Beeps on the heading row, on rows beyond the list and on entries with a blank name.
    if (indice < 0 || indice >= lista_.Cantidad() || lista_.Fila(indice).nombre.trimmed().isEmpty()) {
        QApplication::beep();
        return;
    }
    // The mark cell's previous background is kept so it can be restored if the delete does not
    // happen.
    const QColor antes = grilla->CellBackColor(fila, ListaPromedios::kMarca);
    llenando_ = true;
    // Colours the row while the question is open, so the operator sees which entry is meant.
    ColorearFilaGrilla(*grilla, fila, kRojoClaro);
    llenando_ = false;
    const qint32 registro = lista_.Fila(indice).registro;
    if (Preguntar("EliminarCompetidor", Icono::Exclamacion)
        && ConBase(entorno_.contexto.base, [&] { datos_.BorrarFilas({registro}); })) {
        lista_.Quitar(indice);
        QuitarFilaGrilla(*grilla, fila);
        // Only rows from the removed position down shift, so only those are redrawn.
        for (int i = indice; i < lista_.Cantidad(); ++i)
            MostrarFila(i);
        return;
    }
    llenando_ = true;
    // Cancelled or failed: the saved background is put back on every cell, then the row is redrawn
    // with its own shading.
    for (int c = 0; c < grilla->Cols(); ++c)
        if (QTableWidgetItem* celda = grilla->item(indice, c))
            celda->setBackground(antes);
    llenando_ = false;
    MostrarFila(indice);
    grilla->setCurrentCell(indice, ListaPromedios::kMarca);
    grilla->setFocus();
}

void frmllaveprom::MoverFila(int fila, int otra)
{
    // Marked as edited even if Intercambiar refuses, so closing will still try to save.
    lista_.editada = true;
    if (lista_.Intercambiar(fila, otra)) {
        MostrarFila(fila);
        MostrarFila(otra);
    }
}

void frmllaveprom::AceptarNombre()
{
    const QString nombre = InpTxtCaja->text();
    // An empty name is refused with a beep and focus returns to the box.
    if (nombre.isEmpty()) {
        QApplication::beep();
        InpTxtCaja->setFocus();
        return;
    }
    InpFra->hide();
    competencia_->setText(nombre);
    InpTxtCaja->clear();
}

void frmllaveprom::CancelarLista()
{
    // -1 tells the scoreboard that nothing was handed over before the window closes.
    if (Marcador* formas = F.get())
        formas->PonerCancelar(-1);
    CerrarVentana(this);
}

QString frmllaveprom::Competencia() const
{
    return competencia_->text();
}

void frmllaveprom::PonerCompetencia(const QString& nombre)
{
    competencia_->setText(nombre);
}

QString frmllaveprom::InpTxt() const
{
    return InpTxtCaja->text();
}

bool frmllaveprom::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == InpLab && evento->type() == QEvent::MouseButtonRelease) {
        // A click on the label fills in a suggested name. The click is not consumed.
        InpTxtCaja->setText(QStringLiteral("Categoría ") + QString::number(NumeroLlave()));
        return false;
    }
    if (objeto == InpTxtCaja && evento->type() == QEvent::MouseButtonDblClick) {
        // A double click fills in the longer form and consumes the event, so the box does not also
        // select text.
        InpTxtCaja->setText(QStringLiteral("FORMAS CATEGORIA Nº ") + QString::number(NumeroLlave()));
        return true;
    }
    if (objeto == grilla && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        const int indice = grilla->Row() - 1;
        // Delete is consumed here, so the grid does not clear the cell.
        if (tecla == Qt::Key_Delete) {
            EliminarFilaActual();
            return true;
        }
        // The competitor moves and the grid's cursor follows it.
        if (tecla == Qt::Key_Up && indice > 0)
            MoverFila(indice, indice - 1);
        else if (tecla == Qt::Key_Down && indice >= 0 && indice < lista_.Cantidad() - 1)
            MoverFila(indice, indice + 1);
        return false;
    }
    // A right-click in the cells with at least one entry fits the widths, hides the configured
    // columns again and saves the widths.
    if (objeto == grilla->viewport() && evento->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton && lista_.Cantidad() > 0) {
        AjustarColumnasGrilla(*grilla);
        ConfigurarGrillaPromedios();
        ConBase(entorno_.contexto.base,
                [this] { GuardarColumnasGrilla(entorno_.contexto.geometria, *grilla, objectName()); });
        return false;
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace zeplar
