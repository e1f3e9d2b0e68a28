#include "brackets/EnvioCombate.h"

#include "brackets/ColumnasCompetencia.h"
#include "brackets/Marcador.h"
#include "brackets/NombresCompetidor.h"
#include "brackets/ProximosCombates.h"
#include "common/BaseDatos.h"
#include "common/Mensajero.h"
#include "common/Consultas.h"
#include "common/ParametrosUsuario.h"
#include "common/Relleno.h"
#include "common/Textos.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace zeplar {

namespace {

const QString kImagenRojo = QStringLiteral("Imagen rojo");
const QString kImagenAzul = QStringLiteral("Imagen azul");
constexpr qint16 kEstacionCompartida = 0;
constexpr qint16 kInstanciaFinal = 5;
// The semifinal column (Col4) as an index of the model's columns.
constexpr int kIndiceSemifinal = 3;
// The scoreboard's Cancelar once a bout was chosen for it.
constexpr qint16 kElegido = 0;

// Both competitors, the stage and, when the bout says, the Final box.
void EscribirPareja(CombateNuevo& nuevo, const CombateEnviado& combate)
{
    nuevo.PonerCompetidorRojo(combate.rojo);
    nuevo.PonerCompetidorAzul(combate.azul);
    nuevo.PonerInstancia(combate.instancia);
    if (combate.final)
        nuevo.PonerFinal(*combate.final);
}

} // namespace

EnvioCombate::EnvioCombate(const ModeloLlave& modelo, const QString& modo, qint16 sistema)
    : modelo_(modelo), modo_(modo), sistema_(sistema)
{
}

const QString& EnvioCombate::Texto(int columna, int lugar) const
{
    return modelo_.Col[columna][lugar].texto;
}

ResultadoEnvio EnvioCombate::PulsarLugar(qint16 instancia, qint16 lugar) const
{
    ResultadoEnvio r;
    r.instancia = instancia;
    r.lugar = lugar;
    if (instancia < 1 || instancia > kInstanciaFin || lugar < 0) {
        r.accion = AccionEnvio::Pitar;
        return r;
    }
    const bool fin = instancia == kInstanciaFin;
    if (fin)
        r.lugar = lugar = 0;
    if (!fin && lugar >= modelo_.Col[instancia - 1].size()) {
        r.accion = AccionEnvio::Pitar;
        return r;
    }
    const LugarLlave& elegido = fin ? modelo_.ColFin : modelo_.Col[instancia - 1][lugar];
    r.nombre = elegido.texto;
    if (instancia == 1) {
        // No bout is sent from the first column.
        r.accion = elegido.Vacio() && modo_ == QLatin1String("C") ? AccionEnvio::Pitar : AccionEnvio::Elegir;
        return r;
    }
    if (!elegido.Vacio())
        return r;
    const int anterior = instancia - 2;
    if (modelo_.Col[anterior][2 * lugar].Vacio() || modelo_.Col[anterior][2 * lugar + 1].Vacio()) {
        r.accion = AccionEnvio::Pitar;
        return r;
    }
    ResultadoEnvio envio = EnviarCombate(instancia, lugar, 0, 0);
    envio.nombre = r.nombre;
    return envio;
}

ResultadoEnvio EnvioCombate::PrepararTercerPuesto() const
{
    ResultadoEnvio r;
    const QList<LugarLlave>& final = modelo_.Col[kInstanciaFinal - 1];
    // Both semifinals must be decided: an undecided one would send a
    // competitor who is still in it.
    if (final[0].Vacio() || final[1].Vacio()) {
        r.accion = AccionEnvio::Avisar;
        return r;
    }
    const qint16 perdedor1 = Texto(kIndiceSemifinal, 0) == final[0].texto ? 1 : 0;
    const qint16 perdedor2 = Texto(kIndiceSemifinal, 2) == final[1].texto ? 3 : 2;
    if (Texto(kIndiceSemifinal, perdedor1).isEmpty() || Texto(kIndiceSemifinal, perdedor2).isEmpty()) {
        r.accion = AccionEnvio::Pitar;
        r.instancia = kInstanciaTercero;
        return r;
    }
    return EnviarCombate(kInstanciaTercero, 0, perdedor1, perdedor2);
}

