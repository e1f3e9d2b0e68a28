#pragma once

#include "apoyo_Guion.h"
#include "apoyo_MarcadorDeMesa.h"
#include "apoyo/SiguienteEnvio.h"
#include "combat/apoyo_RondasLucha.h"
#include "brackets/EnvioCombate.h"
#include "brackets/ModeloLlave.h"
#include "combat/LlavesTablero.h"
#include "common/ErrorBase.h"
#include "common/ParametrosUsuario.h"

#include <QtSql/QSqlQuery>

#include <memory>
#include <optional>

namespace zeplar::pruebas {

constexpr int kJuecesDia = 3;

// Opens a connection of a thread of the day; what it told, when it could not, is thrown.
inline void Abrir(BaseDatos& base, const MensajeroDePrueba& mensajero, const DatosConexion& datos)
{
    base.Conectar(datos);
    if (!base.BaseConectada())
        throw std::runtime_error(
            (QStringLiteral("no connection: ") + (mensajero.mostrados.isEmpty() ? QString() : mensajero.mostrados.last().texto))
                .toStdString());
}

// A bout played: its area and number, which find its record.
struct CombateJugado {
    qint16 area = 0;
    qint32 numero = 0;
};

// One area's scoreboard engine without a window: its own connection, the
// combat rules, their rounds and the bracket hooks that need no window, the
// board's send written into it as the bracket board writes it.
struct MotorArea {
    MotorArea(const DatosConexion& datos, qint16 area, const TiempoDePrueba& tiempo)
        : base(mensajero), sesion(SesionDeArea(area)), tablero(base, textos, mensajero, sonidos, sesion, tiempo),
          juego(tablero, sonidos, textos, sesion, tiempo, espera), llaves(base, sesion, tablero), marcador(tablero)
    {
        Abrir(base, mensajero, datos);
        tablero.PonerVista(&vista);
        tablero.PonerRondas(juego);
        tablero.PonerLlaves(llaves);
        tablero.PonerGrabador(grabador);
        tablero.Cargar();
        tablero.AsegurarRondaInicial();
    }

    const EstadoLucha& e() const { return tablero.estado(); }

    // Station n runs area n; the rules read the station's number when they are made.
    static Sesion SesionDeArea(qint16 area)
    {
        Sesion sesion;
        sesion.UsuarioActual = area;
        sesion.TituloMensajes = QStringLiteral("Zeplar");
        return sesion;
    }

    MensajeroDePrueba mensajero;
    BaseDatos base;
    Sesion sesion;
    TextosEspanol textos;
    SonidosDePrueba sonidos;
    VistaDePrueba vista;
    EsperaDePrueba espera;
    GrabadorDePrueba grabador;
    TableroLucha tablero;
    RondasTablero juego;
    LlavesTablero llaves;
    MarcadorDeMesa<TableroLucha> marcador;
};

// An area's day: takes brackets, hands their bouts over from the bracket's
// model as the board's click does, and plays each bout as the script says,
// the judges writing journal rows on connections of their own as phones do,
// the fake clock moving a second per beat.
class AreaDia {
public:
    // cortes: how many of its bouts the area's engine is cut in, at moments the seed picks.
    AreaDia(const DatosConexion& datos, qint16 area, const Guion& guion, int cortes, quint32 semilla)
        : datos_(datos), area_(area), guion_(guion)
    {
        QRandomGenerator azar(semilla + quint32(area));
        // Only a server drops a connection under its station.
        const int clases = datos.motor == QLatin1String("MySql") ? 3 : 2;
        for (int k = 0; k < cortes; ++k)
            cortes_.insert(azar.bounded(k * 4, k * 4 + 4), Corte(azar.bounded(clases)));

        for (auto& juez : jueces_) {
            juez = std::make_unique<Telefono>();
            Abrir(juez->base, juez->mensajero, datos);
        }
        motor_ = std::make_unique<MotorArea>(datos_, area_, tiempo_);
    }

    // Every bout of the bracket, to its podium; false (with Error()) at the
    // first thing that went otherwise than the script says.
    bool JugarLlave(qint16 llave)
    {
        while (std::optional<ResultadoEnvio> envio = Siguiente(llave)) {
            if (!Entregar(llave, *envio) || !Jugar(*envio))
                return false;
        }
        return error_.isEmpty();
    }

