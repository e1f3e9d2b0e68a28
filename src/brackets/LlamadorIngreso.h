#pragma once

#include <QtCore/QString>

namespace zeplar {

// What the bracket-entry dialogs (typed and imported competitors) use of the
// window that opens them, the bracket board or the ranking list. The caller
// refuses a started bracket before it opens a dialog, and re-places and redraws
// the bracket after the dialog closed, saved or not.
class LlamadorIngreso {
public:
    virtual ~LlamadorIngreso() = default;

    // "C" a sparring bracket, "F" a forms bracket.
    virtual QString tcom() const = 0;
    // The bracket number, which is its category's code.
    virtual qint16 NumeroLlave() const = 0;
    // The competition's name as the caller shows it; empty while it has none.
    virtual QString Competencia() const = 0;
    // The name the operator gave when a dialog asked for it.
    virtual void PonerCompetencia(const QString& nombre) = 0;
    // A competition name typed on the caller but not applied yet.
    virtual QString InpTxt() const = 0;
};

} // namespace zeplar
