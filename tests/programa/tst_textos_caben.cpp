/*
 * For each shipped language, starts a station, logs in, chooses the language, then builds and
 * translates every catalogued window and measures its controls against their design widths. Every
 * cut text, prefixed with its window's class, is gathered into one list, and the test fails if
 * that list is not empty. Labels that wrap are judged by height; other labels and push buttons by
 * the text's measured width; check boxes and options by their size hint.
 */
#include "../app/apoyo_Estacion.h"
#include "VentanasPrograma.h"
#include "app/CatalogoVentanas.h"
#include "app/EntornoVentanas.h"
#include "ui/Traduccion.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <memory>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// The width a text needs on a control, mnemonic marks aside.
int AnchoTexto(const QWidget* control, QString texto)
{
    // Mnemonic ampersands are not drawn, so "&Save" is measured as "Save".
    texto.remove(QLatin1Char('&'));
    int ancho = 0;
    // A text of several lines needs the width of its longest line.
    for (const QString& linea : texto.split(QLatin1Char('\n')))
        ancho = qMax(ancho, control->fontMetrics().horizontalAdvance(linea));
    return ancho;
}

// The controls of the window whose text is cut: "name: text (needed > width)".
QStringList TextosCortados(QWidget* ventana)
{
    QStringList cortados;
    const auto anotar = [&](const QWidget* control, const QString& texto, int necesario) {
        if (necesario > control->width())
            cortados << QStringLiteral("%1: \"%2\" (%3 > %4)")
                            .arg(control->objectName(), texto)
                            .arg(necesario)
                            .arg(control->width());
    };
    for (QWidget* control : ventana->findChildren<QWidget*>()) {
        // Unnamed controls, Qt's own inner children (named "qt_…") and controls hidden within the
        // window are not checked.
        if (control->objectName().isEmpty() || control->objectName().startsWith(QLatin1String("qt_"))
            || !control->isVisibleTo(ventana))
            continue;
        if (auto* etiqueta = qobject_cast<QLabel*>(control)) {
            // A label showing a picture has no text to cut.
            if (etiqueta->text().isEmpty() || !etiqueta->pixmap().isNull())
                continue;
            // A wrapped label never runs wider than itself, so it is cut only when its text needs
            // more height; INT_MAX then always reports it and 0 never does.
            if (etiqueta->wordWrap())
                anotar(etiqueta, etiqueta->text(),
                       etiqueta->heightForWidth(etiqueta->width()) > etiqueta->height() ? INT_MAX : 0);
            else
                anotar(etiqueta, etiqueta->text(), AnchoTexto(etiqueta, etiqueta->text()));
        } else if (qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control)) {
            auto* casilla = static_cast<QAbstractButton*>(control);
            if (!casilla->text().isEmpty())
                anotar(casilla, casilla->text(), casilla->sizeHint().width());
        } else if (auto* boton = qobject_cast<QPushButton*>(control)) {
            if (!boton->text().isEmpty())
                anotar(boton, boton->text(), AnchoTexto(boton, boton->text()) + 8);
        }
    }
    return cortados;
}

} // namespace

// Every label, check box, option and push button of every window shows its
// whole text at the window's design size, in each shipped language.
class PruebaTextosCaben : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegistrarVentanasPrograma(); }

    void textosCompletos_data()
    {
        QTest::addColumn<QString>("idioma");
        for (const char* idioma : {"Español", "English", "Português"})
            QTest::newRow(idioma) << QString::fromUtf8(idioma);
    }
    void textosCompletos()
    {
        QFETCH(QString, idioma);
        Estacion estacion(QStringLiteral("Access"), QFINDTESTDATA("../../data/Languages"));
        // The station must be activated and logged in before a language can be chosen.
        QCOMPARE(estacion.inicio.Activar(estacion.campos), InicioSesion::Activacion::Lista);
        QCOMPARE(estacion.inicio.Ingresar(estacion.campos), InicioSesion::Ingreso::Aceptado);
        estacion.inicio.ElegirIdioma(idioma);
        const EntornoVentanas entorno = EntornoDe(estacion.programa);
        QStringList cortados;
        for (const QString& clase : ClasesCatalogadas()) {
            const std::unique_ptr<QWidget> ventana(CrearVentanaCatalogada(clase, entorno));
            // A class the catalogue cannot build is skipped; each built window is deleted at the
            // end of its turn.
            if (!ventana)
                continue;
            // Texts are measured in the chosen language, not as designed.
            TraducirFormulario(ventana.get(), estacion.programa.textos());
            for (const QString& cortado : TextosCortados(ventana.get()))
                cortados << clase + QStringLiteral(".") + cortado;
        }
        QVERIFY2(cortados.isEmpty(), qPrintable(QLatin1Char('\n') + cortados.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(PruebaTextosCaben)
#include "tst_textos_caben.moc"
