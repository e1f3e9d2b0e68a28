/*
 * The combat scoreboard window builds every control at a fixed twip position, routes presses and
 * edits to its TableroLucha through Hacer, and redraws everything from the board's EstadoLucha in
 * MostrarTablero. The constructor's order matters: the widgets are built first, then the signals
 * are wired, then the device, screen and team helpers are created and handed to the board. Only
 * after the sizing and window attachment does the board receive the brackets and this window as
 * its view. The shell steps load, check and unload the board. An event filter turns presses on
 * labels and counters into judge inputs, counter changes and the score wipe. The manual-score and
 * colour-choice dialogs run modally from here.
 */
#include "combat/frmcomcom.h"

#include "app/Colocacion.h"
#include "combat/DisposicionLucha.h"
#include "combat/DispositivosVentanaLucha.h"
#include "combat/EquiposVentanaLucha.h"
#include "combat/GrabacionLucha.h"
#include "combat/LlavesCombate.h"
#include "combat/PantallasVentanaLucha.h"
#include "combat/RondasTablero.h"
#include "combat/frmcolorselect.h"
#include "combat/frmcompun.h"
#include "combat/frmcronometro.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/Textos.h"
#include "devices/BotonGrabadora.h"
#include "devices/GrabadorasPrograma.h"
#include "devices/ModuloJoystick.h"
#include "scoreboard/ControlesMarcador.h"
#include "scoreboard/IconoJuez.h"
#include "scoreboard/frmproximos.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/EdicionNumerica.h"
#include "ui/Framej.h"
#include "ui/Sonidos.h"
#include "ui/TextoAjustado.h"
#include "ui/Unidades.h"
#include "ui/UtilidadesFormulario.h"
#include "ui/Ventana.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>

