// Drawing the application icon.
#include "gui/widgets/app_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <utility>

// Paints three outlined shapes on a card in a 64-unit square scaled to the target's width, and
// wraps that painting in an icon engine which ApplicationIcon hands to QIcon. A request for a
// pixmap is looked up among those already drawn; a miss goes through paint and is kept. Mode and
// state change nothing in the picture, so a disabled icon looks like a normal one.
void DrawApplicationIcon(QPainter& p, const QRectF& target) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(target.topLeft());
    const qreal size = target.width();
    p.scale(size / 64.0, size / 64.0);
    // Small sizes get a relatively thicker outline so that it stays visible.
    const qreal outline = size < 32 ? 64.0 / size : 1.5;
    // The pen is scaled with the canvas: at 16 pixels, 64 / 16 = 4 units come out as one pixel.
    p.setPen(QPen(QColor(20, 30, 60), outline));
    p.setBrush(QColor(250, 248, 240));
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    p.setPen(QPen(Qt::black, outline));
    p.setBrush(QColor(230, 40, 40));
    p.drawRect(QRectF(9, 9, 20, 20));
    p.setBrush(QColor(40, 90, 230));
    p.drawEllipse(QRectF(35, 9, 20, 20));
    p.setBrush(QColor(40, 190, 60));
    p.drawPolygon(QPolygonF({QPointF(32, 34), QPointF(44, 55), QPointF(20, 55)}));
    p.restore();
}

namespace {

class TIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const int side = std::min(rect.width(), rect.height());
        DrawApplicationIcon(*painter, QRectF(rect.x() + (rect.width() - side) / 2.0,
                                             rect.y() + (rect.height() - side) / 2.0, side, side));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // The platform asks for every size each time the icon is set; draw each only once.
        for (const QPixmap& drawn : std::as_const(drawn_)) {
            // Size alone identifies a picture, since paint ignores mode and state.
            if (drawn.size() == size) {
                return drawn;
            }
        }
        QPixmap pixmap(size);
        // A new pixmap's content is undefined, and the card leaves the corners uncovered.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        painter.end();
        drawn_.append(pixmap);
        return pixmap;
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
    QList<QPixmap> drawn_;
};

}  // namespace

QIcon ApplicationIcon() {
    // QIcon takes ownership of the engine and deletes it.
    return QIcon(new TIconEngine);
}
