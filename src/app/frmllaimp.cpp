/*
 * Lets the operator pick an import table and a CSV file, load the file into a read-only grid for
 * review, and then either write it into that table or drop it. The window switches between two
 * button sets. In selection, Cargar and Salir show and the table and file frame is enabled; in
 * review, Ajustar Columnas, Grabar and Cancelar show and that frame is disabled. Reading and
 * writing go through importacion_, and the loaded file waits in revision_ between Cargar and
 * Grabar. Column widths, the last table and each table's last file are stored per station, and a
 * right click on Cargar imports every table in turn.
 */
#include "app/frmllaimp.h"

#include "app/Colocacion.h"
#include "common/ArchivoTexto.h"
#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/RecuerdosImportacion.h"
#include "ui/ColumnasGrilla.h"
#include "ui/ContextoVentanas.h"
#include "ui/Framej.h"
#include "ui/Grilla.h"
#include "ui/Traduccion.h"
#include "ui/Unidades.h"
#include "ui/UtilidadesFormulario.h"
#include "ui/Ventana.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include <utility>

namespace zeplar {

namespace {

// Design sizes, in twips.
constexpr int kAltoImportacion = 7830;
// Three bands stack vertically: 1080 at the top, 840 at the bottom, and the grid's frame takes the
// rest, 7830 − 1080 − 840 = 5910.
constexpr int kAnchoImportacion = 15915;
constexpr int kAltoArriba = 1080;
constexpr int kAltoAbajo = 840;
constexpr int kMargenGrilla = 120;
// Space kept between the rightmost button and the window's right edge.
constexpr int kMargenDerecho = 60;
constexpr int kAnchoBotonImportacion = 1575;
constexpr int kAltoBotonImportacion = 495;
// Wider than the others: its caption is the longest, in every language.
constexpr int kAnchoBotonColumnas = 1800;

// The default for ElegirArchivoCsv: an open-file dialog in the given folder, with the filter
// passed through FiltroDialogo; it returns empty when the dialog is cancelled.
QString ElegirConDialogo(QWidget* padre, const QString& carpeta, const QString& filtro)
{
    return QFileDialog::getOpenFileName(padre, QString(), carpeta, FiltroDialogo(filtro));
}

} // namespace

frmllaimp::frmllaimp(ContextoVentanas& contexto, Mensajero& mensajero, QWidget* padre)
    : QWidget(padre), ElegirArchivoCsv(ElegirConDialogo), contexto_(contexto),
      importacion_(contexto.base, contexto.sesion, contexto.textos, mensajero)
{
    setObjectName(QLatin1String(kVentanaImportacion));
    setWindowTitle(QStringLiteral("Importar Tablas"));
    CrearControles();
    resize(TwipsAPixeles(kAnchoImportacion), TwipsAPixeles(kAltoImportacion));
    Ventana::Adjuntar(this, contexto_);

    // Each table goes in at the position of its own number and carries that number as data, so a
    // combo index and a table number coincide; PonerTabla and the activated handler rely on that.
    for (TablaImportada tabla : TablasImportadas())
        CmbTbl->insertItem(int(tabla), importacion_.TextoTabla(tabla), int(tabla));
    // The text harvest builds the window only to read its texts: no settings.
    if (!contexto_.sesion.ModoCaptura)
        ConBase(contexto_.base,
                [this] { PonerTabla(LeerUltimaTabla(contexto_.base, contexto_.sesion.UsuarioActual)); });
    connect(CmbTbl, &QComboBox::activated, this, [this](int lugar) { ElegirTabla(TablaDeNumero(qint16(lugar))); });
    connect(CmdBuscarEn, &QPushButton::clicked, this, &frmllaimp::BuscarEn);
    connect(CmdOk, &QPushButton::clicked, this, &frmllaimp::Cargar);
    connect(CmdGuardar, &QPushButton::clicked, this, &frmllaimp::Guardar);
    connect(CmdCancelar, &QPushButton::clicked, this, &frmllaimp::Cancelar);
    connect(CmdColumnas, &QPushButton::clicked, this, &frmllaimp::AjustarColumnas);
    connect(CmdSalir, &QPushButton::clicked, this, [this] { Ventana::De(this)->Marco()->close(); });
    // A right click on the grid fits the columns to their contents without storing the widths,
    // unlike the Ajustar Columnas button.
    connect(grilla, &QWidget::customContextMenuRequested, this, [this] { AjustarColumnasGrilla(*grilla); });
}

void frmllaimp::CrearControles()
{
    Frame1 = Colocar(new Framej(this), "Frame1", 0, 0, kAnchoImportacion, kAltoArriba);
    auto* grupoTabla = Colocar(new QGroupBox(QStringLiteral("Tabla"), Frame1), "GroupBox2", 120, 60, 4455, 900);
    CmbTbl = Colocar(new QComboBox(grupoTabla), "CmbTbl", 120, 360, 4215, 330);
    auto* grupoArchivo = Colocar(new QGroupBox(QStringLiteral("Archivo"), Frame1), "GroupBox1", 4695, 60, 8400, 900);
    Origen = Colocar(new QLineEdit(grupoArchivo), "Origen", 120, 375, 7500, 300);
    Origen->setReadOnly(true);
    QFont letra(QStringLiteral("Tahoma"));
    letra.setPointSizeF(7.5);
    Origen->setFont(letra);
    QPalette blanco = Origen->palette();
    // Set for every colour group, so the box stays white while read-only and while Frame1 is
    // disabled during a review.
    for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        blanco.setColor(grupo, QPalette::Base, Qt::white);
    Origen->setPalette(blanco);
    CmdBuscarEn = Colocar(new QPushButton(QStringLiteral("..."), grupoArchivo), "CmdBuscarEn", 7680, 330, 600, 390);

    Frame2 = Colocar(new Framej(this), "Frame2", 0, kAltoArriba, kAnchoImportacion,
                     kAltoImportacion - kAltoArriba - kAltoAbajo);
    Frame2->setContextMenuPolicy(Qt::PreventContextMenu);
    // Inset 120 on each side: 15915 − 240 = 15675 wide and 5910 − 240 = 5670 high at design size.
    grilla = Colocar(new Grilla(Frame2), "Grilla", kMargenGrilla, kMargenGrilla, kAnchoImportacion - 2 * kMargenGrilla,
                   kAltoImportacion - kAltoArriba - kAltoAbajo - 2 * kMargenGrilla);
    grilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grilla->setContextMenuPolicy(Qt::CustomContextMenu);

    Frame3 = Colocar(new Framej(this), "Frame3", 0, kAltoImportacion - kAltoAbajo, kAnchoImportacion, kAltoAbajo);
    PB = Colocar(new QProgressBar(Frame3), "PB", 120, 120, 4500, 255);
    PB->hide();
    Registrospocesados = Colocar(new QLabel(QStringLiteral("Registros procesados"), Frame3), "Registrospocesados", 120,
                               420, 6000, 285);
    Registrospocesados->hide();
    const auto boton = [this](const char* nombre, const char* texto, int ancho = kAnchoBotonImportacion) {
        // Every button starts at x 0; resizeEvent moves them to the right edge.
        return Colocar(new QPushButton(QString::fromUtf8(texto), Frame3), nombre, 0, 180, ancho, kAltoBotonImportacion);
    };
    CmdColumnas = boton("CmdColumnas", "Ajustar Columnas", kAnchoBotonColumnas);
    CmdGuardar = boton("CmdGuardar", "Grabar");
    CmdCancelar = boton("CmdCancelar", "Cancelar");
    CmdOk = boton("CmdOk", "Cargar");
    CmdOk->setToolTip(QStringLiteral("Izq. Individual - Der. Todos"));
    // Right clicks on Cargar belong to eventFilter, which runs ImportarTodas, so no context menu
    // may take them.
    CmdOk->setContextMenuPolicy(Qt::PreventContextMenu);
    CmdOk->installEventFilter(this);
    CmdSalir = boton("CmdSalir", "Salir");
    // The window opens in selection mode.
    MostrarBotonesSeleccion();
}

QString frmllaimp::Texto(const QString& etiqueta, const QString& porDefecto) const
{
    return BuscarTraduccion(contexto_.textos, objectName(), etiqueta, porDefecto);
}

TablaImportada frmllaimp::TablaElegida() const
{
    return TablaDeNumero(qint16(CmbTbl->currentData().toInt()));
}

QString frmllaimp::ClaveGrilla() const
{
    // Widths are stored per window and per table caption, so a table whose caption changes starts
    // without stored widths.
    return objectName() + QLatin1Char(' ') + CmbTbl->currentText();
}

void frmllaimp::RestaurarColumnas()
{
    ConBase(contexto_.base, [this] { RestaurarColumnasGrilla(contexto_.geometria, *grilla, ClaveGrilla()); });
}

void frmllaimp::GuardarColumnas()
{
    ConBase(contexto_.base, [this] { GuardarColumnasGrilla(contexto_.geometria, *grilla, ClaveGrilla()); });
}

void frmllaimp::ElegirTabla(TablaImportada tabla)
{
    // PonerTabla reads and writes the database, so it runs inside ConBase.
    ConBase(contexto_.base, [&] { PonerTabla(tabla); });
}

void frmllaimp::PonerTabla(TablaImportada tabla)
{
    // The combo is set first because the file lookup and ClaveGrilla below read its current text.
    CmbTbl->setCurrentIndex(int(tabla));
    // Cleared first, so a failed lookup leaves the box empty rather than showing the previous
    // table's file.
    Origen->clear();
    const qint16 estacion = contexto_.sesion.UsuarioActual;
    Origen->setText(LeerArchivoRecordado(contexto_.base, estacion, CmbTbl->currentText()));
    RestaurarColumnasGrilla(contexto_.geometria, *grilla, ClaveGrilla());
    // Remembered so that the constructor opens on this table next time.
    GrabarUltimaTabla(contexto_.base, estacion, tabla);
}

void frmllaimp::BuscarEn()
{
    QString ruta;
    try {
        const QString carpeta = LeerCarpetaImportacion(contexto_.textos);
        const QString filtro = Texto(QStringLiteral("Filtro"), QStringLiteral("Archivo Productos (*.csv) |*.csv"));
        ruta = ElegirArchivoCsv(this, carpeta, filtro);
        // Only a chosen file moves the remembered folder.
        if (!ruta.isEmpty())
            GrabarCarpetaImportacion(contexto_.textos, ruta);
    } catch (const ErrorArchivo& error) {
        importacion_.AvisarErrorSistema(error.detalle());
    }
    // A cancelled dialog or a file error leaves ruta empty, which clears the box and beeps; only a
    // real path is remembered for this station and table caption.
    Origen->setText(ruta);
    if (ruta.isEmpty())
        QApplication::beep();
    else
        ConBase(contexto_.base, [&] {
            GrabarArchivoRecordado(contexto_.base, contexto_.sesion.UsuarioActual, CmbTbl->currentText(), ruta);
        });
}

void frmllaimp::Cargar()
{
    // A failed read yields no file: revision_ is emptied and the grid is left as it was.
    revision_ = importacion_.LeerArchivoCsv(Origen->text());
    if (revision_)
        MostrarArchivo(*revision_);
}

void frmllaimp::MostrarArchivo(const ArchivoImportado& archivo)
{
    MostrarBotonesGrabacion();
    // The top is at least 1, so an empty file does not give a 0-to-0 range, which Qt draws as a
    // busy bar: 0 lines give a range of 0 to 1.
    PB->setRange(0, qMax(1, int(archivo.lineas.size())));
    PB->setValue(0);
    PB->show();
    grilla->setUpdatesEnabled(false);
    // One header row names each column by its position, such as "COLUMNA 0" and "COLUMNA 1".
    grilla->setRows(1);
    grilla->setCols(archivo.columnas);
    const QString columna = Texto(QStringLiteral("Columna"), QStringLiteral("COLUMNA")) + QLatin1Char(' ');
    for (int i = 0; i < archivo.columnas; ++i)
        grilla->setTextMatrix(0, i, columna + QString::number(i));
    // Stored widths are applied after the column count is set, so they fall on the new columns.
    RestaurarColumnas();
    grilla->setRows(int(archivo.lineas.size()) + 1);
    int fila = 0;
    // Row 0 is the header, so line n goes to row n; each line must carry at least archivo.columnas
    // fields, as at() requires.
    for (const LineaImportada& linea : archivo.lineas) {
        ++fila;
        // The grid shares the file's texts; an empty field takes no cell.
        for (int i = 0; i < archivo.columnas; ++i)
            if (!linea.campos.at(i).isEmpty())
                grilla->setTextMatrix(fila, i, ConMarcasVisibles(linea.campos.at(i)));
        PB->setValue(fila);
    }
    grilla->setUpdatesEnabled(true);
    PB->hide();
    Registrospocesados->setText(Texto(QStringLiteral("Registrospocesados"), QStringLiteral("Registros procesados"))
                                + QLatin1Char(' ') + QString::number(grilla->Rows() - 1));
    Registrospocesados->show();
}

void frmllaimp::Guardar()
{
    // The grid is emptied first: while the rows are written the file is held once.
    const std::optional<ArchivoImportado> archivo = std::exchange(revision_, std::nullopt);
    VaciarRevision();
    // Without a loaded file, only the window is reset.
    if (archivo)
        importacion_.ImportarTabla(TablaElegida(), *archivo);
}

void frmllaimp::Cancelar()
{
    VaciarRevision();
}

void frmllaimp::VaciarRevision()
{
    revision_.reset();
    MostrarBotonesSeleccion();
    Registrospocesados->hide();
    // Keeps only the fixed header rows.
    grilla->setRows(grilla->FixedRows());
}

void frmllaimp::AjustarColumnas()
{
    // A header-only grid has no contents to measure, and storing its widths would replace the
    // saved ones.
    if (grilla->Rows() < 2)
        return;
    AjustarColumnasGrilla(*grilla);
    GuardarColumnas();
}

void frmllaimp::ImportarTodas()
{
    ImportacionCsv::Pasos pasos;
    // Called as each table's file is chosen: it shows the path and that table's stored widths,
    // under the same key that ClaveGrilla builds from the combo's caption.
    pasos.elegido = [this](TablaImportada tabla, const QString& ruta) {
        Origen->setText(ruta);
        ConBase(contexto_.base, [&] {
            RestaurarColumnasGrilla(contexto_.geometria, *grilla,
                                    objectName() + QLatin1Char(' ') + importacion_.TextoTabla(tabla));
        });
    };
    // Each file is shown as in a single load, and the review is emptied once that table is done.
    pasos.leido = [this](TablaImportada, const ArchivoImportado& archivo) { MostrarArchivo(archivo); };
    pasos.terminado = [this](TablaImportada) { VaciarRevision(); };
    if (!importacion_.ImportarTodas(pasos))
        return;
    // The file box shows the chosen table's file again, so that a load reads it.
    ElegirTabla(TablaElegida());
}

void frmllaimp::MostrarBotonesGrabacion()
{
    // Disabled so that the table and the file cannot change between Cargar and Grabar.
    Frame1->setEnabled(false);
    CmdColumnas->show();
    CmdGuardar->show();
    CmdCancelar->show();
    CmdOk->hide();
    CmdSalir->hide();
}

void frmllaimp::MostrarBotonesSeleccion()
{
    Frame1->setEnabled(true);
    CmdOk->show();
    CmdSalir->show();
    CmdColumnas->hide();
    CmdGuardar->hide();
    CmdCancelar->hide();
}

void frmllaimp::closeEvent(QCloseEvent* evento)
{
    // Stores the current table's widths, including any the operator dragged.
    GuardarColumnas();
    evento->accept();
}

void frmllaimp::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    const int ancho = width();
    const int alto = height();
    // A collapsed window leaves the layout untouched.
    if (ancho <= 0 || alto <= 0)
        return;
    Frame1->setGeometry(0, 0, ancho, Frame1->height());
    Frame3->setGeometry(0, alto - Frame3->height(), ancho, Frame3->height());
    Frame2->setGeometry(0, Frame1->height(), ancho, qMax(0, alto - Frame1->height() - Frame3->height()));
    const int margen = grilla->x();
    grilla->resize(qMax(0, Frame2->width() - 2 * margen), grilla->height());
    // Below the grid stays room for one button height plus the same margin as above it; a result
    // of zero or less keeps the old height.
    const int altoGrilla = Frame2->height() - CmdColumnas->height() - 2 * grilla->y();
    if (altoGrilla > 0)
        grilla->resize(grilla->width(), altoGrilla);
    const int derecha = Frame3->width() - TwipsAPixeles(kMargenDerecho);
    // Salir and Cancelar share the rightmost place, Cargar and Grabar the next, and Ajustar
    // Columnas sits left of Grabar; the two members of each pair never show together, so both sets
    // line up the same way.
    CmdSalir->move(derecha - CmdSalir->width(), CmdSalir->y());
    CmdCancelar->move(derecha - CmdCancelar->width(), CmdCancelar->y());
    CmdOk->move(CmdSalir->x() - CmdOk->width(), CmdOk->y());
    CmdGuardar->move(CmdCancelar->x() - CmdGuardar->width(), CmdGuardar->y());
    CmdColumnas->move(CmdGuardar->x() - CmdColumnas->width(), CmdColumnas->y());
}

bool frmllaimp::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != CmdOk)
        return QWidget::eventFilter(objeto, evento);
    // Other events on Cargar pass through, so a left click works as usual.
    if (evento->type() != QEvent::MouseButtonPress && evento->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* raton = static_cast<QMouseEvent*>(evento);
    if (raton->button() != Qt::RightButton)
        return false;
    // Both the press and the release of the right button are consumed; ImportarTodas runs only
    // when the release lands inside the button, so dragging off it cancels.
    if (evento->type() == QEvent::MouseButtonRelease && CmdOk->rect().contains(raton->position().toPoint()))
        ImportarTodas();
    return true;
}

} // namespace zeplar
