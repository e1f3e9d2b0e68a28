#pragma once

#include <QtCore/QList>
#include <QtCore/QRandomGenerator>

#include <utility>

namespace zeplar {

// The first and the last index of a list (the last is -1 for an empty list).
struct LimitesArreglo {
    qsizetype inferior = 0;
    qsizetype superior = -1;
};

// Shuffles a list in place: for each index i from the first to the last, a
// number r is drawn in [0, 1) and element i is exchanged with element
// L + floor(r * n), L the first index and n the length, so that every element is
// exchanged once with one drawn from the whole list. The source is anything with
// generateDouble() in [0, 1), such as a QRandomGenerator seeded by the caller.
template <typename T, typename Azar>
LimitesArreglo MezclarArreglo(QList<T>& arreglo, Azar& azar)
{
    const LimitesArreglo limites{0, arreglo.size() - 1};
    const qsizetype largo = arreglo.size();
    for (qsizetype i = limites.inferior; i <= limites.superior; ++i) {
        const qsizetype j = qMin(limites.superior, limites.inferior + qsizetype(azar.generateDouble() * double(largo)));
        std::swap(arreglo[i], arreglo[j]);
    }
    return limites;
}

// The same with a source seeded afresh on every call.
template <typename T>
LimitesArreglo MezclarArreglo(QList<T>& arreglo)
{
    QRandomGenerator azar = QRandomGenerator::securelySeeded();
    return MezclarArreglo(arreglo, azar);
}

} // namespace zeplar
