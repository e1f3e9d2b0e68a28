#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QRandomGenerator>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>
#include <numeric>

namespace zeplar::pruebas {

// How the script ends a bout.
enum class Desenlace {
    Puntos,          // the judges give the winner more points
    Desempate,       // a tied round, then a tie-break round won on points
    PuntoDeOro,      // tied round and tie-break, then the golden point
    Castigo,         // the judges tie, a penalty point against the loser decides
    Descalificacion, // the loser is disqualified while the round runs
};
constexpr int kDesenlaces = 5;

// The championship the script draws from a seed: registrations spread over
// sparring categories of 1, 2, ... 32 entrants (then again from 1), each
// competitor with a strength no other has. The stronger wins every bout, in a
// way (Desenlace) the seed picks per pair; nothing here asks the program.
struct Guion {
    Guion(int inscriptos, quint32 semilla) : semilla_(semilla)
    {
        QRandomGenerator azar(semilla);
        QList<int> fuerzas(inscriptos);
        std::iota(fuerzas.begin(), fuerzas.end(), 1);
        std::shuffle(fuerzas.begin(), fuerzas.end(), azar);
        const QStringList apellidos{"PÉREZ", "O'NEILL", "SOTO", "RIVAS", "ÑÚÑEZ", "PAZ", "LIMA", "DA SILVA"};
        int tamano = 1, enCategoria = 0;
        for (int i = 0; i < inscriptos; ++i) {
            if (enCategoria == 0)
                tamanos.append(tamano);
            const int categoria = int(tamanos.size());
            const QString nombre = QStringLiteral("%1 %2").arg(apellidos[i % apellidos.size()]).arg(i + 1, 4, 10, QLatin1Char('0'));
            nombres.append(nombre);
            categoriaDe.insert(nombre, categoria);
            fuerza.insert(nombre, fuerzas[i]);
            if (++enCategoria == tamano) {
                enCategoria = 0;
                tamano = tamano % 32 + 1;
            }
        }
        if (enCategoria > 0)
            tamanos.last() = enCategoria;
    }

    // The registrations file as the organiser writes it (";", decimal commas),
    // the draw order shuffled within each category.
    QByteArray Inscripciones() const
    {
        QRandomGenerator azar(semilla_ + 1);
        QByteArray csv;
        for (int i = 0; i < nombres.size(); ++i) {
            const QString& n = nombres[i];
            const QString apellido = n.section(QLatin1Char(' '), 0, -2);
            csv += QStringLiteral("%1;1;%2;;0;0;20;M;1,70;60,5;SI;NO;;;%3;0;0;%4;0;0;;0;1;0;0;0;%5;;;%6;%7\r\n")
                       .arg(i + 1)
                       .arg(i + 1)
                       .arg(categoriaDe.value(n))
                       .arg(azar.bounded(1, 1000))
                       .arg(n, apellido, n.section(QLatin1Char(' '), -1))
                       .toUtf8();
        }
        return csv;
    }
    QByteArray Categorias() const
    {
        QByteArray csv;
        for (int c = 1; c <= tamanos.size(); ++c)
            csv += QStringLiteral("%1;M;1;10;18;34;%2;%3;N;1;0;Adultos %1 (%4)\r\n")
                       .arg(c)
                       .arg(40 + c)
                       .arg(41 + c)
                       .arg(tamanos[c - 1])
                       .toUtf8();
        return csv;
    }

    bool Gana(const QString& a, const QString& b) const { return fuerza.value(a) > fuerza.value(b); }
    Desenlace DesenlaceDe(const QString& a, const QString& b) const
    {
        const QString par = a < b ? a + QLatin1Char('|') + b : b + QLatin1Char('|') + a;
        return Desenlace((qHash(par, semilla_) >> 3) % kDesenlaces);
    }

    QList<int> tamanos; // entrants of category code k + 1
    QStringList nombres;
    QHash<QString, int> categoriaDe;
    QHash<QString, int> fuerza;

private:
    quint32 semilla_;
};

// A bracket's podium; empty places where nobody stands.
struct Podio {
    QString primero, segundo, tercero, cuarto;
    bool operator==(const Podio&) const = default;
    QString Texto() const { return QStringList{primero, segundo, tercero, cuarto}.join(QLatin1String(" / ")); }
};

// What a bracket must end in, worked out from where the generation placed its
// entrants (stage and slot, both from 1) and the script alone: every pair of a
// stage column meets unless the next place was given already, winners go on,
// the losers of both semifinals meet for third place.
struct LlaveEsperada {
    Podio podio;
    int combates = 0;
    QString error; // a placement the script cannot fight through
};

inline LlaveEsperada Esperar(const QMap<QPair<int, int>, QString>& ubicados, const Guion& guion)
{
    constexpr int kColumnas = 5;
    LlaveEsperada r;
    QList<QStringList> col(kColumnas + 1);
    for (int c = 1; c <= kColumnas; ++c)
        col[c] = QStringList(1 << (kColumnas + 1 - c));
    for (auto it = ubicados.cbegin(); it != ubicados.cend(); ++it)
        col[it.key().first][it.key().second - 1] = it.value();
    QStringList perdedoresSemifinal;
    for (int c = 1; c < kColumnas; ++c)
        for (int p = 0; p < col[c + 1].size(); ++p) {
            const QString& a = col[c][2 * p];
            const QString& b = col[c][2 * p + 1];
            if (!col[c + 1][p].isEmpty() || (a.isEmpty() && b.isEmpty()))
                continue;
            if (a.isEmpty() || b.isEmpty()) {
                r.error = QStringLiteral("stage %1 slot %2 has no pair").arg(c + 1).arg(p + 1);
                return r;
            }
            ++r.combates;
            col[c + 1][p] = guion.Gana(a, b) ? a : b;
            if (c == kColumnas - 1)
                perdedoresSemifinal << (guion.Gana(a, b) ? b : a);
        }
    const QString& a = col[kColumnas][0];
    const QString& b = col[kColumnas][1];
    if (!a.isEmpty() && !b.isEmpty()) {
        ++r.combates;
        r.podio.primero = guion.Gana(a, b) ? a : b;
        r.podio.segundo = guion.Gana(a, b) ? b : a;
    }
    if (perdedoresSemifinal.size() == 2) {
        ++r.combates;
        const bool primero = guion.Gana(perdedoresSemifinal[0], perdedoresSemifinal[1]);
        r.podio.tercero = perdedoresSemifinal[primero ? 0 : 1];
        r.podio.cuarto = perdedoresSemifinal[primero ? 1 : 0];
    }
    return r;
}

} // namespace zeplar::pruebas
