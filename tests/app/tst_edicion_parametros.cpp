/*
 * Tests EdicionParametros, which edits a station's row in maeparusu and the institution's row in
 * maeemp. The database tests run once per engine. Each builds a desktop fixture and calls
 * PrepararEstacion. Then it goes Leer, CargarInstitucion or ElegirTorneo, edits the
 * ParametrosPantalla, and calls Grabar, checking columns through the Columna, FilaCopiable and
 * Filas helpers and the session fields updated in place. predeterminados and proponerGrabador
 * exercise static helpers without a database. copia checks each outcome of Copiar and that station
 * 3's parreg survives whatever happens.
 */
#include "apoyo_Escritorio.h"
#include "app/EdicionParametros.h"
#include "common/Carpetas.h"
#include "schema/TablasCatalogo.h"

#include <QtCore/QDir>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::PrimerValor;
using pruebas::Escritorio;

namespace {

using Copia = EdicionParametros::Copia;

// A logged-in station 3 of institution 1 with its parameter row.
void PrepararEstacion(Escritorio& escritorio)
{
    // Institution 1 is the one the tests later read back from maeemp with empcod = 1, for its name
    // and its chosen championship.
    escritorio.sesion.EmpresaActual = 1;
    Creacion creacion(escritorio.contexto.base, escritorio.textos, escritorio.sesion);
    // The tests expect station 3 to have a row after this; sinFila deletes it to reach the
    // missing-row path.
    CrearTablaMaeparusu(creacion);
    CrearTablaMaemod(creacion);
}

// The column name is spliced into the text with arg, so only the fixed names written in these
// tests go there; the station is bound as a parameter.
QVariant Columna(BaseDatos& base, const QString& columna, int estacion)
{
    return PrimerValor(base, QStringLiteral("select %1 from maeparusu where parcod = ?").arg(columna), {estacion});
}

// Every column of a station's row but the station and the row key, as text.
QStringList FilaCopiable(BaseDatos& base, int estacion)
{
    // select * lets the list follow whatever columns each engine's table has, so a copy is
    // compared column by column without naming them.
    QSqlQuery fila = base.Ejecutar(QStringLiteral("select * from maeparusu where parcod = ?"), {estacion});
    QStringList valores;
    // A station without a row yields an empty list, so two missing rows compare equal.
    if (fila.next())
        for (int i = 0; i < fila.record().count(); ++i) {
            // Names are lowered so the skip below and the comparison do not depend on the case an
            // engine reports.
            const QString nombre = fila.record().fieldName(i).toLower();
            // These two are left out because a copy must keep the destination's own station number
            // and row key.
            if (nombre != QLatin1String("parcod") && nombre != QLatin1String("parreg"))
                valores << nombre + QLatin1Char('=') + fila.value(i).toString();
        }
    return valores;
}

int Filas(BaseDatos& base, int estacion)
{
    QSqlQuery fila = base.Ejecutar(QStringLiteral("select count(*) from maeparusu where parcod = ?"), {estacion});
    // -1 marks a count query that returned no row, kept apart from a real count of 0.
    return fila.next() ? fila.value(0).toInt() : -1;
}

} // namespace

Q_DECLARE_METATYPE(EdicionParametros::Copia)

class PruebaEdicionParametros : public QObject {
    Q_OBJECT

private slots:
    // What the window edits goes back into the row, converted as the readers
    // expect, with the institution's name and the corner pictures; the session
    // follows at once and the next opening shows the defaults of what was no
    // key.
    void grabaYRelee_data() { pruebas::AgregarMotores(); }
    void grabaYRelee()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        PrepararEstacion(escritorio);
        BaseDatos& base = escritorio.contexto.base;
        EdicionParametros edicion(base, escritorio.sesion);
        std::optional<ParametrosPantalla> p = edicion.Leer();
        QVERIFY(p);
        // Called before Grabar so the institution is loaded; its return value is not needed here.
        edicion.CargarInstitucion();
        // The blanks around the folder are expected to be trimmed on save, giving "/datos/torneo"
        // in parubi.
        p->TxtUbi = QStringLiteral("  /datos/torneo  ");
        p->TxtImg = QStringLiteral("fondo.jpg");
        p->KeyIni = QStringLiteral("f12");
        // "123" is no key name: it is still stored, as paragr 123, but the reread shows the
        // default F11 instead.
        p->KeyDet = QStringLiteral("123");
        p->Multiplicador = 1.5;
        // A false flag is stored as 0 in parvim, and Avisos true as 1 in paravi.
        p->Posicion0 = false;
        p->Avisos = true;
        p->JrnAl2 = 2.2f;
        // Only the first word of the combo text is kept, so "Progresiva larga" is saved as
        // "Progresiva".
        p->CmbCta = QStringLiteral("Progresiva larga");
        // The institution name carries an apostrophe so the write to maeemp must survive a quote;
        // the red picture's file stem "rojo" is what lands in parcpe.
        edicion.Grabar(*p, QStringLiteral("EQUIPO-1"), QStringLiteral("Escuela O'Neill"), QStringLiteral("rojo.png"),
                       QStringLiteral("azul.png"));

