/*
 * Builds the station configuration window, fills its lists from the database, loads the station's
 * saved parameters into the controls and writes them back on Aceptar. The constructor's order
 * matters: Construir creates every control, LlenarListas fills the combos, and only then does
 * MostrarParametros select entries by their stored data. All reads and writes go through
 * EdicionParametros as a ParametrosPantalla, which PonerCampos and PonerListas spread over the
 * controls and LeerCampos gathers back. The event filter writes the championship as soon as its
 * list loses the focus, and turns function-key presses into their names in the recorder key
 * fields.
 */
#include "app/frmsetup.h"

#include "app/Colocacion.h"
#include "common/BaseDatos.h"
#include "common/Carpetas.h"
#include "common/Conversiones.h"
#include "common/ErrorBase.h"
#include "common/ProgramaGrabadora.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/ContextoVentanas.h"
#include "ui/ControlLista.h"
#include "ui/CuadroTexto.h"
#include "ui/Framej.h"
#include "ui/LlenadoListas.h"
#include "ui/Traduccion.h"
#include "ui/Unidades.h"
#include "ui/UtilidadesFormulario.h"
#include "ui/Ventana.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSysInfo>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

namespace zeplar {

namespace {

// Client size of the default 15555 x 8490 twips window.
constexpr int kAnchoParametros = 15435;
constexpr int kAltoParametros = 8025;
// Height in twips of one control row, used by Poner whenever a caller gives no height.
constexpr int kAltoFila = 315;
// Digits allowed before the decimal point in a numeric field; CampoNumerico adds the decimals and
// one character for the point.
constexpr int kLargoNumero = 4;
// Highest entry of the idle-minutes list: CmbLdi gets 0 to 30, which is 31 entries.
constexpr int kMinutosInactividad = 30;

// A control of one row's height.
template <typename Control>
Control* Poner(Control* control, const char* nombre, int izquierda, int arriba, int ancho, int alto = kAltoFila)
{
    // Lets callers drop the height argument that Colocar takes; every row control is kAltoFila
    // twips tall unless told otherwise.
    return Colocar(control, nombre, izquierda, arriba, ancho, alto);
}

// Right-aligned, so each label's text ends just before the field that starts at the column after
// it.
QLabel* EtiquetaFila(QWidget* marco, const char* nombre, const char* texto, int izquierda, int arriba, int ancho)
{
    auto* etiqueta = Poner(new QLabel(QString::fromUtf8(texto), marco), nombre, izquierda, arriba, ancho);
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return etiqueta;
}

// Length limit example: with no decimals it is 4 characters; with 2 decimals it is 4 + 2 + 1 = 7,
// leaving room for the point.
CuadroTexto* CampoNumerico(QWidget* marco, const char* nombre, int izquierda, int arriba, int ancho, int decimales = 0)
{
    auto* campo = Poner(new CuadroTexto(marco), nombre, izquierda, arriba, ancho);
    campo->setNumerico(true);
    campo->setDecimales(decimales);
    campo->setMaxLength(decimales > 0 ? kLargoNumero + decimales + 1 : kLargoNumero);
    return campo;
}

// Fixed notation with exactly the given decimals: 2 with one decimal gives "2.0", and 1.25 with
// none gives "1".
QString TextoNumero(double valor, int decimales = 0)
{
    return QString::number(valor, 'f', decimales);
}

// Reads a whole-number field through ConvertirOCero and narrows it to qint16; LeerCampos uses it
// for every integer field.
qint16 EnteroDe(const CuadroTexto* campo)
{
    return ConvertirOCero(ConvertirAEntero, campo->text());
}

// Relies on Qt giving F1 to F12 consecutive key codes, so a range check covers all twelve.
bool EsTeclaFuncion(int tecla)
{
    return tecla >= Qt::Key_F1 && tecla <= Qt::Key_F12;
}

// Filters in "description |patterns" form; the corner pictures also accept png, while the
// background picture does not.
const char* const kFiltroImagenes = "Imagenes (*.jpg; *.jpeg; *.bmp; *.gif) |*.jpg; *.jpeg; *.bmp; *.gif";
const char* const kFiltroEsquinas =
    "Imagenes (*.jpg; *.jpeg; *.bmp; *.gif; *.png) |*.jpg; *.jpeg; *.bmp; *.gif; *.png";

} // namespace

// Preguntar starts as the on-screen prompt; CopiarParametrosEstacion calls it for both station
// numbers.
frmsetup::frmsetup(EntornoVentanas entorno, QWidget* padre)
    : QWidget(padre), Preguntar(PreguntaEnPantalla(this)), entorno_(std::move(entorno)), contexto_(entorno_.contexto)
{
    setObjectName(QStringLiteral("frmsetup"));
    setWindowTitle(QStringLiteral("Configuración"));
    // CustomizeWindowHint turns off the default title-bar buttons, leaving only the title. Closing
    // therefore goes through Aceptar or Cancelar.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    setPalette(blanco);
    // Without autofill the white Window colour set above would not be painted behind the frames.
    setAutoFillBackground(true);
    Construir();
    // The size is fixed only after Construir, because the controls are placed in twips on this
    // widget.
    setFixedSize(TwipsAPixeles(kAnchoParametros), TwipsAPixeles(kAltoParametros));
    Ventana::Adjuntar(this, contexto_);
    // Shows the session's current user number in the read-only user field.
    JrnCod->setText(QString::number(contexto_.sesion.UsuarioActual));
    // Must run before MostrarParametros, because it selects saved values by item data and needs
    // the items to be there.
    LlenarListas();
    MostrarParametros();
}

frmsetup* frmsetup::Mostrar(const EntornoVentanas& entorno)
{
    // Keyed by the class name, so the context can decide whether to reuse an open window. The
    // factory lambda captures its own copy of entorno for the constructor.
    return static_cast<frmsetup*>(entorno.contexto.Mostrar(QString::fromLatin1(staticMetaObject.className()),
                                                           [entorno] { return new frmsetup(entorno); }));
}

// Each Construir step creates controls that the later lines reach by pointer, or by object name in
// ConectarElectores, so these steps must come first.
void frmsetup::Construir()
{
    ConstruirEquipo();
    ConstruirSistema();
    ConstruirLlaves();
    ConstruirCompetencia();
    ConstruirParametros();
    cmdAceptar = Poner(new QPushButton(QStringLiteral("Aceptar"), this), "cmdAceptar", 11400, 7320, 1875, 540);
    cmdCancelar = Poner(new QPushButton(QStringLiteral("Cancelar"), this), "cmdCancelar", 13440, 7320, 1875, 540);
    for (QPushButton* boton : {cmdAceptar, cmdCancelar})
        boton->setCursor(Qt::PointingHandCursor);
    // CustomContextMenu makes a right click emit customContextMenuRequested, which is the only way
    // to reach the copy between stations.
    cmdAceptar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cmdAceptar, &QPushButton::clicked, this, &frmsetup::Aceptar);
    connect(cmdAceptar, &QPushButton::customContextMenuRequested, this, &frmsetup::CopiarParametrosEstacion);
    connect(cmdCancelar, &QPushButton::clicked, this, &frmsetup::Cancelar);
    ConectarElectores();

