#include "apoyo_EscritorioLlaves.h"
#include "apoyo/CombateProtegido.h"
#include "apoyo/DosPantallas.h"
#include "apoyo/ElegirEnHistorial.h"
#include "apoyo/EnDialogo.h"
#include "brackets/ConsultasLlave.h"
#include "brackets/ListaPromedios.h"
#include "brackets/ModeloLlave.h"
#include "brackets/LugaresTablero.h"
#include "brackets/frmllave.h"
#include "brackets/frmllave2.h"
#include "brackets/frmllabus.h"
#include "brackets/frmllaveprom.h"
#include "common/ParametrosUsuario.h"
#include "devices/frmajustesformas.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasReserva.h"
#include "ui/BotonColor.h"
#include "ui/CuadroTexto.h"
#include "ui/EdicionNumerica.h"
#include "ui/Grilla.h"
#include "ui/Ventana.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>

#include <cmath>

using namespace zeplar;
using namespace zeplar::pruebas;

namespace {

// A second connection takes the record table away (as a failing server would
// refuse it), or gives it back.
void QuitarActasFormas(BaseDatos& otra, bool quitar)
{
    otra.Ejecutar(quitar ? QStringLiteral("alter table movcom rename to movcom_fuera")
                         : QStringLiteral("alter table movcom_fuera rename to movcom"));
}

// What a forms bout's record holds of each judge's first-round scores (red, blue).
QList<QPair<double, double>> ActaFormasDe(BaseDatos& base, qint32 numero)
{
    QList<QPair<double, double>> puntajes;
    for (int juez = 1; juez <= 3; ++juez) {
        const QStringList fila = FilasUnidas(
            base, QStringLiteral("select compr%1, compa%1 from movcom where comtco = 1 and comnco = ?").arg(juez), {numero});
        if (fila.isEmpty())
            return {};
        const QStringList valores = fila.first().split(QLatin1Char('|'));
        puntajes.append({valores.value(0).toDouble(), valores.value(1).toDouble()});
    }
    return puntajes;
}

// The same scores as the board shows them.
QList<QPair<double, double>> PuntajesDe(const EstadoFormas& e)
{
    QList<QPair<double, double>> puntajes;
    for (int juez = 0; juez < 3; ++juez)
        puntajes.append({std::round(e.puntajes[juez].rojo1 * 10) / 10, std::round(e.puntajes[juez].azul1 * 10) / 10});
    return puntajes;
}

// The names a forms bout's record holds, red and blue.
QString NombresActaFormas(BaseDatos& base, qint32 numero)
{
    return FilasUnidas(base, QStringLiteral("select comroj, comazu from movcom where comtco = 1 and comnco = ?"),
                       {numero})
        .value(0);
}

} // namespace

