#include "scoreboard/VentanaDeMarcador.h"

#include "brackets/VentanaLlaveAbierta.h"
#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "common/Mensajero.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "scoreboard/ActividadMarcador.h"
#include "scoreboard/MotorMarcador.h"
#include "ui/ContextoVentanas.h"
#include "ui/EdicionNumerica.h"
#include "ui/Traduccion.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"
#include "ui/VentanaPrincipal.h"

#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>

#include <algorithm>
#include <exception>

namespace zeplar {

namespace {

constexpr int kAltoAviso = 30; // pixels

// Hands a left press on a switched-off control to its step; a control that is
// on goes its own way.
class PulsacionApagada : public QObject {
public:
    PulsacionApagada(QObject* padre, std::function<void()> paso) : QObject(padre), paso_(std::move(paso)) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        auto* control = qobject_cast<QWidget*>(objeto);
        if (control && !control->isEnabled() && evento->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
            paso_();
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void()> paso_;
};

} // namespace

VentanaDeMarcador::VentanaDeMarcador(const EntornoVentanas& entorno, QWidget* padre) : QWidget(padre), entorno_(entorno)
{
    setFocusPolicy(Qt::StrongFocus);
    // The operator's work anywhere on the scoreboard keeps it open; the
    // bracket windows opened for it are its own.
    new ActividadMarcador(
        this, [this](const QWidget* ventana) { return MarcadorDeVentana(ventana) == static_cast<Marcador*>(this); },
        [this] {
            if (motor_)
                motor_->Actividad();
        });
    // Idle minutes saved at the station count from the save.
    connect(&entorno_.contexto.avisos, &AvisosEstacion::Inactividad, this, [this](qint16 minutos) {
        if (motor_)
            motor_->CambiarInactividad(minutos);
    });
    AvisoBase = new QLabel(this);
    AvisoBase->setObjectName(QStringLiteral("AvisoBase"));
    AvisoBase->setAlignment(Qt::AlignCenter);
    AvisoBase->setWordWrap(true);
    AvisoBase->setAutoFillBackground(true);
    AvisoBase->setStyleSheet(QStringLiteral("QLabel { background: #c00000; color: white; font-weight: bold; }"));
    AvisoBase->hide();
    for (int tecla : {Qt::Key_F1, Qt::Key_F5, Qt::Key_F8}) {
        auto* atajo = new QShortcut(QKeySequence(tecla), this);
        // Only while the scoreboard has the focus: the main window holds other windows too.
        atajo->setContext(Qt::WidgetWithChildrenShortcut);
        connect(atajo, &QShortcut::activated, this, [this, tecla] { Teclear(tecla); });
    }
}

void VentanaDeMarcador::Enlazar(MotorMarcador& motor)
{
    motor_ = &motor;
    motor.PonerVista(this);
    // The board's place and size on the database fail as its other steps do:
    // on the lasting notice, never in a box that would activate it again.
    if (Ventana* capa = Ventana::De(this))
        capa->PonerAvisoDeFallo([this](const ErrorBase& error) {
            motor_->Fallo(error);
            QTimer::singleShot(0, this, &VentanaDeMarcador::MostrarEstado);
        });
}

QString VentanaDeMarcador::Generico(const char* clave) const
{
    // The board's own wording where it has one.
    if (motor_)
        return motor_->Generico(QLatin1String(clave));
    return entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave));
}

void VentanaDeMarcador::Avisar(const std::function<void()>& aviso)
{
    // A failure while the message of another one is up is not told again:
    // the lasting notice on the board says what goes on.
    if (avisando_)
        return;
    avisando_ = true;
    aviso();
    avisando_ = false;
}

