/*
 * Puts a layer under SQLite's default file system whose files pass every call to SQLite's own file
 * stored right after them, except writes, which fail with SQLITE_FULL while the shared flag lleno
 * is set. Instalar registers the layer as the new default once per process. The constructor
 * installs it and then reopens the connection, so the database's files are opened through it. The
 * destructor only clears the flag; the layer stays registered.
 */
#include "apoyo/DiscoDePrueba.h"

#include "common/BaseDatos.h"

#include <sqlite3.h>

#include <atomic>

namespace zeplar::pruebas {

namespace {

// SQLite's own file system, which every file goes on to: this one only
// refuses writes while the disk is full.
sqlite3_vfs* propio = nullptr;
// A copy of the default file system with its own name, file size and xOpen, registered as the new
// default.
sqlite3_vfs disco;
// Atomic because the test sets it while SQLite reads it on whatever thread writes.
std::atomic<bool> lleno{false};

// base must come first: SQLite hands out a pointer to it, and Real casts that pointer back to the
// whole struct.
struct Archivo {
    sqlite3_file base;
    sqlite3_file* real; // SQLite's own file, right after this one
};

sqlite3_file* Real(sqlite3_file* archivo)
{
    return reinterpret_cast<Archivo*>(archivo)->real;
}

int Cerrar(sqlite3_file* a) { return Real(a)->pMethods->xClose(Real(a)); }
int Leer(sqlite3_file* a, void* datos, int n, sqlite3_int64 lugar)
{
    return Real(a)->pMethods->xRead(Real(a), datos, n, lugar);
}
int Escribir(sqlite3_file* a, const void* datos, int n, sqlite3_int64 lugar)
{
    // Reads, syncs, locks and shared memory still pass through while full, so SQLite sees only a
    // write that fails.
    return lleno ? SQLITE_FULL : Real(a)->pMethods->xWrite(Real(a), datos, n, lugar);
}
int Truncar(sqlite3_file* a, sqlite3_int64 largo) { return Real(a)->pMethods->xTruncate(Real(a), largo); }
int Sincronizar(sqlite3_file* a, int modo) { return Real(a)->pMethods->xSync(Real(a), modo); }
int Largo(sqlite3_file* a, sqlite3_int64* largo) { return Real(a)->pMethods->xFileSize(Real(a), largo); }
int Bloquear(sqlite3_file* a, int nivel) { return Real(a)->pMethods->xLock(Real(a), nivel); }
int Desbloquear(sqlite3_file* a, int nivel) { return Real(a)->pMethods->xUnlock(Real(a), nivel); }
int Reservado(sqlite3_file* a, int* reservado) { return Real(a)->pMethods->xCheckReservedLock(Real(a), reservado); }
int Control(sqlite3_file* a, int orden, void* dato) { return Real(a)->pMethods->xFileControl(Real(a), orden, dato); }
int Sector(sqlite3_file* a) { return Real(a)->pMethods->xSectorSize(Real(a)); }
int Caracteristicas(sqlite3_file* a) { return Real(a)->pMethods->xDeviceCharacteristics(Real(a)); }
int MapaCompartido(sqlite3_file* a, int region, int tamano, int extender, void volatile** mapa)
{
    return Real(a)->pMethods->xShmMap(Real(a), region, tamano, extender, mapa);
}
int BloqueoCompartido(sqlite3_file* a, int desde, int cuantos, int modo)
{
    return Real(a)->pMethods->xShmLock(Real(a), desde, cuantos, modo);
}
void Barrera(sqlite3_file* a) { Real(a)->pMethods->xShmBarrier(Real(a)); }
int SoltarCompartido(sqlite3_file* a, int borrar) { return Real(a)->pMethods->xShmUnmap(Real(a), borrar); }
int Traer(sqlite3_file* a, sqlite3_int64 lugar, int n, void** datos)
{
    return Real(a)->pMethods->xFetch(Real(a), lugar, n, datos);
}
int Devolver(sqlite3_file* a, sqlite3_int64 lugar, void* datos)
{
    return Real(a)->pMethods->xUnfetch(Real(a), lugar, datos);
}

// Version 3 requires the shared-memory and fetch entries; the functions must follow the field
// order of sqlite3_io_methods.
const sqlite3_io_methods metodos = {3,      Cerrar,         Leer,           Escribir,        Truncar,   Sincronizar,
                                    Largo,  Bloquear,       Desbloquear,    Reservado,       Control,   Sector,
                                    Caracteristicas, MapaCompartido, BloqueoCompartido, Barrera, SoltarCompartido,
                                    Traer,  Devolver};

int Abrir(sqlite3_vfs*, const char* nombre, sqlite3_file* archivo, int modo, int* modoAbierto)
{
    auto* propia = reinterpret_cast<Archivo*>(archivo);
    // propia + 1 is the first byte past Archivo, inside the extra propio->szOsFile bytes each file
    // is given.
    propia->real = reinterpret_cast<sqlite3_file*>(propia + 1);
    const int resultado = propio->xOpen(propio, nombre, propia->real, modo, modoAbierto);
    // SQLite closes what has methods, even after a failed open.
    archivo->pMethods = propia->real->pMethods ? &metodos : nullptr;
    return resultado;
}

// The disk becomes the file system of every connection opened from now on.
void Instalar()
{
    // Further calls return at once, so the layer is registered and the default copied only once.
    if (propio)
        return;
    propio = sqlite3_vfs_find(nullptr);
    disco = *propio;
    // Registration links the struct into SQLite's list; the copied link must not be kept.
    disco.pNext = nullptr;
    disco.zName = "zeplar_disco_de_prueba";
    // Each file gets room for both parts: with a default that needs N bytes, SQLite allocates
    // sizeof(Archivo) + N.
    disco.szOsFile = int(sizeof(Archivo)) + propio->szOsFile;
    disco.xOpen = Abrir;
    sqlite3_vfs_register(&disco, 1);
}

} // namespace

DiscoDePrueba::DiscoDePrueba(BaseDatos& base)
{
    Instalar();
    // Only files opened after registration use the layer, so reopening must come after Instalar.
    base.Reabrir();
}

DiscoDePrueba::~DiscoDePrueba()
{
    // The layer stays installed; only writes resume.
    Llenar(false);
}

void DiscoDePrueba::Llenar(bool estado)
{
    // The next xWrite on any file sees the new state.
    lleno = estado;
}

} // namespace zeplar::pruebas
