/*
 * Runs the user list window: a filter panel (number range, users without data, sort order) above a
 * grid that ListarUsuarios fills one row at a time from ListaUsuarios, with a progress bar. The
 * Preview button starts a listing and, while one runs, asks it to stop. The processEvents call
 * between rows is what lets that click, or a close, reach the window. A listing with rows locks
 * the filter panel and enables export, print, column fitting and a new query, and NuevaConsulta
 * undoes that. Printing reads the users again with the same filter instead of copying the grid.
 */
#include "app/frmusulst.h"

#include "app/Colocacion.h"
#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/ColumnasGrilla.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/Grilla.h"
#include "ui/ProgresoLista.h"
#include "ui/ReporteVista.h"
#include "ui/Unidades.h"
#include "ui/UtilidadesFormulario.h"
#include "ui/Ventana.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>

namespace zeplar {

namespace {

// Sizes are in twips and become pixels through TwipsAPixeles. The grid takes the height left under
// the toolbar and the filter panel: 5000 - 660 - 1140 = 3200.
constexpr int kAnchoListaUsuarios = 8800;
constexpr int kAltoListaUsuarios = 5000;
constexpr int kAltoBarra = 660;
constexpr int kAltoFiltro = 1140;
constexpr int kAltoProgreso = 240;
constexpr int kMargenProgreso = 120;

} // namespace

frmusulst::frmusulst(EntornoVentanas entorno, QWidget* padre)
    : QWidget(padre), entorno_(std::move(entorno)), lista_(entorno_.contexto.base)
{
    setObjectName(QStringLiteral("frmusulst"));
    Construir();
    resize(TwipsAPixeles(kAnchoListaUsuarios), TwipsAPixeles(kAltoListaUsuarios));
    OpcionesVentana opciones;
    opciones.siempreCentrada = true;
    Ventana* ventana = Ventana::Adjuntar(this, entorno_.contexto, opciones);

    PrepararGrillaLista();
    columnasRestauradas_ = ventana->RestaurarColumnasGrilla(*grilla);
    // These extremes fill the range fields, and ValidarRangoCodigos resets a wrong bound to them.
    // If Extremos fails, the tie never runs and both stay at their default of 0.
    ConBase(entorno_.contexto.base, [this] { std::tie(Pcod, Ucod) = lista_.Extremos(); });
    Dcod->setText(QString::number(Pcod));
    Hcod->setText(QString::number(Ucod));
    // Before any listing only Preview and exit are usable.
    PonerBotones(false);
}

frmusulst* frmusulst::Mostrar(const EntornoVentanas& entorno)
{
    // The class name is the key passed to the context together with a factory that captures a copy
    // of entorno. The cast assumes the context returns the window stored under that key.
    return static_cast<frmusulst*>(entorno.contexto.Mostrar(QString::fromLatin1(staticMetaObject.className()),
                                                            [entorno] { return new frmusulst(entorno); }));
}

void frmusulst::Construir()
{
    TbList = Colocar(new BarraBotones(this), "TbList", 0, 0, kAnchoListaUsuarios, kAltoBarra);
    AgregarBotonesLista(*TbList);
    connect(TbList, &BarraBotones::botonPulsado, this, &frmusulst::BotonPulsado);

    Picture1 = Colocar(new QWidget(this), "Picture1", 0, kAltoBarra, kAnchoListaUsuarios, kAltoFiltro);
    auto* codigo = Colocar(new QGroupBox(QStringLiteral("Código:"), Picture1), "FraCodigo", 60, 0, 2880, 1080);
    Colocar(new QLabel(QStringLiteral("Desde: "), codigo), "lblDesde", 120, 300, 960, 315);
    Dcod = Colocar(new CuadroTexto(codigo), "Dcod", 1140, 300, 840, 315);
    Colocar(new QLabel(QStringLiteral("Hasta: "), codigo), "lblHasta", 120, 690, 960, 315);
    Hcod = Colocar(new CuadroTexto(codigo), "Hcod", 1140, 690, 840, 315);
    // Each bound takes at most three characters, right-aligned.
    for (CuadroTexto* campo : {Dcod, Hcod}) {
        campo->setNumerico(true);
        campo->setMaxLength(3);
        campo->setAlignment(Qt::AlignRight);
    }
    auto* sinDatos = Colocar(new QGroupBox(QStringLiteral("Registros sin datos:"), Picture1), "FraRsd", 3000, 0, 2520, 1080);
    OptRsd[0] = Colocar(new QRadioButton(QStringLiteral("No"), sinDatos), "OptRsd0", 180, 300, 2200, 315);
    OptRsd[1] = Colocar(new QRadioButton(QStringLiteral("Sí"), sinDatos), "OptRsd1", 180, 690, 2200, 315);
    auto* orden = Colocar(new QGroupBox(QStringLiteral("Ordenar por:"), Picture1), "FraOrden", 5580, 0, 3160, 1080);
    OptCla[0] = Colocar(new QRadioButton(QStringLiteral("Por código"), orden), "OptCla0", 180, 300, 2800, 315);
    OptCla[1] = Colocar(new QRadioButton(QStringLiteral("Por nombre"), orden), "OptCla1", 180, 690, 2800, 315);
    // By default users without data are left out and the list is ordered by number.
    OptRsd[0]->setChecked(true);
    OptCla[0]->setChecked(true);
    // The "without data" options turn Enter into a focus move. The order options are filtered
    // instead, so Enter sends focus back to Dcod (see eventFilter).
    for (QRadioButton* opcion : OptRsd)
        MoverFocoConIntro(opcion);
    for (QRadioButton* opcion : OptCla)
        opcion->installEventFilter(this);

    grilla = Colocar(new Grilla(this), "Grilla", 0, kAltoBarra + kAltoFiltro, kAnchoListaUsuarios,
                   kAltoListaUsuarios - kAltoBarra - kAltoFiltro);
    // The bar sits 60 twips above the bottom edge, inset by kMargenProgreso on each side, and is
    // shown only while a list fills.
    PB = Colocar(new QProgressBar(this), "PB", kMargenProgreso, kAltoListaUsuarios - kAltoProgreso - 60,
               kAnchoListaUsuarios - 2 * kMargenProgreso, kAltoProgreso);
    PB->hide();
}

void frmusulst::PrepararGrillaLista()
{
    const FuenteTextos& textos = entorno_.contexto.textos;
    grilla->setCols(3);
    // Row 0 is the header, so setRows(1) anywhere in this file means headers only.
    grilla->setRows(1);
    const QStringList titulos{QStringLiteral("Clave"), QStringLiteral("Nombre"), QStringLiteral("Nivel")};
    for (int columna = 0; columna < titulos.size(); ++columna)
        grilla->setTextMatrix(0, columna, textos.TraerTexto(QStringLiteral("Generic"), titulos.at(columna)));
    // VistaPrevia and Imprimir check this flag to know whether any row was added.
    listaCargada_ = false;
}

void frmusulst::Avisar(const QString& etiqueta)
{
    entorno_.mensajero.Mostrar(entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), etiqueta),
                               entorno_.contexto.sesion.TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
}

