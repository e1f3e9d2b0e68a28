#include "apoyo/BaseDePrueba.h"
#include "apoyo/MensajeroDePrueba.h"
#include "common/BaseDatos.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/CombatesEnCurso.h"
#include "schema/Creacion.h"
#include "schema/TablasCombate.h"

#include <QtCore/QUuid>
#include <QtTest/QTest>

using namespace zeplar;

// A bout still marked running counts as under way on another station while
// that station's connection holds its mark, and, without it, while its
// record was saved there a moment ago: the server may have dropped that
// station's session, which takes its mark away until the station opens its
// connection again.
class PruebaCombatesEnCurso : public QObject {
    Q_OBJECT

private slots:
    void enCursoEnOtra_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("quien");      // who saved the record last: "other", "this", "nobody"
        QTest::addColumn<int>("hace");          // how many seconds ago
        QTest::addColumn<bool>("marcaDeOtra");  // another station's connection holds its mark
        QTest::addColumn<bool>("enCurso");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, saved by another station just now", motor) << m << "other" << 0 << false << true;
            QTest::addRow("%s, saved by another station a few beats ago", motor)
                << m << "other" << int(kSegundosSinMarca) - 4 << false << true;
            QTest::addRow("%s, saved by another station long ago", motor)
                << m << "other" << int(kSegundosSinMarca) + 30 << false << false;
            QTest::addRow("%s, saved by this program just now", motor) << m << "this" << 0 << false << false;
            QTest::addRow("%s, saved by a version that wrote no stamp", motor) << m << "nobody" << 0 << false << false;
            QTest::addRow("%s, marked by another station, saved long ago", motor)
                << m << "other" << int(kSegundosSinMarca) + 30 << true << true;
        }
    }
    void enCursoEnOtra()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, quien);
        QFETCH(int, hace);
        QFETCH(bool, marcaDeOtra);
        QFETCH(bool, enCurso);
        BaseDatos& base = prueba.base();
        // A server that started a moment ago counts every save as recent.
        QTRY_VERIFY_WITH_TIMEOUT(pruebas::PrimerValor(base, QStringLiteral("select ") + base.dialecto().SegundosAhora())
                                         .toLongLong() -
                                     base.ArranqueServidor() >=
                                 kSegundosSinMarca,
                                 3 * 1000 * kSegundosSinMarca);
        const TextosPorClave textos;
        const Sesion sesion;
        Creacion creacion(base, textos, sesion);
        CrearTablaMovcom(creacion);
        const QString estacion = quien == QLatin1String("this") ? base.Identidad()
                                 : quien == QLatin1String("other") ? QUuid::createUuid().toString(QUuid::WithoutBraces)
                                                                   : QString();
        base.Ejecutar(QStringLiteral("insert into movcom (comrec, comtco, comare, comnco, comest, comlat) values "
                                     "('P', 2, 1, 5, ?, ") +
                          (estacion.isEmpty() ? QStringLiteral("null") : base.dialecto().SegundosAhora() + QStringLiteral(" - ?")) +
                          QLatin1Char(')'),
                      estacion.isEmpty() ? QVariantList{QVariant()} : QVariantList{estacion, hace});
        const qint32 registro = pruebas::PrimerValor(base, QStringLiteral("select max(comreg) from movcom")).toInt();
        pruebas::MensajeroDePrueba mensajero;
        BaseDatos otra(mensajero);
        otra.Conectar(base.datos());
        QVERIFY(otra.BaseConectada());
        if (marcaDeOtra)
            otra.MarcarCombate(registro, true);
        QCOMPARE(CombateEnCursoEnOtra(base, registro), enCurso);
    }

    // The time a server was down does not age a save: the station whose
    // session the restart ended has the same moments to take its mark again.
    void guardadoHacePoco_data()
    {
        QTest::addColumn<qint64>("guardado");
        QTest::addColumn<qint64>("arranque");
        QTest::addColumn<bool>("reciente");
        const qint64 ahora = 1'000'000;
        QTest::newRow("a beat ago") << ahora - 1 << qint64(0) << true;
        QTest::newRow("just under the time") << ahora - kSegundosSinMarca + 1 << qint64(0) << true;
        QTest::newRow("just over the time") << ahora - kSegundosSinMarca << qint64(0) << false;
        QTest::newRow("long ago, server up since long before") << ahora - 600 << ahora - 3600 << false;
        QTest::newRow("long ago, server restarted a moment ago") << ahora - 600 << ahora - 2 << true;
        QTest::newRow("long ago, server restarted long enough ago") << ahora - 600 << ahora - kSegundosSinMarca << false;
    }
    void guardadoHacePoco()
    {
        QFETCH(qint64, guardado);
        QFETCH(qint64, arranque);
        QFETCH(bool, reciente);
        QCOMPARE(GuardadoHacePoco(guardado, 1'000'000, arranque), reciente);
    }
};

QTEST_GUILESS_MAIN(PruebaCombatesEnCurso)
#include "tst_combates_en_curso.moc"
