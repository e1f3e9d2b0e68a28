#pragma once

#include "apoyo_EscritorioLucha.h"
#include "combat/RondasTablero.h"
#include "devices/BotonGrabadora.h"
#include "ui/BotonColor.h"

#include <QtTest/QTest>

namespace zeplar::pruebas {

// The recorder button's colours: filming, and the recorder running idle.
constexpr ColorBgr kGrabadoraGrabando = 255;
constexpr ColorBgr kGrabadoraLista = 65280;

// Reopens the stored bout of that number on the scoreboard and presses the
// recorder button: the videos it plays.
inline QStringList ReproducirReabierto(frmcomcom& v, BaseDatos& base, qint32 numero)
{
    const qint32 registro =
        PrimerValor(base, QStringLiteral("select comreg from movcom where comnco = ? and comare = 1"), {numero}).toInt();
    if (!v.rondas().RecuperarCombateLucha(registro))
        return {};
    v.MostrarEstado();
    QStringList reproducidos;
    v.grabadora().grabacion().PonerReproductor([&reproducidos](const QString& ruta) {
        reproducidos << ruta;
        return true;
    });
    QTest::mouseClick(v.WebCam, Qt::LeftButton);
    return reproducidos;
}

} // namespace zeplar::pruebas
