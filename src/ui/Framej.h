#pragma once

#include "ui/FramejDibujo.h"
#include "ui/FramejPropiedades.h"

#include <QtCore/QVariantMap>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

namespace zeplar {

// The smallest frame: 700 x 400 twips in whole pixels.
QSize TamanoMinimoFramej(double puntosPorPulgada);

// The program's frame: a container that draws itself in one of nine styles, with
// a caption and an optional icon, and passes its enabled state on to the controls
// placed in it. Every property change and every resize draws it again completely.
class Framej : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qint32 Alignment READ Alignment WRITE PonerAlignment)
    Q_PROPERTY(qint32 BackColor READ BackColor WRITE PonerBackColor)
    Q_PROPERTY(QString Caption READ Caption WRITE PonerCaption)
    Q_PROPERTY(qint32 ColorFrom READ ColorFrom WRITE PonerColorFrom)
    Q_PROPERTY(qint32 ColorTo READ ColorTo WRITE PonerColorTo)
    Q_PROPERTY(bool Enabled READ Enabled WRITE PonerEnabled)
    Q_PROPERTY(qint32 FillColor READ FillColor WRITE PonerFillColor)
    Q_PROPERTY(QFont Font READ Font WRITE PonerFont)
    Q_PROPERTY(qint32 FrameColor READ FrameColor WRITE PonerFrameColor)
    Q_PROPERTY(qint32 GradientHeaderStyle READ GradientHeaderStyle WRITE PonerGradientHeaderStyle)
    Q_PROPERTY(qint32 HeaderStyle READ HeaderStyle WRITE PonerHeaderStyle)
    Q_PROPERTY(qint32 IconAlignment READ IconAlignment WRITE PonerIconAlignment)
    Q_PROPERTY(qint16 IconSize READ IconSize WRITE PonerIconSize)
    Q_PROPERTY(QImage Picture READ Picture WRITE PonerPicture)
    Q_PROPERTY(bool RoundedCorner READ RoundedCorner WRITE PonerRoundedCorner)
    Q_PROPERTY(bool RoundedCornerTxtBox READ RoundedCornerTxtBox WRITE PonerRoundedCornerTxtBox)
    Q_PROPERTY(qint32 Style READ Style WRITE PonerStyle)
    Q_PROPERTY(qint32 TextBoxColor READ TextBoxColor WRITE PonerTextBoxColor)
    Q_PROPERTY(qint32 TextBoxHeight READ TextBoxHeight WRITE PonerTextBoxHeight)
    Q_PROPERTY(qint32 TextColor READ TextColor WRITE PonerTextColor)
    Q_PROPERTY(qint32 ThemeColor READ ThemeColor WRITE PonerThemeColor)
    Q_PROPERTY(qint32 TxtBoxShadow READ TxtBoxShadow WRITE PonerTxtBoxShadow)

public:
    // Starts as a frame loaded with no stored properties.
    explicit Framej(QWidget* contenedor = nullptr);

    // Takes the stored properties (missing ones at their defaults) and draws.
    void Cargar(const QVariantMap& guardadas);
    // The properties that differ from their defaults.
    QVariantMap Guardar() const;
    const PropiedadesFramej& Propiedades() const { return p_; }

    qint32 Alignment() const { return p_.Alignment; }
    ColorBgr BackColor() const { return p_.BackColor; }
    QString Caption() const { return p_.Caption; }
    ColorBgr ColorFrom() const { return p_.ColorFrom; }
    ColorBgr ColorTo() const { return p_.ColorTo; }
    bool Enabled() const { return p_.Enabled; }
    ColorBgr FillColor() const { return p_.FillColor; }
    QFont Font() const { return p_.Font; }
    ColorBgr FrameColor() const { return p_.FrameColor; }
    qint32 GradientHeaderStyle() const { return p_.GradientHeaderStyle; }
    qint32 HeaderStyle() const { return p_.HeaderStyle; }
    qint32 IconAlignment() const { return p_.IconAlignment; }
    qint16 IconSize() const { return p_.IconSize; }
    QImage Picture() const { return p_.Picture; }
    bool RoundedCorner() const { return p_.RoundedCorner; }
    bool RoundedCornerTxtBox() const { return p_.RoundedCornerTxtBox; }
    qint32 Style() const { return p_.Style; }
    ColorBgr TextBoxColor() const { return p_.TextBoxColor; }
    qint32 TextBoxHeight() const { return p_.TextBoxHeight; }
    ColorBgr TextColor() const { return p_.TextColor; }
    qint32 ThemeColor() const { return p_.ThemeColor; }
    qint32 TxtBoxShadow() const { return p_.TxtBoxShadow; }

    void PonerAlignment(qint32 valor);
    void PonerBackColor(ColorBgr valor);
    void PonerCaption(const QString& valor);
    void PonerColorFrom(ColorBgr valor);
    void PonerColorTo(ColorBgr valor);
    void PonerEnabled(bool valor);
    void PonerFillColor(ColorBgr valor);
    void PonerFont(const QFont& valor);
    void PonerFrameColor(ColorBgr valor);
    void PonerGradientHeaderStyle(qint32 valor);
    void PonerHeaderStyle(qint32 valor);
    void PonerIconAlignment(qint32 valor);
    void PonerIconSize(qint16 valor);
    void PonerPicture(const QImage& valor);
    void PonerRoundedCorner(bool valor);
    void PonerRoundedCornerTxtBox(bool valor);
    void PonerStyle(qint32 valor);
    void PonerTextBoxColor(ColorBgr valor);
    void PonerTextBoxHeight(qint32 valor);
    void PonerTextColor(ColorBgr valor);
    void PonerThemeColor(qint32 valor);
    void PonerTxtBoxShadow(qint32 valor);

signals:
    // Buttons 1 left, 2 right, 4 middle; Shift 1 shift, 2 control, 4 alt; the
    // pointer in pixels of the frame. Not raised over a contained control.
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    // A stored property changed.
    void PropiedadesCambiadas();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    // Disabling or enabling the frame as a widget (or a widget around it) acts as Enabled.
    void changeEvent(QEvent* evento) override;

private:
    AmbienteFramej Ambiente() const;
    ColorBgr Traducir(ColorBgr color) const { return TranslateColor(color, palette()); }
    // Stores a value, tells that the properties changed and draws again.
    template <typename T>
    void Cambiar(T PropiedadesFramej::*campo, T valor);
    void ApplyFont(const QFont& fuente);
    void EnableChildren(bool estado);
    void Redraw();

    PropiedadesFramej p_;
    DibujoFramej dibujo_;
    QImage imagen_;
};

} // namespace zeplar
