#include "devices/frmajustesformas.h"

#include "app/Colocacion.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/ErrorBase.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "devices/ControlesAjustes.h"
#include "ui/ContextoVentanas.h"
#include "ui/ControlLista.h"
#include "ui/CuadroTexto.h"
#include "ui/UtilidadesFormulario.h"
#include "ui/Ventana.h"

#include <QtCore/QLocale>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

#include <cmath>

namespace zeplar {

namespace {

constexpr int kAnchoDiseno = 12360;
constexpr int kAltoDiseno = 8730;
constexpr int kAlto = 330;
constexpr int kAnchoLista = 720;

QLabel* Etiqueta(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba, int ancho,
                 Qt::Alignment alineacion = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* etiqueta = Colocar(new QLabel(QString::fromUtf8(texto), padre), nombre, izquierda, arriba, ancho, kAlto);
    etiqueta->setAlignment(alineacion);
    return etiqueta;
}

QComboBox* Lista(QWidget* padre, const char* nombre, int izquierda, int arriba, int ancho = kAnchoLista)
{
    auto* lista = Colocar(new QComboBox(padre), nombre, izquierda, arriba, ancho, kAlto);
    MoverFocoConIntro(lista);
    return lista;
}

QCheckBox* Casilla(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba, int ancho)
{
    auto* casilla = Colocar(new QCheckBox(QString::fromUtf8(texto), padre), nombre, izquierda, arriba, ancho, kAlto);
    casilla->setLayoutDirection(Qt::RightToLeft);
    MoverFocoConIntro(casilla);
    return casilla;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba, int ancho,
                   int alto)
{
    auto* boton = Colocar(new QPushButton(QString::fromUtf8(texto), padre), nombre, izquierda, arriba, ancho, alto);
    boton->setAutoDefault(false);
    return boton;
}

QString DosDigitos(qint32 numero)
{
    return QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
}

} // namespace

QString TextoPaso(double paso)
{
    const int decimales = RedondearDecimales(paso, 2) == RedondearDecimales(paso, 1) ? 1 : 2;
    return QLocale().toString(RedondearDecimales(paso, decimales), 'f', decimales);
}

frmajustesformas::frmajustesformas(EntornoVentanas entorno, EnlaceVentana<AreaDelMarcador> marcador, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), entorno_(std::move(entorno)),
      marcador_(marcador),
      edicion_(entorno_.contexto.base, entorno_.contexto.textos, entorno_.contexto.sesion.UsuarioActual)
{
    setObjectName(QStringLiteral("frmajustesformas"));
    setWindowTitle(QStringLiteral("Ajustes de formas"));
    FondoBlanco(this);
    Construir();
    setFixedSize(TwipsAPixeles(kAnchoDiseno), TwipsAPixeles(kAltoDiseno));
    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Suelta;
    Ventana::Adjuntar(this, entorno_.contexto, opciones);
    // After the window layer: F10 here also loads the settings anew.
    installEventFilter(this);
}

void frmajustesformas::AbrirModal(const EntornoVentanas& entorno, EnlaceVentana<AreaDelMarcador> marcador,
                                  QWidget* padre)
{
    {
        frmajustesformas ventana(entorno, marcador, padre);
        ventana.exec();
    }
    if (marcador)
        marcador->RecargarArea();
}

void frmajustesformas::Construir()
{
    ConstruirCompetencia();
    ConstruirPuntuacion();
    ConstruirAutoridades();
    ConstruirOpciones();
    CmdAceptar = Boton(this, "CmdAceptar", "Aceptar", 8160, 7950, 1965, 585);
    CmdCancelar = Boton(this, "CmdCancelar", "Cancelar", 10185, 7950, 1965, 585);
    for (QPushButton* boton : {CmdAceptar, CmdCancelar})
        boton->setCursor(Qt::PointingHandCursor);
    Conectar();
}

void frmajustesformas::ConstruirCompetencia()
{
    Framej* marco = MarcoTitulado(this, "Framej1", "COMPETENCIA", 180, 150, 7275, 3135);
    Etiqueta(marco, "lblCmbAre", "Area: ", 120, 450, 2280);
    CmbAre = Lista(marco, "CmbAre", 2460, 450, 840);
    Etiqueta(marco, "lblNco", "Ultima competencia: ", 3420, 450, 2640);
    Nco = Colocar(new CuadroTexto(marco), "Nco", 6120, 450, 720, kAlto);
    Nco->setReadOnly(true);
    Nco->setAlignment(Qt::AlignRight);
    Etiqueta(marco, "lblSistema", "Tipo de competencia: ", 120, 840, 2280);
    Sistema = Lista(marco, "Sistema", 2460, 840, 4380);
    Etiqueta(marco, "lblKjue", "Cantidad de jueces: ", 120, 1230, 2280);
    Kjue = Lista(marco, "Kjue", 2460, 1230);
    Etiqueta(marco, "lblRondas", "Cantidad de rounds: ", 3420, 1230, 2640);
    Rondas = Lista(marco, "Rondas", 6120, 1230);
    FalloDirecto = Casilla(marco, "FalloDirecto", "Fallo directo: ", 120, 1620, 2610);
    ChkPro = Casilla(marco, "ChkPro", "Llaves por promedio: ", 3420, 1620, 3000);

    LpFrame = Colocar(new QWidget(marco), "LpFrame", 120, 2010, 7035, 1020);
    LpState = Casilla(LpFrame, "LpState", "Tiempo Preestablecida: ", 0, 0, 2610);
    LpMinMin = Lista(LpFrame, "LpMinMin", 0, 420);
    LpMinSeg = Lista(LpFrame, "LpMinSeg", 780, 420);
    Etiqueta(LpFrame, "lblLpMin", " Min. ", 1560, 420, 840, Qt::AlignLeft | Qt::AlignVCenter);
    LpMaxMin = Lista(LpFrame, "LpMaxMin", 2460, 420);
    LpMaxSeg = Lista(LpFrame, "LpMaxSeg", 3240, 420);
    Etiqueta(LpFrame, "lblLpMax", " Max.", 4020, 420, 840, Qt::AlignLeft | Qt::AlignVCenter);
    LpFrame->hide();
}

void frmajustesformas::ConstruirPuntuacion()
{
    Framej* marco = MarcoTitulado(this, "Framej2", "PUNTUACION", 7575, 150, 4575, 3135);
    Etiqueta(marco, "lblMinimo", "Puntaje mínimo: ", 120, 450, 2160);
    Minimo = Lista(marco, "Minimo", 2340, 450);
    Puntuacion = Lista(marco, "Puntuacion", 3180, 450, 1260);
    Etiqueta(marco, "lblMaximo", "Puntaje máximo: ", 120, 840, 2160);
    Maximo = Lista(marco, "Maximo", 2340, 840);
    Etiqueta(marco, "lblTi", "Item 1: ", 120, 1260, 2580, Qt::AlignLeft | Qt::AlignVCenter);
    Etiqueta(marco, "lblmi", "Tope: ", 2760, 1260, 780, Qt::AlignLeft | Qt::AlignVCenter);
    Etiqueta(marco, "lbldi", "Dcto:", 3600, 1260, 840, Qt::AlignLeft | Qt::AlignVCenter);
    const char* const nombres[3][3] = {{"Ti1", "mi1", "di1"}, {"Ti2", "mi2", "di2"}, {"Ti3", "mi3", "di3"}};
    for (int i = 0; i < 3; ++i) {
        const int arriba = 1620 + 390 * i;
        Ti[i] = Colocar(new CuadroTexto(marco), nombres[i][0], 120, arriba, 2580, kAlto);
        Ti[i]->setMaxLength(25);
        mi[i] = Colocar(new CuadroTexto(marco), nombres[i][1], 2760, arriba, 780, kAlto);
        mi[i]->setNumerico(true);
        mi[i]->setMaxLength(2);
        mi[i]->setAlignment(Qt::AlignRight);
        di[i] = Colocar(new CuadroTexto(marco), nombres[i][2], 3600, arriba, 840, kAlto);
        di[i]->setNumerico(true);
        di[i]->setDecimales(2);
        di[i]->setMaxLength(5);
        di[i]->setAlignment(Qt::AlignRight);
    }
}

void frmajustesformas::ConstruirAutoridades()
{
    Framej* marco = MarcoTitulado(this, "Framej4", "AUTORIDADES", 150, 3420, 7275, 4365);
    const char* const etiquetas[7][4] = {
        {"lblAut0", "Presidente: ", "AutN0", "AutI0"}, {"lblAut1", "Arbitro: ", "AutN1", "AutI1"},
        {"lblAut2", "Juez Nº 1: ", "AutN2", "AutI2"},  {"lblAut3", "Juez Nº 2: ", "AutN3", "AutI3"},
        {"lblAut4", "Juez Nº 3: ", "AutN4", "AutI4"},  {"lblAut5", "Juez Nº 4: ", "AutN5", "AutI5"},
        {"lblAut6", "Juez Nº 5: ", "AutN6", "AutI6"},
    };
    const char* const borrar[7] = {nullptr, nullptr, "AutC2", "AutC3", "AutC4", "AutC5", "AutC6"};
    Etiqueta(marco, "lblNombres", "Nombre", 1560, 390, 3300, Qt::AlignCenter);
    Etiqueta(marco, "lblIds", "Id", 4920, 390, 1080, Qt::AlignCenter);
    for (int i = 0; i < 7; ++i) {
        const int arriba = 720 + 390 * i + (i >= kPrimerJuez ? 120 : 0);
        Etiqueta(marco, etiquetas[i][0], etiquetas[i][1], 120, arriba, 1380);
        AutN[i] = Colocar(new CuadroTexto(marco), etiquetas[i][2], 1560, arriba, 3300, kAlto);
        AutN[i]->setMaxLength(50);
        AutI[i] = Colocar(new CuadroTexto(marco), etiquetas[i][3], 4920, arriba, 1080, kAlto);
        AutI[i]->setMaxLength(20);
        AutC[i] = nullptr;
        if (borrar[i]) {
            AutC[i] = Colocar(new QToolButton(marco), borrar[i], 6060, arriba, 360, kAlto);
            AutC[i]->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
            AutC[i]->setToolTip(QStringLiteral("ELIMINAR AUTORIDAD"));
            AutC[i]->setCursor(Qt::PointingHandCursor);
        }
    }
    BtnAut = Boton(marco, "BtnAut", "Reset", 6060, 720, 1020, 720);
    Seguridad = Casilla(marco, "Seguridad", "Seguridad en jueces: ", 120, 3690, 2940);
    BtnJue = Boton(marco, "BtnJue", "Reset", 4920, 3690, 1080, kAlto);
}

void frmajustesformas::ConstruirOpciones()
{
    Framej* marco = MarcoTitulado(this, "Framej3", "OPCIONES", 7575, 3420, 4575, 4365);
    int fila = 0;
    const auto arriba = [&fila] { return 450 + 390 * fila++; };
    OcultarJueces = Casilla(marco, "OcultarJueces", "Ocultar fallos jueces:", 120, arriba(), 3960);
    Terminos = Casilla(marco, "Terminos", "Utiliza terminología", 120, arriba(), 3960);
    Sorteo = Casilla(marco, "Sorteo", "Realizar sorteo: ", 120, arriba(), 3960);
    Blinking = Casilla(marco, "Blinking", "Parpadeo Ganador:", 120, arriba(), 3960);
    const int y = arriba();
    Etiqueta(marco, "lblMinS", "Cerrar pantalla extendida: ", 120, y, 4320, Qt::AlignLeft | Qt::AlignVCenter);
    const int y2 = arriba();
    MinS = Lista(marco, "MinS", 120, y2);
    Etiqueta(marco, "lblMinutos", "Minutos", 960, y2, 1500, Qt::AlignLeft | Qt::AlignVCenter);
    MostrarFallo = Casilla(marco, "MostrarFallo", "Mostrar Fallo al finalizar: ", 120, arriba(), 3960);
}

void frmajustesformas::Conectar()
{
    connect(CmbAre, &QComboBox::activated, this, &frmajustesformas::ElegirArea);
    connect(Sistema, &QComboBox::activated, this, &frmajustesformas::ElegirSistema);
    connect(FalloDirecto, &QCheckBox::clicked, this, &frmajustesformas::MarcarFalloDirecto);
    connect(Seguridad, &QCheckBox::clicked, this, &frmajustesformas::CambiarSeguridad);
    for (int i = kPrimerJuez; i < 7; ++i)
        connect(AutC[i], &QToolButton::clicked, this, [this, i] { BorrarJuez(i); });
    connect(BtnJue, &QPushButton::clicked, this, &frmajustesformas::ResetearAutoridades);
    connect(BtnAut, &QPushButton::clicked, this, &frmajustesformas::ResetearAutoridades);
    connect(CmdAceptar, &QPushButton::clicked, this, &frmajustesformas::GrabarAjustesFormas);
    connect(CmdCancelar, &QPushButton::clicked, this, &frmajustesformas::Cerrar);
}

template <typename Paso>
bool frmajustesformas::ConBase(Paso paso)
{
    try {
        paso();
        return true;
    } catch (const ErrorBase& error) {
        entorno_.contexto.base.AvisarError(error.error(), error.clase());
        return false;
    }
}

void frmajustesformas::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (cargada_)
        return;
    cargada_ = true;
    LlenarListasFormas();
    CargarAjustesFormas();
}

