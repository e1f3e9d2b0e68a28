#include "forms/TableroFormas.h"

#include "brackets/AvanceGanador.h"
#include "scoreboard/ActaMarcador.h"
#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/ErrorBase.h"
#include "common/JuecesFormas.h"
#include "common/ParametrosUsuario.h"
#include "common/Sesion.h"
#include "schema/Creacion.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasCombate.h"

#include <QtSql/QSqlError>
#include <QtSql/QSqlRecord>

namespace zeplar {

// The bout record and the winner's advance, the stored bouts and the
// maintenance gestures of the forms scoreboard.

void TableroFormas::AvanzarGanadorFormas(const EstadoFormas& c)
{
    const PalabrasMando& p = c.palabras;
    QString ganador, perdedor;
    if (c.FalloTexto == p.TextoGanador(1)) {
        ganador = c.CompetidorRojo;
        perdedor = c.CompetidorAzul;
    } else if (c.FalloTexto == p.TextoGanador(2)) {
        ganador = c.CompetidorAzul;
        perdedor = c.CompetidorRojo;
    } else {
        return;
    }
    // Areas that rank their forms by average move nobody on.
    if (area_.LeerEntero(c.Area, QStringLiteral("arelpp")) == 1)
        return;
    AvanceGanador avance(base_);
    // A refused advance undoes the bout's record with it.
    if (!avance.Avanzar(QStringLiteral("F"), c.Llave, c.Grupo, c.Instancia, ganador, perdedor))
        throw ErrorBase(QSqlError(QString(), avance.Error(), QSqlError::StatementError), ClaseFallo::Otro);
}

bool TableroFormas::RecuperarCombateFormas()
{
    const std::optional<QSqlRecord> fila = ActaMarcador(base_).Leer(e_.Registro);
    if (!fila) {
        Preguntar(QStringLiteral("MensajeLucha15"), Botones::Aceptar, Icono::Informacion);
        return false;
    }
    const auto texto = [&fila](const QString& campo) { return ConvertirATexto(fila->value(campo)); };
    const Cargando cargando(cargando_);
    // The stored area's rules, without the reload's own effects on the scores.
    const qint16 area = ConvertirOCero(ConvertirAEntero, fila->value(QStringLiteral("comare")));
    const bool otraArea = area > 0 && area != e_.Area;
    // The bout's area becomes the station's: not while a bout on the station's
    // other board runs on either (that board reads the station's area at its
    // next start).
    if (otraArea && (RehusarPorOtroMarcador(e_.Area) || RehusarPorOtroMarcador(area)))
        return false;
    if (otraArea)
        estacion_.GuardarArea(area);
    CargarAreaFormas();
    const MarcaFormas marca = LeerActa(*fila);
    e_.Modo = QStringLiteral("S");
    e_.Resultado = 0;
    GrabarParametroUsuario(base_, 0, QStringLiteral("Imagen rojo"), texto(QStringLiteral("comiro")));
    CargarImagen(1);
    GrabarParametroUsuario(base_, 0, QStringLiteral("Imagen azul"), texto(QStringLiteral("comiaz")));
    CargarImagen(2);
    if (!marca.enCurso) {
        ContarVotosFormas();
        if (e_.reglas.falloDirecto == 1)
            for (int j = 0; j <= e_.Maxjueces; ++j)
                e_.ColorMarco[j] = ColorMarcoJuez(e_.puntajes[j]);
        MostrarFalloFormas(true);
    }
    e_.Boton6Habilitado = true;
    e_.Recuperable = true;
    if (sesion_.parametros.PantallaExtendidaActiva == 1) {
        pantalla_->Mostrar(0);
        pantalla_->Mostrar(-1);
    }
    return true;
}

MarcaFormas TableroFormas::LeerActa(const QSqlRecord& fila)
{
    const auto valor = [&fila](const QString& campo) { return fila.value(campo); };
    const auto texto = [&valor](const QString& campo) { return ConvertirATexto(valor(campo)); };
    const auto numero = [&valor](const QString& campo) { return double(ConvertirOCero(ConvertirASimple, valor(campo))); };
    e_.Maxjueces = JuecesFormas(ConvertirOCero(ConvertirAEntero, valor(QStringLiteral("comkju")))) - 1;
    e_.NomPre = texto(QStringLiteral("comjef"));
    e_.NomArb = texto(QStringLiteral("comarb"));
    e_.Control = ConvertirOCero(ConvertirALargo, valor(QStringLiteral("comnco")));
    e_.Llave = ConvertirOCero(ConvertirAEntero, valor(QStringLiteral("comlla")));
    NombrarCategoria();
    e_.Final = ConvertirOCero(ConvertirAEntero, valor(QStringLiteral("comfin"))) != 0;
    const MarcaFormas marca = ActaFormas::LeerMarca(texto(QStringLiteral("comrec")));
    e_.reglas.falloDirecto = marca.falloDirecto;
    e_.CortadoEnDescanso = marca.descanso;
    if (marca.enCurso) {
        // A continued bout still moves its winner on in its bracket.
        e_.Instancia = marca.instancia;
        if (marca.rondas == 1 || marca.rondas == 2)
            e_.Rondas = marca.rondas;
        // A mark cut short or spoilt names no round of the bout: its rows would
        // count in none; it goes on in the first.
        e_.Ronda = marca.ronda >= 1 && marca.ronda <= e_.Rondas ? marca.ronda : qint16(1);
        e_.Hayempate = marca.hayempate;
    } else {
        e_.Ronda = numero(QStringLiteral("comsr1")) == 0 && numero(QStringLiteral("comsa1")) == 0 ? 1 : 2;
        e_.Rondas = e_.Ronda;
    }
    ReiniciarPuntajesFormas();
    for (int j = 0; j <= e_.Maxjueces; ++j) {
        const QString n = QString::number(j + 1);
        e_.MarcoJuez[j] = texto(QStringLiteral("comju") + n);
        PuntajesJuez& s = e_.puntajes[j];
        s.rojo1 = RedondearPuntaje(numero(QStringLiteral("compr") + n));
        s.azul1 = RedondearPuntaje(numero(QStringLiteral("compa") + n));
        s.rojo2 = RedondearPuntaje(numero(QStringLiteral("comsr") + n));
        s.azul2 = RedondearPuntaje(numero(QStringLiteral("comsa") + n));
        s.rojo3 = RedondearPuntaje(s.rojo1 + s.rojo2);
        s.azul3 = RedondearPuntaje(s.azul1 + s.azul2);
    }
    e_.CompetidorRojo = texto(QStringLiteral("comroj"));
    e_.CompetidorAzul = texto(QStringLiteral("comazu"));
    e_.Forma = texto(QStringLiteral("comfor"));
    e_.Video = texto(QStringLiteral("comvid"));
    e_.Logorojo = texto(QStringLiteral("comiro"));
    e_.LogoAzul = texto(QStringLiteral("comiaz"));
    return marca;
}

void TableroFormas::VaciarDiario()
{
    if (!ConfirmarBorrado(QStringLiteral("CrearTablaFallos")))
        return;
    // Every bout under way keeps its journal, this board's included; the
    // next tally tells again what it cannot count.
    RehacerDiario();
    sinContar_ = {};
}

void TableroFormas::BorrarLlavesFormas()
{
    if (!ConfirmarBorrado(QStringLiteral("MensajeLucha06")))
        return;
    base_.Ejecutar(QStringLiteral("delete from movdll where dlltco = ?"), {QStringLiteral("F")});
}

void TableroFormas::RehacerTablaLlaves()
{
    if (!ConfirmarBorrado(QStringLiteral("MensajeLucha07")))
        return;
    Creacion creacion(base_, textos_, sesion_);
    CrearTablaMovdll(creacion);
}

void TableroFormas::RehacerCategoriasFormas()
{
    if (!ConfirmarBorrado(QStringLiteral("MensajeLucha10")))
        return;
    Creacion creacion(base_, textos_, sesion_);
    CrearTablaMaecdf(creacion);
}

void TableroFormas::BorrarCombatesArea()
{
    if (RehusarSinGrabar())
        return;
    if (ContarCombatesPorTipo(base_, ActaFormas::kTipoFormas) == 0) {
        Pitar();
        return;
    }
    if (!ConfirmarBorrado(QStringLiteral("MensajeLucha12")))
        return;
    ActaMarcador(base_).BorrarArea(e_.Area, ActaFormas::kTipoFormas);
}

void TableroFormas::RehacerTablaCombates()
{
    // Every stored bout goes, the one under way on the station's other board
    // too: refused while one runs there, before anything is deleted. A bout
    // under way on this board is asked about (No on Enter) after the
    // question, and left, before the table goes.
    if (RehusarSinGrabar() || RehusarPorOtroMarcador(0) || !ConfirmarBorrado(QStringLiteral("MensajeLucha13")))
        return;
    OtroCombate([this](CombateNuevo&) {
        RehacerActas([this] {
            Creacion creacion(base_, textos_, sesion_);
            CrearTablaMovcom(creacion);
        });
        e_.Boton2Habilitado = true;
        PulsarBoton2();
        RotularCompetidoresFormas();
    });
}

} // namespace zeplar
