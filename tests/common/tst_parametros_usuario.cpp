#include "apoyo/BaseDePrueba.h"
#include "common/Consultas.h"
#include "common/ParametrosUsuario.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QTest>

using namespace zeplar;

namespace {

void CrearMovtemp(BaseDatos& base)
{
    base.Ejecutar(base.dialecto().AdaptarCreacion(
        QStringLiteral("create table movtemp (tmpkey varchar(50), tmpdet varchar(255), tmpusr smallint, "
                       "tmpreg int not null %1 primary key)")
            .arg(TraerAutoincremento(base))));
}

int Filas(BaseDatos& base)
{
    return base.ContarFilasConsulta(QStringLiteral("movtemp"));
}

} // namespace

class PruebaParametrosUsuario : public QObject {
    Q_OBJECT

private slots:
    // A key never written gives the default; the first write adds the station's
    // row, the next ones replace its value in the same row.
    void leerGrabarYReemplazar_data()
    {
        pruebas::AgregarMotores();
    }
    void leerGrabarYReemplazar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        CrearMovtemp(base);
        const QString clave = QStringLiteral("Unidad de peso");
        QCOMPARE(LeerParametroUsuario(base, 3, clave, 7), QVariant(7));

        GrabarParametroUsuario(base, 3, clave, 2.5);
        QCOMPARE(Filas(base), 1);
        QCOMPARE(BuscarValor(base, QStringLiteral("tmpusr"), QStringLiteral("movtemp"), QStringLiteral("tmpkey = ?"),
                             QVariant(), {clave})
                     .toInt(),
                 3);
        QCOMPARE(LeerParametroUsuario(base, 3, clave, 7).toString(), QStringLiteral("2.5"));

