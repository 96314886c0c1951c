// PNG files made byte by byte, for pictures no encoder writes on purpose: bombs, oversized
// chunks, 16-bit pictures with a transparent colour.
#pragma once

#include <QByteArray>
#include <QtEndian>
#include <array>
#include <cstdint>

#include <zlib.h>

namespace vexorad::testing {

inline std::uint32_t Crc32(const QByteArray& bytes) {
    return static_cast<std::uint32_t>(
        ::crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), bytes.size()));
}

inline QByteArray BigEndian32(std::uint32_t value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray BigEndian16(std::uint16_t value) {
    QByteArray bytes(2, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// One chunk with its length and CRC.
inline QByteArray Chunk(const char* type, const QByteArray& data) {
    const QByteArray typed = QByteArray(type) + data;
    return BigEndian32(static_cast<std::uint32_t>(data.size())) + typed + BigEndian32(Crc32(typed));
}

// A zlib stream of `raw`.
inline QByteArray Zlib(const QByteArray& raw) {
    return qCompress(raw, 9).mid(4);  // qCompress puts the length in front of the stream
}

struct TPng {
    std::uint32_t width = 1, height = 1;
    int depth = 8, colorType = 6;
    bool interlaced = false;
    QByteArray beforeData;  // chunks between the header and the image data
    QByteArray imageData;   // the zlib stream, split into IDAT chunks of 64 KiB
    QByteArray afterData;   // chunks between the image data and the end

    QByteArray Bytes() const {
        QByteArray header = BigEndian32(width) + BigEndian32(height);
        header += char(depth);
        header += char(colorType);
        header += QByteArray(2, '\0');
        header += char(interlaced ? 1 : 0);
        QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + beforeData;
        for (qsizetype at = 0; at < imageData.size(); at += 65536) {
            png += Chunk("IDAT", imageData.mid(at, 65536));
        }
        return png + afterData + Chunk("IEND", {});
    }
};

// A PNG of `width` x `height` pixels of 8-bit RGBA, all opaque yellow; when interlaced, its
// rows come in the seven passes of Adam7.
inline TPng YellowPng(std::uint32_t width, std::uint32_t height, bool interlaced = false) {
    const auto rows = [](std::uint32_t w, std::uint32_t h) {
        QByteArray raw;
        for (std::uint32_t y = 0; w > 0 && y < h; ++y) {
            raw += '\0';
            for (std::uint32_t x = 0; x < w; ++x) {
                raw += QByteArray("\xff\xff\x00\xff", 4);
            }
        }
        return raw;
    };
    QByteArray raw;
    if (!interlaced) {
        raw = rows(width, height);
    } else {
        static constexpr std::uint32_t pass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8},
                                                     {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2},
                                                     {0, 1, 1, 2}};
        for (const auto& p : pass) {
            const std::uint32_t w = width > p[0] ? (width - p[0] + p[2] - 1) / p[2] : 0;
            const std::uint32_t h = height > p[1] ? (height - p[1] + p[3] - 1) / p[3] : 0;
            raw += rows(w, h);
        }
    }
    return {width, height, 8, 6, interlaced, {}, Zlib(raw), {}};
}

// Hostile pictures, each made at the size asked for.

// 31 x 31 pixels whose image data inflates to `zeros` zero bytes.
inline QByteArray ImageDataBomb(qsizetype zeros) {
    TPng bomb = YellowPng(31, 31);
    bomb.imageData = Zlib(QByteArray(zeros, '\0'));
    return bomb.Bytes();
}

// A valid 31 x 31 picture carrying a text chunk of `bytes` bytes.
inline QByteArray TextChunkPicture(qsizetype bytes) {
    TPng png = YellowPng(31, 31);
    png.afterData = Chunk("tEXt", "Comment" + QByteArray(1, '\0') + QByteArray(bytes, 'x'));
    return png.Bytes();
}

// A header of 5000 x 5000 pixels of 16-bit RGBA, which decode to 200 MB.
inline QByteArray Sixteen5000Picture() {
    return TPng{5000, 5000, 16, 6, false, {}, Zlib(QByteArray(1000, '\0')), {}}.Bytes();
}

// A header stating `width` x `height` pixels of 16-bit RGBA over a few bytes of image data: the
// sizes derived from it overflow 64 bits at 2^31 - 1 each way.
inline QByteArray ClaimedSizePicture(std::uint32_t width, std::uint32_t height) {
    return TPng{width, height, 16, 6, false, {}, Zlib(QByteArray(16, '\0')), {}}.Bytes();
}

// A valid 31 x 31 picture with `count` compressed text chunks (zTXt, or iTXt when
// `international`), each inflating to `inflated` bytes.
inline QByteArray TextBombPicture(int count, qsizetype inflated, bool international) {
    const QByteArray text = Zlib(QByteArray(inflated, 'x'));
    TPng png = YellowPng(31, 31);
    for (int i = 0; i < count; ++i) {
        png.beforeData += international
                              ? Chunk("iTXt", "Comment" + QByteArray("\0\1\0\0\0", 5) + text)
                              : Chunk("zTXt", "Comment" + QByteArray(2, '\0') + text);
    }
    return png.Bytes();
}

// A 31 x 31 header followed by a text chunk that claims 2^31 - 1 bytes and holds none.
inline QByteArray ClaimingTextChunkPicture() {
    const QByteArray png = YellowPng(31, 31).Bytes();
    return png.first(33) + BigEndian32(0x7FFFFFFF) + "tEXt" + BigEndian32(0);
}

// A 1 x 1 GIF.
inline QByteArray GifPicture() {
    return QByteArray::fromHex(
        "4749463839610100010080000000ffffff00000021f90401000000002c00000000010001000002024401003b");
}

}  // namespace vexorad::testing
