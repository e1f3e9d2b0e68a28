#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <stdexcept>

namespace zeplar {

class FuenteTextos;

// The limit of what a file may hold that a read passed, if any.
enum class LimiteArchivo { Ninguno, Bytes, Lineas, LargoLinea, Campos, LargoCampo };

// A text file that could not be read or written, or a line of it that could
// not be used (line numbers count from 1; 0 when no line is meant), or a file
// refused for passing one of the limits of what it may hold: then the limit
// passed, its value and, for a field, the field's place in its line (from 0).
class ErrorArchivo : public std::runtime_error {
public:
    ErrorArchivo(const QString& ruta, const QString& detalle, int linea = 0);
    ErrorArchivo(const QString& ruta, LimiteArchivo limite, qint64 valorLimite, int linea = 0, int campo = -1);
    const QString& ruta() const { return ruta_; }
    const QString& detalle() const { return detalle_; }
    int linea() const { return linea_; }
    LimiteArchivo limite() const { return limite_; }
    qint64 valorLimite() const { return valorLimite_; }
    int campo() const { return campo_; }

private:
    QString ruta_;
    QString detalle_;
    int linea_;
    LimiteArchivo limite_ = LimiteArchivo::Ninguno;
    qint64 valorLimite_ = 0;
    int campo_ = -1;
};

// What the operator is told of a file refused for a limit, in section
// "Generic" (the file's name, the line, the field and the limit); for any
// other failure the file's name and the system's words.
QString DescribirErrorArchivo(const FuenteTextos& textos, const ErrorArchivo& error);

// The most a text file of the program's (settings, notices) is read of.
constexpr qint64 kBytesArchivoTexto = 16 * 1024 * 1024;

// The program's text files are UTF-8; files written by older tools are in
// Windows-1252, which is what bytes that are not valid UTF-8 are read as.
QString DecodificarTexto(const QByteArray& bytes);
// The whole file, decoded; throws ErrorArchivo when it cannot be read, or
// when it holds more bytes than the limit (before any of it is read).
QString LeerArchivoTexto(const QString& ruta, qint64 bytesMaximos = kBytesArchivoTexto);
// Creates or replaces the file with the text in UTF-8; throws ErrorArchivo.
void EscribirArchivoTexto(const QString& ruta, const QString& texto);

} // namespace zeplar
