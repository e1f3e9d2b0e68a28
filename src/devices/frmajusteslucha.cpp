/*
 * Builds the combat area settings window in code, loads the chosen area's rules, officials and
 * station options into its controls, and saves them back through edicion_. The competition type
 * and the decision radios drive each other. A user's choice of type sets the radio through
 * HabilitarOpciones. Clicking a radio selects the matching type through ElegirFallo, which then
 * runs HabilitarOpciones too. cargados_ keeps the last loaded settings, so LeerControles can fall
 * back to them for any list left without a selection.
 */
#include "devices/frmajusteslucha.h"

#include "app/Colocacion.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "devices/ControlesAjustes.h"
#include "ui/ContextoVentanas.h"
#include "ui/ControlLista.h"
#include "ui/CuadroTexto.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

namespace zeplar {

namespace {

// Outer size handed to Terminar. The COMPETENCIA frame (195 + 14085 = 14280) and the OPCIONES
// frame (7005 + 7275 = 14280) both end just inside this width.
constexpr int kAnchoAjustesLucha = 14475;
constexpr int kAltoAjustesLucha = 9615;

} // namespace

// edicion_ is built from entorno_, the copy the base holds, because the parameter entorno has
// already been moved into the base by the time the members are initialised.
frmajusteslucha::frmajusteslucha(EntornoVentanas entorno, QWidget* padre)
    : VentanaAjustesArea(std::move(entorno), "frmajusteslucha", "Ajustes de lucha", padre),
      edicion_(entorno_.contexto.base, entorno_.contexto.textos, entorno_.contexto.sesion.UsuarioActual)
{
    // The frames are built before the connections below, which need Sistema, Fallo0 and Fallo1 to
    // exist. The officials frame sits under COMPETENCIA at the left, and OPCIONES sits beside it
    // at 7005.
    ConstruirCompetencia();
    ConstruirAutoridades("Framej2", 195, 4620, 6750, 4110, EdicionAjustesLucha::kJueces);
    ConstruirOpciones();
    ConstruirBotones(10320, 8880);
    // activated fires only on a user's choice, not on the selection MostrarAjustes makes from
    // code, so MostrarAjustes calls HabilitarOpciones itself.
    connect(Sistema, &QComboBox::activated, this, [this] { HabilitarOpciones(); });
    // clicked is not emitted when HabilitarOpciones checks a radio from code, so the type-to-radio
    // and radio-to-type links cannot call each other in a loop.
    connect(Fallo0, &QRadioButton::clicked, this, [this] { ElegirFallo(false); });
    connect(Fallo1, &QRadioButton::clicked, this, [this] { ElegirFallo(true); });
    Terminar(kAnchoAjustesLucha, kAltoAjustesLucha);
}

void frmajusteslucha::ConstruirCompetencia()
{
    // Rows inside the frame start at 450, 900, 1680, 2460 and 3240. The last row holds four boxes,
    // each 3390 wide, side by side.
    Framej* marco = MarcoTitulado(this, "Framej1", "COMPETENCIA", 195, 150, 14085, 4380);
    EtiquetaAjustes(marco, "lblCmbAre", "Area: ", 120, 450, 840);
    CmbAre = ListaAjustes(marco, "CmbAre", 1020, 450, 840);
    EtiquetaAjustes(marco, "lblSistema", "Tipo de competencia: ", 2040, 450, 2280);
    Sistema = ListaAjustes(marco, "Sistema", 4380, 450, 3240);
    EtiquetaAjustes(marco, "lblKjue", "Cantidad de jueces: ", 7800, 450, 2280);
    Kjue = ListaAjustes(marco, "Kjue", 10140, 450);

    QGroupBox* round = GrupoAjustes(marco, "GroupBox1", "Round:", 120, 900, 13845, 720);
    EtiquetaAjustes(round, "lblRondas", "Cantidad: ", 120, 300, 1200);
    Rondas = ListaAjustes(round, "Rondas", 1380, 300);
    EtiquetaAjustes(round, "lblMinR", "Duración: ", 2400, 300, 1320);
    MinR = ListaAjustes(round, "MinR", 3780, 300);
    SegR = ListaAjustes(round, "SegR", 4560, 300);
    EtiquetaAjustes(round, "lblMinD", "Descanso: ", 5640, 300, 1320);
    MinD = ListaAjustes(round, "MinD", 7020, 300);
    SegD = ListaAjustes(round, "SegD", 7800, 300);

    QGroupBox* empate = GrupoAjustes(marco, "GroupBox2", "Empate:", 120, 1680, 13845, 720);
    EtiquetaAjustes(empate, "lblKrd", "Rondas desempate: ", 120, 300, 2040);
    Krd = ListaAjustes(empate, "Krd", 2220, 300);
    EtiquetaAjustes(empate, "lblMinE", "Tiempo desempate: ", 3060, 300, 2160);
    MinE = ListaAjustes(empate, "MinE", 5280, 300);
    SegE = ListaAjustes(empate, "SegE", 6060, 300);
    Puntodeoro = CasillaAjustes(empate, "Puntodeoro", "Finaliza en punto de oro: ", 6960, 300, 3360);
    EtiquetaAjustes(empate, "lblSegp", "Demora: ", 10440, 300, 1200);
    Segp = ListaAjustes(empate, "Segp", 11700, 300);

    QGroupBox* fin = GrupoAjustes(marco, "GroupBox3", "Final:", 120, 2460, 6855, 720);
    EtiquetaAjustes(fin, "lblKrf", "Rounds: ", 120, 300, 1080);
    Krf = ListaAjustes(fin, "Krf", 1260, 300);
    EtiquetaAjustes(fin, "lblMinf", "Duración: ", 2160, 300, 1320);
    Minf = ListaAjustes(fin, "Minf", 3540, 300);
    SegF = ListaAjustes(fin, "SegF", 4320, 300);

    QGroupBox* medico = GrupoAjustes(marco, "GroupBox4", "Médico:", 7110, 2460, 6855, 720);
    EtiquetaAjustes(medico, "lblMinm", "Espera médica: ", 120, 300, 1920);
    Minm = ListaAjustes(medico, "Minm", 2100, 300);
    Segm = ListaAjustes(medico, "Segm", 2880, 300);
    Rstmed = CasillaAjustes(medico, "Rstmed", "Reset", 3960, 300, 1200);

    QGroupBox* descalificacion = GrupoAjustes(marco, "GroupBox5", "Descalificación:", 120, 3240, 3390, 1020);
    EtiquetaAjustes(descalificacion, "lblLdd", "Puntos en contra: ", 60, 270, 2160);
    Ldd = ListaAjustes(descalificacion, "Ldd", 2280, 270);
    EtiquetaAjustes(descalificacion, "lblLda", "Advertencias : ", 60, 630, 2160);
    Lda = ListaAjustes(descalificacion, "Lda", 2280, 630);

    // Both radios share this group box as parent, so Qt keeps them mutually exclusive.
    QGroupBox* fallo = GrupoAjustes(marco, "GroupBox6", "Sistema de fallo:", 3605, 3240, 3390, 1020);
    Fallo0 = Colocar(new QRadioButton(QStringLiteral("Por puntaje"), fallo), "Fallo0", 240, 270, 3000,
                     kAltoFilaAjustes);
    Fallo1 = Colocar(new QRadioButton(QStringLiteral("Fallo directo"), fallo), "Fallo1", 240, 630, 3000,
                     kAltoFilaAjustes);

    // GroupBox8 and GroupBox9 are kept as members because HabilitarOpciones enables or disables
    // them according to the competition type.
    GroupBox8 = GrupoAjustes(marco, "GroupBox8", "Lucha al punto:", 7090, 3240, 3390, 1020);
    EtiquetaAjustes(GroupBox8, "lblTopeLp", "Cantidad de puntos: ", 60, 270, 2400);
    TopeLp = ListaAjustes(GroupBox8, "TopeLp", 2520, 270);

    GroupBox9 = GrupoAjustes(marco, "GroupBox9", "Lucha en equipos:", 10575, 3240, 3390, 1020);
    EtiquetaAjustes(GroupBox9, "lblTopeLe", "Cantidad de combates: ", 60, 270, 2400);
    TopeLe = ListaAjustes(GroupBox9, "TopeLe", 2520, 270);
}

void frmajusteslucha::ConstruirOpciones()
{
    Framej* marco = MarcoTitulado(this, "Framej3", "OPCIONES", 7005, 4620, 7275, 4110);
    int fila = 0;
    // Each call returns the current row's top and then advances one row: 450, 840, 1230, and so on
    // in steps of 390.
    const auto arriba = [&fila] { return 450 + 390 * fila++; };
    Terminos = CasillaAjustes(marco, "Terminos", "Utiliza terminología:", 120, arriba(), 4200);
    Blinking = CasillaAjustes(marco, "Blinking", "Parpadeo Ganador:", 120, arriba(), 4200);
    int y = arriba();
    EtiquetaAjustes(marco, "lblMinX", "Cerrar pantalla extendida: ", 120, y, 3780);
    MinX = ListaAjustes(marco, "MinX", 3960, y);
    Colocar(new QLabel(QStringLiteral("Minutos"), marco), "lblMinutos", 4800, y, 1500, kAltoFilaAjustes);
    y = arriba();
    EtiquetaAjustes(marco, "lblSegT", "Avisar faltando: ", 120, y, 3780);
    SegT = ListaAjustes(marco, "SegT", 3960, y);
    Colocar(new QLabel(QStringLiteral("Segundos"), marco), "lblSegundos", 4800, y, 1500, kAltoFilaAjustes);
    y = arriba();
    QGroupBox* color = GrupoAjustes(marco, "GroupBox7", "Color en pantalla extendida: ", 120, y, 7035, 720);
    Posicion0 = Colocar(new QRadioButton(QStringLiteral("Izquierda azul"), color), "Posicion0", 240, 300, 3000,
                        kAltoFilaAjustes);
    Posicion1 = Colocar(new QRadioButton(QStringLiteral("Izquierda rojo"), color), "Posicion1", 3600, 300, 3000,
                        kAltoFilaAjustes);
    // The colour box spans 2010 to 2730, which is taller than one row, so one row is skipped.
    // OcultarJueces therefore lands at 450 + 390 × 6 = 2790, just below the box.
    fila += 1;
    OcultarJueces = CasillaAjustes(marco, "OcultarJueces", "Ocultar fallos jueces:", 120, arriba(), 4200);
    AvisoCompetidores =
        CasillaAjustes(marco, "AvisoCompetidores", "Activar aviso próximos competidores: ", 120, arriba(), 4200);
    Avisos = CasillaAjustes(marco, "Avisos", "Activar avisos jueces:", 120, arriba(), 4200);
}

void frmajusteslucha::LlenarListas()
{
    LlenarNumeros(CmbAre, 1, 20);
    const auto generico = [this](const char* clave) {
        return entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave));
    };
    // The item data 1, 2 and 3 is what the stored Sistema value and TipoDeFallo are matched
    // against. No item is selected until stored settings are shown.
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
    // TopeLp and TopeLe get defaults of 0 and 5 here. These stay on screen when the area has no
    // stored settings, because CargarAjustes then skips MostrarAjustes.
    LlenarNumeros(TopeLp, 0, 5);
    MostrarValor(TopeLp, 0);
    LlenarNumeros(TopeLe, 2, 5);
    MostrarValor(TopeLe, 5);
}

