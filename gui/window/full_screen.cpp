// Full screen for the projector.
#include "gui/window/full_screen.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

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

// The least text heights in full screen, as shares of the screen's height: read from 8 m, at
// 1024 x 768 as at 1920 x 1080, where the uniform scale alone leaves some of them smaller.
struct TLeastText {
    const char* elements;  // the elements whose names begin so
    double share;
};
constexpr TLeastText kLeastTexts[] = {
    {"edResult", 0.04},   // the rows' sums
    {"edAnswer", 0.025},  // the answers
    {"sgEval", 0.018},    // the score table
};
constexpr double kLeastHintShare = 0.02;
// The widest sum or answer has two digits.
constexpr int kWidestNumber = 2;

int LeastPixels(double share, int height) {
    return int(std::ceil(share * height));
}

// Grows `edit` about its middle to the room its font asks for its widest number.
void GrowToItsFont(QLineEdit* edit) {
    const QSize hint = edit->minimumSizeHint();
    const int digits = std::min(edit->maxLength(), kWidestNumber);
    const QSize wanted(
        hint.width() + edit->fontMetrics().horizontalAdvance(QString(digits - 1, QLatin1Char('8'))),
        edit->sizeHint().height());
    const QRect at = edit->geometry();
    const int wider = std::max(0, wanted.width() - at.width());
    const int higher = std::max(0, wanted.height() - at.height());
    edit->setGeometry(at.adjusted(-wider / 2, -higher / 2, wider - wider / 2, higher - higher / 2));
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
    LowerTexts();
    if (leastHint_) {
        leastHint_(0);
    }
    window_.showNormal();
    // Back at its place: the hint panel below the board may have come or gone meanwhile, and the
    // window takes it in from there, inside its screen, as it does in the window.
    window_.setGeometry(windowed_);
    zoom_.Refit();
}

void TFullScreen::Fit() {
    if (!active_ || fitting_) {
        return;
    }
    fitting_ = true;
    const QSize room = window_.size();
    if (leastHint_) {
        leastHint_(LeastPixels(kLeastHintShare, room.height()));
    }
    // The menu bar's height follows its font, which follows the factor: a few rounds settle it.
    double factor = double(room.width()) / client_.width();
    for (int round = 0; round < 4; ++round) {
        zoom_.ScaleElements(factor);
        RaiseTexts(room.height());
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
    RaiseTexts(room.height());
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

void TFullScreen::RaiseTexts(int height) {
    // Each round starts from the uniform scale: the fonts the form names have just been scaled,
    // the others follow the window's again.
    LowerTexts();
    for (QWidget* widget : window_.centralWidget()->findChildren<QWidget*>()) {
        for (const TLeastText& least : kLeastTexts) {
            if (!widget->objectName().startsWith(QLatin1String(least.elements))) {
                continue;
            }
            QFont font = widget->font();
            const int pixels = LeastPixels(least.share, height);
            if (font.pixelSize() < pixels) {
                if (!widget->testAttribute(Qt::WA_SetFont)) {
                    raised_.push_back(widget);
                }
                font.setPixelSize(pixels);
                widget->setFont(font);
            }
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                GrowToItsFont(edit);
            }
        }
    }
}

void TFullScreen::LowerTexts() {
    for (QWidget* widget : std::exchange(raised_, {})) {
        // A font that sets nothing of its own: the widget takes its parent's again.
        widget->setFont(QFont());
    }
}

void TFullScreen::EnableZoomCommands(bool enabled) {
    for (const char* name : {"acZoomIn", "acZoomOut", "acZoomReset"}) {
        if (auto* action = window_.findChild<QAction*>(QString::fromLatin1(name))) {
            action->setEnabled(enabled);
        }
    }
}
