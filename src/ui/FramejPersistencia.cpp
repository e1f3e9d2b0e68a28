/*
 * Converts frame properties to and from a QVariantMap through a fixed table of Persistida entries,
 * each made of a name, a getter, a setter and a default. Some defaults come from the holding
 * window's AmbienteFramej (background, name, font), so a frame that follows its window stores
 * nothing for those properties. LeerPropiedades applies every setter, either with the stored value
 * or with the default; EscribirPropiedades keeps only the values that differ from their defaults.
 * Theme, disabled colours and TextFormat are not in the table, so callers must derive them after
 * reading.
 */
#include "ui/FramejPersistencia.h"

#include <functional>

namespace zeplar {

namespace {

// Entry of the table. leer and omision return QVariants of the same kind, so EscribirPropiedades
// can compare them directly.
struct Persistida {
    QString nombre;
    std::function<QVariant(const PropiedadesFramej&)> leer;
    std::function<void(PropiedadesFramej&, const QVariant&)> poner;
    std::function<QVariant(const AmbienteFramej&)> omision;
};

// Numbers may come stored signed or unsigned; the low 32 bits are the value.
qint32 Entero(const QVariant& valor) { return qint32(valor.toLongLong()); }

// Integer fields are written as qint64 and read back through Entero, then narrowed to the field's
// type T.
template <typename T>
Persistida Numero(const char* nombre, T PropiedadesFramej::*campo, qint64 omision)
{
    return {QString::fromLatin1(nombre),
            [campo](const PropiedadesFramej& p) { return QVariant(qint64(p.*campo)); },
            [campo](PropiedadesFramej& p, const QVariant& v) { p.*campo = T(Entero(v)); },
            [omision](const AmbienteFramej&) { return QVariant(omision); }};
}

Persistida Logico(const char* nombre, bool PropiedadesFramej::*campo, bool omision)
{
    return {QString::fromLatin1(nombre), [campo](const PropiedadesFramej& p) { return QVariant(p.*campo); },
            [campo](PropiedadesFramej& p, const QVariant& v) { p.*campo = v.toBool(); },
            [omision](const AmbienteFramej&) { return QVariant(omision); }};
}

// The default is the window's background, so a BackColor or FillColor equal to it is not stored
// and will follow the background when read again.
Persistida ColorDelFondo(const char* nombre, ColorBgr PropiedadesFramej::*campo)
{
    return {QString::fromLatin1(nombre), [campo](const PropiedadesFramej& p) { return QVariant(qint64(p.*campo)); },
            [campo](PropiedadesFramej& p, const QVariant& v) { p.*campo = Entero(v); },
            [](const AmbienteFramej& a) { return QVariant(qint64(a.fondo)); }};
}

// The table is built once on first use, and its order fixes the order of PropiedadesPersistidas
// and of both conversions.
const QList<Persistida>& Tabla()
{
    static const QList<Persistida> tabla = {
        Numero("FrameColor", &PropiedadesFramej::FrameColor, 0),
        ColorDelFondo("BackColor", &PropiedadesFramej::BackColor),
        ColorDelFondo("FillColor", &PropiedadesFramej::FillColor),
        Numero("TextBoxColor", &PropiedadesFramej::TextBoxColor, RGB(255, 255, 255)),
        Numero("TxtBoxShadow", &PropiedadesFramej::TxtBoxShadow, 0),
        Numero("Style", &PropiedadesFramej::Style, 1),
        Logico("RoundedCorner", &PropiedadesFramej::RoundedCorner, true),
        Logico("Enabled", &PropiedadesFramej::Enabled, true),
        Logico("RoundedCornerTxtBox", &PropiedadesFramej::RoundedCornerTxtBox, false),
        {QStringLiteral("Caption"), [](const PropiedadesFramej& p) { return QVariant(p.Caption); },
         [](PropiedadesFramej& p, const QVariant& v) { p.Caption = v.toString(); },
         [](const AmbienteFramej& a) { return QVariant(a.nombre); }},
        Numero("TextBoxHeight", &PropiedadesFramej::TextBoxHeight, 22),
        Numero("TextColor", &PropiedadesFramej::TextColor, 0),
        Numero("Alignment", &PropiedadesFramej::Alignment, 2),
        Numero("IconAlignment", &PropiedadesFramej::IconAlignment, 0),
        {QStringLiteral("Font"), [](const PropiedadesFramej& p) { return QVariant(p.Font); },
         [](PropiedadesFramej& p, const QVariant& v) { p.Font = v.value<QFont>(); },
         [](const AmbienteFramej& a) { return QVariant(a.fuente); }},
        {QStringLiteral("Picture"), [](const PropiedadesFramej& p) { return QVariant(p.Picture); },
         [](PropiedadesFramej& p, const QVariant& v) { p.Picture = v.value<QImage>(); },
         [](const AmbienteFramej&) { return QVariant(QImage()); }},
        Numero("IconSize", &PropiedadesFramej::IconSize, 16),
        Numero("ThemeColor", &PropiedadesFramej::ThemeColor, 0),
        Numero("ColorFrom", &PropiedadesFramej::ColorFrom, RGB(255, 158, 158)),
        Numero("ColorTo", &PropiedadesFramej::ColorTo, RGB(255, 240, 240)),
        Numero("HeaderStyle", &PropiedadesFramej::HeaderStyle, 0),
        Numero("GradientHeaderStyle", &PropiedadesFramej::GradientHeaderStyle, 0),
    };
    return tabla;
}

} // namespace

const QStringList& PropiedadesPersistidas()
{
    // Names keep their mixed case here; only the keys written to the map are lower-cased.
    static const QStringList nombres = [] {
        QStringList lista;
        for (const Persistida& p : Tabla())
            lista << p.nombre;
        return lista;
    }();
    return nombres;
}

PropiedadesFramej LeerPropiedades(const QVariantMap& guardadas, const AmbienteFramej& ambiente)
{
    QVariantMap porNombre;
    // Keys are lower-cased to match without regard to case. When two stored keys differ only in
    // case, the one that comes later in the map's key order wins.
    for (auto it = guardadas.cbegin(); it != guardadas.cend(); ++it)
        porNombre.insert(it.key().toLower(), it.value());
    PropiedadesFramej propiedades;
    for (const Persistida& p : Tabla())
        p.poner(propiedades, porNombre.value(p.nombre.toLower(), p.omision(ambiente)));
    return propiedades;
}

QVariantMap EscribirPropiedades(const PropiedadesFramej& propiedades, const AmbienteFramej& ambiente)
{
    QVariantMap guardadas;
    for (const Persistida& p : Tabla()) {
        const QVariant valor = p.leer(propiedades);
        // Each value is compared with its default under the same ambient, so the result depends on
        // the ambient passed in.
        if (valor != p.omision(ambiente))
            guardadas.insert(p.nombre.toLower(), valor);
    }
    return guardadas;
}

PropiedadesFramej NuevaInstancia(const AmbienteFramej& ambiente)
{
    PropiedadesFramej p;
    p.Caption = ambiente.nombre;
    p.BackColor = ambiente.fondo;
    p.FillColor = ambiente.fondo;
    p.Font = ambiente.fuente;
    // A new frame gets HeaderStyle 1 rather than the default 0, so saving it writes headerstyle;
    // the theme and text flags are derived straight away, but the disabled colours are not.
    p.HeaderStyle = 1;
    p.ApplyTheme();
    p.SetTextFormat();
    return p;
}

} // namespace zeplar