    const QString& Error() const { return error_; }
    const QList<CombateJugado>& Jugados() const { return jugados_; }
    int Cortes() const { return hechos_; }

private:
    // Where a bout's engine is cut: its engine and connection gone right after
    // the round's start (the phones write while it is down) or once the phones
    // wrote (before it read them), or only its connection dropped by the server.
    enum class Corte { AlArrancar, TrasFallos, Conexion };

    struct Telefono {
        MensajeroDePrueba mensajero;
        BaseDatos base{mensajero};
    };

    std::optional<ResultadoEnvio> Siguiente(qint16 llave)
    {
        ModeloLlave modelo(motor_->base, QStringLiteral("C"), llave, 1);
        modelo.DibujarLlave();
        return SiguienteEnvio(modelo, motor_->e().SistemadeLucha, error_);
    }

    // What the board's send writes into the scoreboard, then the scoreboard
    // activated as the board's close leaves it.
    bool Entregar(qint16 llave, const ResultadoEnvio& envio)
    {
        return Paso([&] {
            ModeloLlave modelo(motor_->base, QStringLiteral("C"), llave, 1);
            modelo.DibujarLlave();
            motor_->marcador.RecibirCombate([&](CombateNuevo& nuevo) {
                EntregarCombate(motor_->base, area_, motor_->marcador, nuevo, modelo, envio.combate);
            });
            motor_->marcador.PonerCancelar(0);
            GrabarParametroUsuario(motor_->base, area_, QStringLiteral("Viene de llave"), 1);
            motor_->tablero.Activar();
        });
    }

    // The bout as the script says.
    bool Jugar(const ResultadoEnvio& envio)
    {
        const QString rojo = envio.combate.rojo, azul = envio.combate.azul;
        if (motor_->e().CompetidorRojo != rojo || motor_->e().CompetidorAzul != azul) {
            error_ = QStringLiteral("the scoreboard shows %1 / %2 for %3 / %4")
                         .arg(motor_->e().CompetidorRojo, motor_->e().CompetidorAzul, rojo, azul);
            return false;
        }
        primerRound_ = true;
        castigado_ = 0;
        const qint16 ganador = guion_.Gana(rojo, azul) ? 1 : 2, perdedor = qint16(3 - ganador);
        const Desenlace desenlace = guion_.DesenlaceDe(rojo, azul);
        desenlace_ = int(desenlace);
        corteHecho_ = -1;
        const auto puntos = [](int g, int p) { return std::array<std::pair<int, int>, kJuecesDia>{{{g, p}, {g, p}, {g, p}}}; };
        const auto aFavor = [&](int mas, int menos) {
            auto r = puntos(mas, menos);
            for (auto& [g, p] : r)
                if (ganador == 2)
                    std::swap(g, p);
            return r;
        };
        bool hecho = false;
        switch (desenlace) {
        case Desenlace::Puntos: hecho = Round(aFavor(3, 1)); break;
        case Desenlace::Desempate: hecho = Round(puntos(1, 1)) && Round(aFavor(2, 0)); break;
        case Desenlace::PuntoDeOro: hecho = Round(puntos(1, 1)) && Round(puntos(0, 0)) && Round(aFavor(1, 0)); break;
        case Desenlace::Castigo:
            castigado_ = perdedor;
            hecho = Round(puntos(2, 2), [&] {
                motor_->tablero.PulsarContador(perdedor == 1 ? ContadorLucha::PuntosRojo : ContadorLucha::PuntosAzul,
                                               TableroLucha::kIzquierdo);
            });
            break;
        case Desenlace::Descalificacion:
            hecho = Round(aFavor(0, 2), [&] {
                motor_->vista.respuesta = motor_->tablero.Generico(perdedor == 1 ? QStringLiteral("txtroj")
                                                                                  : QStringLiteral("txtazu"))
                                              .toLower();
                motor_->tablero.PulsarBoton4();
            });
            break;
        }
        if (!hecho)
            return false;
        if (motor_->e().Start || motor_->e().EtapaCombate != 0 || motor_->juego.CierrePendiente()) {
            error_ = QStringLiteral("bout %1 / %2 (%3) did not end").arg(rojo, azul).arg(int(desenlace));
            return false;
        }
        const QString esperado = motor_->e().palabras.TextoGanador(ganador);
        if (motor_->e().ffallo != esperado) {
            error_ = QStringLiteral("bout %1 / %2 (%3): verdict %4, not %5")
                         .arg(rojo, azul)
                         .arg(int(desenlace))
                         .arg(motor_->e().ffallo, esperado);
            return false;
        }
        jugados_.append({area_, numero_});
        return ComprobarActa();
    }