void VentanaDeMarcador::Hacer(const std::function<void()>& accion)
{
    try {
        accion();
    } catch (const ErrorBase& error) {
        if (motor_)
            motor_->Fallo(error);
        // A database that is away, or busy with another station's writing, is
        // told by the lasting notice alone: a box per press would only say it
        // again.
        if (motor_ && FalloPasajero(error.clase()))
            motor_->RehusarSinBase();
        else
            Avisar([this, &error] { entorno_.contexto.base.AvisarError(error.error(), error.clase()); });
    } catch (const std::exception& error) {
        const QString texto = ReemplazarMarcas(Generico("ErrorInesperado"), {QString::fromLocal8Bit(error.what())});
        Avisar([this, &texto] {
            entorno_.mensajero.Mostrar(texto, entorno_.contexto.sesion.TituloMensajes, Botones::Aceptar, Icono::Critico);
        });
    } catch (...) {
        const QString texto = ReemplazarMarcas(Generico("ErrorInesperado"), {QString()});
        Avisar([this, &texto] {
            entorno_.mensajero.Mostrar(texto, entorno_.contexto.sesion.TituloMensajes, Botones::Aceptar, Icono::Critico);
        });
    }
    // A bout that began or ended here takes or lets go the station's bound.
    if (motor_)
        motor_->SeguirCombate();
    MostrarEstado();
}

void VentanaDeMarcador::ConectarNumero(EdicionNumerica* campo, const std::function<void(double)>& poner)
{
    // The rules' own values are put in with the signals blocked: only typing comes here.
    connect(campo, &QDoubleSpinBox::textChanged, this, [this, campo] { tecleados_.insert(campo); });
    connect(campo, &EdicionNumerica::editingFinished, this, [this, campo, poner] {
        if (!tecleados_.remove(campo))
            return;
        Hacer([campo, &poner] { poner(campo->value()); });
    });
}

void VentanaDeMarcador::MostrarNumero(EdicionNumerica* campo, double valor)
{
    if ((campo->hasFocus() && tecleados_.contains(campo)) || (campo->value() == valor && !campo->Vacia()))
        return;
    const QSignalBlocker bloqueo(campo);
    campo->setValue(valor);
}

void VentanaDeMarcador::ExplicarEnRound(const QList<QWidget*>& comandos)
{
    auto* filtro = new PulsacionApagada(this, [this] {
        Hacer([this] {
            if (motor_)
                motor_->AvisarComandoEnRound();
        });
    });
    for (QWidget* comando : comandos)
        comando->installEventFilter(filtro);
}

void VentanaDeMarcador::Resguardar(const std::function<void()>& accion)
{
    Hacer([this, &accion] {
        if (motor_)
            motor_->Resguardar(accion);
        else
            accion();
    });
}

void VentanaDeMarcador::MostrarEstado()
{
    MostrarTablero();
    const QString aviso = motor_ ? motor_->Aviso() : QString();
    if (AvisoBase->text() != aviso) {
        AvisoBase->setText(aviso);
        ColocarAviso();
    }
    AvisoBase->setVisible(!aviso.isEmpty());
    if (!aviso.isEmpty())
        AvisoBase->raise();
}

void VentanaDeMarcador::ColocarAviso()
{
    // Across the top of the board, as tall as its lines need.
    AvisoBase->setGeometry(0, 0, width(), std::max(kAltoAviso, AvisoBase->heightForWidth(width())));
}

void VentanaDeMarcador::RestaurarEnArea()
{
    VentanaPrincipal* principal = entorno_.contexto.principal;
    Ventana* capa = Ventana::De(this);
    if (!principal || !capa)
        return;
    const QSize interior = principal->AreaHijas()->size() - capa->MarcoPara(QSize(0, 0));
    capa->RestaurarFormulario(PixelesATwips(interior.height()) - 300, PixelesATwips(interior.width()) - 300, 0, 0);
}

// ---- Load, activation, close ----

void VentanaDeMarcador::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    if (!cargada_) {
        cargada_ = true;
        Resguardar([this] { CargarTablero(); });
        if (motor_)
            motor_->Encender();
    }
    ActivarLuego();
}

void VentanaDeMarcador::ActivarLuego()
{
    QTimer::singleShot(0, this, [this] {
        if (activando_ || !cargada_)
            return;
        activando_ = true;
        Resguardar([this] {
            if (vueltaDeLlave_ && ActivarTablero())
                vueltaDeLlave_ = false;
        });
        activando_ = false;
    });
}

void VentanaDeMarcador::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        ActivarLuego();
}

void VentanaDeMarcador::closeEvent(QCloseEvent* evento)
{
    if (cargada_ && entorno_.contexto.Terminando) {
        // Ended from outside: nothing may wait on a question, not even on the
        // message of a failure.
        Callado([this] { GuardarAlTerminar(); });
        Callado([this] { DescargarTablero(); });
    } else if (cargada_) {
        if (!cerrarSinPreguntar_) {
            bool puede = false;
            Hacer([this, &puede] { puede = PuedeCerrarTablero(); });
            if (!puede) {
                evento->ignore();
                return;
            }
        }
        Hacer([this] { DescargarTablero(); });
    }
    if (motor_)
        motor_->Apagar();
    evento->accept();
}

