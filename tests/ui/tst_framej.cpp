/*
 * Qt Test suite for the Framej frame control, covering four areas. It checks the property model:
 * defaults, style presets, themes, text format, and reading and writing stored values through
 * LeerPropiedades and EscribirPropiedades. It checks the widget's setters, signals, enabling and
 * minimum size, the Superficie drawing primitives, and the pixels that DibujoFramej::Redraw paints
 * for each style. Drawing tests build properties with Marco, which sets the style, applies its
 * preset, theme and disabled colours in that order, render them with Pintar and sample pixels
 * against colours computed from the same properties. Widget tests place a Framej under a plain
 * QWidget and drive it through Cargar, Guardar, the Poner setters and Qt's property system.
 */
#include "ui/Framej.h"
#include "ui/FramejDibujo.h"
#include "ui/FramejPersistencia.h"
#include "ui/FramejSuperficie.h"

#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

using namespace zeplar;

namespace {

constexpr ColorBgr Blanco = RGB(255, 255, 255);
// The container colour given to presets, to AmbienteFramej and to Marco; pixels a style leaves
// undrawn are expected to read back as this value, which is how gaps and unfilled bodies are
// detected.
constexpr ColorBgr Fondo = RGB(240, 240, 240);

// A fixed family and size, so caption widths and heights measured in the tests match those Redraw
// measures.
QFont FuenteDePrueba() { return QFont(QStringLiteral("DejaVu Sans"), 9); }

// Goes through QColor and ColorABgr so a sampled pixel compares directly with RGB(...) values and
// with the ColorBgr fields of PropiedadesFramej.
ColorBgr Pixel(const QImage& imagen, int x, int y) { return ColorABgr(QColor(imagen.pixel(x, y))); }

QImage Blanca(int ancho, int alto)
{
    // A white RGB32 canvas: in primitive tests any channel value other than 255 shows that the
    // primitive touched the pixel.
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    return imagen;
}

// A frame of the style with its preset, on the test background, captioned "Datos".
PropiedadesFramej Marco(int estilo)
{
    PropiedadesFramej p;
    p.BackColor = Fondo, p.FillColor = Fondo;
    p.Font = FuenteDePrueba();
    p.Caption = QStringLiteral("Datos");
    p.Style = estilo;
    // The preset runs after Style is set and before ApplyTheme, so the theme colours are derived
    // from whatever ThemeColor the preset leaves (styles 1, 4 and 8 reset it to 0 in
    // presets_data).
    p.ApplyStylePreset(Fondo);
    p.ApplyTheme();
    // Last, so the disabled colours are loaded from the application palette once the preset and
    // theme have settled; the deshabilitado test compares against these fields.
    p.LoadDisabledColors(Fondo, QGuiApplication::palette());
    return p;
}

// A red disc on a transparent square.
QImage Icono(int lado = 16)
{
    // A transparent ARGB32 square, so only the disc is opaque; RGB(200, 0, 0) is the colour the
    // icon tests search for.
    QImage icono(lado, lado, QImage::Format_ARGB32);
    icono.fill(Qt::transparent);
    QPainter pintor(&icono);
    pintor.setBrush(QColor(200, 0, 0));
    pintor.setPen(Qt::NoPen);
    pintor.drawEllipse(QRect(0, 0, lado, lado));
    return icono;
}

// Holds one render: the image, the DibujoFramej with the layout values Redraw computed (FrameTop,
// CaptionWidth, CaptionArea, IconX, IconY) and the region the surface reports.
struct Pintado {
    QImage imagen;
    DibujoFramej dibujo;
    QRegion region;
};

Pintado Pintar(const PropiedadesFramej& p, int ancho = 200, int alto = 120)
{
    // The image is not cleared here; every pixel a test samples comes from what Redraw paints on
    // it.
    Pintado resultado{QImage(ancho, alto, QImage::Format_RGB32), {}, {}};
    {
        // The surface lives only in this inner block, so it is gone before resultado is returned;
        // the region is read while it still exists.
        Superficie s(resultado.imagen, QGuiApplication::palette(), p.Font);
        resultado.dibujo.Redraw(s, p);
        resultado.region = s.Region();
    }
    return resultado;
}

} // namespace

// Each private slot is one Qt Test case; a slot with a matching _data slot runs once for every row
// that function adds, reading the columns through QFETCH and QTEST.
class PruebaFramej : public QObject {
    Q_OBJECT

private slots:
    // Properties, defaults and presets.
    void cargaSinPropiedades_data();
    void cargaSinPropiedades();
    void guardarSoloLoQueDifiere();
    void nuevaInstanciaGuardaHeaderStyle();
    void coloresGuardadosSeUsanTalCual();
    void presets_data();
    void presets();
    void styleFueraDeRangoNoCambiaNada();
    void temas_data();
    void temas();
    void formatoDeTexto_data();
    void formatoDeTexto();
    void avisosDeCambio_data();
    void avisosDeCambio();
    void coloresSeTraducen();
    void fuenteSinSubrayado();
    void enabledPasaALosControles();
    void tamanoMinimo();
    void mouseMove();

    // Drawing primitives.
    void blendColors_data();
    void blendColors();
    void lineasYCajas();
    void degradados_data();
    void degradados();
    void degradadoSinLineas_data();
    void degradadoSinLineas();
    void grip();
    void esquinasRedondeadas();
    void fitCaption_data();
    void fitCaption();
    void iconoDeshabilitado();
    void pestana_data();
    void pestana();

    // The nine styles.
    void estiloGrupo();
    void estiloGrupoSinCaption();
    void estiloBandas();
    void estiloCajaDeTexto();
    void estiloCabecera();
    void estiloAgarre();
    void estiloPestanas_data();
    void estiloPestanas();
    void estiloLineaGrabada();
    void estiloRecortado();
    void estiloRecortadoDegradado();
    void captionEnVariasLineas();
    void iconoYCaption_data();
    void iconoYCaption();
    void deshabilitado();
};

void PruebaFramej::cargaSinPropiedades_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QVariant>("valor");
    QTest::newRow("Style") << "Style" << QVariant(1);
    QTest::newRow("ThemeColor") << "ThemeColor" << QVariant(0);
    QTest::newRow("TextBoxHeight") << "TextBoxHeight" << QVariant(22);
    QTest::newRow("Alignment") << "Alignment" << QVariant(2);
    QTest::newRow("IconSize") << "IconSize" << QVariant(16);
    QTest::newRow("FrameColor") << "FrameColor" << QVariant(0);
    QTest::newRow("TextColor") << "TextColor" << QVariant(0);
    QTest::newRow("TextBoxColor") << "TextBoxColor" << QVariant(Blanco);
    QTest::newRow("RoundedCorner") << "RoundedCorner" << QVariant(true);
    QTest::newRow("RoundedCornerTxtBox") << "RoundedCornerTxtBox" << QVariant(false);
    QTest::newRow("Enabled") << "Enabled" << QVariant(true);
    QTest::newRow("HeaderStyle") << "HeaderStyle" << QVariant(0);
    QTest::newRow("GradientHeaderStyle") << "GradientHeaderStyle" << QVariant(0);
    QTest::newRow("IconAlignment") << "IconAlignment" << QVariant(0);
    QTest::newRow("TxtBoxShadow") << "TxtBoxShadow" << QVariant(0);
    QTest::newRow("ColorFrom") << "ColorFrom" << QVariant(RGB(255, 158, 158));
    QTest::newRow("ColorTo") << "ColorTo" << QVariant(RGB(255, 240, 240));
    QTest::newRow("BackColor: the container's") << "BackColor" << QVariant(RGB(10, 20, 30));
    QTest::newRow("FillColor: the container's") << "FillColor" << QVariant(RGB(10, 20, 30));
    QTest::newRow("Caption: the instance's name") << "Caption" << QVariant(QStringLiteral("fraDatos"));
}

