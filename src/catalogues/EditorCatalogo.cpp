/*
 * Builds the frame that the catalogue editor dialogs share and runs their life cycle. The
 * constructor lays out the title band, the code field and the buttons in twips. A subclass then
 * adds its fields and calls Terminar, which places the bottom line and the buttons by the final
 * size and attaches the window to the window layer. On the first show the mode is fixed and the
 * subclass's Preparar runs. Aceptar calls Guardar and closes only on true, while GuardarFila and
 * ConBase carry out the database steps and their messages. done resets the session's
 * ModoModificacion.
 */
#include "catalogues/EditorCatalogo.h"

#include "app/Colocacion.h"
#include "common/BaseDatos.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/Creacion.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace zeplar {

namespace {

// Colours are written as BGR numbers and turned into palette colours by ColorDesdeBgr.
constexpr ColorBgr kFondo = 0x5C3F2D;
constexpr ColorBgr kBanda = 0x7A5A44;
constexpr int kAltoTitulo = 600;
constexpr int kIzquierdaEtiquetas = 240;
constexpr int kAnchoEtiquetas = 2520;
constexpr int kAnchoBoton = 1320;
constexpr int kAltoBoton = 450;

} // namespace

EditorCatalogo::EditorCatalogo(EntornoVentanas entorno, const char* nombre, int ancho, int alto, const char* titulo,
                               const char* preguntaTabla, void (*crearTabla)(Creacion&), QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), entorno_(std::move(entorno)),
      preguntaTabla_(preguntaTabla), crearTabla_(crearTabla)
{
    setObjectName(QLatin1String(nombre));
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, ColorDesdeBgr(kFondo, fondo));
    fondo.setColor(QPalette::WindowText, Qt::white);
    setPalette(fondo);
    setAutoFillBackground(true);
    // The size arrives in twips and is converted, so later placements read it back with
    // PixelesATwips.
    resize(TwipsAPixeles(ancho), TwipsAPixeles(alto));

    Titulo = Colocar(new QLabel(QString::fromUtf8(titulo), this), "Titulo", 0, 0, ancho, kAltoTitulo);
    Titulo->setAlignment(Qt::AlignCenter);
    Titulo->setAutoFillBackground(true);
    QPalette banda = Titulo->palette();
    banda.setColor(QPalette::Window, ColorDesdeBgr(kBanda, banda));
    Titulo->setPalette(banda);
    QFont negrita = Titulo->font();
    negrita.setBold(true);
    // The title is bold and 20 % larger than the dialog's font.
    negrita.setPointSizeF(negrita.pointSizeF() * 1.2);
    Titulo->setFont(negrita);
    Titulo->setContextMenuPolicy(Qt::PreventContextMenu);
    // The filter lets eventFilter catch a right press on the band.
    Titulo->installEventFilter(this);

    Etiqueta("lblCodigo", "Código: ", 840);
    // Its left is 240 + 2520 + 120 = 2880, the same as kIzquierdaCampos, so the code lines up with
    // the subclass's fields.
    Codigo = Colocar(new CuadroTexto(this), "Codigo", kIzquierdaEtiquetas + kAnchoEtiquetas + 120, 840, 900, kAltoLinea);
    Codigo->setNumerico(true);
    Codigo->setAlignment(Qt::AlignRight);
    Codigo->setReadOnly(true);
    Codigo->setFocusPolicy(Qt::NoFocus);

    Aceptar = new QPushButton(QStringLiteral("Aceptar"), this);
    Aceptar->setObjectName(QStringLiteral("Aceptar"));
    Cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    Cancelar->setObjectName(QStringLiteral("Cancelar"));
    // With autoDefault off, Enter in a field does not press either button.
    Aceptar->setAutoDefault(false);
    Cancelar->setAutoDefault(false);
    connect(Aceptar, &QPushButton::clicked, this, [this] {
        // The dialog stays open when Guardar returns false, keeping what was typed.
        if (Guardar())
            accept();
    });
    connect(Cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QLabel* EditorCatalogo::Etiqueta(const char* nombre, const char* texto, int arriba)
{
    auto* etiqueta = Colocar(new QLabel(QString::fromUtf8(texto), this), nombre, kIzquierdaEtiquetas, arriba,
                             kAnchoEtiquetas, kAltoLinea);
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return etiqueta;
}

QFrame* EditorCatalogo::LineaBlanca(const char* nombre, int arriba)
{
    auto* linea = Colocar(new QFrame(this), nombre, kIzquierdaEtiquetas, arriba,
                          PixelesATwips(width()) - 2 * kIzquierdaEtiquetas, 15);
    linea->setAutoFillBackground(true);
    QPalette blanco = linea->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    linea->setPalette(blanco);
    return linea;
}

void EditorCatalogo::Terminar()
{
    const int ancho = PixelesATwips(width());
    const int alto = PixelesATwips(height());
    // Placed from the bottom edge, so this must run after the final resize. In a window 8820 twips
    // wide, Aceptar runs from 8820 − 2640 − 360 = 5820 to 7140, and Cancelar starts at 8820 − 1320
    // − 240 = 7260, leaving a 120-twip gap.
    LineaBlanca("Line1", alto - 1080);
    Colocar(Aceptar, "Aceptar", ancho - 2 * kAnchoBoton - 360, alto - 780, kAnchoBoton, kAltoBoton);
    Colocar(Cancelar, "Cancelar", ancho - kAnchoBoton - 240, alto - 780, kAnchoBoton, kAltoBoton);

    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Suelta;
    opciones.proporcional = true;
    Ventana::Adjuntar(this, entorno_.contexto, opciones);
}

void EditorCatalogo::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // The mode and Preparar are set only once; later shows, such as after a minimise, keep the
    // fields as they are.
    if (preparada_)
        return;
    preparada_ = true;
    // Only -1 together with a positive Registro means change; 0, any other value, or a Registro of
    // 0 gives 'A'.
    modo_ = entorno_.contexto.sesion.ModoModificacion == -1 && Registro > 0 ? QLatin1Char('M') : QLatin1Char('A');
    Preparar();
}

