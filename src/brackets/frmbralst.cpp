/*
 * Shows the bye table for a chosen number of competitors: the preview lists each draw position
 * with its label in the round column its bye row gives, and clicking a filled cell changes that
 * row's column and reloads. The choice strip and the list alternate: while listed, the choice is
 * disabled and the export, adjust, print and new-query buttons are on; a new query reverses this.
 * The secondary click of the new-query button rebuilds the table after confirmation.
 */
#include "brackets/frmbralst.h"

#include "app/Colocacion.h"
#include "brackets/EdicionByes.h"
#include "brackets/UbicacionLlave.h"
#include "common/BaseDatos.h"
#include "common/Mensajero.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/BarraBotones.h"
#include "ui/ColumnasGrilla.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/Grilla.h"
#include "ui/Traduccion.h"
#include "ui/Unidades.h"
#include "ui/UtilidadesFormulario.h"
#include "ui/Ventana.h"

#include <QtGui/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>

namespace zeplar {

namespace {

// Design sizes in twips, converted to pixels; the grid takes the height left below the button bar
// and the choice strip.
constexpr int kAnchoByes = 15000;
constexpr int kAltoByes = 9495;
constexpr int kAltoBarra = 660;
constexpr int kAltoEleccion = 540;
// Four grid columns: the order, the two rounds and the record key that a click reads back.
constexpr int kColumnasByes = 4;
constexpr ColorBgr kBlanco = 0xFFFFFF;

} // namespace

frmbralst::frmbralst(EntornoVentanas entorno, QWidget* padre) : QWidget(padre), entorno_(std::move(entorno))
{
    setObjectName(QStringLiteral("frmbralst"));
    Construir();
    resize(TwipsAPixeles(kAnchoByes), TwipsAPixeles(kAltoByes));
    OpcionesVentana opciones;
    opciones.sinGeometria = true; // opens centred at its design size
    Ventana* ventana = Ventana::Adjuntar(this, entorno_.contexto, opciones);

    ConfigurarGrillaBrackets();
    // Whether stored column widths were restored; when they were, loading the list keeps them
    // instead of fitting the columns to the text.
    columnasRestauradas_ = ventana->RestaurarColumnasGrilla(*grilla);
    // The record key stays hidden: it only carries the bye row a click changes.
    grilla->setColumnHidden(ColReg, true);
    // Starts in choice mode, with only preview and exit enabled.
    PonerBotones(false);
}

frmbralst* frmbralst::Mostrar(const EntornoVentanas& entorno)
{
    // The context gets the class name and a factory for a new window; the static cast relies on
    // the window it returns under that name being a frmbralst.
    return static_cast<frmbralst*>(entorno.contexto.Mostrar(QString::fromLatin1(staticMetaObject.className()),
                                                            [entorno] { return new frmbralst(entorno); }));
}

void frmbralst::Construir()
{
    TbList = Colocar(new BarraBotones(this), "TbList", 0, 0, kAnchoByes, kAltoBarra);
    AgregarBotonesLista(*TbList);
    connect(TbList, &BarraBotones::botonPulsado, this, &frmbralst::BotonPulsado);
    connect(TbList, &BarraBotones::botonSecundario, this, &frmbralst::BotonSecundario);

    Picture1 = Colocar(new QWidget(this), "Picture1", 0, kAltoBarra, kAnchoByes, kAltoEleccion);
    Label90 = Colocar(new QLabel(QStringLiteral("Ingrese la cantidad de competidores: "), Picture1), "Label90", 120,
                      120, 3600, 300);
    Comp = Colocar(new QComboBox(Picture1), "Comp", 3780, 90, 900, 360);
    Label91 = Colocar(new QLabel(QStringLiteral("Base: "), Picture1), "Label91", 5040, 120, 720, 300);
    Base = Colocar(new CuadroTexto(Picture1), "Base", 5760, 90, 900, 360);
    Label92 = Colocar(new QLabel(QStringLiteral("Pasan: "), Picture1), "Label92", 7020, 120, 840, 300);
    Pasan = Colocar(new CuadroTexto(Picture1), "Pasan", 7860, 90, 900, 360);
    for (QLabel* etiqueta : {Label91, Label92})
        etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (CuadroTexto* campo : {Base, Pasan}) {
        campo->setReadOnly(true);
        campo->setAlignment(Qt::AlignCenter);
        campo->setFocusPolicy(Qt::NoFocus);
    }
    // Counts 2 to 32, shown with two digits ("02") and kept as item data, which CargarBrackets
    // reads.
    for (int competidores = 2; competidores <= kMaximoCompetidoresLlave; ++competidores)
        Comp->addItem(QStringLiteral("%1").arg(competidores, 2, 10, QLatin1Char('0')), competidores);
    Comp->setCurrentIndex(0);

    grilla = Colocar(new Grilla(this), "Grilla", 0, kAltoBarra + kAltoEleccion, kAnchoByes,
                     kAltoByes - kAltoBarra - kAltoEleccion);
    grilla->setToolTip(BuscarTraduccion(entorno_.contexto.textos, objectName(), QStringLiteral("Grilla_tt"),
                                        QStringLiteral("Haga Click para cambiar de ronda")));
    grilla->setSelectionMode(QAbstractItemView::SingleSelection);
    grilla->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grilla, &Grilla::cellClicked, this, &frmbralst::CeldaPulsada);
    connect(grilla, &Grilla::customContextMenuRequested, this, [this] { Alinear(); });
}

