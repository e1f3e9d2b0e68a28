#pragma once

#include "app/Usuarios.h"
#include "ui/ReporteComposicion.h"

namespace zeplar {

class BaseDatos;
struct Sesion;

// The user list's filter: a range of user numbers as typed, whether users
// without a name are listed, and the order.
struct FiltroUsuarios {
    QString desde;
    QString hasta;
    bool sinNombre = false;
    bool porNombre = false;
};

// The name of the user list's report template.
inline constexpr char kReporteUsuarios[] = "lstmaeusu";

// What the user list reads: never a key.
class ListaUsuarios {
public:
    enum class Rango { Valido, DesdeErroneo, HastaErroneo };

    explicit ListaUsuarios(BaseDatos& base) : base_(base) {}

    // The lowest and the highest user number; 0 and 0 without users.
    std::pair<qint32, qint32> Extremos();
    // "Desde" must lie within the lowest and the highest number, "Hasta"
    // between "Desde" and the highest. An empty or non-numeric text reads as 0.
    static Rango ValidarRango(const QString& desde, const QString& hasta, qint32 primero, qint32 ultimo);
    // The users of the range (a valid one), with their name, level and number.
    QList<Usuario> Listar(const FiltroUsuarios& filtro);

private:
    BaseDatos& base_;
};

// The fields and rows of the printed user list: "Empresa", "Titulo", "Sistema",
// "Desde" and "Hasta" (three digits), the institution's logo; rows usureg,
// usunom and usupri.
DatosReporte DatosReporteUsuarios(const QList<Usuario>& usuarios, const FiltroUsuarios& filtro, const Sesion& sesion,
                                  const QString& titulo);

} // namespace zeplar
