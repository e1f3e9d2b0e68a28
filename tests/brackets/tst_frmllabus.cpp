#include "../app/apoyo_Escritorio.h"
#include "apoyo_MarcadorDePrueba.h"
#include "apoyo_Torneo.h"
#include "brackets/frmllabus.h"
#include "ui/CuadroTexto.h"
#include "ui/Grilla.h"

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

// Needed so QList<Respuesta> can be used as a QTest data column.
Q_DECLARE_METATYPE(QList<zeplar::Respuesta>)

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// Each string is one listed grid row with its cells joined by '|'. These seven rows are what the
// search lists with every filter left open.
const QStringList kTodas{"1|1|SIN INSCRIPTOS|0|N|NO", "2|1|GRUPOS 1 Y 3|2|N|NO", "2|2|GRUPOS 1 Y 3|0|N|NO",
                         "2|3|GRUPOS 1 Y 3|1|N|NO",   "3|1|MANUAL|6|N|NO",      "4|1|D'ORO|4|N|SI",
                         "5|1|DANES|0|N|NO"};
// The total row counts the rows and sums their fourth cells. Worked example: 2+0+1+6+4+0+0 gives
// 13 across 7 rows.
const QString kTotal = QStringLiteral(" ||TOTAL 7|13||");

// A station with the championship's categories, brackets, grades and sexes,
// and a scoreboard that opens the searches.
struct Busqueda {
    // escritorio and torneo share the same test database, and the Creacion uses torneo's texts and
    // session.
    explicit Busqueda(BaseDePrueba& prueba) : escritorio(prueba), torneo(prueba.base())
    {
        Creacion creacion(prueba.base(), torneo.textos, torneo.sesion);
        CrearTablaMaegra(creacion);
        CrearTablaMaesex(creacion);
        escritorio.sesion.parametros.CodigoTorneo = 1;
    }
    ~Busqueda()
    {
        // dialogo is a QPointer, so it is null when the window was already deleted, and both steps
        // are then skipped.
        if (dialogo)
            dialogo->close();
        delete dialogo;
    }

    // Opens the search and lets its first search run.
    frmllabus* Abrir(const DiferenciasBusqueda& diferencias = kBusquedaLucha)
    {
        // Deleting the earlier window first means each opening builds a new dialog. The reopening
        // tests therefore see only what was stored, not leftover widget state.
        delete dialogo;
        dialogo = new frmllabus(escritorio.entorno, diferencias, &marcador);
        dialogo->show();
        QCoreApplication::processEvents();
        return dialogo;
    }
    QStringList Filas() const
    {
        QStringList filas;
        // Row 0 is the title row and is skipped. Hidden columns are read too, which is why every
        // expected row has six cells.
        for (int fila = 1; fila < dialogo->grilla->Rows(); ++fila) {
            QStringList celdas;
            for (int columna = 0; columna < dialogo->grilla->Cols(); ++columna)
                celdas << dialogo->grilla->TextMatrix(fila, columna);
            filas << celdas.join(QLatin1Char('|'));
        }
        return filas;
    }
    QString Parametro(const QString& clave)
    {
        return PrimerValor(escritorio.contexto.base, QStringLiteral("SELECT tmpdet FROM movtemp WHERE tmpkey = ? AND tmpusr = 3"),
                           {clave})
            .toString();
    }
    // Grid row fila is model row fila - 1, because the title row is not in the model. A single
    // click first puts the current cell on column 2 of that row before the double click.
    void DobleClic(int fila)
    {
        const QRect celda = dialogo->grilla->visualRect(dialogo->grilla->model()->index(fila - 1, 2));
        QTest::mouseClick(dialogo->grilla->viewport(), Qt::LeftButton, {}, celda.center());
        QTest::mouseDClick(dialogo->grilla->viewport(), Qt::LeftButton, {}, celda.center());
    }

    Escritorio escritorio;
    Torneo torneo;
    MarcadorDePrueba marcador;
    QPointer<frmllabus> dialogo;
};

} // namespace

