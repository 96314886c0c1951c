// The style the game starts with hands the menu bar its overflow icon only when it is drawn:
// the window, wide or too narrow for its menus (when the overflow button shows), is the very same
// picture as under the plain style, down to the bytes of its PNG.
#include <QBuffer>
#include <QMenuBar>
#include <QStyleFactory>
#include <QtTest>

#include "gui/window/menu_bar_style.h"
#include "window_fixture.h"

namespace {

// The window as a PNG, at `width` pixels wide (0: as it opens).
QByteArray WindowPng(int width) {
    TWindowFixture f;
    f.Open();
    f.window->show();
    if (width > 0) {
        f.window->resize(width, f.window->height());
    }
    QTest::qWait(0);
    // The overflow button shows exactly when the window is too narrow.
    const auto* overflow = f.window->menuBar()->findChild<QWidget*>("qt_menubar_ext_button");
    if (!overflow || overflow->isVisible() != (width > 0)) {
        return {};
    }
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    f.window->grab().toImage().save(&out, "PNG");
    return png;
}

}  // namespace

class MenuBarStyleTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowIsTheSamePicture_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("as it opens") << 0;
        QTest::newRow("too narrow for its menus") << 160;
    }
    void theWindowIsTheSamePicture() {
        QFETCH(int, width);
        const QString plain = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create(plain));
        const QByteArray before = WindowPng(width);
        QApplication::setStyle(new TMenuBarStyle);
        const QByteArray after = WindowPng(width);
        QVERIFY(!before.isEmpty());
        QVERIFY(before == after);
    }

    // Drawn, the overflow icon is the plain style's, in every size it has.
    void theOverflowIconIsThePlainOne() {
        TMenuBarStyle lazy;
        QStyle* plain = QStyleFactory::create(lazy.baseStyle()->name());
        for (const QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                                   QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QIcon icon = lazy.standardIcon(which);
            const QIcon expected = plain->standardIcon(which);
            QCOMPARE(icon.availableSizes(), expected.availableSizes());
            for (const QSize& size : expected.availableSizes()) {
                QCOMPARE(icon.pixmap(size).toImage(), expected.pixmap(size).toImage());
            }
        }
        delete plain;
    }
};

QTEST_MAIN(MenuBarStyleTest)
#include "menu_bar_style_test.moc"
