#pragma once

#include "apoyo/EstacionDePrueba.h"
#include "apoyo/EnDialogo.h"
#include "apoyo_MesaLucha.h"
#include "app/EntornoVentanas.h"
#include "combat/frmcomcom.h"
#include "ui/ContextoVentanas.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <functional>

namespace zeplar::pruebas {

// A logged-in station with the combat scoreboard's tables.
struct Escritorio : EstacionDePrueba {
    explicit Escritorio(BaseDePrueba& prueba) : EstacionDePrueba(prueba, 1)
    {
        sesion.parametros.ModoPruebaActivo = 1;
        PrepararTablasLucha(base, textos, sesion);
        Creacion creacion(base, textos, sesion);
        CrearTablaMaefrm(creacion);
        CrearTablaMaegrd(creacion);
    }
    ~Escritorio()
    {
        // The close's question, if a bout is still under way, is answered Yes:
        // no scoreboard outlives its station.
        mensajero.conEnter = false;
        mensajero.respuestas = {Respuesta::Si};
        if (ventana)
            ventana->close();
        // A bracket board the scoreboard opened closes before the database goes.
        for (QWidget* otra : QApplication::topLevelWidgets())
            otra->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmcomcom* Abrir()
    {
        ventana = static_cast<frmcomcom*>(contexto.Mostrar(Clase(), [this] {
            return new frmcomcom(entorno, std::make_unique<SonidosDePrueba>());
        }));
        QCoreApplication::processEvents();
        return ventana;
    }
    // A round running, as the rounds will set it.
    void EnCurso()
    {
        EstadoLucha& e = ventana->tablero().EstadoEditable();
        e.Start = true;
        e.OfreceFin = e.OfreceDescalificacion = e.OfreceAbandono = true;
        e.Modo = QStringLiteral("C");
        ventana->MostrarEstado();
    }
    // A key pressed on the scoreboard, which has the focus.
    void Pulsar(int tecla)
    {
        QApplication::setActiveWindow(ventana);
        ventana->setFocus();
        QTest::keyClick(ventana, Qt::Key(tecla));
    }
    void Eliminar() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    static QString Clase() { return QString::fromLatin1(frmcomcom::staticMetaObject.className()); }
    QVariant Valor(const QString& sql) { return PrimerValor(base, sql); }

    QPointer<frmcomcom> ventana;
};

} // namespace zeplar::pruebas
