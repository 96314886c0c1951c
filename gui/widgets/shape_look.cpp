// How a shape looks, apart from any widget: its outline, its colour and what a screen reader says
// of it. The worksheets draw with it too, so it needs no more of Qt than painting.
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "gui/widgets/shape.h"
#include "riddle/game_state.h"

using namespace riddle;

// Turns a shape's kind and colour numbers into a picture and into words. Draw takes its fill from
// ToQColor and its path from Outline, which picks a helper by kind, while Describe joins the
// kind's name to the one from ColorName. These methods are static and keep no state of their own.
// Red sits in the lowest byte of a colour, so 0x0000FF becomes QColor(255, 0, 0), and bits above
// the third byte are ignored.
QColor TShape::ToQColor(int color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// The riddle logic's names are translated in its context, "riddle", as RiddleText (gui/i18n) does:
// the painted widgets need no room of languages for that.
QString TShape::Describe(int kind, int color) {
    const QString kindName = kind >= 0 && kind < kShapeKindCount
                                 ? QCoreApplication::translate("riddle", ShapeKindNames[kind])
                                 : QCoreApplication::translate("TShape", "Form %1").arg(kind);
    return kindName + QStringLiteral(", ") + ColorName(color);
}

QString TShape::ColorName(int color) {
    const auto named = std::find_if(ColorNames.begin(), ColorNames.end(),
                                    [color](const TColorName& c) { return c.color == color; });
    return named != ColorNames.end() ? QCoreApplication::translate("riddle", named->name)
                                     : ToQColor(color).name();
}

namespace {

// The largest centred square: a 60 x 40 rectangle at the origin gives side 40, starting at (10,
// 0).
QRectF Squared(const QRectF& r) {
    const qreal side = std::min(r.width(), r.height());
    return QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
}

QPolygonF Diamond(const QRectF& r) {
    return QPolygonF({QPointF(r.center().x(), r.top()), QPointF(r.right(), r.center().y()),
                      QPointF(r.center().x(), r.bottom()), QPointF(r.left(), r.center().y())});
}

// A five-pointed star filling r, apex up, or apex down when flipped.
QPolygonF Star(const QRectF& r, bool down) {
    QPolygonF star;
    const QPointF c = r.center();
    // Separate radii for the two axes let the star stretch with a rectangle that is not square.
    const qreal outerX = r.width() / 2;
    const qreal outerY = r.height() / 2;
    const qreal inner = 0.382;
    for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart, alternate between tip and notch. The first is at -90
        // degrees, which is up because y grows downwards: in a 20 x 20 square at the origin it is
        // (10, 0), or (10, 20) when flipped.
        const qreal angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const qreal f = i % 2 ? inner : 1.0;
        const qreal y = std::sin(angle) * outerY * f;
        star << QPointF(c.x() + std::cos(angle) * outerX * f, c.y() + (down ? -y : y));
    }
    return star;
}

QPolygonF Triangle(const QRectF& r, int kind) {
    switch (kind) {
        case stTriangleLeft:
            return QPolygonF({QPointF(r.left(), r.center().y()), r.topRight(), r.bottomRight()});
        case stTriangleRight:
            return QPolygonF({QPointF(r.right(), r.center().y()), r.bottomLeft(), r.topLeft()});
        case stTriangleDown:
            return QPolygonF({QPointF(r.center().x(), r.bottom()), r.topLeft(), r.topRight()});
        default:
            return QPolygonF({QPointF(r.center().x(), r.top()), r.bottomRight(), r.bottomLeft()});
    }
}

}  // namespace

void TShape::Draw(QPainter& painter, int kind, int color, const QRectF& bounds) {
    // The hint, pen and brush set here stay on the caller's painter.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(ToQColor(color));
    // Half-pixel inset: a 1-pixel outline on pixel centres stays sharp.
    painter.drawPath(Outline(kind, bounds.adjusted(0.5, 0.5, -0.5, -0.5)));
}

QPainterPath TShape::Outline(int kind, const QRectF& r) {
    QPainterPath path;
    // Squared keeps the shorter side, so both rounded kinds get the same radius in the same
    // bounds.
    const qreal radius = std::min(r.width(), r.height()) / 4;
    switch (kind) {
        case stSquare:
            path.addRect(Squared(r));
            break;
        case stRoundRect:
            path.addRoundedRect(r, radius, radius);
            break;
        case stRoundSquare:
            path.addRoundedRect(Squared(r), radius, radius);
            break;
        case stEllipse:
            path.addEllipse(r);
            break;
        case stCircle:
            path.addEllipse(Squared(r));
            break;
        case stSquaredDiamond:
            path.addPolygon(Diamond(Squared(r)));
            break;
        case stDiamond:
            path.addPolygon(Diamond(r));
            break;
        case stTriangle:
        case stTriangleLeft:
        case stTriangleRight:
        case stTriangleDown:
            path.addPolygon(Triangle(r, kind));
            break;
        case stStar:
        case stStarDown:
            path.addPolygon(Star(r, kind == stStarDown));
            break;
        // A kind without a case fills the bounds as a rectangle, so the path is not left without a
        // figure.
        default:
            path.addRect(r);
            break;
    }
    // addPolygon leaves its figure open; without this the stroke would miss the edge back to the
    // first point.
    path.closeSubpath();
    return path;
}
