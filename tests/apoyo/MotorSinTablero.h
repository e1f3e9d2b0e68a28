#pragma once

#include "scoreboard/MotorMarcador.h"

namespace zeplar::pruebas {

// The scoreboards' shared engine with no board's rules behind it: no bout
// ever runs, nothing is counted or written. A test derives from it for the
// journal steps it drives (the station's side of a step, another station).
class MotorSinTablero : public MotorMarcador {
public:
    MotorSinTablero(BaseDatos& base, const FuenteTextos& textos, Mensajero& mensajero, Sonidos& sonidos,
                    const Sesion& sesion, const FuenteTiempo& tiempo, qint16 tipo,
                    const QString& tablero = QStringLiteral("Prueba"))
        : MotorMarcador(base, textos, mensajero, sonidos, sesion, tiempo, tablero), tipo_(tipo)
    {
    }

    EstadoMotor e;
    const EstadoMotor& Comun() const override { return e; }

protected:
    bool CombateEnCurso() const override { return false; }
    bool GrabacionFinalPendiente() const override { return false; }
    void ReintentarGrabacionFinal() override {}
    void GrabarInterrumpido() override {}
    void Interrumpir() override {}
    void SoltarCombate() override {}
    qint16 TipoActas() const override { return tipo_; }
    qint32 RegistroEnCurso() const override { return 0; }
    qint32 NumeroEnCurso() const override { return 0; }
    bool RoundEnCurso() const override { return false; }
    void ContarDiario() override {}
    void GrabarActaEnCurso() override {}
    void PasoLatido() override {}
    bool AsentarActa(qint32) override { return false; }

private:
    qint16 tipo_;
};

} // namespace zeplar::pruebas
