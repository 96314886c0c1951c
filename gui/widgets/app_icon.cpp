// The application icon's engine.
#include "gui/widgets/app_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "gui/widgets/app_icon_pixels.h"

namespace {

// Supplies the icon's picture on demand: pixmap() looks for the size in drawn_ and, failing that,
// has Draw make it, from the build's pixels where they match and otherwise through paint().
class TIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        // The icon takes the largest centred square: in a rectangle of 100 by 60 the side is 60
        // and the square starts 20 to the right.
        const int side = std::min(rect.width(), rect.height());
        DrawApplicationIcon(*painter, QRectF(rect.x() + (rect.width() - side) / 2.0,
                                             rect.y() + (rect.height() - side) / 2.0, side, side));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The platform asks for every size each time the icon is set; draw each only once.
        for (const QPixmap& drawn : std::as_const(drawn_)) {
            // Size alone identifies a picture because mode and state do not change what is drawn.
            if (drawn.size() == size) {
                return drawn;
            }
        }
        drawn_.append(Draw(size, mode, state));
        return drawn_.last();
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int size : kApplicationIconSizes) {
            if (size <= kLargestWindowIconSize) {
                sizes << QSize(size, size);
            }
        }
        return sizes;
    }
    QIconEngine* clone() const override { return new TIconEngine(*this); }
    QString key() const override { return QStringLiteral("vexorad"); }

private:
    QPixmap Draw(const QSize& size, QIcon::Mode mode, QIcon::State state) {
        // A window's sizes were drawn by the build, exactly as they would be here.
        for (const TIconPixels& drawn : WindowIconPixels()) {
            if (size == QSize(drawn.size, drawn.size)) {
                // QImage reads the array in place; no row length is needed, as rows of 32-bit
                // pixels have no padding.
                return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(drawn.argb),
                                                 drawn.size, drawn.size,
                                                 QImage::Format_ARGB32_Premultiplied));
            }
        }
        QPixmap pixmap(size);
        // A new pixmap's content is undefined, and the rounded card leaves the corners uncovered.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        painter.end();
        return pixmap;
    }

    QList<QPixmap> drawn_;
};

}  // namespace

QIcon ApplicationIcon() {
    // The QIcon takes ownership of the engine.
    return QIcon(new TIconEngine);
}
