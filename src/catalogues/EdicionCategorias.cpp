/*
 * Reads and writes the category rows of one of two tables chosen by TipoCategoria: maecdc, with
 * columns prefixed cdc, for sparring, and maecdf, prefixed cdf, for forms. Tabla and Prefijo build
 * each statement's table and column names, while the values themselves are bound. Only the
 * sparring table has the two weight columns, so inserts and updates splice in their names and
 * placeholders only for Lucha. Values for short columns pass through Sexo and Corto first, and
 * Modificar does its check and its write inside one transaction.
 */
#include "catalogues/EdicionCategorias.h"

#include "catalogues/Numeros.h"
#include "common/BaseDatos.h"
#include "common/Conversiones.h"
#include "common/Transaccion.h"

#include <QtSql/QSqlQuery>
#include <limits>

namespace zeplar {

namespace {

constexpr int kLargoSexo = 20;

// The sex as its column takes it: no sex is the empty text, never NULL.
QString Sexo(const QString& sexo)
{
    // A null text becomes the empty literal, so the column gets "" rather than NULL. A longer text
    // is cut to kLargoSexo, so a 25-character sex keeps its first 20.
    return sexo.isNull() ? QStringLiteral("") : sexo.left(kLargoSexo);
}

// A value for a smallint column: 0 when the column cannot hold it.
qint32 Corto(qint32 valor)
{
    // Anything outside -32768..32767 becomes 0 instead of failing the statement: 40000 is stored
    // as 0, while -5 stays -5.
    return valor < std::numeric_limits<qint16>::min() || valor > std::numeric_limits<qint16>::max() ? 0 : valor;
}

} // namespace

QString EdicionCategorias::Tabla() const
{
    return tipo_ == TipoCategoria::Lucha ? QStringLiteral("maecdc") : QStringLiteral("maecdf");
}

QString EdicionCategorias::Prefijo() const
{
    return tipo_ == TipoCategoria::Lucha ? QStringLiteral("cdc") : QStringLiteral("cdf");
}

qint32 EdicionCategorias::ProximoCodigo()
{
    QSqlQuery mayor = base_.Ejecutar(QStringLiteral("SELECT MAX(%1cod) FROM %2").arg(Prefijo(), Tabla()));
    // MAX gives one NULL row on an empty table, hence the isNull check that answers 1; with codes
    // 3 and 7 in the table the answer is 8.
    return mayor.next() && !mayor.value(0).isNull() ? NumeroLeido(mayor.value(0)) + 1 : 1;
}

std::optional<Categoria> EdicionCategorias::Cargar(qint32 codigo)
{
    const QString p = Prefijo();
    QSqlQuery fila = base_.Ejecutar(QStringLiteral("SELECT * FROM %1 WHERE %2cod = ?").arg(Tabla(), p), {codigo});
    if (!fila.next())
        return std::nullopt;
    // Each column name is the prefix plus a suffix, so "nom" reads cdcnom or cdfnom.
    const auto campo = [&](const char* nombre) { return fila.value(p + QLatin1String(nombre)); };
    Categoria c;
    c.codigo = NumeroLeido(campo("cod"));
    c.sexo = ConvertirATexto(campo("sex"));
    c.grado1 = NumeroLeido(campo("gr1"));
    c.grado2 = NumeroLeido(campo("gr2"));
    c.edad1 = NumeroLeido(campo("ed1"));
    c.edad2 = NumeroLeido(campo("ed2"));
    // Forms rows have no weight columns, so a forms category keeps peso1 and peso2 at 0.
    if (tipo_ == TipoCategoria::Lucha) {
        c.peso1 = ConvertirADoble(campo("pe1"));
        c.peso2 = ConvertirADoble(campo("pe2"));
    }
    c.nombre = ConvertirATexto(campo("nom"));
    c.Pro = campo("pro").toString();
    c.Grp = NumeroLeido(campo("grp"));
    c.Suma = NumeroLeido(campo("sum"));
    return c;
}

qint32 EdicionCategorias::Agregar(const Categoria& categoria)
{
    Categoria nueva = categoria;
    // Whatever Pro, Grp and Suma the caller passes, a new row starts with "N", 0 and 0.
    nueva.Pro = QStringLiteral("N");
    nueva.Grp = 0;
    nueva.Suma = 0;
    const QString p = Prefijo();
    const bool lucha = tipo_ == TipoCategoria::Lucha;
    const QString pesos = lucha ? QStringLiteral("%1pe1, %1pe2, ").arg(p) : QString();
    // Values are appended in the column order of the INSERT: sex, grades, ages, the weights for
    // sparring only, then pro, grp, sum and name. A change to one list must be matched in the
    // other.
    QVariantList valores{Sexo(nueva.sexo), Corto(nueva.grado1), Corto(nueva.grado2), Corto(nueva.edad1),
                         Corto(nueva.edad2)};
    if (lucha)
        valores << nueva.peso1 << nueva.peso2;
    // The name is trimmed and cut to 100 characters for sparring and 80 for forms.
    valores << nueva.Pro << nueva.Grp << nueva.Suma << nueva.nombre.trimmed().left(lucha ? 100 : 80);
    QSqlQuery alta = base_.Ejecutar(QStringLiteral("INSERT INTO %1 (%2sex, %2gr1, %2gr2, %2ed1, %2ed2, %3%2pro, %2grp, "
                                                   "%2sum, %2nom) VALUES (?, ?, ?, ?, ?, %4?, ?, ?, ?)")
                                        .arg(Tabla(), p, pesos, lucha ? QStringLiteral("?, ?, ") : QString()),
                                    valores);
    const QVariant codigo = alta.lastInsertId();
    if (codigo.isValid() && NumeroLeido(codigo) > 0)
        return NumeroLeido(codigo);
    // When the driver gives no usable id, the new row is taken to hold the current highest code.
    return ProximoCodigo() - 1;
}

bool EdicionCategorias::Modificar(const Categoria& categoria)
{
    const QString p = Prefijo();
    const bool lucha = tipo_ == TipoCategoria::Lucha;
    Transaccion transaccion(base_);
    QSqlQuery existe =
        base_.Ejecutar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2cod = ?").arg(Tabla(), p), {categoria.codigo});
    // A missing row returns false before anything is written, and Confirmar is never reached.
    if (!existe.next() || NumeroLeido(existe.value(0)) == 0)
        return false;
    // Releases the COUNT's result before the UPDATE runs.
    existe.finish();
    QVariantList valores{Sexo(categoria.sexo), Corto(categoria.grado1), Corto(categoria.grado2),
                         Corto(categoria.edad1), Corto(categoria.edad2)};
    if (lucha)
        valores << categoria.peso1 << categoria.peso2;
    // Unlike Agregar, the loaded Pro, Grp and Suma are written back; Pro keeps only its first
    // character after trimming. The code goes last to fill the WHERE placeholder.
    valores << categoria.Pro.trimmed().left(1) << Corto(categoria.Grp) << Corto(categoria.Suma)
            << categoria.nombre.trimmed().left(lucha ? 100 : 80) << categoria.codigo;
    base_.Ejecutar(QStringLiteral("UPDATE %1 SET %2sex = ?, %2gr1 = ?, %2gr2 = ?, %2ed1 = ?, %2ed2 = ?, %3%2pro = ?, "
                                  "%2grp = ?, %2sum = ?, %2nom = ? WHERE %2cod = ?")
                       .arg(Tabla(), p, lucha ? QStringLiteral("%1pe1 = ?, %1pe2 = ?, ").arg(p) : QString()),
                   valores);
    transaccion.Confirmar();
    return true;
}

} // namespace zeplar
