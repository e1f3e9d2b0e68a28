/*
 * Edits the name of one competitor of a scoreboard's bout in a fixed-size, always-centred modal
 * dialog. Editar reads the current red or blue name from the Marcador, builds the dialog over the
 * scoreboard's window and runs it. Aceptar trims the text and writes it back through the link F,
 * which may no longer hold a scoreboard. An event filter on Label1 turns a left click into the
 * next automatic name, taken from the counter Kont that all dialogs share.
 */
#include "brackets/frmcompetidor.h"

#include "app/Colocacion.h"
#include "ui/CuadroTexto.h"
#include "ui/Ventana.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace zeplar {

namespace {

// Dialog size in twips; TwipsAPixeles converts it when the size is fixed below.
constexpr int kAnchoCompetidor = 9435;
constexpr int kAltoCompetidor = 2925;
constexpr ColorBgr kFondoCompetidor = 0x5C3F2D;

} // namespace

frmcompetidor::frmcompetidor(ContextoVentanas& contexto, Marcador* marcador, qint16 color, const QString& nombre,
                             QWidget* padre)
    : QDialog(padre), F(marcador), Color(color)
{
    setObjectName(QStringLiteral("frmcompetidor"));
    setWindowTitle(QStringLiteral("Competidor"));
    // CustomizeWindowHint with only the title hint gives a title bar with no system buttons, so
    // the dialog ends through its buttons or Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, ColorDesdeBgr(kFondoCompetidor, fondo));
    fondo.setColor(QPalette::WindowText, Qt::white);
    setPalette(fondo);
    setAutoFillBackground(true);

    Label1 = Colocar(new QLabel(QStringLiteral("Apellido y nombres del competidor:"), this), "Label1", 240, 240,
                     8900, 375);
    Label1->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so eventFilter catches its left presses.
    Label1->installEventFilter(this);
    Nombre = Colocar(new CuadroTexto(this), "Nombre", 240, 720, 8900, 720);
    QFont letra(QStringLiteral("DejaVu Sans"));
    letra.setPointSize(18);
    Nombre->setFont(letra);
    Nombre->setText(nombre);
    CmdAceptar = Colocar(new QPushButton(QStringLiteral("&Aceptar"), this), "CmdAceptar", 5520, 1800, 1680, 615);
    CmdCancelar = Colocar(new QPushButton(QStringLiteral("&Cancelar"), this), "CmdCancelar", 7440, 1800, 1680, 615);
    CmdAceptar->setDefault(true);
    connect(CmdAceptar, &QPushButton::clicked, this, &frmcompetidor::Aceptar);
    connect(CmdCancelar, &QPushButton::clicked, this, &QWidget::close);

    setFixedSize(TwipsAPixeles(kAnchoCompetidor), TwipsAPixeles(kAltoCompetidor));
    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Suelta;
    opciones.siempreCentrada = true;
    Ventana::Adjuntar(this, contexto, opciones);
    // The given name starts selected, so typing replaces it whole.
    Nombre->selectAll();
}

void frmcompetidor::Editar(ContextoVentanas& contexto, Marcador& marcador, qint16 color)
{
    // Colour 1 reads the red name; any other value reads the blue one.
    const QString nombre = color == 1 ? marcador.CompetidorRojo() : marcador.CompetidorAzul();
    frmcompetidor dialogo(contexto, &marcador, color, nombre, marcador.VentanaMarcador());
    dialogo.exec();
}

void frmcompetidor::Aceptar()
{
    const QString nombre = Nombre->text().trimmed();
    // Surrounding spaces are dropped first, so an all-blank name also counts as empty and keeps
    // the dialog open.
    if (nombre.isEmpty()) {
        QApplication::beep();
        Nombre->setFocus();
        return;
    }
    // If the link no longer gives a scoreboard, the name is dropped but the dialog still closes.
    if (Marcador* marcador = F.get())
        marcador->CorregirCompetidor(Color, nombre);
    close();
}

void frmcompetidor::NombreAutomatico()
{
    // Kont is static, so numbering goes on across dialogs: after "Competidor 3" the next click
    // gives "Competidor 4".
    ++Kont;
    Nombre->setText(QStringLiteral("Competidor ") + QString::number(Kont));
}

bool frmcompetidor::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == Label1 && evento->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        NombreAutomatico();
        // Consumed, so the label itself never sees the press.
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

} // namespace zeplar
