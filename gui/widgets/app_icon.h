// The application icon, drawn as vectors at whatever size is asked for.
#pragma once

#include <QIcon>
#include <QRectF>

class QPainter;

// Draws the icon into `target` (a square): three outlined shapes on a rounded card.
void DrawApplicationIcon(QPainter& painter, const QRectF& target);

// The icon, drawn at any size asked for; it lists the sizes of kApplicationIconSizes up to
// kLargestWindowIconSize as its own. Each is drawn only when a pixmap of it is asked for, so
// start-up decodes no picture files.
QIcon ApplicationIcon();

// The sizes the icon is drawn in, as the installed picture files are.
inline constexpr int kApplicationIconSizes[] = {VEXORAD_ICON_SIZES};

// The largest size offered to a window: window managers draw window icons in title bars and
// task switchers, and take larger ones from the installed theme. Each size offered is drawn and
// handed to the display server when the window is shown.
inline constexpr int kLargestWindowIconSize = 64;
