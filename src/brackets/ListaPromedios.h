#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

#include <array>

namespace zeplar {

// One competitor of a forms ranking: the bracket row and the judges' scores of
// its latest forms bout.
struct FilaPromedio {
    bool marcada = false; // ticked to be sent to the scoreboard
    QString nombre;
    std::array<double, 5> puntajes{}; // judges 1 to 5; 4 and 5 stay 0 with three judges
    QString puesto;                   // the place given by Ordenar; empty before
    qint32 registro = 0;              // the bracket row's key (dllreg); 0 for none
    qint32 actuacion = 0;             // the forms bout record the scores were read from; 0 for none
    std::array<double, 5> leidos{};   // the scores as they were read from it
    int orden = 0;                    // the position at loading, from 1
    int sombra = 0;                   // the shading's position: stays in place when two rows change places
};

// What sending the ticked competitors gives: refused, or the pair called and
// the pair after it by position in the list.
struct EnvioPromedios {
    enum class Resultado {
        Enviar,
        CantidadErronea, // none ticked, or more than two
        SinNombre        // a ticked row has no name
    };
    Resultado resultado = Resultado::CantidadErronea;
    QString rojo;
    QString azul; // empty with one ticked
    QString rojoSiguiente;
    QString azulSiguiente;
};

// The forms ranking by the judges' average, without a window: the rows in the
// order shown, the ticks, the edit guard, the moves and the places. Every judge
// of the area counts, none is dropped; the average is shown and ranked rounded
// to the hundredth.
class ListaPromedios {
public:
    // The columns of the list as the window shows them.
    enum Columna {
        kMarca = 0,
        kNombre = 1,
        kJuez1 = 2, // to kJuez1 + 4
        kPromedio = 7,
        kPuesto = 8,
        kRegistro = 9,
        kOrden = 10,
        kColumnas = 11
    };

    // Three or five judges (any count other than 3 is taken as five).
    explicit ListaPromedios(int jueces = 3) : jueces_(jueces == 3 ? 3 : 5) {}

    int Jueces() const { return jueces_; }
    void Cargar(QList<FilaPromedio> filas) { filas_ = std::move(filas); }
    const QList<FilaPromedio>& Filas() const { return filas_; }
    const FilaPromedio& Fila(int fila) const { return filas_.at(fila); }
    int Cantidad() const { return int(filas_.size()); }

    // The average of a row, unrounded, and as shown ("0.00" in the program's
    // locale). Scores are shown the same way.
    double Promedio(int fila) const;
    static QString Texto(double valor);
    // The text of a cell (a row index from 0) as the list shows it; the tick is
    // "-1" or "0".
    QString TextoCelda(int fila, int columna) const;

    // The edit guard: only the tick and the judges' columns, and only on the
    // first row or below a row with a name.
    bool Editable(int fila, int columna) const;
    void Marcar(int fila, bool marcada);
    // A score typed: "," or "." as decimal separator; what is no number is 0.
    void PonerPuntaje(int fila, int juez, const QString& texto);
    // Two rows change places with all they hold; nothing when either has no
    // name. False when nothing moved.
    bool Intercambiar(int fila, int otra);
    void Quitar(int fila);
    // Orders the rows by their shown average, highest first, equal averages
    // keeping their order, and numbers the places from 1.
    void Ordenar();
    // The ticked rows, top down: the first is red, the second blue; the pair
    // after is the two rows that follow the second ticked row.
    EnvioPromedios Seleccion() const;

    // A score, a tick or a move since loading: the list is saved at closing.
    bool editada = false;

private:
    int jueces_;
    QList<FilaPromedio> filas_;
};

} // namespace zeplar
