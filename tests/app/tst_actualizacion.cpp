// A station upgraded as an operator upgrades it. Its database was made at its
// first start by the first version that shipped language files; the earlier
// scripts/run then laid later versions' data over its program folder (copied
// whole, before lay-data kept a record; or later by that version's lay-data,
// with its record); the operator edited texts in the language editor, changed
// a shipped file, deleted another and added one of their own. Then this
// version's lay and start: every shipped text is in the database and none the
// operator edited changed; every shipped file the operator never changed is
// up to date, the changed one kept. A station whose operator exported the
// language tables before the upgrade keeps those files and still gets every
// new text from the shipped ones. The earlier versions come from git's
// history: skipped where it is not at hand.
#include "apoyo_Estacion.h"
#include "app/EdicionIdiomas.h"
#include "common/ArchivoTexto.h"
#include "common/TextosIdioma.h"

#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdio>
#include <optional>

using namespace zeplar;
using namespace zeplar::pruebas;

using Activacion = InicioSesion::Activacion;

namespace {

struct Salida {
    int estado = -1;
    QString salida;
    QString errores;
};

Salida Correr(const QString& programa, const QStringList& argumentos)
{
    QProcess proceso;
    proceso.start(programa, argumentos);
    proceso.waitForFinished(120000);
    return {proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1,
            QString::fromUtf8(proceso.readAllStandardOutput()), QString::fromUtf8(proceso.readAllStandardError())};
}

// The shipped files under a data folder, by path, with their bytes.
QHash<QString, QByteArray> Archivos(const QString& carpeta)
{
    QHash<QString, QByteArray> archivos;
    QDirIterator recorrido(carpeta, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (recorrido.hasNext()) {
        QFile archivo(recorrido.next());
        if (archivo.open(QIODevice::ReadOnly))
            archivos.insert(QDir(carpeta).relativeFilePath(archivo.fileName()), archivo.readAll());
    }
    return archivos;
}

// A text of a language file: its pair and its Spanish text.
struct TextoEnviado {
    QString seccion;
    QString etiqueta;
    QString espanol;
};

// The texts of a language file by pair, compared as the tables compare them,
// the first line of a pair counting.
QHash<QString, TextoEnviado> Textos(const QString& archivo)
{
    QHash<QString, TextoEnviado> textos;
    for (const QString& linea : LeerArchivoTexto(archivo).split(QLatin1Char('\n'))) {
        const QStringList campos = linea.split(QLatin1Char(';'));
        if (campos.size() < 6)
            continue;
        const TextoEnviado texto{campos.at(0).trimmed(), campos.at(1).trimmed(), campos.at(2).trimmed()};
        const QString clave = ClaveTexto(texto.seccion, texto.etiqueta);
        if (!textos.contains(clave))
            textos.insert(clave, texto);
    }
    return textos;
}

void Escribir(const QString& ruta, const QByteArray& contenido)
{
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    archivo.write(contenido);
}

const char* const kTablas[] = {"formularios", "mensajes"};

} // namespace

class PruebaActualizacion : public QObject {
    Q_OBJECT

    QString raiz_;
    QTemporaryDir versiones_;
    // The first version that shipped language files; the last one laid by
    // copying data/ whole; the one before the latest change of data/, laid by
    // its own lay-data.
    QString primera_, sinRegistro_, conRegistro_;
    // What each kind of folder counted, the first engine that ran it.
    QHash<bool, std::pair<int, int>> cuentas_;
    int cambiadas_ = 0; // the operator's files and texts found changed
    // The same for the station whose operator exported the language tables:
    // the texts added, the first engine that ran it.
    std::optional<int> agregadasJuntoAlOperador_;
    int cambiadasJuntoAlOperador_ = 0;

    QString Git(const QStringList& argumentos)
    {
        const Salida salida = Correr(QStringLiteral("git"), QStringList{QStringLiteral("-C"), raiz_} + argumentos);
        return salida.estado == 0 ? salida.salida.trimmed() : QString();
    }

