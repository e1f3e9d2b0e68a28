/*
 * Language editor: a grid of texts per window and label, with four language columns and a hidden
 * Id column, all read and written through EdicionIdiomas. The file chosen in nfile tells edicion_
 * what to load; Buscar, Recargar and Enter in the search box reload it, filtered by that box's
 * text. Aceptar writes every grid row back and then closes, Delete removes the current row from
 * the table, and the replace panel rewrites matching texts in the grid and marks those rows
 * yellow. Import and export go through edicion_ and report a count of records. Failures become
 * messages through ConAviso, and column widths are saved after drags and right clicks.
 */
#include "app/frmidiomas.h"

#include "app/Colocacion.h"
#include "app/frmidioma.h"
#include "common/ArchivoTexto.h"
#include "common/ErrorBase.h"
#include "common/Mensajero.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/ColumnasGrilla.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/Framej.h"
#include "ui/Grilla.h"
#include "ui/Traduccion.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <utility>

namespace zeplar {

namespace {

// Design sizes, in twips.
constexpr int kAnchoIdiomas = 19020;
// Grid (8010) plus footer (855) is 8865 twips, leaving 45 twips of the 8910 for the window's
// edges.
constexpr int kAltoIdiomas = 8910;
constexpr int kAltoPie = 855;
constexpr int kMargenBotones = 240;
constexpr int kEntreBotones = 30;
constexpr int kBajoGrilla = 480;

constexpr ColorBgr kGris = RGB(0xC0, 0xC0, 0xC0);
constexpr ColorBgr kBlanco = RGB(0xFF, 0xFF, 0xFF);
constexpr ColorBgr kRojo = RGB(0xFF, 0, 0);
constexpr ColorBgr kAmarillo = RGB(0xFF, 0xFF, 0);

QFont Segoe(qreal puntos)
{
    QFont letra(QStringLiteral("Segoe UI"));
    letra.setPointSizeF(puntos);
    return letra;
}

bool EsColumnaIdioma(int columna)
{
    // Columns Espanol through Otro, both ends included.
    return columna >= EdicionIdiomas::Espanol && columna <= EdicionIdiomas::Otro;
}

// The word after a count of rows, in the singular for one.
QString PalabraRegistros(qint32 cuenta)
{
    // Picks the text key for the count: 1 gives "RegistrosUno", while 0 or 2 give "Registros".
    return cuenta == 1 ? QStringLiteral("RegistrosUno") : QStringLiteral("Registros");
}

} // namespace

// Lets only the four language columns be edited, and remembers the cell of the
// last edit so that the window can tell where an edit ended.
class DelegadoIdiomas : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override
    {
        // Returning no editor leaves the cell read-only, whatever triggered the edit.
        if (!EsColumnaIdioma(indice.column()))
            return nullptr;
        // Recorded before the editor exists; mutable because createEditor is const, and the
        // persistent index follows the cell if rows move.
        editada_ = indice;
        return QStyledItemDelegate::createEditor(padre, opcion, indice);
    }

    QModelIndex Editada() const { return editada_; }

private:
    mutable QPersistentModelIndex editada_;
};

