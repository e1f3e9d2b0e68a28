/*
 * A QDateEdit with a calendar pop-up whose minimum date, kSinFecha, stands for no date: the
 * special-value text shows it blank, and it maps to and from an invalid QDate.
 */
#include "ui/CampoFecha.h"

namespace zeplar {

namespace {

// Stands for "no date"; shown blank.
const QDate kSinFecha(1752, 9, 14);

} // namespace

CampoFecha::CampoFecha(QWidget* padre) : QDateEdit(padre)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setMinimumDate(kSinFecha);
    setSpecialValueText(QStringLiteral(" "));
    setDate(QDate::currentDate());
}

QDate CampoFecha::Fecha() const
{
    return date() == kSinFecha ? QDate() : date();
}

void CampoFecha::setFecha(const QDate& fecha)
{
    setDate(fecha.isValid() ? fecha : kSinFecha);
}

} // namespace zeplar
