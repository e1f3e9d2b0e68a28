/*
 * Builds the audience's next-bouts window and the function that hands it to the bracket boards.
 * The constructor places the labels in twips of a fixed design size and can repaint them from a
 * station parameter. Mostrar fills the labels through Llenar, then shows the window centred on the
 * secondary monitor and calls Activar. Activar hides the following pair's rows when both names are
 * empty and lights the Extended button of the scoreboard matching the bout type; closeEvent turns
 * that button off. PantallaProximos returns the window open in the registry or makes one from the
 * environment stored by RecordarEntornoProximos.
 */
#include "scoreboard/frmproximos.h"

#include "app/Colocacion.h"
#include "brackets/Marcador.h"
#include "scoreboard/AjustesPantallas.h"
#include "scoreboard/ColoresMarcador.h"
#include "scoreboard/AnfitrionVentanas.h"
#include "common/Sesion.h"
#include "ui/ContextoVentanas.h"
#include "ui/Monitores.h"
#include "ui/TextoAjustado.h"
#include "ui/Ventana.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QMouseEvent>
#include <optional>

namespace zeplar {

namespace {

// The design size in twips; the constructor converts it to pixels when it resizes the window.
constexpr int kAnchoDiseno = 18075;
constexpr int kAltoDiseno = 11865;
const QString kNombre = QStringLiteral("frmproximos");

// Places a label at its design rectangle in twips with the given font size; by default it is
// centred and spans the whole design width from the left edge, with white text.
EtiquetaAjustada* EtiquetaProximos(QWidget* padre, const char* nombre, const char* texto, int arriba, int alto,
                                   double puntos, Qt::Alignment alineacion = Qt::AlignCenter, int izquierda = 0,
                                   int ancho = kAnchoDiseno)
{
    auto* e = Colocar(new EtiquetaAjustada(QString::fromUtf8(texto), padre), nombre, izquierda, arriba, ancho, alto);
    e->setFont(FuenteTexto(puntos, true));
    e->setAlignment(alineacion);
    PintarControl(e, kColorBlanco);
    return e;
}

} // namespace

// Works in twips on the rectangles that LugaresEnTwips read. The stage keeps its width and its
// right edge sits 120 twips from the client's right: with W 20000 and width 8955, its left becomes
// 10925. Each row below spans the full width and starts under the one above plus a gap, e.g.
// Categoria at 1740 with height 900 puts Titulo at 1740 + 900 + 180 = 2820, matching the
// constructor's design tops.
void DisponerProximos(const QSize& cliente, QHash<QString, QRect>& l)
{
    const int W = cliente.width();
    // operator[] adds an empty rectangle when a name is missing, so a missing label is given a
    // place instead of failing.
    QRect& instancia = l[QStringLiteral("Instancia")];
    instancia.moveLeft(W - instancia.width() - 120);
    const auto completo = [&](const char* nombre) {
        QRect& r = l[QLatin1String(nombre)];
        r.setLeft(0);
        r.setWidth(W);
        return &r;
    };
    completo("Categoria");
    const auto debajo = [&](const char* nombre, const char* sobre, int separacion) {
        QRect* r = completo(nombre);
        const QRect arriba = l.value(QLatin1String(sobre));
        r->moveTop(arriba.top() + arriba.height() + separacion);
    };
    debajo("Titulo", "Categoria", 180);
    debajo("CompetidorRojo", "Titulo", 0);
    debajo("CompetidorAzul", "CompetidorRojo", 0);
    debajo("Titulo1", "CompetidorAzul", 249);
    debajo("CompetidorRojo1", "Titulo1", 0);
    debajo("CompetidorAzul1", "CompetidorRojo1", 0);
}

frmproximos::frmproximos(const EntornoVentanas& entorno, QWidget* padre) : VentanaPantalla(entorno.contexto, padre)
{
    setObjectName(kNombre);
    setWindowTitle(QStringLiteral("Próximos combates"));
    PintarControl(this, kColorBlanco, kColorNegro);
    Area =
        EtiquetaProximos(this, "Area", " Area Nº: 99", 120, 1500, 63.75, Qt::AlignLeft | Qt::AlignVCenter, 120, 8800);
    Instancia = EtiquetaProximos(this, "Instancia", "Instancia", 120, 1500, 63.75, Qt::AlignRight | Qt::AlignVCenter,
                                 9000, 8955);
    Categoria = EtiquetaProximos(this, "Categoria", "Competencia", 1740, 900, 24);
    Titulo = EtiquetaProximos(this, "Titulo", "", 2820, 900, 32);
    CompetidorRojo = EtiquetaProximos(this, "CompetidorRojo", "", 3720, 1500, 54);
    CompetidorAzul = EtiquetaProximos(this, "CompetidorAzul", "", 5220, 1500, 54);
    Titulo1 = EtiquetaProximos(this, "Titulo1", "", 6969, 900, 32);
    CompetidorRojo1 = EtiquetaProximos(this, "CompetidorRojo1", "", 7869, 1500, 40);
    CompetidorAzul1 = EtiquetaProximos(this, "CompetidorAzul1", "", 9369, 1500, 40);
    // Mouse tracking lets Area report moves, and the filter opens the menu when a move comes with
    // the right button held.
    resize(TwipsAPixeles(kAnchoDiseno), TwipsAPixeles(kAltoDiseno));
    Area->setMouseTracking(true);
    Area->installEventFilter(this);
    const qint16 estacion = contexto_.sesion.UsuarioActual;
    // When the station's paravi parameter reads 1, the background turns white and the texts black,
    // while the two headings stay white text on a black background.
    if (ParametroEstacion(contexto_.base, estacion, QStringLiteral("paravi"), 1).toInt() == 1) {
        PintarControl(this, kColorBlanco, kColorBlanco);
        // The stage and the names too: white on white would hide them.
        for (QWidget* texto : {Area, Instancia, Categoria, CompetidorRojo, CompetidorAzul, CompetidorRojo1,
                               CompetidorAzul1})
            PintarControl(texto, kColorNegro);
        PintarControl(Titulo, kColorBlanco, kColorNegro);
        PintarControl(Titulo1, kColorBlanco, kColorNegro);
    }
    Adjuntar();
}

void frmproximos::Llenar(const AvisoProximos& aviso)
{
    Tipodecompetencia = aviso.tipo;
    Catcod = aviso.llave;
    Area->setText(aviso.area);
    Instancia->setText(aviso.instancia);
    Categoria->setText(aviso.categoria);
    CompetidorRojo->setText(aviso.rojo);
    CompetidorAzul->setText(aviso.azul);
    CompetidorRojo1->setText(aviso.rojoSiguiente);
    CompetidorAzul1->setText(aviso.azulSiguiente);
    // The following pair's rows are shown again on each fill, so a notice with a next pair after
    // one without it shows them; Activar hides them again when both names are empty.
    for (QWidget* siguiente : {static_cast<QWidget*>(Titulo1), static_cast<QWidget*>(CompetidorRojo1),
                               static_cast<QWidget*>(CompetidorAzul1)})
        siguiente->show();
}

void frmproximos::Mostrar(const AvisoProximos& aviso)
{
    Llenar(aviso);
    // A board's hand-over opens no display on the operator's screen; one the
    // operator opened there shows the new bouts.
    if (!isVisible() && SoloPantallaDelOperador())
        return;
    CargarPantalla();
    const Ventana* capa = Ventana::De(this);
    CentrarEnMonitorSecundario(capa ? capa->Marco() : this);
    MostrarPantalla();
    Activar();
}

void frmproximos::Activar()
{
    // One name alone keeps all three rows shown.
    if (CompetidorRojo1->text().isEmpty() && CompetidorAzul1->text().isEmpty())
        for (QWidget* siguiente : {static_cast<QWidget*>(Titulo1), static_cast<QWidget*>(CompetidorRojo1),
                                   static_cast<QWidget*>(CompetidorAzul1)})
            siguiente->hide();
    ColorearExtendida(true);
    contexto_.sesion.parametros.PantallaExtendidaActiva = 1;
}

void frmproximos::ColorearExtendida(bool encendida)
{
    // Only the scoreboard of the bouts shown; none when it is not open.
    QString clase;
    // Only types C and F have a scoreboard to light; any other type lights nothing.
    if (Tipodecompetencia == QLatin1String("C"))
        clase = QStringLiteral("zeplar::frmcomcom");
    else if (Tipodecompetencia == QLatin1String("F"))
        clase = QStringLiteral("zeplar::frmforcom");
    if (clase.isEmpty())
        return;
    // No button changes when no window of that class is open or the open one is not a Marcador.
    if (auto* marcador = dynamic_cast<Marcador*>(contexto_.registro.Abierta(clase)))
        marcador->ColorearExtendida(encendida);
}

void frmproximos::Disponer()
{
    // Area is left out, so it keeps its design place when the window is resized.
    const QList<QWidget*> etiquetas{Instancia, Categoria, Titulo, CompetidorRojo, CompetidorAzul,
                                    Titulo1,   CompetidorRojo1, CompetidorAzul1};
    QHash<QString, QRect> lugares = LugaresEnTwips(etiquetas);
    // The window's size is converted to twips because DisponerProximos and the stored places work
    // in twips.
    DisponerProximos(QSize(PixelesATwips(width()), PixelesATwips(height())), lugares);
    PonerLugares(etiquetas, lugares);
}

bool frmproximos::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only a move over Area with the right button held opens the menu, and the event goes no
    // further.
    if (objeto == Area && evento->type() == QEvent::MouseMove &&
        (static_cast<QMouseEvent*>(evento)->buttons() & Qt::RightButton)) {
        AbrirMenu();
        return true;
    }
    return VentanaPantalla::eventFilter(objeto, evento);
}