namespace zeplar {

namespace {

// The client area the controls are designed in, in twips; the arrangement
// places them at every resize.
constexpr int kAnchoDiseno = 18915;
// The bottom row's top, kFilaInferior, works out to 10950 - 2115 - 60 = 8775 twips. The right
// column, kColumnaDerecha, starts at 18915 - 2865 - 60 = 15990.
constexpr int kAltoDiseno = 10950;
constexpr int kMargen = 60;
// The judge frames and where each judge's frame stands.
constexpr int kAnchoMarco = 2865;
constexpr int kAltoMarco = 2115;
constexpr int kColumnaDerecha = kAnchoDiseno - kAnchoMarco - kMargen;
constexpr int kFilaInferior = kAltoDiseno - kAltoMarco - kMargen;
constexpr int kArribaSuperior = 430;
// The score groups share the band between the data frame and the bottom row.
constexpr int kArribaGrupos = kArribaSuperior + kAltoMarco + kMargen;
// The score groups run from 430 + 2115 + 60 = 2605 down to 8775 - 60. That gives a height of 6110
// twips. Each group is (18915 - 180) / 2 = 9367 twips wide.
constexpr int kAltoGrupo = kFilaInferior - kArribaGrupos - kMargen;
constexpr int kAnchoGrupo = (kAnchoDiseno - 3 * kMargen) / 2;
constexpr int kAnchoBoton = 1618;
// Primary screens wider than this many pixels get the larger score digits.
constexpr int kAnchoPantallaDisenada = 1366; // pixels
constexpr double kFuenteMarcadorAncha = 240;
constexpr ColorBgr kFondoDatos = RGB(30, 38, 63);
constexpr ColorBgr kBordeDatos = RGB(128, 128, 128);
constexpr ColorBgr kNegro = 0;
constexpr ColorBgr kAmarillo = RGB(255, 255, 0);

// Forwards to Colocar unchanged and keeps the control's own type in the return.
template <typename Control>
Control* Poner(Control* control, const char* nombre, int izquierda, int arriba, int ancho, int alto)
{
    return Colocar(control, nombre, izquierda, arriba, ancho, alto);
}

QString Numero(qint32 valor)
{
    return QString::number(valor);
}

// A negative index, which is what findText/findData return on a miss, leaves the combo as it is.
// When the index is already current, nothing is set either. Signals are blocked so that showing
// the state is never reported as an edit.
void Seleccionar(QComboBox* combo, int indice)
{
    if (indice >= 0 && combo->currentIndex() != indice) {
        const QSignalBlocker bloqueo(combo);
        combo->setCurrentIndex(indice);
    }
}

} // namespace

// sonidos_ is dereferenced while tablero_ is being built. This works only because members
// initialise in declaration order, so sonidos_ must stay declared before tablero_.
frmcomcom::frmcomcom(const EntornoVentanas& entorno, std::unique_ptr<Sonidos> sonidos, QWidget* padre)
    : VentanaDeMarcador(entorno, padre), sonidos_(std::move(sonidos)),
      tablero_(entorno.contexto.base, entorno.contexto.textos, entorno.mensajero, *sonidos_, entorno.contexto.sesion,
               tiempo_),
      llaves_(std::make_unique<LlavesCombate>(entorno, *this, tablero_))
{
    setObjectName(QStringLiteral("frmcomcom"));
    setWindowTitle(QStringLiteral("Lucha"));
    // Construir must come before Conectar, because the wiring refers to the widgets it creates.
    Construir();
    Conectar();
    dispositivos_ = new DispositivosVentanaLucha(*this, entorno_, ModuloJoystickPrograma());
    tablero_.PonerDispositivos(*dispositivos_);
    pantallas_ = new PantallasVentanaLucha(*this, entorno_);
    tablero_.PonerPantallas(pantallas_->control());
    // The teams helper must exist before the screens can take its TvLe. It also must exist before
    // the board is given the teams.
    equipos_ = new EquiposVentanaLucha(*this, entorno_);
    pantallas_->ConectarTvLe(equipos_->TvLe);
    tablero_.PonerEquipos(*equipos_);
    RecordarEntornoProximos(entorno_);
    ConectarRondas();
    ConectarGrabacion(GrabadorasDelPrograma());
    // The controls keep their sizes; below this the arrangement could no longer keep them apart.
    const QSizeF minimo = TamanoMinimoLucha();
    // The minimum size is given in twips and converted to pixels, like every other size here.
    setMinimumSize(TwipsAPixeles(minimo.width()), TwipsAPixeles(minimo.height()));
    resize(TwipsAPixeles(kAnchoDiseno), TwipsAPixeles(kAltoDiseno));
    Ventana::Adjuntar(this, entorno_.contexto);
    // The board receives the brackets and its view last, once every control and helper exists.
    tablero_.PonerLlaves(*llaves_);
    tablero_.PonerVista(this);
    Enlazar(tablero_);
}

frmcomcom::~frmcomcom()
{
    // Clearing the view stops the board from calling back into a window that is being destroyed.
    tablero_.PonerVista(nullptr);
}

frmcomcom* frmcomcom::Mostrar(const EntornoVentanas& entorno)
{
    // The context looks the window up by class name. The factory, which creates a window with
    // fresh sounds, runs only when the context calls it. The cast relies on that name always
    // belonging to a frmcomcom.
    return static_cast<frmcomcom*>(entorno.contexto.Mostrar(
        QString::fromLatin1(staticMetaObject.className()), [entorno] { return new frmcomcom(entorno, CrearSonidos()); }));
}

// ---- Construction ----

void frmcomcom::Construir()
{
    const QFont texto = FuenteTexto(8.25);
    TxtCatCuadro = Poner(new CuadroTexto(this), "TxtCat", 4470, 0, 9165, 375);
    TxtCatCuadro->setReadOnly(true);
    Dispositivo = Poner(new QComboBox(this), "Dispositivo", 13635, 0, 2280, 375);
    Sistema = Poner(new QComboBox(this), "Sistema", 15915, 0, 3000, 375);
    for (QWidget* control : {static_cast<QWidget*>(TxtCatCuadro), static_cast<QWidget*>(Dispositivo),
                             static_cast<QWidget*>(Sistema)})
        control->setFont(texto);

    // Judge indices do not follow the frame names. Index 0 is bottom-left, 1 is top-left, 2 is
    // top-right and 3 is bottom-right.
    ConstruirJuez(0, "MarcoJuez1", kMargen, kFilaInferior);
    ConstruirJuez(1, "MarcoJuez2", kMargen, kArribaSuperior);
    ConstruirJuez(2, "MarcoJuez0", kColumnaDerecha, kArribaSuperior);
    ConstruirJuez(3, "MarcoJuez3", kColumnaDerecha, kFilaInferior);
    // The colouring, field palettes and tooltips come after every Construir step, because they
    // walk the frames, counters and tool buttons those steps create.
    ConstruirDatos();
    ConstruirMarcadores();
    ConstruirBarras();
    AplicarColoresLucha();
    CamposLegibles();
    RotularHerramientas();
}

void frmcomcom::ConstruirJuez(int juez, const char* nombreMarco, int izquierda, int arriba)
{
    auto* marco = Poner(new Framej(this), nombreMarco, izquierda, arriba, kAnchoMarco, kAltoMarco);
    marco->PonerStyle(2);
    marco->PonerHeaderStyle(1);
    marco->PonerRoundedCornerTxtBox(true);
    marco->PonerFont(FuenteTexto(9, true));
    MarcoJuez[juez] = marco;

    const QFont texto = FuenteTexto(8.25);
    const QFont digitos = FuenteDigitos(24);
    InfoAut[juez] = NuevoBoton(marco, "InfoAut", "i", 270, 330, 315, 270, FuenteTexto(8.25, true));
    Gjonoff[juez] = NuevoBoton(marco, "Gjonoff", "J", 270, 640, 315, 315, FuenteTexto(8.25, true));
    // MostrarMarcos shows the J button only in joystick mode.
    Gjonoff[juez]->hide();
    IdJue[juez] = Poner(new QLabel(marco), "IdJue", 640, 640, 700, 315);
    IdJue[juez]->setFont(FuenteTexto(9.75, true));
    Letra(IdJue[juez], kAmarillo);
    // The side captions take the whole row over their columns, so that a long
    // name ("Vermelho") keeps a size that can be read.
    Titr[juez] = Etiqueta(marco, "Titr", "Rojo", 1350, 420, 660, 240, texto);
    Tita[juez] = Etiqueta(marco, "Tita", "Azul", 2040, 420, 690, 240, texto);
    Colorear(Titr[juez], kColorRojo, kColorBlanco);
    Colorear(Tita[juez], kColorAzul, kColorBlanco);
    // The row captions share one size that the longest of them fits in.
    const QFont filas = FuenteTexto(7.5);
    Lp1[juez] = Etiqueta(marco, "Lp1", "Puntos a favor: ", 120, 930, 1260, 255, filas, Qt::AlignLeft | Qt::AlignVCenter);
    Lp2[juez] = Etiqueta(marco, "Lp2", "Puntos en contra:", 120, 1350, 1260, 255, filas, Qt::AlignLeft | Qt::AlignVCenter);
    Lp3[juez] = Etiqueta(marco, "Lp3", "Totales:", 120, 1770, 1260, 255, filas, Qt::AlignLeft | Qt::AlignVCenter);
    // Each figure stands on its caption's row, clear of the next row's.
    R1p[juez] = Etiqueta(marco, "R1p", "0", 1410, 870, 540, 375, digitos);
    A1p[juez] = Etiqueta(marco, "A1p", "0", 2100, 870, 540, 375, digitos);
    Rpe[juez] = Etiqueta(marco, "Rpe", "0", 1410, 1290, 540, 375, digitos);
    Ape[juez] = Etiqueta(marco, "Ape", "0", 2100, 1290, 540, 375, digitos);
    Rtp[juez] = Etiqueta(marco, "Rtp", "0", 1410, 1710, 540, 375, digitos);
    Atp[juez] = Etiqueta(marco, "Atp", "0", 2100, 1710, 540, 375, digitos);
    for (EtiquetaAjustada* figura : {R1p[juez], A1p[juez], Rpe[juez], Ape[juez], Rtp[juez], Atp[juez]})
        Letra(figura, kAmarillo);
    Line1[juez] = Poner(new QFrame(marco), "Line1", 1215, 1680, 1410, 15);
    Line1[juez]->setFrameShape(QFrame::HLine);
    Line1[juez]->setStyleSheet(QStringLiteral("color: white;"));
    // The verdict image is centred in the frame: (2865 - 1080) / 2 = 892 twips from the left. It
    // starts hidden and replaces the figures when the verdict is direct.
    Bj[juez] = Poner(new QLabel(marco), "Bj", (kAnchoMarco - 1080) / 2, 780, 1080, 1080);
    Bj[juez]->setAlignment(Qt::AlignCenter);
    Bj[juez]->setScaledContents(true);
    Bj[juez]->hide();
    // Filtered so that presses on a judge's red or blue figure or caption reach eventFilter as
    // that judge's point inputs.
    for (QWidget* pulsable : {static_cast<QWidget*>(R1p[juez]), static_cast<QWidget*>(A1p[juez]),
                              static_cast<QWidget*>(Titr[juez]), static_cast<QWidget*>(Tita[juez])})
        pulsable->installEventFilter(this);
}

void frmcomcom::ConstruirMarcadores()
{
    const auto grupo = [this](const char* nombre, int izquierda, ColorBgr fondo) {
        auto* g = Poner(new QFrame(this), nombre, izquierda, kArribaGrupos, kAnchoGrupo, kAltoGrupo);
        Colorear(g, fondo, kColorBlanco);
        return g;
    };
    ScoreR = grupo("ScoreR", kMargen, kColorRojo);
    // The blue group starts right after the red one: 2 * 60 + 9367 = 9487 twips.
    ScoreA = grupo("ScoreA", 2 * kMargen + kAnchoGrupo, kColorAzul);
    const QFont nombres = FuenteTexto(20.25, true);
    CompetidorRojoBoton = NuevoBoton(ScoreR, "CompetidorRojo", "", 0, 0, kAnchoGrupo, 630, nombres, kColorRojo);
    CompetidorAzulBoton = NuevoBoton(ScoreA, "CompetidorAzul", "", 0, 0, kAnchoGrupo, 630, nombres, kColorAzul);
    ImagenRojo = Poner(new QLabel(ScoreR), "ImagenRojo", kMargen, 690, 800, 800);
    // The red image sits at the group's left and the blue one mirrored at its right, at 9367 - 800
    // - 60 = 8507.
    ImagenAzul = Poner(new QLabel(ScoreA), "ImagenAzul", kAnchoGrupo - 800 - kMargen, 690, 800, 800);
    // With no primary screen, the narrower 140.25-point digits are used.
    const bool ancha = QGuiApplication::primaryScreen() &&
                       QGuiApplication::primaryScreen()->geometry().width() > kAnchoPantallaDisenada;
    const QFont marcador = FuenteDigitos(ancha ? kFuenteMarcadorAncha : 140.25, true);
    ScoreRk = Etiqueta(ScoreR, "ScoreRk", "0", 2984, 1667, 3400, 2775, marcador);
    ScoreAk = Etiqueta(ScoreA, "ScoreAk", "0", 2984, 1667, 3400, 2775, marcador);
    // The big scores are filtered for the double click that opens the manual score and for the
    // right press and release that wipe a score.
    for (QLabel* score : {static_cast<QLabel*>(ScoreRk), static_cast<QLabel*>(ScoreAk)})
        score->installEventFilter(this);

    const QFont contador = FuenteDigitos(48, true);
    const auto marco = [](QWidget* g, const char* nombre, const char* titulo, int izquierda) {
        auto* f = Poner(new Framej(g), nombre, izquierda, 4235, 1935, 1755);
        f->PonerStyle(2);
        f->PonerHeaderStyle(1);
        f->PonerRoundedCornerTxtBox(true);
        f->PonerFont(FuenteTexto(7));
        f->PonerCaption(QString::fromUtf8(titulo));
        return f;
    };
    FraPtoRoj = marco(ScoreR, "FraPtoRoj", "PENALIDADES", 1010);
    FraAdvRoj = marco(ScoreR, "FraAdvRoj", "ADVERTENCIAS", 6901);
    FraAdvAzu = marco(ScoreA, "FraAdvAzu", "ADVERTENCIAS", 1010);
    FraPtoAzu = marco(ScoreA, "FraPtoAzu", "PENALIDADES", 6901);
    SumPtoRoj = NuevoBoton(FraPtoRoj, "SumPtoRoj", "0", 285, 390, 1365, 1245, contador, kNegro, kAmarillo);
    SumAdvRoj = NuevoBoton(FraAdvRoj, "SumAdvRoj", "0", 285, 390, 1365, 1245, contador, kNegro, kAmarillo);
    SumAdvAzu = NuevoBoton(FraAdvAzu, "SumAdvAzu", "0", 285, 390, 1365, 1245, contador, kNegro, kAmarillo);
    SumPtoAzu = NuevoBoton(FraPtoAzu, "SumPtoAzu", "0", 285, 390, 1365, 1245, contador, kNegro, kAmarillo);
    // Presses on the four counters are handled in eventFilter, where the mouse button chooses what
    // happens. No clicked signal is connected to them.
    for (BotonColor* b : {SumPtoRoj, SumAdvRoj, SumAdvAzu, SumPtoAzu})
        b->installEventFilter(this);
    TotPtoRoj = NuevoBoton(ScoreR, "TotPtoRoj", "0", 4001, 4445, 1365, 1365, contador, kNegro, kColorBlanco);
    TotPtoAzu = NuevoBoton(ScoreA, "TotPtoAzu", "0", 4001, 4445, 1365, 1365, contador, kNegro, kColorBlanco);
    LabelP5 = Etiqueta(ScoreA, "LabelP5", "PUNTOS", 4001, 5810, 1365, 255, FuenteTexto(8.25, true));

    const QFont veredicto = FuenteTexto(15.75, true);
    // The verdict bar is centred across the design width: (18915 - 5160) / 2 = 6877.
    ffallo = NuevoBoton(this, "ffallo", "", (kAnchoDiseno - 5160) / 2, kFilaInferior, 5160, 945, veredicto);
    ffallo->hide();
    const QFont aviso = FuenteTexto(21.75, true);
    RojaL0 = NuevoBoton(this, "RojaL0", "DESCALIFICADO", 2985, kFilaInferior, 3863, 945, aviso, kColorRojo);
    RojaL1 = NuevoBoton(this, "RojaL1", "DESCALIFICADO", 12068, kFilaInferior, 3862, 945, aviso, kColorAzul);
    RojaL0->hide();
    RojaL1->hide();
    Tom = NuevoBoton(this, "Tom", "", 5957, kFilaInferior, 7000, 945, veredicto, kNegro, kAmarillo);
    Tom->hide();
    // Notices stand over the clock, from the tool buttons' left and the data frame's top.
    Msg = NuevoBoton(this, "Msg", "", 9705, kArribaSuperior, 3360, 945, veredicto, kNegro, kAmarillo);
    Msg->hide();

    MsgPtoFra = Poner(new Framej(this), "MsgPtoFra", 4882, kFilaInferior - kMargen, 9150, 1035);
    MsgPtoFra->PonerStyle(0);
    // This question is the fallback text. MostrarContadores keeps it whenever the state carries no
    // question of its own.
    MsgPtoTxt = Etiqueta(MsgPtoFra, "MsgPtoTxt", "¿ DESEA CONVALIDAR EL PUNTO AL COMPETIDOR ROJO ?", 120, 60, 6300, 915,
                         FuenteTexto(12, true));
    MsgPtoTxt->setWordWrap(true);
    MsgPtoYes =
        NuevoBoton(MsgPtoFra, "MsgPtoYes", "SI", 6540, 180, 1200, 675, FuenteTexto(12, true), kColorVerde, kNegro);
    MsgPtoNo = NuevoBoton(MsgPtoFra, "MsgPtoNo", "NO", 7860, 180, 1200, 675, FuenteTexto(12, true));
    MsgPtoFra->hide();

    Reloj = Etiqueta(this, "Reloj", "00:00", 9585, 570, 3600, 1590, FuenteDigitos(80.25, true));
    Letra(Reloj, kColorVerde);
    // This hidden 15-twip label only holds the state's Temp text.
    TempEtiqueta = Poner(new QLabel(this), "Temp", 0, 0, 15, 15);
    TempEtiqueta->hide();
}

void frmcomcom::ConstruirDatos()
{
    Pdatos = Poner(new Framej(this), "Pdatos", 3060, kArribaSuperior, 3660, kAltoMarco);
    Pdatos->PonerStyle(2);
    Pdatos->PonerHeaderStyle(1);
    Pdatos->PonerRoundedCornerTxtBox(true);
    Pdatos->PonerFont(FuenteTexto(9, true));
    Pdatos->PonerCaption(QStringLiteral("DATOS DEL COMBATE"));
    const QFont texto = FuenteTexto(8.25);
    const auto etiqueta = [&](const char* nombre, const char* titulo, int izquierda, int arriba, int ancho) {
        return Etiqueta(Pdatos, nombre, titulo, izquierda, arriba, ancho, 330, texto, Qt::AlignRight | Qt::AlignVCenter);
    };
    const auto combo = [&](const char* nombre, int izquierda, int arriba, int ancho) {
        auto* c = Poner(new QComboBox(Pdatos), nombre, izquierda, arriba, ancho, 330);
        c->setFont(texto);
        return c;
    };
    const auto numero = [&](const char* nombre, int izquierda, int arriba, int ancho) {
        auto* n = Poner(new EdicionNumerica(Pdatos), nombre, izquierda, arriba, ancho, 330);
        n->setFont(texto);
        // The number fields accept 0 up to the largest 32-bit signed integer.
        n->setRange(0, 2147483647.0);
        n->setAlignment(Qt::AlignRight);
        return n;
    };
    etiqueta("Label1", "Modalidad:", 60, 420, 960);
    CmbMod = combo("CmbMod", 1080, 420, 1620);
    FinalCasilla = Poner(new QCheckBox(QStringLiteral("Final"), Pdatos), "Final", 2760, 420, 840, 330);
    FinalCasilla->setFont(texto);
    QPalette blanco = FinalCasilla->palette();
    blanco.setColor(QPalette::WindowText, Qt::white);
    FinalCasilla->setPalette(blanco);
    etiqueta("Label2", "Area:", 60, 840, 960);
    CmbAre = combo("CmbAre", 1080, 840, 720);
    etiqueta("Label3", "Rounds:", 1860, 840, 840);
    Rondas = combo("Rondas", 2760, 840, 780);
    etiqueta("Label4", "Round:", 60, 1260, 960);
    Ronda = numero("Ronda", 1080, 1260, 720);
    etiqueta("Label5", "Combate:", 1860, 1260, 840);
    Control = numero("Control", 2760, 1260, 780);
    etiqueta("Label6", "Llave:", 60, 1680, 960);
    LlaveNumero = numero("Llave", 1080, 1680, 720);
    etiqueta("Label7", "Grupo:", 1860, 1680, 840);
    GrupoNumero = numero("Grupo", 2760, 1680, 780);
    // Slots 4 and 5 are hidden labels that only hold the state's extra IdJue texts, so the IdJue
    // array needs at least six entries.
    for (int k = 4; k <= 5; ++k) {
        IdJue[k] = Poner(new QLabel(Pdatos), "IdJue", 0, 0, 15, 15);
        IdJue[k]->hide();
    }
}

void frmcomcom::ConstruirBarras()
{
    // The bar fills the gap between the judge columns. It starts at 2925, is 18915 - 2 * 2925 =
    // 13065 wide, and its top is at 10950 - 1155 - 60 = 9735. The eight 1618-twip buttons from 60
    // end at 13004.
    MarcoBarra = Poner(new QFrame(this), "MarcoBarra", kAnchoMarco + kMargen, kAltoDiseno - 1155 - kMargen,
                       kAnchoDiseno - 2 * (kAnchoMarco + kMargen), 1155);
    const char* nombres[] = {"Boton1", "Boton2", "Boton3", "Boton4", "Boton5", "Boton6", "Boton7", "Boton8"};
    for (int k = 0; k < 8; ++k)
        Boton[k] = NuevoBoton(MarcoBarra, nombres[k], "", kMargen + kAnchoBoton * k, kMargen, kAnchoBoton, 1035,
                                   FuenteTexto(11.25, true));

    Pbotones = Poner(new QFrame(this), "Pbotones", 9705, 2175, 3360, 405);
    struct Herramienta {
        BotonColor** boton;
        const char* nombre;
        QStyle::StandardPixmap imagen;
    };
    const Herramienta herramientas[] = {
        {&Tv, "Tv", QStyle::SP_DesktopIcon},
        {&Extended, "Extended", QStyle::SP_TitleBarMaxButton},
        {&Nueva_Llave, "Nueva_Llave", QStyle::SP_FileDialogNewFolder},
        {&SoundOnOff, "SoundOnOff", QStyle::SP_MediaVolume},
        {&WebCam, "WebCam", QStyle::SP_DriveDVDIcon},
        {&Monitorear, "Monitorear", QStyle::SP_ComputerIcon},
        {&Asignar, "Asignar", QStyle::SP_DialogApplyButton},
        {&InitCron, "InitCron", QStyle::SP_BrowserReload},
    };
    for (int k = 0; k < int(std::size(herramientas)); ++k) {
        // Tool buttons are 405 wide at a 420 step, so all eight span 420 * 7 + 405 = 3345 twips,
        // within the 3360-wide panel.
        BotonColor* b = NuevoBoton(Pbotones, herramientas[k].nombre, "", 420 * k, 0, 405, 405, FuenteTexto(8));
        b->setIcon(style()->standardIcon(herramientas[k].imagen));
        *herramientas[k].boton = b;
    }
    // Asignar acts on a left press in eventFilter and has no clicked connection.
    Asignar->installEventFilter(this);

    PanCom = Poner(new Framej(this), "PanCom", 5957, 3675, 7000, 3600);
    // The team frame starts hidden. While it is visible, MostrarBotones hides the bout button.
    PanCom->hide();
    BotonCombate = NuevoBoton(this, "BotonCombate", "", 13485, kFilaInferior, 2445, 1035, FuenteTexto(11.25, true));
    BotonCombate->hide();
}

void frmcomcom::AplicarColoresLucha()
{
    // The whole window, and so every label that does not set its own colours, gets black ground
    // and white letters.
    Colorear(this, kNegro, kColorBlanco);
    Pdatos->PonerBackColor(kNegro);
    Pdatos->PonerFillColor(kFondoDatos);
    Pdatos->PonerFrameColor(kBordeDatos);
    Pdatos->PonerTextColor(kColorBlanco);
    for (Framej* marco : MarcoJuez) {
        marco->PonerBackColor(kNegro);
        marco->PonerFillColor(kColorMarcoNeutro);
        marco->PonerTextColor(kColorBlanco);
    }
    for (Framej* marco : {FraAdvRoj, FraPtoRoj})
        marco->PonerBackColor(kColorRojo);
    for (Framej* marco : {FraAdvAzu, FraPtoAzu})
        marco->PonerBackColor(kColorAzul);
    for (Framej* marco : {FraAdvRoj, FraPtoRoj, FraAdvAzu, FraPtoAzu}) {
        marco->PonerFillColor(kNegro);
        marco->PonerTextColor(kColorBlanco);
    }
    MsgPtoFra->PonerBackColor(kNegro);
    for (QWidget* control : {static_cast<QWidget*>(Reloj), static_cast<QWidget*>(MarcoBarra),
                             static_cast<QWidget*>(Pbotones)})
        Colorear(control, kNegro, kColorVerde);
}

void frmcomcom::CamposLegibles()
{
    // The window's white letters are for its labels: a field keeps the dark
    // text on a white ground its style gives it, and so does a list's popup.
    const QPalette estilo = QApplication::palette();
    // Each role in each group is copied from the application palette, so these fields and their
    // popups undo the window's white-on-black.
    for (QWidget* campo : std::initializer_list<QWidget*>{Ronda, Control, LlaveNumero, GrupoNumero, TxtCatCuadro,
                                                          CmbMod, CmbAre, Rondas, Sistema, Dispositivo}) {
        QPalette paleta = campo->palette();
        for (QPalette::ColorRole papel : {QPalette::Text, QPalette::Base, QPalette::WindowText, QPalette::Window,
                                          QPalette::ButtonText, QPalette::Button, QPalette::Highlight,
                                          QPalette::HighlightedText})
            for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                paleta.setColor(grupo, papel, estilo.color(grupo, papel));
        campo->setPalette(paleta);
    }
}

void frmcomcom::RotularHerramientas()
{
    for (BotonColor* boton : {Tv, Extended, Nueva_Llave, SoundOnOff, WebCam, Monitorear, Asignar, InitCron}) {
        // Each tooltip is looked up in this window's section under the button's name plus "_tt".
        // For example, "Tv" is looked up as "Tv_tt".
        const QString texto =
            entorno_.contexto.textos.TraerTexto(objectName(), boton->objectName() + QStringLiteral("_tt"));
        boton->setToolTip(texto);
        boton->setAccessibleName(texto);
    }
}

void frmcomcom::Conectar()
{
    // Every action wired through this helper runs inside Hacer.
    const auto clic = [this](QAbstractButton* boton, auto accion) {
        connect(boton, &QAbstractButton::clicked, this, [this, accion] { Hacer(accion); });
    };
    for (int k = 0; k < kJuecesLucha; ++k)
        clic(InfoAut[k], [this, k] { tablero_.MensajeJuez(k); });
    clic(MsgPtoYes, [this] { tablero_.ConfirmarPunto(true); });
    clic(MsgPtoNo, [this] { tablero_.ConfirmarPunto(false); });
    clic(Boton[3], [this] { tablero_.PulsarBoton4(); });
    clic(Boton[4], [this] { tablero_.PulsarBoton5(); });
    clic(Boton[7], [this] { tablero_.AjustesArea(); });
    clic(SoundOnOff, [this] { tablero_.AlternarSonidoFin(); });
    clic(Nueva_Llave, [this] { tablero_.llaves().NuevaLlave(); });
    // The categories, the stored bouts, the settings and a new bracket are off
    // while a round runs: a press says so.
    ExplicarEnRound({Boton[5], Boton[6], Boton[7], Nueva_Llave});
    // The maintenance presses of the bracket buttons (right and middle button).
    for (BotonColor* b : {Boton[4], Boton[5]})
        b->installEventFilter(this);
    // The red competitor can be edited only before the round starts.
    clic(CompetidorRojoBoton, [this] {
        if (!tablero_.estado().Start)
            tablero_.llaves().EditarCompetidor(1);
    });
    clic(CompetidorAzulBoton, [this] { tablero_.llaves().EditarCompetidor(2); });

    // The area and the rounds are read from the item text. The modality and the system are read
    // from the item data: the modality code and the 1–3 system number.
    connect(CmbAre, &QComboBox::activated, this, [this] { Hacer([this] { tablero_.CambiarArea(EnteroOCero(CmbAre->currentText())); }); });
    connect(CmbMod, &QComboBox::activated, this,
            [this] { Hacer([this] { tablero_.ElegirModalidad(ConvertirALargo(CmbMod->currentData())); }); });
    connect(Rondas, &QComboBox::activated, this, [this] { Hacer([this] { tablero_.ElegirRondas(EnteroOCero(Rondas->currentText())); }); });
    connect(Sistema, &QComboBox::activated, this,
            [this] { Hacer([this] { tablero_.ElegirSistema(EnteroOCero(Sistema->currentData())); }); });
    connect(FinalCasilla, &QCheckBox::clicked, this, [this](bool marcada) { Hacer([this, marcada] { tablero_.CambiarFinal(marcada); }); });
    for (QWidget* campo : {static_cast<QWidget*>(Sistema), static_cast<QWidget*>(FinalCasilla)})
        MoverFocoConIntro(campo);
    // Each number field hands its value to the board as a whole number. The bout number is cast
    // directly.
    ConectarNumero(Ronda, [this](double v) { tablero_.PonerRonda(EnteroOCero(v)); });
    ConectarNumero(Control, [this](double v) { tablero_.PonerControl(qint32(v)); });
    ConectarNumero(LlaveNumero, [this](double v) { tablero_.EscribirLlave(EnteroOCero(v)); });
    ConectarNumero(GrupoNumero, [this](double v) { tablero_.EscribirGrupo(EnteroOCero(v)); });
}

// ---- The shell's steps ----

void frmcomcom::CargarTablero()
{
    RotularBotonesLucha();
    // The construction text of the disqualification notice is kept as the fallback shown when the
    // state leaves RojaL0 or RojaL1 empty.
    textoDescalificado_ = RojaL0->text();
    // A child window's frame holds the scoreboard at no less than its smallest size.
    Ventana* capa = Ventana::De(this);
    // The child window's frame minimum is derived from the scoreboard's own minimum, so the frame
    // cannot shrink below it.
    capa->Marco()->setMinimumSize(capa->MarcoPara(minimumSize()));
    RestaurarEnArea();
    setWindowTitle(entorno_.contexto.textos.TraerTexto(objectName(), QStringLiteral("Caption")));
    // The lists are filled before the board loads, so the state it loads finds its items in them.
    LlenarSelectores();
    tablero_.Cargar();
    grabadora_->Cargar();
}

void frmcomcom::LlenarSelectores()
{
    // All five lists are refilled with their signals blocked, so clearing and adding items raise
    // no change signals.
    const QSignalBlocker a(CmbAre), r(Rondas), d(Dispositivo), s(Sistema), m(CmbMod);
    CmbAre->clear();
    // The areas listed are 1 to 20 and the round counts 1 to 6. MostrarSelectores adds any stored
    // area beyond that list.
    for (int area = 1; area <= 20; ++area)
        CmbAre->addItem(QString::number(area));
    Rondas->clear();
    for (int rondas = 1; rondas <= 6; ++rondas)
        Rondas->addItem(QString::number(rondas));
    Dispositivo->clear();
    // The data values 0 and 1 match the state's Tdd. When Tdd is 1, the judges' J buttons appear.
    Dispositivo->addItem(QStringLiteral("TABLET"), 0);
    Dispositivo->addItem(QStringLiteral("JOYSTICK"), 1);
    Sistema->clear();
    Sistema->addItem(Generico("luchaindividual"), 1);
    Sistema->addItem(Generico("luchaalpunto"), 2);
    // A system value of 3 is the one that lets the bout button appear.
    Sistema->addItem(Generico("luchaenequipos"), 3);
    CmbMod->clear();
    // A leading entry with data 0 comes before the modalities read from the table.
    CmbMod->addItem(Generico("Modalidades"), 0);
    // Without the database the load goes on without the modalities; the lasting notice says why.
    tablero_.Resguardar([this] {
        QSqlQuery filas = entorno_.contexto.base.Ejecutar(QStringLiteral("select modcod, modden from maemod order by modcod"));
        while (filas.next())
            CmbMod->addItem(ConvertirATexto(filas.value(1)), ConvertirALargo(filas.value(0)));
    });
    // No modality is selected until MostrarSelectores picks the state's modality.
    CmbMod->setCurrentIndex(-1);
}

void frmcomcom::RotularBotonesLucha()
{
    const char* claves[] = {"iniciar", "detener", "medico", "reset", "llaves", "categorias", "fallos", "ajustes"};
    // These are the initial labels. MostrarBotones later replaces the texts of buttons 0, 1, 3 and
    // 4 from the state.
    for (int k = 0; k < 8; ++k)
        Boton[k]->setText(Generico(claves[k]));
}

bool frmcomcom::PuedeCerrarTablero()
{
    return tablero_.PuedeCerrar();
}

void frmcomcom::DescargarTablero()
{
    // Polling and the clock timer are stopped before the recorder closes and the board unloads.
    dispositivos_->DetenerSondeos();
    Tcron->stop();
    grabadora_->Cerrar();
    tablero_.Descargar();
}

void frmcomcom::TeclaF1()
{
    // F1 and F5 act only when the brackets, or the bracket board, are available.
    if (tablero_.llaves().Disponible())
        Hacer([this] { tablero_.BuscarLlave(); });
}

void frmcomcom::TeclaF5()
{
    if (tablero_.llaves().TableroDisponible())
        Hacer([this] { tablero_.SiguienteCombate(); });
}

// ---- Events of the controls ----

bool frmcomcom::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    // The second press of a quick pair comes as a double click: it is an input too.
    const bool pulsado = tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick;
    const auto boton = [evento] { return BotonDe(static_cast<QMouseEvent*>(evento)); };
    for (int k = 0; k < kJuecesLucha && pulsado; ++k) {
        if (objeto == R1p[k] || objeto == Titr[k]) {
            // The mouse button is read while the event still exists, so the action holds a value.
            // Colour 1 is red and 2 is blue.
            Hacer([this, k, b = boton()] { tablero_.PulsarPuntosJuez(k, 1, b); });
            return true;
        }
        if (objeto == A1p[k] || objeto == Tita[k]) {
            Hacer([this, k, b = boton()] { tablero_.PulsarPuntosJuez(k, 2, b); });
            return true;
        }
    }
    const std::pair<QObject*, ContadorLucha> contadores[] = {{SumAdvRoj, ContadorLucha::AdvertenciasRojo},
                                                             {SumAdvAzu, ContadorLucha::AdvertenciasAzul},
                                                             {SumPtoRoj, ContadorLucha::PuntosRojo},
                                                             {SumPtoAzu, ContadorLucha::PuntosAzul}};
    for (const auto& [control, contador] : contadores)
        if (objeto == control && pulsado) {
            Hacer([this, c = contador, b = boton()] { tablero_.PulsarContador(c, b); });
            return true;
        }
    // A left press on buttons 4 and 5 falls through to their normal click. Any other button
    // empties the brackets (passing the mouse button) or the categories, and that press is
    // consumed.
    if ((objeto == Boton[4] || objeto == Boton[5]) && tipo == QEvent::MouseButtonPress
        && boton() != TableroLucha::kIzquierdo) {
        if (objeto == Boton[4])
            Hacer([this, b = boton()] { tablero_.llaves().VaciarLlaves(b); });
        else
            Hacer([this] { tablero_.llaves().VaciarCategorias(); });
        return true;
    }
    // Asignar fires on the left press itself rather than on the click, and the press is consumed.
    if (objeto == Asignar && tipo == QEvent::MouseButtonPress && boton() == TableroLucha::kIzquierdo) {
        Hacer([this] { tablero_.PulsarAsignar(); });
        return true;
    }
    if (objeto == ScoreRk || objeto == ScoreAk) {
        // Red's score maps to 1 and blue's to 2, the same codes the judge inputs use.
        const qint16 color = objeto == ScoreRk ? 1 : 2;
        if (tipo == QEvent::MouseButtonDblClick) {
            AbrirPuntajeManual(color);
            return true;
        }
        // The right press is the first half of the wipe: it opens no menu, so
        // that its release arrives here.
        if (tipo == QEvent::ContextMenu)
            return true;
        if (tipo == QEvent::MouseButtonPress && boton() == TableroLucha::kDerecho)
            return true;
        // The wipe happens on the right release. The matching press and context-menu events are
        // swallowed above, so no menu takes the release.
        if (tipo == QEvent::MouseButtonRelease && boton() == TableroLucha::kDerecho) {
            Hacer([this, color] { tablero_.SoltarMarcador(color); });
            return true;
        }
    }
    // Whatever nothing here claimed goes to the rounds' filter and then to the base class.
    if (FiltrarRondas(objeto, evento))
        return true;
    return VentanaDeMarcador::eventFilter(objeto, evento);
}

