#pragma once

#include "common/Mensajero.h"

#include <QtCore/QList>

#include <functional>


namespace zeplar::pruebas {

// Answers messages from a list prepared by the test and remembers what was shown.
class MensajeroDePrueba : public Mensajero {
public:
    using Mensaje = CajaMensaje;

    // Answers given in order; once they run out every message is answered with OK
    // or, for a question, with the last answer prepared (Yes when none).
    QList<Respuesta> respuestas;
    // What was shown, with the button Enter would have answered.
    QList<Mensaje> mostrados;
    bool terminado = false;
    // Every question is answered as Enter answers it (its default button),
    // whatever the answers prepared.
    bool conEnter = false;
    // Runs while each box is up, before it is answered (what happens meanwhile).
    std::function<void(const Mensaje&)> alMostrar;

    void TerminarPrograma() override { terminado = true; }

protected:
    Respuesta Presentar(const CajaMensaje& caja) override
    {
        mostrados.append(caja);
        if (alMostrar)
            alMostrar(caja);
        if (conEnter)
            return caja.porDefecto;
        if (!respuestas.isEmpty())
            ultima_ = respuestas.takeFirst();
        return caja.botones == Botones::Aceptar ? Respuesta::Aceptar : ultima_;
    }

private:
    Respuesta ultima_ = Respuesta::Si;
};

} // namespace zeplar::pruebas
