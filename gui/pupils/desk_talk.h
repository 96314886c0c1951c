// How the pupils' desk asks and tells, handed to the teacher's dialogs it opens so that they
// reach the desk without knowing it (the desk makes them; they do not make the desk).
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class QDialog;
class QMessageBox;

// How the desk asks; tests answer instead of a teacher or a pupil.
struct TDeskAsk {
    // A PIN typed under `label`; nothing when cancelled.
    std::function<std::optional<QString>(const QString& label)> pin;
    // A name typed under `label`, starting from `text`; nothing when cancelled.
    std::function<std::optional<QString>(const QString& label, const QString& text)> name;
    // Runs one of the desk's dialogs modally.
    std::function<void(QDialog&)> exec;
    // A file to write, of the kind `filter` names; empty when cancelled.
    std::function<QString(const QString& caption, const QString& filter)> saveFile;
    // A folder to import; empty when cancelled.
    std::function<QString(const QString& caption)> folder;
    // Milliseconds on a clock that only goes forward: by it, wrong PINs wait.
    std::function<qint64()> clock;
};

// What a dialog of the desk's may have the desk do; every part is set, and it must not outlive
// the desk that made it.
struct TDeskTalk {
    // The desk's own way of asking, read at each question: a test may answer otherwise while a
    // dialog is up.
    const TDeskAsk& ask;
    // Says `text` in a box with one OK button, as a warning or not.
    std::function<void(const QString& text, bool warning)> tell;
    // Runs `box` modally as the game runs its boxes; returns the button chosen.
    std::function<int(QMessageBox& box)> showBox;
    // Makes the class book where there is none yet (the teacher sets up the class) and opens it;
    // true when records can be kept. Says why each time it cannot.
    std::function<bool()> makeStore;
};
