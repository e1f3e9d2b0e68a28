#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>

class QComboBox;
class QListWidget;

namespace zeplar {

// A combo box or a list box seen as a list of entries, each a text with a 32-bit
// code (its item data, kept in Qt::UserRole). Entries are counted from 0; the
// selected index is -1 when nothing is selected.
class ControlLista {
public:
    ControlLista(QComboBox* combo) : combo_(combo) {}
    ControlLista(QListWidget* lista) : lista_(lista) {}

    // At the end, or at a position.
    void Agregar(const QString& texto, qint32 dato = 0, int posicion = -1) const;
    void Limpiar() const;
    int Cantidad() const;
    QString Texto(int indice) const;
    qint32 Dato(int indice) const;
    int Indice() const;
    void PonerIndice(int indice) const;

private:
    QComboBox* combo_ = nullptr;
    QListWidget* lista_ = nullptr;
};

// Selects the first entry whose text equals the text, letter case ignored; false
// and nothing changed when none does.
bool SeleccionarComboPorTexto(const QString& texto, ControlLista lista);
// Shows a stored text: selects the entry that holds it, letter case ignored, or
// adds an entry of its own for a text that none holds (code 0) and selects it,
// so that the operator sees the text and saving the selection keeps it. An
// empty text selects nothing.
void MostrarTextoGuardado(const QString& texto, ControlLista lista);
// The same over the codes, compared as values.
bool SeleccionarComboPorDato(const QVariant& valor, ControlLista lista);
// Shows a stored code: selects the entry that holds it, or adds an entry of its
// own for a code that none holds (the code as its text) and selects it, so that
// the operator sees the code and saving the selection keeps it. Code 0, what an
// empty list saves, selects nothing unless an entry holds it.
void MostrarDatoGuardado(qint32 dato, ControlLista lista);
// The selected entry's code, 0 when nothing is selected (combo and list boxes alike).
qint32 TraerItemDataCombo(ControlLista lista);

} // namespace zeplar
