/*
 * Maps the station's row of maeparusu to and from the values the parameters window shows, fills
 * empty values with defaults, and keeps the session's championship in step with the institution.
 * Leer reads the row and ends with AplicarPredeterminados, so blank values come back already
 * filled. Grabar writes the row, the institution's name and the two corner pictures in one
 * transaction, then reloads the session from the database. GrabarFila and Copiar both build
 * parallel lists of column names and values and hand them to EscribirFila, which updates the row
 * or inserts it.
 */
#include "app/EdicionParametros.h"

#include "common/BaseDatos.h"
#include "common/Carpetas.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/ParametrosUsuario.h"
#include "common/ProgramaGrabadora.h"
#include "common/Sesion.h"
#include "common/Transaccion.h"
#include "schema/CargaParametros.h"
#include "ui/UtilidadesFormulario.h"

#include <QtCore/QDir>
#include <QtSql/QSqlRecord>

#include <limits>

namespace zeplar {

namespace {

constexpr qint16 kEstacionImagenes = 99;
const QString kImagenRojo = QStringLiteral("Imagen rojo");
const QString kImagenAzul = QStringLiteral("Imagen azul");
const QString kPalabraAzul = QStringLiteral("azul");
const QString kPalabraRojo = QStringLiteral("rojo");
constexpr int kLargoCorto = 10;
constexpr int kLargoNombre = 50;

// The common files folder of the parameters, without a closing separator; the
// program folder when it is blank.
QString CarpetaComun(const ParametrosPantalla& p)
{
    // Blank or spaces-only text falls back to the program folder; trailing slashes and backslashes
    // are then chopped, stopping at one character so a bare "/" stays. For example, "C:\Zeplar\\"
    // becomes "C:\Zeplar", which the sound defaults then extend with "/Sonidos/...".
    QString carpeta = p.TxtUbi.trimmed();
    if (carpeta.isEmpty())
        carpeta = CarpetaPrograma();
    while (carpeta.size() > 1 && (carpeta.endsWith(u'/') || carpeta.endsWith(u'\\')))
        carpeta.chop(1);
    return carpeta;
}

void PonerTecla(QString& tecla, int codigo)
{
    // A key name that TraerCodigoTeclaFuncion turns into 0, including an empty one, is replaced by
    // the name of the given code; a valid name is kept.
    if (TraerCodigoTeclaFuncion(tecla) == 0)
        tecla = TraerNombreTeclaFuncion(codigo);
}

template <typename Numero>
void PonerNumero(Numero& numero, Numero predeterminado)
{
    // Only an exact 0 counts as unset, so a negative number stays as it is.
    if (numero == 0)
        numero = predeterminado;
}

void PonerTexto(QString& texto, const QString& predeterminado)
{
    // Spaces-only text counts as empty, but a non-blank text is kept untrimmed.
    if (texto.trimmed().isEmpty())
        texto = predeterminado;
}

std::optional<qint16> NumeroEstacion(const QString& texto)
{
    bool numero = false;
    // A station must be a whole number from 0 to the qint16 maximum after trimming: " 7" gives 7,
    // while "-1", "40000" and "7a" give nothing.
    const int valor = texto.trimmed().toInt(&numero);
    if (!numero || valor < 0 || valor > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(valor);
}

bool EsColumnaCopiada(const QString& columna)
{
    // Every column is copied except the station number (parcod) and parreg, whatever their letter
    // case.
    return columna.compare(QLatin1String("parcod"), Qt::CaseInsensitive) != 0
        && columna.compare(QLatin1String("parreg"), Qt::CaseInsensitive) != 0;
}

// The recorder shown for a station that names none: where it would be on Windows.
QString GrabadorPredeterminado()
{
    return CarpetaProgramas() + QStringLiteral("/Bandicam/bdcam.exe");
}

} // namespace

QString CarpetaProgramas()
{
    return QStringLiteral("/opt");
}

std::optional<ParametrosPantalla> EdicionParametros::Leer()
{
    QSqlQuery fila = base_.Ejecutar(QStringLiteral("select * from maeparusu where parcod = ?"), {sesion_.UsuarioActual});
    if (!fila.next())
        return std::nullopt;
    const auto valor = [&](const char* columna) { return fila.value(QLatin1String(columna)); };
    const auto texto = [&](const char* columna) { return ConvertirATexto(valor(columna)); };
    const auto entero = [&](const char* columna) { return ConvertirAEntero(valor(columna)); };
    const auto tecla = [&](const char* columna) { return TraerNombreTeclaFuncion(entero(columna)); };
    ParametrosPantalla p;
    p.TxtUbi = texto("parubi");
    p.TxtImg = texto("parimg");
    p.Imagenes = texto("parcdi");
    p.SndFin = texto("parsdf");
    p.SndEsp = texto("parsde");
    p.TxtSoft = texto("parsdg");
    p.TxtVid = texto("parcdv");
    p.KeyIni = tecla("paragr");
    p.KeyDet = tecla("parvim");
    p.KeyPau = tecla("pardgr");
    p.KeyCon = tecla("parvfo");
    p.Diferir = entero("pardif");
    p.Alto = entero("paralt");
    p.Ancho = entero("paranc");
    p.Multiplicador = ConvertirADoble(valor("parmdc"));
    p.Fuente = entero("parfdc");
    p.CmbMod = entero("parmod");
    p.CmbCta = texto("parcta");
    // Flags read any non-zero value as on, but PantallaBlanca and Avisos need exactly 1, so a
    // stored 2 turns those two off and the others on.
    p.Competidores = entero("parcsd") != 0;
    p.AvisoCompetidores = entero("paradc") != 0;
    p.ModoPrueba = entero("parmdp") != 0;
    p.Pantalla2 = entero("parpex") != 0;
    p.OcultarJueces = entero("parofj") != 0;
    p.PantallaBlanca = entero("parpbx") == 1;
    p.Avisos = entero("paravi") == 1;
    p.Dispositivo = entero("partdm");
    // Only "azul", in any letter case, sets Posicion0; any other text, blank included, means
    // false.
    p.Posicion0 = texto("parcpe").compare(kPalabraAzul, Qt::CaseInsensitive) == 0;
    p.CmbLdi = entero("parldi");
    p.JrnEd1 = entero("pared1");
    p.JrnEd2 = entero("pared2");
    p.JrnPe1 = entero("parpe1");
    p.JrnPe2 = entero("parpe2");
    p.JrnAl1 = ConvertirASimple(valor("paral1"));
    p.JrnAl2 = ConvertirASimple(valor("paral2"));
    p.CmbPes = entero("parudp");
    p.CmbAlt = entero("paruda");
    // Defaults are applied last so that blank or zero columns never reach the window.
    AplicarPredeterminados(p);
    return p;
}

ParametrosPantalla EdicionParametros::Iniciales()
{
    ParametrosPantalla p;
    p.TxtUbi = CarpetaPrograma();
    // The upper bounds get 999 and 2.2 so that a new station does not start with the range 0 to 0.
    p.JrnEd2 = 999;
    p.JrnPe2 = 999;
    p.JrnAl2 = 2.2f;
    return p;
}

void EdicionParametros::AplicarPredeterminados(ParametrosPantalla& p)
{
    PonerTexto(p.TxtSoft, GrabadorPredeterminado());
    PonerTexto(p.Imagenes, QDir::rootPath());
    PonerTexto(p.TxtVid, CarpetaGrabadoraPredeterminada());
    PonerTecla(p.KeyIni, 123);
    PonerTecla(p.KeyDet, 122);
    PonerTecla(p.KeyPau, 120);
    PonerTecla(p.KeyCon, 121);
    PonerNumero<qint16>(p.Diferir, 5);
    // The sound defaults use the common folder after TxtUbi is read, so they follow the station's
    // folder, for example "<folder>/Sonidos/Bounce.wav".
    PonerTexto(p.SndFin, CarpetaComun(p) + QStringLiteral("/Sonidos/Bounce.wav"));
    PonerTexto(p.SndEsp, CarpetaComun(p) + QStringLiteral("/Sonidos/bell.mp3"));
    PonerNumero<qint16>(p.Alto, 280);
    PonerNumero<qint16>(p.Ancho, 3000);
    PonerNumero<double>(p.Multiplicador, 1);
    PonerNumero<qint16>(p.Fuente, 7);
}

void EdicionParametros::ProponerGrabador(ParametrosPantalla& p, const QString& ffmpeg)
{
    // The recorder is replaced only when ffmpeg was found and the current value is blank or one of
    // the two known defaults; a path the user chose stays.
    const QString actual = p.TxtSoft.trimmed();
    if (ffmpeg.isEmpty())
        return;
    if (actual.isEmpty() || actual == ProgramaGrabadoraSembrado() || actual == GrabadorPredeterminado())
        p.TxtSoft = ffmpeg;
}

InstitucionEstacion EdicionParametros::CargarInstitucion()
{
    ParametrosEstacion& compartidos = sesion_.parametros;
    // The shared championship is reset first, so an institution without a row leaves championship
    // 0, an empty name and today's date in the session.
    compartidos.CodigoTorneo = 0;
    compartidos.NombreTorneo.clear();
    compartidos.FechaTorneo = QDate::currentDate();
    QSqlQuery fila = base_.Ejecutar(QStringLiteral("select a.emptor, b.actnom, b.actfec, a.empnom from maeemp as a "
                                                   "left join maeact as b on a.emptor = b.actcod where a.empcod = ?"),
                                    {sesion_.EmpresaActual});
    if (!fila.next())
        return {};
    compartidos.CodigoTorneo = ConvertirAEntero(fila.value(0));
    compartidos.NombreTorneo = ConvertirATexto(fila.value(1));
    // The date goes through the short-date format and is parsed back with "dd/MM/yyyy", the same
    // route ElegirTorneo uses.
    compartidos.FechaTorneo = QDate::fromString(FormatearFechaCorta(fila.value(2)), QStringLiteral("dd/MM/yyyy"));
    return {ConvertirATexto(fila.value(3)), compartidos.CodigoTorneo};
}

void EdicionParametros::ElegirTorneo(qint16 torneo, const QString& nombre)
{
    // The date is looked up before the institution is updated, so a failing lookup throws before
    // anything is written.
    const QVariant fecha = BuscarValor(base_, QStringLiteral("actfec"), QStringLiteral("maeact"),
                                       QStringLiteral("actcod = ?"), QVariant(), {torneo});
    base_.Ejecutar(QStringLiteral("update maeemp set emptor = ? where empcod = ?"), {torneo, sesion_.EmpresaActual});
    ParametrosEstacion& compartidos = sesion_.parametros;
    compartidos.CodigoTorneo = torneo;
    compartidos.NombreTorneo = nombre;
    compartidos.FechaTorneo = QDate::fromString(FormatearFechaCorta(fecha), QStringLiteral("dd/MM/yyyy"));
}

void EdicionParametros::Grabar(const ParametrosPantalla& p, const QString& nombreEquipo, const QString& institucion,
                               const QString& imagenRojo, const QString& imagenAzul)
{
    {
        // The inner block ends the transaction before the reload, so the session is reloaded from
        // committed data.
        Transaccion transaccion(base_);
        GrabarFila(p, nombreEquipo);
        base_.Ejecutar(QStringLiteral("update maeemp set empnom = ? where empcod = ?"),
                       {institucion.left(kLargoNombre), sesion_.EmpresaActual});
        GrabarParametroUsuario(base_, kEstacionImagenes, kImagenRojo, imagenRojo);
        GrabarParametroUsuario(base_, kEstacionImagenes, kImagenAzul, imagenAzul);
        transaccion.Confirmar();
    }
    // The reload and format set-up run only after Confirmar returns; if a write throws, the
    // session keeps its old state.
    CargarParametrosUsuario(base_, sesion_);
    InicializarFormatos(sesion_.parametros);
}

void EdicionParametros::GrabarFila(const ParametrosPantalla& p, const QString& nombreEquipo)
{
    // Without a valid championship date, 1 January 1900 is written to parfto and "1900" to partor.
    const QDate fecha = sesion_.parametros.FechaTorneo.isValid() ? sesion_.parametros.FechaTorneo : QDate(1900, 1, 1);
    // The three folder paths are trimmed before they are cut to kLargoRuta; the sound, recorder
    // and recordings paths are only cut.
    const auto ruta = [](const QString& texto) { return texto.trimmed().left(kLargoRuta); };
    // Keys are stored as the codes of their names, the reverse of what Leer does.
    const auto tecla = [](const QString& nombre) { return TraerCodigoTeclaFuncion(nombre.trimmed()); };
    const auto marca = [](bool activa) { return qint16(activa ? 1 : 0); };
    const QList<std::pair<const char*, QVariant>> columnas = {
        {"parden", nombreEquipo.trimmed().left(kLargoNombre)},
        {"parubi", ruta(p.TxtUbi)},
        {"parimg", ruta(p.TxtImg)},
        {"parcdi", ruta(p.Imagenes)},
        {"parsdf", p.SndFin.left(kLargoRuta)},
        {"parsde", p.SndEsp.left(kLargoRuta)},
        {"parsdg", p.TxtSoft.left(kLargoRuta)},
        {"parcdv", p.TxtVid.left(kLargoRuta)},
        {"paragr", tecla(p.KeyIni)},
        {"parvim", tecla(p.KeyDet)},
        {"pardgr", tecla(p.KeyPau)},
        {"parvfo", tecla(p.KeyCon)},
        {"pardif", p.Diferir},
        {"paralt", p.Alto},
        {"paranc", p.Ancho},
        {"parmdc", p.Multiplicador},
        {"parfdc", p.Fuente},
        {"parmod", p.CmbMod},
        {"parcta", p.CmbCta.left(kLargoCorto)},
        {"parcsd", marca(p.Competidores)},
        {"paradc", marca(p.AvisoCompetidores)},
        {"parmdp", marca(p.ModoPrueba)},
        {"parpex", marca(p.Pantalla2)},
        {"parofj", marca(p.OcultarJueces)},
        {"parpbx", marca(p.PantallaBlanca)},
        {"paravi", marca(p.Avisos)},
        {"partdm", p.Dispositivo},
        {"parcpe", p.Posicion0 ? kPalabraAzul : kPalabraRojo},
        {"parldi", p.CmbLdi},
        {"pared1", p.JrnEd1},
        {"pared2", p.JrnEd2},
        {"parpe1", p.JrnPe1},
        {"parpe2", p.JrnPe2},
        {"paral1", p.JrnAl1},
        {"paral2", p.JrnAl2},
        {"parudp", p.CmbPes},
        {"paruda", p.CmbAlt},
        {"partor", QString::number(fecha.year())},
        {"parfto", fecha},
        {"parfil", QStringLiteral("")},
    };
    QStringList nombres;
    QVariantList valores;
    // Names and values are appended in the same order, so the nth "?" binds the nth value.
    for (const auto& [nombre, valor] : columnas) {
        nombres << QLatin1String(nombre);
        valores << valor;
    }
    EscribirFila(sesion_.UsuarioActual, nombres, valores);
}

void EdicionParametros::EscribirFila(qint16 estacion, const QStringList& columnas, const QVariantList& valores)
{
    // An existing row is updated and a new one inserted, so the same list serves both cases.
    if (base_.Ejecutar(QStringLiteral("select parcod from maeparusu where parcod = ?"), {estacion}).next()) {
        // For the columns a and b, this gives "update maeparusu set a = ?, b = ? where parcod =
        // ?", and the station is bound last.
        base_.Ejecutar(QStringLiteral("update maeparusu set %1 = ? where parcod = ?")
                           .arg(columnas.join(QStringLiteral(" = ?, "))),
                       valores + QVariantList{estacion});
    } else {
        // For two columns, this gives "insert into maeparusu (parcod, a, b) values (?, ?, ?)", and
        // the station is bound first.
        base_.Ejecutar(QStringLiteral("insert into maeparusu (parcod, %1) values (?%2)")
                           .arg(columnas.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(columnas.size())),
                       QVariantList{estacion} + valores);
    }
}

QString EdicionParametros::ImagenRojo()
{
    // The pictures are stored under the fixed station number kEstacionImagenes rather than the
    // session's station; when none is stored, an empty text is returned.
    return LeerParametroUsuario(base_, kEstacionImagenes, kImagenRojo, QString()).toString();
}

QString EdicionParametros::ImagenAzul()
{
    return LeerParametroUsuario(base_, kEstacionImagenes, kImagenAzul, QString()).toString();
}

EdicionParametros::Copia EdicionParametros::Copiar(const QString& origen, const QString& destino)
{
    // The checks run in order: empty or identical texts are ignored; then a non-numeric origin and
    // a non-numeric destination are reported; then texts such as "5" and " 5" that name the same
    // station are ignored.
    if (origen.isEmpty() || destino.isEmpty() || origen == destino)
        return Copia::Ignorada;
    const std::optional<qint16> de = NumeroEstacion(origen);
    if (!de)
        return Copia::OrigenInexistente;
    const std::optional<qint16> a = NumeroEstacion(destino);
    if (!a)
        return Copia::DestinoInvalido;
    if (*de == *a)
        return Copia::Ignorada;
    QStringList nombres;
    QVariantList valores;
    {
        // The query stays inside this block so the read ends before the transaction starts; an
        // origin without a row returns before anything is written.
        QSqlQuery fila = base_.Ejecutar(QStringLiteral("select * from maeparusu where parcod = ?"), {*de});
        if (!fila.next())
            return Copia::OrigenInexistente;
        const QSqlRecord registro = fila.record();
        for (int i = 0; i < registro.count(); ++i) {
            if (!EsColumnaCopiada(registro.fieldName(i)))
                continue;
            nombres << registro.fieldName(i);
            valores << fila.value(i);
        }
    }
    // The transaction covers only the write, so a failing update or insert leaves the destination
    // as it was.
    Transaccion transaccion(base_);
    EscribirFila(*a, nombres, valores);
    transaccion.Confirmar();
    return Copia::Hecha;
}

} // namespace zeplar
