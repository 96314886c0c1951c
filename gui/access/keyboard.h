// Keys for a child who plays with the keyboard alone: Enter presses the focused button, and Alt
// with the first letter of a menu's caption opens that menu.
#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QMenuBar;
class QPushButton;
class QShortcut;

// Makes Enter and keypad Enter press a button while it has the focus, as Space does. No button
// becomes a default button: Enter elsewhere, in an answer field for instance, presses nothing.
class TEnterPressesButton : public QObject {
    Q_OBJECT
public:
    // Watches `buttons`; the filter belongs to `parent`.
    TEnterPressesButton(const std::vector<QPushButton*>& buttons, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Alt+letter for the menus of `bar`, taken from their captions as they read now, so that no
// caption changes: each menu whose first letter no other menu shares opens with Alt and that
// letter (an accent dropped: Alt+E for "Énigme"). Menus that share a letter get none.
class TMenuMnemonics : public QObject {
    Q_OBJECT
public:
    explicit TMenuMnemonics(QMenuBar* bar);

    // Takes the letters from the captions again, after they were translated.
    void Refresh();

private:
    QMenuBar* bar_;
    std::vector<QPointer<QShortcut>> shortcuts_;
};
