// Full screen for the projector.
#include "gui/window/full_screen.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "gui/form/form_geometry.h"
#include "gui/window/window_zoom.h"

namespace {

// The drop-down menus are windows of their own: they take the base font at `factor` times its
// height, as the menu bar above them does.
void ScaleMenus(const QWidget& window, double factor) {
    QFont font = QApplication::font("QMenu");
    font.setPixelSize(qRound(form::kBaseFontPixels * factor));
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        menu->setFont(font);
    }
}

}  // namespace

TFullScreen::TFullScreen(QMainWindow& window, TWindowZoom& zoom, QSize client, QAction* item)
    : QObject(&window),
      window_(window),
      zoom_(zoom),
      client_(client),
      item_(item),
      leave_(new QAction(&window)) {
    item_->setShortcut(QKeySequence(Qt::Key_F11));
    // Esc leaves full screen, and only that: in the window it stays a key of nobody's.
    leave_->setObjectName(QStringLiteral("acLeaveFullScreen"));
    leave_->setShortcut(QKeySequence(Qt::Key_Escape));
    leave_->setEnabled(false);
    connect(leave_, &QAction::triggered, this, &TFullScreen::Leave);
    window_.addAction(leave_);
    window_.installEventFilter(this);
}

void TFullScreen::Toggle() {
    if (active_) {
        Leave();
    } else {
        Enter();
    }
}

void TFullScreen::Enter() {
    if (active_) {
        return;
    }
    windowed_ = window_.geometry();
    roomBelowWindowed_ = zoom_.RoomBelow();
    active_ = true;
    item_->setChecked(true);
    leave_->setEnabled(true);
    // Ctrl++ and the like would size the window; full screen sizes it itself.
    EnableZoomCommands(false);
    if (const QScreen* where = window_.screen()) {
        // Fitted to the screen at once, so the first full-screen frame is already right.
        window_.setGeometry(where->geometry());
    }
    window_.showFullScreen();
    Fit();
}

void TFullScreen::Leave() {
    if (!active_) {
        return;
    }
    active_ = false;
    item_->setChecked(false);
    leave_->setEnabled(false);
    EnableZoomCommands(true);
    window_.setContentsMargins(0, 0, 0, 0);
    ScaleMenus(window_, 1.0);
    window_.showNormal();
    zoom_.SetZoom(zoom_.Zoom());
    // The hint panel below the board may have come or gone meanwhile; the window takes it in.
    window_.setGeometry(windowed_.adjusted(0, 0, 0, zoom_.RoomBelow() - roomBelowWindowed_));
}

void TFullScreen::Fit() {
    if (!active_ || fitting_) {
        return;
    }
    fitting_ = true;
    const QSize room = window_.size();
    // The menu bar's height follows its font, which follows the factor: a few rounds settle it.
    double factor = double(room.width()) / client_.width();
    for (int round = 0; round < 4; ++round) {
        zoom_.ScaleElements(factor);
        const int menu = window_.menuBar()->sizeHint().height();
        const double fits =
            std::min(double(room.width()) / client_.width(),
                     double(room.height() - menu - zoom_.RoomBelow()) / client_.height());
        if (qFuzzyCompare(fits, factor)) {
            break;
        }
        factor = fits;
    }
    zoom_.ScaleElements(factor);
    ScaleMenus(window_, factor);
    factor_ = factor;
    const int menu = window_.menuBar()->sizeHint().height();
    const QSize content(qRound(client_.width() * factor),
                        qRound(client_.height() * factor) + menu + zoom_.RoomBelow());
    const int left = std::max(0, (room.width() - content.width()) / 2);
    const int top = std::max(0, (room.height() - content.height()) / 2);
    // What the margins leave free is painted in the window's face colour.
    window_.setContentsMargins(left, top, std::max(0, room.width() - content.width() - left),
                               std::max(0, room.height() - content.height() - top));
    fitting_ = false;
}

bool TFullScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && active_) {
        if (event->type() == QEvent::Resize) {
            Fit();
        } else if (event->type() == QEvent::WindowStateChange &&
                   !(window_.windowState() & Qt::WindowFullScreen) && !fitting_) {
            // The window manager took the window out of full screen: follow it.
            Leave();
        }
    }
    return false;
}

void TFullScreen::EnableZoomCommands(bool enabled) {
    for (const char* name : {"acZoomIn", "acZoomOut", "acZoomReset"}) {
        if (auto* action = window_.findChild<QAction*>(QString::fromLatin1(name))) {
            action->setEnabled(enabled);
        }
    }
}
