// The class book's menu items before its module is loaded. Where no class was ever set up, the
// window shows "Spiller…" and "Klassebuch…" itself, in the places the class book gives them;
// choosing one loads the module, which takes their places, and hands it the choice.
#pragma once

#include <QObject>

#include "gui/game/game_events.h"

class IGameHost;
class QAction;

class TClassBookDoor : public QObject, public IGameListener {
public:
    // Adds the items to the host's menus, as the class book adds its own. Owned by the host's
    // window, which must outlive `host`'s use here (see IGameHost).
    explicit TClassBookDoor(IGameHost& host);

    void LanguageChanged() override;

private:
    // Loads the class book in the items' place and runs its item `name` as the player chose it.
    void Enter(const char* name);
    void SetTexts();

    IGameHost& host_;
    QAction* player_ = nullptr;
    QAction* classBook_ = nullptr;
};

// The class book's module, by file name without ".so".
inline constexpr const char* kClassBookModule = "vexorad-pupils";
