#pragma once

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <functional>

namespace zeplar {

// The open window of each window class, with the way to make another.
class RegistroVentanas {
public:
    using Creador = std::function<QWidget*()>;

    // The open window of the class; none when it was never made or has closed.
    QWidget* Abierta(const QString& clase) const;
    // Remembers a window just made; it is deleted when it closes.
    void Anotar(const QString& clase, QWidget* ventana, Creador crear);
    // The window has closed: asking for its class again makes a new one.
    void Olvidar(const QWidget* ventana);
    // The class of a window made here; empty for any other window.
    QString Clase(const QWidget* ventana) const;
    Creador CreadorDe(const QString& clase) const { return abiertas_.value(clase).crear; }

private:
    struct Entrada {
        QPointer<QWidget> ventana;
        Creador crear;
    };
    QHash<QString, Entrada> abiertas_;
};

} // namespace zeplar
