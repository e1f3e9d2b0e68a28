/*
 * Builds and runs the query window for recorded bouts of one kind. The constructor lays out a
 * button bar, a strip of framed filter fields and a grid, then attaches the window with no saved
 * geometry and in filter mode. The first show gives the grid the query's column titles and the
 * widths saved under the window's name, and sets the date field. "Vista previa" runs the query
 * with the filters, fills the grid and, when rows came back, locks the filters and enables export,
 * column fitting and "Nueva consulta", which reverses that. Column widths are written back on
 * close, but only for a window that was shown.
 */
#include "catalogues/VentanaConsultaCombates.h"

#include "app/Colocacion.h"
#include "catalogues/AnchosConsulta.h"
#include "catalogues/Numeros.h"
#include "common/BaseDatos.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/BarraBotones.h"
#include "ui/CampoFecha.h"
#include "ui/ColumnasGrilla.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/Grilla.h"
#include "ui/LlenadoListas.h"
#include "ui/ProgresoLista.h"
#include "ui/UtilidadesFormulario.h"
#include "ui/Ventana.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

namespace zeplar {

namespace {

// Design sizes are in twips and are turned into pixels with TwipsAPixeles. The bar and filter
// heights stack the grid 1125 + 1140 = 2265 twips from the top.
constexpr int kAnchoDiseno = 15000;
constexpr int kAltoDiseno = 9500;
constexpr int kAnchoInterior = 14835;
constexpr int kAltoBarra = 1125;
constexpr int kAltoFiltro = 1140;
// The gap kept between the progress bar's right end and the window's right edge on every resize.
constexpr int kMargenProgresoConsulta = 120;
constexpr ColorBgr kAzulMarco = 10179072;
constexpr ColorBgr kGrisMarco = 6974058;
constexpr ColorBgr kBlanco = 0xFFFFFF;

// Where the two kinds place their filters: they differ by a few twips.
struct Lugares {
    int fecha;
    int area;
    int numeros;
    int competidor;
    int finalesIzquierda;
    int finalesArriba;
    const char* marcoNumeros;
};

const Lugares kLugaresLucha{150, 2655, 5520, 8385, 13530, 450, "Competencia1"};
const Lugares kLugaresFormas{120, 2625, 5490, 8355, 13500, 510, "jcFrames1_1"};

// Every frame sits 120 twips down in the filter strip and is 855 twips tall, so only the left edge
// and the width change between callers.
Framej* Marco(QWidget* contenedor, const char* nombre, const char* titulo, int izquierda, int ancho)
{
    auto* marco = Colocar(new Framej(contenedor), nombre, izquierda, 120, ancho, 855);
    marco->PonerStyle(2);
    marco->PonerFrameColor(kGrisMarco);
    marco->PonerTextBoxColor(kAzulMarco);
    marco->PonerTextColor(kBlanco);
    marco->PonerGradientHeaderStyle(1);
    marco->PonerCaption(QString::fromUtf8(titulo));
    return marco;
}

// The labels of a range, dark on the frame's light body in both windows.
QLabel* Etiqueta(QWidget* marco, const char* nombre, const char* texto, int izquierda)
{
    // Labels use the same row (400) and size (660 by 315) as the fields from Numero, so each label
    // lines up with its field.
    auto* etiqueta = Colocar(new QLabel(QString::fromUtf8(texto), marco), nombre, izquierda, 400, 660, 315);
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return etiqueta;
}

CuadroTexto* Numero(QWidget* marco, const char* nombre, int izquierda, int largo)
{
    // The length limit is 2 for areas and 4 for bout numbers, which fits the defaults 99 and 9999
    // set in Construir.
    auto* campo = Colocar(new CuadroTexto(marco), nombre, izquierda, 400, 660, 315);
    campo->setNumerico(true);
    campo->setMaxLength(largo);
    campo->setAlignment(Qt::AlignRight);
    return campo;
}

// A date as the first-and-last lookup gives it: a date, or its text (short or
// ISO); 01/01/1900 for anything else.
QDate SoloFecha(const QVariant& valor)
{
    // Only the first ten characters are parsed, so a text with a time after the date still
    // converts. A real date value is tried first, then a day-first text, then an ISO text.
    const QString texto = valor.toString().left(10);
    for (const QDate& fecha : {valor.toDate(), QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")),
                               QDate::fromString(texto, Qt::ISODate)})
        if (fecha.isValid())
            return fecha;
    return QDate(1900, 1, 1);
}

} // namespace

// consulta_ is built from entorno_, which works only because entorno_ is declared, and so
// initialised, before it. The kind decides which column set the query gets.
VentanaConsultaCombates::VentanaConsultaCombates(EntornoVentanas entorno, Clase clase, QWidget* padre)
    : QWidget(padre), entorno_(std::move(entorno)), clase_(clase),
      consulta_(entorno_.contexto.base, entorno_.contexto.textos,
                clase == Clase::Lucha ? ConsultaLucha(entorno_.contexto.textos) : ConsultaFormas(entorno_.contexto.textos))
{
    // The query set's window name becomes the object name. ConfigurarGrilla and closeEvent use it
    // as the key for the saved column widths.
    setObjectName(consulta_.Conjunto().ventana);
    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    setPalette(blanco);
    setAutoFillBackground(true);
    Construir();
    resize(TwipsAPixeles(kAnchoDiseno), TwipsAPixeles(kAltoDiseno));
    OpcionesVentana opciones;
    opciones.sinGeometria = true;
    // Geometry is left out because this window keeps only its column widths, through
    // LeerAnchosConsulta and GrabarAnchosConsulta.
    Ventana::Adjuntar(this, entorno_.contexto, opciones);
    // Starts in filter mode: preview enabled, and export, fitting, new query and print disabled.
    PonerBotones(false);
}

VentanaConsultaCombates* VentanaConsultaCombates::Mostrar(const EntornoVentanas& entorno, Clase clase)
{
    // The name is the key the context uses to find an open window of this kind. The lambda
    // captures a copy of entorno so it can build the window later, if the context asks for one.
    const QString nombre = clase == Clase::Lucha ? QStringLiteral("frminfcompcomb") : QStringLiteral("frminfcompform");
    return static_cast<VentanaConsultaCombates*>(
        entorno.contexto.Mostrar(nombre, [entorno, clase] { return new VentanaConsultaCombates(entorno, clase); }));
}

void VentanaConsultaCombates::Construir()
{
    const Lugares& l = clase_ == Clase::Lucha ? kLugaresLucha : kLugaresFormas;
    TbList = Colocar(new BarraBotones(this), "TbList", 0, 0, kAnchoInterior, kAltoBarra);
    AgregarBotonesLista(*TbList);
    connect(TbList, &BarraBotones::botonPulsado, this, &VentanaConsultaCombates::BotonPulsado);
    // The progress bar sits over the right part of the button bar and stays hidden until a query
    // fills the grid.
    PB = Colocar(new QProgressBar(this), "PB", 7900, 390, 6825, 315);
    PB->hide();

    Picture1 = Colocar(new QWidget(this), "Picture1", 0, kAltoBarra, kAnchoInterior, kAltoFiltro);
    Picture1->setAutoFillBackground(true);

    Framej* fecha = Marco(Picture1, "jcFrames1_4", "Fecha", l.fecha, 2505);
    // Only the sparring window's date frame gets the box shadow and the blue starting colour.
    if (clase_ == Clase::Lucha) {
        fecha->PonerTxtBoxShadow(1);
        fecha->PonerColorFrom(kAzulMarco);
    }
    Fecha = Colocar(new CampoFecha(fecha), "Fecha", 300, 400, 1905, 315);

    Framej* area = Marco(Picture1, "jcFrames1_3", "Area", l.area, 2865);
    Etiqueta(area, "Label9", "Desde: ", 60);
    Darea = Numero(area, "Darea", 750, 2);
    Etiqueta(area, "Label8", "Hasta: ", 1410);
    Harea = Numero(area, "Harea", 2100, 2);

    Framej* numeros = Marco(Picture1, l.marcoNumeros, "Competencia", l.numeros, 2865);
    Etiqueta(numeros, "Label1", "Desde: ", 60);
    Dcont = Numero(numeros, "Dcont", 750, 4);
    Etiqueta(numeros, "Label2", "Hasta: ", 1410);
    Hcont = Numero(numeros, "Hcont", 2100, 4);

    Framej* competidor = Marco(Picture1, "jcFrames1_0", "Competidor", l.competidor, 4965);
    Competidor = Colocar(new CuadroTexto(competidor), "Competidor", 220, 400, 4485, 315);
    Competidor->setMaxLength(50);

    Optfin = Colocar(new QCheckBox(QStringLiteral("Solo finales"), Picture1), "Optfin", l.finalesIzquierda,
                     l.finalesArriba, 1185, 195);
    Optfin->adjustSize();

    grilla = Colocar(new Grilla(this), "Grilla", 0, kAltoBarra + kAltoFiltro, kAnchoInterior, 6690);

    // The defaults span the whole range each field accepts: areas 1 to 99, bout numbers 1 to 9999.
    Darea->setText(QStringLiteral("1"));
    Harea->setText(QStringLiteral("99"));
    Dcont->setText(QStringLiteral("1"));
    Hcont->setText(QStringLiteral("9999"));
    // The window filters the two area fields, for the range check when they lose focus, and the
    // grid, for Delete. The bout-number fields have no such check.
    for (QWidget* campo : {static_cast<QWidget*>(Darea), static_cast<QWidget*>(Harea), static_cast<QWidget*>(grilla)})
        campo->installEventFilter(this);
}

void VentanaConsultaCombates::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Setup runs once. A later show keeps the grid and the date the user may have changed.
    if (cargada_)
        return;
    cargada_ = true;
    ConfigurarGrilla();
    PonerFecha();
}

