#include "common/ArchivoTexto.h"

#include <QtCore/QFile>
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

QString DecodificarWindows1252(const QByteArray& bytes)
{
    QString texto(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        texto[i] = (byte >= 0x80 && byte < 0xA0) ? QChar(kWindows1252[byte - 0x80]) : QChar(byte);
    }
    return texto;
}

} // namespace

ErrorArchivo::ErrorArchivo(const QString& ruta, const QString& detalle, int linea)
    : std::runtime_error((ruta + (linea > 0 ? QStringLiteral(":%1").arg(linea) : QString()) + QStringLiteral(": ") +
                          detalle)
                             .toStdString()),
      ruta_(ruta), detalle_(detalle), linea_(linea)
{
}

QString DecodificarTexto(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    return utf8.hasError() ? DecodificarWindows1252(bytes) : texto;
}

QString LeerArchivoTexto(const QString& ruta)
{
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        throw ErrorArchivo(ruta, archivo.errorString());
    return DecodificarTexto(archivo.readAll());
}

void EscribirArchivoTexto(const QString& ruta, const QString& texto)
{
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(texto.toUtf8()) < 0 || !archivo.commit())
        throw ErrorArchivo(ruta, archivo.errorString());
}

} // namespace zeplar
