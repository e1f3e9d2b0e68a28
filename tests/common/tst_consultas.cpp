/*
 * Tests the query helpers against a temporary database, checking lookups, counts, updates and how
 * errors reach the caller. Each test's _data slot calls pruebas::AgregarMotores to supply the rows
 * that the test body runs over. ZEPLAR_BASE_DE_PRUEBA then provides a database through base() and
 * a messenger whose shown messages can be inspected. The member tests read the rows that
 * PrepararMiembros inserts, so it must run first. Names with apostrophes are used throughout to
 * check that they travel as bound values.
 */
#include "apoyo/BaseDePrueba.h"
#include "common/Consultas.h"
#include "common/ErrorBase.h"

#include <QtTest/QTest>

using namespace zeplar;

namespace {

// A members table with one name holding an apostrophe, and its registrations.
void PrepararMiembros(BaseDatos& base)
{
    base.Ejecutar(QStringLiteral("create table miembros (registro int, apellido varchar(20), nombres varchar(30), "
                                 "notas varchar(20))"));
    base.Ejecutar(QStringLiteral("create table movtor (torsoc int, torgra int)"));
    const QString alta = QStringLiteral("insert into miembros (registro, apellido, nombres, notas) values (?, ?, ?, ?)");
    // The padded notes let later checks confirm that TraerCampo returns trimmed text, "cinta".
    base.Ejecutar(alta, {1, QStringLiteral("O'Neill"), QStringLiteral("Ana María"), QStringLiteral("  cinta  ")});
    // Registration 2 holds a typed null in notas, so a null field can be told apart from a missing
    // row.
    base.Ejecutar(alta, {2, QStringLiteral("Pérez"), QStringLiteral("Juan"), QVariant(QMetaType::fromType<QString>())});
    // Only registration 1 gets a movtor row, with grade 7, so TraerGraduacion has one found case
    // and one unregistered case.
    base.Ejecutar(QStringLiteral("insert into movtor (torsoc, torgra) values (?, ?)"), {1, 7});
}

} // namespace

