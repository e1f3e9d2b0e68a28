#pragma once

#include <QtCore/QString>
#include <cstddef>
#include <cstdint>

namespace zeplar {
class BaseDatos;
}

namespace zeplar::fuzz {

// Starts Qt's core for the run: the database drivers and the text codecs need it.
void IniciarQt();

// A path in the run's own folder, which is made on first use and removed when
// the run ends.
QString RutaFuzz(const QString& relativa);

// Writes the input's bytes to that path, replacing what was there, and returns it.
QString EscribirEntrada(const uint8_t* datos, size_t tamano, const QString& relativa);

// The embedded database of the run, an SQLite file in the run's folder, opened
// on first use. It does not wait for the disk: a run only needs it to answer.
BaseDatos& BaseFuzz();

// Ends the run as a crash: the input broke what its reader promises.
[[noreturn]] void Incumplido(const char* promesa);

} // namespace zeplar::fuzz
