// One evaluated riddle as the class book keeps it, and the pupils it belongs to.
#pragma once

#include <QString>
#include <array>
#include <optional>

struct TRiddleRecord {
    QString id;        // a UUID, the same on every computer the record travels to
    QString computer;  // the id of the computer it was played on
    QString pupil;     // the pupil's id; empty for a guest
    qint64 at = 0;     // when it was evaluated, in milliseconds since 1970 (UTC)
    int level = 1;
    bool shapes = true;
    bool colors = true;
    QString sheet;  // the sheet code when the riddle came from a worksheet, else empty
    QString board;  // the riddle as a line of JSON (riddle::RiddleJson)
    std::array<QString, 4> answers;  // as typed: the three digits, then the question row's sum
    int verdicts = 0;                // bit i set when answer i was right
    int hints = 0;
    double seconds = 0;  // from the riddle's generation to its evaluation

    static constexpr int kAllRight = 0xF;
    bool AllRight() const { return verdicts == kAllRight; }
};

struct TPupil {
    QString id;  // a UUID
    QString name;
    int position = 0;      // order in the class list
    qint64 renamedAt = 0;  // when the name was last set, so the latest rename wins a merge
    bool removed = false;  // off the class list; the records stay until deleted
    bool adaptive = false;
    std::optional<int> lockedLevel;
};
