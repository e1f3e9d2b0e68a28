#include "apoyo_EstacionLlaves.h"
#include "brackets/IngresoCompetidores.h"

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Answers the category question and remembers it was asked.
struct Respuestas {
    std::optional<QString> respuesta;
    QStringList preguntas;

    PreguntaTexto Pregunta()
    {
        return [this](const QString& mensaje, const QString&) {
            preguntas << mensaje;
            return respuesta;
        };
    }
};

QList<CompetidorIngresado> Lista(const QStringList& nombres)
{
    QList<CompetidorIngresado> filas;
    for (const QString& nombre : nombres)
        filas.append({nombre, 0, qint32(filas.size() + 1)});
    return filas;
}

} // namespace

class PruebaIngresoCompetidores : public QObject {
    Q_OBJECT

private slots:
    // Three typed names on a bracket without rows or category: three rows in
    // order, the category under the bracket number with the caller's name and
    // 3 competitors. Blank rows are skipped, a long name is cut, and saving the
    // list again with a renamed row and a fourth name rewrites the stored rows
    // and updates the count.
    void ingresoNuevo_data() { AgregarMotores(); }
    void ingresoNuevo()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        LlamadorDePrueba llamador(QStringLiteral("C"), 5);
        llamador.competencia = QStringLiteral("Cadetes O'Higgins");
        IngresoCompetidores ingreso(l.base, l.textos, l.sesion.TituloMensajes, llamador);
        Respuestas respuestas;
        QVERIFY(ingreso.GrabarIngreso(Lista({"PEREZ, ANA", "O'NEILL, KEVIN", "   ", QString(60, QLatin1Char('z')), ""}),
                                      respuestas.Pregunta()));
        QVERIFY(respuestas.preguntas.isEmpty());
        QCOMPARE(l.Filas(QStringLiteral("select dlltco, dllnum, dllgrp, dllord, dllsoc, dllnom, dllins, dllpj1, dllpj2, "
                                        "dllpj3, dllpro, dlltip, dlltpa from movdll order by dllreg")),
                 QStringList({"C|5|1|1|0|PEREZ, ANA|1|0|0|0|0|1|M", "C|5|1|2|0|O'NEILL, KEVIN|1|0|0|0|0|1|M",
                              QStringLiteral("C|5|1|3|0|%1|1|0|0|0|0|1|M").arg(QString(50, QLatin1Char('z')))}));
        QCOMPARE(l.Filas(QStringLiteral("select cdccod, cdcsex, cdcsum, cdcnom from maecdc")),
                 QStringList{"5|LLAVE MANUAL|3|Cadetes O'Higgins"});