class PruebaConsultas : public QObject {
    Q_OBJECT

private slots:
    void existeTablaSinDistinguirMayusculas_data() { pruebas::AgregarMotores(); }
    // Table names match without regard to letter case but must match in full: "MaeAre" is found
    // and "maear" is not.
    void existeTablaSinDistinguirMayusculas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        // Checked before the table is created, so the first positive result must come from the
        // create statement.
        QVERIFY(!ExisteTabla(base, QStringLiteral("maeare")));
        base.Ejecutar(QStringLiteral("create table maeare (arenum int)"));
        QVERIFY(ExisteTabla(base, QStringLiteral("maeare")));
        QVERIFY(ExisteTabla(base, QStringLiteral("MaeAre")));
        QVERIFY(!ExisteTabla(base, QStringLiteral("maear")));
    }

    // Names with an apostrophe are plain values: found, compared and written.
    void nombresConApostrofo_data() { pruebas::AgregarMotores(); }
    void nombresConApostrofo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        PrepararMiembros(base);
        QCOMPARE(TraerCampo(base, "miembros", "nombres", "apellido", QStringLiteral("O'Neill")), QStringLiteral("Ana María"));
        QCOMPARE(TraerCampo(base, "miembros", "notas", "registro", 1), QStringLiteral("cinta"));
        QCOMPARE(TraerCampo(base, "miembros", "notas", "registro", 2), QString()); // null field
        QCOMPARE(TraerCampo(base, "miembros", "notas", "registro", 99), QString()); // no row
        // TraerCampo absorbs a failing statement and returns empty text, while ExisteRegistro
        // below lets the error escape.
        QCOMPARE(TraerCampo(base, "no_existe", "notas", "registro", 1), QString()); // failing statement
        QVERIFY(ExisteRegistro(base, "miembros", "apellido", QStringLiteral("O'Neill")));
        QVERIFY(!ExisteRegistro(base, "miembros", "apellido", QStringLiteral("O'Neil")));
        // A failing statement reaches the caller, with nothing shown.
        QVERIFY_THROWS_EXCEPTION(ErrorBase, ExisteRegistro(base, "no_existe", "apellido", QStringLiteral("O'Neill")));
        QVERIFY(prueba.mensajero().mostrados.isEmpty());

        // The fourth argument is a default. It is ignored when a row matches (O'Neill gives 1) and
        // returned when none does, so "Nadie" gives -5.
        QCOMPARE(BuscarValor(base, "registro", "miembros", "apellido = ?", 0, {QStringLiteral("O'Neill")}).toInt(), 1);
        QCOMPARE(BuscarValor(base, "registro", "miembros", "apellido = ?", -5, {QStringLiteral("Nadie")}).toInt(), -5);
        // A null column comes back as a valid but null QVariant, not as the default "x".
        const QVariant nulo = BuscarValor(base, "notas", "miembros", "registro = ?", QStringLiteral("x"), {2});
        QVERIFY(nulo.isValid() && nulo.isNull());

        // The filter binds registro = 2, so only that row changes; the next two lookups confirm
        // the change and that row 1 is untouched.
        ActualizarCampo(base, "apellido", "miembros", "registro = ?", QStringLiteral("D'Artagnan"), {2});
        QCOMPARE(TraerCampo(base, "miembros", "apellido", "registro", 2), QStringLiteral("D'Artagnan"));
        QCOMPARE(TraerCampo(base, "miembros", "apellido", "registro", 1), QStringLiteral("O'Neill"));
    }

    void nombreCompleto_data() { pruebas::AgregarMotores(); }
    void nombreCompleto()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        PrepararMiembros(base);
        // The full name is apellido and nombres joined by a space. An unknown name gives
        // registration 0.
        QCOMPARE(TraerRegistroMiembro(base, QStringLiteral("O'Neill Ana María")), 1);
        QCOMPARE(TraerRegistroMiembro(base, QStringLiteral("Nadie")), 0);
        // The grade is reached through the member's registration and then movtor.torgra. Pérez
        // Juan exists but has no movtor row, so the result is 0.
        QCOMPARE(TraerGraduacion(base, QStringLiteral("O'Neill Ana María")), qint16(7));
        QCOMPARE(TraerGraduacion(base, QStringLiteral("Pérez Juan")), qint16(0)); // not registered
    }

    void combates_data() { pruebas::AgregarMotores(); }
    void combates()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        base.Ejecutar(QStringLiteral("create table movcom (comreg int, comtco smallint)"));
        base.Ejecutar(QStringLiteral("create table maetdc (tdccod int, tdcnom varchar(20))"));
        base.Ejecutar(QStringLiteral("insert into maetdc (tdccod, tdcnom) values (?, ?)"), {2, QStringLiteral("Lucha")});
        // On empty tables, both the last fight and the count come back as 0.
        QCOMPARE(UltimoCombate(base), 0);
        QCOMPARE(ContarCombatesPorTipo(base, 2), qint16(0));
        // The registrations are inserted out of order, so the highest one (9) is not the last
        // inserted. Registration 9 gets type 1 and the others type 2, which is why the count for
        // type 2 is 2.
        for (int registro : {3, 9, 4})
            base.Ejecutar(QStringLiteral("insert into movcom (comreg, comtco) values (?, ?)"), {registro, registro == 9 ? 1 : 2});
        QCOMPARE(UltimoCombate(base), 9);
        QCOMPARE(ContarCombatesPorTipo(base, 2), qint16(2));
        // The name is read from maetdc by code; code 5 has no row and yields empty text.
        QCOMPARE(TraerTipoCompetencia(base, 2), QStringLiteral("Lucha"));
        QCOMPARE(TraerTipoCompetencia(base, 5), QString());
    }

    // The code-to-name table as the rows state it, with 0 as an unknown code that gives empty
    // text.
    void nombreTipo_data()
    {
        QTest::addColumn<int>("codigo");
        QTest::addColumn<QString>("nombre");
        QTest::newRow("2") << 2 << "Integer";
        QTest::newRow("20") << 20 << "Long";
        QTest::newRow("5") << 5 << "Double";
        QTest::newRow("135") << 135 << "Date";
        QTest::newRow("131 numeric") << 131 << "Variant";
        QTest::newRow("202") << 202 << "String";
        QTest::newRow("0") << 0 << "";
    }
    void nombreTipo()
    {
        QFETCH(int, codigo);
        QFETCH(QString, nombre);
        QCOMPARE(TraerNombreTipo(codigo), nombre);
        // TraerTablaInscripciones takes no argument, so it is checked again on every row.
        QCOMPARE(TraerTablaInscripciones(), QStringLiteral("movtor"));
    }
};

QTEST_GUILESS_MAIN(PruebaConsultas)
#include "tst_consultas.moc"
