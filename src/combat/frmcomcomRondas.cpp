// The combat scoreboard's rounds, round clock, stored bouts and competitors'
// pictures, wired to the window. The rules are RondasTablero's.

#include "combat/frmcomcom.h"

#include "catalogues/frmcfalst.h"
#include "combat/RondasTablero.h"
#include "combat/frmcronometro.h"
#include "devices/InterfacesMarcador.h"
#include "devices/frmsetclock.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/ImagenesEscaladas.h"
#include "ui/TextoAjustado.h"

#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>

namespace zeplar {

namespace {

// The width given to CargarImagenProporcional for both competitors' pictures.
constexpr int kAnchoImagenOperador = 100;

// The scoreboard's clock as the area clock dialog sets it.
class RelojTablero : public RelojDelMarcador {
public:
    // Holds references only: AjustarReloj keeps it on the stack for the dialog's modal run.
    RelojTablero(RondasTablero& rondas, const EstadoLucha& estado) : rondas_(rondas), e_(estado) {}
    QString TextoReloj() const override { return e_.Reloj; }
    void PonerReloj(qint16 minutos, qint16 segundos) override { rondas_.PonerReloj(minutos, segundos); }
    bool RondaEnCurso() const override { return e_.RoundEnCurso(); }
    qint16 AreaReloj() const override { return e_.Area; }

private:
    RondasTablero& rondas_;
    const EstadoLucha& e_;
};

} // namespace

// espera_ must exist before rondas_, which takes *espera_. The board learns of the rounds only
// once they are built. sonidos_ must already be set.
void frmcomcom::ConectarRondas()
{
    espera_ = std::make_unique<EsperaVentana>(entorno_, this);
    // The rounds' clock and the heartbeat keep to one time source.
    rondas_ = std::make_unique<RondasTablero>(tablero_, *sonidos_, entorno_.contexto.textos, entorno_.contexto.sesion,
                                              tiempo_, *espera_);
    tablero_.PonerRondas(*rondas_);

    Tcron = new QTimer(this);
    Tcron->setObjectName(QStringLiteral("Tcron"));
    // Single-shot and precise: MostrarRondas arms it for the time left to the next whole second.
    // Each tick is realigned this way instead of drifting like a fixed interval.
    Tcron->setTimerType(Qt::PreciseTimer);
    Tcron->setSingleShot(true);
    // The clock's display only: it never touches the heartbeat, nor the heartbeat it.
    connect(Tcron, &QTimer::timeout, this, [this] { Hacer([this] { rondas_->TicReloj(); }); });

    // Each action runs through Hacer. Boton[3], Boton[4] and Boton[7] get no handler here.
    const auto clic = [this](QAbstractButton* boton, auto accion) {
        connect(boton, &QAbstractButton::clicked, this, [this, accion] { Hacer(accion); });
    };
    clic(Boton[0], [this] { rondas_->PulsarBoton1(); });
    clic(Boton[1], [this] { rondas_->PulsarBoton2(); });
    clic(Boton[2], [this] { rondas_->PulsarBoton3(); });
    clic(Boton[5], [this] { rondas_->PulsarBoton6(); });
    connect(Boton[6], &QAbstractButton::clicked, this, &frmcomcom::PulsarBoton7);
    connect(InitCron, &QAbstractButton::clicked, this, &frmcomcom::AjustarReloj);
    // The filter lets FiltrarRondas see right and middle presses, which clicked does not report,
    // and left presses on the picture labels, which have no click signal.
    for (QWidget* control : {static_cast<QWidget*>(Boton[0]), static_cast<QWidget*>(Boton[6]),
                             static_cast<QWidget*>(Reloj), static_cast<QWidget*>(ImagenRojo),
                             static_cast<QWidget*>(ImagenAzul)})
        control->installEventFilter(this);
    for (QWidget* control : {static_cast<QWidget*>(ImagenRojo), static_cast<QWidget*>(ImagenAzul)})
        control->setCursor(Qt::PointingHandCursor);
}

// Returns true when the press is consumed. Right on Boton[0] empties the journal. Right on
// Boton[6] deletes the area's stored bouts, and middle empties them. Right on the clock goes to
// the last second. Left on a picture chooses it, with 1 for red and 2 for blue.
bool frmcomcom::FiltrarRondas(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::MouseButtonPress)
        return false;
    const Qt::MouseButton boton = static_cast<QMouseEvent*>(evento)->button();
    if (objeto == Boton[0] && boton == Qt::RightButton) {
        Hacer([this] { rondas_->VaciarDiario(); });
        return true;
    }
    if (objeto == Boton[6] && boton == Qt::RightButton) {
        Hacer([this] { rondas_->BorrarCombatesArea(); });
        return true;
    }
    if (objeto == Boton[6] && boton == Qt::MiddleButton) {
        Hacer([this] { rondas_->VaciarCombates(); });
        return true;
    }
    if (objeto == Reloj && boton == Qt::RightButton) {
        Hacer([this] { rondas_->UltimoSegundo(); });
        return true;
    }
    if ((objeto == ImagenRojo || objeto == ImagenAzul) && boton == Qt::LeftButton) {
        ElegirImagen(objeto == ImagenRojo ? 1 : 2);
        return true;
    }
    return false;
}

