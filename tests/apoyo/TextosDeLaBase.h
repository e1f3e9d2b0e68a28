#pragma once

#include "common/Sesion.h"
#include "common/TextosIdioma.h"

namespace zeplar::pruebas {

// The program's own language lookup over a test database whose language
// tables hold the shipped files (data/Languages), in Spanish unless another
// language is given: what a station shows, texts read from the database it
// works on.
class TextosDeLaBase : public FuenteTextos {
public:
    explicit TextosDeLaBase(BaseDatos& base, const QString& idioma = QStringLiteral("Español"));

    QString TraerTexto(const QString& seccion, const QString& etiqueta) const override
    {
        return textos_.TraerTexto(seccion, etiqueta);
    }
    void Renovar() const override { textos_.Renovar(); }

private:
    Sesion sesion_;
    TextosIdioma textos_;
};

} // namespace zeplar::pruebas