frmidiomas::frmidiomas(const EntornoVentanas& entorno, QWidget* padre)
    : QWidget(padre), entorno_(entorno),
      edicion_(entorno.contexto.base, entorno.contexto.textos, entorno.contexto.sesion)
{
    setObjectName(QStringLiteral("frmidiomas"));
    setWindowTitle(QStringLiteral("Idiomas"));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, ColorDesdeBgr(kGris, fondo));
    setPalette(fondo);
    CrearControles();
    resize(TwipsAPixeles(kAnchoIdiomas), TwipsAPixeles(kAltoIdiomas));
    Ventana::Adjuntar(this, entorno_.contexto);
    ConfigurarGrillaIdiomas();

    // "Formularios" shares its text with the button of that name.
    for (const auto& [etiqueta, valor] : {std::pair{"Formularios", EdicionIdiomas::kFormularios},
                                          std::pair{"Mensajes", EdicionIdiomas::kMensajes},
                                          std::pair{"Avisos", EdicionIdiomas::kAvisos}})
        nfile->addItem(TextoVentana(QLatin1String(etiqueta), QLatin1String(etiqueta)), valor);
    nfile->setCurrentIndex(0);
    Texto->clear();
    // Entry 0 stands for every language; its index is passed unchanged to
    // EdicionIdiomas::Reemplazar.
    cmbIdioma->addItem(Generico(QStringLiteral("Todos")));
    for (const char* idioma : {"Español", "English", "Português", "Other"})
        cmbIdioma->addItem(QString::fromUtf8(idioma));
    cmbIdioma->setCurrentIndex(0);

    // activated fires only on the operator's choice, not on setCurrentIndex, so building the list
    // loads nothing.
    connect(nfile, &QComboBox::activated, this, &frmidiomas::ElegirArchivo);
    connect(Buscar, &QPushButton::clicked, this, &frmidiomas::CargarGrillaIdiomas);
    connect(Recargar, &QPushButton::clicked, this, &frmidiomas::CargarGrillaIdiomas);
    connect(Texto, &QLineEdit::returnPressed, this, &frmidiomas::CargarGrillaIdiomas);
    connect(Reemplazar, &QPushButton::clicked, this, &frmidiomas::MostrarReemplazo);
    connect(Formularios, &QPushButton::clicked, this, &frmidiomas::AbrirCosecha);
    connect(Importar, &QPushButton::clicked, this, &frmidiomas::ImportarArchivo);
    connect(Exportar, &QPushButton::clicked, this, &frmidiomas::ExportarArchivo);
    connect(Aceptar, &QPushButton::clicked, this, &frmidiomas::GrabarGrillaIdiomas);
    connect(Cancelar, &QPushButton::clicked, this, [this] { Ventana::De(this)->Marco()->close(); });
    connect(sCancelar, &QPushButton::clicked, fBusqueda, &QWidget::hide);
    connect(sAceptar, &QPushButton::clicked, this, &frmidiomas::ReemplazarTextos);
    connect(delegado_, &QAbstractItemDelegate::closeEditor, this, [this] {
        const QModelIndex celda = delegado_->Editada();
        // After a Spanish cell is edited, the current cell moves to the next row's label column,
        // clamped to the last row: an edit in row 5 of 10 moves to row 6, while the last row stays
        // where it is.
        if (celda.column() == EdicionIdiomas::Espanol)
            grilla->setCurrentCell(qMin(celda.row() + 1, grilla->rowCount() - 1), EdicionIdiomas::Etiqueta);
    });
    // A column the operator drags to a new width is saved when the drag ends.
    connect(grilla->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        // sectionResized also fires when widths are fitted or restored in code; only a resize with
        // the left button held counts as a drag.
        if (QApplication::mouseButtons() & Qt::LeftButton)
            anchosCambiados_ = true;
    });
    // The header's viewport release, seen in eventFilter, is where a dragged width gets saved.
    grilla->horizontalHeader()->viewport()->installEventFilter(this);
}

void frmidiomas::CrearControles()
{
    grilla = Colocar(new Grilla(this), "Grilla", 0, 0, kAnchoIdiomas, 8010);
    grilla->setContextMenuPolicy(Qt::PreventContextMenu);
    // Key presses (Delete) arrive at the grid, mouse clicks at its viewport, so both are filtered.
    grilla->installEventFilter(this);
    grilla->viewport()->installEventFilter(this);
    delegado_ = new DelegadoIdiomas(grilla);
    grilla->setItemDelegate(delegado_);
    // Typing starts an edit as well, but the delegate still refuses every column other than the
    // languages.
    grilla->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);

    Pie = Colocar(new Framej(this), "Pie", 0, 8010, kAnchoIdiomas, kAltoPie);
    Pie->PonerBackColor(kBlanco);
    Pie->PonerCaption(QString());
    nfile = Colocar(new QComboBox(Pie), "nfile", 90, 330, 2115, 315);
    Texto = Colocar(new CuadroTexto(Pie), "Texto", 2490, 330, 3195, 315);
    Texto->setFont(Segoe(8.25));
    const auto boton = [this](const char* nombre, int izquierda, int arriba, int ancho, int alto) {
        auto* control = Colocar(new QPushButton(QLatin1String(nombre), Pie), nombre, izquierda, arriba, ancho, alto);
        control->setFont(Segoe(9.75));
        return control;
    };
    Buscar = boton("Buscar", 5730, 330, 855, 315);
    Reemplazar = boton("Reemplazar", 6615, 330, 1305, 315);
    Formularios = boton("Formularios", 9120, 180, 1545, 585);
    Recargar = boton("Recargar", 10695, 180, 1545, 585);
    Importar = boton("Importar", 12270, 180, 1545, 585);
    Exportar = boton("Exportar", 13845, 180, 1545, 585);
    Aceptar = boton("Aceptar", 15420, 180, 1545, 585);
    Cancelar = boton("Cancelar", 16995, 180, 1545, 585);
    for (QPushButton* conMano : {Importar, Exportar, Aceptar, Cancelar})
        conMano->setCursor(Qt::PointingHandCursor);
    // Their right and middle clicks are theirs: no popup menu.
    for (QPushButton* conClicDerecho : {Recargar, Exportar}) {
        conClicDerecho->setContextMenuPolicy(Qt::PreventContextMenu);
        conClicDerecho->installEventFilter(this);
    }
    CrearReemplazo();
}

