#include "common/Red.h"

#include <QtTest/QTest>

using namespace zeplar;

class PruebaRed : public QObject {
    Q_OBJECT

private slots:
    void direccion_data()
    {
        QTest::addColumn<QList<Adaptador>>("adaptadores");
        QTest::addColumn<QString>("direccion");
        // Each adapter's two flags and address list are given in order; the rows show that an
        // adapter whose first flag is false, one with no addresses, and the loopback one are never
        // picked.
        const Adaptador bucle{true, true, {"127.0.0.1"}};
        const Adaptador primero{true, false, {"192.168.1.5", "192.168.1.6"}};
        const Adaptador segundo{true, false, {"10.0.0.7", "10.0.0.8"}};
        const Adaptador caido{false, false, {"172.16.0.1"}};
        const Adaptador sinDireccion{true, false, {}};
        QTest::newRow("none") << QList<Adaptador>{} << QString();
        QTest::newRow("loopback only") << QList<Adaptador>{bucle} << QString();
        // When several adapters qualify, the last one in the list wins, and its first address is
        // taken.
        QTest::newRow("last adapter decides") << QList<Adaptador>{primero, segundo} << "10.0.0.7";
        QTest::newRow("down and empty ones skipped") << QList<Adaptador>{primero, caido, sinDireccion, bucle}
                                                     << "192.168.1.5";
    }
    void direccion()
    {
        QFETCH(QList<Adaptador>, adaptadores);
        QFETCH(QString, direccion);
        QCOMPARE(DireccionDeAdaptadores(adaptadores), direccion);
    }

    void direccionDelEquipo()
    {
        const QString ip = TraerIPLocal();
        QCOMPARE(TraerDireccionIP(), ip.isEmpty() ? QStringLiteral("0.0.0.0") : ip);
    }
};

QTEST_GUILESS_MAIN(PruebaRed)
#include "tst_red.moc"
