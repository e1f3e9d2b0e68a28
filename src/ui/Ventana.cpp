#include "ui/Ventana.h"

#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "common/Sesion.h"
#include "ui/ColumnasGrilla.h"
#include "ui/ContextoVentanas.h"
#include "ui/Grilla.h"
#include "ui/Monitores.h"
#include "ui/ReglasGeometria.h"
#include "ui/Traduccion.h"
#include "ui/Unidades.h"
#include "ui/VentanaPrincipal.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <algorithm>
#include <functional>

namespace zeplar {

namespace {

const QString kMenuRestablecer = QStringLiteral("zpopRfo");
constexpr int kMargenEnArea = 300; // twips left free around a frame fitted to the area

bool Normal(const QWidget* marco)
{
    return !(marco->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

float Twips(int pixeles) { return float(PixelesATwips(pixeles)); }

// A holder of other controls that does nothing with the mouse itself.
bool Contenedor(const QWidget* control)
{
    const QMetaObject* clase = control->metaObject();
    return clase == &QWidget::staticMetaObject || clase == &QFrame::staticMetaObject;
}

} // namespace

bool EnFondo(const QWidget* formulario, const QPoint& punto)
{
    for (const QWidget* control = formulario->childAt(punto); control && control != formulario;
         control = control->parentWidget())
        if (!Contenedor(control))
            return false;
    return true;
}

bool CerrarVentana(QWidget* formulario)
{
    const Ventana* capa = Ventana::De(formulario);
    return (capa ? capa->Marco() : formulario)->close();
}

Ventana::Ventana(QWidget* formulario, ContextoVentanas& contexto, const OpcionesVentana& opciones)
    : QObject(formulario), formulario_(formulario), contexto_(contexto), opciones_(opciones),
      diseno_(formulario->size())
{
    if (opciones_.clase == ClaseVentana::Pantalla)
        PrepararPantalla(formulario);
    formulario->installEventFilter(this);
}

Ventana* Ventana::Adjuntar(QWidget* formulario, ContextoVentanas& contexto, const OpcionesVentana& opciones)
{
    if (Ventana* existente = De(formulario))
        return existente;
    return new Ventana(formulario, contexto, opciones);
}

Ventana* Ventana::De(const QWidget* formulario)
{
    return formulario ? formulario->findChild<Ventana*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QWidget* Ventana::Marco() const
{
    auto* sub = qobject_cast<QMdiSubWindow*>(formulario_->parentWidget());
    return sub ? static_cast<QWidget*>(sub) : formulario_;
}

QString Ventana::Clave() const
{
    return opciones_.clave.isEmpty() ? formulario_->objectName() : opciones_.clave;
}

void Ventana::Cargar()
{
    if (cargada_)
        return;
    cargada_ = true;
    if (opciones_.proporcional) {
        disposicion_.RegistrarDisposicion(formulario_, diseno_);
        disposicion_.RedimensionActiva = false;
    }
    if (!contexto_.sesion.ModoCaptura)
        TraducirFormulario(formulario_, contexto_.textos);
    formulario_->setWindowTitle(contexto_.textos.TraerTexto(formulario_->objectName(), QStringLiteral("Caption")));
    if (opciones_.sinGeometria)
        Marco()->resize(MarcoPara(diseno_));
    else
        RestaurarFormulario(PixelesATwips(diseno_.height()), PixelesATwips(diseno_.width()), 0, 0);
    if (opciones_.siempreCentrada || opciones_.sinGeometria)
        CentrarFormulario();
    if (opciones_.clase == ClaseVentana::Pantalla)
        CentrarEnMonitorSecundario(Marco());
    if (opciones_.proporcional) {
        disposicion_.RedimensionActiva = true;
        disposicion_.RedimensionarControles(formulario_);
    }
}

void Ventana::Descargar()
{
    // The place and the columns are kept when the database takes them; a
    // failure here is passed over: the window opens at its default place next
    // time, and a close (the program's end above all) never waits on a box.
    const auto siSePuede = [](const std::function<void()>& guardar) {
        try {
            guardar();
        } catch (const ErrorBase&) {
            // not kept this time
        }
    };
    siSePuede([this] {
        for (const QPointer<Grilla>& grilla : std::as_const(grillas_))
            if (grilla)
                GuardarColumnasGrilla(contexto_.geometria, *grilla, Clave());
    });
    if (!opciones_.sinGeometria)
        siSePuede([this] { GuardarLugar(); });
    contexto_.registro.Olvidar(formulario_);
}

QSize Ventana::MarcoPara(const QSize& interior) const
{
    auto* sub = qobject_cast<QMdiSubWindow*>(Marco());
    if (!sub)
        return interior;
    // The frame's title bar and borders are set once it is polished.
    sub->ensurePolished();
    QMargins bordes = sub->contentsMargins();
    if (const QLayout* disposicion = sub->layout())
        bordes += disposicion->contentsMargins();
    return interior.grownBy(bordes);
}

void Ventana::RestaurarFormulario(qint32 alto, qint32 ancho, qint32 arriba, qint32 izquierda)
{
    GeometriaGuardada geometria{alto, ancho, arriba, izquierda};
    bool deGuardada = false;
    ConLaBase([&] {
        const std::optional<GeometriaGuardada> guardada = contexto_.geometria.Leer(Clave());
        if (!guardada)
            return;
        const QRect lugar(TwipsAPixeles(guardada->izquierda), TwipsAPixeles(guardada->arriba),
                          TwipsAPixeles(guardada->ancho), TwipsAPixeles(guardada->alto));
        QList<QRect> zonas;
        if (guardada->arriba == 0 && guardada->izquierda == 0)
            zonas.append(lugar); // to be centred: only its size counts
        else if (auto* sub = qobject_cast<QMdiSubWindow*>(Marco()))
            zonas.append(sub->parentWidget()->rect());
        else
            for (const QScreen* pantalla : QGuiApplication::screens())
                zonas.append(pantalla->geometry());
        if (GeometriaAlAlcance(lugar, zonas)) {
            geometria = *guardada;
            deGuardada = true;
        }
    });
    // A saved size is the frame's; the one given is what the window shows inside it.
    QWidget* marco = Marco();
    const QSize tamano(TwipsAPixeles(geometria.ancho), TwipsAPixeles(geometria.alto));
    marco->resize(deGuardada ? tamano : MarcoPara(tamano));
    const QPoint lugar(TwipsAPixeles(geometria.izquierda), TwipsAPixeles(geometria.arriba));
    if (geometria.arriba == 0 && geometria.izquierda == 0)
        CentrarFormulario();
    else if (marco->isWindow())
        // A separate window keeps the place of its inside: its frame is not
        // known before it shows, and a window manager that puts the inside
        // where the frame was asked would move it by the frame at every opening.
        marco->setGeometry(QRect(lugar, marco->size()));
    else
        marco->move(lugar);
}

void Ventana::ConLaBase(const std::function<void()>& paso)
{
    if (!avisoDeFallo_) {
        // A database that is away costs the window its saved place only: it
        // opens at its default place, and what the window itself does meets
        // the database's absence there (a board's dialog in a bout shows no
        // box for it).
        ConBaseSalvoCaida(contexto_.base, paso);
        return;
    }
    try {
        paso();
    } catch (const ErrorBase& error) {
        avisoDeFallo_(error);
    }
}

void Ventana::GuardarFormulario()
{
    ConLaBase([this] { GuardarLugar(); });
}

void Ventana::GuardarLugar()
{
    const QWidget* marco = Marco();
    if (!Normal(marco))
        return;
    // A separate window's inside, as RestaurarFormulario places it; a child's frame.
    const QPoint lugar = marco->isWindow() ? marco->geometry().topLeft() : marco->pos();
    contexto_.geometria.Guardar(Clave(), {PixelesATwips(marco->height()), PixelesATwips(marco->width()),
                                          PixelesATwips(lugar.y()), PixelesATwips(lugar.x())});
}

void Ventana::CentrarFormulario(const QWidget* referencia)
{
    QWidget* marco = Marco();
    if (!Normal(marco))
        return;
    const float ancho = Twips(marco->width());
    const float alto = Twips(marco->height());
    const bool hija = qobject_cast<QMdiSubWindow*>(marco);
    PuntoTwips punto;
    if (referencia) {
        const Ventana* capa = De(referencia);
        const QWidget* r = capa ? capa->Marco() : referencia;
        if (hija && !qobject_cast<const QMdiSubWindow*>(r))
            punto = CentroEnZona(ancho, alto, 0, 0, Twips(r->width()), Twips(r->height()));
        else
            punto = CentroEnZona(ancho, alto, Twips(r->x()), Twips(r->y()), Twips(r->width()), Twips(r->height()));
    } else if (hija && contexto_.principal) {
        const VentanaPrincipal& p = *contexto_.principal;
        punto = CentroEnPrincipal(ancho, alto, Twips(p.AnchoExterior()), Twips(p.AltoCliente()),
                                  p.BarraMenuVisible(), Twips(p.AnchoBarraMenu()));
    } else {
        const QRect zona = hija ? marco->parentWidget()->rect()
                                : (marco->screen() ? marco->screen() : QGuiApplication::primaryScreen())->geometry();
        punto = CentroEnZona(ancho, alto, Twips(zona.x()), Twips(zona.y()), Twips(zona.width()), Twips(zona.height()));
    }
    QPoint lugar(TwipsAPixeles(punto.izquierda), TwipsAPixeles(punto.arriba));
    // A child window larger than the area starts at its top left corner; the area scrolls to the rest.
    if (hija)
        lugar = QPoint(qMax(0, lugar.x()), qMax(0, lugar.y()));
    marco->move(lugar);
}

void Ventana::CaberEnArea()
{
    auto* marco = qobject_cast<QMdiSubWindow*>(Marco());
    const QMdiArea* area = marco ? marco->mdiArea() : nullptr;
    if (!area || !Normal(marco))
        return;
    const QSize visible = area->viewport()->size();
    if (marco->width() <= visible.width() && marco->height() <= visible.height())
        return;
    const QSize margen(TwipsAPixeles(kMargenEnArea), TwipsAPixeles(kMargenEnArea));
    marco->resize(marco->size().boundedTo(visible - margen));
    marco->move(std::clamp(marco->x(), 0, std::max(0, visible.width() - marco->width())),
                std::clamp(marco->y(), 0, std::max(0, visible.height() - marco->height())));
}

void Ventana::ReiniciarFormulario()
{
    if (contexto_.OmitirReinicio) {
        contexto_.OmitirReinicio = false;
        return;
    }
    RestablecerFormulario();
}

void Ventana::RestablecerFormulario()
{
    ConLaBase([this] { contexto_.geometria.BorrarFormularioGuardado(Clave()); });
    if (!contexto_.Reabrir(formulario_))
        RestaurarFormulario(PixelesATwips(diseno_.height()), PixelesATwips(diseno_.width()), 0, 0);
}

bool Ventana::RestaurarColumnasGrilla(Grilla& grilla)
{
    if (!grillas_.contains(&grilla))
        grillas_.append(&grilla);
    bool restauradas = false;
    ConLaBase([&] { restauradas = zeplar::RestaurarColumnasGrilla(contexto_.geometria, grilla, Clave()); });
    return restauradas;
}

void Ventana::AlinearColumnasGrilla(Grilla& grilla)
{
    if (grilla.Rows() <= grilla.FixedRows())
        return;
    AjustarColumnasGrilla(grilla);
    ConLaBase([&] { GuardarColumnasGrilla(contexto_.geometria, grilla, Clave()); });
}

void Ventana::MostrarMenuEmergente()
{
    if (!contexto_.principal)
        return;
    contexto_.FormularioPopup = formulario_;
    contexto_.principal->MostrarMenuEmergente(kMenuRestablecer);
}

bool Ventana::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto != formulario_)
        return false;
    switch (evento->type()) {
    case QEvent::Show:
        Cargar();
        return false;
    case QEvent::Close:
        // The window decides first; only an accepted close unloads it.
        static_cast<QObject*>(formulario_)->event(evento);
        if (evento->isAccepted())
            Descargar();
        return true;
    case QEvent::KeyPress: {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Escape) {
            Marco()->close();
            return true;
        }
        if (tecla == Qt::Key_F10) {
            ReiniciarFormulario();
            return true;
        }
        return false;
    }
    case QEvent::ContextMenu: {
        if (!contexto_.principal)
            return false;
        // Taken here whatever the control under the press did with it: the
        // popup never opens over a control's own right press.
        const auto* clic = static_cast<QContextMenuEvent*>(evento);
        if (clic->reason() != QContextMenuEvent::Mouse || EnFondo(formulario_, clic->pos()))
            MostrarMenuEmergente();
        return true;
    }
    case QEvent::Resize:
        if (opciones_.proporcional && !formulario_->size().isEmpty())
            disposicion_.RedimensionarControles(formulario_);
        return false;
    default:
        return false;
    }
}

} // namespace zeplar
