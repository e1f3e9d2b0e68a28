/*
 * Tests the table-browser window against each test database engine. A Montaje builds a logged-in
 * desktop with the small test table, opens the window through the context's Mostrar, and on
 * destruction closes every top-level window and runs pruebas::Eliminar. The helpers find tree
 * nodes, click them at their on-screen centre and build the expected generator text. Each slot
 * drives the window by mouse or key and then checks the grids, the tree, the title, the clipboard,
 * the messages the test messenger recorded and the database itself.
 */
#include "apoyo_Escritorio.h"
#include "apoyo_TablaPrueba.h"
#include "app/frm08tablas.h"
#include "common/Consultas.h"
#include "ui/Grilla.h"

#include <QtGui/QClipboard>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;

namespace {

// A logged-in station with the small test table; the window's texts read "section/label".
struct Montaje {
    // mensajero binds to the messenger that prueba owns, so a Montaje must not outlive its
    // BaseDePrueba; each test declares it after prueba, so it is destroyed first.
    explicit Montaje(BaseDePrueba& prueba) : escritorio(prueba), mensajero(prueba.mensajero())
    {
        // The table is created before any window opens, so the tree lists maepru as soon as it
        // loads.
        pruebas::CrearTablaPrueba(prueba.base());
    }
    ~Montaje()
    {
        // Every top-level window is closed, not just the one opened here, so none is left open for
        // the next test; as salir shows, a closed window is gone once Eliminar has run.
        for (QWidget* ventana : QApplication::topLevelWidgets())
            ventana->close();
        pruebas::Eliminar();
    }

    // Opened as a developer opens it; nothing in the program does.
    frm08tablas* Abrir()
    {
        // Mostrar calls the lambda when it needs a window; the static_cast relies on the window
        // registered under "frm08tablas" being built by that lambda.
        return static_cast<frm08tablas*>(escritorio.contexto.Mostrar(
            QStringLiteral("frm08tablas"), [this] { return new frm08tablas(escritorio.contexto, mensajero); }));
    }

    pruebas::Escritorio escritorio;
    pruebas::MensajeroDePrueba& mensajero;
};

// The tests expect this single top-level item to be the root node.
QTreeWidgetItem* Raiz(const frm08tablas* v)
{
    return v->TreeView1->topLevelItem(0);
}

QTreeWidgetItem* Nodo(const frm08tablas* v, const QString& tabla)
{
    // The search spans the whole tree; value(0) gives a null pointer when no node has that exact
    // text.
    const QList<QTreeWidgetItem*> nodos = v->TreeView1->findItems(tabla, Qt::MatchExactly | Qt::MatchRecursive);
    return nodos.value(0);
}

QStringList Hijos(const QTreeWidgetItem* raiz)
{
    QStringList textos;
    for (int i = 0; i < raiz->childCount(); ++i)
        textos << raiz->child(i)->text(0);
    return textos;
}

void Pulsar(frm08tablas* v, QTreeWidgetItem* nodo, Qt::MouseButton boton = Qt::LeftButton)
{
    // Scrolling first puts the node's rectangle inside the viewport, so the click at its centre
    // lands on it.
    v->TreeView1->scrollToItem(nodo);
    QTest::mouseClick(v->TreeView1->viewport(), boton, {}, v->TreeView1->visualItemRect(nodo).center());
}

QString Lineas(const QStringList& lineas)
{
    // Each line is followed by CR LF, the last one too: {"a", "b"} gives "a\r\nb\r\n".
    QString texto;
    for (const QString& linea : lineas)
        texto += linea + QStringLiteral("\r\n");
    return texto;
}

QString Portapapeles()
{
    return QApplication::clipboard()->text();
}

} // namespace

class PruebaFrm08tablas : public QObject {
    Q_OBJECT

private slots:
    // The tree holds the root and the database's tables, expanded, the root
    // selected; the window opens centred at its design size whatever geometry a
    // row holds, and saves none.
    void abreConLasTablas_data() { pruebas::AgregarMotores(); }
    void abreConLasTablas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Montaje montaje(prueba);
        GeometriaVentanas& geometria = montaje.escritorio.contexto.geometria;
        // A stored geometry far from the design size; the end of the test checks that the window
        // neither used it nor overwrote it.
        const GeometriaGuardada guardada{3000, 4000, 300, 200};
        geometria.Guardar(QStringLiteral("frm08tablas"), guardada);

