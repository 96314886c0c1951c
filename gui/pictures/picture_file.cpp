// Reading verdict picture files.
#include "gui/pictures/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>

#include "riddle/errors.h"

namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int kSignatureBytes = 8;
constexpr int kHeaderBytes = kSignatureBytes + 8 + 13 + 4;  // signature, IHDR and its CRC
constexpr std::int64_t kMiB = 1024 * 1024;

quint32 BigEndian32(const char* bytes) {
    return qFromBigEndian<quint32>(bytes);
}

// The product of picture sizes, held at the largest value rather than wrapping: a header may
// state 2^31 - 1 pixels each way, and every size derived from it must still compare right.
std::int64_t Product(std::initializer_list<std::int64_t> factors) {
    std::int64_t product = 1;
    for (const std::int64_t factor : factors) {
        if (__builtin_mul_overflow(product, factor, &product)) {
            return std::numeric_limits<std::int64_t>::max();
        }
    }
    return product;
}

std::int64_t Sum(std::initializer_list<std::int64_t> terms) {
    std::int64_t sum = 0;
    for (const std::int64_t term : terms) {
        if (__builtin_add_overflow(sum, term, &sum)) {
            return std::numeric_limits<std::int64_t>::max();
        }
    }
    return sum;
}

std::int64_t Nanoseconds(const timespec& t) {
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

// The fields of a PNG header, and what the picture they describe can need.
struct TPngHeader {
    std::int64_t width = 0, height = 0;
    int depth = 0, colorType = 0;
    bool interlaced = false;

    int Channels() const {
        switch (colorType) {
            case 2:
                return 3;
            case 4:
                return 2;
            case 6:
                return 4;
            default:
                return 1;
        }
    }
    bool Valid() const {
        const bool sized = width > 0 && height > 0 && width <= 0x7FFFFFFF && height <= 0x7FFFFFFF;
        const auto depthIn = [this](std::initializer_list<int> depths) {
            return std::find(depths.begin(), depths.end(), depth) != depths.end();
        };
        switch (colorType) {
            case 0:
                return sized && depthIn({1, 2, 4, 8, 16});
            case 3:
                return sized && depthIn({1, 2, 4, 8});
            case 2:
            case 4:
            case 6:
                return sized && depthIn({8, 16});
            default:
                return false;
        }
    }
    // Bytes Qt allocates per pixel: 16-bit pictures decode to 64-bit pixels.
    int DecodedBytesPerPixel() const { return depth == 16 ? 8 : 4; }

    // The filtered scanlines the compressed image data inflates to: a filter byte and the packed
    // samples per row, for each of the seven passes when interlaced.
    std::int64_t RawBytes() const {
        const auto rows = [this](std::int64_t w, std::int64_t h) {
            return w == 0 ? 0 : Product({h, 1 + (Product({w, Channels(), depth}) + 7) / 8});
        };
        if (!interlaced) {
            return rows(width, height);
        }
        static constexpr int pass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
        std::int64_t total = 0;
        for (const auto& p : pass) {
            total = Sum(
                {total, rows((width - p[0] + p[2] - 1) / p[2], (height - p[1] + p[3] - 1) / p[3])});
        }
        return total;
    }
    // The most compressed data an encoder writes for that: deflate's stored blocks cost five
    // bytes per 64 KiB; the rest is slack for flushes and odd encoders.
    std::int64_t ImageDataBound() const {
        const std::int64_t raw = RawBytes();
        return Sum({raw, raw / 16, 4096});
    }
};

TPngHeader ParseHeader(const QByteArray& data) {
    const char* ihdr = data.constData() + kSignatureBytes;
    TPngHeader header;
    if (BigEndian32(ihdr) != 13 || std::memcmp(ihdr + 4, "IHDR", 4) != 0) {
        return header;
    }
    header.width = BigEndian32(ihdr + 8);
    header.height = BigEndian32(ihdr + 12);
    header.depth = static_cast<unsigned char>(ihdr[16]);
    header.colorType = static_cast<unsigned char>(ihdr[17]);
    header.interlaced = ihdr[20] != 0;
    return header;
}

// The 16-bit colour a tRNS chunk of a 16-bit RGB picture makes transparent.
struct TColorKey {
    bool present = false;
    quint16 red = 0, green = 0, blue = 0;
};

// Walks the chunks after the header: sums the compressed image data, and takes out the tRNS
// chunk of a 16-bit RGB picture, whose transparent colour Qt's decoder mixes up with the pixels.
// Returns the image data's total; a malformed chunk ends the walk and is left to the decoder.
std::int64_t WalkChunks(QByteArray& data, const TPngHeader& header, TColorKey& key) {
    std::int64_t imageData = 0;
    qsizetype at = kHeaderBytes;
    while (at + 12 <= data.size()) {
        const std::int64_t length = BigEndian32(data.constData() + at);
        const char* type = data.constData() + at + 4;
        if (length > 0x7FFFFFFF || at + 12 + length > data.size()) {
            break;
        }
        if (std::memcmp(type, "IDAT", 4) == 0) {
            imageData = Sum({imageData, length});
        } else if (std::memcmp(type, "tRNS", 4) == 0 && header.colorType == 2 &&
                   header.depth == 16 && length == 6) {
            const char* rgb = data.constData() + at + 8;
            key = {true, qFromBigEndian<quint16>(rgb), qFromBigEndian<quint16>(rgb + 2),
                   qFromBigEndian<quint16>(rgb + 4)};
            data.remove(at, 12 + length);
            continue;
        }
        at += 12 + length;
    }
    return imageData;
}

void ApplyColorKey(QImage& image, const TColorKey& key) {
    image.convertTo(QImage::Format_RGBA64);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgba64*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x].red() == key.red && line[x].green() == key.green &&
                line[x].blue() == key.blue) {
                line[x] = QRgba64::fromRgba64(0, 0, 0, 0);
            }
        }
    }
}