    const QString ayudaTeclas = BuscarTraduccion(
        contexto_.textos, objectName(), QStringLiteral("AyudaTeclas"),
        QStringLiteral("F1 = 112 F2 = 113 F3 = 114 F4 = 115 F5 = 116 F6 = 117 F7 = 118 F8 = 119 F9 = 120 F10 = 121 "
                       "F11 = 122 F12 = 123"));
    // The filter installed here lets eventFilter write a function key's name into these four
    // fields.
    for (CuadroTexto* tecla : {KeyIni, KeyDet, KeyPau, KeyCon}) {
        tecla->setToolTip(ayudaTeclas);
        tecla->installEventFilter(this);
    }
    Diferir->setToolTip(BuscarTraduccion(contexto_.textos, objectName(), QStringLiteral("AyudaDiferir"),
                                         QStringLiteral("Catida de segundos despues de la finalización")));
    // CmbTor's filter only watches FocusOut, which is when the chosen championship is written.
    CmbTor->installEventFilter(this);
    // Enter moves the focus onward from these lists, check boxes and radio buttons as well as from
    // the text fields.
    for (QWidget* control : std::initializer_list<QWidget*>{
             CmbTor, CmbMod, CmbCta, Competidores, AvisoCompetidores, ModoPrueba, Pantalla2, OcultarJueces,
             PantallaBlanca, Avisos, Dispositivo, Posicion0, Posicion1, CmbPes, CmbAlt})
        MoverFocoConIntro(control);
}

void frmsetup::ConstruirEquipo()
{
    Framej* marco = MarcoTitulado(this, "FraEquipo", "EQUIPO", 120, 120, 7560, 2040);
    const int columna = 2880;
    const int ancho = 4500;
    EtiquetaFila(marco, "lblJrnCod", "Nº de Usuario:", 120, 420, 2640);
    JrnCod = Poner(new CuadroTexto(marco), "JrnCod", columna, 420, 1200);
    EtiquetaFila(marco, "lblTxtDen", "Nombre del equipo:", 120, 810, 2640);
    TxtDen = Poner(new CuadroTexto(marco), "TxtDen", columna, 810, ancho);
    // Both fields are filled by code: the user number by the constructor and the machine's host
    // name by MostrarParametros.
    for (CuadroTexto* soloLectura : {JrnCod, TxtDen})
        soloLectura->setReadOnly(true);
    EtiquetaFila(marco, "lblEmpresa", "Nombre de la Institución: ", 120, 1200, 2640);
    Empresa = Poner(new CuadroTexto(marco), "Empresa", columna, 1200, ancho);
    // Matches the 50 characters that Empresa may hold.
    Empresa->setMaxLength(50);
    EtiquetaFila(marco, "lblCmbTor", "Torneo vigente: ", 120, 1590, 2640);
    CmbTor = Poner(new QComboBox(marco), "CmbTor", columna, 1590, ancho);
}

