/*
 * Stores each query window's column widths in Forms.ini beside the program, one line per column,
 * and reads them back over a 1000-twip default; file errors are swallowed both ways.
 */
#include "catalogues/AnchosConsulta.h"

#include "catalogues/Numeros.h"
#include "common/ArchivoIni.h"
#include "common/ArchivoTexto.h"
#include "common/Carpetas.h"

namespace zeplar {

namespace {

constexpr int kAnchoPorDefecto = 1000;

} // namespace

QString RutaFormsIni()
{
    return RutaPrograma(QStringLiteral("Forms.ini"));
}

QList<int> LeerAnchosConsulta(const QString& ventana, int columnas)
{
    // Every column starts at 1000, so a read that throws midway keeps the widths read so far and
    // defaults the rest.
    QList<int> anchos(columnas, kAnchoPorDefecto);
    try {
        for (int i = 0; i < columnas; ++i) {
            const qint32 ancho =
                NumeroTecleado(LeerIni(RutaFormsIni(), ventana, QStringLiteral("Grilla.ColWidth(%1)").arg(i)));
            if (ancho > 0)
                anchos[i] = ancho;
        }
    } catch (const ErrorArchivo&) {
        // widths are kept for comfort only: the columns open at their default
    }
    return anchos;
}

void GrabarAnchosConsulta(const QString& ventana, const QList<int>& anchos)
{
    try {
        // A failure stops the loop; columns already written stay stored.
        for (int i = 0; i < anchos.size(); ++i)
            GrabarIni(RutaFormsIni(), ventana, QStringLiteral("Grilla.colwidth(%1)").arg(i), QString::number(anchos.at(i)));
    } catch (const ErrorArchivo&) {
        // the next opening reads the default widths
    }
}

} // namespace zeplar
