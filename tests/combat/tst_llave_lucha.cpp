#include "apoyo/CombateProtegido.h"
#include "apoyo/DosPantallas.h"
#include "apoyo/ElegirEnHistorial.h"
#include "apoyo_EscritorioLucha.h"
#include "brackets/ColumnasCompetencia.h"
#include "brackets/GeneracionLlave.h"
#include "brackets/frmllabus.h"
#include "brackets/frmllave.h"
#include "brackets/LugaresTablero.h"
#include "brackets/frmllave2.h"
#include "combat/RondasTablero.h"
#include "combat/frmcomcom2.h"
#include "combat/frmcolorselect.h"
#include "combat/frmcronometro.h"
#include "common/ParametrosUsuario.h"
#include "devices/frmajusteslucha.h"
#include "scoreboard/Latido.h"
#include "schema/TablaByes.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasCombate.h"
#include "schema/TablasReserva.h"
#include "ui/BotonColor.h"
#include "ui/Framej.h"
#include "ui/Grilla.h"
#include "ui/TextoAjustado.h"
#include "ui/Ventana.h"

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

frmllave* TableroAbierto(Escritorio& escritorio)
{
    return qobject_cast<frmllave*>(
        escritorio.contexto.registro.Abierta(QString::fromLatin1(frmllave::staticMetaObject.className())));
}

// Red wins a one-round bout in test mode: every judge gives red a point.
void GanaRojo(Escritorio& escritorio)
{
    frmcomcom* v = escritorio.ventana;
    QTest::mouseClick(v->Boton[0], Qt::LeftButton);
    QVERIFY(v->tablero().estado().RoundEnCurso());
    for (int juez = 0; juez < 3; ++juez)
        QTest::mouseClick(v->R1p[juez], Qt::LeftButton);
    QTest::mouseClick(v->Boton[0], Qt::LeftButton);
    QVERIFY(!v->tablero().estado().RoundEnCurso());
}

// A day's bracket of four in category 4, area 1 with three judges, and the
// scoreboard open on it.
frmcomcom* AbrirConLlave(Escritorio& escritorio, const QString& reglas)
{
    BaseDatos& base = escritorio.base;
    Creacion creacion(base, escritorio.textos, escritorio.sesion);
    escritorio.sesion.ImportandoMiembros = true;
    for (auto creador : {CrearTablaMaegra, CrearTablaMaesex, CrearTablaMovtor, CrearTablaMovdll, CrearTablaMiembros,
                         CrearTablaMaeesc, CrearTablaMaetdc})
        creador(creacion);
    creacion.EnUnaTransaccion([&creacion] { CrearTablaMaebra(creacion, true); });
    base.Ejecutar(QStringLiteral("update maeare set arenj1 = 'A', arenj2 = 'B', arenj3 = 'C', arekjl = 3, aremin = 1, "
                                 "areseg = 0, aremind = 0, aresegd = 0, aremine = 1, aresege = 0, areminm = 0, "
                                 "aresegm = 30, ") + reglas);
    base.Ejecutar(QStringLiteral("insert into maecdc (cdccod, cdcsex, cdcgr1, cdcgr2, cdced1, cdced2, cdcpe1, "
                                 "cdcpe2, cdcpro, cdcgrp, cdcsum, cdcnom) values (4, 'MASCULINO', 1, 10, 10, 12, 0, "
                                 "99, 'N', 0, 4, 'INFANTIL')"));
    const QStringList nombres{"O'NEILL LUIS", "RIVAS ELENA", "SOTO LIA", "PAZ EVA"};
    for (int i = 0; i < nombres.size(); ++i)
        base.Ejecutar(QStringLiteral("insert into movtor (torcod, torsoc, torayn, torcdc, torgrl, torord, torlla, "
                                     "torclu) values (0, ?, ?, 4, 1, ?, 1, 'SI')"),
                      {100 + i, nombres[i], i + 1});
    GenerarLlave(base, escritorio.sesion.parametros.CodigoTorneo, QStringLiteral("C"), 4, 1);
    const ColumnasCompetencia& lucha = *ColumnasDe(QStringLiteral("C"));
    GrabarParametroUsuario(base, 1, lucha.claveUltimaLlave, 4);
    GrabarParametroUsuario(base, 1, lucha.claveUltimoGrupo, 1);
    frmcomcom* v = escritorio.Abrir();
    QApplication::setActiveWindow(v);
    return v;
}

// The bracket board the scoreboard opens with F5.
QPointer<frmllave> TableroPorF5(Escritorio& escritorio)
{
    escritorio.Pulsar(Qt::Key_F5);
    QPointer<frmllave> tablero = TableroAbierto(escritorio);
    if (tablero)
        (void)QTest::qWaitFor([&tablero] { return tablero && tablero->Bas->text() == QLatin1String("4"); });
    return tablero;
}