void frmproximos::closeEvent(QCloseEvent* evento)
{
    // The Extended button is turned off and the close is always accepted.
    ColorearExtendida(false);
    evento->accept();
}

namespace {
std::optional<EntornoVentanas>& EntornoProximos()
{
    // A function-local static: one environment for the whole program, empty until
    // RecordarEntornoProximos, and replaced by each later call.
    static std::optional<EntornoVentanas> entorno;
    return entorno;
}
} // namespace

void RecordarEntornoProximos(const EntornoVentanas& entorno)
{
    EntornoProximos().emplace(entorno);
}

ProximosCombates* PantallaProximos()
{
    const std::optional<EntornoVentanas>& entorno = EntornoProximos();
    if (!entorno)
        return nullptr;
    ContextoVentanas& contexto = entorno->contexto;
    const QString clase = ClaseDePantalla(kNombre);
    QWidget* ventana = contexto.registro.Abierta(clase);
    if (!ventana) {
        // The lambda holds its own copy of the environment, and the registry is given the same
        // maker that built this window.
        const auto crear = [e = *entorno] { return new frmproximos(e); };
        ventana = crear();
        contexto.registro.Anotar(clase, ventana, crear);
    }
    // The cast relies on the registry entry under this class name being a frmproximos.
    return static_cast<frmproximos*>(ventana);
}

} // namespace zeplar
