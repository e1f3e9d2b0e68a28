/*
 * Forms settings window built on VentanaAjustesArea. The constructor builds the competition,
 * scoring, officials and options frames, the buttons and two extra wirings, then calls Terminar.
 * Loading goes through edicion_ into cargados_ and the controls. Picking a system fills in its
 * scoring defaults, and the preset-time row shows only for kPreestablecida. Saving reads every
 * control back, takes the loaded value wherever a list has no choice, and writes the result with
 * OcultarJueces for AreaCargada.
 */
#include "devices/frmajustesformas.h"

#include "app/Colocacion.h"
#include "common/Conversiones.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "devices/ControlesAjustes.h"
#include "ui/ContextoVentanas.h"
#include "ui/ControlLista.h"
#include "ui/CuadroTexto.h"

#include <QtCore/QLocale>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

namespace zeplar {

namespace {

// The design size handed to Terminar, in the same units as the placement calls.
constexpr int kAnchoAjustesFormas = 12360;
constexpr int kAltoAjustesFormas = 8730;

// 7 gives "07"; 123 stays "123".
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

// edicion_ reads entorno_, the base's copy, because the entorno parameter has already been moved
// into the base.
frmajustesformas::frmajustesformas(EntornoVentanas entorno, QWidget* padre)
    : VentanaAjustesArea(std::move(entorno), "frmajustesformas", "Ajustes de formas", padre),
      edicion_(entorno_.contexto.base, entorno_.contexto.textos, entorno_.contexto.sesion.UsuarioActual)
{
    ConstruirCompetencia();
    ConstruirPuntuacion();
    ConstruirAutoridades("Framej4", 150, 3420, 7275, 4365, EdicionAjustesFormas::kJueces);
    ConstruirOpciones();
    ConstruirBotones(8160, 7950);
    // A pick in Sistema applies the defaults of that entry's data value.
    connect(Sistema, &QComboBox::activated, this, [this] { AplicarSistema(TraerItemDataCombo(Sistema)); });
    connect(FalloDirecto, &QCheckBox::clicked, this, &frmajustesformas::MarcarFalloDirecto);
    Terminar(kAnchoAjustesFormas, kAltoAjustesFormas);
}

void frmajustesformas::ConstruirCompetencia()
{
    Framej* marco = MarcoTitulado(this, "Framej1", "COMPETENCIA", 180, 150, 7275, 3135);
    EtiquetaAjustes(marco, "lblCmbAre", "Area: ", 120, 450, 2280);
    CmbAre = ListaAjustes(marco, "CmbAre", 2460, 450, 840);
    EtiquetaAjustes(marco, "lblNco", "Ultima competencia: ", 3420, 450, 2640);
    // Read-only: LeerControles copies Nco from cargados_, so this box only displays it.
    Nco = Colocar(new CuadroTexto(marco), "Nco", 6120, 450, 720, kAltoFilaAjustes);
    Nco->setReadOnly(true);
    Nco->setAlignment(Qt::AlignRight);
    EtiquetaAjustes(marco, "lblSistema", "Tipo de competencia: ", 120, 840, 2280);
    Sistema = ListaAjustes(marco, "Sistema", 2460, 840, 4380);
    EtiquetaAjustes(marco, "lblKjue", "Cantidad de jueces: ", 120, 1230, 2280);
    Kjue = ListaAjustes(marco, "Kjue", 2460, 1230);
    EtiquetaAjustes(marco, "lblRondas", "Cantidad de rounds: ", 3420, 1230, 2640);
    Rondas = ListaAjustes(marco, "Rondas", 6120, 1230);
    FalloDirecto = CasillaAjustes(marco, "FalloDirecto", "Fallo directo: ", 120, 1620, 2610);
    ChkPro = CasillaAjustes(marco, "ChkPro", "Llaves por promedio: ", 3420, 1620, 3000);

    LpFrame = Colocar(new QWidget(marco), "LpFrame", 120, 2010, 7035, 1020);
    LpState = CasillaAjustes(LpFrame, "LpState", "Tiempo Preestablecida: ", 0, 0, 2610);
    LpMinMin = ListaAjustes(LpFrame, "LpMinMin", 0, 420);
    LpMinSeg = ListaAjustes(LpFrame, "LpMinSeg", 780, 420);
    EtiquetaAjustes(LpFrame, "lblLpMin", " Min. ", 1560, 420, 840, Qt::AlignLeft | Qt::AlignVCenter);
    LpMaxMin = ListaAjustes(LpFrame, "LpMaxMin", 2460, 420);
    LpMaxSeg = ListaAjustes(LpFrame, "LpMaxSeg", 3240, 420);
    EtiquetaAjustes(LpFrame, "lblLpMax", " Max.", 4020, 420, 840, Qt::AlignLeft | Qt::AlignVCenter);
    // Shown only while Sistema holds kPreestablecida; MostrarTiempoPreestablecido decides this.
    LpFrame->hide();
}

void frmajustesformas::ConstruirPuntuacion()
{
    Framej* marco = MarcoTitulado(this, "Framej2", "PUNTUACION", 7575, 150, 4575, 3135);
    EtiquetaAjustes(marco, "lblMinimo", "Puntaje mínimo: ", 120, 450, 2160);
    Minimo = ListaAjustes(marco, "Minimo", 2340, 450);
    Puntuacion = ListaAjustes(marco, "Puntuacion", 3180, 450, 1260);
    EtiquetaAjustes(marco, "lblMaximo", "Puntaje máximo: ", 120, 840, 2160);
    Maximo = ListaAjustes(marco, "Maximo", 2340, 840);
    EtiquetaAjustes(marco, "lblTi", "Item 1: ", 120, 1260, 2580, Qt::AlignLeft | Qt::AlignVCenter);
    EtiquetaAjustes(marco, "lblmi", "Tope: ", 2760, 1260, 780, Qt::AlignLeft | Qt::AlignVCenter);
    EtiquetaAjustes(marco, "lbldi", "Dcto:", 3600, 1260, 840, Qt::AlignLeft | Qt::AlignVCenter);
    const char* const nombres[3][3] = {{"Ti1", "mi1", "di1"}, {"Ti2", "mi2", "di2"}, {"Ti3", "mi3", "di3"}};
    for (int i = 0; i < 3; ++i) {
        // Rows are 390 apart, so the third starts at 2400.
        const int arriba = 1620 + 390 * i;
        Ti[i] = Colocar(new CuadroTexto(marco), nombres[i][0], 120, arriba, 2580, kAltoFilaAjustes);
        Ti[i]->setMaxLength(25);
        mi[i] = Colocar(new CuadroTexto(marco), nombres[i][1], 2760, arriba, 780, kAltoFilaAjustes);
        mi[i]->setNumerico(true);
        mi[i]->setMaxLength(2);
        mi[i]->setAlignment(Qt::AlignRight);
        di[i] = Colocar(new CuadroTexto(marco), nombres[i][2], 3600, arriba, 840, kAltoFilaAjustes);
        di[i]->setNumerico(true);
        di[i]->setDecimales(2);
        di[i]->setMaxLength(5);
        di[i]->setAlignment(Qt::AlignRight);
    }
}

void frmajustesformas::ConstruirOpciones()
{
    Framej* marco = MarcoTitulado(this, "Framej3", "OPCIONES", 7575, 3420, 4575, 4365);
    int fila = 0;
    // Each call takes the next row and advances: 450, 840, 1230 and so on. The MinS label and list
    // take two rows, so MostrarFallo lands at 2790.
    const auto arriba = [&fila] { return 450 + 390 * fila++; };
    OcultarJueces = CasillaAjustes(marco, "OcultarJueces", "Ocultar fallos jueces:", 120, arriba(), 3960);
    Terminos = CasillaAjustes(marco, "Terminos", "Utiliza terminología", 120, arriba(), 3960);
    Sorteo = CasillaAjustes(marco, "Sorteo", "Realizar sorteo: ", 120, arriba(), 3960);
    Blinking = CasillaAjustes(marco, "Blinking", "Parpadeo Ganador:", 120, arriba(), 3960);
    const int y = arriba();
    EtiquetaAjustes(marco, "lblMinS", "Cerrar pantalla extendida: ", 120, y, 4320, Qt::AlignLeft | Qt::AlignVCenter);
    const int y2 = arriba();
    MinS = ListaAjustes(marco, "MinS", 120, y2);
    EtiquetaAjustes(marco, "lblMinutos", "Minutos", 960, y2, 1500, Qt::AlignLeft | Qt::AlignVCenter);
    MostrarFallo = CasillaAjustes(marco, "MostrarFallo", "Mostrar Fallo al finalizar: ", 120, arriba(), 3960);
}

// Runs at the first show and on F10, refilling every list before CargarAjustes selects values.
void frmajustesformas::LlenarListas()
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
    // No entry is chosen until settings load; for an unchosen list, LeerControles hands
    // ValorElegido the loaded value.
    jueces.PonerIndice(-1);
    const ControlLista signo(Puntuacion);
    signo.Limpiar();
    // Data 0 is the "-" sign, which MarcarFalloDirecto selects.
    signo.Agregar(QStringLiteral("-"), 0);
    signo.Agregar(QStringLiteral("+"), 1);
    signo.PonerIndice(-1);
    const auto generico = [this](const char* clave) {
        return entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave));
    };
    const ControlLista sistemas(Sistema);
    sistemas.Limpiar();
    // Each entry carries its system constant, which AplicarSistema and MostrarTiempoPreestablecido
    // test.
    sistemas.Agregar(generico("FormasIndividuales") + QStringLiteral(" ITF 1"), kItf1);
    sistemas.Agregar(generico("FormasEquipo"), kEquipos);
    sistemas.Agregar(generico("FormasIndividuales") + QStringLiteral(" SUMA"), kSuma);
    sistemas.Agregar(generico("FormasIndividuales") + QStringLiteral(" ITF 2"), kItf2);
    sistemas.Agregar(generico("LuchaPreestablecida"), kPreestablecida);
    sistemas.PonerIndice(-1);
}

