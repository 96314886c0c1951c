// IGameHost: all that a feature beside the game may touch of the window.
#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <functional>

#include "gui/game/game_events.h"
#include "riddle/elements.h"
#include "riddle/game_state.h"

namespace riddle {
class TGame;
}

class IReadAloud;
class QAction;
class QDialog;
class QLineEdit;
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
    // An item of the window's menus by its object name: one the form holds for a feature
    // ("mGameWorksheet") or one another feature added; null where there is none.
    virtual QAction* Item(const QString& name) = 0;

    // The client area, which holds the board: what a feature shows over the board or below it is
    // its child.
    virtual QWidget* Board() = 0;
    // The client area's size in the stored layout, at zoom 1.
    virtual QSize StoredBoardSize() const = 0;
    // The answer fields, in the order the focus passes through them, the question row's last.
    virtual QList<QLineEdit*> AnswerFields() = 0;
    // A place below the board: under it and under the places asked for before, kept in the order
    // they were asked for, so that a feature asks for its place as it joins and a part it makes
    // only on first use still comes where it joined. A part in it is centred, `gapAbove` pixels
    // of the stored layout (scaled by the zoom) under what lies above; while shown, it takes that
    // room, its height and `gapBelow` such pixels, and hidden, none. Returns the place's number.
    virtual int ReserveBelowBoard(int gapAbove, int gapBelow) = 0;
    // Puts `part`, a child of Board(), in `place`, instead of what was there. Where `room` is
    // given, the part takes what it returns below the board, in pixels at the zoom in force,
    // instead of its height and the gaps. The host moves the part; the feature sizes it, on
    // Zoomed, and calls BelowBoardChanged when its room changes.
    virtual void AddBelowBoard(int place, QWidget* part, std::function<int()> room) = 0;
    // A part below the board came, went or changed its height: the window takes in its room,
    // inside its screen and with its corner where it is, scaling the game down where it must.
    virtual void BelowBoardChanged() = 0;

    // `listener` hears every event of the game from now on, until `context` (which is usually the
    // listener itself) is destroyed.
    virtual void Listen(IGameListener& listener, QObject* context) = 0;
    virtual const riddle::TGameState& State() const = 0;
    // The board's elements, to be read only: the phase and the options are in Snapshot().
    virtual const riddle::TElements& Elements() const = 0;
    // The phase, the looks, the level chosen and the hints, as they are now.
    virtual TGameSnapshot Snapshot() const = 0;
    // Hints ("Tipp") used so far in the riddle on the board.
    int HintsUsed() const { return Snapshot().hints; }
    // One more hint was shown for the riddle on the board.
    virtual void CountHint() = 0;

    // The player's commands, run exactly as the menu runs them.
    virtual void NewGame() = 0;
    virtual void ChooseLevel(int level) = 0;
    // Whether the level items can be chosen.
    virtual void SetLevelsEnabled(bool enabled) = 0;
    // Shown after the game's name in the title, "Vexorad – Lea"; empty shows the name alone.
    virtual void SetPlayerName(const QString& name) = 0;
    // Puts the next riddle of this game on the board from another source than the game's own:
    // `put` generates it onto the game. While it is there the menu marks show `level`, `shapes`
    // and `colors`; the first command that leaves it gives the menu its own marks back and the
    // game its own level. Heard as RiddleShown from `source` (a sheet's code and number).
    virtual void PutRiddle(int level, bool shapes, bool colors,
                           const std::function<void(riddle::TGame&)>& put,
                           const QString& source) = 0;
    // Has `text` read aloud, as given; nothing where no feature reads aloud or reading is off.
    virtual void Speak(const QString& text) = 0;
    // The feature that reads aloud offers itself here (it must outlive its use through the host),
    // and tells the listeners through ReadingChanged when what it can do changes.
    virtual void OfferReading(IReadAloud* reading) = 0;
    virtual void ReadingChanged() = 0;
    // Reading aloud for the other features; null where no feature reads aloud.
    virtual IReadAloud* Reading() = 0;

    // A choice the player made holds for this run but cannot be kept for the next, for the reason
    // `why`: the player is told once per run, whichever choice it was.
    virtual void NotRemembered(const QString& why) = 0;
    // A message with one OK button, already in the language spoken now.
    virtual void Show(const QString& title, const QString& text, riddle::TMessageKind kind) = 0;
    // Any other box, modally; returns the button chosen.
    virtual int Ask(QMessageBox& box) = 0;
    // A feature's dialog, modally; returns its result. Tests answer it instead of a player.
    virtual int Exec(QDialog& dialog) = 0;
    // Runs a feature's command through the game's error handler, as the game runs its own.
    virtual void Run(const std::function<void()>& command) = 0;
};
