/*
 * Tests the joystick button maps stored in the maejoy table: the defaults, reading, saving,
 * duplicate rows, empty columns and the reset, each run once per database engine from
 * AgregarMotores. Every test opens a fresh test database and builds a Maejoy, which resets the
 * table to its default rows and then counts rows for the checks. Saving goes through
 * GrabarMapaJoystick, and reading through LeerMapaJoystick or BotonesDelModelo. Some rows are
 * inserted by raw SQL to stand for data that another tool wrote.
 */
#include "apoyo/BaseDePrueba.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "devices/MapaJoystick.h"

#include <QtTest/QTest>

using namespace zeplar;
using pruebas::PrimerValor;

namespace {

// Holds the session and texts that ReiniciarMapasJoystick needs; they are fields so that a later
// reset can pass the same ones.
struct Maejoy {
    explicit Maejoy(BaseDatos& base) : base(base) { ReiniciarMapasJoystick(base, textos, sesion); }

    // The condition is joined into the query text, while the values go in as bound parameters; the
    // default condition matches every row.
    int Filas(const QString& condicion = QStringLiteral("1 = 1"), const QVariantList& valores = {})
    {
        return PrimerValor(base, QStringLiteral("select count(*) from maejoy where ") + condicion, valores).toInt();
    }

    BaseDatos& base;
    Sesion sesion;
    TextosPorClave textos;
};

} // namespace