void frmbralst::ConfigurarGrillaBrackets()
{
    const FuenteTextos& textos = entorno_.contexto.textos;
    const QString ronda = textos.TraerTexto(kSeccionGenerica, QStringLiteral("ronda"));
    grilla->setCols(kColumnasByes);
    grilla->setRows(1);
    grilla->setTextMatrix(0, 0, textos.TraerTexto(kSeccionGenerica, QStringLiteral("Orden")));
    grilla->setTextMatrix(0, 1, ronda);
    grilla->setTextMatrix(0, 2, ronda + QStringLiteral(" 2"));
    grilla->setTextMatrix(0, ColReg, textos.TraerTexto(kSeccionGenerica, QStringLiteral("Registro")));
}

void frmbralst::PonerBotones(bool listado)
{
    // Each button is enabled in one mode only: the list tools while listed, preview and exit while
    // choosing.
    for (int id : {BotonExcel, BotonAjustarColumnas, BotonImprimir, BotonNuevaConsulta})
        TbList->Boton(id)->setEnabled(listado);
    for (int id : {BotonVistaPrevia, BotonSalirLista})
        TbList->Boton(id)->setEnabled(!listado);
}

void frmbralst::BotonPulsado(int id)
{
    switch (id) {
    case BotonExcel:
        ExportadorExcel(entorno_.mensajero, entorno_.contexto.textos, abridor_, entorno_.contexto.sesion.TituloMensajes)
            .ExportarGrillaExcel(*grilla, windowTitle());
        break;
    case BotonAjustarColumnas: Alinear(); break;
    case BotonNuevaConsulta: NuevaConsulta(); break;
    case BotonVistaPrevia: VistaPrevia(); break;
    case BotonSalirLista: Ventana::De(this)->Marco()->close(); break;
    default: break; // printing has no report here
    }
}

void frmbralst::BotonSecundario(int id)
{
    // The secondary action of the new-query button rebuilds the bye table rather than clearing the
    // list.
    if (id == BotonNuevaConsulta)
        RestablecerTabla();
}

void frmbralst::VistaPrevia()
{
    grilla->setRows(1);
    CargarBrackets();
    // When loading fails or lists nothing, the window stays in choice mode.
    if (!bracketsCargados_)
        return;
    PonerBotones(true);
    grilla->setEnabled(true);
    grilla->setFocus();
    Picture1->setEnabled(false);
}

