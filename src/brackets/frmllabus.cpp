/*
 * Runs a modal bracket search for a scoreboard, shared by the sparring and forms variants through
 * a DiferenciasBusqueda. The constructor builds the filter header, the grid and a progress bar,
 * sizes the dialog to the main window's child area and restores stored column widths. The first
 * showEvent fills the combos and restores the station's stored filters; on the next pass of the
 * event loop Activar sets the scoreboard's Cancelar to -1 and runs BuscarCategorias. The entries
 * of filas_ line up with the grid rows after its fixed title row, and FilaElegida relies on this
 * when a pick or a delete maps a grid row back to a FilaLlave. Closing stores the filters, but
 * only for a dialog that has loaded.
 */
#include "brackets/frmllabus.h"

#include "app/Colocacion.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/ColumnasGrilla.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/Grilla.h"
#include "ui/LlenadoListas.h"
#include "ui/MovimientoTeclas.h"
#include "ui/Traduccion.h"
#include "ui/Ventana.h"
#include "ui/VentanaPrincipal.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

namespace zeplar {

// Fields in DiferenciasBusqueda's order: the sparring search keeps its window title and resets on
// F10; the forms search takes the generic title, asks its first delete question with the critical
// icon and ignores F10.
const DiferenciasBusqueda kBusquedaLucha{"frmcomllabus", "C", false, Icono::Pregunta, true};
const DiferenciasBusqueda kBusquedaFormas{"frmforllabus", "F", true, Icono::Critico, false};

namespace {

// Twips. The header height also sets the grid's starting height and the minimum height (three
// header heights).
constexpr int kAltoCabecera = 1095;
constexpr int kAnchoCabecera = 13800;
// Size without a main window; with one, its inner size less this margin.
constexpr int kAnchoSinPrincipal = 14400;
constexpr int kAltoSinPrincipal = 8400;
constexpr int kMargenPrincipal = 1250;
// Llave, Grupo, Categoria, Competidores, Generada, Finalizada. Generada (4) is hidden; columns 4
// and 5 are centred in each bracket row.
constexpr int kColumnas = 6;
constexpr int kColGenerada = 4;
constexpr int kColFinalizada = 5;

} // namespace

frmllabus::frmllabus(const EntornoVentanas& entorno, const DiferenciasBusqueda& diferencias, Marcador* marcador,
                     QWidget* padre)
    : QDialog(padre), entorno_(entorno), diferencias_(diferencias), marcador_(marcador),
      busqueda_(entorno.contexto.base, QLatin1String(diferencias.tipo), entorno.contexto.sesion.parametros.CodigoTorneo)
{
    setObjectName(QLatin1String(diferencias.ventana));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    setPalette(blanco);
    setAutoFillBackground(true);
    Construir();
    QSize tamano(TwipsAPixeles(kAnchoSinPrincipal), TwipsAPixeles(kAltoSinPrincipal));
    // With a main window, the dialog takes that window's child area less kMargenPrincipal in both
    // width and height.
    if (VentanaPrincipal* principal = entorno_.contexto.principal; principal && principal->AreaHijas()) {
        const QSize interior = principal->AreaHijas()->size();
        tamano = {interior.width() - TwipsAPixeles(kMargenPrincipal), interior.height() - TwipsAPixeles(kMargenPrincipal)};
    }
    setMinimumSize(TwipsAPixeles(kAnchoCabecera), TwipsAPixeles(kAltoCabecera * 3));
    // expandedTo keeps the result at or above the minimum, so a very small child area still gets
    // the header's full width and three header heights.
    resize(tamano.expandedTo(minimumSize()));
    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Suelta;
    Ventana* ventana = Ventana::Adjuntar(this, entorno_.contexto, opciones);
    // After the window layer's: the window's keys come here first.
    installEventFilter(this);
    ConfigurarGrillaLlaves();
    // True when stored widths were applied; searches then leave the columns as they are instead of
    // fitting them.
    columnasRestauradas_ = ventana->RestaurarColumnasGrilla(*grilla);
}

void frmllabus::Buscar(const EntornoVentanas& entorno, const DiferenciasBusqueda& diferencias, Marcador& marcador)
{
    frmllabus dialogo(entorno, diferencias, &marcador, marcador.VentanaMarcador());
    dialogo.exec();
}

void frmllabus::Construir()
{
    Cabecera = Colocar(new QWidget(this), "Cabecera", 0, 0, kAnchoCabecera, kAltoCabecera);
    const auto etiqueta = [this](const char* nombre, const char* texto, int izquierda, int arriba, int ancho) {
        auto* control = Colocar(new QLabel(QString::fromUtf8(texto), Cabecera), nombre, izquierda, arriba, ancho, 330);
        control->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return control;
    };
    LblGrados = etiqueta("LblGrados", "Graduación:", 60, 150, 1320);
    Label1 = etiqueta("Label1", "Desde: ", 1380, 150, 840);
    CmbDgr = Colocar(new QComboBox(Cabecera), "CmbDgr", 2220, 150, 2880, 330);
    Label2 = etiqueta("Label2", "Hasta: ", 5160, 150, 840);
    CmbHgr = Colocar(new QComboBox(Cabecera), "CmbHgr", 6000, 150, 2880, 330);
    LblSexo = etiqueta("LblSexo", "Sexo: ", 8940, 150, 840);
    CmbSex = Colocar(new QComboBox(Cabecera), "CmbSex", 9780, 150, 2100, 330);
    LblEdades = etiqueta("LblEdades", "Edad:", 60, 630, 1320);
    Label3 = etiqueta("Label3", "Desde: ", 1380, 630, 840);
    Deda = Colocar(new CuadroTexto(Cabecera), "Deda", 2220, 630, 600, 330);
    Label4 = etiqueta("Label4", "Hasta: ", 5160, 630, 840);
    Heda = Colocar(new CuadroTexto(Cabecera), "Heda", 6000, 630, 600, 330);
    for (CuadroTexto* edad : {Deda, Heda}) {
        edad->setNumerico(true);
        edad->setMaxLength(2);
        edad->setAlignment(Qt::AlignRight);
        edad->installEventFilter(this);
    }
    Deda->setText(QStringLiteral("0"));
    Heda->setText(QStringLiteral("99"));
    CmbHgr->installEventFilter(this);
    ChkDes = Colocar(new QCheckBox(QStringLiteral("Ocultar llaves vacías"), Cabecera), "ChkDes", 8940, 630,
                     2940, 330);
    BackstageButton1 = Colocar(new QPushButton(QStringLiteral("&Buscar"), Cabecera), "BackstageButton1", 12000, 270,
                               1680, 570);
    connect(BackstageButton1, &QPushButton::clicked, this, &frmllabus::BuscarCategorias);

    // Placed under the header; resizeEvent later stretches it over the rest of the dialog.
    grilla = Colocar(new Grilla(this), "Grilla", 0, kAltoCabecera, kAnchoCabecera, kAltoCabecera * 2);
    grilla->setToolTip(BuscarTraduccion(entorno_.contexto.textos, objectName(), QStringLiteral("Grilla_tt"),
                                        QStringLiteral("PARA SELECCIONAR DIGITE DOBLE CLICK - PARA SALIR PRESIONE [ESC]")));
    grilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    grilla->setSelectionMode(QAbstractItemView::SingleSelection);
    // Its right button fits the columns: no popup menu there.
    grilla->setContextMenuPolicy(Qt::PreventContextMenu);
    // Keys reach the grid itself and mouse presses reach its viewport, so both carry the filter.
    grilla->installEventFilter(this);
    grilla->viewport()->installEventFilter(this);
    connect(grilla, &Grilla::cellDoubleClicked, this, &frmllabus::ElegirLlave);

    // Not placed with Colocar: resizeEvent lays it across the middle of the dialog.
    PB = new QProgressBar(this);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setTextVisible(true);
    PB->hide();
}

void frmllabus::ConfigurarGrillaLlaves()
{
    const FuenteTextos& textos = entorno_.contexto.textos;
    grilla->setCols(kColumnas);
    grilla->setRows(1);
    int columna = 0;
    // Headers come from the generic text section, one per column, in order.
    for (const char* clave : {"Llave", "Grupo", "Categoria", "Competidores", "Generada", "Finalizada"})
        grilla->setTextMatrix(0, columna++, textos.TraerTexto(kSeccionGenerica, QLatin1String(clave)));
    grilla->setColumnHidden(kColGenerada, true);
}

void frmllabus::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Only the first show loads; showing the dialog again keeps its filters and list.
    if (cargada_)
        return;
    cargada_ = true;
    Cargar();
    // The search runs once the dialog shows, so that its bar is seen.
    QTimer::singleShot(0, this, &frmllabus::Activar);
}

