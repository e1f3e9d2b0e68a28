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
#include <array>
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
// way (Desenlace) the seed picks per pair. The first registrations also
// perform forms, where the stronger gets the better score from every judge;
// nothing here asks the program.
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
            const QString escrito = QStringLiteral("%1 %2").arg(apellidos[i % apellidos.size()]).arg(i + 1, 4, 10, QLatin1Char('0'));
            nombres.append(escrito);
            const QString nombre = Guardado(escrito);
            categoriaDe.insert(nombre, categoria);
            fuerza.insert(nombre, fuerzas[i]);
            if (++enCategoria == tamano) {
                enCategoria = 0;
                tamano = tamano % 32 + 1;
            }
        }
        if (enCategoria > 0)
            tamanos.last() = enCategoria;
        // The forms categories take the first registrations in turn; each
        // competitor's place in its category, strongest first, sets the
        // judges' deductions.
        int siguiente = 0;
        for (const int tamano : kTamanosFormas) {
            QStringList miembros;
            for (int k = 0; k < tamano && siguiente < nombres.size(); ++k, ++siguiente) {
                miembros << Guardado(nombres[siguiente]);
                categoriaFormasDe.insert(miembros.last(), int(tamanosFormas.size()) + 1);
            }
            tamanosFormas.append(int(miembros.size()));
            std::sort(miembros.begin(), miembros.end(), [this](const QString& a, const QString& b) { return Gana(a, b); });
            for (int k = 0; k < miembros.size(); ++k)
                puestoFormas.insert(miembros[k], k);
            ordenFormas.append(miembros);
        }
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
            const int formas = categoriaFormasDe.value(Guardado(n));
            csv += QStringLiteral("%1;1;%2;;0;0;20;M;1,70;60,5;SI;%8;;;%3;%9;0;%4;0;%10;;0;1;%11;0;0;%5;;;%6;%7\r\n")
                       .arg(i + 1)
                       .arg(i + 1)
                       .arg(categoriaDe.value(Guardado(n)))
                       .arg(azar.bounded(1, 1000))
                       .arg(n, apellido, n.section(QLatin1Char(' '), -1), formas ? QStringLiteral("SI") : QStringLiteral("NO"))
                       .arg(formas)
                       .arg(azar.bounded(1, 1000))
                       .arg(formas ? 1 : 0)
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

    // The forms categories: code, sex, grades, ages, whether by promotion,
    // group, sum and name.
    QByteArray CategoriasFormas() const
    {
        QByteArray csv;
        for (int c = 1; c <= tamanosFormas.size(); ++c)
            csv += QStringLiteral("%1;M;1;10;18;34;N;1;0;Formas %1 (%2)\r\n").arg(c).arg(tamanosFormas[c - 1]).toUtf8();
        return csv;
    }
    // The forms categories from this one on are ranked by average, the others by bracket.
    static constexpr int kPrimeraPorPromedio = 6;
    bool PorPromedio(int categoria) const { return categoria >= kPrimeraPorPromedio; }
    // The tenths a judge (from 0) takes off a performance: two per place below
    // the category's best, and one more from the second judge, so every judge
    // puts the stronger first and the averages never tie.
    int Deduccion(const QString& nombre, int juez) const { return 2 * puestoFormas.value(nombre) + (juez == 1 ? 1 : 0); }

    bool Gana(const QString& a, const QString& b) const { return fuerza.value(a) > fuerza.value(b); }
    Desenlace DesenlaceDe(const QString& a, const QString& b) const
    {
        const QString par = a < b ? a + QLatin1Char('|') + b : b + QLatin1Char('|') + a;
        return Desenlace((qHash(par, semilla_) >> 3) % kDesenlaces);
    }

    // A name as the import stores it: an apostrophe is a blank.
    static QString Guardado(QString escrito) { return escrito.replace(QLatin1Char('\''), QLatin1Char(' ')); }

    QList<int> tamanos; // entrants of category code k + 1
    QStringList nombres; // as the registrations file writes them; the maps below hold them as stored
    QHash<QString, int> categoriaDe;
    QHash<QString, int> fuerza;
    QList<int> tamanosFormas;          // entrants of forms category code k + 1
    QHash<QString, int> categoriaFormasDe;
    QHash<QString, int> puestoFormas;  // place within the forms category, from 0
    QList<QStringList> ordenFormas;    // each forms category, strongest first

    static constexpr std::array<int, 9> kTamanosFormas{2, 3, 4, 5, 8, 1, 2, 5, 6};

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
    for (auto it = ubicados.cbegin(); it != ubicados.cend(); ++it) {
        if (!guion.fuerza.contains(it.value())) {
            r.error = QStringLiteral("the bracket holds %1, whom the script does not know").arg(it.value());
            return r;
        }
        col[it.key().first][it.key().second - 1] = it.value();
    }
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
