/*
 * Presents either a QComboBox or a QListWidget through one interface: each constructor sets one
 * pointer, and each method branches on combo_. The object holds only the pointer, so it is passed
 * by value. The free functions select an entry by text or by code and, for a stored value that no
 * entry holds, append an entry of its own and select it.
 */
#include "ui/ControlLista.h"

#include "common/Conversiones.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>

namespace zeplar {

namespace {

// Adds an entry for a stored value that no entry holds, and selects it.
void AgregarGuardado(const QString& texto, qint32 dato, ControlLista lista)
{
    lista.Agregar(texto, dato);
    // The new entry is the last one, at Cantidad() - 1.
    lista.PonerIndice(lista.Cantidad() - 1);
}

} // namespace

void ControlLista::Agregar(const QString& texto, qint32 dato, int posicion) const
{
    if (combo_) {
        // A negative position appends.
        combo_->insertItem(posicion < 0 ? combo_->count() : posicion, texto, dato);
        return;
    }
    auto* entrada = new QListWidgetItem(texto);
    // The code goes under Qt::UserRole, the same role that QComboBox::insertItem uses for its
    // data, so Dato reads both widgets alike.
    entrada->setData(Qt::UserRole, dato);
    lista_->insertItem(posicion < 0 ? lista_->count() : posicion, entrada);
}

void ControlLista::Limpiar() const
{
    if (combo_)
        combo_->clear();
    else
        lista_->clear();
}

int ControlLista::Cantidad() const
{
    return combo_ ? combo_->count() : lista_->count();
}

QString ControlLista::Texto(int indice) const
{
    if (combo_)
        return combo_->itemText(indice);
    const QListWidgetItem* entrada = lista_->item(indice);
    // An index out of range gives an empty text, and Dato gives 0.
    return entrada ? entrada->text() : QString();
}

qint32 ControlLista::Dato(int indice) const
{
    if (combo_)
        return combo_->itemData(indice).toInt();
    const QListWidgetItem* entrada = lista_->item(indice);
    return entrada ? entrada->data(Qt::UserRole).toInt() : 0;
}

int ControlLista::Indice() const
{
    return combo_ ? combo_->currentIndex() : lista_->currentRow();
}

void ControlLista::PonerIndice(int indice) const
{
    if (combo_)
        combo_->setCurrentIndex(indice);
    else
        lista_->setCurrentRow(indice);
}

bool SeleccionarComboPorTexto(const QString& texto, ControlLista lista)
{
    for (int i = 0; i < lista.Cantidad(); ++i) {
        // The first match wins, so duplicate texts select the earlier entry.
        if (lista.Texto(i).compare(texto, Qt::CaseInsensitive) == 0) {
            lista.PonerIndice(i);
            return true;
        }
    }
    return false;
}

void MostrarTextoGuardado(const QString& texto, ControlLista lista)
{
    // An empty text returns before any search or addition.
    if (texto.isEmpty() || SeleccionarComboPorTexto(texto, lista))
        return;
    AgregarGuardado(texto, 0, lista);
}

bool SeleccionarComboPorDato(const QVariant& valor, ControlLista lista)
{
    // A value that is not numeric, or that converts to empty text, matches nothing.
    if (!EsNumerico(valor) || ConvertirATexto(valor).isEmpty())
        return false;
    const double buscado = ConvertirADoble(valor);
    for (int i = 0; i < lista.Cantidad(); ++i) {
        // The int code is compared as a double: 5.0 matches code 5, and 5.5 matches none.
        if (lista.Dato(i) == buscado) {
            lista.PonerIndice(i);
            return true;
        }
    }
    return false;
}

void MostrarDatoGuardado(qint32 dato, ControlLista lista)
{
    // The search comes first, so an entry holding 0 is still selected; otherwise 0 adds nothing.
    if (SeleccionarComboPorDato(dato, lista) || dato == 0)
        return;
    AgregarGuardado(QString::number(dato), dato, lista);
}

qint32 TraerItemDataCombo(ControlLista lista)
{
    const int indice = lista.Indice();
    // With no selection the index is -1, which gives 0.
    return indice < 0 ? 0 : lista.Dato(indice);
}

} // namespace zeplar