void PruebaFramej::cargaSinPropiedades()
{
    QFETCH(QString, nombre);
    QFETCH(QVariant, valor);
    QWidget ventana;
    // Palette and font are set on the parent before the frame is built, so the frame can pick them
    // up as ambient values during Cargar.
    QPalette paleta = ventana.palette();
    paleta.setColor(QPalette::Window, QColor(10, 20, 30));
    ventana.setPalette(paleta);
    ventana.setFont(QFont(QStringLiteral("DejaVu Serif"), 11, QFont::Bold));
    Framej marco(&ventana);
    marco.setObjectName(QStringLiteral("fraDatos"));
    // An empty map stands for a frame with nothing stored, so every property takes its default.
    marco.Cargar({});
    // property() returns an invalid QVariant for a name that is not a declared Qt property, so
    // QVERIFY2 fails with the name as the message.
    const QVariant leido = marco.property(nombre.toLatin1());
    QVERIFY2(leido.isValid(), qPrintable(nombre));
    // Compared as text, so an int, a bool and a ColorBgr default all match whatever variant type
    // the property returns.
    QCOMPARE(leido.toString(), valor.toString());
    QCOMPARE(marco.Font().family(), QStringLiteral("DejaVu Serif"));
    QVERIFY(marco.Font().bold());
    QVERIFY(marco.Picture().isNull());
    // Nothing is written back: the defaults, including those taken from the parent, all count as
    // unchanged.
    QVERIFY(marco.Guardar().isEmpty());
}

void PruebaFramej::guardarSoloLoQueDifiere()
{
    const AmbienteFramej ambiente{Fondo, QStringLiteral("Frame1"), FuenteDePrueba()};
    // The persisted list has 22 names, from FrameColor first to GradientHeaderStyle last.
    QCOMPARE(PropiedadesPersistidas().size(), 22);
    QCOMPARE(PropiedadesPersistidas().first(), QStringLiteral("FrameColor"));
    QCOMPARE(PropiedadesPersistidas().last(), QStringLiteral("GradientHeaderStyle"));

    // Names are matched without regard to case and written in lower case.
    const QVariantMap leidas{{QStringLiteral("STYLE"), 5},
                             {QStringLiteral("Caption"), QStringLiteral("Fecha")},
                             {QStringLiteral("textboxcolor"), qint64(RGB(0, 82, 155))},
                             {QStringLiteral("roundedcorner"), false},
                             {QStringLiteral("iconsize"), 24},
                             {QStringLiteral("backcolor"), qint64(Fondo)}};
    // Keys arrive in mixed case ("STYLE", "textboxcolor"), and each must still reach its field.
    const PropiedadesFramej p = LeerPropiedades(leidas, ambiente);
    QCOMPARE(p.Style, 5);
    QCOMPARE(p.Caption, QStringLiteral("Fecha"));
    QCOMPARE(p.TextBoxColor, RGB(0, 82, 155));
    QCOMPARE(p.RoundedCorner, false);
    QCOMPARE(p.IconSize, qint16(24));
    const QVariantMap escritas = EscribirPropiedades(p, ambiente);
    // backcolor equals the ambient Fondo, so it is dropped; Caption "Fecha" differs from the
    // ambient "Frame1", so it is kept. The expected list is sorted because QVariantMap keys come
    // out in sorted order.
    QCOMPARE(escritas.keys(), QStringList({"caption", "iconsize", "roundedcorner", "style", "textboxcolor"}));
    // Writing what was read back yields the same map, so reading and writing are stable across a
    // round trip.
    QCOMPARE(EscribirPropiedades(LeerPropiedades(escritas, ambiente), ambiente), escritas);
}

void PruebaFramej::nuevaInstanciaGuardaHeaderStyle()
{
    const AmbienteFramej ambiente{Fondo, QStringLiteral("Frame1"), FuenteDePrueba()};
    // A freshly placed instance takes its caption from the ambient name and its fill from the
    // ambient back colour.
    const PropiedadesFramej p = NuevaInstancia(ambiente);
    QCOMPARE(p.Caption, QStringLiteral("Frame1"));
    QCOMPARE(p.FillColor, Fondo);
    // Of the new instance's values only HeaderStyle 1 differs from the load default 0 (see
    // cargaSinPropiedades_data), so it is the only key written.
    QCOMPARE(EscribirPropiedades(p, ambiente), QVariantMap({{QStringLiteral("headerstyle"), qint64(1)}}));
}

void PruebaFramej::coloresGuardadosSeUsanTalCual()
{
    // A stored system colour stays a reference; the surface is cleared to its current value.
    QWidget ventana;
    Framej marco(&ventana);
    marco.resize(100, 60);
    // Style 9 draws only an icon (see iconoYCaption_data), so with no picture the centre pixel
    // shows nothing but the cleared background.
    marco.Cargar({{QStringLiteral("backcolor"), qint64(0x8000000F)}, {QStringLiteral("style"), 9}});
    QCOMPARE(marco.BackColor(), ColorBgr(0x8000000F));
    const QImage imagen = marco.grab().toImage();
    // The grabbed widget shows the palette's current Button colour while BackColor() still returns
    // the stored reference.
    QCOMPARE(QColor(imagen.pixel(50, 30)), marco.palette().color(QPalette::Button));
}

void PruebaFramej::presets_data()
{
    QTest::addColumn<int>("estilo");
    QTest::addColumn<ColorBgr>("texto");
    QTest::addColumn<ColorBgr>("marco");
    QTest::addColumn<ColorBgr>("caja");
    QTest::addColumn<int>("alineacion");
    QTest::addColumn<ColorBgr>("relleno");
    QTest::addColumn<int>("tema");
    QTest::addColumn<int>("cabecera");
    QTest::addColumn<int>("degradado");
    // Starting values that a preset leaves alone: FillColor 1, ThemeColor 3, HeaderStyle 7, GradientHeaderStyle 7.
    QTest::newRow("0") << 0 << RGB(3, 54, 207) << RGB(195, 195, 195) << Blanco << 0 << Fondo << 3 << 7 << 7;
    // Styles 1, 4 and 8 keep the starting FillColor 1 but reset ThemeColor to 0; styles 0, 2 and 5
    // to 7 take the container colour Fondo as fill and keep ThemeColor 3.
    QTest::newRow("1") << 1 << 0 << 0 << Blanco << 2 << 1 << 0 << 7 << 7;
    QTest::newRow("2") << 2 << 0 << RGB(106, 106, 106) << RGB(240, 239, 176) << 2 << Fondo << 3 << 7 << 7;
    // Style 3 alone gets a fixed fill, RGB(255, 255, 224), and HeaderStyle 0 with
    // GradientHeaderStyle 1.
    QTest::newRow("3") << 3 << 0 << 0 << RGB(240, 239, 176) << 2 << RGB(255, 255, 224) << 3 << 0 << 1;
    QTest::newRow("4") << 4 << 0 << 0 << Blanco << 2 << 1 << 0 << 0 << 0;
    QTest::newRow("5") << 5 << Blanco << RGB(192, 0, 0) << RGB(192, 0, 0) << 0 << Fondo << 3 << 7 << 7;
    QTest::newRow("6") << 6 << Blanco << RGB(0, 0, 166) << RGB(0, 0, 166) << 0 << Fondo << 3 << 7 << 7;
    QTest::newRow("7") << 7 << RGB(3, 54, 207) << RGB(195, 195, 195) << Blanco << 0 << Fondo << 3 << 7 << 7;
    QTest::newRow("8") << 8 << 0 << 0 << Blanco << 2 << 1 << 0 << 1 << 2;
}

void PruebaFramej::presets()
{
    QFETCH(int, estilo);
    PropiedadesFramej p;
    p.FillColor = 1, p.ThemeColor = 3, p.HeaderStyle = 7, p.GradientHeaderStyle = 7;
    // These starting values differ from what every preset sets: TextBoxHeight always becomes 22,
    // RoundedCorner is true only for style 3, and RoundedCornerTxtBox, started true only for style
    // 3, ends true only for style 2.
    p.TextBoxHeight = 40, p.RoundedCorner = false, p.RoundedCornerTxtBox = (estilo == 3);
    // The theme is applied while ThemeColor is still 3, so the ThemeFrom check below shows the
    // preset itself refreshes the theme colours when it changes ThemeColor.
    p.ApplyTheme();
    p.Style = estilo;
    p.ApplyStylePreset(Fondo);
    QTEST(p.TextColor, "texto");
    QTEST(p.FrameColor, "marco");
    QTEST(p.TextBoxColor, "caja");
    QTEST(p.Alignment, "alineacion");
    QTEST(p.FillColor, "relleno");
    QTEST(p.ThemeColor, "tema");
    QTEST(p.HeaderStyle, "cabecera");
    QTEST(p.GradientHeaderStyle, "degradado");
    QCOMPARE(p.TextBoxHeight, 22);
    QCOMPARE(p.RoundedCorner, estilo == 3);
    QCOMPARE(p.RoundedCornerTxtBox, estilo == 2);
    // The drawn header colours follow the stored theme at once.
    PropiedadesFramej tema = p;
    tema.ApplyTheme();
    QCOMPARE(p.ThemeFrom, tema.ThemeFrom);
    // Presets leave Alignment at 0 or 2. Style 1, for example, has Alignment 2, giving 32 + 4 + 1
    // = 37; style 8 with Alignment 2 gives 16 + 4 + 1 = 21.
    QCOMPARE(p.TextFormat, estilo == 8 ? 16 + 4 + p.Alignment / 2 : 32 + 4 + p.Alignment / 2);
}

