// Painting the shape kinds.
#include "gui/widgets/shape.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "riddle/game_state.h"

using namespace riddle;

namespace {

// A screen reader hears a shape's kind and colour, worked out when it asks: a name set on each
// shape as it is made would be announced to the accessibility bridge a hundred times before the
// window is first seen.
class TShapeAccessible final : public QAccessibleWidget {
public:
    explicit TShapeAccessible(TShape* shape) : QAccessibleWidget(shape) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const TShape*>(widget())->SpokenName();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* ShapeAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TShape") && object && object->isWidgetType()) {
        return new TShapeAccessible(static_cast<TShape*>(object));
    }
    return nullptr;
}

}  // namespace

TShape::TShape(QWidget* parent) : QWidget(parent), kind_(kBlankKind), color_(kBlankColor) {
    static const bool installed = [] {
        QAccessible::installFactory(ShapeAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TShape::SetKind(int kind) {
    if (kind != kind_) {
        kind_ = kind;
        UpdateLook();
    }
}

void TShape::SetColor(int color) {
    if (color != color_) {
        color_ = color;
        UpdateLook();
    }
}

void TShape::SetLeft(int left) {
    stored_.moveLeft(left);
    move(qRound(left * zoom_), y());
}

void TShape::StoreGeometry() {
    stored_ = geometry();
}

void TShape::SetZoom(double zoom) {
    zoom_ = zoom;
    setGeometry(qRound(stored_.x() * zoom), qRound(stored_.y() * zoom),
                qRound(stored_.width() * zoom), qRound(stored_.height() * zoom));
}

void TShape::UpdateLook() {
    AnnounceName();
    update();
    emit LookChanged();
}

void TShape::AnnounceName() {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void TShape::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        AnnounceName();
        emit LookChanged();
    }
}

void TShape::paintEvent(QPaintEvent*) {
    // Riddles reuse a few dozen looks; each is rasterised once per size and screen scale and
    // then only copied, which keeps a press of the main button well within a frame.
    const qreal ratio = devicePixelRatioF();
    const QString key = QStringLiteral("vexorad-shape-%1-%2-%3x%4@%5")
                            .arg(kind_)
                            .arg(color_)
                            .arg(width())
                            .arg(height())
                            .arg(ratio);
    QPixmap look;
    if (!QPixmapCache::find(key, &look)) {
        look = QPixmap(size() * ratio);
        look.setDevicePixelRatio(ratio);
        look.fill(Qt::transparent);
        QPainter painter(&look);
        Draw(painter, kind_, color_, QRectF(QPointF(0, 0), QSizeF(size())));
        painter.end();
        QPixmapCache::insert(key, look);
    }
    QPainter(this).drawPixmap(0, 0, look);
}
