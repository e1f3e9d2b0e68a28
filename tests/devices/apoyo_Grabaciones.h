#pragma once

#include "../app/apoyo_Escritorio.h"
#include "apoyo/GrabadorasDePrueba.h"
#include "devices/AjustesGrabadora.h"
#include "devices/Grabacion.h"
#include "schema/TablasCombate.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace zeplar::pruebas {

// "Generic" texts as their label followed by their marks, so that a test sees
// which message was shown with which values: "MensajeLucha24 ?1|?2|?3".
class TextosGrabacion : public FuenteTextos {
public:
    QString TraerTexto(const QString& seccion, const QString& etiqueta) const override
    {
        return seccion == QLatin1String("Generic") ? etiqueta + QStringLiteral(" ?1|?2|?3") : etiqueta;
    }
};

// Station 3 with a recorder and a videos folder of its own, the bout records of
// movcom and a clock the test sets.
struct Grabaciones {
    // The test's recorder unless another set of recorders is given.
    explicit Grabaciones(BaseDePrueba& prueba, TableroGrabado tablero = TableroGrabado::Lucha,
                         ProveedorGrabadora* proveedor = nullptr)
        : escritorio(prueba), base(prueba.base()), mensajero(prueba.mensajero()),
          grabacion(base, textos, mensajero, escritorio.sesion, proveedor ? *proveedor : grabadoras, tablero)
    {
        Creacion creacion(base, escritorio.textos, escritorio.sesion);
        CrearTablaMaeparusu(creacion);
        CrearTablaMovcom(creacion);
        PonerAjuste("parsdg", QStringLiteral("/opt/grabador/grabador"));
        PonerAjuste("parcdv", carpeta.path());
        grabacion.PonerReloj([this] { return ahora; });
    }

    void PonerAjuste(const char* columna, const QVariant& valor)
    {
        base.Ejecutar(QStringLiteral("update maeparusu set %1 = ? where parcod = 3").arg(QLatin1String(columna)),
                      {valor});
    }
    // A bout record with its video path.
    void Combate(qint16 area, qint32 numero, qint16 tipo, const QString& video)
    {
        static qint32 registro = 0;
        base.Ejecutar(QStringLiteral("insert into movcom (comtco, comare, comnco, comvid, comreg) values (?, ?, ?, ?, ?)"),
                      {tipo, area, numero, video, ++registro});
    }
    QString Comvid(qint16 area, qint32 numero, qint16 tipo)
    {
        return PrimerValor(base, QStringLiteral("select comvid from movcom where comare = ? and comnco = ? and comtco = ?"),
                           {area, numero, tipo})
            .toString();
    }
    int Marca(qint16 area)
    {
        return PrimerValor(base, QStringLiteral("select tmpdet from movtemp where tmpkey = ? and tmpusr = ?"),
                           {QStringLiteral("Grabando video"), area})
            .toInt();
    }
    QStringList Archivos() const { return QDir(carpeta.path()).entryList(QDir::Files, QDir::Name); }
    QString Ruta(const QString& archivo) const { return QDir(carpeta.path()).filePath(archivo); }
    // Ticks as the scoreboard's timer gives them while the recording asks; how many.
    int Terminar()
    {
        int tics = 0;
        while (grabacion.Pendiente() && tics < 100) {
            grabacion.Tic();
            ++tics;
        }
        return tics;
    }
    QStringList Avisos() const
    {
        QStringList textos;
        for (const auto& mensaje : mensajero.mostrados)
            textos << mensaje.texto.section(u' ', 0, 0);
        return textos;
    }
    QStringList& Llamadas() { return grabadoras.grabadora.llamadas; }

    Escritorio escritorio;
    BaseDatos& base;
    MensajeroDePrueba& mensajero;
    // A short folder: the renamed videos' paths fit the 80 characters a record keeps.
    QTemporaryDir carpeta{QDir::tempPath() + QStringLiteral("/v-XXXXXX")};
    TextosGrabacion textos;
    GrabadorasDePrueba grabadoras;
    QDateTime ahora{QDate(2023, 9, 18), QTime(14, 54, 7, 512)};
    Grabacion grabacion;
};

} // namespace zeplar::pruebas
