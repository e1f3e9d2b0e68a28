#include "apoyo/BaseDePrueba.h"
#include "common/InsercionFilas.h"

#include <QtCore/QDate>
#include <QtCore/QTemporaryFile>
#include <QtTest/QTest>

using namespace zeplar;

namespace {

void CrearTabla(BaseDatos& base)
{
    base.Ejecutar(base.dialecto().AdaptarCreacion(
        QStringLiteral("create table prueba (texto varchar(60), entero int, real_ double, fecha date, "
                       "obligado int not null, registro int not null %1 PRIMARY KEY)")
            .arg(base.dialecto().TraerAutoincremento())));
}

const QStringList kColumnas{"texto", "entero", "real_", "fecha", "obligado"};

// Row i: texts that a data file would have to escape, numbers, dates and nulls.
QVariantList Fila(int i)
{
    const QString texto = i % 4 == 0   ? QStringLiteral("con\ttabulador y\nsalto \\ barra")
                          : i % 4 == 1 ? QStringLiteral("O'Neill ñandú ☃ \\N")
                          : i % 4 == 2 ? QString(QLatin1String(""))
                                       : QStringLiteral("fila %1").arg(i);
    return {i % 5 == 0 ? QVariant(QMetaType(QMetaType::QString)) : QVariant(texto),
            i % 7 == 0 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(qint64(i) * 1000 - 70000),
            i % 3 == 0 ? QVariant(QMetaType(QMetaType::Double)) : QVariant(i + 0.45),
            i % 6 == 0 ? QVariant(QMetaType(QMetaType::QDate)) : QVariant(QDate(2024, 2, 29).addDays(i)), i};
}

QString Texto(const QVariant& valor)
{
    if (valor.isNull())
        return QStringLiteral("null");
    if (valor.typeId() == QMetaType::QDate || valor.typeId() == QMetaType::QDateTime)
        return valor.toDate().toString(Qt::ISODate);
    if (valor.typeId() == QMetaType::Double)
        return QString::number(valor.toDouble());
    return valor.toString();
}

} // namespace

// Many rows in one go: by statements, or where the engine has one through its
// bulk loader; what goes in is what was given either way.
class PruebaInsercionFilas : public QObject {
    Q_OBJECT

private slots:
    void variasCantidades_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("filas");
        for (const char* motor : {"Access", "MySql"})
            for (int filas : {1, 34, 250, 1000})
                QTest::addRow("%s, %d rows", motor, filas) << QString::fromLatin1(motor) << filas;
    }
    void variasCantidades()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, filas);
        BaseDatos& base = prueba.base();
        CrearTabla(base);
        QList<QVariantList> dadas;
        for (int i = 1; i <= filas; ++i)
            dadas.append(Fila(i));
        // From 200 rows the engine's bulk path takes them, on both engines.
        QCOMPARE(InsertarFilas(base, QStringLiteral("prueba"), kColumnas, dadas),
                 filas >= 200 ? CaminoFilas::Bloque : CaminoFilas::Sentencias);
        QSqlQuery leidas = base.Ejecutar(
            QStringLiteral("select texto, entero, real_, fecha, obligado from prueba order by registro"));
        int i = 0;
        while (leidas.next()) {
            const QVariantList esperada = Fila(++i);
            for (int columna = 0; columna < kColumnas.size(); ++columna)
                QCOMPARE(Texto(leidas.value(columna)), Texto(esperada.at(columna)));
        }
        QCOMPARE(i, filas);
    }

    // Rows below the bulk path's threshold go in as few statements as the
    // engine binds values for: one statement for the rows that fill none, not
    // one per row, and no statement prepared that does not run. Counted by
    // the server for the session.
    void pocasSentencias_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("filas");
        QTest::addColumn<int>("columnas");
        for (const auto& [filas, columnas] : {std::pair{1, 5}, {34, 5}, {199, 5}, {199, 1}})
            QTest::addRow("%d rows of %d columns", filas, columnas) << QStringLiteral("MySql") << filas << columnas;
    }
    void pocasSentencias()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, filas);
        QFETCH(int, columnas);
        BaseDatos& base = prueba.base();
        CrearTabla(base);
        QList<QVariantList> dadas;
        for (int i = 1; i <= filas; ++i)
            dadas.append(Fila(i).mid(5 - columnas));
        const auto contador = [&base](const char* nombre) {
            QSqlQuery fila = base.Ejecutar(QStringLiteral("SHOW SESSION STATUS LIKE '%1'").arg(QLatin1String(nombre)));
            return fila.next() ? fila.value(1).toInt() : -1;
        };
        const int preparadas = contador("Com_stmt_prepare");
        const int ejecutadas = contador("Com_stmt_execute");
        QCOMPARE(InsertarFilas(base, QStringLiteral("prueba"), kColumnas.mid(5 - columnas), dadas),
                 CaminoFilas::Sentencias);
        QCOMPARE(contador("Com_stmt_prepare") - preparadas, 1);
        QCOMPARE(contador("Com_stmt_execute") - ejecutadas, 1);
        QCOMPARE(base.ContarFilasConsulta(QStringLiteral("prueba")), filas);
    }

    // The server may have the client send a file of this computer only for the
    // bulk load's own statement: not on a new connection, not after the load,
    // not on a connection opened again.
    void cargaLocalSoloParaElBloque_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::newRow("MySql") << "MySql";
    }
    void cargaLocalSoloParaElBloque()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        CrearTabla(base);
        QTemporaryFile archivo;
        QVERIFY(archivo.open());
        archivo.write("ajena\t1\t1.5\t2024-01-01\t1\n");
        QVERIFY(archivo.flush());
        const QString carga = QStringLiteral("LOAD DATA LOCAL INFILE '%1' INTO TABLE prueba "
                                             "(texto, entero, real_, fecha, obligado)")
                                  .arg(archivo.fileName());
        const auto enviada = [&] { return QSqlQuery(base.conexion()).exec(carga); };
        QVERIFY(!enviada());
        QList<QVariantList> dadas;
        for (int i = 1; i <= 250; ++i)
            dadas.append(Fila(i));
        QCOMPARE(InsertarFilas(base, QStringLiteral("prueba"), kColumnas, dadas), CaminoFilas::Bloque);
        QVERIFY(!enviada());
        QVERIFY(base.Reabrir());
        QVERIFY(!enviada());
        QCOMPARE(base.ContarFilasConsulta(QStringLiteral("prueba")), 250);
    }

    // A row the engine refuses is named, and nothing goes in; a bulk loader
    // that would only have warned does not hide it.
    void filaRechazada_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("filas");
        for (const char* motor : {"Access", "MySql"})
            for (int filas : {20, 300})
                QTest::addRow("%s, %d rows", motor, filas) << QString::fromLatin1(motor) << filas;
    }
    void filaRechazada()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, filas);
        BaseDatos& base = prueba.base();
        CrearTabla(base);
        QList<QVariantList> dadas;
        for (int i = 1; i <= filas; ++i)
            dadas.append(Fila(i));
        const qsizetype rechazada = filas - 7;
        dadas[rechazada][4] = QVariant(QMetaType(QMetaType::LongLong));
        try {
            InsertarFilas(base, QStringLiteral("prueba"), kColumnas, dadas);
            QFAIL("the rows went in");
        } catch (const ErrorFilaRechazada& error) {
            QCOMPARE(error.fila(), rechazada);
        }
        QCOMPARE(base.ContarFilasConsulta(QStringLiteral("prueba")), 0);
    }
};

QTEST_GUILESS_MAIN(PruebaInsercionFilas)
#include "tst_insercion_filas.moc"
