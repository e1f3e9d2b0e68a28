#pragma once

#include "app/ValidacionPrioridad.h"

#include <QtWidgets/QDialog>

class QLabel;
class QPushButton;

namespace zeplar {

class ContextoVentanas;
class CuadroTexto;

// The privilege prompt: asks for a key before a protected function opens and
// answers the privilege it grants (0 = refused). The caller names the privilege
// digits that may pass. Esc, the close box, Cancelar and an Aceptar before any
// granted key all answer 0.
class frmvalidacion : public QDialog {
    Q_OBJECT
public:
    frmvalidacion(ContextoVentanas& contexto, const QString& prioridadesAdmitidas, QWidget* padre = nullptr);

    // Asks modally and answers the privilege granted; 1 at once, without asking,
    // when the shared setting "Claves" lets every request pass; 0, after the
    // database's message, when that setting cannot be read.
    static qint16 Pedir(ContextoVentanas& contexto, const QString& prioridadesAdmitidas, QWidget* padre = nullptr);

    qint16 PrioridadValidada() const { return respuesta_; }

    QLabel* Label;
    CuadroTexto* Clave;
    CuadroTexto* Nombre;
    CuadroTexto* Acceso;
    QPushButton* Aceptar;
    QPushButton* Cancelar;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Construir();
    void Validar();
    void CancelarIntento();
    QString Texto(const QString& etiqueta) const;
    // Moves the focus once the focus change under way has ended.
    void EnfocarLuego(QWidget* control);

    ContextoVentanas& contexto_;
    ValidacionPrioridad validacion_;
    qint16 respuesta_ = 0;
};

} // namespace zeplar
