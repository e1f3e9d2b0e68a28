#pragma once

namespace zeplar {
class BaseDatos;
}

namespace zeplar::pruebas {

// The disk under the embedded database files, filled on demand: while full,
// every write SQLite makes to a file (the database, its journal or its log)
// fails as on a disk without room (SQLITE_FULL), whichever statement makes it
// (a COMMIT as well). Made, it opens the connection again so that its files
// are written through it; its end empties the disk.
class DiscoDePrueba {
public:
    explicit DiscoDePrueba(BaseDatos& base);
    ~DiscoDePrueba();
    DiscoDePrueba(const DiscoDePrueba&) = delete;
    DiscoDePrueba& operator=(const DiscoDePrueba&) = delete;

    void Llenar(bool lleno);
};

} // namespace zeplar::pruebas