void frmllabus::Cargar()
{
    if (diferencias_.tituloGenerico)
        setWindowTitle(entorno_.contexto.textos.TraerTexto(kSeccionGenerica, QStringLiteral("CategoriasdeFormas")));
    // The combos are filled first, because the stored indices are checked against their sizes.
    LlenarListas();
    RestaurarAjustes();
}

void frmllabus::LlenarListas()
{
    const ContextoVentanas& contexto = entorno_.contexto;
    LlenadorListas llenador(contexto.base, entorno_.mensajero, contexto.textos, contexto.sesion.TituloMensajes);
    ConBase(contexto.base, [&] {
        llenador.LlenarComboObjeto(CmbDgr, QStringLiteral("select * from maegra order by gracod"), {}, "granom", false,
                                   nullptr, "gracod");
        llenador.LlenarComboObjeto(CmbHgr, QStringLiteral("select * from maegra order by gracod"), {}, "granom", false,
                                   nullptr, "gracod");
        llenador.LlenarComboObjeto(CmbSex, QStringLiteral("select * from maesex order by sexcod"), {}, "sexnom", true,
                                   nullptr, "sexcod");
    });
    CmbDgr->setCurrentIndex(0);
    // Default: the widest grade range, first to last. Stored settings may replace it.
    CmbHgr->setCurrentIndex(CmbHgr->count() - 1);
}

