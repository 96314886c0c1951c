// Enter on buttons and Alt+letter for the menus.
#include "gui/access/keyboard.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <map>

TEnterPressesButton::TEnterPressesButton(const std::vector<QPushButton*>& buttons, QObject* parent)
    : QObject(parent) {
    for (QPushButton* button : buttons) {
        button->installEventFilter(this);
    }
}

bool TEnterPressesButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Keypad Enter arrives with KeypadModifier set, so that one is masked out; Enter with Ctrl,
    // Shift or Alt is passed on unhandled.
    if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    auto* button = qobject_cast<QPushButton*>(watched);
    // A held key presses once, as Space does.
    if (button && button->isEnabled() && !key->isAutoRepeat()) {
        button->click();
    }
    // Swallowed even when nothing was clicked, so Enter on a held key goes no further than this
    // filter.
    return true;
}

namespace {

// The letter a caption starts with, without its accent, in upper case; none for a caption that
// does not start with a letter.
QChar FirstLetter(const QString& caption) {
    // Form D splits an accented letter into base and combining mark: "Énigme" gives "É", then "E"
    // plus the accent, and at(0) is the "E".
    const QString plain = caption.trimmed().left(1).normalized(QString::NormalizationForm_D);
    if (plain.isEmpty() || !plain.at(0).isLetter()) {
        return QChar();
    }
    return plain.at(0).toUpper();
}

}  // namespace

TMenuMnemonics::TMenuMnemonics(QMenuBar* bar) : QObject(bar), bar_(bar) {
    Refresh();
}

void TMenuMnemonics::Refresh() {
    // The old shortcuts go first: two on the same key in one window would be ambiguous, and Qt
    // then emits activated for neither. The window is their parent and may have deleted some
    // already; their QPointer is then null, and deleting null does nothing.
    for (const QPointer<QShortcut>& shortcut : shortcuts_) {
        delete shortcut.data();
    }
    shortcuts_.clear();
    std::multimap<QChar, QAction*> byLetter;
    for (QAction* action : bar_->actions()) {
        const QChar letter = FirstLetter(action->text());
        // An entry without a menu is left out, so it cannot take a letter from a menu.
        if (action->menu() && !letter.isNull()) {
            byLetter.emplace(letter, action);
        }
    }
    for (const auto& [letter, action] : byLetter) {
        if (byLetter.count(letter) != 1) {
            continue;
        }
        auto* shortcut =
            new QShortcut(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(letter.unicode()))),
                          bar_->window());
        QMenuBar* bar = bar_;
        connect(shortcut, &QShortcut::activated, bar,
                [bar, menu = action] { bar->setActiveAction(menu); });
        shortcuts_.emplace_back(shortcut);
    }
}
