/*
 * Drives round filming through the Grabaciones fixture on each engine. The fixture holds a
 * GrabadoraDePrueba that logs each call made to it ("iniciar", "detener", "pausar", and so on) and
 * names the file it produces after `siguiente`. It also has an adjustable clock `ahora`, a video
 * folder, and bout records whose stored path Comvid reads. A round goes IniciarRonda, then
 * ProgramarFin, then Tic calls (or the fixture's Terminar, or Cerrar) until the stop and the
 * rename. The renamed file is built from area, board, bout number and round. The cases cover the
 * stop delay, finding the file by its start minute, a new round while a stop is pending, pausing,
 * failures, closing, and the recorder button.
 */
#include "apoyo_Grabaciones.h"

#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::GrabadoraDePrueba;
using pruebas::Grabaciones;

namespace {

// Bout type codes stored in the records. Each case files decoy records under the other code to
// show that only the matching type gets the path.
constexpr qint16 kFormas = 1;
constexpr qint16 kLucha = 2;

// Builds a RondaGrabada in field order: area, bout, round, tie-break. A tie-break of 0 means none.
RondaGrabada Ronda(qint16 area, qint32 combate, qint16 ronda, qint16 desempate = 0)
{
    return {area, combate, ronda, desempate};
}

} // namespace

// Registers both types so they can serve as QFETCH columns.
Q_DECLARE_METATYPE(zeplar::RondaGrabada)
Q_DECLARE_METATYPE(zeplar::EstadoGrabadora)

