#include "apoyo_Estacion.h"
#include "app/CatalogoVentanas.h"
#include "app/CosechaFormularios.h"
#include "app/EntornoVentanas.h"
#include "app/frmidioma.h"
#include "common/Sesion.h"
#include "common/TextosIdioma.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasIdioma.h"
#include "ui/ContextoVentanas.h"
#include "ui/Grilla.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QPushButton>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// A station whose texts come from its language tables, with the tables a window
// reads while it loads, and a program folder of its own holding the given
// description files. Each text stored by the harvest is recorded with the
// harvest mode of that moment.
struct Cosecha {
    Cosecha(BaseDePrueba& prueba, const QStringList& archivos)
        : base(prueba.base()), mensajero(prueba.mensajero()), contexto(base, sesion, textos),
          entorno{contexto, mensajero, {}, {}}
    {
        qputenv("ZEPLAR_HOME", carpeta.path().toUtf8());
        sesion.UsuarioActual = 3;
        sesion.IdiomaActual = QStringLiteral("Español");
        sesion.TituloMensajes = QStringLiteral("Zeplar");
        Creacion creacion(base, textos, sesion);
        for (auto creador : {CrearTablaFormularios, CrearTablaMensajes, CrearTablaMaefrm, CrearTablaMaegrd})
            creador(creacion);
        for (const QString& archivo : archivos)
            QFile(QDir(carpeta.path()).filePath(archivo)).open(QIODevice::WriteOnly);
        entorno.cosecha = [this, guardar = CosechaEspanol(textos)](const QString& s, const QString& e, const QString& t) {
            modosAlGuardar << sesion.ModoCaptura;
            guardar(s, e, t);
        };
    }

    void Texto(const char* seccion, const char* etiqueta, const QString& sp, const QString& en)
    {
        base.Ejecutar(QStringLiteral("insert into formularios (formulario, etiqueta, sp, en) values (?, ?, ?, ?)"),
                      {QLatin1String(seccion), QLatin1String(etiqueta), sp, en});
    }
    // The Spanish text of a pair; "(none)" without a row.
    QString Espanol(const char* seccion, const char* etiqueta)
    {
        QSqlQuery fila = base.Ejecutar(QStringLiteral("select sp from formularios where formulario = ? and etiqueta = ?"),
                                       {QLatin1String(seccion), QLatin1String(etiqueta)});
        return fila.next() ? fila.value(0).toString() : QStringLiteral("(none)");
    }
    qint64 Contar(const QString& sql, const QVariantList& valores = {})
    {
        QSqlQuery fila = base.Ejecutar(sql, valores);
        return fila.next() ? fila.value(0).toLongLong() : -1;
    }
    qint64 TextosDe(const char* seccion)
    {
        return Contar(QStringLiteral("select count(*) from formularios where formulario = ?"), {QLatin1String(seccion)});
    }
    QString Carpeta() const { return carpeta.path(); }

    QTemporaryDir carpeta;
    BaseDatos& base;
    MensajeroDePrueba& mensajero;
    Sesion sesion;
    TextosIdioma textos{base, sesion};
    ContextoVentanas contexto;
    EntornoVentanas entorno;
    QList<bool> modosAlGuardar;
};

// The windows of a name still alive.
int Vivas(const QString& nombre)
{
    const QWidgetList widgets = QApplication::allWidgets();
    return int(std::count_if(widgets.begin(), widgets.end(), [&](const QWidget* w) { return w->objectName() == nombre; }));
}

QStringList Archivos(const CosechaFormularios& cosecha)
{
    QStringList archivos;
    for (const FormularioListado& formulario : cosecha.Formularios())
        archivos << formulario.archivo;
    return archivos;
}

QString Estados(const CosechaFormularios& cosecha)
{
    QString estados;
    for (const FormularioListado& formulario : cosecha.Formularios())
        estados += QStringLiteral("%1%2 ").arg(formulario.marcado ? 'M' : '-').arg(formulario.procesado ? 'P' : '-');
    return estados.trimmed();
}

