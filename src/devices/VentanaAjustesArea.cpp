/*
 * Base of the area settings dialogs. A derived window creates CmbAre and its own frames, calls
 * ConstruirAutoridades and ConstruirBotones, then calls Terminar, which wires the shared controls
 * and needs all of them to exist. The first show fills the lists and loads the settings, and F10
 * does both again for the station's area. Seguridad, deleting a judge and the reset buttons write
 * to the database at once through ConBase, so Cancelar does not undo them; Aceptar saves the rest
 * through GrabarAjustes.
 */
#include "devices/VentanaAjustesArea.h"

#include "app/Colocacion.h"
#include "common/BaseDatos.h"
#include "devices/ControlesAjustes.h"
#include "ui/ContextoVentanas.h"
#include "ui/ControlLista.h"
#include "ui/CuadroTexto.h"
#include "ui/Ventana.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

namespace zeplar {

// The title hint comes without a close-button hint, so the dialog shows no close box.
VentanaAjustesArea::VentanaAjustesArea(EntornoVentanas entorno, const char* nombre, const char* titulo,
                                       QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), entorno_(std::move(entorno))
{
    setObjectName(QLatin1String(nombre));
    setWindowTitle(QString::fromUtf8(titulo));
    FondoBlanco(this);
}

void VentanaAjustesArea::AvisarFallo(const ErrorBase& error)
{
    entorno_.contexto.base.AvisarError(error.error(), error.clase());
}

void VentanaAjustesArea::ConstruirAutoridades(const char* nombre, int izquierda, int arriba, int ancho, int alto,
                                              int jueces)
{
    Framej* marco = MarcoTitulado(this, nombre, "AUTORIDADES", izquierda, arriba, ancho, alto);
    // With an ancho of 7275, the name column is 3300 wide, the id column starts at 4920 and the
    // delete buttons start at 6060.
    const int anchoNombre = ancho - 3975;
    const int columnaId = 1560 + anchoNombre + 60;
    const int columnaBorrar = columnaId + 1140;
    EtiquetaAjustes(marco, "lblNombres", "Nombre", 1560, 390, anchoNombre, Qt::AlignCenter);
    EtiquetaAjustes(marco, "lblIds", "Id", columnaId, 390, 1080, Qt::AlignCenter);
    int fila = 720;
    for (int i = 0; i < kPrimerJuez + jueces; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Rows 0 and 1 are named; any other row i reads "Juez Nº i-1: ", so row 4 is judge 3.
        const QByteArray etiqueta = i == 0   ? QByteArray("Presidente: ")
                                    : i == 1 ? QByteArray("Arbitro: ")
                                             : "Juez Nº " + QByteArray::number(i - 1) + ": ";
        // An extra gap of 120 sets the judges apart from the rows above them.
        if (i == kPrimerJuez)
            fila += 120;
        EtiquetaAjustes(marco, ("lblAut" + n).constData(), etiqueta.constData(), 120, fila, 1380);
        auto* nombreAutoridad = Colocar(new CuadroTexto(marco), ("AutN" + n).constData(), 1560, fila, anchoNombre,
                                        kAltoFilaAjustes);
        nombreAutoridad->setMaxLength(50);
        auto* id = Colocar(new CuadroTexto(marco), ("AutI" + n).constData(), columnaId, fila, 1080, kAltoFilaAjustes);
        id->setMaxLength(20);
        AutN.append(nombreAutoridad);
        AutI.append(id);
        QToolButton* borrar = nullptr;
        if (i >= kPrimerJuez) {
            borrar = Colocar(new QToolButton(marco), ("AutC" + n).constData(), columnaBorrar, fila, 360,
                             kAltoFilaAjustes);
            borrar->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
            borrar->setToolTip(QStringLiteral("ELIMINAR AUTORIDAD"));
            borrar->setCursor(Qt::PointingHandCursor);
        }
        // A null entry before kPrimerJuez keeps AutC aligned by index with AutN and AutI.
        AutC.append(borrar);
        fila += 390;
    }
    // With an ancho of 7275, the reset button is 1095 wide and two rows tall, beside the first
    // rows.
    BtnAut = BotonAjustes(marco, "BtnAut", "Reset", columnaBorrar, 720, ancho - columnaBorrar - 120, 720);
    fila += 120;
    Seguridad = CasillaAjustes(marco, "Seguridad", "Seguridad en jueces: ", 120, fila, 2940);
    BtnJue = BotonAjustes(marco, "BtnJue", "Reset", columnaId, fila, 1080, kAltoFilaAjustes);
}

void VentanaAjustesArea::ConstruirBotones(int izquierda, int arriba)
{
    CmdAceptar = BotonAjustes(this, "CmdAceptar", "Aceptar", izquierda, arriba, 1965, 585);
    CmdCancelar = BotonAjustes(this, "CmdCancelar", "Cancelar", izquierda + 1995, arriba, 1965, 585);
    for (QPushButton* boton : {CmdAceptar, CmdCancelar})
        boton->setCursor(Qt::PointingHandCursor);
}

void VentanaAjustesArea::Terminar(int ancho, int alto)
{
    connect(CmbAre, &QComboBox::activated, this, &VentanaAjustesArea::ElegirArea);
    connect(Seguridad, &QCheckBox::clicked, this, &VentanaAjustesArea::CambiarSeguridad);
    // Starts at kPrimerJuez because the earlier AutC entries are null.
    for (int i = kPrimerJuez; i < AutC.size(); ++i)
        connect(AutC[i], &QToolButton::clicked, this, [this, i] { BorrarJuez(i); });
    for (QPushButton* reset : {BtnJue, BtnAut})
        connect(reset, &QPushButton::clicked, this, &VentanaAjustesArea::ResetearAutoridades);
    connect(CmdAceptar, &QPushButton::clicked, this, &VentanaAjustesArea::Aceptar);
    connect(CmdCancelar, &QPushButton::clicked, this, &VentanaAjustesArea::Cerrar);
    setFixedSize(TwipsAPixeles(ancho), TwipsAPixeles(alto));
    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Suelta;
    Ventana::Adjuntar(this, entorno_.contexto, opciones);
    // After the window layer, so that F10 here also loads the settings anew.
    installEventFilter(this);
}

void VentanaAjustesArea::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Later shows keep what is on screen; after the first show, only F10 reloads.
    if (cargada_)
        return;
    cargada_ = true;
    LlenarListas();
    CargarAjustes();
}

