#pragma once

#include "apoyo_MesaFormas.h"
#include "app/AbridoresVentanas.h"
#include "app/EntornoVentanas.h"
#include "devices/BotonGrabadora.h"
#include "forms/RegistroFormas.h"
#include "forms/frmforcom.h"
#include "schema/TablasEstacion.h"
#include "ui/BotonColor.h"
#include "ui/ContextoVentanas.h"
#include "ui/Ventana.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

namespace zeplar::pruebas {

// The recorder button's colours: filming, and the recorder running idle.
constexpr ColorBgr kGrabadoraGrabando = 255;
constexpr ColorBgr kGrabadoraLista = 65280;

// The forms scoreboard of station 1 (area 1, two-round bouts), opened with the
// station's recorder set to programa, filming into a folder of its own at once.
struct FilmacionFormas {
    FilmacionFormas(BaseDePrueba& prueba, const QString& programa)
        : mesa(prueba), contexto(mesa.base, mesa.sesion, mesa.textos), entorno{contexto, mesa.mensajero, [] {}, {}}
    {
        Creacion creacion(mesa.base, mesa.textos, mesa.sesion);
        CrearTablaMaefrm(creacion);
        CrearTablaMaegrd(creacion);
        mesa.Area(QStringLiteral("arernd = 2"));
        mesa.base.Ejecutar(
            QStringLiteral("update maeparusu set parsdg = ?, parcdv = ?, pardif = 0 where parcod = 1"),
            {programa, carpeta.path()});
        RegistrarVentanasFormas();
        AbridorDe(QStringLiteral("m0402"))(entorno);
        QCoreApplication::processEvents();
        v = qobject_cast<frmforcom*>(
            contexto.registro.Abierta(QString::fromLatin1(frmforcom::staticMetaObject.className())));
    }
    ~FilmacionFormas()
    {
        if (v)
            v->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A scoreboard that refused to close goes now: its timers must not
        // outlive the station's texts.
        if (v) {
            const Ventana* capa = Ventana::De(v);
            delete (capa ? capa->Marco() : v.data());
        }
    }

    const EstadoFormas& e() const { return v->tablero().estado(); }
    QString Comvid(qint32 numero)
    {
        return PrimerValor(mesa.base,
                           QStringLiteral("select comvid from movcom where comnco = ? and comare = 1 and comtco = 1"),
                           {numero})
            .toString();
    }
    int Marca()
    {
        return PrimerValor(mesa.base,
                           QStringLiteral("select tmpdet from movtemp where tmpkey = 'Grabando video' and tmpusr = 1"))
            .toInt();
    }
    // The renamed video of a round.
    QString Video(qint32 numero, int ronda, const QString& extension) const
    {
        return QDir(carpeta.path())
            .filePath(QStringLiteral("Area_1-Formas_%1-Round_%2.").arg(numero, 4, 10, QLatin1Char('0')).arg(ronda) +
                      extension);
    }
    QStringList Archivos() const { return QDir(carpeta.path()).entryList(QDir::Files, QDir::Name); }
    QString Texto(const char* clave)
    {
        return ReemplazarMarcas(mesa.textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave)));
    }
    // Reopens the stored bout of that number and presses the recorder button:
    // the videos it plays.
    QStringList ReproducirReabierto(qint32 numero)
    {
        const qint32 registro =
            PrimerValor(mesa.base, QStringLiteral("select comreg from movcom where comnco = ? and comtco = 1"), {numero})
                .toInt();
        v->RecibirCombate([registro](CombateNuevo& nuevo) { nuevo.PonerRegistro(registro); });
        if (!v->tablero().RecuperarCombateFormas())
            return {};
        v->MostrarEstado();
        QStringList reproducidos;
        v->grabadora().grabacion().PonerReproductor([&reproducidos](const QString& ruta) {
            reproducidos << ruta;
            return true;
        });
        QTest::mouseClick(v->WebCam, Qt::LeftButton);
        return reproducidos;
    }

    MesaFormas mesa;
    ContextoVentanas contexto;
    EntornoVentanas entorno;
    // A short folder: the renamed video's path fits the 80 characters a record keeps.
    QTemporaryDir carpeta{QDir::tempPath() + QStringLiteral("/v-XXXXXX")};
    QPointer<frmforcom> v;
};

} // namespace zeplar::pruebas
