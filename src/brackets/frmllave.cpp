/*
 * Shows and drives a scoreboard's bracket board: a scrolled heading of fields and commands above a
 * panel of place buttons, one per column slot, plus the winner's place and the podium. A
 * ModeloLlave, built from the competition type and the scoreboard's bracket and group, holds the
 * data. DibujarLlave reloads it from the database, MostrarModelo copies it onto the buttons
 * through LugaresTablero, and Disponer lays everything out in twips for the visible area. A click
 * on a place builds an EnvioCombate, and Enviar hands the bout to the scoreboard, may announce it
 * on the next-bouts display, then closes the board. The first show loads the board and each
 * activation redraws it; closing calls the scoreboard back through VolverDeLlave.
 */
#include "brackets/frmllave.h"

#include "app/Colocacion.h"
#include "brackets/DisposicionLlave.h"
#include "brackets/EdicionTablero.h"
#include "brackets/EscalaLlave.h"
#include "brackets/HojaLlave.h"
#include "brackets/LlaveAbierta.h"
#include "brackets/LugaresTablero.h"
#include "brackets/ProximosCombates.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/ParametrosUsuario.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/Framej.h"
#include "ui/TextoAjustado.h"
#include "ui/UtilidadesFormulario.h"
#include "ui/Ventana.h"
#include "ui/VentanaPrincipal.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QScrollArea>
#include <algorithm>

