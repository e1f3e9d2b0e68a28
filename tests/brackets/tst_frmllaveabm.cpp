#include "apoyo_EstacionLlaves.h"
#include "brackets/frmllaveabm.h"
#include "ui/Grilla.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

frmllaveabm* Abrir(Llaves& l, LlamadorDePrueba& llamador)
{
    auto* dialogo = new frmllaveabm(l.entorno, llamador);
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->show();
    return dialogo;
}

QStringList Nombres(const Grilla& grilla, int hasta)
{
    QStringList nombres;
    for (int fila = 1; fila <= hasta; ++fila)
        nombres << grilla.TextMatrix(fila, frmllaveabm::kColumnaNombre);
    return nombres;
}

// Types a text into a name cell as the operator does: the key opens the editor, Enter closes it.
bool Teclear(Grilla& grilla, int fila, const QString& texto)
{
    grilla.setFocus();
    grilla.setCurrentCell(fila - 1, frmllaveabm::kColumnaNombre);
    QTest::keyClick(&grilla, texto.at(0).toLatin1());
    // Editors closed before wait for the event loop to delete them: the open one is the visible one.
    QLineEdit* editor = nullptr;
    for (QLineEdit* abierto : grilla.findChildren<QLineEdit*>())
        if (abierto->isVisible())
            editor = abierto;
    if (!editor)
        return false;
    QTest::keyClicks(editor, texto.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the text from the event loop, and the cursor then moves on.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return true;
}

} // namespace

