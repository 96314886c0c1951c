// The application icon, drawn as vectors at whatever size is asked for.
#pragma once

#include <QIcon>
#include <QRectF>

class QPainter;

// Draws the icon into `target` (a square): three outlined shapes on a rounded card.
void DrawApplicationIcon(QPainter& painter, const QRectF& target);

// The icon at any size asked for; it lists the sizes of kApplicationIconSizes up to
// kLargestWindowIconSize as its own. Those come drawn by the build (WindowIconPixels), others are
// drawn when a pixmap of them is first asked for: start-up neither draws nor decodes a picture.
QIcon ApplicationIcon();

// The sizes the icon is drawn in, as the installed picture files are.
inline constexpr int kApplicationIconSizes[] = {VEXORAD_ICON_SIZES};

// The largest size offered to a window: window managers draw window icons in title bars and
// task switchers, and take larger ones from the installed theme. Each size offered is drawn and
// handed to the display server when the window is shown.
inline constexpr int kLargestWindowIconSize = 64;