bool frmajustesformas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == this && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F10) {
        Ventana::De(this)->ReiniciarFormulario();
        LlenarListasFormas();
        CargarAjustesFormas();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmajustesformas::LlenarListasFormas()
{
    LlenarNumeros(CmbAre, 1, 20);
    LlenarNumeros(Rondas, 1, 2);
    for (QComboBox* lista : {Minimo, Maximo})
        LlenarNumeros(lista, 0, 15, 2);
    LlenarNumeros(MinS, 0, 10, 2);
    for (QComboBox* lista : {LpMinMin, LpMaxMin})
        LlenarNumeros(lista, 0, 5, 2);
    for (QComboBox* lista : {LpMinSeg, LpMaxSeg})
        LlenarNumeros(lista, 0, 59, 2);
    const ControlLista jueces(Kjue);
    jueces.Limpiar();
    jueces.Agregar(QStringLiteral("3"), 3);
    jueces.Agregar(QStringLiteral("5"), 5);
    jueces.PonerIndice(-1);
    const ControlLista signo(Puntuacion);
    signo.Limpiar();
    signo.Agregar(QStringLiteral("-"), 0);
    signo.Agregar(QStringLiteral("+"), 1);
    signo.PonerIndice(-1);
    const auto generico = [this](const char* clave) {
        return entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave));
    };
    const ControlLista sistemas(Sistema);
    sistemas.Limpiar();
    sistemas.Agregar(generico("FormasIndividuales") + QStringLiteral(" ITF 1"), kItf1);
    sistemas.Agregar(generico("FormasEquipo"), kEquipos);
    sistemas.Agregar(generico("FormasIndividuales") + QStringLiteral(" SUMA"), kSuma);
    sistemas.Agregar(generico("FormasIndividuales") + QStringLiteral(" ITF 2"), kItf2);
    sistemas.Agregar(generico("LuchaPreestablecida"), kPreestablecida);
    sistemas.PonerIndice(-1);
}

