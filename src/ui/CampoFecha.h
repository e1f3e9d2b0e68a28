#pragma once

#include <QtWidgets/QDateEdit>

namespace zeplar {

// The date field, with its calendar pop-up. It can hold no date: it then shows
// blank and Fecha() is an invalid QDate.
class CampoFecha : public QDateEdit {
    Q_OBJECT
public:
    explicit CampoFecha(QWidget* padre = nullptr);

    QDate Fecha() const;
    // An invalid date empties the field.
    void setFecha(const QDate& fecha);
};

} // namespace zeplar