// What a bout's rows of the journal add up to, judge by judge (red, blue),
// and what its record holds of them.
QList<QPair<int, int>> SumaDiario(Escritorio& escritorio)
{
    QList<QPair<int, int>> sumas;
    for (int juez = 1; juez <= 3; ++juez) {
        const auto suma = [&](int color) {
            return PrimerValor(escritorio.base,
                               QStringLiteral("select coalesce(sum(puntos), 0) from fallos where area = 1 and juez = ? "
                                              "and color = ? and operacion = 'sumar'"),
                               {QString::number(juez), color})
                .toInt();
        };
        sumas.append({suma(1), suma(2)});
    }
    return sumas;
}

QList<QPair<int, int>> SumaActa(Escritorio& escritorio, qint32 numero)
{
    QList<QPair<int, int>> sumas;
    for (int juez = 1; juez <= 3; ++juez) {
        const auto columna = [&](const char* prefijo) {
            return PrimerValor(escritorio.base,
                               QStringLiteral("select %1%2 from movcom where comnco = ?")
                                   .arg(QLatin1String(prefijo))
                                   .arg(juez),
                               {numero})
                .toInt();
        };
        sumas.append({columna("compr"), columna("compa")});
    }
    return sumas;
}

// The names a bout's record holds, red and blue.
QString NombresActa(Escritorio& escritorio, qint32 numero)
{
    return FilasUnidas(escritorio.base, QStringLiteral("select comroj, comazu from movcom where comnco = ?"), {numero})
        .value(0);
}

} // namespace

// The road of a bout through the bracket: the category picked on the
// scoreboard, its bracket generated and shown, a bout sent from the board,
// decided on the scoreboard, and its winner on the board again.
class PruebaLlaveLucha : public QObject {
    Q_OBJECT

private slots:
    void deLaLlaveAlGanador_data() { AgregarMotores(); }
    void deLaLlaveAlGanador()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        BaseDatos& base = escritorio.base;
        Creacion creacion(base, escritorio.textos, escritorio.sesion);
        escritorio.sesion.ImportandoMiembros = true;
        for (auto creador : {CrearTablaMaegra, CrearTablaMaesex, CrearTablaMovtor, CrearTablaMovdll, CrearTablaMiembros,
                             CrearTablaMaeesc, CrearTablaMaetdc})
            creador(creacion);
        creacion.EnUnaTransaccion([&creacion] { CrearTablaMaebra(creacion, true); });
        base.Ejecutar(QStringLiteral("update maeare set arenj1 = 'A', arenj2 = 'B', arenj3 = 'C', arekjl = 3, "
                                     "arernd = 1, arerde = 0, aremin = 1, areseg = 0"));
        base.Ejecutar(QStringLiteral("insert into maecdc (cdccod, cdcsex, cdcgr1, cdcgr2, cdced1, cdced2, cdcpe1, "
                                     "cdcpe2, cdcpro, cdcgrp, cdcsum, cdcnom) values (4, 'MASCULINO', 1, 10, 10, 12, 0, "
                                     "99, 'N', 0, 4, 'INFANTIL')"));
        const QStringList nombres{"O'NEILL LUIS", "RIVAS ELENA", "SOTO LIA", "PAZ EVA"};
        for (int i = 0; i < nombres.size(); ++i)
            base.Ejecutar(QStringLiteral("insert into movtor (torcod, torsoc, torayn, torcdc, torgrl, torord, torlla, "
                                         "torclu) values (0, ?, ?, 4, 1, ?, 1, 'SI')"),
                          {100 + i, nombres[i], i + 1});
        frmcomcom* v = escritorio.Abrir();
        QApplication::setActiveWindow(v);
        QVERIFY(QTest::qWaitForWindowActive(v));

        // The categories button: the pick generates the bracket and opens its board.
        QVERIFY(v->Boton[5]->isEnabled());
        bool visto = false;
        EnDialogo<frmllabus>([&visto](frmllabus& dialogo) {
            visto = true;
            QTRY_VERIFY(dialogo.HayDatos());
            for (int fila = 1; fila < dialogo.grilla->Rows(); ++fila)
                if (dialogo.grilla->TextMatrix(fila, 2) == QLatin1String("INFANTIL"))
                    dialogo.grilla->setRow(fila);
            QCOMPARE(dialogo.grilla->TextMatrix(dialogo.grilla->Row(), 2), QStringLiteral("INFANTIL"));
            QTest::keyClick(dialogo.grilla, Qt::Key_Return);
        });
        QTest::mouseClick(v->Boton[5], Qt::LeftButton);
        QVERIFY(visto);
        QPointer<frmllave> tablero = TableroAbierto(escritorio);
        QVERIFY(tablero);
        QTRY_COMPARE(tablero->Bas->text(), QStringLiteral("4"));
        QCOMPARE(tablero->Col[3][0]->text(), QStringLiteral("O'NEILL LUIS"));

