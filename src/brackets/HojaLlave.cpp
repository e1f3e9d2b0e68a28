/*
 * Fills the bracket sheet's report fields from the board's captions and shows the sheet.
 * MostrarHojaLlave picks the template by the drawn size. It builds the fields with
 * ValoresHojaLlave, using the printed system name as "Empresa", and opens the modal report view.
 */
#include "brackets/HojaLlave.h"

#include "common/NombreSistema.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/ContextoVentanas.h"
#include "ui/ReporteVista.h"

#include <algorithm>

namespace zeplar {

QString PlantillaHojaLlave(const QString& bas)
{
    static const QStringList kTamanos{QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("8"),
                                      QStringLiteral("16"), QStringLiteral("32")};
    // An exact match on the text: " 8", "08" or "64" all pick llavecombate16, as any other size
    // does.
    return kTamanos.contains(bas) ? QStringLiteral("llavex") + bas : QStringLiteral("llavecombate16");
}

QString CerosALaIzquierda(const QString& texto, int digitos)
{
    const QString numero = texto.trimmed();
    // Only plain digits count: "-7", "7.0" and a blank caption stay as they are. rightJustified
    // does not truncate, so "12345" padded to 3 stays "12345".
    const bool entero = !numero.isEmpty()
                        && std::all_of(numero.cbegin(), numero.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return entero ? numero.rightJustified(digitos, QLatin1Char('0')) : texto;
}

DatosReporte ValoresHojaLlave(const RotulosLlave& rotulos, const FuenteTextos& textos, const QString& empresa)
{
    DatosReporte datos;
    QHash<QString, QString>& campos = datos.campos;
    // A field goes under every name NombresCampoTraducido gives for the key, so the template may
    // use the key or its text in the current language.
    const auto traducido = [&](const char* clave, const QString& valor) {
        for (const QString& nombre : NombresCampoTraducido(textos, QLatin1String(clave)))
            campos.insert(nombre, valor);
    };
    campos.insert(QStringLiteral("Empresa"), empresa);
    traducido("Llave", CerosALaIzquierda(rotulos.llave, 3));
    campos.insert(QStringLiteral("area"), CerosALaIzquierda(rotulos.area, 3));
    traducido("Competencia", rotulos.competencia);
    traducido("Grupo", rotulos.grupo);
    campos.insert(QStringLiteral("jefe"), rotulos.jefe);
    traducido("Arbitro", rotulos.arbitro);
    campos.insert(QStringLiteral("Numero"), CerosALaIzquierda(rotulos.llave, 4));
    // Each stage has its field prefix and its field count. Every count is written in full, and
    // QStringList::value gives empty text past the list's end. For example, col5 with one name
    // sets fin0 and leaves fin1 empty.
    const struct {
        const char* prefijo;
        const QStringList& lugares;
        int cuantos;
    } columnas[] = {{"dav", rotulos.col1, 32}, {"oct", rotulos.col2, 16}, {"cua", rotulos.col3, 8},
                    {"sem", rotulos.col4, 4},  {"fin", rotulos.col5, 2}};
    for (const auto& columna : columnas)
        for (int i = 0; i < columna.cuantos; ++i)
            campos.insert(QLatin1String(columna.prefijo) + QString::number(i), columna.lugares.value(i));
    campos.insert(QStringLiteral("cam"), rotulos.colFin);
    campos.insert(QStringLiteral("primero"), rotulos.primero);
    campos.insert(QStringLiteral("segundo"), rotulos.segundo);
    campos.insert(QStringLiteral("tercero"), rotulos.tercero);
    campos.insert(QStringLiteral("cuarto"), rotulos.cuarto);
    return datos;
}

void MostrarHojaLlave(ContextoVentanas& contexto, Mensajero& mensajero, const RotulosLlave& rotulos, QWidget* padre)
{
    MostrarVistaReporteModal(PlantillaHojaLlave(rotulos.bas),
                             ValoresHojaLlave(rotulos, contexto.textos,
                                              NombreSistemaImpreso(contexto.sesion.NombreSistema, contexto.textos)), contexto.textos,
                             mensajero, contexto.sesion.TituloMensajes, QStringLiteral("frmcomllax16rpt"),
                             rotulos.titulo, padre);
}

} // namespace zeplar
