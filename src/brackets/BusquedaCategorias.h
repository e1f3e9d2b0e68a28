#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace zeplar {

class BaseDatos;
struct ColumnasCompetencia;

// What a bracket search asks: a category is listed when its whole grade range
// and its whole age range lie inside the chosen ones (bounds included) and, with
// a sex chosen, its sex text is that one.
struct FiltroCategorias {
    qint32 gradoDesde = 0;
    qint32 gradoHasta = 0;
    QString edadDesde;    // as typed; read as a whole number (0 when it is none)
    QString edadHasta;
    QString sexo;         // empty: every sex
    bool sinVacias = false; // leave out the brackets without competitors
};

// One bracket found: a group of a category.
struct FilaLlave {
    qint32 llave = 0;        // the category's code, which is the bracket number
    qint16 grupo = 0;
    QString categoria;       // the category's name
    qint32 competidores = 0;
    QString generada;        // the category's flag text (cdcpro / cdfpro)
    bool finalizada = false; // the bracket has its final result

    // The texts of the search grid's six columns: bracket, group, category,
    // competitors, the flag and "SI" / "NO" for a finished bracket.
    QStringList Textos() const;
};

// The last row of a search that listed rows: one blank, an empty cell,
// "TOTAL " and the number of rows, the sum of the competitors, two empty cells.
QStringList FilaTotal(const QList<FilaLlave>& filas);

// The filters of a search dialog, kept per station in movtemp under the window's
// name followed by " - CmbDgr", " - CmbHgr", " - Deda", " - Heda", " - CmbSex"
// and " - ChkDes". List entries are kept by their index.
struct AjustesBusqueda {
    qint32 gradoDesde = 0;  // index in the grade list
    qint32 gradoHasta = 0;  // index in the grade list; the last grade by default
    QString edadDesde = QStringLiteral("0");
    QString edadHasta = QStringLiteral("99");
    qint32 sexo = 0;        // index in the sex list; 0 is the empty entry
    qint32 sinVacias = 0;   // the check box: 1 ticked
    bool operator==(const AjustesBusqueda&) const = default;
};

// The stored filters of the window for the station; indexUltimoGrado is the
// default of the highest grade.
AjustesBusqueda LeerAjustesBusqueda(BaseDatos& base, qint16 estacion, const QString& ventana, qint32 indiceUltimoGrado);
void GrabarAjustesBusqueda(BaseDatos& base, qint16 estacion, const QString& ventana, const AjustesBusqueda& ajustes);

// The bracket search of one competition type ("C" on maecdc, "F" on maecdf).
// Every statement throws ErrorBase when it fails.
class BusquedaCategorias {
public:
    // Told after each category: how many are done, out of how many.
    using Avance = std::function<void(qsizetype hechas, qsizetype total)>;

    // A type other than "C" and "F" finds nothing and deletes nothing.
    BusquedaCategorias(BaseDatos& base, const QString& tipo, qint16 torneo);

    // Every group from 1 to the category's last group (1 when it has none), in
    // the order of the category codes. A group's competitors are its
    // registrations in the championship, or the category's own count (cdcsum,
    // where a bracket entered by hand keeps its number of names) when no
    // registration of the category takes part.
    QList<FilaLlave> Buscar(const FiltroCategorias& filtro, const Avance& avance = {});

    // Stores the picked bracket and group as the station's last ones of the type.
    void GuardarEleccion(qint16 estacion, const QString& llave, const QString& grupo);
    // Removes every row of the bracket, its results included.
    void BorrarLlave(qint32 llave, qint16 grupo);
    // Removes the category itself, for all its groups; its registrations and
    // the brackets of its other groups stay.
    void BorrarCategoria(qint32 llave);

private:
    BaseDatos& base_;
    const ColumnasCompetencia* columnas_;
    qint16 torneo_;
};

} // namespace zeplar