// The combat and forms bracket searches of the scoreboards.
class PruebaFrmllabus : public QObject {
    Q_OBJECT

private slots:
    // The filters of the header make the search; a search that finds nothing
    // shows the title row alone.
    void lista_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("sexo");
        QTest::addColumn<QString>("edades");
        QTest::addColumn<bool>("sinVacias");
        QTest::addColumn<QStringList>("filas");
        for (const QString& motor : {QStringLiteral("Access"), QStringLiteral("MySql")}) {
            const auto fila = [&](const char* nombre) -> QTestData& {
                return QTest::addRow("%s %s", qPrintable(motor), nombre);
            };
            // Worked totals: "Femenino" keeps rows at(1) and at(3), giving 2 rows and 2+1=3; ages
            // 11 to 12 find nothing.
            fila("everything") << motor << QString() << "0-99" << false << (QStringList(kTodas) << kTotal);
            fila("one sex without empty brackets") << motor << "Femenino" << "0-99" << true
                                                   << QStringList{kTodas.at(1), kTodas.at(3), " ||TOTAL 2|3||"};
            fila("nothing found") << motor << QString() << "11-12" << false << QStringList{};
        }
    }
    void lista()
    {
        QFETCH(QString, sexo);
        QFETCH(QString, edades);
        QFETCH(bool, sinVacias);
        QFETCH(QStringList, filas);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Busqueda busqueda(prueba);
        frmllabus* v = busqueda.Abrir();
        // The first search, run while opening, applies no filter and lists every row.
        QCOMPARE(busqueda.Filas(), QStringList(kTodas) << kTotal);
        QCOMPARE(busqueda.marcador.cancelar, qint16(-1));
        // No saved widths: the columns are fitted, the flag column stays hidden.
        QVERIFY(v->grilla->isColumnHidden(4));
        QVERIFY(!v->grilla->isColumnHidden(5));

        if (!sexo.isEmpty())
            v->CmbSex->setCurrentIndex(v->CmbSex->findText(sexo));
        v->Deda->setText(edades.section(QLatin1Char('-'), 0, 0));
        v->Heda->setText(edades.section(QLatin1Char('-'), 1, 1));
        v->ChkDes->setChecked(sinVacias);
        // The button runs the search with the filters just set.
        QTest::mouseClick(v->BackstageButton1, Qt::LeftButton);
        QCOMPARE(busqueda.Filas(), filas);
        QCOMPARE(v->HayDatos(), !filas.isEmpty());
        QVERIFY(v->grilla->isVisibleTo(v));
        // The progress bar is hidden again once the search ends.
        QVERIFY(!v->PB->isVisibleTo(v));
    }

    // A pick hands the row's bracket to the scoreboard and the station's keys;
    // the title and total rows hold no bracket: nothing is handed and the
    // dialog stays.
    void eleccion_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QString>("como");
        QTest::addColumn<int>("fila");
        QTest::addColumn<QString>("llave");
        QTest::addColumn<QString>("grupo");
        for (const QString& motor : {QStringLiteral("Access"), QStringLiteral("MySql")}) {
            const auto fila = [&](const char* nombre) -> QTestData& {
                return QTest::addRow("%s %s", qPrintable(motor), nombre);
            };
            // Grid row 4 is "2|3|…", giving key 2 and group 3, and row 6 is "4|1|…". Row 8 falls
            // after the seven data rows, so it is the total row.
            fila("double click") << motor << "doble" << 4 << "2" << "3";
            fila("Enter") << motor << "intro" << 6 << "4" << "1";
            fila("Enter on the total row") << motor << "intro" << 8 << QString() << QString();
            fila("double click on the total row") << motor << "doble" << 8 << QString() << QString();
        }
    }
    void eleccion()
    {
        QFETCH(QString, como);
        QFETCH(int, fila);
        QFETCH(QString, llave);
        QFETCH(QString, grupo);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Busqueda busqueda(prueba);
        frmllabus* v = busqueda.Abrir();
        // The current row is set first, because both Enter and the double click act on it.
        v->grilla->setRow(fila);
        if (como == QLatin1String("doble"))
            busqueda.DobleClic(fila);
        else
            QTest::keyClick(v->grilla, Qt::Key_Return);

        // A pick closes the dialog and sets cancelar to 0 with the key in temp. Otherwise the
        // values from the opening remain: -1 and "C".
        QCOMPARE(v->isVisible(), llave.isEmpty());
        QCOMPARE(busqueda.marcador.cancelar, qint16(llave.isEmpty() ? -1 : 0));
        QCOMPARE(busqueda.marcador.temp, llave.isEmpty() ? QStringLiteral("C") : llave);
        QCOMPARE(busqueda.Parametro(QStringLiteral("Ultima llave ingresada en combate")), llave);
        QCOMPARE(busqueda.Parametro(QStringLiteral("Ultimo grupo ingresado en combate")), grupo);
    }

    // Enter with nothing listed (the title row) hands nothing.
    void eleccionSinFilas_data() { AgregarMotores(); }
    void eleccionSinFilas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Busqueda busqueda(prueba);
        frmllabus* v = busqueda.Abrir();
        v->Deda->setText(QStringLiteral("11"));
        v->Heda->setText(QStringLiteral("12"));
        // The search is called directly, so the range 11 to 12 leaves only the title row.
        v->BuscarCategorias();
        QTest::keyClick(v->grilla, Qt::Key_Return);
        // Delete with no rows listed is also expected to show no message.
        QTest::keyClick(v->grilla, Qt::Key_Delete);
        QVERIFY(v->isVisible());
        QCOMPARE(busqueda.marcador.cancelar, qint16(-1));
        QVERIFY(prueba.mensajero().mostrados.isEmpty());
    }

    // Esc in the grid tells the scoreboard that nothing was picked; Esc on
    // the window leaves its answer as it is.
    void escape_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("enGrilla");
        QTest::addColumn<int>("cancelar");
        for (const QString& motor : {QStringLiteral("Access"), QStringLiteral("MySql")}) {
            QTest::addRow("%s grid", qPrintable(motor)) << motor << true << -1;
            QTest::addRow("%s window", qPrintable(motor)) << motor << false << 0;
        }
    }
    void escape()
    {
        QFETCH(bool, enGrilla);
        QFETCH(int, cancelar);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Busqueda busqueda(prueba);
        frmllabus* v = busqueda.Abrir();
        // cancelar is set to 0 beforehand, so the grid's Esc can be seen setting it to -1 while
        // the window's Esc leaves it at 0.
        busqueda.marcador.cancelar = 0;
        QTest::keyClick(enGrilla ? static_cast<QWidget*>(v->grilla) : static_cast<QWidget*>(v), Qt::Key_Escape);
        QVERIFY(!v->isVisible());
        QCOMPARE(busqueda.marcador.cancelar, qint16(cancelar));
        QCOMPARE(busqueda.marcador.temp, QStringLiteral("C"));
    }

    // [Supr] asks before the bracket goes and again before its category goes;
    // the list is searched again. A deletion that fails is told and the list
    // stays as it was.
    void eliminar_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<QList<Respuesta>>("respuestas");
        QTest::addColumn<bool>("falla");
        QTest::addColumn<int>("preguntas");
        QTest::addColumn<QStringList>("filas");
        // After "Yes, then No" the bracket goes but the category stays, so the "4|1" row's last
        // cell turns from SI to NO.
        const QStringList sinCampeon = QStringList(kTodas).replaceInStrings(QStringLiteral("|N|SI"), QStringLiteral("|N|NO"));
        QStringList sinCategoria = kTodas;
        // Index 5 is the "4|1" row, whose fourth cell is 4. Without it the total becomes 6 rows
        // and 13-4=9.
        sinCategoria.removeAt(5);
        for (const QString& motor : {QStringLiteral("Access"), QStringLiteral("MySql")}) {
            const auto fila = [&](const char* nombre) -> QTestData& {
                return QTest::addRow("%s %s", qPrintable(motor), nombre);
            };
            fila("No") << motor << QList<Respuesta>{Respuesta::No} << false << 1 << (QStringList(kTodas) << kTotal);
            fila("Yes, then No") << motor << QList<Respuesta>{Respuesta::Si, Respuesta::No} << false << 2
                                 << (QStringList(sinCampeon) << kTotal);
            fila("Yes, then Yes") << motor << QList<Respuesta>{Respuesta::Si, Respuesta::Si} << false << 2
                                  << (QStringList(sinCategoria) << " ||TOTAL 6|9||");
            fila("the deletion fails") << motor << QList<Respuesta>{Respuesta::Si} << true << 1
                                       << (QStringList(kTodas) << kTotal);
        }
    }
    void eliminar()
    {
        QFETCH(QList<Respuesta>, respuestas);
        QFETCH(bool, falla);
        QFETCH(int, preguntas);
        QFETCH(QStringList, filas);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Busqueda busqueda(prueba);
        frmllabus* v = busqueda.Abrir();
        MensajeroDePrueba& mensajero = prueba.mensajero();
        mensajero.respuestas = respuestas;
        if (falla)
            prueba.base().Ejecutar(QStringLiteral("DROP TABLE movdll"));
        // Row 6 is the "4|1|D'ORO" row.
        v->grilla->setRow(6);
        QTest::keyClick(v->grilla, Qt::Key_Delete);

        QStringList preguntado;
        for (const MensajeroDePrueba::Mensaje& mensaje : std::as_const(mensajero.mostrados))
            if (mensaje.botones == Botones::SiNo) {
                preguntado << mensaje.texto;
                QCOMPARE(mensaje.porDefecto, Respuesta::No); // Enter deletes nothing
            }
        // mid keeps only the first one or two expected question texts.
        QCOMPARE(preguntado, QStringList({"Generic/Mensaje1", "Generic/Mensaje2"}).mid(0, preguntas));
        QCOMPARE(mensajero.mostrados.first().icono, Icono::Pregunta);
        QCOMPARE(mensajero.mostrados.size() > preguntas, falla); // the failure told
        QCOMPARE(busqueda.Filas(), filas);
        QVERIFY(v->isVisible());
        if (!falla)
            QCOMPARE(busqueda.torneo.Filas(QStringLiteral("C"), 4, 1).isEmpty(), preguntas == 2);
        // In every case the four movtor rows of that tournament code are kept.
        QCOMPARE(PrimerValor(prueba.base(), QStringLiteral("SELECT COUNT(*) FROM movtor WHERE torcdc = 4")).toInt(), 4);
    }

    // Closed where the operator left it, the search opens there again, at every
    // opening: neither up nor to the left by its frame.
    void reabreDondeSeCerro_data() { AgregarMotores(); }
    void reabreDondeSeCerro()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Busqueda busqueda(prueba);
        frmllabus* v = busqueda.Abrir();
        v->move(120, 90);
        const QRect dejada = v->geometry();
        const QRect conMarco = v->frameGeometry();
        v->close();
        for (int vez = 0; vez < 3; ++vez) {
            v = busqueda.Abrir();
            // Both the client and the frame geometry are compared, so a shift by the frame in
            // either direction is caught on any of the three openings.
            QCOMPARE(v->geometry(), dejada);
            QCOMPARE(v->frameGeometry(), conMarco);
            v->close();
        }
    }

    // The six filters come back at the next opening, for this station only.
    void filtrosGuardados_data() { AgregarMotores(); }
    void filtrosGuardados()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Busqueda busqueda(prueba);
        frmllabus* v = busqueda.Abrir();
        QCOMPARE(v->CmbDgr->currentIndex(), 0);
        // By default the grade range is open: from the first entry to the last.
        QCOMPARE(v->CmbHgr->currentIndex(), v->CmbHgr->count() - 1);
        QCOMPARE(v->CmbSex->currentText(), QString());
        v->CmbDgr->setCurrentIndex(1);
        v->CmbHgr->setCurrentIndex(9);
        v->Deda->setText(QStringLiteral("10"));
        v->Heda->setText(QStringLiteral("12"));
        v->CmbSex->setCurrentIndex(v->CmbSex->findText(QStringLiteral("Masculino")));
        v->ChkDes->setChecked(true);
        v->close();
        // The filters are already stored when the window closes, before the next opening reads
        // them.
        QCOMPARE(busqueda.Parametro(QStringLiteral("frmcomllabus - Heda")), QStringLiteral("12"));

        v = busqueda.Abrir();
        QCOMPARE(v->CmbDgr->currentIndex(), 1);
        QCOMPARE(v->CmbHgr->currentIndex(), 9);
        QCOMPARE(v->Deda->text(), QStringLiteral("10"));
        QCOMPARE(v->Heda->text(), QStringLiteral("12"));
        QCOMPARE(v->CmbSex->currentText(), QStringLiteral("Masculino"));
        QVERIFY(v->ChkDes->isChecked());
        // With only the first grade filter widened, the kept filters leave just the "4|1" row: 1
        // row with 4 in its fourth cell.
        v->CmbDgr->setCurrentIndex(0);
        v->BuscarCategorias();
        QCOMPARE(busqueda.Filas(), QStringList({kTodas.at(5), " ||TOTAL 1|4||"}));
    }

    // What tells the two searches apart: title, categories, the keys of a
    // pick, the first delete question's icon and F10.
    void tipos_data()
    {
        QTest::addColumn<QString>("motor");
        QTest::addColumn<bool>("formas");
        for (const QString& motor : {QStringLiteral("Access"), QStringLiteral("MySql")}) {
            QTest::addRow("%s combat", qPrintable(motor)) << motor << false;
            QTest::addRow("%s forms", qPrintable(motor)) << motor << true;
        }
    }
    void tipos()
    {
        QFETCH(bool, formas);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Busqueda busqueda(prueba);
        frmllabus* v = busqueda.Abrir(formas ? kBusquedaFormas : kBusquedaLucha);
        QCOMPARE(v->windowTitle(),
                 formas ? QStringLiteral("Generic/CategoriasdeFormas") : QStringLiteral("frmcomllabus/Caption"));
        if (formas)
            QCOMPARE(busqueda.Filas(), QStringList({"7|1|POOMSAE|1|Y|NO", " ||TOTAL 1|1||"}));

        const QSize antes = v->size();
        v->resize(antes + QSize(120, 80));
        QTest::keyClick(v, Qt::Key_F10);
        QVERIFY(v->isVisible());
        // After F10 the combat search returns to its earlier size, while the forms search keeps
        // the enlarged one.
        QCOMPARE(v->size(), formas ? antes + QSize(120, 80) : antes);

        // The answer No keeps the bracket, so only the question's icon is checked.
        prueba.mensajero().respuestas = {Respuesta::No};
        v->grilla->setRow(1);
        QTest::keyClick(v->grilla, Qt::Key_Delete);
        QCOMPARE(prueba.mensajero().mostrados.last().icono, formas ? Icono::Critico : Icono::Pregunta);

        // Row 1 is "1|1|…" in combat and "7|1|…" in forms, giving keys 1 and 7, both with group 1.
        busqueda.DobleClic(1);
        const QString clave = formas ? QStringLiteral("formas") : QStringLiteral("combate");
        QCOMPARE(busqueda.Parametro(QStringLiteral("Ultima llave ingresada en ") + clave),
                 formas ? QStringLiteral("7") : QStringLiteral("1"));
        QCOMPARE(busqueda.Parametro(QStringLiteral("Ultimo grupo ingresado en ") + clave), QStringLiteral("1"));
    }

    // A range left backwards takes the focus back.
    void rangoAlReves_data() { AgregarMotores(); }
    void rangoAlReves()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Busqueda busqueda(prueba);
        frmllabus* v = busqueda.Abrir();
        v->activateWindow();
        // The window must be active for the focus checks below to mean anything.
        QVERIFY(QTest::qWaitForWindowActive(v));
        v->Deda->setText(QStringLiteral("12"));
        v->Heda->setText(QStringLiteral("10"));
        v->Heda->setFocus();
        QTest::keyClick(v->Heda, Qt::Key_Tab);
        // From 12 to 10 runs backwards, so Tab leaves the focus on Heda. QTRY waits in case the
        // focus is moved back later rather than at once.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->Heda));

        // Grade index 5 to index 2 runs backwards and keeps the focus. Index 8 then makes the
        // range valid, and Tab moves on.
        v->CmbDgr->setCurrentIndex(5);
        v->CmbHgr->setCurrentIndex(2);
        v->CmbHgr->setFocus();
        QTest::keyClick(v->CmbHgr, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->CmbHgr));
        v->CmbHgr->setCurrentIndex(8);
        QTest::keyClick(v->CmbHgr, Qt::Key_Tab);
        QTRY_VERIFY(QApplication::focusWidget() != v->CmbHgr);
    }
};

QTEST_MAIN(PruebaFrmllabus)
#include "tst_frmllabus.moc"