void frmbralst::CargarBrackets()
{
    const qint32 competidores = Comp->currentData().toInt();
    QList<PosicionBye> posiciones;
    // A failed read leaves the grid and the Base and Pasan fields as they were.
    if (!ConBase(entorno_.contexto.base, [&] { posiciones = ListarByes(entorno_.contexto.base, competidores); }))
        return;
    grilla->setRows(1);
    // Stays false unless at least one position is listed, so an empty result keeps VistaPrevia
    // from switching modes.
    bracketsCargados_ = false;
    const qint16 tamano = TamanoLlave(competidores);
    Base->setText(QString::number(tamano));
    // For 5 competitors Base shows 8 and Pasan shows 3.
    Pasan->setText(QString::number(tamano - competidores));
    const QList<ColorBgr> colores = ColoresByes(posiciones);
    const QString competidor = QStringLiteral("Competidor ");
    for (qsizetype i = 0; i < posiciones.size(); ++i) {
        const PosicionBye& posicion = posiciones.at(i);
        const int columna = posicion.ColumnaGrilla();
        QStringList textos{QString::number(posicion.posicion), QString(), QString(), QString::number(posicion.registro)};
        // The label goes into the round column the position's bye row gives; the other round
        // column stays empty, which is what a click tests.
        textos[columna] = competidor + QString::number(posicion.posicion);
        grilla->AgregarFila(textos);
        const int fila = grilla->Rows() - 1;
        for (int centrada = 1; centrada < kColumnasByes; ++centrada)
            grilla->setCellAlignment(fila, centrada, Qt::AlignCenter);
        grilla->setCellBackColor(fila, columna, colores.at(i));
        grilla->setCellForeColor(fila, columna, kBlanco);
        bracketsCargados_ = true;
    }
    if (!columnasRestauradas_)
        AjustarColumnasGrilla(*grilla);
}

void frmbralst::NuevaConsulta()
{
    if (Picture1->isEnabled())
        return;
    Base->clear();
    Pasan->clear();
    Picture1->setEnabled(true);
    grilla->setRows(1);
    PonerBotones(false);
    Comp->setFocus();
}

void frmbralst::Alinear()
{
    if (grilla->Rows() <= 1)
        return;
    AjustarColumnasGrilla(*grilla);
    // Saves the fitted widths under the window's name; a failed save still leaves them fitted on
    // screen.
    ConBase(entorno_.contexto.base, [this] { GuardarColumnasGrilla(entorno_.contexto.geometria, *grilla, objectName()); });
}

void frmbralst::RestablecerTabla()
{
    const ContextoVentanas& contexto = entorno_.contexto;
    // Asks first, with No as the default; any answer but Yes leaves the table untouched.
    if (entorno_.mensajero.Mostrar(contexto.textos.TraerTexto(kSeccionGenerica, QStringLiteral("EliminarKey")),
                                   contexto.sesion.TituloMensajes, Botones::SiNo, Icono::Exclamacion, Respuesta::No)
        != Respuesta::Si)
        return;
    if (!ConBase(entorno_.contexto.base, [&] { RestablecerByes(contexto.base, contexto.textos, contexto.sesion); }))
        return;
    // The keys of the rows listed are gone with the old table: list the new ones.
    if (!Picture1->isEnabled())
        CargarBrackets();
}

void frmbralst::CeldaPulsada(int fila, int columna)
{
    const int actual = fila + grilla->FixedRows();
    // Only a filled cell outside the order column goes on to CambiarColumnaBye, together with that
    // cell's column.
    if (!grilla->EsFilaDatos(actual) || columna == 0 || grilla->TextMatrix(actual, columna).isEmpty())
        return;
    const qint32 registro = grilla->TextMatrix(actual, ColReg).toInt();
    // The list is reloaded only when the change succeeds, so it shows the new column and colours.
    if (ConBase(entorno_.contexto.base, [&] { CambiarColumnaBye(entorno_.contexto.base, registro, columna); }))
        CargarBrackets();
}

void frmbralst::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    if (size().isEmpty())
        return;
    ApilarListaConFiltro(*this, TbList, Picture1, grilla);
}

} // namespace zeplar