void frmajustesformas::CargarAjustesFormas()
{
    CargaFormas carga;
    if (!ConBase([&] { carga = edicion_.Cargar(); }))
        return;
    AreaCargada = carga.area;
    if (!SeleccionarComboPorTexto(QString::number(AreaCargada), CmbAre))
        CmbAre->setCurrentIndex(-1);
    OcultarJueces->setChecked(carga.OcultarJueces);
    if (!carga.ajustes)
        return;
    cargados_ = *carga.ajustes;
    MostrarAjustes(cargados_);
}

void frmajustesformas::MostrarAjustes(const AjustesFormas& a)
{
    Nco->setText(DosDigitos(a.Nco));
    MostrarValor(Rondas, a.Rondas);
    MostrarValor(Minimo, a.Minimo);
    MostrarValor(Maximo, a.Maximo);
    MostrarValor(Kjue, a.Kjue);
    for (int i = 0; i < 3; ++i) {
        Ti[i]->setText(a.Ti[i]);
        mi[i]->setText(DosDigitos(a.mi[i]));
        di[i]->setText(TextoPaso(a.di[i]));
    }
    MostrarAutoridades(a.autoridades);
    Terminos->setChecked(a.Terminos);
    Seguridad->setChecked(a.Seguridad);
    FalloDirecto->setChecked(a.FalloDirecto);
    MostrarValor(Sistema, a.Sistema);
    MostrarValor(Puntuacion, a.Puntuacion);
    MostrarValor(MinS, a.MinS);
    Blinking->setChecked(a.Blinking);
    Sorteo->setChecked(a.Sorteo);
    ChkPro->setChecked(a.ChkPro);
    MostrarTiempoPreestablecido();
    MostrarValor(LpMinMin, a.LpMinMin);
    MostrarValor(LpMinSeg, a.LpMinSeg);
    MostrarValor(LpMaxMin, a.LpMaxMin);
    MostrarValor(LpMaxSeg, a.LpMaxSeg);
    LpState->setChecked(a.LpState);
    MostrarFallo->setChecked(a.MostrarFallo);
}