void PruebaFramej::styleFueraDeRangoNoCambiaNada()
{
    QWidget ventana;
    Framej marco(&ventana);
    // Non-default Alignment and FrameColor would show up in Guardar if style 9 ran a preset.
    marco.PonerAlignment(1);
    marco.PonerFrameColor(RGB(1, 2, 3));
    const QVariantMap antes = marco.Guardar();
    const int formato = marco.Propiedades().TextFormat;
    marco.PonerStyle(9);
    QVariantMap despues = marco.Guardar();
    // Only the style key itself changes; every other stored value and the text format stay as they
    // were.
    QCOMPARE(despues.take(QStringLiteral("style")), QVariant(qint64(9)));
    QCOMPARE(despues, antes);
    QCOMPARE(marco.Propiedades().TextFormat, formato);

    // Style 2 from the setter: the container's background becomes the body colour.
    marco.PonerStyle(2);
    QCOMPARE(marco.FrameColor(), RGB(106, 106, 106));
    QCOMPARE(marco.TextBoxColor(), RGB(240, 239, 176));
    QCOMPARE(marco.TextColor(), 0);
    QCOMPARE(marco.Alignment(), 2);
    QVERIFY(marco.RoundedCornerTxtBox());
    QCOMPARE(marco.FillColor(), ColorABgr(ventana.palette().color(QPalette::Window)));
}

void PruebaFramej::temas_data()
{
    QTest::addColumn<int>("tema");
    QTest::addColumn<ColorBgr>("desde");
    QTest::addColumn<ColorBgr>("hasta");
    QTest::addColumn<ColorBgr>("borde");
    QTest::newRow("0") << 0 << RGB(129, 169, 226) << RGB(221, 236, 254) << RGB(0, 0, 128);
    QTest::newRow("1") << 1 << RGB(153, 151, 180) << RGB(244, 244, 251) << RGB(75, 75, 111);
    QTest::newRow("2") << 2 << RGB(181, 197, 143) << RGB(247, 249, 225) << RGB(63, 93, 56);
    QTest::newRow("3") << 3 << RGB(194, 194, 171) << RGB(248, 248, 242) << RGB(145, 145, 115);
    QTest::newRow("4") << 4 << RGB(217, 172, 1) << RGB(255, 239, 165) << RGB(117, 91, 30);
    QTest::newRow("5 custom") << 5 << RGB(0, 120, 215) << Blanco << RGB(9, 9, 9);
    QTest::newRow("7 as 1") << 7 << RGB(153, 151, 180) << RGB(244, 244, 251) << RGB(75, 75, 111);
    QTest::newRow("-1 as 1") << -1 << RGB(153, 151, 180) << RGB(244, 244, 251) << RGB(75, 75, 111);
}

void PruebaFramej::temas()
{
    QFETCH(int, tema);
    QWidget ventana;
    Framej marco(&ventana);
    // The custom colours are set before ThemeColor, so theme 5 picks them up when it is applied.
    marco.PonerColorFrom(RGB(0, 120, 215));
    marco.PonerColorTo(Blanco);
    marco.PonerFrameColor(RGB(9, 9, 9));
    marco.PonerThemeColor(tema);
    QTEST(marco.Propiedades().ThemeFrom, "desde");
    QTEST(marco.Propiedades().ThemeTo, "hasta");
    QTEST(marco.Propiedades().ThemeBorder, "borde");
}

void PruebaFramej::formatoDeTexto_data()
{
    QTest::addColumn<int>("estilo");
    QTest::addColumn<int>("alineacion");
    QTest::addColumn<int>("formato");
    QTest::newRow("8 left") << 8 << 0 << 20;
    QTest::newRow("8 right") << 8 << 1 << 22;
    QTest::newRow("8 centred") << 8 << 2 << 21;
    QTest::newRow("2 left") << 2 << 0 << 36;
    QTest::newRow("2 right") << 2 << 1 << 38;
    QTest::newRow("0 other") << 0 << 7 << 37;
}

void PruebaFramej::formatoDeTexto()
{
    QFETCH(int, estilo);
    QFETCH(int, alineacion);
    PropiedadesFramej p;
    p.Style = estilo, p.Alignment = alineacion;
    // The format is computed from Style and Alignment alone; no preset or theme is involved.
    p.SetTextFormat();
    QTEST(p.TextFormat, "formato");
}

void PruebaFramej::avisosDeCambio_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<int>("avisos");
    QTest::newRow("Caption") << "Caption" << QVariant(QStringLiteral("Datos")) << 0;
    QTest::newRow("ThemeColor unchanged") << "ThemeColor" << QVariant(0) << 0;
    QTest::newRow("ThemeColor") << "ThemeColor" << QVariant(2) << 1;
    QTest::newRow("Style") << "Style" << QVariant(3) << 1;
    QTest::newRow("FillColor") << "FillColor" << QVariant(RGB(1, 2, 3)) << 1;
    QTest::newRow("TextBoxHeight") << "TextBoxHeight" << QVariant(30) << 1;
    QTest::newRow("Enabled") << "Enabled" << QVariant(false) << 1;
    QTest::newRow("Font") << "Font" << QVariant(FuenteDePrueba()) << 1;
    QTest::newRow("Picture") << "Picture" << QVariant(Icono()) << 1;
}

void PruebaFramej::avisosDeCambio()
{
    QFETCH(QString, nombre);
    QFETCH(QVariant, valor);
    QWidget ventana;
    Framej marco(&ventana);
    // The spy attaches before the set so only the signal caused by this one property change is
    // counted.
    QSignalSpy avisos(&marco, &Framej::PropiedadesCambiadas);
    // setProperty returns true only for a declared Qt property, so this also checks that each name
    // is exposed.
    QVERIFY(marco.setProperty(nombre.toLatin1(), valor));
    QTEST(int(avisos.count()), "avisos");
    QCOMPARE(marco.property(nombre.toLatin1()), valor);
}

void PruebaFramej::coloresSeTraducen()
{
    QWidget ventana;
    Framej marco(&ventana);
    // A system colour reference is resolved on set: FillColor reads back as the palette's Midlight
    // colour.
    marco.PonerFillColor(ColorLuz3D);
    QCOMPARE(marco.FillColor(), ColorABgr(marco.palette().color(QPalette::Midlight)));
    marco.PonerTextColor(ColorBgr(0x800000FE));
    // This stored reference reads back as -1 rather than as the value passed in.
    QCOMPARE(marco.TextColor(), -1);
    // Theme 5 takes the custom colours as they are set.
    marco.PonerThemeColor(5);
    marco.PonerColorFrom(RGB(0, 120, 215));
    marco.PonerFrameColor(RGB(5, 6, 7));
    QCOMPARE(marco.Propiedades().ThemeFrom, RGB(0, 120, 215));
    QCOMPARE(marco.Propiedades().ThemeBorder, RGB(5, 6, 7));
}

