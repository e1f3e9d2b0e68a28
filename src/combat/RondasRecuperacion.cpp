// Stored bouts of the combat scoreboard: loaded back from their record,
// continued, deleted.

#include "combat/RondasTablero.h"

#include "combat/ReglasArea.h"
#include "combat/TableroLucha.h"
#include "combat/VistaLucha.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/Relleno.h"
#include "scoreboard/ActaMarcador.h"
#include "schema/Creacion.h"
#include "schema/TablasCombate.h"

namespace zeplar {

void RondasTablero::ElegirCombateGuardado(const std::function<void()>& historial)
{
    // Another stored bout takes the board's place: through the gate.
    t_.OtroCombate([this, &historial](CombateNuevo&) {
        if (ContarCombatesPorTipo(base_, ActaCombate::kTipoLucha) == 0) {
            t_.Preguntar(QStringLiteral("MensajeLucha11"), Botones::Aceptar, Icono::Informacion);
            return;
        }
        e_.Registro = 0;
        historial();
        if (e_.Registro >= 1)
            RecuperarCombateLucha(e_.Registro);
    });
}

bool RondasTablero::RecuperarCombateLucha(qint32 registro)
{
    const std::optional<QSqlRecord> fila = ActaMarcador(base_).Leer(registro);
    if (!fila) {
        t_.Preguntar(QStringLiteral("MensajeLucha15"), Botones::Aceptar, Icono::Informacion);
        return false;
    }
    const QSqlRecord& r = *fila;
    const auto texto = [&r](const char* columna) { return ConvertirATexto(r.value(QLatin1String(columna))).trimmed(); };
    // A value beyond 16 bits (a record another program wrote) reads 0.
    const auto entero = [&r](const char* columna) { return EnteroOCero(r.value(QLatin1String(columna))); };
    // The bout's area becomes the station's: not while a bout on the station's
    // other board runs on either (that board reads the station's area at its
    // next start).
    const qint16 area = entero("comare");
    const bool otraArea = area > 0 && area != e_.Area;
    if (otraArea && (t_.RehusarPorOtroMarcador(e_.Area) || t_.RehusarPorOtroMarcador(area)))
        return false;

    e_.Registro = registro;
    e_.Resultado = 0;
    e_.Modo = QStringLiteral("S");
    e_.Final = entero("comfin") == 1;
    // The area's rules first; the row's own values are laid over them.
    if (otraArea)
        t_.ElegirArea(area);
    else
        t_.CargarAreaLucha();
    const MarcaCombate marca = LeerActa(r);
    t_.dispositivos().PrepararJoysticks(e_.Tdd == 1, e_.Maxjueces);
    ElegirImagen(1, texto("comiro"));
    ElegirImagen(2, texto("comiaz"));
    if (!marca.enCurso) {
        t_.ActualizarFalloLucha();
        e_.ffalloVisible = true;
    }
    // Only the reset and the continuation stay offered.
    e_.Boton1Habilitado = e_.Boton5Habilitado = e_.Boton6Habilitado = e_.Boton8Habilitado = false;
    e_.Boton7Habilitado = true;
    e_.Boton7Estado = EstadoLucha::Recuperacion::Continuar;
    t_.pantallas().Refrescar(-1);
    return true;
}

MarcaCombate RondasTablero::LeerActa(const QSqlRecord& r)
{
    const auto texto = [&r](const char* columna) { return ConvertirATexto(r.value(QLatin1String(columna))).trimmed(); };
    // A value beyond 16 bits (a record another program wrote) reads 0.
    const auto entero = [&r](const char* columna) { return EnteroOCero(r.value(QLatin1String(columna))); };
    const auto doble = [&r](const QString& columna) { return qint32(qRound(ConvertirADoble(r.value(columna)))); };
    e_.Registro = ConvertirOCero(ConvertirALargo, r.value(QStringLiteral("comreg")));
    e_.Final = entero("comfin") == 1;
    e_.Maxjueces = qint16(JuecesLucha(entero("comkju")) - 1);
    e_.Control = ConvertirOCero(ConvertirALargo, r.value(QStringLiteral("comnco")));
    e_.Llave = entero("comlla");
    e_.TxtCat = RellenarEspacios(e_.Llave, 3) + QLatin1Char('-') +
                TraerCampo(base_, QStringLiteral("maecdc"), QStringLiteral("cdcnom"), QStringLiteral("cdccod"), e_.Llave);
    e_.Reloj = TextoReloj(SegundosDeTexto(texto("comtie")));
    e_.Cronometro = SegundosDeTexto(e_.Reloj);
    e_.Nom_Pre = texto("comjef");
    e_.Nom_Arb = texto("comarb");
    const MarcaCombate marca = ActaCombate::LeerMarca(texto("comrec"));
    e_.SistemadeLucha = marca.sistema;
    e_.CombateNumero = marca.combateNumero;

    ContadoresLucha& c = e_.contadores;
    c = {};
    c.SumAdvRoj = entero("comadr");
    c.SumAdvAzu = entero("comada");
    c.SumPtoRoj = entero("comptr");
    c.SumPtoAzu = entero("compta");
    c.TotPtoRoj = entero("comtpr");
    c.TotPtoAzu = entero("comtpa");
    for (int i = 0; i <= e_.Maxjueces; ++i) {
        ContadoresJuez& j = c.jueces[i];
        if (e_.SistemadeLucha != sistema_lucha::kPuntoDeLucha) {
            j.Rpe = c.SumAdvRoj / 3 + c.SumPtoRoj;
            j.Ape = c.SumAdvAzu / 3 + c.SumPtoAzu;
        }
        e_.NombreJuez[i] = texto(QStringLiteral("comju%1").arg(i + 1).toLatin1().constData());
        j.Rtp = doble(QStringLiteral("compr%1").arg(i + 1));
        j.Atp = doble(QStringLiteral("compa%1").arg(i + 1));
        j.R1p = j.Rpe + j.Rtp;
        j.A1p = j.Ape + j.Atp;
    }
    e_.CompetidorRojo = texto("comroj");
    e_.CompetidorAzul = texto("comazu");
    e_.ScoreRk = doble(QStringLiteral("comtfr"));
    e_.ScoreAk = doble(QStringLiteral("comtfa"));
    e_.Descalificacion = entero("comdes");
    e_.Video = texto("comvid");
    e_.Hora = texto("comhor");
    e_.Logorojo = texto("comiro");
    e_.LogoAzul = texto("comiaz");

    const qint16 d = e_.Descalificacion;
    const QString descalificado = Generico("descalificado"), abandono = Generico("abandono");
    e_.RojaL0Visible = d == 1 || d == 3 || d == 11 || d == 13;
    e_.RojaL1Visible = d == 2 || d == 3 || d == 12 || d == 13;
    e_.RojaL0 = e_.RojaL1 = d > 10 ? abandono : descalificado;

    e_.FalloDirecto = marca.falloDirecto;
    e_.CortadoEnDescanso = marca.descanso;
    if (marca.enCurso) {
        e_.EtapaCombate = marca.etapa;
        e_.KontEmpate = marca.kontEmpate;
        e_.Ronda = marca.ronda;
        e_.Instancia = marca.instancia;
    }
    return marca;
}

void RondasTablero::ContinuarCombate()
{
    // The start's checks first: a continuation they refuse changes nothing.
    if (e_.Boton7Estado != EstadoLucha::Recuperacion::Continuar || CierreEnEspera() ||
        t_.RehusarPorOtroMarcador(e_.Area) || !VerificarInicioLucha())
        return;
    // The area's journal becomes this bout's in one step. It is newer than the
    // record (up to a second, and what the phones sent while the station was
    // down) when it is that bout's own, and kept; any other is another bout's,
    // or none, and is never given to this one: it is written anew from the
    // record, another bout still running there taking its rows first.
    const bool tomado = t_.SeguirConDiario(e_.Registro, e_.Area, [this] {
        QList<FilaFallo> filas;
        for (int i = 0; i <= e_.Maxjueces; ++i) {
            const ContadoresJuez& j = e_.contadores.jueces[i];
            filas.append({operacion::sumar, e_.IdJue[i], e_.Area, e_.Ronda, 1, EnteroOCero(j.R1p)});
            filas.append({operacion::sumar, e_.IdJue[i], e_.Area, e_.Ronda, 2, EnteroOCero(j.A1p)});
        }
        const ContadoresLucha& c = e_.contadores;
        const QString lado = QStringLiteral("0");
        filas.append({operacion::advertencia, lado, e_.Area, e_.Ronda, 1, EnteroOCero(c.SumAdvRoj)});
        filas.append({operacion::punto, lado, e_.Area, e_.Ronda, 1, EnteroOCero(c.SumPtoRoj)});
        filas.append({operacion::advertencia, lado, e_.Area, e_.Ronda, 2, EnteroOCero(c.SumAdvAzu)});
        filas.append({operacion::punto, lado, e_.Area, e_.Ronda, 2, EnteroOCero(c.SumPtoAzu)});
        return filas;
    });
    if (!tomado)
        return;
    // Its record is the one its rounds write from now on.
    acta_.Retomar(e_.Registro);
    e_.Boton7Estado = EstadoLucha::Recuperacion::Hecha;
    e_.Boton7Habilitado = false;
    // A bout cut in a round resumes that round from the clock it shows; one cut
    // between rounds starts the next round, as the start after the rest does.
    e_.RecuperandoCombate = !e_.CortadoEnDescanso;
    e_.OfreceFin = false;
    try {
        PulsarBoton1();
    } catch (...) {
        // The start was refused: the bout stays loaded, to be continued again.
        Recuperable();
        throw;
    }
    if (!e_.Start) {
        Recuperable();
        return;
    }
    // The start and abandonment buttons the loaded bout had off come back with its round.
    e_.Boton1Habilitado = e_.Boton5Habilitado = true;
}

void RondasTablero::Recuperable()
{
    e_.RecuperandoCombate = false;
    e_.Boton7Estado = EstadoLucha::Recuperacion::Continuar;
    e_.Boton7Habilitado = true;
}

void RondasTablero::BorrarCombatesArea()
{
    if (ContarCombatesPorTipo(base_, ActaCombate::kTipoLucha) == 0) {
        if (t_.vista())
            t_.vista()->Pitar();
        return;
    }
    if (t_.ConfirmarBorrado(QStringLiteral("MensajeLucha12")))
        ActaMarcador(base_).BorrarArea(e_.Area, ActaCombate::kTipoLucha);
}

void RondasTablero::VaciarCombates()
{
    // Every stored bout goes, the one under way on the station's other board
    // too: refused while one runs there, before anything is deleted. A bout
    // under way on this board is asked about (No on Enter) after the
    // question, and left, before the table goes.
    if (t_.RehusarPorOtroMarcador(0) || !t_.ConfirmarBorrado(QStringLiteral("MensajeLucha13")))
        return;
    t_.OtroCombate([this](CombateNuevo&) {
        t_.RehacerActas([this] {
            Creacion creacion(base_, textos_, sesion_);
            CrearTablaMovcom(creacion);
        });
        t_.PulsarBoton4();
        t_.PonerNombresPorDefectoLucha();
    });
}

} // namespace zeplar