        QCOMPARE(Columna(base, "parubi", 3).toString(), QStringLiteral("/datos/torneo"));
        QCOMPARE(Columna(base, "parden", 3).toString(), QStringLiteral("EQUIPO-1"));
        QCOMPARE(Columna(base, "paragr", 3).toInt(), 123);
        QCOMPARE(Columna(base, "parvim", 3).toInt(), 0);
        QCOMPARE(Columna(base, "parmdc", 3).toDouble(), 1.5);
        QCOMPARE(Columna(base, "parcpe", 3).toString(), QStringLiteral("rojo"));
        QCOMPARE(Columna(base, "paravi", 3).toInt(), 1);
        QCOMPARE(Columna(base, "parcta", 3).toString(), QStringLiteral("Progresiva"));
        // With no championship chosen, the saved year and date follow today's date.
        QCOMPARE(Columna(base, "partor", 3).toString(), QString::number(QDate::currentDate().year()));
        QCOMPARE(Columna(base, "parfto", 3).toDate(), QDate::currentDate());
        QCOMPARE(Columna(base, "parfil", 3).toString(), QString());
        QCOMPARE(Columna(base, "parare", 3).toInt(), 3);
        QCOMPARE(PrimerValor(base, QStringLiteral("select empnom from maeemp where empcod = 1")).toString(),
                 QStringLiteral("Escuela O'Neill"));
        // The session follows the save at once, without another Leer; the folder is already
        // trimmed there too.
        QCOMPARE(escritorio.sesion.parametros.CarpetaDatos, QStringLiteral("/datos/torneo"));
        QCOMPARE(escritorio.sesion.parametros.ImagenFondo, QStringLiteral("fondo.jpg"));
        QCOMPARE(escritorio.sesion.parametros.FormatosNumero.size(), 10);
        QCOMPARE(edicion.ImagenRojo(), QStringLiteral("rojo.png"));
        QCOMPARE(edicion.ImagenAzul(), QStringLiteral("azul.png"));

