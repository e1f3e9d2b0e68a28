/*
 * Builds and runs the About window: a fixed-size dark window with an icon, two bold white labels,
 * a two-line divider and two buttons, all placed in twips and converted to pixels. The constructor
 * builds the controls, fixes the size and then hands the window to the window layer to keep it
 * centred. The version text and the picture are filled on every show rather than at construction.
 * Mouse releases on the picture are caught by the event filter and lead to AbrirServidor, which
 * closes this window and opens Setup. The info button runs a command read from the settings, or
 * shows a message when none runs.
 */
#include "app/frmAbout.h"

#include "app/Colocacion.h"
#include "app/ComandosSistema.h"
#include "app/Programa.h"
#include "app/Setup.h"
#include "common/Mensajero.h"
#include "common/Sesion.h"
#include "ui/ContextoVentanas.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtCore/QEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

namespace zeplar {

namespace {

constexpr int kAnchoAcercaDe = 6120;
constexpr int kAltoAcercaDe = 3855;
constexpr ColorBgr kFondoAcercaDe = 0x5C3F2D;

// Draws a horizontal rule as a filled frame that starts 120 twips in and is 240 twips narrower
// than the window, leaving a 120-twip margin on each side; grosor is in pixels, not twips.
QFrame* Linea(QWidget* padre, const char* nombre, int arriba, const QColor& color, int grosor)
{
    auto* linea = new QFrame(padre);
    linea->setObjectName(QLatin1String(nombre));
    linea->setGeometry(TwipsAPixeles(120), TwipsAPixeles(arriba), TwipsAPixeles(kAnchoAcercaDe - 240), grosor);
    linea->setAutoFillBackground(true);
    QPalette paleta = linea->palette();
    paleta.setColor(QPalette::Window, color);
    linea->setPalette(paleta);
    return linea;
}

} // namespace

frmAbout::frmAbout(EntornoVentanas entorno, QWidget* padre) : QWidget(padre), entorno_(std::move(entorno))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Acerca de ..."));
    // Only a title and a close button: no minimize or maximize buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, ColorDesdeBgr(kFondoAcercaDe, fondo));
    setPalette(fondo);
    setAutoFillBackground(true);
    QFont segoe(QStringLiteral("Segoe UI"));
    segoe.setPointSizeF(8.25);
    setFont(segoe);
    Construir();
    // The size is fixed only after Construir has placed every control, at 6120 by 3855 twips.
    setFixedSize(TwipsAPixeles(kAnchoAcercaDe), TwipsAPixeles(kAltoAcercaDe));
    OpcionesVentana opciones;
    opciones.siempreCentrada = true;
    // The window is attached only after its size is fixed; siempreCentrada asks the window layer
    // to keep it centred.
    Ventana::Adjuntar(this, entorno_.contexto, opciones);
}

void frmAbout::Construir()
{
    picIcon = Colocar(new QLabel(this), "picIcon", 240, 240, 960, 960);
    picIcon->setScaledContents(true);
    picIcon->setToolTip(QStringLiteral("Setup"));
    picIcon->setCursor(Qt::PointingHandCursor);

    QFont negrita(QStringLiteral("Segoe UI"));
    negrita.setPointSizeF(12);
    negrita.setBold(true);
    // Every label shares the left edge (1440 twips), the width (4440) and the height (435), in
    // bold 12-point white text; only the top differs.
    const auto etiqueta = [&](const char* nombre, const QString& texto, int arriba) {
        auto* l = Colocar(new QLabel(texto, this), nombre, 1440, arriba, 4440, 435);
        l->setFont(negrita);
        QPalette blanco = l->palette();
        blanco.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(blanco);
        return l;
    };
    Sistema = etiqueta("Sistema", QStringLiteral("Sistema de Puntuación"), 360);
    // Starts empty; showEvent fills it with the program title.
    Version = etiqueta("Version", QString(), 840);

    // Two rules 20 twips apart: a 2-pixel white line above a 1-pixel grey one.
    Linea(this, "Line1_0", 2580, Qt::white, 2);
    Linea(this, "Line1_1", 2600, Qt::gray, 1);

    CmdOk = Colocar(new QPushButton(QStringLiteral("Aceptar"), this), "CmdOk", 4200, 2880, 1680, 375);
    CmdSysInfo = Colocar(new QPushButton(QStringLiteral("&Info. del sistema..."), this), "CmdSysInfo", 4200, 3300,
                       1680, 375);
    CmdOk->setDefault(true);

    // Closes the frame that the window layer wraps around this widget, not the widget itself.
    connect(CmdOk, &QPushButton::clicked, this, [this] { Ventana::De(this)->Marco()->close(); });
    connect(CmdSysInfo, &QPushButton::clicked, this, &frmAbout::StartSysInfo);
    // Sends the picture's mouse events through eventFilter.
    picIcon->installEventFilter(this);
}

void frmAbout::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    Version->setText(Programa::TituloPrograma());
    Version->adjustSize();
    // Falls back to the style's computer icon when the application has no window icon.
    const QIcon icono = QApplication::windowIcon().isNull() ? style()->standardIcon(QStyle::SP_ComputerIcon)
                                                             : QApplication::windowIcon();
    picIcon->setPixmap(icono.pixmap(TwipsAPixeles(960)));
}

frmAbout* frmAbout::Mostrar(const EntornoVentanas& entorno)
{
    // The class name is the key the context shows the window under; the lambda keeps its own copy
    // of entorno and builds a window only when the context calls it.
    return static_cast<frmAbout*>(entorno.contexto.Mostrar(QString::fromLatin1(staticMetaObject.className()),
                                                           [entorno] { return new frmAbout(entorno); }));
}

void frmAbout::StartSysInfo()
{
    // A true result means the configured command ran; otherwise the "InfoNoInformado" text from
    // the Generic group is shown.
    if (EjecutarComandoAjuste(QStringLiteral("Comandos/InformacionSistema")))
        return;
    entorno_.mensajero.Mostrar(entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"),
                                                                   QStringLiteral("InfoNoInformado")),
                               entorno_.contexto.sesion.TituloMensajes, Botones::Aceptar, Icono::Ninguno);
}

void frmAbout::AbrirServidor()
{
    // Copied: closing may delete this window.
    const EntornoVentanas entorno = entorno_;
    Ventana::De(this)->Marco()->close();
    // Uses the local copy, since entorno_ may no longer exist once the frame is closed.
    Setup::Mostrar(entorno);
}

bool frmAbout::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only a release on the picture is consumed; presses and all other objects go to the base
    // class.
    if (objeto == picIcon && evento->type() == QEvent::MouseButtonRelease) {
        AbrirServidor();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace zeplar
