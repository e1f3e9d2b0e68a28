/*
 * Tests the judges' registration records. It covers building the fixed-position detail text,
 * reading a key and detail back field by field, and listing, rewriting and deleting rows in the
 * movtemp table through RegistrosJueces. The format tests are data-driven and need no database.
 * The table tests run once per engine, with PuestoAjustes writing the rows directly. Keys put an
 * "IP: " prefix before the judge id, as ClaveRegistroJuez builds them and BorrarClave expects.
 */
#include "apoyo_Ajustes.h"
#include "devices/RegistrosJueces.h"

#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::PuestoAjustes;

class TstRegistrosJueces : public QObject {
    Q_OBJECT

private slots:
    // The detail the phone application reads by character positions.
    void detalle_data()
    {
        QTest::addColumn<int>("posicion");
        QTest::addColumn<int>("area");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("detalle");
        // The area is written with two digits, 4 as 04; a name with an apostrophe is kept as it
        // is.
        QTest::newRow("area below 10") << 3 << 4 << QStringLiteral("Ana") << QStringLiteral("JUEZ=3 AREA=04 ID=Ana");
        QTest::newRow("area 12") << 1 << 12 << QStringLiteral("Luis O'Neill")
                                 << QStringLiteral("JUEZ=1 AREA=12 ID=Luis O'Neill");
        // A three-digit area keeps only its last two digits, 123 giving 23, so the name still
        // starts at the same column.
        QTest::newRow("area past two digits") << 2 << 123 << QString() << QStringLiteral("JUEZ=2 AREA=23 ID=");
    }
    void detalle()
    {
        QFETCH(int, posicion);
        QFETCH(int, area);
        QFETCH(QString, nombre);
        QFETCH(QString, detalle);
        QCOMPARE(DetalleRegistroJuez(posicion, area, nombre), detalle);
        // The detail is read back under the key built for id 21; the area is compared with
        // characters 12 and 13 of the detail.
        const RegistroJuez leido = LeerRegistroJuez(ClaveRegistroJuez(QStringLiteral("21")), detalle);
        QCOMPARE(leido.id, QStringLiteral("21"));
        QCOMPARE(leido.posicion, QString::number(posicion));
        QCOMPARE(leido.area, detalle.mid(12, 2));
        QCOMPARE(leido.nombre, nombre);
    }

    // Read by position, not by label; a detail of another format shows whole.
    void lectura_data()
    {
        QTest::addColumn<QString>("detalle");
        QTest::addColumn<QStringList>("campos");
        // Position, area and name sit at character 5, characters 12 to 13 and character 18
        // onwards, so any labels of the same lengths read the same.
        QTest::newRow("name with blanks") << QStringLiteral("JUEZ=4 AREA=07 ID=Juan de la Cruz")
                                          << QStringList{"4", "07", "Juan de la Cruz"};
        QTest::newRow("other labels") << QStringLiteral("JUDGE2 ZONE=11 NM=Kim") << QStringList{"2", "11", "Kim"};
        QTest::newRow("empty name") << QStringLiteral("JUEZ=1 AREA=01 ID=") << QStringList{"1", "01", ""};
        // A detail shorter than the name column comes back whole as the name, with position and
        // area empty.
        QTest::newRow("shorter") << QStringLiteral("telefono 5") << QStringList{"", "", "telefono 5"};
        QTest::newRow("empty") << QString() << QStringList{"", "", ""};
    }
    void lectura()
    {
        QFETCH(QString, detalle);
        QFETCH(QStringList, campos);
        // The id is the key after its four-character prefix, trailing blank included, while the
        // key itself comes back trimmed.
        const RegistroJuez leido = LeerRegistroJuez(QStringLiteral("IP: 7 "), detalle);
        QCOMPARE((QStringList{leido.posicion, leido.area, leido.nombre}), campos);
        QCOMPARE(leido.id, QStringLiteral("7 "));
        QCOMPARE(leido.clave, QStringLiteral("IP: 7"));
    }

    // Every station's registrations in the text order of their keys; other
    // keys of the store are not listed.
    void lista_data() { pruebas::AgregarMotores(); }
    void lista()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba);
        puesto.Registrar(QStringLiteral("2"), QStringLiteral("JUEZ=2 AREA=01 ID=Dos"), 1);
        puesto.Registrar(QStringLiteral("12"), QStringLiteral("JUEZ=1 AREA=12 ID=Doce"), 5);
        puesto.Registrar(QStringLiteral("O'Neill"), QStringLiteral("JUEZ=3 AREA=02 ID=O'Neill"), 0);
        // A row of the same table under a key without the prefix; it must not be listed.
        puesto.base.Ejecutar(QStringLiteral("insert into movtemp (tmpkey, tmpdet, tmpusr) values (?, ?, ?)"),
                             {QStringLiteral("Chequear tablas"), QStringLiteral("N"), 3});
        QStringList ids;
        for (const RegistroJuez& registro : RegistrosJueces(puesto.base).Listar())
            ids << registro.id;
        // Ids follow the text order of their keys, so 12 comes before 2.
        QCOMPARE(ids, (QStringList{"12", "2", "O'Neill"}));
    }

    // A rewrite changes the rows of every station that bear the key and adds
    // none; deletes take the judge's rows and nothing else.
    void reescrituraYBorrado_data() { pruebas::AgregarMotores(); }
    void reescrituraYBorrado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba);
        puesto.Registrar(QStringLiteral("O'Neill"), QStringLiteral("JUEZ=1 AREA=01 ID=x"), 1);
        puesto.Registrar(QStringLiteral("O'Neill"), QStringLiteral("JUEZ=1 AREA=01 ID=x"), 2);
        puesto.Registrar(QStringLiteral("8"));
        RegistrosJueces registros(puesto.base);
        // Both stations' O'Neill rows get the new detail. Rewriting an unknown id or an empty one
        // changes nothing and adds no row.
        registros.Reescribir(QStringLiteral("O'Neill"), 2, 7, QStringLiteral("Pat O'Neill"));
        registros.Reescribir(QStringLiteral("99"), 1, 7, QStringLiteral("Nadie"));
        registros.Reescribir(QString(), 1, 7, QStringLiteral("Nadie"));
        QCOMPARE(pruebas::PrimerValor(puesto.base, QStringLiteral("select count(*) from movtemp where tmpdet = ?"),
                             {QStringLiteral("JUEZ=2 AREA=07 ID=Pat O'Neill")})
                     .toInt(),
                 2);
        QCOMPARE(puesto.Filas(QStringLiteral("movtemp")), 3);
        // Deleting by judge removes both O'Neill rows and an empty id removes nothing; the key
        // form then removes the remaining row of 8.
        registros.BorrarJuez(QStringLiteral("O'Neill"));
        registros.BorrarJuez(QString());
        QCOMPARE(puesto.Filas(QStringLiteral("movtemp")), 1);
        registros.BorrarClave(QStringLiteral("IP: 8"));
        QCOMPARE(puesto.Filas(QStringLiteral("movtemp")), 0);
    }
};

QTEST_MAIN(TstRegistrosJueces)
#include "tst_registros_jueces.moc"
