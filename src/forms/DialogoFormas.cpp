/*
 * Applies the setup shared by the forms dialogs: window flags, palette, fixed size from twips,
 * attachment to the window layer and the F8 translation shortcut.
 */
#include "forms/DialogoFormas.h"

#include "app/EntornoVentanas.h"
#include "ui/ContextoVentanas.h"
#include "ui/Traduccion.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QDialog>

namespace zeplar {

namespace {

constexpr ColorBgr kFondo = 0x5C3F2D;

} // namespace

void PrepararDialogoFormas(QDialog* dialogo, const EntornoVentanas& entorno, int ancho, int alto, bool centrado)
{
    dialogo->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QPalette fondo = dialogo->palette();
    fondo.setColor(QPalette::Window, ColorDesdeBgr(kFondo, fondo));
    fondo.setColor(QPalette::WindowText, Qt::white);
    dialogo->setPalette(fondo);
    dialogo->setAutoFillBackground(true);
    // ancho and alto are twips, converted here to pixels.
    dialogo->setFixedSize(TwipsAPixeles(ancho), TwipsAPixeles(alto));
    OpcionesVentana opciones;
    opciones.clase = ClaseVentana::Suelta;
    opciones.siempreCentrada = centrado;
    Ventana::Adjuntar(dialogo, entorno.contexto, opciones);
    auto* cosechar = new QShortcut(QKeySequence(Qt::Key_F8), dialogo);
    // The shortcut keeps a reference to entorno, so the entorno passed in must outlive the dialog;
    // harvesting happens only when cosecha is set.
    QObject::connect(cosechar, &QShortcut::activated, dialogo, [dialogo, &entorno] {
        if (entorno.cosecha)
            TraducirFormulario(dialogo, entorno.contexto.textos, entorno.cosecha);
    });
}

} // namespace zeplar