    // One round: started (unless the last one goes on), each judge's points as
    // rows from the phone, the station's own press, the beats, then ended
    // unless it ended by itself.
    bool Round(const std::array<std::pair<int, int>, kJuecesDia>& puntos, const std::function<void()>& mesa = {})
    {
        if (!motor_->e().Start && !Paso([&] { motor_->juego.PulsarBoton1(); }, [&] { return !motor_->e().Start; }))
            return false;
        if (!motor_->e().Start) {
            error_ = QStringLiteral("a round did not start: %1").arg(Mostrado());
            return false;
        }
        numero_ = motor_->e().Control;
        ultimos_ = puntos;
        const std::optional<Corte> corte =
            primerRound_ && cortes_.contains(int(jugados_.size())) ? std::optional(cortes_.value(int(jugados_.size())))
                                                                   : std::nullopt;
        primerRound_ = false;
        if (corte)
            corteHecho_ = int(*corte);
        if (corte == Corte::AlArrancar)
            Cortar();
        else
            Latir();
        for (int j = 0; j < kJuecesDia; ++j) {
            Telefono& t = *jueces_[j];
            for (int color = 1; color <= 2; ++color)
                for (int k = 0; k < (color == 1 ? puntos[j].first : puntos[j].second); ++k)
                    FilaTelefono(t.base, QStringLiteral("sumar"), QString::number(j + 1), qint16(color), 1, area_);
        }
        if (corte == Corte::TrasFallos)
            Cortar();
        else if (corte == Corte::Conexion && !Soltar())
            return false;
        if (!motor_ && !Continuar())
            return false;
        Latir();
        // A press the database refused half way is finished by the heartbeat (the
        // row waits in the station's queue, the round's end is pending): never pressed twice.
        if (mesa && motor_->e().Start && !Paso(mesa, [] { return false; }))
            return false;
        Latir();
        if (motor_->e().Start &&
            !Paso([&] { motor_->juego.PulsarBoton1(); },
                  [&] { return motor_->e().Start && !motor_->tablero.FinPendiente(); }))
            return false;
        Latir();
        return true;
    }

    // Every judge's total in the bout's record is the fold of the area's
    // journal rows (points less the side's penalty: warnings by three, plus
    // penalty points), and what the script gave in the bout's last round: no
    // row a phone wrote is lost, none counted twice.
    bool ComprobarActa()
    {
        BaseDatos& base = jueces_[0]->base;
        QSqlQuery acta = base.Ejecutar(
            QStringLiteral("select compr1, compa1, compr2, compa2, compr3, compa3, comrec from movcom "
                           "where comnco = ? and comare = ? and comtco = 2"),
            {numero_, area_});
        if (!acta.next() || !acta.value(6).toString().startsWith(QLatin1Char('F'))) {
            error_ = QStringLiteral("bout %1 of area %2 has no closed record").arg(numero_).arg(area_);
            return false;
        }
        std::array<qint64, 2 * kJuecesDia> suma{};
        qint64 adv[2] = {0, 0}, pto[2] = {0, 0};
        QSqlQuery filas = base.Ejecutar(
            QStringLiteral("select operacion, juez, color, puntos from fallos where area = ?"), {area_});
        while (filas.next()) {
            const QString op = filas.value(0).toString();
            const int lado = filas.value(2).toInt() == 1 ? 0 : 1;
            const qint64 valor = qRound64(filas.value(3).toDouble());
            const int juez = filas.value(1).toString().trimmed().toInt() - 1;
            if (op == QLatin1String("advertencia"))
                adv[lado] += valor;
            else if (op == QLatin1String("punto"))
                pto[lado] += valor;
            else if ((op == QLatin1String("sumar") || op == QLatin1String("restar")) && juez >= 0 && juez < kJuecesDia)
                suma[2 * juez + lado] += valor;
        }
        for (int j = 0; j < kJuecesDia; ++j)
            for (int lado = 0; lado < 2; ++lado) {
                const qint64 pliegue = suma[2 * j + lado] - (adv[lado] / 3 + pto[lado]);
                const qint64 guion = (lado == 0 ? ultimos_[j].first : ultimos_[j].second) - (castigado_ == lado + 1 ? 1 : 0);
                const qint64 grabado = acta.value(2 * j + lado).toLongLong();
                if (grabado != pliegue || grabado != guion) {
                    error_ = QStringLiteral("bout %1 of area %2 (%8): judge %3 side %4 recorded %5, the journal folds "
                                            "to %6, the script gave %7")
                                 .arg(numero_)
                                 .arg(area_)
                                 .arg(j + 1)
                                 .arg(lado + 1)
                                 .arg(grabado)
                                 .arg(pliegue)
                                 .arg(guion)
                                 .arg(Relato());
                    return false;
                }
            }
        return true;
    }

