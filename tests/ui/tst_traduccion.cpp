/*
 * Checks TraducirFormulario on one window. Each text is looked up with the window's object name as
 * section and the control's name as label, adding _tt for a tool tip, an index for a tool bar
 * action or tab, and Caption for the title. With a connected store a missing text keeps the design
 * text; unconnected, it can blank a control; with a callback the walk hands each text to it to
 * store. TraducirTextosQt is checked for the locale it sets.
 */
#include "apoyo_TextosDePrueba.h"
#include "ui/Framej.h"
#include "ui/Traduccion.h"

#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolBar>
#include <QtTest/QTest>

using namespace zeplar;

namespace {

// One control of every kind, with its Spanish design texts.
struct VentanaDePrueba {
    VentanaDePrueba()
    {
        // The object name is the section every label of this window is looked up under.
        ventana.setObjectName("frmprueba");
        ventana.setWindowTitle("Prueba");
        Crear(lblUno, "lblUno")->setText("Uno");
        Crear(lblDos, "lblDos")->setText("Dos");
        Crear(cmdAyuda, "cmdAyuda")->setText("Ayuda");
        cmdAyuda->setToolTip("Abre la ayuda");
        Crear(fraGrupo, "fraGrupo")->setTitle("Grupo");
        Crear(fraMarco, "fraMarco")->PonerCaption("Marco");
        fraMarco->setToolTip("Un marco");
        Crear(cboLista, "cboLista")->addItem("Rojo");

        // Everything here has ventana as parent and is deleted with it.
        auto* barraMenu = new QMenuBar(&ventana);
        mnuArchivo = Nombrar(new QMenu("Archivo", &ventana), "mnuArchivo");
        barraMenu->addMenu(mnuArchivo);
        mnuSalir = Nombrar(new QAction("Salir", &ventana), "mnuSalir");
        // The separator is added before mnuSalir; sinConexion checks that the walk leaves it a
        // separator.
        separador = mnuArchivo->addSeparator();
        mnuArchivo->addAction(mnuSalir);

        Crear(tbBarra, "tbBarra");
        tbBarra->addAction("Nuevo");
        tbBarra->addAction("Abrir")->setToolTip("Abre un archivo");
        tbBarra->addAction("Cerrar");

        Crear(tabFichas, "tabFichas");
        tabFichas->addTab(new QWidget, "General");
        tabFichas->addTab(new QWidget, "Notas");
        tabFichas->setToolTip("Fichas");

        // The dialog is a child of ventana yet its own window; its lblUno repeats a name to show
        // the walk does not reach into it.
        dialogo = new QDialog(&ventana);
        Nombrar(new QLabel("Uno", dialogo), "lblUno");
    }

    template <typename T>
    T* Crear(T*& control, const char* nombre)
    {
        // The new control is parented to ventana, which owns and deletes it.
        control = new T(&ventana);
        return Nombrar(control, nombre);
    }
    template <typename T>
    T* Nombrar(T* control, const char* nombre)
    {
        control->setObjectName(nombre);
        return control;
    }
    // Tool bar actions are indexed in the order they were added, the same index the labels
    // tbBarra0 to tbBarra2 use.
    QAction* Boton(int i) const { return tbBarra->actions().at(i); }

    QWidget ventana;
    QLabel* lblUno = nullptr;
    QLabel* lblDos = nullptr;
    QPushButton* cmdAyuda = nullptr;
    QGroupBox* fraGrupo = nullptr;
    Framej* fraMarco = nullptr;
    QComboBox* cboLista = nullptr;
    QMenu* mnuArchivo = nullptr;
    QAction* mnuSalir = nullptr;
    QAction* separador = nullptr;
    QToolBar* tbBarra = nullptr;
    QTabWidget* tabFichas = nullptr;
    QDialog* dialogo = nullptr; // another window, translated on its own
};

} // namespace

class PruebaTraduccion : public QObject {
    Q_OBJECT

private slots:
    // Connected: a text found replaces the caption, a missing one keeps it.
    void conectada()
    {
        Sesion sesion;
        sesion.IdiomaActual = "English";
        pruebas::TextosDePrueba textos(sesion);
        // Texts are given only in English for frmprueba; lblDos, the third button and the first
        // tab have none.
        for (const auto& [etiqueta, texto] :
             {std::pair{"lblUno", "One"}, {"cmdAyuda", "Help"}, {"cmdAyuda_tt", "Opens the help"},
              {"fraGrupo", "Group"}, {"mnuArchivo", "File"}, {"mnuSalir", "Exit"}, {"tbBarra0", "New"},
              {"tbBarra1", "Open"}, {"tbBarra1_tt", "Opens a file"}, {"tabFichas1", "Notes"},
              {"fraMarco", "Frame"}, {"fraMarco_tt", "A frame"}, {"cboLista", "List"}, {"cboLista0", "Red"},
              {"Caption", "Test"}})
            textos.Poner("English", "frmprueba", etiqueta, texto);
        VentanaDePrueba v;
        TraducirFormulario(&v.ventana, textos);

        QCOMPARE(v.lblUno->text(), "One");
        QCOMPARE(v.lblDos->text(), "Dos");
        QCOMPARE(v.cmdAyuda->text(), "Help");
        QCOMPARE(v.cmdAyuda->toolTip(), "Opens the help");
        QCOMPARE(v.fraGrupo->title(), "Group");
        QCOMPARE(v.mnuArchivo->title(), "File");
        QCOMPARE(v.mnuSalir->text(), "Exit");
        QCOMPARE(v.Boton(0)->text(), "New");
        QCOMPARE(v.Boton(0)->toolTip(), "New"); // Qt's own tool tip follows the text
        QCOMPARE(v.Boton(1)->text(), "Open");
        QCOMPARE(v.Boton(1)->toolTip(), "Opens a file");
        QCOMPARE(v.Boton(2)->text(), "Cerrar");
        QCOMPARE(v.tabFichas->tabText(0), "General");
        QCOMPARE(v.tabFichas->tabText(1), "Notes");
        QCOMPARE(v.fraMarco->Caption(), "Frame");
        QCOMPARE(v.fraMarco->toolTip(), "A frame");
        // Texts for the list item and the title are given, yet both keep their Spanish design
        // text, and the dialog's label is left as well.
        QCOMPARE(v.cboLista->itemText(0), "Rojo");
        QCOMPARE(v.ventana.windowTitle(), "Prueba");
        QCOMPARE(v.dialogo->findChild<QLabel*>("lblUno")->text(), "Uno");
    }

