/*
 * Builds the joystick tester panel: a tool bar, the device list, the record labels, a button grid,
 * the axis drawings, the model's configuration box and, when asked, the judges' device pictures.
 * On first show, Cargar creates a SondeoProbador, fills the list and starts a 10 ms timer. On each
 * tick, Sondear polls the selected device id and copies the shared ModuloJoystick records into the
 * labels and drawings. Choosing a list entry loads that model's map into the configuration boxes,
 * and Guardar writes the boxes back, along with the photo saved as a JPG. Focus events on the
 * boxes and clicks on the pictures reach the SondeoProbador through eventFilter.
 */
#include "devices/PanelProbador.h"

#include "app/Colocacion.h"
#include "app/ComandosSistema.h"
#include "common/BaseDatos.h"
#include "common/Carpetas.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/Sesion.h"
#include "devices/DibujosProbador.h"
#include "devices/MapaJoystick.h"
#include "devices/ModuloJoystick.h"
#include "ui/BarraBotones.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/CuadroTexto.h"
#include "ui/Sonidos.h"
#include "ui/Traduccion.h"
#include "ui/UtilidadesFormulario.h"
#include "ui/Ventana.h"

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtGui/QImageReader>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

namespace zeplar {

namespace {

// A precise timer at this interval gives up to 100 polls a second.
constexpr int kIntervaloSondeo = 10; // ms
// addItem stores the model code under Qt::UserRole; the device id goes under this role so the two
// can differ.
constexpr int kRolId = Qt::UserRole + 1; // a list entry's device id (its item data is the model code)
// Device ids 0 to 4 each have a picture; InitJoy shows only the ones whose id is in the list.
constexpr int kPicturasDispositivo = 5;

// The tool bar's buttons by index.
constexpr int kBarraSalir = 3;
// PulsarBarra switches on the same indices that Construir passes to AgregarBoton.
constexpr int kBarraJuegos = 5;
constexpr int kBarraBluetooth = 7;
constexpr int kBarraImpresoras = 9;

// Sondear fills label i from Campos()[i], so these names must follow the order of that array.
const char* const kCampos[PosicionJoystick::kCampos] = {
    ".dwSize", ".dwFlags", ".dwXpos", ".dwYpos", ".dwZpos", ".dwRpos", ".dwUpos",
    ".dwVpos", ".dwButtons", ".dwButtonNumber", ".dwPOV", ".dwReserved1", ".dwReserved2"};

// Box i of Valor takes text i, so the text order is the action order.
const char* const kAcciones[8] = {"Sumar punto rojo superior:", "Sumar punto rojo inferior: ",
                                  "Restar punto rojo: ",        "Borrar puntos rojo: ",
                                  "Sumar punto azul superior: ", "Sumar punto azul inferiror: ",
                                  "Restar punto azul: ",         "Borrar puntos azul: "};

// Creates a titled group box in the container and places it through Colocar under the given object
// name.
QGroupBox* Marco(QWidget* contenedor, const char* nombre, const char* titulo, int izquierda, int arriba, int ancho,
                 int alto)
{
    return Colocar(new QGroupBox(QString::fromUtf8(titulo), contenedor), nombre, izquierda, arriba, ancho, alto);
}

// Builds numbered object names; for example, "lblInfoEX" and 3 give "lblInfoEX3".
QByteArray Nombre(const char* base, int indice)
{
    return QByteArray(base) + QByteArray::number(indice);
}

} // namespace

// No sound set is passed, so Cargar creates the panel's own.
RecursosProbador RecursosProbadorPrograma()
{
    return {ModuloJoystickPrograma(), EstadoProbadoresPrograma(), nullptr};
}

// ElegirFoto and EjecutarAjuste are set before the panel is built, so the buttons connected in
// Construir already find them.
PanelProbador::PanelProbador(const EntornoVentanas& entorno, const RecursosProbador& recursos, bool conDispositivos,
                             QWidget* ventana)
    : QWidget(ventana), entorno_(entorno), recursos_(recursos), ventana_(ventana)
{
    ElegirFoto = [this](const QString& carpeta) {
        return ElegirArchivo(this, carpeta, QString(), QStringLiteral("Imágenes (*.jpg) |*.jpg;  "), QString());
    };
    EjecutarAjuste = [this](const QString& clave) { EjecutarComandoAjuste(clave, entorno_); };
    Construir(conDispositivos);
    resize(TwipsAPixeles(kAncho), TwipsAPixeles(kAlto));
}

PanelProbador::~PanelProbador() = default;

void PanelProbador::Construir(bool conDispositivos)
{
    tbrJoy = Colocar(new BarraBotones(this), "tbrJoy", 0, 0, kAncho, 420);
    const struct {
        int indice;
        const char* texto;
        QStyle::StandardPixmap imagen;
    } botones[] = {{kBarraSalir, "Exit", QStyle::SP_DialogCloseButton},
                   {kBarraJuegos, "Game devices", QStyle::SP_ComputerIcon},
                   {kBarraBluetooth, "Dispositivos Bluetooth", QStyle::SP_DriveNetIcon},
                   {kBarraImpresoras, "Dispositivos e Impresoras", QStyle::SP_DriveHDIcon}};
    for (const auto& boton : botones) {
        // A separator goes before every button but the first, so four buttons get three
        // separators.
        if (!tbrJoy->actions().isEmpty())
            tbrJoy->addSeparator();
        tbrJoy->AgregarBoton(boton.indice, QString::fromUtf8(boton.texto), style()->standardIcon(boton.imagen));
    }
    tbrJoy->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(tbrJoy, &BarraBotones::botonPulsado, this, &PanelProbador::PulsarBarra);

    cmbJoy = Colocar(new QComboBox(this), "cmbJoy", 3240, 540, 5880, 330);
    // A cleared list reports index -1, which loads nothing.
    connect(cmbJoy, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice < 0)
            return;
        // Id takes the model code from the item data, not the device id.
        Id = qint16(cmbJoy->itemData(indice).toInt());
        CargarMapeoJoystick();
        if (isVisible())
            Marca->setFocus();
    });

    ConstruirRegistro();
    ConstruirBotones();
    ConstruirEjes();
    ConstruirConfiguracion();
    // Without devices the gp and Gl entries stay null, which InitJoy and TraducirAyudas check for.
    if (conDispositivos)
        ConstruirDispositivos();

    // The status bar is placed at the bottom, and resizeEvent keeps it there.
    stbInf = Colocar(new QStatusBar(this), "stbInf", 0, kAlto - 330, kAncho, 330);
    stbInf->setSizeGripEnabled(false);
    lblEstado = new QLabel(stbInf);
    lblEstado->setObjectName(QStringLiteral("qt_stbInf1"));
    stbInf->addWidget(lblEstado, 1);

    tmrScan = new QTimer(this);
    tmrScan->setObjectName(QStringLiteral("tmrScan"));
    tmrScan->setTimerType(Qt::PreciseTimer);
    tmrScan->setInterval(kIntervaloSondeo);
    // The timer is only connected here; Cargar starts it once sondeo_ exists.
    connect(tmrScan, &QTimer::timeout, this, &PanelProbador::Sondear);
}

