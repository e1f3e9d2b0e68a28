#include "devices/frmajusteslucha.h"

#include "app/Colocacion.h"
#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "devices/ControlesAjustes.h"
#include "ui/ContextoVentanas.h"
#include "ui/ControlLista.h"
#include "ui/CuadroTexto.h"
#include "ui/UtilidadesFormulario.h"
#include "ui/Ventana.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

namespace zeplar {

namespace {

constexpr int kAnchoDiseno = 14475;
constexpr int kAltoDiseno = 9615;
constexpr int kAlto = 330;
constexpr int kAnchoLista = 720;

QLabel* Etiqueta(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba, int ancho)
{
    auto* etiqueta = Colocar(new QLabel(QString::fromUtf8(texto), padre), nombre, izquierda, arriba, ancho, kAlto);
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return etiqueta;
}

QComboBox* Lista(QWidget* padre, const char* nombre, int izquierda, int arriba, int ancho = kAnchoLista)
{
    auto* lista = Colocar(new QComboBox(padre), nombre, izquierda, arriba, ancho, kAlto);
    MoverFocoConIntro(lista);
    return lista;
}

// A check box with its caption on the left, as the settings windows draw them.
QCheckBox* Casilla(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba, int ancho)
{
    auto* casilla = Colocar(new QCheckBox(QString::fromUtf8(texto), padre), nombre, izquierda, arriba, ancho, kAlto);
    casilla->setLayoutDirection(Qt::RightToLeft);
    MoverFocoConIntro(casilla);
    return casilla;
}

QGroupBox* Grupo(QWidget* padre, const char* nombre, const char* titulo, int izquierda, int arriba, int ancho,
                 int alto)
{
    return Colocar(new QGroupBox(QString::fromUtf8(titulo), padre), nombre, izquierda, arriba, ancho, alto);
}

QPushButton* Boton(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba, int ancho,
                   int alto)
{
    auto* boton = Colocar(new QPushButton(QString::fromUtf8(texto), padre), nombre, izquierda, arriba, ancho, alto);
    boton->setAutoDefault(false);
    return boton;
}

} // namespace

frmajusteslucha::frmajusteslucha(EntornoVentanas entorno, EnlaceVentana<AreaDelMarcador> marcador, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), entorno_(std::move(entorno)),
      marcador_(marcador),
      edicion_(entorno_.contexto.base, entorno_.contexto.textos, entorno_.contexto.sesion.UsuarioActual)
{
    setObjectName(QStringLiteral("frmajusteslucha"));
    setWindowTitle(QStringLiteral("Ajustes de lucha"));
    FondoBlanco(this);
    Construir();
    setFixedSize(TwipsAPixeles(kAnchoDiseno), TwipsAPixeles(kAltoDiseno));
    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Suelta;
    Ventana::Adjuntar(this, entorno_.contexto, opciones);
    // After the window layer: F10 here also loads the settings anew.
    installEventFilter(this);
}

void frmajusteslucha::AbrirModal(const EntornoVentanas& entorno, EnlaceVentana<AreaDelMarcador> marcador,
                                 QWidget* padre)
{
    {
        frmajusteslucha ventana(entorno, marcador, padre);
        ventana.exec();
    }
    if (marcador)
        marcador->RecargarArea();
}

void frmajusteslucha::Construir()
{
    ConstruirCompetencia();
    ConstruirAutoridades();
    ConstruirOpciones();
    CmdAceptar = Boton(this, "CmdAceptar", "Aceptar", 10320, 8880, 1965, 585);
    CmdCancelar = Boton(this, "CmdCancelar", "Cancelar", 12315, 8880, 1965, 585);
    for (QPushButton* boton : {CmdAceptar, CmdCancelar})
        boton->setCursor(Qt::PointingHandCursor);
    Conectar();
}

void frmajusteslucha::ConstruirCompetencia()
{
    Framej* marco = MarcoTitulado(this, "Framej1", "COMPETENCIA", 195, 150, 14085, 4380);
    Etiqueta(marco, "lblCmbAre", "Area: ", 120, 450, 840);
    CmbAre = Lista(marco, "CmbAre", 1020, 450, 840);
    Etiqueta(marco, "lblSistema", "Tipo de competencia: ", 2040, 450, 2280);
    Sistema = Lista(marco, "Sistema", 4380, 450, 3240);
    Etiqueta(marco, "lblKjue", "Cantidad de jueces: ", 7800, 450, 2280);
    Kjue = Lista(marco, "Kjue", 10140, 450);

    QGroupBox* round = Grupo(marco, "GroupBox1", "Round:", 120, 900, 13845, 720);
    Etiqueta(round, "lblRondas", "Cantidad: ", 120, 300, 1200);
    Rondas = Lista(round, "Rondas", 1380, 300);
    Etiqueta(round, "lblMinR", "Duración: ", 2400, 300, 1320);
    MinR = Lista(round, "MinR", 3780, 300);
    SegR = Lista(round, "SegR", 4560, 300);
    Etiqueta(round, "lblMinD", "Descanso: ", 5640, 300, 1320);
    MinD = Lista(round, "MinD", 7020, 300);
    SegD = Lista(round, "SegD", 7800, 300);

    QGroupBox* empate = Grupo(marco, "GroupBox2", "Empate:", 120, 1680, 13845, 720);
    Etiqueta(empate, "lblKrd", "Rondas desempate: ", 120, 300, 2040);
    Krd = Lista(empate, "Krd", 2220, 300);
    Etiqueta(empate, "lblMinE", "Tiempo desempate: ", 3060, 300, 2160);
    MinE = Lista(empate, "MinE", 5280, 300);
    SegE = Lista(empate, "SegE", 6060, 300);
    Puntodeoro = Casilla(empate, "Puntodeoro", "Finaliza en punto de oro: ", 6960, 300, 3360);
    Etiqueta(empate, "lblSegp", "Demora: ", 10440, 300, 1200);
    Segp = Lista(empate, "Segp", 11700, 300);

    QGroupBox* fin = Grupo(marco, "GroupBox3", "Final:", 120, 2460, 6855, 720);
    Etiqueta(fin, "lblKrf", "Rounds: ", 120, 300, 1080);
    Krf = Lista(fin, "Krf", 1260, 300);
    Etiqueta(fin, "lblMinf", "Duración: ", 2160, 300, 1320);
    Minf = Lista(fin, "Minf", 3540, 300);
    SegF = Lista(fin, "SegF", 4320, 300);

    QGroupBox* medico = Grupo(marco, "GroupBox4", "Médico:", 7110, 2460, 6855, 720);
    Etiqueta(medico, "lblMinm", "Espera médica: ", 120, 300, 1920);
    Minm = Lista(medico, "Minm", 2100, 300);
    Segm = Lista(medico, "Segm", 2880, 300);
    Rstmed = Casilla(medico, "Rstmed", "Reset", 3960, 300, 1200);

    QGroupBox* descalificacion = Grupo(marco, "GroupBox5", "Descalificación:", 120, 3240, 3390, 1020);
    Etiqueta(descalificacion, "lblLdd", "Puntos en contra: ", 60, 270, 2160);
    Ldd = Lista(descalificacion, "Ldd", 2280, 270);
    Etiqueta(descalificacion, "lblLda", "Advertencias : ", 60, 630, 2160);
    Lda = Lista(descalificacion, "Lda", 2280, 630);

    QGroupBox* fallo = Grupo(marco, "GroupBox6", "Sistema de fallo:", 3605, 3240, 3390, 1020);
    Fallo0 = Colocar(new QRadioButton(QStringLiteral("Por puntaje"), fallo), "Fallo0", 240, 270, 3000, kAlto);
    Fallo1 = Colocar(new QRadioButton(QStringLiteral("Fallo directo"), fallo), "Fallo1", 240, 630, 3000, kAlto);

    GroupBox8 = Grupo(marco, "GroupBox8", "Lucha al punto:", 7090, 3240, 3390, 1020);
    Etiqueta(GroupBox8, "lblTopeLp", "Cantidad de puntos: ", 60, 270, 2400);
    TopeLp = Lista(GroupBox8, "TopeLp", 2520, 270);

    GroupBox9 = Grupo(marco, "GroupBox9", "Lucha en equipos:", 10575, 3240, 3390, 1020);
    Etiqueta(GroupBox9, "lblTopeLe", "Cantidad de combates: ", 60, 270, 2400);
    TopeLe = Lista(GroupBox9, "TopeLe", 2520, 270);
}

void frmajusteslucha::ConstruirAutoridades()
{
    Framej* marco = MarcoTitulado(this, "Framej2", "AUTORIDADES", 195, 4620, 6750, 4110);
    const char* const etiquetas[6][4] = {
        {"lblAut0", "Presidente: ", "AutN0", "AutI0"}, {"lblAut1", "Arbitro: ", "AutN1", "AutI1"},
        {"lblAut2", "Juez Nº 1: ", "AutN2", "AutI2"},  {"lblAut3", "Juez Nº 2: ", "AutN3", "AutI3"},
        {"lblAut4", "Juez Nº 3: ", "AutN4", "AutI4"},  {"lblAut5", "Juez Nº 4: ", "AutN5", "AutI5"},
    };
    const char* const borrar[6] = {nullptr, nullptr, "AutC2", "AutC3", "AutC4", "AutC5"};
    QGroupBox* mesa = Grupo(marco, "GroupBox10", "", 120, 390, 6510, 1200);
    QGroupBox* jueces = Grupo(marco, "GroupBox11", "", 120, 1650, 6510, 2340);
    Etiqueta(mesa, "lblNombres", "Nombre", 1500, 60, 2940)->setAlignment(Qt::AlignCenter);
    Etiqueta(mesa, "lblIds", "Id", 4500, 60, 1020)->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 6; ++i) {
        QGroupBox* grupo = i < kPrimerJuez ? mesa : jueces;
        const int arriba = i < kPrimerJuez ? 390 + 390 * i : 180 + 390 * (i - kPrimerJuez);
        Etiqueta(grupo, etiquetas[i][0], etiquetas[i][1], 60, arriba, 1380);
        AutN[i] = Colocar(new CuadroTexto(grupo), etiquetas[i][2], 1500, arriba, 2940, kAlto);
        AutN[i]->setMaxLength(50);
        AutI[i] = Colocar(new CuadroTexto(grupo), etiquetas[i][3], 4500, arriba, 1020, kAlto);
        AutI[i]->setMaxLength(20);
        AutC[i] = nullptr;
        if (borrar[i]) {
            AutC[i] = Colocar(new QToolButton(grupo), borrar[i], 5580, arriba, 360, kAlto);
            AutC[i]->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
            AutC[i]->setToolTip(QStringLiteral("ELIMINAR AUTORIDAD"));
            AutC[i]->setCursor(Qt::PointingHandCursor);
        }
    }
    BtnAut = Boton(mesa, "BtnAut", "Reset", 5580, 390, 840, 720);
    Seguridad = Casilla(jueces, "Seguridad", "Seguridad en jueces: ", 60, 1800, 2940);
    BtnJue = Boton(jueces, "BtnJue", "Reset", 4500, 1800, 1020, kAlto);
}

