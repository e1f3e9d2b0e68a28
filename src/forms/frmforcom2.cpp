/*
 * The public display of the forms scoreboard, showing the competitors' names, pictures and vote
 * counts, each judge's frame with its figures, the verdict banner, the level and the pre-arranged
 * bout's clock. Every method works from `ultima_`, a snapshot taken from the linked scoreboard
 * through `marcador_`; when that link is empty, the last snapshot stays on screen. `Timer4` beats
 * every 500 ms into `Tic`, which refreshes the snapshot, runs `Mostrar_Datos` while a bout is in
 * course and counts toward the idle close. `Mostrar_Datos` turns the snapshot into `vista_`, which
 * `MostrarVista` copies onto the controls; `MostrarVista` also starts or stops `Timer1`, whose
 * `Parpadear` blinks the vote counts. `Activar` and `closeEvent` record the window as open or
 * closed in the database and switch the scoreboard's extended colouring on or off.
 */
#include "forms/frmforcom2.h"

#include "app/Colocacion.h"
#include "forms/CifrasJuezPantalla.h"
#include "scoreboard/AjustesPantallas.h"
#include "scoreboard/ControlesMarcador.h"
#include "scoreboard/ColoresMarcador.h"
#include "scoreboard/IconoJuez.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/ErrorBase.h"
#include "common/Sesion.h"
#include "ui/ContextoVentanas.h"
#include "ui/Framej.h"
#include "ui/ImagenesEscaladas.h"
#include "ui/TextoAjustado.h"
#include "ui/Ventana.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

