/*
 * Shows a copy of the bracket board on the display monitor for the audience, linked to the
 * operator's frmllave board. Abrir reuses the registered window or creates one, loads it, centres
 * it on the secondary monitor, and gives up with a message when it cannot be shown. On the first
 * show, Cargar links it to the operator's board and that board's scoreboard, and builds its own
 * ModeloLlave, EdicionLlave and drag handler over the place buttons. Activar and DibujarLlave then
 * read the bracket and scale it to fill the window. A click on a place is sent through
 * EnvioCombate, and a send that goes through closes this window.
 */
#include "brackets/frmllave2.h"

#include "app/Colocacion.h"
#include "brackets/ArrastreLugares.h"
#include "brackets/EdicionLlave.h"
#include "brackets/EscalaLlave.h"
#include "brackets/LugaresTablero.h"
#include "brackets/frmllave.h"
#include "scoreboard/AnfitrionVentanas.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/ErrorBase.h"
#include "common/Mensajero.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/Framej.h"
#include "ui/Monitores.h"
#include "ui/TextoAjustado.h"
#include "ui/Ventana.h"

#include <QtGui/QCloseEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

namespace zeplar {

namespace {

const QString kNombre = QStringLiteral("frmllave2");
constexpr ColorBgr kFondoTableroPublico = 0x5C3F2D; // RGB 45, 63, 92
constexpr int kAltoEncabezado = 1110;
// The heading's fields at the design size: their top and height.
constexpr int kArribaCampos = 60, kAltoCampos = 450;
// The lowest place drawn, in pixels: its border above and below and a row of
// its text (at the smallest size text is drawn) between them.
constexpr double kPixelesLugar = 3;
// Written to the scoreboard's Cancelar when the board loads, so no place counts as taken yet.
constexpr qint16 kNadaElegido = -1;

} // namespace

// tablero may be null; Cargar then looks for the operator's board that is open.
frmllave2::frmllave2(const EntornoVentanas& entorno, frmllave* tablero, QWidget* padre)
    : VentanaPantalla(entorno.contexto, padre), entorno_(entorno), tablero_(tablero)
{
    setObjectName(kNombre);
    setWindowTitle(QStringLiteral("Llave de ?1 - Llave Número: ?2"));
    PintarControl(this, 0xFFFFFF, kFondoTableroPublico);
    Construir();
    // Starts at the design size in pixels; Disponer later scales everything to whatever size the
    // window gets.
    resize(TwipsAPixeles(kAnchoTableroPublico), TwipsAPixeles(kAltoTableroPublico));
    // The measures are read after Adjuntar and before any show, because TamanoMinimo depends on
    // medidas_.
    Adjuntar();
    // Read before it shows: its smallest size depends on them.
    ConBase(contexto_.base, [this] {
        medidas_ = MedidasEstacion(contexto_.base, contexto_.sesion.UsuarioActual);
    });
}

frmllave2::~frmllave2() = default;

frmllave2* frmllave2::Abrir(frmllave& tablero)
{
    const EntornoVentanas entorno = tablero.Entorno();
    ContextoVentanas& contexto = entorno.contexto;
    const QString clase = ClaseDePantalla(kNombre);
    QPointer<frmllave> operador(&tablero);
    // The lambda holds a QPointer. A window created later by this lambda, after the operator's
    // board is gone, gets a null board and falls back to the lookup in Cargar.
    const auto crear = [entorno, operador] { return new frmllave2(entorno, operador.data()); };
    // The registry gives back the window already open for this class. Only when none is open is
    // one created and recorded together with its creator.
    auto* ventana = static_cast<frmllave2*>(contexto.registro.Abierta(clase));
    if (!ventana) {
        ventana = crear();
        contexto.registro.Anotar(clase, ventana, crear);
    }
    // Loads and centres the window before it is shown, so MostrarPantalla judges its final place.
    ventana->CargarPantalla();
    const Ventana* capa = Ventana::De(ventana);
    CentrarEnMonitorSecundario(capa ? capa->Marco() : ventana);
    if (!ventana->MostrarPantalla()) {
        // No room beside the bracket board on the operator's screen alone.
        entorno.mensajero.Mostrar(contexto.textos.TraerTexto(kSeccionGenerica, QLatin1String(kPantallaSinLugar)),
                                  contexto.sesion.TituloMensajes, Botones::Aceptar, Icono::Informacion);
        // Only a window that never appeared is deleted; one already on screen is kept.
        if (!ventana->isVisible())
            ventana->deleteLater();
        return nullptr;
    }
    return ventana;
}

frmllave* frmllave2::tablero() const
{
    return tablero_.data();
}

QString frmllave2::Generico(const char* clave) const
{
    return contexto_.textos.TraerTexto(kSeccionGenerica, QLatin1String(clave));
}

void frmllave2::Construir()
{
    // Resizer2 is the heading strip at the top, kAltoEncabezado twips tall. Resizer1 takes the
    // rest of the design height for the places, and LugaresTablero creates the buttons inside
    // both.
    Resizer2 = Colocar(new QWidget(this), "Resizer2", 0, 0, kAnchoTableroPublico, kAltoEncabezado);
    Resizer1 = Colocar(new PanelLlave(this, kFondoTableroPublico), "Resizer1", 0, kAltoEncabezado, kAnchoTableroPublico,
                       kAltoTableroPublico - kAltoEncabezado);
    lugares = std::make_unique<LugaresTablero>(Resizer2, Resizer1);

    const auto etiqueta = [this](const char* nombre, const char* texto, int izquierda, int arriba, int ancho) {
        auto* e = Colocar(new EtiquetaAjustada(QString::fromUtf8(texto), Resizer2), nombre, izquierda, arriba, ancho, 210);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        PintarControl(e, 0xFFFFFF);
        return e;
    };
    etiqueta("Label61", "Area: ", 240, 180, 450);
    etiqueta("Label62", "Competencia: ", 1665, 180, 1020);
    etiqueta("Label60", "Llave: ", 13740, 210, 480);
    etiqueta("Label1", "Grupo: ", 14805, 210, 540);
    Area = BotonTablero(Resizer2, "Area", 690, kArribaCampos, 435, kAltoCampos);
    Competencia = BotonTablero(Resizer2, "Competencia", 2685, kArribaCampos, 10305, kAltoCampos);
    Llave = BotonTablero(Resizer2, "Llave", 14220, kArribaCampos, 512, kAltoCampos);
    Grupo = BotonTablero(Resizer2, "Grupo", 15345, kArribaCampos, 512, kAltoCampos);
    // Comp and Bas only hold the model's counts as text, so they stay hidden.
    Comp = BotonTablero(Resizer2, "Comp", 0, 0, 435, 450);
    Bas = BotonTablero(Resizer2, "Bas", 0, 0, 435, 450);
    Comp->hide();
    Bas->hide();
    Competencia->setText(QStringLiteral("COMPETENCIA"));
    // Lowers every column title, the winner's column included (kColumnasLlave + 1 of them), to 540
    // twips inside the heading.
    for (int t = 0; t <= kColumnasLlave; ++t)
        lugares->Titulo[t]->move(lugares->Titulo[t]->x(), TwipsAPixeles(540));

    // The places answer their own right press: no display popup over them.
    for (int c = 0; c < kColumnasLlave; ++c)
        for (int k = 0; k < kLugaresColumna[c]; ++k) {
            BotonColor* lugar = lugares->Col[c][k];
            lugar->setContextMenuPolicy(Qt::PreventContextMenu);
            // c and k are zero-based, while PulsarLugar takes the column from 1. For example, the
            // third place of the first column sends (1, 2).
            connect(lugar, &QPushButton::clicked, this, [this, c, k] { PulsarLugar(qint16(c + 1), qint16(k)); });
        }
    lugares->ColFin->setContextMenuPolicy(Qt::PreventContextMenu);
    connect(lugares->ColFin, &QPushButton::clicked, this, [this] { PulsarLugar(kInstanciaFin, 0); });
    for (BotonColor* b : {lugares->Primero, lugares->Segundo, Llave, Grupo}) {
        b->setContextMenuPolicy(Qt::PreventContextMenu);
        // The filter swallows every press on these four buttons and routes it by hand; see
        // eventFilter.
        b->installEventFilter(this);
    }
    for (BotonColor* b : {lugares->Tercero, lugares->Cuarto}) {
        b->setContextMenuPolicy(Qt::PreventContextMenu);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, &frmllave2::PrepararTercerPuesto);
    }

