#include "app/EdicionIdiomas.h"

#include "apoyo/BaseDePrueba.h"
#include "apoyo_Idiomas.h"
#include "common/ArchivoTexto.h"
#include "common/ErrorBase.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/CargaIdioma.h"
#include "schema/Creacion.h"

#include <QtCore/QFile>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::EscribirArchivo;
using pruebas::kAvisosDePrueba;
using pruebas::kTextosIdioma;
using pruebas::LeerArchivo;

namespace {

using Filas = QList<QStringList>;

// A program folder with its Languages folder, and the language tables.
struct Idiomas {
    explicit Idiomas(BaseDePrueba& prueba) : base(prueba.base()), carpeta(prueba.carpeta())
    {
        Creacion creacion(base, textos, sesion);
        pruebas::PrepararIdiomas(base, creacion, carpeta);
    }

    QString Archivo(const char* nombre) const { return carpeta + QStringLiteral("/Languages/") + QLatin1String(nombre); }
    QStringList Tabla() { return pruebas::TextosTabla(base); }

    BaseDatos& base;
    QString carpeta;
    Sesion sesion;
    TextosPorClave textos;
    EdicionIdiomas edicion{base, textos, sesion};
};

QStringList Secciones(const Filas& filas)
{
    QStringList secciones;
    for (const QStringList& fila : filas)
        secciones << fila.at(EdicionIdiomas::Formulario);
    return secciones;
}

} // namespace

class PruebaEdicionIdiomas : public QObject {
    Q_OBJECT

private slots:
    // A table is shown ordered by section, label and key, its cells trimmed,
    // a null as the empty text and the key in the last cell.
    void cargarTabla_data() { pruebas::AgregarMotores(); }
    void cargarTabla()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Idiomas idiomas(prueba);
        QCOMPARE(idiomas.edicion.Archivo(), QStringLiteral("formularios"));
        const Filas filas = idiomas.edicion.Cargar(QString());
        QCOMPARE(Secciones(filas), QStringList({"100%", "a_b", "frma", "frma", "frmb", "o'neill", "x[y]"}));
        QCOMPARE(filas[0], QStringList({"100%", "Caption", "Cien", "Hundred", "Cem", "", "5"}));
        QCOMPARE(filas[2].at(EdicionIdiomas::Etiqueta), QStringLiteral("Caption"));
        QCOMPARE(filas[4], QStringList({"frmb", "Caption", "Ventana B", "Window B", "", "", "1"}));

        prueba.base().Ejecutar(QStringLiteral("insert into mensajes (formulario, etiqueta, sp) values (?, ?, ?)"),
                               {QStringLiteral("Generic"), QStringLiteral("Todos"), QStringLiteral("Todos")});
        idiomas.edicion.ElegirArchivo(EdicionIdiomas::kMensajes);
        QCOMPARE(idiomas.edicion.Cargar(QString()), Filas({{"Generic", "Todos", "Todos", "", "", "", "1"}}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 idiomas.edicion.ElegirArchivo(QStringLiteral("formularios; drop table x")));
        QCOMPARE(idiomas.edicion.Archivo(), QStringLiteral("mensajes"));
    }