void frmidiomas::CrearReemplazo()
{
    // The replace panel floats over the grid and stays hidden until Reemplazar is pressed.
    fBusqueda = Colocar(new Framej(this), "fBusqueda", 5820, 2910, 7995, 1845);
    fBusqueda->PonerCaption(QStringLiteral("Reemplazo"));
    fBusqueda->PonerStyle(2);
    fBusqueda->PonerHeaderStyle(1);
    fBusqueda->PonerGradientHeaderStyle(2);
    fBusqueda->PonerRoundedCornerTxtBox(true);
    fBusqueda->PonerFrameColor(6974058);
    fBusqueda->PonerBackColor(16777215);
    fBusqueda->PonerFillColor(16777215);
    fBusqueda->PonerTextBoxColor(11595760);
    Label1 = Colocar(new QLabel(fBusqueda), "Label1", 270, 510, 1185, 255);
    Text1 = Colocar(new QLineEdit(fBusqueda), "Text1", 1485, 450, 6285, 315);
    Label2 = Colocar(new QLabel(fBusqueda), "Label2", 270, 825, 1185, 255);
    Text2 = Colocar(new QLineEdit(fBusqueda), "Text2", 1485, 765, 6285, 315);
    Label3 = Colocar(new QLabel(fBusqueda), "Label3", 270, 1140, 1185, 255);
    cmbIdioma = Colocar(new QComboBox(fBusqueda), "cmbIdioma", 1485, 1080, 1515, 315);
    sCancelar = Colocar(new QPushButton(QStringLiteral("Cancelar"), fBusqueda), "sCancelar", 5670, 1320, 1035, 315);
    sAceptar = Colocar(new QPushButton(QStringLiteral("Aceptar"), fBusqueda), "sAceptar", 6735, 1320, 1035, 315);
    fBusqueda->raise();
    fBusqueda->hide();
}

QString frmidiomas::TextoVentana(const QString& etiqueta, const QString& porDefecto) const
{
    // Looks the text up under this window's name, with porDefecto as the fallback.
    return BuscarTraduccion(entorno_.contexto.textos, objectName(), etiqueta, porDefecto);
}

QString frmidiomas::Generico(const QString& etiqueta) const
{
    return entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), etiqueta);
}