void PanelProbador::ConstruirRegistro()
{
    QGroupBox* retorno = Marco(this, "fraRet", "joyGetPosEx", 120, 480, 3000, 660);
    Colocar(new QLabel(QStringLiteral("Return"), retorno), "lblReturn", 120, 300, 1500, 255);
    // The array holds one label past the fields, and that last label shows the read's return
    // value.
    lblInfoEX[PosicionJoystick::kCampos] =
        Colocar(new QLabel(QStringLiteral("0"), retorno), Nombre("lblInfoEX", PosicionJoystick::kCampos).constData(),
                1920, 300, 960, 255);

    QGroupBox* registro = Marco(this, "fraInfo", "JOYINFOEX", 120, 1200, 3000, 3660);
    for (int campo = 0; campo < PosicionJoystick::kCampos; ++campo) {
        // Rows step 255, so field 2 sits at 300 + 510 = 810.
        const int arriba = 300 + campo * 255;
        Colocar(new QLabel(QLatin1String(kCampos[campo]), registro), Nombre("lblCampo", campo).constData(), 120, arriba,
                1740, 255);
        lblInfoEX[size_t(campo)] = Colocar(new QLabel(QStringLiteral("0"), registro),
                                           Nombre("lblInfoEX", campo).constData(), 1920, arriba, 960, 255);
    }
}

