// Work that waits for the window's first frame: what the player need not see at once comes after
// the board is on screen.
#pragma once

#include <functional>

class QMainWindow;

// Runs `then` once, when the event loop is free again after `window`'s first frame: the first
// paint of its client area while the window is exposed on screen. A paint before that (Qt may
// paint a window that is not yet mapped) does not count. Nothing runs if the window goes first.
void AfterFirstFrame(QMainWindow& window, std::function<void()> then);
