/*
 * Runs the modal grid dialog for typing a bracket's competitors. Construir lays out the grid and
 * three buttons, the first show loads the rows through IngresoCompetidores, and eventFilter turns
 * the grid's keys and mouse events into deletes, swaps and drags. Every write made by the code is
 * wrapped in llenando_, so the itemChanged handler reacts only to the operator's typing.
 * TextMatrix and setTextMatrix count row 0 as the header, while item, removeRow, insertRow and
 * setCurrentCell take the data row less one, which is why fila - 1 and fila + 1 recur.
 */
#include "brackets/frmllaveabm.h"

#include "app/Colocacion.h"
#include "brackets/LlamadorIngreso.h"
#include "brackets/LlaveManual.h"
#include "common/BaseDatos.h"
#include "common/Mensajero.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/ColumnasGrilla.h"
#include "ui/ContextoVentanas.h"
#include "ui/Grilla.h"
#include "ui/Traduccion.h"
#include "ui/Ventana.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>

#include <functional>

namespace zeplar {

namespace {

// Design measures in twips, like AnchoDiseno, converted with TwipsAPixeles.
constexpr int kAnchoBotonIngreso = 1455;
constexpr int kAltoBotonIngreso = 495;
constexpr int kMargenIngreso = 240;
// BGR background of a row while the delete question is shown.
constexpr ColorBgr kColorBorrado = 0xC0C0FF;

// LlenarDemo writes these over rows 1 to 7, whatever those rows held.
const char* const kNombresDemo[] = {"GARCIA, LUCIA",  "PEREIRA, MATEO", "SOUZA, ANA",    "O'NEILL, KEVIN",
                                    "FERNANDEZ, SOL", "KIM, MIN-JUN",   "ROSSI, GIULIA"};

// Refuses to open an editor on a name cell that the list's guard keeps closed.
class DelegadoNombres : public QStyledItemDelegate {
public:
    DelegadoNombres(std::function<bool(int)> editable, QObject* padre)
        : QStyledItemDelegate(padre), editable_(std::move(editable))
    {
    }

    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override
    {
        // A null editor keeps the cell closed. An opened line edit is capped at
        // kLargoNombreCompetidor characters.
        if (!editable_(indice.row()))
            return nullptr;
        QWidget* editor = QStyledItemDelegate::createEditor(padre, opcion, indice);
        if (auto* texto = qobject_cast<QLineEdit*>(editor))
            texto->setMaxLength(kLargoNombreCompetidor);
        return editor;
    }

private:
    std::function<bool(int)> editable_;
};

} // namespace

// Preguntar defaults to a question shown over this dialog. The window is sized from its design
// twips and attached to the window layer as a free window.
frmllaveabm::frmllaveabm(const EntornoVentanas& entorno, LlamadorIngreso& llamador, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), Preguntar(PreguntaEnPantalla(this)),
      entorno_(entorno),
      ingreso_(entorno.contexto.base, entorno.contexto.textos, entorno.contexto.sesion.TituloMensajes, llamador)
{
    setObjectName(QStringLiteral("frmllaveabm"));
    setWindowTitle(QStringLiteral("Ingreso de competidores"));
    Construir();
    resize(TwipsAPixeles(AnchoDiseno), TwipsAPixeles(AltoDiseno));
    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Suelta;
    Ventana::Adjuntar(this, entorno_.contexto, opciones);
}

void frmllaveabm::MostrarModal(const EntornoVentanas& entorno, LlamadorIngreso& llamador, QWidget* padre)
{
    // The dialog lives on the stack; exec blocks until it closes, and the dialog is destroyed on
    // return.
    frmllaveabm dialogo(entorno, llamador, padre);
    dialogo.exec();
}

void frmllaveabm::Construir()
{
    // The grid takes the full width and the height above the button strip: 9315 - 495 - 2*240 =
    // 8340 twips.
    grilla =
        Colocar(new Grilla(this), "Grilla", 0, 0, AnchoDiseno, AltoDiseno - kAltoBotonIngreso - 2 * kMargenIngreso);
    grilla->setToolTip(QStringLiteral("Doble Click para editar / [Supr] para eliminar"));
    grilla->setSelectionMode(QAbstractItemView::SingleSelection);
    // AnyKeyPressed lets typing open the name editor at once.
    grilla->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    grilla->setItemDelegateForColumn(kColumnaNombre,
                                     new DelegadoNombres([this](int fila) { return NombreEditable(fila + 1); }, grilla));
    grilla->setContextMenuPolicy(Qt::PreventContextMenu);
    grilla->setMouseTracking(true);
    grilla->installEventFilter(this);
    grilla->viewport()->installEventFilter(this);
    connect(grilla, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* celda) {
        if (!llenando_ && celda->column() == kColumnaNombre)
            NombreEditado(celda->row() + 1);
    });