void frmcomcom::AbrirPuntajeManual(qint16 color)
{
    // When the board refuses a manual score, the double click does nothing.
    if (!tablero_.PuedePuntajeManual())
        return;
    // Nothing tallies or decides while the operator types the totals.
    tablero_.AbrirPuntajeManual();
    // The state is redrawn before the modal dialog opens, so the window behind it already shows
    // the paused tally.
    MostrarEstado();
    {
        frmcompun dialogo(entorno_.contexto, this);
        dialogo.F = &tablero_;
        dialogo.Color = color;
        dialogo.Maxjueces = tablero_.estado().Maxjueces;
        dialogo.exec();
    }
    Hacer([this] { tablero_.CerrarPuntajeManual(); });
}

// ---- Showing the state ----

void frmcomcom::MostrarTablero()
{
    // Selectors, frames, counters, buttons, rounds and recording are redrawn in that order, on
    // every state change.
    MostrarSelectores();
    MostrarMarcos();
    MostrarContadores();
    MostrarBotones();
    MostrarRondas();
    MostrarGrabacion();
}

void frmcomcom::MostrarSelectores()
{
    const EstadoLucha& e = tablero_.estado();
    const QString area = QString::number(e.Area);
    // For example, a stored area of 25 is not among 1–20. It is appended with signals blocked and
    // then selected.
    if (CmbAre->findText(area) < 0) {
        // An area beyond the list, as the settings windows may store it, is shown as it is.
        const QSignalBlocker bloqueo(CmbAre);
        CmbAre->addItem(area);
    }
    Seleccionar(CmbAre, CmbAre->findText(area));
    // A value missing from a list makes the lookup return -1, which Seleccionar ignores, so the
    // previous selection stays.
    Seleccionar(Rondas, Rondas->findText(QString::number(e.Rondas)));
    Seleccionar(Sistema, Sistema->findData(e.SistemadeLucha));
    Seleccionar(Dispositivo, Dispositivo->findData(e.Tdd));
    Seleccionar(CmbMod, CmbMod->findData(e.Modalidad));
    // The checkbox is set with signals blocked and only when it differs, so showing the state
    // never calls CambiarFinal.
    if (FinalCasilla->isChecked() != e.Final) {
        const QSignalBlocker bloqueo(FinalCasilla);
        FinalCasilla->setChecked(e.Final);
    }
    MostrarNumero(Ronda, e.Ronda);
    MostrarNumero(Control, e.Control);
    MostrarNumero(LlaveNumero, e.Llave);
    MostrarNumero(GrupoNumero, e.Grupo);
    TxtCatCuadro->setText(e.TxtCat);
    Pdatos->setEnabled(e.PdatosHabilitado);
}