void PruebaFramej::fuenteSinSubrayado()
{
    QWidget ventana;
    Framej marco(&ventana);
    QFont fuente(QStringLiteral("DejaVu Serif"), 14);
    fuente.setUnderline(true);
    fuente.setStrikeOut(true);
    fuente.setBold(true);
    fuente.setItalic(true);
    // Family, size, bold and italic survive the setter; underline and strike-out are removed.
    marco.PonerFont(fuente);
    QCOMPARE(marco.Font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(marco.Font().pointSize(), 14);
    QVERIFY(marco.Font().bold());
    QVERIFY(marco.Font().italic());
    QVERIFY(!marco.Font().underline());
    QVERIFY(!marco.Font().strikeOut());
}

void PruebaFramej::enabledPasaALosControles()
{
    QWidget ventana;
    Framej marco(&ventana);
    QLineEdit texto(&marco);
    Framej interior(&marco);
    QLineEdit nieto(&interior);
    // Disabling reaches the direct child, the nested frame's Enabled property and that frame's
    // child, while the frame's own QWidget stays enabled.
    marco.PonerEnabled(false);
    QVERIFY(!texto.isEnabled());
    QVERIFY(!interior.Enabled());
    QVERIFY(!nieto.isEnabled());
    QVERIFY(marco.isEnabled());
    marco.PonerEnabled(true);
    QVERIFY(texto.isEnabled());
    QVERIFY(interior.Enabled());
    QVERIFY(nieto.isEnabled());

    // Disabling the window around the frame acts the same.
    ventana.setEnabled(false);
    QVERIFY(!marco.Enabled());
    ventana.setEnabled(true);
    QVERIFY(marco.Enabled());
    QVERIFY(texto.isEnabled());

    // A load takes the stored state without touching the contained controls.
    marco.Cargar({{QStringLiteral("enabled"), false}});
    QVERIFY(!marco.Enabled());
    QVERIFY(texto.isEnabled());
}

void PruebaFramej::tamanoMinimo()
{
    // At 96 dpi a pixel is 15 twips, so 47 x 27 pixels is 705 x 405 twips; at 120 dpi, 59 x 34
    // pixels is 708 x 408 twips. Both are just over 700 x 400 twips.
    QCOMPARE(TamanoMinimoFramej(96), QSize(47, 27));
    QCOMPARE(TamanoMinimoFramej(120), QSize(59, 34));
    QWidget ventana;
    Framej marco(&ventana);
    // 500 x 300 twips is below the minimum, so the resize is raised to the minimum for the current
    // dpi.
    marco.resize(TwipsAPixeles(500), TwipsAPixeles(300));
    QCOMPARE(marco.size(), TamanoMinimoFramej(PuntosPorPulgada()));
    QVERIFY(PixelesATwips(marco.width()) >= 700);
    QVERIFY(PixelesATwips(marco.height()) >= 400);
}

void PruebaFramej::mouseMove()
{
    QWidget ventana;
    Framej marco(&ventana);
    marco.setGeometry(0, 0, 200, 120);
    QWidget control(&marco);
    control.setGeometry(100, 50, 40, 30);
    QSignalSpy movimientos(&marco, &Framej::MouseMove);
    // Left and Right buttons held are expected to arrive as 3, and Shift plus Alt as 5; the
    // position arrives as floats in frame pixels.
    QMouseEvent sobreElMarco(QEvent::MouseMove, QPointF(30, 40), QPointF(30, 40), Qt::NoButton,
                             Qt::LeftButton | Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier);
    QApplication::sendEvent(&marco, &sobreElMarco);
    QCOMPARE(movimientos.count(), 1);
    const QList<QVariant> argumentos = movimientos.takeFirst();
    QCOMPARE(argumentos.at(0).value<qint16>(), qint16(3));
    QCOMPARE(argumentos.at(1).value<qint16>(), qint16(5));
    QCOMPARE(argumentos.at(2).toFloat(), 30.0f);
    QCOMPARE(argumentos.at(3).toFloat(), 40.0f);
    // Over a contained control the frame stays silent, even when the control lets the event pass.
    QMouseEvent sobreElControl(QEvent::MouseMove, QPointF(5, 5), QPointF(105, 55), Qt::NoButton, Qt::LeftButton,
                               Qt::NoModifier);
    // A plain QWidget ignores mouse moves, so the event propagates to the frame, which still emits
    // nothing for it.
    QApplication::sendEvent(&control, &sobreElControl);
    QCOMPARE(movimientos.count(), 0);
}

void PruebaFramej::blendColors_data()
{
    QTest::addColumn<ColorBgr>("a");
    QTest::addColumn<ColorBgr>("b");
    QTest::addColumn<ColorBgr>("mezcla");
    QTest::newRow("white and black: 127.5 to 128") << Blanco << ColorBgr(0) << RGB(128, 128, 128);
    QTest::newRow("theme 0 and white: 240.5 to 240") << RGB(129, 169, 226) << Blanco << RGB(192, 212, 240);
    QTest::newRow("the body shade") << RGB(240, 240, 240) << RGB(167, 167, 167) << RGB(204, 204, 204);
}

void PruebaFramej::blendColors()
{
    QFETCH(ColorBgr, a);
    QFETCH(ColorBgr, b);
    QTEST(BlendColors(a, b), "mezcla");
    // Swapping the arguments gives the same mix.
    QTEST(BlendColors(b, a), "mezcla");
}

void PruebaFramej::lineasYCajas()
{
    QImage imagen = Blanca(20, 12);
    {
        Superficie s(imagen, QGuiApplication::palette(), FuenteDePrueba());
        // The end point is not drawn, so x 6 on row 1 stays white.
        s.DrawLine(2, 1, 6, 1, 0);   // right: 2 to 5
        s.DrawLine(6, 3, 2, 3, 0);   // left: 6 down to 3
        s.DrawLine(0, 5, 4, 9, 0);   // slanted, end left out
        // Width and height 1 cover x 10 to 11 and y 2 to 3, so the extents are inclusive, and x 12
        // and y 4 stay white.
        s.DrawBox(10, 2, 1, 1, 0);   // a 2 x 2 block
        // Eight corner pixels are expected, each four pixels from a corner along an edge of the 20
        // x 12 image.
        s.DrawCornerPixels(RGB(255, 0, 0));
    }
    QCOMPARE(Pixel(imagen, 2, 1), 0);
    QCOMPARE(Pixel(imagen, 5, 1), 0);
    QCOMPARE(Pixel(imagen, 6, 1), Blanco);
    QCOMPARE(Pixel(imagen, 6, 3), 0);
    QCOMPARE(Pixel(imagen, 3, 3), 0);
    QCOMPARE(Pixel(imagen, 2, 3), Blanco);
    QCOMPARE(Pixel(imagen, 0, 5), 0);
    QCOMPARE(Pixel(imagen, 3, 8), 0);
    QCOMPARE(Pixel(imagen, 4, 9), Blanco);
    for (const QPoint& p : {QPoint(10, 2), QPoint(11, 2), QPoint(10, 3), QPoint(11, 3)})
        QCOMPARE(Pixel(imagen, p.x(), p.y()), 0);
    QCOMPARE(Pixel(imagen, 12, 2), Blanco);
    QCOMPARE(Pixel(imagen, 10, 4), Blanco);
    int esquinas = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            esquinas += Pixel(imagen, x, y) == RGB(255, 0, 0);
    QCOMPARE(esquinas, 8);
    for (const QPoint& p : {QPoint(0, 4), QPoint(4, 0), QPoint(15, 0), QPoint(19, 4), QPoint(0, 7), QPoint(4, 11),
                            QPoint(15, 11), QPoint(19, 7)})
        QCOMPARE(Pixel(imagen, p.x(), p.y()), RGB(255, 0, 0));
}

void PruebaFramej::degradados_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QRect>("caja");
    QTest::addColumn<QList<QPoint>>("puntos");
    QTest::addColumn<QList<int>>("grises");
    // From RGB(0, 0, 0) as the first colour and RGB(90, 90, 90) as the second; 255 is untouched.
    QTest::newRow("0: two lines, a third and two thirds")
        << 0 << QRect(0, 0, 10, 3) << QList<QPoint>{{5, 0}, {5, 1}, {5, 2}, {9, 1}, {10, 1}, {5, 3}}
        << QList<int>{255, 60, 30, 60, 255, 255};
    QTest::newRow("1: side by side") << 1 << QRect(0, 0, 3, 10) << QList<QPoint>{{0, 5}, {1, 5}, {2, 5}, {1, 10}}
                                     << QList<int>{255, 60, 30, 255};
    // Over 3 lines type 2 behaves like type 0; over 10 lines the values rise and then fall (18,
    // 72, 75, 15). Type 4 draws nothing.
    QTest::newRow("2 over 3 lines: only the way back") << 2 << QRect(0, 2, 10, 3)
                                                      << QList<QPoint>{{5, 2}, {5, 3}, {5, 4}}
                                                      << QList<int>{255, 60, 30};
    QTest::newRow("2 over 10 lines: there and back") << 2 << QRect(0, 0, 10, 10)
                                                    << QList<QPoint>{{5, 1}, {5, 4}, {5, 5}, {5, 9}}
                                                    << QList<int>{18, 72, 75, 15};
    QTest::newRow("3 over 3 columns") << 3 << QRect(2, 0, 3, 10) << QList<QPoint>{{2, 5}, {3, 5}, {4, 5}}
                                      << QList<int>{255, 60, 30};
    QTest::newRow("another kind: nothing") << 4 << QRect(0, 0, 10, 10) << QList<QPoint>{{5, 5}} << QList<int>{255};
}