        frm08tablas* v = montaje.Abrir();
        QCOMPARE(v->windowTitle(), QStringLiteral("frm08tablas/Caption"));
        QCOMPARE(v->CmdEliminar->text(), QStringLiteral("frm08tablas/CmdEliminar"));
        QCOMPARE(v->Estructura->TextMatrix(0, frm08tablas::ColNom), QStringLiteral("frm08tablas/ColNom"));
        QCOMPARE(v->Estructura->TextMatrix(0, frm08tablas::ColVar), QStringLiteral("frm08tablas/ColVar"));
        QCOMPARE(v->TreeView1->topLevelItemCount(), 1);
        QTreeWidgetItem* raiz = Raiz(v);
        QCOMPARE(raiz->text(0), QStringLiteral("frm08tablas/Root"));
        QVERIFY(raiz->isExpanded());
        QCOMPARE(Hijos(raiz), TablasDeLaBase(prueba.base()));
        QVERIFY(Hijos(raiz).contains(QStringLiteral("maepru")));
        QVERIFY(Hijos(raiz).contains(QStringLiteral("maefrm")));
        // Node numbers start at 0 for the root; the children follow from 1.
        QCOMPARE(v->NodoSeleccionado(), 0);
        QCOMPARE(v->Tabla(), QString());

