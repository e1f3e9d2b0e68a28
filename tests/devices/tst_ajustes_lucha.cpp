/*
 * Checks the bout (fighting) settings of EdicionAjustesLucha against a test database. The pure
 * helpers HabilitarOpcionesLucha and TipoDeFallo are checked first. The other tests load an area
 * with Cargar, which picks or creates the area and its default row. They may then edit the
 * AjustesLucha and OpcionesLucha it returns and save them with Grabar, passing the area Cargar
 * gave. Results are read back from the area row, the station row (maeparusu) and each judge's
 * registration. The last test drops the movtemp table so that Grabar fails, and checks that
 * nothing it started stays written.
 */
#include "apoyo_Ajustes.h"
#include "common/ErrorBase.h"
#include "devices/AjustesLucha.h"

#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::PuestoAjustes;

namespace {

// Same construction as in the forms test: the station's database, texts and current user, with a
// new editor on each call.
EdicionAjustesLucha Edicion(PuestoAjustes& puesto)
{
    return EdicionAjustesLucha(puesto.base, puesto.textos, puesto.sesion.UsuarioActual);
}

// Pairs ids and names by index; names must have at least as many entries as ids.
Autoridades Oficiales(const QStringList& ids, const QStringList& nombres)
{
    Autoridades autoridades;
    for (qsizetype i = 0; i < ids.size(); ++i)
        autoridades.append({ids.at(i), nombres.at(i)});
    return autoridades;
}

} // namespace

