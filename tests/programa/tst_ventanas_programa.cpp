#include "../app/apoyo_Estacion.h"
#include "VentanasPrograma.h"
#include "app/CatalogoVentanas.h"
#include "app/CosechaFormularios.h"
#include "app/EntornoVentanas.h"
#include "common/Sesion.h"

#include <QtWidgets/QApplication>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// The windows of a name still alive.
int Vivas(const QString& nombre)
{
    const QWidgetList widgets = QApplication::allWidgets();
    return int(std::count_if(widgets.begin(), widgets.end(), [&](const QWidget* w) { return w->objectName() == nombre; }));
}

} // namespace

// The windows of the whole program, as the program registers them at start.
class PruebaVentanasPrograma : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RegistrarVentanasPrograma(); }

    // Every window the harvest may build ships its description file, and no
    // description file names a window the harvest cannot build.
    void catalogoYArchivosDeDescripcion()
    {
        const QString datos = QFINDTESTDATA("../../data");
        QVERIFY(!datos.isEmpty());
        QStringList archivos = QDir(datos).entryList({QStringLiteral("*.frm")}, QDir::Files);
        for (QString& archivo : archivos)
            archivo.chop(int(qstrlen(kExtensionDescripcion)));
        QStringList clases = ClasesCatalogadas();
        archivos.sort();
        clases.sort();
        QCOMPARE(archivos, clases);
    }

    // On a started station, every window of the program is built, loaded and
    // harvested without a message and without touching the running program:
    // the session, its language and its main window stay as they were.
    void todasLasVentanasEnSilencio()
    {
        Estacion estacion(QStringLiteral("Access"), QFINDTESTDATA("../../data/Languages"));
        QCOMPARE(estacion.inicio.Activar(estacion.campos), InicioSesion::Activacion::Lista);
        QCOMPARE(estacion.inicio.Ingresar(estacion.campos), InicioSesion::Ingreso::Aceptado);
        for (const QString& clase : ClasesCatalogadas())
            QFile(QDir(estacion.carpeta()).filePath(clase + QLatin1String(kExtensionDescripcion))).open(QIODevice::WriteOnly);
        Sesion& sesion = estacion.programa.sesion();
        const Sesion antes = sesion;
        const qsizetype avisos = estacion.mensajero.mostrados.size();

        CosechaFormularios cosecha(EntornoDe(estacion.programa), estacion.carpeta());
        cosecha.Listar();
        QCOMPARE(cosecha.Formularios().size(), ClasesCatalogadas().size());
        cosecha.MarcarTodos();
        cosecha.Procesar();

        for (const FormularioListado& formulario : cosecha.Formularios())
            QVERIFY2(formulario.procesado && !formulario.marcado, qPrintable(formulario.archivo));
        QCOMPARE(estacion.mensajero.mostrados.size(), avisos);
        QVERIFY(!estacion.programa.Terminando());
        QCOMPARE(sesion.IdiomaActual, antes.IdiomaActual);
        QCOMPARE(sesion.UsuarioActual, antes.UsuarioActual);
        QCOMPARE(sesion.SesionIniciada, antes.SesionIniciada);
        QVERIFY(!sesion.ModoCaptura);
        QVERIFY(!estacion.programa.contexto().principal);
        QVERIFY(estacion.base().BaseConectada());
        for (const QString& clase : ClasesCatalogadas())
            QVERIFY2(Vivas(clase) == 0, qPrintable(clase));
        QVERIFY(estacion.Filas(QStringLiteral("formularios")) > 0);
    }
};

QTEST_MAIN(PruebaVentanasPrograma)
#include "tst_ventanas_programa.moc"