    // The files of a commit, as a checkout of it holds them, in a folder of its own.
    QString Extraer(const QString& commit, const QStringList& rutas)
    {
        const QString carpeta = versiones_.filePath(commit);
        QDir().mkpath(carpeta);
        const Salida salida = Correr(QStringLiteral("bash"),
                                     QStringList{QStringLiteral("-c"),
                                                 QStringLiteral("set -o pipefail; git -C \"$1\" archive \"$2\" -- \"${@:4}\" "
                                                                "| tar -x -C \"$3\""),
                                                 QStringLiteral("extraer"), raiz_, commit, carpeta} +
                                         rutas);
        return salida.estado == 0 ? carpeta : QString();
    }

    // scripts/run as the version of the folder laid the data.
    bool Colocar(const QString& version, bool conLayData, const QString& carpeta)
    {
        const Salida salida = conLayData
                                  ? Correr(QStringLiteral("bash"), {version + QStringLiteral("/scripts/lay-data"),
                                                                    version + QStringLiteral("/data"), carpeta})
                                  : Correr(QStringLiteral("cp"), {QStringLiteral("-r"), version + QStringLiteral("/data/."), carpeta});
        return salida.estado == 0;
    }

    // Every row of both language tables, by table.
    static QHash<QString, QStringList> Filas(BaseDatos& base)
    {
        QHash<QString, QStringList> filas;
        for (const char* tabla : kTablas)
            filas.insert(QLatin1String(tabla),
                         FilasUnidas(base, QStringLiteral("select registro, formulario, etiqueta, sp, en, pt, nd from %1 "
                                                          "order by registro")
                                               .arg(QLatin1String(tabla))));
        return filas;
    }

    // The station's first start, on the first version's files, and the texts
    // the operator edits then: up to two of each table, of those whose shipped
    // Spanish text changed since where there are such. That version knew only
    // its own files: its language tables are made to hold them alone (the
    // language editor's import of the folder's file replaces a table whole).
    void PrimerInicio(Estacion& estacion, QList<TextoEnviado>& editados)
    {
        QVERIFY(Colocar(primera_, false, estacion.carpeta()));
        QCOMPARE(estacion.inicio.Activar(estacion.campos), Activacion::Lista);
        EdicionIdiomas edicion(estacion.base(), estacion.programa.textos(), estacion.programa.sesion());
        for (const char* tabla : kTablas) {
            edicion.ElegirArchivo(QLatin1String(tabla));
            QVERIFY(edicion.Importar().value_or(0) > 0);
        }
        for (const char* tabla : kTablas) {
            const QString archivo = QLatin1String(tabla) + QStringLiteral(".csv");
            const QHash<QString, TextoEnviado> hoy = Textos(raiz_ + QStringLiteral("/data/Languages/") + archivo);
            const QHash<QString, TextoEnviado> antes = Textos(primera_ + QStringLiteral("/data/Languages/") + archivo);
            QList<TextoEnviado> comunes;
            for (const TextoEnviado& texto : antes)
                if (hoy.contains(ClaveTexto(texto.seccion, texto.etiqueta)))
                    comunes << texto;
            const auto cambio = [&](const TextoEnviado& texto) {
                return hoy.value(ClaveTexto(texto.seccion, texto.etiqueta)).espanol != texto.espanol;
            };
            std::sort(comunes.begin(), comunes.end(), [&](const TextoEnviado& a, const TextoEnviado& b) {
                if (cambio(a) != cambio(b))
                    return cambio(a);
                return std::pair(a.seccion, a.etiqueta) < std::pair(b.seccion, b.etiqueta);
            });
            QVERIFY(!comunes.isEmpty());
            for (const TextoEnviado& texto : comunes.mid(0, 2)) {
                estacion.base().Ejecutar(QStringLiteral("update %1 set sp = ?, en = ?, pt = ? where formulario = ? "
                                                        "and etiqueta = ?")
                                             .arg(QLatin1String(tabla)),
                                         {QStringLiteral("Texto del club"), QStringLiteral("Club's text"),
                                          QStringLiteral("Texto do clube"), texto.seccion, texto.etiqueta});
                editados << texto;
            }
        }
    }

