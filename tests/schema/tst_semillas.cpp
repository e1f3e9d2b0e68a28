/*
 * Tests the seed procedures that fill a new database's catalogue tables: built-in users, roles,
 * age bands, colours, tournament types, weight classes, joystick models and per-station
 * parameters. Each test opens a test database, once for every engine that AgregarMotores adds
 * (parametros lists Access and MySql itself). It wraps that database, a text source and a Sesion
 * in a Creacion, runs one or more Crear functions, then reads the rows back through Columna, Fila
 * or Contar. ZEPLAR_HOME is set to a temporary folder before any test runs, and cleanup removes
 * Zeplar.ini after every row so settings written by one test never reach the next.
 */
#include "apoyo_TablasCreadas.h"
#include "apoyo_TextosFijos.h"
#include "common/Carpetas.h"
#include "schema/Semillas.h"
#include "schema/TablasEstacionUsuarios.h"
#include "schema/TablasReserva.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImageReader>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::Contar;
using pruebas::Fila;

namespace {

// One column of every row, in key order.
QStringList Columna(BaseDatos& base, const QString& columna, const QString& tabla, const QString& clave)
{
    // Column, table and key are pasted into the SQL text, not bound, so callers pass only
    // identifiers; ordering by the key keeps comparisons independent of the engine's row order.
    QSqlQuery filas = base.Ejecutar(QStringLiteral("select %1 from %2 order by %3").arg(columna, tabla, clave));
    QStringList valores;
    // Every value is read back as text, so a number such as usupri 1 compares as "1".
    while (filas.next())
        valores << filas.value(0).toString();
    return valores;
}

} // namespace

class PruebaSemillas : public QObject {
    Q_OBJECT

    QTemporaryDir carpetaPrograma_;

private slots:
    // Runs once before all tests; the temporary folder lasts as long as the test object.
    void initTestCase() { qputenv("ZEPLAR_HOME", carpetaPrograma_.path().toUtf8()); }
    // Runs after every data row, so usuarios' settings file is gone before the next row starts.
    void cleanup() { QFile::remove(RutaPrograma(QStringLiteral("Zeplar.ini"))); }

