/*
 * Checks the forms (patterns) settings against a test database. Two pure functions are checked
 * first: DefectosDeSistema, which gives a system's scoring-frame defaults, and
 * TiemposAlElegirPreestablecida, which fills the pre-arranged times. Then EdicionAjustesFormas is
 * checked on loading, saving and resetting officials. Each database test builds a PuestoAjustes
 * for a station number and calls Cargar first, because the area it reports is the one Grabar and
 * the checks then use. Results are read straight back from the area row, the station row and the
 * judges' registrations, so the test sees what was stored rather than what was shown.
 */
#include "apoyo_Ajustes.h"
#include "devices/AjustesFormas.h"

#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::PuestoAjustes;

namespace {

// Builds a new editor from the station's database, texts and current user; grabar keeps one
// instance so that its Cargar and both Grabar calls share it.
EdicionAjustesFormas Edicion(PuestoAjustes& puesto)
{
    return EdicionAjustesFormas(puesto.base, puesto.textos, puesto.sesion.UsuarioActual);
}

} // namespace

class TstAjustesFormas : public QObject {
    Q_OBJECT

private slots:
    // What choosing a system puts into the scoring frame; SUMA counts up from
    // 10, not down.
    void sistemas_data()
    {
        QTest::addColumn<int>("sistema");
        QTest::addColumn<QList<qint32>>("topes");
        QTest::addColumn<QList<double>>("pasos");
        QTest::addColumn<QStringList>("titulos");
        QTest::addColumn<QList<qint32>>("puntajeYSigno");
        // The last column packs minimo, maximo and signo in that order, the same order sistemas
        // builds its list in; for SUMA, {10, 0, 1} is minimum 10, maximum 0, sign 1.
        QTest::newRow("ITF 1") << 1 << QList<qint32>{10, 0, 0} << QList<double>{0.2, 0, 0}
                               << QStringList{"Technical Content", "", ""} << QList<qint32>{0, 10, 0};
        QTest::newRow("team") << 2 << QList<qint32>{10, 0, 0} << QList<double>{0.2, 0, 0}
                              << QStringList{"Technical Content", "", ""} << QList<qint32>{0, 10, 0};
        QTest::newRow("SUMA") << 3 << QList<qint32>{10, 0, 0} << QList<double>{1, 0, 0}
                              << QStringList{"Points", "", ""} << QList<qint32>{10, 0, 1};
        // ITF 2 is the only row that titles all three criteria and gives each one a cap and a
        // step.
        QTest::newRow("ITF 2") << 4 << QList<qint32>{5, 5, 5} << QList<double>{1, 1, 1}
                               << QStringList{"Power", "Rhythm", "Technical Content"} << QList<qint32>{0, 15, 0};
        QTest::newRow("pre-arranged") << 5 << QList<qint32>{10, 0, 0} << QList<double>{0.2, 0, 0}
                                      << QStringList{"Points", "", ""} << QList<qint32>{0, 10, 0};
    }
    void sistemas()
    {
        QFETCH(int, sistema);
        const pruebas::TextosAjustes textos;
        const std::optional<DefectosSistema> d = DefectosDeSistema(sistema, textos);
        QVERIFY(d);
        QTEST(QList<qint32>(d->topes.begin(), d->topes.end()), "topes");
        QTEST(QList<double>(d->pasos.begin(), d->pasos.end()), "pasos");
        QTEST(QStringList(d->titulos.begin(), d->titulos.end()), "titulos");
        QTEST((QList<qint32>{d->minimo, d->maximo, d->signo}), "puntajeYSigno");
        // System numbers outside 1 to 5 give no defaults; 0 and 6 are the values just past each
        // end of the rows above.
        QVERIFY(!DefectosDeSistema(0, textos));
        QVERIFY(!DefectosDeSistema(6, textos));
    }

