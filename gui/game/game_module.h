// IGameModule: a feature that joins the game window from a Qt plugin of its own, loaded after the
// window's first frame.
#pragma once

#include <QtPlugin>

#include "gui/game/game_host.h"

class IGameModule {
public:
    virtual ~IGameModule() = default;
    // Joins the window behind `host`. What the module makes for the window should be owned by
    // host.Window(); the host is gone before the window takes its children apart (see
    // IGameHost). Until the player uses the feature, it must leave the window and the disk as
    // they are.
    virtual void Attach(IGameHost& host) = 0;
};

#define VEXORAD_GAME_MODULE_IID "org.vexorad.Vexorad.GameModule/1"
Q_DECLARE_INTERFACE(IGameModule, VEXORAD_GAME_MODULE_IID)
