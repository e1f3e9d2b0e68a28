#pragma once

#include <QtCore/QDate>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <optional>

namespace zeplar {

class BaseDatos;
struct Sesion;

// The longest path a parameter keeps (its column's width).
constexpr int kLargoRuta = 255;

// The station's parameter row as the station parameters window shows it, one
// member per control. Recorder keys are shown by name ("F1".."F12"), lists by
// the code of their entry (0 when none), the clock direction by its text.
struct ParametrosPantalla {
    QString TxtUbi;         // parubi: common files folder, required
    QString TxtImg;         // parimg: main window background
    QString Imagenes;       // parcdi: images folder
    QString SndFin;         // parsdf
    QString SndEsp;         // parsde
    QString TxtSoft;        // parsdg: screen recorder program
    QString TxtVid;         // parcdv: recordings folder
    QString KeyIni;         // paragr
    QString KeyDet;         // parvim
    QString KeyPau;         // pardgr
    QString KeyCon;         // parvfo
    qint16 Diferir = 0;     // pardif
    qint16 Alto = 0;        // paralt
    qint16 Ancho = 0;       // paranc
    double Multiplicador = 0; // parmdc
    qint16 Fuente = 0;      // parfdc
    qint32 CmbMod = 0;      // parmod
    QString CmbCta;         // parcta
    bool Competidores = false;      // parcsd
    bool AvisoCompetidores = false; // paradc
    bool ModoPrueba = false;        // parmdp
    bool Pantalla2 = false;         // parpex
    bool OcultarJueces = false;     // parofj
    bool PantallaBlanca = false;    // parpbx
    bool Avisos = false;            // paravi
    qint32 Dispositivo = 0; // partdm
    bool Posicion0 = false; // parcpe: "azul" on the left
    qint32 CmbLdi = 0;      // parldi
    // Kept as loaded: no control shows them.
    qint16 JrnEd1 = 0;
    qint16 JrnEd2 = 0;
    qint16 JrnPe1 = 0;
    qint16 JrnPe2 = 0;
    float JrnAl1 = 0;
    float JrnAl2 = 0;
    qint32 CmbPes = 0;      // parudp
    qint32 CmbAlt = 0;      // paruda
};

// The folder programs are installed in, where the recorder is looked for.
QString CarpetaProgramas();

// The institution of the session and its current championship.
struct InstitucionEstacion {
    QString nombre;
    qint16 torneo = 0;
};

// Everything the station parameters window reads and writes, apart from its
// window: the station's row of maeparusu, the institution's name and current
// championship, the shared championship of the session and the two corner
// pictures. Every value is bound. Failing statements throw ErrorBase.
class EdicionParametros {
public:
    enum class Copia { Hecha, Ignorada, OrigenInexistente, DestinoInvalido };

    EdicionParametros(BaseDatos& base, Sesion& sesion) : base_(base), sesion_(sesion) {}

    // The station's row with the defaults of its empty values; none when the
    // station has no row.
    std::optional<ParametrosPantalla> Leer();
    // What a station without a row starts from.
    static ParametrosPantalla Iniciales();
    // Fills the empty values: a blank text, a key that is no key name, a 0.
    static void AplicarPredeterminados(ParametrosPantalla& p);
    // Proposes the installed ffmpeg (its path, empty when none) as the recorder
    // where the station names none, or only the Windows recorder of the seeded
    // row or of the defaults, which runs nothing here.
    static void ProponerGrabador(ParametrosPantalla& p, const QString& ffmpeg);

    // Sets the session's championship from the institution and answers the
    // institution (an empty name and championship 0 when it does not exist).
    InstitucionEstacion CargarInstitucion();
    // The championship chosen: written as the institution's current one at
    // once, and into the session.
    void ElegirTorneo(qint16 torneo, const QString& nombre);

    // Saves the row (adding it when the station has none), the institution's
    // name and the corner pictures, all or none, then reloads the session's
    // station state.
    void Grabar(const ParametrosPantalla& p, const QString& nombreEquipo, const QString& institucion,
                const QString& imagenRojo, const QString& imagenAzul);

    // The corner pictures kept in the settings store.
    QString ImagenRojo();
    QString ImagenAzul();

    // Copies one station's row onto another (adding the destination's row when
    // missing): every column but the station number and the row's own key.
    // Stations are typed numbers; the same station twice or an empty answer is
    // ignored.
    Copia Copiar(const QString& origen, const QString& destino);

private:
    void GrabarFila(const ParametrosPantalla& p, const QString& nombreEquipo);
    // Updates the station's row, or adds it when the station has none.
    void EscribirFila(qint16 estacion, const QStringList& columnas, const QVariantList& valores);

    BaseDatos& base_;
    Sesion& sesion_;
};

} // namespace zeplar