void frmajusteslucha::ConstruirOpciones()
{
    Framej* marco = MarcoTitulado(this, "Framej3", "OPCIONES", 7005, 4620, 7275, 4110);
    int fila = 0;
    const auto arriba = [&fila] { return 450 + 390 * fila++; };
    Terminos = Casilla(marco, "Terminos", "Utiliza terminología:", 120, arriba(), 4200);
    Blinking = Casilla(marco, "Blinking", "Parpadeo Ganador:", 120, arriba(), 4200);
    int y = arriba();
    Etiqueta(marco, "lblMinX", "Cerrar pantalla extendida: ", 120, y, 3780);
    MinX = Lista(marco, "MinX", 3960, y);
    Colocar(new QLabel(QStringLiteral("Minutos"), marco), "lblMinutos", 4800, y, 1500, kAlto);
    y = arriba();
    Etiqueta(marco, "lblSegT", "Avisar faltando: ", 120, y, 3780);
    SegT = Lista(marco, "SegT", 3960, y);
    Colocar(new QLabel(QStringLiteral("Segundos"), marco), "lblSegundos", 4800, y, 1500, kAlto);
    y = arriba();
    QGroupBox* color = Grupo(marco, "GroupBox7", "Color en pantalla extendida: ", 120, y, 7035, 720);
    Posicion0 = Colocar(new QRadioButton(QStringLiteral("Izquierda azul"), color), "Posicion0", 240, 300, 3000, kAlto);
    Posicion1 = Colocar(new QRadioButton(QStringLiteral("Izquierda rojo"), color), "Posicion1", 3600, 300, 3000, kAlto);
    fila += 1;
    OcultarJueces = Casilla(marco, "OcultarJueces", "Ocultar fallos jueces:", 120, arriba(), 4200);
    AvisoCompetidores =
        Casilla(marco, "AvisoCompetidores", "Activar aviso próximos competidores: ", 120, arriba(), 4200);
    Avisos = Casilla(marco, "Avisos", "Activar avisos jueces:", 120, arriba(), 4200);
}