FiltroUsuarios frmusulst::Filtro() const
{
    // The order matches FiltroUsuarios: from, to, include users without data when "Sí" is checked,
    // and order by name when "Por nombre" is checked.
    return {Dcod->text(), Hcod->text(), OptRsd[1]->isChecked(), OptCla[1]->isChecked()};
}

void frmusulst::PonerBotones(bool listado)
{
    // Listing and filtering exclude each other. With a list on screen only its tools work, and
    // without one only Preview does. The exit button is never touched.
    for (int id : {BotonExcel, BotonAjustarColumnas, BotonImprimir, BotonNuevaConsulta})
        TbList->Boton(id)->setEnabled(listado);
    TbList->Boton(BotonVistaPrevia)->setEnabled(!listado);
}

void frmusulst::BotonPulsado(int id)
{
    switch (id) {
    case BotonVistaPrevia: VistaPrevia(); break;
    case BotonNuevaConsulta: NuevaConsulta(); break;
    case BotonExcel:
        // Exports what the grid holds, so a listing stopped early exports only the rows it added.
        ExportadorExcel(entorno_.mensajero, entorno_.contexto.textos, abridor_, entorno_.contexto.sesion.TituloMensajes)
            .ExportarGrillaExcel(*grilla, windowTitle());
        break;
    case BotonAjustarColumnas: Alinear(); break;
    case BotonImprimir: Imprimir(); break;
    case BotonSalirLista: Ventana::De(this)->Marco()->close(); break;
    default: break;
    }
}

