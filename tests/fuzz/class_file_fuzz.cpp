// libFuzzer target: arbitrary bytes as a class file from a shared folder. The first byte chooses
// whether the rest is read as it is (the header's checks) or sealed first with a fitting header
// and checksum, as a hostile but careful hand would (the content's checks). A file that is
// accepted must hold only what the class book can take.
#include <QCryptographicHash>
#include <QSet>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "gui/classbook/class_file.h"
#include "riddle/levels.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QByteArray bytes =
        data[0] & 1
            ? rest
            : "vexorad-class 1\ncomputer 6aa6eafa-d56b-47ed-9405-7c9fbffe8904\nsha256 " +
                  QCryptographicHash::hash(rest, QCryptographicHash::Sha256).toHex() + "\n" + rest;
    const TClassFileResult result = ParseClassFile(bytes);
    if (result.error != TClassFileError::None) {
        if (!result.file.pupils.empty() || !result.file.records.empty()) {
            std::abort();  // a refused file must hand nothing on
        }
        return 0;
    }
    QSet<QString> pupils;
    for (const TPupil& pupil : result.file.pupils) {
        if (CleanPupilName(pupil.name) != pupil.name || pupils.contains(pupil.id)) {
            std::abort();
        }
        pupils.insert(pupil.id);
    }
    QSet<QString> records;
    for (const TRiddleRecord& record : result.file.records) {
        if ((!record.pupil.isEmpty() && !pupils.contains(record.pupil)) ||
            records.contains(record.id) || record.level < riddle::kFirstLevel ||
            record.level > riddle::kLastLevel) {
            std::abort();
        }
        records.insert(record.id);
    }
    return 0;
}