void frmllabus::RestaurarAjustes()
{
    const ContextoVentanas& contexto = entorno_.contexto;
    AjustesBusqueda ajustes;
    // Kept as the "to" grade if the settings cannot be read: the last entry of the list.
    ajustes.gradoHasta = CmbHgr->count() - 1;
    ConBase(contexto.base, [&] {
        ajustes = LeerAjustesBusqueda(contexto.base, contexto.sesion.UsuarioActual, objectName(), CmbHgr->count() - 1);
    });
    // A stored entry beyond the list (the list changed meanwhile) keeps the list's own.
    const auto poner = [](QComboBox* lista, qint32 indice) {
        if (indice >= 0 && indice < lista->count())
            lista->setCurrentIndex(indice);
    };
    poner(CmbDgr, ajustes.gradoDesde);
    poner(CmbHgr, ajustes.gradoHasta);
    poner(CmbSex, ajustes.sexo);
    Deda->setText(ajustes.edadDesde);
    Heda->setText(ajustes.edadHasta);
    // Only a stored 1 checks the box; any other value leaves it clear.
    ChkDes->setChecked(ajustes.sinVacias == 1);
}

AjustesBusqueda frmllabus::Ajustes() const
{
    // Indices and raw texts, for storage. Filtro sends codes instead.
    return {CmbDgr->currentIndex(), CmbHgr->currentIndex(), Deda->text(), Heda->text(), CmbSex->currentIndex(),
            ChkDes->isChecked() ? 1 : 0};
}

FiltroCategorias frmllabus::Filtro() const
{
    // The combos' item data hold the codes. A sex code of 0 or less (an item with no data reads as
    // 0) means any sex and is sent as an empty name; otherwise the shown name is the filter.
    return {CmbDgr->currentData().toInt(), CmbHgr->currentData().toInt(), Deda->text(), Heda->text(),
            CmbSex->currentData().toInt() > 0 ? CmbSex->currentText() : QString(), ChkDes->isChecked()};
}

void frmllabus::Activar()
{
    // -1 means nothing has been picked yet; only ElegirLlave sets 0.
    if (Marcador* marcador = marcador_.get())
        marcador->PonerCancelar(-1);
    BuscarCategorias();
}

