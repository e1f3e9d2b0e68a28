/*
 * Defines the column sets of the two bout queries over movcom, sparring and forms, and runs a
 * filtered query for one set. Each ColumnaConsulta pairs a caption taken from the Generic texts
 * with a movcom field and a cell format. ConsultaCombates::Consultar builds the WHERE clause from
 * a FiltroCombates, reads each row's fields in column order and turns every value into text
 * through Celda; EliminarRegistroCombate deletes one bout by register.
 */
#include "catalogues/ConsultaCombates.h"

#include "catalogues/Numeros.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/Textos.h"

#include <QtCore/QLocale>
#include <QtSql/QSqlQuery>

namespace zeplar {

namespace {

// The column captions of both queries, from the words of section "Generic".
class Titulos {
public:
    // Holds only a reference to the texts, so it must not outlive them; both query builders keep
    // it local.
    explicit Titulos(const FuenteTextos& textos) : textos_(textos) {}

    QString Palabra(const char* clave) const { return textos_.TraerTexto(kSeccionGenerica, QString::fromUtf8(clave)); }
    // For example judge 2 reads as the "juez" text followed by "Nº 2", and judge 4 as the same
    // text followed by " Nº 4".
    QString Juez(int numero) const
    {
        // The fourth judge's caption has a blank before "Nº", as it always had.
        return Palabra("juez") + (numero == 4 ? QStringLiteral(" Nº ") : QStringLiteral("Nº ")) + QString::number(numero);
    }
    QString PuntosRojo() const { return QStringLiteral("P. ") + Palabra("Rojo"); }
    QString PuntosAzul() const { return QStringLiteral("P. ") + Palabra("Azul"); }
    QString DeCadaLado(const char* clave, const char* lado) const
    {
        return Palabra(clave) + QLatin1Char(' ') + Palabra(lado);
    }

private:
    const FuenteTextos& textos_;
};

// Three columns per judge, in the order name, red points, blue points; three judges give nine
// columns, from comju1, compr1 and compa1 up to compa3.
QList<ColumnaConsulta> Jueces(const Titulos& t, int cuantos, FormatoCelda puntos)
{
    QList<ColumnaConsulta> columnas;
    for (int juez = 1; juez <= cuantos; ++juez) {
        const QString n = QString::number(juez);
        columnas << ColumnaConsulta{t.Juez(juez), QStringLiteral("comju") + n, FormatoCelda::Nombre}
                 << ColumnaConsulta{t.PuntosRojo(), QStringLiteral("compr") + n, puntos}
                 << ColumnaConsulta{t.PuntosAzul(), QStringLiteral("compa") + n, puntos};
    }
    return columnas;
}

QList<ColumnaConsulta> Competidores(const Titulos& t)
{
    // The names of both competitors and both officials, shown with capitalised words.
    return {{t.Palabra("Competidor Rojo"), QStringLiteral("comroj"), FormatoCelda::Nombre},
            {t.Palabra("Competidor Azul"), QStringLiteral("comazu"), FormatoCelda::Nombre},
            {t.Palabra("Presidente"), QStringLiteral("comjef"), FormatoCelda::Nombre},
            {t.Palabra("Arbitro"), QStringLiteral("comarb"), FormatoCelda::Nombre}};
}

QList<ColumnaConsulta> Cierre(const Titulos& t)
{
    // Every query ends with whether the bout is a final, its hour and its register number.
    return {{t.Palabra("final"), QStringLiteral("comfin"), FormatoCelda::SiNo},
            {t.Palabra("hora"), QStringLiteral("comhor"), FormatoCelda::Texto},
            {t.Palabra("Registro"), QStringLiteral("comreg"), FormatoCelda::Entero}};
}

} // namespace

ConjuntoConsulta ConsultaLucha(const FuenteTextos& textos)
{
    const Titulos t(textos);
    // Sparring bouts are type 2 in comtco and filter by area before number; the set has 29
    // columns: four bout fields, four names, twelve judge columns, six per-side columns and three
    // closing ones.
    ConjuntoConsulta conjunto{QStringLiteral("frminfcompcomb"), 2, false, {}};
    conjunto.columnas << ColumnaConsulta{t.Palabra("Area") + QStringLiteral(" Nº"), QStringLiteral("comare"), FormatoCelda::Entero}
                      << ColumnaConsulta{t.Palabra("Llave"), QStringLiteral("comlla"), FormatoCelda::Entero}
                      << ColumnaConsulta{t.Palabra("Competencia"), QStringLiteral("comnco"), FormatoCelda::Entero}
                      << ColumnaConsulta{t.Palabra("Tiempo"), QStringLiteral("comtie"), FormatoCelda::Texto};
    conjunto.columnas << Competidores(t) << Jueces(t, 4, FormatoCelda::Entero);
    conjunto.columnas << ColumnaConsulta{t.DeCadaLado("Advertencia", "Rojo"), QStringLiteral("comadr"), FormatoCelda::Entero}
                      << ColumnaConsulta{t.DeCadaLado("Advertencia", "Azul"), QStringLiteral("comada"), FormatoCelda::Entero}
                      << ColumnaConsulta{QStringLiteral("P. - rojo"), QStringLiteral("comptr"), FormatoCelda::Entero}
                      << ColumnaConsulta{QStringLiteral("P. - azul"), QStringLiteral("compta"), FormatoCelda::Entero}
                      << ColumnaConsulta{t.DeCadaLado("fallo", "Rojo"), QStringLiteral("comtfr"), FormatoCelda::Entero}
                      << ColumnaConsulta{t.DeCadaLado("fallo", "Azul"), QStringLiteral("comtfa"), FormatoCelda::Entero};
    conjunto.columnas << Cierre(t);
    return conjunto;
}

ConjuntoConsulta ConsultaFormas(const FuenteTextos& textos)
{
    const Titulos t(textos);
    // Forms bouts are type 1 and filter by number before area; the judges' points and decisions
    // use the two-decimal score format, giving 20 columns.
    ConjuntoConsulta conjunto{QStringLiteral("frminfcompform"), 1, true, {}};
    conjunto.columnas << ColumnaConsulta{t.Palabra("Area") + QStringLiteral(" Nº"), QStringLiteral("comare"), FormatoCelda::Entero}
                      << ColumnaConsulta{t.Palabra("Competencia"), QStringLiteral("comnco"), FormatoCelda::Entero};
    conjunto.columnas << Competidores(t) << Jueces(t, 3, FormatoCelda::Puntaje);
    conjunto.columnas << ColumnaConsulta{t.DeCadaLado("fallo", "Rojo"), QStringLiteral("comtfr"), FormatoCelda::Puntaje}
                      << ColumnaConsulta{t.DeCadaLado("fallo", "Azul"), QStringLiteral("comtfa"), FormatoCelda::Puntaje};
    conjunto.columnas << Cierre(t);
    return conjunto;
}

QString ConsultaCombates::Celda(const QVariant& valor, FormatoCelda formato) const
{
    switch (formato) {
    case FormatoCelda::Entero: return TextoEntero(valor);
    case FormatoCelda::Texto: return ConvertirATexto(valor);
    case FormatoCelda::Nombre: return CapitalizarPalabras(ConvertirATexto(valor));
    case FormatoCelda::Puntaje: {
        // The system locale supplies the decimal sign and grouping is turned off: 1234.5 shows as
        // "1234.50", or as "1234,50" where the decimal sign is a comma.
        QLocale local;
        local.setNumberOptions(local.numberOptions() | QLocale::OmitGroupSeparator);
        return local.toString(double(ConvertirASimple(valor)), 'f', 2);
    }
    case FormatoCelda::SiNo:
        // Any non-zero number reads as the Generic "Si", and zero reads as "No".
        return textos_.TraerTexto(kSeccionGenerica,
                                  NumeroLeido(valor) != 0 ? QStringLiteral("Si") : QStringLiteral("No"));
    }
    return {};
}

QList<QStringList> ConsultaCombates::Consultar(const FiltroCombates& filtro)
{
    const QString areas = QStringLiteral("comare >= ? and comare <= ? and ");
    const QString numeros = QStringLiteral("comnco >= ? and comnco <= ? and ");
    const QVariantList valoresAreas{NumeroTecleado(filtro.desdeArea), NumeroTecleado(filtro.hastaArea)};
    const QVariantList valoresNumeros{NumeroTecleado(filtro.desdeCombate), NumeroTecleado(filtro.hastaCombate)};

    QString sql = QStringLiteral("SELECT * FROM movcom WHERE ");
    QVariantList valores;
    // The placeholders and the bound values must stay in the same order, so the two ranges swap
    // together; both ranges are inclusive and come from typed text.
    if (conjunto_.numerosPrimero) {
        sql += numeros + areas;
        valores << valoresNumeros << valoresAreas;
    } else {
        sql += areas + numeros;
        valores << valoresAreas << valoresNumeros;
    }
    if (filtro.soloFinales)
        sql += QStringLiteral("comfin = 1 and ");
    const QString competidor = ConvertirATexto(filtro.competidor);
    // An empty competitor adds no condition; otherwise the text matches anywhere in either side's
    // name, and any % or _ it holds acts as a LIKE wildcard.
    if (!competidor.isEmpty()) {
        const QString patron = QLatin1Char('%') + competidor + QLatin1Char('%');
        sql += QStringLiteral("(comroj LIKE ? or comazu LIKE ?) and ");
        valores << patron << patron;
    }
    // Every condition ends in "and", so the type condition closes the chain whatever was added;
    // rows come by area, highest register first.
    sql += QStringLiteral("comtco = ? ORDER BY comare, comreg desc");
    valores << conjunto_.tipo;

    QSqlQuery consulta = base_.Ejecutar(sql, valores);
    QList<QStringList> filas;
    while (consulta.next()) {
        QStringList celdas;
        // Each cell is read by field name, so the column list, not the table's order, decides the
        // cells.
        for (const ColumnaConsulta& columna : std::as_const(conjunto_.columnas))
            celdas << Celda(consulta.value(columna.campo), columna.formato);
        filas << celdas;
    }
    return filas;
}

void EliminarRegistroCombate(BaseDatos& base, qint32 registro)
{
    base.Ejecutar(QStringLiteral("delete from movcom where comreg = ?"), {registro});
}

} // namespace zeplar
