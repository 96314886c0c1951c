// The game's settings file, which anyone may have replaced by a FIFO, a device, a folder or a
// link: read only from a regular file, written only to one, and never waited on.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

// One settings file in the INI form QSettings reads and writes ("[group]" lines, then
// "name=value" lines), so that the two can share it. Every line the game does not change is kept
// as it was.
class TSettingsStore {
public:
    // The file at `path` (bytes as the system names files).
    explicit TSettingsStore(std::string path) : path_(std::move(path)) {}
    // The game's own file, where QSettings keeps "vexorad": vexorad/vexorad.conf in the user's
    // configuration folder, or the file UseFile named.
    TSettingsStore();

    // Puts the game's own file elsewhere from now on, for a folder of one's own (tests); an empty
    // path gives back the usual place. The text kept (see Value) is forgotten, so the next read
    // is that of a new start. It holds for the code of the program or module that calls it: a
    // module carries its own copy of this room.
    static void UseFile(const std::string& path);

    const std::string& Path() const { return path_; }

    // The value of `key` ("group/name", or "name" for QSettings' General group); empty when it
    // is not set, or when the file is not there, not a regular file, larger than 1 MiB or cannot
    // be read. Opening never blocks. The file is read once per process (per program or module,
    // as UseFile): its text is kept, for every store of the same path and from any thread, and
    // brought up to date by SetValue; what another program writes later is not seen.
    QString Value(const QString& key) const;

    // Sets `key` to `value` (a text without line breaks) and writes the file in one step: to a
    // regular file, through a link only to a regular file, or as a new file. The file is read
    // afresh first, so the lines others wrote meanwhile are kept, and the text kept for Value
    // becomes what was read and then what was written. Takes no lock, so it never waits: the
    // last of two writers at once wins. Returns nothing on success, or why the value cannot be
    // kept, as a sentence in the language spoken now; the file is then as it was.
    std::optional<QString> SetValue(const QString& key, const QString& value);

    // The value of `key` in a settings file's `text`, as Value reads it from the file.
    static QString ValueIn(const QByteArray& text, const QString& key);
    // The settings file's `text` with `key` set to `value`, as SetValue writes it.
    static QByteArray WithValue(const QByteArray& text, const QString& key, const QString& value);

private:
    std::string path_;
};
