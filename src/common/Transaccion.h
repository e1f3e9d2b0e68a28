#pragma once

#include <QtCore/QString>

namespace zeplar {

class BaseDatos;

// One transaction on the program's connection: the statements run between its
// start and Confirmar() are kept together, or undone together when it ends
// without Confirmar() (a statement threw). A Transaccion started while another
// is open is a savepoint of it: undone alone, or kept as a part of the outer
// one. Starting and confirming throw ErrorBase.
class Transaccion {
public:
    explicit Transaccion(BaseDatos& base);
    // A transaction that runs alone among those of every station that take the
    // lock of the same name (Dialecto::TransaccionExclusiva): a second one
    // waits until the first has ended, and only then reads, so that a check
    // made inside still holds when it writes. Taken inside another
    // transaction, the lock is held until the outermost one has ended; on the
    // embedded engine the outer transaction's own write lock decides.
    Transaccion(BaseDatos& base, const QString& exclusiva);
    ~Transaccion();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;

    void Confirmar();

private:
    void Empezar(const QString& sentencia);
    void Deshacer();
    void Bloquear(const QString& sentencia, const QString& nombre);
    QString Punto() const;
    void Cerrar();

    BaseDatos& base_;
    int nivel_ = 0; // 0 for the transaction itself, else the savepoint's depth
    bool abierta_ = false;
};

} // namespace zeplar
