/*
 * Exercises CSV import of the six tournament tables. LeerArchivoImportacion splits a file into
 * numbered lines of fields, and ImportacionCsv validates, reads within size limits and writes one
 * table. ImportarTodas does every table from the file remembered per station in the settings
 * table. Each database test runs per engine through ZEPLAR_BASE_DE_PRUEBA, with MensajeroDePrueba
 * recording every message shown and answering questions from a preset list. Assertions therefore
 * compare message texts, icons, and table contents that Filas renders as comparable text.
 */
#include "apoyo/BaseDePrueba.h"
#include "apoyo/TextosEspanol.h"
#include "apoyo_TablasCreadas.h"
#include "apoyo_TextosFijos.h"
#include "common/ArchivoTexto.h"
#include "common/Consultas.h"
#include "common/Sesion.h"
#include "schema/ArchivoImportacion.h"
#include "schema/Creacion.h"
#include "schema/ImportacionCsv.h"
#include "schema/RecuerdosImportacion.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasEstacionUsuarios.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtSql/QSqlRecord>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::MensajeroDePrueba;

namespace {

// Resolves a sample under datos/ beside the test source through QFINDTESTDATA, which gives an
// empty path and a warning when the file is not found.
QString Dato(const char* archivo)
{
    return QFINDTESTDATA(QStringLiteral("datos/") + QLatin1String(archivo));
}

// Writes contenido to nombre inside carpeta, replacing any earlier file, and returns the path
// whether or not the write succeeded.
QString Escribir(const QString& carpeta, const char* nombre, const QByteArray& contenido)
{
    const QString ruta = QDir(carpeta).filePath(QLatin1String(nombre));
    QFile archivo(ruta);
    if (archivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        archivo.write(contenido);
    return ruta;
}

// The rows of a query as text, alike on both engines: dates as yyyy-MM-dd,
// numbers with a point and at most six digits, "NULL" for a null.
QList<QStringList> Filas(BaseDatos& base, const QString& sql)
{
    // Runs the query and renders every column of every row as text, so rows from either engine
    // compare with plain string lists.
    QSqlQuery consulta = base.Ejecutar(sql);
    QList<QStringList> filas;
    while (consulta.next()) {
        QStringList fila;
        for (int i = 0; i < consulta.record().count(); ++i) {
            const QVariant valor = consulta.value(i);
            // Null is checked before the type, so a null number or date prints NULL instead of 0
            // or an empty date. Floating values print with 'g' and six significant digits, so a
            // stored 55.0 prints as 55 and a single-precision 1.45 as 1.45. A date-time value
            // prints as its date alone.
            if (consulta.isNull(i))
                fila << QStringLiteral("NULL");
            else if (valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Float)
                fila << QString::number(valor.toDouble(), 'g', 6);
            else if (valor.typeId() == QMetaType::QDateTime || valor.typeId() == QMetaType::QDate)
                fila << valor.toDate().toString(Qt::ISODate);
            else
                fila << valor.toString();
        }
        filas << fila;
    }
    return filas;
}

// Builds an expected row from UTF-8 literals, so accented names such as 'María Ñ' compare equal to
// the database text.
QStringList F(std::initializer_list<const char*> valores)
{
    QStringList fila;
    for (const char* valor : valores)
        fila << QString::fromUtf8(valor);
    return fila;
}

// What an import needs around it: a session, texts and the station's settings table.
struct Importador {
    // Members initialize in declaration order: base, mensajero, the default sesion and textos, and
    // then importacion, which is built with references to them. The texts inserted in the body
    // spell out each ?n placeholder, so tests can predict a message word for word.
    explicit Importador(BaseDePrueba& prueba)
        : base(prueba.base()), mensajero(prueba.mensajero()), importacion(base, sesion, textos, mensajero)
    {
        sesion.TituloMensajes = QStringLiteral("Zeplar");
        textos.genericos.insert(QStringLiteral("LineaNoImportada"),
                                QStringLiteral("línea ?1 de ?2, campo ?3 (?4), ?5"));
        textos.genericos.insert(QStringLiteral("TablasNoImportadas"), QStringLiteral("sin importar: ?1"));
        textos.genericos.insert(QStringLiteral("ImportacionHecha"), QStringLiteral("?1 líneas de ?2 en ?3"));
        textos.genericos.insert(QStringLiteral("ImportacionHechaUna"), QStringLiteral("una línea de ?2 en ?3"));
        textos.genericos.insert(QStringLiteral("LineasImportadas"), QStringLiteral("?1: ?2 líneas"));
        textos.genericos.insert(QStringLiteral("LineasImportadasUna"), QStringLiteral("?1: una línea"));
        textos.genericos.insert(QStringLiteral("TorneoAjeno"), QStringLiteral("?1 de ?2 con ?3, se espera ?4"));
        textos.genericos.insert(QStringLiteral("TorneoAjenoCodigos"), QStringLiteral("?1 de ?2 con ?3, se espera ?4"));
        textos.genericos.insert(QStringLiteral("FechaInexistente"), QStringLiteral("línea ?1 de ?2, campo ?3: ?4"));
        textos.genericos.insert(QStringLiteral("FechasInexistentesMas"), QStringLiteral("y ?1 más"));
        textos.genericos.insert(QStringLiteral("NadaQueImportar"), QStringLiteral("nada en ?1 para ?2"));
        // movtemp holds each station's remembered file per table, which ImportarTodas reads;
        // importarTodas later drops it to show the import going on without it.
        Creacion creacion(base, textos, sesion);
        CrearTablaMovtemp(creacion);
        // The institution runs championship 7, the code of the sample registrations.
        CrearTablaMaeemp(creacion);
        // The session takes the code of the first maeemp row, and championship 7 is set on it.
        // Sample lines with code 7 then belong to the institution, while any other code triggers
        // the TorneoAjeno notice.
        sesion.EmpresaActual = qint16(pruebas::PrimerValor(base, QStringLiteral("select empcod from maeemp")).toInt());
        base.Ejecutar(QStringLiteral("update maeemp set emptor = 7"));
    }

    // A read that fails shows its own message and yields no file, so false means either the read
    // or the write refused; the write is skipped when the read fails.
    bool Importar(TablaImportada tabla, const QString& ruta)
    {
        const std::optional<ArchivoImportado> archivo = importacion.LeerArchivoCsv(ruta);
        return archivo && importacion.ImportarTabla(tabla, *archivo);
    }

    // Borrowed from the test base, so an Importador must not outlive its BaseDePrueba.
    BaseDatos& base;
    MensajeroDePrueba& mensajero;
    Sesion sesion;
    // Tests add or replace keys here after construction, for example FilaRechazada or the shipped
    // Spanish forms, and importacion sees them at once.
    pruebas::TextosFijos textos;
    ImportacionCsv importacion;
};

} // namespace

class PruebaImportacionCsv : public QObject {
    Q_OBJECT

private slots:
    // Blank lines are left out but keep the numbering; the first line decides
    // the columns; quotes and question marks go, apostrophes become blanks; the
    // bye-table style Windows-1252 file reads as well as UTF-8.
    void lectura()
    {
        const ArchivoImportado inscriptos = LeerArchivoImportacion(Dato("inscriptos.csv"));
        QCOMPARE(inscriptos.columnas, 31);
        QCOMPARE(inscriptos.lineas.size(), 4);
        QCOMPARE(inscriptos.lineas.at(3).linea, 5);
        const QStringList cortada = inscriptos.lineas.at(1).campos;
        QCOMPARE(cortada.size(), 31);
        // The second line is short yet padded to all 31 fields, and its last two show the quote
        // and apostrophe rules applied.
        QCOMPARE(cortada.mid(29), F({"O Neill", "María Ñ"}));
        QCOMPARE(ContarFilasUsadas(Dato("inscriptos.csv")), 4);

        QCOMPARE(LeerArchivoImportacion(Dato("escuelas.csv")).lineas.at(1).campos.at(1),
                 QStringLiteral("Dojang Peñarol"));

        QTemporaryDir carpeta;
        const ArchivoImportado suelto =
            LeerArchivoImportacion(Escribir(carpeta.path(), "suelto.csv", "\r\n  \r\na;b;c\rd\n\r\ne;f;g;h"));
        QCOMPARE(suelto.columnas, 3);
        QCOMPARE(suelto.lineas.size(), 3);
        QCOMPARE(suelto.lineas.at(1).campos, F({"d", "", ""}));
        QCOMPARE(suelto.lineas.at(2).linea, 6);
        QCOMPARE(suelto.lineas.at(2).campos, F({"e", "f", "g"}));
    }