void PanelProbador::ConstruirBotones()
{
    QGroupBox* marco = Marco(this, "fraBut", "Buttons", 3240, 960, 3600, 3180);
    for (int i = 0; i < int(Butt.size()); ++i) {
        // Four to a row: Butt index 5 lands at row 1, column 1, which is left 990 and top 675.
        // Each FormaBoton is numbered i + 1.
        const int fila = i / 4;
        const int columna = i % 4;
        Butt[size_t(i)] = Colocar(new FormaBoton(i + 1, marco), Nombre("Butt", i).constData(), 120 + columna * 870,
                                  330 + fila * 345, 780, 300);
    }
}

void PanelProbador::ConstruirEjes()
{
    QGroupBox* pov = Marco(this, "fraPov", "POV", 3240, 4200, 1740, 1860);
    Joy0 = Colocar(new DibujoPov(pov), "Joy0", 120, 270, 1500, 1500);
    QGroupBox* z = Marco(this, "fraZ", "Z Axis", 5100, 4200, 1740, 1860);
    Joy3 = Colocar(new DibujoEjeZ(z), "Joy3", 120, 270, 1500, 1500);
    QGroupBox* xy = Marco(this, "fraXY", "X+Y Axis", 6960, 960, 2160, 1860);
    Joy1 = Colocar(new DibujoCruz(xy), "Joy1", 330, 270, 1500, 1500);
    QGroupBox* ur = Marco(this, "fraUR", "U+R Axis", 6960, 2880, 2160, 1860);
    Joy2 = Colocar(new DibujoCruz(ur), "Joy2", 330, 270, 1500, 1500);
    // The four drawings are painted on white backgrounds.
    for (QWidget* caja : std::initializer_list<QWidget*>{Joy0, Joy1, Joy2, Joy3}) {
        caja->setAutoFillBackground(true);
        QPalette blanco = caja->palette();
        blanco.setColor(QPalette::Window, Qt::white);
        caja->setPalette(blanco);
    }
}

void PanelProbador::ConstruirConfiguracion()
{
    QGroupBox* marco = Marco(this, "fraCfg", "Configuración", 9240, 480, 4290, 6495);
    Colocar(new QLabel(QStringLiteral("Marca:"), marco), "lblMarca", 120, 330, 1440, 285);
    Marca = Colocar(new CuadroTexto(marco), "Marca", 1620, 300, 2550, 330);
    // This matches the 50-character cut that GrabarMapaJoystick applies to the name.
    Marca->setMaxLength(50);
    MoverFocoConIntro(Marca);
    Colocar(new QLabel(QStringLiteral("Modelo:"), marco), "lblModelo", 120, 720, 1440, 285);
    Modelo = Colocar(new CuadroTexto(marco), "Modelo", 1620, 690, 1200, 330);
    Modelo->setNumerico(true);
    // The model changes only through the device list, so this box is never typed in.
    Modelo->setReadOnly(true);
    Modelo->setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < int(Valor.size()); ++i) {
        const int arriba = 1140 + i * 375;
        auto* titulo = Colocar(new QLabel(QString::fromUtf8(kAcciones[i]), marco), Nombre("lblAccion", i).constData(), 120,
                               arriba + 30, 2880, 285);
        titulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        CuadroTexto* valor = Colocar(new CuadroTexto(marco), Nombre("Valor", i).constData(), 3060, arriba, 660, 330);
        valor->setNumerico(true);
        // Two digits hold button numbers up to 32.
        valor->setMaxLength(2);
        valor->setAlignment(Qt::AlignRight);
        // Focus events on this box tell sondeo_ which box a pressed button fills.
        valor->installEventFilter(this);
        MoverFocoConIntro(valor);
        Valor[size_t(i)] = valor;
    }
    ImgFoto = Colocar(new QLabel(marco), "ImgFoto", 120, 4200, 2400, 1800);
    ImgFoto->setFrameShape(QFrame::Box);
    ImgFoto->setAlignment(Qt::AlignCenter);
    AgregarFoto = Colocar(new QPushButton(QStringLiteral("Agregar Foto"), marco), "AgregarFoto", 2640, 4200, 1530, 375);
    QuitarFoto = Colocar(new QPushButton(QStringLiteral("Quitar Foto"), marco), "QuitarFoto", 2640, 4650, 1530, 375);
    Image1 = Colocar(new QToolButton(marco), "Image1", 2640, 5130, 540, 540);
    Image1->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    Image1->setIconSize(QSize(TwipsAPixeles(420), TwipsAPixeles(420)));
    Image1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Image1->setAutoRaise(true);
    Image1->setToolTip(QStringLiteral("Hoja de gamepads"));
    Image1->setCursor(Qt::PointingHandCursor);
    connect(Image1, &QToolButton::clicked, this, [this] {
        AbrirArchivoPrograma(AgregarBarra(RutadelSistema) + QStringLiteral("Reportes/Gamepads.pdf"), entorno_);
    });
    CmdAprueba = Colocar(new BotonColor(QStringLiteral("&Guardar"), marco), "CmdAprueba", 2640, 5850, 1530, 480);
    CmdAprueba->setToolTip(QStringLiteral("Botón derecho: restablecer los modelos de fábrica"));
    CmdAprueba->setCursor(Qt::PointingHandCursor);
    // The filter catches a right click, which resets the maps instead of saving.
    CmdAprueba->installEventFilter(this);
    for (QPushButton* boton : {AgregarFoto, QuitarFoto})
        boton->setCursor(Qt::PointingHandCursor);
    connect(AgregarFoto, &QPushButton::clicked, this, &PanelProbador::ElegirNuevaFoto);
    // Clearing foto_ means the next save writes an empty photo path.
    connect(QuitarFoto, &QPushButton::clicked, this, [this] { MostrarFoto({}); });
    connect(CmdAprueba, &QPushButton::clicked, this, &PanelProbador::GuardarMapeoJoystick);
}

