// Drawing the fill patterns.
#include "gui/worksheet/fill_patterns.h"

#include <QPolygonF>

namespace {

// Fine enough that a legend shape of 8 mm shows five repeats, coarse enough for a 300 dpi laser.
// The three cover clearly different shares of the shape, about a tenth (dots), a quarter
// (hatching) and a half (cross-hatching), so they differ in grey as well as in texture.
constexpr double kDotPitchMm = 1.6;
constexpr double kDotMm = 0.6;
constexpr double kHatchPitchMm = 1.6;
constexpr double kHatchLineMm = 0.3;
constexpr double kCrossPitchMm = 1.2;
constexpr double kCrossLineMm = 0.35;

}  // namespace

void DrawFillPattern(QPainter& painter, TFillPattern pattern, const QPainterPath& area, QColor fill,
                     double perMm) {
    if (pattern == TFillPattern::None) {
        return;
    }
    // By the grey a printer makes of the colour: ink on the light ones, paper on the dark ones.
    const QColor ink = qGray(fill.rgb()) < 110 ? Qt::white : Qt::black;
    painter.save();
    painter.setClipPath(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = area.boundingRect();
    switch (pattern) {
        case TFillPattern::Hatching: {
            const double pitch = kHatchPitchMm * perMm;
            painter.setPen(QPen(ink, kHatchLineMm * perMm, Qt::SolidLine, Qt::FlatCap));
            // Rising lines: x - y is constant along each.
            for (double d = -r.height(); d < r.width(); d += pitch) {
                painter.drawLine(QPointF(r.left() + d, r.bottom()),
                                 QPointF(r.left() + d + r.height(), r.top()));
            }
            break;
        }
        case TFillPattern::CrossHatching: {
            const double pitch = kCrossPitchMm * perMm;
            painter.setPen(QPen(ink, kCrossLineMm * perMm, Qt::SolidLine, Qt::FlatCap));
            for (double x = r.left() + pitch / 2; x < r.right(); x += pitch) {
                painter.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
            }
            for (double y = r.top() + pitch / 2; y < r.bottom(); y += pitch) {
                painter.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
            }
            break;
        }
        case TFillPattern::Dots: {
            const double pitch = kDotPitchMm * perMm;
            // Round points of a wide pen: a few bytes each in the PDF, where a circle takes four
            // curves.
            painter.setPen(QPen(ink, kDotMm * perMm, Qt::SolidLine, Qt::RoundCap));
            QPolygonF dots;
            int row = 0;
            // Every other row shifted by half a pitch: the dots read as a texture, not as lines.
            for (double y = r.top() + pitch / 2; y < r.bottom(); y += pitch, ++row) {
                for (double x = r.left() + (row % 2 ? pitch : pitch / 2); x < r.right();
                     x += pitch) {
                    dots << QPointF(x, y);
                }
            }
            painter.drawPoints(dots);
            break;
        }
        case TFillPattern::None:
            break;
    }
    painter.restore();
}