void PruebaFramej::degradados()
{
    QFETCH(int, tipo);
    QFETCH(QRect, caja);
    QFETCH(QList<QPoint>, puntos);
    QFETCH(QList<int>, grises);
    QImage imagen = Blanca(20, 20);
    {
        Superficie s(imagen, QGuiApplication::palette(), FuenteDePrueba());
        // The false argument asks for no outline, so only gradient pixels appear.
        s.DrawGradientBox(0, RGB(90, 90, 90), caja.x(), caja.y(), caja.width(), caja.height(), tipo, false, 0, 2.01);
    }
    for (qsizetype i = 0; i < puntos.size(); ++i)
        QCOMPARE(Pixel(imagen, puntos[i].x(), puntos[i].y()), RGB(grises[i], grises[i], grises[i]));
}

void PruebaFramej::degradadoSinLineas_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QSize>("tamano");
    QTest::newRow("0, height 1") << 0 << QSize(10, 1);
    QTest::newRow("0, height 0") << 0 << QSize(10, 0);
    QTest::newRow("1, width 1") << 1 << QSize(1, 10);
    QTest::newRow("1, width 0") << 1 << QSize(0, 10);
}

void PruebaFramej::degradadoSinLineas()
{
    QFETCH(int, tipo);
    QFETCH(QSize, tamano);
    QImage imagen = Blanca(20, 20);
    {
        Superficie s(imagen, QGuiApplication::palette(), FuenteDePrueba());
        s.DrawGradientBox(0, RGB(90, 90, 90), 2, 2, tamano.width(), tamano.height(), tipo, true, RGB(255, 0, 0), 2.01);
    }
    int contorno = 0;
    for (int y = 0; y < imagen.height(); ++y) {
        for (int x = 0; x < imagen.width(); ++x) {
            const ColorBgr color = Pixel(imagen, x, y);
            QVERIFY(color == Blanco || color == RGB(255, 0, 0));
            contorno += color != Blanco;
        }
    }
    // The outline covers x to x + width and y to y + height inclusive: 10 x 1 gives 11 x 2 = 22
    // pixels and 10 x 0 gives 11 pixels.
    QCOMPARE(contorno, (tamano.width() + 1) * (tamano.height() + 1));
}

void PruebaFramej::grip()
{
    QImage imagen = Blanca(134, 6);
    const ColorBgr oscuro = RGB(10, 10, 10), claro = RGB(250, 0, 0);
    {
        Superficie s(imagen, QGuiApplication::palette(), FuenteDePrueba());
        // Marks repeat every 4 pixels from x 50 (50, 54, and so on up to 82): dark at (x, 2) and
        // (x + 1, 3), light at (x + 2, 4). Nothing is drawn before x 50, after x 84, or on row 1.
        s.DrawGrip(claro, oscuro, 6);
    }
    QCOMPARE(Pixel(imagen, 49, 2), Blanco);
    QCOMPARE(Pixel(imagen, 50, 2), oscuro);
    QCOMPARE(Pixel(imagen, 51, 3), oscuro);
    QCOMPARE(Pixel(imagen, 52, 4), claro);
    QCOMPARE(Pixel(imagen, 53, 2), Blanco);
    QCOMPARE(Pixel(imagen, 54, 2), oscuro);
    QCOMPARE(Pixel(imagen, 83, 3), oscuro);
    QCOMPARE(Pixel(imagen, 84, 4), claro);
    QCOMPARE(Pixel(imagen, 85, 4), Blanco);
    QCOMPARE(Pixel(imagen, 60, 1), Blanco);
}

void PruebaFramej::esquinasRedondeadas()
{
    QImage imagen = Blanca(40, 14);
    {
        Superficie s(imagen, QGuiApplication::palette(), FuenteDePrueba());
        // The first call fills with blue inside a black edge; the second, with the extra true
        // argument, draws only the edge, leaving (30, 6) white.
        s.DrawRoundBox(true, 10, RGB(0, 0, 255), 0, {0, 0, 20, 12});
        s.DrawRoundBox(true, 10, RGB(0, 0, 255), 0, {20, 0, 40, 12}, true);
    }
    // The corners are cut, the sides lie on the rect's first and last columns and rows.
    QCOMPARE(Pixel(imagen, 0, 0), Blanco);
    QCOMPARE(Pixel(imagen, 0, 6), 0);
    QCOMPARE(Pixel(imagen, 19, 6), 0);
    QCOMPARE(Pixel(imagen, 10, 0), 0);
    QCOMPARE(Pixel(imagen, 10, 11), 0);
    QCOMPARE(Pixel(imagen, 10, 12), Blanco);
    QCOMPARE(Pixel(imagen, 10, 6), RGB(0, 0, 255));
    QCOMPARE(Pixel(imagen, 30, 6), Blanco);
    QCOMPARE(Pixel(imagen, 20, 6), 0);
    // The shape is symmetric.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 10; ++x)
            QCOMPARE(Pixel(imagen, x, y), Pixel(imagen, 19 - x, 11 - y));
}

void PruebaFramej::fitCaption_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("anchoDe");
    QTest::addColumn<QString>("resultado");
    QTest::newRow("fits") << "Competidor" << "Competidor" << "Competidor";
    QTest::newRow("exactly a prefix") << "Competidor" << "Com..." << "Com...";
    QTest::newRow("only the points fit") << "Competidor" << "..." << "";
    QTest::newRow("nothing fits") << "Competidor" << "" << "";
}

void PruebaFramej::fitCaption()
{
    QFETCH(QString, texto);
    QFETCH(QString, anchoDe);
    const QFontMetrics medidas(FuenteDePrueba());
    QTEST(FitCaption(texto, medidas.horizontalAdvance(anchoDe), medidas), "resultado");

    // At every width: the longest prefix with "..." that fits, or nothing.
    for (int ancho = 0; ancho < medidas.horizontalAdvance(texto); ++ancho) {
        const QString cortado = FitCaption(texto, ancho, medidas);
        QVERIFY(medidas.horizontalAdvance(cortado) <= ancho);
        const qsizetype n = cortado.isEmpty() ? 0 : cortado.size() - 3;
        QVERIFY(cortado.isEmpty() || cortado == texto.left(n) + "...");
        QVERIFY(medidas.horizontalAdvance(texto.left(n + 1) + "...") > ancho);
    }
}

void PruebaFramej::iconoDeshabilitado()
{
    QImage imagen(10, 10, QImage::Format_RGB32);
    imagen.fill(QColor(255, 0, 0));
    QImage icono(2, 2, QImage::Format_ARGB32);
    icono.fill(Qt::transparent);
    icono.setPixel(0, 0, qRgb(100, 150, 200));
    icono.setPixel(1, 1, qRgb(0, 0, 0));
    // A bitmap (no alpha) is used unscaled: only its top-left 2 x 2, which is black.
    QImage mapa(4, 4, QImage::Format_RGB32);
    mapa.fill(Qt::white);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            mapa.setPixel(x, y, qRgb(0, 0, 0));
    {
        Superficie s(imagen, QGuiApplication::palette(), FuenteDePrueba());
        s.DrawDisabledIcon(2, 2, 2, 2, icono);
        s.DrawDisabledIcon(6, 6, 2, 2, mapa);
        // The size -1 takes the bitmap's own 4 x 4, covering (0, 6) to (3, 9); its black corner
        // stays red and its white pixel at (3, 9) turns grey.
        s.DrawDisabledIcon(0, 6, -1, -1, mapa);
        // Zero width draws nothing, so (6, 0) stays red.
        s.DrawDisabledIcon(6, 0, 0, 2, icono);
    }
    // grey = round(round(0.3 x 100) + 0.59 x 150 + 0.11 x 200) = round(140.5) = 140
    QCOMPARE(Pixel(imagen, 2, 2), RGB(140, 140, 140));
    QCOMPARE(Pixel(imagen, 3, 2), RGB(255, 0, 0));
    QCOMPARE(Pixel(imagen, 3, 3), RGB(255, 0, 0));
    for (int y = 6; y < 8; ++y)
        for (int x = 6; x < 8; ++x)
            QCOMPARE(Pixel(imagen, x, y), RGB(255, 0, 0));
    // A negative size takes the picture's own; white turns
    // round(round(76.5) + 150.45 + 28.05) = round(254.5) = 254.
    QCOMPARE(Pixel(imagen, 0, 6), RGB(255, 0, 0));
    QCOMPARE(Pixel(imagen, 3, 9), RGB(254, 254, 254));
    QCOMPARE(Pixel(imagen, 6, 0), RGB(255, 0, 0));
}

