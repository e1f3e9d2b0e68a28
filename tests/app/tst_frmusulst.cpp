/*
 * Drives the user listing form frmusulst through its filter, listing, cancel, export and print
 * paths, once per database engine, against a freshly built maeusu table. For each row, Montaje
 * builds the table and the desktop and closes every window afterwards. initTestCase points the
 * program home at a temporary folder and copies the report template there once for all rows. The
 * helpers read the form back: which toolbar buttons are enabled, the names in the grid, the last
 * message shown and the visible report preview.
 */
#include "apoyo_Escritorio.h"
#include "app/frmusulst.h"
#include "common/Carpetas.h"
#include "ui/CuadroTexto.h"
#include "ui/Grilla.h"
#include "ui/ReporteVista.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QRadioButton>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::Escritorio;

namespace {

// Triggers the toolbar action directly, so the form reacts as to a click without its window having
// to be active.
void Pulsar(frmusulst* lista, int boton)
{
    lista->TbList->Boton(boton)->trigger();
}

// Gives the enabled buttons among these six as their numeric ids in string form, in the order
// listed here, so a comparison also proves the other buttons of the six are disabled.
QStringList Activos(frmusulst* lista)
{
    QStringList activos;
    for (int boton : {BotonExcel, BotonAjustarColumnas, BotonImprimir, BotonNuevaConsulta, BotonVistaPrevia,
                      BotonSalirLista})
        if (lista->TbList->Boton(boton)->isEnabled())
            activos << QString::number(boton);
    return activos;
}

// Row 0 is the header, so names are read from row 1 on, in column 1; a grid with only its header
// gives an empty list.
QStringList Nombres(const Grilla& grilla)
{
    QStringList nombres;
    for (int fila = 1; fila < grilla.Rows(); ++fila)
        nombres << grilla.TextMatrix(fila, 1);
    return nombres;
}

QString UltimoMensaje(const pruebas::MensajeroDePrueba& mensajero)
{
    const auto& mostrados = mensajero.mostrados;
    return mostrados.isEmpty() ? QString() : mostrados.last().texto;
}

// Looks for the preview by object name among the visible top-level windows; a closed preview, or a
// match that is not a VistaReporte, gives nullptr.
VistaReporte* Vista()
{
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (ventana->objectName() == QLatin1String("frmusulstrpt") && ventana->isVisible())
            return qobject_cast<VistaReporte*>(ventana);
    return nullptr;
}

// Users 1 "QV" 4069, 2 "Generic/Administrador" 7350, 3 "O'Neill" 5555, 4 without a
// name 6666, 5 "Berta" 8181.
struct Montaje {
    // The three inserts add users 3, 4 and 5 after the two that CrearTablaMaeusu creates; the
    // company name is what the printed report must show.
    explicit Montaje(BaseDePrueba& prueba) : escritorio(prueba), mensajero(prueba.mensajero())
    {
        Creacion creacion(prueba.base(), escritorio.textos, escritorio.sesion);
        CrearTablaMaeusu(creacion);
        const QString alta = QStringLiteral("insert into maeusu (usunom, usukey, usupri) values (?, ?, ?)");
        prueba.base().Ejecutar(alta, {QStringLiteral("O'Neill"), 5555, 2});
        prueba.base().Ejecutar(alta, {QString(QLatin1String("")), 6666, 3});
        prueba.base().Ejecutar(alta, {QStringLiteral("Berta"), 8181, 1});
        escritorio.sesion.NombreEmpresa = QStringLiteral("Club Norte");
    }
    // Closing every top-level window takes down the parentless form made by Abrir, and any
    // preview, before pruebas::Eliminar runs.
    ~Montaje()
    {
        for (QWidget* ventana : QApplication::topLevelWidgets())
            ventana->close();
        pruebas::Eliminar();
    }
    frmusulst* Abrir()
    {
        auto* lista = new frmusulst(escritorio.entorno);
        lista->show();
        return lista;
    }
    Escritorio escritorio;
    pruebas::MensajeroDePrueba& mensajero;
};

} // namespace

class PruebaFrmusulst : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta_;