namespace zeplar {

namespace {

// The user parameter set to 1 when a loaded board closes.
const QString kVieneDeLlave = QStringLiteral("Viene de llave");
constexpr ColorBgr kColorPanel = 0x404040;
// Twips, like the margins below.
constexpr double kAnchoTablero = 21000, kAltoTablero = 11000; // without a main window
constexpr double kMargenMarco = 300;
// Room kept to the right of the winner's place or the podium when deciding whether the board must
// scroll.
constexpr double kMargenDerechoTablero = 300; // right of the last place drawn

} // namespace

frmllave::frmllave(const EntornoVentanas& entorno, Marcador* marcador, const QString& modo, const QString& tcom,
                   QWidget* padre)
    : QWidget(padre), entorno_(entorno), marcador_(marcador), modo_(modo),
      modelo_(std::make_unique<ModeloLlave>(entorno.contexto.base, tcom, marcador ? marcador->Llave() : qint16(0),
                                            marcador ? marcador->Grupo() : qint16(0),
                                            entorno.contexto.sesion.parametros.UnidadPeso))
{
    setObjectName(QStringLiteral("frmllave"));
    // Closing deletes the board together with its model and places.
    setAttribute(Qt::WA_DeleteOnClose);
    Construir();
    new EdicionTablero(*this, entorno_);
    // A board never placed before fills the main window's client area less 300 twips.
    QSize tamano(TwipsAPixeles(kAnchoTablero), TwipsAPixeles(kAltoTablero));
    if (VentanaPrincipal* principal = entorno_.contexto.principal)
        if (QMdiArea* area = principal->AreaHijas())
            tamano = area->viewport()->size() - QSize(TwipsAPixeles(kMargenMarco), TwipsAPixeles(kMargenMarco));
    // Never smaller than 200 by 150 pixels, even when the child area is smaller than the margin.
    resize(tamano.expandedTo(QSize(200, 150)));
    Ventana::Adjuntar(this, entorno_.contexto);
}

frmllave::~frmllave() = default;

frmllave* frmllave::Abrir(const EntornoVentanas& entorno, Marcador& marcador, const QString& modo,
                          const QString& tcom)
{
    // The factory captures a link rather than the reference; the board gets enlace.get(), and each
    // use of marcador_ checks it for null.
    EnlaceMarcador enlace(&marcador);
    return static_cast<frmllave*>(entorno.contexto.Mostrar(
        QString::fromLatin1(staticMetaObject.className()), [entorno, enlace, modo, tcom]() -> QWidget* {
            return new frmllave(entorno, enlace.get(), modo, tcom);
        }));
}

QString frmllave::Generico(const char* clave) const
{
    return entorno_.contexto.textos.TraerTexto(kSeccionGenerica, QLatin1String(clave));
}

void frmllave::Construir()
{
    Desplazamiento = new QScrollArea(this);
    Desplazamiento->setObjectName(QStringLiteral("Desplazamiento"));
    Desplazamiento->setFrameShape(QFrame::NoFrame);
    auto* contenido = new QWidget;
    Desplazamiento->setWidget(contenido);
    // Its resizes, from the window or from scroll bars appearing and disappearing, start a new
    // layout in eventFilter.
    Desplazamiento->viewport()->installEventFilter(this);
    // The heading strip above the place panel. These sizes are only a start; Disponer sets the
    // real ones.
    Resizer2 = Colocar(new QWidget(contenido), "Resizer2", 0, 0, 16000, 1710);
    Resizer1 = Colocar(new PanelLlave(contenido, kColorPanel), "Resizer1", 0, 1710, 16000, 9000);
    lugares_ = std::make_unique<LugaresTablero>(Resizer2, Resizer1);

    const auto boton = BotonTablero;
    const auto etiqueta = [this](const char* nombre, const char* texto, int izquierda, int arriba, int ancho) {
        // Fitted: a longer translation is drawn smaller, never cut.
        auto* e = Colocar(new EtiquetaAjustada(QString::fromUtf8(texto), Resizer2), nombre, izquierda, arriba, ancho, 210);
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return e;
    };
    Area = boton(Resizer2, "Area", 690, 60, 512, 450);
    Llave = boton(Resizer2, "Llave", 690, 570, 512, 450);
    Grupo = boton(Resizer2, "Grupo", 1185, 570, 512, 450);
    Competencia = boton(Resizer2, "Competencia", 2685, 60, 10305, 450);
    Jefe = boton(Resizer2, "Jefe", 2685, 570, 3045, 450);
    Arbitro = boton(Resizer2, "Arbitro", 6645, 570, 3045, 450);
    Comp = boton(Resizer2, "Comp", 11370, 570, 435, 450);
    Bas = boton(Resizer2, "Bas", 12540, 570, 435, 450);
    etiqueta("Label61", "Area: ", 240, 180, 450);
    etiqueta("Label62", "Competencia: ", 1665, 180, 1020);
    etiqueta("Label60", "Llave: ", 210, 690, 480);
    etiqueta("Label67", "Jefe: ", 2280, 690, 405);
    etiqueta("Label66", "Arbitro: ", 6060, 690, 585);
    etiqueta("Label615", "Competidores: ", 10290, 690, 1080);
    etiqueta("Label614", "Base: ", 12075, 690, 465);
    Titulo = lugares_->Titulo;
    // All commands start in one rectangle; Disponer gives each its own place.
    CmdAgregar = boton(Resizer2, "CmdAgregar", 0, 60, 975, 465);
    CmdPrint = boton(Resizer2, "CmdPrint", 0, 60, 975, 465);
    CmdImportar = boton(Resizer2, "CmdImportar", 0, 60, 975, 465);
    CmdSalir = boton(Resizer2, "CmdSalir", 0, 60, 975, 465);
    Extended = boton(Resizer2, "Extended", 0, 570, 975, 465);
    CmdAgregar->setText(QStringLiteral("Agregar"));
    CmdPrint->setText(QStringLiteral("Imprimir"));
    CmdImportar->setText(QStringLiteral("Importar"));
    CmdSalir->setText(QStringLiteral("Salir"));
    Extended->setText(QStringLiteral("Pantalla"));
    for (BotonColor* b : {CmdAgregar, CmdPrint, CmdImportar, CmdSalir, Extended})
        b->setCursor(Qt::PointingHandCursor);
    connect(CmdPrint, &QPushButton::clicked, this, &frmllave::Imprimir);
    connect(Extended, &QPushButton::clicked, this, &frmllave::AlternarExtendido);
    Extended->setContextMenuPolicy(Qt::PreventContextMenu);
    Extended->installEventFilter(this);
    connect(CmdSalir, &QPushButton::clicked, this, [this] {
        if (Marcador* m = marcador_.get())
            m->PonerCancelar(0);
        Cerrar();
    });

    Col = lugares_->Col;
    ColFin = lugares_->ColFin;
    // Column c, slot k sends instance c+1 and slot k, so the first slot of the first column sends
    // (1, 0).
    for (int c = 0; c < kColumnasLlave; ++c)
        for (int k = 0; k < kLugaresColumna[c]; ++k)
            connect(Col[c][k], &QPushButton::clicked, this, [this, c, k] { PulsarLugar(qint16(c + 1), qint16(k)); });
    // The winner's place sends instance kInstanciaFin, slot 0.
    connect(ColFin, &QPushButton::clicked, this, [this] { PulsarLugar(kInstanciaFin, 0); });
    Primero = lugares_->Primero;
    Segundo = lugares_->Segundo;
    Tercero = lugares_->Tercero;
    Cuarto = lugares_->Cuarto;
    EtiquetaPodio = lugares_->EtiquetaPodio;
    // First and second have no click handler; their presses go through PresionarPodio in
    // eventFilter.
    for (BotonColor* b : {Primero, Segundo})
        b->installEventFilter(this);
    for (BotonColor* b : {Tercero, Cuarto}) {
        b->setCursor(Qt::PointingHandCursor);
        // Third and fourth both lead to the same third-place preparation.
        connect(b, &QPushButton::clicked, this, &frmllave::PrepararTercerPuesto);
    }

    // The prompt for a competition name, hidden until Activar finds the name empty.
    InpFra = Colocar(new Framej(this), "InpFra", 0, 0, 5400, 1800);
    InpLab = Colocar(new EtiquetaAjustada(InpFra), "InpLab", 240, 420, 4920, 300);
    InpTxt = Colocar(new CuadroTexto(InpFra), "InpTxt", 240, 780, 4920, 360);
    InpAce = boton(InpFra, "InpAce", 2880, 1260, 1080, 390);
    InpCan = boton(InpFra, "InpCan", 4080, 1260, 1080, 390);
    InpAce->setText(QStringLiteral("Aceptar"));
    InpCan->setText(QStringLiteral("Cancelar"));
    InpFra->hide();
}

void frmllave::Cargar()
{
    Sesion& sesion = entorno_.contexto.sesion;
    BaseDatos& base = entorno_.contexto.base;
    // Marks a board as open before anything else loads; closeEvent clears it.
    PonerLlaveAbierta(true);
    // Station measures that Disponer scales for every layout.
    ConBase(base, [&] { medidas_ = MedidasEstacion(base, sesion.UsuarioActual); });
    Marcador* m = marcador_.get();
    Llave->setText(QString::number(modelo_->Llave()));
    Grupo->setText(QString::number(modelo_->Grupo()));
    if (m) {
        Area->setText(QString::number(m->Area()));
        if (m->TipoCompetencia() == QLatin1String("C")) {
            Jefe->setText(m->Nom_Pre());
            Arbitro->setText(m->Nom_Arb());
        }
        // Nothing has been taken from the board yet.
        m->PonerCancelar(-1);
    }
    // The competition name is read only after the model's data are loaded.
    ConBase(base, [this] { modelo_->TraerDatosLlave(); });
    Competencia->setText(modelo_->Competencia);
}

void frmllave::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (cargada_)
        return;
    cargada_ = true;
    // The frame, title bar included, stays inside the main window's client area.
    Ventana::De(this)->CaberEnArea();
    Cargar();
    // The title names the competition type and the bracket.
    QString tipo;
    ConBase(entorno_.contexto.base, [&] {
        // Type 2 for sparring ("C"), 1 for anything else.
        tipo = NombreTipoCompetencia(entorno_.contexto.base, entorno_.contexto.textos,
                                     modelo_->tcom() == QLatin1String("C") ? 2 : 1);
    });
    // ?1 becomes the type's name in lower case and ?2 the bracket number.
    setWindowTitle(windowTitle().replace(QStringLiteral("?1"), tipo.toLower())
                       .replace(QStringLiteral("?2"), QString::number(modelo_->Llave())));
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->setWindowTitle(windowTitle());
        connect(sub, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates antes, Qt::WindowStates ahora) {
            // Only a change into the active state redraws, deferred until the activation has
            // finished.
            if (ahora.testFlag(Qt::WindowActive) && !antes.testFlag(Qt::WindowActive))
                QTimer::singleShot(0, this, &frmllave::Activar);
        });
    }
    // The first redraw, after the show completes.
    QTimer::singleShot(0, this, &frmllave::Activar);
}

