#include "forms/ActaFormas.h"

#include "scoreboard/ActaMarcador.h"
#include "common/Conversiones.h"
#include "forms/EstadoFormas.h"

#include <QtCore/QTime>

#include <algorithm>

namespace zeplar {

namespace {

constexpr int kLargoMarca = 30;
constexpr qint32 kMayorCaracter = 35; // "Z"

// One character per field, so that no value shifts the ones after it: 0 to 9,
// then A to Z for 10 to 35; below 0 is 0, above 35 is Z.
QChar Caracter(qint32 valor)
{
    if (valor <= 0)
        return QLatin1Char('0');
    if (valor < 10)
        return QLatin1Char(char('0' + valor));
    return QLatin1Char(char('A' + std::min(valor, kMayorCaracter) - 10));
}

// A field's character read back; a blank or anything else reads 0.
qint16 Valor(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return qint16(c.unicode() - '0');
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
        return qint16(c.unicode() - 'A' + 10);
    return 0;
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
    const QChar directo = Caracter(e.reglas.falloDirecto);
    if (e.Start)
        return QStringLiteral("P") + Caracter(e.Rondas) + Caracter(e.Hayempate) + Caracter(e.Ronda) + directo;
    return QStringLiteral("F") + directo;
}

MarcaFormas ActaFormas::LeerMarca(const QString& comrec)
{
    const QString m = (comrec + QString(kLargoMarca, QLatin1Char(' '))).left(kLargoMarca);
    const auto campo = [&m](int posicion) { return Valor(m.at(posicion - 1)); };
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