ResultadoEnvio EnvioCombate::EnviarCombate(qint16 instancia, qint16 lugar, qint16 perdedor1, qint16 perdedor2) const
{
    ResultadoEnvio r;
    r.instancia = instancia;
    r.lugar = lugar;
    CombateEnviado& c = r.combate;
    const qint16 p = qint16(2 * lugar + 1);
    QString destino;
    if (instancia >= 2 && instancia <= kInstanciaFinal) {
        c.rojo = Texto(instancia - 2, p - 1);
        c.azul = Texto(instancia - 2, p);
        destino = Texto(instancia - 1, lugar);
        c.instancia = qint16(instancia - 1);
        c.final = false;
    } else if (instancia == kInstanciaFin) {
        c.rojo = Texto(kInstanciaFinal - 1, 0);
        c.azul = Texto(kInstanciaFinal - 1, 1);
        destino = modelo_.ColFin.texto;
        c.instancia = kInstanciaFinal;
        if (sistema_ > 0)
            c.final = true;
    } else {
        c.rojo = Texto(kIndiceSemifinal, perdedor1);
        c.azul = Texto(kIndiceSemifinal, perdedor2);
        destino = modelo_.Tercero;
        c.instancia = kInstanciaFin;
    }
    if (c.rojo.isEmpty() || c.azul.isEmpty()) {
        r.accion = AccionEnvio::Pitar;
        return r;
    }
    c.confirmar = !destino.isEmpty();
    c.instanciaTitulo = instancia;

    // The next bout: the first other empty place of the column whose pair is
    // waiting; when the column has none, the next column's, past the place
    // the winner of this bout goes to.
    if (instancia >= 2 && instancia <= kInstanciaFinal) {
        qint16 columna = instancia;
        qint16 propio = lugar;
        for (;;) {
            const QList<LugarLlave>& lugares = modelo_.Col[columna - 1];
            bool hallado = false;
            for (qint16 j = 0; j < lugares.size(); ++j) {
                if (lugares[j].texto.isEmpty() && j != propio) {
                    c.rojoSiguiente = Texto(columna - 2, 2 * j);
                    c.azulSiguiente = Texto(columna - 2, 2 * j + 1);
                    hallado = true;
                    break;
                }
            }
            if (hallado || columna == kInstanciaFinal)
                break;
            ++columna;
            propio = qint16(propio / 2);
        }
        c.instanciaTitulo = columna;
        r.lugar = propio;
        r.instancia = columna;
    }
    r.accion = AccionEnvio::Enviar;
    return r;
}

QString TituloRonda(const FuenteTextos& textos, qint16 indice)
{
    const auto generico = [&textos](const char* clave) {
        return textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave));
    };
    switch (indice) {
    case 2: return generico("OctavosDeFinal");
    case 3: return generico("CuartosDeFinal");
    case 4: return generico("Semifinal");
    case 5: return generico("final");
    case 6: return generico("TercerPuesto");
    default: return {};
    }
}