namespace zeplar {

namespace {

// The border and background colours of every rounded frame made by `MarcoRedondo`, given as
// `ColorBgr` values.
constexpr ColorBgr kColorMarco = 15829286;
constexpr ColorBgr kFondoMarco = 8421504;
// Passed to `CargarImagenProporcional` as the width of the competitors' pictures.
constexpr int kAnchoImagen = 150;   // pixels
// The unit gap of `Disponer`; `mx(k)` and `my(k)` give k of them, scaled, so at full size `mx(4)`
// is 240 twips.
constexpr int kSeparacion = 60;     // twips
// The interval of both timers, and the step `ContarCierre` adds toward `TopeCierre` on each beat.
constexpr int kPasoReloj = 500;     // milliseconds
// Passed to `CajasJuez`, which sizes a judge's figure boxes inside the frame.
constexpr int kHuecoCifras = 3;     // pixels at least between two figures of a judge
const QString kNombre = QStringLiteral("frmforcom2");

// Both a judge's score frame and its `Bj` frame are made here, with the same border, background
// and black fill.
Framej* MarcoRedondo(QWidget* padre, const char* nombre, int izquierda, int arriba, int ancho, int alto)
{
    Framej* f = Colocar(new Framej(padre), nombre, izquierda, arriba, ancho, alto);
    f->PonerStyle(0);
    f->PonerRoundedCorner(true);
    f->PonerFrameColor(kColorMarco);
    f->PonerBackColor(kFondoMarco);
    f->PonerFillColor(kColorNegro);
    return f;
}

// Only the x positions are swapped; each widget keeps its own y.
void IntercambiarPosicion(QWidget* a, QWidget* b)
{
    const int x = a->x();
    a->move(b->x(), a->y());
    b->move(x, b->y());
}

} // namespace

// The snapshot must be read before `UltimoJuez`, `LeerAjustes` and the area text, since all of
// them read `ultima_`; without a scoreboard they see a default snapshot. `Timer1` is not started
// here but only by `MostrarVista`.
frmforcom2::frmforcom2(const EntornoVentanas& entorno, EnlaceVentana<FuentePantallaFormas> marcador, QWidget* padre)
    : VentanaPantalla(entorno.contexto, padre), marcador_(std::move(marcador))
{
    setObjectName(kNombre);
    Construir();
    resize(TwipsAPixeles(kAnchoPantallaFormas), TwipsAPixeles(kAltoPantallaFormas));
    if (marcador_)
        ultima_ = marcador_->Instantanea();
    // A `maxjueces` value outside the display's frames is clamped, so that every loop up to
    // `UltimoJuez` stays inside the arrays.
    UltimoJuez = qint16(qBound(0, int(ultima_.tablero.maxjueces), kJuecesPantalla - 1));
    // Must come before the pictures are loaded, because `pantallaBlanca_` chooses their background
    // colour.
    LeerAjustes();
    setWindowTitle(TipoN);
    Area->setText(QStringLiteral("Area ") + QString::number(ultima_.area));
    Forma->setText(ultima_.tablero.forma);
    CargarImagenPantallaFormas(1);
    CargarImagenPantallaFormas(2);
    // On a white screen the window turns white and its four title texts turn black.
    if (pantallaBlanca_) {
        PintarControl(this, kColorBlanco, kColorBlanco);
        for (QWidget* texto : {static_cast<QWidget*>(Area), static_cast<QWidget*>(Forma),
                               static_cast<QWidget*>(Ronda), static_cast<QWidget*>(Nivel)})
            PintarControl(texto, kColorNegro);
    }
    // The third row of figures always stays visible; only the second row and frames beyond the
    // third depend on the snapshot.
    AjustarMarcosPantallaFormas();
    Adjuntar();
    Mostrar_Datos();
    // Mode 2 hides the clock and shows the names and counts; it does nothing outside the
    // pre-arranged system.
    MostrarRelojPantallaFormas(2);
    connect(Timer4, &QTimer::timeout, this, &frmforcom2::Tic);
    connect(Timer1, &QTimer::timeout, this, &frmforcom2::Parpadear);
    // Only the beat runs from the start; the blink waits for a blinking banner.
    Timer4->start();
}

frmforcom2::~frmforcom2() = default;

void frmforcom2::Construir()
{
    PintarControl(this, kColorBlanco, kColorNegro);
    const QFont titulo = FuenteTexto(48, true);
    Area = Etiqueta(this, "Area", "Area 1", 120, 0, 4200, 1150, titulo, kColorBlanco, Qt::AlignLeft | Qt::AlignVCenter);
    Forma = Etiqueta(this, "Forma", "", 4380, 0, 9240, 1300, FuenteTexto(63.75, true));
    Ronda = Etiqueta(this, "Ronda", "Round 1", 13680, 0, 4260, 1150, titulo, kColorBlanco,
                     Qt::AlignRight | Qt::AlignVCenter);
    const QFont nombres = FuenteTexto(26.25, true);
    CompetidorAzul = Etiqueta(this, "CompetidorAzul", "AZUL", 0, 1380, 9030, 705, nombres, kColorAzul);
    CompetidorRojo = Etiqueta(this, "CompetidorRojo", "ROJO", 9030, 1380, 9030, 705, nombres, kColorRojo);
    ImagenAzul = Colocar(new QLabel(this), "ImagenAzul", 0, 2415, 1995, 1800);
    ImagenRojo = Colocar(new QLabel(this), "ImagenRojo", 15795, 2415, 1995, 1800);
    for (QLabel* imagen : {ImagenAzul, ImagenRojo})
        imagen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QFont votos = FuenteDigitos(249.75, true);
    ScoreAk = Etiqueta(this, "ScoreAk", "0", 2250, 2040, 4815, 3600, votos, kColorAzul);
    ScoreRk = Etiqueta(this, "ScoreRk", "0", 10995, 2040, 4815, 3600, votos, kColorRojo);
    Nivel = Etiqueta(this, "Nivel", "NIVEL 3", 7065, 3510, 3930, 900, FuenteTexto(36, true));
    Reloj = Etiqueta(this, "Reloj", "00:00", 5633, 2932, 6795, 2130, FuenteDigitos(120, true));
    // Only `MostrarRelojPantallaFormas(1)` shows the clock, and only for the pre-arranged system.
    Reloj->hide();
    ffallo = Etiqueta(this, "ffallo", "", 0, 5700, kAnchoPantallaFormas, 1065, FuenteTexto(48, true));
    // The fill makes the banner's background colour, set by `PintarControl` in `MostrarVista`,
    // visible.
    ffallo->setAutoFillBackground(true);
    ffallo->hide();
    for (int i = 0; i < kJuecesPantalla; ++i)
        ConstruirJuez(i);
    Timer4 = new QTimer(this);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    Timer4->setInterval(kPasoReloj);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kPasoReloj);
}

