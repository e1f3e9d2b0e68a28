/*
 * Checks the unit helpers: twips to pixels and back at a given dots per inch, colours packed as
 * BGR integers, and system colour references resolved through a QPalette.
 */
#include "ui/Unidades.h"

#include <QtTest/QTest>

using namespace zeplar;

class PruebaUnidades : public QObject {
    Q_OBJECT

private slots:
    void twips_data();
    void twips();
    void colores();
    void coloresDeSistema_data();
    void coloresDeSistema();
};

void PruebaUnidades::twips_data()
{
    QTest::addColumn<double>("ppp");
    QTest::addColumn<double>("twips");
    QTest::addColumn<int>("pixeles");
    QTest::addColumn<int>("minimo");
    QTest::newRow("15 twips at 96 dpi") << 96.0 << 15.0 << 1 << 1;
    QTest::newRow("an inch at 96 dpi") << 96.0 << 1440.0 << 96 << 96;
    QTest::newRow("700 at 96 dpi") << 96.0 << 700.0 << 47 << 47;
    // 710 twips at 96 dpi is 47.33 pixels: the plain conversion rounds to 47 and the minimum
    // rounds up to 48; 700 at 120 dpi is 58.33, so 58 and 59.
    QTest::newRow("710 at 96 dpi rounds down, the minimum up") << 96.0 << 710.0 << 47 << 48;
    QTest::newRow("700 at 120 dpi") << 120.0 << 700.0 << 58 << 59;
    QTest::newRow("an inch at 144 dpi") << 144.0 << 1440.0 << 144 << 144;
}

void PruebaUnidades::twips()
{
    QFETCH(double, ppp);
    QFETCH(double, twips);
    QFETCH(int, pixeles);
    QFETCH(int, minimo);
    QCOMPARE(TwipsAPixeles(twips, ppp), pixeles);
    QCOMPARE(TwipsAPixelesMinimo(twips, ppp), minimo);
    // Converting the minimum back gives at least the twips asked for, so a size made with the
    // minimum covers the original.
    QVERIFY(PixelesATwips(minimo, ppp) >= twips);
    // At 96 dpi one pixel is exactly 15 twips, 1440 per inch divided by 96.
    QCOMPARE(PixelesATwips(pixeles, 96.0), pixeles * 15);
}

void PruebaUnidades::colores()
{
    // RGB packs red in the low byte, so red 255 is 0x0000FF and (0, 120, 215) is 0xD77800.
    QCOMPARE(RGB(255, 0, 0), 0x0000FF);
    QCOMPARE(RGB(0, 120, 215), 0xD77800);
    const QPalette paleta;
    QCOMPARE(ColorDesdeBgr(RGB(0, 120, 215), paleta), QColor(0, 120, 215));
    QCOMPARE(ColorABgr(QColor(0, 82, 155)), RGB(0, 82, 155));
    QCOMPARE(TranslateColor(RGB(1, 2, 3), paleta), RGB(1, 2, 3));
    // What cannot be translated is -1, and draws as its low three bytes.
    QCOMPARE(TranslateColor(-1, paleta), -1);
    // A value with the high bit set is taken as a system reference; this one is not resolved and
    // gives -1.
    QCOMPARE(TranslateColor(ColorBgr(0x800000FE), paleta), -1);
    QCOMPARE(ColorDesdeBgr(-1, paleta), QColor(255, 255, 255));
}

void PruebaUnidades::coloresDeSistema_data()
{
    QTest::addColumn<ColorBgr>("referencia");
    QTest::addColumn<int>("grupo");
    QTest::addColumn<int>("papel");
    QTest::newRow("button face") << ColorBgr(0x8000000F) << int(QPalette::Active) << int(QPalette::Button);
    QTest::newRow("inactive border") << ColorBordeInactivo << int(QPalette::Active) << int(QPalette::Mid);
    QTest::newRow("grey text") << ColorTextoGris << int(QPalette::Disabled) << int(QPalette::Text);
    QTest::newRow("3D dark shadow") << ColorSombra3D << int(QPalette::Active) << int(QPalette::Shadow);
    QTest::newRow("3D light") << ColorLuz3D << int(QPalette::Active) << int(QPalette::Midlight);
}

void PruebaUnidades::coloresDeSistema()
{
    QFETCH(ColorBgr, referencia);
    QFETCH(int, grupo);
    QFETCH(int, papel);
    QPalette paleta;
    // Only the colour for this group and role is set, so getting 11, 22, 33 back shows the
    // reference reads that exact slot.
    paleta.setColor(QPalette::ColorGroup(grupo), QPalette::ColorRole(papel), QColor(11, 22, 33));
    QVERIFY(EsColorSistema(referencia));
    QCOMPARE(TranslateColor(referencia, paleta), RGB(11, 22, 33));
    QCOMPARE(ColorDesdeBgr(referencia, paleta), QColor(11, 22, 33));
}

QTEST_MAIN(PruebaUnidades)
#include "tst_unidades.moc"
