#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zeplar {

// The section of the texts the windows share.
inline const QString kSeccionGenerica = QStringLiteral("Generic");

// Where user-visible texts come from, by section and label.
class FuenteTextos {
public:
    virtual ~FuenteTextos() = default;
    virtual QString TraerTexto(const QString& seccion, const QString& etiqueta) const = 0;
    // The stored texts have changed: a source that keeps them reads them again.
    virtual void Renovar() const {}
};

// Used until the language tables are reachable: every text is its own label.
class TextosPorClave : public FuenteTextos {
public:
    QString TraerTexto(const QString&, const QString& etiqueta) const override { return etiqueta; }
};

// The text with each control character (NUL, tab, escape, ... below a blank)
// as its visible picture ("␀" for NUL), for a value shown in a message or a
// grid: a NUL would cut the text there, the others show as nothing.
QString ConMarcasVisibles(QString texto);

// Fills a text's marks: "?1", "?2", ... take the values in order, "?#" is a line break.
QString ReemplazarMarcas(QString texto, const QStringList& valores = {});

} // namespace zeplar