void frmajustesformas::CargarAjustes()
{
    CargaFormas carga;
    // On a failure AreaCargada stays as it was, which is how ElegirArea notices that the picked
    // area was not read.
    if (!ConBase([&] { carga = edicion_.Cargar(AreaElegida); }))
        return;
    AreaCargada = carga.area;
    MostrarArea();
    // Loaded apart from the other settings and saved apart as Grabar's third argument.
    OcultarJueces->setChecked(carga.OcultarJueces);
    // Without stored settings, the controls keep what they showed and cargados_ keeps its earlier
    // values, though AreaCargada already names the new area.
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
    // Runs after Sistema is shown, since it reads the selected system.
    MostrarTiempoPreestablecido();
    MostrarValor(LpMinMin, a.LpMinMin);
    MostrarValor(LpMinSeg, a.LpMinSeg);
    MostrarValor(LpMaxMin, a.LpMaxMin);
    MostrarValor(LpMaxSeg, a.LpMaxSeg);
    LpState->setChecked(a.LpState);
    MostrarFallo->setChecked(a.MostrarFallo);
}

void frmajustesformas::MostrarTiempoPreestablecido()
{
    LpFrame->setVisible(TraerItemDataCombo(Sistema) == kPreestablecida);
}

void frmajustesformas::AplicarSistema(qint32 sistema)
{
    // A system without defaults leaves the items, the limits and the sign as they stand.
    if (const std::optional<DefectosSistema> defectos = DefectosDeSistema(sistema, entorno_.contexto.textos)) {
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
        // Unselected time lists count as 0 when passed in; the result replaces all four times and
        // the checkbox.
        const TiemposPreestablecidos tiempos = TiemposAlElegirPreestablecida(
            {ValorElegido(LpMinMin, 0), ValorElegido(LpMinSeg, 0), ValorElegido(LpMaxMin, 0),
             ValorElegido(LpMaxSeg, 0), LpState->isChecked()});
        MostrarValor(LpMinMin, tiempos.minMin);
        MostrarValor(LpMinSeg, tiempos.minSeg);
        MostrarValor(LpMaxMin, tiempos.maxMin);
        MostrarValor(LpMaxSeg, tiempos.maxSeg);
        LpState->setChecked(tiempos.estado);
        // Choosing kPreestablecida also clears FalloDirecto.
        FalloDirecto->setChecked(false);
    }
    MostrarTiempoPreestablecido();
}