    // A file that cannot be read is refused with its message, critical and untitled.
    void validarPlanilla_data()
    {
        // Each case is one way a chosen path fails: a blank name asks for a file, a missing file
        // is reported, a file of blank lines only is invalid, and a single record is enough to
        // pass silently.
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("no name") << QByteArray() << QStringLiteral("  ") << QStringLiteral("BuscarPlanilla");
        QTest::newRow("missing") << QByteArray() << QStringLiteral("falta.csv") << QStringLiteral("PlanillaNoExiste");
        QTest::newRow("only blank lines") << QByteArray("\r\n \r\n") << QStringLiteral("vacio.csv")
                                          << QStringLiteral("PlanillaNoValida");
        QTest::newRow("one record") << QByteArray("\r\n1;x\r\n") << QStringLiteral("uno.csv") << QString();
    }
    void validarPlanilla()
    {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, nombre);
        QFETCH(QString, mensaje);
        QTemporaryDir carpeta;
        // Empty contenido writes nothing, so the 'no name' and 'missing' cases have no file on
        // disk.
        if (!contenido.isEmpty())
            Escribir(carpeta.path(), qPrintable(nombre), contenido);
        MensajeroDePrueba mensajero;
        BaseDatos base(mensajero);
        Sesion sesion;
        const TextosPorClave textos;
        ImportacionCsv importacion(base, sesion, textos, mensajero);
        // A blank name goes in unchanged, so the check sees the blank rather than the temporary
        // folder's path.
        const QString ruta = nombre.trimmed().isEmpty() ? nombre : QDir(carpeta.path()).filePath(nombre);
        QCOMPARE(importacion.ValidarPlanilla(ruta), mensaje.isEmpty());
        // With the empty TextosPorClave each message reads as its bare key, which is what the
        // mensaje column holds.
        QCOMPARE(mensajero.mostrados.size(), mensaje.isEmpty() ? 0 : 1);
        if (!mensaje.isEmpty()) {
            QCOMPARE(mensajero.mostrados.at(0).texto, mensaje);
            QCOMPARE(mensajero.mostrados.at(0).titulo, QString());
            QCOMPARE(int(mensajero.mostrados.at(0).icono), int(Icono::Critico));
        }
    }

