/*
 * Builds what a bracket board shows for one bracket and group. DibujarLlave reads every row,
 * caches each name's school and instructor, and fills the columns, the winner's place, the podium
 * and the counts. TraerDatosLlave fetches the category's name for the heading and describes the
 * category when that name is empty. ChequearCompetenciaIniciada asks whether the bracket has
 * started. The results are public fields that LugaresTablero::Mostrar copies onto the widgets.
 */
#include "brackets/ModeloLlave.h"

#include "brackets/ColumnasCompetencia.h"
#include "brackets/DescripcionesCategoria.h"
#include "brackets/ConsultasLlave.h"
#include "brackets/TablaLlaves.h"
#include "brackets/UbicacionLlave.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"

namespace zeplar {

namespace {

// In BGR order, 255 is red and 0xFF0000 is blue.
constexpr ColorBgr kTextoRojo = 255;
constexpr ColorBgr kTextoAzul = 0xFF0000;

} // namespace

ModeloLlave::ModeloLlave(BaseDatos& base, const QString& tcom, qint16 llave, qint16 grupo, const QString& unidadPeso,
                         const OpcionesModelo& opciones)
    : base_(base), tcom_(tcom), llave_(llave), grupo_(grupo), unidadPeso_(unidadPeso), opciones_(opciones)
{
    // Sizes every column so that Col[c][k] is valid before the first drawing.
    for (int c = 0; c < kColumnasLlave; ++c)
        Col[c].resize(kLugaresColumna[c]);
}

// A bracket of 16 starts in column 1, and one of 2 starts in column 4. Any other size gives 0.
int PrimeraColumnaEnJuego(qint16 sbase)
{
    switch (sbase) {
    case 16: return 1;
    case 8: return 2;
    case 4: return 3;
    case 2: return 4;
    default: return 0;
    }
}

ModeloLlave::Escuela ModeloLlave::Registro(const QString& nombre)
{
    // Names without a record are cached too, so each name is queried once per drawing.
    const auto hallada = escuelas_.constFind(nombre);
    if (hallada != escuelas_.cend())
        return *hallada;
    // Several entries can match one name; ordered by torreg, only the first is used.
    QSqlQuery fila = base_.Ejecutar(
        QStringLiteral("SELECT e.escabr, i.apellido, i.nombres FROM (movtor t LEFT JOIN miembros i ON t.torins = "
                       "i.registro) LEFT JOIN maeesc e ON i.escuela = e.esccod WHERE t.torayn = ? ORDER BY t.torreg"),
        {nombre});
    Escuela escuela;
    if (fila.next()) {
        escuela.abreviatura = ConvertirATexto(fila.value(0));
        const QString apellido = ConvertirATexto(fila.value(1));
        const QString nombres = ConvertirATexto(fila.value(2));
        // An instructor who is not a member has neither.
        if (!apellido.isEmpty() || !nombres.isEmpty())
            escuela.instructor = apellido + QLatin1Char(' ') + nombres;
    }
    escuelas_.insert(nombre, escuela);
    return escuela;
}

QString ModeloLlave::Traer_Instructor(const QString& nombre)
{
    return Registro(nombre).instructor;
}

QString ModeloLlave::Traer_Escuela(const QString& nombre)
{
    return Registro(nombre).abreviatura;
}

void ModeloLlave::DibujarLlave()
{
    // The cache is cleared on each drawing, so changed schools show on the next one.
    escuelas_.clear();
    const qint32 competidores = ContarCompetidoresLlave(base_, tcom_, llave_, grupo_);
    // The three bound values are the type, bracket and group. Rows sort by stage, place and
    // record, so when two rows share a place the later record overwrites the earlier.
    QSqlQuery filas = base_.Ejecutar(QStringLiteral("SELECT dllins, dllnom, dllord") + kDeLaLlave
                                         + QStringLiteral(" ORDER BY dllins, dllord, dllreg"),
                                     {tcom_, llave_, grupo_});
    struct Fila {
        qint32 etapa;
        qint32 orden;
        QString nombre;
    };
    QList<Fila> leidas;
    while (filas.next())
        leidas.append({ConvertirOCero(ConvertirALargo, filas.value(0)), ConvertirOCero(ConvertirALargo, filas.value(2)),
                       ConvertirATexto(filas.value(1))});
    // Released before Registro runs its own queries.
    filas.finish();

    // Everything is read before the places change, so a failure leaves the board as it was.
    std::array<QList<LugarLlave>, kColumnasLlave> columnas;
    for (int c = 0; c < kColumnasLlave; ++c)
        columnas[c].resize(kLugaresColumna[c]);
    LugarLlave final;
    QString primero, segundo, tercero, cuarto;
    qint16 instancia = 0;
    for (const Fila& fila : std::as_const(leidas)) {
        // Order 1 gives index 0. A typed row with order 0 gives -1, so it is placed nowhere and
        // does not move instancia.
        const qint32 k = fila.orden - 1;
        LugarLlave lugar;
        lugar.nombre = fila.nombre;
        lugar.texto = fila.nombre;
        const Escuela escuela = Registro(fila.nombre);
        if (opciones_.conEscuela && !escuela.abreviatura.isEmpty())
            lugar.texto += QStringLiteral(" (") + escuela.abreviatura + QLatin1Char(')');
        lugar.instructor = escuela.instructor.isEmpty() ? opciones_.instructorDesconocido : escuela.instructor;
        // Even indexes are red and odd ones blue. For example, order 3 gives index 2, which is
        // red.
        lugar.color = k % 2 == 0 ? kTextoRojo : kTextoAzul;
        if (fila.etapa >= 1 && fila.etapa <= kColumnasLlave) {
            QList<LugarLlave>& columna = columnas[fila.etapa - 1];
            if (k >= 0 && k < columna.size()) {
                columna[k] = lugar;
                // Instancia ends as the stage of the last row placed in read order.
                instancia = qint16(fila.etapa);
            }
        } else if (fila.etapa == kEtapaCampeon) {
            instancia = kEtapaCampeon;
            // Order 1 is the winner and fills the winner's place; order 2 is the runner-up.
            if (fila.orden == 1) {
                final = lugar;
                primero = lugar.texto;
            } else if (fila.orden == 2) {
                segundo = lugar.texto;
            }
            // The winner's place takes the colour of the last result row.
            final.color = lugar.color;
        } else if (fila.etapa == kEtapaTercero) {
            instancia = kEtapaTercero;
            if (fila.orden == 1)
                tercero = lugar.texto;
            else if (fila.orden == 2)
                cuarto = lugar.texto;
        }
    }
    Comp = competidores;
    Bas = TamanoLlave(competidores);
    // Only sizes 2, 4, 8 and 16 are kept. A Bas of 32 gives sbase 0, which PrimeraColumnaEnJuego
    // maps to no column.
    sbase = Bas == 2 || Bas == 4 || Bas == 8 || Bas == 16 ? Bas : 0;
    Col = columnas;
    ColFin = final;
    Primero = primero;
    Segundo = segundo;
    Tercero = tercero;
    Cuarto = cuarto;
    Instancia = instancia;
}

void ModeloLlave::TraerDatosLlave()
{
    const ColumnasCompetencia* c = ColumnasDe(tcom_);
    // Competencia, Primero and Segundo are cleared first, so an unknown type or a missing category
    // leaves all three empty.
    Competencia.clear();
    Primero.clear();
    Segundo.clear();
    if (!c)
        return;
    // Table and column names come from ColumnasCompetencia; only the bracket number is bound.
    QSqlQuery fila = base_.Ejecutar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                        .arg(c->Categoria("nom"), c->tablaCategorias, c->Categoria("cod")),
                                    {llave_});
    if (!fila.next())
        return;
    QString nombre = ConvertirATexto(fila.value(0));
    fila.finish();
    // Type "C" is described with the weight unit; any other type is described as forms.
    if (nombre.isEmpty())
        nombre = c->tipo == QLatin1String("C") ? DescribirCategoriaCombate(base_, llave_, unidadPeso_)
                                               : DescribirCategoriaFormas(base_, llave_);
    Competencia = nombre;
}

bool ModeloLlave::ChequearCompetenciaIniciada()
{
    // The bracket, group and type are taken from this model.
    return CompetenciaIniciada(base_, tcom_, llave_, grupo_);
}

} // namespace zeplar
