/*
 * Checks the help list's pieces against fixed cases: the height and last-column width it asks for,
 * the entry box a field gets, how a grid cell becomes an accepted value, the list's filter on each
 * column, and the help dialog fed by a query with a parameter on an Access test database. The
 * dialog test reads each outcome from the request it was given: the marks it sets, the controls it
 * fills and the cancel mark.
 */
#include "apoyo/BaseDePrueba.h"
#include "ui/AyudaLista.h"
#include "ui/CuadroTexto.h"
#include "ui/DialogoAyuda.h"
#include "ui/Grilla.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtTest/QTest>

using namespace zeplar;

class PruebaAyuda : public QObject {
    Q_OBJECT

private slots:
    void medidas()
    {
        QCOMPARE(AltoAyudaPedido(1425, 26, 240), 7380); // 8235 asked, cut
        QCOMPARE(AltoAyudaPedido(1425, 11, 240), 4635);
        // Columns of 3000 in all fit in 5000, so a width comes back, smaller when the flag is set;
        // columns taking all 5000, or no columns at all, give none.
        QCOMPARE(AnchoUltimaColumna({1000, 2000}, 5000, false).value_or(-1), 2000 + 2000 - 100);
        QCOMPARE(AnchoUltimaColumna({1000, 2000}, 5000, true).value_or(-1), 2000 + 2000 - 450);
        QVERIFY(!AnchoUltimaColumna({3000, 2000}, 5000, false));
        QVERIFY(!AnchoUltimaColumna({}, 5000, false));
        // A field of size 4 is expected numeric, 215 per character wide and 8 long; the text field
        // of size 30 is 90 per character wide and 30 long.
        const EntradaAyuda numero = EntradaParaCampo({QStringLiteral("codigo"), 3, 4});
        QVERIFY(numero.numerica);
        QCOMPARE(numero.ancho, 4 * 215);
        QCOMPARE(numero.largo, 8);
        const EntradaAyuda texto = EntradaParaCampo({QStringLiteral("nombre"), 202, 30});
        QVERIFY(!texto.numerica);
        QCOMPARE(texto.ancho, 30 * 90);
        QCOMPARE(texto.largo, 30);
    }

    void valoresAceptados_data()
    {
        QTest::addColumn<QString>("celda");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<double>("numero");
        QTest::newRow("whole number") << "15" << "15" << 15.0;
        QTest::newRow("point becomes comma, decimals kept") << "12.75" << "12,75" << 12.75;
        QTest::newRow("comma") << "12,5" << "12,5" << 12.5;
        // Only the leading number counts for the numeric value; text with no leading number gives
        // 0 and keeps its text unchanged.
        QTest::newRow("text beginning with a number") << "3 kg" << "3 kg" << 3.0;
        QTest::newRow("text") << "O'Neill" << "O'Neill" << 0.0;
    }
    void valoresAceptados()
    {
        QFETCH(QString, celda);
        const ValorAceptado valor = AceptarValor(celda);
        QTEST(valor.texto, "texto");
        QTEST(valor.numero, "numero");
    }

    void filtro()
    {
        ListaAyuda lista;
        lista.Cargar({{{QStringLiteral("codigo"), 3, 4}, {QStringLiteral("nombre"), 202, 20}},
                      {{12, QStringLiteral("Doce")}, {0, QStringLiteral("Cero 12")}, {120, QStringLiteral("Ciento")}}});
        QCOMPARE(lista.Columna(), 0);
        // On the numeric column, 12 matches the value 12 alone, not 120.
        lista.Filtrar(QStringLiteral("12"));
        QCOMPARE(lista.Filas().size(), 1);
        lista.Filtrar(QStringLiteral("abc")); // letters on a number column: the number 0
        QCOMPARE(lista.Filas().value(0).value(1).toString(), QStringLiteral("Cero 12"));
        lista.setColumna(1);
        lista.Filtrar(QStringLiteral("12"));
        QCOMPARE(lista.Filas().size(), 1);
        // The text filter matches 'c' in Doce and the capital C of Cero and Ciento, so letter case
        // is ignored.
        lista.Filtrar(QStringLiteral("c"));
        QCOMPARE(lista.Filas().size(), 3);
        lista.Filtrar(QString());
        QCOMPARE(lista.Filas().size(), 3);
    }

    void dialogo()
    {
        pruebas::BaseDePrueba prueba(QStringLiteral("Access"));
        prueba.base().Ejecutar(QStringLiteral("CREATE TABLE articulos (codigo int, nombre varchar(20), precio float)"));
        prueba.base().Ejecutar(QStringLiteral("INSERT INTO articulos VALUES (7, 'Guantes', 12.75)"));
        QLabel etiqueta;
        QLineEdit cuadro;
        QSpinBox numero;
        PeticionAyuda peticion;
        peticion.arrTitulos = {QStringLiteral("Código"), QStringLiteral("Nombre"), QStringLiteral("Precio")};
        peticion.arrControles = {&numero, &etiqueta, &cuadro};
        peticion.Sql = QStringLiteral("SELECT codigo, nombre, precio FROM articulos WHERE codigo > ?");
        // The query's one parameter takes 0, so the single article is listed.
        peticion.valores = {0};
        peticion.Conn = &prueba.base();

        DialogoAyuda ayuda(peticion);
        QVERIFY(ayuda.Abierta());
        QCOMPARE(ayuda.windowTitle(), QStringLiteral("Ayuda"));
        QCOMPARE(peticion.SenialAlto, qint16(0));
        QCOMPARE(peticion.SenialAncho, qint16(0));
        QCOMPARE(peticion.bCentrado, qint16(-1));
        QCOMPARE(ayuda.findChild<Grilla*>()->TextMatrix(0, 2), QStringLiteral("Precio"));
        QCOMPARE(ayuda.findChild<Grilla*>()->Col(), 1); // the search starts on column 1
        // Accepting writes each column into the control in the same place: 7 to the spin box, the
        // name to the label, and the price, with a comma, to the line edit.
        ayuda.Aceptar(false);
        QCOMPARE(peticion.Cancelar, qint16(0));
        QCOMPARE(numero.value(), 7);
        QCOMPARE(etiqueta.text(), QStringLiteral("Guantes"));
        QCOMPARE(cuadro.text(), QStringLiteral("12,75"));
        QCOMPARE(peticion.sCaption, QStringLiteral("0"));

        // Nothing to accept: the button cancels, the grid's own acceptance does not.
        peticion.valores = {99};
        // 99 leaves the query without rows, and SenialAlto turns to -1 for this request.
        peticion.nformHeight = 3000;
        DialogoAyuda vacia(peticion);
        QCOMPARE(peticion.SenialAlto, qint16(-1));
        vacia.Aceptar(true);
        QCOMPARE(peticion.Cancelar, qint16(0));
        DialogoAyuda otra(peticion);
        otra.findChild<QPushButton*>(QStringLiteral("CmdAceptar"))->click();
        QCOMPARE(peticion.Cancelar, qint16(-1));

        peticion.Conn = nullptr;
        QVERIFY(!DialogoAyuda(peticion).Abierta());
    }
};

QTEST_MAIN(PruebaAyuda)
#include "tst_ayuda.moc"
