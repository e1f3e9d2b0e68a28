/*
 * The audience's copy of the combat scoreboard. Construction builds the labels, judge frames and
 * two timers at design places in twips, reads the station's settings, loads both competitors'
 * pictures and takes a first copy of the linked scoreboard. Timer4 calls Tic each second; Tic
 * calls Copiar, which takes a snapshot (Instantanea), turns it into the shown texts and colours in
 * copia_ and writes them through Mostrar. Mostrar starts or stops Timer1, whose Parpadear blinks
 * the scores. Disponer re-places everything at each arrangement, and closeEvent stops both timers
 * and records the screen as closed.
 */
#include "combat/frmcomcom2.h"

#include "app/Colocacion.h"
#include "brackets/MezclaArreglo.h"
#include "scoreboard/AjustesPantallas.h"
#include "scoreboard/ControlesMarcador.h"
#include "combat/EstadoLucha.h"
#include "scoreboard/IconoJuez.h"
#include "common/BaseDatos.h"
#include "common/Sesion.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/Framej.h"
#include "ui/ImagenesEscaladas.h"
#include "ui/TextoAjustado.h"
#include "ui/Ventana.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>

namespace zeplar {

namespace {

// BGR colours of the judges' frame borders, and of the back of every judge frame after the first.
constexpr ColorBgr kColorMarco = 15829286;
constexpr ColorBgr kFondoMarco = 8421504;
// The width handed to CargarImagenProporcional for each competitor's picture.
constexpr int kAnchoImagen = 150; // pixels
const QString kNombreMarcadorExtendido = QStringLiteral("frmcomcom2");

// A caption of bold white text on black, fitted to its box, that neither takes focus nor receives
// mouse events, so clicks fall through to the window.
BotonColor* Rotulo(QWidget* padre, const char* nombre, int izquierda, int arriba, int ancho, int alto, double puntos)
{
    auto* b = Colocar(new BotonColor(QString(), padre), nombre, izquierda, arriba, ancho, alto);
    b->setFont(FuenteTexto(puntos, true));
    b->setBackColor(kColorNegro);
    b->setForeColor(kColorBlanco);
    b->setAjustarTexto(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAttribute(Qt::WA_TransparentForMouseEvents);
    return b;
}

// Builds a control's object name from a base and an index, e.g. Nombre("MarcoJuez", 2) gives
// "MarcoJuez2".
QString Nombre(const char* base, int i)
{
    return QString::fromLatin1(base) + QString::number(i);
}

} // namespace

frmcomcom2::frmcomcom2(const EntornoVentanas& entorno, EnlaceVentana<FuentePantallaLucha> marcador, QWidget* padre)
    : VentanaPantalla(entorno.contexto, padre), marcador_(std::move(marcador))
{
    setObjectName(kNombreMarcadorExtendido);
    setWindowTitle(QStringLiteral("Marcador"));
    Construir();
    resize(TwipsAPixeles(kAnchoPantallaDiseno), TwipsAPixeles(kAltoPantallaDiseno));
    // Without a linked scoreboard ultima_ keeps its default values; the snapshot must come before
    // LeerAjustes, which reads the area's closing minutes from ultima_.Area.
    if (marcador_)
        ultima_ = marcador_->Instantanea();
    // Seeds the index of the last judge shown, which Mostrar loops up to inclusively, before the
    // first Copiar passes copia_ back in as the previous copy.
    copia_.UltimoJuez = ultima_.Maxjueces;
    LeerAjustes();
    Area->setText(QStringLiteral("Area ") + QString::number(ultima_.Area) + QLatin1Char(' '));
    LFA->setText(ultima_.txtdct);
    LFR->setText(ultima_.txtdct);
    LAA->setText(ultima_.txtadv);
    LAR->setText(ultima_.txtadv);
    // On a white screen the window turns white and the area, clock and round texts turn black so
    // they stay readable.
    if (ajustes_.pantallaBlanca) {
        PintarControl(this, kColorBlanco, kColorBlanco);
        for (QWidget* texto : {Area, Reloj, Ronda})
            PintarControl(texto, kColorNegro);
    }
    // Colour 1 fills the red box; 2 fills the blue one.
    CargarImagenCompetidor(1);
    CargarImagenCompetidor(2);
    Copiar();
    MostrarJueces();
    Adjuntar();
    connect(Timer4, &QTimer::timeout, this, &frmcomcom2::Tic);
    connect(Timer1, &QTimer::timeout, this, &frmcomcom2::Parpadear);
    // Only the one-second tick starts here; Timer1 is started by Mostrar when the copy asks for a
    // blink.
    Timer4->start();
}

frmcomcom2::~frmcomcom2() = default;

void frmcomcom2::Construir()
{
    // Every place below is in twips at the design size; Disponer moves the controls for the real
    // size later.
    PintarControl(this, kColorBlanco, kColorNegro);
    Area = Etiqueta(this, "Area", "Area 99", 120, 330, 4500, 1150, FuenteTexto(48, true), kColorBlanco,
                    Qt::AlignLeft | Qt::AlignVCenter);
    Reloj = Etiqueta(this, "Reloj", "00:00", 5445, 0, 6795, 2100, FuenteDigitos(120, true));
    Ronda = Etiqueta(this, "Ronda", "Round 1", 13920, 330, 3900, 1150, FuenteTexto(48, true), kColorBlanco,
                     Qt::AlignRight | Qt::AlignVCenter);
    const QFont nombres = FuenteTexto(26.25, true);
    CompetidorAzul = Etiqueta(this, "CompetidorAzul", "AZUL", 0, 1890, 9030, 705, nombres, kColorAzul);
    CompetidorRojo = Etiqueta(this, "CompetidorRojo", "ROJO", 9030, 1905, 9030, 705, nombres, kColorRojo);
    RojaL1 = Etiqueta(this, "RojaL1", "DESCALIFICADO", 0, 2865, 9030, 645, FuenteTexto(18, true), kColorBlanco);
    RojaL0 = Etiqueta(this, "RojaL0", "DESCALIFICADO", 9060, 2865, 9000, 645, FuenteTexto(18, true), kColorBlanco);
    PintarControl(RojaL1, kColorBlanco, kColorAzul);
    PintarControl(RojaL0, kColorBlanco, kColorRojo);
    RojaL0->hide();
    RojaL1->hide();
    ImagenAzul = Colocar(new QLabel(this), "ImagenAzul", 120, 3570, 1995, 1800);
    ImagenRojo = Colocar(new QLabel(this), "ImagenRojo", 15915, 3570, 1995, 1800);
    for (QLabel* imagen : {ImagenAzul, ImagenRojo})
        imagen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QFont contador = FuenteDigitos(99.75, true);
    const QFont puntaje = FuenteDigitos(249.75, true);
    SumPtoAzu = Etiqueta(this, "SumPtoAzu", "0", 120, 3930, 2055, 1980, contador, kColorAzul);
    SumAdvAzu = Etiqueta(this, "SumAdvAzu", "0", 6840, 3930, 2055, 1980, contador, kColorAzul);
    ScoreAk = Etiqueta(this, "ScoreAk", "0", 2130, 2670, 4815, 4335, puntaje, kColorAzul);
    ScoreRk = Etiqueta(this, "ScoreRk", "0", 11213, 2700, 4665, 4275, puntaje, kColorRojo);
    SumAdvRoj = Etiqueta(this, "SumAdvRoj", "0", 9150, 3930, 2055, 1980, contador, kColorRojo);
    SumPtoRoj = Etiqueta(this, "SumPtoRoj", "0", 15960, 3930, 1935, 1980, contador, kColorRojo);
    LFA = Rotulo(this, "LFA", 120, 6090, 2055, 645, 15.75);
    LAA = Rotulo(this, "LAA", 6795, 6090, 2055, 645, 12);
    LAR = Rotulo(this, "LAR", 9105, 6090, 2055, 645, 12);
    LFR = Rotulo(this, "LFR", 15960, 6090, 1935, 645, 15.75);
    ffallo = Etiqueta(this, "ffallo", "", 0, 7200, kAnchoPantallaDiseno, 1065, FuenteTexto(48, true), kColorBlanco);
    ffallo->setAutoFillBackground(true);
    ffallo->hide();
    // Each judge gets a score frame and a picture frame at steps of 4260 twips, e.g. judge 2 at
    // 8520; the picture frames start hidden and MostrarJueces chooses which of the two shows.
    for (int i = 0; i < kJuecesLucha; ++i) {
        const QByteArray marco = Nombre("MarcoJuez", i).toLatin1();
        Framej* f = Colocar(new Framej(this), marco.constData(), 4260 * i, 8850, 4200, 1665);
        f->PonerStyle(0); // a plain box whose inside takes the fill colour
        f->PonerRoundedCorner(true);
        f->PonerFrameColor(kColorMarco);
        if (i > 0)
            f->PonerBackColor(kFondoMarco);
        f->PonerFillColor(kColorNegro);
        const QFont digitos = FuenteDigitos(80.25, true);
        Atp[i] = Etiqueta(f, "Atp", "0", 285, 150, 1620, 1365, digitos);
        Dp[i] = Etiqueta(f, "Dp", ":", 1905, 150, 360, 1365, digitos);
        Rtp[i] = Etiqueta(f, "Rtp", "0", 2265, 150, 1620, 1365, digitos);
        MarcoJuez[i] = f;
        const QByteArray imagen = Nombre("Bj", i).toLatin1();
        Framej* b = Colocar(new Framej(this), imagen.constData(), 4260 * i, 8700, 4200, 1665);
        b->PonerStyle(0);
        b->PonerRoundedCorner(true);
        b->PonerFrameColor(kColorMarco);
        if (i > 0)
            b->PonerBackColor(kFondoMarco);
        b->PonerFillColor(kColorNegro);
        Image1[i] = Colocar(new QLabel(b), "Image1", 1500, 232, 1200, 1200);
        Image1[i]->setScaledContents(true);
        Image1[i]->setPixmap(IconoJuez(2, TwipsAPixeles(1200)));
        b->hide();
        Bj[i] = b;
    }
    // The countdown caption stays hidden until a copy says it is visible.
    Tiempo = Rotulo(this, "Tiempo", 6240, 1770, 6030, 2925, 60);
    Tiempo->setForeColor(0x00FFFF);
    Tiempo->hide();
    Timer4 = new QTimer(this);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    // Timer4: the one-second copy of the scoreboard.
    Timer4->setInterval(1000);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Timer1: each half-second tick flips the blink phase, so one full on-and-off lasts a second.
    Timer1->setInterval(500);
}

void frmcomcom2::LeerAjustes()
{
    BaseDatos& base = contexto_.base;
    const qint16 estacion = contexto_.sesion.UsuarioActual;
    // parofj equal to 1 hides the judges; parcpe names the side shown on the left, "azul" when
    // unset; parpbx defaults to 1, so the white screen is on unless the station turns it off.
    ajustes_.ocultarJueces = ParametroEstacion(base, estacion, QStringLiteral("parofj"), 0).toInt() == 1;
    izquierda = ParametroEstacion(base, estacion, QStringLiteral("parcpe"), QStringLiteral("azul")).toString().trimmed();
    ajustes_.izquierda = izquierda;
    ajustes_.pantallaBlanca = ParametroEstacion(base, estacion, QStringLiteral("parpbx"), 1).toInt() == 1;
    // The area's minutes become seconds, e.g. 5 minutes gives 300.
    ajustes_.segundosCierre = CampoArea(base, ultima_.Area, QStringLiteral("areipe")).toInt() * 60;
}

void frmcomcom2::CargarImagenCompetidor(qint16 color)
{
    // Colour 1 is the red box; any other value takes the blue one.
    QLabel* caja = color == 1 ? ImagenRojo : ImagenAzul;
    const QString archivo = RutaImagenCompetidor(contexto_.base, color);
    // An unreadable picture leaves the box empty.
    const QPixmap imagen = archivo.isEmpty() ? QPixmap()
                                             : CargarImagenProporcional(archivo, kAnchoImagen,
                                                                        ajustes_.pantallaBlanca ? kColorBlanco : kColorNegro);
    if (imagen.isNull())
        caja->clear();
    else
        caja->setPixmap(imagen);
}

// Marks the extended screen open in the session and in the database, tells the scoreboard to
// colour its extended control, then copies the names and the round; Timer4 restarts only when the
// snapshot's Start flag is set and the timer has stopped.
void frmcomcom2::Activar()
{
    contexto_.sesion.parametros.PantallaExtendidaActiva = 1;
    MarcarPantallaAbierta(contexto_.base, contexto_.sesion.UsuarioActual, kNombreMarcadorExtendido, true);
    if (FuentePantallaLucha* marcador = marcador_.get()) {
        marcador->ColorearExtendida(true);
        ultima_ = marcador->Instantanea();
        CompetidorRojo->setText(ultima_.CompetidorRojo);
        CompetidorAzul->setText(ultima_.CompetidorAzul);
        if (ultima_.Start && !Timer4->isActive())
            Timer4->start();
        Ronda->setText(TextoRondaPantalla(ultima_, Texto(QStringLiteral("Generic"), QStringLiteral("ronda")),
                                          Texto(QStringLiteral("Generic"), QStringLiteral("puntodeoro"))));
    }
    // Both scores are shown again in case a blink left one hidden.
    ScoreRk->show();
    ScoreAk->show();
    Copiar();
}

void frmcomcom2::Copiar()
{
    FuentePantallaLucha* marcador = marcador_.get();
    if (!marcador)
        return; // the scoreboard has closed: the last picture stays
    ultima_ = marcador->Instantanea();
    // The blink phase is passed on only while the verdict notice is visible, otherwise 0; the
    // previous copy goes in so the result can carry its state forward.
    copia_ = CopiarMarcadorPantalla(ultima_, ultima_.ffalloVisible ? ultima_.Parpadeo : qint16(0), copia_);
    Mostrar();
}

void frmcomcom2::Mostrar()
{
    const CopiaPantallaLucha& c = copia_;
    ScoreRk->setText(c.ScoreRk);
    ScoreAk->setText(c.ScoreAk);
    SumAdvRoj->setText(c.SumAdvRoj);
    SumPtoRoj->setText(c.SumPtoRoj);
    SumAdvAzu->setText(c.SumAdvAzu);
    SumPtoAzu->setText(c.SumPtoAzu);
    Reloj->setText(c.Reloj);
    ffallo->setText(c.ffallo);
    PintarControl(ffallo, kColorBlanco, c.colorFallo);
    ffallo->setVisible(c.ffalloVisible);
    // Timer1 is started or stopped only when the blink state changes, so repeated copies do not
    // restart the phase.
    if (c.parpadeo && !Timer1->isActive()) {
        Timer1->start();
    } else if (!c.parpadeo && Timer1->isActive()) {
        // The blink ends with both scores shown, whichever phase it stopped in.
        Timer1->stop();
        FaseParpadeo = false;
        ScoreRk->show();
        ScoreAk->show();
    }
    RojaL0->setText(c.RojaL0);
    RojaL1->setText(c.RojaL1);
    RojaL0->setVisible(c.RojaL0Visible);
    RojaL1->setVisible(c.RojaL1Visible);
    // Only judges up to UltimoJuez are written; a frame is repainted only when its fill colour
    // differs from the copy's.
    for (int i = 0; i <= c.UltimoJuez; ++i) {
        Rtp[i]->setText(c.Rtp[i]);
        Atp[i]->setText(c.Atp[i]);
        for (Framej* marco : {MarcoJuez[i], Bj[i]})
            if (marco->FillColor() != c.colorMarco[i])
                marco->PonerFillColor(c.colorMarco[i]);
    }
    Tiempo->setText(c.Tiempo);
    Tiempo->setVisible(c.TiempoVisible);
    // Raised so the countdown lies over the scores it crosses.
    if (c.TiempoVisible)
        Tiempo->raise();
}

void frmcomcom2::MostrarJueces()
{
    // Which score frames and picture frames show follows the last judge's index, the snapshot's
    // FalloDirecto flag and the station's hide setting.
    const JuecesVisibles v = VisibilidadJuecesPantalla(copia_.UltimoJuez, ultima_.FalloDirecto, ajustes_.ocultarJueces);
    for (int i = 0; i < kJuecesLucha; ++i) {
        MarcoJuez[i]->setVisible(v.marcos[i]);
        Bj[i]->setVisible(v.imagenes[i]);
    }
}

void frmcomcom2::Tic()
{
    // The copy runs on every tick; with the scoreboard gone Copiar returns at once and the last
    // picture stays.
    Copiar();
    // Judges' visibility and the closing count run only while linked and while the snapshot's
    // Start flag is set.
    if (!marcador_ || !ultima_.Start)
        return;
    if (!ajustes_.ocultarJueces)
        MostrarJueces();
    // When the closing count says so, the enclosing frame closes if the window sits in one,
    // otherwise the window itself.
    if (cierre_.Tic(ultima_, ajustes_.segundosCierre)) {
        const Ventana* capa = Ventana::De(this);
        (capa ? capa->Marco() : this)->close();
    }
}

void frmcomcom2::Parpadear()
{
    // PasoParpadeo decides from the result and the current phase which scores change and whether
    // they show.
    const VisibilidadPuntajes v = PasoParpadeo(ultima_.Resultado, FaseParpadeo);
    if (v.cambiaRojo)
        ScoreRk->setVisible(v.visibles);
    if (v.cambiaAzul)
        ScoreAk->setVisible(v.visibles);
    FaseParpadeo = !FaseParpadeo;
}

void frmcomcom2::Disponer()
{
    QList<QWidget*> elementos{Tiempo,    ffallo,     Ronda,   Area,    CompetidorAzul, CompetidorRojo, ImagenAzul,
                              ImagenRojo, ScoreAk,   ScoreRk, SumPtoAzu, SumPtoRoj,   SumAdvAzu,      SumAdvRoj};
    for (int i = 0; i < kJuecesLucha; ++i)
        elementos << MarcoJuez[i] << Bj[i];
    // The current places are read in twips, rearranged for the window's size, the last judge and
    // the left side, with MezclarArreglo shuffling the judges' order, then written back.
    QHash<QString, QRect> lugares = LugaresEnTwips(elementos);
    DisponerPantallaLucha(QSize(PixelesATwips(width()), PixelesATwips(height())), lugares, copia_.UltimoJuez,
                          izquierda, [](QList<int>& lista) { MezclarArreglo(lista); });
    PonerLugares(elementos, lugares);
    for (int i = 0; i < kJuecesLucha; ++i) {
        MarcoJuez[i]->PonerCaption(QString());
        QLabel* imagen = Image1[i];
        // Centres the icon in its picture frame, e.g. a 280-pixel frame with an 80-pixel icon puts
        // it at x 100.
        imagen->move((Bj[i]->width() - imagen->width()) / 2, (Bj[i]->height() - imagen->height()) / 2);
    }
    // Runs after placing so each judge shows the right one of its two frames.
    MostrarJueces();
}

void frmcomcom2::closeEvent(QCloseEvent* evento)
{
    // The timers stop first so no copy or blink runs while the window is closing.
    Timer4->stop();
    Timer1->stop();
    if (FuentePantallaLucha* marcador = marcador_.get())
        marcador->ColorearExtendida(false);
    MarcarPantallaAbierta(contexto_.base, contexto_.sesion.UsuarioActual, kNombreMarcadorExtendido, false);
    evento->accept();
}

} // namespace zeplar
