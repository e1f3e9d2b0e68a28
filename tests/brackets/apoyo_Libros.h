/*
 * Test helpers that build spreadsheet workbooks from plain lists of cells and rewrite zip
 * packages. A list of HojaLibro, often filled through Columna, goes either to EscribirXlsx, which
 * calls the loaded writer library sheet by sheet, or to EscribirXls, which sends it as JSON to a
 * python3 script run as a child process. ReemplazarParte reads every entry of an existing zip into
 * memory, passes the named one through the caller's function and writes the whole package again
 * under the same path.
 */
#pragma once

#include "ui/BibliotecaXlsx.h"

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QVariant>
#include <functional>
#include <quazip.h>
#include <quazipfile.h>

namespace zeplar::pruebas {

// Workbooks the tests write: .xlsx through the program's libxlsxwriter, .xls
// through python3-xlwt.

struct CeldaLibro {
    // Row and column reach both writers unchanged, and both libraries count them from zero.
    int fila;
    int columna;
    QVariant valor; // a number or a text
};

struct HojaLibro {
    QString nombre;
    QList<CeldaLibro> celdas;
};

// The texts down one column from a row; empty texts leave their cell empty.
inline QList<CeldaLibro> Columna(const QStringList& textos, int primeraFila = 0, int columna = 0)
{
    // Skipped texts still advance the row: {"a", "", "b"} from row 2 gives cells (2, 0, "a") and
    // (4, 0, "b").
    QList<CeldaLibro> celdas;
    for (int i = 0; i < textos.size(); ++i)
        if (!textos.at(i).isEmpty())
            celdas.append({primeraFila + i, columna, textos.at(i)});
    return celdas;
}

inline bool EscribirXlsx(const QString& ruta, const QList<HojaLibro>& hojas)
{
    // Without the library no file is attempted and the result is false.
    const BibliotecaXlsx* x = CargarBibliotecaXlsx();
    if (!x)
        return false;
    // The C library takes the path as a narrow string, so it is encoded the way the file system
    // expects.
    const QByteArray archivo = QFile::encodeName(ruta);
    lxw_workbook* libro = x->workbook_new(archivo.constData());
    if (!libro)
        return false;
    for (const HojaLibro& hoja : hojas) {
        // The UTF-8 bytes are held in locals so the pointers passed to the library point at live
        // data during each call.
        const QByteArray nombre = hoja.nombre.toUtf8();
        lxw_worksheet* pagina = x->workbook_add_worksheet(libro, nombre.constData());
        for (const CeldaLibro& celda : hoja.celdas) {
            if (celda.valor.typeId() == QMetaType::QString) {
                const QByteArray texto = celda.valor.toString().toUtf8();
                x->worksheet_write_string(pagina, celda.fila, lxw_col_t(celda.columna), texto.constData(), nullptr);
            } else {
                x->worksheet_write_number(pagina, celda.fila, lxw_col_t(celda.columna), celda.valor.toDouble(), nullptr);
            }
        }
    }
    // The library writes the file on close, so the close status decides the result.
    return x->workbook_close(libro) == LXW_NO_ERROR;
}

// False when python3 or its xlwt module is missing, or the file was not written.
inline bool EscribirXls(const QString& ruta, const QList<HojaLibro>& hojas)
{
    // Each cell becomes a [row, column, value] triple, the shape the script unpacks as f, c, v.
    QJsonArray lista;
    for (const HojaLibro& hoja : hojas) {
        QJsonArray celdas;
        for (const CeldaLibro& celda : hoja.celdas)
            celdas.append(QJsonArray{celda.fila, celda.columna, QJsonValue::fromVariant(celda.valor)});
        lista.append(QJsonObject{{QStringLiteral("nombre"), hoja.nombre}, {QStringLiteral("celdas"), celdas}});
    }
    // The system's Python, where Debian installs python3-xlwt, before any other on the PATH.
    const QString programa = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                              : QStringLiteral("python3");
    QProcess python;
    python.start(programa,
                 {QStringLiteral("-c"), QStringLiteral("import json, sys, xlwt\n"
                                                       "d = json.load(sys.stdin)\n"
                                                       "libro = xlwt.Workbook(encoding='utf-8')\n"
                                                       "for h in d['hojas']:\n"
                                                       "    hoja = libro.add_sheet(h['nombre'])\n"
                                                       "    for f, c, v in h['celdas']:\n"
                                                       "        hoja.write(f, c, v)\n"
                                                       "libro.save(d['ruta'])\n")});
    // If the interpreter cannot be started, no input is sent and the result is false.
    if (!python.waitForStarted())
        return false;
    python.write(QJsonDocument(QJsonObject{{QStringLiteral("ruta"), ruta}, {QStringLiteral("hojas"), lista}}).toJson());
    // Closing the input gives json.load its end of file; otherwise the script keeps waiting and
    // waitForFinished times out.
    python.closeWriteChannel();
    // A missing xlwt module or a failed save raises in the script, which ends with a nonzero exit
    // code.
    return python.waitForFinished() && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

// Rewrites one part of a zip package, the others copied as they are.
inline bool ReemplazarParte(const QString& ruta, const QString& parte,
                            const std::function<QByteArray(QByteArray)>& cambio)
{
    QList<std::pair<QString, QByteArray>> partes;
    {
        // The reader lives only in this block, so the source is closed before the same path is
        // opened for writing.
        QuaZip origen(ruta);
        if (!origen.open(QuaZip::mdUnzip))
            return false;
        for (bool hay = origen.goToFirstFile(); hay; hay = origen.goToNextFile()) {
            QuaZipFile archivo(&origen);
            if (!archivo.open(QIODevice::ReadOnly))
                return false;
            const QString nombre = archivo.getActualFileName();
            const QByteArray datos = archivo.readAll();
            // Every entry whose full name equals parte goes through cambio; if none matches, the
            // package is still rewritten with its contents unchanged.
            partes.append({nombre, nombre == parte ? cambio(datos) : datos});
        }
    }
    QuaZip destino(ruta);
    if (!destino.open(QuaZip::mdCreate))
        return false;
    // Entries are written back in the order they were read.
    for (const auto& [nombre, datos] : partes) {
        QuaZipFile archivo(&destino);
        if (!archivo.open(QIODevice::WriteOnly, QuaZipNewInfo(nombre)))
            return false;
        archivo.write(datos);
        archivo.close();
    }
    destino.close();
    // Errors while closing show only through getZipError, so it decides the result.
    return destino.getZipError() == 0;
}

} // namespace zeplar::pruebas