void VentanaConsultaCombates::ConfigurarGrilla()
{
    const QList<ColumnaConsulta>& columnas = consulta_.Conjunto().columnas;
    grilla->setCols(int(columnas.size()));
    grilla->setRows(1);
    // One saved width is read for each query column, in column order.
    const QList<int> anchos = LeerAnchosConsulta(objectName(), int(columnas.size()));
    for (int i = 0; i < columnas.size(); ++i) {
        grilla->setTextMatrix(0, i, columnas.at(i).titulo);
        grilla->setColWidth(i, anchos.at(i));
    }
}

void VentanaConsultaCombates::PonerFecha()
{
    const ContextoVentanas& contexto = entorno_.contexto;
    // Sparring takes the session's tournament date, or today when that date is not valid.
    if (clase_ == Clase::Lucha) {
        const QDate torneo = contexto.sesion.parametros.FechaTorneo;
        Fecha->setFecha(torneo.isValid() ? torneo : QDate::currentDate());
        return;
    }
    // The latest bout of either kind.
    QVariant primera;
    QVariant ultima;
    // Forms asks for the first and last movcom.comfec values, that is the dates of stored bouts of
    // either kind. A value that is not a date falls back to 01/01/1900 through SoloFecha.
    LlenadorListas(entorno_.contexto.base, entorno_.mensajero, contexto.textos, contexto.sesion.TituloMensajes)
        .LlenarGrillaConsulta(QStringLiteral("movcom"), QStringLiteral("comfec"), primera, ultima, QStringLiteral("comfec"));
    Primerafecha = SoloFecha(primera);
    Ultimafecha = SoloFecha(ultima);
    Fecha->setFecha(Ultimafecha);
}

