/*
 * Builds and runs the forms scoreboard window, a shell whose decisions all go to the
 * `TableroFormas` member `tablero_`. The constructor first builds every widget at design sizes in
 * twips (`Construir`), then wires clicks and combo choices to the board (`Conectar`), then hands
 * the board this window (`PonerVentanas`). Every user action is wrapped in `Hacer`. `eventFilter`
 * routes mouse presses on score cells, judge titles, `Asignar` and non-left clicks on the command
 * row to board methods. `CargarTablero` and `DescargarTablero` bracket the window's life: they
 * fill the selectors and load the board and recorder, then unload the board and stop the recorder,
 * clock and device polling.
 */
#include "forms/frmforcom.h"

#include "app/Colocacion.h"
#include "brackets/frmcompetidor.h"
#include "scoreboard/ControlesMarcador.h"
#include "brackets/frmllabus.h"
#include "catalogues/frmcfalst.h"
#include "scoreboard/RelojMarcha.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/ErrorBase.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "devices/BotonGrabadora.h"
#include "devices/DisposicionQr.h"
#include "devices/GrabadorasPrograma.h"
#include "devices/QrJueces.h"
#include "devices/frmajustesformas.h"
#include "forms/DispositivosVentanaFormas.h"
#include "forms/GrabacionFormas.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/EdicionNumerica.h"
#include "ui/Framej.h"
#include "ui/Sonidos.h"
#include "ui/TextoAjustado.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>

#include <exception>

