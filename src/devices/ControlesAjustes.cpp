#include "devices/ControlesAjustes.h"

#include "ui/ControlLista.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QWidget>

namespace zeplar {

void LlenarNumeros(QComboBox* lista, int desde, int hasta, int digitos)
{
    const ControlLista control(lista);
    control.Limpiar();
    for (int numero = desde; numero <= hasta; ++numero)
        control.Agregar(QStringLiteral("%1").arg(numero, digitos, 10, QLatin1Char('0')), numero);
    control.PonerIndice(-1);
}

void MostrarValor(QComboBox* lista, qint32 valor)
{
    if (!SeleccionarComboPorDato(valor, lista))
        lista->setCurrentIndex(-1);
}

qint32 ValorElegido(const QComboBox* lista, qint32 guardado)
{
    return lista->currentIndex() < 0 ? guardado : lista->currentData().toInt();
}

void FondoBlanco(QWidget* control)
{
    QPalette blanco = control->palette();
    blanco.setColor(QPalette::Window, Qt::white);
    control->setPalette(blanco);
    control->setAutoFillBackground(true);
}

} // namespace zeplar
