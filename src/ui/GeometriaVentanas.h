#pragma once

#include <QtCore/QString>
#include <optional>

namespace zeplar {

class BaseDatos;
struct Sesion;

// A window's size and place in twips.
struct GeometriaGuardada {
    qint32 alto = 0;
    qint32 ancho = 0;
    qint32 arriba = 0;
    qint32 izquierda = 0;

    friend bool operator==(const GeometriaGuardada&, const GeometriaGuardada&) = default;
};

// The saved geometry of every window (maefrm) and the column widths of every grid
// (maegrd) of this station, keyed by the window's name. Failing statements throw
// ErrorBase.
class GeometriaVentanas {
public:
    GeometriaVentanas(BaseDatos& base, const Sesion& sesion) : base_(base), sesion_(sesion) {}

    // The saved geometry of the key; none when there is no row or its numbers do
    // not fit. Missing or non-numeric values read as 0. With several rows, the first.
    std::optional<GeometriaGuardada> Leer(const QString& clave) const;
    // Stores the geometry, unless a deletion asked to skip the next save: then it
    // only clears that request.
    void Guardar(const QString& clave, const GeometriaGuardada& geometria);
    // Forgets the key's geometry and skips the next save, whichever window makes it.
    void BorrarFormularioGuardado(const QString& clave);
    bool OmitirGuardadoFormulario() const { return omitirGuardado_; }

    // A grid column's saved width in twips; none without a row or when it does not fit.
    std::optional<qint32> LeerColumna(const QString& clave, const QString& columna) const;
    void GuardarColumna(const QString& clave, const QString& columna, qint32 ancho);

private:
    BaseDatos& base_;
    const Sesion& sesion_;
    bool omitirGuardado_ = false;
};

// The key of a grid column: "Grilla.ColWidth(0)".
QString ClaveColumna(const QString& grilla, int columna);

} // namespace zeplar