    const auto boton = [this](const char* nombre, const char* texto, int izquierda) {
        auto* b = Colocar(new QPushButton(QString::fromUtf8(texto), this), nombre, izquierda,
                          AltoDiseno - kAltoBotonIngreso - kMargenIngreso, kAnchoBotonIngreso, kAltoBotonIngreso);
        // No button takes the default role when it gets focus, so Enter does not press one.
        b->setAutoDefault(false);
        return b;
    };
    Demo = boton("Demo", "Demo", kMargenIngreso);
    Cancelar = boton("Cancelar", "Cancelar", AnchoDiseno - kAnchoBotonIngreso - kMargenIngreso);
    // Aceptar sits 30 twips left of Cancelar: 9210 - 2*1455 - 240 - 30 = 6030.
    Aceptar = boton("Aceptar", "Aceptar", AnchoDiseno - 2 * kAnchoBotonIngreso - kMargenIngreso - 30);
    Aceptar->setCursor(Qt::PointingHandCursor);
    Cancelar->setCursor(Qt::PointingHandCursor);
    connect(Aceptar, &QPushButton::clicked, this, &frmllaveabm::GuardarCompetidoresAbm);
    connect(Cancelar, &QPushButton::clicked, this, &QWidget::close);
    connect(Demo, &QPushButton::clicked, this, &frmllaveabm::LlenarDemo);
}

QString frmllaveabm::Texto(const QString& etiqueta, const QString& porDefecto) const
{
    return BuscarTraduccion(entorno_.contexto.textos, objectName(), etiqueta, porDefecto);
}

QString frmllaveabm::Generico(const QString& etiqueta) const
{
    return entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), etiqueta);
}

void frmllaveabm::showEvent(QShowEvent* evento)
{
    // The window layer has translated and placed the window by now.
    if (!cargada_) {
        cargada_ = true;
        Aceptar->setText(Generico(QStringLiteral("Aceptar")));
        Cancelar->setText(Generico(QStringLiteral("Cancelar")));
        // The current tooltip serves as the fallback text for the translation.
        grilla->setToolTip(Texto(QStringLiteral("Grilla_tt"), grilla->toolTip()));
        ConfigurarGrillaCompetidores();
        CargarCompetidoresAbm();
        Ventana::De(this)->RestaurarColumnasGrilla(*grilla);
        // Hidden again after the stored column layout is applied, so the key column stays out of
        // sight whatever was saved.
        grilla->setColumnHidden(kColumnaRegistro, true);
        grilla->setCurrentCell(0, kColumnaNombre);
        grilla->setFocus();
    }
    QDialog::showEvent(evento);
}

void frmllaveabm::ConfigurarGrillaCompetidores()
{
    // Three columns, the number column fixed, and kFilas rows plus the header (33 rows).
    llenando_ = true;
    grilla->setCols(3);
    grilla->setFixedCols(1);
    grilla->setRows(kFilas + 1);
    grilla->setTextMatrix(0, kColumnaNumero, QStringLiteral("#"));
    grilla->setTextMatrix(0, kColumnaNombre, Generico(QStringLiteral("Grilla_Nombre")));
    grilla->setColumnHidden(kColumnaRegistro, true);
    // The names take the grid's width: a long name is not cut.
    grilla->horizontalHeader()->setStretchLastSection(true);
    llenando_ = false;
}

void frmllaveabm::CargarCompetidoresAbm()
{
    QList<CompetidorIngresado> filas;
    // If ConBase fails, filas stays empty and the grid shows blank rows.
    ConBase(entorno_.contexto.base, [&] { filas = ingreso_.Cargar(); });
    llenando_ = true;
    // A bracket of more rows than the list holds shows them all, so that none is lost on saving.
    grilla->setRows(int(qMax<qsizetype>(kFilas, filas.size())) + 1);
    for (int fila = 1; fila < grilla->Rows(); ++fila) {
        // value() returns a default CompetidorIngresado past the end, so the rows below the loaded
        // ones get its empty name and default key.
        const CompetidorIngresado competidor = filas.value(fila - 1);
        grilla->setTextMatrix(fila, kColumnaNombre, competidor.nombre);
        grilla->setTextMatrix(fila, kColumnaRegistro, QString::number(competidor.registro));
    }
    llenando_ = false;
    NumerarFilas();
}

void frmllaveabm::NumerarFilas()
{
    llenando_ = true;
    // Each row is renumbered from 1. The number and key cells lose their editable flag, and an
    // empty name cell is made where none exists.
    for (int fila = 1; fila < grilla->Rows(); ++fila) {
        grilla->setTextMatrix(fila, kColumnaNumero, QString::number(fila));
        for (int columna : {kColumnaNumero, kColumnaRegistro})
            if (QTableWidgetItem* celda = grilla->item(fila - 1, columna))
                celda->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (!grilla->item(fila - 1, kColumnaNombre))
            grilla->setTextMatrix(fila, kColumnaNombre, QString());
    }
    llenando_ = false;
}

