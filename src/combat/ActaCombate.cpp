#include "combat/ActaCombate.h"

#include "combat/EstadoLucha.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/Transaccion.h"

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

    GrabarFila(base_, kTipoLucha, e.Control, e.Area, columnas, valores);
}

void ActaCombate::GrabarFila(BaseDatos& base, qint16 tipo, qint32 control, qint16 area, QStringList columnas,
                             QVariantList valores)
{
    Transaccion transaccion(base);
    QSqlQuery busca = base.Ejecutar(
        QStringLiteral("select comreg from movcom where comnco = ? and comare = ? and comtco = ? order by comreg desc"),
        {control, area, tipo});
    if (busca.next()) {
        const qint32 registro = ConvertirALargo(busca.value(0));
        busca.finish();
        QStringList asignaciones;
        for (const QString& columna : std::as_const(columnas))
            asignaciones << columna + QStringLiteral(" = ?");
        valores << registro;
        base.Ejecutar(QStringLiteral("update movcom set ") + asignaciones.join(QStringLiteral(", ")) +
                          QStringLiteral(" where comreg = ?"),
                      valores);
    } else {
        busca.finish();
        base.Ejecutar(QStringLiteral("update maeare set arenco = ? where arenum = ?"), {control, area});
        columnas << QStringLiteral("comtco") << QStringLiteral("comare") << QStringLiteral("comnco");
        valores << tipo << area << control;
        base.Ejecutar(QStringLiteral("insert into movcom (") + columnas.join(QStringLiteral(", ")) +
                          QStringLiteral(") values (") +
                          QStringList(columnas.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                          QLatin1Char(')'),
                      valores);
    }
    transaccion.Confirmar();
}

std::optional<QSqlRecord> ActaCombate::Leer(qint32 registro)
{
    QSqlQuery consulta = base_.Ejecutar(QStringLiteral("select * from movcom where comreg = ?"), {registro});
    if (!consulta.next())
        return std::nullopt;
    return consulta.record();
}

bool ActaCombate::EsUltimoDelArea(qint32 registro, qint16 area, qint16 tipo)
{
    QSqlQuery consulta = base_.Ejecutar(
        QStringLiteral("select m.comreg, m.comnco, m.comrec, a.arenco from movcom m, maeare a "
                       "where m.comare = ? and m.comtco = ? and a.arenum = m.comare order by m.comreg desc"),
        {area, tipo});
    if (!consulta.next())
        return false;
    return ConvertirALargo(consulta.value(0)) == registro &&
           ConvertirALargo(consulta.value(1)) == ConvertirALargo(consulta.value(3)) &&
           ConvertirATexto(consulta.value(2)).startsWith(QLatin1Char('P'));
}

void ActaCombate::BorrarArea(qint16 area, qint16 tipo)
{
    base_.Ejecutar(QStringLiteral("delete from movcom where comare = ? and comtco = ?"), {area, tipo});
}

} // namespace zeplar
