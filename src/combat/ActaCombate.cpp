/*
 * Builds and reads back the progress mark of a sparring bout's record, and writes the bout's
 * movcom row. Marca packs fields of the state into one-character fields through MarcaActa, and
 * LeerMarca reads them from the same positions, so the two must keep one order. Grabar builds the
 * column names and their values as two lists that are paired by position, then hands both to
 * ActaMarcador, which adds the row or rewrites it.
 */
#include "combat/ActaCombate.h"

#include "combat/EstadoLucha.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "scoreboard/ActaMarcador.h"
#include "scoreboard/MarcaActa.h"

#include <QtCore/QDate>

namespace zeplar {

namespace {

// A whole-number column: 0 when the value does not fit 16 bits.
QVariant Entero(qint32 valor)
{
    return EnteroOCero(valor);
}

// A text column holds at most its length.
QVariant Texto(const QString& texto, int largo)
{
    // Trimmed first, then cut: "  Ana Ruiz  " with a length of 5 is stored as "Ana R".
    return texto.trimmed().left(largo);
}

} // namespace

QString ActaCombate::Marca(const EstadoLucha& e, bool descanso)
{
    const auto campo = &MarcaActa::Campo;
    // The tail both marks share: fight system, team bout number, and the direct verdict as 1 or 0.
    const QString comunes = QString(campo(e.SistemadeLucha)) + campo(e.CombateNumero) + campo(e.FalloDirecto ? 1 : 0);
    // A bout that is not started and not between rounds counts as over, so its mark carries only
    // the shared fields after the letter.
    if (!e.Start && !descanso)
        return QLatin1Char('F') + comunes;
    // While running or resting, stage, tie-break rounds and round come before the shared fields;
    // EnCurso also adds the bracket stage and the rest flag.
    return MarcaActa::EnCurso(QString(campo(e.EtapaCombate)) + campo(e.KontEmpate) + campo(e.Ronda) + comunes,
                              e.Instancia, descanso);
}

MarcaCombate ActaCombate::LeerMarca(const QString& comrec)
{
    const MarcaActa m(comrec);
    MarcaCombate marca;
    marca.enCurso = m.enCurso();
    if (marca.enCurso) {
        // In a running mark the three leading fields take positions 2 to 4, so the shared fields
        // move from 2..4 to 5..7; this must follow Marca's order.
        marca.etapa = m.Leer(2);
        marca.kontEmpate = m.Leer(3);
        marca.ronda = m.Leer(4);
        marca.sistema = m.Leer(5);
        marca.combateNumero = m.Leer(6);
        marca.falloDirecto = m.Leer(7) == 1;
        marca.instancia = m.Instancia();
        marca.descanso = m.Descanso();
    } else {
        marca.sistema = m.Leer(2);
        marca.combateNumero = m.Leer(3);
        marca.falloDirecto = m.Leer(4) == 1;
    }
    return marca;
}

qint32 ActaCombate::Grabar(const EstadoLucha& e, bool descanso)
{
    const ContadoresLucha& c = e.contadores;
    QStringList columnas{QStringLiteral("comrec"), QStringLiteral("comfec"), QStringLiteral("comlla"),
                         QStringLiteral("comtie"), QStringLiteral("comjef"), QStringLiteral("comarb")};
    QVariantList valores{Marca(e, descanso), QDate::currentDate(), Entero(e.Llave), Texto(e.Reloj, 5), Texto(e.Nom_Pre, 50),
                         Texto(e.Nom_Arb, 50)};
    // Maxjueces holds the last judge's index, so 3 means four judges and four column triples;
    // comkju below stores Maxjueces + 1, which is 4.
    const int jueces = e.Maxjueces == 3 ? 4 : 3;
    for (int i = 0; i < jueces; ++i) {
        columnas << QStringLiteral("comju%1").arg(i + 1) << QStringLiteral("compr%1").arg(i + 1)
                 << QStringLiteral("compa%1").arg(i + 1);
        valores << Texto(e.NombreJuez[i], 50) << Entero(c.jueces[i].Rtp) << Entero(c.jueces[i].Atp);
    }
    columnas << QStringLiteral("comroj") << QStringLiteral("comazu") << QStringLiteral("comadr")
             << QStringLiteral("comada") << QStringLiteral("comptr") << QStringLiteral("compta")
             << QStringLiteral("comtpr") << QStringLiteral("comtpa") << QStringLiteral("comtfr")
             << QStringLiteral("comtfa") << QStringLiteral("comfin") << QStringLiteral("comhor")
             << QStringLiteral("comkju") << QStringLiteral("comdes") << QStringLiteral("comvid")
             << QStringLiteral("comiro") << QStringLiteral("comiaz");
    valores << Texto(e.CompetidorRojo, 50) << Texto(e.CompetidorAzul, 50) << Entero(c.SumAdvRoj)
            << Entero(c.SumAdvAzu) << Entero(c.SumPtoRoj) << Entero(c.SumPtoAzu) << Entero(c.TotPtoRoj)
            << Entero(c.TotPtoAzu) << Entero(e.ScoreRk) << Entero(e.ScoreAk) << (e.Final ? 1 : 0)
            << Texto(e.Hora, 5) << Entero(e.Maxjueces + 1) << Entero(e.Descalificacion) << Texto(e.Video, 80)
            << Texto(e.Logorojo, 80) << Texto(e.LogoAzul, 80);

    // ActaMarcador decides whether this is a new row or the rewrite of the one it already holds.
    return filas_.GrabarFila(kTipoLucha, e.Control, e.Area, columnas, valores);
}

} // namespace zeplar