void EditorCatalogo::done(int resultado)
{
    // Reset on every close, whether by Aceptar, Cancelar or the close box.
    entorno_.contexto.sesion.ModoModificacion = 0;
    // A close by the close box or Esc is saved by the window layer.
    if (!cerrando_)
        if (Ventana* ventana = Ventana::De(this))
            ventana->GuardarFormulario();
    QDialog::done(resultado);
}

void EditorCatalogo::closeEvent(QCloseEvent* evento)
{
    // QDialog::closeEvent calls reject, and so done, while cerrando_ is set, which keeps done from
    // saving the form itself.
    cerrando_ = true;
    QDialog::closeEvent(evento);
    cerrando_ = false;
}

bool EditorCatalogo::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Titulo && evento->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
        // The press is consumed, so the band gets no other handling of it.
        VaciarTabla();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void EditorCatalogo::VaciarTabla()
{
    ContextoVentanas& contexto = entorno_.contexto;
    // The question text comes from "Generic" under the key given at construction. The default
    // answer is No, and anything but Si leaves the table alone.
    if (entorno_.mensajero.Mostrar(contexto.textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(preguntaTabla_)),
                                   contexto.sesion.TituloMensajes, Botones::SiNo, Icono::Exclamacion, Respuesta::No)
        != Respuesta::Si)
        return;
    Creacion creacion(contexto.base, contexto.textos, contexto.sesion);
    // The creator runs in one transaction, and a failure is reported through ConBase.
    ConBase([&] { creacion.EnUnaTransaccion([&] { crearTabla_(creacion); }); });
}

bool EditorCatalogo::GuardarFila(bool cargada, const std::function<qint32()>& agregar,
                                 const std::function<bool()>& modificar)
{
    if (modo_ == QLatin1Char('A')) {
        qint32 codigo = 0;
        // A failing insert returns false with the failure already shown, and the code field keeps
        // its proposed number.
        if (!ConBase([&] { codigo = agregar(); }))
            return false;
        Codigo->setText(QString::number(codigo));
        return true;
    }
    bool guardada = false;
    // With nothing loaded, modificar is never called and guardada stays false, so the operator
    // gets the same RegistroInexistente message as for a row deleted meanwhile.
    if (cargada && !ConBase([&] { guardada = modificar(); }))
        return false;
    if (!guardada)
        Avisar(QStringLiteral("RegistroInexistente"), Icono::Exclamacion);
    return guardada;
}

void EditorCatalogo::Avisar(const QString& etiqueta, Icono icono)
{
    entorno_.mensajero.Mostrar(entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), etiqueta),
                               entorno_.contexto.sesion.TituloMensajes, Botones::Aceptar, icono);
}

bool EditorCatalogo::ConBase(const std::function<void()>& paso)
{
    return zeplar::ConBase(entorno_.contexto.base, paso);
}

} // namespace zeplar