void frmcomcom::PulsarBoton7()
{
    // Outside the Elegir state the stored bout is continued. In that state the rounds logic is
    // given a callback that opens the stored-bouts list.
    if (tablero_.estado().Boton7Estado != EstadoLucha::Recuperacion::Elegir) {
        Hacer([this] { rondas_->ContinuarCombate(); });
        return;
    }
    Hacer([this] { rondas_->ElegirCombateGuardado([this] { frmcfalst::Mostrar(entorno_, frmcfalst::kLucha, this); }); });
}

void frmcomcom::AjustarReloj()
{
    // The adapter lets the dialog read the clock text and area and set the clock through
    // RondasTablero. MostrarEstado refreshes the window after the modal run.
    RelojTablero reloj(*rondas_, tablero_.estado());
    frmsetclock dialogo(entorno_, &reloj, this);
    dialogo.exec();
    MostrarEstado();
}

void frmcomcom::ElegirImagen(qint16 color)
{
    // A cancelled choice gives no file: the picture is cleared.
    const QString archivo = QFileDialog::getOpenFileName(
        this, QString(), QString(),
        QStringLiteral("Imágenes (*.jpg *.jpeg *.bmp *.ico *.gif *.png);;* (*)"));
    // The file path, empty or not, is passed through Hacer to the rounds logic.
    Hacer([this, color, archivo] { rondas_->ElegirImagen(color, archivo); });
    focusNextChild();
}

void frmcomcom::MostrarRondas()
{
    // Nothing is shown until ConectarRondas has made rondas_.
    if (!rondas_)
        return;
    const EstadoLucha& e = tablero_.estado();
    // Monitoring keeps starting a bout, the categories and stored bouts off.
    const bool libre = !e.Monitoreo;
    Boton[0]->setEnabled(e.Boton1Habilitado && libre);
    Boton[1]->setEnabled(e.OfreceFin);
    Boton[2]->setEnabled(e.OfreceFin);
    // Boton[4] and Boton[7] are only ever narrowed here, by ANDing with their current state.
    Boton[4]->setEnabled(Boton[4]->isEnabled() && e.Boton5Habilitado);
    Boton[5]->setText(e.Boton6Reset ? QStringLiteral("RESET") : Generico("categorias"));
    // The categories button also needs the draw to be available, unless it is acting as RESET.
    Boton[5]->setEnabled(libre && e.Boton6Habilitado && (e.Boton6Reset || tablero_.llaves().Disponible()));
    switch (e.Boton7Estado) {
    case EstadoLucha::Recuperacion::Elegir: Boton[6]->setText(Generico("fallos")); break;
    case EstadoLucha::Recuperacion::Continuar: Boton[6]->setText(Generico("recuperar")); break;
    case EstadoLucha::Recuperacion::Hecha: Boton[6]->setText(QStringLiteral("FALLOS")); break;
    }
    Boton[6]->setEnabled(libre && e.Boton7Habilitado && e.Boton7Estado != EstadoLucha::Recuperacion::Hecha);
    Boton[7]->setEnabled(Boton[7]->isEnabled() && e.Boton8Habilitado);

    if (e.TcronActivo) {
        // Started only when idle, so a refresh does not push back a pending tick.
        if (!Tcron->isActive())
            Tcron->start(rondas_->reloj().HastaSiguienteSegundo());
    } else {
        Tcron->stop();
    }

    const std::array<QString, 2> rutas{e.Logorojo.trimmed(), e.LogoAzul.trimmed()};
    const std::array<QLabel*, 2> cajas{ImagenRojo, ImagenAzul};
    for (int k = 0; k < 2; ++k) {
        // A picture is reloaded only when its trimmed path differs from the one shown. An empty
        // path clears the pixmap but does not hide the box.
        if (rutas[k] == imagenMostrada_[k])
            continue;
        imagenMostrada_[k] = rutas[k];
        QLabel* caja = cajas[k];
        // An unreadable file leaves the box empty.
        const QPixmap imagen =
            rutas[k].isEmpty() ? QPixmap() : CargarImagenProporcional(rutas[k], kAnchoImagenOperador, kColorRojo);
        caja->setPixmap(imagen);
        if (!imagen.isNull()) {
            caja->resize(imagen.size());
            const int margen = TwipsAPixeles(60);
            // Red goes 60 twips from the left edge; blue goes flush to 60 twips short of ScoreA's
            // right edge.
            caja->move(k == 0 ? margen : ScoreA->width() - imagen.width() - margen, caja->y());
            caja->show();
        }
    }
}

} // namespace zeplar
