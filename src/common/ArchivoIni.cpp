#include "common/ArchivoIni.h"

#include "common/ArchivoTexto.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringView>

namespace zeplar {

namespace {

const QString kSalto = QStringLiteral("\r\n");
constexpr QFile::Permissions kSoloDueno = QFile::ReadOwner | QFile::WriteOwner;

// Creates the file when missing and leaves it writable by its owner; the files
// with passwords stay private to the owner.
void PrepararArchivo(const QString& ruta)
{
    const bool privado = ArchivoConClaves(ruta);
    QFile archivo(ruta);
    if (!archivo.exists()) {
        const QIODevice::OpenMode modo = QIODevice::WriteOnly | QIODevice::Append;
        if (!(privado ? archivo.open(modo, kSoloDueno) : archivo.open(modo)))
            throw ErrorArchivo(ruta, archivo.errorString());
        archivo.close();
    }
    archivo.setPermissions(privado ? kSoloDueno : archivo.permissions() | kSoloDueno);
}

// Every line end as CR LF, the last line ended too.
QString NormalizarSaltos(QString texto)
{
    texto.replace(kSalto, QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    texto.replace(QLatin1Char('\n'), kSalto);
    if (!texto.isEmpty() && !texto.endsWith(kSalto))
        texto += kSalto;
    return texto;
}

// A section header is a line of its own that starts with "[" and holds no "=":
// a "[" inside a value ("clave=a[b") belongs to its setting.
bool EsCabecera(QStringView linea)
{
    return linea.startsWith(QLatin1Char('[')) && !linea.contains(QLatin1Char('='));
}

// Where the header line that ends the section starting at desde (the start of a
// line) begins; the text's size when none follows.
qsizetype FinDeSeccion(const QString& texto, qsizetype desde)
{
    while (desde < texto.size()) {
        qsizetype finLinea = texto.indexOf(QLatin1Char('\n'), desde);
        if (finLinea < 0)
            finLinea = texto.size();
        QStringView linea = QStringView(texto).mid(desde, finLinea - desde);
        if (linea.endsWith(QLatin1Char('\r')))
            linea.chop(1);
        if (EsCabecera(linea))
            return desde;
        desde = finLinea + 1;
    }
    return texto.size();
}

bool EsControl(QChar caracter)
{
    return caracter.unicode() <= u'\r';
}

// The text without the control characters (line breaks, tabs, zeros, ...) at its ends.
QString SinControlesEnExtremos(const QString& texto)
{
    qsizetype fin = texto.size();
    while (fin > 0 && EsControl(texto.at(fin - 1)))
        --fin;
    qsizetype primero = 0;
    while (primero < fin && EsControl(texto.at(primero)))
        ++primero;
    return texto.mid(primero, fin - primero);
}

// The file's text with key=value set in the section.
QString TextoConClave(const QString& texto, const QString& seccion, const QString& clave, const QString& valor)
{
    // A leading line break lets the first line be found like the others; a
    // trailing "[]" header always ends the last section. The text is searched as it is
    // written, without control characters at its ends: a header behind the
    // zeros a crash may leave at the start of a file is the section's header.
    const QString previo = kSalto + NormalizarSaltos(SinControlesEnExtremos(texto));
    const QString conFin = previo + QStringLiteral("[]");
    const QString linea = clave + QLatin1Char('=') + valor;
    const QString cabecera = kSalto + QLatin1Char('[') + seccion + QStringLiteral("]\r");

    QString nuevo;
    const qsizetype inicio = conFin.indexOf(cabecera, 0, Qt::CaseInsensitive);
    if (inicio < 0) {
        nuevo = previo + kSalto + kSalto + QLatin1Char('[') + seccion + QLatin1Char(']') + kSalto + linea;
    } else {
        const qsizetype finCabecera = inicio + cabecera.size(); // the line feed ending the header
        const qsizetype finSeccion = FinDeSeccion(conFin, finCabecera + 1);
        const qsizetype lineaClave =
            conFin.indexOf(QLatin1Char('\n') + clave + QLatin1Char('='), inicio, Qt::CaseInsensitive);
        if (lineaClave < 0 || lineaClave > finSeccion) {
            nuevo = previo.left(finCabecera + 1) + linea + kSalto + previo.mid(finCabecera + 1);
        } else {
            const qsizetype finLinea = previo.indexOf(QLatin1Char('\r'), lineaClave);
            nuevo = previo.left(lineaClave + 1) + linea + previo.mid(finLinea);
        }
    }
    nuevo.remove(0, 1);

    const QString tres = kSalto + kSalto + kSalto;
    const QString dos = kSalto + kSalto;
    while (nuevo.contains(tres))
        nuevo.replace(tres, dos);
    return SinControlesEnExtremos(nuevo) + kSalto;
}

} // namespace

bool ArchivoConClaves(const QString& ruta)
{
    static const QRegularExpression nombres(QStringLiteral("^(setup\\.\\d+|conexion\\.ini)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return nombres.match(QFileInfo(ruta).fileName()).hasMatch();
}

QString LeerIni(const QString& ruta, const QString& seccion, const QString& clave)
{
    PrepararArchivo(ruta);
    const QString cabecera = QLatin1Char('[') + seccion + QLatin1Char(']');
    const QString prefijo = clave + QLatin1Char('=');
    const QStringList lineas = NormalizarSaltos(LeerArchivoTexto(ruta)).split(kSalto);
    bool enSeccion = false;
    for (const QString& linea : lineas) {
        if (EsCabecera(linea))
            enSeccion = linea.compare(cabecera, Qt::CaseInsensitive) == 0;
        else if (enSeccion && linea.startsWith(prefijo, Qt::CaseInsensitive))
            return linea.mid(prefijo.size());
    }
    return QStringLiteral("0");
}

void GrabarIni(const QString& ruta, const QString& seccion, const QString& clave, const QString& valor)
{
    PrepararArchivo(ruta);
    // Written aside and moved over the old file, which keeps its permissions.
    EscribirArchivoTexto(ruta, TextoConClave(LeerArchivoTexto(ruta), seccion, clave, valor));
}

} // namespace zeplar
