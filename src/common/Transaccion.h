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
    ~Transaccion();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;

    void Confirmar();

private:
    QString Punto() const;
    void Cerrar();

    BaseDatos& base_;
    int nivel_ = 0; // 0 for the transaction itself, else the savepoint's depth
    bool abierta_ = false;
};

} // namespace zeplar