QString TooManyPixels(std::int64_t width, std::int64_t height) {
    return QStringLiteral("its %1 x %2 pixels exceed the limit of %3 MB")
        .arg(width)
        .arg(height)
        .arg(QImageReader::allocationLimit());
}

bool ExceedsAllocationLimit(std::int64_t width, std::int64_t height, int bytesPerPixel) {
    const std::int64_t limit = std::int64_t{QImageReader::allocationLimit()} * kMiB;
    return limit > 0 && Product({width, height, bytesPerPixel}) > limit;
}

}  // namespace

TPictureFile::TPictureFile(const std::string& fileName) : fileName_(fileName) {
    // Non-blocking, so that a FIFO swapped in after any check cannot hold the game; the type is
    // then checked on the descriptor itself, and every read uses that same descriptor.
    fd_ = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat status {};
    if (fd_ < 0 || ::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        throw riddle::TFileOpenError(fileName);
    }
    identity_ = {status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim),
                 Nanoseconds(status.st_ctim)};
}

TPictureFile::~TPictureFile() {
    ::close(fd_);
}

void TPictureFile::Refuse(const QString& reason) const {
    throw riddle::TPictureReadError(fileName_, reason.toStdString());
}

void TPictureFile::ReadUpTo(QByteArray& data, std::int64_t limit) {
    constexpr std::int64_t kBlock = 64 * 1024;
    data.reserve(std::min<std::int64_t>(limit, std::max<std::int64_t>(identity_.size, 0) + 1));
    while (data.size() < limit) {
        const qsizetype start = data.size();
        const auto want = static_cast<qsizetype>(std::min<std::int64_t>(kBlock, limit - start));
        data.resize(start + want);
        ssize_t got = 0;
        do {
            got = ::read(fd_, data.data() + start, want);
        } while (got < 0 && errno == EINTR);
        if (got < 0) {
            Refuse(QString::fromLocal8Bit(std::strerror(errno)));
        }
        data.resize(start + got);
        if (got == 0) {
            return;
        }
    }
}

