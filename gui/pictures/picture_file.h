// Reading a verdict picture file that anyone may have swapped: without blocking, within fixed
// bounds of time and memory, handing the decoder only what drawing needs, and with a clear
// reason when it cannot be shown.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/base/system_file.h"

// The size of a verdict image in the stored layout: a picture is shown centred in it and
// clipped, so no more of a picture than this, at its middle, is ever seen.
inline constexpr QSize kVerdictSize{31, 31};

// The most memory a picture may decode to, whatever QT_IMAGEIO_MAXALLOC says: 2048 x 2048
// pixels of 32 bits, far more than a verdict shows at any zoom on any screen, and small enough
// to decode within a frame or two.
inline constexpr std::int64_t kDecodedPictureLimit = 16 * 1024 * 1024;
// The most bytes read of a PNG file: its image data for the largest picture the limit above
// admits, and its other drawing chunks. Text, profiles and private chunks are skipped unread and
// count for nothing.
inline constexpr std::int64_t kPngBytesLimit = 2 * kDecodedPictureLimit;
// The most chunks a PNG file may have, read or skipped.
inline constexpr int kPngChunkLimit = 65536;
// Files in other formats are read up to this size.
inline constexpr std::int64_t kOtherPictureFileLimit = 16 * 1024 * 1024;

// One picture file, open for reading. Its reader is chosen by the name's extension.
class TPictureFile {
public:
    // Opens the file without blocking; a FIFO, a device or a directory counts as a file that
    // cannot be opened. Throws riddle::TFileOpenError.
    explicit TPictureFile(const std::string& fileName);

    const TFileIdentity& Identity() const { return file_.Identity(); }

    // The bytes drawing needs, read from the descriptor opened above. Of a PNG file: the
    // signature and the header, then only the palette, transparency, colour-space, image-data
    // and end chunks, with a tRNS chunk the decoder would ignore left out. Refuses before
    // decoding a picture whose pixels exceed kDecodedPictureLimit, a chunk that runs past the
    // end of the file, and image data larger than the stated size can hold. Throws
    // riddle::TPictureReadError with the reason.
    QByteArray ReadDrawingBytes();
    // Decodes what ReadDrawingBytes gave, keeping only the part of the picture that a box of
    // `shown` pixels, the picture centred in it, shows. Throws riddle::TPictureReadError.
    QImage Decode(const QByteArray& bytes, QSize shown = kVerdictSize) const;
    // Both of the above.
    QImage Read(QSize shown = kVerdictSize) { return Decode(ReadDrawingBytes(), shown); }

private:
    QByteArray ReadPng();
    QByteArray ReadOther();
    bool IsPng() const;
    [[noreturn]] void Refuse(const QString& reason) const;

    std::string fileName_;
    TReadOnlyFile file_;
};

// Where a verdict picture given by a relative name is found: in the working directory when
// anything of that name is there, so that a teacher's own pictures win; otherwise in the first
// of the game's data folders that holds it.
class TPictureFolders {
public:
    explicit TPictureFolders(std::vector<std::string> dataFolders = {})
        : dataFolders_(std::move(dataFolders)) {}

    // The data folders of the running program: share/vexorad beside the folder of an installed
    // executable (bin/ or games/), then the executable's own folder, as in the build tree. The
    // executable's path is taken as the bytes the system gives, so that any folder name works.
    static TPictureFolders BesideExecutable();

    // The path to open for `fileName`: the name itself when it is absolute or present in the
    // working directory, or when no data folder holds it, so that the error names it as given.
    std::string Locate(const std::string& fileName) const;

private:
    std::vector<std::string> dataFolders_;
};