class PruebaFrmllaveabm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The bracket's rows of this type are listed by their order, with their
    // numbers and hidden keys, in 32 rows; names are typed from the top down
    // only, "." names its row, the cursor goes on to the next row; Aceptar
    // stores the names (cut to 50) and the forms category, named by the
    // operator, and closes.
    void tecleoYGrabacion_data() { AgregarMotores(); }
    void tecleoYGrabacion()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        const qint32 segundo = l.AgregarFila(QStringLiteral("F"), 4, QStringLiteral("SEGUNDO "), 2);
        const qint32 primero = l.AgregarFila(QStringLiteral("F"), 4, QStringLiteral("PRIMERO"), 1);
        l.AgregarFila(QStringLiteral("C"), 4, QStringLiteral("DE LUCHA"), 1);
        LlamadorDePrueba llamador(QStringLiteral("F"), 4);
        frmllaveabm* dialogo = Abrir(l, llamador);
        QStringList preguntas;
        dialogo->Preguntar = [&](const QString& mensaje, const QString&) {
            preguntas << mensaje;
            return std::optional<QString>(QStringLiteral("Formas O'Neill"));
        };
        Grilla& grilla = *dialogo->grilla;
        QCOMPARE(dialogo->windowTitle(), QStringLiteral("Ingreso de competidores"));
        QCOMPARE(dialogo->Aceptar->text(), QStringLiteral("Aceptar"));
        QCOMPARE(grilla.Rows(), 33);
        QCOMPARE(grilla.TextMatrix(0, 1), QStringLiteral("Apellido y nombres"));
        QVERIFY(grilla.isColumnHidden(frmllaveabm::kColumnaRegistro));
        QCOMPARE(Nombres(grilla, 3), QStringList({"PRIMERO", "SEGUNDO", ""}));
        QCOMPARE(grilla.TextMatrix(2, frmllaveabm::kColumnaRegistro), QString::number(segundo));
        QCOMPARE(grilla.TextMatrix(32, frmllaveabm::kColumnaNumero), QStringLiteral("32"));
        QCOMPARE(grilla.Row(), 1);

        QVERIFY(!dialogo->NombreEditable(4));
        QVERIFY(!Teclear(grilla, 4, QStringLiteral("SALTEADO")));
        QVERIFY(Teclear(grilla, 3, QStringLiteral(".")));
        QCOMPARE(grilla.TextMatrix(3, 1), QStringLiteral("Competidor 3"));
        QCOMPARE(grilla.Row(), 4);
        QVERIFY(Teclear(grilla, 4, QStringLiteral("O'NEILL, KEVIN")));
        const QString largo = QString(60, QLatin1Char('L'));
        grilla.setTextMatrix(5, 1, largo);
        QVERIFY(Teclear(grilla, 6, QStringLiteral("O'NEILL, KEVIN")));

        dialogo->Aceptar->click();
        QVERIFY(!dialogo->isVisible());
        QCOMPARE(preguntas, QStringList{"Ingrese el nombre de la competencia:"});
        QCOMPARE(llamador.competencia, QStringLiteral("Formas O'Neill"));
        QCOMPARE(l.Filas(QStringLiteral("select dllreg, dllord, dllnom from movdll where dlltco = 'F' and dllord <= 2 "
                                        "order by dllord")),
                 QStringList({QStringLiteral("%1|1|PRIMERO").arg(primero), QStringLiteral("%1|2|SEGUNDO").arg(segundo)}));
        QCOMPARE(l.Filas(QStringLiteral("select count(*) from movdll where dlltco = 'F' and (dllgrp <> 1 or dllins <> 1 "
                                        "or dlltpa <> 'M')")),
                 QStringList{"0"});
        QCOMPARE(l.Filas(QStringLiteral("select dllord, dllnom from movdll where dlltco = 'F' and dllord > 2 "
                                        "order by dllord")),
                 QStringList({"3|Competidor 3", "4|O'NEILL, KEVIN", QStringLiteral("5|") + largo.left(50),
                              "6|O'NEILL, KEVIN"}));
        QCOMPARE(l.Filas(QStringLiteral("select cdfcod, cdfsex, cdfsum, cdfnom from maecdf")),
                 QStringList{"4|LLAVE MANUAL|6|Formas O'Neill"});
        // The same name twice: more rows than names, the bracket reads as started.
        QCOMPARE(PrimerValor(l.base, QStringLiteral("select count(distinct dllnom) from movdll where dlltco = 'F'"))
                     .toInt(),
                 5);
    }

    // Up and Down exchange two filled names and the stored rows stay where they
    // are, so each stored row takes the name now shown on it; a drag by the
    // number moves the whole row, so each stored row keeps its name and takes
    // its new place. Next to an empty row nothing changes.
    void flechasYArrastre_data() { AgregarMotores(); }
    void flechasYArrastre()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        const qint32 a = l.AgregarFila(QStringLiteral("C"), 2, QStringLiteral("ANA"), 1);
        const qint32 b = l.AgregarFila(QStringLiteral("C"), 2, QStringLiteral("BETO"), 2);
        const qint32 c = l.AgregarFila(QStringLiteral("C"), 2, QStringLiteral("CARLA"), 3);
        LlamadorDePrueba llamador(QStringLiteral("C"), 2);
        llamador.competencia = QStringLiteral("Lucha");
        frmllaveabm* dialogo = Abrir(l, llamador);
        Grilla& grilla = *dialogo->grilla;

        grilla.setFocus();
        grilla.setCurrentCell(1, frmllaveabm::kColumnaNombre);
        QTest::keyClick(&grilla, Qt::Key_Up);
        QCOMPARE(Nombres(grilla, 4), QStringList({"BETO", "ANA", "CARLA", ""}));
        QCOMPARE(grilla.Row(), 1);
        grilla.setCurrentCell(2, frmllaveabm::kColumnaNombre);
        QTest::keyClick(&grilla, Qt::Key_Down);
        QCOMPARE(Nombres(grilla, 4), QStringList({"BETO", "ANA", "CARLA", ""}));
        QCOMPARE(grilla.Row(), 4);

        dialogo->MoverFila(3, 1);
        QCOMPARE(Nombres(grilla, 3), QStringList({"CARLA", "BETO", "ANA"}));
        QCOMPARE(grilla.TextMatrix(1, frmllaveabm::kColumnaRegistro), QString::number(c));
        QCOMPARE(grilla.TextMatrix(1, frmllaveabm::kColumnaNumero), QStringLiteral("1"));
        dialogo->Aceptar->click();
        QCOMPARE(l.Filas(QStringLiteral("select dllreg, dllord, dllnom from movdll order by dllord")),
                 QStringList({QStringLiteral("%1|1|CARLA").arg(c), QStringLiteral("%1|2|BETO").arg(a),
                              QStringLiteral("%1|3|ANA").arg(b)}));
    }

    // Delete: on an empty row a beep and no question; on a stored row, after
    // Yes, the row leaves the database at once (also when the dialog is then
    // cancelled) and the list closes up with 32 rows; after No nothing changes.
    void eliminar_data() { AgregarMotores(); }
    void eliminar()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        const qint32 a = l.AgregarFila(QStringLiteral("C"), 6, QStringLiteral("ANA"), 1);
        l.AgregarFila(QStringLiteral("C"), 6, QStringLiteral("BETO"), 2);
        LlamadorDePrueba llamador(QStringLiteral("C"), 6);
        frmllaveabm* dialogo = Abrir(l, llamador);
        Grilla& grilla = *dialogo->grilla;
        grilla.setFocus();

        grilla.setCurrentCell(5, frmllaveabm::kColumnaNombre);
        QTest::keyClick(&grilla, Qt::Key_Delete);
        QVERIFY(l.mensajero.mostrados.isEmpty());

        l.mensajero.respuestas = {Respuesta::No};
        grilla.setCurrentCell(0, frmllaveabm::kColumnaNombre);
        QTest::keyClick(&grilla, Qt::Key_Delete);
        QCOMPARE(l.mensajero.mostrados.last().texto, QStringLiteral("¿Desea eliminar este competidor de la llave?"));
        QCOMPARE(l.mensajero.mostrados.last().botones, Botones::SiNo);
        QCOMPARE(Nombres(grilla, 2), QStringList({"ANA", "BETO"}));
        QCOMPARE(l.Contar(QStringLiteral("movdll")), 2);

        l.mensajero.respuestas = {Respuesta::Si};
        QTest::keyClick(&grilla, Qt::Key_Delete);
        QCOMPARE(Nombres(grilla, 2), QStringList({"BETO", ""}));
        QCOMPARE(grilla.Rows(), 33);
        QCOMPARE(grilla.TextMatrix(1, frmllaveabm::kColumnaNumero), QStringLiteral("1"));
        QCOMPARE(grilla.Row(), 1);
        QCOMPARE(PrimerValor(l.base, QStringLiteral("select count(*) from movdll where dllreg = ?"), {a}).toInt(), 0);
        dialogo->LlenarDemo();
        QCOMPARE(Nombres(grilla, 8).count(QString()), 1);
        dialogo->Cancelar->click();
        QCOMPARE(l.Filas(QStringLiteral("select dllnom from movdll")), QStringList{"BETO"});
        QCOMPARE(l.Contar(QStringLiteral("maecdc")), 0);
    }

    // A save that fails is told and keeps the dialog open with its names; Esc
    // on the modal dialog closes it without writing.
    void falloYEscape_data() { AgregarMotores(); }
    void falloYEscape()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Llaves l(prueba);
        l.base.Ejecutar(QStringLiteral("drop table maecdc"));
        LlamadorDePrueba llamador(QStringLiteral("C"), 9);
        llamador.competencia = QStringLiteral("Lucha");
        frmllaveabm* dialogo = Abrir(l, llamador);
        dialogo->grilla->setTextMatrix(1, 1, QStringLiteral("ANA"));
        dialogo->Aceptar->click();
        QVERIFY(dialogo->isVisible());
        QCOMPARE(l.mensajero.mostrados.size(), 1);
        QCOMPARE(l.Contar(QStringLiteral("movdll")), 0);
        dialogo->close();

        QTimer::singleShot(0, [] {
            auto* modal = qobject_cast<frmllaveabm*>(QApplication::activeModalWidget());
            QVERIFY(modal);
            modal->grilla->setTextMatrix(1, 1, QStringLiteral("EVA"));
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        frmllaveabm::MostrarModal(l.entorno, llamador, nullptr);
        QCOMPARE(l.Contar(QStringLiteral("movdll")), 0);
    }
};

QTEST_MAIN(PruebaFrmllaveabm)
#include "tst_frmllaveabm.moc"
