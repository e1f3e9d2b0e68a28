/*
 * Keeps the users table. Keys are parsed as positive whole numbers of up to 12 digits, checked for
 * uniqueness against other users, and written with bound values. Validar and Guardar share
 * ConservaClave, so an existing user saved with a blank key keeps the stored key and skips the key
 * checks. Guardar finds a new user's number by its key, which Validar has just made sure no other
 * user holds.
 */
#include "app/Usuarios.h"

#include "common/BaseDatos.h"
#include "common/Conversiones.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QSet>

namespace zeplar {

namespace {

// Twelve digits stay far below the qint64 limit, so toLongLong cannot overflow on a key that
// passes.
constexpr int kDigitosClave = 12;
constexpr int kDigitosClaveGenerada = 4;
// Generated keys run from 1 to 9999, and every one fits four digits once zero-padded.
constexpr int kClavesGenerables = 9999;

// An existing user saved with an empty key keeps the one stored.
bool ConservaClave(qint32 registro, const QString& clave)
{
    return registro != 0 && clave.trimmed().isEmpty();
}

} // namespace

std::optional<qint64> Usuarios::LeerClave(const QString& texto)
{
    const QString clave = texto.trimmed();
    if (clave.isEmpty() || clave.size() > kDigitosClave)
        return std::nullopt;
    // Only ASCII digits pass, so signs, inner spaces and other digit scripts are refused before
    // conversion.
    for (const QChar c : clave)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const qint64 numero = clave.toLongLong();
    // Texts such as "0" or "000" pass the digit check, but zero is not a key.
    if (numero <= 0)
        return std::nullopt;
    return numero;
}

QList<Usuario> Usuarios::Todos()
{
    QSqlQuery filas = base_.Ejecutar(QStringLiteral("select usureg, usunom, usupri from maeusu order by usureg"));
    QList<Usuario> usuarios;
    while (filas.next())
        usuarios.append({filas.value(0).toInt(), filas.value(1).toString().trimmed(), 0, qint16(filas.value(2).toInt())});
    return usuarios;
}

bool Usuarios::ClaveEnUso(qint64 clave, qint32 registro)
{
    return base_.Ejecutar(QStringLiteral("select usureg from maeusu where usukey = ? and usureg <> ?"), {clave, registro})
        .next();
}

Usuarios::Rechazo Usuarios::Validar(qint32 registro, const QString& clave, const QString& nivel)
{
    if (!ConservaClave(registro, clave)) {
        const std::optional<qint64> numero = LeerClave(clave);
        if (!numero)
            return Rechazo::ClaveInvalida;
        if (ClaveEnUso(*numero, registro))
            return Rechazo::ClaveEnUso;
    }
    // The level is trimmed before conversion, and a result of 0 or below is refused.
    const qint16 prioridad = ConvertirOCero(ConvertirAEntero, nivel.trimmed());
    return prioridad <= 0 ? Rechazo::NivelInvalido : Rechazo::Ninguno;
}

Usuarios::Rechazo Usuarios::Guardar(qint32& registro, const QString& nombre, const QString& clave, const QString& nivel)
{
    const Rechazo rechazo = Validar(registro, clave, nivel);
    if (rechazo != Rechazo::Ninguno)
        return rechazo;
    // Names longer than 50 characters are cut to their first 50.
    const QVariant usuario = nombre.trimmed().left(50);
    const QVariant prioridad = ConvertirAEntero(nivel.trimmed());
    if (ConservaClave(registro, clave)) {
        base_.Ejecutar(QStringLiteral("update maeusu set usunom = ?, usupri = ? where usureg = ?"),
                       {usuario, prioridad, registro});
        return Rechazo::Ninguno;
    }
    // LeerClave cannot fail here, because Validar has already parsed the same key.
    const QVariantList valores{usuario, *LeerClave(clave), prioridad};
    if (registro != 0) {
        base_.Ejecutar(QStringLiteral("update maeusu set usunom = ?, usukey = ?, usupri = ? where usureg = ?"),
                       valores + QVariantList{registro});
        return Rechazo::Ninguno;
    }
    base_.Ejecutar(QStringLiteral("insert into maeusu (usunom, usukey, usupri) values (?, ?, ?)"), valores);
    // The key is the new user's alone, so it finds the number the engine gave.
    QSqlQuery nuevo = base_.Ejecutar(QStringLiteral("select usureg from maeusu where usukey = ?"), {valores.at(1)});
    // The number is 0 when the row is not found again.
    registro = nuevo.next() ? nuevo.value(0).toInt() : 0;
    return Rechazo::Ninguno;
}

void Usuarios::Eliminar(qint32 registro)
{
    base_.Ejecutar(QStringLiteral("delete from maeusu where usureg = ?"), {registro});
}

QString Usuarios::GenerarClave()
{
    QSet<qint64> usadas;
    QSqlQuery filas = base_.Ejecutar(QStringLiteral("select usukey from maeusu where usukey between 1 and ?"),
                                     {kClavesGenerables});
    while (filas.next())
        usadas.insert(filas.value(0).toLongLong());
    QList<int> libres;
    for (int clave = 1; clave <= kClavesGenerables; ++clave)
        if (!usadas.contains(clave))
            libres.append(clave);
    if (libres.isEmpty())
        return {};
    // The draw is made among the free keys only, so it needs no retries. For example, with 1, 2
    // and 3 taken, the list holds 4 to 9999 and bounded(9996) picks one of them.
    const int clave = libres.at(int(QRandomGenerator::system()->bounded(quint32(libres.size()))));
    // The key is padded to four digits, so 7 becomes "0007".
    return QStringLiteral("%1").arg(clave, kDigitosClaveGenerada, 10, QLatin1Char('0'));
}

} // namespace zeplar
