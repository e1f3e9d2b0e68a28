/*
 * Checks the texts that describe a category. TextoNumeroCorto is tested under an Argentine Spanish
 * locale. The sparring and forms descriptions are built from one inserted category row together
 * with the grades and age classes that the table creators seed. Database cases run once per
 * engine: PorMotor calls the row builder with "Access" and "MySql", and FilaDeMotor names each row
 * after the engine and the case. Categorias creates the four tables on a fresh test database, and
 * each case then inserts one category, which the description reads as code 1.
 */
#include "apoyo/BaseDePrueba.h"
#include "apoyo/TextosEspanol.h"
#include "brackets/DescripcionesCategoria.h"
#include "common/Sesion.h"
#include "schema/Creacion.h"
#include "schema/TablasCatalogo.h"

#include <QtCore/QLocale>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// A row of a table run once per engine, named after both.
QTestData& FilaDeMotor(const QString& motor, const char* nombre)
{
    // Streams the engine first, so the motor column must be added before any other.
    return QTest::newRow(qPrintable(motor + QLatin1Char(' ') + QLatin1String(nombre))) << motor;
}

// A database with the seeded grades and age classes and both category tables,
// its texts in Spanish.
struct Categorias {
    // The texts are loaded from the Languages data folder, which QFINDTESTDATA locates.
    explicit Categorias(BaseDePrueba& prueba)
        : base(prueba.base()), textos(QFINDTESTDATA("../../data/Languages"))
    {
        Creacion creacion(base, textos, sesion);
        // Grades and age classes are created before the two category tables.
        for (auto creador : {CrearTablaMaegra, CrearTablaMaecat, CrearTablaMaecdc, CrearTablaMaecdf})
            creador(creacion);
    }
    // Refers to the test database, so a Categorias must not outlive the BaseDePrueba it was made
    // from.
    BaseDatos& base;
    Sesion sesion;
    TextosEspanol textos;
};

// The engine and what both kinds of category hold.
void ColumnasCategoria()
{
    QTest::addColumn<QString>("motor");
    QTest::addColumn<QString>("sexo");
    QTest::addColumn<int>("grado1");
    QTest::addColumn<int>("grado2");
    QTest::addColumn<int>("edad1");
    QTest::addColumn<int>("edad2");
}

// Each row of the table once per engine.
template <typename Filas>
void PorMotor(const Filas& filas)
{
    for (const char* motor : {"Access", "MySql"})
        filas(QString::fromLatin1(motor));
}

} // namespace

class PruebaDescripcionesCategoria : public QObject {
    Q_OBJECT

private slots:
    // Sets the default locale for every test, hence the decimal comma: 40.5 reads "40,5".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina)); }