void frmsetup::ConstruirSistema()
{
    Framej* marco = MarcoTitulado(this, "FraSistema", "SISTEMA", 120, 2280, 7560, 5640);
    const int columna = 2880;
    const int ancho = 3960;
    int fila = 0;
    // Each row is 390 twips below the last: row 3, for example, has its top at 420 + 390 * 3 =
    // 1590.
    const auto arriba = [&] { return 420 + 390 * fila; };
    // Builds one path row: a label, a field and a "..." button. The button is returned through the
    // pointer only to place it. ConectarElectores finds it later by the object name given here, so
    // the two sets of names must match.
    const auto ruta = [&](const char* etiqueta, const char* texto, const char* nombre, const char* elector,
                          QToolButton** boton) {
        EtiquetaFila(marco, etiqueta, texto, 120, arriba(), 2640);
        auto* campo = Poner(new CuadroTexto(marco), nombre, columna, arriba(), ancho);
        campo->setMaxLength(kLargoRuta);
        *boton = Poner(new QToolButton(marco), elector, columna + ancho + 60, arriba(), 420);
        (*boton)->setText(QStringLiteral("..."));
        // Only path rows advance the row counter; the key rows below share one row per pair and
        // advance it by hand.
        ++fila;
        return campo;
    };
    QToolButton* boton = nullptr;
    TxtUbi = ruta("lblTxtUbi", "Ruta archivos comunes:", "TxtUbi", "Carpeta", &boton);
    TxtImg = ruta("lblTxtImg", "Imágen de fondo:", "TxtImg", "hlpimg", &boton);
    Imagenes = ruta("lblImagenes", "Directorio de imágenes: ", "Imagenes", "Image", &boton);
    SndFin = ruta("lblSndFin", "Sonido fin competencia: ", "SndFin", "BtnFin", &boton);
    SndEsp = ruta("lblSndEsp", "Sonido fin espera: ", "SndEsp", "BtnEsp", &boton);
    TxtSoft = ruta("lblTxtSoft", "Software de grabación:", "TxtSoft", "Soft", &boton);
    TxtVid = ruta("lblTxtVid", "Directorio de videos:", "TxtVid", "Videos", &boton);
    // Two key fields per row: the left one at 120, with its field at 2880, and the right one at
    // 3720, with its field at 6480.
    const auto tecla = [&](const char* etiqueta, const char* texto, const char* nombre, int izquierda) {
        EtiquetaFila(marco, etiqueta, texto, izquierda, arriba(), 2640);
        auto* campo = Poner(new CuadroTexto(marco), nombre, izquierda + 2760, arriba(), 720);
        // Three characters hold both a key name such as "F12" and a typed key code.
        campo->setMaxLength(3);
        return campo;
    };
    KeyIni = tecla("lblKeyIni", "Iniciar Grabación: ", "KeyIni", 120);
    KeyDet = tecla("lblKeyDet", "Detener Grabacón: ", "KeyDet", 3720);
    ++fila;
    KeyPau = tecla("lblKeyPau", "Pausar Grabación: ", "KeyPau", 120);
    KeyCon = tecla("lblKeyCon", "Reanudar Grabacón: ", "KeyCon", 3720);
    ++fila;
    // The longest label of the frame: its short field moves right to make room.
    EtiquetaFila(marco, "lblDiferir", "Diferir finalización (Segundos): ", 120, arriba(), 3240);
    // 3420 is the label's 120 + 3240 plus a 60-twip gap.
    Diferir = CampoNumerico(marco, "Diferir", 3420, arriba(), 720);
    ++fila;
    // Rows so far: paths 0 to 6, keys 7 and 8, Diferir 9, so ImgRoj sits at 420 + 390 * 10 = 4320
    // and ImgAzu at 4710.
    ImgRoj = ruta("lblImgRoj", "Imágen Rojo:", "ImgRoj", "HlpRoj", &boton);
    ImgAzu = ruta("lblImgAzu", "Imágen Azul:", "ImgAzu", "HlpAzu", &boton);
}