void frmajusteslucha::CargarAjustes()
{
    CargaLucha carga;
    // When ConBase returns false, nothing is shown and AreaCargada keeps its earlier value.
    if (!ConBase([&] { carga = edicion_.Cargar(AreaElegida); }))
        return;
    // AreaCargada records which area the controls now hold, and GrabarAjustes writes to that area.
    AreaCargada = carga.area;
    MostrarArea();
    // The station's options are shown even when the area has no stored settings.
    OcultarJueces->setChecked(carga.opciones.OcultarJueces);
    AvisoCompetidores->setChecked(carga.opciones.AvisoCompetidores);
    Avisos->setChecked(carga.opciones.Avisos);
    (carga.opciones.Posicion0 ? Posicion0 : Posicion1)->setChecked(true);
    // With no stored settings the lists keep their LlenarListas state and cargados_ is left
    // unchanged, so LeerControles falls back to whatever it held before.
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
    // Sistema is shown before HabilitarOpciones runs, so the enabled boxes follow the stored type.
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

void frmajusteslucha::HabilitarOpciones()
{
    // The selected type's item data decides which of the two boxes are enabled and which decision
    // radio is checked.
    const HabilitacionLucha habilitacion = HabilitarOpcionesLucha(TraerItemDataCombo(Sistema));
    GroupBox8->setEnabled(habilitacion.alPunto);
    GroupBox9->setEnabled(habilitacion.enEquipos);
    (habilitacion.falloDirecto ? Fallo1 : Fallo0)->setChecked(true);
}

void frmajusteslucha::ElegirFallo(bool falloDirecto)
{
    // Selects the type that matches the decision. HabilitarOpciones then enables that type's boxes
    // and re-checks the radio to match the type.
    SeleccionarComboPorDato(TipoDeFallo(falloDirecto), Sistema);
    HabilitarOpciones();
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
    // Check boxes and radios have no fallback; they are read exactly as shown.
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
    a.autoridades = LeerAutoridades();
    a.Seguridad = Seguridad->isChecked();
    return a;
}

OpcionesLucha frmajusteslucha::LeerOpciones() const
{
    // The brace order must follow OpcionesLucha's field order: hiding the judges, the left-blue
    // position, the competitor notice and the judge notices.
    return {OcultarJueces->isChecked(), Posicion0->isChecked(), AvisoCompetidores->isChecked(), Avisos->isChecked()};
}

void frmajusteslucha::GrabarAjustes()
{
    // Writes the controls and the station options to AreaCargada, the area last loaded.
    edicion_.Grabar(AreaCargada, LeerControles(), LeerOpciones());
}

} // namespace zeplar
