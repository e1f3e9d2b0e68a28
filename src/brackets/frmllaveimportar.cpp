/*
 * Runs a modal dialog that imports a bracket's competitor names from an Excel workbook. The dialog
 * has two modes, held only in which controls are enabled: selection, where the operator picks a
 * file and reads it, and review, where the names read are listed for saving or dropping. Leer
 * opens the workbook and takes the first column of "Hoja1". Listar fills the grid and switches to
 * review. Guardar passes the grid's names to the competitor entry object, which may call
 * Preguntar. Reading faults come back as ErrorLibro and are turned into a translated cause inside
 * the dialog's message.
 */
#include "brackets/frmllaveimportar.h"

#include "app/Colocacion.h"
#include "brackets/LibroExcel.h"
#include "common/ArchivoTexto.h"
#include "common/BaseDatos.h"
#include "common/Carpetas.h"
#include "common/Conversiones.h"
#include "common/ErrorBase.h"
#include "common/Mensajero.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/RecuerdosImportacion.h"
#include "ui/ColumnasGrilla.h"
#include "ui/ContextoVentanas.h"
#include "ui/Grilla.h"
#include "ui/Traduccion.h"
#include "ui/UtilidadesFormulario.h"
#include "ui/Ventana.h"

#include <QtCore/QLocale>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