AvisoProximos EntregarCombate(BaseDatos& base, qint16 estacion, Marcador& marcador, CombateNuevo& nuevo,
                              const ModeloLlave& modelo, const CombateEnviado& combate, AlcanceEntrega alcance)
{
    if (alcance == AlcanceEntrega::SoloCombate) {
        EscribirPareja(nuevo, combate);
        return {};
    }
    // Each competitor's school logo, for the scoreboard's picture; one without
    // a logo leaves the picture as it was.
    const QString logoRojo = LogoEscuela(base, estacion, combate.rojo).trimmed();
    if (!logoRojo.isEmpty())
        GrabarParametroUsuario(base, kEstacionCompartida, kImagenRojo, logoRojo);
    const QString logoAzul = LogoEscuela(base, estacion, combate.azul).trimmed();
    if (!logoAzul.isEmpty())
        GrabarParametroUsuario(base, kEstacionCompartida, kImagenAzul, logoAzul);

    // The scoreboard reloads its bracket and group from these when it prepares the bout.
    if (const ColumnasCompetencia* c = ColumnasDe(marcador.TipoCompetencia())) {
        GrabarParametroUsuario(base, estacion, c->claveUltimaLlave, modelo.Llave());
        GrabarParametroUsuario(base, estacion, c->claveUltimoGrupo, modelo.Grupo());
    }
    QString categoria;
    if (const ColumnasCompetencia* c = ColumnasDe(modelo.tcom()))
        categoria = TraerCampo(base, c->tablaCategorias, c->Categoria("nom"), c->Categoria("cod"), modelo.Llave());

    EscribirPareja(nuevo, combate);
    nuevo.PonerLlave(modelo.Llave());
    nuevo.PonerGrupo(modelo.Grupo());
    nuevo.PonerTxtCat(RellenarEspacios(modelo.Llave(), 3) + QLatin1Char('-') + categoria);
    if (!logoRojo.isEmpty())
        marcador.Cargar_Imagen(1);
    if (!logoAzul.isEmpty())
        marcador.Cargar_Imagen(2);

    AvisoProximos aviso;
    aviso.tipo = modelo.tcom();
    aviso.llave = modelo.Llave();
    aviso.rojo = combate.rojo;
    aviso.azul = combate.azul;
    aviso.rojoSiguiente = combate.rojoSiguiente;
    aviso.azulSiguiente = combate.azulSiguiente;
    aviso.categoria = modelo.Competencia;
    return aviso;
}

EleccionLlave LugarElegido(const ResultadoEnvio& envio, const EleccionLlave& antes)
{
    if (envio.accion == AccionEnvio::Avisar)
        return antes;
    // Only a click on a place names it; the podium's third place sends without choosing a name.
    const bool tercero = envio.instancia == kInstanciaTercero;
    return {envio.instancia, envio.lugar, tercero ? antes.nombre : envio.nombre};
}

std::optional<AvisoProximos> EnviarDesdeTablero(const ResultadoEnvio& envio, EleccionLlave& elegido, QWidget* tablero,
                                                const ModeloLlave& modelo, const EnlaceMarcador& marcador,
                                                const DatosEnvio& datos)
{
    elegido = LugarElegido(envio, elegido);
    switch (envio.accion) {
    case AccionEnvio::Elegir: return std::nullopt;
    case AccionEnvio::Pitar: QApplication::beep(); return std::nullopt;
    case AccionEnvio::Avisar:
        datos.mensajero.Mostrar(datos.textos.aviso, datos.textos.tituloAviso, Botones::Aceptar, Icono::Informacion);
        return std::nullopt;
    case AccionEnvio::Enviar: break;
    }
    // Both may close while the question is up: each is looked at again after it.
    const QPointer<QWidget> abierto(tablero);
    if (marcador && envio.combate.confirmar
        && datos.mensajero.Mostrar(datos.textos.confirmar, datos.textos.tituloConfirmar, Botones::SiNo, Icono::Critico,
                                   Respuesta::No)
               != Respuesta::Si)
        return std::nullopt;
    if (!abierto)
        return std::nullopt;
    Marcador* m = marcador.get();
    // The scoreboard that opened the board has closed: nobody takes the bout.
    if (!m) {
        QApplication::beep();
        return std::nullopt;
    }
    // A bout under way on the scoreboard is not replaced unasked; the board
    // or the scoreboard may have closed during its question.
    std::optional<AvisoProximos> aviso;
    m->RecibirCombate([&](CombateNuevo& nuevo) {
        if (abierto && marcador)
            ConBase(datos.base, [&] {
                aviso = EntregarCombate(datos.base, datos.estacion, *m, nuevo, modelo, envio.combate, datos.alcance);
            });
    });
    if (!aviso || !marcador)
        return std::nullopt;
    m->PonerCancelar(kElegido);
    return aviso;
}

} // namespace zeplar