void frmajusteslucha::Conectar()
{
    connect(CmbAre, &QComboBox::activated, this, &frmajusteslucha::ElegirArea);
    connect(Sistema, &QComboBox::activated, this, [this] { HabilitarOpciones(); });
    connect(Fallo0, &QRadioButton::clicked, this, [this] { ElegirFallo(false); });
    connect(Fallo1, &QRadioButton::clicked, this, [this] { ElegirFallo(true); });
    connect(Seguridad, &QCheckBox::clicked, this, &frmajusteslucha::CambiarSeguridad);
    for (int i = kPrimerJuez; i < 6; ++i)
        connect(AutC[i], &QToolButton::clicked, this, [this, i] { BorrarJuez(i); });
    connect(BtnJue, &QPushButton::clicked, this, &frmajusteslucha::ResetearAutoridades);
    connect(BtnAut, &QPushButton::clicked, this, &frmajusteslucha::ResetearAutoridades);
    connect(CmdAceptar, &QPushButton::clicked, this, &frmajusteslucha::GrabarAjustesLucha);
    connect(CmdCancelar, &QPushButton::clicked, this, &frmajusteslucha::Cerrar);
}

template <typename Paso>
bool frmajusteslucha::ConBase(Paso paso)
{
    try {
        paso();
        return true;
    } catch (const ErrorBase& error) {
        entorno_.contexto.base.AvisarError(error.error(), error.clase());
        return false;
    }
}