// Builds judge i's score frame, with its blue and red strips, three rows of figures and a line
// above the third row. It also builds a `Bj` frame holding the judge's icon, which takes the score
// frame's place in direct mode. The positions given here are replaced by `Disponer`.
void frmforcom2::ConstruirJuez(int i)
{
    Framej* f = MarcoRedondo(this, "MarcoJuez", 60 + 3600 * i, 7260, 3200, 3630);
    MarcoJuez[size_t(i)] = f;
    const QFont tira = FuenteTexto(9.75, true);
    Tita[size_t(i)] = Etiqueta(f, "Tita", "", 30, 30, 1570, 375, tira);
    Titr[size_t(i)] = Etiqueta(f, "Titr", "", 1575, 30, 1570, 375, tira);
    PintarControl(Tita[size_t(i)], kColorBlanco, kColorAzul);
    PintarControl(Titr[size_t(i)], kColorBlanco, kColorRojo);
    Tita[size_t(i)]->setAutoFillBackground(true);
    Titr[size_t(i)]->setAutoFillBackground(true);
    const QFont digitos = FuenteDigitos(48, true);
    const auto cifra = [&](const char* nombre, int izquierda, int arriba) {
        return Etiqueta(f, nombre, "10.0", izquierda, arriba, 1440, 945, digitos, kColorBlanco,
                        Qt::AlignRight | Qt::AlignVCenter);
    };
    Azulk[size_t(i)] = cifra("Azulk", 120, 330);
    Rojok[size_t(i)] = cifra("Rojok", 1620, 330);
    Azul2[size_t(i)] = cifra("Azul2", 120, 1410);
    Rojo2[size_t(i)] = cifra("Rojo2", 1620, 1410);
    Line1[size_t(i)] = Colocar(new QFrame(f), "Line1", 60, 2460, 3080, 15);
    Line1[size_t(i)]->setFrameShape(QFrame::HLine);
    Line1[size_t(i)]->setStyleSheet(QStringLiteral("color: white;"));
    Azul3[size_t(i)] = cifra("Azul3", 120, 2505);
    Rojo3[size_t(i)] = cifra("Rojo3", 1620, 2505);
    Framej* b = MarcoRedondo(this, "Bj", 60 + 3600 * i, 6810, 3200, 1665);
    Image1[size_t(i)] = Colocar(new QLabel(b), "Image1", 1350, 240, 1290, 1530);
    Image1[size_t(i)]->setScaledContents(true);
    Image1[size_t(i)]->setPixmap(IconoJuez(2, TwipsAPixeles(1290)));
    // `Bj` stays hidden until direct mode or `ColorearDecisionesPantallaFormas` shows it.
    b->hide();
    Bj[size_t(i)] = b;
}

void frmforcom2::LeerAjustes()
{
    BaseDatos& base = contexto_.base;
    const qint16 estacion = contexto_.sesion.UsuarioActual;
    try {
        TipoN = NombreTipoCompetencia(base, contexto_.textos, 1);
    } catch (const ErrorBase&) {
    }
    // Only a stored 1 hides the judges' frames; 0 is the default given.
    JuecesOcultos = ParametroEstacion(base, estacion, QStringLiteral("parofj"), 0).toInt() == 1;
    izquierda = ParametroEstacion(base, estacion, QStringLiteral("parcpe"), QStringLiteral("azul")).toString().trimmed();
    // The default given is 1, which means a white screen.
    pantallaBlanca_ = ParametroEstacion(base, estacion, QStringLiteral("parpbx"), 1).toInt() == 1;
    // The area's `areipe` value times 60; for example, 5 gives 300, which is the limit
    // `ContarCierre` compares against.
    TopeCierre = CampoArea(base, ultima_.area, QStringLiteral("areipe")).toInt() * 60;
}

