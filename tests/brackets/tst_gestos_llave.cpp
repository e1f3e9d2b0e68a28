/*
 * Checks the mouse rules of a bracket board without drawing it. PresionarLugar turns a press into
 * a response and updates the board's choice. ElegirPuesto fills or clears the two podium places.
 * DecidirSoltar picks what dropping one place on another does. Every drop case runs on the same
 * fixed board from Tablero, so each row's result depends on which places of that board are filled
 * and on whether the competition started.
 */
#include "brackets/GestosLlave.h"
#include "brackets/SoltarLugar.h"

#include <QtTest/QTest>

using namespace zeplar;

namespace {

// A board where A and D advanced to column 2 and A on to column 3, and G beat
// H in the final.
LugaresDibujados Tablero(bool conGanador)
{
    // Each call fills one place, keyed by column and index, with the name and a caption made of
    // the name plus " (ESC)". For example, poner(2, 1, "D") fills column 2, index 1 with "D" and
    // "D (ESC)".
    LugaresDibujados lugares;
    const auto poner = [&lugares](qint16 columna, qint16 indice, const char* nombre) {
        lugares.Poner({columna, indice}, {QLatin1String(nombre), QLatin1String(nombre) + QStringLiteral(" (ESC)")});
    };
    // Column 1 holds six competitors at indices 0 to 5, so index 10, used by the drop rows, is an
    // empty first-column place.
    const char* primera[] = {"A", "B", "C", "D", "E", "F"};
    for (qint16 i = 0; i < 6; ++i)
        poner(1, i, primera[i]);
    poner(2, 0, "A");
    poner(2, 1, "D");
    // Both A and D are also put in column 3, and G and H fill columns 4 and 5. The drop rows for
    // columns 2 to 5 depend on these later columns being filled.
    poner(3, 0, "A");
    poner(3, 1, "D");
    poner(4, 0, "G");
    poner(4, 1, "H");
    poner(5, 0, "G");
    poner(5, 1, "H");
    // Only column 6 depends on the flag. Without a winner, the finalists in column 5 can be
    // swapped after the start.
    if (conGanador)
        poner(6, 0, "G");
    return lugares;
}

} // namespace

// Registering the three enums lets them be stored in QTest data columns and read back with QFETCH.
Q_DECLARE_METATYPE(AccionSoltar)
Q_DECLARE_METATYPE(BotonLugar)
Q_DECLARE_METATYPE(RespuestaPresion)