    // The input frame stays hidden until MostrarEntrada shows it. Disponer centres it while it is
    // visible.
    InpFra = Colocar(new Framej(this), "InpFra", 0, 0, 5400, 1800);
    InpFra->PonerCaption(QStringLiteral("Llave nueva"));
    InpLab = Colocar(new EtiquetaAjustada(InpFra), "InpLab", 240, 420, 4920, 300);
    // Dark text on the frame's light face, not the window's white.
    PintarControl(InpLab, kColorNegro);
    InpTxt = Colocar(new CuadroTexto(InpFra), "InpTxt", 240, 780, 4920, 360);
    InpAce = BotonTablero(InpFra, "InpAce", 2880, 1260, 1080, 390);
    InpCan = BotonTablero(InpFra, "InpCan", 4080, 1260, 1080, 390);
    InpAce->setText(QStringLiteral("Aceptar"));
    InpCan->setText(QStringLiteral("Cancelar"));
    InpFra->setContextMenuPolicy(Qt::PreventContextMenu);
    InpFra->hide();
    // A press on the label suggests an entry, and a double click in the text box shows one.
    InpLab->installEventFilter(this);
    InpTxt->installEventFilter(this);
    connect(InpAce, &QPushButton::clicked, this, &frmllave2::AceptarEntrada);
    connect(InpCan, &QPushButton::clicked, this, &frmllave2::CancelarEntrada);
}

