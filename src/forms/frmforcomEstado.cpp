/*
 * Copies the board's state onto the operator window's controls and places those controls from a
 * layout computed in twips. MostrarTablero is the entry point. When the judge count or the
 * pre-arranged system has changed since the last layout, it lays the window out again, and
 * Disponer ends by calling MostrarEstado. Otherwise it refreshes the selectors, judges, buttons,
 * clock timer, display controls and recording, in that order. ParteCubrible gives the part of the
 * window a display may cover.
 */
#include "forms/frmforcom.h"

#include "common/Conversiones.h"
#include "forms/frmforcom2.h"
#include "ui/BotonColor.h"
#include "ui/CuadroTexto.h"
#include "ui/Framej.h"
#include "ui/TextoAjustado.h"
#include "ui/Unidades.h"
#include "ui/ZonaCubrible.h"

#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

namespace zeplar {

namespace {

// An index of -1 (the text or data was not found) leaves the combo as it is. The blocker keeps
// this change from firing the combo's handlers as if the operator had chosen.
void Seleccionar(QComboBox* combo, int indice)
{
    if (indice >= 0 && combo->currentIndex() != indice) {
        const QSignalBlocker bloqueo(combo);
        combo->setCurrentIndex(indice);
    }
}

// An invalid rectangle leaves the control wherever it already was.
void Ubicar(QWidget* control, const QRect& twips)
{
    if (twips.isValid())
        control->setGeometry(TwipsAPixeles(twips.left()), TwipsAPixeles(twips.top()), TwipsAPixeles(twips.width()),
                             TwipsAPixeles(twips.height()));
}

} // namespace

void frmforcom::MostrarTablero()
{
    // The layout follows the number of judges and the clock of the pre-arranged bout.
    const EstadoFormas& e = tablero_.estado();
    // The layout key, e.g. 3 judges under system 5 gives 3*2+1 = 7 and under any other system 6,
    // so a change of either the count or the system forces a new layout.
    const int forma = e.Maxjueces * 2 + (e.reglas.sistema == 5 ? 1 : 0);
    // A window with no size yet skips the new layout and refreshes with the old one. After a
    // layout it returns here, because Disponer ends with its own refresh.
    if (forma != dispuestoPara_ && width() > 0 && height() > 0) {
        Disponer();
        return;
    }
    MostrarSelectores();
    MostrarJueces();
    MostrarBotones();
    // Tcron is touched only when its state differs, so a running timer is not restarted by every
    // refresh.
    if (Tcron->isActive() != e.TcronActivo)
        e.TcronActivo ? Tcron->start() : Tcron->stop();
    MostrarPantallas();
    MostrarGrabacion();
}

void frmforcom::MostrarSelectores()
{
    const EstadoFormas& e = tablero_.estado();
    Seleccionar(CmbAre, CmbAre->findText(QString::number(e.Area)));
    Seleccionar(Rondas, Rondas->findText(QString::number(e.Rondas)));
    Seleccionar(Sistema, Sistema->findData(e.reglas.sistema));
    Seleccionar(Dispositivo, Dispositivo->findData(e.Tdd));
    MostrarNumero(Ronda, e.Ronda);
    MostrarNumero(Control, e.Control);
    MostrarNumero(LlaveNumero, e.Llave);
    MostrarNumero(GrupoNumero, e.Grupo);
    // The text is written only when it differs, so repeated refreshes leave an equal text alone.
    if (TxtCatCuadro->text() != e.TxtCat)
        TxtCatCuadro->setText(e.TxtCat);
    FinalCasilla->setChecked(e.Final);
    NomPre->setText(e.NomPre);
    NomArb->setText(e.NomArb);
    FormaBoton->setText(e.Forma);
    Pdatos->setEnabled(!e.DatosBloqueados);
    for (int k = 0; k < 3; ++k)
        OptNiv[k]->setText(QStringLiteral("%1 - ").arg(k + 1) + e.reglas.titulos[k]);
    // NivelA is clamped to 1..3, e.g. 0 selects the first option and 5 the third. The blocker
    // keeps the check from triggering the option's own handler.
    const int nivel = qBound(1, int(e.NivelA), 3) - 1;
    if (!OptNiv[nivel]->isChecked()) {
        const QSignalBlocker bloqueo(OptNiv[nivel]);
        OptNiv[nivel]->setChecked(true);
    }
    // The level frame needs the state's flag, a verdict that is not direct, and a system other
    // than 3 and 5. The Nivel label follows the flag alone.
    FrmNivel->setVisible(e.MarcoNivelVisible && e.reglas.falloDirecto != 1 && e.reglas.sistema != 3 &&
                         e.reglas.sistema != 5);
    Nivel->setVisible(e.MarcoNivelVisible);
    Nivel->setText(e.NivelTexto);
}

void frmforcom::MostrarJueces()
{
    const EstadoFormas& e = tablero_.estado();
    const bool directo = e.reglas.falloDirecto == 1;
    for (int j = 0; j < kJuecesFormas; ++j) {
        // Judges 0..Maxjueces inclusive are in use, e.g. Maxjueces 4 shows frames 0 to 4; the rest
        // are hidden and skipped.
        const bool usado = j <= e.Maxjueces;
        MarcoJuez[j]->setVisible(usado);
        if (!usado)
            continue;
        MarcoJuez[j]->PonerCaption(e.MarcoJuez[j]);
        // With a direct verdict, each frame takes its judge's colour and every figure is hidden;
        // otherwise the frames stay neutral.
        MarcoJuez[j]->PonerFillColor(directo ? e.ColorMarco[j] : kColorMarcoNeutro);
        IdJue[j]->setText(e.IdJue[j]);
        Titr[j]->setText(CapitalizarPalabras(e.palabras.txtroj));
        Tita[j]->setText(CapitalizarPalabras(e.palabras.txtazu));
        const PuntajesJuez& p = e.puntajes[j];
        const std::pair<EtiquetaAjustada*, double> cifras[] = {{Rojo1[j], p.rojo1}, {Azul1[j], p.azul1},
                                                               {Rojo2[j], p.rojo2}, {Azul2[j], p.azul2},
                                                               {Rojo3[j], p.rojo3}, {Azul3[j], p.azul3}};
        for (const auto& [etiqueta, valor] : cifras) {
            etiqueta->setText(FormatoPuntaje(valor));
            etiqueta->setVisible(!directo);
        }
        // The second round's figures show only in a two-round bout without a direct verdict.
        const bool dosRondas = e.Rondas == 2 && !directo;
        Rojo2[j]->setVisible(dosRondas);
        Azul2[j]->setVisible(dosRondas);
        Line1[j]->setVisible(!directo);
        // The per-judge switch shows only when a device type is set (Tdd not 0).
        Gjonoff[j]->setVisible(e.Tdd != 0);
    }
    CompetidorRojoBoton->setText(e.CompetidorRojo);
    CompetidorAzulBoton->setText(e.CompetidorAzul);
    ScoreRk->setText(QString::number(e.ScoreRk));
    ScoreAk->setText(QString::number(e.ScoreAk));
    ffallo->setText(e.FalloTexto);
    ffallo->setBackColor(e.FalloColor);
    if (e.FalloVisible) {
        // Over the winner's side, or centred on the window for a tie.
        const QWidget* lado = e.FalloLado == 1 ? ScoreR : e.FalloLado == 2 ? ScoreA : nullptr;
        // For example, a score group 200 px wide at x 100 gives a centre of 200, and a 120 px
        // verdict moves to x 140; its y is kept.
        const int centro = lado ? lado->x() + lado->width() / 2 : width() / 2;
        ffallo->move(centro - ffallo->width() / 2, ffallo->y());
        ffallo->raise();
    }
    ffallo->setVisible(e.FalloVisible);
    Tom->setText(e.Tom);
    Tom->setVisible(e.TomVisible);
    if (e.TomVisible)
        Tom->raise();
    Msg->setText(e.LeyendaForma);
    Msg->setVisible(e.LeyendaVisible);
    // The clock, both reset controls and the team button show or hide together.
    const bool reloj = e.reglas.RelojVisible();
    for (QWidget* control : {static_cast<QWidget*>(Reloj), static_cast<QWidget*>(LpRstRoj),
                             static_cast<QWidget*>(LpRstAzu), static_cast<QWidget*>(BtnEqu)})
        control->setVisible(reloj);
    Reloj->setText(e.Reloj);
    BtnEqu->setText(e.EquipoRojo ? QStringLiteral("Equipo Rojo") : QStringLiteral("Equipo Azul"));
    BtnEqu->setBackColor(e.EquipoRojo ? kColorRojo : kColorAzul);
    QPalette paleta = Reloj->palette();
    paleta.setColor(QPalette::WindowText, ColorDesdeBgr(e.ColorReloj, paleta));
    Reloj->setPalette(paleta);
}

void frmforcom::MostrarBotones()
{
    const EstadoFormas& e = tablero_.estado();
    Boton[0]->setText(e.TextoBoton1());
    Boton[1]->setText(e.palabras.txtres);
    // In system 5 with the bout started, the third button pauses or continues the clock. Otherwise
    // it opens the level dialog or the draw, and is enabled only when that dialog is available.
    const bool pausaReloj = e.reglas.sistema == 5 && e.Start;
    Boton[2]->setText(pausaReloj ? (e.CronPausado ? QStringLiteral("CONTINUAR") : QStringLiteral("DETENER"))
                      : e.Boton3Nivel ? tablero_.Generico(Generico("Nivel"))
                                      : Generico("sortear"));
    Boton[3]->setText(Generico("llaves"));
    Boton[4]->setText(Generico("categorias"));
    Boton[5]->setText(e.Recuperable ? Generico("recuperar") : Generico("fallos"));
    Boton[6]->setText(Generico("ajustes"));
    Boton[0]->setEnabled(e.Boton1Habilitado);
    Boton[1]->setEnabled(e.Boton2Habilitado);
    Boton[2]->setEnabled(e.Boton3Habilitado &&
                         (pausaReloj || (e.Boton3Nivel ? NivelesDisponible() : SorteoDisponible())));
    Boton[3]->setEnabled(e.BotonesLlave && (TableroLlaveDisponible() || RankingDisponible()));
    Boton[4]->setEnabled(e.BotonesLlave);
    Boton[5]->setEnabled(e.Boton6Habilitado && (e.Recuperable || HistorialDisponible()));
    Boton[6]->setEnabled(e.Boton7Habilitado);
    const bool entreRondas = !e.RondaIniciada;
    // A new bracket can be started only between rounds.
    Nueva_Llave->setEnabled(entreRondas && TableroLlaveDisponible());
    // Both start disabled here; Monitorear is re-enabled just below, and WebCam later in
    // MostrarTablero by MostrarGrabacion.
    for (BotonColor* b : {WebCam, Monitorear})
        b->setEnabled(false);
    Asignar->setBackColor(e.Start ? kColorVerde : kColorBotonApagado);
    FormaBoton->setEnabled(SorteoDisponible());
    // Monitoring is switched between rounds and holds the bout's commands meanwhile.
    Monitorear->setEnabled(!e.Start);
    Monitorear->setBackColor(e.Monitoreo ? kColorVerde : kColorBotonApagado);
    // While monitoring, all seven command buttons are disabled, overriding the states set above.
    if (e.Monitoreo)
        for (BotonColor* b : Boton)
            b->setEnabled(false);
}

void frmforcom::Disponer()
{
    const EstadoFormas& e = tablero_.estado();
    DisposicionFormas d;
    // The layout is computed in twips from the window's size and the previous layout. If it fails,
    // the old layout and dispuestoPara_ stay, so the next MostrarTablero tries again.
    if (!DisponerFormas(PixelesATwips(width()), PixelesATwips(height()), e.Maxjueces, e.reglas.sistema == 5, medidas_,
                        disposicion_, d))
        return;
    disposicion_ = d;
    dispuestoPara_ = e.Maxjueces * 2 + (e.reglas.sistema == 5 ? 1 : 0);
    // Only the frames of the judges in use are placed, and every Bj gets the same rectangle d.bj.
    for (int j = 0; j <= e.Maxjueces && j < kJuecesFormas; ++j) {
        Ubicar(MarcoJuez[j], d.marcoJuez[j]);
        Ubicar(Bj[j], d.bj);
    }
    for (int k = 0; k < 7; ++k)
        Ubicar(Boton[k], d.boton[k]);
    Ubicar(ScoreR, d.scoreR);
    Ubicar(ScoreA, d.scoreA);
    Ubicar(LpRstRoj, d.lpRstRoj);
    Ubicar(LpRstAzu, d.lpRstAzu);
    Ubicar(CompetidorRojoBoton, d.competidorRojo);
    Ubicar(CompetidorAzulBoton, d.competidorAzul);
    Ubicar(Pdatos, d.pdatos);
    Ubicar(Pdatos1, d.pdatos1);
    Ubicar(FrmNivel, d.frmNivel);
    Ubicar(Nivel, d.nivel);
    Ubicar(Pbotones, d.pbotones);
    Ubicar(ScoreRk, d.scoreRk);
    Ubicar(ScoreAk, d.scoreAk);
    Ubicar(ffallo, d.ffallo);
    Ubicar(Tom, d.tom);
    Ubicar(Msg, d.msg);
    Ubicar(Sistema, d.sistema);
    Ubicar(Dispositivo, d.dispositivo);
    Ubicar(TxtCatCuadro, d.txtCat);
    Ubicar(Reloj, d.reloj);
    Ubicar(BtnEqu, d.btnEqu);
    Ubicar(ImagenRojo, d.imagenRojo);
    Ubicar(ImagenAzul, d.imagenAzul);
    // The controls are refilled at their new places.
    MostrarEstado();
}

QRect frmforcom::ParteCubrible() const
{
    // The verdict, the notices, the level and the clock show at times: never under a display.
    QList<const QWidget*> controles{ffallo, Tom, Msg, FrmNivel, Nivel};
    // The pre-arranged bout's clock is placed in that system alone.
    if (tablero_.estado().reglas.sistema == 5)
        controles << Reloj << BtnEqu;
    // Geometries are taken whether the control is visible or not, so a hidden control still keeps
    // its area out of the coverable part.
    QList<QRect> aVeces;
    for (const QWidget* control : std::as_const(controles))
        aVeces.append(control->geometry());
    // The vote counters' digits stay in sight; the blank around them may be covered.
    return ParteSinControles(this, QSize(kAnchoPantallaFormas, kAltoPantallaFormas), aVeces, {ScoreRk, ScoreAk});
}

} // namespace zeplar
