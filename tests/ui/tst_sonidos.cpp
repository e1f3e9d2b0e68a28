/*
 * Checks the sound helpers. SonidoWav turns a file name into the .wav path beside it.
 * AlternarSonido plays a file or stops what plays, checked on a SonidosDePrueba that records its
 * calls. The player from CrearSonidos must fall silent on a missing or non-sound file.
 */
#include "apoyo/SonidosDePrueba.h"
#include "ui/Sonidos.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace zeplar;

class PruebaSonidos : public QObject {
    Q_OBJECT

private slots:
    void sonidoWav_data()
    {
        QTest::addColumn<QString>("archivo");
        QTest::addColumn<QString>("wav");
        QTest::newRow("mp3") << "/p/Sonidos/bell.mp3" << "/p/Sonidos/bell.wav";
        // A name already ending in .wav, in any case, comes back unchanged.
        QTest::newRow("wav") << "/p/Sonidos/Bounce.WAV" << "/p/Sonidos/Bounce.WAV";
        QTest::newRow("no suffix") << "/p/Sonidos/tada" << "/p/Sonidos/tada.wav";
        // Only a dot after the last separator starts a suffix, and a backslash counts as a
        // separator, so v1.2 stays whole.
        QTest::newRow("dot in folder") << "/p/v1.2/tada" << "/p/v1.2/tada.wav";
        QTest::newRow("backslash") << "C:\\v1.2\\ringout" << "C:\\v1.2\\ringout.wav";
    }
    void sonidoWav()
    {
        QFETCH(QString, archivo);
        QFETCH(QString, wav);
        QCOMPARE(SonidoWav(archivo), wav);
    }

    // The sound toggle plays the file, and stops whatever plays.
    void alternar()
    {
        pruebas::SonidosDePrueba sonidos;
        AlternarSonido(sonidos, QStringLiteral("/p/Sonidos/Bounce.wav"));
        QCOMPARE(sonidos.reproducidos, QStringList{QStringLiteral("/p/Sonidos/Bounce.wav")});
        // The second toggle finds the sound playing and stops it rather than playing again, so
        // reproducidos keeps its one entry.
        AlternarSonido(sonidos, QStringLiteral("/p/Sonidos/Bounce.wav"));
        QCOMPARE(sonidos.detenciones, 1);
        QCOMPARE(sonidos.reproducidos.size(), 1);
    }

    // A file that is not there, or not a sound, is silence.
    void archivoQueNoSuena()
    {
        QTemporaryDir carpeta;
        QFile basura(carpeta.filePath(QStringLiteral("ruido.wav")));
        QVERIFY(basura.open(QIODevice::WriteOnly));
        basura.write("not a sound");
        basura.close();
        const std::unique_ptr<Sonidos> sonidos = CrearSonidos();
        for (const QString& archivo : {carpeta.filePath(QStringLiteral("falta.mp3")), basura.fileName()}) {
            sonidos->Reproducir(archivo);
            // QTRY_VERIFY2 keeps processing events and retrying until its timeout, so a failure
            // the player reports later still counts as silence; the file name is the failure
            // message.
            QTRY_VERIFY2(!sonidos->Reproduciendo(), qPrintable(archivo));
        }
        sonidos->Detener();
    }
};

QTEST_MAIN(PruebaSonidos)
#include "tst_sonidos.moc"