void PruebaFramej::pestana_data()
{
    QTest::addColumn<int>("ancho");
    QTest::addColumn<int>("alto");
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("pestana");
    QTest::addColumn<int>("punta");
    QTest::newRow("40 x 13: the minimum 100") << 40 << 13 << 300 << 100 << 109;
    QTest::newRow("wide caption") << 150 << 13 << 300 << 160 << 169;
    // A frame only 100 wide narrows the tab to 74, so the tip at 83 stays inside the frame.
    QTest::newRow("narrow frame: slant ends short of the edge") << 40 << 13 << 100 << 74 << 83;
}

void PruebaFramej::pestana()
{
    QFETCH(int, ancho);
    QFETCH(int, alto);
    QFETCH(int, W);
    const Pestana p = MedirPestana(ancho, alto, W);
    QTEST(p.ancho, "pestana");
    QCOMPARE(p.alto, alto + 5);
    QTEST(Redondear(p.ancho + p.alto / 2.0), "punta");
}

void PruebaFramej::estiloGrupo()
{
    PropiedadesFramej p = Marco(0);
    const Pintado r = Pintar(p);
    const DibujoFramej& d = r.dibujo;
    const QFontMetrics medidas(p.Font, &r.imagen);
    QCOMPARE(d.CaptionWidth, medidas.horizontalAdvance(QStringLiteral("Datos")));
    // FrameTop is half the font height rounded, so the top line passes through the caption's
    // middle.
    QCOMPARE(d.FrameTop, Redondear(medidas.height() / 2.0));
    // The top line is open from x 15 to 15 + CaptionWidth + 6; the caption starts at x 18.
    QCOMPARE(Pixel(r.imagen, 14, d.FrameTop), p.FrameColor);
    QCOMPARE(Pixel(r.imagen, 15, d.FrameTop), Fondo);
    QCOMPARE(Pixel(r.imagen, 15 + d.CaptionWidth + 5, d.FrameTop), Fondo);
    QCOMPARE(Pixel(r.imagen, 15 + d.CaptionWidth + 6, d.FrameTop), p.FrameColor);
    QCOMPARE(d.CaptionArea, (RectGdi{18, 0, 18 + d.CaptionWidth, d.CaptionHeight}));
    // Text is detected as any pixel off the background in columns 19 and 20 over the caption
    // height.
    bool texto = false;
    for (int y = 0; y < d.CaptionHeight; ++y)
        texto |= Pixel(r.imagen, 19, y) != Fondo || Pixel(r.imagen, 20, y) != Fondo;
    QVERIFY(texto);
    // The body: left side, bottom line at H - 2, nothing in the last column.
    QCOMPARE(Pixel(r.imagen, 0, 60), p.FrameColor);
    QCOMPARE(Pixel(r.imagen, 100, 118), p.FrameColor);
    QCOMPARE(Pixel(r.imagen, 199, 60), Fondo);

    // Right-aligned and centred captions.
    p.Alignment = 1;
    // Right aligned with W 200: 200 - CaptionWidth - 22 + 3; centred: round((199 - CaptionWidth) /
    // 2) + 3.
    QCOMPARE(Pintar(p).dibujo.CaptionArea.left, 200 - d.CaptionWidth - 22 + 3);
    p.Alignment = 2;
    QCOMPARE(Pintar(p).dibujo.CaptionArea.left, Redondear((199 - d.CaptionWidth) / 2.0) + 3);
}

void PruebaFramej::estiloGrupoSinCaption()
{
    PropiedadesFramej p = Marco(0);
    p.Caption.clear();
    p.Picture = Icono();
    const Pintado r = Pintar(p);
    // With no caption the top line moves up to row 0 and runs unbroken, and CaptionArea is empty.
    QCOMPARE(r.dibujo.FrameTop, 0);
    QCOMPARE(r.dibujo.CaptionArea, RectGdi{});
    for (int x = 5; x < 195; ++x)
        QCOMPARE(Pixel(r.imagen, x, 0), p.FrameColor);
    // No icon in style 0.
    for (int y = 1; y < 30; ++y)
        for (int x = 1; x < 30; ++x)
            QVERIFY(Pixel(r.imagen, x, y) != RGB(200, 0, 0));
}

void PruebaFramej::estiloBandas()
{
    PropiedadesFramej p = Marco(1);
    const Pintado r = Pintar(p);
    const ColorBgr tinte = BlendColors(p.ThemeFrom, Blanco);
    // The header band runs from y 0 to 28, with the caption area inside it from y 4 to 24.
    QCOMPARE(r.dibujo.FrameTop, 11);
    QCOMPARE(Pixel(r.imagen, 100, 0), p.ThemeBorder);                // top band outline
    QCOMPARE(Pixel(r.imagen, 100, 3), p.FrameColor);                 // plain header
    QCOMPARE(Pixel(r.imagen, 2, 15), p.FillColor);
    QCOMPARE(Pixel(r.imagen, 100, 28), p.ThemeBorder);               // bottom band outline
    QCOMPARE(Pixel(r.imagen, 100, 110), tinte);                      // below the shade
    // The shade runs 66 lines from y 28, from tint(ThemeTo) down to tint(ThemeFrom).
    QCOMPARE(Pixel(r.imagen, 100, 30), ColorDeLinea(BlendColors(p.ThemeTo, Blanco), tinte, 2, 66));
    QCOMPARE(r.dibujo.CaptionArea, (RectGdi{6, 4, 192, 24}));

    p.HeaderStyle = 1;
    p.GradientHeaderStyle = 0;
    const Pintado cabecera = Pintar(p);
    QCOMPARE(Pixel(cabecera.imagen, 100, 4), ColorDeLinea(p.ThemeTo, p.ThemeFrom, 1, 22));
}

void PruebaFramej::estiloCajaDeTexto()
{
    PropiedadesFramej p = Marco(2);
    QVERIFY(p.RoundedCornerTxtBox);
    // HeaderStyle 0 keeps the text box filled with TextBoxColor rather than a gradient.
    p.HeaderStyle = 0;
    const Pintado r = Pintar(p);
    QCOMPARE(r.dibujo.FrameTop, 11);
    // The text box runs from x 15 to W - 17 with half-circle ends.
    QCOMPARE(Pixel(r.imagen, 15, 11), p.FrameColor);
    QCOMPARE(Pixel(r.imagen, 16, 11), p.TextBoxColor);
    QCOMPARE(Pixel(r.imagen, 183, 11), p.FrameColor);
    QCOMPARE(Pixel(r.imagen, 15, 1), Fondo);
    QCOMPARE(Pixel(r.imagen, 100, 0), p.FrameColor);
    QCOMPARE(Pixel(r.imagen, 100, 21), p.FrameColor);
    // The body's top line lies at y 11 outside the text box.
    QCOMPARE(Pixel(r.imagen, 8, 11), p.FrameColor);
    QCOMPARE(Pixel(r.imagen, 8, 10), Fondo);
    QCOMPARE(Pixel(r.imagen, 100, 22), Fondo);
    QCOMPARE(r.dibujo.CaptionArea, (RectGdi{24, 0, 175, 21}));

    // The shadow: the same box two pixels right and down, under the text box.
    p.TxtBoxShadow = 1;
    const Pintado sombra = Pintar(p);
    // BlendColors(240, 167) is RGB(204, 204, 204) (see blendColors_data); the shadow shows below
    // the box at y 22 and 23 and to its right at x 185.
    const ColorBgr gris = BlendColors(Fondo, RGB(167, 167, 167));
    QCOMPARE(Pixel(sombra.imagen, 100, 22), gris);
    QCOMPARE(Pixel(sombra.imagen, 100, 23), gris);
    QCOMPARE(Pixel(sombra.imagen, 185, 13), gris);
    QCOMPARE(Pixel(sombra.imagen, 100, 21), p.FrameColor);
}