    // This version's lay over the station's folder: what it said.
    Salida ColocarEstaVersion(const QString& carpeta)
    {
        return Correr(QStringLiteral("bash"),
                      {raiz_ + QStringLiteral("/scripts/lay-data"), raiz_ + QStringLiteral("/data"), carpeta,
                       raiz_ + QStringLiteral("/scripts/shipped-versions.sha256")});
    }

    // The texts after this version's start: every row held before as it was,
    // and every shipped pair the first version lacked now there with its
    // shipped text; the rows added, into agregadas, and the edited texts found
    // changed, into cambiadas.
    void ComprobarTextos(Estacion& estacion, const QHash<QString, QStringList>& filasPrevias,
                         const QList<TextoEnviado>& editados, int& agregadas, int& cambiadas)
    {
        const QHash<QString, QStringList> filas = Filas(estacion.base());
        for (const char* tabla : kTablas) {
            const QStringList antes = filasPrevias.value(QLatin1String(tabla));
            const QStringList ahora = filas.value(QLatin1String(tabla));
            QCOMPARE(ahora.mid(0, antes.size()), antes);
            agregadas += int(ahora.size() - antes.size());
            const QString archivo = QLatin1String(tabla) + QStringLiteral(".csv");
            const QHash<QString, TextoEnviado> hoy = Textos(raiz_ + QStringLiteral("/data/Languages/") + archivo);
            const QHash<QString, TextoEnviado> primeros =
                Textos(primera_ + QStringLiteral("/data/Languages/") + archivo);
            int faltaban = 0;
            for (auto texto = hoy.cbegin(); texto != hoy.cend(); ++texto) {
                if (primeros.contains(texto.key()))
                    continue;
                ++faltaban;
                const QString visto = estacion.programa.textos().TraerTexto(texto->seccion, texto->etiqueta);
                QVERIFY2(visto == texto->espanol, qPrintable(texto->seccion + QLatin1Char('/') + texto->etiqueta +
                                                             QLatin1String(": ") + visto));
            }
            QCOMPARE(int(ahora.size() - antes.size()), faltaban);
        }
        for (const TextoEnviado& editado : editados)
            cambiadas += estacion.programa.textos().TraerTexto(editado.seccion, editado.etiqueta) !=
                                 QLatin1String("Texto del club")
                             ? 1
                             : 0;
    }

private slots:
    void initTestCase()
    {
        raiz_ = QFileInfo(QFINDTESTDATA("../../scripts/lay-data")).absoluteDir().absoluteFilePath(QStringLiteral(".."));
        raiz_ = QDir(raiz_).canonicalPath();
        if (Git({QStringLiteral("rev-parse"), QStringLiteral("--show-toplevel")}) != raiz_ ||
            Git({QStringLiteral("rev-parse"), QStringLiteral("--is-shallow-repository")}) != QLatin1String("false"))
            QSKIP("No whole git history of the sources here: the earlier versions cannot be had.");
        const QStringList primeras = Git({QStringLiteral("log"), QStringLiteral("--diff-filter=A"), QStringLiteral("--format=%H"),
                                          QStringLiteral("--"), QStringLiteral("data/Languages/mensajes.csv")})
                                         .split(QLatin1Char('\n'));
        const QStringList registro = Git({QStringLiteral("log"), QStringLiteral("--diff-filter=A"), QStringLiteral("--format=%H"),
                                          QStringLiteral("--"), QStringLiteral("scripts/lay-data")})
                                         .split(QLatin1Char('\n'));
        const QString ultimoCambio = Git({QStringLiteral("log"), QStringLiteral("-1"), QStringLiteral("--format=%H"),
                                          QStringLiteral("--"), QStringLiteral("data/")});
        QVERIFY(!primeras.last().isEmpty() && !registro.last().isEmpty() && !ultimoCambio.isEmpty());
        primera_ = Extraer(primeras.last(), {QStringLiteral("data")});
        sinRegistro_ = Extraer(Git({QStringLiteral("rev-parse"), registro.last() + QStringLiteral("^")}), {QStringLiteral("data")});
        conRegistro_ = Extraer(Git({QStringLiteral("rev-parse"), ultimoCambio + QStringLiteral("^")}),
                               {QStringLiteral("data"), QStringLiteral("scripts/lay-data")});
        QVERIFY(!primera_.isEmpty() && !sinRegistro_.isEmpty());
        QVERIFY2(!conRegistro_.isEmpty(), "the version before the latest change of data/ has no lay-data");
    }

