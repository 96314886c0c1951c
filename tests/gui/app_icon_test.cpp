// The application icon: the sizes a window offers come from the build exactly as the icon draws
// them, and every other size is still drawn when asked for.
#include <QPainter>
#include <QTest>

#include "gui/widgets/app_icon.h"
#include "gui/widgets/app_icon_pixels.h"

namespace {

QImage Drawn(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawApplicationIcon(painter, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

}  // namespace

class AppIconTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowSizeIsTheDrawnIcon() {
        QList<int> sizes;
        for (const TIconPixels& pixels : WindowIconPixels()) {
            sizes << pixels.size;
            const QImage built(reinterpret_cast<const uchar*>(pixels.argb), pixels.size,
                               pixels.size, QImage::Format_ARGB32_Premultiplied);
            QCOMPARE(built, Drawn(pixels.size));
            QCOMPARE(ApplicationIcon()
                         .pixmap(QSize(pixels.size, pixels.size))
                         .toImage()
                         .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                     built);
        }
        // The sizes the icon offers a window, and no other.
        QList<int> offered;
        for (const QSize& size : ApplicationIcon().availableSizes()) {
            offered << size.width();
        }
        QCOMPARE(sizes, offered);
    }

    void otherSizesAreDrawnWhenAskedFor() {
        const QImage large = ApplicationIcon().pixmap(QSize(128, 128)).toImage();
        QCOMPARE(large.convertToFormat(QImage::Format_ARGB32_Premultiplied), Drawn(128));
    }
};

QTEST_MAIN(AppIconTest)
#include "app_icon_test.moc"
