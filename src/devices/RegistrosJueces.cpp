/*
 * Builds and parses the judges' registration rows of movtemp and runs the statements that rewrite,
 * delete and list them. The statements match keys built by ClaveRegistroJuez and write details
 * built by DetalleRegistroJuez. LeerRegistroJuez turns each listed row back into fields.
 */
#include "devices/RegistrosJueces.h"

#include "common/BaseDatos.h"
#include "common/Consultas.h"
#include "common/Conversiones.h"
#include "common/Relleno.h"

namespace zeplar {

namespace {

const QString kPrefijo = QStringLiteral("IP: ");
// Length of "JUEZ=d AREA=dd ID=": 5 + 1 + 6 + 2 + 4 = 18.
constexpr int kLargoFijo = 18;

} // namespace

QString ClaveRegistroJuez(const QString& id)
{
    return kPrefijo + id;
}

QString DetalleRegistroJuez(int posicion, int area, const QString& nombre)
{
    // Position 3 in area 7 gives "JUEZ=3 AREA=07 ID=" followed by the name.
    return QStringLiteral("JUEZ=%1 AREA=%2 ID=%3").arg(posicion).arg(RellenarCeros(QString::number(area), 2), nombre);
}

RegistroJuez LeerRegistroJuez(const QString& clave, const QString& detalle)
{
    RegistroJuez registro;
    // The id is cut from the untrimmed key after the four prefix characters, while clave holds the
    // trimmed key.
    registro.id = clave.mid(kPrefijo.size());
    registro.clave = clave.trimmed();
    if (detalle.size() < kLargoFijo) {
        registro.nombre = detalle;
        return registro;
    }
    // On "JUEZ=3 AREA=07 ID=X": index 5 gives "3", indexes 12 and 13 give "07", and index 18 on
    // gives "X".
    registro.posicion = detalle.mid(5, 1);
    registro.area = detalle.mid(12, 2);
    registro.nombre = detalle.mid(kLargoFijo);
    return registro;
}

void RegistrosJueces::Reescribir(const QString& id, int posicion, int area, const QString& nombre)
{
    if (id.isEmpty())
        return;
    base_.Ejecutar(QStringLiteral("UPDATE movtemp SET tmpdet = ? WHERE tmpkey = ?"),
                   {DetalleRegistroJuez(posicion, area, nombre), ClaveRegistroJuez(id)});
}

void RegistrosJueces::BorrarJuez(const QString& id)
{
    if (id.isEmpty())
        return;
    BorrarClave(ClaveRegistroJuez(id));
}

void RegistrosJueces::BorrarClave(const QString& clave)
{
    BorrarPorClaves(base_, QStringLiteral("movtemp"), QStringLiteral("tmpreg"), QStringLiteral("tmpkey = ?"), {clave});
}

QList<RegistroJuez> RegistrosJueces::Listar()
{
    QSqlQuery filas = base_.Ejecutar(
        QStringLiteral("SELECT tmpkey, tmpdet FROM movtemp WHERE tmpkey like ? ORDER BY tmpkey"), {kPrefijo + u'%'});
    QList<RegistroJuez> registros;
    while (filas.next())
        registros.append(LeerRegistroJuez(filas.value(0).toString(), filas.value(1).toString()));
    return registros;
}

} // namespace zeplar
