#include "common/Textos.h"

namespace zeplar {

QString ReemplazarMarcas(QString texto, const QStringList& valores)
{
    // One pass from left to right, so that a value that holds a mark is put in
    // as it is. A number without a value keeps its mark.
    QString resultado;
    resultado.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] != u'?' || i + 1 == texto.size()) {
            resultado += texto[i];
            continue;
        }
        if (texto[i + 1] == u'#') {
            resultado += QStringLiteral("\r\n");
            ++i;
            continue;
        }
        qsizetype fin = i + 1;
        while (fin < texto.size() && texto[fin].isDigit())
            ++fin;
        const qsizetype numero = fin > i + 1 ? texto.mid(i + 1, fin - i - 1).toLongLong() : 0;
        if (numero >= 1 && numero <= valores.size()) {
            resultado += valores.at(numero - 1);
            i = fin - 1;
        } else {
            resultado += texto[i];
        }
    }
    return resultado;
}

} // namespace zeplar
