/*
 * Checks how CargarParametrosUsuario fills a session's station parameters from a database built by
 * the program's own table creators, once per engine. Each test opens the row's test database,
 * creates the five tables the load reads through a Creacion tied to the session, and then adjusts
 * their rows with plain SQL. It loads, and compares each field of sesion.parametros. sinFila
 * deletes the parameter row to reach the fixed defaults. conFila rewrites that row and the
 * institution's championship code, then reloads to see a short tournament code padded.
 */
#include "apoyo_TablasCreadas.h"
#include "common/Carpetas.h"
#include "common/ParametrosUsuario.h"
#include "schema/CargaParametros.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasEstacionUsuarios.h"
#include "schema/TablasReserva.h"
#include "schema/TablasTorneo.h"

#include <QtCore/QDir>
#include <QtTest/QTest>

using namespace zeplar;

namespace {

// The tables the load reads, as a new database has them.
void CrearTablasLeidas(Creacion& creacion)
{
    CrearTablaMovtemp(creacion);
    CrearTablaMaeemp(creacion);
    CrearTablaMaeact(creacion);
    CrearTablaMaeuni(creacion);
    // The creators also write their default rows: one in maeparusu, which sinFila deletes and
    // conFila updates, one in maeemp, and none in maeuni, so a unit is found only if a test
    // inserts it.
    CrearTablaMaeparusu(creacion);
}

} // namespace

