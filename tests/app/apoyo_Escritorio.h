#pragma once

#include "app/EntornoVentanas.h"
#include "ui/EstiloPantalla.h"
#include "apoyo/BaseDePrueba.h"
#include "common/Sesion.h"
#include "common/Textos.h"
#include "schema/Creacion.h"
#include "schema/TablasEstacion.h"
#include "schema/TablasEstacionUsuarios.h"
#include "schema/TablasReserva.h"
#include "schema/TablasTorneo.h"
#include "ui/ContextoVentanas.h"
#include "ui/Unidades.h"
#include "ui/Ventana.h"

#include <QtCore/QCoreApplication>

namespace zeplar::pruebas {

// Texts that say where they were looked up: "section/label".
class TextosConSeccion : public FuenteTextos {
public:
    QString TraerTexto(const QString& seccion, const QString& etiqueta) const override
    {
        return seccion == QLatin1String("mdimenu") || seccion == QLatin1String("Setup")
                   ? etiqueta // the windows keep their design texts
                   : seccion + QLatin1Char('/') + etiqueta;
    }
};

// A logged-in station: its session, texts and windows' context on a test
// database, with the tables the main window reads, and an environment that
// counts the times the login window is asked for.
struct Escritorio {
    explicit Escritorio(BaseDePrueba& prueba, qint16 estacion = 3)
        : Escritorio(prueba.base(), prueba.mensajero(), estacion)
    {
    }
    // A database that is not connected gets no tables.
    Escritorio(BaseDatos& base, MensajeroDePrueba& mensajero, qint16 estacion)
        : contexto(base, sesion, textos), entorno{contexto, mensajero, [this] { ++logins; }, {}}
    {
        sesion.UsuarioActual = estacion;
        sesion.TituloMensajes = QStringLiteral("Zeplar");
        if (!base.BaseConectada())
            return;
        Creacion creacion(base, textos, sesion);
        for (auto creador : {CrearTablaMovtemp, CrearTablaConfig, CrearTablaMaefrm, CrearTablaMaegrd, CrearTablaMaeemp,
                             CrearTablaMaeact, CrearTablaMaeuni})
            creador(creacion);
    }

    Sesion sesion;
    TextosConSeccion textos;
    ContextoVentanas contexto;
    int logins = 0;
    EntornoVentanas entorno;
};

// Lets closed windows be deleted, as the event loop would.
inline void Eliminar()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A display window as the scoreboards' displays are written: frameless on the
// other monitor by default, with the stored state and border applied at load.
class FrmPantallaDePrueba : public QWidget {
    Q_OBJECT
public:
    static constexpr int AnchoDiseno = 6000;
    static constexpr int AltoDiseno = 4500;

    explicit FrmPantallaDePrueba(ContextoVentanas& contexto) : contexto_(contexto)
    {
        setObjectName(QStringLiteral("frmpantalla"));
        resize(TwipsAPixeles(AnchoDiseno), TwipsAPixeles(AltoDiseno));
        OpcionesVentana opciones;
        opciones.clase = ClaseVentana::Pantalla;
        Ventana::Adjuntar(this, contexto, opciones);
        AplicarBordePantalla(this, contexto.base, contexto.sesion.UsuarioActual);
    }

protected:
    void showEvent(QShowEvent* evento) override
    {
        QWidget::showEvent(evento);
        if (cargada_)
            return;
        cargada_ = true;
        AplicarEstadoPantalla(this, contexto_.base, contexto_.sesion.UsuarioActual);
    }

private:
    ContextoVentanas& contexto_;
    bool cargada_ = false;
};

// A child window of the main window.
class FrmHijaDePrueba : public QWidget {
    Q_OBJECT
public:
    explicit FrmHijaDePrueba(ContextoVentanas& contexto)
    {
        setObjectName(QStringLiteral("frmhija"));
        resize(TwipsAPixeles(6000), TwipsAPixeles(4500));
        Ventana::Adjuntar(this, contexto);
    }
};

} // namespace zeplar::pruebas