namespace zeplar {

namespace {

constexpr int kAnchoBotonImportar = 1455;
constexpr int kAltoBotonImportar = 495;
constexpr int kMargen = 120;
// Top edge of the bottom button row in twips: 7380 - 495 - 120 = 6765. The grid and the progress
// bar are placed from this value.
constexpr int kArribaBotonesImportar = frmllaveimportar::AltoDiseno - kAltoBotonImportar - kMargen;

// The key of Importacion.ini that keeps the workbooks' folder.
const QString kClaveCarpeta = QStringLiteral("Productos");
// Leer reads its names from the sheet with this name. The row-count check in Leer looks at the
// active sheet instead, which may be a different one.
const QString kHoja = QStringLiteral("Hoja1");

QString ElegirConDialogo(QWidget* padre, const QString& carpeta, const QString& filtro)
{
    // FiltroDialogo converts the "description |patterns|" form into the filter syntax that
    // QFileDialog expects.
    return QFileDialog::getOpenFileName(padre, QString(), carpeta, FiltroDialogo(filtro));
}

// The message of each reading fault, in section "Generic".
QString EtiquetaFallo(FalloLibro fallo)
{
    // Every enumerator has a case here. TextoCompartido breaks out to the shared return below, so
    // any value that no case matches also gets that message.
    switch (fallo) {
    case FalloLibro::NoSeAbre: return QStringLiteral("LibroNoSeAbre");
    case FalloLibro::NoEsLibro: return QStringLiteral("LibroNoEsExcel");
    case FalloLibro::Danado: return QStringLiteral("LibroDanado");
    case FalloLibro::Incompleto: return QStringLiteral("LibroIncompleto");
    case FalloLibro::SinHoja: return QStringLiteral("LibroSinHoja");
    case FalloLibro::ArchivoGrande: return QStringLiteral("LibroMuyGrande");
    case FalloLibro::ParteGrande: return QStringLiteral("LibroParteGrande");
    case FalloLibro::FueraDeHoja: return QStringLiteral("LibroFueraDeHoja");
    case FalloLibro::CeldaGrande: return QStringLiteral("LibroCeldaGrande");
    case FalloLibro::MuchasCeldas: return QStringLiteral("LibroMuchasCeldas");
    case FalloLibro::TextoCompartido: break;
    }
    return QStringLiteral("LibroTextoCompartido");
}

// What the cause's marks stand for: the reader's detail (for a limit, the
// place that passed it) and the limit.
QStringList ValoresFallo(const ErrorLibro& error)
{
    // For a cell outside the sheet, the second mark is the last cell the reader accepts, not a
    // numeric limit.
    if (error.fallo() == FalloLibro::FueraDeHoja)
        return {error.detalle(), LibroExcel::UltimaCelda()};
    // For these two faults the detail holds a count. It is parsed and formatted with the locale,
    // so it reads like the limit beside it, for example "12.000" against "10.000" in a Spanish
    // locale.
    if (error.fallo() == FalloLibro::MuchasCeldas || error.fallo() == FalloLibro::Incompleto)
        return {QLocale().toString(error.detalle().toLongLong()), QLocale().toString(error.limite())};
    return {error.detalle(), QLocale().toString(error.limite())};
}

} // namespace

// ElegirPlanilla starts as the real file dialog and Preguntar as an on-screen prompt. Tests may
// replace either one before they call the button slots.
frmllaveimportar::frmllaveimportar(const EntornoVentanas& entorno, LlamadorIngreso& llamador, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), ElegirPlanilla(ElegirConDialogo),
      Preguntar(PreguntaEnPantalla(this)), entorno_(entorno),
      ingreso_(entorno.contexto.base, entorno.contexto.textos, entorno.contexto.sesion.TituloMensajes, llamador)
{
    setObjectName(QStringLiteral("frmllaveimportar"));
    setWindowTitle(QStringLiteral("Importar competidores"));
    // The controls must exist before setFixedSize and before the window layer attaches, because
    // Adjuntar works on the built form.
    Construir();
    setFixedSize(TwipsAPixeles(AnchoDiseno), TwipsAPixeles(AltoDiseno));
    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Suelta;
    // Asks the window layer not to handle this dialog's geometry, since its size is fixed above.
    opciones.sinGeometria = true;
    Ventana::Adjuntar(this, entorno_.contexto, opciones);
}

void frmllaveimportar::MostrarModal(const EntornoVentanas& entorno, LlamadorIngreso& llamador, QWidget* padre)
{
    // The dialog lives on the stack. exec blocks until it closes, and the dialog is destroyed when
    // this call returns.
    frmllaveimportar dialogo(entorno, llamador, padre);
    dialogo.exec();
}

void frmllaveimportar::Construir()
{
    // All Colocar positions and sizes in this method are design units (twips), the same units as
    // AnchoDiseno and AltoDiseno.
    LblOrigen = Colocar(new QLabel(QStringLiteral("Planilla de excel:"), this), "LblOrigen", kMargen, 150, 1620, 285);
    Origen = Colocar(new QLineEdit(this), "Origen", 1800, 120, 6480, 345);
    Origen->setReadOnly(true);
    CmdBuscarEn = Colocar(new QPushButton(QStringLiteral("..."), this), "CmdBuscarEn", 8340, 105, 600, 375);
    CmdOdbc = Colocar(new QComboBox(this), "CmdOdbc", 9060, 120, AnchoDiseno - 9060 - kMargen, 345);
    // The item data is what Leer tests: 0 passes true to NombresDeColumna and 1 passes false.
    CmdOdbc->addItem(QStringLiteral("Excel 4.0"), 0);
    CmdOdbc->addItem(QStringLiteral("Excel 12.0"), 1);
    CmdOdbc->setCurrentIndex(0);

    // Grid height: 6765 - 600 - 120 = 6045 twips, ending one margin above the buttons.
    grilla = Colocar(new Grilla(this), "Grilla", kMargen, 600, AnchoDiseno - 2 * kMargen,
                     kArribaBotonesImportar - 600 - kMargen);
    grilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    grilla->setCols(2);
    grilla->setTextMatrix(0, 0, QStringLiteral("#"));

    PB = Colocar(new QProgressBar(this), "PB", kMargen, kArribaBotonesImportar + 120, 3600, 255);
    PB->hide();
    const auto boton = [this](const char* nombre, const char* texto, int izquierda, int ancho = kAnchoBotonImportar) {
        auto* b = Colocar(new QPushButton(QString::fromUtf8(texto), this), nombre, izquierda, kArribaBotonesImportar,
                          ancho, kAltoBotonImportar);
        b->setAutoDefault(false);
        return b;
    };
    // The buttons are laid out from the right edge, with a 60-twip gap between neighbours. Salir
    // starts at 11800 - 120 - 1455 = 10225, Cancelar at 8710, Grabar at 7195 and Leer at 5680.
    // Ajustar Columnas starts at 3820 and ends at 5620, 60 twips left of Leer.
    CmdSalir = boton("CmdSalir", "Salir", AnchoDiseno - kMargen - kAnchoBotonImportar);
    CmdCancelar = boton("CmdCancelar", "Cancelar", AnchoDiseno - kMargen - 2 * kAnchoBotonImportar - 60);
    CmdGuardar = boton("CmdGuardar", "Grabar", AnchoDiseno - kMargen - 3 * kAnchoBotonImportar - 120);
    CmdOk = boton("CmdOk", "Leer", AnchoDiseno - kMargen - 4 * kAnchoBotonImportar - 180);
    // Wider than the others: its caption is the longest.
    constexpr int kAnchoColumnas = 1800;
    CmdColumnas = boton("CmdColumnas", "Ajustar Columnas",
                        AnchoDiseno - kMargen - 4 * kAnchoBotonImportar - 240 - kAnchoColumnas, kAnchoColumnas);
    for (QPushButton* mano : {CmdBuscarEn, CmdOk, CmdColumnas})
        mano->setCursor(Qt::PointingHandCursor);

    connect(CmdBuscarEn, &QPushButton::clicked, this, &frmllaveimportar::BuscarEn);
    connect(CmdOk, &QPushButton::clicked, this, &frmllaveimportar::Leer);
    connect(CmdGuardar, &QPushButton::clicked, this, &frmllaveimportar::Guardar);
    connect(CmdCancelar, &QPushButton::clicked, this, &frmllaveimportar::CancelarRevision);
    connect(CmdColumnas, &QPushButton::clicked, this, &frmllaveimportar::AjustarColumnas);
    connect(CmdSalir, &QPushButton::clicked, this, &QWidget::close);
    // Only re-enables Leer, and only outside review. It never disables Leer, so clearing the path
    // leaves the button enabled; Leer itself then refuses the empty path.
    connect(Origen, &QLineEdit::textChanged, this, [this](const QString& texto) {
        if (!texto.trimmed().isEmpty() && !EnRevision())
            CmdOk->setEnabled(true);
    });
    // The dialog opens in selection mode.
    HabilitarSeleccion();
}

QString frmllaveimportar::Texto(const QString& etiqueta, const QString& porDefecto) const
{
    return BuscarTraduccion(entorno_.contexto.textos, objectName(), etiqueta, porDefecto);
}

// Runs its setup only on the first show. The "Competidor" heading and the saved column widths are
// applied once the window layer has attached.
void frmllaveimportar::showEvent(QShowEvent* evento)
{
    // The window layer has translated and placed the window by now.
    if (!cargada_) {
        cargada_ = true;
        grilla->setTextMatrix(0, 1, entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"),
                                                                         QStringLiteral("Competidor")));
        // Remembered so that Listar keeps saved widths instead of auto-fitting over them.
        columnasRestauradas_ = Ventana::De(this)->RestaurarColumnasGrilla(*grilla);
    }
    QDialog::showEvent(evento);
}

