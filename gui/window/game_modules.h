// The modules that join the game window (IGameModule): loaded once the window has shown its first
// frame, or once the player first asks for them, so that their libraries cost the start nothing.
// Without them the game plays exactly as it does with them unused.
#pragma once

class QMainWindow;
class IGameHost;

// After `window`'s first frame, attaches to `host` (which must live until the window is
// destroyed) each feature of GameFeatures() that joins then and is wanted. The class book is,
// where its file exists; where none does, no class was set up, and only its menu items are shown
// until one is chosen (TClassBookDoor).
void LoadModulesAfterFirstFrame(QMainWindow& window, IGameHost& host);