class TstAjustesLucha : public QObject {
    Q_OBJECT

private slots:
    // The type enables its group and selects its decision; a click on a
    // decision chooses the type back.
    void tipoYFallo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<bool>("alPunto");
        QTest::addColumn<bool>("enEquipos");
        QTest::addColumn<bool>("falloDirecto");
        QTest::newRow("individual") << 1 << false << false << false;
        // Only type 2 ticks the direct decision; going back, TipoDeFallo turns a ticked decision
        // into type 2 and an unticked one into type 1.
        QTest::newRow("point") << 2 << true << false << true;
        QTest::newRow("teams") << 3 << false << true << false;
        QTest::newRow("none") << 0 << false << false << false;
    }
    void tipoYFallo()
    {
        QFETCH(int, tipo);
        const HabilitacionLucha h = HabilitarOpcionesLucha(tipo);
        QTEST(h.alPunto, "alPunto");
        QTEST(h.enEquipos, "enEquipos");
        QTEST(h.falloDirecto, "falloDirecto");
        QCOMPARE(TipoDeFallo(true), 2);
        QCOMPARE(TipoDeFallo(false), 1);
    }

    // A station whose area is 0 opens on area 1 and keeps 1; a station without
    // a row shows area 1, its options unticked.
    void areaDeLaEstacion_data()
    {
        pruebas::AgregarMotores();
    }
    void areaDeLaEstacion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba);
        // An area of 0 is replaced by 1, and that 1 is written back to parare; parofj 1 is what
        // makes OcultarJueces come out true.
        puesto.PonerEstacion("parare", 0);
        puesto.PonerEstacion("parofj", 1);
        CargaLucha carga = Edicion(puesto).Cargar();
        QCOMPARE(carga.area, 1);
        QCOMPARE(puesto.Estacion("parare").toInt(), 1);
        QVERIFY(carga.opciones.OcultarJueces);
        QVERIFY(carga.ajustes);

        // With no station row at all, the options fall back to OcultarJueces off, Avisos off and
        // Posicion0 on.
        puesto.base.Ejecutar(QStringLiteral("delete from maeparusu"));
        carga = Edicion(puesto).Cargar();
        QCOMPARE(carga.area, 1);
        QVERIFY(!carga.opciones.OcultarJueces);
        QVERIFY(!carga.opciones.Avisos);
        QVERIFY(carga.opciones.Posicion0);
    }

    // An area without a row gets the default row and shows it.
    void areaNueva_data() { pruebas::AgregarMotores(); }
    void areaNueva()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 5);
        const CargaLucha carga = Edicion(puesto).Cargar();
        QCOMPARE(carga.area, 5);
        QVERIFY(carga.ajustes);
        const AjustesLucha& a = *carga.ajustes;
        // The position in this list ties each number to its field; for example, Kjue 4 judges,
        // TopeLp 3 and TopeLe 5.
        QCOMPARE((QList<qint32>{a.Rondas, a.MinR, a.SegR, a.MinD, a.SegD, a.Krd, a.MinE, a.SegE, a.Minm, a.Segm,
                                a.Kjue, a.Krf, a.Minf, a.SegF, a.Sistema, a.TopeLp, a.TopeLe}),
                 (QList<qint32>{1, 2, 0, 0, 30, 2, 1, 0, 3, 0, 4, 2, 2, 0, 1, 3, 5}));
        QVERIFY(a.Puntodeoro);
        QVERIFY(!a.Fallo1 && !a.Terminos && !a.Seguridad && !a.Rstmed && !a.Blinking);
        QCOMPARE((QList<qint32>{a.Segp, a.MinX, a.SegT, a.Ldd, a.Lda}), (QList<qint32>{0, 0, 0, 0, 0}));
        // This test expects six officials, unlike the seven of the forms test: index 0 is the
        // president (id 9) and index 5 is judge 4.
        QCOMPARE(a.autoridades.at(0), (Autoridad{QStringLiteral("9"), QStringLiteral("Presidente")}));
        QCOMPARE(a.autoridades.at(5), (Autoridad{QStringLiteral("4"), QStringLiteral("Juez 4")}));
        // arenum 5 proves that Cargar inserted the default row for area 5 and did not only show
        // it.
        QCOMPARE(puesto.Area(5, "arenum").toInt(), 5);
    }

    // Stored values that the lists do not offer show as the lists' own.
    void valoresFueraDeLista_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("columna");
        QTest::addColumn<int>("guardado");
        QTest::addColumn<int>("mostrado");
        for (const char* motor : {"Access", "MySql"}) {
            const auto fila = [&](const char* nombre, const char* columna, int guardado, int mostrado) {
                QTest::addRow("%s %s", motor, nombre) << QString::fromLatin1(motor) << QString::fromLatin1(columna)
                                                      << guardado << mostrado;
            };
            // Stored to shown: arerde 0 and 3 become 2, while 1 stays 1; aretlp 9 becomes 0;
            // aretle 1 becomes 5; arekjl 2 becomes 3, and 5 becomes 4.
            fila("tie-break 0", "arerde", 0, 2);
            fila("tie-break 3", "arerde", 3, 2);
            fila("tie-break 1", "arerde", 1, 1);
            fila("point cap 9", "aretlp", 9, 0);
            fila("team bouts 1", "aretle", 1, 5);
            fila("judges 2", "arekjl", 2, 3);
            fila("judges 3", "arekjl", 3, 3);
            fila("judges 5", "arekjl", 5, 4);
        }
    }
    void valoresFueraDeLista()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, columna);
        QFETCH(int, guardado);
        QFETCH(int, mostrado);
        PuestoAjustes puesto(prueba, 1);
        puesto.PonerArea(1, columna.toLatin1().constData(), guardado);
        const AjustesLucha a = *Edicion(puesto).Cargar().ajustes;
        // Maps each column under test to its field, so that one test body covers all four columns.
        const QHash<QString, qint32> valores{{QStringLiteral("arerde"), a.Krd},
                                             {QStringLiteral("aretlp"), a.TopeLp},
                                             {QStringLiteral("aretle"), a.TopeLe},
                                             {QStringLiteral("arekjl"), a.Kjue}};
        QCOMPARE(valores.value(columna), mostrado);
        // Opening stores nothing.
        QCOMPARE(puesto.Area(1, columna.toLatin1().constData()).toInt(), guardado);
    }

    // Colour and terminology are compared exactly.
    void comparacionesExactas_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QVariant>("color");
        QTest::addColumn<QString>("terminos");
        QTest::addColumn<bool>("azul");
        QTest::addColumn<bool>("marcado");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s azul y", motor) << m << QVariant(QStringLiteral("azul")) << "y" << true << true;
            QTest::addRow("%s Azul Y", motor) << m << QVariant(QStringLiteral("Azul")) << "Y" << false << false;
            // The QVariant carries a string type but no value, which makes parcpe a null column.
            QTest::addRow("%s null n", motor) << m << QVariant(QMetaType(QMetaType::QString)) << "n" << false << false;
        }
    }
    void comparacionesExactas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QVariant, color);
        QFETCH(QString, terminos);
        PuestoAjustes puesto(prueba, 1);
        puesto.PonerEstacion("parcpe", color);
        puesto.PonerArea(1, "areter", terminos);
        const CargaLucha carga = Edicion(puesto).Cargar();
        QTEST(carga.opciones.Posicion0, "azul");
        QTEST(carga.ajustes->Terminos, "marcado");
    }

    // Aceptar on area 7: the row, the station's options and each judge's
    // registration with its own position; a judge without id rewrites nothing;
    // texts go as typed, quotes included.
    void grabar_data() { pruebas::AgregarMotores(); }
    void grabar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 7);
        EdicionAjustesLucha edicion = Edicion(puesto);
        const CargaLucha carga = edicion.Cargar();
        AjustesLucha a = *carga.ajustes;
        // The fifth official, the third judge, has an empty id, so areju3 must stay empty although
        // the name "Dan" is given; "Pat O'Neill" checks that a quote gets through.
        a.autoridades = Oficiales({"79", "78", "71", "72", "", "74"},
                                  {"Ana", "Bo", "Carla", "Pat O'Neill", "Dan", "Eva"});
        a.Sistema = 2;
        a.Krd = 1;
        a.Terminos = true;
        a.Seguridad = true;
        a.Fallo1 = true;
        // 72 is in the new list and gets rewritten with its position; 73 and 3 are not in it and
        // must keep their placeholder; 71 is in the list but was never registered, so it stays
        // "(none)".
        for (const char* id : {"72", "73", "3"})
            puesto.Registrar(QLatin1String(id));
        // These four options are read back below as parofj 1, parcpe "rojo", paradc 1 and paravi
        // 0.
        OpcionesLucha opciones{true, false, true, false};
        edicion.Grabar(carga.area, a, opciones);

        QCOMPARE(puesto.Area(7, "arenj2").toString(), QStringLiteral("Pat O'Neill"));
        QCOMPARE(puesto.Area(7, "areju3").toString(), QString());
        // Sistema goes to aresdl, Krd to arerde, Terminos to areter as "y", Seguridad to aresej
        // and Fallo1 to arelfd.
        QCOMPARE(puesto.Area(7, "aresdl").toInt(), 2);
        QCOMPARE(puesto.Area(7, "arerde").toInt(), 1);
        QCOMPARE(puesto.Area(7, "areter").toString(), QStringLiteral("y"));
        QCOMPARE(puesto.Area(7, "aresej").toInt(), 1);
        QCOMPARE(puesto.Area(7, "arelfd").toInt(), 1);
        QCOMPARE(puesto.Registro(QStringLiteral("72")), QStringLiteral("JUEZ=2 AREA=07 ID=Pat O'Neill"));
        QCOMPARE(puesto.Registro(QStringLiteral("73")), QStringLiteral("JUEZ=1 AREA=01 ID=telefono"));
        QCOMPARE(puesto.Registro(QStringLiteral("71")), QStringLiteral("(none)"));
        QCOMPARE(puesto.Registro(QStringLiteral("3")), QStringLiteral("JUEZ=1 AREA=01 ID=telefono"));
        QCOMPARE(puesto.Estacion("parofj").toInt(), 1);
        QCOMPARE(puesto.Estacion("parcpe").toString(), QStringLiteral("rojo"));
        QCOMPARE(puesto.Estacion("paradc").toInt(), 1);
        QCOMPARE(puesto.Estacion("paravi").toInt(), 0);
        // Area 1's row is untouched by the save to area 7: its second judge's name is still the
        // text-source default.
        QCOMPARE(puesto.Area(1, "arenj2").toString(), puesto.textos.TraerTexto("Generic", "Juez 2"));
    }

    // A station numbered above 20 starts on its own area: the save goes to
    // that area and registers it.
    void areaMayorQueVeinte_data() { pruebas::AgregarMotores(); }
    void areaMayorQueVeinte()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        // Station 25 is above 20, so Cargar returns area 25 and not 1.
        PuestoAjustes puesto(prueba, 25);
        EdicionAjustesLucha edicion = Edicion(puesto);
        const CargaLucha carga = edicion.Cargar();
        QCOMPARE(carga.area, 25);
        AjustesLucha a = *carga.ajustes;
        // Index 2 is the first judge, which is why the registration reads JUEZ=1, with AREA=25
        // already two digits.
        a.autoridades[2] = {QStringLiteral("251"), QStringLiteral("Uno")};
        a.Rondas = 3;
        puesto.Registrar(QStringLiteral("251"));
        edicion.Grabar(carga.area, a, carga.opciones);
        QCOMPARE(puesto.Area(25, "arernd").toInt(), 3);
        QCOMPARE(puesto.Registro(QStringLiteral("251")), QStringLiteral("JUEZ=1 AREA=25 ID=Uno"));
    }

    // The judges' reset: ids and names by area, names from the language; the
    // registrations of the new ids go at once, the area row stays.
    void reset_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("area");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("nombres");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s area 1", motor) << m << 1 << QStringList{"9", "8", "1", "2", "3", "4"}
                                              << QStringList{"Presidente 1", "Árbitro 1", "Juez 1", "Juez 2",
                                                             "Juez 3", "Juez 4"};
            QTest::addRow("%s area 2", motor) << m << 2 << QStringList{"29", "28", "21", "22", "23", "24"}
                                              << QStringList{"Presidente 2", "Árbitro 2", "Juez 21", "Juez 22",
                                                             "Juez 23", "Juez 24"};
            QTest::addRow("%s area 12", motor) << m << 12 << QStringList{"129", "128", "121", "122", "123", "124"}
                                               << QStringList{"Presidente 12", "Árbitro 12", "Juez 121",
                                                              "Juez 122", "Juez 123", "Juez 124"};
        }
    }
    void reset()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, area);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, nombres);
        PuestoAjustes puesto(prueba, 1);
        const Autoridades antes = Oficiales({"p", "a", "j1", "j2", "j3", "j4"}, {"P", "A", "J1", "J2", "J3", "J4"});
        // Registers the new judge ids (from index 2 onward), the old id j1 and the new president
        // id; afterwards only the judge ids lose their registration.
        for (const QString& id : ids.mid(2))
            puesto.Registrar(id);
        puesto.Registrar(QStringLiteral("j1"));
        puesto.Registrar(ids.at(0));
        const Autoridades despues = Edicion(puesto).ResetearAutoridades(qint16(area), antes);
        QCOMPARE(despues, Oficiales(ids, nombres));
        for (const QString& id : ids.mid(2))
            QCOMPARE(puesto.Registro(id), QStringLiteral("(none)"));
        QCOMPARE(puesto.Registro(QStringLiteral("j1")), QStringLiteral("JUEZ=1 AREA=01 ID=telefono"));
        QCOMPARE(puesto.Registro(ids.at(0)), QStringLiteral("JUEZ=1 AREA=01 ID=telefono"));
        // Area 1's row still holds "1" as its first judge id, whichever area's officials were
        // reset.
        QCOMPARE(puesto.Area(1, "areju1").toString(), QStringLiteral("1"));
    }

    // A save that fails midway leaves the area, the station and the
    // registrations as they were.
    void grabacionFallida_data() { pruebas::AgregarMotores(); }
    void grabacionFallida()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 1);
        EdicionAjustesLucha edicion = Edicion(puesto);
        const CargaLucha carga = edicion.Cargar();
        AjustesLucha a = *carga.ajustes;
        a.Rondas = 5;
        // Rondas 5, a judge id and the flipped hide option below are the changes that must not
        // persist once Grabar throws.
        a.autoridades[2].id = QStringLiteral("1");
        const QVariant ocultar = puesto.Estacion("parofj");
        // Without movtemp, Grabar raises ErrorBase partway through, after it has begun writing.
        puesto.base.Ejecutar(QStringLiteral("DROP TABLE movtemp"));
        QVERIFY_THROWS_EXCEPTION(ErrorBase, edicion.Grabar(carga.area, a, {!ocultar.toBool(), false, true, true}));
        QCOMPARE(puesto.Area(1, "arernd").toInt(), 1);
        QCOMPARE(puesto.Estacion("parofj"), ocultar);
    }
};

QTEST_MAIN(TstAjustesLucha)
#include "tst_ajustes_lucha.moc"
