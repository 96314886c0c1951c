// The how-to-play page in every language: opened with F1 or the help menu, translated, fitting
// its window, drawn with the game's own shapes, and readable by a screen reader.
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QtTest>

#include "gui/help/how_to_play.h"
#include "gui/i18n/languages.h"
#include "gui/widgets/shape.h"
#include "riddle/game_state.h"
#include "window_fixture.h"

namespace {

// The parts of a text between its "%1", "%2" and "%3", which the page fills with captions.
QStringList FixedParts(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    QStringList parts = text.split(placeholder, Qt::SkipEmptyParts);
    for (QString& part : parts) {
        part = part.trimmed();
    }
    parts.removeAll(QString());
    return parts;
}

}  // namespace

class HowToPlayTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TWindowFixture> f;

    THowToPlay* Open() {
        f->window->show();
        if (!QTest::qWaitForWindowActive(f->window.get())) {
            return nullptr;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        auto* page = f->window->findChild<THowToPlay*>();
        if (page && !QTest::qWaitForWindowExposed(page)) {
            return nullptr;
        }
        return page;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        SwitchLanguage(QStringLiteral("lb"));
        f = std::make_unique<TWindowFixture>();
        f->Open();
    }
    void cleanup() {
        f.reset();
        SwitchLanguage(QStringLiteral("lb"));
    }

    void translatedAndFitting_data() {
        QTest::addColumn<QString>("code");
        for (const TLanguage& language : kLanguages) {
            QTest::newRow(language.code) << QString::fromLatin1(language.code);
        }
    }

    void translatedAndFitting() {
        QFETCH(QString, code);
        SwitchLanguage(code);
        QCoreApplication::processEvents();
        THowToPlay* page = Open();
        QVERIFY(page);
        QVERIFY(page->isVisible());
        const QString text = page->Text();
        const QString title = QCoreApplication::translate("THowToPlay", "Wéi spillt een?");
        QCOMPARE(page->windowTitle(), title);
        QCOMPARE(f->Item("mHelpHowToPlay")->text(), title);
        for (const QString& source : THowToPlay::SourceTexts()) {
            const QString translated =
                QCoreApplication::translate("THowToPlay", source.toUtf8().constData());
            if (code != QLatin1String(kSourceLanguage)) {
                QVERIFY2(translated != source, qPrintable(code + ": not translated: " + source));
            }
            for (const QString& part : FixedParts(translated)) {
                QVERIFY2(text.contains(part), qPrintable(code + ": not on the page: " + part +
                                                         "\n" + text.left(80).toUtf8().toHex()));
            }
        }
        // No "%1" is left unfilled, and the window's captions are named as the window shows them.
        QVERIFY(!text.contains(QRegularExpression(QStringLiteral("%[0-9]"))));
        QVERIFY(text.contains(f->Find<QLabel>(QStringLiteral("Label6"))->text()));
        QVERIFY(text.contains(f->Item("mSettingsLevel4")->text()));
        // How to start, get a hint, ask why, have it read aloud and go full screen: with the
        // window's own words, and the keys where there are any.
        QVERIFY(text.contains(f->MainButton()->text()));
        QVERIFY(text.contains(
            f->Find<QMenu>(QStringLiteral("mHelp"))->title().remove(QLatin1Char('&'))));
        // The digit pad and choosing a player too, the page's own "Virliesen", and the keys of
        // "Tipp" and "Firwat?"; all of it in what the page reads aloud.
        for (const char* item : {"mHelpHint", "mHelpWhy", "mSettingsReadAloud",
                                 "mSettingsFullScreen", "mSettingsDigitPad"}) {
            QVERIFY2(text.contains(f->Item(item)->text()), item);
        }
        QVERIFY(text.contains(QCoreApplication::translate("TPupilsDesk", "Spiller…")));
        QVERIFY(text.contains(
            page->findChild<QPushButton*>(QStringLiteral("btHowToPlayRead"))->text()));
        for (const QAction* item : {f->Item("mHelpHint"), f->Item("mHelpWhy"),
                                    f->Item("acReadAgain"), f->Item("mSettingsFullScreen")}) {
            // The key as a keyboard prints it: "Ctrl", as German "Strg", is the translators'.
            const QString key = item->shortcut().toString();
            const QString last = QRegularExpression::escape(key.section(QLatin1Char('+'), -1));
            const QString pattern = key.contains(QLatin1Char('+'))
                                        ? QStringLiteral("\\b\\w+\\+%1\\b").arg(last)
                                        : QStringLiteral("\\b%1\\b").arg(last);
            QVERIFY2(text.contains(QRegularExpression(pattern)), qPrintable(key));
        }

        // Nothing is cut off: the page wraps within its window, pictures included.
        QTextBrowser* browser = page->Page();
        QCOMPARE(browser->horizontalScrollBar()->maximum(), 0);
        QVERIFY(browser->document()->idealWidth() <= browser->viewport()->width());
        auto* close = page->findChild<QPushButton*>(QStringLiteral("btHowToPlayClose"));
        QVERIFY(close->fontMetrics().horizontalAdvance(close->text()) + 8 <= close->width());
        QVERIFY(page->frameGeometry().width() <= f->window->screen()->availableGeometry().width());
    }

    // The pictures are the game's own shapes: the first one starts with a blue circle.
    void picturesAreDrawnByTheShapeCode() {
        THowToPlay* page = Open();
        QVERIFY(page);
        const QImage first =
            page->Page()
                ->document()
                ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("vexorad:picture1")))
                .value<QImage>();
        QVERIFY(!first.isNull());
        const qreal ratio = first.devicePixelRatio();
        QImage expected(first.size(), first.format());
        expected.setDevicePixelRatio(ratio);
        expected.fill(Qt::transparent);
        {
            QPainter painter(&expected);
            TShape::Draw(painter, riddle::stCircle, riddle::clBlue, QRectF(4, 4, 44, 44));
        }
        // The circle's whole square, pixel for pixel.
        const QRect square(QPoint(4, 4) * ratio, QSize(44, 44) * ratio);
        QCOMPARE(first.copy(square), expected.copy(square));
        QCOMPARE(first.pixelColor(QPoint(26, 26) * ratio), QColor(0, 0, 255));
        // Five pictures: three rows, the answers and the verdict pictures found beside the game.
        for (int i = 2; i <= 5; ++i) {
            QVERIFY(!page->Page()
                         ->document()
                         ->resource(QTextDocument::ImageResource,
                                    QUrl(QStringLiteral("vexorad:picture%1").arg(i)))
                         .value<QImage>()
                         .isNull());
        }
    }

    // A screen reader gets the whole page as text, named after its title, in the language
    // chosen while it is open too.
    void readByAScreenReader() {
        THowToPlay* page = Open();
        QVERIFY(page);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(page->Page());
        QVERIFY(reader && reader->textInterface());
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Wéi spillt een?"));
        const auto spoken = [reader] {
            QAccessibleTextInterface* text = reader->textInterface();
            return text->text(0, text->characterCount());
        };
        QVERIFY(spoken().contains(QStringLiteral("Dräi Kreeser maachen zesumme 6")));
        QVERIFY(spoken().contains(QStringLiteral("„Änwert“")));

        // Switched as the language menu does, but not kept: other tests read what is kept.
        SwitchLanguage(QStringLiteral("fr"));
        QCoreApplication::processEvents();
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Comment jouer\u202f?"));
        QVERIFY(spoken().contains(QStringLiteral("«\u00a0Vérifier\u00a0»")));
        QVERIFY(!spoken().contains(QStringLiteral("Kreeser")));

        // The menu opens the same page again rather than a second one.
        page->close();
        f->Item("mHelpHowToPlay")->trigger();
        QCOMPARE(f->window->findChildren<THowToPlay*>().size(), qsizetype(1));
        QVERIFY(page->isVisible());
    }
};

QTEST_MAIN(HowToPlayTest)
#include "how_to_play_test.moc"
