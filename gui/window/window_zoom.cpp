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
// A shown window keeps its corner while that leaves it at least this share of the zoom its
// screen allows.
constexpr double kLeastShareAtCorner = 0.5;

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
    asked_ = factor;
    Refit();
}

void TWindowZoom::Refit() {
    const QScreen* where = window_.screen();
    if (!where || !window_.isVisible()) {
        // Not yet on the screen: nobody's finger is on it, and it may go where it fits.
        Apply(asked_);
        MoveIntoScreen();
        return;
    }
    const QPoint corner = window_.pos();
    // A corner dragged so near the screen's edge that the game would shrink to less than half of
    // what the screen allows: there the window comes back onto the screen instead.
    if (LargestZoomAt(corner) < kLeastShareAtCorner * std::min(asked_, LargestZoom())) {
        Apply(std::min(asked_, LargestZoom()));
        MoveIntoScreen();
        return;
    }
    // The fonts, the menu bar and the panels below round their sizes: a few rounds settle them.
    double factor = asked_;
    for (int round = 0; round < 6; ++round) {
        Apply(factor);
        if (FitsAt(corner)) {
            return;
        }
        const double fits = LargestZoomAt(corner);
        factor = fits < factor ? fits : factor * 0.99;
    }
}

void TWindowZoom::Apply(double factor) {
    zoom_ = factor;
    ScaleElements(factor);
    window_.resize(
        qRound(client_.width() * factor),
        qRound(client_.height() * factor) + window_.menuBar()->sizeHint().height() + RoomBelow());
}

void TWindowZoom::MoveIntoScreen() {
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
        if (QPoint(x, y) != at) {
            window_.move(x, y);
        }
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
    return where ? LargestZoomAt(where->availableGeometry().topLeft()) : 1.0;
}

double TWindowZoom::LargestZoomAt(QPoint corner) const {
    const QScreen* where = window_.screen();
    if (!where) {
        return 1.0;
    }
    const QRect area = where->availableGeometry();
    const QSize room =
        QSize(area.right() + 1 - corner.x(), area.bottom() + 1 - corner.y()) - FrameAllowance();
    const int menu = window_.menuBar()->sizeHint().height();
    // What lies below the client area (the hint panel, the digit pad) grows with the zoom.
    const double below = RoomBelow() / zoom_;
    return std::min(double(room.width()) / client_.width(),
                    double(room.height() - menu) / (client_.height() + below));
}

bool TWindowZoom::FitsItsScreen() const {
    return FitsAt(window_.pos());
}

bool TWindowZoom::FitsAt(QPoint corner) const {
    const QScreen* where = window_.screen();
    return !where ||
           where->availableGeometry().contains(QRect(corner, window_.size() + FrameAllowance()));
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
