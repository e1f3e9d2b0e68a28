#pragma once

#include "common/Textos.h"

#include <QtCore/QHash>

namespace zeplar::pruebas {

// The Spanish texts of the shipped language files (formularios.csv and
// mensajes.csv of a Languages folder, the program's own data/Languages unless
// another is given), answered as the language tables answer: the label itself
// when there is no text.
class TextosEspanol : public FuenteTextos {
public:
    TextosEspanol();
    explicit TextosEspanol(const QString& carpetaIdiomas);

    QString TraerTexto(const QString& seccion, const QString& etiqueta) const override;

private:
    QHash<QString, QString> textos_;
};

} // namespace zeplar::pruebas
