// Loading the overflow icon when the menu bar is built costs some 2.4 M instructions and half a
// megabyte before the first frame: Qt reads its image files there, and loads its gif, ico and
// jpeg readers to find one for them. The button is hidden unless the menus overflow.
#include "gui/window/menu_bar_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <optional>

namespace {

// An icon that asks `style` for itself the first time it is drawn or measured. Its size before
// that is the tool button's icon size, which the button lays out by.
class TLazyIconEngine : public QIconEngine {
public:
    TLazyIconEngine(const QStyle* style, QStyle::StandardPixmap which)
        : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QIconEngine* clone() const override { return new TLazyIconEngine(style_, which_); }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("vexorad-lazy"); }

private:
    QIcon& Icon() {
        if (!icon_) {
            icon_ = style_ ? style_->standardIcon(which_) : QIcon();
        }
        return *icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<QIcon> icon_;
};

}  // namespace

// QProxyStyle's own choice is the application's: the style asked for (-style, QT_STYLE_OVERRIDE),
// else the desktop's.
TMenuBarStyle::TMenuBarStyle() = default;

QIcon TMenuBarStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                  const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        return QIcon(new TLazyIconEngine(baseStyle(), icon));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}
