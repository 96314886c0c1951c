// Records that wait for the class book while another program holds it (an import), in memory
// and in a file beside the book, so that a game killed meanwhile loses none of them.
#pragma once

#include <QString>
#include <vector>

#include "gui/classbook/riddle_record.h"

class TWaitingRecords {
public:
    // The file is the book's path with ".waiting" added.
    explicit TWaitingRecords(const QString& bookPath);

    bool Empty() const { return records_.empty(); }
    const std::vector<TRiddleRecord>& Records() const { return records_; }
    void Add(const TRiddleRecord& record) { records_.push_back(record); }
    // Takes up what an earlier run left in the file, before anything added since; a file that
    // is no list of records of ours adds nothing.
    void Load();
    // Writes what waits to the file, whole and synced, for this user alone; false when it
    // cannot be written.
    bool Save();
    // Forgets them, in memory and in the file: the book has them.
    void Clear();

private:
    QString path_;
    std::vector<TRiddleRecord> records_;
    // Whether the file may be there: read or written by this run.
    bool onDisk_ = false;
};