void PruebaFramej::estiloCabecera()
{
    PropiedadesFramej p = Marco(3);
    const Pintado r = Pintar(p);
    // Style 3's header is a square box from (0, 0) to row 21, filled with TextBoxColor, above a
    // body filled with FillColor.
    QCOMPARE(Pixel(r.imagen, 0, 0), p.FrameColor);  // square header box
    QCOMPARE(Pixel(r.imagen, 2, 2), p.TextBoxColor);
    QCOMPARE(Pixel(r.imagen, 100, 21), p.FrameColor);
    QCOMPARE(Pixel(r.imagen, 100, 60), p.FillColor);
    QCOMPARE(Pixel(r.imagen, 0, 0 + 60), p.FrameColor);
    QCOMPARE(r.dibujo.CaptionArea, (RectGdi{6, 0, 194, 22}));

    p.HeaderStyle = 1;
    p.GradientHeaderStyle = 1;
    const Pintado degradado = Pintar(p);
    // GradientHeaderStyle 1 shades across the 198 columns inside the header, x 1 being index 1,
    // while column 198 is the right edge in FrameColor.
    QCOMPARE(Pixel(degradado.imagen, 1, 10), ColorDeLinea(p.ThemeTo, p.ThemeFrom, 1, 198));
    QCOMPARE(Pixel(degradado.imagen, 198, 10), p.FrameColor);
}

void PruebaFramej::estiloAgarre()
{
    PropiedadesFramej p = Marco(4);
    // Width 134 matches the grip test, so the grip marks fall at the same x positions (50, 52).
    Pintado r = Pintar(p, 134, 120);
    QCOMPARE(r.dibujo.FrameTop, 0);
    // The dark grip colour is black mixed with ThemeFrom, and the light colour is white.
    QCOMPARE(Pixel(r.imagen, 50, 2), BlendColors(0, p.ThemeFrom));
    QCOMPARE(Pixel(r.imagen, 52, 4), Blanco);
    QCOMPARE(Pixel(r.imagen, 20, 0), p.ThemeBorder);
    QCOMPARE(Pixel(r.imagen, 20, 6), p.ThemeBorder);
    // The separator lies at TextBoxHeight + 7 = 22 + 7 = 29.
    QCOMPARE(Pixel(r.imagen, 20, 29), p.ThemeBorder);  // separator at TextBoxHeight + 7
    QCOMPARE(Pixel(r.imagen, 20, 20), BlendColors(p.ThemeFrom, Blanco));
    QCOMPARE(r.dibujo.CaptionArea, (RectGdi{6, 8, 127, 28}));

    // Disabled, the separator gives way to the header band.
    p.Enabled = false;
    r = Pintar(p, 134, 120);
    // Disabled, the outline and separator take DisabledThemeBorder.
    QCOMPARE(Pixel(r.imagen, 20, 29), p.DisabledThemeBorder);
    QCOMPARE(Pixel(r.imagen, 20, 6), p.DisabledThemeBorder);
}

void PruebaFramej::estiloPestanas_data()
{
    QTest::addColumn<int>("estilo");
    QTest::newRow("5") << 5;
    QTest::newRow("6") << 6;
}

void PruebaFramej::estiloPestanas()
{
    QFETCH(int, estilo);
    PropiedadesFramej p = Marco(estilo);
    const Pintado r = Pintar(p);
    const DibujoFramej& d = r.dibujo;
    // The tab is measured with the drawn caption size and W 200, the same call the pestana test
    // checks.
    const Pestana t = MedirPestana(d.CaptionWidth, d.CaptionHeight, 200);
    QCOMPARE(d.CaptionArea, (RectGdi{8, 0, t.ancho, t.alto + 2}));
    QCOMPARE(Pixel(r.imagen, t.ancho - 3, 2), p.TextBoxColor);
    QCOMPARE(Pixel(r.imagen, 100, 60), p.FillColor);
    QCOMPARE(Pixel(r.imagen, 0, 60), p.FrameColor);
    if (estilo == 5) {
        // The tab's lower edge and its slant to the top at x tab width + height / 2.
        QCOMPARE(Pixel(r.imagen, 50, t.alto), p.FrameColor);
        QCOMPARE(Pixel(r.imagen, t.ancho, t.alto), p.FrameColor);
        // Just left of the tip the slant is drawn on row 1, while three pixels right of it the
        // body fill shows.
        QCOMPARE(Pixel(r.imagen, Redondear(t.ancho + t.alto / 2.0) - 1, 1), p.FrameColor);
        QCOMPARE(Pixel(r.imagen, Redondear(t.ancho + t.alto / 2.0) + 3, 1), p.FillColor);
    } else {
        // The folder: its top edge, the body below the tab with a square top-left corner.
        QCOMPARE(Pixel(r.imagen, 50, 0), p.FrameColor);
        QCOMPARE(Pixel(r.imagen, 150, t.alto), p.FrameColor);
        QCOMPARE(Pixel(r.imagen, 150, t.alto - 2), Fondo);
        QCOMPARE(Pixel(r.imagen, 0, t.alto + 10), p.FrameColor);
        QCOMPARE(Pixel(r.imagen, 1, t.alto + 10), p.FillColor);
    }
    // A picture moves the caption but draws no icon.
    p.Picture = Icono();
    const Pintado icono = Pintar(p);
    // The caption shifts right by 22, and the pixel at (10, 5) is unchanged, so no icon is
    // painted.
    QCOMPARE(icono.dibujo.CaptionArea.left, 8 + 22);
    QCOMPARE(Pixel(icono.imagen, 10, 5), Pixel(r.imagen, 10, 5));
}

void PruebaFramej::estiloLineaGrabada()
{
    PropiedadesFramej p = Marco(7);
    const Pintado r = Pintar(p);
    const DibujoFramej& d = r.dibujo;
    // The etched line uses the palette's 3D shadow colour with a white line one row below.
    const ColorBgr sombra = TranslateColor(ColorSombra3D, QGuiApplication::palette());
    QCOMPARE(Pixel(r.imagen, 199, d.FrameTop), sombra);
    QCOMPARE(Pixel(r.imagen, 199, d.FrameTop + 1), Blanco);
    // The line starts at CaptionWidth + 6, leaving a gap under the caption, which starts at x 3.
    QCOMPARE(Pixel(r.imagen, d.CaptionWidth + 5, d.FrameTop), Fondo);
    QCOMPARE(Pixel(r.imagen, d.CaptionWidth + 6, d.FrameTop), sombra);
    QCOMPARE(Pixel(r.imagen, d.CaptionWidth + 5, d.FrameTop + 1), Fondo);
    QCOMPARE(d.CaptionArea, (RectGdi{3, 0, d.CaptionWidth + 3, d.CaptionHeight}));
    // The body is not filled, so the background shows inside.
    QCOMPARE(Pixel(r.imagen, 100, 60), Fondo);
}

void PruebaFramej::estiloRecortado()
{
    PropiedadesFramej p = Marco(8);
    p.HeaderStyle = 0;
    p.Caption.clear();
    const Pintado r = Pintar(p);
    // The region drops the outer corners but keeps the edge middles (0, 60) and (100, 0).
    QVERIFY(!r.region.contains(QPoint(0, 0)));
    QVERIFY(!r.region.contains(QPoint(199, 119)));
    QVERIFY(r.region.contains(QPoint(0, 60)));
    QVERIFY(r.region.contains(QPoint(100, 0)));
    QCOMPARE(Pixel(r.imagen, 100, 60), p.FillColor);
    QCOMPARE(Pixel(r.imagen, 100, 0), p.FrameColor);
    QCOMPARE(Pixel(r.imagen, 0, 60), p.FrameColor);
    // Points four pixels from each corner along the edges lie on the rounded outline.
    for (const QPoint& q : {QPoint(0, 4), QPoint(4, 0), QPoint(195, 0), QPoint(199, 4), QPoint(0, 115),
                            QPoint(4, 119), QPoint(195, 119), QPoint(199, 115)})
        QCOMPARE(Pixel(r.imagen, q.x(), q.y()), p.FrameColor);

    // The window itself is cut to the rounded outline.
    QWidget ventana;
    Framej marco(&ventana);
    marco.resize(200, 120);
    marco.PonerStyle(8);
    // On the widget, style 8 sets a mask that excludes the corner, and switching to style 2 clears
    // it.
    QVERIFY(!marco.mask().isEmpty());
    QVERIFY(!marco.mask().contains(QPoint(0, 0)));
    marco.PonerStyle(2);
    QVERIFY(marco.mask().isEmpty());
}

