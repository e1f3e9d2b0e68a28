#include "common/Textos.h"

namespace zeplar {

QString ConMarcasVisibles(QString texto)
{
    constexpr char16_t kPrimeraFigura = 0x2400; // Unicode's control pictures: U+2400 is NUL
    // Read without touching the text: one with nothing to mark is not copied.
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (const char16_t letra = texto.at(i).unicode(); letra < 0x20)
            texto[i] = QChar(char16_t(kPrimeraFigura + letra));
    return texto;
}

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