void frmcomcom::MostrarMarcos()
{
    const EstadoLucha& e = tablero_.estado();
    // The fourth judge frame is visible only when the state has Maxjueces equal to 3.
    MarcoJuez[3]->setVisible(e.Maxjueces == 3);
    for (int k = 0; k < kJuecesLucha; ++k) {
        MarcoJuez[k]->PonerCaption(e.NombreJuez[k]);
        MarcoJuez[k]->PonerFillColor(e.colorMarco[k]);
        IdJue[k]->setText(e.IdJue[k]);
        Gjonoff[k]->setVisible(e.Tdd == 1);
        Titr[k]->setText(CapitalizarPalabras(e.palabras.txtroj));
        Tita[k]->setText(CapitalizarPalabras(e.palabras.txtazu));
    }
    for (int k = 4; k < 6; ++k)
        IdJue[k]->setText(e.IdJue[k]);
    PrepararMarcosJuecesLucha();
}

void frmcomcom::PrepararMarcosJuecesLucha()
{
    const EstadoLucha& e = tablero_.estado();
    // The loop runs from 0 through Maxjueces inclusive, so with 3 it covers all four frames.
    // Direct-verdict mode swaps each frame's figures for its image.
    for (int i = 0; i <= e.Maxjueces; ++i) {
        for (QWidget* control : {static_cast<QWidget*>(Lp1[i]), static_cast<QWidget*>(Lp2[i]),
                                 static_cast<QWidget*>(Lp3[i]), static_cast<QWidget*>(R1p[i]),
                                 static_cast<QWidget*>(A1p[i]), static_cast<QWidget*>(Rpe[i]),
                                 static_cast<QWidget*>(Ape[i]), static_cast<QWidget*>(Rtp[i]),
                                 static_cast<QWidget*>(Atp[i]), static_cast<QWidget*>(Line1[i])})
            control->setVisible(!e.FalloDirecto);
        Bj[i]->setVisible(e.FalloDirecto);
        // The shown icon index is cached in the label's "imagen" property, so the pixmap is
        // rebuilt only when the index changes.
        if (e.FalloDirecto && Bj[i]->property("imagen").toInt() != e.imagenJuez[i]) {
            Bj[i]->setProperty("imagen", e.imagenJuez[i]);
            Bj[i]->setPixmap(IconoJuez(e.imagenJuez[i], TwipsAPixeles(1080)));
        }
    }
}