void VentanaConsultaCombates::closeEvent(QCloseEvent* evento)
{
    // Only a window that was shown has had its grid configured, so only then are its widths worth
    // storing.
    if (cargada_) {
        QList<int> anchos;
        for (int i = 0; i < grilla->Cols(); ++i)
            anchos << grilla->ColWidth(i);
        GrabarAnchosConsulta(objectName(), anchos);
    }
    QWidget::closeEvent(evento);
}

void VentanaConsultaCombates::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    // Layout is skipped at an empty size so the stacking never works with zero or negative
    // heights.
    if (size().isEmpty())
        return;
    ApilarListaConFiltro(*this, TbList, Picture1, grilla);
    // The bar stretches to the right edge less the margin. qMax keeps the width at 0 or more in a
    // narrow window.
    PB->resize(qMax(0, width() - PB->x() - TwipsAPixeles(kMargenProgresoConsulta)), PB->height());
}

bool VentanaConsultaCombates::eventFilter(QObject* objeto, QEvent* evento)
{
    // Losing focus on an area field runs the check but still passes the event on. Delete on the
    // grid is consumed so the grid does not handle it as well.
    if (evento->type() == QEvent::FocusOut && (objeto == Darea || objeto == Harea)) {
        RevisarArea(static_cast<CuadroTexto*>(objeto));
    } else if (objeto == grilla && evento->type() == QEvent::KeyPress
               && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Delete) {
        EliminarCombate();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void VentanaConsultaCombates::RevisarArea(CuadroTexto* campo)
{
    const qint32 valor = NumeroTecleado(campo->text());
    // "Desde" must be 1 to 99, and "Hasta" must run from "Desde" to 99. For example, with "Desde"
    // 5 and "Hasta" 3, "Hasta" resets to 99; with "Desde" 0, "Desde" resets to 1.
    const bool fuera = campo == Darea ? valor > 99 || valor < 1 : valor < NumeroTecleado(Darea->text()) || valor > 99;
    if (!fuera)
        return;
    QApplication::beep();
    campo->setText(campo == Darea ? QStringLiteral("1") : QStringLiteral("99"));
    // Back into the field once the focus change under way has ended.
    QTimer::singleShot(0, campo, [campo] { campo->setFocus(Qt::OtherFocusReason); });
}

void VentanaConsultaCombates::Avisar(const QString& etiqueta)
{
    entorno_.mensajero.Mostrar(entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), etiqueta),
                               entorno_.contexto.sesion.TituloMensajes, Botones::Aceptar, Icono::Exclamacion);
}

