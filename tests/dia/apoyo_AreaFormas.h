#pragma once

#include "apoyo_Area.h"
#include "brackets/DatosPromedios.h"
#include "brackets/EntregaPromedios.h"
#include "brackets/ListaPromedios.h"
#include "forms/TableroFormas.h"

namespace zeplar::pruebas {

// The forms area of the day: the forms scoreboard's rules without a window on
// a connection of their own, three judges writing deductions from phones of
// their own, the fake clock moving a second per beat. Bracket categories go
// from the bracket board's send to their podium; categories ranked by average
// are sent two at a time from the ranking's list and ranked by it.
class AreaFormasDia {
public:
    AreaFormasDia(const DatosConexion& datos, qint16 area, const Guion& guion)
        : area_(area), guion_(guion), base_(mensajero_), sesion_(MotorArea::SesionDeArea(area)),
          tablero_(base_, textos_, mensajero_, sonidos_, sesion_, tiempo_), marcador_(tablero_)
    {
        Abrir(base_, mensajero_, datos);
        for (auto& juez : jueces_) {
            juez = std::make_unique<Telefono>();
            Abrir(juez->base, juez->mensajero, datos);
        }
        tablero_.PonerVista(&vista_);
        tablero_.Cargar();
    }

    // Every bout of a bracket category, to its podium; false (with Error()) at
    // the first thing that went otherwise than the script says.
    bool JugarLlave(qint16 llave)
    {
        while (true) {
            ModeloLlave modelo(base_, QStringLiteral("F"), llave, 1);
            modelo.DibujarLlave();
            const std::optional<ResultadoEnvio> envio = SiguienteEnvio(modelo, tablero_.estado().reglas.sistema, error_);
            if (!error_.isEmpty())
                return false;
            if (!envio)
                return true;
            marcador_.RecibirCombate([&](CombateNuevo& nuevo) {
                EntregarCombate(base_, area_, marcador_, nuevo, modelo, envio->combate);
            });
            Activado();
            if (!Jugar(envio->combate.rojo, envio->combate.azul))
                return false;
        }
    }

    // A category ranked by average: its list ticks two rows at a time, top
    // down, and sends each pair to the scoreboard as its send does; then the
    // list, read again and ordered, gives the names in its order.
    std::optional<QStringList> Clasificar(qint16 llave)
    {
        DatosPromedios datos(base_, QStringLiteral("F"), llave, 1);
        ListaPromedios lista(JuecesFormasArea(base_, area_));
        lista.Cargar(datos.Leer(lista.Jueces()));
        for (int fila = 0; fila < lista.Cantidad(); fila += 2) {
            for (int k = 0; k < lista.Cantidad(); ++k)
                lista.Marcar(k, k == fila || k == fila + 1);
            const EnvioPromedios envio = lista.Seleccion();
            if (envio.resultado != EnvioPromedios::Resultado::Enviar) {
                error_ = QStringLiteral("forms category %1: the list refused rows %2 and %3").arg(llave).arg(fila).arg(fila + 1);
                return std::nullopt;
            }
            marcador_.RecibirCombate(
                [&](CombateNuevo& nuevo) { EntregarPromedios(nuevo, envio, llave, datos.TextoCategoria()); });
            if (!Jugar(envio.rojo, envio.azul))
                return std::nullopt;
        }
        lista.Cargar(datos.Leer(lista.Jueces()));
        lista.Ordenar();
        QStringList orden;
        for (const FilaPromedio& f : lista.Filas())
            orden << f.nombre;
        return orden;
    }

    const QString& Error() const { return error_; }
    const QList<CombateJugado>& Jugados() const { return jugados_; }
    const EstadoFormas& e() const { return tablero_.estado(); }

private:
    struct Telefono {
        MensajeroDePrueba mensajero;
        BaseDatos base{mensajero};
    };

    // The bracket board's close leaves the scoreboard activated.
    void Activado()
    {
        GrabarParametroUsuario(base_, area_, QStringLiteral("Viene de llave"), 1);
        tablero_.Activar();
    }