    // The pre-arranged times: all at 0 take 00:30 to 01:15 and switch on; any
    // time chosen keeps them all.
    void tiempos_data()
    {
        QTest::addColumn<QList<qint32>>("antes");
        QTest::addColumn<bool>("estadoAntes");
        QTest::addColumn<QList<qint32>>("despues");
        QTest::addColumn<bool>("estado");
        QTest::newRow("all 0") << QList<qint32>{0, 0, 0, 0} << false << QList<qint32>{0, 30, 1, 15} << true;
        // One non-zero field is enough to keep everything as it was: here 40 seconds stays with
        // the state off, and in the next row 2 minutes stays with the state on.
        QTest::newRow("max seconds") << QList<qint32>{0, 0, 0, 40} << false << QList<qint32>{0, 0, 0, 40} << false;
        QTest::newRow("min minutes") << QList<qint32>{2, 0, 0, 0} << true << QList<qint32>{2, 0, 0, 0} << true;
    }
    void tiempos()
    {
        QFETCH(QList<qint32>, antes);
        QFETCH(bool, estadoAntes);
        // The fields of antes go in as minMin, minSeg, maxMin, maxSeg, then the state, the same
        // order the result is read back below; so the "all 0" row becomes 00:30 to 01:15.
        const TiemposPreestablecidos t =
            TiemposAlElegirPreestablecida({antes[0], antes[1], antes[2], antes[3], estadoAntes});
        QTEST((QList<qint32>{t.minMin, t.minSeg, t.maxMin, t.maxSeg}), "despues");
        QTEST(t.estado, "estado");
    }

