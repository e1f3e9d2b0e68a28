/*
 * Checks that ReemplazarTabla swaps a table for a rebuilt one only after both the create step and
 * the fill step succeed. Each test builds a one-column table t, hands ReemplazarTabla lambdas that
 * may fail on purpose, and then reads back both the rows and the database's table list. A table
 * set aside as t_anterior, as the rename in apartadaQueQuedo shows, must never be left behind: it
 * either becomes t again or is removed.
 */
#include "apoyo/BaseDePrueba.h"
#include "common/Consultas.h"
#include "common/ReemplazoTabla.h"
#include "common/Transaccion.h"

#include <QtTest/QTest>
#include <stdexcept>

using namespace zeplar;

namespace {

// The values of t in order, joined.
QString Valores(BaseDatos& base)
{
    // Sorting by n makes the joined text depend only on the set of rows, so it can be compared as
    // a single string such as "1,2,3".
    QSqlQuery fila = base.Ejecutar(QStringLiteral("select n from t order by n"));
    QStringList valores;
    while (fila.next())
        valores << fila.value(0).toString();
    return valores.join(u',');
}

void Crear(BaseDatos& base)
{
    base.Ejecutar(QStringLiteral("create table t (n int not null)"));
}

void Llenar(BaseDatos& base, const QVariantList& valores)
{
    // Confirmar is reached only when every insert ran, so a refused row stops the fill before the
    // transaction is confirmed.
    Transaccion transaccion(base);
    for (const QVariant& valor : valores)
        base.Ejecutar(QStringLiteral("insert into t (n) values (?)"), {valor});
    transaccion.Confirmar();
}

} // namespace

class PruebaReemplazoTabla : public QObject {
    Q_OBJECT

private slots:
    // The new table takes the old one's place only when it was made and filled;
    // a failure at either step leaves the old table with its rows, and nothing
    // else behind.
    void reemplazar_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("falla");
        QTest::addColumn<QString>("queda");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, done", motor) << m << QString() << QStringLiteral("7,8");
            QTest::addRow("%s, creation fails", motor) << m << QStringLiteral("crear") << QStringLiteral("1,2,3");
            QTest::addRow("%s, a row refused", motor) << m << QStringLiteral("llenar") << QStringLiteral("1,2,3");
            QTest::addRow("%s, not a database failure", motor) << m << QStringLiteral("otra") << QStringLiteral("1,2,3");
        }
    }
    void reemplazar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, falla);
        BaseDatos& base = prueba.base();
        Crear(base);
        Llenar(base, {1, 2, 3});
        const auto crear = [&] {
            Crear(base);
            // Crear just made the new t, so creating t again fails as a database error.
            if (falla == QLatin1String("crear"))
                base.Ejecutar(QStringLiteral("create table t (n int)"));
        };
        const auto llenar = [&] {
            Llenar(base, {7, 8});
            if (falla == QLatin1String("llenar"))
                Llenar(base, {9, QVariant(QMetaType::fromType<int>())});
            if (falla == QLatin1String("otra"))
                throw std::runtime_error("stopped");
        };
        try {
            ReemplazarTabla(base, QStringLiteral("t"), crear, llenar);
            QVERIFY(falla.isEmpty());
        } catch (const ErrorBase&) {
            QVERIFY(falla == QLatin1String("crear") || falla == QLatin1String("llenar"));
        } catch (const std::runtime_error&) {
            QCOMPARE(falla, QStringLiteral("otra"));
        }
        QTEST(Valores(base), "queda");
        // Only t may remain: no set-aside or half-built table can outlive a replacement, whether
        // it succeeded or failed.
        QCOMPARE(base.conexion().tables(), QStringList{"t"});
    }

    // A table that did not exist is left missing when its replacement fails.
    void tablaQueNoExistia_data() { pruebas::AgregarMotores(); }
    void tablaQueNoExistia()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        // With no t to begin with, the fill fails on a null into a not-null column, so the new t
        // is dropped and nothing takes its place.
        QVERIFY_THROWS_EXCEPTION(ErrorBase, ReemplazarTabla(
                                                base, QStringLiteral("t"), [&] { Crear(base); },
                                                [&] { Llenar(base, {QVariant(QMetaType::fromType<int>())}); }));
        QVERIFY(!ExisteTabla(base, QStringLiteral("t")));
        // A later replacement of the missing table works normally and leaves one row.
        ReemplazarTabla(base, QStringLiteral("t"), [&] { Crear(base); }, [&] { Llenar(base, {4}); });
        QCOMPARE(Valores(base), QStringLiteral("4"));
    }

    // A table left set aside by a replacement that never ended gets its name
    // back when the table is missing, and goes when the table is there.
    void apartadaQueQuedo_data() { pruebas::AgregarMotores(); }
    void apartadaQueQuedo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        Crear(base);
        Llenar(base, {1, 2});
        // Simulates a replacement that stopped after setting t aside: t is missing and t_anterior
        // holds the rows 1 and 2.
        base.Ejecutar(base.dialecto().RenombrarTabla(QStringLiteral("t"), QStringLiteral("t_anterior")));
        const auto fallar = [] { throw std::runtime_error("stopped"); };
        // Both steps throw, yet the earlier t_anterior is renamed back to t, so rows 1,2 are
        // readable and t is the only table.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ReemplazarTabla(base, QStringLiteral("t"), fallar, fallar));
        QCOMPARE(Valores(base), QStringLiteral("1,2"));
        QCOMPARE(base.conexion().tables(), QStringList{"t"});

        // Now t exists and a stray t_anterior sits beside it; the next replacement must remove the
        // stray copy and still put the rows it was given in t.
        base.Ejecutar(QStringLiteral("create table t_anterior (n int)"));
        ReemplazarTabla(base, QStringLiteral("t"), [&] { Crear(base); }, [&] { Llenar(base, {5}); });
        QCOMPARE(Valores(base), QStringLiteral("5"));
        QCOMPARE(base.conexion().tables(), QStringList{"t"});
    }
};

QTEST_GUILESS_MAIN(PruebaReemplazoTabla)
#include "tst_reemplazo_tabla.moc"
