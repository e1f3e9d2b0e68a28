/*
 * Builds the on-screen PreguntaTexto: a modal QInputDialog text prompt over the given window.
 */
#include "app/CuadroEntrada.h"

#include <QtCore/QPointer>
#include <QtWidgets/QInputDialog>

namespace zeplar {

PreguntaTexto PreguntaEnPantalla(QWidget* padre)
{
    // The QPointer becomes null if the window is destroyed before a question is asked, and the
    // dialog then opens without a parent instead of over a destroyed widget.
    return [guardia = QPointer<QWidget>(padre)](const QString& mensaje,
                                                const QString& titulo) -> std::optional<QString> {
        bool aceptada = false;
        const QString respuesta = QInputDialog::getText(guardia, titulo, mensaje, QLineEdit::Normal, QString(), &aceptada);
        if (!aceptada)
            return std::nullopt;
        return respuesta;
    };
}

} // namespace zeplar