private slots:
    void initTestCase()
    {
        // The variable is set first and the template then goes into the folder RutaPrograma names;
        // one copy serves every row, since carpeta_ lives as long as the test object.
        qputenv("ZEPLAR_HOME", carpeta_.path().toUtf8());
        QVERIFY(QDir().mkpath(RutaPrograma(QStringLiteral("Reportes"))));
        QVERIFY(QFile::copy(QFINDTESTDATA("../../data/Reportes/lstmaeusu.json"),
                            RutaPrograma(QStringLiteral("Reportes/lstmaeusu.json"))));
    }

    // The filter opens on the whole range; a range out of bounds is reset with
    // a message; the listing honours the options and masks the keys; "Limpiar"
    // goes back to the filter.
    void filtroYListado_data() { pruebas::AgregarMotores(); }
    void filtroYListado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Montaje m(prueba);
        frmusulst* lista = m.Abrir();
        // Before any query the range spans codes 1 to 5, and only two of the six buttons are
        // enabled.
        QCOMPARE(lista->Dcod->text(), QStringLiteral("1"));
        QCOMPARE(lista->Hcod->text(), QStringLiteral("5"));
        QCOMPARE(Activos(lista), QStringList({"9", "11"}));

        // Code 0 is below the lowest user, so Vista previa shows CodigoErroneo and puts 1 back; an
        // upper bound of 9 is then reset to 5, and neither press lists anything.
        lista->Dcod->setText(QStringLiteral("0"));
        Pulsar(lista, BotonVistaPrevia);
        QCOMPARE(UltimoMensaje(m.mensajero), QStringLiteral("Generic/CodigoErroneo"));
        QCOMPARE(lista->Dcod->text(), QStringLiteral("1"));
        lista->Hcod->setText(QStringLiteral("9"));
        Pulsar(lista, BotonVistaPrevia);
        QCOMPARE(lista->Hcod->text(), QStringLiteral("5"));
        QCOMPARE(lista->grilla->Rows(), 1);

        // The default options list codes 1 to 5 by code and leave out user 4, whose name is empty,
        // so O'Neill lands in row 3 with the key column as **** and privilege 2 shown as 02.
        Pulsar(lista, BotonVistaPrevia);
        QCOMPARE(Nombres(*lista->grilla), QStringList({"QV", "Generic/Administrador", "O'Neill", "Berta"}));
        QCOMPARE(lista->grilla->TextMatrix(3, 0), QStringLiteral("****"));
        QCOMPARE(lista->grilla->TextMatrix(3, 2), QStringLiteral("02"));
        QCOMPARE(Activos(lista), QStringList({"1", "3", "5", "7", "11"}));
        QVERIFY(!lista->Picture1->isEnabled());
        // What "Exportar" writes: the grid as it stands, keys masked.
        const HojaExcel hoja = ArmarHoja(*lista->grilla, lista->windowTitle());
        for (const CeldaHoja& celda : hoja.celdas)
            for (const char* clave : {"4069", "7350", "5555", "8181"})
                QVERIFY(!celda.valor.toString().contains(QLatin1String(clave)));

        // Nueva consulta empties the grid to its header, re-enables the filter and restores the
        // two-button toolbar.
        Pulsar(lista, BotonNuevaConsulta);
        QVERIFY(lista->Picture1->isEnabled());
        QCOMPARE(lista->grilla->Rows(), 1);
        QCOMPARE(Activos(lista), QStringList({"9", "11"}));

        // The second option of each group takes the nameless user in and orders by name: codes 2
        // to 5 give the empty name first, then Berta, Generic/Administrador and O'Neill.
        lista->OptRsd[1]->setChecked(true);
        lista->OptCla[1]->setChecked(true);
        lista->Dcod->setText(QStringLiteral("2"));
        Pulsar(lista, BotonVistaPrevia);
        QCOMPARE(Nombres(*lista->grilla), QStringList({"", "Berta", "Generic/Administrador", "O'Neill"}));

        // A range with only the nameless user, which "No" leaves out.
        Pulsar(lista, BotonNuevaConsulta);
        lista->OptRsd[0]->setChecked(true);
        lista->Dcod->setText(QStringLiteral("4"));
        lista->Hcod->setText(QStringLiteral("4"));
        Pulsar(lista, BotonVistaPrevia);
        QCOMPARE(UltimoMensaje(m.mensajero), QStringLiteral("Generic/Mensajecfa10"));
        QCOMPARE(lista->grilla->Rows(), 1);
    }

    // "&Cancelar" during a listing stops it after the row in hand; the rows so
    // far stay and the button reads "&Vista previa" again.
    void cancelarListado_data() { pruebas::AgregarMotores(); }
    void cancelarListado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Montaje m(prueba);
        frmusulst* lista = m.Abrir();
        QString durante;
        // Reaching 2 happens while the listing runs; the handler records the button caption at
        // that moment and presses it again, which is the cancel request.
        connect(lista->PB, &QProgressBar::valueChanged, lista, [&](int valor) {
            if (valor != 2)
                return;
            durante = lista->TbList->Boton(BotonVistaPrevia)->text();
            Pulsar(lista, BotonVistaPrevia);
        });
        Pulsar(lista, BotonVistaPrevia);
        QCOMPARE(durante, QStringLiteral("&Cancelar"));
        QCOMPARE(Nombres(*lista->grilla), QStringList({"QV", "Generic/Administrador"}));
        QCOMPARE(lista->Estado(), EstadoConsulta::Inactiva);
        QCOMPARE(lista->TbList->Boton(BotonVistaPrevia)->text(), QStringLiteral("&Vista previa"));
        QVERIFY(lista->ListaCargada());
        QVERIFY(lista->PB->isHidden());
    }

    // "Imprimir" opens the preview of the users the filter selects; saved as
    // PDF it reads back with the institution, the title and the users, and
    // without a single key. Without its template the operator is told.
    void reporte_data() { pruebas::AgregarMotores(); }
    void reporte()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        Montaje m(prueba);
        frmusulst* lista = m.Abrir();
        // The second option includes the nameless user, so its key 6666 is also checked for
        // absence in the PDF.
        lista->OptRsd[1]->setChecked(true);
        Pulsar(lista, BotonVistaPrevia);
        Pulsar(lista, BotonImprimir);
        VistaReporte* vista = Vista();
        QVERIFY(vista);
        QCOMPARE(vista->windowTitle(), lista->windowTitle());
        QVERIFY(vista->findChild<QAction*>(QStringLiteral("GuardarPdf")));
        const QString pdf = QDir(prueba.carpeta()).filePath(QStringLiteral("usuarios.pdf"));
        QVERIFY(vista->GuardarPdf(pdf));

        QProcess proceso;
        // The "-" argument makes pdftotext write to standard output, read whole once the process
        // ends.
        proceso.start(pdftotext, {pdf, QStringLiteral("-")});
        QVERIFY(proceso.waitForFinished());
        const QString texto = QString::fromUtf8(proceso.readAllStandardOutput());
        for (const QString& esperado : {QStringLiteral("Club Norte"), QStringLiteral("frmusulst/Caption"),
                                        QStringLiteral("Generic/Nombre"), QStringLiteral("QV"),
                                        QStringLiteral("Generic/Administrador"), QStringLiteral("O'Neill"),
                                        QStringLiteral("Berta"), QStringLiteral("004")})
            QVERIFY2(texto.contains(esperado), qPrintable(esperado + QLatin1String(" in:\n") + texto));
        for (const char* clave : {"4069", "7350", "5555", "6666", "8181"})
            QVERIFY2(!texto.contains(QLatin1String(clave)), clave);
        vista->close();

        // The template is renamed away only for this press and restored before the check, because
        // a failing QCOMPARE returns at once and would leave later engine rows without it.
        QFile::rename(RutaPrograma(QStringLiteral("Reportes/lstmaeusu.json")),
                      RutaPrograma(QStringLiteral("Reportes/aparte.json")));
        Pulsar(lista, BotonImprimir);
        QFile::rename(RutaPrograma(QStringLiteral("Reportes/aparte.json")),
                      RutaPrograma(QStringLiteral("Reportes/lstmaeusu.json")));
        QCOMPARE(UltimoMensaje(m.mensajero), QStringLiteral("Aviso/ArchivoNoLeido"));
        QVERIFY(!Vista());
    }
};

QTEST_MAIN(PruebaFrmusulst)
#include "tst_frmusulst.moc"
