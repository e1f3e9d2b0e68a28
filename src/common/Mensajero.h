#pragma once

#include <QtCore/QString>

namespace zeplar {

// Answers of a message box, numbered as the program has always numbered them.
enum class Respuesta { Aceptar = 1, Cancelar = 2, Abortar = 3, Reintentar = 4, Ignorar = 5, Si = 6, No = 7 };

enum class Botones { Aceptar, SiNo, SiNoCancelar };

enum class Icono { Ninguno, Informacion, Exclamacion, Pregunta, Critico };

// The first button of a box: what Enter answers unless the question names another.
Respuesta PrimerBoton(Botones botones);
// Whether the box has that button.
bool TieneBoton(Botones botones, Respuesta boton);

// One message box: its text, title, buttons, icon and the button Enter answers
// (always one of its buttons).
struct CajaMensaje {
    QString texto;
    QString titulo;
    Botones botones = Botones::Aceptar;
    Icono icono = Icono::Ninguno;
    Respuesta porDefecto = Respuesta::Aceptar;
};

// Shows messages and questions to the operator. Routines that must ask something
// receive one, so a test can answer in place of a person.
class Mensajero {
public:
    virtual ~Mensajero() = default;
    // Enter answers the box's first button.
    Respuesta Mostrar(const QString& texto, const QString& titulo, Botones botones, Icono icono);
    // Enter answers porDefecto; a button the box does not have gives its first.
    Respuesta Mostrar(const QString& texto, const QString& titulo, Botones botones, Icono icono, Respuesta porDefecto);
    // Ends the program at once, without closing the windows one by one.
    virtual void TerminarPrograma() = 0;

protected:
    // Shows the box and answers the button pressed.
    virtual Respuesta Presentar(const CajaMensaje& caja) = 0;
};

} // namespace zeplar
