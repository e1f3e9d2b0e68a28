/*
 * Tests the reading and dropping of tables. The pure helpers NombreTipoDato, AtributosCampo and
 * PermiteNulos turn a type code, a size and flags into names and attribute bits.
 * LeerEstructuraTabla, TablasDeLaBase, NombreDeTablaAceptado and ExisteTabla are checked for
 * identical answers on each engine. BorrarTabla is driven through a test messenger, whose
 * respuestas queue supplies the answer to each question and whose mostrados list records every
 * message shown, so the tests can count questions and error reports.
 */
#include "apoyo_TablaPrueba.h"
#include "app/BorradoTabla.h"
#include "app/EstructuraTabla.h"
#include "apoyo/BaseDePrueba.h"
#include "common/Consultas.h"
#include "common/ErrorBase.h"
#include "common/Textos.h"

#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;

namespace {

// Creates a table whose name needs quoting.
void CrearTablaConGuion(BaseDatos& base)
{
    // The dialect quotes the name so the hyphen in "mae-x" is accepted by each engine.
    base.Ejecutar(QStringLiteral("create table %1 (Clave int, texto varchar(5))")
                      .arg(base.dialecto().CitarIdentificador(QStringLiteral("mae-x"))));
}

} // namespace

class PruebaEstructuraTabla : public QObject {
    Q_OBJECT

private slots:
    // The type names that depend on the defined size, and types without a name.
    void nombreTipoDato_data()
    {
        QTest::addColumn<int>("ado");
        QTest::addColumn<int>("tamano");
        QTest::addColumn<QString>("nombre");
        // The same code gives a different name by size: 6 with 8 is "money", 6 with 4 is
        // "smallmoney".
        QTest::newRow("money") << 6 << 8 << "money";
        QTest::newRow("smallmoney") << 6 << 4 << "smallmoney";
        QTest::newRow("binary") << 128 << 50 << "binary";
        QTest::newRow("timestamp") << 128 << 8 << "timestamp";
        QTest::newRow("datetime") << 135 << 8 << "datetime";
        QTest::newRow("smalldatetime") << 135 << 4 << "smalldatetime";
        QTest::newRow("varchar") << 200 << 60 << "varchar";
        QTest::newRow("ntext") << 203 << 0 << "ntext";
        // Code 7 gets no name whatever its size, and an unknown code gets an empty name as well.
        QTest::newRow("a date has none") << 7 << 8 << "";
        QTest::newRow("unknown") << 999 << 4 << "";
    }
    void nombreTipoDato()
    {
        QFETCH(int, ado);
        QFETCH(int, tamano);
        QTEST(NombreTipoDato(ado, tamano), "nombre");
    }

    // Only the flags of an auto-number key are exactly "fixed".
    void permiteNulos_data()
    {
        QTest::addColumn<int>("ado");
        QTest::addColumn<bool>("autonumerico");
        QTest::addColumn<bool>("admiteNulos");
        QTest::addColumn<int>("atributos");
        QTest::addColumn<QString>("permite");
        // An auto-number field gets exactly 0x10 and "No" even when it would take nulls.
        QTest::newRow("auto-number key") << 3 << true << false << 0x10 << "No";
        QTest::newRow("auto-number taking nulls") << 3 << true << true << 0x10 << "No";
        // A not-null field still reports "Si", since only the exact value 0x10 gives "No".
        QTest::newRow("number, not null") << 2 << false << false << 0x14 << "Si";
        QTest::newRow("number") << 5 << false << true << 0x74 << "Si";
        QTest::newRow("text, not null") << 200 << false << false << 0x4 << "Si";
        QTest::newRow("long text") << 203 << false << true << 0x64 << "Si";
    }
    void permiteNulos()
    {
        QFETCH(int, ado);
        QFETCH(bool, autonumerico);
        QFETCH(bool, admiteNulos);
        const int atributos = AtributosCampo(ado, autonumerico, admiteNulos);
        QTEST(atributos, "atributos");
        QTEST(PermiteNulos(atributos), "permite");
    }

    // The same table reads the same on every engine; the engine's own tables are
    // not listed, and a name that needs quoting is read.
    void estructuraDeUnaTabla_data() { pruebas::AgregarMotores(); }
    void estructuraDeUnaTabla()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        pruebas::CrearTablaPrueba(base);
        CrearTablaConGuion(base);

        // Filas flattens each field into "name|type|size|nullable|kind", so whole structures
        // compare as string lists.
        QCOMPARE(pruebas::Filas(LeerEstructuraTabla(base, QStringLiteral("maepru"))), pruebas::kEstructuraPrueba);
        // The column created as "Clave" reads back lower-cased.
        QCOMPARE(pruebas::Filas(LeerEstructuraTabla(base, QStringLiteral("mae-x"))),
                 (QStringList{"clave|int|4|Si|Long", "texto|varchar|5|Si|String"}));

        // The list is sorted because engines may list tables in any order; only the two created
        // tables may appear.
        QStringList tablas = TablasDeLaBase(base);
        tablas.sort();
        QCOMPARE(tablas, (QStringList{"mae-x", "maepru"}));
        QVERIFY(NombreDeTablaAceptado(base, QStringLiteral("mae-x")));
        // A well-formed name is accepted even for a table that does not exist, so acceptance
        // checks the form only.
        QVERIFY(NombreDeTablaAceptado(base, QStringLiteral("maenada")));
        QVERIFY(!NombreDeTablaAceptado(base, QStringLiteral("maepru; drop table maepru")));

