// The application icon, drawn as vectors at whatever size is asked for.
#pragma once

#include <QIcon>
#include <QRectF>

class QPainter;

// Draws the icon into `target` (a square): three outlined shapes on a rounded card.
void DrawApplicationIcon(QPainter& painter, const QRectF& target);

// The icon in sizes 16 to 256, each drawn only when a pixmap of it is asked for, so start-up
// decodes no picture files.
QIcon ApplicationIcon();

// The sizes the icon is offered in, as the installed picture files are.
inline constexpr int kApplicationIconSizes[] = {VEXORAD_ICON_SIZES};