void frmllabus::BuscarCategorias()
{
    // The search yields to the window's events: a second one meanwhile is not started.
    if (buscando_)
        return;
    buscando_ = true;
    // Only the title row is kept, and filas_ is cleared with it, so FilaElegida sees no stale rows
    // while the search runs.
    grilla->setRows(1);
    filas_.clear();
    grilla->hide();
    // A 0..0 range shows a busy bar until the first progress call gives the real total.
    PB->setRange(0, 0);
    PB->setValue(0);
    PB->setFormat(entorno_.contexto.textos.TraerTexto(kSeccionGenerica, QStringLiteral("Procesando")));
    PB->show();
    QList<FilaLlave> filas;
    const bool leidas = ConBase(entorno_.contexto.base, [&] {
        filas = busqueda_.Buscar(Filtro(), [this](qsizetype hechas, qsizetype total) {
            PB->setRange(0, int(total));
            PB->setValue(int(hechas));
            // Lets the bar repaint and the window respond; buscando_ stops a second search started
            // from here.
            QCoreApplication::processEvents();
        });
    });
    PB->hide();
    PB->setFormat(QString());
    grilla->show();
    buscando_ = false;
    // If the database fails or nothing matches, the grid keeps only its title row.
    if (!leidas || filas.isEmpty())
        return;
    filas_ = filas;
    for (const FilaLlave& fila : std::as_const(filas_)) {
        grilla->AgregarFila(fila.Textos());
        for (int columna : {kColGenerada, kColFinalizada})
            grilla->setCellAlignment(grilla->Rows() - 1, columna, Qt::AlignCenter);
    }
    // The TOTAL row has no entry in filas_, so FilaElegida rejects it.
    grilla->AgregarFila(FilaTotal(filas_));
    // Row 1 is the first bracket; row 0 is the title.
    grilla->setRow(1);
    if (!columnasRestauradas_)
        AjustarColumnasGrilla(*grilla);
}

int frmllabus::FilaElegida() const
{
    const int fila = grilla->Row();
    // With one fixed row and 3 brackets, rows 1–3 are accepted; row 0 (title) and row 4 (TOTAL)
    // beep.
    if (fila >= grilla->FixedRows() && fila - grilla->FixedRows() < filas_.size())
        return fila;
    QApplication::beep();
    return -1;
}

void frmllabus::ElegirLlave()
{
    const int fila = FilaElegida();
    if (fila < 0)
        return;
    const FilaLlave& elegida = filas_.at(fila - grilla->FixedRows());
    const QString llave = QString::number(elegida.llave);
    const ContextoVentanas& contexto = entorno_.contexto;
    // The station's keys first: a scoreboard told of a pick reads them.
    if (!ConBase(contexto.base, [&] {
            busqueda_.GuardarEleccion(contexto.sesion.UsuarioActual, llave, QString::number(elegida.grupo));
        }))
        return;
    if (Marcador* marcador = marcador_.get()) {
        marcador->PonerTemp(llave);
        marcador->PonerCancelar(0);
    }
    close();
}

void frmllabus::EliminarLlave()
{
    const int fila = FilaElegida();
    if (fila < 0)
        return;
    // Held by value, so it stays valid while the questions and deletes run and the list is
    // rebuilt.
    const FilaLlave elegida = filas_.at(fila - grilla->FixedRows());
    const ContextoVentanas& contexto = entorno_.contexto;
    const auto preguntar = [&](const char* clave, Icono icono) {
        return entorno_.mensajero.Mostrar(contexto.textos.TraerTexto(kSeccionGenerica, QLatin1String(clave)),
                                          contexto.sesion.TituloMensajes, Botones::SiNo, icono, Respuesta::No)
               == Respuesta::Si;
    };
    if (!preguntar("Mensaje1", diferencias_.iconoBorrarLlave))
        return;
    if (!ConBase(contexto.base, [&] { busqueda_.BorrarLlave(elegida.llave, elegida.grupo); }))
        return;
    // A No to the second question still refreshes the list; only a failed category delete returns
    // without refreshing it.
    if (preguntar("Mensaje2", Icono::Pregunta)
        && !ConBase(contexto.base, [&] { busqueda_.BorrarCategoria(elegida.llave); }))
        return;
    BuscarCategorias();
}