    void numeroCorto_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("texto");
        QTest::newRow("entero") << 58.0 << "58";
        QTest::newRow("decimal") << 40.5 << "40,5";
        QTest::newRow("sin grupos") << 1000.0 << "1000";
        QTest::newRow("fraccion") << 0.1 << "0,1";
        QTest::newRow("negativo") << -2.25 << "-2,25";
        // The float 40.1 widens to about 40.099998, yet it still reads "40,1".
        QTest::newRow("de una columna simple") << double(40.1f) << "40,1";
        QTest::newRow("doble que no es simple") << 40.1 << "40,1";
    }
    void numeroCorto()
    {
        QFETCH(double, valor);
        QFETCH(QString, texto);
        QCOMPARE(TextoNumeroCorto(valor), texto);
    }

    // Every case on the seeded grades and age classes ("Infantiles A" from 0,
    // "Infantiles E" from 12, "Juveniles A" from 14, ... "Veteranos" from 51),
    // or with the age classes removed.
    void combate_data()
    {
        ColumnasCategoria();
        QTest::addColumn<double>("peso1");
        QTest::addColumn<double>("peso2");
        QTest::addColumn<QString>("unidad");
        QTest::addColumn<bool>("sinClases");
        QTest::addColumn<QString>("esperado");
        PorMotor([](const QString& m) {
            const auto fila = [&m](const char* nombre) -> QTestData& { return FilaDeMotor(m, nombre); };
            fila("ejemplo sin clase") << "MASCULINO" << 11 << 19 << 18 << 35 << 0.0 << 58.0 << "kg" << true
                                      << "18 A 35 AÑOS  MASCULINO DANES HASTA 58 KG";
            // Ages 12 to 14 take the class that starts at 12, "Infantiles E 12 Y 13 AÑOS". It
            // comes before the sex and grade names and "DE 40 A 45 KG".
            fila("clase desde su edad") << "MASCULINO" << 3 << 5 << 12 << 14 << 40.0 << 45.0 << "kg" << false
                                        << "Infantiles E 12 Y 13 AÑOS MASCULINO Amarillo A Verde DE 40 A 45 KG";
            // A weight range of 0 to 999 leaves the weight part empty. Ages 13 to 13 show the
            // class that starts at 14.
            fila("primera clase por codigo") << "FEMENINO" << 1 << 19 << 13 << 13 << 0.0 << 999.0 << "kg" << false
                                             << "Juveniles A 14 A 15 AÑOS FEMENINO  ";
            // With ages 52 to 99 no class name shows, only "MAS DE 52 AÑOS".
            fila("ninguna clase tan alta") << "FEMENINO" << 1 << 19 << 52 << 99 << 0.0 << 999.0 << "kg" << false
                                           << "MAS DE 52 AÑOS  FEMENINO  ";
            // Without classes, ages 0 to 99 give no age text, and weights 0 to 150 read "MAS DE 0
            // KG".
            fila("0 a 99 sin clases") << "MASCULINO" << 11 << 18 << 0 << 99 << 0.0 << 150.0 << "kg" << true
                                      << "  MASCULINO Primer Dan A Octavo Dan MAS DE 0 KG";
            // Ages 0 to 0 read as all ages, and the unit is uppercased from "Kg" to "KG".
            fila("todas las edades") << "MASCULINO" << 2 << 19 << 0 << 0 << 90.0 << 100.0 << "Kg" << true
                                     << "TODAS LAS EDADES  MASCULINO Blanco punta amarilla A Noveno Dan MAS DE 90 KG";
            // Decimal weights use the locale's comma: "DE 40,5 A 45,25 KG".
            fila("hasta") << "FEMENINO" << 11 << 19 << 1 << 17 << 40.5 << 45.25 << "kg" << true
                          << "HASTA 17 AÑOS  FEMENINO DANES DE 40,5 A 45,25 KG";
            // A lower weight of -1 reads like 0, giving "HASTA 58", and an empty unit leaves a
            // trailing blank.
            fila("sin unidad") << "FEMENINO" << 11 << 19 << 5 << 7 << -1.0 << 58.0 << "" << true
                               << "5 A 7 AÑOS  FEMENINO DANES HASTA 58 ";
            // Grade 25 has no row, so the range starts with an empty name: "  A Noveno Dan".
            fila("grado sin fila") << "FEMENINO" << 25 << 19 << 5 << 7 << 80.0 << 120.0 << "lb" << true
                                   << "5 A 7 AÑOS  FEMENINO  A Noveno Dan MAS DE 80 LB";
        });
    }
    void combate()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, sexo);
        QFETCH(int, grado1);
        QFETCH(int, grado2);
        QFETCH(int, edad1);
        QFETCH(int, edad2);
        QFETCH(double, peso1);
        QFETCH(double, peso2);
        QFETCH(QString, unidad);
        QFETCH(bool, sinClases);
        QFETCH(QString, esperado);
        Categorias c(prueba);
        // Removes the seeded age classes, so the description shows the ages alone.
        if (sinClases)
            c.base.Ejecutar(QStringLiteral("delete from maecat"));
        // Only the shown fields vary; cdcpro, cdcgrp and cdcsum are fixed for every case.
        c.base.Ejecutar(QStringLiteral("insert into maecdc (cdcsex, cdcgr1, cdcgr2, cdced1, cdced2, cdcpe1, cdcpe2, "
                                       "cdcpro, cdcgrp, cdcsum) values (?, ?, ?, ?, ?, ?, ?, 'N', 0, 0)"),
                        {sexo, grado1, grado2, edad1, edad2, peso1, peso2});
        QCOMPARE(DescribirCategoriaCombate(c.base, 1, unidad), esperado);
    }

    void formas_data()
    {
        ColumnasCategoria();
        QTest::addColumn<QString>("esperado");
        PorMotor([](const QString& m) {
            const auto fila = [&m](const char* nombre) -> QTestData& { return FilaDeMotor(m, nombre); };
            // The sex "LLAVE MANUAL" makes up the whole description.
            fila("llave manual") << "LLAVE MANUAL" << 1 << 19 << 12 << 14 << "LLAVE MANUAL";
            // Ages 0 to 0 give the free category whatever the grades.
            fila("libre") << "FEMENINO" << 5 << 8 << 0 << 0 << "LUCHA - CATEGORIA LIBRE";
            fila("ejemplo sin clase") << "FEMENINO" << 5 << 8 << 13 << 14
                                      << "Verde A Azul punta roja  13 A 14 AÑOS FEMENINO";
            // As in sparring, ages from 12 take the class that starts at 12, ahead of the rest.
            fila("clase de la primera edad") << "FEMENINO" << 5 << 8 << 12 << 14
                                             << "Infantiles E 12 Y 13 AÑOS Verde A Azul punta roja  12 A 14 AÑOS FEMENINO";
            fila("danes") << "MASCULINO" << 11 << 19 << 13 << 99 << "DANES Primer Dan A Noveno Dan  MAS DE 13 AÑOS MASCULINO";
            fila("un grado") << "FEMENINO" << 3 << 3 << 1 << 17 << "Amarillo  HASTA 17 AÑOS FEMENINO";
            fila("clase desde 0") << "MASCULINO" << 1 << 1 << 0 << 5 << "Infantiles A 4 Y 5 AÑOS Blanco  HASTA 5 AÑOS MASCULINO";
        });
    }
    void formas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, sexo);
        QFETCH(int, grado1);
        QFETCH(int, grado2);
        QFETCH(int, edad1);
        QFETCH(int, edad2);
        QFETCH(QString, esperado);
        Categorias c(prueba);
        c.base.Ejecutar(QStringLiteral("insert into maecdf (cdfsex, cdfgr1, cdfgr2, cdfed1, cdfed2, cdfpro, cdfgrp, "
                                       "cdfsum) values (?, ?, ?, ?, ?, 'N', 0, 0)"),
                        {sexo, grado1, grado2, edad1, edad2});
        QCOMPARE(DescribirCategoriaFormas(c.base, 1), esperado);
    }

    // A code without a row: "LUCHA" for forms, nothing for sparring.
    void codigoSinFila_data() { AgregarMotores(); }
    void codigoSinFila()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Categorias c(prueba);
        QCOMPARE(DescribirCategoriaFormas(c.base, 7), QStringLiteral("LUCHA"));
        QCOMPARE(DescribirCategoriaCombate(c.base, 7, QStringLiteral("kg")), QString());
    }
};

QTEST_MAIN(PruebaDescripcionesCategoria)
#include "tst_descripciones_categoria.moc"
