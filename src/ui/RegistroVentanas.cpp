/*
 * Keeps, for each window class, a guarded pointer to its open window and the function that makes
 * another one.
 */
#include "ui/RegistroVentanas.h"

namespace zeplar {

QWidget* RegistroVentanas::Abierta(const QString& clase) const
{
    // An unknown class gives a default Entrada, so the answer is null.
    return abiertas_.value(clase).ventana;
}

void RegistroVentanas::Anotar(const QString& clase, QWidget* ventana, Creador crear)
{
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    abiertas_.insert(clase, {ventana, std::move(crear)});
}

void RegistroVentanas::Olvidar(const QWidget* ventana)
{
    // Only the pointer is cleared, so CreadorDe still returns the class's creator.
    for (Entrada& entrada : abiertas_)
        if (entrada.ventana == ventana)
            entrada.ventana.clear();
}

QString RegistroVentanas::Clase(const QWidget* ventana) const
{
    for (auto entrada = abiertas_.cbegin(); entrada != abiertas_.cend(); ++entrada)
        if (ventana && entrada->ventana == ventana)
            return entrada.key();
    return {};
}

} // namespace zeplar
