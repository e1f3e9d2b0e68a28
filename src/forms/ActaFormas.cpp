#include "forms/ActaFormas.h"

#include "scoreboard/ActaMarcador.h"
#include "common/Conversiones.h"
#include "forms/EstadoFormas.h"

#include <QtCore/QTime>

namespace zeplar {

namespace {

constexpr int kLargoMarca = 30;

// The last character of "0" followed by the value.
QChar Ultimo(qint32 valor)
{
    return (QStringLiteral("0") + QString::number(valor)).back();
}

QVariant Texto(const QString& texto, int largo)
{
    return texto.trimmed().left(largo);
}

QVariant Entero(qint32 valor)
{
    return ConvertirOCero(ConvertirAEntero, QVariant(valor));
}

} // namespace

QString ActaFormas::Marca(const EstadoFormas& e)
{
    const QString directo = QString::number(e.reglas.falloDirecto);
    if (e.Start)
        return QStringLiteral("P") + Ultimo(e.Rondas) + Ultimo(e.Hayempate) + Ultimo(e.Ronda) + directo;
    return QStringLiteral("F") + directo;
}

MarcaFormas ActaFormas::LeerMarca(const QString& comrec)
{
    const QString m = (comrec + QString(kLargoMarca, QLatin1Char(' '))).left(kLargoMarca);
    const auto campo = [&m](int posicion) {
        const QChar c = m.at(posicion - 1);
        return qint16(c.isDigit() ? c.digitValue() : 0);
    };
    MarcaFormas marca;
    marca.enCurso = m.startsWith(QLatin1Char('P'));
    if (marca.enCurso) {
        marca.rondas = campo(2);
        marca.hayempate = campo(3);
        marca.ronda = campo(4);
        marca.falloDirecto = campo(5);
    } else {
        marca.falloDirecto = campo(2);
    }
    return marca;
}

void ActaFormas::Grabar(const EstadoFormas& e, const QDate& fechaTorneo)
{
    QStringList columnas{QStringLiteral("comrec"), QStringLiteral("comfec"), QStringLiteral("comlla"),
                         QStringLiteral("comtie"), QStringLiteral("comjef"), QStringLiteral("comarb")};
    QVariantList valores{Marca(e), fechaTorneo.isValid() ? fechaTorneo : QDate::currentDate(), Entero(e.Llave), QStringLiteral("00:00"),
                         Texto(e.NomPre, 50), Texto(e.NomArb, 50)};
    for (int j = 0; j < kJuecesFormas; ++j) {
        const PuntajesJuez& p = e.puntajes[j];
        columnas << QStringLiteral("comju%1").arg(j + 1) << QStringLiteral("compr%1").arg(j + 1)
                 << QStringLiteral("comsr%1").arg(j + 1) << QStringLiteral("compa%1").arg(j + 1)
                 << QStringLiteral("comsa%1").arg(j + 1);
        valores << Texto(e.MarcoJuez[j], 50) << p.rojo1 << p.rojo2 << p.azul1 << p.azul2;
    }
    columnas << QStringLiteral("comroj") << QStringLiteral("comazu") << QStringLiteral("comadr")
             << QStringLiteral("comada") << QStringLiteral("comptr") << QStringLiteral("compta")
             << QStringLiteral("comtfr") << QStringLiteral("comtfa") << QStringLiteral("comfin")
             << QStringLiteral("comhor") << QStringLiteral("comkju") << QStringLiteral("comfor")
             << QStringLiteral("comvid") << QStringLiteral("comiro") << QStringLiteral("comiaz");
    valores << Texto(e.CompetidorRojo, 50) << Texto(e.CompetidorAzul, 50) << 0 << 0 << 0 << 0 << e.ScoreRk
            << e.ScoreAk << (e.Final ? 1 : 0) << QTime::currentTime().toString(QStringLiteral("HH:mm"))
            << e.Maxjueces + 1 << Texto(e.Forma, 30) << Texto(e.Video, 80) << Texto(e.Logorojo, 80)
            << Texto(e.LogoAzul, 80);
    ActaMarcador(base_).GrabarFila(kTipoFormas, e.Control, e.Area, columnas, valores);
}

} // namespace zeplar
