// IGameHost: all that a feature beside the game may touch of the window.
#pragma once

#include <QString>
#include <functional>

#include "gui/game/game_events.h"
#include "riddle/elements.h"
#include "riddle/game_state.h"

class QAction;
class QMenu;
class QMessageBox;
class QObject;
class QWidget;

// Pure virtual, so that a module compiled apart holds nothing of the window: the window
// implements it, a test may fake it. The host lives until the window starts taking its children
// apart: what a module makes for the window must not call it from its destructor or from an
// event filter on the window.
class IGameHost {
public:
    enum class TMenu { Game, Settings, Help };

    virtual ~IGameHost() = default;

    // The window, as the parent of a feature's dialogs.
    virtual QWidget* Window() = 0;
    // A menu of the menu bar by its role: a feature adds its items to it.
    virtual QMenu* Menu(TMenu menu) = 0;
    // The item of Menu(TMenu::Game) that a feature's items go before: "Verloossen".
    virtual QAction* ExitItem() = 0;

    // `listener` hears every event of the game from now on, until `context` (which is usually the
    // listener itself) is destroyed.
    virtual void Listen(IGameListener& listener, QObject* context) = 0;
    virtual const riddle::TGameState& State() const = 0;
    // Hints ("Tipp") used so far in the riddle on the board.
    virtual int HintsUsed() const = 0;

    // The player's commands, run exactly as the menu runs them.
    virtual void NewGame() = 0;
    virtual void ChooseLevel(int level) = 0;
    // Whether the level items can be chosen.
    virtual void SetLevelsEnabled(bool enabled) = 0;
    // Shown after the game's name in the title, "Vexorad – Lea"; empty shows the name alone.
    virtual void SetPlayerName(const QString& name) = 0;

    // A message with one OK button, already in the language spoken now.
    virtual void Show(const QString& title, const QString& text, riddle::TMessageKind kind) = 0;
    // Any other box, modally; returns the button chosen.
    virtual int Ask(QMessageBox& box) = 0;
    // Runs a feature's command through the game's error handler, as the game runs its own.
    virtual void Run(const std::function<void()>& command) = 0;
};
