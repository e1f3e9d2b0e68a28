#include "apoyo/BaseDePrueba.h"
#include "apoyo/TextosEspanol.h"
#include "brackets/BusquedaCategorias.h"
#include "brackets/GeneracionLlave.h"
#include "brackets/ModeloLlave.h"
#include "common/Sesion.h"
#include "schema/ArchivoImportacion.h"
#include "schema/CargaParametros.h"
#include "schema/ChequeoTablas.h"
#include "schema/Creacion.h"
#include "schema/ImportacionCsv.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasEstacionUsuarios.h"
#include "schema/TablasIdioma.h"

#include <QtCore/QDir>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// The table each sample file is imported into, as the README's first
// championship names them; every file of the folder must be here.
const QList<QPair<QString, TablaImportada>> kMuestras = {
    {QStringLiteral("categorias_formas.csv"), TablaImportada::CategoriasFormas},
    {QStringLiteral("categorias_lucha.csv"), TablaImportada::CategoriasLucha},
    {QStringLiteral("escuelas.csv"), TablaImportada::Escuelas},
    {QStringLiteral("inscriptos.csv"), TablaImportada::Inscriptos},
    {QStringLiteral("miembros.csv"), TablaImportada::Miembros},
};

int Contar(BaseDatos& base, const QString& sql, const QVariantList& valores = {})
{
    return PrimerValor(base, sql, valores).toInt();
}

// The places a new bracket fills, as the board shows them (with the school
// after the name when it is known): the first round's and the byes'.
QStringList Nombres(const ModeloLlave& modelo)
{
    QStringList nombres;
    for (int columna = modelo.PrimeraColumna(); columna < kColumnasLlave; ++columna)
        for (const LugarLlave& lugar : modelo.Col.at(columna))
            if (!lugar.Vacio())
                nombres << lugar.texto;
    return nombres;
}

} // namespace

// The sample import files of samples/ go into a new database as an operator
// imports them, every line taken, and give the brackets of a first
// championship.
class PruebaArchivosDeMuestra : public QObject {
    Q_OBJECT

private slots:
    void primerCampeonato_data() { AgregarMotores(); }
    void primerCampeonato()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        // A new database in Spanish, as the login makes it.
        const TextosEspanol textos;
        Sesion sesion;
        sesion.UsuarioActual = 1;
        Creacion creacion(base, textos, sesion);
        CrearTablaFormularios(creacion);
        CrearTablaMensajes(creacion);
        CrearTablaMovtemp(creacion);
        CrearTablaMaeemp(creacion);
        ChequearTablas(creacion);
        sesion.EmpresaActual = qint16(Contar(base, QStringLiteral("select min(empcod) from maeemp")));
        CargarParametrosUsuario(base, sesion);
        const qint16 torneo = sesion.parametros.CodigoTorneo;
        QCOMPARE(torneo, qint16(1));

        const QDir carpeta(QStringLiteral(ZEPLAR_CARPETA_MUESTRAS));
        QStringList esperados;
        for (const auto& muestra : kMuestras)
            esperados << muestra.first;
        QCOMPARE(carpeta.entryList({QStringLiteral("*")}, QDir::Files, QDir::Name), esperados);

