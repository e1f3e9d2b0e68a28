/*
 * Checks that ExisteArchivo reports true for an existing folder and an existing file, and false
 * for a missing name or an empty path.
 */
#include "common/Carpetas.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace zeplar;

class PruebaCarpetas : public QObject {
    Q_OBJECT

private slots:
    void existeArchivo()
    {
        QTemporaryDir carpeta;
        QVERIFY(carpeta.isValid());
        QFile archivo(carpeta.filePath("a.txt"));
        QVERIFY(archivo.open(QIODevice::WriteOnly));
        archivo.close();
        // A folder counts as existing, not just a regular file.
        QVERIFY(ExisteArchivo(carpeta.path()));
        QVERIFY(ExisteArchivo(archivo.fileName()));
        QVERIFY(!ExisteArchivo(carpeta.filePath("no-existe.txt")));
        QVERIFY(!ExisteArchivo(QString()));
    }
};

QTEST_GUILESS_MAIN(PruebaCarpetas)
#include "tst_carpetas.moc"
