#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace zeplar {

class BaseDatos;

// The screen recorder's settings of a station (its row of maeparusu), read again
// before each use so that a change in the station parameters counts at once.
struct AjustesGrabadora {
    QString programa;          // parsdg: the recorder's path; empty: no recorder
    QString carpeta;           // parcdv: where its videos are written
    quint8 teclaIniciar = 123; // paragr (F12)
    quint8 teclaDetener = 122; // parvim (F11)
    quint8 teclaPausar = 120;  // pardgr (F9)
    quint8 teclaReanudar = 121; // parvfo (F10)
    qint16 diferir = 5;        // pardif: seconds from the end of a round to the stop
};

// The station's settings. A station without a row, or without a folder, gets the
// defaults; a key code that is no function key gets its default key, as the
// station parameters window shows it. Throws ErrorBase.
AjustesGrabadora LeerAjustesGrabadora(BaseDatos& base, qint16 estacion);

} // namespace zeplar
