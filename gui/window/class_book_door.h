// The class book's menu items before its module is loaded. Where no class was ever set up, the
// window shows "Spiller…" and "Klassebuch…" itself, in the places the class book gives them;
// choosing one loads the module, which takes their places, and hands it the choice.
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

private:
    // Loads the class book in the items' place and runs its item `name` as the player chose it.
    void Enter(const char* name);
    void SetTexts();

    IGameHost& host_;
    std::function<IGameModule*()> load_;
    QAction* player_ = nullptr;
    QAction* classBook_ = nullptr;
};