void frmforcom2::CargarImagenPantallaFormas(qint16 color)
{
    // Colour 1 fills the red box, and any other value fills the blue one.
    QLabel* caja = color == 1 ? ImagenRojo : ImagenAzul;
    const QString archivo = RutaImagenCompetidor(contexto_.base, color);
    // On the window's colour; an unreadable picture leaves the box empty.
    const QPixmap imagen = archivo.isEmpty() ? QPixmap()
                                             : CargarImagenProporcional(archivo, kAnchoImagen,
                                                                        pantallaBlanca_ ? kColorBlanco : kColorNegro);
    if (imagen.isNull()) {
        caja->clear();
        return;
    }
    caja->setPixmap(imagen);
    // The box takes the picture's size, because `Disponer` uses `ImagenAzul`'s width to place the
    // red picture.
    caja->resize(imagen.size());
}

void frmforcom2::Activar()
{
    contexto_.sesion.parametros.PantallaExtendidaActiva = 1;
    // The window is marked open in the database even when no scoreboard is linked.
    MarcarPantallaAbierta(contexto_.base, contexto_.sesion.UsuarioActual, kNombre, true);
    FuentePantallaFormas* marcador = marcador_.get();
    if (!marcador)
        return;
    marcador->ColorearExtendida(true);
    ultima_ = marcador->Instantanea();
    CopiarParejaYRonda();
    // Restarts the beat if the rules' clock runs and the beat has stopped.
    if (ultima_.relojActivo && !Timer4->isActive())
        Timer4->start();
    if (ultima_.tablero.directo)
        ColorearDecisionesPantallaFormas();
    MostrarMarcosPantallaFormas();
}

void frmforcom2::CopiarParejaYRonda()
{
    CompetidorRojo->setText(ultima_.competidorRojo);
    CompetidorAzul->setText(ultima_.competidorAzul);
    // `TextoRonda` receives the tie flag along with the stored "desempate" text.
    Ronda->setText(TextoRonda(ultima_.ronda, ultima_.hayempate,
                              contexto_.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("desempate"))));
}

void frmforcom2::Mostrar_Datos()
{
    FuentePantallaFormas* marcador = marcador_.get();
    if (!marcador)
        return; // the scoreboard has closed: the last picture stays
    ultima_ = marcador->Instantanea();
    // The board calls at every turn of the bout (a round's start and end, the
    // verdict, a new pair, a stored bout): the audience reads its names and
    // round at once, not at the window's next activation.
    CopiarParejaYRonda();
    const CopiaTableroFormas& t = ultima_.tablero;
    if (t.enCurso)
        MostrarRelojPantallaFormas(1);
    // True for every call in which the snapshot shows the verdict and no blink is running; once
    // `Timer1` blinks, later calls skip the reset below.
    const bool aparece = t.falloVisible && !Timer1->isActive();
    if (aparece && t.sistema == kSistemaPreestablecido)
        MostrarRelojPantallaFormas(2);
    if (aparece)
        vista_.parpadea = false; // a new banner is copied afresh
    // The snapshot's blink flag counts only as the banner appears.
    MostrarDatos(vista_, t, aparece && ultima_.parpadeo);
    MostrarVista();
    if (aparece && t.directo)
        ColorearDecisionesPantallaFormas();
}