void ClicEnFila(Grilla* grilla, int fila, Qt::MouseButton boton = Qt::LeftButton)
{
    const QRect celda = grilla->visualRect(grilla->model()->index(fila, 1));
    QTest::mouseClick(grilla->viewport(), boton, {}, celda.center());
}

QString Marcas(const Grilla* grilla)
{
    QString marcas;
    for (int fila = 0; fila < grilla->rowCount(); ++fila)
        marcas += grilla->item(fila, 0)->checkState() == Qt::Checked ? QLatin1Char('1') : QLatin1Char('0');
    return marcas;
}

bool Amarilla(const Grilla* grilla, int fila)
{
    for (int columna = 0; columna < grilla->columnCount(); ++columna)
        if (grilla->CellBackColor(fila + 1, columna) != QColor(255, 255, 0))
            return false;
    return true;
}

} // namespace

class PruebaFrmidioma : public QObject {
    Q_OBJECT

private slots:
    // Only description files are listed, by name, folders too; help windows
    // and reports are left out; a loaded window of the name gives its title.
    void listado()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Cosecha estacion(prueba, {QStringLiteral("frmlogin.frm"), QStringLiteral("frmayuda.frm"),
                                  QStringLiteral("frmllavepromrpt.frm"), QStringLiteral("notas.txt")});
        QDir(estacion.Carpeta()).mkdir(QStringLiteral("frmcarpeta.frm"));
        QWidget cargada;
        cargada.setObjectName(QStringLiteral("frmlogin"));
        cargada.setWindowTitle(QStringLiteral("Entrada"));

        CosechaFormularios cosecha(estacion.entorno, estacion.Carpeta());
        cosecha.Listar();
        QCOMPARE(Archivos(cosecha), (QStringList{QStringLiteral("frmcarpeta.frm"), QStringLiteral("frmlogin.frm")}));
        QCOMPARE(cosecha.Formularios().at(0).titulo, QString());
        QCOMPARE(cosecha.Formularios().at(1).titulo, QStringLiteral("Entrada"));
        QCOMPARE(Estados(cosecha), QStringLiteral("-- --"));

