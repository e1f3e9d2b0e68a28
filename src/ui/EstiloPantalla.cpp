#include "ui/EstiloPantalla.h"

#include "common/Conversiones.h"
#include "common/ErrorBase.h"
#include "common/ParametrosUsuario.h"
#include "ui/Ventana.h"

#include <QtWidgets/QWidget>

namespace zeplar {

namespace {

// The stored value; -1 (change nothing) when it is no number, and also when the
// database cannot answer: a display keeps the look it has rather than stop the
// operator with a message, often in the middle of a bout.
int LeerEntero(BaseDatos& base, qint16 estacion, const QString& clave)
{
    try {
        const QVariant valor = LeerParametroUsuario(base, estacion, clave, 2);
        return EsNumerico(valor) ? ConvertirOCero(ConvertirAEntero, valor, -1) : -1;
    } catch (const ErrorBase&) {
        return -1;
    }
}

QWidget* Marco(QWidget* ventana)
{
    const Ventana* capa = Ventana::De(ventana);
    return capa ? capa->Marco() : ventana;
}

} // namespace

QString ClaveEstadoVentana(const QString& ventana)
{
    return ventana + QStringLiteral(" windowstate");
}

QString ClaveBordeVentana(const QString& ventana)
{
    return ventana + QStringLiteral(" borderstyle");
}

void AplicarBordePantalla(QWidget* ventana, BaseDatos& base, qint16 estacion)
{
    switch (LeerEntero(base, estacion, ClaveBordeVentana(ventana->objectName()))) {
    case kSinBordes: Marco(ventana)->setWindowFlag(Qt::FramelessWindowHint, true); break;
    case kConBordes: Marco(ventana)->setWindowFlag(Qt::FramelessWindowHint, false); break;
    default: break;
    }
}

void AplicarEstadoPantalla(QWidget* ventana, BaseDatos& base, qint16 estacion)
{
    QWidget* marco = Marco(ventana);
    switch (LeerEntero(base, estacion, ClaveEstadoVentana(ventana->objectName()))) {
    case kEstadoNormal: marco->setWindowState(marco->windowState() & ~Qt::WindowMaximized); break;
    case kEstadoMaximizado: marco->setWindowState(marco->windowState() | Qt::WindowMaximized); break;
    default: break;
    }
}

} // namespace zeplar