void PanelProbador::ConstruirDispositivos()
{
    for (CuadroTexto* valor : Valor)
        valor->setToolTip(QStringLiteral("Pulse el control para asignar el valor"));
    auto* marco = Colocar(new Framej(this), "fraDis", 120, 4920, 3000, 2055);
    marco->PonerStyle(2);
    marco->PonerHeaderStyle(1);
    marco->PonerCaption(QStringLiteral("Jueces"));
    for (int i = 0; i < kPicturasDispositivo; ++i) {
        DibujoGamepad* dibujo = Colocar(new DibujoGamepad(marco), Nombre("gp", i).constData(), 90 + i * 570, 660, 540, 540);
        dibujo->setCursor(Qt::PointingHandCursor);
        dibujo->installEventFilter(this);
        dibujo->hide();
        gp[size_t(i)] = dibujo;
        QLabel* etiqueta = Colocar(new QLabel(QString::number(i + 1), marco), Nombre("Gl", i).constData(),
                                   90 + i * 570, 1260, 540, 285);
        etiqueta->setAlignment(Qt::AlignCenter);
        etiqueta->hide();
        Gl[size_t(i)] = etiqueta;
    }
    // Only the first picture gets a tooltip, and TraducirAyudas translates only that one.
    gp[0]->setToolTip(QStringLiteral("Haga click para seleccionar el control"));
    QGroupBox* ilustracion = Marco(this, "fraIlu", "", 6960, 4800, 2160, 2175);
    Colocar(new DibujoGamepad(ilustracion), "imgIlu", 120, 240, 1920, 1815);
}

void PanelProbador::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    // Only the tool bar's width follows the panel; its height stays the same.
    tbrJoy->resize(width(), tbrJoy->height());
    stbInf->setGeometry(0, height() - stbInf->height(), width(), stbInf->height());
}

void PanelProbador::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Cargar runs on the first show only, so hiding and showing again neither restarts polling nor
    // reloads the list.
    if (cargado_)
        return;
    cargado_ = true;
    Cargar();
}

