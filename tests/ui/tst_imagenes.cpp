/*
 * Qt Test checks for the image scaling helpers: TamanoEscalado picks a target size or no value,
 * RectanguloDibujo places a picture inside a canvas with or without keeping its shape, and the
 * loaders read a file and draw it scaled over a back colour. The loading slot writes a real PNG
 * and a text file into a temporary folder and checks that any unusable path gives a null pixmap.
 */
#include "ui/ImagenesEscaladas.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>

using namespace zeplar;

class PruebaImagenes : public QObject {
    Q_OBJECT

private slots:
    void tamano_data()
    {
        QTest::addColumn<QSize>("imagen");
        QTest::addColumn<int>("ancho");
        QTest::addColumn<int>("alto");
        QTest::addColumn<QSize>("resultado"); // invalid: no picture
        // A 0 by 0 request gives a tenth of each side: 1000 by 750 becomes 100 by 75.
        QTest::newRow("0 x 0: a tenth") << QSize(1000, 750) << 0 << 0 << QSize(100, 75);
        // A tenth of 125 by 135 is 12.5 by 13.5, and halves round to even: 12 by 14.
        QTest::newRow("a tenth, halves to even") << QSize(125, 135) << 0 << 0 << QSize(12, 14);
        QTest::newRow("-1 in width: its own size") << QSize(640, 480) << -1 << 200 << QSize(640, 480);
        QTest::newRow("-1 in height: its own size") << QSize(640, 480) << 200 << -1 << QSize(640, 480);
        // Each side is capped at the request and never enlarged: width 80 stays below 100, height
        // 60 is cut to 50.
        QTest::newRow("each side cut on its own") << QSize(80, 60) << 100 << 50 << QSize(80, 50);
        QTest::newRow("as asked") << QSize(400, 300) << 100 << 75 << QSize(100, 75);
        // A tenth of 4 is 0.4, which rounds to 0, and a size with a 0 side gives no value.
        QTest::newRow("a tenth of a tiny picture is empty") << QSize(4, 4) << 0 << 0 << QSize();
        QTest::newRow("one side 0") << QSize(400, 300) << 100 << 0 << QSize();
        QTest::newRow("other negative sizes") << QSize(400, 300) << -5 << 10 << QSize();
        QTest::newRow("no picture") << QSize(0, 0) << 100 << 100 << QSize();
    }
    void tamano()
    {
        QFETCH(QSize, imagen);
        QFETCH(int, ancho);
        QFETCH(int, alto);
        QFETCH(QSize, resultado);
        // A missing value is mapped to an invalid QSize so that the data column can state that no
        // picture results.
        QCOMPARE(TamanoEscalado(imagen, ancho, alto).value_or(QSize()), resultado);
    }

    void dibujo_data()
    {
        QTest::addColumn<QSize>("imagen");
        QTest::addColumn<QSize>("lienzo");
        QTest::addColumn<bool>("mantener");
        QTest::addColumn<QRect>("rectangulo");
        // Scale is 100 / 400 = 0.25, giving 100 by 50, centred with top (100 - 50) / 2 = 25.
        QTest::newRow("wide into square") << QSize(400, 200) << QSize(100, 100) << true << QRect(0, 25, 100, 50);
        QTest::newRow("tall into square") << QSize(200, 400) << QSize(100, 100) << true << QRect(25, 0, 50, 100);
        QTest::newRow("stretched") << QSize(400, 200) << QSize(100, 100) << false << QRect(0, 0, 100, 100);
    }
    void dibujo()
    {
        QFETCH(QSize, imagen);
        QFETCH(QSize, lienzo);
        QFETCH(bool, mantener);
        QFETCH(QRect, rectangulo);
        QCOMPARE(RectanguloDibujo(imagen, lienzo, mantener), rectangulo);
    }

    void cargar()
    {
        QTemporaryDir carpeta;
        const QString foto = carpeta.filePath(QStringLiteral("foto.png"));
        QImage imagen(400, 200, QImage::Format_RGB32);
        imagen.fill(Qt::red);
        QVERIFY(imagen.save(foto));
        const ColorBgr azul = RGB(0, 0, 255);

        // Keeping the shape in a 100 by 100 canvas gives the full canvas size, with bands in the
        // back colour above and below the 100 by 50 picture.
        const QPixmap encajada = CargarImagenEscalada(foto, 100, 100, azul, true, false);
        QCOMPARE(encajada.size(), QSize(100, 100));
        QCOMPARE(encajada.toImage().pixelColor(50, 5), QColor(Qt::blue)); // band in the back colour
        QCOMPARE(encajada.toImage().pixelColor(50, 50), QColor(Qt::red));
        // Without keeping the shape the picture is stretched, so the row that held the blue band
        // is red.
        QCOMPARE(CargarImagenEscalada(foto, 100, 100, azul, false, false).toImage().pixelColor(50, 5), QColor(Qt::red));
        // Given only the width 100, the 2:1 picture keeps its shape and comes out 100 by 50.
        QCOMPARE(CargarImagenProporcional(foto, 100, azul).size(), QSize(100, 50));

        const QString texto = carpeta.filePath(QStringLiteral("nota.txt"));
        QFile archivo(texto);
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.write("no picture");
        archivo.close();
        // A text file, a missing file, a bare name, a folder path and an empty path must each give
        // a null pixmap from both loaders.
        for (const QString& ruta : {texto, carpeta.filePath(QStringLiteral("falta.png")), QStringLiteral("foto.png"),
                                    carpeta.path() + QStringLiteral("/"), QString()}) {
            QVERIFY2(CargarImagenEscalada(ruta, 0, 0, azul, false, false).isNull(), qPrintable(ruta));
            QVERIFY(CargarImagenProporcional(ruta, 100, azul).isNull());
        }
    }
};

QTEST_MAIN(PruebaImagenes)
#include "tst_imagenes.moc"
