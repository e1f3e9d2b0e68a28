/*
 * Extends the forms desktop with the catalogue and registration tables that the bracket board and
 * the average ranking read. It adds helpers that insert categories and movdll rows and count a
 * bracket's rows, helpers that find the open boards by class name, and a helper that presses a key
 * on the scoreboard.
 */
#pragma once

#include "apoyo_EscritorioFormas.h"
#include "brackets/frmllave.h"
#include "brackets/frmllaveprom.h"
#include "schema/TablasCatalogo.h"
#include "schema/TablasReserva.h"
#include "ui/Ventana.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

namespace zeplar::pruebas {

// The scoreboard's station with what the bracket board and the ranking read.
struct EscritorioLlaves : Escritorio {
    explicit EscritorioLlaves(BaseDePrueba& prueba) : Escritorio(prueba)
    {
        Creacion creacion(mesa.base, mesa.textos, mesa.sesion);
        for (auto creador : {CrearTablaMovtor, CrearTablaMaecdf, CrearTablaMaetdc, CrearTablaMiembros, CrearTablaMaeesc})
            creador(creacion);
    }
    // The boards it opened close while the station lasts.
    ~EscritorioLlaves()
    {
        // This body runs before Escritorio's destructor, so both boards close while the scoreboard
        // and the station still exist.
        if (frmllave* tablero = Tablero())
            tablero->Cerrar();
        if (frmllaveprom* lista = Lista())
            Ventana::De(lista)->Marco()->close();
    }
    void Categoria(int codigo, const QString& nombre)
    {
        // Every category goes in with group 1 and cdfsum 2; only the code and the name vary.
        mesa.base.Ejecutar(QStringLiteral("insert into maecdf (cdfcod, cdfgrp, cdfsum, cdfnom) values (?, 1, 2, ?)"),
                           {codigo, nombre});
    }
    void Fila(const QString& tipo, int llave, int grupo, const QString& nombre, int instancia, int orden)
    {
        // Each row gets dllsoc 0, dlltip 1 and dlltpa 'M'; instancia fills dllins and orden fills
        // dllord.
        mesa.base.Ejecutar(QStringLiteral("INSERT INTO movdll (dlltco, dllnum, dllgrp, dllnom, dllins, dllord, dllsoc, "
                                          "dlltip, dlltpa) VALUES (?, ?, ?, ?, ?, ?, 0, 1, 'M')"),
                           {tipo, llave, grupo, nombre, instancia, orden});
    }
    int Filas(const QString& tipo, int llave)
    {
        return PrimerValor(mesa.base, QStringLiteral("select count(*) from movdll where dlltco = ? and dllnum = ?"),
                           {tipo, llave})
            .toInt();
    }
    frmllave* Tablero()
    {
        return qobject_cast<frmllave*>(
            contexto.registro.Abierta(QString::fromLatin1(frmllave::staticMetaObject.className())));
    }
    // Looked up by a literal class name, where Tablero uses the meta-object's name.
    frmllaveprom* Lista() { return qobject_cast<frmllaveprom*>(contexto.registro.Abierta(QStringLiteral("frmllaveprom"))); }
    // The frame is made the active window and v gets focus before the click; pending events are
    // then processed, so the key has taken effect when this returns.
    void Pulsar(frmforcom* v, int tecla)
    {
        Ventana::De(v)->Marco()->activateWindow();
        QApplication::setActiveWindow(Ventana::De(v)->Marco());
        v->setFocus();
        QTest::keyClick(v, Qt::Key(tecla));
        QCoreApplication::processEvents();
    }
};

} // namespace zeplar::pruebas