    // The filter finds the sections that hold it, as the database compares
    // texts; wildcards, brackets and apostrophes typed are taken literally.
    void filtrarTabla_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QStringList>("secciones");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, part of a section", motor) << m << "frm" << QStringList{"frma", "frma", "frmb"};
            QTest::addRow("%s, other case", motor) << m << "FRMB" << QStringList{"frmb"};
            QTest::addRow("%s, apostrophe", motor) << m << "o'n" << QStringList{"o'neill"};
            QTest::addRow("%s, percent sign", motor) << m << "%" << QStringList{"100%"};
            QTest::addRow("%s, underscore", motor) << m << "_" << QStringList{"a_b"};
            QTest::addRow("%s, bracket", motor) << m << "[y" << QStringList{"x[y]"};
            QTest::addRow("%s, nothing matches", motor) << m << "zz" << QStringList{};
        }
    }
    void filtrarTabla()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, filtro);
        QFETCH(QStringList, secciones);
        Idiomas idiomas(prueba);
        QCOMPARE(Secciones(idiomas.edicion.Cargar(filtro)), secciones);
    }

    // The notices come from their file in its order, filtered with case, cells
    // as read; an English text without capitals gets them word by word; blank
    // lines give no row; a missing file is an ErrorArchivo.
    void cargarAvisos()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Idiomas idiomas(prueba);
        idiomas.edicion.ElegirArchivo(EdicionIdiomas::kAvisos);
        QVERIFY(!idiomas.edicion.EsTabla());
        EscribirArchivo(idiomas.Archivo("avisos.csv"), kAvisosDePrueba);
        QCOMPARE(idiomas.edicion.Cargar(QString()),
                 Filas({{"Aviso", "Error01", " Primero ", "First Notice Here", "Primeiro", "", ""},
                        {"Aviso", "Error02", "Segundo", "Second notice", "Segundo", "", "7"},
                        {"aviso", "Error03", "Tercero", "Third", "Terceiro", "", ""},
                        {"Extra", "Corto", "Cuarto", "", "", "", ""}}));
        QCOMPARE(Secciones(idiomas.edicion.Cargar(QStringLiteral("Aviso"))), QStringList({"Aviso", "Aviso"}));
        QCOMPARE(Secciones(idiomas.edicion.Cargar(QStringLiteral("vis"))), QStringList({"Aviso", "Aviso", "aviso"}));

        QFile::remove(idiomas.Archivo("avisos.csv"));
        QVERIFY_THROWS_EXCEPTION(ErrorArchivo, idiomas.edicion.Cargar(QString()));
    }

    // The replacement acts with case on the language columns chosen and tells
    // the rows where the text was found; an empty text changes nothing and
    // finds the rows with text in those columns.
    void reemplazar_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("buscado");
        QTest::addColumn<QString>("reemplazo");
        QTest::addColumn<QStringList>("esperadas");
        QTest::addColumn<QList<int>>("halladas");
        const QString fila1 = QStringLiteral("Casa||casa|");
        const QString fila2 = QStringLiteral("|||");
        QTest::newRow("all languages") << 0 << "casa" << "hogar"
                                       << QStringList{"hogar hogar|house|hogar|hogar", "Casa||hogar|", fila2}
                                       << QList<int>{0, 1};
        QTest::newRow("Português only") << 3 << "casa" << "lar"
                                         << QStringList{"casa casa|house|lar|casa", "Casa||lar|", fila2}
                                         << QList<int>{0, 1};
        QTest::newRow("with case") << 1 << "Casa" << "Hogar"
                                   << QStringList{"casa casa|house|casa|casa", "Hogar||casa|", fila2} << QList<int>{1};
        QTest::newRow("other") << 4 << "casa" << "x" << QStringList{"casa casa|house|casa|x", fila1, fila2}
                               << QList<int>{0};
        QTest::newRow("nothing found") << 0 << "perro" << "gato"
                                       << QStringList{"casa casa|house|casa|casa", fila1, fila2} << QList<int>{};
        QTest::newRow("empty text, all languages") << 0 << "" << "x"
                                                   << QStringList{"casa casa|house|casa|casa", fila1, fila2}
                                                   << QList<int>{0, 1};
        QTest::newRow("empty text, English") << 2 << "" << "x"
                                             << QStringList{"casa casa|house|casa|casa", fila1, fila2} << QList<int>{0};
    }
    void reemplazar()
    {
        QFETCH(int, idioma);
        QFETCH(QString, buscado);
        QFETCH(QString, reemplazo);
        QFETCH(QStringList, esperadas);
        QFETCH(QList<int>, halladas);
        Filas filas = {{"s", "a", "casa casa", "house", "casa", "casa", "1"},
                       {"s", "b", "Casa", "", "casa", "", "2"},
                       {"s", "c", "", "", "", ""}};
        QList<int> encontradas;
        for (const qsizetype i : EdicionIdiomas::Reemplazar(filas, buscado, reemplazo, idioma))
            encontradas << int(i);
        QCOMPARE(encontradas, halladas);
        QStringList resultado;
        for (const QStringList& fila : filas) {
            QCOMPARE(fila.size(), EdicionIdiomas::kColumnas);
            resultado << fila.mid(EdicionIdiomas::Espanol, 4).join(u'|');
        }
        QCOMPARE(resultado, esperadas);
        QCOMPARE(filas[0].at(EdicionIdiomas::Etiqueta), QStringLiteral("a"));
    }

    // The save trims the texts and cuts them to 80 characters, stores an
    // empty cell as the empty text, changes the first row of a section and
    // label, adds a pair the table lacks and passes over a row without label.
    // It writes all rows or none.
    void grabar_data() { pruebas::AgregarMotores(); }
    void grabar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Idiomas idiomas(prueba);
        // A second row of frmb/Caption, after the first.
        prueba.base().Ejecutar(QStringLiteral("insert into formularios (formulario, etiqueta, sp) values (?, ?, ?)"),
                               {QStringLiteral("frmb"), QStringLiteral("Caption"), QStringLiteral("Duplicada")});
        const QString largo = QString(79, u'a') + QStringLiteral("bc");
        int filasGrabadas = 0;
        idiomas.edicion.Grabar({{" frmb ", "Caption ", "  Cambiada  ", largo, "", " x ", "1"},
                                {"frmc", "Nueva", "Texto nuevo", "New text", QString(), QString(), ""},
                                {"frmd", "   ", "sin etiqueta", "", "", "", ""},
                                {"", "", "", "", "", "", ""}},
                               [&] { ++filasGrabadas; });
        QCOMPARE(filasGrabadas, 2);
        const QStringList tabla = idiomas.Tabla();
        QVERIFY2(tabla.contains(QStringLiteral("frmb|Caption|Cambiada|") + QString(79, u'a') + QStringLiteral("b||x")),
                 qPrintable(tabla.join(u'\n')));
        QVERIFY(tabla.contains(QStringLiteral("frmb|Caption|Duplicada|null|null|null")));
        QVERIFY(tabla.contains(QStringLiteral("frmc|Nueva|Texto nuevo|New text||")));
        QCOMPARE(tabla.size(), kTextosIdioma.size() + 2);

        // A label longer than its column: the server refuses it and nothing of
        // the save stays; the embedded database keeps it.
        const QStringList antes = idiomas.Tabla();
        const Filas filas = {{"frma", "Caption", "Otra", "", "", "", ""},
                             {"frme", QString(40, u'e'), "Larga", "", "", "", ""}};
        if (motor == QLatin1String("MySql")) {
            QVERIFY_THROWS_EXCEPTION(ErrorBase, idiomas.edicion.Grabar(filas));
            QCOMPARE(idiomas.Tabla(), antes);
        } else {
            idiomas.edicion.Grabar(filas);
            QVERIFY(idiomas.Tabla().contains(QStringLiteral("frma|Caption|Otra|||")));
        }

        // The notices are never written.
        idiomas.edicion.ElegirArchivo(EdicionIdiomas::kAvisos);
        const QStringList conAvisos = idiomas.Tabla();
        idiomas.edicion.Grabar({{"frma", "Caption", "Aviso", "", "", "", ""}});
        QCOMPARE(idiomas.Tabla(), conAvisos);
    }

    // A row goes from the table at once by its key; a cell that holds no key
    // above 0 removes nothing. A notice row touches neither table nor file.
    void borrar_data() { pruebas::AgregarMotores(); }
    void borrar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Idiomas idiomas(prueba);
        for (const char* id : {"", "0", "-3", "abc", "99999999999"})
            QVERIFY2(!idiomas.edicion.Borrar(QLatin1String(id)), id);
        QCOMPARE(prueba.base().ContarFilasConsulta(QStringLiteral("formularios")), kTextosIdioma.size());
        QVERIFY(idiomas.edicion.Borrar(QStringLiteral("3")));
        QVERIFY(!idiomas.Tabla().contains(QStringLiteral("frma|Caption|Ventana A|Window A|Janela A|")));
        QCOMPARE(prueba.base().ContarFilasConsulta(QStringLiteral("formularios")), kTextosIdioma.size() - 1);

        EscribirArchivo(idiomas.Archivo("avisos.csv"), kAvisosDePrueba);
        idiomas.edicion.ElegirArchivo(EdicionIdiomas::kAvisos);
        QVERIFY(idiomas.edicion.Borrar(QStringLiteral("2")));
        QCOMPARE(prueba.base().ContarFilasConsulta(QStringLiteral("formularios")), kTextosIdioma.size() - 1);
        QCOMPARE(LeerArchivo(idiomas.Archivo("avisos.csv")), kAvisosDePrueba);
    }

    // The export writes the rows of the last load, filter included, in the
    // table's column order, texts as stored with their commas; the import then
    // leaves only those rows, and the login's start-up loads the same file,
    // with the shipped texts it lacks beside it.
    void exportarEImportar_data() { pruebas::AgregarMotores(); }
    void exportarEImportar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Idiomas idiomas(prueba);
        QCOMPARE(idiomas.edicion.RutaArchivo(), idiomas.Archivo("formularios.csv"));
        idiomas.edicion.Cargar(QStringLiteral("frm"));
        QCOMPARE(idiomas.edicion.Exportar(), 3);
        QCOMPARE(LeerArchivo(idiomas.Archivo("formularios.csv")),
                 QByteArray("frma;Caption;Ventana A;Window A;Janela A;;3\r\n"
                            "frma;Label1;Nombre, apellido;Name, surname;Nome;;2\r\n"
                            "frmb;Caption; Ventana B ;Window B;;;1\r\n\r\n"));
        const std::optional<qint32> importadas = idiomas.edicion.Importar();
        QCOMPARE(importadas, std::optional<qint32>(3));
        const QStringList tabla = idiomas.Tabla();
        QCOMPARE(tabla, QStringList({"frma|Caption|Ventana A|Window A|Janela A|",
                                     "frma|Label1|Nombre, apellido|Name, surname|Nome|",
                                     "frmb|Caption| Ventana B |Window B||"}));

        Creacion creacion(prueba.base(), idiomas.textos, idiomas.sesion);
        creacion.BorrarTabla(QStringLiteral("formularios"));
        CompletarTablasIdioma(prueba.base(), creacion);
        QStringList esperada = tabla;
        for (const QString& linea : LeerArchivoTexto(QFINDTESTDATA("../../data/Languages/formularios.csv"))
                                        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            esperada << linea.section(u';', 0, 5).replace(u';', u'|');
        QStringList cargada = idiomas.Tabla();
        cargada.sort();
        esperada.sort();
        QCOMPARE(cargada, esperada);

        // Without a load, the whole table goes out.
        idiomas.edicion.ElegirArchivo(EdicionIdiomas::kMensajes);
        QCOMPARE(idiomas.edicion.Exportar(), 0);
        QCOMPARE(LeerArchivo(idiomas.Archivo("mensajes.csv")), QByteArray("\r\n"));
    }

    // A file that fails leaves the table as it was and names itself: a bad
    // line is found before the table is touched; a text the server refuses
    // goes into a new table that never takes the old one's place. A missing
    // file changes nothing.
    void importarFallido_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<int>("linea");
        QTest::addColumn<bool>("soloServidor");
        const QByteArray largo = "frmz;" + QByteArray(40, 'z') + ";Larga;;;\r\n";
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            QTest::addRow("%s, too few fields", motor) << m << QByteArray("frmx;Caption;X;X;X;\r\nfrmy;solo\r\n") << 2
                                                       << false;
            QTest::addRow("%s, label too long", motor) << m << QByteArray("frmx;Caption;X;X;X;\r\n") + largo << 2
                                                       << true;
            // An empty file would leave the windows without a text.
            QTest::addRow("%s, empty file", motor) << m << QByteArray() << 0 << false;
            QTest::addRow("%s, only blank lines", motor) << m << QByteArray("\r\n  \r\n") << 0 << false;
        }
    }
    void importarFallido()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QByteArray, contenido);
        QFETCH(int, linea);
        QFETCH(bool, soloServidor);
        Idiomas idiomas(prueba);
        idiomas.edicion.Borrar(QStringLiteral("2")); // keys with a gap
        const QStringList antes = idiomas.Tabla();
        const Filas filasAntes = idiomas.edicion.Cargar(QString());
        const QString ruta = idiomas.Archivo("formularios.csv");
        EscribirArchivo(ruta, contenido);
        if (soloServidor && motor == QLatin1String("Access")) {
            QCOMPARE(idiomas.edicion.Importar(), std::optional<qint32>(2));
            return;
        }
        try {
            idiomas.edicion.Importar();
            QFAIL("the file was imported");
        } catch (const ErrorArchivo& error) {
            QCOMPARE(error.ruta(), ruta);
            QCOMPARE(error.linea(), linea);
        }
        QCOMPARE(idiomas.Tabla(), antes);
        // The table itself stays, keys and all.
        QCOMPARE(idiomas.edicion.Cargar(QString()), filasAntes);

        QFile::remove(ruta);
        QVERIFY(!idiomas.edicion.Importar());
        QCOMPARE(idiomas.Tabla(), antes);
    }
};

QTEST_GUILESS_MAIN(PruebaEdicionIdiomas)
#include "tst_edicion_idiomas.moc"
