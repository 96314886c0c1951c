// Start-up of the game: the application, its icon, the main window and the event loop.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QMainWindow;
class TfRaetsel;
namespace riddle {
class TRandomSource;
}

// Answers --help and --version on stdout without a display; returns the exit status then, and
// nothing when the game is to start.
std::optional<int> AnswerCommandLine(int argc, char** argv);

// The language to start in: `asked` (from --lang) when it is one the game speaks, the saved
// choice when nothing was asked; Luxembourgish, with a message on stderr, for an unknown code.
QString StartLanguage(const QString& asked);

// Gives the application (and so `window`) its icon right after the window's first paint.
void SetIconAfterFirstFrame(QMainWindow& window);

// Runs the game until its window closes and returns the exit status. An argument that is no
// option (a file that "Open with" passes) is named on stderr as ignored, and the game starts; an
// unknown option ends it with status 1 and Qt's message. `shown`, when given, sees the window
// right after it was shown, and `random`, when given, is where its riddles are drawn from (see
// TfRaetsel); the game itself passes neither.
int RunGame(int argc, char** argv, const std::function<void(TfRaetsel&)>& shown = {},
            riddle::TRandomSource* random = nullptr);
