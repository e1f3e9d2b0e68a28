#include "app/frmllaimp.h"

#include "apoyo/BaseDePrueba.h"
#include "common/Consultas.h"
#include "common/Sesion.h"
#include "schema/Creacion.h"
#include "schema/TablasEstacion.h"
#include "ui/ContextoVentanas.h"
#include "ui/Framej.h"
#include "ui/Grilla.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;

namespace {

// A station with the tables the window keeps its settings in; every text is its label.
struct Estacion {
    explicit Estacion(BaseDePrueba& prueba) : mensajero(prueba.mensajero()), contexto(prueba.base(), sesion, textos)
    {
        Creacion creacion(prueba.base(), textos, sesion);
        CrearTablaMovtemp(creacion);
        CrearTablaMaefrm(creacion);
        CrearTablaMaegrd(creacion);
    }

    // Opens the window as the main window's entry does.
    frmllaimp* Abrir()
    {
        auto* ventana = static_cast<frmllaimp*>(
            contexto.Mostrar(QStringLiteral("frmllaimp"), [this] { return new frmllaimp(contexto, mensajero); }));
        ventana->ElegirArchivoCsv = [this](QWidget*, const QString& carpeta, const QString&) {
            carpetas << carpeta;
            return elegido;
        };
        return ventana;
    }

    static void Cerrar(frmllaimp* ventana)
    {
        Ventana::De(ventana)->Marco()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    pruebas::MensajeroDePrueba& mensajero;
    Sesion sesion;
    TextosPorClave textos;
    ContextoVentanas contexto;
    QString elegido;       // what the file dialog answers
    QStringList carpetas;  // the folders it opened in
};

bool EnRevision(const frmllaimp* v)
{
    return v->CmdOk->isHidden() && v->CmdSalir->isHidden() && !v->CmdGuardar->isHidden()
           && !v->CmdCancelar->isHidden() && !v->CmdColumnas->isHidden() && !v->Frame1->isEnabled();
}

bool EnSeleccion(const frmllaimp* v)
{
    return !v->CmdOk->isHidden() && !v->CmdSalir->isHidden() && v->CmdGuardar->isHidden()
           && v->CmdCancelar->isHidden() && v->CmdColumnas->isHidden() && v->Frame1->isEnabled();
}

} // namespace

class PruebaFrmllaimp : public QObject {
    Q_OBJECT

private slots:
    // Choose the schools, browse for their file, load it into the grid for
    // review, write it; the station remembers table and file; a cancelled dialog
    // empties the box but keeps the remembered file.
    void importarUnaTabla_data() { pruebas::AgregarMotores(); }
    void importarUnaTabla()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion estacion(prueba);
        const QString escuelas = QFINDTESTDATA("../schema/datos/escuelas.csv");
        frmllaimp* v = estacion.Abrir();
        QCOMPARE(v->objectName(), QStringLiteral("frmllaimp"));
        QCOMPARE(v->CmbTbl->count(), 6);
        QCOMPARE(v->CmbTbl->itemText(5), QStringLiteral("Escuelas"));
        QCOMPARE(v->CmbTbl->itemData(5).toInt(), 5);
        QCOMPARE(v->TablaElegida(), TablaImportada::Inscriptos);
        QCOMPARE(v->Origen->text(), QString());
        QVERIFY(EnSeleccion(v));

        v->ElegirTabla(TablaImportada::Escuelas);
        estacion.elegido = escuelas;
        v->BuscarEn();
        QCOMPARE(v->Origen->text(), escuelas);
        QTest::mouseClick(v->CmdOk, Qt::LeftButton);
        QVERIFY(EnRevision(v));
        QCOMPARE(v->grilla->Cols(), 7);
        QCOMPARE(v->grilla->Rows(), 3);
        QCOMPARE(v->grilla->TextMatrix(0, 6), QStringLiteral("COLUMNA 6"));
        QCOMPARE(v->grilla->TextMatrix(2, 1), QStringLiteral("Dojang Peñarol"));
        QCOMPARE(v->Registrospocesados->text(), QStringLiteral("Registros procesados 2"));

        QTest::mouseClick(v->CmdGuardar, Qt::LeftButton);
        QVERIFY(EnSeleccion(v));
        QCOMPARE(v->grilla->Rows(), 1);
        QCOMPARE(prueba.base().ContarFilasConsulta(QStringLiteral("maeesc")), 2);
        // The import says it is done (the count of lines goes in its text).
        QCOMPARE(estacion.mensajero.mostrados.size(), 1);
        QCOMPARE(estacion.mensajero.mostrados.first().texto, QStringLiteral("ImportacionHecha"));
        QCOMPARE(estacion.mensajero.mostrados.first().icono, Icono::Informacion);

