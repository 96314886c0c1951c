// The application's style with one change: the menu bar's overflow button gets its icon only
// when the button is first drawn, which it is only on a window too narrow for its menus.
#pragma once

#include <QProxyStyle>

class TMenuBarStyle : public QProxyStyle {
public:
    // Around the style the application would take; the application owns it once given.
    TMenuBarStyle();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