    // Not connected, a missing text is empty: a control with a tool tip loses its
    // caption and tool tip, one without keeps its caption, as do group boxes and menus.
    void sinConexion()
    {
        Sesion sesion;
        pruebas::TextosDePrueba textos(sesion);
        // No texts are stored and the store reports itself unconnected, so every lookup misses.
        textos.conectada = false;
        VentanaDePrueba v;
        TraducirFormulario(&v.ventana, textos);

        QCOMPARE(v.cmdAyuda->text(), "");
        QCOMPARE(v.cmdAyuda->toolTip(), "");
        QCOMPARE(v.fraMarco->Caption(), "");
        QCOMPARE(v.lblUno->text(), "Uno");
        QCOMPARE(v.fraGrupo->title(), "Grupo");
        QCOMPARE(v.mnuSalir->text(), "Salir");
        // The first action keeps its caption: the tool tip Qt derives from its text does not count
        // as one of its own.
        QCOMPARE(v.Boton(0)->text(), "Nuevo");
        QCOMPARE(v.Boton(1)->text(), "");
        QCOMPARE(v.tabFichas->tabText(0), "General");
        QVERIFY(v.separador->isSeparator());
    }

    // The harvest stores the title and every text and tool tip found, a tab
    // control's own tool tip under each tab; a store that fails is passed over.
    void cosecha()
    {
        Sesion sesion;
        sesion.IdiomaActual = "Español";
        pruebas::TextosDePrueba textos(sesion);
        VentanaDePrueba v;
        QStringList guardados;
        // The store throws for lblUno; the expected list still holds every other entry, so the
        // walk passes over a failing store and goes on.
        TraducirFormulario(&v.ventana, textos, [&](const QString& seccion, const QString& etiqueta, const QString& texto) {
            if (etiqueta == "lblUno")
                throw std::runtime_error("the store failed");
            guardados << seccion + "|" + etiqueta + "|" + texto;
        });
        // Both lists are sorted, so the order in which the walk visits controls does not matter.
        guardados.sort();
        // lblUno is absent because its store failed, the list and dialog have no entry, and
        // tabFichas' single tool tip appears once under each tab.
        QStringList esperados{"Caption|Prueba", "lblDos|Dos", "cmdAyuda|Ayuda", "cmdAyuda_tt|Abre la ayuda",
                              "fraGrupo|Grupo", "fraMarco|Marco", "fraMarco_tt|Un marco", "mnuArchivo|Archivo",
                              "mnuSalir|Salir", "tbBarra0|Nuevo", "tbBarra1|Abrir", "tbBarra1_tt|Abre un archivo",
                              "tbBarra2|Cerrar", "tabFichas0|General", "tabFichas0_tt|Fichas", "tabFichas1|Notas",
                              "tabFichas1_tt|Fichas"};
        for (QString& esperado : esperados)
            esperado.prepend("frmprueba|");
        esperados.sort();
        QCOMPARE(guardados, esperados);
    }

    // Dates and decimals on screen follow the interface language, whatever
    // the machine's own settings.
    void lugarDelIdioma_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("mes");
        QTest::addColumn<QString>("decimal");
        QTest::newRow("Español") << QStringLiteral("Español") << QStringLiteral("diciembre") << QStringLiteral("57,1");
        QTest::newRow("English") << QStringLiteral("English") << QStringLiteral("December") << QStringLiteral("57.1");
        QTest::newRow("Português") << QStringLiteral("Português") << QStringLiteral("dezembro") << QStringLiteral("57,1");
        // An unknown language gets the Spanish formats.
        QTest::newRow("desconocido") << QStringLiteral("Klingon") << QStringLiteral("diciembre") << QStringLiteral("57,1");
    }
    void lugarDelIdioma()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, mes);
        QFETCH(QString, decimal);
        TraducirTextosQt(idioma);
        // A long-format date names the month, compared without case since locales differ in
        // capitals.
        QVERIFY(QLocale().toString(QDate(2026, 12, 14), QLocale::LongFormat).contains(mes, Qt::CaseInsensitive));
        QCOMPARE(QLocale().toString(57.1, 'f', 1), decimal);
        // Resets to English so the next row or test does not inherit this row's locale.
        TraducirTextosQt(QStringLiteral("English"));
    }
};

QTEST_MAIN(PruebaTraduccion)
#include "tst_traduccion.moc"
