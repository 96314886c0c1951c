// Reading verdict picture files.
#include "gui/pictures/picture_file.h"

#include <QBuffer>
#include <QImageReader>
#include <QRect>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cctype>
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

// The chunks drawing needs; every other one is skipped unread. The colour-space chunks are of
// fixed small sizes; colour profiles (iCCP) are compressed and may inflate without bound.
bool DrawingChunk(const char* type) {
    static constexpr const char* kDrawing[] = {"PLTE", "tRNS", "IDAT", "IEND",
                                               "gAMA", "cHRM", "sRGB"};
    return std::any_of(std::begin(kDrawing), std::end(kDrawing),
                       [type](const char* name) { return std::memcmp(type, name, 4) == 0; });
}

// PNG's CRC-32 (ISO 3309, as zlib's crc32), here rather than from zlib: linked, zlib stood in
// the loader's search for every name the process binds at start, some 0.25 M instructions of
// the game's start-up, for a few hundred bytes checked once a picture.
quint32 Crc32(const QByteArray& bytes) {
    static constexpr std::array<quint32, 256> kTable = [] {
        std::array<quint32, 256> table{};
        for (quint32 n = 0; n < table.size(); ++n) {
            quint32 c = n;
            for (int bit = 0; bit < 8; ++bit) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            table[n] = c;
        }
        return table;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc = kTable[(crc ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

bool CrcMatches(const QByteArray& typeAndData, const char* crc) {
    return Crc32(typeAndData) == BigEndian32(crc);
}

// The four letters of a chunk type, for a message; a type of other bytes is not repeated.
QString ChunkName(const char* type) {
    const bool letters = std::all_of(
        type, type + 4, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
    return letters ? QString::fromLatin1(type, 4) : QStringLiteral("unnamed");
}

// A read that failed, with its errno value.
struct TReadFailure {
    int error;
};

// Reads a file in blocks, and skips what is not needed without reading it.
class TChunkReader {
public:
    explicit TChunkReader(TReadOnlyFile& file) : file_(file) {}

    // Up to `bytes` more bytes: fewer only at the end of the file. Throws the read error's text.
    QByteArray Take(std::int64_t bytes) {
        QByteArray taken;
        while (taken.size() < bytes) {
            if (at_ == buffer_.size() && !Fill()) {
                break;
            }
            const auto part = static_cast<qsizetype>(
                std::min<std::int64_t>(bytes - taken.size(), buffer_.size() - at_));
            taken.append(buffer_.constData() + at_, part);
            at_ += part;
        }
        position_ += taken.size();
        return taken;
    }
    void Skip(std::int64_t bytes) {
        const std::int64_t buffered = std::min<std::int64_t>(bytes, buffer_.size() - at_);
        at_ += static_cast<qsizetype>(buffered);
        if (bytes > buffered) {
            if (!file_.Skip(bytes - buffered)) {
                throw TReadFailure{file_.Error()};
            }
        }
        position_ = Sum({position_, bytes});
    }
    std::int64_t Position() const { return position_; }

private:
    bool Fill() {
        constexpr qsizetype kBlock = 64 * 1024;
        buffer_.resize(kBlock);
        at_ = 0;
        const std::int64_t got = file_.Read(buffer_.data(), kBlock);
        if (got < 0) {
            throw TReadFailure{file_.Error()};
        }
        buffer_.resize(static_cast<qsizetype>(got));
        return got > 0;
    }

    TReadOnlyFile& file_;
    QByteArray buffer_;
    qsizetype at_ = 0;
    std::int64_t position_ = 0;
};

// The 16-bit colour a tRNS chunk of a 16-bit RGB picture makes transparent.
struct TColorKey {
    bool present = false;
    quint16 red = 0, green = 0, blue = 0;
};

// Takes the tRNS chunk out of a 16-bit RGB picture, whose transparent colour Qt's decoder mixes
// up with the pixels; the bytes come from ReadPng, which keeps at most the one the decoder would
// use, so their chunks are whole.
TColorKey TakeColorKey(QByteArray& data, const TPngHeader& header) {
    TColorKey key;
    if (header.colorType != 2 || header.depth != 16) {
        return key;
    }
    for (qsizetype at = kHeaderBytes; at + 12 <= data.size();) {
        const qsizetype length = BigEndian32(data.constData() + at);
        if (std::memcmp(data.constData() + at + 4, "tRNS", 4) == 0 && length == 6) {
            const char* rgb = data.constData() + at + 8;
            key = {true, qFromBigEndian<quint16>(rgb), qFromBigEndian<quint16>(rgb + 2),
                   qFromBigEndian<quint16>(rgb + 4)};
            data.remove(at, 12 + length);
            return key;
        }
        at += 12 + length;
    }
    return key;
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
        .arg(kDecodedPictureLimit / kMiB);
}

bool ExceedsPixelLimit(std::int64_t width, std::int64_t height, int bytesPerPixel) {
    return Product({width, height, bytesPerPixel}) > kDecodedPictureLimit;
}

// The part of a `size` picture that a box of `shown` pixels shows with the picture centred in
// it, as a label centres it: the middle, rounded as the label rounds.
QRect ShownPart(QSize size, QSize shown) {
    const int width = std::min(size.width(), shown.width());
    const int height = std::min(size.height(), shown.height());
    return QRect((size.width() - width) / 2, (size.height() - height) / 2, width, height);
}

}  // namespace

TPictureFile::TPictureFile(const std::string& fileName) : fileName_(fileName), file_(fileName) {
    if (!file_.IsOpen()) {
        throw riddle::TFileOpenError(fileName);
    }
}

void TPictureFile::Refuse(const QString& reason) const {
    throw riddle::TPictureReadError(fileName_, reason.toStdString());
}

bool TPictureFile::IsPng() const {
    std::string extension = std::filesystem::path(fileName_).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png";
}

QByteArray TPictureFile::ReadDrawingBytes() {
    try {
        return IsPng() ? ReadPng() : ReadOther();
    } catch (const TReadFailure& failure) {
        Refuse(QString::fromLocal8Bit(ErrorText(failure.error)));
    }
}

QByteArray TPictureFile::ReadPng() {
    // The size the file reports bounds the chunks when it is known: files under /proc report
    // none, and they are no PNG files anyway.
    TChunkReader reader(file_);
    QByteArray data = reader.Take(kHeaderBytes);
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
    if (ExceedsPixelLimit(header.width, header.height, header.DecodedBytesPerPixel())) {
        Refuse(TooManyPixels(header.width, header.height));
    }
    const std::int64_t fileSize = Identity().size;
    const bool colorKeyed = header.colorType == 2 && header.depth == 16;
    std::int64_t imageData = 0;
    bool seenImageData = false;
    bool seenColorKey = false;
    for (int chunks = 0;; ++chunks) {
        const QByteArray head = reader.Take(8);
        if (head.size() < 8) {
            break;  // an end without IEND: the decoder says what is missing
        }
        const std::int64_t length = BigEndian32(head.constData());
        const char* type = head.constData() + 4;
        if (chunks == kPngChunkLimit) {
            Refuse(QStringLiteral("it has more than %1 chunks").arg(kPngChunkLimit));
        }
        if (length > 0x7FFFFFFF ||
            (fileSize > 0 && Sum({reader.Position(), length, 4}) > fileSize)) {
            Refuse(
                QStringLiteral("its %1 chunk runs past the end of the file").arg(ChunkName(type)));
        }
        if (!DrawingChunk(type)) {
            reader.Skip(length + 4);
            continue;
        }
        const bool isImageData = std::memcmp(type, "IDAT", 4) == 0;
        if (isImageData) {
            imageData += length;
            if (imageData > header.ImageDataBound()) {
                Refuse(QStringLiteral("its image data is more than a %1 x %2 picture can hold")
                           .arg(header.width)
                           .arg(header.height));
            }
        }
        if (Sum({data.size(), 12, length}) > kPngBytesLimit) {
            Refuse(QStringLiteral("it holds more than %1 MB of picture data")
                       .arg(kPngBytesLimit / kMiB));
        }
        const QByteArray body = reader.Take(length + 4);
        if (body.size() < length + 4) {
            Refuse(
                QStringLiteral("its %1 chunk runs past the end of the file").arg(ChunkName(type)));
        }
        if (colorKeyed && std::memcmp(type, "tRNS", 4) == 0) {
            // As the decoder does: only the first valid one before the image data counts.
            const QByteArray typed = head.mid(4) + body.first(length);
            if (seenImageData || seenColorKey || length != 6 ||
                !CrcMatches(typed, body.constData() + length)) {
                continue;
            }
            seenColorKey = true;
        }
        seenImageData = seenImageData || isImageData;
        data += head + body;
        if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
    }
    return data;
}

QByteArray TPictureFile::ReadOther() {
    TChunkReader reader(file_);
    const QByteArray data = reader.Take(kOtherPictureFileLimit + 1);
    if (data.size() > kOtherPictureFileLimit) {
        Refuse(QStringLiteral("the file is larger than %1 MB").arg(kOtherPictureFileLimit / kMiB));
    }
    if (data.isEmpty()) {
        Refuse(QStringLiteral("the file is empty"));
    }
    return data;
}

// Decodes with the reader for the name's format only: a file named .png must hold a PNG.
QImage TPictureFile::Decode(const QByteArray& bytes, QSize shown) const {
    const bool png = IsPng();
    QByteArray data = bytes;
    const TPngHeader header = png ? ParseHeader(data) : TPngHeader();
    const TColorKey key = png ? TakeColorKey(data, header) : TColorKey();
    const QByteArray format =
        png ? QByteArray("png")
            : QByteArray::fromStdString(std::filesystem::path(fileName_).extension().string())
                  .mid(1);

    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead()) {
        Refuse(QStringLiteral("it is no %1 picture").arg(QString::fromLatin1(format.toUpper())));
    }
    const QSize size = reader.size();
    // Qt decodes most formats to 32-bit pixels, 16-bit PNG pictures to 64-bit ones.
    const int bytesPerPixel = png ? header.DecodedBytesPerPixel() : 4;
    if (!size.isValid() || ExceedsPixelLimit(size.width(), size.height(), bytesPerPixel)) {
        Refuse(size.isValid() ? TooManyPixels(size.width(), size.height())
                              : QStringLiteral("its size cannot be told"));
    }
    if (size.width() > shown.width() || size.height() > shown.height()) {
        reader.setClipRect(ShownPart(size, shown));
    }
    QImage image;
    if (!reader.read(&image)) {
        Refuse(reader.errorString());
    }
    if (key.present) {
        ApplyColorKey(image, key);
    }
    return image;
}

TPictureFolders TPictureFolders::BesideExecutable() {
    // The folders cut from the program's path as text: it is absolute with its links resolved
    // (/proc/self/exe), and std::filesystem's path operations, whose code and libstdc++'s string
    // code under them no other part of a start runs, were read in for them alone.
    const std::string program = ExecutablePath();
    const std::size_t slash = program.rfind('/');
    if (slash == std::string::npos) {
        return TPictureFolders();
    }
    // The root's parent is the root.
    const std::string executable = program.substr(0, slash == 0 ? 1 : slash);
    const std::size_t above = executable.rfind('/', executable.size() - 1);
    const std::string prefix = executable.substr(0, above == std::string::npos ? 0 : above);
    return TPictureFolders({prefix + "/share/vexorad", executable});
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