void PanelProbador::Cargar()
{
    TraducirAyudas();
    // Shared sounds are used when given; otherwise sonidosPropios_ owns a set for the panel's
    // lifetime.
    Sonidos* sonidos = recursos_.sonidos;
    if (!sonidos) {
        sonidosPropios_ = CrearSonidos();
        sonidos = sonidosPropios_.get();
    }
    sondeo_ = std::make_unique<SondeoProbador>(recursos_.joysticks, recursos_.estado, *sonidos,
                                               RutaPrograma(QStringLiteral("snd")));
    // The poller starts before InitJoy, which asks it for the device list.
    sondeo_->Iniciar();
    // The window frame's resize and minimize events reach eventFilter, which passes them to
    // SonarVentana.
    if (Ventana* capa = Ventana::De(ventana_))
        capa->Marco()->installEventFilter(this);
    InitJoy();
    // The current user's system path feeds the Image1 link to the gamepad sheet.
    ConBase(entorno_.contexto.base, [this] {
        RutadelSistema = ConvertirATexto(BuscarValor(entorno_.contexto.base, QStringLiteral("parubi"),
                                                     QStringLiteral("maeparusu"), QStringLiteral("parcod = ?"),
                                                     QString(), {entorno_.contexto.sesion.UsuarioActual}));
    });
    // The timer starts last, so its first tick finds the poller and the list ready.
    tmrScan->start();
}

void PanelProbador::TraducirAyudas()
{
    // The window layer translates the tool tips of labels and buttons; these
    // controls' go through the texts here.
    QList<QWidget*> controles(Valor.begin(), Valor.end());
    // gp[0] is null when the panel was built without devices.
    if (gp[0])
        controles << gp[0];
    for (QWidget* control : controles)
        if (!control->toolTip().isEmpty() && !entorno_.contexto.sesion.ModoCaptura)
            control->setToolTip(BuscarTraduccion(entorno_.contexto.textos, ventana_->objectName(),
                                                 control->objectName() + QStringLiteral("_tt"), control->toolTip()));
}

void PanelProbador::InitJoy()
{
    const QList<EntradaJoystick> entradas = sondeo_->ListarDispositivos();
    {
        // The blocker keeps the clear and the adds from loading maps entry by entry.
        const QSignalBlocker bloqueo(cmbJoy);
        cmbJoy->clear();
        for (const EntradaJoystick& entrada : entradas) {
            cmbJoy->addItem(entrada.texto, entrada.modelo);
            cmbJoy->setItemData(cmbJoy->count() - 1, entrada.id, kRolId);
            // Id ends as the last entry's model, but selecting index 0 below replaces it through
            // the list's slot.
            Id = entrada.modelo;
        }
        // Resetting to -1 under the blocker makes the later setCurrentIndex(0) emit a change even
        // when index 0 was already current, so the first entry's map loads.
        cmbJoy->setCurrentIndex(-1);
    }
    // The loop stops at the first missing picture, so it does nothing when none were built.
    for (int id = 0; id < kPicturasDispositivo; ++id) {
        if (!gp[size_t(id)])
            break;
        const bool presente = std::any_of(entradas.begin(), entradas.end(),
                                          [id](const EntradaJoystick& entrada) { return entrada.id == id; });
        gp[size_t(id)]->setVisible(presente);
        Gl[size_t(id)]->setVisible(presente);
    }
    if (cmbJoy->count() > 0)
        cmbJoy->setCurrentIndex(0);
}

int PanelProbador::IdSeleccionado() const
{
    const int indice = cmbJoy->currentIndex();
    // With nothing selected, -1 is passed to the poller.
    return indice < 0 ? -1 : cmbJoy->itemData(indice, kRolId).toInt();
}

void PanelProbador::SeleccionarDispositivo(int id)
{
    // An id missing from the list leaves the selection unchanged.
    for (int indice = 0; indice < cmbJoy->count(); ++indice)
        if (cmbJoy->itemData(indice, kRolId).toInt() == id) {
            cmbJoy->setCurrentIndex(indice);
            return;
        }
}

