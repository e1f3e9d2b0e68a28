/*
 * Implements Framej, a container whose whole look lives in a PropiedadesFramej value, p_. The
 * setters store into p_, most of them emit PropiedadesCambiadas, and they call Redraw. Redraw has
 * DibujoFramej paint the frame into a cached QImage and masks the widget to the region the drawing
 * reports; paintEvent only copies that image. Cargar and Guardar convert p_ from and to a property
 * map, with the surroundings taken from the parent widget. Enabled follows the widget's own
 * enabled state and is passed on to the direct children.
 */
#include "ui/Framej.h"

#include "ui/FramejPersistencia.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

namespace zeplar {

QSize TamanoMinimoFramej(double puntosPorPulgada)
{
    // Twips are 1/1440 inch. At 96 dots per inch, 700 twips is about 46.7 pixels before
    // TwipsAPixelesMinimo turns it into whole pixels.
    return {TwipsAPixelesMinimo(700, puntosPorPulgada), TwipsAPixelesMinimo(400, puntosPorPulgada)};
}

Framej::Framej(QWidget* contenedor) : QWidget(contenedor)
{
    setMouseTracking(true);
    setMinimumSize(TamanoMinimoFramej(PuntosPorPulgada()));
    // Loading an empty map goes through the same steps as a stored load, so a new frame gets the
    // defaults, its theme and a first drawing.
    Cargar({});
}

AmbienteFramej Framej::Ambiente() const
{
    const QWidget* contenedor = parentWidget();
    AmbienteFramej ambiente;
    // Background, font and object name come from the parent, or from the application when there is
    // none. Both LeerPropiedades and EscribirPropiedades receive them.
    ambiente.fondo = ColorABgr(contenedor ? contenedor->palette().color(contenedor->backgroundRole())
                                         : QApplication::palette().color(QPalette::Window));
    ambiente.nombre = objectName();
    ambiente.fuente = contenedor ? contenedor->font() : QApplication::font();
    return ambiente;
}

void Framej::Cargar(const QVariantMap& guardadas)
{
    const AmbienteFramej ambiente = Ambiente();
    // The steps run in this order: properties are read, the text format is set, the font is
    // reduced and the theme applied, disabled colours are loaded from the surroundings' background
    // and this palette, and the frame is drawn.
    p_ = LeerPropiedades(guardadas, ambiente);
    p_.SetTextFormat();
    ApplyFont(p_.Font);
    p_.ApplyTheme();
    p_.LoadDisabledColors(ambiente.fondo, palette());
    Redraw();
}

QVariantMap Framej::Guardar() const { return EscribirPropiedades(p_, Ambiente()); }

template <typename T>
void Framej::Cambiar(T PropiedadesFramej::*campo, T valor)
{
    p_.*campo = valor;
    emit PropiedadesCambiadas();
    Redraw();
}

void Framej::PonerAlignment(qint32 valor)
{
    p_.Alignment = valor;
    // Alignment is the one setter that also recomputes the text format, as Cargar does after
    // reading it.
    p_.SetTextFormat();
    emit PropiedadesCambiadas();
    Redraw();
}

// Colours pass through TranslateColor with this palette before being stored.
void Framej::PonerBackColor(ColorBgr valor) { Cambiar(&PropiedadesFramej::BackColor, Traducir(valor)); }

void Framej::PonerCaption(const QString& valor)
{
    p_.Caption = valor;
    Redraw();
}

void Framej::PonerColorFrom(ColorBgr valor)
{
    p_.ColorFrom = Traducir(valor);
    // When ThemeColor is 5, ThemeFrom is replaced too. For any other value only ColorFrom changes.
    if (p_.ThemeColor == 5)
        p_.ThemeFrom = p_.ColorFrom;
    emit PropiedadesCambiadas();
    Redraw();
}

void Framej::PonerColorTo(ColorBgr valor)
{
    p_.ColorTo = Traducir(valor);
    if (p_.ThemeColor == 5)
        p_.ThemeTo = p_.ColorTo;
    emit PropiedadesCambiadas();
    Redraw();
}

void Framej::PonerEnabled(bool valor)
{
    Cambiar(&PropiedadesFramej::Enabled, valor);
    // The direct child widgets are switched after the frame has redrawn; deeper descendants are
    // not touched here.
    EnableChildren(valor);
}

void Framej::PonerFillColor(ColorBgr valor) { Cambiar(&PropiedadesFramej::FillColor, Traducir(valor)); }

void Framej::PonerFont(const QFont& valor)
{
    ApplyFont(valor);
    emit PropiedadesCambiadas();
    Redraw();
}

void Framej::PonerFrameColor(ColorBgr valor)
{
    p_.FrameColor = Traducir(valor);
    if (p_.ThemeColor == 5)
        p_.ThemeBorder = p_.FrameColor;
    emit PropiedadesCambiadas();
    Redraw();
}

void Framej::PonerGradientHeaderStyle(qint32 valor) { Cambiar(&PropiedadesFramej::GradientHeaderStyle, valor); }
void Framej::PonerHeaderStyle(qint32 valor) { Cambiar(&PropiedadesFramej::HeaderStyle, valor); }
void Framej::PonerIconAlignment(qint32 valor) { Cambiar(&PropiedadesFramej::IconAlignment, valor); }
void Framej::PonerIconSize(qint16 valor) { Cambiar(&PropiedadesFramej::IconSize, valor); }
void Framej::PonerPicture(const QImage& valor) { Cambiar(&PropiedadesFramej::Picture, valor); }
void Framej::PonerRoundedCorner(bool valor) { Cambiar(&PropiedadesFramej::RoundedCorner, valor); }
void Framej::PonerRoundedCornerTxtBox(bool valor) { Cambiar(&PropiedadesFramej::RoundedCornerTxtBox, valor); }

void Framej::PonerStyle(qint32 valor)
{
    p_.Style = valor;
    emit PropiedadesCambiadas();
    // The signal is emitted before the preset is applied. The preset takes the surroundings'
    // background.
    p_.ApplyStylePreset(Ambiente().fondo);
    Redraw();
}

void Framej::PonerTextBoxColor(ColorBgr valor) { Cambiar(&PropiedadesFramej::TextBoxColor, Traducir(valor)); }
void Framej::PonerTextBoxHeight(qint32 valor) { Cambiar(&PropiedadesFramej::TextBoxHeight, valor); }
void Framej::PonerTextColor(ColorBgr valor) { Cambiar(&PropiedadesFramej::TextColor, Traducir(valor)); }

void Framej::PonerThemeColor(qint32 valor)
{
    // Setting the current value returns early, with no theme reapplied, no redraw and no signal.
    if (valor == p_.ThemeColor)
        return;
    p_.ThemeColor = valor;
    p_.ApplyTheme();
    Redraw();
    emit PropiedadesCambiadas();
}

void Framej::PonerTxtBoxShadow(qint32 valor) { Cambiar(&PropiedadesFramej::TxtBoxShadow, valor); }

void Framej::ApplyFont(const QFont& fuente)
{
    // Name, size, bold and italic only.
    QFont propia;
    propia.setFamily(fuente.family());
    // A font sized in pixels reports a pointSizeF of -1, so its pixel size is kept instead.
    if (fuente.pointSizeF() > 0)
        propia.setPointSizeF(fuente.pointSizeF());
    else
        propia.setPixelSize(fuente.pixelSize());
    propia.setBold(fuente.bold());
    propia.setItalic(fuente.italic());
    p_.Font = propia;
}

void Framej::EnableChildren(bool estado)
{
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->setEnabled(estado);
}

void Framej::Redraw()
{
    // Nothing is drawn while the frame has no area. The next resizeEvent draws it.
    if (width() <= 0 || height() <= 0)
        return;
    if (imagen_.size() != size())
        imagen_ = QImage(size(), QImage::Format_RGB32);
    QRegion region;
    {
        Superficie superficie(imagen_, palette(), p_.Font);
        dibujo_.Redraw(superficie, p_);
        region = superficie.Region();
    }
    // If the drawn region covers the whole rectangle, the mask is cleared. Otherwise, points
    // outside the region stop belonging to the widget.
    if (region == QRegion(rect()))
        clearMask();
    else
        setMask(region);
    update();
}

void Framej::paintEvent(QPaintEvent*)
{
    QPainter pintor(this);
    pintor.drawImage(0, 0, imagen_);
}

void Framej::resizeEvent(QResizeEvent*) { Redraw(); }

void Framej::mouseMoveEvent(QMouseEvent* evento)
{
    const QPointF punto = evento->position();
    // Movement over a contained control is not reported.
    if (childAt(punto.toPoint()))
        return;
    // Buttons and modifiers are rebuilt as 1/2/4 bits. Left plus right with Control held gives 3
    // and 2.
    qint16 botones = 0;
    if (evento->buttons() & Qt::LeftButton)
        botones |= 1;
    if (evento->buttons() & Qt::RightButton)
        botones |= 2;
    if (evento->buttons() & Qt::MiddleButton)
        botones |= 4;
    qint16 teclas = 0;
    if (evento->modifiers() & Qt::ShiftModifier)
        teclas |= 1;
    if (evento->modifiers() & Qt::ControlModifier)
        teclas |= 2;
    if (evento->modifiers() & Qt::AltModifier)
        teclas |= 4;
    emit MouseMove(botones, teclas, float(punto.x()), float(punto.y()));
}

void Framej::changeEvent(QEvent* evento)
{
    // Disabling this widget, or an ancestor, makes Enabled follow and reach the children. A change
    // already matching p_.Enabled is left alone.
    if (evento->type() == QEvent::EnabledChange && isEnabled() != p_.Enabled)
        PonerEnabled(isEnabled());
    QWidget::changeEvent(evento);
}

} // namespace zeplar
