/*
 * Tests category naming. GenerarNombreCategoria builds a name from the classes, ages, sex, grades
 * and weights in a DatosNombreCategoria. ProponerNombreCategoriaFormas proposes a name for a forms
 * category. BuscarClaseEdad looks up in maecat an age class that holds a given range. The data
 * rows set which ranges drop their text or change it to "TODAS LAS EDADES", "HASTA", "MAS DE" or
 * "DANES". Only the class search touches the database, once per engine.
 */
#include "apoyo_Catalogos.h"
#include "catalogues/NombreCategoria.h"

// Lets the struct serve as a QTest data column.
Q_DECLARE_METATYPE(zeplar::DatosNombreCategoria)

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// A row of a table run once per engine, named after both.
QTestData& FilaDeMotor(const QString& motor, const char* nombre)
{
    // The row is named "engine name", for example "MySql ninguna", and its first column gets the
    // engine.
    return QTest::newRow(qPrintable(motor + QLatin1Char(' ') + QLatin1String(nombre))) << motor;
}

// Every field other than the ages, grades and weights is fixed: class CADETES, MASCULINO, grades
// AMARILLO to VERDE, weights on, unit kg.
DatosNombreCategoria Datos(const QString& edad1, const QString& edad2, int grado1, int grado2, const QString& peso1,
                           const QString& peso2)
{
    DatosNombreCategoria d;
    d.claseEdad = QStringLiteral("CADETES");
    d.edad1 = edad1;
    d.edad2 = edad2;
    d.sexo = QStringLiteral("MASCULINO");
    d.grado1 = grado1;
    d.grado2 = grado2;
    d.nombreGrado1 = QStringLiteral("AMARILLO");
    d.nombreGrado2 = QStringLiteral("VERDE");
    d.conPesos = true;
    d.peso1 = peso1;
    d.peso2 = peso2;
    d.unidadPeso = QStringLiteral("kg");
    return d;
}

} // namespace

class PruebaNombreCategoria : public QObject {
    Q_OBJECT

private slots:
    // The name from what the fields hold: the age texts with a class found,
    // the grades, the weights and the unit.
    void generar_data()
    {
        QTest::addColumn<DatosNombreCategoria>("datos");
        QTest::addColumn<QString>("nombre");
        const auto fila = [](const char* nombre, DatosNombreCategoria d, const char* esperado) {
            QTest::newRow(nombre) << d << QString::fromUtf8(esperado);
        };
        // The ages read "12 A 14 AÑOS", followed by two spaces before the sex. The grade names are
        // joined by "A", the weights read "DE 40 A 45", and the unit is upper-cased to KG.
        fila("ejemplo", Datos("12", "14", 3, 5, "40", "45"),
             "CADETES 12 A 14 AÑOS  MASCULINO AMARILLO A VERDE DE 40 A 45 KG");
        // Ages 0 to 99, grades 1 to 19 and weights 0 to 999 add no text, but their separating
        // spaces remain.
        fila("0 a 99", Datos("0", "99", 1, 19, "0", "999"), "CADETES   MASCULINO  ");
        fila("todas las edades", Datos("0", "0", 1, 19, "0", "999"), "CADETES TODAS LAS EDADES  MASCULINO  ");
        fila("1 a 120", Datos("1", "120", 1, 19, "0", "999"), "CADETES MAS DE 1 AÑOS  MASCULINO  ");
        fila("0 a 150", Datos("0", "150", 1, 19, "0", "999"), "CADETES MAS DE 0 AÑOS  MASCULINO  ");
        fila("0 a 17", Datos("0", "17", 1, 19, "0", "999"), "CADETES HASTA 17 AÑOS  MASCULINO  ");
        fila("1 a 17", Datos("1", "17", 1, 19, "0", "999"), "CADETES HASTA 17 AÑOS  MASCULINO  ");
        fila("5 a 7", Datos("5", "7", 1, 19, "0", "999"), "CADETES 5 A 7 AÑOS  MASCULINO  ");
        // Both an empty age and a blank age read as 0, which gives the 0 to 0 case.
        fila("edades vacias cuentan 0", Datos("", " ", 1, 19, "0", "999"), "CADETES TODAS LAS EDADES  MASCULINO  ");
        // Grades 11 to 19 read "DANES" instead of the grade names.
        fila("danes", Datos("5", "7", 11, 19, "0", "999"), "CADETES 5 A 7 AÑOS  MASCULINO DANES ");
        fila("11 a 18", Datos("5", "7", 11, 18, "0", "999"), "CADETES 5 A 7 AÑOS  MASCULINO AMARILLO A VERDE ");
        fila("2 a 19", Datos("5", "7", 2, 19, "0", "999"), "CADETES 5 A 7 AÑOS  MASCULINO AMARILLO A VERDE ");
        // Grades 0 and 0 still print the names.
        fila("sin grados elegidos", Datos("5", "7", 0, 0, "0", "999"), "CADETES 5 A 7 AÑOS  MASCULINO AMARILLO A VERDE ");
        fila("hasta 50", Datos("5", "7", 1, 19, "0", "50"), "CADETES 5 A 7 AÑOS  MASCULINO  HASTA 50 KG");
        fila("80 a 120", Datos("5", "7", 1, 19, "80", "120"), "CADETES 5 A 7 AÑOS  MASCULINO  MAS DE 80 KG");
        fila("90 a 100", Datos("5", "7", 1, 19, "90", "100"), "CADETES 5 A 7 AÑOS  MASCULINO  MAS DE 90 KG");
        // The weights are printed as entered, with no reformatting of numbers.
        fila("pesos como se escribieron", Datos("5", "7", 1, 19, "40,500", "45.25"),
             "CADETES 5 A 7 AÑOS  MASCULINO  DE 40,500 A 45.25 KG");
        fila("peso vacio cuenta 0", Datos("5", "7", 1, 19, "", "50"), "CADETES 5 A 7 AÑOS  MASCULINO  HASTA 50 KG");
        DatosNombreCategoria sinClase = Datos("5", "7", 1, 19, "0", "999");
        // With the optional class emptied, the age text is dropped as well.
        sinClase.claseEdad.reset();
        fila("sin clase no hay edades", sinClase, "MASCULINO  ");
        DatosNombreCategoria sinUnidad = Datos("5", "7", 1, 19, "0", "50");
        // An empty unit leaves only the trailing space.
        sinUnidad.unidadPeso.clear();
        fila("sin unidad", sinUnidad, "CADETES 5 A 7 AÑOS  MASCULINO  HASTA 50 ");
        DatosNombreCategoria adultos = Datos("18", "35", 11, 19, "0", "999");
        adultos.claseEdad = QString::fromUtf8("Adultos 18 A 35 AÑOS");
        // The class text already holds "18 A 35 AÑOS" for these same ages, so they are not added
        // again.
        fila("clase que ya dice sus edades", adultos, "Adultos 18 A 35 AÑOS  MASCULINO DANES ");
        adultos.edad1 = QStringLiteral("20");
        adultos.edad2 = QStringLiteral("30");
        // Ages that differ from the class text are appended after it.
        fila("clase con otras edades", adultos, "Adultos 18 A 35 AÑOS 20 A 30 AÑOS  MASCULINO DANES ");
        DatosNombreCategoria formas = Datos("1", "99", 3, 5, "40", "45");
        // With weights off, the given 40 to 45 produce no weight text.
        formas.conPesos = false;
        fila("formas sin pesos", formas, "CADETES MAS DE 1 AÑOS  MASCULINO AMARILLO A VERDE ");
    }
    void generar()
    {
        QFETCH(DatosNombreCategoria, datos);
        QFETCH(QString, nombre);
        QCOMPARE(GenerarNombreCategoria(datos), nombre);
    }

