#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

namespace zeplar {

class BaseDatos;

// What a grid shows in place of a key: keys are never shown in clear.
inline constexpr char kMascaraClave[] = "****";

// A row of maeusu.
struct Usuario {
    qint32 registro = 0; // usureg
    QString nombre;      // usunom, trimmed
    qint64 clave = 0;    // usukey; never read back: 0 in every list
    qint16 nivel = 0;    // usupri
};

// The program's users (table maeusu): read, checked, saved and removed with
// bound values. Failing statements throw ErrorBase.
class Usuarios {
public:
    // Why the fields of a user cannot be saved.
    enum class Rechazo {
        Ninguno,
        ClaveInvalida, // empty, zero, not a whole number, or longer than 12 digits
        ClaveEnUso,    // another user has the key
        NivelInvalido  // the level converts to 0 or less
    };

    explicit Usuarios(BaseDatos& base) : base_(base) {}

    // The key typed, when it is one: 1 to 12 digits, above 0.
    static std::optional<qint64> LeerClave(const QString& texto);

    // Every user, by user number, without the keys.
    QList<Usuario> Todos();
    // The fields of a user, new (registro 0) or the one with that number; an
    // existing user given no key keeps the one stored.
    Rechazo Validar(qint32 registro, const QString& clave, const QString& nivel);
    // Validates, then inserts a new user (registro 0) or updates that one (its
    // key only when one is given). The user number saved, or the refusal
    // (nothing is written then).
    Rechazo Guardar(qint32& registro, const QString& nombre, const QString& clave, const QString& nivel);
    void Eliminar(qint32 registro);
    // A key of four characters (digits, possibly leading zeros) that is not
    // zero and that no user has, drawn from the system's random source; empty
    // when every such key is taken.
    QString GenerarClave();

private:
    bool ClaveEnUso(qint64 clave, qint32 registro);

    BaseDatos& base_;
};

} // namespace zeplar
