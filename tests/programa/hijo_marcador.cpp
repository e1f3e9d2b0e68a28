// A station that runs one scoreboard window (sparring or forms) offscreen with
// its own timers, and presses the window's own buttons as the lines on its
// standard input say. What happens it tells on its standard output, one line
// each. It may be killed at any moment and started again.
//
// Usage: programa_hijo_marcador lucha|formas engine server database user
// (the password in ZEPLAR_HIJO_CLAVE; ZEPLAR_HIJO_DOS_PANTALLAS=1 gives it the
// audience's screen beside the operator's).
//
// Commands:  iniciar, fin    the start button (starts or ends a round)
//            seguir          the rest's "end" button (the rest is over)
//            si, no          the answer to the question up
//            recuperar KEY   the stored bouts button, the record KEY picked in
//                            the bout history, then the button that continues
//            llave N         the bracket board of bracket N hands its next bout
//                            over (the board's send, then its close)
//            pulsar J C      a test-mode left press on judge J's (0 to 2)
//                            figure of colour C (1 red, 2 blue) of the round
//            medico C        the medical-time button, competitor C (1 red,
//                            2 blue) named in the dialog; the countdown that
//                            opens ends with "seguir" (sparring only)
//            activar         another window of the station takes the focus,
//                            then the board is clicked back to the front
//            pantalla        the Extended button: the public display opens
//                            (closed first when it is up)
//            cerrar          Esc on the window, as the operator closes it (a
//                            question it asks waits for si / no)
//            parada          the longest stall of the event loop since the
//                            last ask, told as "PARADA ms"
//            aviso           the lasting notice's text, told as "TEXTOAVISO text"
//            pendientes      the inputs waiting at the station, "PENDIENTES n"
//            sesion          the connection's session on the server, "SESION n"
//            estado          the board's state, "ESTADO state"
//            cuenta          the time the countdown up shows, "CUENTA mm:ss"
//                            ("CUENTA" alone when none is up)
//            entre COMMAND   the command, right after the statement
//                            SELECT 'antes de la orden' and right before
//                            SELECT 'despues de la orden', both run on the
//                            station's connection as they are (a relay may
//                            count the command's statements between them)
// SIGTERM ends it as it ends the program: the window closes as being ended
// from outside, then the database, and it exits with 0.
// Lines out: LISTO state            the window is up
//            HECHO command state    a command returned
//            PREGUNTA text          a question waits for si / no
//            MENSAJE text           a message, acknowledged at once
//            MODAL name             a modal window came up
//            AVISO 1 | AVISO 0      the lasting database notice shows / went
//            LETRERO text           the text the lasting notice shows, each time
//                                   it shows another one
// where state is "start=0|1 ronda=n control=n"; "HECHO llave" adds the stage
// handed over ("etapa=n", "etapa=-1" when nothing was), "HECHO activar" whether
// the board is the active window ("activa=0|1"), "HECHO pantalla" whether the
// display is up ("pantalla=0|1"), "HECHO cerrar" whether the board is still up
// ("abierta=0|1").

#include "apoyo/ElegirEnHistorial.h"
#include "apoyo/DosPantallas.h"
#include "apoyo/SiguienteEnvio.h"
#include "apoyo/SonidosDePrueba.h"
#include "apoyo/TextosEspanol.h"
#include "app/AbridoresVentanas.h"
#include "app/EntornoVentanas.h"
#include "brackets/Marcador.h"
#include "catalogues/frmcfalst.h"
#include "combat/frmcolorselect.h"
#include "combat/frmcomcom.h"
#include "combat/frmcronometro.h"
#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "common/ParametrosUsuario.h"
#include "common/SenalTerminar.h"
#include "common/Sesion.h"
#include "forms/RegistroFormas.h"
#include "forms/frmforcom.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/TextoAjustado.h"
#include "ui/VentanaPantalla.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QSocketNotifier>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtSql/QSqlQuery>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>

using namespace zeplar;

