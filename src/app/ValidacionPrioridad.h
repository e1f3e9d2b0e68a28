#pragma once

#include <QtCore/QString>

#include <optional>

namespace zeplar {

class BaseDatos;

// What the privilege prompt decides, apart from its window: whether a typed key
// grants one of the privileges the caller admits (digits such as "1"), as a
// user's key or as the super-user code, and when Cancelar gives up.
class ValidacionPrioridad {
public:
    enum class Acceso { SuperUsuario, Permitido, Denegado, Desconocido };

    struct Resultado {
        Acceso acceso = Acceso::Desconocido;
        QString nombre;     // the user's name (Permitido, Denegado)
        qint16 prioridad = 0; // granted privilege, 0 when refused
    };

    ValidacionPrioridad(BaseDatos& base, const QString& prioridadesAdmitidas)
        : base_(base), admitidas_(prioridadesAdmitidas) {}

    // Setting "Claves" of station 0 is 1: every request passes with privilege 1
    // and the prompt is never shown. Throws ErrorBase.
    static bool SinValidacion(BaseDatos& base);

    // The key typed: none when it is empty. The super-user code grants the last
    // admitted digit above 0 (9 when there is none) and is not counted; a key is
    // looked up among the users and counted. Throws ErrorBase.
    std::optional<Resultado> Validar(const QString& clave);

    // The privilege of the last validation, 0 before any.
    qint16 Concedida() const { return concedida_; }
    // Users' keys validated in this prompt.
    int Intentos() const { return intentos_; }
    // Cancelar closes the prompt (answering 0) with no key typed or on the third
    // validation; otherwise it clears the fields for another try.
    bool CancelarCierra(const QString& clave) const { return clave.isEmpty() || intentos_ == kIntentos; }

private:
    static constexpr int kIntentos = 3;

    qint16 PrioridadSuperUsuario() const;
    Resultado BuscarUsuario(const QString& clave);

    BaseDatos& base_;
    QString admitidas_;
    qint16 concedida_ = 0;
    int intentos_ = 0;
};

} // namespace zeplar
