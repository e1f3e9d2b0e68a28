#pragma once

namespace zeplar {

class BaseDatos;

// One transaction on the program's connection: the statements run between its
// start and Confirmar() are kept together, or undone together when it ends
// without Confirmar() (a statement threw). Starting and confirming throw ErrorBase.
class Transaccion {
public:
    explicit Transaccion(BaseDatos& base);
    ~Transaccion();
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;

    void Confirmar();

private:
    BaseDatos& base_;
    bool abierta_ = false;
};

} // namespace zeplar