namespace zeplar {

namespace {

// The design size of the window's client area, in twips.
constexpr int kAnchoDiseno = 20190;
// Height pairs with `kAnchoDiseno` as the twips size the window is resized to on construction.
constexpr int kAltoDiseno = 10500;
// Screen width threshold for the vote font: a primary screen wider than this gets
// `kFuenteVotosAncha`, otherwise 140.25 points.
constexpr int kAnchoPantallaDisenada = 1366; // pixels
constexpr double kFuenteVotosAncha = 300;
constexpr ColorBgr kNegro = 0;
constexpr ColorBgr kAmarillo = RGB(255, 255, 0);
// Fill colour of the data frames and of the buttons inside `Pdatos`.
constexpr ColorBgr kFondoDatos = RGB(30, 38, 63);

// Builds a styled caption frame for the data panels; only its size is given here, at position 0,0.
Framej* Marco(QWidget* padre, const char* nombre, const char* titulo, int ancho, int alto)
{
    auto* marco = Colocar(new Framej(padre), nombre, 0, 0, ancho, alto);
    marco->PonerStyle(2);
    marco->PonerHeaderStyle(1);
    marco->PonerRoundedCornerTxtBox(true);
    marco->PonerFont(FuenteTexto(9, true));
    marco->PonerCaption(QString::fromUtf8(titulo));
    marco->PonerBackColor(kNegro);
    marco->PonerFillColor(kFondoDatos);
    marco->PonerTextColor(kColorBlanco);
    return marco;
}

} // namespace

// `tablero_` is built from `*sonidos_` and `*tiempo_`, so those members must be declared before
// `tablero_` in the class; otherwise the board would dereference empty pointers during member
// initialisation.
frmforcom::frmforcom(const EntornoVentanas& entorno, std::unique_ptr<Sonidos> sonidos, QWidget* padre)
    : VentanaDeMarcador(entorno, padre), sonidos_(std::move(sonidos)), tiempo_(std::make_unique<TiempoMonotono>()),
      tablero_(entorno.contexto.base, entorno.contexto.textos, entorno.mensajero, *sonidos_, entorno.contexto.sesion,
               *tiempo_)
{
    setObjectName(QStringLiteral("frmforcom"));
    setWindowTitle(QStringLiteral("Formas"));
    // Widgets must exist before `Conectar` wires them and before the recorder connections are
    // made.
    Construir();
    Conectar();
    ConectarGrabacion(GrabadorasDelPrograma());
    // The controls keep their sizes; below this the arrangement could no longer keep them apart.
    const QSize minimo = TamanoMinimoFormas();
    // Design sizes are twips, converted to pixels here; the minimum comes from
    // `TamanoMinimoFormas`, not from the design size.
    setMinimumSize(TwipsAPixeles(minimo.width()), TwipsAPixeles(minimo.height()));
    resize(TwipsAPixeles(kAnchoDiseno), TwipsAPixeles(kAltoDiseno));
    Ventana::Adjuntar(this, entorno_.contexto);
    // The board receives the window only after its controls exist and the window is attached to
    // the context.
    tablero_.PonerVentanas(*this);
    PrepararEntradas();
    ConectarLlaves();
    ConectarPantallas();
    Enlazar(tablero_);
}

frmforcom::~frmforcom() = default;

// The context decides by class name whether a window is created; the factory makes one with a
// fresh set of sounds. The cast assumes whatever is returned for that name is an `frmforcom`.
frmforcom* frmforcom::Mostrar(const EntornoVentanas& entorno)
{
    return static_cast<frmforcom*>(entorno.contexto.Mostrar(
        QString::fromLatin1(staticMetaObject.className()), [entorno] { return new frmforcom(entorno, CrearSonidos()); }));
}

// ---- Construction ----

void frmforcom::Construir()
{
    // A black surface with white captions; entry fields keep their own text colour.
    QPalette paleta = palette();
    // The window paints its own background so the black palette actually shows.
    paleta.setColor(QPalette::Window, ColorDesdeBgr(kNegro, paleta));
    paleta.setColor(QPalette::WindowText, ColorDesdeBgr(kColorBlanco, paleta));
    setPalette(paleta);
    setAutoFillBackground(true);
    const QFont texto = FuenteTexto(8.25);
    // The category box is display-only.
    TxtCatCuadro = Colocar(new CuadroTexto(this), "TxtCat", 0, 0, medidas_.txtCat.width(), medidas_.txtCat.height());
    TxtCatCuadro->setReadOnly(true);
    Dispositivo = Colocar(new QComboBox(this), "Dispositivo", 0, 0, medidas_.dispositivo.width(), medidas_.dispositivo.height());
    Sistema = Colocar(new QComboBox(this), "Sistema", 0, 0, medidas_.sistema.width(), medidas_.sistema.height());
    for (QWidget* control : {static_cast<QWidget*>(TxtCatCuadro), static_cast<QWidget*>(Dispositivo),
                             static_cast<QWidget*>(Sistema)})
        control->setFont(texto);
    // One framed panel per judge, up to `kJuecesFormas`.
    for (int j = 0; j < kJuecesFormas; ++j)
        ConstruirJuez(j);
    ConstruirLados();
    ConstruirDatos();
    ConstruirBotones();
}

// Lays out one judge panel in twips relative to its frame: red figures at x=600, blue at x=1500,
// and rows for R1 (1100), R2 (1580) and Total (2150).
void frmforcom::ConstruirJuez(int j)
{
    auto* marco = Colocar(new Framej(this), "MarcoJuez", 0, 0, medidas_.marcoJuez.width(), medidas_.marcoJuez.height());
    marco->PonerStyle(2);
    marco->PonerHeaderStyle(1);
    marco->PonerRoundedCornerTxtBox(true);
    marco->PonerFont(FuenteTexto(9, true));
    marco->PonerBackColor(kNegro);
    marco->PonerFillColor(kColorMarcoNeutro);
    marco->PonerTextColor(kColorBlanco);
    // Its caption, the judge's number, comes with the area (MostrarJueces).
    MarcoJuez[j] = marco;

    const QFont texto = FuenteTexto(8.25);
    const QFont filas = FuenteTexto(7.5);
    const QFont digitos = FuenteDigitos(22);
    InfoAut[j] = NuevoBoton(marco, "InfoAut", "i", 120, 400, 315, 300, FuenteTexto(8.25, true));
    Gjonoff[j] = NuevoBoton(marco, "Gjonoff", "J", 120, 760, 315, 300, FuenteTexto(8.25, true));
    // The `J` button starts hidden.
    Gjonoff[j]->hide();
    IdJue[j] = Colocar(new QLabel(marco), "IdJue", 540, 400, 1800, 300);
    IdJue[j]->setFont(FuenteTexto(9.75, true));
    Letra(IdJue[j], kAmarillo);
    Titr[j] = Etiqueta(marco, "Titr", "Rojo", 600, 780, 840, 260, texto);
    Tita[j] = Etiqueta(marco, "Tita", "Azul", 1500, 780, 840, 260, texto);
    Colorear(Titr[j], kColorRojo, kColorBlanco);
    Colorear(Tita[j], kColorAzul, kColorBlanco);
    Etiqueta(marco, "Lp1", "R1", 60, 1110, 520, 420, filas, Qt::AlignLeft | Qt::AlignVCenter);
    Etiqueta(marco, "Lp2", "R2", 60, 1590, 520, 420, filas, Qt::AlignLeft | Qt::AlignVCenter);
    Etiqueta(marco, "Lp3", "Total", 60, 2160, 520, 420, filas, Qt::AlignLeft | Qt::AlignVCenter);
    // Every figure cell starts as "10.0" in yellow digits and is filtered, so `eventFilter` can
    // turn a press on it into a score change.
    const auto cifra = [&](const char* nombre, int izquierda, int arriba) {
        EtiquetaAjustada* e = Etiqueta(marco, nombre, "10.0", izquierda, arriba, 840, 450, digitos);
        Letra(e, kAmarillo);
        e->installEventFilter(this);
        return e;
    };
    Rojo1[j] = cifra("Rojo1", 600, 1100);
    Azul1[j] = cifra("Azul1", 1500, 1100);
    Rojo2[j] = cifra("Rojo2", 600, 1580);
    Azul2[j] = cifra("Azul2", 1500, 1580);
    // White rule separating the round rows from the total row.
    Line1[j] = Colocar(new QFrame(marco), "Line1", 600, 2080, 1740, 15);
    Line1[j]->setFrameShape(QFrame::HLine);
    Line1[j]->setStyleSheet(QStringLiteral("color: white;"));
    Rojo3[j] = cifra("Rojo3", 600, 2150);
    Azul3[j] = cifra("Azul3", 1500, 2150);
    Bj[j] = Colocar(new QLabel(marco), "Bj", 0, 0, medidas_.bj.width(), medidas_.bj.height());
    Bj[j]->hide();
    // Judge titles are filtered so a left click on "Rojo" or "Azul" casts that judge's vote.
    Titr[j]->installEventFilter(this);
    Tita[j]->installEventFilter(this);
}

// Builds the red and blue side panels, the competitor buttons, vote counters and the hidden
// notices.
void frmforcom::ConstruirLados()
{
    // The 100x100 and width-100 sizes are placeholders; only the height of the competitor buttons
    // comes from `medidas_`.
    ScoreR = Colocar(new QFrame(this), "ScoreR", 0, 0, 100, 100);
    ScoreA = Colocar(new QFrame(this), "ScoreA", 0, 0, 100, 100);
    Colorear(ScoreR, kColorRojo, kColorBlanco);
    Colorear(ScoreA, kColorAzul, kColorBlanco);
    const QFont nombres = FuenteTexto(20.25, true);
    CompetidorRojoBoton = NuevoBoton(ScoreR, "CompetidorRojo", "", 0, 0, 100, medidas_.competidor.height(), nombres, kColorRojo);
    CompetidorAzulBoton = NuevoBoton(ScoreA, "CompetidorAzul", "", 0, 0, 100, medidas_.competidor.height(), nombres, kColorAzul);
    ImagenRojo = Colocar(new QLabel(ScoreR), "ImagenRojo", 0, 0, medidas_.imagen.width(), medidas_.imagen.height());
    ImagenAzul = Colocar(new QLabel(ScoreA), "ImagenAzul", 0, 0, medidas_.imagen.width(), medidas_.imagen.height());
    // `primaryScreen` is checked for null before use. A 1920-pixel-wide screen exceeds 1366, so
    // the counters get the 300-point font; a 1366-pixel screen gets 140.25.
    const bool ancha = QGuiApplication::primaryScreen() &&
                       QGuiApplication::primaryScreen()->geometry().width() > kAnchoPantallaDisenada;
    const QFont votos = FuenteDigitos(ancha ? kFuenteVotosAncha : 140.25, true);
    ScoreRk = Etiqueta(ScoreR, "ScoreRk", "0", 0, 0, medidas_.scoreK.width(), medidas_.scoreK.height(), votos);
    ScoreAk = Etiqueta(ScoreA, "ScoreAk", "0", 0, 0, medidas_.scoreK.width(), medidas_.scoreK.height(), votos);
    const QFont boton = FuenteTexto(9.75, true);
    LpRstRoj = NuevoBoton(ScoreR, "LpRstRoj", "RESET", 0, 0, medidas_.lpRst.width(), medidas_.lpRst.height(), boton);
    LpRstAzu = NuevoBoton(ScoreA, "LpRstAzu", "RESET", 0, 0, medidas_.lpRst.width(), medidas_.lpRst.height(), boton);
    // Both RESET buttons start hidden.
    LpRstRoj->hide();
    LpRstAzu->hide();

    const QFont aviso = FuenteTexto(15.75, true);
    // The verdict, `Tom`, `Msg`, the clock and the team button are all created hidden.
    ffallo = NuevoBoton(this, "ffallo", "", 0, 0, medidas_.ffallo.width(), medidas_.ffallo.height(), aviso);
    ffallo->hide();
    Tom = NuevoBoton(this, "Tom", "", 0, 0, medidas_.tom.width(), medidas_.tom.height(), FuenteTexto(12, true), kNegro,
                     kAmarillo);
    Tom->hide();
    Msg = NuevoBoton(this, "Msg", "", 0, 0, medidas_.msg.width(), medidas_.msg.height(), FuenteTexto(12, true), kNegro,
                     kAmarillo);
    Msg->hide();
    Reloj = Etiqueta(this, "Reloj", "00:00", 0, 0, medidas_.reloj.width(), medidas_.reloj.height(), FuenteDigitos(28, true));
    Reloj->hide();
    BtnEqu = NuevoBoton(this, "BtnEqu", "Equipo Rojo", 0, 0, medidas_.btnEqu.width(), medidas_.btnEqu.height(),
                        FuenteTexto(8.25, true), kColorRojo);
    BtnEqu->hide();
}

// Builds the bout data panel, the bracket/group panel and the level selector.
void frmforcom::ConstruirDatos()
{
    const QFont texto = FuenteTexto(8.25);
    Pdatos = Marco(this, "Pdatos", "DATOS DE LA FORMA", medidas_.pdatos.width(), medidas_.pdatos.height());
    const auto etiqueta = [&](QWidget* padre, const char* nombre, const char* titulo, int izquierda, int arriba, int ancho) {
        return Etiqueta(padre, nombre, titulo, izquierda, arriba, ancho, 330, texto, Qt::AlignRight | Qt::AlignVCenter);
    };
    const auto numero = [&](QWidget* padre, const char* nombre, int izquierda, int arriba, int ancho) {
        auto* n = Colocar(new EdicionNumerica(padre), nombre, izquierda, arriba, ancho, 330);
        n->setFont(texto);
        // Defaults every number field to the full 32-bit signed range; `Ronda` narrows it to 0–9
        // right after.
        n->setRange(0, 2147483647.0);
        n->setAlignment(Qt::AlignRight);
        return n;
    };
    etiqueta(Pdatos, "Label1", "Area:", 60, 360, 900);
    CmbAre = Colocar(new QComboBox(Pdatos), "CmbAre", 1000, 360, 800, 330);
    etiqueta(Pdatos, "Label2", "Rounds:", 1860, 360, 1000);
    Rondas = Colocar(new QComboBox(Pdatos), "Rondas", 2900, 360, 900, 330);
    etiqueta(Pdatos, "Label3", "Round:", 60, 720, 900);
    Ronda = numero(Pdatos, "Ronda", 1000, 720, 800);
    Ronda->setRange(0, 9);
    etiqueta(Pdatos, "Label4", "Combate:", 1860, 720, 1000);
    Control = numero(Pdatos, "Control", 2900, 720, 900);
    etiqueta(Pdatos, "Label5", "Presidente:", 60, 1080, 900);
    NomPre = NuevoBoton(Pdatos, "NomPre", "", 1000, 1080, 2800, 330, texto, kFondoDatos);
    etiqueta(Pdatos, "Label6", "Arbitro:", 60, 1440, 900);
    NomArb = NuevoBoton(Pdatos, "NomArb", "", 1000, 1440, 2800, 330, texto, kFondoDatos);
    FinalCasilla = Colocar(new QCheckBox(QStringLiteral("Final"), Pdatos), "Final", 120, 1800, 840, 300);
    Letra(FinalCasilla, kColorBlanco);
    FormaBoton = NuevoBoton(Pdatos, "Forma", "", 1000, 1800, 2800, 300, texto, kFondoDatos, kAmarillo);
    for (QWidget* c : {static_cast<QWidget*>(CmbAre), static_cast<QWidget*>(Rondas), static_cast<QWidget*>(FinalCasilla)})
        c->setFont(texto);

    // Style 0 and an empty caption set this frame apart from the captioned `Pdatos`.
    Pdatos1 = Marco(this, "Pdatos1", "", medidas_.pdatos1.width(), medidas_.pdatos1.height());
    Pdatos1->PonerStyle(0);
    etiqueta(Pdatos1, "Label7", "Llave:", 60, 135, 700);
    LlaveNumero = numero(Pdatos1, "Llave", 800, 135, 1000);
    etiqueta(Pdatos1, "Label8", "Grupo:", 1860, 135, 900);
    GrupoNumero = numero(Pdatos1, "Grupo", 2800, 135, 1000);

    FrmNivel = Marco(this, "FrmNivel", "NIVEL", medidas_.frmNivel.width(), medidas_.frmNivel.height());
    // Three level options stacked 300 twips apart; the shared name "OptNiv" is replaced by
    // `OptNiv1`..`OptNiv3`.
    for (int k = 0; k < 3; ++k) {
        OptNiv[k] = Colocar(new QRadioButton(FrmNivel), "OptNiv", 120, 360 + 300 * k, 2160, 300);
        OptNiv[k]->setObjectName(QStringLiteral("OptNiv%1").arg(k + 1));
        OptNiv[k]->setFont(texto);
        Letra(OptNiv[k], kColorBlanco);
    }
    Nivel = NuevoBoton(this, "Nivel", "NIVEL 1", 0, 0, medidas_.nivel.width(), medidas_.nivel.height(),
                       FuenteTexto(9.75, true), kNegro, kColorVerde);
}

// Creates the seven command buttons, all filtered so non-left clicks can trigger the maintenance
// gestures, and the tool row.
void frmforcom::ConstruirBotones()
{
    const char* nombres[] = {"Boton1", "Boton2", "Boton3", "Boton4", "Boton5", "Boton6", "Boton7"};
    for (int k = 0; k < 7; ++k) {
        Boton[k] = NuevoBoton(this, nombres[k], "", 0, 0, medidas_.boton.width(), medidas_.boton.height(),
                              FuenteTexto(11.25, true));
        Boton[k]->installEventFilter(this);
    }
    Pbotones = Colocar(new QFrame(this), "Pbotones", 0, 0, medidas_.pbotones.width(), medidas_.pbotones.height());
    struct Herramienta {
        BotonColor** boton;
        const char* nombre;
        QStyle::StandardPixmap imagen;
    };
    const Herramienta herramientas[] = {
        {&Tv, "Tv", QStyle::SP_DesktopIcon},
        {&Extended, "Extended", QStyle::SP_TitleBarMaxButton},
        {&Nueva_Llave, "Nueva_Llave", QStyle::SP_FileDialogNewFolder},
        {&WebCam, "WebCam", QStyle::SP_DriveDVDIcon},
        {&Monitorear, "Monitorear", QStyle::SP_ComputerIcon},
        {&Asignar, "Asignar", QStyle::SP_DialogApplyButton},
    };
    // The tool row is split evenly among the six tools, each 15 twips narrower than its share. For
    // a 6000-twip row, each slot is 1000 and each button is 985 wide.
    const int ancho = medidas_.pbotones.width() / int(std::size(herramientas));
    for (int k = 0; k < int(std::size(herramientas)); ++k) {
        BotonColor* b = NuevoBoton(Pbotones, herramientas[k].nombre, "", ancho * k, 0, ancho - 15,
                                   medidas_.pbotones.height(), FuenteTexto(8));
        b->setIcon(style()->standardIcon(herramientas[k].imagen));
        *herramientas[k].boton = b;
    }
    // Only `Asignar` among the tools is filtered: its left press is handled in `eventFilter`.
    Asignar->installEventFilter(this);

    // One-second tick for the clock display; it is created stopped.
    Tcron = new QTimer(this);
    Tcron->setObjectName(QStringLiteral("Tcron"));
    Tcron->setInterval(1000);
}

void frmforcom::Conectar()
{
    // Every button click goes through `Hacer`, as do the other handlers below.
    const auto clic = [this](QAbstractButton* boton, auto accion) {
        connect(boton, &QAbstractButton::clicked, this, [this, accion] { Hacer(accion); });
    };
    // Each judge's info button passes its zero-based index.
    for (int k = 0; k < kJuecesFormas; ++k)
        clic(InfoAut[k], [this, k] { tablero_.InfoAut(k); });
    clic(Boton[0], [this] { tablero_.PulsarBoton1(); });
    clic(Boton[1], [this] { tablero_.PulsarBoton2(); });
    clic(Boton[2], [this] { tablero_.PulsarBoton3(); });
    clic(Boton[3], [this] { tablero_.PulsarBoton4(); });
    clic(Boton[4], [this] { tablero_.PulsarBoton5(); });
    clic(Boton[5], [this] { tablero_.PulsarBoton6(); });
    clic(Boton[6], [this] { tablero_.PulsarBoton7(); });
    // The new bout, the brackets, the categories, the stored bouts and the
    // settings are off while a round runs: a press says so.
    ExplicarEnRound({Boton[1], Boton[3], Boton[4], Boton[5], Boton[6], Nueva_Llave});
    clic(CompetidorRojoBoton, [this] { tablero_.EditarCompetidor(1); });
    clic(CompetidorAzulBoton, [this] { tablero_.EditarCompetidor(2); });
    clic(FormaBoton, [this] { tablero_.SortearForma(); });
    for (int k = 0; k < 3; ++k)
        connect(OptNiv[k], &QRadioButton::clicked, this, [this, k] { Hacer([this, k] { tablero_.ElegirNivel(qint16(k + 1)); }); });

    // `activated` fires only on user choice. The area is the combo's text converted to an integer,
    // with 0 when it does not convert.
    connect(CmbAre, &QComboBox::activated, this,
            [this] { Hacer([this] { tablero_.ElegirArea(ConvertirOCero(ConvertirAEntero, CmbAre->currentText())); }); });
    connect(Rondas, &QComboBox::activated, this, [this] {
        Hacer([this] { tablero_.ElegirRondas(ConvertirOCero(ConvertirAEntero, Rondas->currentText())); });
    });
    connect(Sistema, &QComboBox::activated, this, [this] {
        // The system and device choices use the item data set in `LlenarSelectores`, not the row
        // index.
        Hacer([this] { tablero_.ElegirSistema(ConvertirOCero(ConvertirAEntero, Sistema->currentData())); });
    });
    connect(Dispositivo, &QComboBox::activated, this, [this] {
        Hacer([this] { tablero_.ElegirDispositivo(ConvertirOCero(ConvertirAEntero, Dispositivo->currentData())); });
    });
    connect(FinalCasilla, &QCheckBox::clicked, this, [this](bool marcada) { Hacer([this, marcada] { tablero_.CambiarFinal(marcada); }); });
    ConectarNumero(Ronda, [this](double v) { tablero_.PonerRonda(ConvertirOCero(ConvertirAEntero, QVariant(v))); });
    // The bout number is truncated straight to `qint32`, while the other fields go through
    // `ConvertirOCero`.
    ConectarNumero(Control, [this](double v) { tablero_.PonerControl(qint32(v)); });
    ConectarNumero(LlaveNumero, [this](double v) { tablero_.CambiarLlave(ConvertirOCero(ConvertirAEntero, QVariant(v))); });
    ConectarNumero(GrupoNumero, [this](double v) { tablero_.CambiarGrupo(ConvertirOCero(ConvertirAEntero, QVariant(v))); });
    // The clock's display only: the time is the rules' clock's.
    connect(Tcron, &QTimer::timeout, this, [this] { Hacer([this] { tablero_.TicCron(); }); });
}

// ---- Load, activation, unload ----

void frmforcom::CargarTablero()
{
    // A child window's frame holds the scoreboard at no less than its smallest size.
    Ventana* capa = Ventana::De(this);
    // Converts the scoreboard's minimum into the frame's outer size.
    capa->Marco()->setMinimumSize(capa->MarcoPara(minimumSize()));
    RestaurarEnArea();
    setWindowTitle(entorno_.contexto.textos.TraerTexto(objectName(), QStringLiteral("Caption")));
    LlenarSelectores();
    // The recorder loads even when a step of the board's load failed; that failure is told after.
    std::exception_ptr fallo;
    // Only `ErrorBase` is deferred until after the recorder loads; any other exception leaves at
    // once, and the recorder is not loaded.
    try {
        tablero_.Cargar();
    } catch (const ErrorBase&) {
        fallo = std::current_exception();
    }
    grabadora_->Cargar();
    if (fallo)
        std::rethrow_exception(fallo);
}

void frmforcom::LlenarSelectores()
{
    // Blocks signals while the combos are refilled, so clearing and adding items reach no handler.
    const QSignalBlocker a(CmbAre), r(Rondas), d(Dispositivo), s(Sistema);
    CmbAre->clear();
    // Areas are offered from 1 to 20.
    for (int area = 1; area <= 20; ++area)
        CmbAre->addItem(QString::number(area));
    Rondas->clear();
    Rondas->addItems({QStringLiteral("1"), QStringLiteral("2")});
    Dispositivo->clear();
    // Device data: 0 is tablet and 1 is joystick.
    Dispositivo->addItem(QStringLiteral("TABLET"), 0);
    Dispositivo->addItem(QStringLiteral("JOYSTICK"), 1);
    Sistema->clear();
    // System data 1–5 is what `ElegirSistema` receives.
    Sistema->addItem(Generico("FormasIndividuales") + QStringLiteral(" ITF 1"), 1);
    Sistema->addItem(Generico("FormasEquipo"), 2);
    Sistema->addItem(Generico("FormasIndividuales") + QStringLiteral(" SUMA"), 3);
    Sistema->addItem(Generico("FormasIndividuales") + QStringLiteral(" ITF 2"), 4);
    Sistema->addItem(Generico("LuchaPreestablecida"), 5);
}

bool frmforcom::ActivarTablero()
{
    return tablero_.Activar();
}

bool frmforcom::PuedeCerrarTablero()
{
    return tablero_.PuedeCerrar();
}

// The board unloads first, then the recorder closes, the clock stops and device polling ends.
void frmforcom::DescargarTablero()
{
    tablero_.Descargar();
    grabadora_->Cerrar();
    Tcron->stop();
    dispositivos_->DetenerSondeos();
}

void frmforcom::GuardarAlTerminar()
{
    tablero_.GuardarAlTerminar();
}

// Every resize re-runs the layout.
void frmforcom::resizeEvent(QResizeEvent* evento)
{
    VentanaDeMarcador::resizeEvent(evento);
    Disponer();
}

void frmforcom::TeclaF5()
{
    // F5 moves to the next forms bout only when a bracket board or a ranking is available.
    if (TableroLlaveDisponible() || RankingDisponible())
        Hacer([this] { tablero_.SiguienteCombateFormas(); });
}

void frmforcom::TeclaF1()
{
    Hacer([this] { tablero_.BuscarLlave(); });
}

// Handles mouse press, double-click and release only; every other event goes to the default
// filter.
bool frmforcom::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    const bool pulsado = tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick;
    const bool soltado = tipo == QEvent::MouseButtonRelease;
    if (!pulsado && !soltado)
        return QWidget::eventFilter(objeto, evento);
    const qint16 boton = BotonDe(static_cast<QMouseEvent*>(evento));
    // Score cells and judge titles react only to a press or double-click, not to a release.
    for (int j = 0; j < kJuecesFormas && pulsado; ++j) {
        // Maps each cell to a colour and round, with 1 for red and 2 for blue. A press on
        // `Azul2[3]` calls `PulsarPuntaje(3, 2, 2, boton)`. Totals are not listed, so presses on
        // them are not consumed.
        const std::pair<QObject*, std::pair<qint16, qint16>> cifras[] = {
            {Rojo1[j], {1, 1}}, {Azul1[j], {2, 1}}, {Rojo2[j], {1, 2}}, {Azul2[j], {2, 2}}};
        for (const auto& [control, colorRonda] : cifras)
            if (objeto == control) {
                Hacer([this, j, c = colorRonda, boton] { tablero_.PulsarPuntaje(j, c.first, c.second, boton); });
                return true;
            }
        // A left click on the red title votes 1 and on the blue title votes 2.
        if ((objeto == Titr[j] || objeto == Tita[j]) && boton == TableroFormas::kIzquierdo) {
            Hacer([this, j, color = qint16(objeto == Titr[j] ? 1 : 2)] { tablero_.VotarJuez(j, color); });
            return true;
        }
    }
    // `Asignar` acts on a left press alone; its other clicks fall through.
    if (objeto == Asignar && tipo == QEvent::MouseButtonPress && boton == TableroFormas::kIzquierdo) {
        Hacer([this] { tablero_.PulsarAsignar(); });
        return true;
    }
    // The maintenance gestures of the command row, each asked first.
    const std::function<void()> gestos[][2] = {
        {[this] { tablero_.VaciarDiario(); }, nullptr},
        {nullptr, nullptr},
        {[this] { tablero_.SiguienteNivel(); }, nullptr},
        {nullptr, nullptr},
        {nullptr, nullptr},
        {[this] { tablero_.BorrarCombatesArea(); }, [this] { tablero_.RehacerTablaCombates(); }},
        {nullptr, nullptr},
    };
    for (int k = 0; k < 7; ++k) {
        // Left clicks and button 0 pass through, so normal clicks still reach `clicked` and the
        // commands.
        if (objeto != Boton[k] || boton == TableroFormas::kIzquierdo || boton == 0)
            continue;
        const bool derecho = boton == TableroFormas::kDerecho;
        // Gestures fire on a single press only; a double-click is consumed without acting. Nothing
        // runs while the board is busy.
        if (pulsado && tipo == QEvent::MouseButtonPress) {
            const std::function<void()>& gesto = gestos[k][derecho ? 0 : 1];
            if (gesto && !tablero_.Ocupado())
                Hacer(gesto);
        } else if (soltado && !tablero_.Ocupado()) {
            // On release, `Boton[3]` deletes the brackets on a right click and rebuilds the
            // bracket table otherwise. `Boton[4]` rebuilds the categories for any non-left button.
            if (k == 3)
                Hacer([this, derecho] { derecho ? tablero_.BorrarLlavesFormas() : tablero_.RehacerTablaLlaves(); });
            else if (k == 4)
                Hacer([this] { tablero_.RehacerCategoriasFormas(); });
        }
        // Any non-left press or release on a command button is consumed, even with no gesture
        // assigned.
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

// ---- The windows it opens ----

void frmforcom::BuscarLlave()
{
    frmllabus::Buscar(entorno_, kBusquedaFormas, *this);
}

qint32 frmforcom::ElegirCombate()
{
    // Shows the stored forms bouts list, then returns what `Registro()` holds afterwards.
    frmcfalst::Mostrar(entorno_, frmcfalst::kFormas, this);
    return Registro();
}

void frmforcom::EditarCompetidor(qint16 color)
{
    frmcompetidor::Editar(entorno_.contexto, *this, color);
}

void frmforcom::EnfocarCompetidor(qint16 color)
{
    // Colours other than 1 and 2 are ignored.
    if (color == 1 || color == 2)
        (color == 1 ? CompetidorRojoBoton : CompetidorAzulBoton)->setFocus(Qt::OtherFocusReason);
}

void frmforcom::AjustesArea()
{
    frmajustesformas::AbrirModal(entorno_, EnlaceVentana<AreaDelMarcador>(this), this);
    // The layout is redone once the area settings dialog returns.
    Disponer();
}

void frmforcom::CodigosTelefonos()
{
    QrJueces::Mostrar(entorno_, ModoQr::Formas, EnlaceVentana<JuecesDelMarcador>(this));
}

void frmforcom::RecargarArea()
{
    Hacer([this] { tablero_.RecargarAreaFormas(); });
}

// ---- Marcador ----

bool frmforcom::TvEncendida() const
{
    // The TV tool counts as on exactly when its background is green.
    return Tv->BackColor() == kColorVerde;
}

void frmforcom::ColorearExtendida(bool encendida)
{
    // Green marks the extended display on; anything else shows the off colour.
    Extended->setBackColor(encendida ? kColorVerde : kColorBotonApagado);
}

} // namespace zeplar
