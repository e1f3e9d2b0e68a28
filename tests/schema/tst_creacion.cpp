/*
 * Checks how Creacion builds a table and its seed rows. On a real test database for each engine,
 * rebuilding a table wipes the rows added since and restarts its key at 1, and the key keeps
 * numbering past 40000. Through pruebas::CreacionEnTexto, which keeps statements and their bound
 * values instead of running them, it checks the exact create, insert and drop texts each engine
 * receives.
 */
#include "apoyo/BaseDePrueba.h"
#include "apoyo_CreacionEnTexto.h"
#include "common/Consultas.h"
#include "common/Sesion.h"
#include "schema/Creacion.h"

#include <QtTest/QTest>

using namespace zeplar;

namespace {

// The %1 slot takes the creator's autoincrement clause, and the rest is still adapted per engine:
// Access gets collate nocase and long for bigint, and the smallInt key becomes int or integer.
const QString kSentencia =
    QStringLiteral("create table prueba (nombre varchar(20), clave bigint, registro smallInt not null %1 PRIMARY KEY)");

// Makes the table plus two seed rows, 'uno' and 'dos', each with clave 7350 and no registro, so
// the key numbers them 1 and 2; on an existing table the creator first drops it.
void CrearTablaPrueba(Creacion& creacion)
{
    creacion.CrearTabla(QStringLiteral("prueba"), kSentencia.arg(creacion.Autoincremento()));
    for (const char* nombre : {"uno", "dos"})
        creacion.Insertar(QStringLiteral("insert into prueba (nombre, clave) values (?, ?)"),
                          {QString::fromLatin1(nombre), 7350});
}

} // namespace

class PruebaCreacion : public QObject {
    Q_OBJECT

private slots:
    // A creator on an existing table leaves its default rows only, numbered from 1 again.
    void recrearNumeraDesdeUno_data() { pruebas::AgregarMotores(); }
    // The extra row 'tres' would hold registro 3; after rebuilding, only 1 'uno' and 2 'dos' may
    // remain, with no old rows and no keys going on from 4.
    void recrearNumeraDesdeUno()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        const TextosPorClave textos;
        const Sesion sesion;
        Creacion creacion(base, textos, sesion);
        CrearTablaPrueba(creacion);
        base.Ejecutar(QStringLiteral("insert into prueba (nombre, clave) values (?, ?)"), {QStringLiteral("tres"), 1});
        CrearTablaPrueba(creacion);
        QSqlQuery filas = base.Ejecutar(QStringLiteral("select registro, nombre from prueba order by registro"));
        QVERIFY(filas.next());
        QCOMPARE(filas.value(0).toInt(), 1);
        QCOMPARE(filas.value(1).toString(), QStringLiteral("uno"));
        QVERIFY(filas.next());
        QCOMPARE(filas.value(0).toInt(), 2);
        QVERIFY(!filas.next());
        // Texts compare without regard to case on every engine.
        QVERIFY(ExisteRegistro(base, QStringLiteral("prueba"), QStringLiteral("nombre"), QStringLiteral("UNO")));
    }

    // The key keeps numbering past the 16-bit limit.
    void claveDeTreintaYDosBits_data() { pruebas::AgregarMotores(); }
    void claveDeTreintaYDosBits()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        const TextosPorClave textos;
        const Sesion sesion;
        Creacion creacion(base, textos, sesion);
        CrearTablaPrueba(creacion);
        // 40000 is past the 32767 a signed 16-bit smallInt holds, so this insert works only
        // because each engine gets a wider key column.
        base.Ejecutar(QStringLiteral("insert into prueba (nombre, registro) values (?, ?)"), {QStringLiteral("alto"), 40000});
        base.Ejecutar(QStringLiteral("insert into prueba (nombre) values (?)"), {QStringLiteral("siguiente")});
        // With no registro given, the engine continues from the highest key, so 40000 is followed
        // by 40001.
        QCOMPARE(BuscarValor(base, "registro", "prueba", "nombre = ?", 0, {QStringLiteral("siguiente")}).toInt(), 40001);
    }

    // The statements an engine receives: a drop only for an existing table, the
    // drop never adapted, seed rows as written.
    void sentenciasPorMotor_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("creacion");
        QTest::newRow("Sql Server 2008") << "Sql Server 2008"
                                         << "create table prueba (nombre varchar(20), clave bigint, registro int not null IDENTITY PRIMARY KEY)";
        QTest::newRow("MySql") << "MySql"
                               << "create table prueba (nombre varchar(20), clave bigint, registro int not null AUTO_INCREMENT PRIMARY KEY)";
        QTest::newRow("Access") << "Access"
                                << "create table prueba (nombre varchar(20) collate nocase, clave long, registro integer primary key autoincrement)";
    }
    void sentenciasPorMotor()
    {
        QFETCH(QString, motor);
        QFETCH(QString, creacion);
        // With no table marked existing, three statements go out: the create, then the two
        // inserts, whose values sit in valores at the same index.
        pruebas::CreacionEnTexto texto(motor);
        CrearTablaPrueba(texto);
        QCOMPARE(texto.sentencias.size(), 3);
        QCOMPARE(texto.sentencias.at(0), creacion);
        QCOMPARE(texto.sentencias.at(1), QStringLiteral("insert into prueba (nombre, clave) values (?, ?)"));
        QCOMPARE(texto.valores.at(1), (QVariantList{QStringLiteral("uno"), 7350}));

        // Marking the table as existing makes the next build open with a drop, written as is
        // rather than adapted to the engine.
        texto.existentes.insert(QStringLiteral("prueba"));
        texto.sentencias.clear();
        CrearTablaPrueba(texto);
        QCOMPARE(texto.sentencias.first(), QStringLiteral("drop table prueba"));
    }
};

QTEST_GUILESS_MAIN(PruebaCreacion)
#include "tst_creacion.moc"
