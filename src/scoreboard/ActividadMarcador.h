#pragma once

#include <QtCore/QEvent>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>

#include <functional>

class QWidget;

namespace zeplar {

// The operator's work that keeps one scoreboard open. Installed on the
// application for as long as the scoreboard's window lives, it sees every
// input event (a mouse move, press, release, double click or wheel turn, a
// key) before its target does, and calls alActuar when the target is the
// scoreboard's:
// - the scoreboard's window and whatever lies inside it, its child-window
//   frame included, and any window whose parent is one of them (a dialog it
//   opens on itself);
// - a window the scoreboard opened that lives on its own (its bracket board),
//   as `propia` tells;
// - a modal dialog or a popup menu shown while the operator's last input was
//   the scoreboard's (a message box it asks, a dialog without a parent, a
//   dialog of its bracket board), for as long as that window stays shown.
// Input anywhere else is not the scoreboard's: another child window of the
// main window, the main window's menus, a dialog another window opened.
class ActividadMarcador : public QObject {
public:
    using Propia = std::function<bool(const QWidget*)>;

    ActividadMarcador(QWidget* tablero, Propia propia, std::function<void()> alActuar);
    ~ActividadMarcador() override;

    // Whether the widget is the scoreboard's, as above.
    bool EsDelMarcador(const QWidget* control) const;
    // The events that are the operator's input.
    static bool EsEntrada(QEvent::Type tipo);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* tablero_;
    Propia propia_;
    std::function<void()> alActuar_;
    QList<QPointer<QWidget>> mostradas_; // dialogs and menus shown in answer to the scoreboard's input
    bool ultimaSuya_ = false;            // the operator's last input was the scoreboard's
};

} // namespace zeplar