namespace {

void Decir(const QString& linea)
{
    QString una = linea;
    una.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    std::fprintf(stdout, "%s\n", qPrintable(una));
    std::fflush(stdout);
}

// Messages are told and acknowledged; a question waits for the parent's answer
// while the window's timers go on.
class MensajeroHijo : public Mensajero {
public:
    void TerminarPrograma() override {}
    void Responder(Respuesta respuesta)
    {
        respuesta_ = respuesta;
        if (espera_)
            espera_->quit();
    }

protected:
    Respuesta Presentar(const CajaMensaje& caja) override
    {
        if (caja.botones == Botones::Aceptar) {
            Decir(QStringLiteral("MENSAJE ") + caja.texto);
            return Respuesta::Aceptar;
        }
        respuesta_.reset();
        Decir(QStringLiteral("PREGUNTA ") + caja.texto);
        QEventLoop espera;
        espera_ = &espera;
        while (!respuesta_)
            espera.exec();
        espera_ = nullptr;
        return *respuesta_;
    }

private:
    std::optional<Respuesta> respuesta_;
    QEventLoop* espera_ = nullptr;
};

// What the parent reads of either board.
struct Tablero {
    QPointer<QWidget> ventana;
    Marcador* marcador = nullptr;
    BotonColor* inicio = nullptr; // starts or ends a round
    BotonColor* guardados = nullptr; // the stored bouts; then continues the one loaded
    BotonColor* medico = nullptr; // none on the forms board
    BotonColor* extendida = nullptr; // the public display
    QString pantalla; // the display's window name
    QPointer<QLabel> aviso; // gone with the window (closed with "cerrar")
    MotorMarcador* motor = nullptr;
    std::function<QString()> estado;
    std::function<QWidget*(int juez, qint16 color)> cifra; // a judge's figure of the round that runs
};

template <typename Estado>
QString TextoEstado(const Estado& e)
{
    return QStringLiteral("start=%1 ronda=%2 control=%3").arg(int(e.Start)).arg(e.Ronda).arg(e.Control);
}

// The bracket board's send of the bracket's next bout, then the board's close
// that tells the scoreboard; the stage handed over, -1 for none.
qint16 EntregarSiguiente(BaseDatos& base, const Sesion& sesion, Marcador& marcador, qint16 llave)
{
    try {
        ModeloLlave modelo(base, marcador.TipoCompetencia(), llave, 1);
        modelo.DibujarLlave();
        QString error;
        const std::optional<ResultadoEnvio> envio = pruebas::SiguienteEnvio(modelo, marcador.SistemaArea(), error);
        if (!envio) {
            Decir(QStringLiteral("MENSAJE bracket %1 has no bout to send %2").arg(llave).arg(error));
            return -1;
        }
        marcador.RecibirCombate([&](CombateNuevo& nuevo) {
            EntregarCombate(base, sesion.UsuarioActual, marcador, nuevo, modelo, envio->combate);
        });
        marcador.PonerCancelar(0);
        GrabarParametroUsuario(base, sesion.UsuarioActual, QStringLiteral("Viene de llave"), 1);
        marcador.VolverDeLlave();
        return envio->combate.instancia;
    } catch (const ErrorBase& error) {
        Decir(QStringLiteral("MENSAJE ") + QString::fromUtf8(error.what()));
        return -1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir carpetaPantallas;
    if (qEnvironmentVariableIntValue("ZEPLAR_HIJO_DOS_PANTALLAS") == 1 &&
        !pruebas::PonerPantallas(carpetaPantallas, pruebas::kPantallaOperador + ", " + pruebas::kPantallaPublico))
        return 2;
    QApplication aplicacion(argc, argv);
    // It ends when its input does, whatever windows it closed before.
    aplicacion.setQuitOnLastWindowClosed(false);
    const QStringList a = aplicacion.arguments();
    if (a.size() < 6)
        return 2;
    const bool lucha = a[1] == QLatin1String("lucha");

    MensajeroHijo mensajero;
    BaseDatos base(mensajero);
    base.Conectar({a[2], a[3], a[4], a[5], qEnvironmentVariable("ZEPLAR_HIJO_CLAVE")});
    if (!base.BaseConectada())
        return 3;
    Sesion sesion;
    sesion.UsuarioActual = 1;
    sesion.TituloMensajes = QStringLiteral("Zeplar");
    sesion.parametros.ModoPruebaActivo = 1;
    pruebas::TextosEspanol textos;
    ContextoVentanas contexto(base, sesion, textos);
    EntornoVentanas entorno{contexto, mensajero, [] {}, {}};

    Tablero t;
    if (lucha) {
        auto* v = static_cast<frmcomcom*>(
            contexto.Mostrar(QString::fromLatin1(frmcomcom::staticMetaObject.className()), [&entorno] {
                return new frmcomcom(entorno, std::make_unique<pruebas::SonidosDePrueba>());
            }));
        if (!v)
            return 4;
        t = {v,
             v,
             v->Boton[0],
             v->Boton[6],
             v->Boton[2],
             v->Extended,
             QStringLiteral("frmcomcom2"),
             v->AvisoBase,
             &v->tablero(),
             [v] { return TextoEstado(v->tablero().estado()); },
             [v](int juez, qint16 color) -> QWidget* { return color == 1 ? v->R1p[size_t(juez)] : v->A1p[size_t(juez)]; }};
    } else {
        RegistrarVentanasFormas();
        AbridorDe(QStringLiteral("m0402"))(entorno);
        QCoreApplication::processEvents();
        auto* v = qobject_cast<frmforcom*>(
            contexto.registro.Abierta(QString::fromLatin1(frmforcom::staticMetaObject.className())));
        if (!v)
            return 4;
        t = {v,
             v,
             v->Boton[0],
             v->Boton[5],
             nullptr,
             v->Extended,
             QStringLiteral("frmforcom2"),
             v->AvisoBase,
             &v->tablero(),
             [v] { return TextoEstado(v->tablero().estado()); },
             [v](int juez, qint16 color) -> QWidget* {
                 const bool segunda = v->tablero().estado().Ronda == 2;
                 const auto& cifras = color == 1 ? (segunda ? v->Rojo2 : v->Rojo1) : (segunda ? v->Azul2 : v->Azul1);
                 return cifras[size_t(juez)];
             }};
    }
    QCoreApplication::processEvents();

    // Modal windows and the lasting notice, as they come and go; the record the
    // parent asked for is picked when the bout history comes up, the
    // competitor it named when the which-competitor dialog does.
    QString registroPedido;
    QString competidorPedido;
    // The station's other window, that takes the focus from the board.
    std::unique_ptr<QWidget> otraVentana;
    QPointer<QWidget> modal;
    std::optional<bool> avisoMostrado;
    QString letrero;
    // The event loop's longest stall: how much later than due a tick of this
    // timer came.
    constexpr int kTic = 25;
    QElapsedTimer desdeTic;
    desdeTic.start();
    qint64 parada = 0;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        parada = std::max(parada, desdeTic.restart() - kTic);
        QWidget* ahora = QApplication::activeModalWidget();
        if (ahora != modal) {
            modal = ahora;
            if (ahora) {
                Decir(QStringLiteral("MODAL ") + ahora->objectName());
                if (auto* historial = qobject_cast<frmcfalst*>(ahora); historial && !registroPedido.isEmpty())
                    QTimer::singleShot(0, historial, [historial, r = std::exchange(registroPedido, {})] {
                        if (!pruebas::ElegirEnHistorial(*historial, r)) {
                            Decir(QStringLiteral("MENSAJE record %1 not in the history").arg(r));
                            historial->reject();
                        }
                    });
                if (auto* dialogo = qobject_cast<frmcolorselect*>(ahora); dialogo && !competidorPedido.isEmpty())
                    QTimer::singleShot(0, dialogo, [dialogo, c = std::exchange(competidorPedido, {})] {
                        (c == QLatin1String("1") ? dialogo->Opcion0 : dialogo->Opcion1)->click();
                    });
            }
        }
        const bool aviso = t.aviso && t.aviso->isVisible();
        if (aviso != avisoMostrado) {
            avisoMostrado = aviso;
            Decir(QStringLiteral("AVISO %1").arg(int(aviso)));
        }
        const QString texto = aviso ? t.aviso->text() : QString();
        if (aviso && texto != letrero)
            Decir(QStringLiteral("LETRERO ") + texto);
        letrero = texto;
    });
    vigia.start(kTic);

