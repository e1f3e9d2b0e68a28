#pragma once

#include "apoyo/MensajeroDePrueba.h"
#include "common/BaseDatos.h"

#include <QtCore/QString>

#include <chrono>
#include <exception>
#include <functional>
#include <future>
#include <thread>

namespace zeplar::pruebas {

// A second station on the test's database: a connection of its own, opened and
// used in a thread of its own (a connection belongs to the thread that opens
// it), runs one step while the test goes on with the first station.
class OtraEstacion {
public:
    OtraEstacion(const DatosConexion& datos, std::function<void(BaseDatos&)> paso)
    {
        std::packaged_task<void()> tarea([datos, paso = std::move(paso)] {
            MensajeroDePrueba mensajero;
            BaseDatos base(mensajero);
            base.Conectar(datos);
            if (!base.BaseConectada())
                throw std::runtime_error("the second station did not connect");
            paso(base);
        });
        resultado_ = tarea.get_future();
        hilo_ = std::thread(std::move(tarea));
    }
    ~OtraEstacion()
    {
        if (hilo_.joinable())
            hilo_.join();
    }
    OtraEstacion(const OtraEstacion&) = delete;
    OtraEstacion& operator=(const OtraEstacion&) = delete;

    // True once the step has ended, waiting at most that long for it.
    bool Terminada(std::chrono::milliseconds espera)
    {
        return resultado_.wait_for(espera) == std::future_status::ready;
    }
    // What the step threw, in its words; empty when it ended well. Waits for it.
    QString Fallo()
    {
        try {
            resultado_.get();
        } catch (const std::exception& error) {
            return QString::fromUtf8(error.what());
        }
        return {};
    }

private:
    std::future<void> resultado_;
    std::thread hilo_;
};

} // namespace zeplar::pruebas
