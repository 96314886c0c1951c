// Attaching the features that join the window after its first frame.
#include "gui/window/game_modules.h"

#include <QMainWindow>

#include "gui/window/features.h"
#include "gui/window/first_frame.h"

void LoadModulesAfterFirstFrame(QMainWindow& window, IGameHost& host) {
    AfterFirstFrame(
        window, [&host] { AttachFeatures(GameFeatures(), TFeatureJoins::AfterFirstFrame, host); });
}