bool frmllaveabm::NombreEditable(int fila) const
{
    // Here fila is the grid row. Row 1 always qualifies because the row above it is the header.
    // Row 3 qualifies only while row 2's name is not blank.
    return fila == 1 || (grilla->EsFilaDatos(fila) && !grilla->TextMatrix(fila - 1, kColumnaNombre).trimmed().isEmpty());
}

void frmllaveabm::NombreEditado(int fila)
{
    // "." in row 5 becomes "Competidor 5". The write is flagged so it does not come back into this
    // method.
    if (grilla->TextMatrix(fila, kColumnaNombre).trimmed() == QLatin1String(".")) {
        llenando_ = true;
        grilla->setTextMatrix(fila, kColumnaNombre, QStringLiteral("Competidor ") + QString::number(fila));
        llenando_ = false;
    }
    // After the grid has closed the editor that wrote the name.
    if (grilla->EsFilaDatos(fila + 1))
        QMetaObject::invokeMethod(
            this, [this, fila] { grilla->setCurrentCell(fila, kColumnaNombre); }, Qt::QueuedConnection);
}

void frmllaveabm::LlenarDemo()
{
    llenando_ = true;
    for (int i = 0; i < int(std::size(kNombresDemo)); ++i)
        grilla->setTextMatrix(i + 1, kColumnaNombre, QString::fromUtf8(kNombresDemo[i]));
    llenando_ = false;
}

void frmllaveabm::IntercambiarNombres(int fila, int otra)
{
    const QString nombre = grilla->TextMatrix(fila, kColumnaNombre);
    const QString otro = grilla->TextMatrix(otra, kColumnaNombre);
    // Only the names move; each key stays on its row, so a stored row takes the other name. Both
    // rows must be data rows with names.
    if (!grilla->EsFilaDatos(fila) || !grilla->EsFilaDatos(otra) || nombre.isEmpty() || otro.isEmpty())
        return;
    llenando_ = true;
    grilla->setTextMatrix(fila, kColumnaNombre, otro);
    grilla->setTextMatrix(otra, kColumnaNombre, nombre);
    llenando_ = false;
    NumerarFilas();
}

void frmllaveabm::MoverFila(int desde, int hasta)
{
    if (desde == hasta || !grilla->EsFilaDatos(desde) || !grilla->EsFilaDatos(hasta))
        return;
    // The whole row moves with its key. Moving row 2 to row 5 removes row 2, lifts rows 3 to 5 up
    // by one, and fills the new row 5. The rows are then renumbered and the cursor is put on the
    // moved row's number.
    const QString nombre = grilla->TextMatrix(desde, kColumnaNombre);
    const QString registro = grilla->TextMatrix(desde, kColumnaRegistro);
    llenando_ = true;
    grilla->removeRow(desde - 1);
    grilla->insertRow(hasta - 1);
    grilla->setTextMatrix(hasta, kColumnaNombre, nombre);
    grilla->setTextMatrix(hasta, kColumnaRegistro, registro);
    llenando_ = false;
    NumerarFilas();
    grilla->setCurrentCell(hasta - 1, kColumnaNumero);
}

void frmllaveabm::EliminarCompetidor()
{
    const int fila = grilla->Row();
    // A header row or a blank name beeps and deletes nothing.
    if (!grilla->EsFilaDatos(fila) || grilla->TextMatrix(fila, kColumnaNombre).trimmed().isEmpty()) {
        QApplication::beep();
        return;
    }
    // The name cell's colour is kept so that every column of the row can get it back when the
    // deletion does not happen.
    const QColor antes = grilla->CellBackColor(fila, kColumnaNombre);
    llenando_ = true;
    ColorearFilaGrilla(*grilla, fila, kColorBorrado);
    llenando_ = false;
    const Respuesta respuesta = entorno_.mensajero.Mostrar(Generico(QStringLiteral("MensajeLlaveAbm01")),
                                                           entorno_.contexto.sesion.TituloMensajes, Botones::SiNo,
                                                           Icono::Exclamacion, Respuesta::No);
    const qint32 registro = grilla->TextMatrix(fila, kColumnaRegistro).toInt();
    // A key of 0 or less was never stored, so the row only leaves the grid. A stored row leaves it
    // only after ingreso_.Borrar succeeds.
    if (respuesta == Respuesta::Si && (registro <= 0 || ingreso_.Borrar(registro))) {
        llenando_ = true;
        QuitarFilaGrilla(*grilla, fila);
        // A blank row with key 0 is appended, so the grid keeps its number of rows.
        grilla->setRows(grilla->Rows() + 1);
        grilla->setTextMatrix(grilla->Rows() - 1, kColumnaRegistro, QStringLiteral("0"));
        llenando_ = false;
        NumerarFilas();
    } else {
        llenando_ = true;
        for (int columna = grilla->FixedCols(); columna < grilla->Cols(); ++columna)
            if (QTableWidgetItem* celda = grilla->item(fila - 1, columna))
                celda->setBackground(antes);
        llenando_ = false;
    }
    // The cursor returns to the same grid row, in its number column.
    grilla->setCurrentCell(fila - 1, kColumnaNumero);
    grilla->setFocus();
}

