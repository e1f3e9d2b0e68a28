/*
 * Makes a toolbar whose actions carry integer ids and turns clicks and context-menu requests on
 * its buttons into signals with those ids. It also adds the list toolbar's six fixed buttons and
 * switches its preview button between preview and cancel. Actions with no id, such as separators,
 * are ignored by both signals and by Boton.
 */
#include "ui/BarraBotones.h"

#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

namespace zeplar {

namespace {

struct BotonLista {
    int id;
    const char* texto;
    const char* ayuda;
    QStyle::StandardPixmap imagen;
};

// Table order sets the position: a separator before every entry but the first puts these buttons
// at positions 1, 3, 5, 7, 9 and 11, the ids they carry.
const BotonLista kBotonesLista[] = {
    {BotonExcel, "&Exportar", "Exportar datos a Excel", QStyle::SP_FileDialogDetailedView},
    {BotonAjustarColumnas, "&Alinear", "Reestablecer ancho de columnas", QStyle::SP_FileDialogListView},
    {BotonImprimir, "&Imprimir", "Imprimir un reporte", QStyle::SP_FileIcon},
    {BotonNuevaConsulta, "&Limpiar", "Limpiar parámetros para una nueva consulta", QStyle::SP_DialogResetButton},
    {BotonVistaPrevia, "&Vista previa", "Vista previa ", QStyle::SP_MediaPlay},
    {BotonSalirLista, "&Salir", "Sale del programa", QStyle::SP_DialogCloseButton},
};

} // namespace

BarraBotones::BarraBotones(QWidget* padre) : QToolBar(padre)
{
    connect(this, &QToolBar::actionTriggered, this, [this](QAction* accion) {
        // Actions without an id raise no signal.
        if (accion->data().isValid())
            emit botonPulsado(accion->data().toInt());
    });
}

QAction* BarraBotones::AgregarBoton(int id, const QString& texto, const QIcon& imagen)
{
    QAction* accion = addAction(imagen, texto);
    accion->setData(id);
    // The filter sits on the button widget, so its context-menu request reaches eventFilter
    // instead of the toolbar.
    if (QWidget* boton = widgetForAction(accion))
        boton->installEventFilter(this);
    return accion;
}

bool BarraBotones::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::ContextMenu)
        return QToolBar::eventFilter(objeto, evento);
    const auto* boton = qobject_cast<QToolButton*>(objeto);
    const QAction* accion = boton ? boton->defaultAction() : nullptr;
    // Requests on other objects or on buttons with no id go on to the toolbar as usual.
    if (!accion || !accion->data().isValid())
        return QToolBar::eventFilter(objeto, evento);
    // Accepting the event and returning true keeps a popup menu from opening.
    evento->accept();
    emit botonSecundario(accion->data().toInt());
    return true;
}

QAction* BarraBotones::Boton(int id) const
{
    // When ids repeat, the first action with that id is returned.
    for (QAction* accion : actions()) {
        if (accion->data().isValid() && accion->data().toInt() == id)
            return accion;
    }
    return nullptr;
}

void AgregarBotonesLista(BarraBotones& barra)
{
    barra.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    barra.setIconSize(QSize(16, 16));
    for (const BotonLista& boton : kBotonesLista) {
        if (boton.id != BotonExcel)
            barra.addSeparator();
        barra.AgregarBoton(boton.id, QString::fromUtf8(boton.texto), barra.style()->standardIcon(boton.imagen))
            ->setToolTip(QString::fromUtf8(boton.ayuda));
    }
}

void AlternarBotonVistaPrevia(BarraBotones& barra, int corriendo, const QIcon& imagen, EstadoConsulta& estado)
{
    QString texto;
    QString consejo;
    if (corriendo == -1) {
        texto = QStringLiteral("&Cancelar");
        consejo = QStringLiteral("Cancelar consulta");
        estado = EstadoConsulta::Corriendo;
    } else if (corriendo == 0) {
        texto = QStringLiteral("&Vista previa");
        consejo = QStringLiteral("Vista previa");
        estado = EstadoConsulta::Inactiva;
    } else {
        // Any other value returns before touching the state or the button.
        return;
    }
    // The state is already set even when the toolbar has no preview button.
    if (QAction* boton = barra.Boton(BotonVistaPrevia)) {
        boton->setIcon(imagen);
        boton->setText(texto);
        boton->setToolTip(consejo);
    }
}

} // namespace zeplar