void frmforcom2::MostrarVista()
{
    const VistaPantallaFormas& v = vista_;
    // `Timer1` follows `vista_.parpadea`, and the check on `isActive` keeps the running blink from
    // restarting.
    if (v.parpadea && !Timer1->isActive())
        Timer1->start();
    else if (!v.parpadea && Timer1->isActive())
        Timer1->stop();
    // Vote counts are written only between bouts, and their visibility is left to `Parpadear`
    // while a blink runs. They stay hidden while the clock shows.
    if (!ultima_.tablero.enCurso) {
        ScoreAk->setText(v.votosAzul);
        ScoreRk->setText(v.votosRojo);
        if (!Timer1->isActive()) {
            ScoreAk->setVisible(!Reloj->isVisible());
            ScoreRk->setVisible(!Reloj->isVisible());
        }
    }
    for (int i = 0; i <= UltimoJuez; ++i) {
        const PuntajesJuezPantalla& p = v.jueces[size_t(i)];
        Rojok[size_t(i)]->setText(p.rojo1);
        Azulk[size_t(i)]->setText(p.azul1);
        Rojo2[size_t(i)]->setText(p.rojo2);
        Azul2[size_t(i)]->setText(p.azul2);
        Rojo3[size_t(i)]->setText(p.rojo3);
        Azul3[size_t(i)]->setText(p.azul3);
        // In direct mode `ColorearDecisionesPantallaFormas` sets the fill colour instead. The
        // comparison avoids repainting a frame whose colour has not changed.
        if (!ultima_.tablero.directo && MarcoJuez[size_t(i)]->FillColor() != v.colorMarco[size_t(i)])
            MarcoJuez[size_t(i)]->PonerFillColor(v.colorMarco[size_t(i)]);
    }
    Forma->setText(v.forma);
    ffallo->setText(v.fallo);
    PintarControl(ffallo, kColorBlanco, v.colorFallo);
    ffallo->setVisible(v.falloVisible);
    // Raised so the banner lies over any frame it covers.
    if (v.falloVisible)
        ffallo->raise();
    Nivel->setText(v.nivel);
    Nivel->setVisible(v.nivelVisible);
}

void frmforcom2::Tic()
{
    FuentePantallaFormas* marcador = marcador_.get();
    if (marcador)
        ultima_ = marcador->Instantanea();
    // Without a scoreboard the bout counts as not in course, while `preestablecida` still reads
    // the last snapshot.
    const bool enCurso = marcador && ultima_.tablero.enCurso;
    const bool preestablecida = ultima_.tablero.sistema == kSistemaPreestablecido;
    if (enCurso) {
        if (preestablecida) {
            MostrarRelojPantallaFormas(1);
            Reloj->setText(ultima_.reloj);
            PintarControl(Reloj, ultima_.colorReloj);
        }
        Mostrar_Datos();
    } else if (marcador && preestablecida) {
        MostrarRelojPantallaFormas(2);
    }
    // When the idle count reaches `TopeCierre`, the window's outer frame closes, or the window
    // itself if it has none.
    if (ContarCierre(ContadorCierre, kPasoReloj, TopeCierre, enCurso, ultima_.relojActivo)) {
        const Ventana* capa = Ventana::De(this);
        (capa ? capa->Marco() : this)->close();
    }
}

void frmforcom2::Parpadear()
{
    // `Sen` carries the blink's state between beats; each side changes only when the step names
    // it.
    const PasoParpadeo paso = zeplar::Parpadear(Sen, ultima_.tablero.resultado);
    if (paso.rojo)
        ScoreRk->setVisible(*paso.rojo);
    if (paso.azul)
        ScoreAk->setVisible(*paso.azul);
}

void frmforcom2::MostrarMarcosPantallaFormas()
{
    const bool directo = ultima_.tablero.directo;
    for (int i = 0; i <= UltimoJuez; ++i) {
        // Direct mode shows `Bj` in place of the score frame, and hidden judges hide both.
        MarcoJuez[size_t(i)]->setVisible(!directo && !JuecesOcultos);
        Bj[size_t(i)]->setVisible(directo && !JuecesOcultos);
    }
}

void frmforcom2::AjustarMarcosPantallaFormas()
{
    // Frames from index 3 on show only with four or more judges; with `UltimoJuez` 2 they stay
    // hidden.
    for (int i = 3; i < kJuecesPantalla; ++i)
        MarcoJuez[size_t(i)]->setVisible(UltimoJuez > 2 && !JuecesOcultos);
    const int rondas = ultima_.rondas;
    // A negative round count leaves the second row as it was.
    if (rondas < 0)
        return;
    for (int i = 0; i <= UltimoJuez; ++i) {
        Rojo2[size_t(i)]->setVisible(rondas >= 2);
        Azul2[size_t(i)]->setVisible(rondas >= 2);
    }
}

