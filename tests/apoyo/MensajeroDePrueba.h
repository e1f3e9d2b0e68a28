#pragma once

#include "common/Mensajero.h"

#include <QtCore/QList>


namespace zeplar::pruebas {

// Answers messages from a list prepared by the test and remembers what was shown.
class MensajeroDePrueba : public Mensajero {
public:
    struct Mensaje {
        QString texto;
        QString titulo;
        Botones botones;
        Icono icono;
    };

    // Answers given in order; once they run out every message is answered with OK
    // or, for a question, with the last answer prepared (Yes when none).
    QList<Respuesta> respuestas;
    QList<Mensaje> mostrados;
    bool terminado = false;

    Respuesta Mostrar(const QString& texto, const QString& titulo, Botones botones, Icono icono) override
    {
        mostrados.append({texto, titulo, botones, icono});
        if (!respuestas.isEmpty())
            ultima_ = respuestas.takeFirst();
        return botones == Botones::Aceptar ? Respuesta::Aceptar : ultima_;
    }
    void TerminarPrograma() override { terminado = true; }

private:
    Respuesta ultima_ = Respuesta::Si;
};

} // namespace zeplar::pruebas
