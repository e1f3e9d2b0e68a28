#include "app/frmidiomas.h"

#include "apoyo/BaseDePrueba.h"
#include "apoyo_Escritorio.h"
#include "apoyo_Idiomas.h"
#include "app/mdimenu.h"
#include "common/Sesion.h"
#include "schema/Creacion.h"
#include "schema/TablasEstacion.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/Framej.h"
#include "ui/Grilla.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtTest/QTest>

using namespace zeplar;
using pruebas::BaseDePrueba;
using pruebas::TextosTabla;

namespace {

// Every text is "section/label", except the messages whose marks a test reads.
class TextosDePrueba : public FuenteTextos {
public:
    QString TraerTexto(const QString& seccion, const QString& etiqueta) const override
    {
        if (etiqueta == QLatin1String("ArchivoNoImportado"))
            return QStringLiteral("No se importó ?1 (?2).?#?3");
        if (etiqueta == QLatin1String("LineaNoValida"))
            return QStringLiteral("Línea ?1.");
        return seccion + QLatin1Char('/') + etiqueta;
    }
};

// A station with the tables the window keeps its settings in, and the language
// tables and files.
struct Editor {
    explicit Editor(BaseDePrueba& prueba)
        : base(prueba.base()), mensajero(prueba.mensajero()), carpeta(prueba.carpeta()),
          contexto(base, sesion, textos), entorno{contexto, mensajero, {}, {}}
    {
        sesion.TituloMensajes = QStringLiteral("Zeplar");
        Creacion creacion(base, textos, sesion);
        CrearTablaMovtemp(creacion);
        CrearTablaMaefrm(creacion);
        CrearTablaMaegrd(creacion);
        pruebas::PrepararIdiomas(base, creacion, carpeta);
        pruebas::EscribirArchivo(Archivo("avisos.csv"), pruebas::kAvisosDePrueba);
    }

    QString Archivo(const char* nombre) const { return carpeta + QStringLiteral("/Languages/") + QLatin1String(nombre); }

    // Opens the window as the main window's entry does, and lets it become active.
    frmidiomas* Abrir()
    {
        auto* ventana = static_cast<frmidiomas*>(
            contexto.Mostrar(QStringLiteral("frmidiomas"), [this] { return new frmidiomas(entorno); }));
        QCoreApplication::processEvents();
        return ventana;
    }

    static void Cerrar(frmidiomas* ventana)
    {
        Ventana::De(ventana)->Marco()->close();
        pruebas::Eliminar();
    }

    QStringList Mostrados() const
    {
        QStringList textos;
        for (const auto& mensaje : mensajero.mostrados)
            textos << mensaje.texto;
        return textos;
    }

