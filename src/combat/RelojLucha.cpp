/*
 * Runs the combat board's round clock on top of RelojMarcha's running time. Arrancar, Detener and
 * Poner keep the state's running flag, Cronometro and Reloj in step. Tic turns every whole second
 * run since the last count into one call of Segundo, which counts down when Cuenta is "R", counts
 * up when it is "P", and does nothing otherwise. Detener ticks before it stops, so seconds that
 * ran before the stop still count.
 */
#include "combat/RelojLucha.h"

#include "combat/EstadoLucha.h"
#include "common/Textos.h"
#include "ui/Sonidos.h"

#include <QtCore/QStringList>

namespace zeplar {

QString TextoReloj(qint32 segundos)
{
    // Negative values show as 00:00 and whole hours are dropped: 3725 seconds leaves 125, shown as
    // "02:05".
    const qint32 s = qMax(0, segundos) % 3600;
    return QStringLiteral("%1:%2").arg(s / 60, 2, 10, QLatin1Char('0')).arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString TextoMinutosSegundos(qint16 minutos, qint16 segundos)
{
    // Minutes are not limited to two digits: 125 minutes shows as "125:00".
    return QStringLiteral("%1:%2").arg(minutos, 2, 10, QLatin1Char('0')).arg(segundos, 2, 10, QLatin1Char('0'));
}

qint32 SegundosDeTexto(const QString& texto)
{
    const QStringList partes = texto.trimmed().split(QLatin1Char(':'));
    // Text without a colon reads 0 seconds.
    if (partes.size() < 2)
        return 0;
    bool minutosBien = false, segundosBien = false;
    // Only the last two parts are read, so "01:02:03" gives 2 × 60 + 3 = 123 and the hours are
    // ignored.
    const int minutos = partes.value(partes.size() - 2).toInt(&minutosBien);
    const int segundos = partes.last().toInt(&segundosBien);
    if (!minutosBien || !segundosBien || minutos < 0 || segundos < 0)
        return 0;
    return minutos * 60 + segundos;
}

RelojLucha::RelojLucha(EstadoLucha& estado, const FuenteTiempo& fuente, Sonidos& sonidos, const FuenteTextos& textos,
                       Aviso aviso)
    : e_(estado), sonidos_(sonidos), textos_(textos), aviso_(std::move(aviso)), marcha_(fuente)
{
}

void RelojLucha::Arrancar()
{
    marcha_.Arrancar();
    e_.TcronActivo = true;
}

void RelojLucha::Detener()
{
    Tic();
    marcha_.Detener();
    e_.TcronActivo = false;
}

void RelojLucha::Poner(qint32 segundos, bool conservarFraccion)
{
    // The run time and contados_ are reset together, because the seconds already counted are
    // measured from this reset.
    marcha_.Reiniciar(conservarFraccion);
    contados_ = 0;
    e_.Cronometro = qMax(0, segundos);
    e_.Reloj = TextoReloj(e_.Cronometro);
}

int RelojLucha::Tic()
{
    int pasos = 0;
    // The run time is read once per call. With 3 whole seconds run and contados_ at 1, Segundo
    // runs twice and Tic returns 2.
    for (const qint64 corridos = marcha_.SegundosCorridos(); contados_ < corridos; ++contados_, ++pasos)
        Segundo();
    return pasos;
}

void RelojLucha::AlternarFin()
{
    AlternarSonido(sonidos_, e_.SndFin);
}

void RelojLucha::Segundo()
{
    if (e_.Cuenta == QLatin1String("R")) {
        // At zero the count-down stops, so the end sound and message are not repeated.
        if (e_.Cronometro <= 0)
            return;
        --e_.Cronometro;
        e_.Reloj = TextoReloj(e_.Cronometro);
        // Announced when the display reads 00:n.
        if (e_.SegundosAviso > 0 && e_.SegundosAviso < 60 && e_.Cronometro == e_.SegundosAviso) {
            sonidos_.Reproducir(e_.RutadelSistema + QStringLiteral("/Sonidos/tada.mp3"));
            const QString faltan =
                e_.SegundosAviso == 1 ? QStringLiteral("FaltanSegundosUno") : QStringLiteral("FaltanSegundos");
            aviso_(ReemplazarMarcas(textos_.TraerTexto(QStringLiteral("Generic"), faltan),
                                    {QString::number(e_.SegundosAviso)}),
                   3);
            // Once the last seconds have been announced, the end sound is set to the bounce.
            e_.SndFin = e_.RutadelSistema + QStringLiteral("/Sonidos/Bounce.wav");
        }
        // Reaching zero sounds the end and shows the time-up message for 4 seconds.
        if (e_.Cronometro == 0) {
            AlternarFin();
            aviso_(textos_.TraerTexto(QStringLiteral("Generic"), QStringLiteral("TiempoCumplido")), 4);
        }
        return;
    }
    if (e_.Cuenta == QLatin1String("P")) {
        ++e_.Cronometro;
        e_.Reloj = TextoReloj(e_.Cronometro);
        // A count-up sounds its end when the display matches the last five characters of Duracion:
        // "00:03:00" matches when 180 seconds show as "03:00".
        if (e_.Reloj == e_.Duracion.right(5))
            AlternarFin();
    }
}

} // namespace zeplar