void frmforcom2::ColorearDecisionesPantallaFormas()
{
    for (int i = 0; i <= UltimoJuez; ++i) {
        // The colour comes from the figures of the third row, which are already on screen.
        const ColorBgr color = ColorMarcoJuez(Azul3[size_t(i)]->text(), Rojo3[size_t(i)]->text());
        MarcoJuez[size_t(i)]->hide();
        Bj[size_t(i)]->setVisible(!JuecesOcultos);
        Bj[size_t(i)]->PonerFillColor(color);
        // The score frame takes the colour too, so it keeps that colour if it shows again.
        MarcoJuez[size_t(i)]->PonerFillColor(color);
    }
}

void frmforcom2::MostrarRelojPantallaFormas(qint16 modo)
{
    if (ultima_.tablero.sistema != kSistemaPreestablecido)
        return;
    if (modo == 1) {
        if (!Reloj->isVisible()) {
            Reloj->show();
            Reloj->raise();
            for (QWidget* w : {static_cast<QWidget*>(ScoreAk), static_cast<QWidget*>(ScoreRk),
                               static_cast<QWidget*>(Nivel)})
                w->hide();
            // This call may show frames 3 and up, so the loop after it hides every frame again.
            AjustarMarcosPantallaFormas();
            for (Framej* marco : MarcoJuez)
                marco->hide();
        }
        // Only the competitor whose turn it is (1 is red) keeps a name and picture on screen.
        const bool rojo = ultima_.turno == 1;
        CompetidorRojo->setVisible(rojo);
        ImagenRojo->setVisible(rojo);
        CompetidorAzul->setVisible(!rojo);
        ImagenAzul->setVisible(!rojo);
    } else if (modo == 2) {
        Reloj->hide();
        for (QWidget* w : {static_cast<QWidget*>(CompetidorRojo), static_cast<QWidget*>(CompetidorAzul),
                           static_cast<QWidget*>(ImagenRojo), static_cast<QWidget*>(ImagenAzul),
                           static_cast<QWidget*>(ScoreAk), static_cast<QWidget*>(ScoreRk)})
            w->show();
        AjustarMarcosPantallaFormas();
        // Restores the judges' frames up to `UltimoJuez` unless they are hidden; the `Bj` frames
        // are left as they are.
        for (int i = 0; i <= UltimoJuez; ++i)
            MarcoJuez[size_t(i)]->setVisible(!JuecesOcultos);
    }
}

void frmforcom2::Disponer()
{
    const int ancho = width();
    const int alto = height();
    // The separations shrink with a window smaller than its design (the
    // operator's screen alone gives it a small one), never grow.
    const double fx = qMin(1.0, double(PixelesATwips(ancho)) / kAnchoPantallaFormas);
    // For example, a window half the design's height gives `fy` 0.5, and `my(10)` shrinks to 300
    // twips.
    const double fy = qMin(1.0, double(PixelesATwips(alto)) / kAltoPantallaFormas);
    const auto mx = [fx](int veces) { return TwipsAPixeles(veces * kSeparacion * fx); };
    const auto my = [fy](int veces) { return TwipsAPixeles(veces * kSeparacion * fy); };
    if (ancho > 0 && alto > 0) {
        const int n = UltimoJuez + 1;
        // The frames sit ten gaps above the bottom, and the `Bj` frames sit one gap above it.
        const int arriba = alto - MarcoJuez[0]->height() - my(10);
        const int arribaBj = alto - Bj[0]->height() - my(1);
        // A new random order of the judges along one centred row, in whole pixels.
        const QList<int> posiciones = PosicionesMarcos(ancho, MarcoJuez[0]->width(), mx(1), n);
        for (int i = 0; i < n; ++i) {
            MarcoJuez[size_t(i)]->move(posiciones.at(i), arriba);
            MarcoJuez[size_t(i)]->PonerCaption(QString());
            Bj[size_t(i)]->move(posiciones.at(i), arribaBj);
            QLabel* imagen = Image1[size_t(i)];
            // The icon is centred inside its `Bj` frame.
            imagen->move((Bj[size_t(i)]->width() - imagen->width()) / 2, (Bj[size_t(i)]->height() - imagen->height()) / 2);
        }
        // Every judge's parts are sized, including those of frames that stay hidden.
        for (int i = 0; i < kJuecesPantalla; ++i)
            DisponerJuez(i);
        ImagenAzul->move(mx(2), CompetidorAzul->y() + CompetidorAzul->height());
        // The red picture mirrors the blue one, one gap from the right edge and on the same line.
        ImagenRojo->move(ancho - ImagenAzul->width() - mx(1), ImagenAzul->y());
        Ronda->move(ancho - Ronda->width() - mx(4), Ronda->y());
        Area->move(mx(4), Area->y());
        // The swap runs after the default placement, which puts blue on the left.
        if (RojoALaIzquierda(izquierda)) {
            IntercambiarPosicion(CompetidorAzul, CompetidorRojo);
            IntercambiarPosicion(ScoreRk, ScoreAk);
            IntercambiarPosicion(ImagenAzul, ImagenRojo);
        }
        if (JuecesOcultos) {
            // With the judges hidden, the counts are centred under the names; for example, a
            // height of 600, counts 240 high and names 50 high give 205, with the names at 155.
            ScoreAk->move(ScoreAk->x(), (alto - ScoreAk->height() + CompetidorAzul->height()) / 2);
            CompetidorAzul->move(CompetidorAzul->x(), ScoreAk->y() - CompetidorAzul->height());
            ScoreRk->move(ScoreRk->x(), ScoreAk->y());
            CompetidorRojo->move(CompetidorRojo->x(), CompetidorAzul->y());
            ffallo->move(ffallo->x(), ScoreRk->y() + ScoreRk->height() + my(1));
        }
    }
    // In direct mode the banner sits right under the counts, even when the window has no size.
    if (ultima_.tablero.directo)
        ffallo->move(ffallo->x(), ScoreRk->y() + ScoreRk->height());
    AjustarMarcosPantallaFormas();
    MostrarMarcosPantallaFormas();
}

