// vexorad-icon-pixels: draws the application icon at the sizes a window offers and writes them as
// C++ data (WindowIconPixels), so that the game sets its window's icon without drawing it.
//   vexorad-icon-pixels OUTPUT.cpp
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "gui/widgets/app_icon.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vexorad-icon-pixels OUTPUT.cpp\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    std::fputs(
        "// The application icon at a window's sizes, drawn by vexorad-icon-pixels.\n"
        "#include \"gui/widgets/app_icon_pixels.h\"\n\nnamespace {\n",
        out);
    QString table;
    for (int size : kApplicationIconSizes) {
        if (size > kLargestWindowIconSize) {
            continue;
        }
        // As the icon engine draws a size into a transparent pixmap of the raster engine.
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        DrawApplicationIcon(painter, QRectF(0, 0, size, size));
        painter.end();
        std::fprintf(out, "const std::uint32_t kIcon%d[] = {", size);
        for (int y = 0; y < size; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x) {
                std::fprintf(out, "%s0x%08x,", x % 8 == 0 ? "\n    " : " ", row[x]);
            }
        }
        std::fputs("\n};\n", out);
        table += QStringLiteral("    {%1, kIcon%1},\n").arg(size);
    }
    std::fprintf(out,
                 "const TIconPixels kWindowIcon[] = {\n%s};\n\n}  // namespace\n\n"
                 "std::span<const TIconPixels> WindowIconPixels() {\n"
                 "    return kWindowIcon;\n}\n",
                 qPrintable(table));
    return std::fclose(out) == 0 ? 0 : 1;
}