void frmsetup::ConstruirLlaves()
{
    Framej* marco = MarcoTitulado(this, "FraLlaves", "LLAVES", 7800, 120, 7515, 1200);
    EtiquetaFila(marco, "lblAlto", "Alto: ", 120, 420, 1800);
    Alto = CampoNumerico(marco, "Alto", 2040, 420, 1080);
    EtiquetaFila(marco, "lblAncho", "Ancho: ", 3480, 420, 2040);
    Ancho = CampoNumerico(marco, "Ancho", 5640, 420, 1080);
    EtiquetaFila(marco, "lblMultiplicador", "Multiplicador: ", 120, 780, 1800);
    // One decimal, so the field takes up to 4 + 1 + 1 = 6 characters.
    Multiplicador = CampoNumerico(marco, "Multiplicador", 2040, 780, 1080, 1);
    EtiquetaFila(marco, "lblFuente", "Fuente:", 3480, 780, 2040);
    Fuente = CampoNumerico(marco, "Fuente", 5640, 780, 1080);
}

void frmsetup::ConstruirCompetencia()
{
    Framej* marco = MarcoTitulado(this, "FraCompetencia", "COMPETENCIA", 7800, 1440, 7515, 5760);
    const int columna = 3720;
    int fila = 0;
    const auto arriba = [&] { return 420 + 390 * fila; };
    const auto lista = [&](const char* etiqueta, const char* texto, const char* nombre) {
        EtiquetaFila(marco, etiqueta, texto, 120, arriba(), 3480);
        auto* combo = Poner(new QComboBox(marco), nombre, columna, arriba(), 3600);
        ++fila;
        return combo;
    };
    const auto casilla = [&](const char* nombre, const char* texto) {
        auto* c = Poner(new QCheckBox(QString::fromUtf8(texto), marco), nombre, 120, arriba(), 4200);
        // Right-to-left puts the check box after its text, so the boxes line up on the right like
        // the fields.
        c->setLayoutDirection(Qt::RightToLeft);
        ++fila;
        return c;
    };
    CmbMod = lista("lblCmbMod", "Modalidad: ", "CmbMod");
    CmbCta = lista("lblCmbCta", "Cuenta del cronómetro: ", "CmbCta");
    Competidores = casilla("Competidores", "Aviso competidores sin datos: ");
    AvisoCompetidores = casilla("AvisoCompetidores", "Activar aviso próximos competidores: ");
    ModoPrueba = casilla("ModoPrueba", "Activar modo de prueba: ");
    Pantalla2 = casilla("Pantalla2", "Activar pantalla extendida: ");
    OcultarJueces = casilla("OcultarJueces", "Ocultar fallos jueces:");
    PantallaBlanca = casilla("PantallaBlanca", "Pantalla extendida blanca:");
    Avisos = casilla("Avisos", "Activar avisos:");
    Dispositivo = lista("lblDispositivo", "Dispositivo: ", "Dispositivo");
    // The group box is 660 twips tall, more than one 390-twip row, so the counter skips two rows
    // after it. With fila 10 here, CmbLdi lands at 420 + 390 * 12 = 5100.
    auto* grupo = Poner(new QGroupBox(QStringLiteral("Color pantalla extendida: "), marco), "GroupBox1", 120,
                        arriba(), 7200, 660);
    // The radio buttons are placed in the group's own coordinates and share the group as parent,
    // so Qt keeps them mutually exclusive.
    Posicion0 = Poner(new QRadioButton(QStringLiteral("Izquierda azul "), grupo), "Posicion0", 240, 300, 3000);
    Posicion1 = Poner(new QRadioButton(QStringLiteral("Izquierda rojo "), grupo), "Posicion1", 3600, 300, 3000);
    fila += 2;
    CmbLdi = lista("lblCmbLdi", "Cerrar inactividad cada:", "CmbLdi");
}

void frmsetup::ConstruirParametros()
{
    Framej* marco = MarcoTitulado(this, "FraParametros", "Parámetros", 7800, 7200, 3480, 3000);
    // Hidden and disabled, yet its fields still take part in PonerCampos and LeerCampos, so their
    // values go through every load and save.
    marco->hide();
    marco->setEnabled(false);
    const auto campo = [&](const char* etiqueta, const char* texto, const char* nombre, int arriba, int decimales) {
        EtiquetaFila(marco, etiqueta, texto, 120, arriba, 1800);
        return CampoNumerico(marco, nombre, 2040, arriba, 1200, decimales);
    };
    JrnEd1 = campo("lblJrnEd1", "Edad mínima: ", "JrnEd1", 420, 0);
    JrnEd2 = campo("lblJrnEd2", "Edad máxima: ", "JrnEd2", 780, 0);
    JrnPe1 = campo("lblJrnPe1", "Peso mínimo: ", "JrnPe1", 1140, 0);
    JrnPe2 = campo("lblJrnPe2", "Peso máximo: ", "JrnPe2", 1500, 0);
    // Heights take two decimals; LeerCampos reads them back as float.
    JrnAl1 = campo("lblJrnAl1", "Altura mínima: ", "JrnAl1", 1860, 2);
    JrnAl2 = campo("lblJrnAl2", "Altura máxima: ", "JrnAl2", 2220, 2);
    EtiquetaFila(marco, "lblCmbPes", "Unidad de peso: ", 120, 2580, 1800);
    CmbPes = Poner(new QComboBox(marco), "CmbPes", 2040, 2580, 1200);
    EtiquetaFila(marco, "lblCmbAlt", "Unidad de altura: ", 120, 2940, 1800);
    CmbAlt = Poner(new QComboBox(marco), "CmbAlt", 2040, 2940, 1200);
}