        // Each file goes in whole: one message, the lines it took, nothing refused
        // or left empty, no registration of another championship; a keyed table
        // holds one row per line (no code skipped).
        ImportacionCsv importacion(base, sesion, textos, prueba.mensajero());
        for (const auto& [nombre, tabla] : kMuestras) {
            const QString ruta = carpeta.filePath(nombre);
            const int lineas = ContarFilasUsadas(ruta);
            prueba.mensajero().mostrados.clear();
            const std::optional<ArchivoImportado> archivo = importacion.LeerArchivoCsv(ruta);
            QVERIFY2(archivo && importacion.ImportarTabla(tabla, *archivo), qPrintable(nombre));
            const QList<MensajeroDePrueba::Mensaje>& mostrados = prueba.mensajero().mostrados;
            QVERIFY2(mostrados.size() == 1 && mostrados.at(0).icono == Icono::Informacion,
                     qPrintable(mostrados.isEmpty() ? nombre : mostrados.last().texto));
            QVERIFY2(mostrados.at(0).texto.startsWith(QStringLiteral("Se importaron %1 líneas").arg(lineas))
                         || (lineas == 1 && mostrados.at(0).texto.startsWith(QStringLiteral("Se importó 1 línea"))),
                     qPrintable(mostrados.at(0).texto));
            QCOMPARE(Contar(base, QStringLiteral("select count(*) from ") + NombreTablaImportada(tabla)), lineas);
            printf("sample: %s, lines: %d\n", qPrintable(nombre), lineas);
        }

        // Every category's sex is one the category editor offers, so that the
        // bracket search by sex finds it.
        const QStringList sexos{QStringLiteral("Masculino"), QStringLiteral("Femenino")};
        for (const QString& sexo : sexos)
            QCOMPARE(Contar(base, QStringLiteral("select count(*) from maesex where sexnom = ?"), {sexo}), 1);
        QCOMPARE(Contar(base, QStringLiteral("select count(*) from maecdc where cdcsex not in (?, ?)"),
                        {sexos.at(0), sexos.at(1)}),
                 0);
        QCOMPARE(Contar(base, QStringLiteral("select count(*) from maecdf where cdfsex not in (?, ?, ?)"),
                        {sexos.at(0), sexos.at(1), textos.TraerTexto(QStringLiteral("Generic"),
                                                                     QStringLiteral("AmbosSexos"))}),
                 0);

        // The sparring search with its default filters lists both brackets with
        // their competitors; each is generated and drawn with every entrant's
        // school; the forms bracket too.
        BusquedaCategorias busqueda(base, QStringLiteral("C"), torneo);
        FiltroCategorias filtro;
        filtro.gradoDesde = 1;
        filtro.gradoHasta = 19;
        filtro.edadDesde = QStringLiteral("0");
        filtro.edadHasta = QStringLiteral("99");
        QStringList halladas;
        for (const FilaLlave& fila : busqueda.Buscar(filtro))
            halladas << fila.Textos().mid(0, 4).join(QLatin1Char('|'));
        QCOMPARE(halladas, (QStringList{"1|1|Masculino Cadete -51 kg|8", "2|1|Femenino Cadete -47 kg|5"}));
        filtro.sexo = sexos.at(1);
        QCOMPARE(busqueda.Buscar(filtro).size(), 1);

        for (const auto& [llave, competidores, tamano] : {std::tuple{1, 8, 8}, std::tuple{2, 5, 8}}) {
            QCOMPARE(GenerarLlave(base, torneo, QStringLiteral("C"), llave, 1), competidores);
            ModeloLlave modelo(base, QStringLiteral("C"), qint16(llave), 1);
            modelo.DibujarLlave();
            QCOMPARE(modelo.Comp, competidores);
            QCOMPARE(int(modelo.Bas), tamano);
            const QStringList nombres = Nombres(modelo);
            QCOMPARE(nombres.size(), competidores);
            for (const QString& nombre : nombres)
                QVERIFY2(nombre.endsWith(QStringLiteral(" (RIO)")) || nombre.endsWith(QStringLiteral(" (TIGRE)"))
                             || nombre.endsWith(QStringLiteral(" (HWA)")),
                         qPrintable(nombre));
            printf("bracket %d: %d entrants, %s\n", llave, competidores,
                   qPrintable(nombres.join(QStringLiteral(", "))));
        }
        QCOMPARE(GenerarLlave(base, torneo, QStringLiteral("F"), 1, 1), 6);
    }
};

QTEST_GUILESS_MAIN(PruebaArchivosDeMuestra)
#include "tst_archivos_de_muestra.moc"