void frmusulst::VistaPrevia()
{
    // Preview doubles as Stop. A click while rows are being added only flags the request, and the
    // loop in ListarUsuarios sees the flag after its next processEvents.
    if (estado_ == EstadoConsulta::Corriendo) {
        estado_ = EstadoConsulta::CancelacionPedida;
        return;
    }
    // While a cancellation is still pending, and the state is not yet back to idle, clicks are
    // ignored.
    if (estado_ != EstadoConsulta::Inactiva || !ValidarRangoCodigos())
        return;
    grilla->setRows(1);
    ListarUsuarios();
    // closeEvent refused the close while the loop ran. Now that ListarUsuarios has returned, the
    // close is carried out.
    if (cerrarAlTerminar_) {
        Ventana::De(this)->Marco()->close();
        return;
    }
    // When no row was added, the filter stays editable for another try.
    if (!listaCargada_)
        return;
    PonerBotones(true);
    grilla->setEnabled(true);
    grilla->setFocus();
    // Row 1 is the first user, under the header row.
    if (grilla->Rows() > 1)
        grilla->setRow(1);
    Picture1->setEnabled(false);
}

bool frmusulst::ValidarRangoCodigos()
{
    // A wrong bound is reset to the extreme read on opening and gets the focus. For example, a
    // wrong Desde goes back to Pcod.
    switch (ListaUsuarios::ValidarRango(Dcod->text(), Hcod->text(), Pcod, Ucod)) {
    case ListaUsuarios::Rango::DesdeErroneo:
        Avisar(QStringLiteral("CodigoErroneo"));
        Dcod->setText(QString::number(Pcod));
        Dcod->setFocus();
        return false;
    case ListaUsuarios::Rango::HastaErroneo:
        Avisar(QStringLiteral("CodigoErroneo"));
        Hcod->setText(QString::number(Ucod));
        Hcod->setFocus();
        return false;
    case ListaUsuarios::Rango::Valido: break;
    }
    return true;
}

void frmusulst::ListarUsuarios()
{
    grilla->setRows(1);
    QList<Usuario> usuarios;
    // The whole filtered set is read before any row is drawn. On a database failure the grid keeps
    // only its headers and the buttons stay as they were.
    if (!ConBase(entorno_.contexto.base, [&] { usuarios = lista_.Listar(Filtro()); }))
        return;
    // The bar runs from 0 to the number of users and is set to the count of data rows added. The
    // 3rd of 40 users sets it to 3 of 40.
    PrepararProgreso(PB, 0, double(usuarios.size()));
    // Turns Preview into a Stop button for the length of the loop and passes estado_, the state
    // this window checks for Corriendo. The matching call after the loop restores it.
    AlternarBotonVistaPrevia(*TbList, -1, style()->standardIcon(QStyle::SP_MediaStop), estado_);
    for (const Usuario& usuario : std::as_const(usuarios)) {
        // The key column only ever holds kMascaraClave. The level is padded to two digits, so 7
        // becomes 07.
        grilla->AgregarFila({QString::fromLatin1(kMascaraClave), usuario.nombre,
                             QStringLiteral("%1").arg(usuario.nivel, 2, 10, QLatin1Char('0'))});
        // This is set on the first row, so a listing stopped early still counts as loaded.
        listaCargada_ = true;
        PB->setValue(grilla->Rows() - 1);
        // The operator may cancel between two rows; nothing else can start meanwhile.
        QCoreApplication::processEvents();
        if (estado_ == EstadoConsulta::CancelacionPedida)
            break;
    }
    // A grid left with only the header means the filter matched nobody. Otherwise the columns are
    // fitted, unless saved widths were restored on opening.
    if (grilla->Rows() == 1)
        Avisar(QStringLiteral("Mensajecfa10"));
    else if (!columnasRestauradas_)
        AjustarColumnasGrilla(*grilla);
    OcultarProgreso(PB);
    AlternarBotonVistaPrevia(*TbList, 0, style()->standardIcon(QStyle::SP_MediaPlay), estado_);
}

