/*
 * Checks FuenteAjustada, which takes a font, a text, a box and whether words wrap. It must return
 * the same size when the text fits and a smaller one otherwise, and the text measured at the
 * returned size must fit inside the box.
 */
#include "ui/TextoAjustado.h"

#include <QtGui/QFontMetricsF>
#include <QtTest/QTest>

using namespace zeplar;

class PruebaTextoAjustado : public QObject {
    Q_OBJECT

private slots:
    // A text keeps its size when it fits and is made smaller when it does not,
    // never cut: the size found fits the box, down to boxes of a few pixels.
    void nuncaCortado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QSize>("caja");
        QTest::addColumn<bool>("saltos");
        QTest::addColumn<bool>("igual");
        QTest::newRow("fits as it is") << QStringLiteral("Ronda 1") << QSize(400, 80) << false << true;
        QTest::newRow("narrow label") << QStringLiteral("ADVERTENCIA") << QSize(60, 20) << false << false;
        QTest::newRow("label of a small display") << QStringLiteral("DEDUCCIÓN") << QSize(30, 10) << false << false;
        QTest::newRow("wrapped words") << QStringLiteral("Semifinal de la categoría") << QSize(70, 30) << true
                                       << false;
    }
    void nuncaCortado()
    {
        QFETCH(QString, texto);
        QFETCH(QSize, caja);
        QFETCH(bool, saltos);
        QFETCH(bool, igual);
        const QFont fuente = FuenteTexto(24, true);
        const QFont ajustada = FuenteAjustada(fuente, texto, caja, saltos);
        // igual says whether the point size must stay: "Ronda 1" in 400 x 80 keeps it, while
        // "ADVERTENCIA" in 60 x 20 must shrink.
        QCOMPARE(ajustada.pointSizeF() == fuente.pointSizeF(), igual);
        // The text is measured with the same wrap flag the fit was asked for, so a wrapped text
        // may run onto more lines but must still fit the box's height.
        const QRectF ocupado = QFontMetricsF(ajustada).boundingRect(
            QRectF(QPointF(0, 0), QSizeF(caja)), saltos ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine), texto);
        QVERIFY2(ocupado.width() <= caja.width() && ocupado.height() <= caja.height(),
                 qPrintable(QStringLiteral("%1 points: %2 x %3").arg(ajustada.pointSizeF()).arg(ocupado.width()).arg(ocupado.height())));
    }
};

QTEST_MAIN(PruebaTextoAjustado)
#include "tst_texto_ajustado.moc"
