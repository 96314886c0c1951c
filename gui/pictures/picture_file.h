// Reading a verdict picture file that anyone may have swapped: without blocking, within bounds
// of time and memory fixed by the picture's own stated size, and with a clear reason when it
// cannot be shown.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

// What tells one version of a file from another: a file swapped or rewritten differs in at
// least one of these.
struct TFileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const TFileIdentity&) const = default;
};

// Room for the chunks of a PNG file beyond its image data (text, colour profile, EXIF).
inline constexpr std::int64_t kPngMetadataAllowance = 2 * 1024 * 1024;
// Files in other formats are read up to this size.
inline constexpr std::int64_t kOtherPictureFileLimit = 16 * 1024 * 1024;

// One picture file, open for reading. Its reader is chosen by the name's extension.
class TPictureFile {
public:
    // Opens the file without blocking and checks, on the opened file itself, that it is a
    // regular file; a FIFO, a device or a directory counts as a file that cannot be opened.
    // Throws riddle::TFileOpenError.
    explicit TPictureFile(const std::string& fileName);
    ~TPictureFile();
    TPictureFile(const TPictureFile&) = delete;
    TPictureFile& operator=(const TPictureFile&) = delete;

    const TFileIdentity& Identity() const { return identity_; }

    // Reads the file from the descriptor opened above and decodes it. A PNG file is refused
    // before decoding when its pixels exceed Qt's allocation limit, when the file is far larger
    // than its stated size needs, or when its compressed image data is larger than that size can
    // hold. Throws riddle::TPictureReadError with the reason.
    QImage Read();

private:
    // Appends the file's bytes to `data` until its end or until `data` holds `limit` bytes.
    void ReadUpTo(QByteArray& data, std::int64_t limit);
    QImage ReadPng();
    QImage ReadOther();
    // Decodes with the reader for `format` alone, refusing pictures whose pixels, at
    // `bytesPerPixel`, exceed Qt's allocation limit.
    QImage Decode(const QByteArray& data, const QByteArray& format, int bytesPerPixel) const;
    [[noreturn]] void Refuse(const QString& reason) const;

    std::string fileName_;
    int fd_ = -1;
    TFileIdentity identity_;
};

// Where a verdict picture given by a relative name is found: in the working directory when
// anything of that name is there, so that a teacher's own pictures win; otherwise in the first
// of the game's data folders that holds it.
class TPictureFolders {
public:
    explicit TPictureFolders(std::vector<std::string> dataFolders = {})
        : dataFolders_(std::move(dataFolders)) {}

    // The data folders of the running program: share/vexorad beside the folder of an installed
    // executable (bin/ or games/), then the executable's own folder, as in the build tree and
    // on Windows. Needs the application object.
    static TPictureFolders BesideExecutable();

    // The path to open for `fileName`: the name itself when it is absolute or present in the
    // working directory, or when no data folder holds it, so that the error names it as given.
    std::string Locate(const std::string& fileName) const;

private:
    std::vector<std::string> dataFolders_;
};
