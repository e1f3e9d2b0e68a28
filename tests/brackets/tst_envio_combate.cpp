/*
 * Tests how a click on the bracket board becomes an action and a bout, and how that bout is handed
 * to the scoreboard. The clics cases write captions straight into a ModeloLlave, build an
 * EnvioCombate from a mode and a system number, and check each field of the ResultadoEnvio from
 * PulsarLugar or PrepararTercerPuesto. The entrega case creates the category, school, temp and
 * user-parameter tables on each engine. It then calls EntregarCombate with full scope and with
 * bout-only scope, and checks the scoreboard, the stored user parameters and the returned notice.
 */
#include "apoyo_Llaves.h"
#include "apoyo_MarcadorDePrueba.h"
#include "brackets/EnvioCombate.h"
#include "brackets/ProximosCombates.h"
#include "common/ParametrosUsuario.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasEstacionUsuarios.h"
#include "schema/TablasReserva.h"

#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Places written "column:index:caption" (column 1 to 5, 6 ColFin, 7 Tercero).
void Llenar(ModeloLlave& modelo, const QStringList& lugares)
{
    // Columns 1 to 5 map to Col[column - 1], so "3:2:R4" writes Col[2][2]. Column 6 fills ColFin
    // and column 7 fills Tercero, and both ignore the middle index.
    for (const QString& lugar : lugares) {
        const QStringList partes = lugar.split(QLatin1Char(':'));
        const int columna = partes[0].toInt();
        if (columna == 6)
            modelo.ColFin.texto = partes[2];
        else if (columna == 7)
            modelo.Tercero = partes[2];
        else
            modelo.Col[columna - 1][partes[1].toInt()].texto = partes[2];
    }
}

// Column 4 holds the two semifinals as pairs 0-1 (A-B) and 2-3 (C-D); their winners sit in column
// 5 places 0 and 1.
const QStringList kSemifinales{"4:0:A", "4:1:B", "4:2:C", "4:3:D"};

} // namespace