void frmajusteslucha::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (cargada_)
        return;
    cargada_ = true;
    LlenarListasLucha();
    CargarAjustesLucha();
}

bool frmajusteslucha::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == this && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F10) {
        Ventana::De(this)->ReiniciarFormulario();
        LlenarListasLucha();
        CargarAjustesLucha();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmajusteslucha::LlenarListasLucha()
{
    LlenarNumeros(CmbAre, 1, 20);
    const auto generico = [this](const char* clave) {
        return entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave));
    };
    const ControlLista tipos(Sistema);
    tipos.Limpiar();
    tipos.Agregar(generico("luchaindividual"), 1);
    tipos.Agregar(generico("luchaalpunto"), 2);
    tipos.Agregar(generico("luchaenequipos"), 3);
    tipos.PonerIndice(-1);
    LlenarNumeros(Kjue, 3, 4);
    for (QComboBox* lista : {Rondas, Krf})
        LlenarNumeros(lista, 1, 6);
    LlenarNumeros(Krd, 1, 2);
    for (QComboBox* lista : {MinR, MinD, MinE, Minf, Minm})
        LlenarNumeros(lista, 0, 5, 2);
    for (QComboBox* lista : {SegR, SegD, SegE, SegF, Segm, Segp, SegT})
        LlenarNumeros(lista, 0, 59, 2);
    LlenarNumeros(MinX, 0, 10, 2);
    for (QComboBox* lista : {Ldd, Lda})
        LlenarNumeros(lista, 0, 20);
    LlenarNumeros(TopeLp, 0, 5);
    MostrarValor(TopeLp, 0);
    LlenarNumeros(TopeLe, 2, 5);
    MostrarValor(TopeLe, 5);
}

