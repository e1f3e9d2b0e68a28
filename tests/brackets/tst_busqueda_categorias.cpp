/*
 * Checks the bracket search of the scoreboards on the championship that Torneo seeds in a fresh
 * test database, once per engine. Listado flattens each found FilaLlave to its texts joined by
 * '|', so a whole result compares to a QStringList. Searching, deleting and saving the pick all go
 * through a BusquedaCategorias made from the base, a type letter and 1. The stored filters are
 * read and written per station and window name.
 */
#include "apoyo_Torneo.h"
#include "brackets/BusquedaCategorias.h"

#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Keeps the rows' order, so the order of a search is part of what each case checks.
QStringList Listado(const QList<FilaLlave>& filas)
{
    QStringList textos;
    for (const FilaLlave& fila : filas)
        textos << fila.Textos().join(QLatin1Char('|'));
    return textos;
}

// Lets every bracket through: grades 1 to 19, ages "0" to "99", an empty sex and empty brackets
// kept. Each case changes one or two fields of it.
FiltroCategorias Todo()
{
    return {1, 19, QStringLiteral("0"), QStringLiteral("99"), QString(), false};
}

} // namespace

Q_DECLARE_METATYPE(FiltroCategorias)

// The bracket search of the scoreboards, its stored filters and its deletions.
class PruebaBusquedaCategorias : public QObject {
    Q_OBJECT

private slots:
    // Every group up to the last one registered (1 without any), counted from
    // the registrations of the championship or, without any, from the
    // category's own count; whole ranges inside the chosen ones only.
    void buscar_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<FiltroCategorias>("filtro");
        QTest::addColumn<QStringList>("filas");
        // Every seeded bracket in search order, and the cases pick from it by index. The last
        // field turns from SI to NO once the bracket's rows are deleted, as borrar shows.
        const QStringList todas{"1|1|SIN INSCRIPTOS|0|N|NO", "2|1|GRUPOS 1 Y 3|2|N|NO", "2|2|GRUPOS 1 Y 3|0|N|NO",
                                "2|3|GRUPOS 1 Y 3|1|N|NO",   "3|1|MANUAL|6|N|NO",      "4|1|D'ORO|4|N|SI",
                                "5|1|DANES|0|N|NO"};
        for (const QString& motor : {QStringLiteral("Access"), QStringLiteral("MySql")}) {
            const auto fila = [&](const char* nombre) -> QTestData& { return QTest::addRow("%s %s", qPrintable(motor), nombre); };
            FiltroCategorias filtro = Todo();
            fila("everything") << motor << filtro << todas;
            // Keeps the rows whose fourth field is not 0: indices 1, 3, 4 and 5.
            filtro.sinVacias = true;
            fila("without empty brackets") << motor << filtro
                                          << QStringList{todas.at(1), todas.at(3), todas.at(4), todas.at(5)};
            filtro = Todo();
            filtro.edadDesde = QStringLiteral("10");
            filtro.edadHasta = QStringLiteral("12");
            fila("ages 10 to 12") << motor << filtro << QStringList{todas.at(0), todas.at(5)};
            // edadHasta stays 12 from the case before. No bracket lies wholly inside 11 to 12, so
            // nothing is found.
            filtro.edadDesde = QStringLiteral("11");
            fila("ages 11 to 12") << motor << filtro << QStringList{};
            filtro = Todo();
            filtro.gradoHasta = 10;
            fila("grades 1 to 10") << motor << filtro << QStringList{todas.at(0), todas.at(5)};
            filtro = Todo();
            filtro.gradoDesde = 11;
            fila("dan grades") << motor << filtro << QStringList{todas.at(6)};
            filtro = Todo();
            filtro.sexo = QStringLiteral("femenino");
            // Only the three groups of "GRUPOS 1 Y 3" match, indices 1 to 3.
            fila("one sex") << motor << filtro << todas.mid(1, 3);
            filtro = Todo();
            // A quote and letters in the age still run on both engines and give the same rows as
            // ages 10 to 12.
            filtro.edadDesde = QStringLiteral("a'b");
            filtro.edadHasta = QStringLiteral("12");
            fila("a typed age that is no number") << motor << filtro << QStringList{todas.at(0), todas.at(5)};
        }
    }
    void buscar()
    {
        QFETCH(FiltroCategorias, filtro);
        QFETCH(QStringList, filas);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Torneo torneo(prueba.base());
        QList<qsizetype> avances;
        BusquedaCategorias busqueda(prueba.base(), QStringLiteral("C"), 1);
        const QList<FilaLlave> halladas =
            busqueda.Buscar(filtro, [&](qsizetype hechas, qsizetype) { avances.append(hechas); });
        QCOMPARE(Listado(halladas), filas);
        // Progress may go unreported. When it is reported, the last done count must equal the
        // number of calls, so three calls must end on 3.
        QVERIFY(avances.isEmpty() || avances.last() == avances.size());
    }

    // The forms search reads the forms categories and registrations; another
    // type finds nothing.
    void tipos_data() { AgregarMotores(); }
    void tipos()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Torneo torneo(prueba.base());
        QCOMPARE(Listado(BusquedaCategorias(prueba.base(), QStringLiteral("F"), 1).Buscar(Todo())),
                 QStringList{"7|1|POOMSAE|1|Y|NO"});
        // An unknown type finds nothing rather than failing.
        QVERIFY(BusquedaCategorias(prueba.base(), QStringLiteral("X"), 1).Buscar(Todo()).isEmpty());
    }

    void filaTotal()
    {
        // The middle row keeps its default count. TOTAL 3 counts the rows, and 4 + 6 = 10 sums the
        // competitors.
        QList<FilaLlave> filas(3);
        filas[0].competidores = 4;
        filas[2].competidores = 6;
        QCOMPARE(FilaTotal(filas), (QStringList{" ", "", "TOTAL 3", "10", "", ""}));
    }

    // Deleting a bracket removes its rows, results included, and the next
    // search still lists its category; deleting the category removes it for
    // all its groups and keeps its registrations.
    void borrar_data() { AgregarMotores(); }
    void borrar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Torneo torneo(prueba.base());
        // Group 2 and the forms bracket share number 4, so they show that the delete touches only
        // C 4 group 1.
        torneo.AgregarFila(QStringLiteral("C"), 4, 1, QStringLiteral("D1"), 6, 2);
        torneo.AgregarFila(QStringLiteral("C"), 4, 2, QStringLiteral("OTRO GRUPO"), 5, 1);
        torneo.AgregarFila(QStringLiteral("F"), 4, 1, QStringLiteral("FORMAS"), 5, 1);
        BusquedaCategorias busqueda(prueba.base(), QStringLiteral("C"), 1);

        busqueda.BorrarLlave(4, 1);
        QVERIFY(torneo.Filas(QStringLiteral("C"), 4, 1).isEmpty());
        QCOMPARE(torneo.Filas(QStringLiteral("C"), 4, 2).size(), 1);
        QCOMPARE(torneo.Filas(QStringLiteral("F"), 4, 1).size(), 1);
        // The category is still listed with its 4 registrations, its last field now NO where
        // buscar saw SI.
        QVERIFY(Listado(busqueda.Buscar(Todo())).contains(QStringLiteral("4|1|D'ORO|4|N|NO")));

        busqueda.BorrarCategoria(4);
        QVERIFY(!Listado(busqueda.Buscar(Todo())).join(QLatin1Char(',')).contains(QStringLiteral("D'ORO")));
        // The category's registrations in movtor stay: still the 4 of its search row.
        QCOMPARE(PrimerValor(prueba.base(), QStringLiteral("SELECT COUNT(*) FROM movtor WHERE torcdc = 4")).toInt(), 4);
        QCOMPARE(torneo.Filas(QStringLiteral("C"), 4, 2).size(), 1);
    }

    // The six filters under the window's name, with their defaults, and the
    // pick under the keys the scoreboard of the type reads.
    void ajustesYEleccion_data() { AgregarMotores(); }
    void ajustesYEleccion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Torneo torneo(prueba.base());
        BaseDatos& base = prueba.base();
        const QString ventana = QStringLiteral("frmcomllabus");
        // Settings never saved read as these defaults, with the 18 passed last appearing as the
        // second value.
        const AjustesBusqueda porDefecto{0, 18, QStringLiteral("0"), QStringLiteral("99"), 0, 0};
        QVERIFY(LeerAjustesBusqueda(base, 3, ventana, 18) == porDefecto);

        const AjustesBusqueda ajustes{2, 9, QStringLiteral("10"), QStringLiteral("12"), 1, 1};
        GrabarAjustesBusqueda(base, 3, ventana, ajustes);
        QVERIFY(LeerAjustesBusqueda(base, 3, ventana, 18) == ajustes);
        // Settings are kept per station.
        QVERIFY(LeerAjustesBusqueda(base, 4, ventana, 18) == porDefecto);
        const auto valor = [&](const QString& clave, int estacion) {
            return PrimerValor(base, QStringLiteral("SELECT tmpdet FROM movtemp WHERE tmpkey = ? AND tmpusr = ?"),
                               {clave, estacion})
                .toString();
        };
        // Each key is the window name, " - " and the filter's own key, stored per station.
        QCOMPARE(valor(QStringLiteral("frmcomllabus - Heda"), 3), QStringLiteral("12"));
        QCOMPARE(valor(QStringLiteral("frmcomllabus - ChkDes"), 3), QStringLiteral("1"));

        // The keys are named after the type, combate for "C" and formas for "F", so one pick does
        // not overwrite the other.
        BusquedaCategorias(base, QStringLiteral("C"), 1).GuardarEleccion(3, QStringLiteral("4"), QStringLiteral("1"));
        BusquedaCategorias(base, QStringLiteral("F"), 1).GuardarEleccion(3, QStringLiteral("7"), QStringLiteral("2"));
        QCOMPARE(valor(QStringLiteral("Ultima llave ingresada en combate"), 3), QStringLiteral("4"));
        QCOMPARE(valor(QStringLiteral("Ultimo grupo ingresado en combate"), 3), QStringLiteral("1"));
        QCOMPARE(valor(QStringLiteral("Ultima llave ingresada en formas"), 3), QStringLiteral("7"));
        QCOMPARE(valor(QStringLiteral("Ultimo grupo ingresado en formas"), 3), QStringLiteral("2"));
    }
};

QTEST_GUILESS_MAIN(PruebaBusquedaCategorias)
#include "tst_busqueda_categorias.moc"