void frmsetup::ConectarElectores()
{
    const auto carpeta = [this](const char* nombre, CuadroTexto* campo) {
        // Looks each button up by the object name set in ConstruirSistema. A blank or
        // whitespace-only choice leaves the field as it was.
        connect(findChild<QToolButton*>(QLatin1String(nombre)), &QToolButton::clicked, this, [this, campo] {
            const QString elegida = ElegirCarpeta(Texto(QStringLiteral("TituloCarpeta")));
            if (elegida.trimmed().isEmpty())
                return;
            campo->setText(elegida);
            EnviarTeclas(campo);
        });
    };
    carpeta("Carpeta", TxtUbi);
    carpeta("Image", Imagenes);
    carpeta("Videos", TxtVid);
    const auto archivo = [this](const char* nombre, CuadroTexto* campo, std::function<QString()> inicio,
                                const char* titulo, const char* filtro) {
        // The start-folder function is called at click time, so it sees the current text of the
        // other fields. The field's own text is passed to ElegirArchivo as the last argument.
        connect(findChild<QToolButton*>(QLatin1String(nombre)), &QToolButton::clicked, this,
                [this, campo, inicio, titulo, filtro] {
                    campo->setText(ElegirArchivo(this, inicio(), Texto(QLatin1String(titulo)),
                                                 QString::fromUtf8(filtro), campo->text()));
                    EnviarTeclas(campo);
                });
    };
    // The background picture always starts in the program's "imagenes" folder.
    const auto imagenes = [] { return RutaPrograma(QStringLiteral("imagenes")); };
    // The corner pictures start in the images folder when it is one.
    const auto esquinas = [this] {
        const QString carpeta = Imagenes->text().trimmed();
        return QFileInfo(carpeta).isDir() ? carpeta : CarpetaPrograma();
    };
    // Sounds start in whatever the common files field holds when the button is pressed.
    const auto comunes = [this] { return TxtUbi->text().trimmed(); };
    archivo("hlpimg", TxtImg, imagenes, "TituloImagenes", kFiltroImagenes);
    archivo("HlpRoj", ImgRoj, esquinas, "TituloImagenes", kFiltroEsquinas);
    archivo("HlpAzu", ImgAzu, esquinas, "TituloImagenes", kFiltroEsquinas);
    archivo("BtnFin", SndFin, comunes, "TituloSonido", "Sonido(*.*) |*.*");
    archivo("BtnEsp", SndEsp, comunes, "TituloSonido", "Sonido(*.*) |*.*");
    archivo("Soft", TxtSoft, [] { return CarpetaProgramas(); }, "TituloSoftware", "Software (*.exe) |*.exe");
}

// Looks texts up under this window's object name; Generico uses the shared "Generic" section
// instead.
QString frmsetup::Texto(const QString& etiqueta) const
{
    return contexto_.textos.TraerTexto(objectName(), etiqueta);
}

QString frmsetup::Generico(const QString& etiqueta) const
{
    return contexto_.textos.TraerTexto(QStringLiteral("Generic"), etiqueta);
}

void frmsetup::Avisar(const QString& texto, Icono icono)
{
    // A single-button message under the session's message title, with the icon chosen by the
    // caller.
    entorno_.mensajero.Mostrar(texto, contexto_.sesion.TituloMensajes, Botones::Aceptar, icono);
}

