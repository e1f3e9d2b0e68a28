#pragma once

#include "app/EntornoVentanas.h"
#include "combat/CuentaEspera.h"

#include <QtWidgets/QDialog>
#include <memory>

class QTimer;

namespace zeplar {

class BotonColor;
class EtiquetaAjustada;
class Sonidos;

// The countdown of medical time and of the rests between rounds, modal. It
// counts at once; the start button stops, continues and, at zero, closes; the
// right button on it ends the wait; the reset button puts the mode's reset
// time back; a click on the caption rings or silences the bell.
class frmcronometro : public QDialog {
    Q_OBJECT
public:
    // Counts on the machine's clock unless a time source is given.
    frmcronometro(const EntornoVentanas& entorno, std::unique_ptr<Sonidos> sonidos, const DatosEspera& datos,
                  QWidget* padre = nullptr, const FuenteTiempo* tiempo = nullptr);
    ~frmcronometro() override;

    CuentaEspera& cuenta() { return cuenta_; }
    // Runs the seconds due and shows them.
    void TicEspera();

    EtiquetaAjustada* Reloj;
    EtiquetaAjustada* MedL;
    BotonColor* MedB;
    BotonColor* MedR;
    BotonColor* MedF;
    QTimer* Tcron;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Mostrar();
    QString Generico(const char* clave) const;

    EntornoVentanas entorno_;
    TiempoMonotono tiempoPropio_;
    std::unique_ptr<Sonidos> sonidos_;
    CuentaEspera cuenta_;
};

// The scoreboard's waits in the countdown window.
class EsperaVentana : public EsperaLucha {
public:
    EsperaVentana(const EntornoVentanas& entorno, QWidget* padre) : entorno_(entorno), padre_(padre) {}
    QString Esperar(const DatosEspera& datos) override;

private:
    EntornoVentanas entorno_;
    QWidget* padre_;
};

} // namespace zeplar