        // A second Leer rereads the stored row, showing how each value comes back.
        const std::optional<ParametrosPantalla> releido = edicion.Leer();
        QVERIFY(releido);
        QCOMPARE(releido->KeyIni, QStringLiteral("F12"));
        QCOMPARE(releido->KeyDet, QStringLiteral("F11"));
        // The float survives the round trip exactly, so an exact comparison is used.
        QCOMPARE(releido->JrnAl2, 2.2f);
        QVERIFY(!releido->Posicion0);
    }

    // A station without a row shows its fixed start, and saving adds the row.
    void sinFila_data() { pruebas::AgregarMotores(); }
    void sinFila()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        PrepararEstacion(escritorio);
        BaseDatos& base = escritorio.contexto.base;
        // With every row removed, Leer returns an empty optional instead of a default screen.
        base.Ejecutar(QStringLiteral("delete from maeparusu"));
        EdicionParametros edicion(base, escritorio.sesion);
        QVERIFY(!edicion.Leer());
        // Iniciales supplies the fixed start, and empty picture names are passed.
        edicion.Grabar(EdicionParametros::Iniciales(), QStringLiteral("EQUIPO"), QStringLiteral("Escuela"), {}, {});
        QCOMPARE(Filas(base, 3), 1);
        // The new row takes the program folder as its data folder and 999 in pared2, and it leaves
        // parare null.
        QCOMPARE(Columna(base, "parubi", 3).toString(), CarpetaPrograma());
        QCOMPARE(Columna(base, "pared2", 3).toInt(), 999);
        QVERIFY(Columna(base, "parare", 3).isNull());
    }

    // Empty values take their defaults; a key name is kept in any letter case.
    void predeterminados()
    {
        ParametrosPantalla p;
        // The trailing slash is not doubled when the sound paths are joined, as the expected
        // "/comun/Sonidos/..." shows.
        p.TxtUbi = QStringLiteral("/comun/");
        p.KeyPau = QStringLiteral("f5");
        // F13 is not accepted and falls back to F10, while the lower-case "f5" is kept as written.
        p.KeyCon = QStringLiteral("F13");
        EdicionParametros::AplicarPredeterminados(p);
        QCOMPARE((QStringList{p.KeyIni, p.KeyDet, p.KeyPau, p.KeyCon}),
                 (QStringList{QStringLiteral("F12"), QStringLiteral("F11"), QStringLiteral("f5"), QStringLiteral("F10")}));
        // Zero fields take defaults: 5, 280, 3000 and 7.
        QCOMPARE((QList<int>{p.Diferir, p.Alto, p.Ancho, p.Fuente}), (QList<int>{5, 280, 3000, 7}));
        QCOMPARE(p.Multiplicador, 1.0);
        QCOMPARE(p.SndFin, QStringLiteral("/comun/Sonidos/Bounce.wav"));
        QCOMPARE(p.SndEsp, QStringLiteral("/comun/Sonidos/bell.mp3"));
        QCOMPARE(p.Imagenes, QDir::rootPath());
        QCOMPARE(p.TxtSoft, CarpetaProgramas() + QStringLiteral("/Bandicam/bdcam.exe"));
    }

    // The installed ffmpeg is proposed where the station names no recorder, or
    // only the Windows recorder of the seeded row or of the defaults; any other
    // recorder is kept, and nothing is proposed without ffmpeg.
    void proponerGrabador_data()
    {
        QTest::addColumn<QString>("grabador");
        QTest::addColumn<QString>("ffmpeg");
        QTest::addColumn<QString>("propuesto");
        const QString ffmpeg = QStringLiteral("/usr/bin/ffmpeg");
        // The seeded Windows path, with backslashes, counts as replaceable just like an empty or
        // blank value.
        const QString sembrado = QStringLiteral("C:\\Bandicam\\BandicamPortable.exe");
        const QString predeterminado = CarpetaProgramas() + QStringLiteral("/Bandicam/bdcam.exe");
        QTest::newRow("empty") << QString() << ffmpeg << ffmpeg;
        QTest::newRow("blank") << QStringLiteral("  ") << ffmpeg << ffmpeg;
        QTest::newRow("seeded") << sembrado << ffmpeg << ffmpeg;
        QTest::newRow("default") << predeterminado << ffmpeg << ffmpeg;
        QTest::newRow("another recorder") << QStringLiteral("/usr/bin/obs") << ffmpeg << QStringLiteral("/usr/bin/obs");
        // With no ffmpeg found, even a replaceable recorder is left as it was.
        QTest::newRow("no ffmpeg") << sembrado << QString() << sembrado;
    }
    void proponerGrabador()
    {
        QFETCH(QString, grabador);
        QFETCH(QString, ffmpeg);
        QFETCH(QString, propuesto);
        ParametrosPantalla p;
        p.TxtSoft = grabador;
        EdicionParametros::ProponerGrabador(p, ffmpeg);
        QCOMPARE(p.TxtSoft, propuesto);
    }

    // The championship chosen is the institution's at once and gives the row
    // its date and four-digit year.
    void torneoElegido_data() { pruebas::AgregarMotores(); }
    void torneoElegido()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        PrepararEstacion(escritorio);
        BaseDatos& base = escritorio.contexto.base;
        // This second championship is expected to take code 2, next to the seeded championship 1
        // that CargarInstitucion reports below.
        base.Ejecutar(QStringLiteral("insert into maeact (actnom, acttda, actfec) values (?, ?, ?)"),
                      {QStringLiteral("Copa"), 1, QDate(1998, 5, 6)});
        EdicionParametros edicion(base, escritorio.sesion);
        QCOMPARE(edicion.CargarInstitucion().torneo, qint16(1));
        QCOMPARE(escritorio.sesion.parametros.NombreTorneo, QStringLiteral("Generic/Torneonacional"));
        // Choosing writes emptor at once, read back as the text "2", and copies the championship's
        // actfec into the session's FechaTorneo.
        edicion.ElegirTorneo(2, QStringLiteral("Copa"));
        QCOMPARE(PrimerValor(base, QStringLiteral("select emptor from maeemp where empcod = 1")).toString(),
                 QStringLiteral("2"));
        QCOMPARE(escritorio.sesion.parametros.FechaTorneo, QDate(1998, 5, 6));
        // Saving after the choice stores the chosen date and its year with four digits, "1998".
        edicion.Grabar(*edicion.Leer(), QStringLiteral("EQUIPO"), QStringLiteral("Escuela"), {}, {});
        QCOMPARE(Columna(base, "partor", 3).toString(), QStringLiteral("1998"));
        QCOMPARE(Columna(base, "parfto", 3).toDate(), QDate(1998, 5, 6));
        QCOMPARE(escritorio.sesion.parametros.CodigoTorneo, qint16(2));
    }

    // Station 2 copied onto another station: every column but the station and
    // the row key, the destination's row added when missing.
    void copia_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("origen");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<Copia>("resultado");
        QTest::addColumn<int>("destinoFinal"); // the station that must equal station 2, 0 for none
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, onto a new station", motor) << m << "2" << "5" << Copia::Hecha << 5;
            QTest::addRow("%s, onto a station's row", motor) << m << "2" << "3" << Copia::Hecha << 3;
            // "02" parses to the same station as "2", so origin and destination are compared as
            // numbers, not as text.
            QTest::addRow("%s, the same text", motor) << m << "2" << "2" << Copia::Ignorada << 0;
            QTest::addRow("%s, the same station", motor) << m << "2" << "02" << Copia::Ignorada << 0;
            // An empty origin counts as no answer and is ignored, not reported as a missing
            // origin.
            QTest::addRow("%s, no answer", motor) << m << "" << "5" << Copia::Ignorada << 0;
            QTest::addRow("%s, origin without a row", motor) << m << "8" << "5" << Copia::OrigenInexistente << 0;
            // Text that is not a plain number is reported as a missing origin and never reaches
            // the database as a station.
            QTest::addRow("%s, origin no number", motor) << m << "2 or 1=1" << "5" << Copia::OrigenInexistente << 0;
            // A trailing semicolon makes the destination invalid.
            QTest::addRow("%s, destination no number", motor) << m << "2" << "5;" << Copia::DestinoInvalido << 0;
        }
    }
    void copia()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, origen);
        QFETCH(QString, destino);
        QFETCH(Copia, resultado);
        QFETCH(int, destinoFinal);
        Escritorio escritorio(prueba);
        PrepararEstacion(escritorio);
        BaseDatos& base = escritorio.contexto.base;
        // Station 2 gets distinctive values, so a copy shows up in every compared column.
        base.Ejecutar(QStringLiteral("insert into maeparusu (parcod, parden, parubi, parare, parmdc, parfil) "
                                     "values (?, ?, ?, ?, ?, ?)"),
                      {2, QStringLiteral("ORIGEN"), QStringLiteral("/otra"), 7, 2.5, QStringLiteral("x")});
        // The key and the contents of station 3 are taken before the copy, to prove it keeps
        // parreg and is untouched when it is not the destination.
        const QVariant claveTres = Columna(base, "parreg", 3);
        const QStringList tres = FilaCopiable(base, 3);

        QCOMPARE(EdicionParametros(base, escritorio.sesion).Copiar(origen, destino), resultado);

        // Station 5 has a row only when the copy went there, and exactly one.
        QCOMPARE(Filas(base, 5), destinoFinal == 5 ? 1 : 0);
        QCOMPARE(Filas(base, 3), 1);
        QCOMPARE(Columna(base, "parreg", 3), claveTres);
        // Station 3 equals station 2 only when it was the destination; otherwise it must be
        // unchanged.
        QCOMPARE(FilaCopiable(base, 3), destinoFinal == 3 ? FilaCopiable(base, 2) : tres);
        if (destinoFinal == 5)
            QCOMPARE(FilaCopiable(base, 5), FilaCopiable(base, 2));
    }
};

QTEST_MAIN(PruebaEdicionParametros)
#include "tst_edicion_parametros.moc"