// What a click on the board sends to the scoreboard.
class PruebaEnvioCombate : public QObject {
    Q_OBJECT

private slots:
    // "column:index" clicked, or "tercero" for the third place; the final is
    // -1 when it stays as it was; the next bout "red|blue".
    void clics_data()
    {
        QTest::addColumn<QStringList>("lugares");
        QTest::addColumn<QString>("modo");
        QTest::addColumn<int>("sistema");
        QTest::addColumn<QString>("clic");
        QTest::addColumn<int>("accion");
        QTest::addColumn<QString>("rojoAzul");
        QTest::addColumn<int>("instancia");
        QTest::addColumn<int>("final");
        QTest::addColumn<bool>("confirmar");
        QTest::addColumn<QString>("siguiente");
        QTest::addColumn<int>("titulo");
        // The AccionEnvio values are kept as ints so the rows fit an int column and compare with
        // int(r.accion).
        const int elegir = int(AccionEnvio::Elegir), pitar = int(AccionEnvio::Pitar),
                  avisar = int(AccionEnvio::Avisar), enviar = int(AccionEnvio::Enviar);

        // Clicking column 3 place 2 pairs column 2 places 4 and 5, so the bout is R4|B5 with
        // instance 2 and title 3. Column 2 places 0 and 1 are announced as the next bout X|Y.
        QTest::newRow("Col3(2)") << QStringList{"2:4:R4", "2:5:B5", "2:0:X", "2:1:Y"} << "C" << 1 << "3:2" << enviar
                                 << "R4|B5" << 2 << 0 << false << "X|Y" << 3;
        // Once the clicked place already has a caption, the click only chooses it and sends an
        // empty bout.
        QTest::newRow("filled place") << QStringList{"2:4:R4", "2:5:B5", "3:2:R4"} << "C" << 1 << "3:2" << elegir
                                      << "|" << 0 << -1 << false << "|" << 0;
        // With only one of the two feeding places filled there is no pair, so the board beeps.
        QTest::newRow("pair incomplete") << QStringList{"2:4:R4"} << "C" << 1 << "3:2" << pitar << "|" << 0 << -1
                                         << false << "|" << 0;
        // An empty first-column place beeps on a combat board, but the next row shows the same
        // click on a forms board only chooses it.
        QTest::newRow("empty Col1, combat") << QStringList{} << "C" << 1 << "1:3" << pitar << "|" << 0 << -1 << false
                                            << "|" << 0;
        QTest::newRow("empty Col1, forms") << QStringList{} << "Forma" << 1 << "1:3" << elegir << "|" << 0 << -1
                                           << false << "|" << 0;
        // A caption of blanks alone still lets the bout be sent, but it is flagged for
        // confirmation and announces no next bout.
        QTest::newRow("blank-only target") << QStringList{"2:4:R4", "2:5:B5", "3:2:  "} << "C" << 1 << "3:2" << enviar
                                           << "R4|B5" << 2 << 0 << true << "|" << 3;
        // In the final, system 0 leaves final unset (-1) while system 3 sets it to 1; both send
        // instance 5 under title 6.
        QTest::newRow("final, system 0") << QStringList{"5:0:A", "5:1:D"} << "C" << 0 << "6:0" << enviar << "A|D" << 5
                                         << -1 << false << "|" << 6;
        // System 1 with ColFin already decided only chooses.
        QTest::newRow("final, system 1") << QStringList{"5:0:A", "5:1:D", "6:0:A"} << "C" << 1 << "6:0" << elegir
                                         << "|" << 0 << -1 << false << "|" << 0;
        QTest::newRow("final, system 3") << QStringList{"5:0:A", "5:1:D"} << "C" << 3 << "6:0" << enviar << "A|D"
                                             << 5 << 1 << false << "|" << 6;
        // The last open bout of the semifinals announces the final's other
        // place, never the bout this winner goes to.
        QTest::newRow("next bout rolls over")
            << QStringList{"3:0:E0", "3:1:E1", "3:2:E2", "3:3:E3", "3:4:E4", "3:5:E5", "3:6:E6", "3:7:E7", "4:0:E0",
                           "4:2:E4", "4:3:E6"}
            << "C" << 1 << "4:1" << enviar << "E2|E3" << 3 << 0 << false << "E4|E6" << 5;
        // With A already in the final, clicking column 5 place 1 sends the other semifinal, C|D
        // from column 4 places 2 and 3, with instance 4.
        QTest::newRow("semifinal, the other decided")
            << (kSemifinales + QStringList{"5:0:A"}) << "C" << 1 << "5:1" << enviar << "C|D" << 4 << 0 << false << "|"
            << 5;
        // The third place pits the semifinal losers: finalists A and D leave B|C, sent as instance
        // 6 under title 7.
        QTest::newRow("third place") << (kSemifinales + QStringList{"5:0:A", "5:1:D"}) << "C" << 1 << "tercero"
                                     << enviar << "B|C" << 6 << -1 << false << "|" << 7;
        // With Tercero already named, the same bout (A|D here, losers to B and C) asks for
        // confirmation.
        QTest::newRow("third place again") << (kSemifinales + QStringList{"5:0:B", "5:1:C", "7:0:A"}) << "C" << 1
                                           << "tercero" << enviar << "A|D" << 6 << -1 << true << "|" << 7;
        // While one finalist is still missing the losers are unknown, so the board only warns and
        // sends nothing.
        QTest::newRow("third place, one semifinal undecided")
            << (kSemifinales + QStringList{"5:0:A"}) << "C" << 1 << "tercero" << avisar << "|" << 0 << -1 << false
            << "|" << 0;
    }
    void clics()
    {
        QFETCH(QStringList, lugares);
        QFETCH(QString, modo);
        QFETCH(int, sistema);
        QFETCH(QString, clic);
        QFETCH(int, accion);
        QFETCH(QString, rojoAzul);
        QFETCH(int, instancia);
        QFETCH(int, final);
        QFETCH(bool, confirmar);
        QFETCH(QString, siguiente);
        QFETCH(int, titulo);
        // The model needs a BaseDatos to exist, but the captions come only from Llenar.
        MensajeroDePrueba mensajero;
        BaseDatos base(mensajero);
        ModeloLlave modelo(base, QStringLiteral("C"), 7, 1);
        Llenar(modelo, lugares);

        const EnvioCombate envio(modelo, modo, qint16(sistema));
        const QStringList partes = clic.split(QLatin1Char(':'));
        // "tercero" bypasses the column split; every other clic must be "column:index".
        const ResultadoEnvio r = clic == QLatin1String("tercero")
                                     ? envio.PrepararTercerPuesto()
                                     : envio.PulsarLugar(qint16(partes[0].toInt()), qint16(partes[1].toInt()));
        QCOMPARE(int(r.accion), accion);
        const CombateEnviado& c = r.combate;
        QCOMPARE(c.rojo + QLatin1Char('|') + c.azul, rojoAzul);
        QCOMPARE(int(c.instancia), instancia);
        // An empty optional final is compared as -1, matching the rows that expect it unchanged.
        QCOMPARE(c.final.has_value() ? int(*c.final) : -1, final);
        QCOMPARE(c.confirmar, confirmar);
        QCOMPARE(c.rojoSiguiente + QLatin1Char('|') + c.azulSiguiente, siguiente);
        QCOMPARE(int(c.instanciaTitulo), titulo);
    }