QImage TPictureFile::Read() {
    return QFileInfo(QString::fromStdString(fileName_))
                       .suffix()
                       .compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0
               ? ReadPng()
               : ReadOther();
}

QImage TPictureFile::ReadPng() {
    // The size the file reports is not trusted: files under /proc report none.
    QByteArray data;
    ReadUpTo(data, kHeaderBytes);
    if (data.isEmpty()) {
        Refuse(QStringLiteral("the file is empty"));
    }
    if (data.size() < kHeaderBytes || !data.startsWith(QByteArrayView(kPngSignature, 8))) {
        Refuse(QStringLiteral("it is no PNG picture"));
    }
    const TPngHeader header = ParseHeader(data);
    if (!header.Valid()) {
        Refuse(QStringLiteral("its PNG header is damaged"));
    }
    if (ExceedsAllocationLimit(header.width, header.height, header.DecodedBytesPerPixel())) {
        Refuse(TooManyPixels(header.width, header.height));
    }
    const std::int64_t fileBound =
        Sum({kHeaderBytes, Product({2, header.ImageDataBound()}), kPngMetadataAllowance});
    const auto tooLarge = [&] {
        Refuse(QStringLiteral("the file is far larger than a %1 x %2 picture needs")
                   .arg(header.width)
                   .arg(header.height));
    };
    if (identity_.size > fileBound) {
        tooLarge();
    }
    ReadUpTo(data, Sum({fileBound, 1}));
    if (data.size() > fileBound) {
        tooLarge();
    }
    TColorKey key;
    if (WalkChunks(data, header, key) > header.ImageDataBound()) {
        Refuse(QStringLiteral("its image data is more than a %1 x %2 picture can hold")
                   .arg(header.width)
                   .arg(header.height));
    }
    QImage image = Decode(data, "png", header.DecodedBytesPerPixel());
    if (key.present) {
        ApplyColorKey(image, key);
    }
    return image;
}

QImage TPictureFile::ReadOther() {
    QByteArray data;
    ReadUpTo(data, kOtherPictureFileLimit + 1);
    if (data.size() > kOtherPictureFileLimit) {
        Refuse(QStringLiteral("the file is larger than %1 MB").arg(kOtherPictureFileLimit / kMiB));
    }
    if (data.isEmpty()) {
        Refuse(QStringLiteral("the file is empty"));
    }
    // Qt decodes most formats to 32-bit pixels.
    return Decode(data, QFileInfo(QString::fromStdString(fileName_)).suffix().toLatin1(), 4);
}

// Decodes with the reader for `format` only: a file named .png must hold a PNG.
QImage TPictureFile::Decode(const QByteArray& data, const QByteArray& format,
                            int bytesPerPixel) const {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead()) {
        Refuse(QStringLiteral("it is no %1 picture").arg(QString::fromLatin1(format.toUpper())));
    }
    const QSize size = reader.size();
    if (size.isValid() && ExceedsAllocationLimit(size.width(), size.height(), bytesPerPixel)) {
        Refuse(TooManyPixels(size.width(), size.height()));
    }
    QImage image;
    if (!reader.read(&image)) {
        Refuse(reader.errorString());
    }
    return image;
}

TPictureFolders TPictureFolders::BesideExecutable() {
    const QDir executable(QCoreApplication::applicationDirPath());
    return TPictureFolders(
        {QDir::cleanPath(executable.filePath(QStringLiteral("../share/vexorad"))).toStdString(),
         executable.path().toStdString()});
}

std::string TPictureFolders::Locate(const std::string& fileName) const {
    namespace fs = std::filesystem;
    const fs::path name(fileName);
    std::error_code error;
    // symlink_status: a dangling link or a FIFO of that name is there too, and gives its error.
    if (name.is_absolute() || fs::exists(fs::symlink_status(name, error))) {
        return fileName;
    }
    for (const std::string& folder : dataFolders_) {
        const fs::path candidate = fs::path(folder) / name;
        if (fs::exists(fs::symlink_status(candidate, error))) {
            return candidate.string();
        }
    }
    return fileName;
}