void frmllave::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    // A board without the main window is a window of its own.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && cargada_ && !parentWidget())
        QTimer::singleShot(0, this, &frmllave::Activar);
}

void frmllave::Activar()
{
    // activando_ stops re-entry while drawing; a closed board is never redrawn.
    if (activando_ || cerrada_)
        return;
    activando_ = true;
    // The next-bouts display gives way while the operator picks a bout.
    DescargarFormularioPorNombre(QStringLiteral("frmproximos"));
    // Sen2 lets Disponer run: there is no layout before the first draw.
    Sen2 = true;
    DibujarLlave();
    // An empty competition name shows the prompt centred on the board, with its text field
    // focused.
    if (modelo_->Competencia.isEmpty()) {
        InpFra->PonerCaption(Generico("MensajeLlave10"));
        InpLab->setText(Generico("MensajeLlave11"));
        InpFra->move((width() - InpFra->width()) / 2, (height() - InpFra->height()) / 2);
        InpFra->show();
        InpFra->raise();
        InpTxt->setFocus();
    } else {
        InpFra->hide();
    }
    activando_ = false;
}

void frmllave::DibujarLlave()
{
    // A failure is told once; the board keeps what it showed.
    ConBase(entorno_.contexto.base, [this] { modelo_->DibujarLlave(); });
    MostrarModelo();
    Disponer();
}