void PruebaFramej::estiloRecortadoDegradado()
{
    PropiedadesFramej p = Marco(8);
    p.GradientHeaderStyle = 0;
    p.Caption.clear();
    // With the border equal to the background, only the gradient shows on the top row.
    p.ThemeBorder = Fondo;  // as the surface: the gradient alone
    Pintado r = Pintar(p);
    QCOMPARE(Pixel(r.imagen, 100, 0), Fondo);
    // The gradient runs top to bottom over the full 120-pixel height, ThemeTo at the top, so row
    // 60 is index 60 and the left edge at row 4 is index 4.
    QCOMPARE(Pixel(r.imagen, 100, 60), ColorDeLinea(p.ThemeTo, p.ThemeFrom, 60, 120));
    QCOMPARE(Pixel(r.imagen, 0, 4), ColorDeLinea(p.ThemeTo, p.ThemeFrom, 4, 120));

    // A distinct border is drawn over the gradient as an outline only; the inside at row 60 keeps
    // its gradient colour.
    p.ThemeBorder = RGB(0, 0, 128);  // the outline over the gradient, not filled
    r = Pintar(p);
    QCOMPARE(Pixel(r.imagen, 100, 0), RGB(0, 0, 128));
    QCOMPARE(Pixel(r.imagen, 0, 4), RGB(0, 0, 128));
    QCOMPARE(Pixel(r.imagen, 100, 60), ColorDeLinea(p.ThemeTo, p.ThemeFrom, 60, 120));
}

void PruebaFramej::captionEnVariasLineas()
{
    // Style 8 wraps the whole caption and centres the block; other styles cut it with "...".
    PropiedadesFramej p = Marco(8);
    p.HeaderStyle = 0;
    p.Caption = QStringLiteral("Competidor descalificado por faltas");
    const Pintado r = Pintar(p, 120, 100);
    // Inked pixels are collected as a bounding rect of everything off the fill colour inside the
    // outline.
    QRect tinta;
    for (int y = 2; y < 97; ++y)
        for (int x = 2; x < 117; ++x)
            if (Pixel(r.imagen, x, y) != p.FillColor)
                tinta |= QRect(x, y, 1, 1);
    // Ink taller than two caption lines proves the text wrapped, and its centre within 3 pixels of
    // (60, 49) proves the block is centred.
    QVERIFY(tinta.height() > 2 * r.dibujo.CaptionHeight);
    QVERIFY(qAbs(tinta.center().x() - 60) <= 3);
    QVERIFY(qAbs(tinta.center().y() - 49) <= 3);

    p = Marco(3);
    p.Caption = QStringLiteral("Competidor descalificado por faltas");
    const Pintado cortado = Pintar(p, 120, 100);
    QRect linea;
    // In the style 3 header, text pixels are those that are neither box, frame nor background
    // colour.
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 120; ++x)
            if (Pixel(cortado.imagen, x, y) != p.TextBoxColor && Pixel(cortado.imagen, x, y) != p.FrameColor &&
                Pixel(cortado.imagen, x, y) != Fondo)
                linea |= QRect(x, y, 1, 1);
    // The cut caption stays within one line's height and between x 6 and 113.
    QVERIFY(linea.height() <= r.dibujo.CaptionHeight);
    QVERIFY(linea.left() >= 6 && linea.right() < 114);
}

void PruebaFramej::iconoYCaption_data()
{
    QTest::addColumn<int>("estilo");
    QTest::addColumn<int>("alineacionIcono");
    QTest::addColumn<int>("lado");
    QTest::addColumn<RectGdi>("area");
    QTest::addColumn<QPoint>("icono");
    QTest::newRow("3, icon left, centred caption shrinks on both sides")
        << 3 << 0 << 16 << RectGdi{28, 0, 172, 22} << QPoint(6, 3);
    QTest::newRow("3, icon right") << 3 << 1 << 16 << RectGdi{28, 0, 172, 22} << QPoint(178, 3);
    // An icon alignment other than left or right gives no room: the caption area stays as without
    // an icon and IconX is 0.
    QTest::newRow("3, icon elsewhere: no room") << 3 << 2 << 16 << RectGdi{6, 0, 194, 22} << QPoint(0, 3);
    QTest::newRow("2, icon left") << 2 << 0 << 16 << RectGdi{46, 0, 153, 21} << QPoint(27, 3);
    QTest::newRow("2, icon right") << 2 << 1 << 16 << RectGdi{46, 0, 153, 21} << QPoint(157, 3);
    // IconY has a per-style minimum: 3 for style 2 (the raw -5 is raised), 5 for style 1 and 8 for
    // style 4.
    QTest::newRow("2, IconSize 32: IconY -5 raised to 3") << 2 << 0 << 32 << RectGdi{62, 0, 137, 21} << QPoint(27, 3);
    QTest::newRow("1: IconY at least 5") << 1 << 0 << 32 << RectGdi{44, 4, 154, 24} << QPoint(6, 5);
    QTest::newRow("4: IconY at least 8") << 4 << 0 << 32 << RectGdi{44, 8, 155, 28} << QPoint(6, 8);
    QTest::newRow("9: only the icon, at (6, 0)") << 9 << 0 << 16 << RectGdi{22, 0, -22, 0} << QPoint(6, 0);
}

void PruebaFramej::iconoYCaption()
{
    QFETCH(int, estilo);
    QFETCH(int, alineacionIcono);
    QFETCH(int, lado);
    QFETCH(QPoint, icono);
    PropiedadesFramej p = Marco(estilo);
    p.Alignment = 2;
    p.IconAlignment = alineacionIcono;
    p.IconSize = qint16(lado);
    p.Picture = Icono(lado);
    const Pintado r = Pintar(p);
    QTEST(r.dibujo.CaptionArea, "area");
    QCOMPARE(QPoint(r.dibujo.IconX, r.dibujo.IconY), icono);
    // The disc's centre pixel being red shows the icon was drawn at the reported IconX and IconY.
    const int centro = lado / 2;
    QCOMPARE(Pixel(r.imagen, icono.x() + centro, icono.y() + centro), RGB(200, 0, 0));
}

void PruebaFramej::deshabilitado()
{
    PropiedadesFramej p = Marco(2);
    p.Enabled = false;
    p.Picture = Icono();
    p.IconAlignment = 0;
    // Disabled, the frame, text box and body take DisabledFrame, DisabledBox and DisabledFill,
    // which come from the palette.
    const Pintado r = Pintar(p);
    const QPalette paleta = QGuiApplication::palette();
    QCOMPARE(Pixel(r.imagen, 15, 11), p.DisabledFrame);
    QCOMPARE(Pixel(r.imagen, 20, 11), p.DisabledBox);
    QCOMPARE(Pixel(r.imagen, 100, 60), p.DisabledFill);
    QCOMPARE(p.DisabledFrame, TranslateColor(ColorBordeInactivo, paleta));
    QCOMPARE(p.DisabledBox, TranslateColor(ColorLuz3D, paleta));
    QCOMPARE(p.DisabledFrom, TranslateColor(ColorCaraBoton, paleta));
    // The icon in grey: round(round(0.3 x 200) + 0) = 60.
    QCOMPARE(Pixel(r.imagen, 27 + 8, 3 + 8), RGB(60, 60, 60));
    // The caption in the system's grey text colour.
    const ColorBgr gris = TranslateColor(ColorTextoGris, paleta);
    bool hayGris = false;
    // Scanned over the caption area of style 2 with a left icon, x 46 to 152.
    for (int y = 0; y < 22; ++y)
        for (int x = 46; x < 153; ++x)
            hayGris |= Pixel(r.imagen, x, y) == gris;
    QVERIFY(hayGris);
}

// Creates the application object the widget tests need and runs every private slot in declaration
// order.
QTEST_MAIN(PruebaFramej)
#include "tst_framej.moc"
