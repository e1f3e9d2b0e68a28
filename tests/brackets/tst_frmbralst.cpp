#include "../app/apoyo_Escritorio.h"
#include "app/mdimenu.h"
#include "brackets/RegistroLlaves.h"
#include "brackets/frmbralst.h"
#include "schema/TablaByes.h"
#include "ui/BarraBotones.h"
#include "ui/CuadroTexto.h"
#include "ui/Grilla.h"

#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QMdiSubWindow>
#include <QtTest/QTest>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// A station with its default bye table.
struct Editor {
    explicit Editor(BaseDePrueba& prueba) : escritorio(prueba)
    {
        Creacion creacion(prueba.base(), escritorio.textos, escritorio.sesion);
        creacion.EnUnaTransaccion([&creacion] { CrearTablaMaebra(creacion, true); });
    }

    frmbralst* Abrir() { return frmbralst::Mostrar(escritorio.entorno); }

    Escritorio escritorio;
};

QStringList Activos(const frmbralst* v)
{
    QStringList activos;
    for (int boton : {BotonExcel, BotonAjustarColumnas, BotonImprimir, BotonNuevaConsulta, BotonVistaPrevia,
                      BotonSalirLista})
        if (v->TbList->Boton(boton)->isEnabled())
            activos << QString::number(boton);
    return activos;
}

void Listar(frmbralst* v, const QString& competidores)
{
    v->Comp->setCurrentIndex(v->Comp->findText(competidores));
    v->TbList->Boton(BotonVistaPrevia)->trigger();
}

// Each row: the position, then "1" or "2" for the column holding its entry and
// "r" or "b" for the red or blue background behind white text.
QStringList Entradas(const Grilla& g)
{
    QStringList filas;
    for (int fila = 1; fila < g.Rows(); ++fila) {
        const int columna = g.TextMatrix(fila, 1).isEmpty() ? 2 : 1;
        QString texto = g.TextMatrix(fila, 0) + QString::number(columna);
        if (g.TextMatrix(fila, columna) != QStringLiteral("Competidor ") + g.TextMatrix(fila, 0)
            || !g.TextMatrix(fila, 3 - columna).isEmpty())
            texto += QLatin1Char('?');
        const QColor fondo = g.CellBackColor(fila, columna);
        texto += fondo == QColor(Qt::red) ? QLatin1Char('r') : fondo == QColor(Qt::blue) ? QLatin1Char('b') : QLatin1Char('?');
        if (g.item(fila - 1, columna)->foreground().color() != QColor(Qt::white))
            texto += QLatin1Char('?');
        filas << texto;
    }
    return filas;
}

qint16 Columna(BaseDatos& base, int competidores, int posicion)
{
    return qint16(PrimerValor(base, QStringLiteral("SELECT bracol FROM maebra WHERE branum = ? AND braitm = ?"),
                              {competidores, posicion})
                      .toInt());
}

void Pulsar(frmbralst* v, int fila, int columna)
{
    const QRect celda = v->grilla->visualRect(v->grilla->model()->index(fila - 1, columna));
    QTest::mouseClick(v->grilla->viewport(), Qt::LeftButton, {}, celda.center());
}

void SegundoEvento(frmbralst* v, int boton)
{
    QWidget* widget = v->TbList->widgetForAction(v->TbList->Boton(boton));
    QContextMenuEvent menu(QContextMenuEvent::Mouse, widget->rect().center(), widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &menu);
}

} // namespace

