// Zooming the window and fitting it to its screen.
#include "gui/window/window_zoom.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "gui/form/form_geometry.h"
#include "gui/form/form_look.h"
#include "gui/widgets/shape.h"
#include "gui/widgets/string_grid.h"

namespace {

QRect Scaled(const QRect& r, double zoom) {
    return QRect(qRound(r.x() * zoom), qRound(r.y() * zoom), qRound(r.width() * zoom),
                 qRound(r.height() * zoom));
}

// Zoom steps: each press of Ctrl++ or Ctrl+- multiplies or divides by this.
constexpr double kZoomStep = 1.25;
// Zooming out stops here, unless the screen needs less for the window to fit.
constexpr double kSmallestZoom = 0.5;
// Below this nothing can be read; only a screen smaller than any real one needs it.
constexpr double kLeastZoom = 0.05;

}  // namespace

void TWindowZoom::StoreLayout() {
    const QWidget* central = window_.centralWidget();
    for (QWidget* widget : central->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* shape = qobject_cast<TShape*>(widget)) {
            // Board shapes move while the game runs; they keep their stored place themselves.
            shape->StoreGeometry();
        } else {
            stored_.push_back({widget, widget->geometry()});
        }
    }
}

void TWindowZoom::SetZoom(double factor) {
    zoom_ = factor;
    ScaleElements(factor);
    window_.resize(
        qRound(client_.width() * factor),
        qRound(client_.height() * factor) + window_.menuBar()->sizeHint().height() + RoomBelow());
    // Keep the window inside its screen's available area.
    if (const QScreen* where = window_.screen()) {
        const QRect area = where->availableGeometry();
        const QSize frame = FrameAllowance();
        const QPoint at = window_.pos();
        const int x =
            std::clamp(at.x(), area.left(),
                       std::max(area.left(), area.right() + 1 - window_.width() - frame.width()));
        const int y =
            std::clamp(at.y(), area.top(),
                       std::max(area.top(), area.bottom() + 1 - window_.height() - frame.height()));
        window_.move(x, y);
    }
}

void TWindowZoom::ScaleElements(double factor) {
    ApplyFonts(&window_, form::kBaseFontPixels, factor);
    for (const TStoredPlace& place : stored_) {
        place.widget->setGeometry(Scaled(place.geometry, factor));
    }
    QWidget* central = window_.centralWidget();
    for (TShape* shape : central->findChildren<TShape*>()) {
        shape->SetZoom(factor);
    }
    // Rounded font heights need not scale a text's width exactly.
    GrowLabels(central);
    for (TStringGrid* grid : central->findChildren<TStringGrid*>()) {
        SetScoreColumns(grid, factor);
    }
    if (scaleOthers_) {
        scaleOthers_(factor);
    }
}

QSize TWindowZoom::FrameAllowance() const {
    if (window_.isVisible() && window_.windowHandle()) {
        return window_.frameGeometry().size() - window_.geometry().size();
    }
    constexpr int kBorder = 4;
    return QSize(2 * kBorder,
                 window_.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * kBorder);
}

double TWindowZoom::LargestZoom() const {
    const QScreen* where = window_.screen();
    if (!where) {
        return 1.0;
    }
    const QSize area = where->availableGeometry().size() - FrameAllowance();
    const int menu = window_.menuBar()->sizeHint().height();
    // What lies below the client area (the hint panel, the digit pad) grows with the zoom.
    const double below = RoomBelow() / zoom_;
    return std::min(double(area.width()) / client_.width(),
                    double(area.height() - menu) / (client_.height() + below));
}

bool TWindowZoom::FitsItsScreen() const {
    const QScreen* where = window_.screen();
    return !where || where->availableGeometry().contains(
                         QRect(window_.pos(), window_.size() + FrameAllowance()));
}

void TWindowZoom::FitToScreen() {
    if (FitsItsScreen()) {
        return;
    }
    // However small the screen, or large its scale factor: the whole window on it.
    startZoom_ = std::clamp(LargestZoom(), kLeastZoom, 1.0);
    SetZoom(startZoom_);
}

void TWindowZoom::AddCommands() {
    const auto add = [this](const char* name, QList<QKeySequence> keys, auto zoom) {
        auto* action = new QAction(&window_);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        QObject::connect(action, &QAction::triggered, &window_, [this, zoom] {
            SetZoom(std::clamp(zoom(), std::min(kSmallestZoom, startZoom_),
                               std::max(startZoom_, LargestZoom())));
        });
        window_.addAction(action);
    };
    add("acZoomIn", {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        [this] { return zoom_ * kZoomStep; });
    add("acZoomOut", {QKeySequence::ZoomOut}, [this] { return zoom_ / kZoomStep; });
    add("acZoomReset", {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { return startZoom_; });
}