void frmidiomas::Avisar(const QString& texto)
{
    entorno_.mensajero.Mostrar(texto, entorno_.contexto.sesion.TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
}

// Runs the step and returns true on success; file errors show "path: detail", other base errors
// their text, and any other exception passes on.
template <typename Paso>
bool frmidiomas::ConAviso(Paso paso)
{
    try {
        paso();
        return true;
    } catch (const ErrorArchivo& error) {
        Avisar(error.ruta() + QStringLiteral(": ") + error.detalle());
    } catch (const ErrorBase& error) {
        Avisar(error.error().text());
    }
    return false;
}

void frmidiomas::ConfigurarGrillaIdiomas()
{
    // Seven columns: window, label, the four languages and Id, whose titles come from the table
    // below.
    grilla->setCols(EdicionIdiomas::kColumnas);
    grilla->setFixedRows(1);
    grilla->setFixedCols(0);
    grilla->setRows(1);
    const std::pair<const char*, const char*> titulos[] = {{"Formulario", "Formulario"}, {"Etiqueta", "Etiqueta"},
                                                           {"Espanol", "Español"},       {"Ingles", "Ingles"},
                                                           {"Portugues", "Portugues"},   {"Otro", "Otro"},
                                                           {"Id", "Id"}};
    for (int columna = 0; columna < EdicionIdiomas::kColumnas; ++columna)
        grilla->setTextMatrix(0, columna,
                              TextoVentana(QLatin1String(titulos[columna].first), QString::fromUtf8(titulos[columna].second)));
    OcultarId();
}

void frmidiomas::OcultarId()
{
    // A width of 0 hides Id but keeps its text, which BorrarFila and the save still read.
    grilla->setColWidth(EdicionIdiomas::Id, 0);
}

void frmidiomas::GuardarColumnas()
{
    // Widths are stored under the key the window layer gives this window.
    ConAviso([this] { GuardarColumnasGrilla(entorno_.contexto.geometria, *grilla, Ventana::De(this)->Clave()); });
}

void frmidiomas::ElegirArchivo(int entrada)
{
    // Ignores any index outside the list.
    if (entrada < 0 || entrada >= nfile->count())
        return;
    nfile->setCurrentIndex(entrada);
    edicion_.ElegirArchivo(nfile->itemData(entrada).toString());
    CargarGrillaIdiomas();
}

void frmidiomas::CargarGrillaIdiomas()
{
    // Emptied first, so a failed load leaves only the title row.
    grilla->setRows(1);
    QList<QStringList> filas;
    if (ConAviso([&] { filas = edicion_.Cargar(Texto->text()); }))
        MostrarFilas(filas);
}

void frmidiomas::MostrarFilas(const QList<QStringList>& filas)
{
    grilla->setUpdatesEnabled(false);
    // One title row plus the data: three loaded rows make four grid rows.
    grilla->setRows(1 + int(filas.size()));
    for (int i = 0; i < filas.size(); ++i)
        for (int columna = 0; columna < EdicionIdiomas::kColumnas; ++columna)
            grilla->setTextMatrix(1 + i, columna, filas[i].value(columna));
    grilla->setUpdatesEnabled(true);
    // Columns are fitted to their contents only when no saved widths were restored.
    if (!columnasRestauradas_)
        AjustarColumnasGrilla(*grilla);
    if (!filas.isEmpty())
        grilla->setCurrentCell(int(filas.size()) - 1, EdicionIdiomas::Etiqueta);
}

QList<QStringList> frmidiomas::FilasGrilla() const
{
    QList<QStringList> filas;
    // Reads from the first data row; each row carries all seven columns, Id included.
    for (int fila = grilla->FixedRows(); fila < grilla->Rows(); ++fila) {
        QStringList celdas;
        for (int columna = 0; columna < EdicionIdiomas::kColumnas; ++columna)
            celdas << grilla->TextMatrix(fila, columna);
        filas.append(celdas);
    }
    return filas;
}

void frmidiomas::GrabarGrillaIdiomas()
{
    // Needs a table file, and grabando_ stops a second save started from events that run during
    // the first.
    if (!edicion_.EsTabla() || grabando_)
        return;
    // Pending events run between rows: nothing of the window may act meanwhile.
    grabando_ = true;
    setEnabled(false);
    const bool grabada =
        ConAviso([this] { edicion_.Grabar(FilasGrilla(), [] { QCoreApplication::processEvents(); }); });
    setEnabled(true);
    grabando_ = false;
    // Closes only on success; after a failure the window stays open with its grid untouched.
    if (grabada)
        Ventana::De(this)->Marco()->close();
}

void frmidiomas::BorrarFila()
{
    const int fila = grilla->Row();
    bool borrada = false;
    // A title row skips Borrar and leaves borrada false, which ends in a beep; a failed Borrar has
    // already shown its message and returns silently.
    if (grilla->EsFilaDatos(fila)
        && !ConAviso([&] { borrada = edicion_.Borrar(grilla->TextMatrix(fila, EdicionIdiomas::Id)); }))
        return;
    if (!borrada) {
        QApplication::beep();
        return;
    }
    QuitarFilaGrilla(*grilla, fila);
    // A blank row is added back so the row count stays the same after the removal.
    grilla->setRows(grilla->Rows() + 1);
    // The current cell stays at the same position, now on the row that moved up.
    grilla->setCurrentCell(fila - grilla->FixedRows(), 0);
    grilla->setFocus();
}

void frmidiomas::MostrarReemplazo()
{
    fBusqueda->show();
    fBusqueda->raise();
    Text1->setFocus();
}

void frmidiomas::ReemplazarTextos()
{
    fBusqueda->hide();
    QList<QStringList> filas = FilasGrilla();
    // Replaces in the copy and returns the indexes of the rows it changed.
    const QList<qsizetype> halladas =
        EdicionIdiomas::Reemplazar(filas, Text1->text(), Text2->text(), cmbIdioma->currentIndex());
    for (const qsizetype i : halladas) {
        const int fila = grilla->FixedRows() + int(i);
        // Only changed cells are written back, and each row that matched turns yellow.
        for (int columna = EdicionIdiomas::Espanol; columna <= EdicionIdiomas::Otro; ++columna)
            if (grilla->TextMatrix(fila, columna) != filas[i][columna])
                grilla->setTextMatrix(fila, columna, filas[i][columna]);
        ColorearFilaGrilla(*grilla, fila, kAmarillo);
    }
}

void frmidiomas::ExportarArchivo()
{
    if (!edicion_.EsTabla())
        return;
    qint32 Kreg = 0;
    if (ConAviso([&] { Kreg = edicion_.Exportar(); }))
        Avisar(Generico(QStringLiteral("ProcesoFinalizadop1")) + QLatin1Char(' ') + QString::number(Kreg)
               + QLatin1Char(' ') + Generico(PalabraRegistros(Kreg)));
}

void frmidiomas::ImportarArchivo()
{
    if (!edicion_.EsTabla())
        return;
    // The path is read before importing so that every message can name it.
    const QString file = edicion_.RutaArchivo();
    std::optional<qint32> Kreg;
    try {
        Kreg = edicion_.Importar();
    } catch (const ErrorArchivo& error) {
        QStringList detalle;
        // Limit errors get a ready description; other errors give the line number, when there is
        // one, and their detail.
        if (error.limite() != LimiteArchivo::Ninguno) {
            detalle << DescribirErrorArchivo(entorno_.contexto.textos, error);
        } else {
            if (error.linea() > 0)
                detalle << ReemplazarMarcas(Generico(QStringLiteral("LineaNoValida")), {QString::number(error.linea())});
            if (!error.detalle().isEmpty())
                detalle << error.detalle();
        }
        // The three marks are the path, Archivo() and the joined detail.
        Avisar(ReemplazarMarcas(Generico(QStringLiteral("ArchivoNoImportado")),
                                {file, Archivo(), detalle.join(QLatin1Char(' '))}));
        return;
    } catch (const ErrorBase& error) {
        Avisar(ReemplazarMarcas(Generico(QStringLiteral("ArchivoNoImportado")), {file, Archivo(), error.error().text()}));
        return;
    }
    // An empty result means the file was not there.
    if (!Kreg) {
        Avisar(Generico(QStringLiteral("ElArchivo")) + QLatin1Char(' ') + file + QLatin1Char(' ')
               + Generico(QStringLiteral("NoExiste")));
        return;
    }
    Avisar(Generico(QStringLiteral("ProcesoFinalizadoImportacion")) + QLatin1Char(' ') + QString::number(*Kreg)
           + QLatin1Char(' ') + Generico(PalabraRegistros(*Kreg)));
    // Reloads so the grid shows what was imported.
    CargarGrillaIdiomas();
}

void frmidiomas::AbrirCosecha()
{
    frmidioma::MostrarModal(entorno_, this);
}

void frmidiomas::Activar()
{
    // Clears the current cell and gives the grid the focus each time the window is activated.
    grilla->setCurrentIndex(QModelIndex());
    grilla->setFocus();
}

void frmidiomas::PintarFilaRoja(int fila)
{
    // Paints every non-fixed column of the row red.
    for (int columna = grilla->FixedCols(); columna < grilla->Cols(); ++columna)
        grilla->setCellBackColor(fila, columna, kRojo);
}

bool frmidiomas::ClicGrilla(QEvent* evento)
{
    const auto* raton = static_cast<QMouseEvent*>(evento);
    // Only right clicks are handled; false lets the grid process every click as usual.
    if (raton->button() != Qt::RightButton)
        return false;
    // A press paints the row under the pointer red, then stops when the grid holds only its title
    // row; otherwise the columns are fitted and saved, on press and again on release.
    if (evento->type() == QEvent::MouseButtonPress) {
        const int fila = grilla->rowAt(raton->position().toPoint().y());
        if (fila >= 0)
            PintarFilaRoja(fila + grilla->FixedRows());
        if (grilla->Rows() < 2)
            return false;
    }
    AjustarColumnasGrilla(*grilla);
    GuardarColumnas();
    return false;
}

bool frmidiomas::event(QEvent* evento)
{
    // Also runs when the window is activated by the operator.
    if (evento->type() == QEvent::WindowActivate)
        Activar();
    return QWidget::event(evento);
}

void frmidiomas::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (cargada_)
        return;
    // The texts are read when the window first shows: the text harvest builds
    // it without showing it.
    cargada_ = true;
    // True when saved widths were found; MostrarFilas then leaves them alone.
    columnasRestauradas_ = Ventana::De(this)->RestaurarColumnasGrilla(*grilla);
    // Hidden again, since restored widths may have given Id a width.
    OcultarId();
    // Loads the first file in the list.
    ElegirArchivo(0);
    // A child of the main window is activated by its frame.
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
        connect(marco, &QMdiSubWindow::aboutToActivate, this, &frmidiomas::Activar, Qt::QueuedConnection);
}

