/*
 * Picks among three recorder objects kept for the program's life, choosing by the configured
 * program path.
 */
#include "devices/GrabadorasPrograma.h"

#include "common/ProgramaGrabadora.h"
#include "devices/GrabadoraFfmpeg.h"
#include "devices/GrabadoraTeclas.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>

namespace zeplar {

namespace {

class GrabadorasPrograma : public QObject, public ProveedorGrabadora {
public:
    explicit GrabadorasPrograma(QObject* padre) : QObject(padre) {}

    Grabadora& Para(const AjustesGrabadora& ajustes) override
    {
        // Each call reconfigures the same object, so a running ffmpeg recording and the closed
        // flag survive later calls.
        if (ajustes.programa.trimmed().isEmpty())
            return ninguna_;
        if (EsFfmpeg(ajustes.programa)) {
            ffmpeg_.Configurar(ajustes);
            return ffmpeg_;
        }
        teclas_.Configurar(ajustes);
        return teclas_;
    }

private:
    SinGrabadora ninguna_;
    GrabadoraTeclas teclas_;
    GrabadoraFfmpeg ffmpeg_;
};

} // namespace

ProveedorGrabadora& GrabadorasDelPrograma()
{
    // The provider is a child of the application object; once that deletes it, the pointer becomes
    // null and the next call makes a new one.
    static QPointer<GrabadorasPrograma> grabadoras;
    if (!grabadoras)
        grabadoras = new GrabadorasPrograma(QCoreApplication::instance());
    return *grabadoras;
}

} // namespace zeplar