void frmusulst::NuevaConsulta()
{
    // Only meaningful after a listing has locked the filter panel.
    if (Picture1->isEnabled())
        return;
    Picture1->setEnabled(true);
    grilla->setRows(1);
    PonerBotones(false);
    Dcod->setFocus();
}

void frmusulst::Alinear()
{
    // There is nothing to fit with the header alone. The fitted widths are saved under this
    // window's object name.
    if (grilla->Rows() <= 1)
        return;
    AjustarColumnasGrilla(*grilla);
    ConBase(entorno_.contexto.base,
            [this] { GuardarColumnasGrilla(entorno_.contexto.geometria, *grilla, objectName()); });
}

void frmusulst::Imprimir()
{
    if (!listaCargada_) {
        Avisar(QStringLiteral("NoHayDatosImprimir"));
        return;
    }
    const Sesion& sesion = entorno_.contexto.sesion;
    const FiltroUsuarios filtro = Filtro();
    QList<Usuario> usuarios;
    // The report reads the users again with the filter on screen. The panel is locked while a list
    // is shown, so this is the filter that was listed, and a listing cut short still prints in
    // full.
    if (!ConBase(entorno_.contexto.base, [&] { usuarios = lista_.Listar(filtro); }))
        return;
    const QString titulo = windowTitle();
    MostrarVistaReporte(QString::fromLatin1(kReporteUsuarios), DatosReporteUsuarios(usuarios, filtro, sesion, titulo),
                        entorno_.contexto.textos, entorno_.mensajero, sesion.TituloMensajes,
                        QStringLiteral("frmusulstrpt"), titulo);
}

void frmusulst::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    // Layout is skipped while the widget has no area, so no width is computed from a zero size.
    if (size().isEmpty())
        return;
    ApilarListaConFiltro(*this, TbList, Picture1, grilla);
    const int ancho = width();
    const int margen = TwipsAPixeles(kMargenProgreso);
    // The bar keeps its left edge and height, stays half a margin above the bottom, and stretches
    // to a margin short of the right edge. qMax keeps the width from going negative on a narrow
    // window.
    PB->setGeometry(PB->x(), height() - PB->height() - margen / 2, qMax(0, ancho - PB->x() - margen), PB->height());
}

void frmusulst::closeEvent(QCloseEvent* evento)
{
    // A close while the list fills waits for the listing to stop.
    if (estado_ != EstadoConsulta::Inactiva) {
        // The filling loop is still on the stack inside processEvents. Ignoring the close lets the
        // loop stop after the current row, and VistaPrevia closes the frame once it returns.
        estado_ = EstadoConsulta::CancelacionPedida;
        cerrarAlTerminar_ = true;
        evento->ignore();
        return;
    }
    QWidget::closeEvent(evento);
}

bool frmusulst::eventFilter(QObject* objeto, QEvent* evento)
{
    // Enter on either order option sends focus back to the first field and is consumed, so the
    // form cycles instead of leaving the panel.
    if (evento->type() == QEvent::KeyPress && (objeto == OptCla[0] || objeto == OptCla[1])) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            Dcod->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace zeplar