void PanelProbador::Sondear()
{
    if (!sondeo_)
        return;
    // The shared records are read right after the poller's own read in the same tick, before
    // another poller can overwrite them.
    const std::optional<qint16> asignado = sondeo_->Sondear(IdSeleccionado());
    const ModuloJoystick& joysticks = recursos_.joysticks;
    lblEstado->setText(QStringLiteral(" Joystick Status: ") + TextoEstadoJoystick(joysticks.ResultadoJoystick));
    lblInfoEX[PosicionJoystick::kCampos]->setText(QString::number(joysticks.ResultadoJoystick));
    const auto campos = joysticks.EstadoJoystick.Campos();
    for (int campo = 0; campo < PosicionJoystick::kCampos; ++campo)
        lblInfoEX[size_t(campo)]->setText(QString::number(campos[size_t(campo)]));
    for (int b = 0; b < int(Butt.size()); ++b)
        Butt[size_t(b)]->PonerEstado(sondeo_->Boton(b));
    // A value comes back when a button is pressed while a Valor box has focus, and it is written
    // into that box.
    if (asignado)
        Valor[size_t(sondeo_->CajaEnfocada())]->setText(QString::number(*asignado));
    const PosicionJoystick& posicion = joysticks.EstadoJoystick;
    Joy3->PonerAngulo(sondeo_->AnguloAguja());
    Joy1->PonerEjes(posicion.dwXpos, posicion.dwYpos);
    Joy2->PonerEjes(posicion.dwRpos, posicion.dwUpos);
    Joy0->PonerFlecha(sondeo_->Flecha());
}

void PanelProbador::LimpiarMapeoJoystick()
{
    Marca->clear();
    for (CuadroTexto* valor : Valor)
        valor->setText(QStringLiteral("0"));
    MostrarFoto({});
    // Clearing the remembered path means a failed photo save for a model without a row falls back
    // to no photo.
    fotoGuardada_.clear();
}

void PanelProbador::CargarMapeoJoystick()
{
    std::optional<MapaJoystick> mapa;
    // If the read fails, the boxes keep what they showed, because the clear comes after.
    if (!ConBase(entorno_.contexto.base, [&] { mapa = LeerMapaJoystick(entorno_.contexto.base, Id); }))
        return;
    LimpiarMapeoJoystick();
    // The box names the model the boxes will be saved under, also before it has a row.
    Modelo->setText(QString::number(Id));
    if (!mapa)
        return;
    Marca->setText(mapa->marca);
    for (int i = 0; i < int(Valor.size()); ++i)
        Valor[size_t(i)]->setText(QString::number(mapa->botones[size_t(i)]));
    fotoGuardada_ = mapa->foto;
    // The photo shows only if the path names one and the file exists; otherwise foto_ stays empty
    // and a save writes an empty path.
    if (TieneFoto(mapa->foto) && ExisteArchivo(mapa->foto))
        MostrarFoto(QImageReader(mapa->foto).read());
}

void PanelProbador::GuardarMapeoJoystick()
{
    MapaJoystick mapa;
    mapa.modelo = Id;
    mapa.marca = Marca->text();
    for (int i = 0; i < int(Valor.size()); ++i) {
        const QString texto = Valor[size_t(i)]->text();
        // Text that is not numeric, such as an empty box, saves as 0.
        mapa.botones[size_t(i)] = EsNumerico(texto) ? ConvertirAEntero(texto) : 0;
    }
    if (!foto_.isNull()) {
        const QString carpeta = entorno_.contexto.sesion.parametros.CarpetaImagenes;
        // Photos go to the images folder, or to the program folder when none is set.
        const QString ruta = RutaFotoGamepad(carpeta.isEmpty() ? CarpetaPrograma() : carpeta, Id);
        // The photo in foto_ is written again on every save, even if it did not change.
        if (foto_.save(ruta, "JPG"))
            mapa.foto = ruta;
        else {
            // The map is saved all the same, with the photo it had.
            mapa.foto = fotoGuardada_;
            Avisar(QStringLiteral("FotoGamepadNoGrabada"), {ruta});
        }
    }
    // The remembered path changes only when the database write succeeds.
    if (ConBase(entorno_.contexto.base, [&] { GrabarMapaJoystick(entorno_.contexto.base, mapa); }))
        fotoGuardada_ = mapa.foto;
}

void PanelProbador::ReiniciarMapeos()
{
    // Every saved map would be lost: ask first.
    const Respuesta respuesta =
        entorno_.mensajero.Mostrar(Texto(QStringLiteral("ReiniciarGamepads")), entorno_.contexto.sesion.TituloMensajes,
                                   Botones::SiNo, Icono::Pregunta, Respuesta::No);
    // The dialog defaults to No, so only an explicit Yes resets the maps.
    if (respuesta != Respuesta::Si)
        return;
    ConBase(entorno_.contexto.base, [this] {
        ReiniciarMapasJoystick(entorno_.contexto.base, entorno_.contexto.textos, entorno_.contexto.sesion);
    });
}