void frmllave::Imprimir()
{
    const ModeloLlave& m = *modelo_;
    RotulosLlave r;
    r.titulo = windowTitle();
    r.llave = Llave->text();
    r.area = Area->text();
    r.competencia = Competencia->text();
    r.grupo = Grupo->text();
    r.jefe = Jefe->text();
    r.arbitro = Arbitro->text();
    r.bas = Bas->text();
    // The five columns go to col1..col5 in order, each taking its places' texts in slot order.
    const std::array<QStringList*, kColumnasLlave> columnas{&r.col1, &r.col2, &r.col3, &r.col4, &r.col5};
    for (int c = 0; c < kColumnasLlave; ++c)
        for (const LugarLlave& lugar : m.Col[c])
            columnas[c]->append(lugar.texto);
    r.colFin = m.ColFin.texto;
    r.primero = m.Primero;
    r.segundo = m.Segundo;
    r.tercero = m.Tercero;
    r.cuarto = m.Cuarto;
    MostrarHojaLlave(entorno_.contexto, entorno_.mensajero, r, this);
}

void frmllave::MostrarModelo()
{
    const ModeloLlave& m = *modelo_;
    Comp->setText(QString::number(m.Comp));
    Bas->setText(QString::number(m.Bas));
    lugares_->Mostrar(m);
}

void frmllave::Disponer()
{
    // No layout while the board is minimized or before the first draw.
    if (!Sen2 || isMinimized())
        return;
    const QSize visible = Desplazamiento->viewport()->size();
    // A viewport with no area yet gives nothing to fit.
    if (visible.width() <= 0 || visible.height() <= 0)
        return;
    ParametrosDisposicion p;
    p.medidas = medidas_;
    p.sbase = modelo_->sbase;
    const QWidget* marco = Ventana::De(this) ? Ventana::De(this)->Marco() : this;
    p.anchoVentana = PixelesATwips(marco->width());
    p.anchoInterior = PixelesATwips(visible.width());
    p.altoInterior = PixelesATwips(visible.height());
    // A window larger than the bracket needs shows its places larger, filling it.
    p.medidas = Escaladas(medidas_, FactorQueCabe(p, false));
    DisposicionTablero d = zeplar::Disponer(p);
    // A window narrower than the winner's place (with the podium under it)
    // scrolls, with its buttons where the window shows them at first.
    const double necesario = std::max(d.colFin.right(), d.podio[0].right()) + kMargenDerechoTablero;
    if (necesario > p.anchoInterior) {
        const DisposicionTablero visible = d;
        p.anchoInterior = necesario;
        d = zeplar::Disponer(p);
        // The commands keep the places computed for the visible width.
        d.botones = visible.botones;
        d.extended = visible.extended;
        // ... but never over the heading's fields.
        const double campos = PixelesATwips(std::max(Competencia->geometry().right(), Bas->geometry().right()) + 1) + 60;
        // The shift is how far the leftmost command starts before the fields' right edge plus 60
        // twips; it is 0 when they do not overlap.
        const double correr = std::max(0.0, campos - std::min(d.botones[0].left(), d.extended.left()));
        for (QRectF& boton : d.botones)
            boton.translate(correr, 0);
        d.extended.translate(correr, 0);
    }
    // The first place of Col1 stands a little above the pane: everything moves down with it.
    const double bajar = std::max(0.0, -d.columnas[0].first().top());

    QWidget* contenido = Desplazamiento->widget();
    // Scrolling reaches every command, however far right the fields put them.
    double derecha = p.anchoInterior;
    // The content is widened to include each command and the screen button, plus the right margin.
    for (const QRectF& boton : d.botones)
        derecha = std::max(derecha, boton.right() + kMargenDerechoTablero);
    derecha = std::max(derecha, d.extended.right() + kMargenDerechoTablero);
    const int ancho = TwipsAPixeles(derecha);
    // The panel is the taller of the layout's panel and the places' bottom plus the shift and 120
    // twips.
    const int altoPanel = std::max(TwipsAPixeles(d.fondo + bajar + 120), TwipsAPixeles(d.panel.height()));
    Resizer2->setGeometry(0, 0, ancho, TwipsAPixeles(d.encabezado.height()));
    Resizer1->setGeometry(0, Resizer2->height(), ancho, altoPanel);
    contenido->resize(ancho, Resizer2->height() + altoPanel);

    // Every place moves down by bajar.
    lugares_->Aplicar(d, bajar);
    const std::array<BotonColor*, kBotonesLlave> botones{CmdAgregar, CmdPrint, CmdImportar, CmdSalir};
    for (int b = 0; b < kBotonesLlave; ++b)
        botones[b]->setGeometry(EnPixeles(d.botones[b]));
    Extended->setGeometry(EnPixeles(d.extended));
}

