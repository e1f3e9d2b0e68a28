#include "apoyo/BytesArchivo.h"
#include "scoreboard/ArchivoEntradas.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Which part of a record the file ends in.
enum class Parte { Largo, Suma, Cuerpo };

// What a read gives: the inputs taken up (those set aside first, by their
// points, as they have no number), and whether the file ended whole; "none"
// without a queue's heading.
QString Leido(const ArchivoEntradas::Lectura& lectura)
{
    if (!lectura.contenido)
        return QStringLiteral("none");
    QStringList numeros;
    for (const EntradaGuardada& entrada : lectura.contenido->apartadas)
        numeros << entrada.asiento.filas.first().puntos.toString();
    for (const EntradaGuardada& entrada : lectura.contenido->entradas)
        numeros << QString::number(entrada.numero);
    return numeros.join(QLatin1Char(' ')) + (lectura.entera ? QStringLiteral(", whole") : QStringLiteral(", cut"));
}

EntradaGuardada Entrada(qint64 numero, bool conAjuste)
{
    EntradaGuardada entrada;
    entrada.numero = numero;
    entrada.diarioDe = DuenoDiario{7, 3, 2, QStringLiteral("20240101")};
    entrada.asiento.area = 3;
    entrada.asiento.filas = {FilaFallo{QStringLiteral("S"), QStringLiteral("1"), 3, 1, 1, numero}};
    if (conAjuste)
        entrada.asiento.ajustes = {AjusteArea{QStringLiteral("Medico rojo"), QStringLiteral("59")}};
    return entrada;
}

} // namespace

class PruebaArchivoEntradas : public QObject {
    Q_OBJECT

private slots:
    // The station ended while adding to its file: the file ends inside a
    // record, at any byte of its length, its checksum or its body. That record
    // is never taken up, nor anything after it; every record before it is, in
    // order, and the file says it did not end whole. A file that ends inside
    // its heading holds no queue.
    void registroCortado_data()
    {
        QTest::addColumn<int>("registro"); // 0 the heading, 1 an input set aside, 2 an input, 3 one with a setting
        QTest::addColumn<int>("parte");
        const char* const registros[] = {"the heading", "an input set aside", "an input", "an input with a setting"};
        const char* const partes[] = {"length", "checksum", "body"};
        for (int registro = 0; registro < 4; ++registro)
            for (const Parte parte : {Parte::Largo, Parte::Suma, Parte::Cuerpo})
                QTest::addRow("%s, in its %s", registros[registro], partes[int(parte)]) << registro << int(parte);
    }
    void registroCortado()
    {
        QFETCH(int, registro);
        QFETCH(int, parte);
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("EntradasLucha.001"));
        const ArchivoEntradas archivo(ruta);
        // Where each record starts: the heading alone, then with the input set
        // aside, written anew; two inputs added after them.
        ContenidoEntradas contenido{QUuid::createUuid(), QStringLiteral("QSQLITE||prueba"), {}, {}, true};
        QList<qsizetype> inicios{0};
        archivo.Reescribir(contenido);
        inicios << QFileInfo(ruta).size();
        EntradaGuardada apartada = Entrada(9, false);
        apartada.numero = 0;
        contenido.apartadas = {apartada};
        archivo.Reescribir(contenido);
        inicios << QFileInfo(ruta).size();
        archivo.Agregar({Entrada(5, false)});
        inicios << QFileInfo(ruta).size();
        archivo.Agregar({Entrada(6, true)});
        const QByteArray bytes = Contenido(ruta);
        const qsizetype inicio = inicios.at(registro);
        const qsizetype fin = registro + 1 < inicios.size() ? inicios.at(registro + 1) : bytes.size();
        // Each record: its length (4 bytes), its checksum (4 bytes), its body.
        const qsizetype desde = parte == int(Parte::Largo) ? inicio + 1 : inicio + (parte == int(Parte::Suma) ? 4 : 8);
        const qsizetype hasta = parte == int(Parte::Largo) ? inicio + 4 : parte == int(Parte::Suma) ? inicio + 8 : fin;
        const QStringList todos{QStringLiteral("9"), QStringLiteral("5"), QStringLiteral("6")};
        const QString esperado = registro == 0 ? QStringLiteral("none")
                                               : todos.first(registro - 1).join(QLatin1Char(' ')) + QStringLiteral(", cut");
        for (qsizetype largo = desde; largo < hasta; ++largo) {
            Escribir(ruta, bytes.left(largo));
            QCOMPARE(QStringLiteral("%1 bytes: ").arg(largo) + Leido(archivo.Leer()),
                     QStringLiteral("%1 bytes: ").arg(largo) + esperado);
        }
    }
};

QTEST_GUILESS_MAIN(PruebaArchivoEntradas)
#include "tst_archivo_entradas.moc"