        // A table that does not exist, with or without a hyphen, and a malformed name all throw
        // ErrorBase.
        for (const char* mala : {"maenada", "maepru; drop table maepru", "mae-y"})
            QVERIFY_THROWS_EXCEPTION(ErrorBase, LeerEstructuraTabla(base, QString::fromUtf8(mala)));
        QVERIFY(ExisteTabla(base, QStringLiteral("maepru")));
    }

    // Asked first; only a Yes for a table node of a table that exists drops it.
    // A statement the engine refuses is told and changes nothing.
    void borrarTabla_data() { pruebas::AgregarMotores(); }
    void borrarTabla()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        pruebas::MensajeroDePrueba& mensajero = prueba.mensajero();
        pruebas::CrearTablaPrueba(base);
        CrearTablaConGuion(base);
        base.Ejecutar(QStringLiteral("create view vispru as select prucod from maepru"));
        const TextosPorClave textos;
        // Each call queues exactly one answer, the reply to BorrarTabla's question.
        const auto borrar = [&](const char* tabla, Respuesta respuesta, bool nodoDeTabla = true) {
            mensajero.respuestas = {respuesta};
            return BorrarTabla(base, mensajero, textos, QStringLiteral("Zeplar"), QString::fromUtf8(tabla),
                               nodoDeTabla);
        };

        QVERIFY(!borrar("maepru", Respuesta::No));
        QCOMPARE(mensajero.mostrados.size(), 1);
        const auto& pregunta = mensajero.mostrados.at(0);
        // A default TextosPorClave shows the keys themselves, so the text reveals the upper-cased
        // table name placed between the two text keys.
        QCOMPARE(pregunta.texto, QStringLiteral("BorrarTabla1 MAEPRUBorrarTabla2"));
        QCOMPARE(pregunta.titulo, QStringLiteral("Zeplar"));
        QCOMPARE(pregunta.botones, Botones::SiNo);
        QCOMPARE(pregunta.icono, Icono::Critico);
        QCOMPARE(pregunta.porDefecto, Respuesta::No);
        QVERIFY(ExisteTabla(base, QStringLiteral("maepru")));

        // Even after a Yes, a node that is not a table node drops nothing.
        QVERIFY(!borrar("maepru", Respuesta::Si, false)); // the root's node
        QVERIFY(!borrar("maenada", Respuesta::Si));
        QVERIFY(!borrar("maepru; drop table maepru", Respuesta::Si));
        // Four messages for four calls: the refusals above show the question only, with no error.
        QCOMPARE(mensajero.mostrados.size(), 4); // the questions only
        QVERIFY(ExisteTabla(base, QStringLiteral("maepru")));

        // The test expects dropping the view vispru to fail after the question, adding an error
        // message and leaving it in place.
        QVERIFY(!borrar("vispru", Respuesta::Si));
        QCOMPARE(mensajero.mostrados.size(), 6);
        QVERIFY(!mensajero.mostrados.last().texto.isEmpty());
        QVERIFY(ExisteTabla(base, QStringLiteral("vispru")));

        base.Ejecutar(QStringLiteral("drop view vispru"));
        // After the view is gone, a Yes on an existing table drops it and returns true.
        QVERIFY(borrar("maepru", Respuesta::Si));
        QVERIFY(!ExisteTabla(base, QStringLiteral("maepru")));
        QVERIFY(borrar("mae-x", Respuesta::Si));
        QCOMPARE(TablasDeLaBase(base), QStringList());
        // Eight messages: the last two successful drops each showed only their question.
        QCOMPARE(mensajero.mostrados.size(), 8);
    }

    // A name holding a quote character of any engine is one name: the drop
    // removes that table alone and touches no other.
    void borrarTablaConComillas_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("tabla");
        for (const char* motor : {"Access", "MySql"}) {
            // Each name embeds a closing quote of one engine style followed by "maepru", so a
            // wrongly quoted drop would reach x or maepru too.
            QTest::addRow("%s, backquote", motor) << QString::fromLatin1(motor) << QStringLiteral("x`, `maepru");
            QTest::addRow("%s, double quote", motor) << QString::fromLatin1(motor) << QStringLiteral("x\", \"maepru");
            QTest::addRow("%s, bracket", motor) << QString::fromLatin1(motor) << QStringLiteral("x], [maepru");
        }
    }
    void borrarTablaConComillas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, tabla);
        BaseDatos& base = prueba.base();
        pruebas::CrearTablaPrueba(base);
        // A plain table x exists so that a split name would visibly remove it.
        base.Ejecutar(QStringLiteral("create table x (n int)"));
        base.Ejecutar(QStringLiteral("create table %1 (n int)").arg(base.dialecto().CitarIdentificador(tabla)));
        // The name is listed verbatim, quotes included, which is the text BorrarTabla receives.
        QVERIFY(TablasDeLaBase(base).contains(tabla));

        prueba.mensajero().respuestas = {Respuesta::Si};
        QVERIFY(BorrarTabla(base, prueba.mensajero(), TextosPorClave(), QStringLiteral("Zeplar"), tabla, true));
        QStringList quedan = TablasDeLaBase(base);
        quedan.sort();
        // Only the quoted table is gone; maepru and x both remain.
        QCOMPARE(quedan, (QStringList{"maepru", "x"}));
    }
};

QTEST_MAIN(PruebaEstructuraTabla)
#include "tst_estructura_tabla.moc"