void frmajusteslucha::CargarAjustesLucha()
{
    CargaLucha carga;
    if (!ConBase([&] { carga = edicion_.Cargar(); }))
        return;
    AreaCargada = carga.area;
    if (!SeleccionarComboPorTexto(QString::number(AreaCargada), CmbAre))
        CmbAre->setCurrentIndex(-1);
    OcultarJueces->setChecked(carga.opciones.OcultarJueces);
    AvisoCompetidores->setChecked(carga.opciones.AvisoCompetidores);
    Avisos->setChecked(carga.opciones.Avisos);
    (carga.opciones.Posicion0 ? Posicion0 : Posicion1)->setChecked(true);
    if (!carga.ajustes)
        return;
    cargados_ = *carga.ajustes;
    MostrarAjustes(cargados_);
}

void frmajusteslucha::MostrarAjustes(const AjustesLucha& a)
{
    const std::pair<QComboBox*, qint32> listas[] = {
        {Rondas, a.Rondas}, {MinR, a.MinR}, {SegR, a.SegR}, {MinD, a.MinD}, {SegD, a.SegD}, {MinE, a.MinE},
        {SegE, a.SegE},     {Minm, a.Minm}, {Segm, a.Segm}, {Kjue, a.Kjue}};
    for (const auto& [lista, valor] : listas)
        MostrarValor(lista, valor);
    MostrarAutoridades(a.autoridades);
    MostrarValor(Krf, a.Krf);
    Puntodeoro->setChecked(a.Puntodeoro);
    MostrarValor(Minf, a.Minf);
    MostrarValor(SegF, a.SegF);
    MostrarValor(Sistema, a.Sistema);
    Terminos->setChecked(a.Terminos);
    MostrarValor(Krd, a.Krd);
    MostrarValor(TopeLp, a.TopeLp);
    MostrarValor(TopeLe, a.TopeLe);
    HabilitarOpciones();
    Seguridad->setChecked(a.Seguridad);
    (a.Fallo1 ? Fallo1 : Fallo0)->setChecked(true);
    Rstmed->setChecked(a.Rstmed);
    const std::pair<QComboBox*, qint32> resto[] = {
        {Segp, a.Segp}, {MinX, a.MinX}, {SegT, a.SegT}, {Ldd, a.Ldd}, {Lda, a.Lda}};
    for (const auto& [lista, valor] : resto)
        MostrarValor(lista, valor);
    Blinking->setChecked(a.Blinking);
}

void frmajusteslucha::MostrarAutoridades(const Autoridades& autoridades)
{
    for (int i = 0; i < 6 && i < autoridades.size(); ++i) {
        AutI[i]->setText(autoridades.at(i).id);
        AutN[i]->setText(autoridades.at(i).nombre);
    }
}

void frmajusteslucha::HabilitarOpciones()
{
    const HabilitacionLucha habilitacion = HabilitarOpcionesLucha(TraerItemDataCombo(Sistema));
    GroupBox8->setEnabled(habilitacion.alPunto);
    GroupBox9->setEnabled(habilitacion.enEquipos);
    (habilitacion.falloDirecto ? Fallo1 : Fallo0)->setChecked(true);
}