    // The six sample files go in with their values: codes kept, placeholders
    // where codes skip, dates, decimal commas, cut and short lines.
    void muestras_data() { pruebas::AgregarMotores(); }
    void muestras()
    {
        // Each sample goes in through the same Importador in this order, and QVERIFY2 names the
        // file that failed.
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Importador i(prueba);
        BaseDatos& base = prueba.base();
        for (const auto& [tabla, archivo] :
             {std::pair{TablaImportada::Inscriptos, "inscriptos.csv"},
              std::pair{TablaImportada::CategoriasLucha, "categorias_lucha.csv"},
              std::pair{TablaImportada::CategoriasFormas, "categorias_formas.csv"},
              std::pair{TablaImportada::Byes, "byes.csv"}, std::pair{TablaImportada::Miembros, "miembros.csv"},
              std::pair{TablaImportada::Escuelas, "escuelas.csv"}})
            QVERIFY2(i.Importar(tabla, Dato(archivo)), archivo);
        // Each import says how many lines went in, and names the date that is
        // none, stored empty.
        QStringList mensajes;
        for (const MensajeroDePrueba::Mensaje& mensaje : std::as_const(i.mensajero.mostrados))
            mensajes << mensaje.texto;
        QCOMPARE(mensajes, (QStringList{"3 líneas de inscriptos.csv en Inscriptos\r\n"
                                        "línea 2 de inscriptos.csv, campo 20: sin fecha",
                                        "3 líneas de categorias_lucha.csv en CategoriasdeLucha",
                                        "2 líneas de categorias_formas.csv en CategoriasdeFormas",
                                        "5 líneas de byes.csv en Brackets", "2 líneas de miembros.csv en Miembros",
                                        "2 líneas de escuelas.csv en Escuelas"}));
        // The date notice raises the first message to Exclamacion, while a plain count such as the
        // last one is Informacion.
        QCOMPARE(i.mensajero.mostrados.first().icono, Icono::Exclamacion);
        QCOMPARE(i.mensajero.mostrados.last().icono, Icono::Informacion);

        // Codes 101, 102 and 104 are kept as in the file, decimal commas such as 1,45 are read as
        // 1.45, and 'g' formatting shows 55 for a weight of 55.
        QCOMPARE(Filas(base, QStringLiteral("select torreg, torcod, torsoc, torndo, toreda, torsex, toralt, torpes, "
                                            "torclu, torcdc, torcdf, torfre, torpai, torayn, torape, tornom "
                                            "from movtor order by torreg")),
                 (QList<QStringList>{
                     F({"1", "7", "101", "30123456", "15", "M", "1.45", "48.5", "SI", "2", "0", "2024-03-15", "32",
                        "PÉREZ José", "Pérez", "José"}),
                     F({"2", "7", "102", "25123456", "17", "F", "1.62", "55", "SI", "3", "1", "NULL", "32",
                        "O NEILL María", "O Neill", "María Ñ"}),
                     F({"3", "7", "104", "40111222", "12", "M", "1.5", "40", "NO", "0", "4", "2024-03-16", "32",
                        "GÜEMES Ana", "Güemes", "Ana"})}));

        // The file has codes 1, 2 and 5, so codes 3 and 4 are placeholder rows: NULL limits, 'N',
        // zeros and an empty name. Code 5 keeps '80,5' inside its name text while its weight
        // column reads 80.5.
        QCOMPARE(Filas(base, QStringLiteral("select cdccod, cdcsex, cdcgr2, cdced1, cdcpe1, cdcpe2, cdcpro, cdcgrp, "
                                            "cdcsum, cdcnom from maecdc order by cdccod")),
                 (QList<QStringList>{
                     F({"1", "M", "5", "12", "0", "40", "N", "1", "0", "Masculino Juvenil -40 kg"}),
                     F({"2", "F", "5", "12", "40.5", "45", "N", "2", "0", "Femenino Juvenil -45 kg"}),
                     F({"3", "NULL", "NULL", "NULL", "NULL", "NULL", "N", "0", "0", ""}),
                     F({"4", "NULL", "NULL", "NULL", "NULL", "NULL", "N", "0", "0", ""}),
                     F({"5", "M", "10", "18", "70", "80.5", "S", "1", "1", "Masculino Adulto -80,5 kg"})}));

        // Code 2 is missing from the forms file and is filled the same way as the combat
        // placeholders.
        QCOMPARE(Filas(base, QStringLiteral("select cdfcod, cdfsex, cdfgr1, cdfed2, cdfpro, cdfgrp, cdfsum, cdfnom "
                                            "from maecdf order by cdfcod")),
                 (QList<QStringList>{F({"1", "F", "1", "11", "N", "2", "1", "Gups infantiles ñandú"}),
                                     F({"2", "NULL", "NULL", "NULL", "N", "0", "0", ""}),
                                     F({"3", "M", "10", "99", "N", "1", "0", "Danes adultos"})}));

        // Byes have no code to fill: the five lines stay in file order by brareg.
        QCOMPARE(Filas(base, QStringLiteral("select branum, braitm, bracol, bracom from maebra order by brareg")),
                 (QList<QStringList>{F({"2", "1", "1", "0"}), F({"2", "2", "1", "0"}), F({"3", "1", "1", "0"}),
                                     F({"3", "2", "1", "0"}), F({"3", "3", "2", "0"})}));

        // The miembros table carries its password under one of two column names, so the query uses
        // whichever the table has.
        const QString clave = pruebas::Columnas(base, QStringLiteral("miembros")).contains(QStringLiteral("password"))
                                  ? QStringLiteral("password")
                                  : QStringLiteral("password1");
        // Row 2 is the placeholder between codes 1 and 3, with an empty apellido and every other
        // column NULL. In row 1, the empty foto and password fields are stored as empty text, not
        // NULL.
        QCOMPARE(Filas(base, QStringLiteral("select registro, apellido, nombres, nacimiento, numero, graduacion, "
                                            "localidad, lugar, escuela, registracion, foto, %1 from miembros "
                                            "order by registro")
                                 .arg(clave)),
                 (QList<QStringList>{
                     F({"1", "Gómez", "Ana Lucía", "2001-11-05", "40111222", "0", "Rosario", "0", "1", "NULL", "", ""}),
                     F({"2", "", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL"}),
                     F({"3", "O Neill", "Seán", "1990-07-21", "30123456", "12", "Córdoba", "1", "2", "2020-02-01",
                        "sean.jpg", "clave"})}));

        QCOMPARE(Filas(base, QStringLiteral("select esccod, escnom, escabr, escdir, escpic, esccat from maeesc "
                                            "order by esccod")),
                 (QList<QStringList>{F({"1", "Escuela Río Dorado", "ERD", "1", "logo1.png", "1"}),
                                     F({"2", "Dojang Peñarol", "DPE", "2", "", "2"})}));
        // The members import leaves this session flag off once it is done.
        QVERIFY(!i.sesion.ImportandoMiembros);
    }

    // A line that does not convert leaves the table as it was and is named by
    // its number in the file.
    void archivoRoto_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("tabla");
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("mensaje");
        for (const char* motor : {"Access", "MySql"}) {
            const QString m = QString::fromLatin1(motor);
            // 40000 does not fit the signed 16-bit range that ends at 32767, so the second line is
            // named at field 0.
            QTest::addRow("%s, code above 32767", motor)
                << m << int(TablaImportada::CategoriasLucha) << QByteArray("1;M;1;5;12;14;0;40;N;1;0;A\r\n40000;M\r\n")
                << QStringLiteral("línea 2 de roto.csv, campo 0 (40000), CategoriasdeLucha");
            QTest::addRow("%s, not a number", motor)
                << m << int(TablaImportada::CategoriasFormas) << QByteArray("\r\n1;F;1;9;6;11;N;2;1;A\r\n2;F;uno\r\n")
                << QStringLiteral("línea 3 de roto.csv, campo 2 (uno), CategoriasdeFormas");
            // 32/13/2000 has neither a day 32 nor a month 13, so the whole import is refused; this
            // is unlike an impossible registration date, which goes in empty.
            QTest::addRow("%s, not a date", motor)
                << m << int(TablaImportada::Miembros) << QByteArray("1;Ruiz;Eva;32/13/2000\r\n")
                << QStringLiteral("línea 1 de roto.csv, campo 3 (32/13/2000), Miembros");
            // The second bye line stops after two fields, so field 2 is empty and is named with
            // empty parentheses.
            QTest::addRow("%s, bye without its column", motor)
                << m << int(TablaImportada::Byes) << QByteArray("2;1;1;0\r\n2;2\r\n")
                << QStringLiteral("línea 2 de roto.csv, campo 2 (), Brackets");
            QTest::addRow("%s, registration code above 32767", motor)
                << m << int(TablaImportada::Inscriptos) << QByteArray("32768;7\r\n")
                << QStringLiteral("línea 1 de roto.csv, campo 0 (32768), Inscriptos");
            // The explicit length keeps the bytes after the embedded NUL, which the message shows
            // as U+2400, the visible symbol for NUL.
            QTest::addRow("%s, a NUL in a text", motor)
                << m << int(TablaImportada::Escuelas) << QByteArray("1;Dojang\0Sur;DS\r\n", 17)
                << QStringLiteral("línea 1 de roto.csv, campo 1 (Dojang\u2400Sur), Escuelas");
            QTest::addRow("%s, a NUL in a number", motor)
                << m << int(TablaImportada::Byes) << QByteArray("2;1\0;1;0\r\n", 11)
                << QStringLiteral("línea 1 de roto.csv, campo 1 (1\u2400), Brackets");
            // Lines whose code is empty, 0, not a number or negative are passed over rather than
            // reported, so a file made only of them leaves nothing and yields the NadaQueImportar
            // message.
            QTest::addRow("%s, no line to write in a keyed table", motor)
                << m << int(TablaImportada::CategoriasLucha) << QByteArray(";M;1\r\n0;F;2\r\nabc;F\r\n-3;M\r\n")
                << QStringLiteral("nada en roto.csv para CategoriasdeLucha");
            QTest::addRow("%s, no line to write", motor)
                << m << int(TablaImportada::Inscriptos) << QByteArray(";7;101\r\n;7;102\r\n")
                << QStringLiteral("nada en roto.csv para Inscriptos");
        }
    }
    void archivoRoto()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, tabla);
        QFETCH(QByteArray, contenido);
        QFETCH(QString, mensaje);
        Importador i(prueba);
        // Test data columns hold the table as an int, and TablaDeNumero turns it back into the
        // enum.
        const TablaImportada destino = TablaDeNumero(qint16(tabla));
        const QString nombre = NombreTablaImportada(destino);
        // Every sample is loaded first, so the target table has rows the failed import must leave
        // untouched.
        for (const auto& [tabla, archivo] : {std::pair{TablaImportada::Inscriptos, "inscriptos.csv"},
                                             std::pair{TablaImportada::CategoriasLucha, "categorias_lucha.csv"},
                                             std::pair{TablaImportada::CategoriasFormas, "categorias_formas.csv"},
                                             std::pair{TablaImportada::Byes, "byes.csv"},
                                             std::pair{TablaImportada::Miembros, "miembros.csv"},
                                             std::pair{TablaImportada::Escuelas, "escuelas.csv"}})
            QVERIFY(i.Importar(tabla, Dato(archivo)));
        const QList<QStringList> antes = Filas(prueba.base(), QStringLiteral("select * from ") + nombre);
        QVERIFY(!antes.isEmpty());
        // Clearing the recorded messages leaves only those of the broken import to count.
        i.mensajero.mostrados.clear();