// The bye-table editor on Qt's offscreen platform.
class PruebaFrmbralst : public QObject {
    Q_OBJECT

private slots:
    // Opened from the main window's "Brackets" as one of its children.
    void abiertoDesdeElMenu()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Editor editor(prueba);
        RegistrarVentanasLlaves();
        QPointer<mdimenu> principal = new mdimenu(editor.escritorio.entorno);
        principal->show();
        QAction* entrada = principal->findChild<QAction*>(QStringLiteral("mbra"));
        QVERIFY(entrada->isEnabled());
        entrada->trigger();
        auto* v = principal->findChild<frmbralst*>();
        QVERIFY(v);
        QVERIFY(qobject_cast<QMdiSubWindow*>(v->parentWidget()));
        QCOMPARE(v->windowTitle(), QStringLiteral("frmbralst/Caption"));
        principal->Descargar(mdimenu::kSalidaSesion);
        Eliminar();
    }

    // The numbers 2 to 32 to choose from; five competitors list positions 1
    // and 2 in the first stage and 3 to 5 with a bye, the colours alternating
    // as the two switches say; the window goes to its listed state.
    void listado_data() { AgregarMotores(); }
    void listado()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Editor editor(prueba);
        QPointer<frmbralst> v = editor.Abrir();
        QCOMPARE(v->Comp->count(), 31);
        QCOMPARE(v->Comp->itemText(0), QStringLiteral("02"));
        QCOMPARE(v->Comp->itemText(30), QStringLiteral("32"));
        QCOMPARE(v->Comp->currentIndex(), 0);
        QCOMPARE(Activos(v), (QStringList{"9", "11"}));
        QVERIFY(v->Base->text().isEmpty());
        QCOMPARE(v->grilla->TextMatrix(0, 0), QStringLiteral("Generic/Orden"));
        QCOMPARE(v->grilla->TextMatrix(0, 2), QStringLiteral("Generic/ronda 2"));
        QVERIFY(v->grilla->isColumnHidden(frmbralst::ColReg));

        Listar(v, QStringLiteral("05"));
        QCOMPARE(Entradas(*v->grilla), (QStringList{"11r", "21b", "32b", "42r", "52b"}));
        QCOMPARE(v->Base->text(), QStringLiteral("8"));
        QCOMPARE(v->Pasan->text(), QStringLiteral("3"));
        QVERIFY(v->BracketsCargados());
        QCOMPARE(Activos(v), (QStringList{"1", "3", "5", "7"}));
        QVERIFY(!v->Picture1->isEnabled());
        QVERIFY(v->grilla->isColumnHidden(frmbralst::ColReg));

        v->TbList->Boton(BotonNuevaConsulta)->trigger();
        QCOMPARE(Activos(v), (QStringList{"9", "11"}));
        QVERIFY(v->Picture1->isEnabled());
        QCOMPARE(v->grilla->Rows(), 1);
        QVERIFY(v->Base->text().isEmpty() && v->Pasan->text().isEmpty());
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
        v->close();
        Eliminar();
    }

    // A click on an entry moves it to the other column at once; a click on
    // the position or an empty cell changes nothing. A stored value other
    // than 2 lists in the first-stage column, as the placement reads it.
    void cambioDeColumna_data() { AgregarMotores(); }
    void cambioDeColumna()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        Editor editor(prueba);
        base.Ejecutar(QStringLiteral("UPDATE maebra SET bracol = 0 WHERE branum = 5 AND braitm = 5"));
        QPointer<frmbralst> v = editor.Abrir();
        Listar(v, QStringLiteral("05"));
        QCOMPARE(Entradas(*v->grilla), (QStringList{"11r", "21b", "32b", "42r", "51r"}));

        Pulsar(v, 3, 2);
        QCOMPARE(Columna(base, 5, 3), qint16(1));
        Pulsar(v, 1, 1);
        QCOMPARE(Columna(base, 5, 1), qint16(2));
        QCOMPARE(Entradas(*v->grilla), (QStringList{"12r", "21r", "31b", "42b", "51r"}));
        Pulsar(v, 2, 0);
        Pulsar(v, 2, 2);
        QCOMPARE(Columna(base, 5, 2), qint16(1));
        QCOMPARE(Entradas(*v->grilla), (QStringList{"12r", "21r", "31b", "42b", "51r"}));
        QCOMPARE(Activos(v), (QStringList{"1", "3", "5", "7"}));
        v->close();
        Eliminar();
    }

    // A right click on "Limpiar", in either state, asks first; No keeps the
    // table, Yes re-creates it with its default rows and the list shows them.
    void reinicioDeLaTabla_data() { AgregarMotores(); }
    void reinicioDeLaTabla()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        BaseDatos& base = prueba.base();
        Editor editor(prueba);
        base.Ejecutar(QStringLiteral("UPDATE maebra SET bracol = 1 WHERE branum = 5"));
        QPointer<frmbralst> v = editor.Abrir();
        prueba.mensajero().respuestas = {Respuesta::No, Respuesta::Si};

        SegundoEvento(v, BotonNuevaConsulta);
        QCOMPARE(prueba.mensajero().mostrados.size(), 1);
        const MensajeroDePrueba::Mensaje pregunta = prueba.mensajero().mostrados.first();
        QCOMPARE(pregunta.texto, QStringLiteral("Generic/EliminarKey"));
        QCOMPARE(pregunta.botones, Botones::SiNo);
        QCOMPARE(pregunta.icono, Icono::Exclamacion);
        QCOMPARE(pregunta.porDefecto, Respuesta::No);
        QCOMPARE(Columna(base, 5, 3), qint16(1));
        QVERIFY(v->Picture1->isEnabled());

        Listar(v, QStringLiteral("05"));
        QCOMPARE(Entradas(*v->grilla), (QStringList{"11r", "21b", "31r", "41b", "51r"}));
        SegundoEvento(v, BotonNuevaConsulta);
        QCOMPARE(prueba.mensajero().mostrados.size(), 2);
        QCOMPARE(Columna(base, 5, 3), qint16(2));
        QCOMPARE(PrimerValor(base, QStringLiteral("SELECT COUNT(*) FROM maebra")).toInt(), 528);
        QCOMPARE(Entradas(*v->grilla), (QStringList{"11r", "21b", "32b", "42r", "52b"}));
        Pulsar(v, 4, 2);
        QCOMPARE(Columna(base, 5, 4), qint16(1));
        QCOMPARE(Activos(v), (QStringList{"1", "3", "5", "7"}));
        v->close();
        Eliminar();
    }

    // A number the table holds no row for lists nothing and stays in the
    // choosing state, showing its size and byes.
    void numeroSinFilas()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Editor editor(prueba);
        prueba.base().Ejecutar(QStringLiteral("DELETE FROM maebra WHERE branum = 6"));
        QPointer<frmbralst> v = editor.Abrir();
        Listar(v, QStringLiteral("06"));
        QCOMPARE(v->grilla->Rows(), 1);
        QVERIFY(!v->BracketsCargados());
        QVERIFY(v->Picture1->isEnabled());
        QCOMPARE(Activos(v), (QStringList{"9", "11"}));
        QCOMPARE(v->Base->text(), QStringLiteral("8"));
        QCOMPARE(v->Pasan->text(), QStringLiteral("2"));
        v->close();
        Eliminar();
    }
};

QTEST_MAIN(PruebaFrmbralst)
#include "tst_frmbralst.moc"
