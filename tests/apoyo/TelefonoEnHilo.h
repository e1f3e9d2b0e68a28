#pragma once

#include "common/BaseDatos.h"

#include <QtCore/QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zeplar::pruebas {

// A judge's phone beside the station, on a thread and a connection of its own
// (the driver's, at the server's own settings, as a phone reaches the
// database): each row it sends is one insert into the journal, committed at
// once. Sending returns once the row is in, or once its insert waits for a
// lock another connection holds, so that the caller may go on and let that
// lock go; the row then goes in as soon as it can.
class TelefonoEnHilo {
public:
    enum class Envio {
        Dentro,      // the row is in the journal
        EnEspera,    // its insert waits for another connection's lock
        SinRespuesta // neither: refused, or no answer for far longer than either takes
    };

    // The database the station's connection names (the file, or the database
    // on its server).
    explicit TelefonoEnHilo(const DatosConexion& datos);
    ~TelefonoEnHilo();
    TelefonoEnHilo(const TelefonoEnHilo&) = delete;
    TelefonoEnHilo& operator=(const TelefonoEnHilo&) = delete;

    // Whether its connection opened; Fallo() says why not.
    bool Abierto();
    // Sends a judge's point for red on the area: one "sumar" row.
    Envio Enviar(qint16 area, const QString& juez);
    // Waits for the row sent last to be in: its key; 0 when it was refused
    // (Fallo() says why).
    qint32 Entregada();
    QString Fallo();

private:
    enum class Estado { Abriendo, Libre, Enviando, Hecho, Cerrando };

    void Trabajar();
    // Whether the insert under way waits for a lock on the server; read on a
    // connection of the caller's (the phone's own is busy with the insert).
    bool EsperaEnServidor();
    static int AlEncontrarBloqueo(void* telefono, int veces);

    const DatosConexion datos_;
    const QString nombre_;
    std::mutex cerrojo_;
    std::condition_variable aviso_;
    Estado estado_ = Estado::Abriendo;
    bool abierto_ = false;
    qint16 area_ = 0;
    QString juez_;
    qint32 clave_ = 0;
    QString fallo_;
    qint64 sesion_ = 0;                 // the phone's session on a server; 0: none
    std::atomic<bool> bloqueado_{false}; // the embedded file's insert met another connection's lock
    std::thread hilo_;
};

} // namespace zeplar::pruebas