void frmllave2::showEvent(QShowEvent* evento)
{
    if (!cargadaLlave_) {
        cargadaLlave_ = true;
        Cargar();
    }
    VentanaPantalla::showEvent(evento);
}

void frmllave2::Cargar()
{
    ContextoVentanas& contexto = contexto_;
    // Shown again by the display popup: the copy of the operator's board that is open.
    if (!tablero_)
        tablero_ = qobject_cast<frmllave*>(contexto.registro.Abierta(QStringLiteral("zeplar::frmllave")));
    // With no operator board nothing is loaded. modelo_ stays null, so Activar, DibujarLlave and
    // the clicks all do nothing.
    if (!tablero_)
        return;
    tablero_->RecordarExtendido(this);
    marcador_ = EnlaceMarcador(tablero_->marcador());
    tcom = tablero_->modelo().tcom();
    Modo = tablero_->Modo();
    Marcador* m = marcador_.get();
    // The scoreboard's bracket and group take priority over those of the operator board's own
    // model.
    const qint16 llave = m ? m->Llave() : tablero_->modelo().Llave();
    const qint16 grupo = m ? m->Grupo() : tablero_->modelo().Grupo();
    modelo_ = std::make_unique<ModeloLlave>(contexto.base, tcom, llave, grupo,
                                            contexto.sesion.parametros.UnidadPeso,
                                            OpcionesModelo{false, QStringLiteral("?")});
    edicion_ = std::make_unique<EdicionLlave>(contexto.base, LlaveTablero{tcom, llave, grupo});
    // Maps each place button to its column (1 to 5) and index, and ColFin to the winner's column.
    // ArrastreLugares turns presses and drops on these buttons into PresionarLugar and Soltar
    // calls.
    QHash<QObject*, PosicionLlave> botones;
    for (qint16 c = 1; c <= kColumnasLlave; ++c)
        for (qint16 k = 0; k < lugares->Col[c - 1].size(); ++k)
            botones.insert(lugares->Col[c - 1][k], {c, k});
    botones.insert(lugares->ColFin, {kColumnaGanador, 0});
    arrastre_ = new ArrastreLugares(botones, this);
    arrastre_->presionar = [this](PosicionLlave lugar, QMouseEvent* raton) { return PresionarLugar(lugar, raton); };
    arrastre_->soltar = [this](PosicionLlave origen, PosicionLlave destino) { Soltar(origen, destino); };
    Llave->setText(QString::number(llave));
    Grupo->setText(QString::number(grupo));
    Area->setText(m ? QString::number(m->Area()) : QString());
    // The competition's name is available only after TraerDatosLlave, so Competencia is filled
    // after this read.
    ConBase(contexto.base, [this] { modelo_->TraerDatosLlave(); });
    Competencia->setText(modelo_->Competencia);
    // Nothing has been taken from the board yet.
    if (m)
        m->PonerCancelar(kNadaElegido);
    QString tipo;
    ConBase(contexto.base, [&] {
        // Maps the rows' type to the code NombreTipoCompetencia takes: "C" gives 2, "F" gives 1,
        // anything else 0.
        const qint16 codigo = tcom == QLatin1String("C") ? 2 : tcom == QLatin1String("F") ? 1 : 0;
        tipo = NombreTipoCompetencia(contexto.base, contexto.textos, codigo);
    });
    // Fills the title's "?1" with the lower-case type name and "?2" with the bracket number, e.g.
    // llave 7 gives "Llave Número: 7".
    setWindowTitle(windowTitle().replace(QStringLiteral("?1"), tipo.toLower()).replace(QStringLiteral("?2"),
                                                                                     QString::number(llave)));
}

