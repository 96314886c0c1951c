// Class files: one computer's class book in one file, to carry to the teacher's computer and
// merge there by record id, so that importing a file twice equals importing it once.
//
//   vexorad-class 1                 the format and its version
//   computer <uuid>                 the computer that wrote it
//   sha256 <64 hex digits>          of everything after this line, in lower case
//   {"pupils":[...],"records":[...]}   the pupils first: each record names its pupil
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "gui/classbook/riddle_record.h"

class TRecordStore;

inline constexpr int kClassFileVersion = 1;
// Larger files are refused before they are read: a school year of a large class is far less.
inline constexpr qint64 kMaxClassFileBytes = 256LL * 1024 * 1024;
inline constexpr const char* kClassFileSuffix = ".vexorad-class";
// More names than this are refused: one computer's class list is far shorter, and a flood of new
// names would bury the teacher's.
inline constexpr int kMaxClassFilePupils = 1000;
// A folder holding more is refused before anything is merged: a school's year is some 600,000
// records in a quarter of these bytes, and more would hold the book for minutes.
inline constexpr qint64 kMaxImportBytes = 512LL * 1024 * 1024;
inline constexpr qint64 kMaxImportRecords = 1'000'000;

enum class TClassFileError {
    None,
    Unreadable,      // cannot be opened or read, or is no regular file
    TooLarge,        // over kMaxClassFileBytes
    NotAClassFile,   // no class file header
    UnknownVersion,  // a format version this build does not read
    BadChecksum,     // truncated or changed after it was written
    BadContent,      // a field is malformed, or the checksum holds but a field does not
};

struct TClassFile {
    QString computer;
    std::vector<TPupil> pupils;
    std::vector<TRiddleRecord> records;
};

struct TClassFileResult {
    TClassFileError error = TClassFileError::None;
    QString detail;  // which field, in English, for the teacher and the log
    TClassFile file;
};

// The bytes of a class file holding every pupil and record of `store`.
QByteArray ClassFileBytes(TRecordStore& store);
// Writes it to `path` atomically: the file appears whole or not at all.
bool WriteClassFile(TRecordStore& store, const QString& path, QString* error);

// Reads and checks every field; a file with one bad field is refused whole.
TClassFileResult ParseClassFile(const QByteArray& bytes);
TClassFileResult ReadClassFile(const QString& path);

struct TImportResult {
    int files = 0;       // class files merged
    int newRecords = 0;  // records not known before
    struct TRefused {
        QString name;  // the file's name in the folder
        TClassFileError error;
        QString detail;
    };
    std::vector<TRefused> refused;  // each file refused whole
    // Why nothing at all was imported, when nothing was.
    enum class TStop {
        None,
        NoFolder,
        Database,        // the database refused the merge (error says why)
        TooManyBytes,    // the folder's class files are over kMaxImportBytes together
        TooManyRecords,  // they hold more than kMaxImportRecords records together
        Cancelled,
    };
    TStop stop = TStop::None;
    bool failed = false;  // stop is not None: nothing was imported
    QString error;        // the stop in English, for the command line and the log
};

// How an import that takes long is watched; each part may be left empty.
struct TImportControl {
    // Bytes of class files read so far, of `total`; called from the importing thread.
    std::function<void(qint64 done, qint64 total)> progress;
    // Set from any thread: the import stops and merges nothing.
    const std::atomic<bool>* cancel = nullptr;
    // Asked once everything is merged, before it is committed: false undoes it all, as a
    // cancel does. Lets a window's Cancel win up to the last moment.
    std::function<bool()> keep;
};

// Merges every class file in `folder` (those named *.vexorad-class) into `store` in one
// transaction, each file read once as a stream and merged as it is read, in memory that does
// not grow with the class. A file that is refused adds nothing; when the database fails, a cap
// is passed or the import is cancelled, nothing at all is imported. A pupil deleted for good
// here is not brought back, nor their records.
TImportResult ImportClassFolder(TRecordStore& store, const QString& folder,
                                const TImportControl& control = {});

// The reason in the language the game speaks now, for the teacher; empty for None.
QString ImportStopText(TImportResult::TStop stop);

// A pupil's name as kept: trimmed, 1 to 60 characters, none of them a control character, at
// least one of them a letter or digit that shows. Nothing for a name that is not fit.
std::optional<QString> CleanPupilName(const QString& name);
// What two names are compared by when a class list looks for one given twice: "Léa" typed with
// its accent as one character or as two, and "Lena", "lena", "LENA", give the same key. The name
// is kept as typed.
QString PupilNameKey(const QString& name);

// The reason in the language the game speaks now, for the teacher.
QString ClassFileErrorText(TClassFileError error);
// The reason in English, for the command line.
const char* ClassFileErrorEnglish(TClassFileError error);