void frmllaveabm::GuardarCompetidoresAbm()
{
    QList<CompetidorIngresado> filas;
    // Every grid row is sent, blank ones included, with its name, key and shown number. The dialog
    // closes only when GrabarIngreso returns true.
    for (int fila = 1; fila < grilla->Rows(); ++fila)
        filas.append({grilla->TextMatrix(fila, kColumnaNombre), grilla->TextMatrix(fila, kColumnaRegistro).toInt(),
                      grilla->TextMatrix(fila, kColumnaNumero).toInt()});
    if (ingreso_.GrabarIngreso(filas, Preguntar))
        close();
}

void frmllaveabm::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    const int ancho = width();
    const int alto = height();
    if (ancho <= 0 || alto <= 0)
        return;
    // The layout is redone in pixels: the buttons sit one margin above the bottom, Cancelar is at
    // the right, Aceptar is 30 twips to its left, and Demo keeps its x. The grid takes what height
    // remains and keeps its old height when none does.
    const int margen = TwipsAPixeles(kMargenIngreso);
    const int arriba = alto - Aceptar->height() - margen;
    Cancelar->move(ancho - Cancelar->width() - margen, arriba);
    Aceptar->move(Cancelar->x() - Aceptar->width() - TwipsAPixeles(30), arriba);
    Demo->move(Demo->x(), arriba);
    const int altoGrilla = alto - (Aceptar->height() + 2 * margen);
    grilla->setGeometry(0, 0, ancho, altoGrilla > 0 ? altoGrilla : grilla->height());
}

bool frmllaveabm::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == grilla && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        const int fila = grilla->Row();
        // Only Delete is consumed. Up on row 1 and Down on the last row swap nothing.
        if (tecla == Qt::Key_Delete) {
            EliminarCompetidor();
            return true;
        }
        // The name moves and the grid's cursor follows it.
        if (tecla == Qt::Key_Up && fila > 1)
            IntercambiarNombres(fila, fila - 1);
        else if (tecla == Qt::Key_Down && fila < grilla->Rows() - 1)
            IntercambiarNombres(fila, fila + 1);
        return false;
    }
    if (objeto != grilla->viewport())
        return QDialog::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::MouseMove: {
        const QPoint punto = static_cast<QMouseEvent*>(evento)->position().toPoint();
        const QModelIndex indice = grilla->indexAt(punto);
        // The tooltip follows the column under the pointer and is emptied outside the cells.
        if (!indice.isValid())
            grilla->setToolTip(QString());
        else if (indice.column() == kColumnaNumero)
            grilla->setToolTip(Texto(QStringLiteral("ConsejoArrastre"), QStringLiteral("Arrastre la fila para cambiar de posición")));
        else
            grilla->setToolTip(Texto(QStringLiteral("ConsejoNombre"), QStringLiteral("Click para cambiar el nombre del competidor")));
        return false;
    }
    case QEvent::MouseButtonPress: {
        const auto* raton = static_cast<QMouseEvent*>(evento);
        const QModelIndex indice = grilla->indexAt(raton->position().toPoint());
        // A drag is armed only by a left press on the number column, and it stores that row in
        // grid numbering. Any other press stores -1.
        arrastre_ = raton->button() == Qt::LeftButton && indice.isValid() && indice.column() == kColumnaNumero
                        ? indice.row() + 1
                        : -1;
        return false;
    }
    case QEvent::MouseButtonRelease: {
        const auto* raton = static_cast<QMouseEvent*>(evento);
        // A right release fits the columns and saves their widths; the grid's context menu is
        // turned off, so the right button is free for this.
        if (raton->button() == Qt::RightButton) {
            AjustarColumnasGrilla(*grilla);
            ConBase(entorno_.contexto.base,
                    [this] { GuardarColumnasGrilla(entorno_.contexto.geometria, *grilla, objectName()); });
            return false;
        }
        const QModelIndex indice = grilla->indexAt(raton->position().toPoint());
        // A drop on any valid cell moves the row there. arrastre_ is reset on every release.
        if (arrastre_ > 0 && indice.isValid())
            MoverFila(arrastre_, indice.row() + 1);
        arrastre_ = -1;
        return false;
    }
    default:
        return false;
    }
}

} // namespace zeplar