void frmsetup::LlenarListas()
{
    LlenadorListas llenador(contexto_.base, entorno_.mensajero, contexto_.textos, contexto_.sesion.TituloMensajes);
    // Only rows with acttda 1, newest first by actfec; each item shows actnom and carries actcod
    // as its data, which ElegirTorneo and SeleccionarComboPorDato use.
    llenador.LlenarLista(CmbTor, QStringLiteral("select * from maeact where acttda = ? order by actfec desc"), {1},
                         "actnom", false, "actcod");
    llenador.LlenarLista(CmbMod, QStringLiteral("select modcod, modden from maemod order by modcod"), {}, "modden",
                         false, "modcod");
    // Both unit lists come from maeuni: unitip 1 fills the weight units and unitip 2 the height
    // units, each keyed by unireg.
    llenador.LlenarLista(CmbPes, QStringLiteral("select * from maeuni where unitip = ? order by unireg"), {1},
                         "uninom", false, "unireg");
    llenador.LlenarLista(CmbAlt, QStringLiteral("select * from maeuni where unitip = ? order by unireg"), {2},
                         "uninom", false, "unireg");
    // The clock-direction entries carry no data; LeerCampos saves the shown, translated text and
    // PonerListas matches it back by text.
    ControlLista cuenta(CmbCta);
    cuenta.Limpiar();
    cuenta.Agregar(Generico(QStringLiteral("Regresiva")));
    cuenta.Agregar(Generico(QStringLiteral("Progresiva")));
    // The device is saved as its data, 0 or 1, not as the shown text.
    ControlLista dispositivo(Dispositivo);
    dispositivo.Limpiar();
    dispositivo.Agregar(BuscarTraduccion(contexto_.textos, objectName(), QStringLiteral("DispositivoTablet"),
                                         QStringLiteral("TABLET")),
                        0);
    dispositivo.Agregar(BuscarTraduccion(contexto_.textos, objectName(), QStringLiteral("DispositivoJoystick"),
                                         QStringLiteral("JOYSTICK")),
                        1);
    ControlLista inactividad(CmbLdi);
    inactividad.Limpiar();
    // Two-digit text with the minutes as data: minute 5 shows "05" and saves 5.
    for (int minutos = 0; minutos <= kMinutosInactividad; ++minutos)
        inactividad.Agregar(QStringLiteral("%1").arg(minutos, 2, 10, QLatin1Char('0')), minutos);
    // Only the modality and the clock direction start on their first entry.
    for (QComboBox* combo : {CmbTor, CmbPes, CmbAlt, Dispositivo, CmbLdi})
        combo->setCurrentIndex(-1);
    // Guarded because an empty modality table would leave index 0 out of range.
    CmbMod->setCurrentIndex(CmbMod->count() > 0 ? 0 : -1);
    CmbCta->setCurrentIndex(0);
}

void frmsetup::MostrarParametros()
{
    // Set before anything is read, so the station name is shown even when reading fails.
    TxtDen->setText(QSysInfo::machineHostName().trimmed());
    try {
        EdicionParametros edicion(contexto_.base, contexto_.sesion);
        // With a saved row, ProponerGrabador may adjust the recorder settings using the ffmpeg
        // location before they reach the controls. ImagenAnterior keeps the background picture as
        // loaded.
        if (std::optional<ParametrosPantalla> p = edicion.Leer()) {
            EdicionParametros::ProponerGrabador(*p, BuscarFfmpeg());
            PonerCampos(*p);
            PonerListas(*p);
            ImagenAnterior = p->TxtImg;
        } else {
            // Without a row only the fields get defaults; the lists stay as LlenarListas left
            // them.
            ParametrosPantalla iniciales = EdicionParametros::Iniciales();
            EdicionParametros::ProponerGrabador(iniciales, BuscarFfmpeg());
            PonerCampos(iniciales);
        }
        // Loaded also for a station without a row: saving would otherwise
        // blank the institution's name and the pictures.
        const InstitucionEstacion institucion = edicion.CargarInstitucion();
        Empresa->setText(institucion.nombre);
        SeleccionarComboPorDato(institucion.torneo, CmbTor);
        ImgRoj->setText(edicion.ImagenRojo());
        ImgAzu->setText(edicion.ImagenAzul());
    } catch (const ErrorBase& error) {
        contexto_.base.AvisarError(error.error(), error.clase());
    }
}

void frmsetup::PonerCampos(const ParametrosPantalla& p)
{
    TxtUbi->setText(p.TxtUbi);
    TxtImg->setText(p.TxtImg);
    Imagenes->setText(p.Imagenes);
    SndFin->setText(p.SndFin);
    SndEsp->setText(p.SndEsp);
    TxtSoft->setText(p.TxtSoft);
    TxtVid->setText(p.TxtVid);
    KeyIni->setText(p.KeyIni);
    KeyDet->setText(p.KeyDet);
    KeyPau->setText(p.KeyPau);
    KeyCon->setText(p.KeyCon);
    // A station without a row shows its numbers empty.
    const auto numero = [](CuadroTexto* campo, double valor, int decimales = 0) {
        // Zero shows as an empty field. For example, Multiplicador 1.5 shows "1.5", but Diferir 0
        // shows "".
        campo->setText(valor == 0 ? QString() : TextoNumero(valor, decimales));
    };
    numero(Diferir, p.Diferir);
    numero(Alto, p.Alto);
    numero(Ancho, p.Ancho);
    numero(Multiplicador, p.Multiplicador, 1);
    numero(Fuente, p.Fuente);
    // Unlike the numbers above, these always show a value, including "0".
    JrnEd1->setText(QString::number(p.JrnEd1));
    JrnEd2->setText(QString::number(p.JrnEd2));
    JrnPe1->setText(QString::number(p.JrnPe1));
    JrnPe2->setText(QString::number(p.JrnPe2));
    JrnAl1->setText(QString::number(p.JrnAl1));
    JrnAl2->setText(QString::number(p.JrnAl2));
}

