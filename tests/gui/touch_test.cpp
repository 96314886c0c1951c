// Playing by touch: "Zifferen um Ecran" shows a digit pad below the board whose keys write into
// the answer fields, and every button, menu and field answers a finger as it answers a mouse.
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

#include "gui/base/settings_store.h"
#include "gui/form/form_geometry.h"
#include "gui/i18n/languages.h"
#include "gui/touch/digit_pad.h"
#include "gui/touch/touch_pad.h"
#include "gui/window/full_screen.h"
#include "window_fixture.h"

namespace {

// The smallest interactive whiteboard with 1920 x 1080 pixels is 55 inches across: 1218 mm wide.
constexpr double kWhiteboardMmPerPixel = 1218.0 / 1920;
constexpr double kLeastKeyMm = 12;

QPointingDevice* TouchScreen() {
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

// A finger's tap on `widget`, at its middle unless told.
void Tap(QWidget* widget, std::optional<QPoint> at = std::nullopt) {
    const QPoint point = at.value_or(widget->rect().center());
    QWidget* window = widget->window();
    QTest::touchEvent(window, TouchScreen()).press(0, point, widget);
    QTest::touchEvent(window, TouchScreen()).release(0, point, widget);
    QCoreApplication::processEvents();
}

// Opens `menu` of the menu bar, and chooses `item` in it, by touch.
void TapMenuItem(QMenuBar* bar, QMenu* menu, QAction* item) {
    Tap(bar, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    Tap(menu, menu->actionGeometry(item).center());
    QTRY_VERIFY(!menu->isVisible());
}

}  // namespace

class TouchTest : public QObject {
    Q_OBJECT

private:
    std::optional<QTemporaryDir> dir_;
    std::unique_ptr<TWindowFixture> f;

    std::unique_ptr<TWindowFixture> OpenWindow() const {
        auto window = std::make_unique<TWindowFixture>();
        window->Open();
        window->window->show();
        return window;
    }
    TDigitPad* Pad() const { return f->window->findChild<TDigitPad*>(); }
    QStringList Answers() const {
        QStringList texts;
        for (int i = 0; i < 4; ++i) {
            texts << f->Answer(i)->text();
        }
        return texts;
    }
    int FocusedAnswer() const {
        for (int i = 0; i < 4; ++i) {
            if (QApplication::focusWidget() == f->Answer(i)) {
                return i;
            }
        }
        return -1;
    }
    void TapDigits(const std::array<int, 4>& answers) const {
        for (const int answer : answers) {
            for (const QChar digit : QString::number(answer)) {
                Tap(Pad()->Key(digit.digitValue()));
            }
        }
    }

private slots:
    void init() {
        dir_.emplace();
        QVERIFY(dir_->isValid());
        TSettingsStore::UseFile(QFile::encodeName(dir_->filePath("vexorad.conf")).toStdString());
        SwitchLanguage(QStringLiteral("lb"));
        f = OpenWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
    }
    void cleanup() {
        f.reset();
        TSettingsStore::UseFile({});
        dir_.reset();
    }

    void padIsOffUntilChosenAndThenRemembered() {
        QAction* item = f->Item("mSettingsDigitPad");
        QVERIFY(!item->isChecked());
        QVERIFY(!Pad());
        const QRect windowed = f->window->geometry();
        const QRect button = f->MainButton()->geometry();

        item->trigger();
        QVERIFY(Pad() && Pad()->isVisible());
        const QRect pad = Pad()->geometry();
        // Below the board, whole inside the window, which grew by the pad and its gaps.
        QVERIFY(pad.top() > form::kClientHeight);
        QVERIFY(f->window->centralWidget()->rect().contains(pad));
        QCOMPARE(f->window->height(), windowed.height() + pad.height() + 2 * TDigitPad::kKeyGap);
        QCOMPARE(f->MainButton()->geometry(), button);
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Start"));
        QVERIFY(OpenWindow()->window->findChild<TDigitPad*>());

        item->trigger();
        QVERIFY(!Pad());
        QCOMPARE(f->window->geometry(), windowed);
        QVERIFY(!OpenWindow()->window->findChild<TDigitPad*>());
    }

    // Taps on keys (digits, "<" for the one that takes a digit away), on fields ("f0" to "f3")
    // and keys typed on a keyboard ("k7"), after "Start".
    void keysWriteIntoTheAnswerFields_data() {
        QTest::addColumn<QString>("taps");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("focused");
        QTest::newRow("in order") << "4 7 1 1 2" << QStringList{"4", "7", "1", "12"} << 3;
        QTest::newRow("a tap chooses the field") << "f2 5" << QStringList{"", "", "5", ""} << 3;
        QTest::newRow("back takes the last digit")
            << "1 2 3 4 5 < <" << QStringList{"1", "2", "3", ""} << 3;
        QTest::newRow("back where the tap left the cursor")
            << "1 2 3 4 5 f3 <" << QStringList{"1", "2", "3", "4"} << 3;
        QTest::newRow("a full field starts again")
            << "4 7 1 1 2 f0 8" << QStringList{"8", "7", "1", "12"} << 1;
        QTest::newRow("the last field keeps the focus")
            << "1 2 3 4 5 6" << QStringList{"1", "2", "3", "6"} << 3;
        QTest::newRow("a keyboard passes the focus on too")
            << "f1 k7 k3" << QStringList{"", "7", "3", ""} << 3;
        QTest::newRow("a field filled by keyboard, then the pad")
            << "f0 k5 9" << QStringList{"5", "9", "", ""} << 2;
    }

    void keysWriteIntoTheAnswerFields() {
        QFETCH(QString, taps);
        QFETCH(QStringList, texts);
        QFETCH(int, focused);
        f->Item("mSettingsDigitPad")->trigger();
        Tap(f->MainButton());
        QCOMPARE(Answers(), QStringList({"", "", "", ""}));
        for (const QString& tap : taps.split(QLatin1Char(' '))) {
            if (tap == QLatin1String("<")) {
                Tap(Pad()->Key(TDigitPad::kBack));
            } else if (tap.startsWith(QLatin1Char('f'))) {
                // At the field's left edge, where the cursor goes before the digits.
                QLineEdit* field = f->Answer(tap.mid(1).toInt());
                Tap(field, QPoint(3, field->height() / 2));
                QCOMPARE(QApplication::focusWidget(), field);
            } else if (tap.startsWith(QLatin1Char('k'))) {
                QTest::keyClick(QApplication::focusWidget(), tap.at(1).toLatin1());
            } else {
                Tap(Pad()->Key(tap.toInt()));
            }
        }
        QCOMPARE(Answers(), texts);
        QCOMPARE(FocusedAnswer(), focused);
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
    }

    // A child at the whiteboard plays a whole game with a finger: the pad chosen in the menu, the
    // main button, the keys, the solution button and a new game from the menu.
    void aWholeGameByTouchAlone() {
        QMenuBar* bar = f->window->menuBar();
        TapMenuItem(bar, f->Find<QMenu>(QStringLiteral("mSettings")), f->Item("mSettingsDigitPad"));
        QVERIFY(Pad());
        for (int riddle = 1; riddle <= 3; ++riddle) {
            Tap(f->MainButton());
            QCOMPARE(f->MainButton()->text(), QStringLiteral("Änwert"));
            TapDigits(vexorad::testing::RightAnswers(f->window->State()));
            Tap(f->MainButton());
            QCOMPARE(f->window->State().iCorrect, riddle);
            QVERIFY(f->HasVerdict(3));
        }
        // A riddle left to the solution: the button shows it, and the score counts it.
        Tap(f->MainButton());
        Tap(f->SolutionButton());
        QCOMPARE(f->window->State().iAsked, 4);
        QCOMPARE(f->window->State().iCorrect, 3);
        TapMenuItem(bar, f->Find<QMenu>(QStringLiteral("mGame")), f->Item("mGameNew"));
        QCOMPARE(f->window->State().iAsked, 0);
        QCOMPARE(f->MainButton()->text(), QStringLiteral("Start"));
    }

    // Every kind of menu item answers a finger: in a menu, in a submenu, checkable or not.
    void menusAnswerAFinger_data() {
        QTest::addColumn<QStringList>("path");
        QTest::newRow("a level") << QStringList{"mSettings", "mSettingsLevel", "mSettingsLevel3"};
        QTest::newRow("a look") << QStringList{"mSettings", "mSettingsShapes",
                                               "mSettingsShapesColors"};
        QTest::newRow("a language")
            << QStringList{"mSettings", "mSettingsLanguage", "mSettingsLanguage_fr"};
        QTest::newRow("a hint") << QStringList{"mHelp", "mHelpHint"};
    }

    void menusAnswerAFinger() {
        QFETCH(QStringList, path);
        QAction* item = f->Item(qPrintable(path.back()));
        bool triggered = false;
        connect(item, &QAction::triggered, this, [&triggered] { triggered = true; });
        Tap(f->MainButton());
        auto* menu = f->Find<QMenu>(path.front());
        QMenuBar* bar = f->window->menuBar();
        Tap(bar, bar->actionGeometry(menu->menuAction()).center());
        for (const QString& name : path.mid(1, path.size() - 2)) {
            QTRY_VERIFY(menu->isVisible());
            auto* submenu = f->Find<QMenu>(name);
            Tap(menu, menu->actionGeometry(submenu->menuAction()).center());
            menu = submenu;
        }
        QTRY_VERIFY(menu->isVisible());
        Tap(menu, menu->actionGeometry(item).center());
        QVERIFY(triggered);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        SwitchLanguage(QStringLiteral("lb"));
    }

    // Keys keep their square shape at every zoom and in full screen, and never fall below 12 mm
    // on a whiteboard.
    void keysScaleWithZoomAndFullScreen() {
        f->Item("mSettingsDigitPad")->trigger();
        const auto check = [this](double factor) {
            const int side = qRound(TDigitPad::kKeySide * factor);
            for (const int digit : {1, 0, TDigitPad::kBack}) {
                QPushButton* key = Pad()->Key(digit);
                QCOMPARE(key->size(), QSize(side, side));
                QVERIFY2(side * kWhiteboardMmPerPixel >= kLeastKeyMm,
                         qPrintable(QString::number(side)));
                const QRect onBoard = key->geometry().translated(Pad()->pos());
                QVERIFY(f->window->centralWidget()->rect().contains(onBoard));
            }
            QCOMPARE(Pad()->Key(5)->font().pixelSize(), qRound(TDigitPad::kKeyFontPixels * factor));
        };
        check(1.0);
        for (const char* zoom : {"acZoomIn", "acZoomOut", "acZoomOut", "acZoomOut", "acZoomOut"}) {
            f->Item(zoom)->trigger();
            check(f->window->Zoom());
        }
        f->Item("acZoomReset")->trigger();
        f->Item("mSettingsFullScreen")->trigger();
        QTRY_VERIFY(f->window->isFullScreen());
        check(f->window->FullScreen().Factor());
        QVERIFY(QRect(QPoint(), f->window->screen()->size())
                    .contains(Pad()->geometry().translated(f->window->centralWidget()->pos())));
    }

    // The pad's one text of its own follows the language; the keys are digits in every one.
    void followsTheLanguage() {
        f->Item("mSettingsDigitPad")->trigger();
        SwitchLanguage(QStringLiteral("de"));
        QCoreApplication::processEvents();
        QCOMPARE(f->Item("mSettingsDigitPad")->text(),
                 QStringLiteral("Ziffern auf dem Bildschirm"));
        QCOMPARE(AccessibleName(Pad()->Key(TDigitPad::kBack)), QStringLiteral("Löschen"));
        SwitchLanguage(QStringLiteral("lb"));
        QCoreApplication::processEvents();
        QCOMPARE(f->Item("mSettingsDigitPad")->text(), QStringLiteral("Zifferen um Ecran"));
    }
};

QTEST_MAIN(TouchTest)
#include "touch_test.moc"
