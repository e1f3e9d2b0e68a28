/*
 * A modal dialog that sets the competition level of the station's area. On first show, Cargar
 * reads the area and its stored level from the database and captions three radio buttons with the
 * scoreboard's level titles. Clicking button k sets nivel_ to k + 1. Aceptar writes nivel_ to the
 * area and closes as accepted only when that write succeeds.
 */
#include "forms/frmniveles.h"

#include "app/Colocacion.h"
#include "app/EntornoVentanas.h"
#include "forms/DialogoFormas.h"
#include "common/BaseDatos.h"
#include "common/Sesion.h"
#include "devices/EdicionArea.h"
#include "forms/NivelesFormas.h"
#include "ui/ContextoVentanas.h"
#include "ui/TextoAjustado.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

namespace zeplar {

namespace {

// The dialog's size, passed to PrepararDialogoFormas.
constexpr int kAnchoNiveles = 4605;
constexpr int kAltoNiveles = 4170;

} // namespace

frmniveles::frmniveles(const EntornoVentanas& entorno, EnlaceVentana<PuntajesDelTablero> tablero, QWidget* padre)
    : QDialog(padre), entorno_(entorno), tablero_(tablero)
{
    setObjectName(QStringLiteral("frmniveles"));
    setWindowTitle(QStringLiteral("Niveles"));

    Label1 = Colocar(new EtiquetaAjustada(QStringLiteral("SELECCIONE EL NIVEL"), this), "Label1", 240, 180, 4125, 375);
    Label1->setFont(FuenteTexto(12, true));
    Label1->setAlignment(Qt::AlignCenter);
    const char* nombres[] = {"Nivel0", "Nivel1", "Nivel2"};
    for (int k = 0; k < 3; ++k) {
        Nivel[k] = Colocar(new QRadioButton(this), nombres[k], 480, 840 + 600 * k, 3885, 450);
        Nivel[k]->setFont(FuenteTexto(12, true));
        // Buttons 0, 1 and 2 give levels 1, 2 and 3.
        connect(Nivel[k], &QRadioButton::clicked, this, [this, k] { nivel_ = qint16(k + 1); });
    }
    CmdAceptar = Colocar(new QPushButton(QStringLiteral("&Aceptar"), this), "CmdAceptar", 240, 2940, 1995, 615);
    CmdCancelar = Colocar(new QPushButton(QStringLiteral("&Cancelar"), this), "CmdCancelar", 2370, 2940, 1995, 615);
    for (QPushButton* boton : {CmdAceptar, CmdCancelar}) {
        boton->setFont(FuenteTexto(10, true));
        // Enter does not press either button.
        boton->setAutoDefault(false);
        boton->setCursor(Qt::PointingHandCursor);
    }
    connect(CmdAceptar, &QPushButton::clicked, this, &frmniveles::PulsarAceptar);
    connect(CmdCancelar, &QPushButton::clicked, this, &QDialog::reject);

    PrepararDialogoFormas(this, entorno_, kAnchoNiveles, kAltoNiveles, true);
}

bool frmniveles::Elegir(const EntornoVentanas& entorno, EnlaceVentana<PuntajesDelTablero> tablero)
{
    frmniveles ventana(entorno, tablero);
    return ventana.exec() == QDialog::Accepted;
}

void frmniveles::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (!cargada_) {
        cargada_ = true;
        Cargar();
    }
    // Runs on every show and checks the button for nivel_: level 2 checks Nivel[1].
    Nivel[nivel_ - 1]->setChecked(true);
    Nivel[nivel_ - 1]->setFocus();
}

void frmniveles::Cargar()
{
    BaseDatos& base = entorno_.contexto.base;
    // If the database step fails, area_ and nivel_ keep their defaults of 1.
    ConBase(base, [this, &base] {
        area_ = AreaDeEstacion(base, entorno_.contexto.sesion.UsuarioActual);
        nivel_ = NivelDelArea(base, area_);
    });
    const PuntajesDelTablero* tablero = tablero_.get();
    for (int k = 0; k < 3; ++k)
        Nivel[k]->setText(QString::number(k + 1) + QLatin1Char('-') + (tablero ? tablero->TituloNivel(k + 1) : QString()));
}

void frmniveles::PulsarAceptar()
{
    bool grabado = false;
    ConBase(entorno_.contexto.base, [this, &grabado] { grabado = GrabarNivelDelArea(entorno_.contexto.base, area_, nivel_); });
    // On a failed write the dialog stays open.
    if (grabado)
        accept();
}

} // namespace zeplar
