/*
 * Builds and fills the audience's team-match window: a header with the title and area, two side
 * frames each with a competitor name and a large judges' score, and one rounded frame per bout
 * with both sides' counts. The constructor builds the controls and reads the scoreboard's snapshot
 * once, to set the area and MaxLe, the index of the last bout shown. It also reads the station's
 * "parcpe" parameter into izquierda. Activar moves the window clear of the main one, refreshes it
 * through Mostrar_Datos and starts Timer1, whose ticks run Parpadear to blink the leader's score.
 * Disponer passes the places to DisponerEquipos with MaxLe and izquierda, and closeEvent stops the
 * blink and calls the scoreboard's ColorearExtendida(false).
 */
#include "combat/frmcomcom3.h"

#include "app/Colocacion.h"
#include "scoreboard/AjustesPantallas.h"
#include "scoreboard/ControlesMarcador.h"
#include "combat/EstadoLucha.h"
#include "common/Sesion.h"
#include "ui/ContextoVentanas.h"
#include "ui/Framej.h"
#include "ui/TextoAjustado.h"
#include "ui/Ventana.h"
#include "ui/VentanaPrincipal.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QFrame>

#include <algorithm>

namespace zeplar {

namespace {

// The fill each bout frame starts with, until Mostrar_Datos applies the colour DatosEquipos
// computes for it.
constexpr ColorBgr kGris = 0x404040;
constexpr int kPantallaChica = 1366; // pixels
const QString kNombre = QStringLiteral("frmcomcom3");

// A header label placed at the top (60 twips down, 1400 high) with the given left edge and width,
// in bold 63.75-point text, vertically centred.
EtiquetaAjustada* Cabecera(QWidget* padre, const char* nombre, const char* texto, int izquierda, int ancho,
                           Qt::Alignment alineacion)
{
    auto* e = Colocar(new EtiquetaAjustada(QString::fromUtf8(texto), padre), nombre, izquierda, 60, ancho, 1400);
    e->setFont(FuenteTexto(63.75, true));
    e->setAlignment(alineacion | Qt::AlignVCenter);
    PintarControl(e, kColorBlanco, kColorNegro);
    return e;
}

// The score's digits: smaller on screens up to 1366 pixels wide.
double PuntosMarcador()
{
    // With no primary screen the larger size is used. For example, a 1366-pixel-wide screen gives
    // 250 points, and a 1920-pixel one gives 300.
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    return pantalla && pantalla->geometry().width() <= kPantallaChica ? 250 : 300;
}

} // namespace

// Construir must run before the snapshot is read, because that step writes into Area.
// MostrarMarcosCombate must follow the MaxLe update. Without a scoreboard, MaxLe keeps its default
// and Area keeps its placeholder text.
frmcomcom3::frmcomcom3(const EntornoVentanas& entorno, EnlaceVentana<FuentePantallaLucha> marcador, QWidget* padre)
    : VentanaPantalla(entorno.contexto, padre), marcador_(std::move(marcador))
{
    setObjectName(kNombre);
    setWindowTitle(QStringLiteral("Lucha en equipos"));
    Construir();
    resize(TwipsAPixeles(kAnchoPantallaDiseno), TwipsAPixeles(kAltoPantallaDiseno));
    if (FuentePantallaLucha* fuente = marcador_.get()) {
        const InstantaneaLucha m = fuente->Instantanea();
        // TopeLe is clamped to 1..kCombatesEquipo, then made zero-based. For example, TopeLe 3
        // gives MaxLe 2 (frames 0 to 2 shown), and TopeLe 0 or less gives 0 (one frame).
        MaxLe = qint16(std::clamp<int>(m.TopeLe, 1, kCombatesEquipo) - 1);
        Area->setText(QStringLiteral("Area ") + QString::number(m.Area));
    }
    MostrarMarcosCombate();
    // The side setting handed to DisponerEquipos on every resize; it defaults to "azul" and is
    // trimmed so stray spaces do not change the comparison.
    izquierda = ParametroEstacion(contexto_.base, contexto_.sesion.UsuarioActual,
                                  QStringLiteral("parcpe"), QStringLiteral("azul"))
                    .toString()
                    .trimmed();
    Adjuntar();
    // Only connected here; the timer is first started by Activar.
    connect(Timer1, &QTimer::timeout, this, &frmcomcom3::Parpadear);
}

void frmcomcom3::Construir()
{
    PintarControl(this, kColorBlanco, kColorNegro);
    Sistema = Cabecera(this, "Sistema", "Lucha en equipos", 60, 11000, Qt::AlignLeft);
    Area = Cabecera(this, "Area", "Area 99", 12000, 6000, Qt::AlignRight);
    // In twips: the bouts row, 1230 high, sits 600 above the design bottom. The side groups start
    // below the header (60 + 1400 + 60 = 1520) and end 60 above the bouts row. Each group takes
    // half of the width left after two 60-twip margins.
    const int arribaMarcos = kAltoPantallaDiseno - 1230 - 600;
    const int arribaGrupos = 60 + 1400 + 60;
    const int altoGrupo = arribaMarcos - arribaGrupos - 60;
    const int anchoGrupo = (kAnchoPantallaDiseno - 120) / 2;
    const auto grupo = [&](const char* nombre, int izquierda) {
        auto* g = Colocar(new QFrame(this), nombre, izquierda, arribaGrupos, anchoGrupo, altoGrupo);
        PintarControl(g, kColorBlanco, kColorNegro);
        return g;
    };
    ScoreA = grupo("ScoreA", 60);
    ScoreR = grupo("ScoreR", kAnchoPantallaDiseno - anchoGrupo - 60);
    const auto nombre = [&](QFrame* g, const char* control, const char* texto, ColorBgr color) {
        auto* e = Etiqueta(g, control, texto, 60, 60, anchoGrupo - 120, 1000, FuenteTexto(40, true));
        PintarControl(e, color, kColorBlanco);
        return e;
    };
    CompetidorRojo = nombre(ScoreR, "CompetidorRojo", "ROJO", kColorRojo);
    CompetidorAzul = nombre(ScoreA, "CompetidorAzul", "AZUL", kColorAzul);
    const QFont digitos = FuenteDigitos(PuntosMarcador(), true);
    const int altoScore = 4800, anchoScore = 7000;
    ScoreRk = Etiqueta(ScoreR, "ScoreRk", "0", (anchoGrupo - anchoScore) / 2, (altoGrupo - altoScore) / 2, anchoScore,
                       altoScore, digitos);
    ScoreAk = Etiqueta(ScoreA, "ScoreAk", "0", (anchoGrupo - anchoScore) / 2, (altoGrupo - altoScore) / 2, anchoScore,
                       altoScore, digitos);
    const QFont cifras = FuenteTexto(42, true);
    // The frames are 3600 wide on a 3660 step, leaving 60-twip gaps. Each frame name carries its
    // index, so each is a distinct key in Disponer's place table, while the inner labels share
    // names inside their frames.
    for (int i = 0; i < kCombatesEquipo; ++i) {
        const QByteArray nombreMarco = QStringLiteral("MarcoCombate%1").arg(i).toLatin1();
        Framej* marco = Colocar(new Framej(this), nombreMarco.constData(), 3660 * i, arribaMarcos, 3600, 1230);
        marco->PonerStyle(0); // a plain box whose inside takes the fill colour
        marco->PonerRoundedCorner(true);
        marco->PonerBackColor(kColorNegro);
        marco->PonerFillColor(kGris);
        Azulk[i] = Etiqueta(marco, "Azulk", "00", 120, 165, 1440, 900, cifras);
        Dp[i] = Etiqueta(marco, "Dp", ":", 1560, 165, 480, 900, cifras);
        Rojok[i] = Etiqueta(marco, "Rojok", "00", 2040, 165, 1440, 900, cifras);
        MarcoCombate[i] = marco;
    }
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Each tick toggles the leader's visibility, so one show-and-hide cycle takes a second.
    Timer1->setInterval(500);
}

void frmcomcom3::MostrarMarcosCombate()
{
    // Frames 0..MaxLe are shown and the rest hidden, so a series shorter than kCombatesEquipo
    // shows no empty bouts.
    for (int i = 0; i < kCombatesEquipo; ++i)
        MarcoCombate[i]->setVisible(i <= MaxLe);
}

// Names come from the snapshot. Scores, per-bout counts and frame colours come from DatosEquipos,
// computed from the team rows up to MaxLe.
void frmcomcom3::Mostrar_Datos()
{
    FuentePantallaLucha* fuente = marcador_.get();
    if (!fuente)
        return; // the scoreboard has closed: the last numbers stay
    const InstantaneaLucha m = fuente->Instantanea();
    CompetidorRojo->setText(m.txtroj);
    CompetidorAzul->setText(m.txtazu);
    const DatosTableroEquipos d = DatosEquipos(fuente->FilasEquipo(), MaxLe);
    ScoreRk->setText(d.ScoreRk);
    ScoreAk->setText(d.ScoreAk);
    // Bounded by kCombatesEquipo as well as MaxLe, since the label arrays have that size.
    for (int i = 0; i <= MaxLe && i < kCombatesEquipo; ++i) {
        Rojok[i]->setText(d.Rojok[i]);
        Azulk[i]->setText(d.Azulk[i]);
        // The fill call is skipped when the colour is unchanged.
        if (MarcoCombate[i]->FillColor() != d.colorMarco[i])
            MarcoCombate[i]->PonerFillColor(d.colorMarco[i]);
    }
}

void frmcomcom3::Parpadear()
{
    EtiquetaAjustada* lider = nullptr;
    // Only results 1 (red leads) and 2 (blue leads) blink a score; any other result returns
    // without toggling.
    switch (LiderEquipos(ScoreRk->text(), ScoreAk->text())) {
    case 1: lider = ScoreRk; break;
    case 2: lider = ScoreAk; break;
    default: return;
    }
    // Sen alternates between 0 and -1. Starting at 0, the leader is hidden and Sen becomes -1; on
    // the next tick it is shown again and Sen returns to 0.
    lider->setVisible(Sen == -1);
    Sen = Sen == -1 ? 0 : -1;
}

void frmcomcom3::Activar()
{
    const Ventana* capa = Ventana::De(this);
    QWidget* marco = capa ? capa->Marco() : this;
    // Applied when the window's frame sits at x 0 or further left. It is then moved to the main
    // window's outer width plus 600 twips.
    if (marco->x() <= 0 && contexto_.principal) {
        const bool maximizada = marco->isMaximized();
        // Maximized is cleared before the move and set again afterwards, so the window keeps its
        // maximized state at the new position.
        marco->setWindowState(marco->windowState() & ~Qt::WindowMaximized);
        marco->move(contexto_.principal->AnchoExterior() + TwipsAPixeles(600), marco->y());
        if (maximizada)
            marco->setWindowState(marco->windowState() | Qt::WindowMaximized);
    }
    Sistema->setText(windowTitle());
    Mostrar_Datos();
    if (!Timer1->isActive())
        Timer1->start();
    if (FuentePantallaLucha* fuente = marcador_.get())
        fuente->ColorearExtendida(true);
    contexto_.sesion.parametros.PantallaExtendidaActiva = 1;
}

void frmcomcom3::Disponer()
{
    // Places are gathered in twips keyed by object name, rewritten by DisponerEquipos for the
    // current size, MaxLe and izquierda, and applied back by PonerLugares.
    QList<QWidget*> elementos{Sistema, Area, ScoreR, ScoreA, CompetidorRojo, CompetidorAzul, ScoreRk, ScoreAk};
    for (Framej* m : MarcoCombate)
        elementos << m;
    QHash<QString, QRect> lugares = LugaresEnTwips(elementos);
    DisponerEquipos(QSize(PixelesATwips(width()), PixelesATwips(height())), lugares, MaxLe, izquierda);
    PonerLugares(elementos, lugares);
    // Frame captions are cleared after placing, so no title text is drawn inside the bout boxes.
    for (Framej* m : MarcoCombate)
        m->PonerCaption(QString());
}

void frmcomcom3::closeEvent(QCloseEvent* evento)
{
    // The blink stops before closing, so no tick runs against a closed window.
    Timer1->stop();
    if (FuentePantallaLucha* fuente = marcador_.get())
        fuente->ColorearExtendida(false);
    evento->accept();
}

} // namespace zeplar
