#pragma once

#include <QtWidgets/QDoubleSpinBox>

namespace zeplar {

// The numeric edit: a number within a range, typed with "," or "." as the
// decimal separator whatever the locale, and which can be left empty.
class EdicionNumerica : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit EdicionNumerica(QWidget* padre = nullptr);

    // Empties the field; its value reads as 0 (or the minimum when 0 is out of range).
    void Vaciar();
    bool Vacia() const { return text().isEmpty(); }

protected:
    QValidator::State validate(QString& texto, int& posicion) const override;
    double valueFromText(const QString& texto) const override;
};

} // namespace zeplar