    // A new area shows the default row; the columns it leaves empty read 0.
    void areaNueva_data() { pruebas::AgregarMotores(); }
    void areaNueva()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 6);
        // Cargar reports area 6, the number PuestoAjustes was given, although that area had no row
        // before.
        const CargaFormas carga = Edicion(puesto).Cargar();
        QCOMPARE(carga.area, 6);
        const AjustesFormas& a = *carga.ajustes;
        // The position in this list ties each number to its field; for example, Kjue 3 judges,
        // Maximo 10 and Nco 8.
        QCOMPARE((QList<qint32>{a.Sistema, a.Kjue, a.Rondas, a.Minimo, a.Maximo, a.Nco, a.Puntuacion, a.MinS,
                                a.LpMinMin, a.LpMinSeg, a.LpMaxMin, a.LpMaxSeg}),
                 (QList<qint32>{1, 3, 1, 0, 10, 8, 0, 0, 0, 0, 0, 0}));
        QCOMPARE(QStringList(a.Ti.begin(), a.Ti.end()),
                 (QStringList{"Technical Content", "Rhythm and Sine Wave", "Power"}));
        QCOMPARE(QList<qint32>(a.mi.begin(), a.mi.end()), (QList<qint32>{6, 2, 2}));
        QCOMPARE(QList<double>(a.di.begin(), a.di.end()), (QList<double>{0.2, 0.5, 0.5}));
        QVERIFY(!a.FalloDirecto && !a.Terminos && !a.Seguridad && !a.Sorteo && !a.LpState && !a.MostrarFallo);
        // There are seven officials, and the last, index 6, is judge 5 with id "5".
        QCOMPARE(a.autoridades.size(), 7);
        QCOMPARE(a.autoridades.at(6), (Autoridad{QStringLiteral("5"), QStringLiteral("Juez 5")}));
    }

    // The judges' count outside the list shows as the nearest one; opening
    // stores nothing.
    void jueces_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("guardado");
        QTest::addColumn<int>("mostrado");
        for (const char* motor : {"Access", "MySql"}) {
            // Stored to shown: 0 and 3 show 3, while 7 shows 5; 4, which is as far from 3 as from
            // 5, shows 5.
            for (const auto& [guardado, mostrado] : {std::pair{0, 3}, {3, 3}, {4, 5}, {7, 5}})
                QTest::addRow("%s %d", motor, guardado) << QString::fromLatin1(motor) << guardado << mostrado;
        }
    }
    void jueces()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, guardado);
        PuestoAjustes puesto(prueba, 1);
        puesto.PonerArea(1, "arekjf", guardado);
        QTEST(Edicion(puesto).Cargar().ajustes->Kjue, "mostrado");
        // The column is read again after Cargar to prove that the shown value was not written
        // back.
        QCOMPARE(puesto.Area(1, "arekjf").toInt(), guardado);
    }

    // Aceptar: a direct decision saves 1 round; the third judge of area 4
    // registers as position 3 of area 04; the last bout number goes back as
    // it came; steps and texts as given.
    void grabar_data() { pruebas::AgregarMotores(); }
    void grabar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        PuestoAjustes puesto(prueba, 4);
        EdicionAjustesFormas edicion = Edicion(puesto);
        const CargaFormas carga = edicion.Cargar();
        AjustesFormas a = *carga.ajustes;
        // Rondas 2 is set together with FalloDirecto, yet the save stores 1; the second save,
        // without a direct decision, stores this same 2.
        a.Rondas = 2;
        a.FalloDirecto = true;
        a.Nco = 17;
        a.di = {0.5, 0.1, 0};
        a.Ti[1] = QStringLiteral("Ritmo 'y' fuerza");
        // Index 4 is the third judge (index 0 is the president, index 1 the referee), so
        // registration 43 becomes JUEZ=3, with the area padded as 04.
        a.autoridades[4] = {QStringLiteral("43"), QStringLiteral("Juez Tres")};
        // Blanking the last official clears both its id column areju5 and its name column arenj5.
        a.autoridades[6] = {QString(), QString()};
        puesto.Registrar(QStringLiteral("43"));
        // "5" was the id of the official just blanked, so its registration keeps the placeholder
        // it had and is not rewritten.
        puesto.Registrar(QStringLiteral("5"));
        edicion.Grabar(carga.area, a, true);
        QCOMPARE(puesto.Area(4, "arernd").toInt(), 1);
        QCOMPARE(puesto.Area(4, "areffd").toInt(), 1);
        QCOMPARE(puesto.Area(4, "arenco").toInt(), 17);
        QCOMPARE(puesto.Area(4, "aredi1").toDouble(), 0.5);
        QCOMPARE(puesto.Area(4, "areti2").toString(), QStringLiteral("Ritmo 'y' fuerza"));
        QCOMPARE(puesto.Area(4, "areju5").toString(), QString());
        QCOMPARE(puesto.Area(4, "arenj5").toString(), QString());
        // The true passed to Grabar ends up as parofj 1 on the station row.
        QCOMPARE(puesto.Estacion("parofj").toInt(), 1);
        QCOMPARE(puesto.Registro(QStringLiteral("43")), QStringLiteral("JUEZ=3 AREA=04 ID=Juez Tres"));
        QCOMPARE(puesto.Registro(QStringLiteral("5")), QStringLiteral("JUEZ=1 AREA=01 ID=telefono"));

        a.FalloDirecto = false;
        edicion.Grabar(carga.area, a, false);
        QCOMPARE(puesto.Area(4, "arernd").toInt(), 2);
    }

    // The reset names the officials in Spanish whatever the language and
    // removes the new ids' registrations, not the old ones'.
    void reset_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("area");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("nombres");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s area 1", motor)
                << m << 1 << QStringList{"9", "8", "1", "2", "3", "4", "5"}
                << QStringList{"Presidente 1", "Arbitro 1", "Juez 1", "Juez 2", "Juez 3", "Juez 4", "Juez 5"};
            // Ids prefix the area number only above area 1 (area 12 gives 129, 128, 121 to 125),
            // and each judge's name is "Juez " plus its id, so area 12 gets "Juez 121".
            QTest::addRow("%s area 12", motor)
                << m << 12 << QStringList{"129", "128", "121", "122", "123", "124", "125"}
                << QStringList{"Presidente 12", "Arbitro 12", "Juez 121", "Juez 122", "Juez 123", "Juez 124",
                               "Juez 125"};
        }
    }
    void reset()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, area);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, nombres);
        PuestoAjustes puesto(prueba, 1);
        // A "Judge" translation is added, yet the expected names stay "Juez", which shows the
        // reset does not take the language's text.
        puesto.textos.genericos.insert(QStringLiteral("juez"), QStringLiteral("Judge"));
        Autoridades antes;
        for (int i = 0; i < 7; ++i)
            antes.append({QStringLiteral("v%1").arg(i), QStringLiteral("V%1").arg(i)});
        // ids.at(6) is a new id and must lose its registration; v2 is an old id and must keep it.
        puesto.Registrar(ids.at(6));
        puesto.Registrar(QStringLiteral("v2"));
        const Autoridades despues = Edicion(puesto).ResetearAutoridades(qint16(area), antes);
        QStringList idsNuevos, nombresNuevos;
        for (const Autoridad& autoridad : despues) {
            idsNuevos << autoridad.id;
            nombresNuevos << autoridad.nombre;
        }
        QCOMPARE(idsNuevos, ids);
        QCOMPARE(nombresNuevos, nombres);
        QCOMPARE(puesto.Registro(ids.at(6)), QStringLiteral("(none)"));
        QCOMPARE(puesto.Registro(QStringLiteral("v2")), QStringLiteral("JUEZ=1 AREA=01 ID=telefono"));
    }
};

QTEST_MAIN(TstAjustesFormas)
#include "tst_ajustes_formas.moc"