bool frmllaveimportar::EnRevision() const
{
    // Review mode has no separate flag; it is read from the Grabar button, which only
    // HabilitarRevision enables.
    return CmdGuardar->isEnabled();
}

void frmllaveimportar::HabilitarSeleccion()
{
    CmdBuscarEn->setEnabled(true);
    CmdOk->setEnabled(true);
    CmdOdbc->setEnabled(true);
    grilla->setEnabled(false);
    CmdGuardar->setEnabled(false);
    CmdCancelar->setEnabled(false);
    CmdColumnas->setEnabled(false);
}

void frmllaveimportar::HabilitarRevision()
{
    CmdBuscarEn->setEnabled(false);
    CmdOk->setEnabled(false);
    CmdOdbc->setEnabled(false);
    grilla->setEnabled(true);
    CmdGuardar->setEnabled(true);
    CmdCancelar->setEnabled(true);
    CmdColumnas->setEnabled(true);
}

void frmllaveimportar::Avisar(const QString& etiqueta, const QStringList& valores)
{
    entorno_.mensajero.Mostrar(
        ReemplazarMarcas(entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), etiqueta), valores),
        entorno_.contexto.sesion.TituloMensajes, Botones::Aceptar, Icono::Critico);
}

void frmllaveimportar::BuscarEn()
{
    // Stays empty if the dialog is cancelled or the folder lookup throws. The path box is then
    // cleared and a beep sounds.
    QString ruta;
    try {
        const QString filtro =
            Texto(QStringLiteral("Filtro"), QStringLiteral("Archivo Productos |*.xls *.xlsx|"));
        ruta = ElegirPlanilla(this, LeerCarpetaArchivos(kClaveCarpeta), filtro);
        // The folder is remembered only when a file was actually chosen.
        if (!ruta.isEmpty())
            GrabarCarpetaArchivos(kClaveCarpeta, ruta);
    } catch (const ErrorArchivo& error) {
        entorno_.mensajero.Mostrar(entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"),
                                                                       QStringLiteral("ErrorSistema"))
                                       + QLatin1Char(' ') + error.detalle(),
                                   entorno_.contexto.sesion.TituloMensajes, Botones::Aceptar, Icono::Critico);
    }
    Origen->setText(ruta);
    if (ruta.isEmpty())
        QApplication::beep();
}