// resultado true means results are on screen: export, fitting and new query are enabled and
// preview is disabled; false is the reverse. Print stays disabled either way.
void VentanaConsultaCombates::PonerBotones(bool resultado)
{
    for (int id : {BotonExcel, BotonAjustarColumnas, BotonNuevaConsulta})
        TbList->Boton(id)->setEnabled(resultado);
    TbList->Boton(BotonImprimir)->setEnabled(false);
    TbList->Boton(BotonVistaPrevia)->setEnabled(!resultado);
}

void VentanaConsultaCombates::BotonPulsado(int id)
{
    switch (id) {
    case BotonExcel:
        ExportadorExcel(entorno_.mensajero, entorno_.contexto.textos, abridor_, entorno_.contexto.sesion.TituloMensajes)
            .ExportarGrillaExcel(*grilla, windowTitle());
        break;
    case BotonAjustarColumnas: AjustarGrillaConFilas(*grilla); break;
    case BotonNuevaConsulta: NuevaConsulta(); break;
    case BotonVistaPrevia: VistaPrevia(); break;
    case BotonSalirLista: Ventana::De(this)->Marco()->close(); break;
    default: break;
    }
}

void VentanaConsultaCombates::VistaPrevia()
{
    // The old rows are cleared and painted away before the query runs, so they do not stay visible
    // while it works.
    grilla->setRows(1);
    grilla->repaint();
    Consultar();
    // With no rows, the filters stay editable for another try.
    if (!hayFilas_)
        return;
    PonerBotones(true);
    grilla->setEnabled(true);
    grilla->setFocus();
    // The filters are locked so the grid always matches them, until "Nueva consulta" unlocks them.
    Picture1->setEnabled(false);
}

void VentanaConsultaCombates::Consultar()
{
    // When ConBase reports failure, the grid keeps only its header and hayFilas_ stays false.
    grilla->setRows(1);
    hayFilas_ = false;
    QList<QStringList> filas;
    if (!ConBase(entorno_.contexto.base, [&] {
            filas = consulta_.Consultar({Darea->text(), Harea->text(), Dcont->text(), Hcont->text(),
                                         Competidor->text(), Optfin->isChecked()});
        }))
        return;
    // The grid fills to its end at once: nothing else runs meanwhile.
    PrepararProgreso(PB, 0, double(filas.size()));
    // The progress runs from 0 to the row count, one step per row. Each new row becomes the
    // current one, so the last row ends up current.
    for (const QStringList& fila : std::as_const(filas)) {
        grilla->AgregarFila(fila);
        grilla->setRow(grilla->Rows() - 1);
        hayFilas_ = true;
        PB->setValue(PB->value() + 1);
    }
    // A row count of 1 means only the header is there: nothing matched the filters.
    if (grilla->Rows() == 1)
        Avisar(QStringLiteral("Mensajecfa10"));
    OcultarProgreso(PB);
}

void VentanaConsultaCombates::NuevaConsulta()
{
    // Acts only in results mode. The date and ranges are kept, while the competitor text is
    // cleared.
    if (Picture1->isEnabled())
        return;
    Picture1->setEnabled(true);
    grilla->setRows(1);
    PonerBotones(false);
    Competidor->clear();
    Darea->setFocus();
}

void VentanaConsultaCombates::EliminarCombate()
{
    // The record key is read from the grid's last column. The base is changed first, and the row
    // goes only if that deletion succeeded.
    const int fila = grilla->Row();
    if (!grilla->EsFilaDatos(fila)) {
        QApplication::beep();
        return;
    }
    if (!ConBase(entorno_.contexto.base,
                      [&] { consulta_.Eliminar(NumeroTecleado(grilla->TextMatrix(fila, grilla->Cols() - 1))); }))
        return;
    QuitarFilaGrilla(*grilla, fila);
    // The cursor stays at the same index, or moves to the new last row. For example, with Rows 4,
    // deleting row 3 leaves Rows 3 and puts the cursor on row 2. With only the header left, no row
    // is set.
    if (grilla->Rows() > grilla->FixedRows())
        grilla->setRow(qMin(fila, grilla->Rows() - 1));
    grilla->setCol(0);
    grilla->setFocus();
}

} // namespace zeplar