void frmajustesformas::MarcarFalloDirecto(bool marcada)
{
    // Unticking changes nothing. Ticking moves to ITF 1 and applies its defaults only when another
    // system was chosen and ITF 1 could be selected.
    if (!marcada)
        return;
    if (TraerItemDataCombo(Sistema) != kItf1 && SeleccionarComboPorDato(kItf1, Sistema))
        AplicarSistema(kItf1);
    // Then the sign is set to "-", whichever system applied.
    MostrarValor(Puntuacion, 0);
}

AjustesFormas frmajustesformas::LeerControles() const
{
    const AjustesFormas& c = cargados_;
    AjustesFormas a;
    // Nco has no editable control, so the loaded value is kept.
    a.Nco = c.Nco;
    a.Rondas = ValorElegido(Rondas, c.Rondas);
    a.Minimo = ValorElegido(Minimo, c.Minimo);
    a.Maximo = ValorElegido(Maximo, c.Maximo);
    a.Kjue = ValorElegido(Kjue, c.Kjue);
    for (int i = 0; i < 3; ++i) {
        a.Ti[i] = Ti[i]->text();
        // Text boxes are read as typed, with no fallback to cargados_.
        a.mi[i] = EnteroGuardado(mi[i]->text());
        a.di[i] = ConvertirADoble(di[i]->text());
    }
    a.Puntuacion = ValorElegido(Puntuacion, c.Puntuacion);
    a.autoridades = LeerAutoridades();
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

void frmajustesformas::GrabarAjustes()
{
    // AreaCargada may be an area picked in the list, so Aceptar makes that area the station's
    // along with the rest.
    edicion_.Grabar(AreaCargada, LeerControles(), OcultarJueces->isChecked());
}

} // namespace zeplar