// The mouse on a bracket board's places: presses, drops and the podium entries.
class PruebaGestosLlave : public QObject {
    Q_OBJECT

private slots:
    // Every press chooses; the left button drags filled places only, the
    // right one opens the menu except on an empty place of a combat board.
    void presionar_data()
    {
        QTest::addColumn<int>("columna");
        QTest::addColumn<QString>("leyenda");
        QTest::addColumn<BotonLugar>("boton");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<RespuestaPresion>("respuesta");
        QTest::addColumn<int>("instancia");
        QTest::addColumn<int>("lugar");
        QTest::addColumn<QString>("nombre");

        using R = RespuestaPresion;
        const QString a = QStringLiteral("A (ESC)");
        const QString c = QStringLiteral("C");
        const QString f = QStringLiteral("Forma");
        // The board's choice before each press: column 2, index 9, caption "OLD".
        QTest::newRow("left on a filled place") << 3 << a << BotonLugar::Izquierdo << c << R::Arrastrar << 3 << 4 << a;
        QTest::newRow("left on an empty place") << 3 << QString() << BotonLugar::Izquierdo << c << R::Nada << 2 << 9
                                                << QStringLiteral("OLD");
        QTest::newRow("right on a filled place") << 3 << a << BotonLugar::Derecho << c << R::Menu << 3 << 4 << a;
        // A caption of one space counts as an empty place here, like the null caption in the other
        // empty-place rows. The column and caption are still stored, but the old index 9 stays.
        QTest::newRow("right on an empty place, combat")
            << 3 << QStringLiteral(" ") << BotonLugar::Derecho << c << R::Pitido << 3 << 9 << QStringLiteral(" ");
        QTest::newRow("right on an empty place, forms")
            << 3 << QString() << BotonLugar::Derecho << f << R::Menu << 3 << 4 << QString();
        // Both winner rows press index 0, as presionar sets it. The left press keeps the old index
        // 9, while the right press stores 0.
        QTest::newRow("left on the winner") << 6 << a << BotonLugar::Izquierdo << c << R::Arrastrar << 6 << 9 << a;
        QTest::newRow("right on the winner") << 6 << a << BotonLugar::Derecho << c << R::Menu << 6 << 0 << a;
        QTest::newRow("middle button") << 3 << a << BotonLugar::Otro << c << R::Nada << 2 << 9 << QStringLiteral("OLD");
    }
    void presionar()
    {
        QFETCH(int, columna);
        QFETCH(QString, leyenda);
        QFETCH(BotonLugar, boton);
        QFETCH(QString, modo);
        QFETCH(RespuestaPresion, respuesta);
        QFETCH(int, instancia);
        QFETCH(int, lugar);
        QFETCH(QString, nombre);
        // The choice starts as column 2, index 9, "OLD" in every row, so expecting those values
        // afterwards means nothing was chosen.
        EleccionLlave eleccion{2, 9, QStringLiteral("OLD")};
        // Presses on the winner's column use index 0; every other column uses index 4.
        const qint16 indice = columna == kColumnaGanador ? 0 : 4;
        QCOMPARE(PresionarLugar(eleccion, {qint16(columna), indice}, leyenda, boton, modo), respuesta);
        QCOMPARE(int(eleccion.instancia), instancia);
        QCOMPARE(int(eleccion.lugar), lugar);
        QCOMPARE(eleccion.nombre, nombre);
    }

    // "1º Puesto" twice fills then clears; naming first the one shown second
    // moves him; another name leaves the other place alone.
    void puestos()
    {
        PodioLlave podio;
        ElegirPuesto(podio, QStringLiteral("A"), true);
        QCOMPARE(podio, (PodioLlave{"A", ""}));
        ElegirPuesto(podio, QStringLiteral("A"), true);
        QCOMPARE(podio, (PodioLlave{"", ""}));
        podio = {QString(), QStringLiteral("B")};
        ElegirPuesto(podio, QStringLiteral("B"), true);
        QCOMPARE(podio, (PodioLlave{"B", ""}));
        // A false flag names the second place: C fills it, and B stays first.
        ElegirPuesto(podio, QStringLiteral("C"), false);
        QCOMPARE(podio, (PodioLlave{"B", "C"}));
    }