        // The failed import must show exactly one message and leave the table's rows as they were.
        QVERIFY(!i.Importar(destino, Escribir(prueba.carpeta(), "roto.csv", contenido)));
        QCOMPARE(i.mensajero.mostrados.size(), 1);
        QCOMPARE(i.mensajero.mostrados.at(0).texto, mensaje);
        QCOMPARE(Filas(prueba.base(), QStringLiteral("select * from ") + nombre), antes);
    }

    // A file that passes every check but holds a row the engine refuses: the
    // row's line is named and the table keeps every row it had, on every engine
    // (the new table is filled apart and put in place only when full).
    void rechazadaPorElMotor_data()
    {
        // Each row passes every check of the import and is refused only when the engine writes it.
        QTest::addColumn<QString>("motor");
        QTest::addColumn<int>("tabla");
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<int>("linea");
        // Eight fields leave the rest of the combat category line empty, and the engine refuses a
        // column that takes no null.
        for (const char* motor : {"Access", "MySql"})
            QTest::addRow("%s, a column that takes no null", motor)
                << QString::fromLatin1(motor) << int(TablaImportada::CategoriasLucha)
                << QByteArray("1;M;1;5;12;14;0;40\r\n") << 1;
        QTest::newRow("MySql, a weight out of the column's range")
            << QStringLiteral("MySql") << int(TablaImportada::Inscriptos)
            << QByteArray("1;7;101;30123456;0;3;15;M;1,45;48,5\r\n2;7;102;25123456;0;5;17;F;1,6;1e39\r\n") << 2;
        // Enough lines for the server's bulk loader, which would only warn: the
        // line is named all the same.
        QByteArray muchas;
        for (int linea = 1; linea <= 300; ++linea)
            muchas += QByteArray::number(linea) + ";7;101;30123456;0;3;15;M;1,45;" + (linea == 250 ? "1e39" : "48,5") +
                      "\r\n";
        QTest::newRow("MySql, a weight out of range among many lines")
            << QStringLiteral("MySql") << int(TablaImportada::Inscriptos) << muchas << 250;
    }
    void rechazadaPorElMotor()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(int, tabla);
        QFETCH(QByteArray, contenido);
        QFETCH(int, linea);
        Importador i(prueba);
        // FilaRechazada is not among Importador's texts. Its ?4 carries the engine's wording,
        // which differs by engine, so only the prefix up to it is compared.
        i.textos.genericos.insert(QStringLiteral("FilaRechazada"), QStringLiteral("línea ?1 de ?2 en ?3: ?4"));
        const TablaImportada destino = TablaDeNumero(qint16(tabla));
        const QString nombre = NombreTablaImportada(destino);
        // Two tables are filled first, so both the Inscriptos and CategoriasLucha cases have
        // earlier rows to keep.
        QVERIFY(i.Importar(TablaImportada::Inscriptos, Dato("inscriptos.csv")));
        QVERIFY(i.Importar(TablaImportada::CategoriasLucha, Dato("categorias_lucha.csv")));
        const QList<QStringList> antes = Filas(prueba.base(), QStringLiteral("select * from ") + nombre);
        // Comparing the sorted table list before and after shows that the refused import left no
        // extra table behind.
        const auto tablas = [&] {
            QStringList nombres = prueba.base().conexion().tables();
            nombres.sort();
            return nombres;
        };
        const QStringList tablasAntes = tablas();
        i.mensajero.mostrados.clear();

        QVERIFY(!i.Importar(destino, Escribir(prueba.carpeta(), "rechazo.csv", contenido)));
        QCOMPARE(i.mensajero.mostrados.size(), 1);
        // ?1 line, ?2 file and ?3 table name fill the prefix; TextoTabla gives the same table name
        // the import uses.
        const QString prefijo = QStringLiteral("línea %1 de rechazo.csv en %2: ").arg(linea).arg(i.importacion.TextoTabla(destino));
        QVERIFY2(i.mensajero.mostrados.at(0).texto.startsWith(prefijo), qPrintable(i.mensajero.mostrados.at(0).texto));
        QCOMPARE(Filas(prueba.base(), QStringLiteral("select * from ") + nombre), antes);
        QCOMPARE(tablas(), tablasAntes);

        // The table goes on taking files.
        QVERIFY(i.Importar(TablaImportada::CategoriasLucha, Dato("categorias_lucha.csv")));
        // A later good import replaces the table with the sample's five rows, codes 1 to 5 with
        // the placeholders.
        QCOMPARE(pruebas::Contar(prueba.base(), QStringLiteral("maecdc")), 5);
    }

    // A file past a limit of what an import file may hold is refused as it is
    // read, before it is held whole: the message names the file, the line, the
    // field and the limit, and nothing else happens.
    void limites_data()
    {
        // linea is 0 when the limit is the whole file's size, and campo is -1 unless the limit is
        // on one field.
        QTest::addColumn<QString>("clave");
        QTest::addColumn<int>("linea");
        QTest::addColumn<int>("campo");
        QTest::addColumn<qint64>("limite");
        QTest::newRow("file") << "ArchivoMuyGrande" << 0 << -1 << kBytesImportacion;
        QTest::newRow("lines") << "ArchivoMuchasLineas" << kLineasImportacion + 2 << -1 << qint64(kLineasImportacion);
        QTest::newRow("a long line") << "ArchivoLineaLarga" << 2 << -1 << qint64(kLargoLineaImportacion);
        // The third line is '2' followed by kCamposImportacion semicolons, one field more than
        // allowed.
        QTest::newRow("many fields") << "ArchivoMuchosCampos" << 3 << -1 << qint64(kCamposImportacion);
        // The third field, index 2, is one byte longer than kLargoCampoImportacion.
        QTest::newRow("a long field") << "ArchivoCampoLargo" << 1 << 2 << qint64(kLargoCampoImportacion);
    }
    void limites()
    {
        QFETCH(QString, clave);
        QFETCH(int, linea);
        QFETCH(int, campo);
        QFETCH(qint64, limite);
        QByteArray contenido = "1;Ana;Sur\r\n";
        // The case of the whole file is 11 bytes of record plus kBytesImportacion spaces, so the
        // size goes past the limit by 11.
        if (clave == u"ArchivoMuyGrande")
            contenido += QByteArray(kBytesImportacion, ' ');
        else if (clave == u"ArchivoMuchasLineas")
            contenido += "\r\n" + QByteArray("2;x\n").repeated(kLineasImportacion);
        else if (clave == u"ArchivoLineaLarga")
            contenido += QByteArray(kLargoLineaImportacion + 1, 'x') + "\r\n";
        else if (clave == u"ArchivoMuchosCampos")
            contenido += "\r\n2" + QByteArray(kCamposImportacion, ';') + "\r\n";
        else
            contenido = "1;Ana;" + QByteArray(kLargoCampoImportacion + 1, 'x') + "\r\n";
        QTemporaryDir carpeta;
        const QString ruta = Escribir(carpeta.path(), "grande.csv", contenido);
        MensajeroDePrueba mensajero;
        BaseDatos base(mensajero);
        Sesion sesion;
        pruebas::TextosFijos textos;
        // The text repeats every argument, so the comparison checks ?1 file name, ?2 line, ?3
        // field and ?4 limit, with the limit written in the current locale's number format.
        textos.genericos.insert(clave, clave + QStringLiteral(" ?1 ?2 ?3 ?4"));
        ImportacionCsv importacion(base, sesion, textos, mensajero);
        // The limit refuses the file with one Critico message and no file returned.
        QVERIFY(!importacion.LeerArchivoCsv(ruta));
        QCOMPARE(mensajero.mostrados.size(), 1);
        QCOMPARE(mensajero.mostrados.first().texto, QStringLiteral("%1 grande.csv %2 %3 %4")
                                                        .arg(clave).arg(linea).arg(campo).arg(QLocale().toString(limite)));
        QCOMPARE(mensajero.mostrados.first().icono, Icono::Critico);
        // Read directly, the same file throws ErrorArchivo, which carries the limit it crossed.
        try {
            LeerArchivoImportacion(ruta);
            QFAIL("the file was read");
        } catch (const ErrorArchivo& error) {
            QCOMPARE(error.valorLimite(), limite);
        }
        // At the limits the file is read.
        QVERIFY(importacion.LeerArchivoCsv(Escribir(carpeta.path(), "justo.csv",
                                                   "1;" + QByteArray(kLargoCampoImportacion, 'x') + ";" +
                                                       QByteArray(kCamposImportacion - 3, ';') + "\r\n")));
    }

    // Registration dates that are no date that exists go in empty, as the
    // file's format says, and the import names each by line and field: ten of
    // them, and how many more.
    void fechasInexistentes_data() { pruebas::AgregarMotores(); }
    void fechasInexistentes()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Importador i(prueba);
        QByteArray contenido;
        // Field 0 is the code, and the fields of antes bring the line to field 20, where the
        // registration date goes.
        const QByteArray antes = ";7;101;1;0;3;15;M;1,45;48,5;SI;NO;;;2;0;0;0;0;0;";
        const QByteArray despues = ";1;0;0;32;0;ANA;;;A;B\r\n";
        contenido += "1" + antes + "29/02/2024" + despues;
        // Day 29 + dia % 3 cycles through 30, 31 and 29 for dia 1, 2, 3 and so on. None of those
        // days exists in February 2023, so all 12 lines go in with a NULL date.
        for (int dia = 1; dia <= 12; ++dia)
            contenido += QByteArray::number(dia + 1) + antes + QByteArray::number(29 + dia % 3) + "/02/2023" + despues;
        QVERIFY(i.Importar(TablaImportada::Inscriptos, Escribir(prueba.carpeta(), "fechas.csv", contenido)));
        QCOMPARE(pruebas::Contar(prueba.base(), QStringLiteral("movtor")), 13);
        QCOMPARE(Filas(prueba.base(), QStringLiteral("select count(*) from movtor where torfre is null")),
                 QList<QStringList>{F({"12"})});
        QCOMPARE(i.mensajero.mostrados.size(), 1);
        const QStringList partes = i.mensajero.mostrados.first().texto.split(QStringLiteral("\r\n"));
        QCOMPARE(partes.size(), 12);
        QCOMPARE(partes.at(0), QStringLiteral("13 líneas de fechas.csv en Inscriptos"));
        QCOMPARE(partes.at(1), QStringLiteral("línea 2 de fechas.csv, campo 20: 30/02/2023"));
        QCOMPARE(partes.at(10), QStringLiteral("línea 11 de fechas.csv, campo 20: 30/02/2023"));
        QCOMPARE(partes.at(11), QStringLiteral("y 2 más"));
        QCOMPARE(i.mensajero.mostrados.first().icono, Icono::Exclamacion);
    }

    // Registrations of another championship are written, but the operator is
    // told the codes found and the one the categories look for; one line is
    // one line.
    void torneoAjeno_data() { pruebas::AgregarMotores(); }
    void torneoAjeno()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Importador i(prueba);
        // resto starts with the field after the championship code, so each line below differs only
        // in code and championship.
        const QByteArray resto = ";101;1;0;3;15;M;1,45;48,5;SI;NO;;;2;0;0;0;0;0;;1;0;0;32;0;ANA;;;A;B\r\n";
        const QString ajenos = Escribir(prueba.carpeta(), "ajenos.csv",
                                        "1;2026" + resto + "2;7" + resto + "3;9" + resto + "4;2026" + resto);
        QVERIFY(i.Importar(TablaImportada::Inscriptos, ajenos));
        QCOMPARE(pruebas::Contar(prueba.base(), QStringLiteral("movtor")), 4);
        QCOMPARE(i.mensajero.mostrados.size(), 2);
        QCOMPARE(i.mensajero.mostrados.at(0).texto, QStringLiteral("4 líneas de ajenos.csv en Inscriptos"));
        // The categories part follows after a line break; Importador gives it no text, so it reads
        // as its key.
        QCOMPARE(i.mensajero.mostrados.at(1).texto, QStringLiteral("3 de 4 con 2026, 9, se espera 7\r\nTorneoAjenoCategorias"));
        QCOMPARE(i.mensajero.mostrados.at(1).icono, Icono::Exclamacion);

        i.mensajero.mostrados.clear();
        // With a single line, the count switches to the ImportacionHechaUna wording.
        QVERIFY(i.Importar(TablaImportada::Inscriptos, Escribir(prueba.carpeta(), "uno.csv", "1;7" + resto)));
        QCOMPARE(i.mensajero.mostrados.size(), 1);
        QCOMPARE(i.mensajero.mostrados.at(0).texto, QStringLiteral("una línea de uno.csv en Inscriptos"));
    }

    // The notices that count dates past the tenth and registrations of
    // another championship read in words that agree with the count, in the
    // shipped Spanish texts.
    void cuentasEnPalabras_data()
    {
        // Each byte of torneos is one line's championship code, so '7777777777777' makes 13 lines
        // of the institution's own championship.
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QByteArray>("torneos"); // one line per registration, its championship code
        QTest::addColumn<int>("fechas");         // registrations dated on a day that does not exist
        QTest::addColumn<QString>("aviso");      // the last lines of the last message
        const auto ajena = [](const char* cuenta, const char* apareceran) {
            return QString::fromUtf8(cuenta) + QStringLiteral(", el vigente tiene el 7.\r\n")
                   + QString::fromUtf8(apareceran)
                   + QStringLiteral(" en ninguna categoría (Configuración, «Torneo vigente»).");
        };
        for (const char* motor : {"Access", "MySql"}) {
            const auto fila = [&](const char* caso) -> QTestData& {
                return QTest::addRow("%s, %s", motor, caso) << QString::fromLatin1(motor);
            };
            // With 11 impossible dates, ten are named and one is counted, so the singular 'fecha'
            // is used; with 12, two are counted.
            fila("one date more") << QByteArray("7777777777777") << 11 << "… y 1 fecha más como esas.";
            fila("two dates more") << QByteArray("7777777777777") << 12 << "… y 2 fechas más como esas.";
            // The foreign-championship wording changes with the count of lines, the count of codes
            // and the total lines, which gives the singular '1 línea (de 1)' and the plural
            // 'tienen los códigos'.
            fila("one line of one") << QByteArray("9") << 0
                                    << ajena("1 línea (de 1) tiene el código de campeonato 9", "No aparecerá");
            fila("one line of three") << QByteArray("797") << 0
                                      << ajena("1 línea (de 3) tiene el código de campeonato 9", "No aparecerá");
            fila("two lines, one code") << QByteArray("979") << 0
                                        << ajena("2 de 3 líneas tienen el código de campeonato 9", "No aparecerán");
            fila("two lines, two codes")
                << QByteArray("978") << 0
                << ajena("2 de 3 líneas tienen los códigos de campeonato 9, 8", "No aparecerán");
        }
    }
    void cuentasEnPalabras()
    {
        QFETCH(QByteArray, torneos);
        QFETCH(int, fechas);
        QFETCH(QString, aviso);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Importador i(prueba);
        const pruebas::TextosEspanol espanol;
        // The shipped Spanish forms replace Importador's texts for these keys, singular 'Una'
        // variants included, so the words match what an operator reads.
        for (const char* clave : {"FechasInexistentesMas", "FechasInexistentesMasUna", "TorneoAjeno", "TorneoAjenoUna",
                                  "TorneoAjenoCodigos", "TorneoAjenoCategorias", "TorneoAjenoCategoriasUna"})
            i.textos.genericos.insert(QLatin1String(clave),
                                      espanol.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave)));
        QByteArray contenido;
        // Line n gets code torneos[n], and the first fechas lines get the impossible date
        // 30/02/2023 in field 20.
        for (int n = 0; n < torneos.size(); ++n)
            contenido += QByteArray::number(n + 1) + ';' + torneos.at(n) + ";101;1;0;3;15;M;1,45;48,5;SI;NO;;;2;0;0;0;0;0;"
                         + (n < fechas ? "30/02/2023" : "") + ";1;0;0;32;0;ANA;;;A;B\r\n";
        QVERIFY(i.Importar(TablaImportada::Inscriptos, Escribir(prueba.carpeta(), "cuentas.csv", contenido)));
        QVERIFY(!i.mensajero.mostrados.isEmpty());
        const QStringList lineas = i.mensajero.mostrados.last().texto.split(QStringLiteral("\r\n"));
        // Only the last lines of the last message are compared, as many as the expected notice
        // has.
        const qsizetype propias = aviso.count(QStringLiteral("\r\n")) + 1;
        QCOMPARE(lineas.mid(lineas.size() - propias).join(QStringLiteral("\r\n")), aviso);
    }

    // The closing message of importing every table names the tables not
    // loaded in words that agree with their number (shipped Spanish texts).
    void tablasNoImportadasEnPalabras_data()
    {
        // Escuelas has no remembered file and always fails. A forms file with 'x' in a number
        // field fails too and brings the plural form.
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QByteArray>("formas"); // the forms categories' file
        QTest::addColumn<QString>("aviso");
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, one table", motor)
                << QString::fromLatin1(motor) << QByteArray("1;F;1;9;6;11;N;2;1;A\r\n")
                << "No se importó la tabla Escuelas. Las demás se importaron.";
            QTest::addRow("%s, two tables", motor)
                << QString::fromLatin1(motor) << QByteArray("1;F;x\r\n")
                << "No se importaron estas tablas: CategoriasdeFormas, Escuelas. Las demás se importaron.";
        }
    }
    void tablasNoImportadasEnPalabras()
    {
        QFETCH(QByteArray, formas);
        QFETCH(QString, aviso);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Importador i(prueba);
        const pruebas::TextosEspanol espanol;
        for (const char* clave : {"TablasNoImportadas", "TablasNoImportadasUna"})
            i.textos.genericos.insert(QLatin1String(clave),
                                      espanol.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave)));
        // The schools have no remembered file.
        const QMap<TablaImportada, QString> archivos{
            {TablaImportada::Inscriptos, Dato("inscriptos.csv")},
            {TablaImportada::CategoriasLucha, Dato("categorias_lucha.csv")},
            {TablaImportada::CategoriasFormas, Escribir(prueba.carpeta(), "formas.csv", formas)},
            {TablaImportada::Byes, Dato("byes.csv")},
            {TablaImportada::Miembros, Dato("miembros.csv")}};
        // Each table's file is remembered under the current station and the table's text.
        for (auto it = archivos.cbegin(); it != archivos.cend(); ++it)
            GrabarArchivoRecordado(prueba.base(), i.sesion.UsuarioActual, i.importacion.TextoTabla(it.key()),
                                   it.value());
        // ImportarTodas first asks for confirmation, and the preset Si lets it go on.
        i.mensajero.respuestas = {Respuesta::Si};
        QVERIFY(i.importacion.ImportarTodas());
        // Only the first line of the closing message is compared, since the lines after it count
        // each table imported.
        QCOMPARE(i.mensajero.mostrados.last().texto.section(QStringLiteral("\r\n"), 0, 0), aviso);
    }

    // Importing every table takes each table's remembered file; a table whose
    // file fails is passed over and named at the end. A No changes nothing.
    void importarTodas_data() { pruebas::AgregarMotores(); }
    void importarTodas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Importador i(prueba);
        BaseDatos& base = prueba.base();
        const qint16 estacion = i.sesion.UsuarioActual;
        const QString roto = Escribir(prueba.carpeta(), "formas.csv", "1;F;1;9;6;11;N;2;1;A\r\n2;F;x\r\n");
        const QMap<TablaImportada, QString> archivos{{TablaImportada::Inscriptos, Dato("inscriptos.csv")},
                                                      {TablaImportada::CategoriasLucha, Dato("categorias_lucha.csv")},
                                                      {TablaImportada::CategoriasFormas, roto},
                                                      {TablaImportada::Byes, Dato("byes.csv")},
                                                      {TablaImportada::Miembros, Dato("miembros.csv")}};
        for (auto it = archivos.cbegin(); it != archivos.cend(); ++it)
            GrabarArchivoRecordado(base, estacion, i.importacion.TextoTabla(it.key()), it.value());

        // A No answer ends the import before any table is written, so movtor does not exist yet.
        i.mensajero.respuestas = {Respuesta::No};
        QVERIFY(!i.importacion.ImportarTodas());
        QCOMPARE(i.mensajero.mostrados.last().porDefecto, Respuesta::No); // Enter replaces nothing
        QVERIFY(!ExisteTabla(base, QStringLiteral("movtor")));

        QList<TablaImportada> elegidas;
        QList<int> leidas;
        i.mensajero.respuestas = {Respuesta::Si};
        i.mensajero.mostrados.clear();
        ImportacionCsv::Pasos pasos;
        // elegido reports each table with its remembered path, and leido reports each file read.
        pasos.elegido = [&](TablaImportada tabla, const QString& ruta) {
            elegidas << tabla;
            QCOMPARE(ruta, archivos.value(tabla));
        };
        pasos.leido = [&](TablaImportada, const ArchivoImportado& archivo) { leidas << int(archivo.lineas.size()); };
        const std::optional<QList<TablaImportada>> fallidas = i.importacion.ImportarTodas(pasos);
        QVERIFY(fallidas);
        QCOMPARE(*fallidas, (QList<TablaImportada>{TablaImportada::CategoriasFormas, TablaImportada::Escuelas}));
        // elegido fires for every table in TablasImportadas order, Escuelas included, whose path
        // from archivos.value is empty.
        QCOMPARE(elegidas, TablasImportadas());
        // Five files are read, in table order, with their line counts. Escuelas is never read
        // because its empty path is refused first.
        QCOMPARE(leidas, (QList<int>{4, 3, 2, 5, 2}));
        // No table's count before the end: one closing message counts them all.
        QStringList mensajes;
        for (const MensajeroDePrueba::Mensaje& mensaje : std::as_const(i.mensajero.mostrados))
            mensajes << mensaje.texto;
        // Five messages: the confirmation, the date notice tagged with its table, the forms
        // failure, Escuelas' BuscarPlanilla, and the closing summary.
        QCOMPARE(mensajes.size(), 5);
        QCOMPARE(mensajes.at(1), QStringLiteral("Inscriptos: línea 2 de inscriptos.csv, campo 20: sin fecha"));
        QCOMPARE(mensajes.last(), QStringLiteral("sin importar: CategoriasdeFormas, Escuelas\r\n"
                                                 "Inscriptos: 3 líneas\r\nCategoriasdeLucha: 3 líneas\r\n"
                                                 "Brackets: 5 líneas\r\nMiembros: 2 líneas"));
        QCOMPARE(pruebas::Contar(base, QStringLiteral("movtor")), 3);
        QCOMPARE(pruebas::Contar(base, QStringLiteral("maecdc")), 5);
        QCOMPARE(pruebas::Contar(base, QStringLiteral("maebra")), 5);
        QCOMPARE(pruebas::Contar(base, QStringLiteral("miembros")), 3);
        // A table whose file failed is not created at all.
        QVERIFY(!ExisteTabla(base, QStringLiteral("maecdf")));
        QVERIFY(!ExisteTabla(base, QStringLiteral("maeesc")));
        const QString escuelas = i.importacion.TextoTabla(TablaImportada::Escuelas);
        QCOMPARE(i.mensajero.mostrados.at(i.mensajero.mostrados.size() - 2).texto,
                 escuelas + QStringLiteral(": BuscarPlanilla"));

        // No file loads: every message names its table, and the summary says
        // that none was imported.
        const QString falta = QDir(prueba.carpeta()).filePath(QStringLiteral("no-existe.csv"));
        // Every table now points at one missing file.
        for (TablaImportada tabla : TablasImportadas())
            GrabarArchivoRecordado(base, estacion, i.importacion.TextoTabla(tabla), falta);
        i.mensajero.mostrados.clear();
        QCOMPARE(i.importacion.ImportarTodas()->size(), TablasImportadas().size());
        // One message per table, each its table's name plus PlanillaNoExiste, sits between the
        // confirmation and the summary NingunaTablaImportada; movtor keeps its 3 rows.
        QCOMPARE(i.mensajero.mostrados.size(), TablasImportadas().size() + 2);
        for (int t = 0; t < TablasImportadas().size(); ++t)
            QCOMPARE(i.mensajero.mostrados.at(t + 1).texto,
                     i.importacion.TextoTabla(TablasImportadas().at(t)) + QStringLiteral(": PlanillaNoExiste"));
        QCOMPARE(i.mensajero.mostrados.last().texto, QStringLiteral("NingunaTablaImportada"));
        QCOMPARE(pruebas::Contar(base, QStringLiteral("movtor")), 3);

        // Without the settings table no file is known: each table is passed
        // over after the database's message, and the others go on.
        Creacion(base, i.textos, i.sesion).BorrarTabla(QStringLiteral("movtemp"));
        // movtemp was dropped just above, so no path is known and elegido never fires. Each
        // table's message carries the database's error naming movtemp, and the run still goes
        // through all tables.
        i.mensajero.mostrados.clear();
        elegidas.clear();
        QCOMPARE(i.importacion.ImportarTodas(pasos)->size(), TablasImportadas().size());
        QVERIFY(elegidas.isEmpty());
        QCOMPARE(i.mensajero.mostrados.size(), TablasImportadas().size() + 2);
        for (int t = 0; t < TablasImportadas().size(); ++t)
            QVERIFY(i.mensajero.mostrados.at(t + 1).texto.contains(QStringLiteral("movtemp")));
        QCOMPARE(i.mensajero.mostrados.last().texto, QStringLiteral("NingunaTablaImportada"));
        QCOMPARE(pruebas::Contar(base, QStringLiteral("movtor")), 3);
    }

    // The folder of the file chosen last, kept in Importacion.ini.
    void carpetaImportacion()
    {
        // CarpetaDeRuta keeps the trailing separator of either style, and a bare file name has no
        // folder.
        QCOMPARE(CarpetaDeRuta(QStringLiteral("C:\\datos\\torneo.csv")), QStringLiteral("C:\\datos\\"));
        QCOMPARE(CarpetaDeRuta(QStringLiteral("/home/ana/inscriptos.csv")), QStringLiteral("/home/ana/"));
        QCOMPARE(CarpetaDeRuta(QStringLiteral("torneo.csv")), QString());

        QTemporaryDir programa;
        // ZEPLAR_HOME points the program folder at a temporary one, so Importacion.ini is written
        // there; the earlier value is put back at the end.
        const QByteArray anterior = qgetenv("ZEPLAR_HOME");
        qputenv("ZEPLAR_HOME", programa.path().toUtf8());
        const TextosPorClave textos;
        // Before anything is saved, the remembered folder reads as empty.
        QCOMPARE(LeerCarpetaImportacion(textos), QString());
        GrabarCarpetaImportacion(textos, QStringLiteral("/home/ana/inscriptos.csv"));
        QCOMPARE(LeerCarpetaImportacion(textos), QStringLiteral("/home/ana/"));
        QFile ini(QDir(programa.path()).filePath(QStringLiteral("Importacion.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        // The file holds the folder of the chosen path under the key Inscriptos in section
        // [Importacion], with CRLF line ends.
        QCOMPARE(ini.readAll(), QByteArray("[Importacion]\r\nInscriptos=/home/ana/\r\n"));
        qputenv("ZEPLAR_HOME", anterior);
    }
};

QTEST_GUILESS_MAIN(PruebaImportacionCsv)
#include "tst_importacion_csv.moc"
