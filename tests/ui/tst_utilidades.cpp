/*
 * Checks form helpers: function key names and codes, positions in twips, conversion of
 * bar-separated file filters to Qt's format, finding and closing windows by object name, and
 * Return moving focus to the next control.
 */
#include "ui/UtilidadesFormulario.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtTest/QTest>

using namespace zeplar;

class PruebaUtilidades : public QObject {
    Q_OBJECT

private slots:
    void teclasDeFuncion()
    {
        QCOMPARE(TraerNombreTeclaFuncion(112), QStringLiteral("F1"));
        QCOMPARE(TraerNombreTeclaFuncion(121), QStringLiteral("F10"));
        // Codes 112 to 123 are F1 to F12; 124 gives an empty name, as F13 gives code 0, and names
        // match without case.
        QCOMPARE(TraerNombreTeclaFuncion(124), QString());
        QCOMPARE(TraerCodigoTeclaFuncion(QStringLiteral("f12")), qint16(123));
        QCOMPARE(TraerCodigoTeclaFuncion(QStringLiteral("F13")), qint16(0));
        QString nombre = QStringLiteral("antes");
        bool encontrada = true;
        // A code that is not a function key clears the flag and leaves the name as it was.
        ConvertirTeclaFuncion(65, nombre, encontrada);
        QVERIFY(!encontrada);
        QCOMPARE(nombre, QStringLiteral("antes"));
        ConvertirTeclaFuncion(116, nombre, encontrada);
        QVERIFY(encontrada);
        QCOMPARE(nombre, QStringLiteral("F5"));
    }

    void posiciones()
    {
        // (1000 - 401) / 2 = 299.5 gives 299, while (1000 - 400.5) / 2 = 299.75 gives 300.
        QCOMPARE(CalcularIzquierdaCentrada(1000, 401), 299);
        QCOMPARE(CalcularIzquierdaCentrada(1000, 400.5), 300);
        // 9000 - 1200 - 60 = 7740; further down, 300 + 315 + 45 = 660.
        QCOMPARE(CalcularIzquierdaDerecha(9000, 1200, 60), 7740);
        QCOMPARE(CalcularArribaInferior(6000, 500.5, 120), 5380); // 5379.5 to the even
        QCOMPARE(CalcularDebajoDe(300, 315, 45), 660);
    }

    void filtroDeArchivos()
    {
        // Semicolons between patterns become spaces, and the bracketed patterns come from the part
        // after the bar.
        QCOMPARE(FiltroDialogo(QStringLiteral("Imagenes (*.jpg; *.jpeg; *.bmp; *.gif) |*.jpg; *.jpeg; *.bmp; *.gif")),
                 QStringLiteral("Imagenes (*.jpg *.jpeg *.bmp *.gif)"));
        // Each description and pattern pair becomes one Qt filter, joined by ;;, with a space
        // before the bracket and the pattern added when the description lacks it.
        QCOMPARE(FiltroDialogo(QStringLiteral("Sonido(*.*) |*.*|Texto|*.txt")),
                 QStringLiteral("Sonido (*.*);;Texto (*.txt)"));
        QCOMPARE(FiltroDialogo(QStringLiteral("Archivo Productos (*.csv) |*.csv")),
                 QStringLiteral("Archivo Productos (*.csv)"));
        QCOMPARE(FiltroDialogo(QStringLiteral("Archivo Productos |*.xls *.xlsx|")),
                 QStringLiteral("Archivo Productos (*.xls *.xlsx)"));
    }

    void ventanasPorNombre()
    {
        auto* primera = new QWidget;
        auto* segunda = new QWidget;
        for (QWidget* ventana : {primera, segunda}) {
            ventana->setObjectName(QStringLiteral("frmPantalla"));
            ventana->setAttribute(Qt::WA_DeleteOnClose);
            ventana->show();
        }
        QVERIFY(VerificarFormularioAbierto(QStringLiteral("FRMPANTALLA")));
        QVERIFY(!VerificarFormularioAbierto(QStringLiteral("frmotra")));
        QVERIFY(VerificarFormularioCargado(primera));
        QPointer<QWidget> p1(primera);
        QPointer<QWidget> p2(segunda);
        DescargarFormularioPorNombre(QStringLiteral("frmpantalla"));
        // WA_DeleteOnClose deletes through deleteLater, so deferred deletes must run before the
        // QPointers turn null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(p1.isNull() && p2.isNull());
        QVERIFY(!VerificarFormularioAbierto(QStringLiteral("frmPantalla")));
    }

    void introPasaAlSiguiente()
    {
        QWidget ventana;
        auto* primero = new QLineEdit(&ventana);
        auto* segundo = new QLineEdit(&ventana);
        MoverFocoConIntro(primero);
        ventana.show();
        // The window is made active so that setFocus takes effect and hasFocus can report it.
        QApplication::setActiveWindow(&ventana);
        primero->setFocus();
        QVERIFY(primero->hasFocus());
        QTest::keyClick(primero, Qt::Key_Return);
        // Posted events are delivered in case the focus move is queued rather than done at once.
        QCoreApplication::sendPostedEvents();
        QVERIFY(segundo->hasFocus());
    }
};

QTEST_MAIN(PruebaUtilidades)
#include "tst_utilidades.moc"