void frmsetup::PonerListas(const ParametrosPantalla& p)
{
    SeleccionarComboPorDato(p.CmbMod, CmbMod);
    SeleccionarComboPorTexto(p.CmbCta, CmbCta);
    Competidores->setChecked(p.Competidores);
    AvisoCompetidores->setChecked(p.AvisoCompetidores);
    ModoPrueba->setChecked(p.ModoPrueba);
    Pantalla2->setChecked(p.Pantalla2);
    OcultarJueces->setChecked(p.OcultarJueces);
    PantallaBlanca->setChecked(p.PantallaBlanca);
    Avisos->setChecked(p.Avisos);
    SeleccionarComboPorDato(p.Dispositivo, Dispositivo);
    (p.Posicion0 ? Posicion0 : Posicion1)->setChecked(true);
    SeleccionarComboPorDato(p.CmbLdi, CmbLdi);
    SeleccionarComboPorDato(p.CmbPes, CmbPes);
    SeleccionarComboPorDato(p.CmbAlt, CmbAlt);
}

// The inverse of PonerCampos and PonerListas: every control is read, including the hidden
// Parámetros frame.
ParametrosPantalla frmsetup::LeerCampos() const
{
    ParametrosPantalla p;
    p.TxtUbi = TxtUbi->text();
    p.TxtImg = TxtImg->text();
    p.Imagenes = Imagenes->text();
    p.SndFin = SndFin->text();
    p.SndEsp = SndEsp->text();
    p.TxtSoft = TxtSoft->text();
    p.TxtVid = TxtVid->text();
    p.KeyIni = KeyIni->text();
    p.KeyDet = KeyDet->text();
    p.KeyPau = KeyPau->text();
    p.KeyCon = KeyCon->text();
    p.Diferir = EnteroDe(Diferir);
    p.Alto = EnteroDe(Alto);
    p.Ancho = EnteroDe(Ancho);
    p.Multiplicador = ConvertirADoble(Multiplicador->text());
    p.Fuente = EnteroDe(Fuente);
    p.CmbMod = TraerItemDataCombo(CmbMod);
    // With no entry chosen the empty string is saved, not the first entry's text.
    p.CmbCta = CmbCta->currentIndex() < 0 ? QString() : CmbCta->currentText();
    p.Competidores = Competidores->isChecked();
    p.AvisoCompetidores = AvisoCompetidores->isChecked();
    p.ModoPrueba = ModoPrueba->isChecked();
    p.Pantalla2 = Pantalla2->isChecked();
    p.OcultarJueces = OcultarJueces->isChecked();
    p.PantallaBlanca = PantallaBlanca->isChecked();
    p.Avisos = Avisos->isChecked();
    p.Dispositivo = TraerItemDataCombo(Dispositivo);
    p.Posicion0 = Posicion0->isChecked();
    p.CmbLdi = TraerItemDataCombo(CmbLdi);
    p.JrnEd1 = EnteroDe(JrnEd1);
    p.JrnEd2 = EnteroDe(JrnEd2);
    p.JrnPe1 = EnteroDe(JrnPe1);
    p.JrnPe2 = EnteroDe(JrnPe2);
    // Heights are read as double and narrowed to float to fit the structure.
    p.JrnAl1 = float(ConvertirADoble(JrnAl1->text()));
    p.JrnAl2 = float(ConvertirADoble(JrnAl2->text()));
    p.CmbPes = TraerItemDataCombo(CmbPes);
    p.CmbAlt = TraerItemDataCombo(CmbAlt);
    return p;
}

// The common files folder is the only required field; whitespace alone counts as blank. On failure
// the focus goes to that field, with the icon chosen by the caller.
bool frmsetup::ValidarParametros(Icono icono)
{
    if (!TxtUbi->text().trimmed().isEmpty())
        return true;
    Avisar(Generico(QStringLiteral("DebeEspecificar")), icono);
    TxtUbi->setFocus();
    return false;
}

