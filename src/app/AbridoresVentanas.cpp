/*
 * Keeps two process-wide registries: menu entries mapped to openers, and class names mapped to
 * window creators in registration order. Registering a key that already exists replaces its
 * function; lookups of unknown keys give an empty function or nullptr.
 */
#include "app/AbridoresVentanas.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPair>

namespace zeplar {

namespace {

// A function-local static is built on first use, so a registration made at any point of start-up
// finds it ready.
QHash<QString, AbridorVentana>& Abridores()
{
    static QHash<QString, AbridorVentana> abridores;
    return abridores;
}

QList<QPair<QString, CreadorVentana>>& Creadores()
{
    static QList<QPair<QString, CreadorVentana>> creadores;
    return creadores;
}

} // namespace

void RegistrarAbridor(const QString& entrada, AbridorVentana abridor)
{
    Abridores().insert(entrada, std::move(abridor));
}

AbridorVentana AbridorDe(const QString& entrada)
{
    return Abridores().value(entrada);
}

std::function<void()> OrdenRegistrada(const QString& entrada, const EntornoVentanas& entorno)
{
    const AbridorVentana abrir = AbridorDe(entrada);
    if (!abrir)
        return {};
    // Captures entorno by reference, so the caller's EntornoVentanas must outlive the returned
    // order.
    return [abrir, &entorno] { abrir(entorno); };
}

void RegistrarVentanaCatalogada(const QString& clase, CreadorVentana crear)
{
    // A linear search keeps the first registration's position, which ClasesRegistradas reports in
    // order.
    for (auto& creador : Creadores())
        if (creador.first == clase) {
            creador.second = std::move(crear);
            return;
        }
    Creadores().append({clase, std::move(crear)});
}

QStringList ClasesRegistradas()
{
    QStringList clases;
    for (const auto& creador : Creadores())
        clases << creador.first;
    return clases;
}

QWidget* CrearVentanaRegistrada(const QString& clase, const EntornoVentanas& entorno)
{
    for (const auto& creador : Creadores())
        if (creador.first == clase)
            return creador.second(entorno);
    return nullptr;
}

} // namespace zeplar
