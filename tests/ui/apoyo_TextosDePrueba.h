#pragma once

#include "common/Sesion.h"
#include "common/Textos.h"

#include <QtCore/QHash>

namespace zeplar::pruebas {

// Texts by language, section and label, answering as the language tables do: the
// label itself when there is no text, or the empty text while "not connected".
class TextosDePrueba : public FuenteTextos {
public:
    explicit TextosDePrueba(const Sesion& sesion) : sesion_(sesion) {}

    void Poner(const QString& idioma, const QString& seccion, const QString& etiqueta, const QString& texto)
    {
        textos_[idioma].insert(seccion + QLatin1Char('|') + etiqueta, texto);
    }
    bool conectada = true;

    QString TraerTexto(const QString& seccion, const QString& etiqueta) const override
    {
        const QString clave = seccion + QLatin1Char('|') + etiqueta;
        const QHash<QString, QString> idioma = textos_.value(sesion_.IdiomaActual);
        if (idioma.contains(clave))
            return idioma.value(clave);
        return conectada ? etiqueta : QString();
    }

private:
    const Sesion& sesion_;
    QHash<QString, QHash<QString, QString>> textos_;
};

} // namespace zeplar::pruebas