void frmcomcom::MostrarContadores()
{
    const EstadoLucha& e = tablero_.estado();
    const ContadoresLucha& c = e.contadores;
    for (int k = 0; k < kJuecesLucha; ++k) {
        const ContadoresJuez& j = c.jueces[k];
        R1p[k]->setText(Numero(j.R1p));
        A1p[k]->setText(Numero(j.A1p));
        Rpe[k]->setText(Numero(j.Rpe));
        Ape[k]->setText(Numero(j.Ape));
        Rtp[k]->setText(Numero(j.Rtp));
        Atp[k]->setText(Numero(j.Atp));
    }
    SumAdvRoj->setText(Numero(c.SumAdvRoj));
    SumAdvAzu->setText(Numero(c.SumAdvAzu));
    SumPtoRoj->setText(Numero(c.SumPtoRoj));
    SumPtoAzu->setText(Numero(c.SumPtoAzu));
    TotPtoRoj->setText(Numero(c.TotPtoRoj));
    TotPtoAzu->setText(Numero(c.TotPtoAzu));
    ScoreRk->setText(Numero(e.ScoreRk));
    ScoreAk->setText(Numero(e.ScoreAk));
    CompetidorRojoBoton->setText(e.CompetidorRojo);
    CompetidorAzulBoton->setText(e.CompetidorAzul);
    Reloj->setText(e.Reloj);
    TempEtiqueta->setText(e.Temp);

    ffallo->setText(e.ffallo);
    ffallo->setBackColor(e.colorFallo);
    ffallo->setVisible(e.ffalloVisible);
    // An empty state text falls back to the disqualification text remembered at load.
    RojaL0->setText(e.RojaL0.isEmpty() ? textoDescalificado_ : e.RojaL0);
    RojaL1->setText(e.RojaL1.isEmpty() ? textoDescalificado_ : e.RojaL1);
    RojaL0->setVisible(e.RojaL0Visible);
    RojaL1->setVisible(e.RojaL1Visible);
    MsgPtoFra->PonerFillColor(e.MsgPtoColor);
    // An empty question keeps whatever the frame already shows, at first the construction
    // question.
    MsgPtoTxt->setText(e.MsgPtoTxt.isEmpty() ? MsgPtoTxt->text() : e.MsgPtoTxt);
    MsgPtoFra->setVisible(e.MsgPtoVisible);
    Tom->setText(e.Tom);
    Tom->setVisible(e.TomVisible);
}

