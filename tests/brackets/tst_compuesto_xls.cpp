#include "brackets/CompuestoXls.h"

#include <QtCore/QtEndian>
#include <QtTest/QTest>

using namespace zeplar;

Q_DECLARE_METATYPE(zeplar::DanoCompuesto)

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
    // DIFAT sector is its last and cut short needs bytes it does not hold,
    // even where memory past the file's end would have read as a sound list
    // (the file is a view on a longer buffer here, so a read past its end
    // reads that buffer); so does a header cut short. A header whose small
    // sectors are not of 64 bytes cannot be followed.
    void sectoresDentroDelArchivo_data()
    {
        QTest::addColumn<qsizetype>("largo");
        QTest::addColumn<int>("desplazamientoMini"); // the small sectors' size as a power of two
        QTest::addColumn<DanoCompuesto>("dano");
        QTest::addColumn<qint64>("necesarios");
        using D = DanoCompuesto;
        QTest::newRow("whole sectors") << qsizetype(2048) << 6 << D::Ninguno << qint64(0);
        QTest::newRow("DIFAT in a partial last sector") << qsizetype(1636) << 6 << D::FueraDelArchivo << qint64(2048);
        QTest::newRow("DIFAT one byte short") << qsizetype(2047) << 6 << D::FueraDelArchivo << qint64(2048);
        QTest::newRow("no DIFAT sector at all") << qsizetype(1536) << 6 << D::FueraDelArchivo << qint64(2048);
        QTest::newRow("table sector cut") << qsizetype(700) << 6 << D::FueraDelArchivo << qint64(2048);
        QTest::newRow("header only") << qsizetype(512) << 6 << D::FueraDelArchivo << qint64(2048);
        QTest::newRow("header cut") << qsizetype(100) << 6 << D::FueraDelArchivo << qint64(512);
        // 518 would shift past a 64-bit integer (the processor would take it as 6).
        QTest::newRow("small sectors shifted past the integer") << qsizetype(2048) << 518 << D::Estructura << qint64(0);
        QTest::newRow("small sectors of 128 bytes") << qsizetype(2048) << 7 << D::Estructura << qint64(0);
    }
    void sectoresDentroDelArchivo()
    {
        QFETCH(qsizetype, largo);
        QFETCH(int, desplazamientoMini);
        QByteArray completo = CompuestoVacio();
        qToLittleEndian<quint16>(quint16(desplazamientoMini), completo.data() + 0x20);
        const QByteArray archivo = QByteArray::fromRawData(completo.constData(), largo);
        const CompuestoXls leido = LeerCompuestoXls(archivo);
        QTEST(leido.dano, "dano");
        QTEST(leido.bytesNecesarios, "necesarios");
        if (leido.dano == DanoCompuesto::Ninguno) {
            QVERIFY(!leido.conLibro);
            QCOMPARE(leido.celdasDeclaradas, 0);
        }
    }

    // A directory cut part way through its sector is not read as a shorter
    // one (whose workbook entry would seem missing): the file needs the
    // directory's whole sector.
    void directorioCortado()
    {
        // No DIFAT sector: the directory (sector 1) is the file's last.
        QByteArray completo = CompuestoVacio();
        PonerU32(completo, 0x44, kFin);
        PonerU32(completo, 0x48, 0);
        QCOMPARE(LeerCompuestoXls(completo.left(1536)).dano, DanoCompuesto::Ninguno);
        const CompuestoXls leido = LeerCompuestoXls(QByteArray::fromRawData(completo.constData(), 1024 + 200));
        QCOMPARE(leido.dano, DanoCompuesto::FueraDelArchivo);
        QCOMPARE(leido.bytesNecesarios, qint64(1536));
    }
};

QTEST_GUILESS_MAIN(PruebaCompuestoXls)
#include "tst_compuesto_xls.moc"