void frmforcom2::DisponerJuez(int i)
{
    // The parts follow the frame's own size, which a small window leaves above
    // its share (a frame is never narrower than a frame can be).
    const size_t j = size_t(i);
    const CajasJuezPantalla c = CajasJuez(MarcoJuez[j]->size(), kHuecoCifras);
    Tita[j]->setGeometry(c.tiraAzul);
    Titr[j]->setGeometry(c.tiraRoja);
    const std::array<EtiquetaAjustada*, 3> azules{Azulk[j], Azul2[j], Azul3[j]};
    const std::array<EtiquetaAjustada*, 3> rojos{Rojok[j], Rojo2[j], Rojo3[j]};
    for (size_t f = 0; f < azules.size(); ++f) {
        azules[f]->setGeometry(c.azul[f]);
        rojos[f]->setGeometry(c.rojo[f]);
    }
    Line1[j]->setGeometry(c.linea);
}

QSize frmforcom2::TamanoMinimo() const
{
    // Every judge's frame whole in its row: the frames are no narrower than a
    // frame can be, the separations shrink with the window (a pixel more for
    // their rounding).
    const int n = UltimoJuez + 1;
    // The frames' minimum widths set against the space the gaps leave; if they fill half of it,
    // the factor is 0.5 and the minimum is half the design size plus a pixel.
    const double factor = double(n) * PixelesATwips(MarcoJuez[0]->minimumWidth())
                          / (kAnchoPantallaFormas - n * kSeparacion);
    const QSize fila(TwipsAPixelesMinimo(kAnchoPantallaFormas * factor) + 1,
                     TwipsAPixelesMinimo(kAltoPantallaFormas * factor) + 1);
    // The base class's own minimum still applies when it is larger.
    return VentanaPantalla::TamanoMinimo().expandedTo(fila);
}

void frmforcom2::closeEvent(QCloseEvent* evento)
{
    // Both timers stop first, so neither fires after the close.
    Timer4->stop();
    Timer1->stop();
    if (FuentePantallaFormas* marcador = marcador_.get())
        marcador->ColorearExtendida(false);
    MarcarPantallaAbierta(contexto_.base, contexto_.sesion.UsuarioActual, kNombre, false);
    evento->accept();
}

} // namespace zeplar