void frmcomcom::MostrarBotones()
{
    const EstadoLucha& e = tablero_.estado();
    const PalabrasMando& p = e.palabras;
    // Until the command words are loaded, buttons 0, 1 and 3 keep their Generic labels.
    if (!p.txtini.isEmpty()) {
        Boton[0]->setText(e.OfreceFin ? p.txtfin : p.txtini);
        Boton[1]->setText(e.RelojEnPausa ? p.txtcon : p.txtdet);
        Boton[3]->setText(e.OfreceDescalificacion ? p.txtdes : p.txtres);
    }
    Boton[4]->setText(Generico(e.OfreceAbandono ? "abandonar" : "llaves"));
    const bool rondas = tablero_.rondas().Disponible();
    const bool llaves = tablero_.llaves().Disponible();
    const bool tablero = tablero_.llaves().TableroDisponible();
    const DispositivosLucha& dispositivos = tablero_.dispositivos();
    // Monitoring leaves only what shows the judges' inputs and the reset.
    const bool libre = !e.Monitoreo;
    Boton[0]->setEnabled(rondas && libre);
    // Buttons 1 and 2 are usable only while the board offers to finish, and also need the rounds.
    Boton[1]->setEnabled(rondas && e.OfreceFin);
    Boton[2]->setEnabled(rondas && e.OfreceFin);
    Boton[4]->setEnabled((e.OfreceAbandono || tablero) && libre);
    Boton[5]->setEnabled(llaves && libre);
    Boton[6]->setEnabled(rondas && libre);
    Boton[7]->setEnabled(dispositivos.AjustesDisponibles() && libre);
    Tv->setEnabled(tablero_.pantallas().Disponible());
    Extended->setEnabled(tablero_.pantallas().Disponible());
    // A new bracket would take the running bout's place: not while a round runs.
    Nueva_Llave->setEnabled(tablero && !e.Start);
    WebCam->setEnabled(tablero_.grabador().Disponible() && !e.Start);
    Monitorear->setEnabled(dispositivos.JoysticksDisponibles());
    Dispositivo->setEnabled(dispositivos.JoysticksDisponibles());
    // Asignar stays usable during a running round even with no codes available.
    Asignar->setEnabled(e.Start || dispositivos.CodigosDisponibles());
    InitCron->setEnabled(rondas);
    CompetidorRojoBoton->setEnabled(llaves);
    CompetidorAzulBoton->setEnabled(llaves);
    // The bout button steps aside while the team frame is open.
    BotonCombate->setVisible(e.SistemadeLucha == 3 && tablero_.equipos().Disponible() && !PanCom->isVisible());
    BotonCombate->setEnabled(libre);
}

// ---- What other windows write and read ----

void frmcomcom::Cargar_Imagen(qint16 color)
{
    Hacer([this, color] { tablero_.rondas().Cargar_Imagen(color); });
}

bool frmcomcom::TvEncendida() const
{
    // The button's colour is the only record of whether the TV output is on.
    return Tv->BackColor() == kColorVerde;
}

void frmcomcom::ColorearExtendida(bool encendida)
{
    Extended->setBackColor(encendida ? kColorVerde : kColorBotonApagado);
}

InstantaneaLucha frmcomcom::Instantanea() const
{
    return InstantaneaDe(tablero_.estado(), textoDescalificado_);
}

std::array<FilaEquipo, kFilasEquipo> frmcomcom::FilasEquipo()
{
    return equipos_->MostrarResultadosEquipo();
}

QString frmcomcom::PreguntarCompetidor(const QString& accion)
{
    // The dialog is modal and lives on the stack. Its answer is the lower-cased Generic word of
    // red, blue or both, or empty when cancelled.
    frmcolorselect dialogo(entorno_, this);
    dialogo.F = &tablero_;
    dialogo.Accion = accion;
    dialogo.exec();
    return dialogo.Respuesta();
}

} // namespace zeplar