        QList<CompetidorIngresado> cargados = ingreso.Cargar();
        QCOMPARE(cargados.size(), 3);
        QCOMPARE(cargados.at(1).nombre, QStringLiteral("O'NEILL, KEVIN"));
        cargados[1].nombre = QStringLiteral(" ROSSI, GIULIA ");
        cargados[1].orden = 2;
        cargados.append({QStringLiteral("KIM, MIN"), 0, 4});
        QVERIFY(ingreso.GrabarIngreso(cargados, respuestas.Pregunta()));
        QCOMPARE(l.Filas(QStringLiteral("select dllord, dllnom from movdll order by dllreg")),
                 QStringList({"1|PEREZ, ANA", "2|ROSSI, GIULIA", QStringLiteral("3|") + QString(50, QLatin1Char('z')),
                              "4|KIM, MIN"}));
        QCOMPARE(l.Filas(QStringLiteral("select cdccod, cdcsum from maecdc")), QStringList{"5|4"});
    }

    // Who is asked for the name of a new category: a sparring list only when
    // the caller shows no name and has none typed (then the category is named
    // as shown, empty); a forms list whenever the caller shows no name. The
    // answer goes to the caller; a cancelled question gives an empty name. An
    // existing category is never asked for, and keeps its name.
    void nombreDeLaCategoria_data() { AgregarMotores(); }
    void nombreDeLaCategoria()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        Respuestas respuestas;
        respuestas.respuesta = QStringLiteral("Infantiles");

        LlamadorDePrueba lucha(QStringLiteral("C"), 1);
        lucha.entrada = QStringLiteral("a medio escribir");
        IngresoCompetidores(l.base, l.textos, l.sesion.TituloMensajes, lucha)
            .GrabarIngreso(Lista({"ANA"}), respuestas.Pregunta());
        QVERIFY(respuestas.preguntas.isEmpty());
        QCOMPARE(l.Filas(QStringLiteral("select cdccod, cdcnom from maecdc")), QStringList{"1|"});

        LlamadorDePrueba otraLucha(QStringLiteral("C"), 2);
        IngresoCompetidores(l.base, l.textos, l.sesion.TituloMensajes, otraLucha)
            .GrabarIngreso(Lista({"ANA"}), respuestas.Pregunta());
        QCOMPARE(respuestas.preguntas, QStringList{"Ingrese el nombre de la competencia:"});
        QCOMPARE(otraLucha.competencia, QStringLiteral("Infantiles"));

        LlamadorDePrueba formas(QStringLiteral("F"), 3);
        formas.entrada = QStringLiteral("a medio escribir");
        respuestas.respuesta.reset();
        IngresoCompetidores(l.base, l.textos, l.sesion.TituloMensajes, formas)
            .GrabarIngreso(Lista({"ANA"}), respuestas.Pregunta());
        QCOMPARE(respuestas.preguntas.size(), 2);
        QCOMPARE(l.Filas(QStringLiteral("select cdfcod, cdfsum, cdfnom from maecdf")), QStringList{"3|1|"});

        // The category exists now: nobody is asked, its name stays, its count follows.
        IngresoCompetidores(l.base, l.textos, l.sesion.TituloMensajes, formas)
            .GrabarImportacion({"LUIS", "EVA"}, respuestas.Pregunta());
        QCOMPARE(respuestas.preguntas.size(), 2);
        QCOMPARE(l.Filas(QStringLiteral("select cdfcod, cdfsum, cdfnom from maecdf")), QStringList{"3|3|"});

        // The import asks with its own words.
        LlamadorDePrueba importada(QStringLiteral("C"), 4);
        importada.entrada = QStringLiteral("no cuenta");
        respuestas.respuesta = QStringLiteral("Adultos");
        IngresoCompetidores(l.base, l.textos, l.sesion.TituloMensajes, importada)
            .GrabarImportacion({"LUIS"}, respuestas.Pregunta());
        QCOMPARE(respuestas.preguntas.last(), QStringLiteral("INGRESE EL NOMBRE DE LA CATEGORIA: "));
        QCOMPARE(l.Filas(QStringLiteral("select cdccod, cdcsum, cdcnom from maecdc where cdccod = 4")),
                 QStringList{"4|1|Adultos"});
    }

    // Imported names go after the bracket's rows with orders from 1, trimmed
    // and cut; the same list twice gives every name twice, so that the bracket
    // reads as started (more rows than names).
    void importacion_data() { AgregarMotores(); }
    void importacion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        l.AgregarFila(QStringLiteral("F"), 8, QStringLiteral("TYPED"), 1);
        LlamadorDePrueba llamador(QStringLiteral("F"), 8);
        llamador.competencia = QStringLiteral("Formas");
        IngresoCompetidores ingreso(l.base, l.textos, l.sesion.TituloMensajes, llamador);
        const QStringList nombres{QStringLiteral(" ANA "), QStringLiteral("12"), QString(55, QLatin1Char('q'))};
        QVERIFY(ingreso.GrabarImportacion(nombres, {}));
        QCOMPARE(l.Filas(QStringLiteral("select dllord, dllnom, dllgrp, dllins, dlltpa from movdll order by dllreg")),
                 QStringList({"1|TYPED|1|1|M", "1|ANA|1|1|M", "2|12|1|1|M",
                              QStringLiteral("3|%1|1|1|M").arg(QString(50, QLatin1Char('q')))}));
        QCOMPARE(l.Filas(QStringLiteral("select cdfcod, cdfsum, cdfnom from maecdf")), QStringList{"8|4|Formas"});

        QVERIFY(ingreso.GrabarImportacion(nombres, {}));
        QCOMPARE(PrimerValor(l.base, QStringLiteral("select count(*) from movdll")).toInt(), 7);
        QCOMPARE(PrimerValor(l.base, QStringLiteral("select count(distinct dllnom) from movdll")).toInt(), 4);
    }

    // A save that fails half way is told to the operator and leaves the rows
    // and the categories as they were; a failed delete keeps its row.
    void fallosSinRastro_data() { AgregarMotores(); }
    void fallosSinRastro()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        const qint32 registro = l.AgregarFila(QStringLiteral("C"), 3, QStringLiteral("ANA"), 1);
        l.base.Ejecutar(QStringLiteral("drop table maecdc"));
        LlamadorDePrueba llamador(QStringLiteral("C"), 3);
        llamador.competencia = QStringLiteral("Lucha");
        IngresoCompetidores ingreso(l.base, l.textos, l.sesion.TituloMensajes, llamador);
        QList<CompetidorIngresado> filas{{QStringLiteral("EVA"), registro, 1}, {QStringLiteral("LUIS"), 0, 2}};
        QVERIFY(!ingreso.GrabarIngreso(filas, {}));
        QVERIFY(!ingreso.GrabarImportacion({"LUIS"}, {}));
        QCOMPARE(l.mensajero.mostrados.size(), 2);
        QCOMPARE(l.Filas(QStringLiteral("select dllreg, dllnom from movdll")),
                 QStringList{QStringLiteral("%1|ANA").arg(registro)});

        Creacion creacion(l.base, l.textos, l.sesion);
        CrearTablaMaecdc(creacion);
        QVERIFY(ingreso.GrabarIngreso(filas, {}));
        QCOMPARE(l.Filas(QStringLiteral("select dllord, dllnom from movdll order by dllreg")),
                 QStringList({"1|EVA", "2|LUIS"}));
        QVERIFY(ingreso.Borrar(registro));
        QCOMPARE(l.Contar(QStringLiteral("movdll")), 1);
        l.base.Ejecutar(QStringLiteral("drop table movdll"));
        QVERIFY(!ingreso.Borrar(registro));
        QCOMPARE(l.mensajero.mostrados.size(), 3);
    }
};

QTEST_MAIN(PruebaIngresoCompetidores)
#include "tst_ingreso_competidores.moc"
