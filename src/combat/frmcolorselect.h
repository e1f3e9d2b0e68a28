#pragma once

#include "app/EntornoVentanas.h"

#include <QtWidgets/QDialog>

class QLabel;

namespace zeplar {

class BotonColor;
class TableroLucha;

// Which competitor an action concerns (medical time, disqualification,
// abandonment). The caller sets F and Accion and shows it modally; Respuesta()
// is then the lower-cased language word of red, blue or both ("Generic"
// txtroj, txtazu, ambos), whatever words the buttons show; Esc or Cancelar
// leave it empty.
class frmcolorselect : public QDialog {
    Q_OBJECT
public:
    explicit frmcolorselect(const EntornoVentanas& entorno, QWidget* padre = nullptr);

    const TableroLucha* F = nullptr;
    // The lower-cased "Generic" text of "medico", "descalificacion" or "abandono".
    QString Accion;
    QString Respuesta() const { return respuesta_; }

    QLabel* Label1;
    BotonColor* Opcion0;
    BotonColor* Opcion1;
    BotonColor* Opcion2;
    BotonColor* Opcion3;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Cargar();
    void Responder(const char* clave);
    QString Generico(const char* clave) const;

    EntornoVentanas entorno_;
    QString respuesta_;
    bool cargada_ = false;
};

} // namespace zeplar
