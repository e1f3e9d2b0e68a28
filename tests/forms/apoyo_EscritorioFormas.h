/*
 * A fixture that builds a forms station, opens its scoreboard through the m0402 opener, and closes
 * it on destruction. The window is held through a QPointer, so it reads null once Qt has deleted
 * it.
 */
#pragma once

#include "apoyo_MesaFormas.h"
#include "app/AbridoresVentanas.h"
#include "app/EntornoVentanas.h"
#include "forms/RegistroFormas.h"
#include "forms/frmforcom.h"
#include "schema/TablasEstacion.h"
#include "ui/ContextoVentanas.h"
#include "ui/Ventana.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>

namespace zeplar::pruebas {

// A logged-in station with the forms scoreboard's tables and area 1 ready.
struct Escritorio {
    // mesa is declared before contexto and entorno, so it is built first; both are made from its
    // base, session, texts and messenger.
    explicit Escritorio(BaseDePrueba& prueba)
        : mesa(prueba), contexto(mesa.base, mesa.sesion, mesa.textos), entorno{contexto, mesa.mensajero, [] {}, {}}
    {
        Creacion creacion(mesa.base, mesa.textos, mesa.sesion);
        CrearTablaMaefrm(creacion);
        CrearTablaMaegrd(creacion);
    }
    // Closing first lets the window queue its own deletion; sendPostedEvents runs that, so the
    // QPointer is already null when the fallback check runs.
    ~Escritorio()
    {
        if (ventana)
            ventana->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A scoreboard that refused to close goes now: its timers must not
        // outlive the station's texts.
        if (ventana) {
            const Ventana* capa = Ventana::De(ventana);
            delete (capa ? capa->Marco() : ventana.data());
        }
    }
    // Windows are registered before the opener runs, and processEvents lets it finish; the result
    // is null when no frmforcom is registered as open.
    frmforcom* Abrir()
    {
        RegistrarVentanasFormas();
        AbridorDe(QStringLiteral("m0402"))(entorno);
        QCoreApplication::processEvents();
        ventana = qobject_cast<frmforcom*>(
            contexto.registro.Abierta(QString::fromLatin1(frmforcom::staticMetaObject.className())));
        return ventana;
    }

    MesaFormas mesa;
    ContextoVentanas contexto;
    EntornoVentanas entorno;
    QPointer<frmforcom> ventana;
};

} // namespace zeplar::pruebas