bool VentanaAjustesArea::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only F10 pressed on the dialog itself counts. The form is reset, the pick is forgotten, the
    // station's area is loaded, and the key goes no further.
    if (objeto == this && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F10) {
        Ventana::De(this)->ReiniciarFormulario();
        AreaElegida.reset();
        LlenarListas();
        CargarAjustes();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void VentanaAjustesArea::MostrarArea()
{
    // An area missing from the list leaves no entry selected rather than a stale one.
    if (!SeleccionarComboPorTexto(QString::number(AreaCargada), CmbAre))
        CmbAre->setCurrentIndex(-1);
}

void VentanaAjustesArea::MostrarAutoridades(const Autoridades& autoridades)
{
    // Bounded by both sizes: loaded officials beyond the rows are dropped, and rows beyond the
    // loaded officials keep their text.
    for (int i = 0; i < AutI.size() && i < autoridades.size(); ++i) {
        AutI[i]->setText(autoridades.at(i).id);
        AutN[i]->setText(autoridades.at(i).nombre);
    }
}

Autoridades VentanaAjustesArea::LeerAutoridades() const
{
    Autoridades autoridades;
    for (int i = 0; i < AutI.size(); ++i)
        autoridades.append({AutI[i]->text(), AutN[i]->text()});
    return autoridades;
}

void VentanaAjustesArea::ElegirArea(int indice)
{
    const qint32 area = ControlLista(CmbAre).Dato(indice);
    if (area <= 0)
        return;
    // Unsaved edits of the area shown are dropped; the station's area stays
    // as stored until Aceptar.
    const std::optional<qint16> antes = AreaElegida;
    // Set before CargarAjustes, which loads whatever area AreaElegida names.
    AreaElegida = qint16(area);
    CargarAjustes();
    // Not read: the window goes on with the area it showed.
    if (AreaCargada != area) {
        AreaElegida = antes;
        MostrarArea();
    }
}

void VentanaAjustesArea::CambiarSeguridad(bool marcada)
{
    // A failed write puts the box back to its state before the click.
    if (!ConBase([&] { Edicion().GrabarSeguridad(AreaCargada, marcada); }))
        Seguridad->setChecked(!marcada);
}

void VentanaAjustesArea::BorrarJuez(int indice)
{
    // The judge is deleted by the id in its row; the row is cleared only after that succeeds.
    if (!ConBase([&] { Edicion().BorrarJuez(AutI[indice]->text()); }))
        return;
    AutN[indice]->clear();
    AutI[indice]->clear();
}

void VentanaAjustesArea::ResetearAutoridades()
{
    Autoridades autoridades;
    // The current rows are sent and the returned list is shown; on a failure the rows stay as they
    // were.
    if (ConBase([&] { autoridades = Edicion().ResetearAutoridades(AreaCargada, LeerAutoridades()); }))
        MostrarAutoridades(autoridades);
}

void VentanaAjustesArea::Aceptar()
{
    // On a failure the window stays open with its edits.
    if (ConBase([this] { GrabarAjustes(); }))
        Cerrar();
}

void VentanaAjustesArea::Cerrar()
{
    // Cancelar closes through here too, so it writes nothing beyond the immediate writes already
    // made.
    Ventana::De(this)->Marco()->close();
}

} // namespace zeplar