void frmllave::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    // The scroll area always fills the board.
    Desplazamiento->setGeometry(rect());
    Disponer();
}

BotonColor* frmllave::BotonLugar(qint16 instancia, qint16 lugar) const
{
    return lugares_->BotonLugar(instancia, lugar);
}

void frmllave::PulsarLugar(qint16 instancia, qint16 lugar)
{
    Marcador* m = marcador_.get();
    // Without a scoreboard the area system is 0.
    const EnvioCombate envio(*modelo_, modo_, m ? m->SistemaArea() : qint16(0));
    Enviar(envio.PulsarLugar(instancia, lugar));
}

void frmllave::PrepararTercerPuesto()
{
    Marcador* m = marcador_.get();
    const EnvioCombate envio(*modelo_, modo_, m ? m->SistemaArea() : qint16(0));
    Enviar(envio.PrepararTercerPuesto());
}

void frmllave::Enviar(const ResultadoEnvio& envio)
{
    const Sesion& sesion = entorno_.contexto.sesion;
    const DatosEnvio datos{entorno_.contexto.base, sesion.UsuarioActual, entorno_.mensajero,
                           {Generico("MensajeLlave05"), Generico("Atencion"),
                            ReemplazarMarcas(Generico("MensajeLlave04")), sesion.TituloMensajes}};
    std::optional<AvisoProximos> aviso = EnviarDesdeTablero(envio, Elegido, this, *modelo_, marcador_, datos);
    // Without a notice the board stays open.
    if (!aviso)
        return;
    const Marcador* m = marcador_.get();
    // The notice is shown only with the scoreboard's TV on, the user parameter at 1 and a
    // next-bouts display present.
    if (m && m->TvEncendida() && sesion.parametros.AvisoCompetidoresActivo == 1) {
        if (ProximosCombates* proximos = ProximosCombatesPantalla()) {
            aviso->area = QStringLiteral(" Area ") + Area->text();
            // TituloRonda gets instanciaTitulo less one.
            aviso->instancia = TituloRonda(entorno_.contexto.textos, qint16(envio.combate.instanciaTitulo - 1))
                               + QLatin1Char(' ');
            proximos->Mostrar(*aviso);
        }
    }
    // The board closes after a send whether or not the notice was shown.
    Cerrar();
}

void frmllave::Cerrar()
{
    CerrarVentana(this);
}

bool frmllave::eventFilter(QObject* objeto, QEvent* evento)
{
    // The first and second places: the left button as on the winner's place, the
    // right one clears the caption on screen.
    if (lugares_->PresionarPodio(objeto, evento, [this] { PulsarLugar(kInstanciaFin, 0); }))
        return true;
    if (objeto == Extended && evento->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
        MenuExtendido();
        return true;
    }
    // The visible part changes with the window and with the scroll bars that
    // come and go: the board is laid out again for it, once the change settles.
    if (objeto == Desplazamiento->viewport() && evento->type() == QEvent::Resize)
        QTimer::singleShot(0, this, [this] { Disponer(); });
    return QWidget::eventFilter(objeto, evento);
}

void frmllave::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Home) {
        // Home moves the frame to the top left of its area; every other key goes on to the widget.
        if (const Ventana* capa = Ventana::De(this))
            capa->Marco()->move(0, 0);
        return;
    }
    QWidget::keyPressEvent(evento);
}

void frmllave::closeEvent(QCloseEvent* evento)
{
    QWidget::closeEvent(evento);
    // A board that never loaded (the text harvest's) leaves nothing behind.
    if (!evento->isAccepted() || cerrada_ || !cargada_)
        return;
    // cerrada_ makes the rest run only once and stops later activations from redrawing.
    cerrada_ = true;
    CerrarExtendido();
    if (Marcador* m = marcador_.get())
        m->ColorearExtendida(false);
    const Sesion& sesion = entorno_.contexto.sesion;
    PonerLlaveAbierta(false);
    // Stores 1 under "Viene de llave" for the user before the scoreboard is called back.
    ConBase(entorno_.contexto.base,
            [&] { GrabarParametroUsuario(entorno_.contexto.base, sesion.UsuarioActual, kVieneDeLlave, 1); });
    // The scoreboard is told last, after the board is marked closed and the parameter is stored.
    if (Marcador* m = marcador_.get())
        m->VolverDeLlave();
}

} // namespace zeplar