    // What a drop of one place onto another does, by target and source column,
    // captions and whether the competition started.
    void decidir_data()
    {
        QTest::addColumn<int>("elegidoColumna");
        QTest::addColumn<int>("elegidoIndice");
        QTest::addColumn<int>("destinoColumna");
        QTest::addColumn<int>("destinoIndice");
        QTest::addColumn<bool>("iniciada");
        QTest::addColumn<bool>("conGanador");
        QTest::addColumn<AccionSoltar>("accion");
        QTest::addColumn<bool>("sen1");

        using A = AccionSoltar;
        // The lambda takes the action before the flags, so most rows can leave sen1 false and the
        // winner present by default. It then streams the values in the column order declared
        // above.
        const auto fila = [](const char* nombre, int ec, int ei, int dc, int di, bool iniciada, A accion,
                             bool sen1 = false, bool conGanador = true) {
            QTest::newRow(nombre) << ec << ei << dc << di << iniciada << conGanador << accion << sen1;
        };
        fila("column 1, another competitor, before the start", 1, 0, 1, 1, false, A::Intercambiar);
        fila("column 1, another competitor, after the start", 1, 0, 1, 1, true, A::Ninguna);
        fila("column 1, its own place", 1, 0, 1, 0, false, A::Ninguna);
        // Index 10 is past the six first-column competitors, so the target is an empty place.
        fila("column 1, an empty place", 1, 0, 1, 10, false, A::Ninguna);
        fila("back onto his own place, after the start", 2, 0, 1, 0, true, A::Retroceder, true);
        fila("back onto his own place, before the start", 2, 0, 1, 0, false, A::Retroceder);
        fila("back onto another competitor, before the start", 2, 0, 1, 2, false, A::Intercambiar);
        fila("back onto another competitor, after the start", 2, 0, 1, 2, true, A::Pitido);
        fila("back onto an empty place", 2, 0, 1, 10, false, A::Pitido);
        // E, at index 4 of column 1, is dropped on index 2 of column 2, which Tablero leaves
        // empty.
        fila("column 1 onto an empty place of column 2", 1, 4, 2, 2, false, A::Avanzar);
        fila("column 1 onto another competitor of column 2, before the start", 1, 4, 2, 1, false, A::Intercambiar);
        fila("column 1 onto another competitor of column 2, after the start", 1, 4, 2, 1, true, A::Avanzar);
        fila("column 1 onto the place of his own index in column 2", 1, 0, 2, 0, false, A::Avanzar);
        fila("column 2, someone advanced to column 3 after the start", 2, 0, 2, 1, true, A::Ninguna);
        fila("column 2 before the start", 2, 0, 2, 1, false, A::Intercambiar);
        fila("column 2 onto column 3", 2, 1, 3, 3, true, A::Avanzar);
        fila("column 3 back onto column 2", 3, 1, 2, 1, true, A::Retroceder, true);
        fila("column 3, someone in column 4 after the start", 3, 0, 3, 1, true, A::Ninguna);
        fila("column 3 before the start", 3, 0, 3, 1, false, A::Intercambiar);
        fila("column 3 onto column 4", 3, 1, 4, 2, true, A::Avanzar);
        fila("column 4 after the start", 4, 0, 4, 1, true, A::Ninguna);
        fila("column 4 before the start", 4, 0, 4, 1, false, A::Intercambiar);
        fila("column 4 onto column 5", 4, 0, 5, 1, true, A::Avanzar);
        fila("column 5 back onto column 4", 5, 0, 4, 0, true, A::Retroceder, true);
        fila("column 5 with a winner after the start", 5, 0, 5, 1, true, A::Ninguna);
        // This is the only row built without the winner. The same drop that does nothing when
        // column 6 is filled becomes a swap.
        fila("column 5 without a winner after the start", 5, 0, 5, 1, true, A::Intercambiar, false, false);
        fila("column 5 onto the winner's place", 5, 1, 6, 0, true, A::Avanzar);
        fila("the winner back onto his own place", 6, 0, 5, 0, true, A::Retroceder);
        fila("the winner onto the other finalist", 6, 0, 5, 1, true, A::Pitido);
        fila("column 3 onto column 1", 3, 0, 1, 0, true, A::Ninguna);
        fila("column 1 onto column 3", 1, 0, 3, 0, false, A::Ninguna);
        fila("the winner's place onto itself", 6, 0, 6, 0, true, A::Ninguna);
    }
    void decidir()
    {
        QFETCH(int, elegidoColumna);
        QFETCH(int, elegidoIndice);
        QFETCH(int, destinoColumna);
        QFETCH(int, destinoIndice);
        QFETCH(bool, iniciada);
        QFETCH(bool, conGanador);
        QFETCH(AccionSoltar, accion);
        QFETCH(bool, sen1);
        // A fresh board is built for each row, so no row sees another row's changes. Only the
        // decision's action and its sen1 flag are checked.
        const DecisionSoltar decision =
            DecidirSoltar(Tablero(conGanador), {qint16(elegidoColumna), qint16(elegidoIndice)},
                          {qint16(destinoColumna), qint16(destinoIndice)}, iniciada);
        QCOMPARE(decision.accion, accion);
        QCOMPARE(decision.sen1, sen1);
    }
};

QTEST_GUILESS_MAIN(PruebaGestosLlave)
#include "tst_gestos_llave.moc"