// The button maps in maejoy, on both engines.
class TstMapaJoystick : public QObject {
    Q_OBJECT

private slots:
    // The five default models, each read in action order.
    void modelosDeFabrica_data() { pruebas::AgregarMotores(); }
    void modelosDeFabrica()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Maejoy maejoy(prueba.base());
        // After the reset the table holds five rows.
        QCOMPARE(maejoy.Filas(), 5);
        const std::optional<MapaJoystick> genius = LeerMapaJoystick(prueba.base(), 12339);
        QVERIFY(genius);
        QCOMPARE(genius->marca, QStringLiteral("Genius Wi"));
        QCOMPARE(genius->botones, (BotonesAcciones{4, 5, 1, 11, 6, 7, 2, 10}));
        // A photo value of "0" counts as no photo.
        QCOMPARE(genius->foto, QStringLiteral("0"));
        QVERIFY(!TieneFoto(genius->foto));
        QCOMPARE(BotonesDelModelo(prueba.base(), 6), (BotonesAcciones{7, 5, 4, 11, 8, 6, 2, 12}));
        QCOMPARE(BotonesDelModelo(prueba.base(), 12341), (BotonesAcciones{7, 7, 4, 1, 8, 8, 6, 3}));
        // An unknown code gives no map at all, and BotonesDelModelo turns that into an empty
        // button list.
        QVERIFY(!LeerMapaJoystick(prueba.base(), 999));
        QCOMPARE(BotonesDelModelo(prueba.base(), 999), BotonesAcciones{});
    }

    // Saving adds a row for a new model and rewrites it afterwards; a name with
    // an apostrophe and a negative code go in as they are; a long name is cut.
    void grabaYRelee_data() { pruebas::AgregarMotores(); }
    void grabaYRelee()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Maejoy maejoy(prueba.base());
        // Code -15850 is not among the defaults, so this save inserts a row and the count rises
        // from 5 to 6.
        MapaJoystick mapa{-15850, QStringLiteral("O'Neill pad"), {1, 2, 3, 4, 5, 6, 7, 32}, QStringLiteral("/img/x.jpg")};
        GrabarMapaJoystick(prueba.base(), mapa);
        QCOMPARE(maejoy.Filas(), 6);
        std::optional<MapaJoystick> leido = LeerMapaJoystick(prueba.base(), -15850);
        QVERIFY(leido);
        QCOMPARE(leido->marca, mapa.marca);
        QCOMPARE(leido->botones, mapa.botones);
        QCOMPARE(leido->foto, mapa.foto);
        QVERIFY(TieneFoto(leido->foto));

        mapa.marca = QString(60, u'x');
        mapa.botones = {0, 0, 0, 0, 9, 9, 9, 9};
        mapa.foto.clear();
        // The second save updates in place: the count stays 6, the 60-character name comes back as
        // its first 50, and the cleared photo reads as a null string.
        GrabarMapaJoystick(prueba.base(), mapa);
        QCOMPARE(maejoy.Filas(), 6);
        leido = LeerMapaJoystick(prueba.base(), -15850);
        QCOMPARE(leido->marca, QString(50, u'x'));
        QCOMPARE(leido->botones, mapa.botones);
        QCOMPARE(leido->foto, QString());
        QCOMPARE(maejoy.Filas(QStringLiteral("joycod = ?"), {-15850}), 1);
    }

    // Of two rows of one code the first (lowest key) is read and updated; the
    // other stays as it was.
    void dosFilasDeUnModelo_data() { pruebas::AgregarMotores(); }
    void dosFilasDeUnModelo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Maejoy maejoy(prueba.base());
        // This row gets a higher key than the default row for 616, so reading and saving must keep
        // to the default "Genius Wix" row.
        prueba.base().Ejecutar(QStringLiteral("insert into maejoy (joycod, joynom, joybas, joybai, joybad, joybab, "
                                              "joybrs, joybri, joybrd, joybrb, joypic) "
                                              "values (616, 'Segunda', 1, 1, 1, 1, 1, 1, 1, 1, '')"));
        QCOMPARE(LeerMapaJoystick(prueba.base(), 616)->marca, QStringLiteral("Genius Wix"));
        GrabarMapaJoystick(prueba.base(), {616, QStringLiteral("Primera"), {3, 3, 3, 3, 3, 3, 3, 3}, {}});
        QCOMPARE(LeerMapaJoystick(prueba.base(), 616)->marca, QStringLiteral("Primera"));
        QCOMPARE(maejoy.Filas(QStringLiteral("joynom = ?"), {QStringLiteral("Segunda")}), 1);
        QCOMPARE(maejoy.Filas(QStringLiteral("joycod = 616")), 2);
    }

    // Empty columns written by another tool read as no button and no name.
    void columnasNulas_data() { pruebas::AgregarMotores(); }
    void columnasNulas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Maejoy maejoy(prueba.base());
        // Only the code and the photo are given; every other column is left empty.
        prueba.base().Ejecutar(QStringLiteral("insert into maejoy (joycod, joypic) values (77, '0')"));
        const std::optional<MapaJoystick> mapa = LeerMapaJoystick(prueba.base(), 77);
        QVERIFY(mapa);
        QCOMPARE(mapa->marca, QString());
        QCOMPARE(mapa->botones, BotonesAcciones{});
    }

    // The reset leaves exactly the five default models, whatever was saved.
    void reinicio_data() { pruebas::AgregarMotores(); }
    void reinicio()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Maejoy maejoy(prueba.base());
        // One save changes a default row and one adds a new code; the reset must undo both. The
        // distinct-code count shows that no default row is duplicated.
        GrabarMapaJoystick(prueba.base(), {12339, QStringLiteral("Cambiado"), {1, 1, 1, 1, 1, 1, 1, 1}, {}});
        GrabarMapaJoystick(prueba.base(), {-2, QStringLiteral("Nuevo"), {}, {}});
        ReiniciarMapasJoystick(prueba.base(), maejoy.textos, maejoy.sesion);
        QCOMPARE(maejoy.Filas(), 5);
        QCOMPARE(PrimerValor(prueba.base(), QStringLiteral("select count(distinct joycod) from maejoy")).toInt(), 5);
        QCOMPARE(LeerMapaJoystick(prueba.base(), 12339)->marca, QStringLiteral("Genius Wi"));
        QVERIFY(!LeerMapaJoystick(prueba.base(), -2));
    }
};

QTEST_GUILESS_MAIN(TstMapaJoystick)
#include "tst_mapa_joystick.moc"