void frmidiomas::closeEvent(QCloseEvent* evento)
{
    // A save in progress finishes first.
    if (grabando_)
        evento->ignore();
    else
        evento->accept();
}

void frmidiomas::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    const int ancho = width();
    const int alto = height();
    if (ancho <= 0 || alto <= 0)
        return;
    // Keeps the footer at the bottom at its own height.
    Pie->setGeometry(0, alto - Pie->height(), ancho, Pie->height());
    // Packs the buttons from the right: starting at width − margin + gap and subtracting each
    // button's width plus one gap puts Cancelar's right edge at width − margin, with one gap
    // between neighbours.
    int izquierda = Pie->width() - TwipsAPixeles(kMargenBotones) + TwipsAPixeles(kEntreBotones);
    for (QPushButton* boton : {Cancelar, Aceptar, Exportar, Importar, Recargar, Formularios}) {
        izquierda -= boton->width() + TwipsAPixeles(kEntreBotones);
        boton->move(izquierda, boton->y());
    }
    // The grid gets the height left after one button's height and 480 twips.
    grilla->setGeometry(0, 0, ancho, qMax(0, alto - Aceptar->height() - TwipsAPixeles(kBajoGrilla)));
}

bool frmidiomas::eventFilter(QObject* objeto, QEvent* evento)
{
    // The disabled controls drop what reaches them while a save runs.
    if (grabando_)
        return QWidget::eventFilter(objeto, evento);
    const QEvent::Type tipo = evento->type();
    const bool clic = tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonRelease;
    // Delete on the grid removes the current row from the table.
    if (objeto == grilla && tipo == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
        BorrarFila();
        return true;
    }
    if (objeto == grilla->viewport() && clic)
        return ClicGrilla(evento);
    // A release after a width drag saves the widths once.
    if (objeto == grilla->horizontalHeader()->viewport() && tipo == QEvent::MouseButtonRelease && anchosCambiados_) {
        anchosCambiados_ = false;
        GuardarColumnas();
        return false;
    }
    if (objeto == Recargar && tipo == QEvent::MouseButtonRelease) {
        const Qt::MouseButton boton = static_cast<QMouseEvent*>(evento)->button();
        // A right or middle click on Recargar opens the text harvest instead of reloading.
        if (boton == Qt::RightButton || boton == Qt::MiddleButton) {
            AbrirCosecha();
            return true;
        }
    }
    // A right click on Exportar reloads the grid instead of exporting.
    if (objeto == Exportar && tipo == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
        CargarGrillaIdiomas();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace zeplar
