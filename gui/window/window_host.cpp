// The window as the features beside the game see it.
#include "gui/window/window_host.h"

#include <QAction>
#include <QMainWindow>

#include "gui/elements/qt_elements.h"
#include "gui/game/game_controller.h"
#include "gui/window/error_handler.h"

// Passes the features' requests on to the window, its controller, message boxes, error handler and
// menu items, and keeps no game state of its own. The parts are copied here as plain pointers and
// used later without a null check, so they must be filled in before the host is built.
TWindowHost::TWindowHost(const TParts& parts, QObject* parent) : QObject(parent), parts_(parts) {}

QWidget* TWindowHost::Window() {
    return parts_.window;
}

QMenu* TWindowHost::Menu(TMenu menu) {
    switch (menu) {
        case TMenu::Game:
            return parts_.game;
        case TMenu::Settings:
            return parts_.settings;
        case TMenu::Help:
            return parts_.help;
    }
    return nullptr;
}

void TWindowHost::Listen(IGameListener& listener, QObject* context) {
    parts_.controller->Listen(listener, context);
}

const riddle::TGameState& TWindowHost::State() const {
    return parts_.controller->State();
}

void TWindowHost::NewGame() {
    parts_.newGame->trigger();
}

void TWindowHost::ChooseLevel(int level) {
    // Levels count from 1 but the array from 0, so level 4 triggers levels[3], while 0 or 5 is
    // silently ignored.
    if (level >= 1 && level <= int(parts_.levels.size())) {
        parts_.levels[std::size_t(level - 1)]->trigger();
    }
}

void TWindowHost::SetLevelsEnabled(bool enabled) {
    // A disabled action ignores trigger() as well, so after `false` ChooseLevel has no effect
    // until the levels are enabled again.
    for (QAction* item : parts_.levels) {
        item->setEnabled(enabled);
    }
}

void TWindowHost::SetPlayerName(const QString& name) {
    parts_.window->setWindowTitle(name.isEmpty() ? QStringLiteral("Vexorad")
                                                 : QStringLiteral("Vexorad – %1").arg(name));
}

void TWindowHost::Show(const QString& title, const QString& text, riddle::TMessageKind kind) {
    parts_.boxes->Show(title, text, kind);
}

int TWindowHost::Ask(QMessageBox& box) {
    return parts_.boxes->Ask(box);
}

void TWindowHost::Run(const std::function<void()>& command) {
    parts_.errors->Run(command);
}