class PruebaCargaParametros : public QObject {
    Q_OBJECT

private slots:
    // A station without a parameter row works with the fixed defaults; the
    // institution's championship and the units are read all the same.
    void sinFila_data() { pruebas::AgregarMotores(); }
    void sinFila()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        const TextosPorClave textos;
        Sesion sesion;
        sesion.UsuarioActual = 9;
        sesion.EmpresaActual = 1;
        Creacion creacion(base, textos, sesion);
        CrearTablasLeidas(creacion);
        base.Ejecutar(QStringLiteral("delete from maeparusu"));
        // These values are set before loading and must come back as 180 and empty, so the load
        // overwrites every field even when there is no row to read.
        sesion.parametros.PesoHasta = 55;
        sesion.parametros.UnidadPeso = QStringLiteral("lb");
        CargarParametrosUsuario(base, sesion);
        const ParametrosEstacion& p = sesion.parametros;
        QCOMPARE(p.CarpetaDatos, CarpetaPrograma());
        QCOMPARE(p.ImagenFondo, QString());
        // The default tournament code is five blanks, the same width a short code is padded to at
        // the end of conFila.
        QCOMPARE(p.TorneoActual, QStringLiteral("     "));
        QCOMPARE(p.EdadDesde, qint16(0));
        QCOMPARE(p.EdadHasta, qint16(999));
        QCOMPARE(p.PesoDesde, qint16(0));
        QCOMPARE(p.PesoHasta, qint16(180));
        QCOMPARE(p.AlturaDesde, 0.0f);
        QCOMPARE(p.AlturaHasta, 2.2f);
        QCOMPARE(p.CarpetaImagenes, QDir::rootPath());
        QCOMPARE(p.AvisoCompetidoresActivo, qint16(0));
        QCOMPARE(p.ModoPruebaActivo, qint16(1));
        QCOMPARE(p.PantallaExtendidaActiva, qint16(0));
        QCOMPARE(p.CodigoTorneo, qint16(1));
        QCOMPARE(p.NombreTorneo, QStringLiteral("Torneonacional"));
        QCOMPARE(p.FechaTorneo, QDate::currentDate());
        QCOMPARE(p.MensajesActivos, qint16(0));
        QCOMPARE(p.UnidadPeso, QString());
        QCOMPARE(p.UnidadAltura, QString());
    }

    // The station's own row, its settings and units; a championship code that
    // names no championship, and an institution that does not exist.
    void conFila_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("empresa");
        QTest::addColumn<int>("torneo");
        QTest::addColumn<QDate>("fecha");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            // Institution 1 gets championship code 7 from the update of maeemp below, but no
            // championship has that code, so its name is empty and its date is 1900-01-01;
            // institution 4 has no row at all, giving code 0 and today's date.
            QTest::addRow("%s, championship missing", motor) << m << 1 << 7 << QDate(1900, 1, 1);
            QTest::addRow("%s, institution missing", motor) << m << 4 << 0 << QDate::currentDate();
        }
    }
    void conFila()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, empresa);
        QFETCH(int, torneo);
        QFETCH(QDate, fecha);
        BaseDatos& base = prueba.base();
        const TextosPorClave textos;
        Sesion sesion;
        // The creators stamp the parameter row with the session's station (the table check sees
        // parcod 3 for station 3), so the single maeparusu row made below is station 2's own.
        sesion.UsuarioActual = 2;
        sesion.EmpresaActual = static_cast<qint16>(empresa);
        Creacion creacion(base, textos, sesion);
        CrearTablasLeidas(creacion);
        // No WHERE clause: this rewrites the one row the creator made.
        base.Ejecutar(QStringLiteral("update maeparusu set parubi = '   ', parimg = 'fondo.jpg', partor = '2024A', "
                                     "pared1 = 5, pared2 = 40, parpe1 = 30, parpe2 = 90, paral1 = 1.5, paral2 = 1.9, "
                                     "parcdi = 'logos', paradc = 1, parmdp = 0, parpex = 1"));
        base.Ejecutar(QStringLiteral("update maeemp set emptor = 7"));
        base.Ejecutar(QStringLiteral("insert into maeuni (unicod, uninom, unitip) values ('m', 'Metros', 2)"));
        base.Ejecutar(QStringLiteral("insert into maeuni (unicod, uninom, unitip) values ('kg', 'Kilos', 1)"));
        // The saved numbers 2 and 1 pick kg, inserted second, for weight and m, inserted first,
        // for height; they do not match the rows' unitip values, which are the other way round.
        GrabarParametroUsuario(base, 2, QStringLiteral("Unidad de peso"), 2);
        GrabarParametroUsuario(base, 2, QStringLiteral("Unidad de altura"), 1);
        GrabarParametroUsuario(base, 2, QStringLiteral("Activar mensajes"), 1);
        CargarParametrosUsuario(base, sesion);
        const ParametrosEstacion& p = sesion.parametros;
        QCOMPARE(p.CarpetaDatos, CarpetaPrograma());
        QCOMPARE(p.ImagenFondo, QStringLiteral("fondo.jpg"));
        QCOMPARE(p.TorneoActual, QStringLiteral("2024A"));
        QCOMPARE((QList<qint16>{p.EdadDesde, p.EdadHasta, p.PesoDesde, p.PesoHasta}), (QList<qint16>{5, 40, 30, 90}));
        QCOMPARE(p.AlturaDesde, 1.5f);
        QCOMPARE(p.AlturaHasta, 1.9f);
        QCOMPARE(p.CarpetaImagenes, QStringLiteral("logos"));
        QCOMPARE(p.AvisoCompetidoresActivo, qint16(1));
        QCOMPARE(p.ModoPruebaActivo, qint16(0));
        QCOMPARE(p.PantallaExtendidaActiva, qint16(1));
        QCOMPARE(p.CodigoTorneo, qint16(torneo));
        QCOMPARE(p.NombreTorneo, QString());
        QCOMPARE(p.FechaTorneo, fecha);
        QCOMPARE(p.MensajesActivos, qint16(1));
        QCOMPARE(p.UnidadPeso, QStringLiteral("kg"));
        QCOMPARE(p.UnidadAltura, QStringLiteral("m"));

        // A short tournament code is padded to its five characters.
        base.Ejecutar(QStringLiteral("update maeparusu set partor = '24'"));
        // p refers into sesion.parametros, so after this reload it shows the new code without
        // being fetched again.
        CargarParametrosUsuario(base, sesion);
        QCOMPARE(p.TorneoActual, QStringLiteral("24   "));
    }
};

QTEST_GUILESS_MAIN(PruebaCargaParametros)
#include "tst_carga_parametros.moc"
