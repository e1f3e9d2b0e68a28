/*
 * Builds the progress mark stored in comrec, reads it back, and writes a forms bout's movcom row
 * through ActaMarcador. Grabar keeps column names and values in two parallel lists; Marca supplies
 * the comrec value, and LeerMarca recovers its fields.
 */
#include "forms/ActaFormas.h"

#include "scoreboard/ActaMarcador.h"
#include "scoreboard/MarcaActa.h"
#include "common/Conversiones.h"
#include "forms/EstadoFormas.h"

#include <QtCore/QTime>

namespace zeplar {

namespace {

// Trims, then cuts to the column width: a 60-character name keeps its first 50 characters.
QVariant Texto(const QString& texto, int largo)
{
    return texto.trimmed().left(largo);
}

QVariant Entero(qint32 valor)
{
    return ConvertirOCero(ConvertirAEntero, QVariant(valor));
}

} // namespace

QString ActaFormas::Marca(const EstadoFormas& e, bool descanso)
{
    // MarcaActa::Campo turns each value into one character of the mark.
    const auto campo = &MarcaActa::Campo;
    const QChar directo = campo(e.reglas.falloDirecto);
    // A finished bout, not between rounds, gets "F" plus the direct-decision character; a rest
    // between rounds keeps the running form.
    if (!e.Start && !descanso)
        return QStringLiteral("F") + directo;
    // Rounds, tie flag, round and direct decision, in this order, are what LeerMarca reads back at
    // positions 2 to 5.
    return MarcaActa::EnCurso(QString(campo(e.Rondas)) + campo(e.Hayempate) + campo(e.Ronda) + directo, e.Instancia,
                              descanso);
}

MarcaFormas ActaFormas::LeerMarca(const QString& comrec)
{
    const MarcaActa m(comrec);
    MarcaFormas marca;
    marca.enCurso = m.enCurso();
    if (marca.enCurso) {
        marca.rondas = m.Leer(2);
        marca.hayempate = m.Leer(3);
        marca.ronda = m.Leer(4);
        marca.falloDirecto = m.Leer(5);
        marca.instancia = m.Instancia();
        marca.descanso = m.Descanso();
    } else {
        // A finished mark holds only the direct decision, at position 2; the other counts stay 0.
        marca.falloDirecto = m.Leer(2);
    }
    return marca;
}

qint32 ActaFormas::Grabar(const EstadoFormas& e, const QDate& fechaTorneo, bool descanso)
{
    // Columns and values match by position, so every addition to one list needs its partner in the
    // other list, at the same place.
    QStringList columnas{QStringLiteral("comrec"), QStringLiteral("comfec"), QStringLiteral("comlla"),
                         QStringLiteral("comtie"), QStringLiteral("comjef"), QStringLiteral("comarb")};
    QVariantList valores{Marca(e, descanso), fechaTorneo.isValid() ? fechaTorneo : QDate::currentDate(), Entero(e.Llave), QStringLiteral("00:00"),
                         Texto(e.NomPre, 50), Texto(e.NomArb, 50)};
    // Five columns per judge, for all kJuecesFormas judges, with a 1-based suffix: judge 0 writes
    // comju1, compr1, comsr1, compa1 and comsa1.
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
    // comkju stores Maxjueces + 1, the judge count (a last index of 2 stores 3); the four zeros
    // fill comadr to compta.
    valores << Texto(e.CompetidorRojo, 50) << Texto(e.CompetidorAzul, 50) << 0 << 0 << 0 << 0 << e.ScoreRk
            << e.ScoreAk << (e.Final ? 1 : 0) << QTime::currentTime().toString(QStringLiteral("HH:mm"))
            << e.Maxjueces + 1 << Texto(e.Forma, 30) << Texto(e.Video, 80) << Texto(e.Logorojo, 80)
            << Texto(e.LogoAzul, 80);
    return filas_.GrabarFila(kTipoFormas, e.Control, e.Area, columnas, valores);
}

} // namespace zeplar
