/*
 * Builds the team-match frame inside the combat scoreboard window and answers its controls: a
 * title row for red, draw and blue, one row per bout with a radio button and three counter
 * buttons, a TOTAL row, and a column of TV, OK, CANCELAR and RESET buttons. The bout button opens
 * the frame with only the series' bouts visible and the results read afresh. A radio press tells
 * the board which bout is under way and turns that radio's text green; OK and CANCELAR hide the
 * frame again. Each results or label read builds a new PartidasEquipo from the database, the texts
 * and the current user.
 */
#include "combat/EquiposVentanaLucha.h"

#include "app/Colocacion.h"
#include "combat/TableroLucha.h"
#include "combat/frmcomcom.h"
#include "common/BaseDatos.h"
#include "common/ErrorBase.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/Framej.h"
#include "ui/TextoAjustado.h"
#include "ui/UtilidadesFormulario.h"

#include <QtWidgets/QRadioButton>

namespace zeplar {

namespace {

constexpr ColorBgr kBlanco = 0xFFFFFF;
constexpr ColorBgr kNegroPanel = 0;
// The gap between the red, draw and blue columns; with 900-wide figures the columns start at 2520,
// 3480 and 4440.
constexpr int kMargenPanel = 60;
// The first bout row's top; the title row sits one row height above it, at 105.
constexpr int kArribaFilas = 480;
// Each row is 375 high and its controls 30 less, leaving a 30 gap between rows.
constexpr int kAltoFila = 375;
constexpr int kAnchoCifra = 900;

// Sets both the label and the button text roles, so the same call colours labels, radio buttons
// and buttons.
void LetraDeControl(QWidget* control, ColorBgr color)
{
    QPalette paleta = control->palette();
    paleta.setColor(QPalette::WindowText, ColorDesdeBgr(color, paleta));
    paleta.setColor(QPalette::ButtonText, ColorDesdeBgr(color, paleta));
    control->setPalette(paleta);
}

// Every counter and side button comes out in bold 9 with white wrapped text and takes no keyboard
// focus.
BotonColor* Boton(QWidget* padre, const char* nombre, const char* texto, int izquierda, int arriba, int ancho, int alto,
                  ColorBgr fondo = kColorBotonApagado)
{
    auto* b = Colocar(new BotonColor(QString::fromUtf8(texto), padre), nombre, izquierda, arriba, ancho, alto);
    b->setFont(FuenteTexto(9, true));
    b->setBackColor(fondo);
    b->setForeColor(kBlanco);
    b->setAjustarTexto(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

EquiposVentanaLucha::EquiposVentanaLucha(frmcomcom& ventana, const EntornoVentanas& entorno)
    : QObject(&ventana), ventana_(ventana), entorno_(entorno)
{
    // The controls must exist before the connections below, which read ComRb and the buttons built
    // here.
    Construir();
    connect(ventana_.BotonCombate, &QAbstractButton::clicked, this, [this] { PulsarBotonCombate(); });
    for (int i = 0; i < int(ComRb.size()); ++i)
        connect(ComRb[i], &QAbstractButton::clicked, this, [this, i] { ElegirCombate(i); });
    connect(BotonOk, &QAbstractButton::clicked, this, [this] { PulsarOk(); });
    connect(BotonCancel, &QAbstractButton::clicked, this, [this] { PulsarCancel(); });
    connect(BotonReset, &QAbstractButton::clicked, this, [this] { PulsarReset(); });
    for (QWidget* boton : {static_cast<QWidget*>(ventana_.BotonCombate), static_cast<QWidget*>(TvLe),
                           static_cast<QWidget*>(BotonOk), static_cast<QWidget*>(BotonCancel),
                           static_cast<QWidget*>(BotonReset)})
        boton->setCursor(Qt::PointingHandCursor);
}

void EquiposVentanaLucha::Construir()
{
    Framej* marco = ventana_.PanCom;
    marco->PonerStyle(2);
    marco->PonerHeaderStyle(1);
    marco->PonerRoundedCornerTxtBox(true);
    marco->PonerFont(FuenteTexto(9, true));
    marco->PonerBackColor(kNegroPanel);
    marco->PonerFillColor(kColorMarcoNeutro);
    marco->PonerTextColor(kBlanco);
    marco->PonerCaption(QStringLiteral("LUCHA EN EQUIPOS"));
    const int columnaRojo = 2520;
    const auto titulo = [&](const char* nombre, const char* texto, int izquierda, ColorBgr fondo) {
        auto* t = Colocar(new EtiquetaAjustada(QString::fromUtf8(texto), marco), nombre, izquierda, kArribaFilas - kAltoFila,
                          kAnchoCifra, kAltoFila - 30);
        t->setFont(FuenteTexto(8.25, true));
        t->setAlignment(Qt::AlignCenter);
        t->setAutoFillBackground(true);
        QPalette paleta = t->palette();
        paleta.setColor(QPalette::Window, ColorDesdeBgr(fondo, paleta));
        paleta.setColor(QPalette::WindowText, Qt::white);
        t->setPalette(paleta);
    };
    titulo("LblRojEquipo", "Rojo", columnaRojo, kColorRojo);
    titulo("LblEmpEquipo", "Empate", columnaRojo + kAnchoCifra + kMargenPanel, kColorBotonApagado);
    titulo("LblAzuEquipo", "Azul", columnaRojo + 2 * (kAnchoCifra + kMargenPanel), kColorAzul);
    for (int i = 0; i < kFilasEquipo; ++i) {
        const int arriba = kArribaFilas + kAltoFila * i;
        if (i == kFilaTotalesEquipo) {
            auto* total = Colocar(new EtiquetaAjustada(QStringLiteral("TOTAL"), marco), "LblTotEquipo", 180, arriba,
                                  2220, kAltoFila - 30);
            total->setFont(FuenteTexto(9, true));
            LetraDeControl(total, kBlanco);
        } else {
            // Rows past the totals row shift back by one, so the radio index counts bouts only
            // while the counters stay indexed by row.
            const int indice = i < kFilaTotalesEquipo ? i : i - 1;
            // The sixth bout, index 5, is labelled with the extra-bout text instead of a number.
            const QString texto = indice == 5 ? entorno_.contexto.textos.TraerTexto(QStringLiteral("Generic"),
                                                                                    QStringLiteral("CombateExtra"))
                                              : QString::number(indice + 1);
            auto* radio = Colocar(new QRadioButton(texto, marco), "ComRb", 180, arriba, 2220, kAltoFila - 30);
            radio->setFont(FuenteTexto(9, true));
            radio->setFocusPolicy(Qt::NoFocus);
            LetraDeControl(radio, kBlanco);
            ComRb[indice] = radio;
        }
        // The totals row's counters stand black on the panel; bout rows take the off-button
        // colour.
        const ColorBgr fondo = i == kFilaTotalesEquipo ? kNegroPanel : kColorBotonApagado;
        ComRoj[i] = Boton(marco, "ComRoj", "0", columnaRojo, arriba, kAnchoCifra, kAltoFila - 30, fondo);
        ComEmp[i] = Boton(marco, "ComEmp", "0", columnaRojo + kAnchoCifra + kMargenPanel, arriba, kAnchoCifra,
                          kAltoFila - 30, fondo);
        ComAzu[i] = Boton(marco, "ComAzu", "0", columnaRojo + 2 * (kAnchoCifra + kMargenPanel), arriba, kAnchoCifra,
                          kAltoFila - 30, fondo);
    }
    const int columnaBotones = 5700;
    TvLe = Boton(marco, "TvLe", "TV", columnaBotones, kArribaFilas, 1200, 555);
    BotonOk = Boton(marco, "BotonOk", "OK", columnaBotones, kArribaFilas + 660, 1200, 555, kColorVerde);
    BotonOk->setForeColor(kNegroPanel);
    BotonCancel = Boton(marco, "BotonCancel", "CANCELAR", columnaBotones, kArribaFilas + 1320, 1200, 555);
    BotonReset = Boton(marco, "BotonReset", "RESET", columnaBotones, kArribaFilas + 1980, 1200, 555);
}

PartidasEquipo EquiposVentanaLucha::partidas() const
{
    return PartidasEquipo(entorno_.contexto.base, entorno_.contexto.textos, entorno_.contexto.sesion.UsuarioActual);
}

bool EquiposVentanaLucha::Abierto() const
{
    return ventana_.PanCom->isVisible();
}

void EquiposVentanaLucha::Preparar(bool enEquipos, qint16 combateNumero)
{
    if (!enEquipos) {
        ventana_.PanCom->hide();
        return;
    }
    QWidget* marco = ventana_.PanCom;
    // Integer halving centres the frame: a 1000-wide window and a 600-wide frame give a left edge
    // of 200.
    marco->move((ventana_.width() - marco->width()) / 2, (ventana_.height() - marco->height()) / 2);
    DesmarcarCombatesEquipo();
    // Bout numbers are 1-based and radio indices 0-based; a number of 0 marks nothing.
    Marcar(combateNumero - 1);
    RotularBotonCombate(combateNumero);
}

std::array<FilaEquipo, kFilasEquipo> EquiposVentanaLucha::MostrarResultadosEquipo()
{
    std::array<FilaEquipo, kFilasEquipo> filas;
    try {
        filas = partidas().Resultados();
    } catch (const ErrorBase& error) {
        entorno_.contexto.base.AvisarError(error.error(), error.clase());
        // On a database error the counters keep their previous text and the caller gets default
        // rows.
        return filas;
    }
    for (int i = 0; i < kFilasEquipo; ++i) {
        ComRoj[i]->setText(filas[i].rojo);
        ComEmp[i]->setText(filas[i].empate);
        ComAzu[i]->setText(filas[i].azul);
    }
    return filas;
}

void EquiposVentanaLucha::RotularBotonCombate(qint16 combate)
{
    ventana_.BotonCombate->setText(partidas().RotuloCombate(combate, ventana_.tablero().estado().TopeLe));
}

void EquiposVentanaLucha::DesmarcarCombatesEquipo()
{
    for (QRadioButton* radio : ComRb)
        LetraDeControl(radio, kBlanco);
}

void EquiposVentanaLucha::Marcar(int indice)
{
    // Out-of-range indices are ignored.
    if (indice < 0 || indice >= int(ComRb.size()))
        return;
    ComRb[indice]->setChecked(true);
    // Only the green text marks the current bout; DesmarcarCombatesEquipo turns every radio's text
    // back to white before each new mark.
    LetraDeControl(ComRb[indice], kColorVerde);
}

void EquiposVentanaLucha::PulsarBotonCombate()
{
    ventana_.BotonCombate->hide();
    const qint16 tope = ventana_.tablero().estado().TopeLe;
    // Only rows before the totals row are touched: with TopeLe 3 the first three bouts show and
    // the rest before the totals hide, while later rows keep their visibility.
    for (int i = 0; i < kFilaTotalesEquipo; ++i) {
        const bool enSerie = i < tope;
        for (QWidget* control : {static_cast<QWidget*>(ComRoj[i]), static_cast<QWidget*>(ComEmp[i]),
                                 static_cast<QWidget*>(ComAzu[i]), static_cast<QWidget*>(ComRb[i])})
            control->setVisible(enSerie);
    }
    ventana_.PanCom->show();
    ventana_.PanCom->raise();
    MostrarResultadosEquipo();
    ventana_.MostrarEstado();
}

void EquiposVentanaLucha::ElegirCombate(int indice)
{
    try {
        // The board takes the 1-based bout number.
        ventana_.tablero().ElegirCombateEquipo(qint16(indice + 1));
    } catch (const ErrorBase& error) {
        entorno_.contexto.base.AvisarError(error.error(), error.clase());
    }
    // The radio is re-marked even when the board reported an error.
    DesmarcarCombatesEquipo();
    Marcar(indice);
}

void EquiposVentanaLucha::CerrarTablero()
{
    DescargarFormularioPorNombre(QStringLiteral("frmcomcom3"));
}

void EquiposVentanaLucha::PulsarOk()
{
    ventana_.PanCom->hide();
    // The label follows the board's current bout number, which ElegirCombate may have changed.
    RotularBotonCombate(ventana_.tablero().estado().CombateNumero);
    CerrarTablero();
    ventana_.MostrarEstado();
}

void EquiposVentanaLucha::PulsarCancel()
{
    ventana_.PanCom->hide();
    CerrarTablero();
    ventana_.MostrarEstado();
}

void EquiposVentanaLucha::PulsarReset()
{
    try {
        // A false result leaves the frame untouched.
        if (!ventana_.tablero().ReiniciarEquipos())
            return;
    } catch (const ErrorBase& error) {
        entorno_.contexto.base.AvisarError(error.error(), error.clase());
        return;
    }
    MostrarResultadosEquipo();
    DesmarcarCombatesEquipo();
    // After a reset the mark follows the board's bout number.
    Marcar(ventana_.tablero().estado().CombateNumero - 1);
}

} // namespace zeplar
