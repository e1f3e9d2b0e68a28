#pragma once

#include <QtCore/QString>

namespace zeplar {

// Answers of a message box, numbered as the program has always numbered them.
enum class Respuesta { Aceptar = 1, Cancelar = 2, Abortar = 3, Reintentar = 4, Ignorar = 5, Si = 6, No = 7 };

enum class Botones { Aceptar, SiNo, SiNoCancelar };

enum class Icono { Ninguno, Informacion, Exclamacion, Pregunta, Critico };

// Shows messages and questions to the operator. Routines that must ask something
// receive one, so a test can answer in place of a person.
class Mensajero {
public:
    virtual ~Mensajero() = default;
    virtual Respuesta Mostrar(const QString& texto, const QString& titulo, Botones botones, Icono icono) = 0;
    // Ends the program at once, without closing the windows one by one.
    virtual void TerminarPrograma() = 0;
};

} // namespace zeplar