    // One performance of both sides in one round: each judge's deductions as
    // rows from the phone, the beat, the round's end and its verdict, and the
    // record holding what the script gave. An empty blue side performs nothing.
    bool Jugar(const QString& rojo, const QString& azul)
    {
        if (!rojo.isEmpty() && e().CompetidorRojo != rojo) {
            error_ = QStringLiteral("the forms board shows %1 for %2").arg(e().CompetidorRojo, rojo);
            return false;
        }
        // A lone performer: the operator starts without a second competitor
        // and, as nobody beat anybody, takes no tie-break.
        const bool solo = azul.isEmpty();
        mensajero_.respuestas = {Respuesta::Si};
        tablero_.PulsarBoton1();
        if (!e().RondaIniciada) {
            error_ = QStringLiteral("forms %1 / %2: the round did not start: %3")
                         .arg(rojo, azul, mensajero_.mostrados.isEmpty() ? tablero_.Aviso() : mensajero_.mostrados.last().texto);
            return false;
        }
        const qint32 numero = e().Control;
        for (int j = 0; j < kJuecesDia; ++j)
            for (const auto& [color, nombre] : {std::pair{qint16(1), rojo}, std::pair{qint16(2), azul}})
                for (int k = 0; !nombre.isEmpty() && k < guion_.Deduccion(nombre, j); ++k)
                    FilaTelefono(jueces_[j]->base, QStringLiteral("nivel1"), e().IdJue[j], color, -0.1, area_);
        tiempo_.Avanzar(1000);
        tablero_.latido().Latir();
        mensajero_.respuestas = {solo ? Respuesta::No : Respuesta::Si};
        tablero_.PulsarBoton1();
        if (e().Start || e().RondaIniciada) {
            error_ = QStringLiteral("forms %1 / %2 did not end").arg(rojo, azul);
            return false;
        }
        if (!solo) {
            const qint16 ganador = guion_.Gana(rojo, azul) ? 1 : 2;
            if (e().Resultado != ganador) {
                error_ = QStringLiteral("forms %1 / %2: verdict %3, not %4").arg(rojo, azul).arg(e().Resultado).arg(ganador);
                return false;
            }
        }
        // Nothing asked or told but whether to break the lone performer's tie.
        if (mensajero_.mostrados.size() > (solo ? 1 : 0)) {
            error_ = QStringLiteral("forms %1 / %2: the board said %3")
                         .arg(rojo, azul, mensajero_.mostrados.isEmpty() ? QString() : mensajero_.mostrados.last().texto);
            return false;
        }
        mensajero_.mostrados.clear();
        jugados_.append({area_, numero});
        return ComprobarActa(numero, rojo, azul);
    }

    // Every judge's score in the bout's record is the fold of the area's
    // journal and what the script gave: no deduction lost or counted twice.
    bool ComprobarActa(qint32 numero, const QString& rojo, const QString& azul)
    {
        QSqlQuery acta = jueces_[0]->base.Ejecutar(
            QStringLiteral("select compr1, compa1, compr2, compa2, compr3, compa3, comrec from movcom "
                           "where comnco = ? and comare = ? and comtco = 1"),
            {numero, area_});
        if (!acta.next() || !acta.value(6).toString().startsWith(QLatin1Char('F'))) {
            error_ = QStringLiteral("forms bout %1 has no closed record").arg(numero);
            return false;
        }
        // The journal's fold: ten less every deduction a judge's phone wrote.
        QHash<QPair<QString, int>, int> pliegue;
        QSqlQuery filas = jueces_[0]->base.Ejecutar(
            QStringLiteral("select juez, color, puntos from fallos where area = ? and operacion like 'nivel%'"), {area_});
        while (filas.next())
            pliegue[{filas.value(0).toString().trimmed(), filas.value(1).toInt()}] += qRound(filas.value(2).toDouble() * 10);
        for (int j = 0; j < kJuecesDia; ++j)
            for (const auto& [lado, nombre] : {std::pair{0, rojo}, std::pair{1, azul}}) {
                const int grabado = qRound(acta.value(2 * j + lado).toDouble() * 10);
                const int diario = 100 + pliegue.value({e().IdJue[j], lado + 1});
                const int guion = nombre.isEmpty() ? 100 : 100 - guion_.Deduccion(nombre, j);
                if (grabado != diario || grabado != guion) {
                    error_ = QStringLiteral("forms bout %1: judge %2 side %3 recorded %4 tenths, the journal folds to "
                                            "%5, the script gave %6")
                                 .arg(numero)
                                 .arg(j + 1)
                                 .arg(lado + 1)
                                 .arg(grabado)
                                 .arg(diario)
                                 .arg(guion);
                    return false;
                }
            }
        return true;
    }

    qint16 area_;
    const Guion& guion_;
    MensajeroDePrueba mensajero_;
    BaseDatos base_;
    Sesion sesion_;
    TextosEspanol textos_;
    SonidosDePrueba sonidos_;
    VistaDePrueba vista_;
    TiempoDePrueba tiempo_;
    TableroFormas tablero_;
    MarcadorDeMesa<TableroFormas> marcador_;
    std::array<std::unique_ptr<Telefono>, kJuecesDia> jueces_;
    QList<CombateJugado> jugados_;
    QString error_;
};

} // namespace zeplar::pruebas