        // The first semifinal, sent from the board, decided for red.
        QTest::mouseClick(tablero->Col[4][0], Qt::LeftButton);
        QTRY_VERIFY(!tablero);
        QApplication::setActiveWindow(v);
        QTRY_COMPARE(LeerParametroUsuario(base, 1, QStringLiteral("Viene de llave"), 9).toInt(), 0);
        QCOMPARE(v->tablero().estado().CompetidorRojo, QStringLiteral("O'NEILL LUIS"));
        QCOMPARE(v->tablero().estado().Instancia, qint16(4));
        GanaRojo(escritorio);
        QCOMPARE(PrimerValor(base, QStringLiteral("select dllnom from movdll where dllins = 5 and dllord = 1"))
                     .toString(),
                 QStringLiteral("O'NEILL LUIS"));

        // The board opened again shows the winner in the final.
        QTest::mouseClick(v->Boton[4], Qt::LeftButton);
        tablero = TableroAbierto(escritorio);
        QVERIFY(tablero);
        QTRY_COMPARE(tablero->Col[4][0]->text(), QStringLiteral("O'NEILL LUIS"));
        QVERIFY(tablero->Col[4][1]->text().isEmpty());
    }

    // The extended display left open through a hand-over shows the new pair
    // at once: its names, the round, both scores; after a verdict's blink,
    // whichever phase it stood in, the red score shows again.
    void pantallaConNuevaPareja_data() { AgregarMotores(); }
    void pantallaConNuevaPareja()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        escritorio.base.Ejecutar(QStringLiteral("update maeparusu set parpex = 1, parpbx = 0 where parcod = 1"));
        escritorio.sesion.parametros.PantallaExtendidaActiva = 1;
        frmcomcom* v = AbrirConLlave(escritorio, QStringLiteral("arernd = 1, arerde = 0, areblk = 1, areipe = 0"));
        const EstadoLucha& e = v->tablero().estado();
        v->Extended->click();
        QCoreApplication::processEvents();
        QPointer<frmcomcom2> pantalla = qobject_cast<frmcomcom2*>(
            escritorio.contexto.registro.Abierta(ClaseDePantalla(QStringLiteral("frmcomcom2"))));
        QVERIFY(pantalla && pantalla->isVisible());
        const QString rondaUno = pantalla->Ronda->text();
        QVERIFY(rondaUno.endsWith(QLatin1String(" 1")));

        // Each hand-over from the board, the display not activated meanwhile.
        const auto entregar = [&](int lugar) {
            QPointer<frmllave> tablero = TableroPorF5(escritorio);
            QVERIFY(tablero);
            QTest::mouseClick(tablero->Col[4][lugar], Qt::LeftButton);
            QTRY_VERIFY(!tablero);
            QApplication::setActiveWindow(v);
            QTRY_COMPARE(LeerParametroUsuario(escritorio.base, 1, QStringLiteral("Viene de llave"), 9).toInt(), 0);
        };
        entregar(0);
        QCOMPARE(e.CompetidorRojo, QStringLiteral("O'NEILL LUIS"));
        QCOMPARE(pantalla->CompetidorRojo->text(), QStringLiteral("O'NEILL LUIS"));
        QCOMPARE(pantalla->CompetidorAzul->text(), QStringLiteral("RIVAS ELENA"));

        // Red wins; the display blinks red's score and stands in its hidden phase.
        GanaRojo(escritorio);
        pantalla->Copiar();
        QVERIFY(pantalla->ffallo->isVisible());
        QVERIFY(pantalla->Timer1->isActive());
        QCOMPARE(pantalla->ScoreRk->text(), QStringLiteral("3"));
        pantalla->Parpadear();
        QVERIFY(!pantalla->ScoreRk->isVisible());

        entregar(1);
        QCOMPARE(e.CompetidorRojo, QStringLiteral("SOTO LIA"));
        QVERIFY(pantalla);
        QCOMPARE(pantalla->CompetidorRojo->text(), QStringLiteral("SOTO LIA"));
        QCOMPARE(pantalla->CompetidorAzul->text(), QStringLiteral("PAZ EVA"));
        QCOMPARE(pantalla->Ronda->text(), rondaUno);
        QVERIFY(!pantalla->ffallo->isVisible());
        QVERIFY(!pantalla->Timer1->isActive());
        for (QLabel* puntaje : {static_cast<QLabel*>(pantalla->ScoreRk), static_cast<QLabel*>(pantalla->ScoreAk)}) {
            QVERIFY(puntaje->isVisible());
            QCOMPARE(puntaje->text(), QStringLiteral("0"));
        }
        QVERIFY(escritorio.mensajero.mostrados.isEmpty());
    }

    // F5 refuses a bracket of more than 32 registrations and opens the board
    // at 32; "Nueva llave" opens an empty bracket under the next category code,
    // its old rows gone; the right press on "LLAVES" deletes the sparring
    // brackets only, once the operator says Yes.
    void limitesYMantenimiento_data() { AgregarMotores(); }
    void limitesYMantenimiento()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        BaseDatos& base = escritorio.base;
        Creacion creacion(base, escritorio.textos, escritorio.sesion);
        escritorio.sesion.ImportandoMiembros = true;
        for (auto creador : {CrearTablaMovtor, CrearTablaMovdll, CrearTablaMiembros, CrearTablaMaeesc, CrearTablaMaetdc})
            creador(creacion);
        base.Ejecutar(QStringLiteral("insert into maecdc (cdcnom, cdcsum, cdcgrp) values ('UNA', 0, 0)"));
        for (int i = 1; i <= 33; ++i)
            base.Ejecutar(QStringLiteral("insert into movtor (torcod, torayn, torcdc, torgrl, torclu) "
                                         "values (0, ?, 1, 1, 'SI')"),
                          {QStringLiteral("E%1").arg(i)});
        base.Ejecutar(QStringLiteral("insert into movdll (dlltco, dllnum, dllgrp, dllnom, dllins, dllord) values "
                                     "('C', 2, 3, 'VIEJA', 1, 1), ('F', 2, 1, 'FORMAS', 1, 1)"));
        frmcomcom* v = escritorio.Abrir();
        QApplication::setActiveWindow(v);
        QVERIFY(QTest::qWaitForWindowActive(v));

        QTest::keyClick(v, Qt::Key_F5);
        QVERIFY(!TableroAbierto(escritorio));
        QCOMPARE(escritorio.mensajero.mostrados.last().texto,
                 escritorio.textos.TraerTexto(QStringLiteral("Generic"), QStringLiteral("MensajeLucha16")));
        base.Ejecutar(QStringLiteral("delete from movtor where torayn = 'E33'"));
        QTest::keyClick(v, Qt::Key_F5);
        QPointer<frmllave> tablero = TableroAbierto(escritorio);
        QVERIFY(tablero);
        tablero->close();
        QTRY_VERIFY(!tablero);

        // Not while a round runs: the new bracket would take the running bout's place.
        const qint16 llave = v->tablero().estado().Llave;
        escritorio.EnCurso();
        QVERIFY(!v->Nueva_Llave->isEnabled());
        v->tablero().llaves().NuevaLlave();
        QCOMPARE(v->tablero().estado().Llave, llave);
        QVERIFY(!TableroAbierto(escritorio));
        v->tablero().EstadoEditable().Start = false;
        v->MostrarEstado();
        QVERIFY(v->Nueva_Llave->isEnabled());

        QApplication::setActiveWindow(v);
        QTest::mouseClick(v->Nueva_Llave, Qt::LeftButton);
        QCOMPARE(v->tablero().estado().Llave, qint16(2));
        QCOMPARE(v->tablero().estado().Grupo, qint16(1));
        tablero = TableroAbierto(escritorio);
        QVERIFY(tablero);
        QTRY_VERIFY(tablero->InpFra->isVisible());
        tablero->close();
        QTRY_VERIFY(!tablero);
        QCOMPARE(PrimerValor(base, QStringLiteral("select count(*) from movdll where dllnum = 2")).toInt(), 1);

        base.Ejecutar(QStringLiteral("insert into movdll (dlltco, dllnum, dllgrp, dllnom, dllins, dllord) values "
                                     "('C', 9, 1, 'OTRA', 1, 1)"));
        escritorio.mensajero.respuestas = {Respuesta::No, Respuesta::Si};
        QApplication::setActiveWindow(v);
        QTest::mouseClick(v->Boton[4], Qt::RightButton);
        QCOMPARE(escritorio.mensajero.mostrados.last().porDefecto, Respuesta::No);
        QCOMPARE(PrimerValor(base, QStringLiteral("select count(*) from movdll")).toInt(), 2);
        QTest::mouseClick(v->Boton[4], Qt::RightButton);
        QCOMPARE(PrimerValor(base, QStringLiteral("select dlltco from movdll")).toString(), QStringLiteral("F"));
    }

    // A bout under way, reached with the window's own buttons and the real
    // timers, meets every path that would put another bout in its place: the
    // hand-over from the bracket board and from its public board, F5, F1, the
    // categories button, the stored bouts, a new bracket, the brackets button,
    // another area (by the selector or accepted in the area settings), the
    // reset, the close. Each asks with No on Enter (the close its own
    // question); another area picked in the settings and cancelled asks
    // nothing; a button that the running round turns off (the settings too)
    // says so; while the decided bout's save is refused, each but the close is
    // refused with its reason. Kept, the bout goes on as it was, and its record
    // under its names. Left, it keeps its record, still running, holding what
    // its journal holds (in the rest the row a judge's phone sent after the
    // round, and one sent while the bracket board is open, before it hands the
    // next bout over), under its own number and names: the next bout takes a
    // new one and a record of its own, and the history continues the left one,
    // which ends with every row.
    void combateProtegido_data()
    {
        // Each path where it is first met, both ways; the hand-over and the
        // close at every moment, F5, F1 and the reset left at every moment.
        // During a round the reset button disqualifies; the close is asked
        // with Enter only.
        FilasEntrega({"round", "rest", "tie-break", "golden point", "unsaved"},
                     {{"hand-over", "round", false},
                      {"public board", "round", false},
                      {"F5", "round", false},
                      {"F1", "round", false},
                      {"categories", "rest", true},
                      {"stored bout", "rest", true},
                      {"new bracket", "rest", true},
                      {"brackets", "rest", false},
                      {"area", "rest", false},
                      {"area in settings", "rest", true},
                      {"settings cancelled", "rest", false},
                      {"reset", "rest", false},
                      {"close", "round", false}},
                     {"hand-over", "close"}, {"F5", "F1", "reset"},
                     [](const QString& momento, const QString& accion, bool si) {
                         const bool enRonda = momento == QLatin1String("round") || momento == QLatin1String("golden point");
                         return (accion == QLatin1String("reset") && enRonda)
                                || ((accion == QLatin1String("close") || accion == QLatin1String("settings cancelled")) && si);
                     });
    }
    void combateProtegido()
    {
        QFETCH(QString, momento);
        QFETCH(QString, accion);
        QFETCH(bool, si);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        Escritorio escritorio(prueba);
        const bool dosRondas = momento == QLatin1String("rest");
        const bool desempate = momento == QLatin1String("tie-break") || momento == QLatin1String("golden point");
        frmcomcom* v = AbrirConLlave(
            escritorio, QStringLiteral("arernd = %1, arerde = %2, arefpo = %3")
                            .arg(dosRondas ? 2 : 1)
                            .arg(desempate ? 1 : 0)
                            .arg(momento == QLatin1String("golden point") ? 1 : 0));
        BaseDatos& base = escritorio.base;
        MensajeroDePrueba& mensajero = escritorio.mensajero;
        const EstadoLucha& e = v->tablero().estado();
        const bool entrega = accion == QLatin1String("hand-over");
        const bool publica = accion == QLatin1String("public board");

        // The first semifinal, handed over between bouts.
        QPointer<frmllave> tablero = TableroPorF5(escritorio);
        QVERIFY(tablero);
        QTest::mouseClick(tablero->Col[4][0], Qt::LeftButton);
        QTRY_VERIFY(!tablero);
        QCOMPARE(e.CompetidorRojo, QStringLiteral("O'NEILL LUIS"));
        QPointer<frmllave2> publico;
        if (entrega || publica) {
            tablero = TableroPorF5(escritorio);
            QVERIFY(tablero);
        }
        if (publica) {
            tablero->Extended->click();
            publico = qobject_cast<frmllave2*>(
                escritorio.contexto.registro.Abierta(ClaseDePantalla(QStringLiteral("frmllave2"))));
            QVERIFY(publico);
            QTRY_VERIFY(!publico->Comp->text().isEmpty());
            QCOMPARE(publico->lugares->Col[3][3]->text(), QStringLiteral("PAZ EVA"));
        }

        // The moment of the bout.
        const qint32 numero = e.Control;
        const auto registrado = [&] { return SumaActa(escritorio, numero) == SumaDiario(escritorio); };
        QTest::mouseClick(v->Boton[0], Qt::LeftButton);
        QVERIFY(e.RoundEnCurso());
        if (momento == QLatin1String("golden point")) {
            mensajero.respuestas = {Respuesta::Si};
            QTest::mouseClick(v->Boton[0], Qt::LeftButton); // tied: the golden point is offered
            QCOMPARE(e.KontEmpate, qint16(1));
            QTest::mouseClick(v->Boton[0], Qt::LeftButton);
            QVERIFY(e.RoundEnCurso());
        }
        const bool gana = momento == QLatin1String("unsaved");
        QTest::mouseClick(v->R1p[0], Qt::LeftButton);
        QTest::mouseClick(gana ? v->R1p[1] : v->A1p[1], Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(registrado(), 5000);
        QCOMPARE(SumaDiario(escritorio).at(0).first, 1);
        if (momento == QLatin1String("rest")) {
            EnDialogo<frmcronometro>([](frmcronometro& cuenta) { cuenta.MedF->click(); });
            QTest::mouseClick(v->Boton[0], Qt::LeftButton);
            QCOMPARE(e.EtapaCombate, qint16(1));
        } else if (momento == QLatin1String("tie-break")) {
            mensajero.respuestas = {Respuesta::Si};
            QTest::mouseClick(v->Boton[0], Qt::LeftButton);
            QCOMPARE(e.KontEmpate, qint16(1));
        } else if (gana) {
            // The winner's advance is refused: the decided bout waits for its save.
            base.Ejecutar(QStringLiteral("drop table movdll"));
            mensajero.respuestas = {Respuesta::No};
            QTest::mouseClick(v->Boton[0], Qt::LeftButton);
            QVERIFY(v->rondas().CierrePendiente());
        }
        QVERIFY(!e.RoundEnCurso() || momento == QLatin1String("round") || momento == QLatin1String("golden point"));
        // What the record holds as the round left it; in the rest a judge's phone then gives red a point.
        const QList<QPair<int, int>> sumaRonda = SumaDiario(escritorio);
        const bool descanso = momento == QLatin1String("rest");
        if (descanso)
            FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("3"), 1, 1);
        QList<QPair<int, int>> suma = SumaDiario(escritorio);
        const bool corriendo = e.Start;
        const qint16 etapa = e.EtapaCombate, kont = e.KontEmpate;
        const qint32 registro =
            PrimerValor(base, QStringLiteral("select comreg from movcom where comnco = ?"), {numero}).toInt();

        // The action.
        mensajero.mostrados.clear();
        mensajero.respuestas.clear();
        mensajero.conEnter = !si;
        const bool pendiente = momento == QLatin1String("unsaved");
        // Another area picked in the settings and cancelled: nothing to ask.
        const bool cancelado = accion == QLatin1String("settings cancelled");
        const bool apagado = e.Start && (accion == QLatin1String("categories") || accion == QLatin1String("stored bout")
                                         || accion == QLatin1String("new bracket")
                                         || accion == QLatin1String("area in settings"));
        // What the path opens once the bout is let go.
        const bool abre = accion == QLatin1String("F1") || accion == QLatin1String("categories")
                          || accion == QLatin1String("stored bout") || accion == QLatin1String("new bracket")
                          || accion == QLatin1String("brackets");
        bool abierto = false;
        if (!apagado)
            ResponderVentanasEntrega<frmajusteslucha>(accion, si, pendiente, registro, abierto);
        if (entrega) {
            QTest::mouseClick(tablero->Col[4][1], Qt::LeftButton);
        } else if (publica) {
            QTest::mouseClick(publico->lugares->Col[4][1], Qt::LeftButton);
        } else if (accion == QLatin1String("F5")) {
            escritorio.Pulsar(Qt::Key_F5);
            tablero = TableroAbierto(escritorio);
        } else if (accion == QLatin1String("F1")) {
            escritorio.Pulsar(Qt::Key_F1);
        } else if (accion == QLatin1String("categories")) {
            QCOMPARE(v->Boton[5]->isEnabled(), !apagado);
            QTest::mouseClick(v->Boton[5], Qt::LeftButton);
        } else if (accion == QLatin1String("stored bout")) {
            QCOMPARE(v->Boton[6]->isEnabled(), !apagado);
            QTest::mouseClick(v->Boton[6], Qt::LeftButton);
        } else if (accion == QLatin1String("new bracket")) {
            QCOMPARE(v->Nueva_Llave->isEnabled(), !apagado);
            QTest::mouseClick(v->Nueva_Llave, Qt::LeftButton);
            tablero = TableroAbierto(escritorio);
            abierto = tablero;
        } else if (accion == QLatin1String("brackets")) {
            QVERIFY(v->Boton[4]->isEnabled());
            QTest::mouseClick(v->Boton[4], Qt::LeftButton);
            tablero = TableroAbierto(escritorio);
            abierto = tablero;
        } else if (accion == QLatin1String("area")) {
            QVERIFY(v->CmbAre->isEnabled());
            ElegirArea2(*v->CmbAre);
        } else if (accion == QLatin1String("area in settings") || cancelado) {
            QCOMPARE(v->Boton[7]->isEnabled(), !apagado);
            QTest::mouseClick(v->Boton[7], Qt::LeftButton);
        } else if (accion == QLatin1String("reset")) {
            QTest::mouseClick(v->Boton[3], Qt::LeftButton);
        } else {
            Ventana::De(v)->Marco()->close();
            QCoreApplication::processEvents();
        }
        mensajero.conEnter = false;
        QVERIFY(v);

        const bool cierre = accion == QLatin1String("close");
        QCOMPARE(mensajero.mostrados.size(), cancelado ? 0 : 1);
        if (!cancelado)
            ComprobarCajaEntrega(
                mensajero.mostrados.first(),
                [&](const QString& clave) { return escritorio.textos.TraerTexto(QStringLiteral("Generic"), clave); },
                pendiente, apagado, cierre);
        if (QTest::currentTestFailed())
            return;
        const QString marca =
            PrimerValor(base, QStringLiteral("select comrec from movcom where comnco = ?"), {numero}).toString();
        QVERIFY2(marca.startsWith(QLatin1Char('P')), qPrintable(marca));
        // Left, its record takes the row sent in the rest; kept, it is as the round left it.
        QCOMPARE(SumaActa(escritorio, numero), si && !pendiente ? suma : sumaRonda);
        const QString nombres = NombresActa(escritorio, numero);
        QCOMPARE(nombres, QStringLiteral("O'NEILL LUIS|RIVAS ELENA"));

        if (!si || pendiente) {
            // Kept: the bout goes on as it was, its journal, names and area untouched.
            QVERIFY(!abierto);
            QCOMPARE(e.Control, numero);
            QCOMPARE(e.Start, corriendo);
            QCOMPARE(e.EtapaCombate, etapa);
            QCOMPARE(e.KontEmpate, kont);
            QCOMPARE(e.CompetidorRojo, QStringLiteral("O'NEILL LUIS"));
            QCOMPARE(e.Area, qint16(1));
            QCOMPARE(escritorio.Valor(QStringLiteral("select parare from maeparusu where parcod = 1")).toInt(), 1);
            QCOMPARE(v->CmbAre->currentText(), QStringLiteral("1"));
            QCOMPARE(SumaDiario(escritorio), suma);
            QCOMPARE(v->rondas().CierrePendiente(), pendiente);
            QVERIFY(!publica || publico);
            if (corriendo) {
                QVERIFY(e.RelojEnMarcha());
                // The record keeps the bout's names at the next saves too.
                QSignalSpy latio(&v->tablero().latido(), &Latido::Latio);
                QVERIFY(latio.wait(3000));
                QCOMPARE(NombresActa(escritorio, numero), nombres);
            }
            return;
        }

        QCOMPARE(abierto, abre);
        if (accion == QLatin1String("stored bout")) {
            // Left, then picked in the history: the board holds it again, to be continued.
            QCOMPARE(e.Control, numero);
            QCOMPARE(e.Boton7Estado, EstadoLucha::Recuperacion::Continuar);
        } else {
            // Left: the board waits for a new bout under a new number.
            QVERIFY(!e.Start);
            QCOMPARE(e.EtapaCombate, qint16(0));
            QCOMPARE(e.KontEmpate, qint16(0));
            QVERIFY(e.Control != numero);
        }
        if (accion.startsWith(QLatin1String("area")))
            QCOMPARE(e.Area, qint16(2));
        // The rows the left bout's final record must hold, and what took them.
        const auto contarDescanso = [&](qint32 otro) {
            if (!descanso)
                return;
            const int filas = suma.at(2).first - sumaRonda.at(2).first;
            cuenta_.Contar(motor, filas, std::max(0, suma.at(2).first - SumaActa(escritorio, numero).at(2).first),
                           otro > 0 ? SumaActa(escritorio, otro).at(2).first : 0);
        };
        qint32 nuevo = 0;
        if (entrega || publica) {
            if (entrega) {
                QTRY_VERIFY(!tablero);
                QApplication::setActiveWindow(v);
                QTRY_COMPARE(LeerParametroUsuario(base, 1, QStringLiteral("Viene de llave"), 9).toInt(), 0);
                // Prepared, the new bout leaves the left one its journal until its own start.
                QCOMPARE(SumaDiario(escritorio), suma);
            } else {
                QTRY_VERIFY(!publico);
            }
            QCOMPARE(e.CompetidorRojo, QStringLiteral("SOTO LIA"));
            // The new bout's record is its own; the left one's stays as it was.
            nuevo = e.Control;
            QVERIFY(nuevo != numero);
            QTest::mouseClick(v->Boton[0], Qt::LeftButton);
            QVERIFY(e.RoundEnCurso());
            QTest::mouseClick(v->A1p[2], Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(SumaActa(escritorio, nuevo).at(2).second, 1, 5000);
            QCOMPARE(SumaActa(escritorio, nuevo).at(0).first, 0);
            QCOMPARE(SumaActa(escritorio, numero), suma);
            QCOMPARE(NombresActa(escritorio, numero), nombres);
            if (!descanso)
                return;
            // The new bout ends its round and is left in its rest for the one
            // left before, which the history gives back.
            EnDialogo<frmcronometro>([](frmcronometro& cuenta) { cuenta.MedF->click(); });
            QTest::mouseClick(v->Boton[0], Qt::LeftButton);
            QVERIFY(!e.RoundEnCurso());
            mensajero.respuestas = {Respuesta::Si};
            EnDialogo<frmcfalst>([registro](frmcfalst& historial) {
                QVERIFY(ElegirEnHistorial(historial, QString::number(registro)));
            });
            QTest::mouseClick(v->Boton[6], Qt::LeftButton);
            QCOMPARE(e.Boton7Estado, EstadoLucha::Recuperacion::Continuar);
            QCOMPARE(e.Control, numero);
        } else if (descanso && tablero) {
            // The bracket board the path opened: a judge's phone sends another
            // row meanwhile, then the board hands the next bout over; the left
            // bout's record takes that row, and the journal stays the left
            // bout's until a round starts on the area.
            FilaTelefono(base, QStringLiteral("sumar"), QStringLiteral("3"), 1, 1);
            suma = SumaDiario(escritorio);
            // A new bracket is empty: its board hands nothing over.
            if (accion != QLatin1String("new bracket")) {
                QTRY_COMPARE(tablero->Bas->text(), QStringLiteral("4"));
                QTest::mouseClick(tablero->Col[4][1], Qt::LeftButton);
                QTRY_VERIFY(!tablero);
                QApplication::setActiveWindow(v);
                QTRY_COMPARE(LeerParametroUsuario(base, 1, QStringLiteral("Viene de llave"), 9).toInt(), 0);
                QCOMPARE(e.CompetidorRojo, QStringLiteral("SOTO LIA"));
                QCOMPARE(SumaDiario(escritorio), suma);
                QCOMPARE(SumaActa(escritorio, numero), suma);
            }
        }
        if (tablero)
            tablero->close();

        // The left bout continues from the history with what it had; left with
        // the tie-break offered, it goes on with the tie-break round, which
        // starts its judges from nothing.
        if (accion != QLatin1String("stored bout") && !nuevo)
            QVERIFY(v->rondas().RecuperarCombateLucha(registro));
        v->rondas().ContinuarCombate();
        QVERIFY(e.RoundEnCurso());
        QCOMPARE(e.Control, numero);
        QCOMPARE(e.Area, qint16(1));
        if (momento == QLatin1String("tie-break")) {
            QCOMPARE(e.KontEmpate, kont);
            QCOMPARE(SumaDiario(escritorio), (QList<QPair<int, int>>(3, {0, 0})));
            return;
        }
        // A row sent after the bout was left counts from the first tally, when
        // the journal stayed the bout's own.
        for (int juez = 0; juez < 3; ++juez) {
            QTRY_COMPARE(e.contadores.jueces[juez].R1p, suma.at(juez).first);
            QCOMPARE(e.contadores.jueces[juez].A1p, suma.at(juez).second);
        }
        if (!descanso)
            return;
        // Its second round ends the bout: the final record holds every row,
        // the rest's point making judge 3 red's, and red the winner.
        QTRY_VERIFY(v->Boton[0]->isEnabled());
        QTest::mouseClick(v->Boton[0], Qt::LeftButton);
        QTRY_VERIFY(PrimerValor(base, QStringLiteral("select comrec from movcom where comnco = ? and comare = 1"),
                                {numero})
                        .toString()
                        .startsWith(QLatin1Char('F')));
        contarDescanso(nuevo);
        QCOMPARE(SumaActa(escritorio, numero), suma);
        QCOMPARE(PrimerValor(base, QStringLiteral("select comtfr from movcom where comnco = ?"), {numero}).toInt(), 2);
        if (nuevo)
            QCOMPARE(SumaActa(escritorio, nuevo).at(2).first, 0);
    }

    void cleanupTestCase() { cuenta_.Informar(); }

private:
    CuentaDescanso cuenta_;
};

// The public bracket board shows on a screen of its own.
int main(int argc, char** argv)
{
    return EjecutarConDosPantallas<PruebaLlaveLucha>(argc, argv, __FILE__);
}

#include "tst_llave_lucha.moc"