class TstGrabacion : public QObject {
    Q_OBJECT

private slots:
    // A filmed round from its start to its record: the recorder's file of the
    // round's minute takes the bout's name and keeps its extension, and only
    // the record of that bout (number, area and type) gets its path.
    void ronda_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("formas");
        QTest::addColumn<RondaGrabada>("ronda");
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QString>("renombrado");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            // The recorder's own file name. It is found later by its first 25 characters, which
            // must match the round's start minute.
            const QString bandicam = QStringLiteral("bandicam 2023-09-18 14-54-07-512.mp4");
            // Area 3 and bout 42, padded to four digits as "0042", plus round 2, give
            // "Area_3-Lucha_0042-Round_2.mp4".
            QTest::addRow("%s, sparring", motor) << m << false << Ronda(3, 42, 2) << bandicam
                                                 << QStringLiteral("Area_3-Lucha_0042-Round_2.mp4");
            // On the fighting board a tie-break replaces the round number: tie-break 1 gives
            // "Round_e1".
            QTest::addRow("%s, tie-break", motor) << m << false << Ronda(3, 42, 3, 1) << bandicam
                                                  << QStringLiteral("Area_3-Lucha_0042-Round_e1.mp4");
            // On the forms board the tie-break does not show: round 1 stays "Round_1" and the
            // board part is "Formas".
            QTest::addRow("%s, forms", motor) << m << true << Ronda(2, 37, 1, 1) << bandicam
                                              << QStringLiteral("Area_2-Formas_0037-Round_1.mp4");
            // A bout number wider than four digits is kept whole, not cut.
            QTest::addRow("%s, five digits", motor) << m << false << Ronda(1, 12345, 1) << bandicam
                                                    << QStringLiteral("Area_1-Lucha_12345-Round_1.mp4");
            // The extension runs from the first dot, so ".part.mkv" survives entire.
            QTest::addRow("%s, two dots", motor) << m << false << Ronda(1, 7, 1)
                                                 << QStringLiteral("bandicam 2023-09-18 14-54-07.part.mkv")
                                                 << QStringLiteral("Area_1-Lucha_0007-Round_1.part.mkv");
            // With no dot, the whole original name is appended after the round part.
            QTest::addRow("%s, no dot", motor) << m << false << Ronda(1, 7, 1)
                                               << QStringLiteral("bandicam 2023-09-18 14-54-07")
                                               << QStringLiteral("Area_1-Lucha_0007-Round_1bandicam 2023-09-18 14-54-07");
        }
    }
    void ronda()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(bool, formas);
        QFETCH(RondaGrabada, ronda);
        QFETCH(QString, archivo);
        QFETCH(QString, renombrado);
        // The board picks both the word in the new name and which record type is updated.
        Grabaciones g(prueba, formas ? TableroGrabado::Formas : TableroGrabado::Lucha);
        const qint16 tipo = formas ? kFormas : kLucha;
        const qint16 otroTipo = formas ? kLucha : kFormas;
        // Three records share the bout number. Only the first, with an empty path, matches area
        // and type; the other two keep their texts.
        g.Combate(ronda.area, ronda.combate, tipo, QString());
        g.Combate(ronda.area + 1, ronda.combate, tipo, QStringLiteral("otra area"));
        g.Combate(ronda.area, ronda.combate, otroTipo, QStringLiteral("otro tablero"));
        // Cargar sets the state to Lista before any round is started.
        g.grabacion.Cargar();
        QCOMPARE(g.grabacion.Estado(), EstadoGrabadora::Lista);

        // Sets the name of the file the recorder will produce on its next start.
        g.grabadoras.grabadora.siguiente = archivo;
        g.grabacion.IniciarRonda(ronda);
        QCOMPARE(g.Llamadas(), QStringList{QStringLiteral("iniciar")});
        // Hora gives the round start's hour and minute from the fixture clock.
        QCOMPARE(g.grabacion.Hora(), QStringLiteral("14:54"));
        QCOMPARE(g.grabacion.Estado(), EstadoGrabadora::Grabando);
        // The button colour follows the state: Grabando and Lista expect different ColorBgr
        // values.
        QCOMPARE(ColorBotonGrabadora(g.grabacion.Estado()), ColorBgr(255));
        // Marca for the area is 1 while filming and falls back to 0 once the file is renamed.
        QCOMPARE(g.Marca(ronda.area), 1);

        g.ahora = g.ahora.addSecs(100); // the stop comes in the next minute
        g.grabacion.ProgramarFin(ronda);
        QVERIFY(g.grabacion.Pendiente());
        // Ticks one to four make no recorder call. With the fixture's default settings the stop
        // comes on the fifth tick.
        for (int tic = 1; tic < 5; ++tic)
            QVERIFY(g.grabacion.Tic());
        QCOMPARE(g.Llamadas().size(), 1);
        QVERIFY(g.grabacion.Tic()); // the fifth second: the stop, then the wait for the file
        QCOMPARE(g.Llamadas().last(), QStringLiteral("detener"));
        QCOMPARE(g.grabacion.Estado(), EstadoGrabadora::Lista);
        QCOMPARE(ColorBotonGrabadora(g.grabacion.Estado()), ColorBgr(65280));
        // A tick returns false once nothing is pending. Here that happens because the file size
        // did not change between ticks, so the rename went ahead.
        QVERIFY(!g.grabacion.Tic()); // its size did not change: renamed

        // The folder holds only the renamed file, and the grabacion object and the matching record
        // both point at it.
        QCOMPARE(g.Archivos(), QStringList{renombrado});
        QCOMPARE(g.grabacion.Video(), g.Ruta(renombrado));
        QCOMPARE(g.Comvid(ronda.area, ronda.combate, tipo), g.Ruta(renombrado));
        QCOMPARE(g.Comvid(ronda.area + 1, ronda.combate, tipo), QStringLiteral("otra area"));
        QCOMPARE(g.Comvid(ronda.area, ronda.combate, otroTipo), QStringLiteral("otro tablero"));
        QCOMPARE(g.Marca(ronda.area), 0);
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }

    // The stop waits pardif ticks on its own count; below one, the first tick.
    void diferir_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("diferir");
        QTest::addColumn<int>("tic");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            // A pardif of 0 or below stops on the first tick. Otherwise the stop waits that many
            // ticks, so 5 stops on the fifth.
            QTest::addRow("%s, 0", motor) << m << 0 << 1;
            QTest::addRow("%s, 1", motor) << m << 1 << 1;
            QTest::addRow("%s, 5", motor) << m << 5 << 5;
            QTest::addRow("%s, -3", motor) << m << -3 << 1;
        }
    }
    void diferir()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, diferir);
        QFETCH(int, tic);
        Grabaciones g(prueba);
        g.PonerAjuste("pardif", diferir);
        g.grabacion.IniciarRonda(Ronda(1, 1, 1));
        g.grabacion.ProgramarFin(Ronda(1, 1, 1));
        int tics = 0;
        // The loop is bounded at 10 ticks, so a stop that never comes fails the comparison instead
        // of hanging.
        while (!g.Llamadas().contains(QStringLiteral("detener")) && tics < 10) {
            g.grabacion.Tic();
            ++tics;
        }
        QCOMPARE(tics, tic);
    }

    // The file is looked for by the 25 characters of the round's start: none
    // of that minute is told and the record keeps no path; of two, the first
    // in name order is renamed; a round past midnight keeps its start's date.
    void busqueda_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QDateTime>("inicio");
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QStringList>("otros");
        QTest::addColumn<QStringList>("quedan");
        const QString renombrado = QStringLiteral("Area_1-Lucha_0009-Round_1.mp4");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            const QDateTime inicio(QDate(2023, 9, 18), QTime(14, 54, 7));
            // A file from the next minute does not share the 25-character prefix. It stays
            // unrenamed, a critical MensajeLucha24 warning is shown, and the record's earlier
            // "anterior" path is cleared.
            QTest::addRow("%s, none of the minute", motor)
                << m << inicio << QStringLiteral("bandicam 2023-09-18 14-55-01-000.mp4") << QStringList{}
                << QStringList{QStringLiteral("bandicam 2023-09-18 14-55-01-000.mp4")};
            // The file written beforehand sorts first by name and is the one renamed. The
            // recorder's own later file keeps its name.
            QTest::addRow("%s, two of the minute", motor)
                << m << inicio << QStringLiteral("bandicam 2023-09-18 14-54-40-100.mp4")
                << QStringList{QStringLiteral("bandicam 2023-09-18 14-54-07-512.mp4")}
                << QStringList{renombrado, QStringLiteral("bandicam 2023-09-18 14-54-40-100.mp4")};
            // The round starts half a minute before midnight and the stop comes in the next day.
            // The file is still found under the start's date.
            QTest::addRow("%s, past midnight", motor)
                << m << QDateTime(QDate(2023, 9, 18), QTime(23, 59, 30))
                << QStringLiteral("bandicam 2023-09-18 23-59-30-000.mkv") << QStringList{}
                << QStringList{QStringLiteral("Area_1-Lucha_0009-Round_1.mkv")};
        }
    }
    void busqueda()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QDateTime, inicio);
        QFETCH(QString, archivo);
        QFETCH(QStringList, otros);
        QFETCH(QStringList, quedan);
        Grabaciones g(prueba);
        g.Combate(1, 9, kLucha, QStringLiteral("anterior"));
        // Creates the extra files in the video folder before the round begins.
        for (const QString& otro : otros)
            QVERIFY(QFile(g.Ruta(otro)).open(QIODevice::WriteOnly));
        g.ahora = inicio;
        g.grabadoras.grabadora.siguiente = archivo;
        g.grabacion.IniciarRonda(Ronda(1, 9, 1));
        g.ahora = inicio.addSecs(60);
        g.grabacion.ProgramarFin(Ronda(1, 9, 1));
        g.Terminar();
        QCOMPARE(g.Archivos(), quedan);
        // A renamed file begins with "Area_". That tells a found file from a file left alone.
        const bool hallado = quedan.first().startsWith(QLatin1String("Area_"));
        QCOMPARE(g.Avisos(), hallado ? QStringList{} : QStringList{QStringLiteral("MensajeLucha24")});
        if (!hallado)
            QCOMPARE(prueba.mensajero().mostrados.first().icono, Icono::Critico);
        // When nothing is found, the record and Video() both end up empty.
        QCOMPARE(g.Comvid(1, 9, kLucha), hallado ? g.Ruta(quedan.first()) : QString());
        QCOMPARE(g.grabacion.Video(), g.Comvid(1, 9, kLucha));
        QCOMPARE(g.Marca(1), 0);
    }

    // A round started while the last one's stop waits stops that one first;
    // each film keeps the bout and round noted when its stop was scheduled,
    // though a tie-break is counted before the stop, and the scoreboard's
    // video stays empty while the new round is filmed.
    void paradaPendiente_data() { pruebas::AgregarMotores(); }
    void paradaPendiente()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Grabaciones g(prueba);
        g.Combate(1, 5, kLucha, QString());
        // Round 3's stop is scheduled, and two ticks leave it still pending.
        g.grabacion.IniciarRonda(Ronda(1, 5, 3));
        g.grabacion.ProgramarFin(Ronda(1, 5, 3));
        g.grabacion.Tic();
        g.grabacion.Tic();
        // Existing comment stands. Starting the tie-break now stops round 3's film before filming
        // again, so the calls read iniciar, detener, iniciar.
        g.ahora = g.ahora.addSecs(20); // the same minute: the prefix fits both films
        g.grabacion.IniciarRonda(Ronda(1, 5, 3, 1));
        QCOMPARE(g.Llamadas(), (QStringList{QStringLiteral("iniciar"), QStringLiteral("detener"),
                                            QStringLiteral("iniciar")}));
        QCOMPARE(g.grabacion.Estado(), EstadoGrabadora::Grabando);
        g.Terminar();
        // Round 3's film is renamed with round 3, as noted when its stop was scheduled, not "e1".
        // The tie-break's recorder file keeps its own name while it is being filmed.
        QCOMPARE(g.Archivos(), (QStringList{QStringLiteral("Area_1-Lucha_0005-Round_3.mp4"),
                                            QStringLiteral("bandicam 2023-09-18 14-54-27-512.mp4")}));
        QCOMPARE(g.grabacion.Video(), QString());
        QCOMPARE(g.Marca(1), 1); // the tie-break's film runs
        QCOMPARE(g.grabacion.Estado(), EstadoGrabadora::Grabando);

        // Scheduling the tie-break's stop renames its film with "e1" and stores that path in the
        // record.
        g.grabacion.ProgramarFin(Ronda(1, 5, 3, 1));
        g.Terminar();
        QCOMPARE(g.Archivos(), (QStringList{QStringLiteral("Area_1-Lucha_0005-Round_3.mp4"),
                                            QStringLiteral("Area_1-Lucha_0005-Round_e1.mp4")}));
        QCOMPARE(g.Comvid(1, 5, kLucha), g.Ruta(QStringLiteral("Area_1-Lucha_0005-Round_e1.mp4")));
        QCOMPARE(g.grabacion.Video(), g.Comvid(1, 5, kLucha));
        QCOMPARE(g.Marca(1), 0);
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }

    // Medical time: the pause is asked only while the recorder runs and sent
    // only once the medical time goes ahead; a cancelled action (a question
    // answered No, no competitor chosen, a round end not confirmed) leaves the
    // film running; the continue resumes it once.
    void pausa_data() { pruebas::AgregarMotores(); }
    void pausa()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Grabaciones g(prueba);
        g.grabacion.IniciarRonda(Ronda(1, 1, 1));
        // Answering No makes PreguntarPausa return false and sends nothing to the recorder.
        prueba.mensajero().respuestas = {Respuesta::No};
        QVERIFY(!g.grabacion.PreguntarPausa());
        prueba.mensajero().respuestas = {Respuesta::Si};
        // Both questions are MensajeLucha02 messages, the last one with the exclamation icon. Even
        // after Yes, ten ticks later the recorder has still seen only "iniciar" and keeps filming.
        QVERIFY(g.grabacion.PreguntarPausa()); // then no competitor is chosen
        QCOMPARE(g.Avisos(), QStringList(2, QStringLiteral("MensajeLucha02")));
        QCOMPARE(prueba.mensajero().mostrados.last().icono, Icono::Exclamacion);
        for (int tic = 0; tic < 10; ++tic)
            g.grabacion.Tic();
        QCOMPARE(g.Llamadas(), QStringList{QStringLiteral("iniciar")});
        QCOMPARE(g.grabacion.Estado(), EstadoGrabadora::Grabando);
        QCOMPARE(g.Marca(1), 1);

        // Reanudar with nothing paused sends no call, and so does the repeated one at the end. The
        // log ends up with exactly one pausar and one reanudar.
        g.grabacion.Reanudar(); // nothing is paused
        g.grabacion.Pausar();
        QVERIFY(g.grabacion.Pausada());
        g.grabacion.Reanudar();
        g.grabacion.Reanudar();
        QVERIFY(!g.grabacion.Pausada());
        QCOMPARE(g.Llamadas(), (QStringList{QStringLiteral("iniciar"), QStringLiteral("pausar"),
                                            QStringLiteral("reanudar")}));

        // When the recorder is not running, PreguntarPausa returns false without asking: the
        // message count stays at 2.
        g.grabadoras.grabadora.enEjecucion = false;
        QVERIFY(!g.grabacion.PreguntarPausa());
        QCOMPARE(prueba.mensajero().mostrados.size(), 2);
    }

    // What goes wrong is told once and the bout goes on: a folder that cannot
    // be written films nothing; a failed start stops nothing; a film that
    // failed is still renamed; a name taken keeps the recorder's file for the
    // record; a path longer than the record holds is not stored.
    void fallos_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QStringList>("avisos");
        QTest::addColumn<QStringList>("llamadas");
        QTest::addColumn<QString>("comvid");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            const QString bandicam = QStringLiteral("bandicam 2023-09-18 14-54-07-512.mp4");
            const QString renombrado = QStringLiteral("Area_1-Lucha_0003-Round_1.mp4");
            const QStringList ambas{QStringLiteral("iniciar"), QStringLiteral("detener")};
            // Each row gives the expected messages, recorder calls and final record path. "previo"
            // means the earlier path is kept, and an empty string means the path was cleared.
            QTest::addRow("%s, no folder", motor) << m << "carpeta" << QStringList{"GrabacionCarpeta"}
                                                  << QStringList{} << "previo";
            QTest::addRow("%s, no display", motor) << m << "inicio" << QStringList{"GrabacionSinPantalla"}
                                                   << QStringList{"iniciar"} << "previo";
            QTest::addRow("%s, film failed", motor) << m << "parada" << QStringList{"GrabacionFallo"} << ambas
                                                    << renombrado;
            QTest::addRow("%s, failed, no file", motor) << m << "parada sin archivo"
                                                        << QStringList{"GrabacionFallo"} << ambas << "";
            QTest::addRow("%s, name taken", motor) << m << "ocupado" << QStringList{"GrabacionRenombrar"}
                                                   << ambas << bandicam;
            QTest::addRow("%s, long path", motor) << m << "larga" << QStringList{"GrabacionRutaLarga"} << ambas
                                                  << "";
        }
    }
    void fallos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, caso);
        QFETCH(QStringList, avisos);
        QFETCH(QStringList, llamadas);
        QFETCH(QString, comvid);
        Grabaciones g(prueba);
        g.Combate(1, 3, kLucha, QStringLiteral("previo"));
        GrabadoraDePrueba& grabadora = g.grabadoras.grabadora;
        QString carpeta = g.carpeta.path();
        // The case name picks the setup: a folder that does not exist, or a long folder name that
        // makes the final path too long for the record.
        if (caso == QLatin1String("carpeta"))
            carpeta += QStringLiteral("/falta");
        if (caso == QLatin1String("larga"))
            carpeta += QStringLiteral("/una carpeta de videos con un nombre largo, muy largo, demasiado largo");
        // The folder is created in every case except the one testing a missing folder.
        if (caso != QLatin1String("carpeta"))
            QDir().mkpath(carpeta);
        g.PonerAjuste("parcdv", carpeta);
        if (caso == QLatin1String("inicio"))
            grabadora.falloInicio = FalloGrabadora::SinPantalla;
        if (caso.startsWith(QLatin1String("parada")))
            grabadora.falloParada = FalloGrabadora::Fallo;
        // The recorder then produces a file other than the one the round expects, so the failed
        // film leaves nothing to rename.
        if (caso == QLatin1String("parada sin archivo"))
            grabadora.siguiente = QStringLiteral("otro.mp4");
        // Creates a file with the target name beforehand, so the rename cannot take it.
        if (caso == QLatin1String("ocupado"))
            QVERIFY(QFile(QDir(carpeta).filePath(QStringLiteral("Area_1-Lucha_0003-Round_1.mp4"))).open(QIODevice::WriteOnly));

        g.grabacion.IniciarRonda(Ronda(1, 3, 1));
        g.grabacion.ProgramarFin(Ronda(1, 3, 1));
        g.Terminar();
        QCOMPARE(g.Avisos(), avisos);
        QCOMPARE(g.Llamadas(), llamadas);
        const QString esperado = comvid.isEmpty() || comvid == QLatin1String("previo") ? comvid
                                                                                       : QDir(carpeta).filePath(comvid);
        QCOMPARE(g.Comvid(1, 3, kLucha), esperado);
        // When the path is too long, the file is still renamed on disk even though the record does
        // not store the path.
        if (caso == QLatin1String("larga"))
            QVERIFY(QFile::exists(QDir(carpeta).filePath(QStringLiteral("Area_1-Lucha_0003-Round_1.mp4"))));
        if (caso == QLatin1String("ocupado")) { // the message names both files and the cause
            // The message text after its first space splits on '|'. The first two values are the
            // recorder's file and the taken name, and the third, the cause, must not be empty.
            const QStringList valores = prueba.mensajero().mostrados.first().texto.section(u' ', 1).split(u'|');
            QCOMPARE(valores.mid(0, 2), (QStringList{QDir(carpeta).filePath(comvid),
                                                     QDir(carpeta).filePath(QStringLiteral("Area_1-Lucha_0003-Round_1.mp4"))}));
            QVERIFY(!valores.value(2).isEmpty());
        }
    }

    // The scoreboard closing carries out a pending stop and the rename at once.
    void cerrar_data() { pruebas::AgregarMotores(); }
    void cerrar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Grabaciones g(prueba);
        g.Combate(1, 4, kLucha, QString());
        g.grabacion.IniciarRonda(Ronda(1, 4, 2));
        g.grabacion.ProgramarFin(Ronda(1, 4, 2));
        // Cerrar runs the pending stop and the rename without any tick, leaving nothing pending.
        g.grabacion.Cerrar();
        QVERIFY(!g.grabacion.Pendiente());
        QCOMPARE(g.Archivos(), QStringList{QStringLiteral("Area_1-Lucha_0004-Round_2.mp4")});
        QCOMPARE(g.Comvid(1, 4, kLucha), g.Ruta(QStringLiteral("Area_1-Lucha_0004-Round_2.mp4")));
    }

    // The recorder button: a reopened bout's video plays after a question only
    // when it is a video file (else the click is refused); otherwise the button
    // ends or starts the recorder after its question, and a station without a
    // recorder does nothing.
    void boton_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("programa");
        QTest::addColumn<bool>("guardado");
        QTest::addColumn<QString>("video");
        QTest::addColumn<bool>("enEjecucion");
        QTest::addColumn<Respuesta>("respuesta");
        QTest::addColumn<bool>("aceptado");
        QTest::addColumn<QString>("pregunta");
        QTest::addColumn<QStringList>("llamadas");
        QTest::addColumn<bool>("reproducido");
        QTest::addColumn<EstadoGrabadora>("estado");
        const auto si = Respuesta::Si;
        const auto no = Respuesta::No;
        const auto apagada = EstadoGrabadora::Apagada;
        const auto lista = EstadoGrabadora::Lista;
        const QString grabador = QStringLiteral("/opt/grabador/grabador");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            // The rows cover a stored video played or declined, a stored path refused (missing
            // file or a non-video file), ending or keeping a running recorder, starting a stopped
            // one, and a station with no recorder program, where the click is accepted silently.
            QTest::addRow("%s, stored video", motor) << m << grabador << true << "video.mkv" << true << si << true
                                                     << "MensajeLucha35" << QStringList{} << true << lista;
            QTest::addRow("%s, stored video, no", motor) << m << grabador << true << "video.mkv" << true << no << true
                                                         << "MensajeLucha35" << QStringList{} << false << lista;
            QTest::addRow("%s, video missing", motor) << m << grabador << true << "falta.mkv" << true << si << false
                                                      << "" << QStringList{} << false << lista;
            QTest::addRow("%s, not a video", motor) << m << grabador << true << "notas.txt" << true << si << false
                                                    << "" << QStringList{} << false << lista;
            QTest::addRow("%s, end recorder", motor) << m << grabador << false << "video.mkv" << true << si << true
                                                     << "MensajeLucha36" << QStringList{"cerrar"} << false << apagada;
            QTest::addRow("%s, keep recorder", motor) << m << grabador << false << "" << true << no << true
                                                      << "MensajeLucha36" << QStringList{} << false << lista;
            QTest::addRow("%s, start recorder", motor) << m << grabador << false << "" << false << si << true
                                                       << "MensajeLucha37" << QStringList{"abrir"} << false << lista;
            QTest::addRow("%s, no recorder", motor) << m << "" << false << "" << false << si << true << ""
                                                    << QStringList{} << false << apagada;
        }
    }
    void boton()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, programa);
        QFETCH(bool, guardado);
        QFETCH(QString, video);
        QFETCH(bool, enEjecucion);
        QFETCH(Respuesta, respuesta);
        QFETCH(bool, aceptado);
        QFETCH(QString, pregunta);
        QFETCH(QStringList, llamadas);
        QFETCH(bool, reproducido);
        QFETCH(EstadoGrabadora, estado);
        Grabaciones g(prueba);
        g.PonerAjuste("parsdg", programa);
        g.grabadoras.grabadora.enEjecucion = enEjecucion;
        // Writes content into both files so they exist and are not empty. The test expects only
        // the .mkv one to be accepted as a video.
        for (const char* archivo : {"video.mkv", "notas.txt"}) {
            QFile escrito(g.Ruta(QLatin1String(archivo)));
            QVERIFY(escrito.open(QIODevice::WriteOnly));
            escrito.write("contenido");
        }
        QStringList reproducidos;
        // The player callback records each path it receives, so the test can check what would be
        // played.
        g.grabacion.PonerReproductor([&](const QString& ruta) {
            reproducidos << ruta;
            return true;
        });
        g.grabacion.Cargar();
        // Cargar yields Lista only when the recorder runs and a program is set in parsdg;
        // otherwise the state is Apagada.
        QCOMPARE(g.grabacion.Estado(), enEjecucion && !programa.isEmpty() ? EstadoGrabadora::Lista
                                                                           : EstadoGrabadora::Apagada);
        g.grabacion.PonerVideo(video.isEmpty() ? QString() : g.Ruta(video));
        prueba.mensajero().respuestas = {respuesta};

        QCOMPARE(g.grabacion.PulsarBoton(guardado, 12), aceptado);
        QCOMPARE(g.Avisos(), pregunta.isEmpty() ? QStringList{} : QStringList{pregunta});
        // Each question expects Yes/No buttons.
        if (!pregunta.isEmpty())
            QCOMPARE(prueba.mensajero().mostrados.first().botones, Botones::SiNo);
        QCOMPARE(g.Llamadas(), llamadas);
        QCOMPARE(reproducidos, reproducido ? QStringList{g.Ruta(video)} : QStringList{});
        QCOMPARE(g.grabacion.Estado(), estado);
    }
};

QTEST_MAIN(TstGrabacion)
#include "tst_grabacion.moc"