    void cleanupTestCase()
    {
        if (!cuentas_.isEmpty()) {
            int archivos = 0;
            int textos = 0;
            for (const auto& [a, t] : std::as_const(cuentas_)) {
                archivos += a;
                textos += t;
            }
            std::printf("upgrade: %d files brought up to date, %d texts added, %d of the operator's changed\n",
                        archivos, textos, cambiadas_);
        }
        if (agregadasJuntoAlOperador_)
            std::printf("upgrade: the operator's language file kept, %d texts added from the shipped files, %d of "
                        "the operator's changed\n",
                        *agregadasJuntoAlOperador_, cambiadasJuntoAlOperador_);
        std::fflush(stdout);
    }

    void actualizacion_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("conRegistro");
        for (const char* motor : {"Access", "MySql"}) {
            QTest::addRow("%s, folder laid before the record", motor) << QString::fromLatin1(motor) << false;
            QTest::addRow("%s, folder laid with its record", motor) << QString::fromLatin1(motor) << true;
        }
    }
    void actualizacion()
    {
        QFETCH(QString, motor);
        QFETCH(bool, conRegistro);
        ZEPLAR_MOTOR_DISPONIBLE(motor);
        Estacion estacion(motor);
        const QString carpeta = estacion.carpeta();
        const QDir programa(carpeta);

        QList<TextoEnviado> editados;
        PrimerInicio(estacion, editados);
        if (QTest::currentTestFailed())
            return;
        const int mostrados = int(estacion.mensajero.mostrados.size());

        // The earlier scripts/run laid its data over the folder.
        QVERIFY(Colocar(sinRegistro_, false, carpeta));
        if (conRegistro)
            QVERIFY(Colocar(conRegistro_, true, carpeta));
        QCOMPARE(programa.exists(QStringLiteral(".zeplar-datos")), conRegistro);
        // The operator changes one shipped file, deletes another and adds one.
        const QHash<QString, QByteArray> enviados = Archivos(raiz_ + QStringLiteral("/data"));
        QStringList comunes;
        for (auto archivo = enviados.cbegin(); archivo != enviados.cend(); ++archivo)
            if (!archivo.key().startsWith(QLatin1String("Languages/")) && !archivo.key().endsWith(QLatin1String(".gitkeep")) &&
                programa.exists(archivo.key()))
                comunes << archivo.key();
        std::sort(comunes.begin(), comunes.end());
        QVERIFY(comunes.size() >= 2);
        const QString cambiado = comunes.first();
        const QString borrado = comunes.last();
        const QByteArray delOperador = "del operador\n";
        Escribir(programa.filePath(cambiado), delOperador);
        QVERIFY(QFile::remove(programa.filePath(borrado)));
        Escribir(programa.filePath(QStringLiteral("Propio/notas.txt")), delOperador);
        const QHash<QString, QByteArray> previos = Archivos(carpeta);
        const QHash<QString, QStringList> filasPrevias = Filas(estacion.base());

        // This version's scripts/run: its lay, then its start.
        const Salida lay = ColocarEstaVersion(carpeta);
        QCOMPARE(lay.estado, 0);
        QCOMPARE(lay.salida, QStringLiteral("kept (changed here): ") + cambiado + QLatin1Char('\n'));
        QCOMPARE(lay.errores, QString());
        QCOMPARE(estacion.inicio.Activar(estacion.campos), Activacion::Lista);
        QCOMPARE(estacion.mensajero.mostrados.size(), mostrados);

        // The files: the changed one and the operator's own as they were, every
        // other shipped file as shipped now.
        const QHash<QString, QByteArray> despues = Archivos(carpeta);
        int cambiadas = 0;
        for (const QString& suyo : {cambiado, QStringLiteral("Propio/notas.txt")})
            cambiadas += despues.value(suyo) != delOperador ? 1 : 0;
        int actualizados = 0;
        for (auto archivo = enviados.cbegin(); archivo != enviados.cend(); ++archivo) {
            if (archivo.key() == cambiado)
                continue;
            QVERIFY2(despues.value(archivo.key()) == archivo.value() && despues.contains(archivo.key()),
                     qPrintable(archivo.key()));
            if (previos.contains(archivo.key()) && previos.value(archivo.key()) != archivo.value())
                ++actualizados;
        }

        // The texts: every row held before as it was, the edited ones with
        // them, and every shipped pair now there with its shipped text.
        int agregadas = 0;
        ComprobarTextos(estacion, filasPrevias, editados, agregadas, cambiadas);
        if (QTest::currentTestFailed())
            return;

        cambiadas_ += cambiadas;
        QCOMPARE(cambiadas, 0);
        QVERIFY(actualizados > 0);
        QVERIFY(agregadas > 0);
        if (cuentas_.contains(conRegistro))
            QCOMPARE(cuentas_.value(conRegistro), std::pair(actualizados, agregadas));
        else
            cuentas_.insert(conRegistro, {actualizados, agregadas});
    }