        cosecha.Alternar(1);
        cosecha.Alternar(5);
        QCOMPARE(Estados(cosecha), QStringLiteral("-- M-"));
        cosecha.Alternar(1);
        QCOMPARE(Estados(cosecha), QStringLiteral("-- --"));
    }

    // Marking all and processing builds each window, loads it in the current
    // language and stores what it shows, title included, as its Spanish texts,
    // with the harvest mode on only while they are stored; each window is then
    // gone without having saved its place, and every row is unmarked and done.
    void cosechaDeDosVentanas_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("idioma");
        for (const char* motor : {"Access", "MySql"})
            for (const char* idioma : {"Español", "English"})
                QTest::addRow("%s %s", motor, idioma) << QString::fromLatin1(motor) << QString::fromUtf8(idioma);
    }
    void cosechaDeDosVentanas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        QFETCH(QString, idioma);
        Cosecha estacion(prueba, {QStringLiteral("frmAbout.frm"), QStringLiteral("frmvalidacion.frm")});
        estacion.sesion.IdiomaActual = idioma;
        estacion.Texto("frmAbout", "Caption", QStringLiteral("Acerca de ..."), QStringLiteral("About ..."));
        estacion.Texto("frmAbout", "CmdOk", QStringLiteral("Aceptar"), QStringLiteral("OK"));
        estacion.Texto("frmvalidacion", "Caption", QStringLiteral("Validación"), QStringLiteral("Validation"));

        CosechaFormularios cosecha(estacion.entorno, estacion.Carpeta());
        cosecha.Listar();
        QCOMPARE(Archivos(cosecha), (QStringList{QStringLiteral("frmAbout.frm"), QStringLiteral("frmvalidacion.frm")}));
        cosecha.MarcarTodos();
        QCOMPARE(Estados(cosecha), QStringLiteral("M- M-"));
        cosecha.Procesar();

        QCOMPARE(Estados(cosecha), QStringLiteral("-P -P"));
        const bool ingles = idioma == QLatin1String("English");
        QCOMPARE(estacion.Espanol("frmAbout", "Caption"), ingles ? QStringLiteral("About ...") : QStringLiteral("Acerca de ..."));
        QCOMPARE(estacion.Espanol("frmAbout", "CmdOk"), ingles ? QStringLiteral("OK") : QStringLiteral("Aceptar"));
        QCOMPARE(estacion.Espanol("frmAbout", "Sistema"), QStringLiteral("Sistema de Puntuación"));
        QCOMPARE(estacion.Espanol("frmAbout", "picIcon_tt"), QStringLiteral("Setup"));
        QCOMPARE(estacion.Espanol("frmvalidacion", "Caption"), ingles ? QStringLiteral("Validation") : QStringLiteral("Validación"));
        QCOMPARE(estacion.Espanol("frmvalidacion", "Label"), QStringLiteral("Ingrese su clave de acceso"));

        QVERIFY(!estacion.modosAlGuardar.isEmpty());
        QVERIFY(!estacion.modosAlGuardar.contains(false));
        QVERIFY(!estacion.sesion.ModoCaptura);
        QCOMPARE(Vivas(QStringLiteral("frmAbout")) + Vivas(QStringLiteral("frmvalidacion")), 0);
        QCOMPARE(estacion.Contar(QStringLiteral("select count(*) from maefrm")), 0);
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }

    // A window the compiled list does not hold, or one it cannot build here (the
    // login window without the program), is passed over: its row is unmarked
    // and done, nothing of it is stored, and the run goes on.
    void ventanasQueNoSeConstruyen()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Cosecha estacion(prueba, {QStringLiteral("frmlogin.frm"), QStringLiteral("frmnoexiste.frm"),
                                  QStringLiteral("frmvalidacion.frm")});
        CosechaFormularios cosecha(estacion.entorno, estacion.Carpeta());
        cosecha.Listar();
        cosecha.MarcarTodos();
        cosecha.Procesar();

        QCOMPARE(Estados(cosecha), QStringLiteral("-P -P -P"));
        QCOMPARE(estacion.TextosDe("frmlogin") + estacion.TextosDe("frmnoexiste"), 0);
        QVERIFY(estacion.TextosDe("frmvalidacion") > 0);
        QVERIFY(!estacion.sesion.ModoCaptura);
    }

    // A marked window whose description file has gone ends the run at its row:
    // the rows above are done, it and the rows below keep their marks.
    void archivoFaltanteTerminaLaCorrida()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Cosecha estacion(prueba, {QStringLiteral("frmAbout.frm"), QStringLiteral("frmconstantes.frm"),
                                  QStringLiteral("frmvalidacion.frm")});
        CosechaFormularios cosecha(estacion.entorno, estacion.Carpeta());
        cosecha.Listar();
        cosecha.MarcarTodos();
        QVERIFY(QFile::remove(QDir(estacion.Carpeta()).filePath(QStringLiteral("frmconstantes.frm"))));
        cosecha.Procesar();

        QCOMPARE(Estados(cosecha), QStringLiteral("-P M- M-"));
        QVERIFY(estacion.TextosDe("frmAbout") > 0);
        QCOMPARE(estacion.TextosDe("frmvalidacion"), 0);
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }

    // Emptying asks first: No keeps the texts, Yes leaves the table empty.
    void vaciar_data() { AgregarMotores(); }
    void vaciar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Cosecha estacion(prueba, {});
        estacion.Texto("frmAbout", "Caption", QStringLiteral("Acerca de ..."), QString());
        CosechaFormularios cosecha(estacion.entorno, estacion.Carpeta());
        const QString filas = QStringLiteral("select count(*) from formularios");

        prueba.mensajero().respuestas = {Respuesta::No};
        QVERIFY(!cosecha.Vaciar());
        QCOMPARE(estacion.Contar(filas), 1);
        QCOMPARE(prueba.mensajero().mostrados.size(), 1);
        const MensajeroDePrueba::Mensaje pregunta = prueba.mensajero().mostrados.first();
        QCOMPARE(pregunta.texto, QStringLiteral("BorrarDatosTabla"));
        QCOMPARE(pregunta.titulo, QStringLiteral("Zeplar"));
        QCOMPARE(pregunta.botones, Botones::SiNo);
        QCOMPARE(pregunta.icono, Icono::Exclamacion);
        QCOMPARE(pregunta.porDefecto, Respuesta::No);

        prueba.mensajero().respuestas = {Respuesta::Si};
        QVERIFY(cosecha.Vaciar());
        QCOMPARE(estacion.Contar(filas), 0);
        QCOMPARE(prueba.mensajero().mostrados.size(), 2);
    }

    // The window lists at load; a left click on a row switches its mark, one on
    // the headings changes nothing; Procesar harvests the marked row and turns
    // it yellow; Marcar marks every row; a right click fits the columns; Salir
    // closes it, saving its place.
    void ventana()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Cosecha estacion(prueba, {QStringLiteral("frmAbout.frm"), QStringLiteral("frmvalidacion.frm")});
        frmidioma ventana(estacion.entorno);
        ventana.show();
        Grilla* grilla = ventana.grilla;
        QCOMPARE(grilla->Rows(), 3);
        QCOMPARE(grilla->TextMatrix(0, 0), QStringLiteral("OK"));
        QCOMPARE(grilla->TextMatrix(0, 1), QStringLiteral("Formulario"));
        QCOMPARE(grilla->TextMatrix(0, 2), QStringLiteral("Titulo"));
        QCOMPARE(grilla->TextMatrix(1, 1), QStringLiteral("frmAbout.frm"));
        QCOMPARE(grilla->TextMatrix(2, 1), QStringLiteral("frmvalidacion.frm"));
        QCOMPARE(Marcas(grilla), QStringLiteral("00"));

        ClicEnFila(grilla, 1);
        QCOMPARE(Marcas(grilla), QStringLiteral("01"));
        ClicEnFila(grilla, 1);
        QCOMPARE(Marcas(grilla), QStringLiteral("00"));
        QTest::mouseClick(grilla->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(grilla->columnViewportPosition(1) + 5, 5));
        QCOMPARE(Marcas(grilla), QStringLiteral("00"));

        ClicEnFila(grilla, 0);
        QTest::mouseClick(ventana.cmdProcesar, Qt::LeftButton);
        QCOMPARE(Marcas(grilla), QStringLiteral("00"));
        QVERIFY(Amarilla(grilla, 0));
        QVERIFY(!Amarilla(grilla, 1));
        QVERIFY(estacion.TextosDe("frmAbout") > 0);
        QCOMPARE(estacion.TextosDe("frmvalidacion"), 0);

        QTest::mouseClick(ventana.cmdMarcar, Qt::LeftButton);
        QCOMPARE(Marcas(grilla), QStringLiteral("11"));

        grilla->setColWidth(1, 120);
        ClicEnFila(grilla, 0, Qt::RightButton);
        QVERIFY(grilla->ColWidth(1) > 120);
        QCOMPARE(Marcas(grilla), QStringLiteral("11"));

        QTest::mouseClick(ventana.cmdSalir, Qt::LeftButton);
        QVERIFY(!ventana.isVisible());
        QCOMPARE(estacion.Contar(QStringLiteral("select count(*) from maefrm where formulario = ?"),
                                 {QStringLiteral("frmidioma")}),
                 1);
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }
};

QTEST_MAIN(PruebaFrmidioma)
#include "tst_frmidioma.moc"
