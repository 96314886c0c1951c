// The modules that join the game window (IGameModule): loaded once the window has shown its first
// frame, so that their libraries cost the start nothing. Without them the game plays exactly as
// it does with them unused.
#pragma once

class QMainWindow;
class IGameHost;

// After `window`'s first frame, loads each module there is and attaches it to `host`, which must
// live until the window is destroyed.
void LoadModulesAfterFirstFrame(QMainWindow& window, IGameHost& host);

// The modules that join the window, by file name without ".so".
inline constexpr const char* kGameModules[] = {"vexorad-pupils"};
