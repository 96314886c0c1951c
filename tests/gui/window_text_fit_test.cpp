// Every text of the game window fits its element, headless.
#include <QFontMetrics>
#include <QtTest>

#include "gui/widgets/string_grid.h"
#include "window_fixture.h"

using namespace riddle;

// Shows the game window and checks with font metrics that its texts fit, so a font that comes out
// wider or taller fails here. It first measures the labels as they stand on the window, then the
// gaps between certain neighbours. Texts that come and go during play, such as button captions,
// grid cells and typed numbers, are measured as literals in the font of their element, so no
// riddle has to be played.
class WindowTextFitTest : public TWindowTestCase {
    Q_OBJECT

private slots:
    void everyTextFitsItsElement() {
        f->window->show();
        // The window has to be exposed before measuring, so that sizes and fonts are the ones
        // really shown.
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        const QWidget* central = f->window->centralWidget();
        for (const QLabel* label : central->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) {
                continue;
            }
            const QFontMetrics metrics(label->font());
            // The contents rectangle leaves out frame and margins, so the text must fit the space
            // it is drawn in.
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(label->objectName()));
            QVERIFY2(metrics.height() <= label->contentsRect().height(),
                     qPrintable(label->objectName()));
            QVERIFY2(central->rect().contains(label->geometry()), qPrintable(label->objectName()));
        }
        // Grown labels must not run into their neighbours.
        QVERIFY(f->Find(QStringLiteral("Label6"))->geometry().right() <
                f->Find(QStringLiteral("Label5"))->x());
        QVERIFY(f->Find(QStringLiteral("Label4"))->geometry().right() <
                f->Find(QStringLiteral("imEval0"))->x() + 200);
        QVERIFY(f->Find(QStringLiteral("laOperator00"))->geometry().right() < 200);
        QVERIFY(f->Find(QStringLiteral("laOperator03"))->geometry().right() < 592);

        for (const char* caption : {"Start", "Änwert", "Weider", "Léisung"}) {
            const QFontMetrics metrics(f->MainButton()->font());
            // The 12 pixels are kept free of text, which leaves 82 of the 94 for the longest
            // caption.
            QVERIFY2(metrics.horizontalAdvance(QString::fromUtf8(caption)) + 12 <= 94, caption);
        }
        const QFontMetrics gridMetrics(f->Grid()->font());
        // Three pixels on either side of a cell's text: a 115 pixel column takes at most 109
        // pixels of text, a 63 pixel one at most 57.
        const int padding = 2 * 3;
        for (const char* text : {"Rätselfroen", "Richteg", "Falsch", "Auswertung"}) {
            QVERIFY2(gridMetrics.horizontalAdvance(QString::fromUtf8(text)) + padding <= 115, text);
        }
        QVERIFY(gridMetrics.horizontalAdvance(QStringLiteral(" 100%")) + padding <= 63);
        QVERIFY(gridMetrics.horizontalAdvance(QStringLiteral("  1000")) + padding <= 63);
        QVERIFY(gridMetrics.height() <= f->Grid()->RowHeight());
        const QFontMetrics sumMetrics(f->Find(QStringLiteral("edResult0"))->font());
        QVERIFY(sumMetrics.horizontalAdvance(QStringLiteral("54")) + 8 <= 81);
        QVERIFY(sumMetrics.height() <= 53);
        const QFontMetrics answerMetrics(f->Answer(3)->font());
        // An answer box has 32 pixels left for two digits, 40 less the 8 kept free.
        QVERIFY(answerMetrics.horizontalAdvance(QStringLiteral("18")) + 8 <= 40);
    }
};

QTEST_MAIN(WindowTextFitTest)
#include "window_text_fit_test.moc"
