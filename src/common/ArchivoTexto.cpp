/*
 * Reads and writes the program's text files and describes their failures. LeerArchivoTexto opens
 * the file, enforces a byte limit and hands the bytes to DecodificarTexto, which tries UTF-8 and
 * otherwise falls back to a per-byte Windows-1252 table. EscribirArchivoTexto writes UTF-8 through
 * QSaveFile. ErrorArchivo carries the path, the detail, the line and, when one applies, the limit
 * passed. Its exception text is built in English by Mensaje and DetalleLimite, while
 * DescribirErrorArchivo turns limit errors into the operator's language.
 */
#include "common/ArchivoTexto.h"

#include "common/Textos.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QSaveFile>
#include <QtCore/QStringDecoder>

namespace zeplar {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; its five unassigned
// bytes keep their Latin-1 meaning, as Windows itself reads them.
constexpr char16_t kWindows1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Each byte becomes one UTF-16 unit, so the text is exactly as long as the byte array. Bytes below
// 0x80 and from 0xA0 up keep their own code point, so 0x41 gives "A"; 0x80-0x9F are looked up at
// index byte minus 0x80.
QString DecodificarWindows1252(const QByteArray& bytes)
{
    QString texto(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        texto[i] = (byte >= 0x80 && byte < 0xA0) ? QChar(kWindows1252[byte - 0x80]) : QChar(byte);
    }
    return texto;
}

QString Mensaje(const QString& ruta, const QString& detalle, int linea)
{
    return ruta + (linea > 0 ? QStringLiteral(":%1").arg(linea) : QString()) + QStringLiteral(": ") + detalle;
}

// The limit in the system's words, for logs and for messages before any
// language text can be read.
QString DetalleLimite(LimiteArchivo limite, qint64 valor, int campo)
{
    switch (limite) {
    case LimiteArchivo::Bytes: return QStringLiteral("more than %1 bytes").arg(valor);
    case LimiteArchivo::Lineas: return QStringLiteral("more than %1 lines").arg(valor);
    case LimiteArchivo::LargoLinea: return QStringLiteral("a line of more than %1 characters").arg(valor);
    case LimiteArchivo::Campos: return QStringLiteral("a line of more than %1 fields").arg(valor);
    // The field number fills %1 and the limit fills %2; the field is counted from 0.
    case LimiteArchivo::LargoCampo: return QStringLiteral("field %1 of more than %2 characters").arg(campo).arg(valor);
    case LimiteArchivo::Ninguno: break;
    }
    return {};
}

} // namespace

ErrorArchivo::ErrorArchivo(const QString& ruta, const QString& detalle, int linea)
    : std::runtime_error(Mensaje(ruta, detalle, linea).toStdString()), ruta_(ruta), detalle_(detalle), linea_(linea)
{
}

// The detail is built twice, once for the exception text and once for detalle_, from the same
// arguments.
ErrorArchivo::ErrorArchivo(const QString& ruta, LimiteArchivo limite, qint64 valorLimite, int linea, int campo)
    : std::runtime_error(Mensaje(ruta, DetalleLimite(limite, valorLimite, campo), linea).toStdString()), ruta_(ruta),
      detalle_(DetalleLimite(limite, valorLimite, campo)), linea_(linea), limite_(limite), valorLimite_(valorLimite),
      campo_(campo)
{
}

// Only the file name is shown, not the full path. The marks are filled in the order name, line,
// field and limit; the limit is in the locale's number format.
QString DescribirErrorArchivo(const FuenteTextos& textos, const ErrorArchivo& error)
{
    const QString nombre = QFileInfo(error.ruta()).fileName();
    const char* clave = nullptr;
    switch (error.limite()) {
    case LimiteArchivo::Bytes: clave = "ArchivoMuyGrande"; break;
    case LimiteArchivo::Lineas: clave = "ArchivoMuchasLineas"; break;
    case LimiteArchivo::LargoLinea: clave = "ArchivoLineaLarga"; break;
    case LimiteArchivo::Campos: clave = "ArchivoMuchosCampos"; break;
    case LimiteArchivo::LargoCampo: clave = "ArchivoCampoLargo"; break;
    // Failures that passed no limit keep the system's own words.
    case LimiteArchivo::Ninguno: return Mensaje(nombre, error.detalle(), error.linea());
    }
    return ReemplazarMarcas(textos.TraerTexto(QStringLiteral("Generic"), QLatin1String(clave)),
                            {nombre, QString::number(error.linea()), QString::number(error.campo()),
                             QLocale().toString(error.valorLimite())});
}

// A single invalid UTF-8 sequence anywhere, such as a lone 0xE9 byte, makes the whole file decode
// as Windows-1252.
QString DecodificarTexto(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    return utf8.hasError() ? DecodificarWindows1252(bytes) : texto;
}

QString LeerArchivoTexto(const QString& ruta, qint64 bytesMaximos)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        throw ErrorArchivo(ruta, archivo.errorString());
    // A file that is no regular file (a pipe, a device) tells no size: it is
    // read up to one byte past the limit, never further.
    const QByteArray bytes = archivo.size() > bytesMaximos ? QByteArray() : archivo.read(bytesMaximos + 1);
    if (archivo.size() > bytesMaximos || bytes.size() > bytesMaximos)
        throw ErrorArchivo(ruta, LimiteArchivo::Bytes, bytesMaximos);
    return DecodificarTexto(bytes);
}

void EscribirArchivoTexto(const QString& ruta, const QString& texto)
{
    QSaveFile archivo(ruta);
    // QSaveFile writes to a temporary file and commit puts it in place, so a failed write leaves
    // the old file untouched.
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(texto.toUtf8()) < 0 || !archivo.commit())
        throw ErrorArchivo(ruta, archivo.errorString());
}

} // namespace zeplar