    // Handing the bout over: the scoreboard's fields, the category text with
    // the number in three places, the station's last bracket and group, and
    // the logo only of a competitor whose school has one.
    void entrega_data() { AgregarMotores(); }
    void entrega()
    {
        // The macro runs the body once per engine row added by entrega_data.
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        TablasLlaves t(base);
        Creacion creacion(base, t.textos, t.sesion);
        CrearTablaMaecdc(creacion);
        CrearTablaMaeesc(creacion);
        CrearTablaMovtemp(creacion);
        CrearTablaMaeparusu(creacion);
        // Seven categories are inserted so that bracket 7 is expected to read "CATEGORIA 7".
        for (int i = 1; i <= 7; ++i)
            base.Ejecutar(QStringLiteral("INSERT INTO maecdc (cdcnom, cdcsum, cdcgrp) VALUES (?, 0, 0)"),
                          {QStringLiteral("CATEGORIA %1").arg(i)});
        // Only school ABC has a picture; the blue competitor's XYZ has no row, so no blue logo
        // should be stored.
        base.Ejecutar(QStringLiteral("INSERT INTO maeesc (escabr, escpic) VALUES ('ABC', 'abc.png')"));
        // A preset blue picture shows that entry is left untouched rather than cleared.
        GrabarParametroUsuario(base, 0, QStringLiteral("Imagen azul"), QStringLiteral("antes.png"));

        ModeloLlave modelo(base, QStringLiteral("C"), 7, 2);
        modelo.Competencia = QStringLiteral("CATEGORIA 7");
        CombateEnviado combate;
        combate.rojo = QStringLiteral("O'NEILL LUIS (ABC)");
        combate.azul = QStringLiteral("RIVAS ELENA (XYZ)");
        combate.instancia = 3;
        combate.final = false;
        combate.rojoSiguiente = QStringLiteral("E1");
        MarcadorDePrueba marcador;
        // Starting from true makes the written false visible.
        marcador.final = true;

        const AvisoProximos aviso = EntregarCombate(base, 2, marcador, marcador, modelo, combate);
        QCOMPARE(marcador.rojo, combate.rojo);
        QCOMPARE(marcador.azul, combate.azul);
        QCOMPARE(marcador.instancia, qint16(3));
        QCOMPARE(marcador.final, false);
        QCOMPARE(marcador.llave, qint16(7));
        QCOMPARE(marcador.grupo, qint16(2));
        // The bracket number is padded to three places before the hyphen: 7 becomes "  7-".
        QCOMPARE(marcador.txtCat, QStringLiteral("  7-CATEGORIA 7"));
        // Only the red slot, index 1, has its image refreshed.
        QCOMPARE(marcador.imagenes, QList<qint16>{1});
        // Only the suffix is checked; the stored value may carry a path before the file name.
        QVERIFY(LeerParametroUsuario(base, 0, QStringLiteral("Imagen rojo"), {}).toString().endsWith("abc.png"));
        QCOMPARE(LeerParametroUsuario(base, 0, QStringLiteral("Imagen azul"), {}).toString(),
                 QStringLiteral("antes.png"));
        // The station key is 2, the number passed to EntregarCombate.
        QCOMPARE(LeerParametroUsuario(base, 2, QStringLiteral("Ultima llave ingresada en combate"), 0).toInt(), 7);
        QCOMPARE(LeerParametroUsuario(base, 2, QStringLiteral("Ultimo grupo ingresado en combate"), 0).toInt(), 2);
        QCOMPARE(aviso.rojo, combate.rojo);
        QCOMPARE(aviso.rojoSiguiente, QStringLiteral("E1"));
        QCOMPARE(aviso.categoria, QStringLiteral("CATEGORIA 7"));

        // A bracket number without a category ends its text with the hyphen;
        // the final is left as it was when the bout does not say.
        ModeloLlave sinCategoria(base, QStringLiteral("C"), 12, 1);
        // With no final in the bout, the false left from the first hand-over must stay.
        combate.final.reset();
        EntregarCombate(base, 2, marcador, marcador, sinCategoria, combate);
        // Bracket 12 has no category row, so its text is the padded number and the hyphen alone.
        QCOMPARE(marcador.txtCat, QStringLiteral(" 12-"));
        QCOMPARE(marcador.final, false);

        // The public board hands only the bout: no bracket, group, category
        // text, logo, station key or next-bouts notice.
        MarcadorDePrueba otro;
        otro.llave = 3;
        otro.grupo = 1;
        otro.txtCat = QStringLiteral("antes");
        combate.final = true;
        combate.instancia = 5;
        // Emptying movtemp lets the count below prove the bout-only scope writes no key.
        base.Ejecutar(QStringLiteral("DELETE FROM movtemp"));
        // Bout-only scope sets the names, instance and final, and must leave bracket, group and
        // category text as preset.
        const AvisoProximos nada = EntregarCombate(base, 2, otro, otro, modelo, combate, AlcanceEntrega::SoloCombate);
        QCOMPARE(otro.rojo, combate.rojo);
        QCOMPARE(otro.azul, combate.azul);
        QCOMPARE(otro.instancia, qint16(5));
        QCOMPARE(otro.final, true);
        QCOMPARE(otro.llave, qint16(3));
        QCOMPARE(otro.grupo, qint16(1));
        QCOMPARE(otro.txtCat, QStringLiteral("antes"));
        QVERIFY(otro.imagenes.isEmpty());
        QSqlQuery claves = base.Ejecutar(QStringLiteral("SELECT count(*) FROM movtemp"));
        QVERIFY(claves.next());
        QCOMPARE(claves.value(0).toInt(), 0);
        // The notice comes back empty with this scope.
        QVERIFY(nada.rojo.isEmpty() && nada.categoria.isEmpty());
    }
};

QTEST_MAIN(PruebaEnvioCombate)
#include "tst_envio_combate.moc"