class PruebaLlavesFormas : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The bracket typed and left is described and remembered; F5 opens the
    // bracket board of the forms on it; its close hands the station's last
    // bracket back to the scoreboard.
    void tableroLlave_data() { AgregarMotores(); }
    void tableroLlave()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioLlaves escritorio(prueba);
        escritorio.Categoria(7, QStringLiteral("FORMAS INFANTILES"));
        escritorio.Fila(QStringLiteral("F"), 7, 1, QStringLiteral("ANA"), 1, 1);
        escritorio.Fila(QStringLiteral("F"), 7, 1, QStringLiteral("BETO"), 1, 2);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        QVERIFY(v->Boton[3]->isEnabled());
        QVERIFY(v->Nueva_Llave->isEnabled());
        v->LlaveNumero->setValue(7);
        emit v->LlaveNumero->editingFinished();
        QCOMPARE(v->TxtCatCuadro->text(), QStringLiteral("  7-FORMAS INFANTILES"));
        QCOMPARE(LeerParametroUsuario(escritorio.mesa.base, 1, QStringLiteral("Ultima llave ingresada en formas"), 0)
                     .toInt(),
                 7);

        escritorio.Pulsar(v, Qt::Key_F5);
        frmllave* tablero = escritorio.Tablero();
        QVERIFY(tablero);
        QCOMPARE(tablero->marcador(), static_cast<Marcador*>(v));
        QCOMPARE(tablero->Modo(), QStringLiteral("Forma"));
        QCOMPARE(tablero->modelo().tcom(), QStringLiteral("F"));
        QCOMPARE(tablero->modelo().Llave(), qint16(7));
        QVERIFY(v->FormaBoton->text().isEmpty());

        // The board hands a bout over and closes.
        EstadoEditable(v->tablero()).Llave = 3;
        v->PonerCancelar(0);
        tablero->Cerrar();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE(v->tablero().estado().Llave, qint16(7));
        QCOMPARE(LeerParametroUsuario(escritorio.mesa.base, 1, QStringLiteral("Viene de llave"), 1).toInt(), 0);
    }

    // The final sent from the bracket board is marked as the final on the forms
    // scoreboard, as on the combat one: the area's forms system is set.
    void finalDeFormas_data() { AgregarMotores(); }
    void finalDeFormas()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioLlaves escritorio(prueba);
        escritorio.Categoria(7, QStringLiteral("FORMAS INFANTILES"));
        escritorio.Fila(QStringLiteral("F"), 7, 1, QStringLiteral("ANA"), 5, 1);
        escritorio.Fila(QStringLiteral("F"), 7, 1, QStringLiteral("BETO"), 5, 2);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        QVERIFY(v->SistemadeFormas() > 0);
        v->LlaveNumero->setValue(7);
        emit v->LlaveNumero->editingFinished();
        escritorio.Pulsar(v, Qt::Key_F5);
        QPointer<frmllave> tablero = escritorio.Tablero();
        QVERIFY(tablero);
        QTRY_COMPARE(tablero->Col[4][0]->text(), QStringLiteral("ANA"));
        QTest::mouseClick(tablero->ColFin, Qt::LeftButton);
        QTRY_VERIFY(!tablero);
        QCOMPARE(v->CompetidorRojo(), QStringLiteral("ANA"));
        QCOMPARE(v->CompetidorAzul(), QStringLiteral("BETO"));
        QVERIFY(v->Final());
        QVERIFY(escritorio.mesa.mensajero.mostrados.isEmpty());
    }

    // An area ranked by average: the next-pair button opens the ranking list of
    // the station's bracket with its competitors, whatever their stage.
    void ranking_data() { AgregarMotores(); }
    void ranking()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioLlaves escritorio(prueba);
        escritorio.mesa.Area(QStringLiteral("arelpp = 1"));
        escritorio.Fila(QStringLiteral("F"), 1, 1, QStringLiteral("ANA"), 5, 1);
        escritorio.Fila(QStringLiteral("F"), 1, 1, QStringLiteral("BETO"), 5, 2);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        QVERIFY(v->Boton[3]->isEnabled());
        v->Boton[3]->click();
        QCoreApplication::processEvents();
        QVERIFY(!escritorio.Tablero());
        frmllaveprom* lista = escritorio.Lista();
        QVERIFY(lista);
        QCOMPARE(lista->lista().Cantidad(), 2);
        QCOMPARE(lista->grilla->TextMatrix(1, ListaPromedios::kNombre), QStringLiteral("ANA"));
        QCOMPARE(lista->grilla->TextMatrix(2, ListaPromedios::kNombre), QStringLiteral("BETO"));
        QVERIFY(escritorio.mesa.mensajero.mostrados.isEmpty());
    }

    // A new bracket: the next forms code, the forms rows left under it deleted
    // (the combat ones kept), group 1, and the bracket board opens on it.
    void nuevaLlave_data() { AgregarMotores(); }
    void nuevaLlave()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioLlaves escritorio(prueba);
        escritorio.Categoria(40, QStringLiteral("FORMAS"));
        const int siguiente = ProximoCodigoCategoria(escritorio.mesa.base, QStringLiteral("F"));
        QVERIFY(siguiente > 40);
        escritorio.Fila(QStringLiteral("F"), siguiente, 2, QStringLiteral("VIEJO"), 1, 1);
        escritorio.Fila(QStringLiteral("C"), siguiente, 1, QStringLiteral("LUCHA"), 1, 1);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        EstadoEditable(v->tablero()).Grupo = 3;
        v->Nueva_Llave->click();
        QCOMPARE(int(v->tablero().estado().Llave), siguiente);
        QCOMPARE(v->tablero().estado().Grupo, qint16(1));
        QCOMPARE(escritorio.Filas(QStringLiteral("F"), siguiente), 0);
        QCOMPARE(escritorio.Filas(QStringLiteral("C"), siguiente), 1);
        frmllave* tablero = escritorio.Tablero();
        QVERIFY(tablero);
        QCOMPARE(int(tablero->modelo().Llave()), siguiente);
    }

    // Esc closes the scoreboard between rounds.
    void escape_data() { AgregarMotores(); }
    void escape()
    {
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioLlaves escritorio(prueba);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        escritorio.Pulsar(v, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_VERIFY(escritorio.ventana.isNull() || !v->isVisible());
    }

    // A forms bout under way (a round, the second round due, a tie-break
    // offered, a decided bout whose save is refused), reached with the
    // board's own buttons and real timers, meets every path that would put
    // another bout in its place: the hand-over from the bracket board, from
    // its public board and from the ranking list, F5, F1, the new-bout,
    // brackets, categories and stored-bout buttons, a new bracket, another
    // area (by the selector or accepted in the area settings), the close.
    // Each asks with No on Enter; another area picked in the settings and
    // cancelled asks nothing; a button that the running round turns off (the
    // settings too) says so
    // (the new-bout button is refused with a beep while the second round is
    // due); while the save is refused each but the close is refused with its
    // reason. Kept, the bout goes on as it was, its record under its names,
    // and the list that sent stays as it was; left, its record stays running
    // with its scores and names (with the second round due, the first round's
    // row a judge's phone sent after it, and one sent while the board of a new
    // bracket is up), the history continues it, and a hand-over's bout
    // takes a new number and a record of its own; continued in the rest, the
    // left bout ends with every row.
    void combateProtegido_data()
    {
        // Each path where it is first met, both ways; the hand-over and the
        // close at every moment, F5, F1 and the new-bout button left at every
        // moment but where they were met. The close is asked with Enter only.
        FilasEntrega({"round", "second round due", "tie-break", "unsaved"},
                     {{"hand-over", "round", false},
                      {"public board", "round", false},
                      {"ranking", "round", false},
                      {"F5", "round", false},
                      {"F1", "round", false},
                      {"new bout", "round", true},
                      {"brackets", "second round due", true},
                      {"categories", "second round due", true},
                      {"stored bout", "second round due", true},
                      {"new bracket", "second round due", true},
                      {"area", "second round due", false},
                      {"area in settings", "second round due", true},
                      {"settings cancelled", "second round due", false},
                      {"close", "round", false}},
                     {"hand-over", "close"}, {"F5", "F1", "new bout"},
                     [](const QString&, const QString& accion, bool si) {
                         return (accion == QLatin1String("close") || accion == QLatin1String("settings cancelled")) && si;
                     });
    }
    void combateProtegido()
    {
        QFETCH(QString, momento);
        QFETCH(QString, accion);
        QFETCH(bool, si);
        ZEPLAR_BASE_DE_PRUEBA(prueba);
        EscritorioLlaves escritorio(prueba);
        BaseDatos& base = escritorio.mesa.base;
        MensajeroDePrueba& mensajero = escritorio.mesa.mensajero;
        escritorio.mesa.Area(QStringLiteral("arernd = %1").arg(momento == QLatin1String("second round due") ? 2 : 1));
        Creacion creacion(base, escritorio.mesa.textos, escritorio.mesa.sesion);
        CrearTablaMaegra(creacion); // what the bracket search reads
        CrearTablaMaesex(creacion);
        escritorio.Categoria(7, QStringLiteral("FORMAS INFANTILES"));
        const QStringList nombres{"ANA", "BETO", "CARO", "DANI"};
        for (int i = 0; i < nombres.size(); ++i)
            escritorio.Fila(QStringLiteral("F"), 7, 1, nombres[i], 4, i + 1);
        frmforcom* v = escritorio.Abrir();
        QVERIFY(v);
        const EstadoFormas& e = v->tablero().estado();
        v->LlaveNumero->setValue(7);
        emit v->LlaveNumero->editingFinished();
        const auto abrirTablero = [&]() -> QPointer<frmllave> {
            escritorio.Pulsar(v, Qt::Key_F5);
            QPointer<frmllave> tablero = escritorio.Tablero();
            if (tablero)
                (void)QTest::qWaitFor([&tablero] { return tablero && tablero->Col[3][3]->text() == QLatin1String("DANI"); });
            return tablero;
        };
        const bool entrega = accion == QLatin1String("hand-over");
        const bool publica = accion == QLatin1String("public board");
        const bool ranking = accion == QLatin1String("ranking");
        QPointer<frmllave> tablero = abrirTablero();
        QVERIFY(tablero);
        QTest::mouseClick(tablero->Col[4][0], Qt::LeftButton);
        QTRY_VERIFY(!tablero);
        QCOMPARE(e.CompetidorRojo, QStringLiteral("ANA"));
        // The window that sends the second semifinal, opened between bouts.
        QPointer<QWidget> envia;
        QPointer<frmllave2> publico;
        QPointer<frmllaveprom> lista;
        if (entrega || publica) {
            tablero = abrirTablero();
            QVERIFY(tablero);
            envia = tablero.data();
        }
        if (publica) {
            tablero->Extended->click();
            publico = qobject_cast<frmllave2*>(
                escritorio.contexto.registro.Abierta(ClaseDePantalla(QStringLiteral("frmllave2"))));
            QVERIFY(publico);
            QTRY_VERIFY(!publico->Comp->text().isEmpty());
            QCOMPARE(publico->lugares->Col[3][3]->text(), QStringLiteral("DANI"));
            envia = publico.data();
        }
        if (ranking) {
            // The area ranks its forms by average: F5 opens the list, which ticks the pair.
            base.Ejecutar(QStringLiteral("update maeare set arelpp = 1"));
            escritorio.Pulsar(v, Qt::Key_F5);
            lista = escritorio.Lista();
            QVERIFY(lista);
            QTRY_COMPARE(lista->lista().Cantidad(), 4);
            for (int fila : {3, 4})
                lista->grilla->item(fila - 1, ListaPromedios::kMarca)->setCheckState(Qt::Checked);
            envia = lista.data();
        }

        // The moment of the bout, the judges' phones writing.
        v->Boton[0]->click();
        QVERIFY(e.RondaIniciada);
        const qint32 numero = e.Control;
        OtraConexion telefonos(prueba);
        const bool pendiente = momento == QLatin1String("unsaved");
        if (momento != QLatin1String("tie-break"))
            for (const char* juez : {"J1", "J2", "J3"})
                FilaTelefono(telefonos.base, QStringLiteral("nivel1"), QLatin1String(juez), 2, -1);
        const bool conFilas = momento != QLatin1String("tie-break");
        QTRY_VERIFY_WITH_TIMEOUT(
            ActaFormasDe(base, numero) == PuntajesDe(e) && (!conFilas || PuntajesDe(e).at(2).second < 10), 5000);
        const qint32 registro =
            PrimerValor(base, QStringLiteral("select comreg from movcom where comtco = 1 and comnco = ?"), {numero})
                .toInt();
        const QString nombresActa = NombresActaFormas(base, numero);
        QCOMPARE(nombresActa, QStringLiteral("ANA|BETO"));
        if (momento == QLatin1String("second round due")) {
            v->Boton[0]->click();
            QVERIFY(e.essegunda);
        } else if (momento == QLatin1String("tie-break")) {
            mensajero.respuestas = {Respuesta::Si};
            v->Boton[0]->click();
            QCOMPARE(e.Hayempate, qint16(1));
        } else if (pendiente) {
            QuitarActasFormas(telefonos.base, true);
            mensajero.respuestas = {Respuesta::No};
            v->Boton[0]->click();
            QVERIFY(e.CierrePendiente);
        }
        const QList<QPair<double, double>> puntajes = PuntajesDe(e);
        // With the second round due a judge's phone takes a point off red's first round.
        const bool descanso = momento == QLatin1String("second round due");
        QList<QPair<double, double>> conDescanso = puntajes;
        const auto filaEnDescanso = [&] {
            FilaTelefono(telefonos.base, QStringLiteral("nivel1"), QStringLiteral("J1"), 1, -1);
            conDescanso[0].first -= 1;
        };
        if (descanso)
            filaEnDescanso();
        const bool enRonda = e.RondaIniciada;
        const bool segunda = e.essegunda;
        const qint16 empate = e.Hayempate;
        // The action.
        mensajero.mostrados.clear();
        mensajero.respuestas.clear();
        mensajero.conEnter = !si;
        const QHash<QString, int> botones{{"new bout", 1}, {"brackets", 3}, {"categories", 4}, {"stored bout", 5}};
        // Another area picked in the settings and cancelled: nothing to ask.
        const bool cancelado = accion == QLatin1String("settings cancelled");
        const bool apagado = e.Start && (botones.contains(accion) || accion == QLatin1String("new bracket")
                                         || accion == QLatin1String("area in settings"));
        // What the path opens once the bout is let go.
        const bool abre = accion == QLatin1String("F1") || accion == QLatin1String("categories")
                          || accion == QLatin1String("stored bout") || accion == QLatin1String("brackets")
                          || accion == QLatin1String("new bracket");
        bool abierto = false;
        if (!apagado)
            ResponderVentanasEntrega<frmajustesformas>(accion, si, pendiente, registro, abierto);
        if (entrega) {
            QTest::mouseClick(tablero->Col[4][1], Qt::LeftButton);
        } else if (publica) {
            QTest::mouseClick(publico->lugares->Col[4][1], Qt::LeftButton);
        } else if (ranking) {
            QTest::mouseClick(lista->CompetirBoton, Qt::LeftButton);
        } else if (accion == QLatin1String("F5")) {
            escritorio.Pulsar(v, Qt::Key_F5);
        } else if (accion == QLatin1String("F1")) {
            escritorio.Pulsar(v, Qt::Key_F1);
        } else if (botones.contains(accion)) {
            BotonColor* boton = v->Boton[botones.value(accion)];
            QCOMPARE(boton->isEnabled(), !apagado);
            QTest::mouseClick(boton, Qt::LeftButton);
        } else if (accion == QLatin1String("new bracket")) {
            QCOMPARE(v->Nueva_Llave->isEnabled(), !apagado);
            QTest::mouseClick(v->Nueva_Llave, Qt::LeftButton);
        } else if (accion == QLatin1String("area")) {
            QVERIFY(v->CmbAre->isEnabled());
            ElegirArea2(*v->CmbAre);
        } else if (accion == QLatin1String("area in settings") || cancelado) {
            QCOMPARE(v->Boton[6]->isEnabled(), !apagado);
            QTest::mouseClick(v->Boton[6], Qt::LeftButton);
        } else {
            Ventana::De(v)->Marco()->close();
            QCoreApplication::processEvents();
        }
        mensajero.conEnter = false;
        QVERIFY(v);
        if (accion == QLatin1String("brackets") || accion == QLatin1String("new bracket")) {
            tablero = escritorio.Tablero();
            abierto = tablero;
        }

        const bool cierre = accion == QLatin1String("close");
        // The new-bout button is refused between the two rounds with a beep.
        const bool pitido = accion == QLatin1String("new bout") && segunda;
        QCOMPARE(mensajero.mostrados.size(), pitido || cancelado ? 0 : 1);
        if (pitido || cancelado) {
            si = false;
        } else {
            ComprobarCajaEntrega(
                mensajero.mostrados.first(), [&](const QString& clave) { return v->tablero().Generico(clave); },
                pendiente, apagado, cierre);
            if (QTest::currentTestFailed())
                return;
        }
        if (pendiente) {
            // Kept, decided and waiting for its save; it goes through once the database lets.
            QVERIFY(e.CierrePendiente);
            QCOMPARE(e.CompetidorRojo, QStringLiteral("ANA"));
            QuitarActasFormas(telefonos.base, false);
            QTRY_VERIFY_WITH_TIMEOUT(!e.CierrePendiente, 10000);
            QCOMPARE(ActaFormasDe(base, numero), puntajes);
            return;
        }
        const QString marca =
            PrimerValor(base, QStringLiteral("select comrec from movcom where comtco = 1 and comnco = ?"), {numero})
                .toString();
        QVERIFY2(marca.startsWith(QLatin1Char('P')), qPrintable(marca));
        // Left, its record takes the row sent in the rest; kept, it is as the round left it.
        QCOMPARE(ActaFormasDe(base, numero), si ? conDescanso : puntajes);
        QCOMPARE(NombresActaFormas(base, numero), nombresActa);
        if (!si) {
            // Kept: the bout, its area and the window that sent are as they were.
            QVERIFY(!abierto);
            QCOMPARE(e.RondaIniciada, enRonda);
            QCOMPARE(e.essegunda, segunda);
            QCOMPARE(e.Hayempate, empate);
            QCOMPARE(e.Control, numero);
            QCOMPARE(e.CompetidorRojo, QStringLiteral("ANA"));
            QCOMPARE(e.Area, qint16(1));
            QCOMPARE(PrimerValor(base, QStringLiteral("select parare from maeparusu where parcod = 1")).toInt(), 1);
            QCOMPARE(v->CmbAre->currentText(), QStringLiteral("1"));
            QCOMPARE(PuntajesDe(e), puntajes);
            QVERIFY(envia || (!entrega && !publica && !ranking));
            if (ranking)
                for (int fila = 1; fila <= 4; ++fila)
                    QCOMPARE(lista->grilla->item(fila - 1, ListaPromedios::kMarca)->checkState(),
                             fila >= 3 ? Qt::Checked : Qt::Unchecked);
            if (enRonda) {
                // The record keeps the bout's names at the next saves too.
                EsperarLatido(v->tablero());
                QCOMPARE(NombresActaFormas(base, numero), nombresActa);
            }
            return;
        }

        QCOMPARE(abierto, abre);
        if (accion == QLatin1String("stored bout")) {
            // Left, then picked in the history: the board holds it again, to be continued.
            QCOMPARE(e.Control, numero);
            QVERIFY(e.Recuperable);
        } else {
            // Left: the board waits for a new bout under a new number.
            QVERIFY(!e.Start);
            QVERIFY(!e.essegunda);
            QCOMPARE(e.Hayempate, qint16(0));
            QCOMPARE(e.Ronda, qint16(1));
            QVERIFY(e.Control != numero);
        }
        if (accion.startsWith(QLatin1String("area")))
            QCOMPARE(e.Area, qint16(2));
        // Continued in the rest, the left bout's second round ends it: its
        // final record holds every row sent in the rest, and no other bout's
        // record took one.
        const auto terminar = [&](qint32 otro) {
            v->Boton[0]->click();
            QVERIFY(!e.RondaIniciada);
            const QString final =
                PrimerValor(base, QStringLiteral("select comrec from movcom where comtco = 1 and comnco = ?"), {numero})
                    .toString();
            const QList<QPair<double, double>> acta = ActaFormasDe(base, numero);
            const int filas = int(std::lround(puntajes.at(0).first - conDescanso.at(0).first));
            const int perdidas = acta.isEmpty() ? filas : int(std::lround(acta.at(0).first - conDescanso.at(0).first));
            const QList<QPair<double, double>> ajeno = otro ? ActaFormasDe(base, otro) : QList<QPair<double, double>>();
            cuenta_.Contar(motor, filas, std::max(0, perdidas),
                           ajeno.isEmpty() ? 0 : int(std::lround(puntajes.at(0).first - ajeno.at(0).first)));
            QVERIFY2(final.startsWith(QLatin1Char('F')), qPrintable(final));
            QCOMPARE(acta, conDescanso);
        };
        if (!entrega && !publica && !ranking) {
            // The bracket board a new bracket opened: a judge's phone sends
            // another row meanwhile, into a journal still the bout's own.
            if (descanso && accion == QLatin1String("new bracket"))
                filaEnDescanso();
            if (tablero)
                tablero->Cerrar();
            // The left bout continues from the history with its scores.
            if (accion != QLatin1String("stored bout")) {
                v->RecibirCombate([registro](CombateNuevo& nuevo) { nuevo.PonerRegistro(registro); });
                QVERIFY(v->tablero().RecuperarCombateFormas());
            }
            v->Boton[5]->click();
            QVERIFY(e.RondaIniciada);
            QCOMPARE(e.CompetidorRojo, QStringLiteral("ANA"));
            QCOMPARE(e.Area, qint16(1));
            if (empate > 0) {
                // Left with the tie-break offered: the next round starts under a
                // number and a record of its own, as a tie-break always does; the
                // left record keeps the tied rounds.
                QVERIFY(e.Control != numero);
                QCOMPARE(ActaFormasDe(base, numero), puntajes);
                return;
            }
            QCOMPARE(e.Control, numero);
            QTRY_COMPARE(PuntajesDe(e), conDescanso);
            if (descanso)
                terminar(0);
            return;
        }
        QTRY_VERIFY(!envia);
        if (!publica) {
            // The forms scoreboard takes the bout.
            QTRY_COMPARE(LeerParametroUsuario(base, 1, QStringLiteral("Viene de llave"), 9).toInt(), 0);
        }
        QCOMPARE(e.CompetidorRojo, QStringLiteral("CARO"));
        v->Boton[0]->click();
        QVERIFY(e.RondaIniciada);
        const qint32 nuevo = e.Control;
        QVERIFY(nuevo != numero);
        FilaTelefono(telefonos.base, QStringLiteral("nivel1"), QStringLiteral("J3"), 1, -1);
        QTRY_VERIFY_WITH_TIMEOUT(ActaFormasDe(base, nuevo) == PuntajesDe(e), 5000);
        QVERIFY(ActaFormasDe(base, nuevo) != puntajes || momento == QLatin1String("tie-break"));
        QCOMPARE(ActaFormasDe(base, numero), conDescanso);
        QCOMPARE(NombresActaFormas(base, numero), nombresActa);
        QCOMPARE(NombresActaFormas(base, nuevo), QStringLiteral("CARO|DANI"));
        if (!descanso)
            return;
        // The new bout ends its first round and is left with its second due
        // for the one left before, which the history gives back.
        v->Boton[0]->click();
        QVERIFY(e.essegunda);
        mensajero.respuestas = {Respuesta::Si};
        EnDialogo<frmcfalst>([registro](frmcfalst& historial) {
            QVERIFY(ElegirEnHistorial(historial, QString::number(registro)));
        });
        v->Boton[5]->click();
        QVERIFY(e.Recuperable);
        QCOMPARE(e.Control, numero);
        v->Boton[5]->click();
        QVERIFY(e.RondaIniciada);
        QTRY_COMPARE(PuntajesDe(e), conDescanso);
        terminar(nuevo);
    }

    void cleanupTestCase() { cuenta_.Informar(); }

private:
    CuentaDescanso cuenta_;
};

// The public bracket board shows on a screen of its own.
int main(int argc, char** argv)
{
    return EjecutarConDosPantallas<PruebaLlavesFormas>(argc, argv, __FILE__);
}

#include "tst_llaves_formas.moc"
