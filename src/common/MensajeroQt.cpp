/*
 * Shows each box as a modal `QMessageBox`, translating the program's icon, button and answer enums
 * into the Qt ones and back. Ending the program asks the application's event loop to exit.
 */
#include "common/MensajeroQt.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QMessageBox>

namespace zeplar {

namespace {

QMessageBox::Icon IconoQt(Icono icono)
{
    switch (icono) {
    case Icono::Informacion: return QMessageBox::Information;
    case Icono::Exclamacion: return QMessageBox::Warning;
    case Icono::Pregunta: return QMessageBox::Question;
    case Icono::Critico: return QMessageBox::Critical;
    case Icono::Ninguno: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BotonesQt(Botones botones)
{
    switch (botones) {
    case Botones::SiNo: return QMessageBox::Yes | QMessageBox::No;
    case Botones::SiNoCancelar: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Botones::Aceptar: break;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton BotonQt(Respuesta respuesta)
{
    switch (respuesta) {
    case Respuesta::Si: return QMessageBox::Yes;
    case Respuesta::No: return QMessageBox::No;
    case Respuesta::Cancelar: return QMessageBox::Cancel;
    // Aceptar and every answer not listed map to Ok. `Mostrar` only passes buttons the box has, so
    // the default is always among the box's buttons.
    default: return QMessageBox::Ok;
    }
}

} // namespace

Respuesta MensajeroQt::Presentar(const CajaMensaje& mensaje)
{
    QMessageBox caja(IconoQt(mensaje.icono), mensaje.titulo, mensaje.texto, BotonesQt(mensaje.botones));
    // Sets the button Enter presses, taken from the box's `porDefecto`.
    caja.setDefaultButton(BotonQt(mensaje.porDefecto));
    // `exec` blocks in its own event loop until a button is pressed, and then returns that button.
    switch (caja.exec()) {
    case QMessageBox::Yes: return Respuesta::Si;
    case QMessageBox::No: return Respuesta::No;
    case QMessageBox::Ok: return Respuesta::Aceptar;
    default: return Respuesta::Cancelar; // also the close box
    }
}

void MensajeroQt::TerminarPrograma()
{
    // Asks the main event loop to return with code 0, without closing the windows one by one.
    QCoreApplication::exit(0);
}

} // namespace zeplar