void frmllabus::Alinear()
{
    // With only the title row there is nothing to fit or store.
    if (grilla->Rows() <= 1)
        return;
    AjustarColumnasGrilla(*grilla);
    // The fitted widths are stored under the window's key, so the next opening restores them and
    // skips fitting.
    ConBase(entorno_.contexto.base,
            [this] { GuardarColumnasGrilla(entorno_.contexto.geometria, *grilla, Ventana::De(this)->Clave()); });
}

void frmllabus::RevisarRango(QWidget* campo)
{
    // The grade check compares the combos' codes; the age check compares numbers, with unreadable
    // text read as 0. For example, "Desde" 30 and "Hasta" 12 beeps.
    const bool alReves = campo == CmbHgr ? CmbHgr->currentData().toInt() < CmbDgr->currentData().toInt()
                                         : ConvertirOCero(ConvertirALargo, Heda->text()) < ConvertirOCero(ConvertirALargo, Deda->text());
    if (!alReves)
        return;
    QApplication::beep();
    // Deferred: setting focus inside the FocusOut handling would fight the focus move that is
    // still under way.
    QTimer::singleShot(0, campo, [campo] { campo->setFocus(Qt::OtherFocusReason); });
}

bool frmllabus::TeclaVentana(int tecla)
{
    if (tecla == Qt::Key_F10) {
        // The combat search resets in place and stays modal: reopening it would lose the scoreboard's wait.
        if (diferencias_.reiniciaConF10)
            Ventana::De(this)->ReiniciarFormulario();
        return true;
    }
    // Any other key goes to the window mover, which reports whether it used it.
    return MoverConTeclas(Ventana::De(this)->Marco(), tecla, entorno_.contexto.principal);
}

bool frmllabus::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    if (tipo == QEvent::FocusOut && (objeto == CmbHgr || objeto == Heda)) {
        // Only a move to another control of the dialog leaves the field.
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason || razon == Qt::MouseFocusReason)
            RevisarRango(static_cast<QWidget*>(objeto));
    }
    // Return or Enter picks, Delete deletes, and Esc closes with Cancelar left at -1; these keys
    // are consumed.
    if (objeto == grilla && tipo == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(evento)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: ElegirLlave(); return true;
        case Qt::Key_Delete: EliminarLlave(); return true;
        case Qt::Key_Escape:
            if (Marcador* marcador = marcador_.get())
                marcador->PonerCancelar(-1);
            close();
            return true;
        default:
            // The window moves and the grid's cursor moves too.
            MoverConTeclas(Ventana::De(this)->Marco(), static_cast<QKeyEvent*>(evento)->key(),
                           entorno_.contexto.principal);
            // break rather than return, so the grid still gets the key and moves its own cursor.
            break;
        }
    }
    if (objeto == grilla->viewport() && tipo == QEvent::MouseButtonPress) {
        const Qt::MouseButton boton = static_cast<QMouseEvent*>(evento)->button();
        if (boton == Qt::RightButton) {
            Alinear();
            return true;
        }
        if (boton == Qt::MiddleButton) {
            Ventana::De(this)->MostrarMenuEmergente();
            return true;
        }
    }
    // Only keys sent to the dialog itself; when TeclaVentana returns false, normal handling goes
    // on.
    if (objeto == this && tipo == QEvent::KeyPress && TeclaVentana(static_cast<QKeyEvent*>(evento)->key()))
        return true;
    return QDialog::eventFilter(objeto, evento);
}

void frmllabus::closeEvent(QCloseEvent* evento)
{
    const ContextoVentanas& contexto = entorno_.contexto;
    // A dialog closed before its first show has no filters loaded, so it stores nothing rather
    // than overwrite the saved ones.
    if (cargada_)
        ConBase(contexto.base,
                [&] { GrabarAjustesBusqueda(contexto.base, contexto.sesion.UsuarioActual, objectName(), Ajustes()); });
    QDialog::closeEvent(evento);
}

void frmllabus::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    // Nothing to lay out while the dialog has no area.
    if (width() <= 0 || height() <= 0)
        return;
    const int alto = TwipsAPixeles(kAltoCabecera);
    Cabecera->setGeometry(0, 0, width(), alto);
    // The grid takes all the height below the header, never less than zero.
    grilla->setGeometry(0, alto, width(), qMax(0, height() - alto));
    PB->setGeometry(0, height() / 2, width(), PB->sizeHint().height());
}

} // namespace zeplar