    // Before the upgrade the operator pressed "Exportar" in the language
    // editor for both tables, nothing edited: the program folder holds the
    // operator's own copy of each language file, with the database's texts of
    // then. The lay keeps both and the start reads them; every text added
    // since comes from the shipped files all the same, and neither the files
    // nor the edited texts change.
    void archivosDelOperador_data()
    {
        QTest::addColumn<QString>("motor");
        for (const char* motor : {"Access", "MySql"})
            QTest::newRow(motor) << QString::fromLatin1(motor);
    }
    void archivosDelOperador()
    {
        QFETCH(QString, motor);
        ZEPLAR_MOTOR_DISPONIBLE(motor);
        Estacion estacion(motor);
        const QString carpeta = estacion.carpeta();
        QList<TextoEnviado> editados;
        PrimerInicio(estacion, editados);
        if (QTest::currentTestFailed())
            return;
        const int mostrados = int(estacion.mensajero.mostrados.size());
        QVERIFY(Colocar(sinRegistro_, false, carpeta));
        QVERIFY(Colocar(conRegistro_, true, carpeta));

        EdicionIdiomas edicion(estacion.base(), estacion.programa.textos(), estacion.programa.sesion());
        QStringList suyos;
        for (const QString& tabla : {EdicionIdiomas::kFormularios, EdicionIdiomas::kMensajes}) {
            edicion.ElegirArchivo(tabla);
            edicion.Cargar(QString());
            QVERIFY(edicion.Exportar() > 0);
            suyos << QStringLiteral("Languages/") + tabla + QStringLiteral(".csv");
        }
        const QHash<QString, QByteArray> previos = Archivos(carpeta);
        const QHash<QString, QStringList> filasPrevias = Filas(estacion.base());

        const Salida lay = ColocarEstaVersion(carpeta);
        QCOMPARE(lay.estado, 0);
        const QString guardados = QStringLiteral("kept (changed here): ");
        QCOMPARE(lay.salida, guardados + suyos.join(QLatin1Char('\n') + guardados) + QLatin1Char('\n'));
        QCOMPARE(lay.errores, QString());
        QCOMPARE(estacion.inicio.Activar(estacion.campos), Activacion::Lista);
        QCOMPARE(estacion.mensajero.mostrados.size(), mostrados);

        const QHash<QString, QByteArray> despues = Archivos(carpeta);
        int cambiadas = 0;
        for (const QString& suyo : std::as_const(suyos))
            cambiadas += despues.value(suyo) != previos.value(suyo) ? 1 : 0;
        int agregadas = 0;
        ComprobarTextos(estacion, filasPrevias, editados, agregadas, cambiadas);
        if (QTest::currentTestFailed())
            return;

        cambiadasJuntoAlOperador_ += cambiadas;
        QCOMPARE(cambiadas, 0);
        QVERIFY(agregadas > 0);
        if (agregadasJuntoAlOperador_)
            QCOMPARE(agregadas, *agregadasJuntoAlOperador_);
        else
            agregadasJuntoAlOperador_ = agregadas;
    }
};

QTEST_MAIN(PruebaActualizacion)
#include "tst_actualizacion.moc"
