/*
 * Holds the rows of a forms ranking and serves the window: the text of each cell, which cells may
 * be edited, and edits that set editada. It also moves and removes rows, ranks them and picks the
 * ticked pair to send. Promedio feeds both the shown average and Ordenar, which compares averages
 * rounded to the hundredth, so rows that show the same average keep their load order.
 */
#include "brackets/ListaPromedios.h"

#include "common/Conversiones.h"

#include <QtCore/QLocale>

#include <algorithm>

namespace zeplar {

double ListaPromedios::Promedio(int fila) const
{
    const std::array<double, 5>& p = filas_.at(fila).puntajes;
    double suma = 0;
    // Only the first jueces_ scores count. For example, three judges giving 8, 9 and 7.5 make 24.5
    // / 3 = 8.1666…, which is shown as "8.17".
    for (int j = 0; j < jueces_; ++j)
        suma += p[j];
    return suma / jueces_;
}

QString ListaPromedios::Texto(double valor)
{
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    // The value is rounded before it is formatted, and no group separator is added, so 1234.5
    // reads "1234.50" rather than "1,234.50".
    return local.toString(RedondearDecimales(valor, 2), 'f', 2);
}

QString ListaPromedios::TextoCelda(int fila, int columna) const
{
    const FilaPromedio& f = filas_.at(fila);
    switch (columna) {
    case kMarca:
        return f.marcada ? QStringLiteral("-1") : QStringLiteral("0");
    case kNombre:
        return f.nombre;
    case kPromedio:
        return Texto(Promedio(fila));
    case kPuesto:
        return f.puesto;
    case kRegistro:
        // The key is padded to two digits: 7 becomes "07", while 123 stays "123".
        return QString::number(f.registro).rightJustified(2, QLatin1Char('0'));
    case kOrden:
        return QString::number(f.orden);
    default:
        if (columna >= kJuez1 && columna < kJuez1 + 5)
            return Texto(f.puntajes[columna - kJuez1]);
        return {};
    }
}

bool ListaPromedios::Editable(int fila, int columna) const
{
    if (fila < 0 || fila >= Cantidad())
        return false;
    // With three judges only columns 2 to 4 pass this check, so columns 5 and 6 stay locked.
    if (columna != kMarca && (columna < kJuez1 || columna >= kJuez1 + jueces_))
        return false;
    return fila == 0 || !filas_.at(fila - 1).nombre.trimmed().isEmpty();
}

void ListaPromedios::Marcar(int fila, bool marcada)
{
    filas_[fila].marcada = marcada;
    editada = true;
}

void ListaPromedios::PonerPuntaje(int fila, int juez, const QString& texto)
{
    filas_[fila].puntajes[juez] = ConvertirADoble(texto);
    editada = true;
}

bool ListaPromedios::Intercambiar(int fila, int otra)
{
    if (fila < 0 || otra < 0 || fila >= Cantidad() || otra >= Cantidad())
        return false;
    if (filas_.at(fila).nombre.isEmpty() || filas_.at(otra).nombre.isEmpty())
        return false;
    // The shading stays with the place, everything else travels.
    std::swap(filas_[fila], filas_[otra]);
    // The whole rows have just been exchanged, so swapping sombra back returns each place's
    // shading to where it was.
    std::swap(filas_[fila].sombra, filas_[otra].sombra);
    return true;
}

void ListaPromedios::Quitar(int fila)
{
    filas_.removeAt(fila);
}

void ListaPromedios::Ordenar()
{
    QList<std::pair<double, FilaPromedio>> conPromedio;
    for (int i = 0; i < Cantidad(); ++i)
        conPromedio.append({RedondearDecimales(Promedio(i), 2), filas_.at(i)});
    std::stable_sort(conPromedio.begin(), conPromedio.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (int i = 0; i < Cantidad(); ++i) {
        filas_[i] = conPromedio.at(i).second;
        // The place is the row's position, so tied averages still get different places.
        filas_[i].puesto = QString::number(i + 1);
    }
}

EnvioPromedios ListaPromedios::Seleccion() const
{
    EnvioPromedios envio;
    QList<int> marcadas;
    for (int i = 0; i < Cantidad(); ++i)
        if (filas_.at(i).marcada)
            marcadas.append(i);
    // None ticked or more than two ticked leaves the default result, CantidadErronea.
    if (marcadas.isEmpty() || marcadas.size() > 2)
        return envio;
    for (int i : marcadas)
        if (filas_.at(i).nombre.isEmpty()) {
            envio.resultado = EnvioPromedios::Resultado::SinNombre;
            return envio;
        }
    envio.resultado = EnvioPromedios::Resultado::Enviar;
    envio.rojo = filas_.at(marcadas.first()).nombre;
    if (marcadas.size() == 2) {
        const int segunda = marcadas.last();
        envio.azul = filas_.at(segunda).nombre;
        // With ticks on rows 1 and 3 of six rows, rows 4 and 5 become the next pair. Rows past the
        // end leave those names empty.
        if (segunda + 1 < Cantidad()) {
            envio.rojoSiguiente = filas_.at(segunda + 1).nombre;
            if (segunda + 2 < Cantidad())
                envio.azulSiguiente = filas_.at(segunda + 2).nombre;
        }
    }
    return envio;
}

} // namespace zeplar
