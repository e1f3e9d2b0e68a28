/*
 * Tests reading a user's key, saving and deleting users under the rejection rules, drawing a free
 * key, checking the list's range, and the list with its report data. The tests that touch the
 * database open a test base with ZEPLAR_BASE_DE_PRUEBA, run once per engine row from
 * AgregarMotores, and create the user table with CrearUsuarios. They then drive Usuarios or
 * ListaUsuarios and check the stored rows through FilasMaeusu, which prints each row as number,
 * name, key and level.
 */
#include "apoyo_Usuarios.h"
#include "app/ListaUsuarios.h"
#include "app/Usuarios.h"
#include "apoyo/BaseDePrueba.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/Creacion.h"
#include "schema/TablasEstacionUsuarios.h"

#include <QtTest/QTest>

using namespace zeplar;
using pruebas::FilasMaeusu;
using Rechazo = Usuarios::Rechazo;

namespace {

// maeusu with its two default users (1 "QV" 4069, 2 "Administrador" 7350).
void CrearUsuarios(BaseDatos& base)
{
    // Creacion is built from the base, texts and a session, so default ones are passed here.
    Sesion sesion;
    TextosPorClave textos;
    Creacion creacion(base, textos, sesion);
    CrearTablaMaeusu(creacion);
}

// Gives "number name" per user, so a comparison shows order and names but no key or level; a user
// with an empty name gives a trailing blank, as in "4 ".
QStringList Nombres(const QList<Usuario>& usuarios)
{
    QStringList nombres;
    for (const Usuario& usuario : usuarios)
        nombres << QStringLiteral("%1 %2").arg(usuario.registro).arg(usuario.nombre);
    return nombres;
}

} // namespace