// Order: check, read, save, notify, repaint, close. A save error returns false before anything
// else changes, leaving the window open with the operator's values.
bool frmsetup::Aceptar()
{
    if (!ValidarParametros(Icono::Informacion))
        return false;
    const ParametrosPantalla p = LeerCampos();
    try {
        // Besides the parameters, the save takes the host name, the institution's name and both
        // corner pictures.
        EdicionParametros(contexto_.base, contexto_.sesion)
            .Grabar(p, TxtDen->text(), Empresa->text(), ImgRoj->text(), ImgAzu->text());
    } catch (const ErrorBase& error) {
        contexto_.base.AvisarError(error.error(), error.clase());
        return false;
    }
    // The open scoreboards count their idle time anew when it changed.
    contexto_.avisos.InactividadGrabada(qint16(p.CmbLdi));
    // The main window shows the new background when the picture is there.
    if (contexto_.principal && QFileInfo(TxtImg->text().trimmed()).isFile())
        PintarFondoMenu(*contexto_.principal, contexto_.sesion.parametros.ImagenFondo);
    ImagenAnterior = TxtImg->text().trimmed();
    // Emitted before Cerrar, so listeners run while the window is still open.
    emit ParametrosGrabados();
    Cerrar();
    return true;
}

// Nothing is saved; the window refuses to close while the common files folder is blank, and warns
// instead.
void frmsetup::Cancelar()
{
    if (ValidarParametros(Icono::Exclamacion))
        Cerrar();
}

void frmsetup::Cerrar()
{
    // Closes the frame that holds this widget rather than the widget itself.
    Ventana::De(this)->Marco()->close();
}

void frmsetup::CopiarParametrosEstacion()
{
    const QString titulo = contexto_.sesion.TituloMensajes;
    // Cancelling either prompt (no value) ends the copy without touching the database.
    const std::optional<QString> origen = Preguntar(Generico(QStringLiteral("UsuarioOrigen")), titulo);
    if (!origen)
        return;
    const std::optional<QString> destino = Preguntar(Generico(QStringLiteral("UsuarioDestino")), titulo);
    if (!destino)
        return;
    using C = EdicionParametros::Copia;
    // Starts as Ignorada so that a copy which never ran falls to the silent case.
    C copia = C::Ignorada;
    try {
        copia = EdicionParametros(contexto_.base, contexto_.sesion).Copiar(*origen, *destino);
    } catch (const ErrorBase& error) {
        contexto_.base.AvisarError(error.error(), error.clase());
        return;
    }
    switch (copia) {
    case C::OrigenInexistente:
    case C::DestinoInvalido:
        // The message names whichever station failed: the source when it does not exist, otherwise
        // the destination.
        Avisar(ReemplazarMarcas(Generico(QStringLiteral("UsuarioInexistente")),
                                {copia == C::OrigenInexistente ? *origen : *destino}),
               Icono::Exclamacion);
        return;
    case C::Hecha:
        // A copy onto this station shows what Aceptar would now save.
        if (destino->trimmed().toInt() == contexto_.sesion.UsuarioActual)
            MostrarParametros();
        return;
    case C::Ignorada:
        return;
    }
}

void frmsetup::ElegirTorneo()
{
    // Does nothing when no championship is chosen; otherwise passes its actcod data as qint16
    // together with its shown name.
    const int indice = CmbTor->currentIndex();
    if (indice < 0)
        return;
    try {
        EdicionParametros(contexto_.base, contexto_.sesion)
            .ElegirTorneo(qint16(CmbTor->itemData(indice).toInt()), CmbTor->itemText(indice));
    } catch (const ErrorBase& error) {
        contexto_.base.AvisarError(error.error(), error.clase());
    }
}

void frmsetup::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // The flag is set only when the parent is an MDI sub-window, so without one the check repeats
    // on every show.
    if (centradaAlActivar_)
        return;
    // Centred in the main window each time it becomes the active child.
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        centradaAlActivar_ = true;
        // Connected once, so the window is centred on each activation without stacking
        // connections.
        connect(marco, &QMdiSubWindow::aboutToActivate, this, [this] { Ventana::De(this)->CentrarFormulario(); });
    }
}

bool frmsetup::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == CmbTor && evento->type() == QEvent::FocusOut) {
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        // Losing the focus to the list's own popup, or to another application window, does not
        // count as leaving the list.
        if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason)
            ElegirTorneo();
        // Returns false so the combo box still handles its own focus loss.
        return false;
    }
    if (evento->type() == QEvent::KeyPress) {
        auto* campo = qobject_cast<CuadroTexto*>(objeto);
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // F10 belongs to the window (it reopens it); the other function keys
        // name themselves in the recorder's key fields.
        if (campo && EsTeclaFuncion(tecla) && tecla != Qt::Key_F10) {
            // The offset from F1 gives the number: F5 becomes "F5". Returning true keeps the key
            // from reaching the field.
            campo->setText(QStringLiteral("F%1").arg(tecla - Qt::Key_F1 + 1));
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace zeplar