    const auto ejecutar = [&](const QString& linea) {
        const QString orden = linea.section(QLatin1Char(' '), 0, 0);
        if (orden == QLatin1String("iniciar") || orden == QLatin1String("fin")) {
            t.inicio->click();
        } else if (orden == QLatin1String("seguir")) {
            if (auto* descanso = qobject_cast<frmcronometro*>(QApplication::activeModalWidget()))
                descanso->MedF->click();
        } else if (orden == QLatin1String("si") || orden == QLatin1String("no")) {
            mensajero.Responder(orden == QLatin1String("si") ? Respuesta::Si : Respuesta::No);
            return; // the question's own command says HECHO when it returns
        } else if (orden == QLatin1String("pulsar")) {
            QTest::mouseClick(t.cifra(linea.section(QLatin1Char(' '), 1, 1).toInt(),
                                      qint16(linea.section(QLatin1Char(' '), 2, 2).toInt())),
                              Qt::LeftButton);
        } else if (orden == QLatin1String("llave")) {
            const qint16 etapa = EntregarSiguiente(base, sesion, *t.marcador, qint16(linea.section(QLatin1Char(' '), 1, 1).toInt()));
            // The scoreboard takes the bout at its activation, from the event loop.
            QTimer::singleShot(0, &aplicacion, [&t, etapa] {
                Decir(QStringLiteral("HECHO llave %1 etapa=%2").arg(t.estado()).arg(etapa));
            });
            return;
        } else if (orden == QLatin1String("medico")) {
            if (!t.medico) {
                Decir(QStringLiteral("MENSAJE no medical time on this board"));
                return;
            }
            competidorPedido = linea.section(QLatin1Char(' '), 1, 1);
            t.medico->click();
        } else if (orden == QLatin1String("activar")) {
            if (!otraVentana) {
                otraVentana = std::make_unique<QWidget>();
                otraVentana->setObjectName(QStringLiteral("OtraVentana"));
                otraVentana->resize(200, 100);
                otraVentana->show();
            }
            otraVentana->activateWindow();
            QCoreApplication::processEvents();
            t.ventana->window()->activateWindow();
            // The board's activation step runs from the event loop.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            Decir(QStringLiteral("HECHO activar %1 activa=%2")
                      .arg(t.estado())
                      .arg(int(QApplication::activeWindow() == t.ventana->window())));
            return;
        } else if (orden == QLatin1String("pantalla")) {
            // The display is in use at this station.
            sesion.parametros.PantallaExtendidaActiva = 1;
            const auto abierta = [&] {
                const QWidget* pantalla = contexto.registro.Abierta(ClaseDePantalla(t.pantalla));
                return pantalla && pantalla->isVisible();
            };
            if (abierta())
                t.extendida->click();
            t.extendida->click();
            QCoreApplication::processEvents();
            Decir(QStringLiteral("HECHO pantalla %1 pantalla=%2").arg(t.estado()).arg(int(abierta())));
            return;
        } else if (orden == QLatin1String("parada")) {
            Decir(QStringLiteral("PARADA %1").arg(std::exchange(parada, 0)));
            return;
        } else if (orden == QLatin1String("aviso")) {
            Decir(QStringLiteral("TEXTOAVISO ") + (t.aviso ? t.aviso->text() : QString()));
            return;
        } else if (orden == QLatin1String("cuenta")) {
            const auto* cuenta = qobject_cast<frmcronometro*>(QApplication::activeModalWidget());
            Decir(QStringLiteral("CUENTA ") + (cuenta ? cuenta->Reloj->text() : QString()));
            return;
        } else if (orden == QLatin1String("sesion")) {
            try {
                QSqlQuery fila = base.Ejecutar(QStringLiteral("SELECT CONNECTION_ID()"));
                Decir(QStringLiteral("SESION %1").arg(fila.next() ? fila.value(0).toLongLong() : 0));
            } catch (const ErrorBase& error) {
                Decir(QStringLiteral("SESION 0 ") + QString::fromUtf8(error.what()));
            }
            return;
        } else if (orden == QLatin1String("estado")) {
            Decir(QStringLiteral("ESTADO ") + t.estado());
            return;
        } else if (orden == QLatin1String("pendientes")) {
            Decir(QStringLiteral("PENDIENTES %1").arg(t.ventana ? t.motor->Pendientes() : -1));
            return;
        } else if (orden == QLatin1String("cerrar")) {
            if (t.ventana)
                QTest::keyClick(t.ventana, Qt::Key_Escape);
            QCoreApplication::processEvents();
            Decir(QStringLiteral("HECHO cerrar abierta=%1").arg(int(t.ventana && t.ventana->isVisible())));
            return;
        } else if (orden == QLatin1String("recuperar")) {
            registroPedido = linea.section(QLatin1Char(' '), 1, 1);
            t.guardados->click();
            QCoreApplication::processEvents();
            t.guardados->click();
        } else {
            Decir(QStringLiteral("MENSAJE unknown command ") + linea);
            return;
        }
        Decir(QStringLiteral("HECHO %1 %2").arg(orden, t.estado()));
    };

    // The marks of "entre": nothing else runs on the connection between them
    // and the command, which runs in the same turn of the event loop.
    const auto marcar = [&base](const char* sentencia) { QSqlQuery(base.conexion()).exec(QLatin1String(sentencia)); };
    const auto entre = [ejecutar, marcar](const QString& linea) {
        marcar("SELECT 'antes de la orden'");
        ejecutar(linea);
        marcar("SELECT 'despues de la orden'");
    };

    // Each command runs from the event loop, never inside the reading of the
    // input, so a question or a rest it opens leaves the next lines readable.
    QByteArray entrada;
    QSocketNotifier lector(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&lector, &QSocketNotifier::activated, [&] {
        char trozo[512];
        const ssize_t leidos = ::read(STDIN_FILENO, trozo, sizeof trozo);
        if (leidos <= 0) {
            lector.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        entrada.append(trozo, qsizetype(leidos));
        qsizetype fin;
        while ((fin = entrada.indexOf('\n')) >= 0) {
            const QString linea = QString::fromUtf8(entrada.left(fin)).trimmed();
            entrada.remove(0, fin + 1);
            if (linea == QLatin1String("si") || linea == QLatin1String("no"))
                ejecutar(linea); // answers at once: the question's loop is waiting
            else if (linea.startsWith(QLatin1String("entre ")))
                QTimer::singleShot(0, &aplicacion, [entre, linea] { entre(linea.section(QLatin1Char(' '), 1)); });
            else if (!linea.isEmpty())
                QTimer::singleShot(0, &aplicacion, [ejecutar, linea] { ejecutar(linea); });
        }
    });

    // Ended from outside as the program is (Programa::Cerrar).
    const SenalTerminar senal([&] {
        contexto.Terminando = true;
        base.Callar();
        if (t.ventana)
            t.ventana->close();
        base.Cerrar();
        QCoreApplication::exit(0);
    });

    Decir(QStringLiteral("LISTO ") + t.estado());
    const int resultado = aplicacion.exec();
    // The window closes as the operator closes it after the bout.
    if (t.ventana)
        t.ventana->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::fflush(stdout);
    ::_exit(resultado);
}