    // The server drops the station's connection; its engine finds it gone at
    // its next step and opens it again by itself.
    bool Soltar()
    {
        ++hechos_;
        return Paso([&] {
            const QVariant id = PrimerValor(motor_->base, QStringLiteral("select connection_id()"));
            jueces_[0]->base.Ejecutar(QStringLiteral("kill connection ?"), {id});
        });
    }

    // The station dies: its engine and its connection are gone mid-bout.
    void Cortar()
    {
        ++hechos_;
        motor_.reset();
    }
    // The operator starts the station again, loads the area's latest bout from
    // its record and continues it.
    bool Continuar()
    {
        motor_ = std::make_unique<MotorArea>(datos_, area_, tiempo_);
        const qint32 registro =
            PrimerValor(motor_->base, QStringLiteral("select max(comreg) from movcom where comare = ? and comtco = 2"),
                        {area_})
                .toInt();
        if (!motor_->juego.RecuperarCombateLucha(registro)) {
            error_ = QStringLiteral("area %1: bout %2 could not be loaded back").arg(area_).arg(registro);
            return false;
        }
        if (!Paso([&] { motor_->juego.ContinuarCombate(); }, [&] { return !motor_->e().Start; }))
            return false;
        if (!motor_->e().Start || motor_->e().Control != numero_) {
            error_ = QStringLiteral("area %1: bout %2 did not go on: %3").arg(area_).arg(numero_).arg(Mostrado());
            return false;
        }
        return true;
    }

    void Latir()
    {
        tiempo_.Avanzar(1000);
        motor_->tablero.latido().Latir();
    }

    // An operator's press. When the database refuses it the lasting notice
    // says so; the heartbeat goes on, and the operator presses again only
    // while what the press was for has not happened (falta).
    bool Paso(const std::function<void()>& paso, const std::function<bool()>& falta = [] { return true; })
    {
        for (int intento = 0; intento < 20; ++intento) {
            try {
                paso();
                return true;
            } catch (const ErrorBase& error) {
                ultimoFallo_ = error.descripcion();
                Latir();
                if (motor_ && !falta())
                    return true;
            }
        }
        error_ = QStringLiteral("area %1: %2").arg(area_).arg(ultimoFallo_);
        return false;
    }

    // How the bout went, for a failure's message.
    QString Relato() const
    {
        return QStringLiteral("way %1, cut %2").arg(desenlace_).arg(corteHecho_);
    }

    QString Mostrado() const
    {
        const auto& m = motor_->mensajero.mostrados;
        return m.isEmpty() ? motor_->tablero.Aviso() : m.last().texto;
    }

    DatosConexion datos_;
    qint16 area_;
    const Guion& guion_;
    TiempoDePrueba tiempo_;
    std::array<std::unique_ptr<Telefono>, kJuecesDia> jueces_;
    std::unique_ptr<MotorArea> motor_;
    QList<CombateJugado> jugados_;
    qint32 numero_ = 0;
    std::array<std::pair<int, int>, kJuecesDia> ultimos_{};
    qint16 castigado_ = 0;
    QMap<int, Corte> cortes_; // by the bout's place in the area's day
    bool primerRound_ = false;
    int desenlace_ = 0, corteHecho_ = -1;
    int hechos_ = 0;
    QString error_, ultimoFallo_;
};

} // namespace zeplar::pruebas
