// vexorad-art: writes the application icon in every size and as a Windows .ico, and draws the two
// verdict pictures. Run it from the repository root to renew resources/.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>
#include <cstdio>
#include <vector>

#include "gui/widgets/app_icon.h"

namespace {

// Paints the icon anew at the requested size instead of scaling one picture. Both this and the
// verdict pictures stay QImages until Png encodes them, and Write then stores the bytes. Ico takes
// the same route for its sizes but packs the encoded images into one container, so main reports a
// single result for all outputs.
QImage Icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so without this fill stray data would show around the
    // drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawApplicationIcon(painter, QRectF(0, 0, size, size));
    return image;
}

// A thick stroke in a 31 x 31 picture with a light halo, so it reads on any background.
QImage Verdict(const QPainterPath& stroke, const QColor& color) {
    QImage image(31, 31, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    // The halo goes down first: 8 wide under a 5 wide stroke, it leaves 1.5 pixels visible on each
    // side.
    p.setPen(QPen(QColor(255, 255, 255, 230), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(stroke);
    p.setPen(QPen(color, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(stroke);
    return image;
}

QImage CheckMark() {
    QPainterPath path;
    path.moveTo(5, 16);
    path.lineTo(12, 24);
    path.lineTo(26, 6);
    return Verdict(path, QColor(20, 150, 40));
}

QImage Cross() {
    QPainterPath path;
    path.moveTo(7, 7);
    path.lineTo(24, 24);
    // A second moveTo starts a separate line; lineTo here would join the two bars.
    path.moveTo(24, 7);
    path.lineTo(7, 24);
    return Verdict(path, QColor(210, 30, 30));
}

QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An .ico holding PNG-compressed images, one per size.
QByteArray Ico() {
    std::vector<QByteArray> images;
    for (int size : kApplicationIconSizes) {
        images.push_back(Png(Icon(size)));
    }
    QByteArray ico;
    // Low byte first, whatever the host's byte order: 0x1234 becomes 34 12.
    auto put16 = [&ico](quint16 v) { ico.append(char(v & 0xFF)).append(char(v >> 8)); };
    auto put32 = [&](quint32 v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    put16(0);
    put16(1);
    put16(static_cast<quint16>(images.size()));
    // Image data starts after the 6-byte header and one 16-byte entry per image; three images
    // would put the first at 54.
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int size = kApplicationIconSizes[i];
        // Width and height have one byte each, so 256 is written as 0.
        ico.append(char(size >= 256 ? 0 : size)).append(char(size >= 256 ? 0 : size));
        ico.append(char(0)).append(char(0));
        put16(1);
        put16(32);
        put32(static_cast<quint32>(images[i].size()));
        put32(offset);
        offset += static_cast<quint32>(images[i].size());
    }
    // The images must follow in entry order without gaps, or the offsets above would point
    // elsewhere.
    for (const QByteArray& image : images) {
        ico.append(image);
    }
    return ico;
}

bool Write(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    bool ok = true;
    for (int size : kApplicationIconSizes) {
        // The &= does not short-circuit, so one failed write still lets the remaining files be
        // tried.
        ok &= Write(QStringLiteral("resources/icons/vexorad-%1.png").arg(size), Png(Icon(size)));
    }
    ok &= Write(QStringLiteral("resources/icons/vexorad.ico"), Ico());
    ok &= Write(QStringLiteral("resources/correct.png"), Png(CheckMark()));
    ok &= Write(QStringLiteral("resources/false.png"), Png(Cross()));
    if (!ok) {
        std::fputs("vexorad-art: could not write into resources/\n", stderr);
        return 1;
    }
    return 0;
}
