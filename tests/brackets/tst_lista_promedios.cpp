#include "apoyo_Promedios.h"
#include "brackets/DatosPromedios.h"
#include "brackets/HojaPromedios.h"
#include "brackets/ListaPromedios.h"
#include "schema/TablaByes.h"

#include "ui/ReporteDibujo.h"

#include <QtCore/QLocale>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

using namespace zeplar;
using namespace zeplar::pruebas;

Q_DECLARE_METATYPE(QList<double>)

namespace {

// A list of named rows with these scores, in this order.
ListaPromedios Lista(int jueces, const QList<std::pair<QString, QList<double>>>& filas)
{
    QList<FilaPromedio> cargadas;
    for (const auto& [nombre, puntajes] : filas) {
        FilaPromedio f;
        f.nombre = nombre;
        for (int j = 0; j < puntajes.size(); ++j)
            f.puntajes[j] = puntajes.at(j);
        f.orden = f.sombra = int(cargadas.size()) + 1;
        f.registro = f.orden;
        cargadas.append(f);
    }
    ListaPromedios lista(jueces);
    lista.Cargar(cargadas);
    return lista;
}

QStringList Nombres(const ListaPromedios& lista, int columna = ListaPromedios::kNombre)
{
    QStringList textos;
    for (int i = 0; i < lista.Cantidad(); ++i)
        textos << lista.TextoCelda(i, columna);
    return textos;
}

// Seven competitors A to G; the row without a name is a gap left by an edit.
ListaPromedios Siete()
{
    return Lista(3, {{"A", {}}, {"B", {}}, {"C", {}}, {"D", {}}, {"E", {}}, {"F", {}}, {"G", {}}});
}

} // namespace

