#include "combat/ActaCombate.h"

#include "combat/EstadoLucha.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "scoreboard/ActaMarcador.h"

#include <QtCore/QDate>
#include <QtSql/QSqlQuery>

namespace zeplar {

namespace {

constexpr int kLargoMarca = 30;

QChar Digito(qint32 valor)
{
    return QLatin1Char(char('0' + qAbs(valor) % 10));
}

// A whole-number column: 0 when the value does not fit 16 bits.
QVariant Entero(qint32 valor)
{
    return ConvertirAEntero(valor);
}

// A text column holds at most its length.
QVariant Texto(const QString& texto, int largo)
{
    return texto.trimmed().left(largo);
}

} // namespace

QString ActaCombate::Marca(const EstadoLucha& e)
{
    if (e.Start)
        return QStringLiteral("P%1%2%3%4%5%6")
            .arg(e.EtapaCombate)
            .arg(e.KontEmpate)
            .arg(e.Ronda)
            .arg(e.SistemadeLucha)
            .arg(e.CombateNumero)
            .arg(e.FalloDirecto ? 1 : 0);
    return QStringLiteral("F") + Digito(e.SistemadeLucha) + Digito(e.CombateNumero) + (e.FalloDirecto ? u'1' : u'0');
}

MarcaCombate ActaCombate::LeerMarca(const QString& comrec)
{
    const QString m = (comrec + QString(kLargoMarca, QLatin1Char(' '))).left(kLargoMarca);
    const auto campo = [&m](int posicion) { return qint16(m.at(posicion - 1).isDigit() ? m.at(posicion - 1).digitValue() : 0); };
    MarcaCombate marca;
    marca.enCurso = m.startsWith(QLatin1Char('P'));
    if (marca.enCurso) {
        marca.etapa = campo(2);
        marca.kontEmpate = campo(3);
        marca.ronda = campo(4);
        marca.sistema = campo(5);
        marca.combateNumero = campo(6);
        marca.falloDirecto = campo(7) == 1;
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