void VentanaDeMarcador::Callado(const std::function<void()>& accion)
{
    try {
        accion();
    } catch (...) {
        // the program is ending: there is no one left to tell
    }
}

void VentanaDeMarcador::VolverDeLlave()
{
    // Taken at once, wherever this scoreboard stands: the board's close gives
    // the front back to the window the operator used last before it, as any
    // child window's does, and the station's other scoreboard, activated so,
    // leaves the hand-over to this one.
    vueltaDeLlave_ = true;
    ActivarLuego();
}

void VentanaDeMarcador::CerrarPorInactividad()
{
    // A dialog of the scoreboard (the area settings, a question) is answered first.
    if (QApplication::activeModalWidget())
        return;
    cerrarSinPreguntar_ = true;
    Ventana::De(this)->Marco()->close();
}

void VentanaDeMarcador::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    ColocarAviso();
}

void VentanaDeMarcador::Teclear(int tecla)
{
    switch (tecla) {
    case Qt::Key_F8:
        if (entorno_.cosecha)
            TraducirFormulario(this, entorno_.contexto.textos, entorno_.cosecha);
        return;
    case Qt::Key_F5: TeclaF5(); return;
    case Qt::Key_F1: TeclaF1(); return;
    default: return;
    }
}

void VentanaDeMarcador::TraerAlFrente()
{
    QWidget* marco = Ventana::De(this) ? Ventana::De(this)->Marco() : this;
    marco->show();
    marco->raise();
    activateWindow();
}

void VentanaDeMarcador::Pitar()
{
    QApplication::beep();
}

// ---- Marcador ----

void VentanaDeMarcador::Escribir(const std::function<void(MotorMarcador&)>& escritura)
{
    if (!motor_)
        return;
    escritura(*motor_);
    MostrarEstado();
}

qint16 VentanaDeMarcador::Area() const
{
    return motor_ ? motor_->Comun().Area : 0;
}

QString VentanaDeMarcador::CompetidorRojo() const
{
    return motor_ ? motor_->Comun().CompetidorRojo : QString();
}

QString VentanaDeMarcador::CompetidorAzul() const
{
    return motor_ ? motor_->Comun().CompetidorAzul : QString();
}

bool VentanaDeMarcador::RecibirCombate(const std::function<void(CombateNuevo&)>& escritura)
{
    bool recibido = false;
    Hacer([this, &escritura, &recibido] { recibido = motor_ && motor_->OtroCombate(escritura); });
    return recibido;
}

void VentanaDeMarcador::CorregirCompetidor(qint16 color, const QString& nombre)
{
    Escribir([color, &nombre](MotorMarcador& m) { m.CorregirCompetidor(color, nombre); });
}

qint16 VentanaDeMarcador::Llave() const
{
    return motor_ ? motor_->Comun().Llave : 0;
}

qint16 VentanaDeMarcador::Grupo() const
{
    return motor_ ? motor_->Comun().Grupo : 0;
}

qint16 VentanaDeMarcador::Instancia() const
{
    return motor_ ? motor_->Comun().Instancia : 0;
}

bool VentanaDeMarcador::Final() const
{
    return motor_ && motor_->Comun().Final;
}

QString VentanaDeMarcador::TxtCat() const
{
    return motor_ ? motor_->Comun().TxtCat : QString();
}

qint16 VentanaDeMarcador::Cancelar() const
{
    return motor_ ? motor_->Comun().Cancelar : -1;
}

void VentanaDeMarcador::PonerCancelar(qint16 valor)
{
    if (motor_)
        motor_->PonerCancelar(valor);
}

QString VentanaDeMarcador::Temp() const
{
    return motor_ ? motor_->Comun().Temp : QString();
}

void VentanaDeMarcador::PonerTemp(const QString& texto)
{
    Escribir([&texto](MotorMarcador& m) { m.PonerTemp(texto); });
}

qint32 VentanaDeMarcador::Registro() const
{
    return motor_ ? motor_->Comun().Registro : 0;
}

} // namespace zeplar