void frmajustesformas::MostrarAutoridades(const Autoridades& autoridades)
{
    for (int i = 0; i < 7 && i < autoridades.size(); ++i) {
        AutI[i]->setText(autoridades.at(i).id);
        AutN[i]->setText(autoridades.at(i).nombre);
    }
}

void frmajustesformas::MostrarTiempoPreestablecido()
{
    LpFrame->setVisible(TraerItemDataCombo(Sistema) == kPreestablecida);
}

void frmajustesformas::ElegirArea(int indice)
{
    const qint32 area = ControlLista(CmbAre).Dato(indice);
    if (area <= 0)
        return;
    if (!ConBase([&] { edicion_.CambiarArea(qint16(area)); })) {
        if (!SeleccionarComboPorTexto(QString::number(AreaCargada), CmbAre))
            CmbAre->setCurrentIndex(-1);
        return;
    }
    CargarAjustesFormas();
}

void frmajustesformas::ElegirSistema()
{
    AplicarSistema(TraerItemDataCombo(Sistema));
}

void frmajustesformas::AplicarSistema(qint32 sistema)
{
    if (const std::optional<DefectosSistema> defectos = DefectosDeSistema(sistema)) {
        for (int i = 0; i < 3; ++i) {
            mi[i]->setText(DosDigitos(defectos->topes[i]));
            di[i]->setText(TextoPaso(defectos->pasos[i]));
            Ti[i]->setText(defectos->titulos[i]);
        }
        MostrarValor(Minimo, defectos->minimo);
        MostrarValor(Maximo, defectos->maximo);
        MostrarValor(Puntuacion, defectos->signo);
    }
    if (sistema == kPreestablecida) {
        const TiemposPreestablecidos tiempos = TiemposAlElegirPreestablecida(
            {ValorElegido(LpMinMin, 0), ValorElegido(LpMinSeg, 0), ValorElegido(LpMaxMin, 0),
             ValorElegido(LpMaxSeg, 0), LpState->isChecked()});
        MostrarValor(LpMinMin, tiempos.minMin);
        MostrarValor(LpMinSeg, tiempos.minSeg);
        MostrarValor(LpMaxMin, tiempos.maxMin);
        MostrarValor(LpMaxSeg, tiempos.maxSeg);
        LpState->setChecked(tiempos.estado);
        FalloDirecto->setChecked(false);
    }
    MostrarTiempoPreestablecido();
}