// Checks run in order: empty path, missing file, unreadable workbook, too few used rows. Each
// failure shows its message and leaves the grid and mode as they were.
void frmllaveimportar::Leer()
{
    const QString ruta = Origen->text();
    if (ruta.trimmed().isEmpty()) {
        Avisar(QStringLiteral("frmllaveimportarm01"));
        return;
    }
    if (!ExisteArchivo(ruta)) {
        Avisar(QStringLiteral("frmllaveimportarm02"), {ruta});
        return;
    }
    QStringList celdas;
    try {
        LibroExcel libro(ruta);
        // With kFilasMinimas = 7, an active sheet that uses 6 rows is refused before any column is
        // read.
        if (libro.FilasUsadasHojaActiva() < kFilasMinimas) {
            Avisar(QStringLiteral("frmllaveimportarm03"), {ruta});
            return;
        }
        celdas = libro.PrimeraColumna(kHoja);
    } catch (const ErrorLibro& error) {
        const QString causa = ReemplazarMarcas(
            entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), EtiquetaFallo(error.fallo())),
            ValoresFallo(error));
        Avisar(QStringLiteral("frmllaveimportarm05"), {ruta, causa});
        return;
    }
    // The combo selects how the first cell is treated; see the item data set in Construir.
    Listar(NombresDeColumna(celdas, CmdOdbc->currentData().toInt() == 0));
}

void frmllaveimportar::Listar(const QStringList& nombres)
{
    // Keeps only the heading row, so a second read replaces the list instead of adding to it.
    grilla->setRows(1);
    // A range of 0..0 would put QProgressBar into its busy display, so an empty list uses 0..1.
    PB->setRange(0, int(qMax<qsizetype>(1, nombres.size())));
    PB->setValue(0);
    PB->show();
    // Grid repaints are suspended while the rows are added, then turned back on.
    grilla->setUpdatesEnabled(false);
    for (qsizetype i = 0; i < nombres.size(); ++i) {
        // Column 0 numbers the names from 1.
        grilla->AgregarFila({QString::number(i + 1), nombres.at(i)});
        PB->setValue(int(i + 1));
    }
    grilla->setUpdatesEnabled(true);
    // An empty result leaves the dialog in selection mode with an empty grid.
    if (!nombres.isEmpty()) {
        HabilitarRevision();
        if (!columnasRestauradas_)
            AjustarColumnasGrilla(*grilla);
    }
    PB->hide();
}

void frmllaveimportar::Guardar()
{
    QStringList nombres;
    // Row 0 is the heading, so names start at row 1 of column 1.
    for (int fila = 1; fila < grilla->Rows(); ++fila)
        nombres.append(grilla->TextMatrix(fila, 1));
    // On a false result the dialog stays open in review, and the list is kept for another try.
    if (!ingreso_.GrabarImportacion(nombres, Preguntar))
        return;
    CancelarRevision();
    close();
}

void frmllaveimportar::CancelarRevision()
{
    HabilitarSeleccion();
    grilla->setRows(1);
}

void frmllaveimportar::AjustarColumnas()
{
    // Needs at least one data row under the heading before widths are fitted and saved.
    if (grilla->Rows() < 2)
        return;
    AjustarColumnasGrilla(*grilla);
    // The fitted widths are saved under this dialog's object name, which showEvent uses to restore
    // them next time.
    ConBase(entorno_.contexto.base,
            [this] { GuardarColumnasGrilla(entorno_.contexto.geometria, *grilla, objectName()); });
}

} // namespace zeplar