void PanelProbador::ElegirNuevaFoto()
{
    const QString carpeta = entorno_.contexto.sesion.parametros.CarpetaImagenes;
    const QString archivo = ElegirFoto(carpeta);
    // A cancelled dialog changes nothing.
    if (!archivo.isEmpty()) {
        // An unreadable file beeps and keeps the current photo.
        const QImage foto = QImageReader(archivo).read();
        if (foto.isNull())
            QApplication::beep();
        else
            MostrarFoto(foto);
    }
    EnviarTeclas(ventana_);
}

void PanelProbador::MostrarFoto(const QImage& foto)
{
    foto_ = foto;
    if (foto_.isNull()) {
        ImgFoto->clear();
        return;
    }
    // Only the shown copy is scaled to the frame with its aspect kept; foto_ keeps full size for
    // saving.
    ImgFoto->setPixmap(QPixmap::fromImage(
        foto_.scaled(ImgFoto->contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void PanelProbador::PulsarBarra(int indice)
{
    switch (indice) {
    case kBarraSalir:
        // The database is closed before the program is told to end.
        entorno_.contexto.base.Cerrar();
        entorno_.mensajero.TerminarPrograma();
        break;
    case kBarraJuegos:
        EjecutarAjuste(QStringLiteral("Comandos/Joysticks"));
        break;
    case kBarraBluetooth:
        EjecutarAjuste(QStringLiteral("Comandos/Bluetooth"));
        break;
    case kBarraImpresoras:
        EjecutarAjuste(QStringLiteral("Comandos/Impresoras"));
        break;
    default:
        break;
    }
}

QString PanelProbador::Texto(const QString& etiqueta) const
{
    return entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), etiqueta);
}

void PanelProbador::Avisar(const QString& clave, const QStringList& valores)
{
    entorno_.mensajero.Mostrar(ReemplazarMarcas(Texto(clave), valores), entorno_.contexto.sesion.TituloMensajes,
                               Botones::Aceptar, Icono::Exclamacion);
}

bool PanelProbador::eventFilter(QObject* objeto, QEvent* evento)
{
    const QEvent::Type tipo = evento->type();
    // FocusIn selects the box for button capture and FocusOut clears the selection, but only once
    // the poller exists.
    if (sondeo_ && (tipo == QEvent::FocusIn || tipo == QEvent::FocusOut))
        for (int i = 0; i < int(Valor.size()); ++i)
            if (objeto == Valor[size_t(i)]) {
                if (tipo == QEvent::FocusIn)
                    sondeo_->EnfocarCaja(i);
                else
                    sondeo_->DesenfocarCaja();
            }
    if (tipo == QEvent::MouseButtonPress) {
        const Qt::MouseButton boton = static_cast<QMouseEvent*>(evento)->button();
        // Returning true consumes the press, so the right click never reaches the button and
        // cannot also save.
        if (objeto == CmdAprueba && boton == Qt::RightButton) {
            ReiniciarMapeos();
            return true;
        }
        // Left click selects the device, right and middle click open settings, and any button
        // press is consumed.
        for (int i = 0; i < kPicturasDispositivo; ++i)
            if (objeto == gp[size_t(i)]) {
                if (boton == Qt::LeftButton)
                    SeleccionarDispositivo(i);
                else if (boton == Qt::RightButton)
                    EjecutarAjuste(QStringLiteral("Comandos/Impresoras"));
                else if (boton == Qt::MiddleButton)
                    EjecutarAjuste(QStringLiteral("Comandos/Joysticks"));
                return true;
            }
    }
    const auto* marco = qobject_cast<QWidget*>(objeto);
    // A resize while not minimized reports the window as shown; a state change reports whether it
    // is minimized.
    if (sondeo_ && marco && Ventana::De(ventana_) && marco == Ventana::De(ventana_)->Marco()) {
        if (tipo == QEvent::Resize && !marco->isMinimized())
            sondeo_->SonarVentana(false);
        else if (tipo == QEvent::WindowStateChange)
            sondeo_->SonarVentana(marco->isMinimized());
    }
    // Everything else goes on to the normal handling.
    return QWidget::eventFilter(objeto, evento);
}

} // namespace zeplar