    BaseDatos& base;
    pruebas::MensajeroDePrueba& mensajero;
    QString carpeta;
    Sesion sesion;
    TextosDePrueba textos;
    ContextoVentanas contexto;
    EntornoVentanas entorno;
};

QStringList Columna(const frmidiomas* v, int columna)
{
    QStringList celdas;
    for (int fila = 1; fila < v->grilla->Rows(); ++fila)
        celdas << v->grilla->TextMatrix(fila, columna);
    return celdas;
}

bool FilaDeColor(const frmidiomas* v, int fila, const QColor& color)
{
    for (int columna = 0; columna < v->grilla->Cols(); ++columna)
        if (v->grilla->CellBackColor(fila, columna) != color)
            return false;
    return true;
}

// The cell editor open on the grid, none when no edit runs.
QLineEdit* EditorAbierto(const frmidiomas* v)
{
    pruebas::Eliminar();
    return v->grilla->viewport()->findChild<QLineEdit*>();
}

// Edits a cell from the keyboard as the operator does: F2, the text, Enter.
void Editar(frmidiomas* v, int filaInterna, int columna, const QString& texto)
{
    v->grilla->setCurrentCell(filaInterna, columna);
    QTest::keyClick(v->grilla, Qt::Key_F2);
    QLineEdit* editor = EditorAbierto(v);
    QVERIFY(editor);
    editor->setText(texto);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

const QStringList kSecciones{"100%", "a_b", "frma", "frma", "frmb", "o'neill", "x[y]"};

} // namespace

class PruebaFrmidiomas : public QObject {
    Q_OBJECT

private slots:
    // The window opens on formularios ordered by section, label and key, with
    // the key hidden, its lists filled and the replace frame hidden; each
    // source of the list fills the grid.
    void abrir_data() { pruebas::AgregarMotores(); }
    void abrir()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Editor editor(prueba);
        {
            // Built and not shown, as the text harvest builds it: nothing is read.
            frmidiomas oculta(editor.entorno);
            QCOMPARE(oculta.grilla->Rows(), 1);
        }
        frmidiomas* v = editor.Abrir();
        QCOMPARE(v->objectName(), QStringLiteral("frmidiomas"));
        QCOMPARE(v->windowTitle(), QStringLiteral("frmidiomas/Caption"));
        QCOMPARE(v->Archivo(), QStringLiteral("formularios"));
        // Active, it has no current data cell and the grid has the focus.
        QVERIFY(v->isActiveWindow());
        QCOMPARE(v->grilla->currentRow(), -1);
        QVERIFY(v->grilla->hasFocus());
        QCOMPARE(v->grilla->Cols(), 7);
        QCOMPARE(v->grilla->TextMatrix(0, EdicionIdiomas::Espanol), QStringLiteral("frmidiomas/Espanol"));
        QCOMPARE(v->grilla->ColWidth(EdicionIdiomas::Id), 0);
        QVERIFY(v->grilla->ColWidth(EdicionIdiomas::Espanol) > 0);
        QCOMPARE(Columna(v, EdicionIdiomas::Formulario), kSecciones);
        QCOMPARE(v->grilla->TextMatrix(5, EdicionIdiomas::Espanol), QStringLiteral("Ventana B"));
        QCOMPARE(v->grilla->TextMatrix(5, EdicionIdiomas::Id), QStringLiteral("1"));
        QCOMPARE(v->nfile->count(), 3);
        QCOMPARE(v->nfile->itemText(1), QStringLiteral("frmidiomas/Mensajes"));
        QCOMPARE(v->nfile->itemData(2).toString(), QStringLiteral("avisos"));
        QStringList idiomas;
        for (int i = 0; i < v->cmbIdioma->count(); ++i)
            idiomas << v->cmbIdioma->itemText(i);
        QCOMPARE(idiomas, QStringList({"Generic/Todos", "Español", "English", "Português", "Other"}));
        QCOMPARE(v->cmbIdioma->currentIndex(), 0);
        QVERIFY(v->fBusqueda->isHidden());
        QCOMPARE(v->Label2->text(), QStringLiteral("frmidiomas/Label2"));
        QVERIFY(v->Texto->text().isEmpty());

        v->ElegirArchivo(2);
        QCOMPARE(v->Archivo(), QStringLiteral("avisos"));
        QCOMPARE(Columna(v, EdicionIdiomas::Etiqueta), QStringList({"Error01", "Error02", "Error03", "Corto"}));
        QCOMPARE(v->grilla->TextMatrix(1, EdicionIdiomas::Ingles), QStringLiteral("First Notice Here"));
        v->ElegirArchivo(1);
        QCOMPARE(v->grilla->Rows(), 1);
        // A right click on Exportar only reloads.
        editor.base.Ejecutar(QStringLiteral("insert into mensajes (formulario, etiqueta) values (?, ?)"),
                             {QStringLiteral("Generic"), QStringLiteral("Todos")});
        QTest::mouseClick(v->Exportar, Qt::RightButton);
        QCOMPARE(Columna(v, EdicionIdiomas::Etiqueta), QStringList({"Todos"}));
        QVERIFY(!QFile::exists(editor.Archivo("mensajes.csv")));
        QVERIFY(editor.mensajero.mostrados.isEmpty());
        Editor::Cerrar(v);
    }