void frmajusteslucha::ElegirArea(int indice)
{
    const qint32 area = ControlLista(CmbAre).Dato(indice);
    if (area <= 0)
        return;
    if (!ConBase([&] { edicion_.CambiarArea(qint16(area)); })) {
        if (!SeleccionarComboPorTexto(QString::number(AreaCargada), CmbAre))
            CmbAre->setCurrentIndex(-1);
        return;
    }
    CargarAjustesLucha();
}

void frmajusteslucha::ElegirFallo(bool falloDirecto)
{
    SeleccionarComboPorDato(TipoDeFallo(falloDirecto), Sistema);
    HabilitarOpciones();
}

void frmajusteslucha::CambiarSeguridad(bool marcada)
{
    if (!ConBase([&] { edicion_.GrabarSeguridad(AreaCargada, marcada); }))
        Seguridad->setChecked(!marcada);
}

void frmajusteslucha::BorrarJuez(int indice)
{
    if (!ConBase([&] { edicion_.BorrarJuez(AutI[indice]->text()); }))
        return;
    AutN[indice]->clear();
    AutI[indice]->clear();
}

void frmajusteslucha::ResetearAutoridades()
{
    Autoridades autoridades;
    if (ConBase([&] { autoridades = edicion_.ResetearAutoridades(AreaCargada, LeerControles().autoridades); }))
        MostrarAutoridades(autoridades);
}

AjustesLucha frmajusteslucha::LeerControles() const
{
    const AjustesLucha& c = cargados_;
    AjustesLucha a;
    a.Sistema = ValorElegido(Sistema, c.Sistema);
    a.Kjue = ValorElegido(Kjue, c.Kjue);
    a.Rondas = ValorElegido(Rondas, c.Rondas);
    a.MinR = ValorElegido(MinR, c.MinR);
    a.SegR = ValorElegido(SegR, c.SegR);
    a.MinD = ValorElegido(MinD, c.MinD);
    a.SegD = ValorElegido(SegD, c.SegD);
    a.Krd = ValorElegido(Krd, c.Krd);
    a.MinE = ValorElegido(MinE, c.MinE);
    a.SegE = ValorElegido(SegE, c.SegE);
    a.Puntodeoro = Puntodeoro->isChecked();
    a.Segp = ValorElegido(Segp, c.Segp);
    a.Krf = ValorElegido(Krf, c.Krf);
    a.Minf = ValorElegido(Minf, c.Minf);
    a.SegF = ValorElegido(SegF, c.SegF);
    a.Minm = ValorElegido(Minm, c.Minm);
    a.Segm = ValorElegido(Segm, c.Segm);
    a.Rstmed = Rstmed->isChecked();
    a.Ldd = ValorElegido(Ldd, c.Ldd);
    a.Lda = ValorElegido(Lda, c.Lda);
    a.Fallo1 = Fallo1->isChecked();
    a.TopeLp = ValorElegido(TopeLp, c.TopeLp);
    a.TopeLe = ValorElegido(TopeLe, c.TopeLe);
    a.Terminos = Terminos->isChecked();
    a.Blinking = Blinking->isChecked();
    a.MinX = ValorElegido(MinX, c.MinX);
    a.SegT = ValorElegido(SegT, c.SegT);
    for (int i = 0; i < 6; ++i)
        a.autoridades.append({AutI[i]->text(), AutN[i]->text()});
    a.Seguridad = Seguridad->isChecked();
    return a;
}

OpcionesLucha frmajusteslucha::LeerOpciones() const
{
    return {OcultarJueces->isChecked(), Posicion0->isChecked(), AvisoCompetidores->isChecked(), Avisos->isChecked()};
}

bool frmajusteslucha::GrabarAjustesLucha()
{
    if (!ConBase([this] { edicion_.Grabar(AreaCargada, LeerControles(), LeerOpciones()); }))
        return false;
    Cerrar();
    return true;
}

void frmajusteslucha::Cerrar()
{
    Ventana::De(this)->Marco()->close();
}

} // namespace zeplar
