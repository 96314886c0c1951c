// Drawing the application icon as vectors: at any size asked for, and by the build for the sizes a
// window offers (vexorad-icon-pixels).
#include "gui/widgets/app_icon.h"

#include <QPainter>
#include <QPolygonF>

void DrawApplicationIcon(QPainter& p, const QRectF& target) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(target.topLeft());
    const qreal size = target.width();
    p.scale(size / 64.0, size / 64.0);
    // Small sizes get a relatively thicker outline so that it stays visible.
    const qreal outline = size < 32 ? 64.0 / size : 1.5;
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
