// The class book's menu items before its module is loaded. Where no class was ever set up, the
// window shows "Spiller…" and "Klassebuch…" itself, in the places the class book gives them;
// choosing one loads the module, which takes their places, and hands it the choice. A class set
// up while the game runs (the teacher's tool made the book) loads it too, after a marked riddle,
// so that the game records from the next riddle on.
#pragma once

#include <QObject>
#include <functional>

#include "gui/game/game_events.h"

class IGameHost;
class IGameModule;
class QAction;

class TClassBookDoor : public QObject, public IGameListener {
public:
    // Adds the items to the host's menus, as the class book adds its own; `load` gives the class
    // book's module when one is chosen (null without it). Owned by the host's window, which must
    // outlive `host`'s use here (see IGameHost).
    TClassBookDoor(IGameHost& host, std::function<IGameModule*()> load);

    void LanguageChanged() override;
    // Looks whether the book is there now (one look at its name, nothing opened); once it is,
    // the class book joins when the game has told everyone of this riddle, as a choice would
    // load it but running no item: it asks nobody anything in the middle of a game.
    void AnswersMarked(const TAnswersMarked& marked) override;

private:
    // Loads the class book in the items' place and runs its item `name` as the player chose it.
    void Enter(const char* name);
    // Loads the class book in the items' place, running nothing; where it cannot be loaded, the
    // items stay, and choosing one says why.
    void Join();
    // Takes the items out of sight and their names away, so that only the module's answer from
    // now on; the door goes once the event that called it has run.
    void StepAside();
    void SetTexts();

    IGameHost& host_;
    std::function<IGameModule*()> load_;
    QAction* player_ = nullptr;
    QAction* classBook_ = nullptr;
    // Whether the book is still looked for after each riddle: not once it was found.
    bool looking_ = true;
    // Whether the items stepped aside for the module already (a choice may come before a join
    // that waits).
    bool aside_ = false;
};