        // A NUL in a field shows as its picture in the grid.
        const QString conNul = QDir(prueba.carpeta()).filePath(QStringLiteral("nul.csv"));
        {
            QFile archivo(conNul);
            QVERIFY(archivo.open(QIODevice::WriteOnly));
            archivo.write(QByteArray("1;Doj\0ang;DS\r\n", 15));
        }
        v->Origen->setText(conNul);
        QTest::mouseClick(v->CmdOk, Qt::LeftButton);
        QVERIFY(EnRevision(v));
        QCOMPARE(v->grilla->TextMatrix(1, 1), QStringLiteral("Doj\u2400ang"));
        QTest::mouseClick(v->CmdCancelar, Qt::LeftButton);
        Estacion::Cerrar(v);

        v = estacion.Abrir();
        QCOMPARE(v->TablaElegida(), TablaImportada::Escuelas);
        QCOMPARE(v->Origen->text(), escuelas);
        estacion.elegido.clear();
        v->BuscarEn();
        QCOMPARE(v->Origen->text(), QString());
        QCOMPARE(estacion.carpetas.last(), escuelas.left(escuelas.lastIndexOf(u'/') + 1));
        v->ElegirTabla(TablaImportada::Inscriptos);
        v->ElegirTabla(TablaImportada::Escuelas);
        QCOMPARE(v->Origen->text(), escuelas);

        // A file that fails its check is refused and nothing changes.
        estacion.mensajero.mostrados.clear();
        v->ElegirTabla(TablaImportada::Miembros);
        QTest::mouseClick(v->CmdOk, Qt::LeftButton);
        QVERIFY(EnSeleccion(v));
        QCOMPARE(estacion.mensajero.mostrados.size(), 1);
        QCOMPARE(estacion.mensajero.mostrados.at(0).texto, QStringLiteral("BuscarPlanilla"));

        // Discarding writes nothing.
        v->ElegirTabla(TablaImportada::Escuelas);
        QTest::mouseClick(v->CmdOk, Qt::LeftButton);
        QVERIFY(EnRevision(v));
        QTest::mouseClick(v->CmdCancelar, Qt::LeftButton);
        QVERIFY(EnSeleccion(v));
        QCOMPARE(v->grilla->Rows(), 1);
        Estacion::Cerrar(v);
    }

    // A right click on the load button imports every table after a Yes; the
    // file box then shows the chosen table's own file again.
    void importarTodas_data() { pruebas::AgregarMotores(); }
    void importarTodas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Estacion estacion(prueba);
        frmllaimp* v = estacion.Abrir();
        v->ElegirTabla(TablaImportada::Escuelas);
        estacion.elegido = QFINDTESTDATA("../schema/datos/escuelas.csv");
        v->BuscarEn();
        v->ElegirTabla(TablaImportada::Byes);

        estacion.mensajero.respuestas = {Respuesta::No};
        QTest::mouseClick(v->CmdOk, Qt::RightButton);
        QCOMPARE(estacion.mensajero.mostrados.size(), 1);
        QCOMPARE(estacion.mensajero.mostrados.at(0).texto, QStringLiteral("ProcesarTablas"));
        QVERIFY(!ExisteTabla(prueba.base(), QStringLiteral("maeesc")));

        estacion.mensajero.respuestas = {Respuesta::Si};
        QTest::mouseClick(v->CmdOk, Qt::RightButton);
        QCOMPARE(prueba.base().ContarFilasConsulta(QStringLiteral("maeesc")), 2);
        QVERIFY(estacion.mensajero.mostrados.last().texto.startsWith(QStringLiteral("TablasNoImportadas")));
        QVERIFY(EnSeleccion(v));
        QCOMPARE(v->grilla->Rows(), 1);
        QCOMPARE(v->TablaElegida(), TablaImportada::Byes);
        QCOMPARE(v->Origen->text(), QString());

        // The groups take the whole width; the buttons keep to the right edge.
        v->resize(900, 600);
        QCOMPARE(v->Frame1->width(), 900);
        QCOMPARE(v->Frame3->geometry().bottom(), 599);
        QCOMPARE(v->Frame2->y(), v->Frame1->height());
        QCOMPARE(v->Frame2->geometry().bottom() + 1, v->Frame3->y());
        QCOMPARE(v->CmdSalir->geometry().right() + 1, 900 - TwipsAPixeles(60));
        QCOMPARE(v->CmdOk->geometry().right() + 1, v->CmdSalir->x());
        QCOMPARE(v->grilla->width(), 900 - 2 * v->grilla->x());
        Estacion::Cerrar(v);
    }
};

QTEST_MAIN(PruebaFrmllaimp)
#include "tst_frmllaimp.moc"