    // Enter in the filter box, Buscar and Recargar load the sections that hold
    // the filter: in a table as the database compares, in the notices with case.
    void filtrar_data() { pruebas::AgregarMotores(); }
    void filtrar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Editor editor(prueba);
        frmidiomas* v = editor.Abrir();
        v->Texto->setText(QStringLiteral("FRM"));
        QTest::keyClick(v->Texto, Qt::Key_Return);
        QCOMPARE(Columna(v, EdicionIdiomas::Formulario), QStringList({"frma", "frma", "frmb"}));
        v->Texto->setText(QStringLiteral("o'n"));
        QTest::mouseClick(v->Buscar, Qt::LeftButton);
        QCOMPARE(Columna(v, EdicionIdiomas::Formulario), QStringList({"o'neill"}));
        v->Texto->setText(QStringLiteral("aviso"));
        v->ElegirArchivo(2);
        QCOMPARE(Columna(v, EdicionIdiomas::Formulario), QStringList({"aviso"}));
        v->Texto->clear();
        QTest::mouseClick(v->Recargar, Qt::LeftButton);
        QCOMPARE(v->grilla->Rows(), 5);
        QVERIFY(editor.mensajero.mostrados.isEmpty());
        Editor::Cerrar(v);
    }

    // Only the four language columns can be edited; an edit of the Spanish
    // text moves on to the next row's label. Aceptar writes the grid, trimmed,
    // and closes the window.
    void editarYGrabar_data() { pruebas::AgregarMotores(); }
    void editarYGrabar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Editor editor(prueba);
        QPointer<frmidiomas> v = editor.Abrir();
        for (const int columna : {EdicionIdiomas::Formulario, EdicionIdiomas::Etiqueta, EdicionIdiomas::Id}) {
            v->grilla->setCurrentCell(0, columna);
            QTest::keyClick(v->grilla, Qt::Key_F2);
            QVERIFY2(!EditorAbierto(v), qPrintable(QString::number(columna)));
            QTest::keyClick(v->grilla, Qt::Key_X);
            QVERIFY2(!EditorAbierto(v), qPrintable(QString::number(columna)));
        }
        QCOMPARE(v->grilla->TextMatrix(1, EdicionIdiomas::Etiqueta), QStringLiteral("Caption"));

        Editar(v, 0, EdicionIdiomas::Espanol, QStringLiteral("  Cien nuevo  "));
        QCOMPARE(v->grilla->TextMatrix(1, EdicionIdiomas::Espanol), QStringLiteral("  Cien nuevo  "));
        QCOMPARE(v->grilla->currentRow(), 1);
        QCOMPARE(v->grilla->currentColumn(), int(EdicionIdiomas::Etiqueta));
        Editar(v, 1, EdicionIdiomas::Ingles, QStringLiteral("Dash"));
        QCOMPARE(v->grilla->currentRow(), 1);
        QCOMPARE(v->grilla->currentColumn(), int(EdicionIdiomas::Ingles));
        QCOMPARE(TextosTabla(editor.base).first(), QStringLiteral("100%|Caption|Cien|Hundred|Cem|"));

        QTest::mouseClick(v->Aceptar, Qt::LeftButton);
        pruebas::Eliminar();
        QVERIFY(v.isNull());
        const QStringList tabla = TextosTabla(editor.base);
        QCOMPARE(tabla.size(), pruebas::kTextosIdioma.size());
        QCOMPARE(tabla[0], QStringLiteral("100%|Caption|Cien nuevo|Hundred|Cem|"));
        QCOMPARE(tabla[1], QStringLiteral("a_b|Caption|Guion|Dash|Sublinhado|"));
        QCOMPARE(tabla[4], QStringLiteral("frmb|Caption|Ventana B|Window B||"));
        QVERIFY(editor.mensajero.mostrados.isEmpty());
    }

    // The replace frame changes the chosen language columns in the grid and
    // paints those rows yellow; only Aceptar writes them, Cancelar drops them.
    // An empty text paints the rows with text and changes nothing.
    void reemplazar_data() { pruebas::AgregarMotores(); }
    void reemplazar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Editor editor(prueba);
        const QStringList antes = TextosTabla(editor.base);
        frmidiomas* v = editor.Abrir();
        QTest::mouseClick(v->Reemplazar, Qt::LeftButton);
        QVERIFY(v->fBusqueda->isVisible());
        v->Text1->setText(QStringLiteral("Ventana"));
        v->Text2->setText(QStringLiteral("Pantalla"));
        v->cmbIdioma->setCurrentIndex(1);
        QTest::mouseClick(v->sAceptar, Qt::LeftButton);
        QVERIFY(v->fBusqueda->isHidden());
        QCOMPARE(v->grilla->TextMatrix(3, EdicionIdiomas::Espanol), QStringLiteral("Pantalla A"));
        QCOMPARE(v->grilla->TextMatrix(5, EdicionIdiomas::Espanol), QStringLiteral("Pantalla B"));
        QCOMPARE(v->grilla->TextMatrix(3, EdicionIdiomas::Ingles), QStringLiteral("Window A"));
        QVERIFY(FilaDeColor(v, 3, Qt::yellow));
        QVERIFY(FilaDeColor(v, 5, Qt::yellow));
        QVERIFY(!FilaDeColor(v, 4, Qt::yellow));
        QCOMPARE(TextosTabla(editor.base), antes);
        QTest::mouseClick(v->Cancelar, Qt::LeftButton);
        pruebas::Eliminar();
        QCOMPARE(TextosTabla(editor.base), antes);

        v = editor.Abrir();
        QTest::mouseClick(v->Reemplazar, Qt::LeftButton);
        QVERIFY(v->Text1->text().isEmpty());
        v->Text2->setText(QStringLiteral("x"));
        QTest::mouseClick(v->sAceptar, Qt::LeftButton);
        for (int fila = 1; fila < v->grilla->Rows(); ++fila)
            QVERIFY(FilaDeColor(v, fila, Qt::yellow));
        QCOMPARE(Columna(v, EdicionIdiomas::Portugues).at(2), QStringLiteral("Janela A"));

        // The frame keeps its texts and choice between uses.
        QTest::mouseClick(v->Reemplazar, Qt::LeftButton);
        QCOMPARE(v->cmbIdioma->currentIndex(), 0);
        QCOMPARE(v->Text2->text(), QStringLiteral("x"));
        v->Text1->setText(QStringLiteral("Window"));
        v->Text2->setText(QStringLiteral("Screen"));
        QTest::mouseClick(v->sAceptar, Qt::LeftButton);
        QTest::mouseClick(v->Aceptar, Qt::LeftButton);
        pruebas::Eliminar();
        QVERIFY(TextosTabla(editor.base).contains(QStringLiteral("frma|Caption|Ventana A|Screen A|Janela A|")));
    }

    // Delete removes the row from the table at once and keeps the grid's row
    // count with an empty row at the end; Cancelar does not bring it back. On
    // an empty row or without a current row it only beeps.
    void borrar_data() { pruebas::AgregarMotores(); }
    void borrar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Editor editor(prueba);
        frmidiomas* v = editor.Abrir();
        v->grilla->setCurrentCell(2, EdicionIdiomas::Espanol);
        QTest::keyClick(v->grilla, Qt::Key_Delete);
        QCOMPARE(editor.base.ContarFilasConsulta(QStringLiteral("formularios")), 6);
        QVERIFY(!TextosTabla(editor.base).contains(QStringLiteral("frma|Caption|Ventana A|Window A|Janela A|")));
        QCOMPARE(v->grilla->Rows(), 8);
        QCOMPARE(v->grilla->TextMatrix(3, EdicionIdiomas::Etiqueta), QStringLiteral("Label1"));
        QCOMPARE(Columna(v, EdicionIdiomas::Formulario).last(), QString());
        QCOMPARE(v->grilla->currentRow(), 2);
        QCOMPARE(v->grilla->currentColumn(), 0);

        v->grilla->setCurrentCell(6, 0);
        QTest::keyClick(v->grilla, Qt::Key_Delete);
        v->grilla->setCurrentIndex(QModelIndex());
        QTest::keyClick(v->grilla, Qt::Key_Delete);
        QCOMPARE(v->grilla->Rows(), 8);
        QCOMPARE(editor.base.ContarFilasConsulta(QStringLiteral("formularios")), 6);
        QVERIFY(editor.mensajero.mostrados.isEmpty());

        QTest::mouseClick(v->Cancelar, Qt::LeftButton);
        pruebas::Eliminar();
        v = editor.Abrir();
        QCOMPARE(v->grilla->Rows(), 7);
        Editor::Cerrar(v);
    }

    // A right press paints the row red and fits the columns, the key staying hidden.
    void clicDerecho()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Editor editor(prueba);
        frmidiomas* v = editor.Abrir();
        v->grilla->setColWidth(EdicionIdiomas::Espanol, 100);
        const QPoint punto = v->grilla->visualRect(v->grilla->model()->index(1, 0)).center();
        QTest::mousePress(v->grilla->viewport(), Qt::RightButton, {}, punto);
        QTest::mouseRelease(v->grilla->viewport(), Qt::RightButton, {}, punto);
        QVERIFY(FilaDeColor(v, 2, Qt::red));
        QVERIFY(!FilaDeColor(v, 1, Qt::red));
        QVERIFY(v->grilla->ColWidth(EdicionIdiomas::Espanol) > 100);
        QCOMPARE(v->grilla->ColWidth(EdicionIdiomas::Id), 0);
        Editor::Cerrar(v);
    }

    // A new size keeps the footer at the bottom, the buttons from Formularios
    // to Cancelar against its right edge and the grid above them.
    void redimensionar()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Editor editor(prueba);
        frmidiomas* v = editor.Abrir();
        v->resize(TwipsAPixeles(12000), TwipsAPixeles(6000));
        QCoreApplication::processEvents();
        QCOMPARE(v->Pie->geometry(), QRect(0, v->height() - v->Pie->height(), v->width(), v->Pie->height()));
        QCOMPARE(v->Cancelar->geometry().right() + 1, v->Pie->width() - TwipsAPixeles(240));
        const QList<QPushButton*> botones{v->Formularios, v->Recargar, v->Importar, v->Exportar, v->Aceptar, v->Cancelar};
        for (int i = 0; i + 1 < botones.size(); ++i)
            QCOMPARE(botones[i]->geometry().right() + 1, botones[i + 1]->x() - TwipsAPixeles(30));
        QCOMPARE(v->grilla->geometry(),
                 QRect(0, 0, v->width(), v->height() - v->Aceptar->height() - TwipsAPixeles(480)));
        QCOMPARE(v->Buscar->pos(), QPoint(TwipsAPixeles(5730), TwipsAPixeles(330)));
        Editor::Cerrar(v);
    }

    // Exportar writes the rows shown and Importar loads the file back, which
    // leaves only those rows; each tells the count.
    void exportarEImportar_data() { pruebas::AgregarMotores(); }
    void exportarEImportar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Editor editor(prueba);
        frmidiomas* v = editor.Abrir();
        v->Texto->setText(QStringLiteral("frm"));
        QTest::mouseClick(v->Buscar, Qt::LeftButton);
        QTest::mouseClick(v->Exportar, Qt::LeftButton);
        QCOMPARE(editor.Mostrados(), QStringList({"Generic/ProcesoFinalizadop1 3 Generic/Registros"}));
        const auto& mensaje = editor.mensajero.mostrados.first();
        QCOMPARE(mensaje.titulo, QStringLiteral("Zeplar"));
        QCOMPARE(mensaje.icono, Icono::Exclamacion);
        QCOMPARE(pruebas::LeerArchivo(editor.Archivo("formularios.csv")).count("\r\n"), 4);

        QTest::mouseClick(v->Importar, Qt::LeftButton);
        QCOMPARE(editor.Mostrados().last(), QStringLiteral("Generic/ProcesoFinalizadoImportacion 3 Generic/Registros"));
        QCOMPARE(Columna(v, EdicionIdiomas::Formulario), QStringList({"frma", "frma", "frmb"}));
        v->Texto->clear();
        QTest::mouseClick(v->Recargar, Qt::LeftButton);
        QCOMPARE(Columna(v, EdicionIdiomas::Formulario), QStringList({"frma", "frma", "frmb"}));
        QCOMPARE(editor.base.ContarFilasConsulta(QStringLiteral("formularios")), 3);
        Editor::Cerrar(v);
    }

    // One row exported and imported back is counted in the singular.
    void exportarEImportarUno_data() { pruebas::AgregarMotores(); }
    void exportarEImportarUno()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Editor editor(prueba);
        frmidiomas* v = editor.Abrir();
        v->Texto->setText(QStringLiteral("frmb"));
        QTest::mouseClick(v->Buscar, Qt::LeftButton);
        QTest::mouseClick(v->Exportar, Qt::LeftButton);
        QTest::mouseClick(v->Importar, Qt::LeftButton);
        QCOMPARE(editor.Mostrados(), QStringList({"Generic/ProcesoFinalizadop1 1 Generic/RegistrosUno",
                                                  "Generic/ProcesoFinalizadoImportacion 1 Generic/RegistrosUno"}));
        Editor::Cerrar(v);
    }

    // A file with a bad line is not imported: the table stays as it was and the
    // message names the file, the table and the line. A missing file is told.
    void importarFallido_data() { pruebas::AgregarMotores(); }
    void importarFallido()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Editor editor(prueba);
        const QStringList antes = TextosTabla(editor.base);
        const QString ruta = editor.Archivo("formularios.csv");
        pruebas::EscribirArchivo(ruta, "frmx;Caption;X;X;X;\r\nfrmy;solo\r\n");
        frmidiomas* v = editor.Abrir();
        QTest::mouseClick(v->Importar, Qt::LeftButton);
        QCOMPARE(editor.Mostrados(), QStringList({QStringLiteral("No se importó %1 (formularios).\r\nLínea 2.").arg(ruta)}));
        QCOMPARE(TextosTabla(editor.base), antes);
        QCOMPARE(v->grilla->Rows(), 8);

        QFile::remove(ruta);
        QTest::mouseClick(v->Importar, Qt::LeftButton);
        QCOMPARE(editor.Mostrados().last(), QStringLiteral("Generic/ElArchivo %1 Generic/NoExiste").arg(ruta));
        QCOMPARE(TextosTabla(editor.base), antes);
        Editor::Cerrar(v);
    }

    // A statement that fails is told under the messages' title and the window
    // goes on: an unsaved grid stays open with its edits.
    void falloDeLaBase_data() { pruebas::AgregarMotores(); }
    void falloDeLaBase()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Editor editor(prueba);
        QPointer<frmidiomas> v = editor.Abrir();
        editor.base.Ejecutar(QStringLiteral("drop table formularios"));
        QTest::mouseClick(v->Recargar, Qt::LeftButton);
        QCOMPARE(v->grilla->Rows(), 1);
        QTest::mouseClick(v->Exportar, Qt::LeftButton);
        v->grilla->AgregarFila({"frma", "Caption", "Editada", "", "", "", "3"});
        QTest::mouseClick(v->Aceptar, Qt::LeftButton);
        v->grilla->setCurrentCell(0, 0);
        QTest::keyClick(v->grilla, Qt::Key_Delete);
        pruebas::Eliminar();
        QCOMPARE(editor.mensajero.mostrados.size(), 4);
        for (const auto& mensaje : editor.mensajero.mostrados) {
            QCOMPARE(mensaje.titulo, QStringLiteral("Zeplar"));
            QVERIFY(!mensaje.texto.isEmpty());
        }
        QVERIFY(v && v->isVisible());
        QCOMPARE(v->grilla->Rows(), 2);
        QCOMPARE(v->grilla->TextMatrix(1, EdicionIdiomas::Espanol), QStringLiteral("Editada"));
        Editor::Cerrar(v);
    }

    // With the notices shown, Aceptar, Importar and Exportar do nothing, and
    // Delete takes a row with a key from the grid only.
    void avisos()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        Editor editor(prueba);
        const QStringList antes = TextosTabla(editor.base);
        QPointer<frmidiomas> v = editor.Abrir();
        v->ElegirArchivo(2);
        pruebas::EscribirArchivo(editor.Archivo("formularios.csv"), "frmx;Caption;X;X;X;\r\n");
        for (QPushButton* boton : {v->Aceptar, v->Importar, v->Exportar})
            QTest::mouseClick(boton, Qt::LeftButton);
        pruebas::Eliminar();
        QVERIFY(v && v->isVisible());
        QVERIFY(editor.mensajero.mostrados.isEmpty());
        QCOMPARE(TextosTabla(editor.base), antes);
        QCOMPARE(pruebas::LeerArchivo(editor.Archivo("formularios.csv")), QByteArray("frmx;Caption;X;X;X;\r\n"));

        v->grilla->setCurrentCell(0, 0);
        QTest::keyClick(v->grilla, Qt::Key_Delete);
        QCOMPARE(Columna(v, EdicionIdiomas::Etiqueta).first(), QStringLiteral("Error01"));
        v->grilla->setCurrentCell(1, 0);
        QTest::keyClick(v->grilla, Qt::Key_Delete);
        QCOMPARE(Columna(v, EdicionIdiomas::Etiqueta), QStringList({"Error01", "Error03", "Corto", ""}));
        QCOMPARE(pruebas::LeerArchivo(editor.Archivo("avisos.csv")), pruebas::kAvisosDePrueba);
        Editor::Cerrar(v);
    }

    // While the save lets pending events run, a second Aceptar, a Delete and a
    // close wait: the save ends alone and closes the window once.
    void grabarSinReentrada_data() { pruebas::AgregarMotores(); }
    void grabarSinReentrada()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Editor editor(prueba);
        QPointer<frmidiomas> v = editor.Abrir();
        v->grilla->setTextMatrix(1, EdicionIdiomas::Espanol, QStringLiteral("Cambio"));
        v->grilla->setCurrentCell(0, 0);
        QCoreApplication::postEvent(v->grilla, new QKeyEvent(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier));
        QMetaObject::invokeMethod(v->Aceptar, "click", Qt::QueuedConnection);
        QMetaObject::invokeMethod(Ventana::De(v)->Marco(), "close", Qt::QueuedConnection);
        v->Aceptar->click();
        pruebas::Eliminar();
        QVERIFY(v.isNull());
        QCoreApplication::processEvents();
        QCOMPARE(editor.base.ContarFilasConsulta(QStringLiteral("formularios")), pruebas::kTextosIdioma.size());
        QCOMPARE(TextosTabla(editor.base).first(), QStringLiteral("100%|Caption|Cambio|Hundred|Cem|"));
        QVERIFY(editor.mensajero.mostrados.isEmpty());
    }

    // The main window's entry "Idiomas" opens the editor as its child, once.
    void abrirDesdeMenu()
    {
        BaseDePrueba prueba(QStringLiteral("Access"));
        pruebas::Escritorio escritorio(prueba);
        Creacion creacion(prueba.base(), escritorio.textos, escritorio.sesion);
        pruebas::PrepararIdiomas(prueba.base(), creacion, prueba.carpeta());
        QPointer<mdimenu> principal = new mdimenu(escritorio.entorno);
        principal->show();
        for (int vez = 0; vez < 2; ++vez)
            principal->findChild<QAction*>(QStringLiteral("midi"))->trigger();
        const QList<frmidiomas*> abiertas = principal->findChildren<frmidiomas*>();
        QCOMPARE(abiertas.size(), 1);
        QVERIFY(qobject_cast<QMdiSubWindow*>(Ventana::De(abiertas.first())->Marco()));
        QCOMPARE(abiertas.first()->grilla->Rows(), 8);
        principal->Descargar(mdimenu::kSalidaSesion);
        pruebas::Eliminar();
        QVERIFY(principal.isNull());
    }
};

QTEST_MAIN(PruebaFrmidiomas)
#include "tst_frmidiomas.moc"