        // The design size is given in twips and converted to pixels.
        const QSize diseno(TwipsAPixeles(10700), TwipsAPixeles(7380));
        QCOMPARE(v->size(), diseno);
        const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
        // The window's top-left is the screen's top-left plus half the spare room on each axis: a
        // 1920-pixel-wide screen and a 700-pixel-wide window give an x offset of (1920 − 700) / 2
        // = 610.
        const QPoint centrada = pantalla.topLeft() + QPoint((pantalla.width() - diseno.width()) / 2,
                                                            (pantalla.height() - diseno.height()) / 2);
        QVERIFY2((v->pos() - centrada).manhattanLength() <= 2, "centred, give or take the twips' rounding");
        // The window is moved before Escape closes it, so any geometry saved on close would differ
        // from guardada.
        v->move(50, 40);
        QTest::keyClick(v->TreeView1, Qt::Key_Escape);
        pruebas::Eliminar();
        QVERIFY(!montaje.escritorio.contexto.registro.Abierta(QStringLiteral("frm08tablas")));
        QCOMPARE(geometria.Leer(QStringLiteral("frm08tablas")), std::optional<GeometriaGuardada>(guardada));
    }

    // A click on a table shows its structure and rows; the generators write from
    // the structure into the text box and onto the clipboard, CR LF line ends.
    void generaElTexto_data() { pruebas::AgregarMotores(); }
    void generaElTexto()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Montaje montaje(prueba);
        frm08tablas* v = montaje.Abrir();

        // A click on the root loads nothing, and Estructura keeps only its heading row.
        Pulsar(v, Raiz(v));
        QCOMPARE(v->Tabla(), QString());
        QCOMPARE(v->Estructura->Rows(), 1);

        Pulsar(v, Nodo(v, QStringLiteral("maepru")));
        QCOMPARE(v->Tabla(), QStringLiteral("maepru"));
        QCOMPARE(pruebas::Filas(v->FilasEstructura()), pruebas::kEstructuraPrueba);
        // Datos holds its heading row plus the two test rows, one column for each of the seven
        // fields.
        QCOMPARE(v->Datos->Rows(), 3);
        QCOMPARE(v->Datos->Cols(), 7);
        // The heading is compared in lower case, so the check does not depend on the letter case
        // the engine reports for the column name.
        QCOMPARE(v->Datos->TextMatrix(0, 1).toLower(), QStringLiteral("prunom"));
        QCOMPARE(v->Datos->TextMatrix(1, 1), QStringLiteral("Dojang Peñarol"));
        QCOMPARE(v->Datos->TextMatrix(2, 1), QStringLiteral("O'Neill"));

        QTest::mouseClick(v->Crear, Qt::LeftButton);
        const QString crear = Lineas(
            {"Public Sub Crearmaepru()", "  Tabla = \"maepru\"", "", "  Sql = \"create table \" & Tabla & \" \"",
             "  Sql = Sql & \"(\"", "  Sql = Sql  & \"prucod int not null identity, \"",
             "  Sql = Sql  & \"prunom varchar(60), \"", "  Sql = Sql  & \"prupes float, \"",
             "  Sql = Sql  & \"prufec datetime, \"", "  Sql = Sql  & \"pruobs ntext, \"",
             "  Sql = Sql  & \"prucan smallInt, \"", "  Sql = Sql  & \"pruniv tinyInt\"", "  Sql = Sql & \")\"", "",
             "  If ExisteTabla(db, Tabla) = True Then db.Execute (\"drop table \" & Tabla)", "", "  db.execute Sql",
             "", "End Sub"});
        QCOMPARE(Portapapeles(), crear);
        // The text box holds the same text as the clipboard, but with bare LF line ends.
        QCOMPARE(v->Memo->toPlainText(), QString(crear).remove(QLatin1Char('\r')));

        QTest::mouseClick(v->Leer, Qt::LeftButton);
        QCOMPARE(Portapapeles(), Lineas({"", "txtcod.Text = clargo(rs!prucod)", "txtnom.Text = ctrim$(rs!prunom)",
                                         "jrnpes.value = cdoble(rs!prupes)", "txtfec.Text = getfec(rs!prufec)",
                                         "txtobs.Text = ctrim$(rs!pruobs)", "txtcan.Text = centero(rs!prucan)",
                                         "txtniv.Text = rs!pruniv", ""}));

        QTest::mouseClick(v->Grabar, Qt::LeftButton);
        // Each assignment line ends with a space, and the expected text keeps it.
        const QString grabar = Lineas({"", "rs!prucod = clargo(txtcod.Text) ", "rs!prunom = ctrim$(txtnom.Text) ",
                                       "rs!prupes = cdoble(jrnpes.value) ", "rs!prufec = putfec(txtfec.Text) ",
                                       "rs!pruobs = ctrim$(txtobs.Text) ", "rs!prucan = centero(txtcan.Text) ",
                                       "rs!pruniv =  txtniv.Text ", ""});
        QCOMPARE(Portapapeles(), grabar);

        // A click in the text box selects all of it and changes nothing.
        QTest::mouseClick(v->Memo->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(v->Memo->textCursor().selectedText().size(), v->Memo->toPlainText().size());
        QCOMPARE(v->Memo->toPlainText(), QString(grabar).remove(QLatin1Char('\r')));

        // With the root selected the generators refuse.
        QApplication::clipboard()->clear();
        // setCurrentItem selects the root without a click, so neither the grids nor the text box
        // are reloaded.
        v->TreeView1->setCurrentItem(Raiz(v));
        for (QPushButton* boton : {v->Crear, v->Leer, v->Grabar})
            QTest::mouseClick(boton, Qt::LeftButton);
        QCOMPARE(v->Memo->toPlainText(), QString(grabar).remove(QLatin1Char('\r')));
        // The clipboard was cleared just before, so an empty clipboard shows that no generator
        // wrote to it.
        QCOMPARE(Portapapeles(), QString());

        // The right button selects the last node and titles the window with it,
        // reading nothing; the node is found like any other.
        QTreeWidgetItem* ultima = Raiz(v)->child(Raiz(v)->childCount() - 1);
        // With five tables, for example, the last node is number 5, which equals childCount.
        Pulsar(v, ultima, Qt::RightButton);
        QCOMPARE(v->NodoSeleccionado(), Raiz(v)->childCount());
        QCOMPARE(v->windowTitle(), ultima->text(0));
        QCOMPARE(v->Tabla(), QStringLiteral("maepru"));
        // Eight rows: the heading plus maepru's seven fields, still shown because the right click
        // reads nothing.
        QCOMPARE(v->Estructura->Rows(), 8);
        Pulsar(v, ultima);
        QCOMPARE(v->Tabla(), ultima->text(0));
        QCOMPARE(v->Memo->toPlainText(), QString());
    }

    // Dropping asks first; No keeps the table, Yes drops it and its node stays;
    // with the root selected the question comes and nothing is dropped.
    void eliminaTrasPreguntar_data() { pruebas::AgregarMotores(); }
    void eliminaTrasPreguntar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Montaje montaje(prueba);
        frm08tablas* v = montaje.Abrir();
        auto& mostrados = montaje.mensajero.mostrados;
        Pulsar(v, Nodo(v, QStringLiteral("maepru")));

        // The queued answer is used by the next question the messenger receives.
        montaje.mensajero.respuestas = {Respuesta::No};
        QTest::mouseClick(v->CmdEliminar, Qt::LeftButton);
        QCOMPARE(mostrados.size(), 1);
        // The question joins two text keys around the table name in capitals.
        QCOMPARE(mostrados.at(0).texto, QStringLiteral("Generic/BorrarTabla1 MAEPRUGeneric/BorrarTabla2"));
        QCOMPARE(mostrados.at(0).titulo, QStringLiteral("Zeplar"));
        QVERIFY(ExisteTabla(prueba.base(), QStringLiteral("maepru")));

        montaje.mensajero.respuestas = {Respuesta::Si};
        QTest::mouseClick(v->CmdEliminar, Qt::LeftButton);
        QVERIFY(!ExisteTabla(prueba.base(), QStringLiteral("maepru")));
        QVERIFY(Nodo(v, QStringLiteral("maepru")));
        // After the drop the grids still show the dropped table's eight structure rows.
        QCOMPARE(v->Estructura->Rows(), 8);

        const QStringList tablas = TablasDeLaBase(prueba.base());
        v->TreeView1->setCurrentItem(Raiz(v));
        QTest::mouseClick(v->CmdEliminar, Qt::LeftButton);
        // Three messages in all: the question answered No, the one answered Yes, and the root's
        // question, so the Yes drop added nothing beyond its own question.
        QCOMPARE(mostrados.size(), 3);
        QCOMPARE(mostrados.last().texto,
                 QStringLiteral("Generic/BorrarTabla1 FRM08TABLAS/ROOTGeneric/BorrarTabla2"));
        // With the root selected the question is still asked, but the list of tables does not
        // change.
        QCOMPARE(TablasDeLaBase(prueba.base()), tablas);

        // A table gone meanwhile: its click is told, the grids are left empty.
        Pulsar(v, Nodo(v, QStringLiteral("maepru")));
        // The click on the dropped table's node adds exactly one message.
        QCOMPARE(mostrados.size(), 4);
        QCOMPARE(v->Estructura->Rows(), 1);
        QCOMPARE(v->Datos->Rows(), 1);
    }

    // Each press of the collapse button turns every node the other way.
    void colapsar()
    {
        // Runs on Access only, since the toggle does not touch the database.
        BaseDePrueba prueba(QStringLiteral("Access"));
        Montaje montaje(prueba);
        frm08tablas* v = montaje.Abrir();
        QVERIFY(Raiz(v)->isExpanded());
        QTest::mouseClick(v->Colapsar, Qt::LeftButton);
        QVERIFY(!Raiz(v)->isExpanded());
        QTest::mouseClick(v->Colapsar, Qt::LeftButton);
        QVERIFY(Raiz(v)->isExpanded());
    }

    void salir()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Montaje montaje(prueba);
        // The QPointer turns null once the window is deleted, which Eliminar lets happen after the
        // Salir click.
        QPointer<frm08tablas> v = montaje.Abrir();
        QTest::mouseClick(v->CmdSalir, Qt::LeftButton);
        pruebas::Eliminar();
        QVERIFY(v.isNull());
    }
};

QTEST_MAIN(PruebaFrm08tablas)
#include "tst_frm08tablas.moc"
