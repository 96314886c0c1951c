// The window on the screen it is given (CTest runs this once per screen): where the stored
// layout fits, exactly that; elsewhere the whole window scaled down uniformly and inside the
// screen.
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "gui/base/settings_store.h"
#include "gui/form/form_geometry.h"
#include "gui/form/form_look.h"
#include "gui/i18n/languages.h"
#include "gui/widgets/shape.h"
#include "gui/widgets/string_grid.h"
#include "window_fixture.h"

class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void windowFitsItsScreen() {
        TWindowFixture f;
        f.Open();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const QRect area = f.window->screen()->availableGeometry();
        const QSize stored(form::kClientWidth, form::kClientHeight);
        const bool fits = area.width() >= 1300 && area.height() >= 600;
        qInfo("screen %dx%d, zoom %.3f", area.width(), area.height(), f.window->Zoom());

        QVERIFY2(area.contains(f.window->frameGeometry()), "the window is not inside its screen");
        if (fits) {
            QCOMPARE(f.window->Zoom(), 1.0);
            // Moved in only where its place would put an edge off the screen.
            if (area.contains(QRect(QPoint(form::kWindowLeft, form::kWindowTop),
                                    f.window->frameGeometry().size()))) {
                QCOMPARE(f.window->pos(), QPoint(form::kWindowLeft, form::kWindowTop));
            }
            QCOMPARE(f.window->centralWidget()->size(), stored);
            return;
        }
        const double zoom = f.window->Zoom();
        QVERIFY(zoom < 1.0);
        QCOMPARE(f.window->StartZoom(), zoom);
        // Uniform: a shape, the score table and the main button keep their stored places and
        // sizes, times the zoom.
        const struct {
            const char* name;
            QRect stored;
        } places[] = {{"shN00", {35, 64, 81, 81}},
                      {"sgEval", {1040, 128, 182, 112}},
                      {"btQuestion", {1128, 402, 94, 31}}};
        for (const auto& place : places) {
            const QRect r = f.Find(QString::fromLatin1(place.name))->geometry();
            const QRect& s = place.stored;
            QCOMPARE(r, QRect(qRound(s.x() * zoom), qRound(s.y() * zoom), qRound(s.width() * zoom),
                              qRound(s.height() * zoom)));
        }
        // Nothing is cut off: every element lies inside the client area.
        const QRect client = f.window->centralWidget()->rect();
        for (const QWidget* child :
             f.window->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(client.contains(child->geometry()), qPrintable(child->objectName()));
        }
        // And the game plays: a riddle, its answers and its score.
        f.Press();
        f.TypeRightAnswers();
        f.Press();
        QCOMPARE(f.window->State().iCorrect, 1);
        // In the window's own pixels; the picture is drawn at the screen's scale.
        QCOMPARE(qRound(f.Find<QLabel>(QStringLiteral("imEval0"))
                            ->pixmap()
                            .deviceIndependentSize()
                            .width()),
                 qRound(31 * zoom));
    }

    // However small the window is scaled, the score table shows its labels and figures whole, in
    // every language: a text that would not fit its cell is drawn smaller, not cut.
    void scoreTableTextsFitTheirCells() {
        TWindowFixture f;
        f.Open();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        // The widest figures the table shows, as the game writes them: a count of four digits and
        // a whole percentage.
        TStringGrid* grid = f.Grid();
        for (const QString& code : LanguageCodes()) {
            SwitchLanguage(code);
            QCoreApplication::processEvents();
            grid->SetCell(1, 0, QStringLiteral(" 1000"));
            grid->SetCell(1, 3, QStringLiteral(" 100%"));
            const QFontMetricsF metrics(grid->CellFont(), grid);
            for (int row = 0; row < grid->RowCount(); ++row) {
                for (int column = 0; column < grid->ColumnCount(); ++column) {
                    const QString text = grid->Cell(column, row);
                    QVERIFY2(metrics.horizontalAdvance(text) <= grid->TextRect(column, row).width(),
                             qPrintable(code + ": \"" + text + "\" is cut"));
                }
            }
        }
        SwitchLanguage(QLatin1String(kSourceLanguage));
    }

    // Where its own font fits, the table learns so from drawing its texts rather than measuring
    // them first: the font it is drawn in must be the one measuring would choose, in every
    // language, with the widest figures, the narrowest, and figures that end in spaces.
    void scoreTableIsDrawnInTheFontMeasuringChooses() {
        TWindowFixture f;
        f.Open();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        TStringGrid* grid = f.Grid();
        QVector<int> widths;
        for (int column = 0; column < grid->ColumnCount(); ++column) {
            widths << grid->ColumnWidth(column);
        }
        const struct {
            const char* count;
            const char* percentage;
        } figures[] = {{" 1000", " 100%"}, {" 0", " 0%"}, {"1000 ", "100%   "}};
        for (const QString& code : LanguageCodes()) {
            SwitchLanguage(code);
            QCoreApplication::processEvents();
            for (const auto& figure : figures) {
                grid->SetCell(1, 0, QString::fromLatin1(figure.count));
                grid->SetCell(1, 3, QString::fromLatin1(figure.percentage));
                grid->grab();
                const QFont drawn = grid->CellFont();
                grid->SetColumns(widths);  // forgets the font: the next one is measured
                const QFont measured = grid->CellFont();
                QVERIFY2(drawn == measured,
                         qPrintable(QStringLiteral("%1, \"%2\": drawn at %3 px, measured %4 px")
                                        .arg(code, QString::fromLatin1(figure.percentage))
                                        .arg(QFontInfo(drawn).pixelSize())
                                        .arg(QFontInfo(measured).pixelSize())));
            }
        }
        SwitchLanguage(QLatin1String(kSourceLanguage));
    }

    // The labels grow to the size QLabel asks for, found with one layout of their text: the same
    // size for every label of the window in every language at this screen's scale, and for
    // labels of every kind of room around the text.
    void labelsGrowToTheSizeQLabelAsksFor() {
        TWindowFixture f;
        f.Open();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        for (const QString& code : LanguageCodes()) {
            SwitchLanguage(code);
            QCoreApplication::processEvents();
            for (QLabel* label : f.window->centralWidget()->findChildren<QLabel*>()) {
                QCOMPARE(LabelSizeHint(*label), label->sizeHint());
            }
        }
        SwitchLanguage(QLatin1String(kSourceLanguage));

        QWidget parent;
        QFont font = parent.font();
        font.setPixelSize(23);
        parent.setFont(font);
        const struct {
            const char* name;
            const char* text;
            Qt::Alignment alignment;
            int indent, margin;
            QFrame::Shape frame;
            QSize minimum;
            bool wordWrap, selectable;
        } kinds[] = {
            {"plain",
             "Rätselfroen",
             Qt::AlignLeft | Qt::AlignVCenter,
             -1,
             0,
             QFrame::NoFrame,
             {0, 0},
             false,
             false},
            {"indent, right and bottom",
             "=",
             Qt::AlignRight | Qt::AlignBottom,
             7,
             0,
             QFrame::NoFrame,
             {0, 0},
             false,
             false},
            {"indent, centred", "+", Qt::AlignCenter, 7, 0, QFrame::NoFrame, {0, 0}, false, false},
            {"margin",
             "Richteg",
             Qt::AlignLeft | Qt::AlignTop,
             -1,
             4,
             QFrame::NoFrame,
             {0, 0},
             false,
             false},
            {"frame, indent from it",
             "Falsch",
             Qt::AlignLeft | Qt::AlignVCenter,
             -1,
             1,
             QFrame::Box,
             {0, 0},
             false,
             false},
            {"an ampersand, no buddy",
             "Fr&oen",
             Qt::AlignLeft | Qt::AlignVCenter,
             -1,
             0,
             QFrame::NoFrame,
             {0, 0},
             false,
             false},
            {"larger minimum",
             "x",
             Qt::AlignLeft | Qt::AlignVCenter,
             -1,
             0,
             QFrame::NoFrame,
             {90, 40},
             false,
             false},
            {"two lines",
             "Rätsel\nfroen",
             Qt::AlignLeft | Qt::AlignVCenter,
             -1,
             0,
             QFrame::NoFrame,
             {0, 0},
             false,
             false},
            {"rich text",
             "<b>Rätsel</b>froen",
             Qt::AlignLeft | Qt::AlignVCenter,
             -1,
             0,
             QFrame::NoFrame,
             {0, 0},
             false,
             false},
            {"word wrap",
             "Wéi vill Rätselfroe sinn et?",
             Qt::AlignLeft | Qt::AlignVCenter,
             -1,
             0,
             QFrame::NoFrame,
             {0, 0},
             true,
             false},
            {"selectable",
             "Auswertung",
             Qt::AlignLeft | Qt::AlignVCenter,
             -1,
             0,
             QFrame::NoFrame,
             {0, 0},
             false,
             true},
        };
        for (const auto& kind : kinds) {
            QLabel label(QString::fromUtf8(kind.text), &parent);
            label.setAlignment(kind.alignment);
            label.setIndent(kind.indent);
            label.setMargin(kind.margin);
            label.setFrameShape(kind.frame);
            label.setMinimumSize(kind.minimum);
            label.setWordWrap(kind.wordWrap);
            if (kind.selectable) {
                label.setTextInteractionFlags(Qt::TextSelectableByMouse);
            }
            QVERIFY2(LabelSizeHint(label) == label.sizeHint(), kind.name);
        }
    }

    // The digit pad below the board keeps the window inside its screen: turned on while the game
    // runs, and as the game starts with it remembered.
    void windowWithTheDigitPadFitsItsScreen() {
        QTemporaryDir settings;
        QVERIFY(settings.isValid());
        TSettingsStore::UseFile(QFile::encodeName(settings.filePath("vexorad.conf")).toStdString());
        const auto fits = [](const TWindowFixture& f) {
            const QWidget* pad = f.Find(QStringLiteral("pnDigitPad"));
            return f.window->screen()->availableGeometry().contains(f.window->frameGeometry()) &&
                   f.window->centralWidget()->rect().contains(pad->geometry());
        };
        TWindowFixture running;
        running.Open();
        running.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(running.window.get()));
        running.Item("mSettingsDigitPad")->trigger();
        QVERIFY(fits(running));
        TWindowFixture started;
        started.Open();
        started.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(started.window.get()));
        QVERIFY(fits(started));
        TSettingsStore::UseFile({});
    }

    // A school laptop's day: with the digit pad (chosen before the start, or turned on while the
    // game runs), the hints, the answers marked and "Firwat?", and zoom: the whole window and
    // every key of the pad stay on the screen, and the window's corner stays where it was, so
    // that a tap meant for a key lands on it. Once the panel goes, the game has its zoom back.
    void windowStaysWhereItIsAsPanelsCome_data() {
        QTest::addColumn<bool>("padBeforeStart");
        QTest::addColumn<int>("lower");
        QTest::newRow("pad chosen before the start") << true << 0;
        QTest::newRow("pad turned on while playing") << false << 0;
        // Where the teacher found it, 40 pixels below the place it opens at.
        QTest::newRow("moved lower by the player") << true << 40;
    }
    void windowStaysWhereItIsAsPanelsCome() {
        QFETCH(bool, padBeforeStart);
        QFETCH(int, lower);
        QTemporaryDir settings;
        QVERIFY(settings.isValid());
        TSettingsStore::UseFile(QFile::encodeName(settings.filePath("vexorad.conf")).toStdString());
        if (padBeforeStart) {
            TWindowFixture before;
            before.Open();
            before.Item("mSettingsDigitPad")->trigger();
        }
        TWindowFixture f;
        f.Open();
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        if (!padBeforeStart) {
            f.Item("mSettingsDigitPad")->trigger();
        }
        const QRect area = f.window->screen()->availableGeometry();
        const QPoint lowered = f.window->pos() + QPoint(0, lower);
        if (!area.contains(QRect(lowered, f.window->frameGeometry().size()))) {
            QSKIP("the screen has no room to move the window lower");
        }
        f.window->move(lowered);
        QTRY_COMPARE(f.window->pos(), lowered);
        const QPoint corner = f.window->pos();
        const double zoom = f.window->Zoom();
        const auto staysPut = [&](const char* when) {
            QCoreApplication::processEvents();
            QVERIFY2(area.contains(f.window->frameGeometry()), when);
            QVERIFY2(f.window->pos() == corner, when);
            const auto keys = f.Find(QStringLiteral("pnDigitPad"))->findChildren<QPushButton*>();
            QCOMPARE(keys.size(), 11);
            for (const QPushButton* key : keys) {
                const QRect onScreen(key->mapToGlobal(QPoint()), key->size());
                QVERIFY2(area.contains(onScreen),
                         qPrintable(QStringLiteral("%1: %2 off the screen")
                                        .arg(QLatin1String(when), key->objectName())));
                const QWidget* client = f.window->centralWidget();
                QVERIFY2(
                    client->rect().contains(key->geometry().translated(key->parentWidget()->pos())),
                    when);
            }
        };
        staysPut("the pad on");
        f.Press();
        staysPut("a riddle");
        f.Item("mHelpHint")->trigger();
        staysPut("Tipp");
        f.Item("mHelpHint")->trigger();
        f.Item("mHelpHint")->trigger();
        staysPut("Tipp, three times");
        QVERIFY(f.Find(QStringLiteral("frTeaching"))->isVisible());
        // Wrong answers, so that "Firwat?" has the most to say.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClicks(f.Answer(i), QStringLiteral("99"));
        }
        f.Press();
        staysPut("marked");
        f.Item("mHelpWhy")->trigger();
        staysPut("Firwat?");
        f.Item("acZoomIn")->trigger();
        staysPut("zoomed in");
        f.Item("acZoomReset")->trigger();
        staysPut("zoom reset");
        f.Press();
        staysPut("the next riddle");
        QVERIFY(!f.Find(QStringLiteral("frTeaching"))->isVisible());
        QCOMPARE(f.window->Zoom(), zoom);
        TSettingsStore::UseFile({});
    }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
