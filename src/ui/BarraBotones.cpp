#include "ui/BarraBotones.h"

#include <QtGui/QAction>

namespace zeplar {

BarraBotones::BarraBotones(QWidget* padre) : QToolBar(padre)
{
    connect(this, &QToolBar::actionTriggered, this, [this](QAction* accion) {
        if (accion->data().isValid())
            emit botonPulsado(accion->data().toInt());
    });
}

QAction* BarraBotones::AgregarBoton(int id, const QString& texto, const QIcon& imagen)
{
    QAction* accion = addAction(imagen, texto);
    accion->setData(id);
    return accion;
}

QAction* BarraBotones::Boton(int id) const
{
    for (QAction* accion : actions()) {
        if (accion->data().isValid() && accion->data().toInt() == id)
            return accion;
    }
    return nullptr;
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
        return;
    }
    if (QAction* boton = barra.Boton(BotonVistaPrevia)) {
        boton->setIcon(imagen);
        boton->setText(texto);
        boton->setToolTip(consejo);
    }
}

} // namespace zeplar
