#include "brackets/CompuestoXls.h"

#include <QtCore/QtEndian>
#include <QtTest/QTest>

using namespace zeplar;

namespace {

constexpr quint32 kLibre = 0xFFFFFFFF;
constexpr quint32 kFin = 0xFFFFFFFE;

void PonerU32(QByteArray& bytes, qsizetype lugar, quint32 valor)
{
    qToLittleEndian(valor, bytes.data() + lugar);
}

// A compound file of 512-byte sectors and nothing but its root entry: the
// allocation table in sector 0, the directory in sector 1 and a further sector
// of the table's list (the DIFAT) in sector 2, which closes that list.
QByteArray CompuestoVacio()
{
    QByteArray bytes(512 * 4, '\0');
    bytes.replace(0, 8, QByteArray::fromHex("D0CF11E0A1B11AE1"));
    PonerU32(bytes, 0x18, 0x0003003E); // minor and major version
    PonerU32(bytes, 0x1C, 0x0009FFFE); // byte order, sector shift 9
    PonerU32(bytes, 0x20, 6);          // mini sector shift
    PonerU32(bytes, 0x2C, 1);          // one table sector
    PonerU32(bytes, 0x30, 1);          // the directory
    PonerU32(bytes, 0x38, 4096);       // the small streams' limit
    PonerU32(bytes, 0x3C, kFin);       // no small streams
    PonerU32(bytes, 0x44, 2);          // the DIFAT
    PonerU32(bytes, 0x48, 1);
    PonerU32(bytes, 0x4C, 0);
    for (qsizetype i = 1; i < 109; ++i)
        PonerU32(bytes, 0x4C + 4 * i, kLibre);
    const qsizetype fat = 512;
    for (qsizetype i = 0; i < 128; ++i)
        PonerU32(bytes, fat + 4 * i, kLibre);
    PonerU32(bytes, fat, 0xFFFFFFFD);     // sector 0: the table
    PonerU32(bytes, fat + 4, kFin);       // sector 1: the directory
    PonerU32(bytes, fat + 8, 0xFFFFFFFC); // sector 2: the DIFAT
    const qsizetype raiz = 1024;
    const QString nombre = QStringLiteral("Root Entry");
    for (qsizetype i = 0; i < nombre.size(); ++i)
        qToLittleEndian<quint16>(nombre.at(i).unicode(), bytes.data() + raiz + 2 * i);
    qToLittleEndian<quint16>(quint16(2 * (nombre.size() + 1)), bytes.data() + raiz + 64);
    bytes[raiz + 66] = 5; // the root
    PonerU32(bytes, raiz + 116, kFin);
    const qsizetype difat = 1536;
    for (qsizetype i = 0; i < 127; ++i)
        PonerU32(bytes, difat + 4 * i, kLibre);
    PonerU32(bytes, difat + 508, kFin); // no further DIFAT sector
    return bytes;
}

} // namespace

class PruebaCompuestoXls : public QObject {
    Q_OBJECT

private slots:
    // Every sector the reader takes whole lies inside the file: a file whose
    // DIFAT sector is its last and cut short is damaged, even where memory
    // past the file's end would have read as a sound list (the file is a view
    // on a longer buffer here, so a read past its end reads that buffer). A
    // header whose small sectors are not of 64 bytes is damaged too.
    void sectoresDentroDelArchivo_data()
    {
        QTest::addColumn<qsizetype>("largo");
        QTest::addColumn<int>("desplazamientoMini"); // the small sectors' size as a power of two
        QTest::addColumn<bool>("legible");
        QTest::newRow("whole sectors") << qsizetype(2048) << 6 << true;
        QTest::newRow("DIFAT in a partial last sector") << qsizetype(1636) << 6 << false;
        QTest::newRow("DIFAT one byte short") << qsizetype(2047) << 6 << false;
        QTest::newRow("no DIFAT sector at all") << qsizetype(1536) << 6 << false;
        QTest::newRow("table sector cut") << qsizetype(700) << 6 << false;
        // 518 would shift past a 64-bit integer (the processor would take it as 6).
        QTest::newRow("small sectors shifted past the integer") << qsizetype(2048) << 518 << false;
        QTest::newRow("small sectors of 128 bytes") << qsizetype(2048) << 7 << false;
    }
    void sectoresDentroDelArchivo()
    {
        QFETCH(qsizetype, largo);
        QFETCH(int, desplazamientoMini);
        QFETCH(bool, legible);
        QByteArray completo = CompuestoVacio();
        qToLittleEndian<quint16>(quint16(desplazamientoMini), completo.data() + 0x20);
        const QByteArray archivo = QByteArray::fromRawData(completo.constData(), largo);
        const std::optional<CompuestoXls> leido = LeerCompuestoXls(archivo);
        QCOMPARE(leido.has_value(), legible);
        if (leido) {
            QVERIFY(!leido->conLibro);
            QCOMPARE(leido->celdasDeclaradas, 0);
        }
    }
};

QTEST_GUILESS_MAIN(PruebaCompuestoXls)
#include "tst_compuesto_xls.moc"