void frmajustesformas::MarcarFalloDirecto(bool marcada)
{
    if (!marcada)
        return;
    if (TraerItemDataCombo(Sistema) != kItf1 && SeleccionarComboPorDato(kItf1, Sistema))
        AplicarSistema(kItf1);
    MostrarValor(Puntuacion, 0);
}

void frmajustesformas::CambiarSeguridad(bool marcada)
{
    if (!ConBase([&] { edicion_.GrabarSeguridad(AreaCargada, marcada); }))
        Seguridad->setChecked(!marcada);
}

void frmajustesformas::BorrarJuez(int indice)
{
    if (!ConBase([&] { edicion_.BorrarJuez(AutI[indice]->text()); }))
        return;
    AutN[indice]->clear();
    AutI[indice]->clear();
}

void frmajustesformas::ResetearAutoridades()
{
    Autoridades autoridades;
    if (ConBase([&] { autoridades = edicion_.ResetearAutoridades(AreaCargada, LeerControles().autoridades); }))
        MostrarAutoridades(autoridades);
}

AjustesFormas frmajustesformas::LeerControles() const
{
    const AjustesFormas& c = cargados_;
    AjustesFormas a;
    a.Nco = c.Nco;
    a.Rondas = ValorElegido(Rondas, c.Rondas);
    a.Minimo = ValorElegido(Minimo, c.Minimo);
    a.Maximo = ValorElegido(Maximo, c.Maximo);
    a.Kjue = ValorElegido(Kjue, c.Kjue);
    for (int i = 0; i < 3; ++i) {
        a.Ti[i] = Ti[i]->text();
        a.mi[i] = EnteroGuardado(mi[i]->text());
        a.di[i] = ConvertirADoble(di[i]->text());
    }
    a.Puntuacion = ValorElegido(Puntuacion, c.Puntuacion);
    for (int i = 0; i < 7; ++i)
        a.autoridades.append({AutI[i]->text(), AutN[i]->text()});
    a.Terminos = Terminos->isChecked();
    a.Seguridad = Seguridad->isChecked();
    a.FalloDirecto = FalloDirecto->isChecked();
    a.Sistema = ValorElegido(Sistema, c.Sistema);
    a.MinS = ValorElegido(MinS, c.MinS);
    a.Blinking = Blinking->isChecked();
    a.Sorteo = Sorteo->isChecked();
    a.ChkPro = ChkPro->isChecked();
    a.LpMinMin = ValorElegido(LpMinMin, c.LpMinMin);
    a.LpMinSeg = ValorElegido(LpMinSeg, c.LpMinSeg);
    a.LpMaxMin = ValorElegido(LpMaxMin, c.LpMaxMin);
    a.LpMaxSeg = ValorElegido(LpMaxSeg, c.LpMaxSeg);
    a.LpState = LpState->isChecked();
    a.MostrarFallo = MostrarFallo->isChecked();
    return a;
}

bool frmajustesformas::GrabarAjustesFormas()
{
    if (!ConBase([this] { edicion_.Grabar(AreaCargada, LeerControles(), OcultarJueces->isChecked()); }))
        return false;
    Cerrar();
    return true;
}

void frmajustesformas::Cerrar()
{
    Ventana::De(this)->Marco()->close();
}

} // namespace zeplar
