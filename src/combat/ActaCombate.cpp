#include "combat/ActaCombate.h"

#include "combat/EstadoLucha.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "scoreboard/ActaMarcador.h"

#include <QtCore/QDate>

#include <algorithm>

namespace zeplar {

namespace {

constexpr int kLargoMarca = 30;
constexpr qint32 kMayorCampo = 35;

// One field of the mark, always one character: 0 to 9, then A to Z for 10 to
// 35; a larger value is written as 35, a negative one as 0.
QChar Campo(qint32 valor)
{
    const qint32 v = std::clamp<qint32>(valor, 0, kMayorCampo);
    return QLatin1Char(char(v < 10 ? '0' + v : 'A' + (v - 10)));
}

// A field as written; a character that is none reads 0.
qint16 LeerCampo(QChar c)
{
    if (c.isDigit())
        return qint16(c.digitValue());
    const char letra = c.toUpper().toLatin1();
    return letra >= 'A' && letra <= 'Z' ? qint16(10 + letra - 'A') : qint16(0);
}

// A whole-number column: 0 when the value does not fit 16 bits.
QVariant Entero(qint32 valor)
{
    return EnteroOCero(valor);
}

// A text column holds at most its length.
QVariant Texto(const QString& texto, int largo)
{
    return texto.trimmed().left(largo);
}

} // namespace

QString ActaCombate::Marca(const EstadoLucha& e)
{
    QString marca;
    if (e.Start)
        marca.append(QLatin1Char('P'))
            .append(Campo(e.EtapaCombate))
            .append(Campo(e.KontEmpate))
            .append(Campo(e.Ronda));
    else
        marca.append(QLatin1Char('F'));
    marca.append(Campo(e.SistemadeLucha)).append(Campo(e.CombateNumero)).append(Campo(e.FalloDirecto ? 1 : 0));
    // A bout continued after a cut still moves its winner on in its bracket.
    if (e.Start)
        marca.append(Campo(e.Instancia));
    return marca;
}

MarcaCombate ActaCombate::LeerMarca(const QString& comrec)
{
    const QString m = (comrec + QString(kLargoMarca, QLatin1Char(' '))).left(kLargoMarca);
    const auto campo = [&m](int posicion) { return LeerCampo(m.at(posicion - 1)); };
    MarcaCombate marca;
    marca.enCurso = m.startsWith(QLatin1Char('P'));
    if (marca.enCurso) {
        marca.etapa = campo(2);
        marca.kontEmpate = campo(3);
        marca.ronda = campo(4);
        marca.sistema = campo(5);
        marca.combateNumero = campo(6);
        marca.falloDirecto = campo(7) == 1;
        marca.instancia = campo(8);
    } else {
        marca.sistema = campo(2);
        marca.combateNumero = campo(3);
        marca.falloDirecto = campo(4) == 1;
    }
    return marca;
}

void ActaCombate::Grabar(const EstadoLucha& e)
{
    const ContadoresLucha& c = e.contadores;
    QStringList columnas{QStringLiteral("comrec"), QStringLiteral("comfec"), QStringLiteral("comlla"),
                         QStringLiteral("comtie"), QStringLiteral("comjef"), QStringLiteral("comarb")};
    QVariantList valores{Marca(e), QDate::currentDate(), Entero(e.Llave), Texto(e.Reloj, 5), Texto(e.Nom_Pre, 50),
                         Texto(e.Nom_Arb, 50)};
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

    ActaMarcador(base_).GrabarFila(kTipoLucha, e.Control, e.Area, columnas, valores);
}

} // namespace zeplar