void frmllave2::Activar()
{
    // cerrada_ keeps a window already closed from turning the operator's Extended button green
    // again.
    if (!modelo_ || cerrada_)
        return;
    // Green on the operator's Extended button shows this copy is up; closeEvent turns it white.
    if (tablero_)
        tablero_->ColorearExtended(true);
    DibujarLlave();
    // A bracket number without a category asks for its name; the competitors'
    // names keep being asked once it has one.
    if (Competencia->text().isEmpty())
        MostrarEntrada(Entrada::Categoria);
    else if (entrada_ != Entrada::Competidor)
        MostrarEntrada(Entrada::Ninguna);
}

void frmllave2::DibujarLlave()
{
    if (!modelo_)
        return;
    BaseDatos& base = contexto_.base;
    try {
        modelo_->DibujarLlave();
        // Cleared on each successful read, so a later failure is reported again.
        fallo_ = false;
    } catch (const ErrorBase& error) {
        // Told once: the message box takes the focus, and the next activation
        // would read and tell again.
        if (!fallo_) {
            fallo_ = true;
            base.AvisarError(error.error(), error.clase());
        }
        return;
    }
    Comp->setText(QString::number(modelo_->Comp));
    Bas->setText(QString::number(modelo_->Bas));
    // Places, counts and the chosen column are refreshed only after a read that succeeds; a failed
    // read leaves the last drawing.
    lugares->Mostrar(*modelo_);
    Elegido.instancia = modelo_->Instancia;
    Disponer();
}

void frmllave2::Disponer()
{
    // Does nothing when SeDispone refuses, and while the window has no area, since a zero size
    // would give a zero scale.
    if (!modelo_ || !SeDispone(cargada_, modelo_->Comp) || width() <= 0 || height() <= 0)
        return;
    // The window layer scales the heading's fields with the window's height.
    const double escala = double(height()) / TwipsAPixeles(kAltoTableroPublico);
    ParametrosDisposicion p =
        ParametrosTableroExtendido(escala, PixelesATwips(Competencia->geometry().bottom() + 1));
    p.medidas = medidas_;
    p.sbase = modelo_->sbase;
    const Ventana* capa = Ventana::De(this);
    p.anchoVentana = PixelesATwips((capa ? capa->Marco() : this)->width());
    p.anchoInterior = PixelesATwips(width());
    p.altoInterior = PixelesATwips(height());
    // The audience sees the whole bracket: its places fill the window, smaller
    // than the station's when the window is small (it cannot scroll).
    const DisposicionTablero d = zeplar::Disponer(Escalados(p, FactorQueCabe(p, true)));
    const auto pixeles = [](const QRectF& r) {
        return QRect(TwipsAPixeles(r.left()), TwipsAPixeles(r.top()), TwipsAPixeles(r.width()),
                     TwipsAPixeles(r.height()));
    };
    Resizer2->setGeometry(pixeles(d.encabezado));
    Resizer1->setGeometry(pixeles(d.panel));
    lugares->Aplicar(d);
    if (InpFra->isVisible())
        InpFra->move((width() - InpFra->width()) / 2, (height() - InpFra->height()) / 2);
}