// Each private slot is a test; a slot with a _data twin runs once per row of that table.
class PruebaUsuarios : public QObject {
    Q_OBJECT

private slots:
    // A key is 1 to 12 digits and above 0; anything else is refused before the
    // database is asked.
    void leerClave_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qint64>("clave");
        QTest::newRow("four digits") << "4069" << qint64(4069);
        // Blanks around the text and leading zeros are dropped, so " 0042 " reads as 42.
        QTest::newRow("leading zeros and blanks") << " 0042 " << qint64(42);
        QTest::newRow("twelve digits") << "999999999999" << qint64(999999999999);
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("blanks") << "   " << qint64(-1);
        QTest::newRow("zero") << "0" << qint64(-1);
        // Zero is refused however many zeros are written, because a key must be above 0.
        QTest::newRow("zeros") << "0000" << qint64(-1);
        QTest::newRow("letters") << "12a4" << qint64(-1);
        QTest::newRow("negative") << "-5" << qint64(-1);
        QTest::newRow("decimal") << "1.5" << qint64(-1);
        QTest::newRow("thirteen digits") << "1234567890123" << qint64(-1);
    }
    void leerClave()
    {
        QFETCH(QString, texto);
        QFETCH(qint64, clave);
        // value_or(-1) turns a refused text, an empty optional, into the -1 of the data rows.
        QCOMPARE(Usuarios::LeerClave(texto).value_or(-1), clave);
    }

    // Users are added, modified and deleted under the rules: a key in use by
    // another user, a key that is no key and a level of 0 write nothing.
    void altasModificacionesYBajas_data() { pruebas::AgregarMotores(); }
    void altasModificacionesYBajas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        CrearUsuarios(base);
        Usuarios usuarios(base);
        const QStringList iniciales = FilasMaeusu(base);
        QCOMPARE(iniciales, QStringList({"1 QV 4069 1", "2 Administrador 7350 1"}));

        struct Intento {
            qint32 registro;
            const char* clave;
            const char* nivel;
            Rechazo rechazo;
        };
        // Number 0 asks for a new user, and any other number names an existing one. The last row
        // gives QV its own key, so only the bad level can refuse it.
        const Intento rechazados[] = {
            {0, "4069", "1", Rechazo::ClaveEnUso},   // a new user with QV's key
            {2, "4069", "1", Rechazo::ClaveEnUso},   // Administrador taking QV's key
            {0, "", "1", Rechazo::ClaveInvalida},
            {0, "0", "1", Rechazo::ClaveInvalida},
            {2, "00", "1", Rechazo::ClaveInvalida},
            {0, "12x", "1", Rechazo::ClaveInvalida},
            {0, "5555", "", Rechazo::NivelInvalido},
            {0, "5555", "0", Rechazo::NivelInvalido},
            {1, "4069", "x", Rechazo::NivelInvalido},
        };
        for (const Intento& intento : rechazados) {
            // Guardar takes the number by reference and can write back the assigned one, so a copy
            // is passed and then checked to be untouched after a refusal.
            qint32 registro = intento.registro;
            QCOMPARE(usuarios.Guardar(registro, QStringLiteral("Nadie"), QString::fromLatin1(intento.clave),
                                      QString::fromLatin1(intento.nivel)),
                     intento.rechazo);
            QCOMPARE(registro, intento.registro);
        }
        // None of the refused attempts wrote a row.
        QCOMPARE(FilasMaeusu(base), iniciales);

        qint32 nuevo = 0;
        // The name is stored trimmed and "0123" is stored as 123. The new user gets number 3, the
        // one after 2, and nuevo is set to it.
        QCOMPARE(usuarios.Guardar(nuevo, QStringLiteral("  O'Neill  "), QStringLiteral("0123"), QStringLiteral("2")),
                 Rechazo::Ninguno);
        QCOMPARE(nuevo, 3);
        qint32 administrador = 2; // keeps its own key
        // A user's own key does not count as in use, so this save passes.
        QCOMPARE(usuarios.Guardar(administrador, QStringLiteral("Jefe"), QStringLiteral("7350"), QStringLiteral("3")),
                 Rechazo::Ninguno);
        QCOMPARE(FilasMaeusu(base), QStringList({"1 QV 4069 1", "2 Jefe 7350 3", "3 O'Neill 123 2"}));

        // Deleting user 1 frees key 4069.
        usuarios.Eliminar(1);
        QCOMPARE(FilasMaeusu(base), QStringList({"2 Jefe 7350 3", "3 O'Neill 123 2"}));
        // The freed key can be taken again.
        QCOMPARE(usuarios.Guardar(nuevo, QStringLiteral("O'Neill"), QStringLiteral("4069"), QStringLiteral("2")),
                 Rechazo::Ninguno);
        QCOMPARE(Nombres(usuarios.Todos()), QStringList({"2 Jefe", "3 O'Neill"}));
        // nuevo still holds 3, so the save above changed user 3 instead of adding a fourth, and
        // its key is now the freed 4069.
        QCOMPARE(FilasMaeusu(base).last(), QStringLiteral("3 O'Neill 4069 2"));

        // An existing user saved without a key keeps the stored one; a new user
        // needs one. The list of users never carries a key.
        qint32 jefe = 2;
        // A blank key on an existing user keeps 7350, as the next check shows.
        QCOMPARE(usuarios.Guardar(jefe, QStringLiteral("Jefa"), QStringLiteral("  "), QStringLiteral("2")), Rechazo::Ninguno);
        qint32 otro = 0;
        // A new user with an empty key is refused and gets no row.
        QCOMPARE(usuarios.Guardar(otro, QStringLiteral("Otro"), QString(), QStringLiteral("2")), Rechazo::ClaveInvalida);
        QCOMPARE(FilasMaeusu(base), QStringList({"2 Jefa 7350 2", "3 O'Neill 4069 2"}));
        for (const Usuario& usuario : usuarios.Todos())
            QCOMPARE(usuario.clave, qint64(0));
    }

    // A drawn key is four digits, never zero, never a key in use; with one key
    // left it is that one, with none the draw gives nothing.
    void clavesGeneradas_data() { pruebas::AgregarMotores(); }
    void clavesGeneradas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        CrearUsuarios(base);
        Usuarios usuarios(base);
        // Twenty draws, each of which must read as a valid key and differ from the two default
        // keys.
        for (int i = 0; i < 20; ++i) {
            const QString clave = usuarios.GenerarClave();
            QCOMPARE(clave.size(), 4);
            const std::optional<qint64> numero = Usuarios::LeerClave(clave);
            QVERIFY2(numero && *numero != 4069 && *numero != 7350, qPrintable(clave));
        }

        // The table is emptied and then every key from 1 to 9999 except 42 is inserted. The
        // inserts go in batches of up to 1000 rows, starting at 1, 1001 and so on up to 9001, with
        // the inner loop capped at 9999.
        base.Ejecutar(QStringLiteral("delete from maeusu"));
        for (int desde = 1; desde <= 9999; desde += 1000) {
            QStringList marcas;
            QVariantList valores;
            for (int clave = desde; clave < desde + 1000 && clave <= 9999; ++clave) {
                if (clave == 42)
                    continue;
                marcas << QStringLiteral("(?, ?, 1)");
                // Each row binds a name and a key to its two placeholders; the level is the
                // literal 1.
                valores << QStringLiteral("u") << clave;
            }
            base.Ejecutar(QStringLiteral("insert into maeusu (usunom, usukey, usupri) values ") + marcas.join(u','),
                          valores);
        }
        // Only 42 is free, so the draw returns it padded to four digits.
        QCOMPARE(usuarios.GenerarClave(), QStringLiteral("0042"));
        base.Ejecutar(QStringLiteral("insert into maeusu (usunom, usukey, usupri) values (?, ?, 1)"), {QStringLiteral("u"), 42});
        // With every four-digit key taken, the draw gives an empty string.
        QCOMPARE(usuarios.GenerarClave(), QString());
    }

    // The list's range: "Desde" within the lowest and highest number, "Hasta"
    // from "Desde" to the highest.
    void rango_data()
    {
        QTest::addColumn<QString>("desde");
        QTest::addColumn<QString>("hasta");
        QTest::addColumn<int>("rango");
        using R = ListaUsuarios::Rango;
        QTest::newRow("whole range") << "2" << "9" << int(R::Valido);
        QTest::newRow("one user") << "5" << "5" << int(R::Valido);
        QTest::newRow("from below the lowest") << "1" << "9" << int(R::DesdeErroneo);
        // "10" is above the highest, 9, so Desde fails first even though Hasta is also out of
        // range.
        QTest::newRow("from above the highest") << "10" << "10" << int(R::DesdeErroneo);
        QTest::newRow("empty from") << "" << "9" << int(R::DesdeErroneo);
        QTest::newRow("to below from") << "5" << "4" << int(R::HastaErroneo);
        QTest::newRow("to above the highest") << "2" << "10" << int(R::HastaErroneo);
        QTest::newRow("empty to") << "2" << "" << int(R::HastaErroneo);
    }
    void rango()
    {
        QFETCH(QString, desde);
        QFETCH(QString, hasta);
        QFETCH(int, rango);
        // The lowest number is 2 and the highest is 9 in every row.
        QCOMPARE(int(ListaUsuarios::ValidarRango(desde, hasta, 2, 9)), rango);
    }

    // The list reads the range with or without the users without a name, by
    // number or by name, and never a key; the report's rows hold no key either.
    void lista_data() { pruebas::AgregarMotores(); }
    void lista()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        CrearUsuarios(base);
        // The pre-increment gives the four users keys 101 to 104. The empty name becomes user 4.
        int clave = 100;
        for (const char* nombre : {"zoe", "", "Ana", "beto"})
            base.Ejecutar(QStringLiteral("insert into maeusu (usunom, usukey, usupri) values (?, ?, 1)"),
                          {QString::fromLatin1(nombre), ++clave});
        // A user whose name is NULL becomes number 7.
        base.Ejecutar(QStringLiteral("insert into maeusu (usunom, usukey, usupri) values (NULL, 999, 1)"));
        ListaUsuarios lista(base);
        // The extremes are the lowest and highest numbers: 1 and 7 after the two defaults and five
        // inserts.
        QCOMPARE(lista.Extremos(), std::make_pair(1, 7));

        // With the third field false, users 4 (empty name) and 7 (NULL name) are left out.
        QCOMPARE(Nombres(lista.Listar({"1", "7", false, false})),
                 QStringList({"1 QV", "2 Administrador", "3 zoe", "5 Ana", "6 beto"}));
        QCOMPARE(Nombres(lista.Listar({"2", "6", true, false})),
                 QStringList({"2 Administrador", "3 zoe", "4 ", "5 Ana", "6 beto"}));
        // The fourth field orders by name, and "beto" before "QV" shows that letter case is
        // ignored.
        QCOMPARE(Nombres(lista.Listar({"1", "7", false, true})),
                 QStringList({"2 Administrador", "5 Ana", "6 beto", "1 QV", "3 zoe"}));
        const QList<Usuario> usuarios = lista.Listar({"1", "7", true, false});
        // With nameless users included, all seven come back, the NULL-named one too.
        QCOMPARE(usuarios.size(), 7);
        for (const Usuario& usuario : usuarios)
            QCOMPARE(usuario.clave, qint64(0));

        Sesion sesion;
        sesion.NombreEmpresa = QStringLiteral("Club");
        const DatosReporte datos = DatosReporteUsuarios(usuarios, {"1", "7", true, false}, sesion, QStringLiteral("Lista"));
        // The range numbers are padded to three digits in the report fields.
        QCOMPARE(datos.campos.value(QStringLiteral("Desde")), QStringLiteral("001"));
        QCOMPARE(datos.campos.value(QStringLiteral("Hasta")), QStringLiteral("007"));
        QCOMPARE(datos.campos.value(QStringLiteral("Empresa")), QStringLiteral("Club"));
        QCOMPARE(datos.filas.size(), 7);
        for (const QVariantMap& fila : datos.filas)
            QCOMPARE(fila.keys(), QStringList({"usunom", "usupri", "usureg"}));
    }
};

// QTEST_MAIN supplies main and runs the slots of PruebaUsuarios.
QTEST_MAIN(PruebaUsuarios)
#include "tst_usuarios.moc"