class PruebaListaPromedios : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina)); }

    // Every judge of the area counts; the average is shown to the hundredth
    // with the locale's decimal comma, and a score typed with "." or ","
    // counts the same.
    void promedios_data()
    {
        QTest::addColumn<int>("jueces");
        QTest::addColumn<QList<double>>("puntajes");
        QTest::addColumn<QString>("tecleado");
        QTest::addColumn<QString>("promedio");
        QTest::newRow("three") << 3 << QList<double>{8, 8.5, 9} << QString() << "8,50";
        QTest::newRow("five") << 5 << QList<double>{7, 8, 8, 9, 9} << QString() << "8,20";
        QTest::newRow("typed 9.1") << 5 << QList<double>{8, 8, 8, 8, 0} << "9.1" << "8,22";
        QTest::newRow("typed 9,1") << 5 << QList<double>{8, 8, 8, 8, 0} << "9,1" << "8,22";
        QTest::newRow("three ignore 4 and 5") << 3 << QList<double>{6, 6, 6, 10, 10} << QString() << "6,00";
        QTest::newRow("no scores") << 5 << QList<double>{} << "x" << "0,00";
    }
    void promedios()
    {
        QFETCH(int, jueces);
        QFETCH(QList<double>, puntajes);
        QFETCH(QString, tecleado);
        QFETCH(QString, promedio);
        ListaPromedios lista = Lista(jueces, {{"ANA", puntajes}});
        if (!tecleado.isEmpty()) {
            lista.PonerPuntaje(0, 4, tecleado);
            QVERIFY(lista.editada);
            QCOMPARE(lista.TextoCelda(0, ListaPromedios::kJuez1 + 4), tecleado == "x" ? "0,00" : "9,10");
        }
        QCOMPARE(lista.TextoCelda(0, ListaPromedios::kPromedio), promedio);
    }

    // Ranking by the shown average, highest first: equal shown averages keep
    // their order, a competitor without scores comes last, places from 1.
    void ordenar()
    {
        ListaPromedios lista = Lista(3, {{"SIN", {}},
                                         {"E", {8.01, 8, 8}},
                                         {"A", {8, 8, 8}},
                                         {"B", {9, 9, 9}},
                                         {"C", {8, 8, 7.995}}});
        lista.Ordenar();
        QCOMPARE(Nombres(lista), QStringList({"B", "E", "A", "C", "SIN"}));
        QCOMPARE(Nombres(lista, ListaPromedios::kPuesto), QStringList({"1", "2", "3", "4", "5"}));
        QCOMPARE(Nombres(lista, ListaPromedios::kOrden), QStringList({"4", "2", "3", "5", "1"}));
        QVERIFY(!lista.editada);
    }

    // The ticked rows top down give red and blue; the next pair is the two
    // rows after the second tick, by position.
    void seleccion_data()
    {
        QTest::addColumn<QList<int>>("marcadas");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<QStringList>("esperado");
        using R = EnvioPromedios::Resultado;
        QTest::newRow("3 and 5 of 7") << QList<int>{2, 4} << int(R::Enviar) << QStringList{"C", "E", "F", "G"};
        QTest::newRow("second is last") << QList<int>{2, 6} << int(R::Enviar) << QStringList{"C", "G", "", ""};
        QTest::newRow("second last but one") << QList<int>{0, 5} << int(R::Enviar) << QStringList{"A", "F", "G", ""};
        QTest::newRow("one") << QList<int>{3} << int(R::Enviar) << QStringList{"D", "", "", ""};
        QTest::newRow("none") << QList<int>{} << int(R::CantidadErronea) << QStringList{"", "", "", ""};
        QTest::newRow("three") << QList<int>{0, 1, 2} << int(R::CantidadErronea) << QStringList{"", "", "", ""};
        QTest::newRow("no name") << QList<int>{1, 7} << int(R::SinNombre) << QStringList{"", "", "", ""};
    }
    void seleccion()
    {
        QFETCH(QList<int>, marcadas);
        QFETCH(int, resultado);
        QFETCH(QStringList, esperado);
        ListaPromedios lista = Siete();
        QList<FilaPromedio> filas = lista.Filas();
        filas.append(FilaPromedio{});
        lista.Cargar(filas);
        for (int i : marcadas)
            lista.Marcar(i, true);
        const EnvioPromedios envio = lista.Seleccion();
        QCOMPARE(int(envio.resultado), resultado);
        QCOMPARE(QStringList({envio.rojo, envio.azul, envio.rojoSiguiente, envio.azulSiguiente}), esperado);
    }

    // The edit guard: ticks and the area's judges only, on the first row or
    // below a named one; moves exchange everything but the shading and refuse
    // a row without a name.
    void guardiaYMovimientos()
    {
        ListaPromedios lista = Lista(3, {{"A", {1}}, {"", {}}, {"C", {3}}});
        QVERIFY(lista.Editable(0, ListaPromedios::kMarca));
        QVERIFY(lista.Editable(0, ListaPromedios::kJuez1 + 2));
        QVERIFY(!lista.Editable(0, ListaPromedios::kJuez1 + 3)); // judge 4 of a three-judge list
        QVERIFY(!lista.Editable(0, ListaPromedios::kNombre));
        QVERIFY(!lista.Editable(0, ListaPromedios::kPromedio));
        QVERIFY(lista.Editable(1, ListaPromedios::kJuez1));
        QVERIFY(!lista.Editable(2, ListaPromedios::kJuez1)); // below the row without a name
        QVERIFY(!lista.Editable(3, ListaPromedios::kMarca));

        QVERIFY(!lista.Intercambiar(0, 1));
        lista.Marcar(2, true);
        QVERIFY(lista.Intercambiar(2, 0));
        QCOMPARE(Nombres(lista), QStringList({"C", "", "A"}));
        QVERIFY(lista.Fila(0).marcada);
        QCOMPARE(lista.Fila(0).registro, 3);
        QCOMPARE(lista.Fila(0).orden, 3);
        QCOMPARE(lista.Fila(0).sombra, 1);
        QVERIFY(!lista.Intercambiar(0, 3));
    }

    // The printed ranking: the named rows in the list's order, as shown, with
    // the competitor under its key and its text; the heading's captions as given.
    void hojaPromedios()
    {
        ListaPromedios lista = Lista(3, {{"ANA", {8, 8.5, 9}}, {"", {}}, {"BETO", {7}}});
        lista.Ordenar();
        const TextosEspanol textos(QFINDTESTDATA("../../data/Languages"));
        const DatosReporte datos =
            DatosHojaPromedios(lista, {QStringLiteral("t"), QStringLiteral("12"), QStringLiteral("1"),
                                       QStringLiteral("CADETES")},
                               textos, QStringLiteral("Torneo"));
        QCOMPARE(datos.campos.value(QStringLiteral("Empresa")), QStringLiteral("Torneo"));
        QVERIFY(datos.campos.value(QStringLiteral("Formulario")).contains(QStringLiteral("CADETES")));
        QCOMPARE(datos.filas.size(), 2);
        QCOMPARE(datos.filas.at(0).value(QStringLiteral("Competidor")).toString(), QStringLiteral("ANA"));
        QCOMPARE(datos.filas.at(0).value(QStringLiteral("juez2")).toString(), QStringLiteral("8,50"));
        QCOMPARE(datos.filas.at(0).value(QStringLiteral("promedio")).toString(), QStringLiteral("8,50"));
        QCOMPARE(datos.filas.at(0).value(QStringLiteral("puesto")).toString(), QStringLiteral("1"));
        QCOMPARE(datos.filas.at(1).value(QStringLiteral("Competidor")).toString(), QStringLiteral("BETO"));
        QCOMPARE(datos.filas.at(1).value(QStringLiteral("puesto")).toString(), QStringLiteral("2"));

        // On paper, through the shipped template: the named rows in the list's order.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const PlantillaReporte plantilla = LeerPlantillaReporte(QFINDTESTDATA("../../data/Reportes/promedios.json"));
        QTemporaryDir carpeta;
        const QString pdf = carpeta.filePath(QStringLiteral("promedios.pdf"));
        QVERIFY(GuardarReportePdf(pdf, plantilla, ComponerReporte(plantilla, datos, textos)));
        QProcess proceso;
        proceso.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(proceso.waitForFinished());
        const QString texto = QString::fromUtf8(proceso.readAllStandardOutput());
        QVERIFY(texto.contains(QStringLiteral("CADETES")));
        QVERIFY(texto.indexOf(QStringLiteral("ANA")) >= 0);
        QVERIFY(texto.indexOf(QStringLiteral("ANA")) < texto.indexOf(QStringLiteral("BETO")));
        QVERIFY(texto.contains(QStringLiteral("8,50")));
    }

    // Scores come from the latest forms bout of the bracket number in which
    // the name stood, in either corner; combat bouts and other brackets never
    // count; a name with an apostrophe is read like any other.
    void lectura_data() { AgregarMotores(); }
    void lectura()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Promedios p(prueba, 3);
        p.AgregarFila(QStringLiteral("F"), 7, QStringLiteral("ANA"), 2);
        p.AgregarFila(QStringLiteral("F"), 7, QStringLiteral("O'NEILL"), 1);
        p.AgregarFila(QStringLiteral("F"), 7, QStringLiteral("BETO"), 3);
        p.Actuacion(QStringLiteral("ANA"), {1, 1, 1}, QStringLiteral("O'NEILL"), {2, 2, 2});
        p.Actuacion(QStringLiteral("BETO"), {5, 5, 5}, QStringLiteral("ANA"), {8, 8.5, 9});
        p.Actuacion(QStringLiteral("BETO"), {9, 9, 9}, QStringLiteral("X"), {}, 2);
        p.Actuacion(QStringLiteral("BETO"), {9, 9, 9}, QStringLiteral("X"), {}, 1, 8);
        DatosPromedios datos(p.base, QStringLiteral("F"), 7, 1);
        QCOMPARE(JuecesFormasArea(p.base, 1), 3);
        ListaPromedios lista(3);
        lista.Cargar(datos.Leer(3));
        QCOMPARE(Nombres(lista), QStringList({"O'NEILL", "ANA", "BETO"}));
        QCOMPARE(Nombres(lista, ListaPromedios::kPromedio), QStringList({"2,00", "8,50", "5,00"}));
        QCOMPARE(datos.Competidores(), 3);
        QVERIFY(!datos.CompetenciaIniciada());
        p.AgregarFila(QStringLiteral("F"), 7, QStringLiteral("ANA"), 4);
        QVERIFY(datos.CompetenciaIniciada());
    }

    // Saving writes the list's order into the bracket rows and the scores
    // edited into the record the list showed, the latest of the name when it
    // was read, in its corner; the older record keeps its scores, and so does
    // a bout recorded while the list was open.
    void guardar_data() { AgregarMotores(); }
    void guardar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Promedios p(prueba, 5);
        const qint32 ana = p.AgregarFila(QStringLiteral("F"), 7, QStringLiteral("ANA"), 1);
        const qint32 beto = p.AgregarFila(QStringLiteral("F"), 7, QStringLiteral("BETO"), 2);
        const qint32 vieja = p.Actuacion(QStringLiteral("ANA"), {1, 1, 1, 1, 1}, QStringLiteral("BETO"), {2, 2, 2, 2, 2});
        const qint32 nueva = p.Actuacion(QStringLiteral("BETO"), {9, 9, 9, 9, 9}, QStringLiteral("ANA"), {7, 7, 7, 7, 7});
        DatosPromedios datos(p.base, QStringLiteral("F"), 7, 1);
        ListaPromedios lista(JuecesFormasArea(p.base, 1));
        QCOMPARE(lista.Jueces(), 5);
        lista.Cargar(datos.Leer(5));
        const qint32 despues = p.Actuacion(QStringLiteral("ANA"), {3, 3, 3, 3, 3}, QStringLiteral("BETO"), {4, 4, 4, 4, 4});
        lista.PonerPuntaje(0, 4, QStringLiteral("9.5"));
        lista.Ordenar();
        datos.Guardar(lista.Filas(), 5);
        QCOMPARE(p.Filas(QStringLiteral("select compr1, compr5, compa5 from movcom where comreg = ?"), {despues}),
                 QStringList({"3|3|4"}));
        QCOMPARE(p.Filas(QStringLiteral("select dllreg, dllord from movdll order by dllreg")),
                 QStringList({QStringLiteral("%1|2").arg(ana), QStringLiteral("%1|1").arg(beto)}));
        QCOMPARE(p.Filas(QStringLiteral("select compr1, compa1, compa5 from movcom where comreg = ?"), {vieja}),
                 QStringList({"1|2|2"}));
        QCOMPARE(p.Filas(QStringLiteral("select compr5, compa4, compa5 from movcom where comreg = ?"), {nueva}),
                 QStringList({"9|7|9.5"}));
    }

    // Clearing sets every score of the bracket number's forms bouts to 0;
    // deleting the performances removes every forms bout of a listed name,
    // in either corner; removing rows deletes them by key; rebuilding takes
    // the registrations again.
    void acciones_data() { AgregarMotores(); }
    void acciones()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Promedios p(prueba, 3);
        const qint32 ana = p.AgregarFila(QStringLiteral("F"), 7, QStringLiteral("ANA"), 1);
        p.Actuacion(QStringLiteral("ANA"), {8, 8, 8}, QStringLiteral("BETO"), {7, 7, 7});
        p.Actuacion(QStringLiteral("CARLA"), {8, 8, 8}, QStringLiteral("DORA"), {7, 7, 7});
        const qint32 combate = p.Actuacion(QStringLiteral("ANA"), {8, 8, 8}, QString(), {}, 2);
        const qint32 otra = p.Actuacion(QStringLiteral("ANA"), {8, 8, 8}, QString(), {}, 1, 8);
        DatosPromedios datos(p.base, QStringLiteral("F"), 7, 1);
        datos.LimpiarPuntajes();
        QCOMPARE(p.Filas(QStringLiteral("select compr1 + compa3 from movcom where comtco = 1 and comlla = 7")),
                 QStringList({"0", "0"}));
        QCOMPARE(p.Filas(QStringLiteral("select compr1 from movcom where comreg in (?, ?)"), {combate, otra}),
                 QStringList({"8", "8"}));
        datos.BorrarActuaciones({QStringLiteral("BETO")});
        QCOMPARE(p.Filas(QStringLiteral("select comroj from movcom where comlla = 7 order by comreg")),
                 QStringList({"CARLA", "ANA"}));
        datos.BorrarFilas({0, ana});
        QCOMPARE(p.Contar(QStringLiteral("movdll")), 0);
    }

    // Rebuilding replaces the bracket's rows by the championship's
    // registrations of the category and group; the bout records stay.
    void reconstruir_data() { AgregarMotores(); }
    void reconstruir()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Promedios p(prueba, 3);
        Creacion creacion(p.base, p.textos, p.sesion);
        CrearTablaMovtor(creacion);
        CrearTablaMaebra(creacion, true);
        p.AgregarFila(QStringLiteral("F"), 7, QStringLiteral("VIEJO"), 1);
        p.AgregarFila(QStringLiteral("F"), 7, QStringLiteral("OTRO GRUPO"), 1);
        p.base.Ejecutar(QStringLiteral("update movdll set dllgrp = 2 where dllnom = 'OTRO GRUPO'"));
        p.Actuacion(QStringLiteral("VIEJO"), {8, 8, 8}, QString(), {});
        for (const char* nombre : {"ANA", "BETO"})
            p.base.Ejecutar(QStringLiteral("insert into movtor (torcod, torsoc, torayn, torcdf, torgrf, tororf, torllf, "
                                           "torcfo) values (1, 0, ?, 7, 1, 1, 1, 'SI')"),
                            {QLatin1String(nombre)});
        DatosPromedios(p.base, QStringLiteral("F"), 7, 1).Reconstruir(1);
        QCOMPARE(p.Filas(QStringLiteral("select dllnom, dllgrp from movdll order by dllnom")),
                 QStringList({"ANA|1", "BETO|1", "OTRO GRUPO|2"}));
        QCOMPARE(p.Contar(QStringLiteral("movcom")), 1);
    }
};

QTEST_MAIN(PruebaListaPromedios)
#include "tst_lista_promedios.moc"