    void proponerFormas()
    {
        QCOMPARE(ProponerNombreCategoriaFormas(QStringLiteral("FEMENINO"), QStringLiteral("BLANCO"), QStringLiteral("1"),
                                               QStringLiteral("99")),
                 QStringLiteral("FORMAS FEMENINO BLANCO 1 A 99 AÑOS"));
    }

    // The first class by code whose ages hold the whole range, on the seeded
    // classes (Seniors 36 to 99 comes before Veteranos 51 to 99) and one added.
    void claseEdad_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("edad1");
        QTest::addColumn<QString>("edad2");
        QTest::addColumn<QString>("clase");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QLatin1String(motor);
            const auto fila = [&m](const char* nombre) -> QTestData& { return FilaDeMotor(m, nombre); };
            // Finds the CADETES class that is inserted before each search.
            fila("agregada") << "12" << "14" << "CADETES";
            // 51 to 60 falls in more than one class, and the lowest code wins.
            fila("primera por codigo") << "51" << "60" << "Seniors A 36 A 50 AÑOS";
            fila("dentro de una") << "12" << "13" << "Infantiles E 12 Y 13 AÑOS";
            // No class holds 0 to 99, and "(none)" stands for an empty result.
            fila("ninguna") << "0" << "99" << "(none)";
            // The empty lower age counts as 0, so the range searched is 0 to 4.
            fila("vacio cuenta 0") << "" << "4" << "Infantiles A 4 Y 5 AÑOS";
        }
    }
    void claseEdad()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, edad1);
        QFETCH(QString, edad2);
        QFETCH(QString, clase);
        Catalogos c(prueba);
        // Runs on every row, on a database freshly prepared for the engine.
        c.base.Ejecutar(QStringLiteral("insert into maecat (catnom, catini, catfin) values ('CADETES', 12, 14)"));
        QCOMPARE(BuscarClaseEdad(c.base, edad1, edad2).value_or(QStringLiteral("(none)")), clase);
    }
};

QTEST_MAIN(PruebaNombreCategoria)
#include "tst_nombre_categoria.moc"
