/*
 * Handles the combat scoreboard's bracket work that needs no window, through the database and the
 * session's station. It restores the station's last bracket and group and counts a bracket's
 * competitors. Once the verdict names a winner, it moves that winner on in the bout's bracket.
 * Everything it reads comes from the scoreboard's state, and a failed advance throws ErrorBase.
 */
#include "combat/LlavesTablero.h"

#include "brackets/AvanceGanador.h"
#include "brackets/ColumnasCompetencia.h"
#include "brackets/ConsultasLlave.h"
#include "combat/TableroLucha.h"
#include "common/Conversiones.h"
#include "common/ErrorBase.h"
#include "common/ParametrosUsuario.h"
#include "common/Sesion.h"

#include <QtSql/QSqlError>

namespace zeplar {

LlavesTablero::LlavesTablero(BaseDatos& base, const Sesion& sesion, TableroLucha& tablero)
    : base_(base), sesion_(sesion), tablero_(tablero)
{
}

void LlavesTablero::CargarUltimaLlave()
{
    const qint16 estacion = sesion_.UsuarioActual;
    const ColumnasCompetencia& lucha = *ColumnasDe(QStringLiteral("C"));
    EstadoLucha& e = tablero_.EstadoEditable();
    // When the station has no value stored, 1 is used. The category is named after Llave is set,
    // because it reads the new bracket.
    e.Llave = EnteroOCero(LeerParametroUsuario(base_, estacion, lucha.claveUltimaLlave, 1));
    tablero_.NombrarCategoria();
    e.Grupo = EnteroOCero(LeerParametroUsuario(base_, estacion, lucha.claveUltimoGrupo, 1));
}

qint16 LlavesTablero::ContarCompetidores(qint16 llave, qint16 grupo)
{
    // The count is narrowed to qint16.
    return qint16(ContarCompetidoresLlave(base_, QStringLiteral("C"), llave, grupo));
}

void LlavesTablero::AvanzarLlave()
{
    const EstadoLucha& e = tablero_.estado();
    const PalabrasMando& p = e.palabras;
    // Only a verdict of txtgan, a space, then a corner word names a winner. When that word is
    // txtazu the names are swapped, so the winner is always passed first. Any other verdict leaves
    // the bracket alone.
    const QString ganador = p.txtgan + QLatin1Char(' ');
    QString rojo = e.CompetidorRojo, azul = e.CompetidorAzul;
    if (e.ffallo == ganador + p.txtazu)
        std::swap(rojo, azul);
    else if (e.ffallo != ganador + p.txtroj)
        return;
    AvanceGanador avance(base_);
    if (!avance.Avanzar(QStringLiteral("C"), e.Llave, e.Grupo, e.Instancia, rojo, azul))
        // The bout's closing is undone with it: nothing of the bout is half saved.
        throw ErrorBase(QSqlError(avance.Error(), QString(), QSqlError::TransactionError), ClaseFallo::Otro);
}

} // namespace zeplar
