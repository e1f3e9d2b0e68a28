#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <stdexcept>

namespace zeplar {

// A text file that could not be read or written, or a line of it that could
// not be used (line numbers count from 1; 0 when no line is meant).
class ErrorArchivo : public std::runtime_error {
public:
    ErrorArchivo(const QString& ruta, const QString& detalle, int linea = 0);
    const QString& ruta() const { return ruta_; }
    const QString& detalle() const { return detalle_; }
    int linea() const { return linea_; }

private:
    QString ruta_;
    QString detalle_;
    int linea_;
};

// The program's text files are UTF-8; files written by older tools are in
// Windows-1252, which is what bytes that are not valid UTF-8 are read as.
QString DecodificarTexto(const QByteArray& bytes);
// The whole file, decoded; throws ErrorArchivo when it cannot be read.
QString LeerArchivoTexto(const QString& ruta);
// Creates or replaces the file with the text in UTF-8; throws ErrorArchivo.
void EscribirArchivoTexto(const QString& ruta, const QString& texto);

} // namespace zeplar