        GrabarParametroUsuario(base, 3, clave, QStringLiteral("kg"));
        QCOMPARE(Filas(base), 1);
        QCOMPARE(LeerParametroUsuario(base, 3, clave, 7).toString(), QStringLiteral("kg"));
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }

    // Station 0 is shared by every station and kept apart from each of them.
    void estacionCeroYPropia_data()
    {
        pruebas::AgregarMotores();
    }
    void estacionCeroYPropia()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        CrearMovtemp(base);
        const QString clave = QStringLiteral("Activar mensajes");
        GrabarParametroUsuario(base, 0, clave, 1);
        QCOMPARE(LeerParametroUsuario(base, 2, clave, QStringLiteral("no")).toString(), QStringLiteral("no"));
        GrabarParametroUsuario(base, 2, clave, 0);
        QCOMPARE(LeerParametroUsuario(base, 0, clave, QString()).toString(), QStringLiteral("1"));
        QCOMPARE(LeerParametroUsuario(base, 2, clave, QString()).toString(), QStringLiteral("0"));
        QCOMPARE(Filas(base), 2);
    }

    // Keys are plain values (an apostrophe works) and kept to 50 characters: a
    // longer key is found again and written over, never added twice.
    void claves_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("clave");
        const QString larga = QStringLiteral("frmtblbus->") + QString(49, QLatin1Char('x'));
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s apostrofo", motor) << QString::fromLatin1(motor) << QStringLiteral("O'Neill->Filtro");
            QTest::addRow("%s 50", motor) << QString::fromLatin1(motor) << larga.left(50);
            QTest::addRow("%s 60", motor) << QString::fromLatin1(motor) << larga;
        }
    }
    void claves()
    {
        QFETCH(QString, clave);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        CrearMovtemp(base);
        GrabarParametroUsuario(base, 1, clave, QStringLiteral("d'Artagnan"));
        GrabarParametroUsuario(base, 1, clave, QStringLiteral("l'autre"));
        QCOMPARE(Filas(base), 1);
        QCOMPARE(LeerParametroUsuario(base, 1, clave, QString()).toString(), QStringLiteral("l'autre"));
        QCOMPARE(BuscarValor(base, QStringLiteral("tmpkey"), QStringLiteral("movtemp"), QStringLiteral("tmpusr = ?"),
                             QVariant(), {1})
                     .toString(),
                 clave.left(50));
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }

    // A lost connection is opened again on the same engine and the step repeated,
    // with nothing shown to the operator.
    void reconectaYRepite_data()
    {
        pruebas::AgregarMotores();
    }
    void reconectaYRepite()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        CrearMovtemp(base);
        GrabarParametroUsuario(base, 1, QStringLiteral("a"), QStringLiteral("uno"));
        base.Cerrar();
        QCOMPARE(LeerParametroUsuario(base, 1, QStringLiteral("a"), QString()).toString(), QStringLiteral("uno"));
        base.Cerrar();
        GrabarParametroUsuario(base, 1, QStringLiteral("a"), QStringLiteral("dos"));
        QCOMPARE(LeerParametroUsuario(base, 1, QStringLiteral("a"), QString()).toString(), QStringLiteral("dos"));
        QCOMPARE(base.datos().motor, motor);
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }

    // When the database cannot be opened again the routines give up after a few
    // reconnections: the read keeps the default, the write stores nothing.
    void reconexionesLimitadas()
    {
        pruebas::BaseDePrueba prueba(QStringLiteral("Access"));
        BaseDatos& base = prueba.base();
        CrearMovtemp(base);
        GrabarParametroUsuario(base, 1, QStringLiteral("a"), QStringLiteral("uno"));
        const QString archivo = base.datos().baseDeDatos;
        base.Cerrar();
        QVERIFY(QFile::rename(archivo, archivo + QStringLiteral(".aparte")));
        QVERIFY(QDir().mkdir(archivo)); // the path is no longer a database file

        QCOMPARE(LeerParametroUsuario(base, 1, QStringLiteral("a"), QStringLiteral("def")).toString(),
                 QStringLiteral("def"));
        GrabarParametroUsuario(base, 1, QStringLiteral("a"), QStringLiteral("dos"));
        QVERIFY(!prueba.mensajero().mostrados.isEmpty());
        QVERIFY(!prueba.mensajero().terminado);

        QVERIFY(QDir().rmdir(archivo));
        QVERIFY(QFile::rename(archivo + QStringLiteral(".aparte"), archivo));
        base.ReconectarBase();
        QCOMPARE(LeerParametroUsuario(base, 1, QStringLiteral("a"), QString()).toString(), QStringLiteral("uno"));
    }

    // Any other failure is shown once, titled, naming the database and then the
    // driver's words, and the read goes on with the default.
    void otroFalloSeMuestra_data()
    {
        pruebas::AgregarMotores();
    }
    void otroFalloSeMuestra()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base(); // no movtemp table
        QCOMPARE(LeerParametroUsuario(base, 1, QStringLiteral("a"), 5), QVariant(5));
        QCOMPARE(prueba.mensajero().mostrados.size(), 1);
        QVERIFY(prueba.mensajero().mostrados.first().texto.contains(QStringLiteral("movtemp")));
        QVERIFY(prueba.mensajero().mostrados.first().texto.startsWith(QLatin1String("FalloOperacion")));
        QVERIFY(!prueba.mensajero().mostrados.first().titulo.isEmpty());
    }

    // Only the station's keys of that window ("name->") go; "_" in a name is no
    // wildcard.
    void borrarTemporales_data()
    {
        pruebas::AgregarMotores();
    }
    void borrarTemporales()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        CrearMovtemp(base);
        GrabarParametroUsuario(base, 3, QStringLiteral("frmtblbus->Filtro"), 1);
        GrabarParametroUsuario(base, 3, QStringLiteral("frmtblbus->Orden"), 1);
        GrabarParametroUsuario(base, 4, QStringLiteral("frmtblbus->Filtro"), 1);
        GrabarParametroUsuario(base, 3, QStringLiteral("frmtblbus"), 1);
        BorrarTemporalesFormulario(base, 3, QStringLiteral("frmtblbu_"));
        QCOMPARE(Filas(base), 4);
        BorrarTemporalesFormulario(base, 3, QStringLiteral("frmtblbus"));
        QCOMPARE(Filas(base), 2);
        QCOMPARE(LeerParametroUsuario(base, 4, QStringLiteral("frmtblbus->Filtro"), 0).toInt(), 1);
        QCOMPARE(LeerParametroUsuario(base, 3, QStringLiteral("frmtblbus"), 0).toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(PruebaParametrosUsuario)
#include "tst_parametros_usuario.moc"