    // The built-in users take their names and keys from the program's settings;
    // the administrator is named in the language of the moment, blanks kept.
    void usuarios_data() { pruebas::AgregarMotores(); }
    void usuarios()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFile ajustes(RutaPrograma(QStringLiteral("Zeplar.ini")));
        QVERIFY(ajustes.open(QIODevice::WriteOnly));
        // The settings must be on disk before CrearTablaMaeusu runs, because the expected names
        // and keys below come from this file.
        ajustes.write("[Usuarios]\nNombreQV=Maestro\nClaveQV=1111\nClaveAdministrador=2222\n");
        ajustes.close();
        BaseDatos& base = prueba.base();
        pruebas::TextosFijos textos;
        // The blanks around " Admin " are there to prove the administrator's name is stored
        // untrimmed.
        textos.genericos.insert(QStringLiteral("Administrador"), QStringLiteral(" Admin "));
        const Sesion sesion;
        Creacion creacion(base, textos, sesion);
        CrearTablaMaeusu(creacion);
        // In usureg order, the NombreQV user comes first and the administrator second.
        QCOMPARE(Columna(base, "usunom", "maeusu", "usureg"), (QStringList{"Maestro", " Admin "}));
        QCOMPARE(Columna(base, "usukey", "maeusu", "usureg"), (QStringList{"1111", "2222"}));
        QCOMPARE(Columna(base, "usupri", "maeusu", "usureg"), (QStringList{"1", "1"}));
    }

    // Each seed procedure creates its table anew (rows added by hand are gone)
    // and adds its rows in order; language words are trimmed only for the roles.
    void catalogos_data() { pruebas::AgregarMotores(); }
    void catalogos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        pruebas::TextosFijos textos;
        // The blanks around "Judge" check trimming for roles; "Youth" has none and shows up
        // unchanged in the sixth age band.
        textos.genericos.insert(QStringLiteral("juez"), QStringLiteral("  Judge "));
        textos.genericos.insert(QStringLiteral("Juveniles"), QStringLiteral("Youth"));
        const Sesion sesion;
        Creacion creacion(base, textos, sesion);
        CrearTablaMaecar(creacion);
        // This hand-added row must not survive, because CrearCargos creates maecar anew.
        base.Ejecutar(QStringLiteral("insert into maecar (carnom) values ('OTRO')"));
        CrearCargos(creacion);
        CrearEdades(creacion);
        CrearColores(creacion);
        CrearTiposTorneo(creacion);
        QCOMPARE(Columna(base, "carnom", "maecar", "carcod"),
                 (QStringList{"Judge", "Arbitro", "Presidente", "JEFE DE AREA", "DIRECTOR", "AUXILIAR"}));
        // A minimum of 1 and a maximum of 6 show the codes restarted after the table was
        // recreated, not continued past 'OTRO'.
        QCOMPARE(Fila(base, "select min(carcod), max(carcod) from maecar"), (QStringList{"1", "6"}));
        QCOMPARE(Columna(base, "edanom", "maeeda", "edareg"),
                 (QStringList{QStringLiteral("Infantiles hasta 5 años"), QStringLiteral("Infantiles 6 a 7 años"),
                              QStringLiteral("Infantiles 8 a 9 años"), QStringLiteral("Infantiles 10 a 11 años"),
                              QStringLiteral("Infantiles 12 a 13 años"), QStringLiteral("Youth 14 a 17 años"),
                              QStringLiteral("Adultos 18 a 34 años"), QStringLiteral("Seniors 35 años en adelante")}));
        // The bands leave no gaps: each edaini is the previous edafin plus one, e.g. 5 then 6, and
        // the last band runs to 99.
        QCOMPARE(Columna(base, "edaini", "maeeda", "edareg"), (QStringList{"0", "6", "8", "10", "12", "14", "18", "35"}));
        QCOMPARE(Columna(base, "edafin", "maeeda", "edareg"), (QStringList{"5", "7", "9", "11", "13", "17", "34", "99"}));
        QCOMPARE(Columna(base, "equnom", "maeequ", "equcod"),
                 (QStringList{"ROJO", "AZUL", "BLANCO", "NEGRO", "VERDE", "AMARILLO"}));
        QCOMPARE(Columna(base, "ttonom", "maetto", "ttocod"), (QStringList{"INFANTILES", "CADETES Y ADULTOS"}));
    }

    // The weight classes keep the trailing blanks of their names.
    void pesos_data() { pruebas::AgregarMotores(); }
    void pesos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        // A TextosPorClave built with no entries, so no language words are replaced.
        const TextosPorClave textos;
        const Sesion sesion;
        Creacion creacion(base, textos, sesion);
        CrearPesos(creacion);
        QCOMPARE(Contar(base, "maepes"), 23);
        QList<int> largos;
        for (const QString& nombre : Columna(base, "pesnom", "maepes", "pesreg"))
            largos << nombre.size();
        // Lengths are compared because names carry trailing blanks: row 20, "MICRO Hasta 55 kg",
        // is padded to 26, while row 12's 33 characters have none.
        QCOMPARE(largos, (QList<int>{26, 29, 28, 26, 26, 29, 28, 26, 29, 29, 27, 33, 26, 29, 28, 26, 29, 29, 28, 26, 29,
                                     28, 26}));
        QCOMPARE(Fila(base, "select pessex, pescat, pesnom, pesini, pesfin from maepes where pesreg = 12"),
                 (QStringList{"MASCULINO", "ADULTOS", "SUPERPESADOS De 77 kg en adelante", "77", "180"}));
        QCOMPARE(Fila(base, "select pessex, pescat, pesnom, pesini, pesfin from maepes where pesreg = 20"),
                 (QStringList{"FEMENINO", "SENIORS", "MICRO Hasta 55 kg         ", "0", "55"}));
        // Three rows belong to male seniors.
        QCOMPARE(Fila(base, "select count(*) from maepes where pessex = 'MASCULINO' and pescat = 'SENIORS'"),
                 QStringList{"3"});
    }

    // The creator's five models first, then the five of the seed procedure.
    void joysticks_data() { pruebas::AgregarMotores(); }
    void joysticks()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        const TextosPorClave textos;
        const Sesion sesion;
        Creacion creacion(base, textos, sesion);
        CrearJoysticks(creacion);
        // Ten rows: five added when the table is created and five by CrearJoysticks, with the same
        // code sequence repeated.
        QCOMPARE(Contar(base, "maejoy"), 10);
        QCOMPARE(Columna(base, "joycod", "maejoy", "joyreg"),
                 (QStringList{"12339", "616", "6", "12341", "1315", "12339", "616", "6", "12341", "1315"}));
        QCOMPARE(Fila(base, "select joynom, joybas, joybai, joybad, joybab, joybrs, joybri, joybrd, joybrb, joypic "
                            "from maejoy where joyreg = 9"),
                 (QStringList{"Genius Ca", "6", "6", "3", "0", "7", "7", "5", "2", ""}));
        // Row 7 is the second model of the second set; its joybrb is 0.
        QCOMPARE(Fila(base, "select joynom, joybrb from maejoy where joyreg = 7"), (QStringList{"Genius Wix", "0"}));
    }

    // A fresh table gets the station's row; a row of station 0 is taken over;
    // otherwise a new row is added, even beside the station's own.
    void parametros_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("previa");  // station of a row already there, -1 for none
        QTest::addColumn<int>("filas");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            // No row beforehand, so CrearParametrosUsuario leaves exactly one.
            QTest::addRow("%s, new table", motor) << m << -1 << 1;
            QTest::addRow("%s, row of station 0", motor) << m << 0 << 1;
            // A row for station 5 already exists, yet a second row is still added.
            QTest::addRow("%s, row of the station", motor) << m << 5 << 2;
        }
    }
    void parametros()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, previa);
        QFETCH(int, filas);
        BaseDatos& base = prueba.base();
        pruebas::TextosFijos textos;
        textos.genericos.insert(QStringLiteral("Regresiva"), QStringLiteral("Cuenta regresiva"));
        Sesion sesion;
        // Station 5 becomes parcod and parare of the new row.
        sesion.UsuarioActual = 5;
        Creacion creacion(base, textos, sesion);
        CrearTablaMaeparusu(creacion);
        // The table creator already inserts a row (archivosEnviados reads it), so it is cleared
        // and only the prepared row and the seeded one remain.
        base.Ejecutar(QStringLiteral("delete from maeparusu"));
        if (previa >= 0)
            base.Ejecutar(QStringLiteral("insert into maeparusu (parcod, parfil, pared2) values (?, 'vieja', 1)"), {previa});
        CrearParametrosUsuario(creacion);
        QCOMPARE(Contar(base, "maeparusu"), filas);
        const QString programa = CarpetaPrograma();
        const QDate hoy = QDate::currentDate();
        // "Cuenta reg" shows the Regresiva word "Cuenta regresiva" cut to its first 10 characters.
        QCOMPARE(Fila(base, "select parcod, parare, parubi, parimg, partor, parcdi, parcta, parcdv, parsdf, parsde, "
                            "parsdg, parfil from maeparusu where parfil = 'nuevo'"),
                 (QStringList{"5", "5", programa, programa + "/Imagenes/Fondo_Sistema.jpg", QString::number(hoy.year()),
                              programa + "/Logos/", "Cuenta reg", QDir::homePath() + "/Videos",
                              programa + "/Sonidos/Bounce.wav", programa + "/Sonidos/bell.mp3",
                              "C:\\Bandicam\\BandicamPortable.exe", "nuevo"}));
        QCOMPARE(Fila(base, "select paradc, paralt, paranc, parmdc, parfdc, parmod, parpex, parcsd, partdm, parofj, "
                            "parcpe, parmdp, paragr, pardgr, pardif, parvim, parvfo, pared1, pared2, parpe1, parpe2, "
                            "paral1, parnto, pardto, parlto, parldi, paravi, parpbx, parudp, paruda "
                            "from maeparusu where parfil = 'nuevo'"),
                 (QStringList{"1", "280", "3000", "1", "8", "0", "1", "0", "1", "0", "azul", "1", "123", "122", "5",
                              "123", "122", "0", "999", "0", "999", "0", "", "", "", "10", "1", "0", "1", "3"}));
        // These three are checked apart from the text lists: paral2 as a float against 2.2f,
        // parfto as today's date, and parden only for being non-empty.
        QSqlQuery otros = base.Ejecutar(QStringLiteral("select paral2, parfto, parden from maeparusu where parfil = 'nuevo'"));
        QVERIFY(otros.next());
        QCOMPARE(otros.value(0).toFloat(), 2.2f);
        QCOMPARE(otros.value(1).toDate(), hoy);
        QVERIFY(!otros.value(2).toString().isEmpty());
    }

    // A new station's row names only pictures and sounds that ship with the
    // program (an ".mp3" plays from the ".wav" of its name).
    void archivosEnviados()
    {
        // Runs on Access alone, without the engine list of the other tests.
        BaseDePrueba prueba(QStringLiteral("Access"));
        BaseDatos& base = prueba.base();
        pruebas::TextosFijos textos;
        const Sesion sesion;
        Creacion creacion(base, textos, sesion);
        CrearTablaMaeparusu(creacion);
        // QFINDTESTDATA gives an empty string when the data folder is not found, hence the check
        // below.
        const QString datos = QFINDTESTDATA("../../data");
        QVERIFY(!datos.isEmpty());
        const QString programa = CarpetaPrograma() + QLatin1Char('/');
        // Takes the picture and both sound paths from the row CrearTablaMaeparusu inserted.
        for (const QString& archivo : Fila(base, "select parimg, parsdf, parsde from maeparusu")) {
            QVERIFY2(archivo.startsWith(programa), qPrintable(archivo));
            // The part after the program folder is looked up under the data folder, e.g.
            // program/Sonidos/bell.mp3 becomes data/Sonidos/bell.wav.
            QString enviado = QDir(datos).filePath(archivo.mid(programa.size()));
            if (enviado.endsWith(QLatin1String(".mp3")))
                enviado = enviado.chopped(4) + QStringLiteral(".wav");
            QVERIFY2(QFileInfo(enviado).isFile(), qPrintable(enviado));
        }
        // The background must also be readable as an image, not merely exist.
        QVERIFY(QImageReader(QDir(datos).filePath(QStringLiteral("Imagenes/Fondo_Sistema.jpg"))).canRead());
    }
};

// Builds a main that runs every test slot of PruebaSemillas; the moc include supplies the Q_OBJECT
// code.
QTEST_GUILESS_MAIN(PruebaSemillas)
#include "tst_semillas.moc"