QSize frmllave2::TamanoMinimo() const
{
    // The least height drawn as kPixelesLugar (rounded to the nearest pixel).
    const double altoLugar = PixelesATwips(kPixelesLugar - 0.5);
    const QSizeF minimo = TableroExtendidoMinimo(medidas_, altoLugar, QSizeF(kAnchoTableroPublico, kAltoTableroPublico),
                                                 kArribaCampos + kAltoCampos);
    return {TwipsAPixelesMinimo(minimo.width()), TwipsAPixelesMinimo(minimo.height())};
}

BotonColor* frmllave2::BotonLugar(qint16 instancia, qint16 lugar) const
{
    return lugares->BotonLugar(instancia, lugar);
}

void frmllave2::PulsarLugar(qint16 instancia, qint16 lugar)
{
    if (!modelo_)
        return;
    Marcador* m = marcador_.get();
    // The area system comes from the scoreboard, or 0 when this board has none.
    const EnvioCombate envio(*modelo_, Modo, m ? m->SistemaArea() : qint16(0));
    Enviar(envio.PulsarLugar(instancia, lugar));
}

void frmllave2::PrepararTercerPuesto()
{
    if (!modelo_)
        return;
    Marcador* m = marcador_.get();
    const EnvioCombate envio(*modelo_, Modo, m ? m->SistemaArea() : qint16(0));
    Enviar(envio.PrepararTercerPuesto());
}

void frmllave2::Enviar(const ResultadoEnvio& envio)
{
    const DatosEnvio datos{contexto_.base, contexto_.sesion.UsuarioActual, entorno_.mensajero,
                           {Generico("frmllave2m03"), Generico("Atencion"), Generico("frmllave2m02"),
                            contexto_.sesion.TituloMensajes},
                           AlcanceEntrega::SoloCombate};
    // A send that does not go through leaves the board open. Otherwise the frame layer is closed,
    // or the widget itself when it has none.
    if (!EnviarDesdeTablero(envio, Elegido, this, *modelo_, marcador_, datos))
        return;
    const Ventana* capa = Ventana::De(this);
    (capa ? capa->Marco() : this)->close();
}

bool frmllave2::eventFilter(QObject* objeto, QEvent* evento)
{
    // Every press on Llave or Grupo is swallowed, so a left press does nothing. Only the right
    // button acts: Reconstruir on Llave, Reubicar on Grupo.
    if ((objeto == Llave || objeto == Grupo) && evento->type() == QEvent::MouseButtonPress) {
        if (static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton)
            objeto == Llave ? Reconstruir() : Reubicar();
        return true;
    }
    if (objeto == InpLab && evento->type() == QEvent::MouseButtonPress) {
        SugerirEntrada();
        return true;
    }
    if (objeto == InpTxt && evento->type() == QEvent::MouseButtonDblClick) {
        MuestraEntrada();
        return true;
    }
    // When lugares claims a press on the podium, it counts as a click on the winner's place.
    if (lugares->PresionarPodio(objeto, evento, [this] { PulsarLugar(kInstanciaFin, 0); }))
        return true;
    return VentanaPantalla::eventFilter(objeto, evento);
}

void frmllave2::closeEvent(QCloseEvent* evento)
{
    // Marks the window closed before anything else, so a late activation neither recolours the
    // operator's button nor redraws.
    cerrada_ = true;
    if (tablero_)
        tablero_->ColorearExtended(false);
    evento->accept();
}

} // namespace zeplar
